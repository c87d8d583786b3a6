/*
 * Turns an archive of delimited text files into payroll rows in three stages: Fetch yields a local
 * zip, Open unpacks it into FFolder, and Load reads that folder into pages. Execute is static and
 * needs only the pages, but it reads their files again through Path, so the object that holds the
 * extracted folder must outlive the run. It makes several passes over each file: one to collect
 * employees and days, then passes to count records already held and to write the rest. Pages,
 * mappers, day ranges and held counts are matched by index throughout, so the page list must keep
 * its order during a run.
 */
#include "Click.Import.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <QtCore/QHash>
#include <QtCore/QSet>

#include "App.DataImport.h"
#include "App.ResStr.h"
#include "App.Zip.h"
#include "BO.Question.h"
#include "DB.RowLock.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Net.Http.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Progress.h"
#include "SQL.Clauses.h"

QByteArray TClickImport::HashOf(const QByteArray& bytes)
{
    // The second digest is taken over the 32 hex characters of the first, not over its 16 raw
    // bytes, which would give another text. ClickFileHash must follow the same rule.
    const QByteArray inner = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    return QCryptographicHash::hash(inner, QCryptographicHash::Md5).toHex();
}

// Gives back a path for Open. Text that does not start with "http" is returned as it came, with no
// check that the file exists. A downloaded file lives in FDownload, so its path holds until the
// next successful Fetch or the end of this object.
QString TClickImport::Fetch(const QString& pathOrAddress)
{
    if (!pathOrAddress.startsWith(QLatin1String("http")))
        return pathOrAddress;
    // Strict parsing makes a malformed address invalid instead of repairing it, so the address
    // that is checked is the one that is sent.
    const QUrl url(pathOrAddress, QUrl::StrictMode);
    // Plain http only to this machine; anything else over verified TLS.
    if (!url.isValid() || (url.scheme() != u"https" && !(url.scheme() == u"http" && THttpClient::IsLoopback(url))))
        RaiseResString(rc_ClickDownloadRefused, { pathOrAddress });
    THttpRequest request;
    request.Url = url;
    request.MaxResponseBytes = MaxDownloadBytes;
    THttpResponse response;
    try {
        response = THttpClient::Send(request);
    } catch (const EHttpError& e) {
        RaiseResString(rc_ClickDownloadFailed, { pathOrAddress, e.Message() });
    }
    // Only 200 counts as a download; a reply such as 204 or 404 is refused before its body reaches
    // the disk.
    if (response.Status != 200)
        RaiseResString(rc_ClickDownloadFailed, { pathOrAddress, QStringLiteral("%1 %2").arg(response.Status).arg(response.Reason) });
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->filePath(QStringLiteral("T_download.zip"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(response.Body) != response.Body.size())
        RaiseResString(rc_ClickDownloadFailed, { pathOrAddress, file.errorString() });
    file.close();
    // Handed over last: a failure above deletes the new folder with its local owner and leaves the
    // previous download in place. This assignment deletes the previous one.
    FDownload = std::move(folder);
    return path;
}

void TClickImport::Open(const QString& zipFile)
{
    // The old folder goes first, so when Extract throws, IsOpen is false and Load returns no pages
    // instead of those of an earlier archive.
    FFolder.reset();
    auto folder = std::make_unique<QTemporaryDir>();
    TZipArchive::Extract(zipFile, folder->path());
    FFolder = std::move(folder);
}

namespace {

// The records already in payroll named in the question; the rest counted.
constexpr size_t kClickNamedRepeats = 20;

// The companion text of a file's bytes, read as a stream.
QByteArray ClickFileHash(QFile& file)
{
    // Gives the same text as HashOf without holding the file in memory. It reads from the file's
    // current position to its end, so the caller must pass a file just opened and rewind it before
    // reading it again.
    QCryptographicHash inner(QCryptographicHash::Md5);
    inner.addData(&file);
    return QCryptographicHash::hash(inner.result().toHex(), QCryptographicHash::Md5).toHex();
}

QString ClickFileName(const TClickPage& page) { return QFileInfo(page.Path).fileName(); }

// One pass over a page's data records, each with its row (from 0).
void ClickEachRecord(const TClickPage& page, QChar delimiter, QChar quote, const std::function<void(int row, const TDelimitedText::TRecord&)>& each)
{
    QFile file(page.Path);
    if (!file.open(QIODevice::ReadOnly))
        throw EUserError(QStringLiteral("%1: %2").arg(ClickFileName(page), file.errorString()));
    TDelimitedReader reader(file, delimiter, quote, ClickFileName(page));
    TDelimitedText::TRecord record;
    // The header is consumed here, so row 0 is the first data record and matches index 0 of the
    // page's Rows and Errors. A file without even a header yields no calls.
    if (!reader.Next(record))
        return;
    for (int row = 0; reader.Next(record); ++row)
        each(row, record);
}

// The rows payroll holds of a page's kind between two days, by what each is
// (TCSV_To_BOPF::TKey::Text): how many of each.
using TClickTaken = QHash<QString, int>;

// Counts the held rows by the same key text that KeyOf gives for a record, which is what makes the
// two comparable. A mapper without a record table, or a page with no dated record, gives an empty
// result, and all of that page's records then count as new.
TClickTaken ClickTaken(const IDBConnectionPtr& connection, const TCSV_To_BOPF& mapper, TDateTime from, TDateTime to)
{
    TClickTaken taken;
    const QString table = mapper.RecordTable();
    if (table.isEmpty() || from.IsNull())
        return taken;
    // Names of tables and fields cannot be bound as parameters, so they are checked before being
    // put into the SQL text; the two days are bound.
    const QString employee = CheckSQLIdentifier(mapper.EmployeeField()), day = CheckSQLIdentifier(mapper.DateField()),
                  item = CheckSQLIdentifier(mapper.ItemField());
    const QString sql = QStringLiteral("SELECT TRIM(%1), %2, TRIM(%3), COUNT(*) FROM %4 WHERE %2 BETWEEN ? AND ? GROUP BY 1, 2, 3")
                            .arg(employee, day, item, CheckSQLIdentifier(table));
    for (const IDSPtr ds = connection->Open(sql, { TVariant(from), TVariant(to) }); !ds->Eof(); ds->Next()) {
        TCSV_To_BOPF::TKey key;
        key.Employee = ds->Field(0)->IsNull() ? QString() : ds->Field(0)->AsString();
        key.Date = ds->Field(1)->AsDateTime().DateOnly();
        key.Item = ds->Field(2)->IsNull() ? QString() : ds->Field(2)->AsString();
        // Added, not assigned: the query groups by the stored date value, while the key keeps only
        // its day, so several groups can end in one key. Groups of 2 and 1 give 3.
        taken[key.Text()] += ds->Field(3)->AsInteger();
    }
    return taken;
}

// A record of the archive that payroll holds already.
struct TClickRepeat {
    // Index into the pages given to Execute. Row counts from 0 and is shown to the user with 1
    // added.
    size_t Page = 0;
    int Row = 0;
    TCSV_To_BOPF::TKey Key;
};

// What a record's refusal reads: with its row where the refusal does not
// name it already.
QString ClickRowRefusal(int row, const TDelimitedText::TRecord& record, const QString& message)
{
    // The row is shown from 1, beside the record's line in the file. The two can differ, since the
    // header takes a line and a quoted field may span several.
    return message.startsWith(QStringLiteral("Row ")) ? message : FormatResString(rc_ImportRowRefused, { row + 1, record.Line, message });
}

} // namespace

std::vector<TClickPage> TClickImport::Load(QChar delimiter, QChar quote, QStringList* skipped, IProgressSink* progress) const
{
    std::vector<TClickPage> pages;
    if (!FFolder)
        return pages;
    // Used for files that are passed over while loading goes on. A missing companion or malformed
    // text raises instead and ends the whole load.
    const auto skip = [&](const QFileInfo& info, const TResStr& why) {
        if (skipped)
            *skipped << QStringLiteral("%1: %2").arg(info.fileName(), LoadResString(why));
    };
    const QDir dir(FFolder->path());
    // Sorting by name fixes the order of the pages, and with it the order in which Execute writes
    // them and matches held rows to records.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString suffix = info.suffix().toLower();
        if (suffix != u"csv" && suffix != u"txt")
            continue;
        QFile data(info.filePath());
        if (!data.open(QIODevice::ReadOnly)) {
            skip(info, rc_ClickSkippedUnreadable);
            continue;
        }
        if (progress)
            progress->SetText(FormatResString(rc_ClickReading, { info.fileName() }));
        // Only the last suffix is dropped, so "pending.wages.csv" looks for "pending.wages.hash"
        // and gets the key "pending.wages".
        QFile hash(dir.filePath(info.completeBaseName() + QStringLiteral(".hash")));
        if (!hash.open(QIODevice::ReadOnly))
            RaiseResString(rc_ClickHashMissing, { info.fileName() });
        // The comparison is exact: a line break or capitals after the
        // digest make another text.
        if (hash.readAll() != ClickFileHash(data)) {
            skip(info, rc_ClickSkippedHash);
            continue;
        }
        const QString key = info.completeBaseName().toLower();
        if (!TCSV_To_BOPFCatalog::Contains(key)) {
            skip(info, rc_ClickSkippedKind);
            continue;
        }
        // Hashing left the file at its end; without the rewind the reader would find no records
        // and the page would be skipped as empty.
        data.seek(0);
        TDelimitedReader reader(data, delimiter, quote, info.fileName());
        TDelimitedText::TRecord record;
        TClickPage page;
        page.Key = key;
        page.Path = info.filePath();
        if (reader.Next(record))
            page.Header = record.Fields;
        // The whole file is read: a line that is no delimited text or no
        // UTF-8 is told now, wherever it stands; its first rows are kept to
        // be shown.
        for (; reader.Next(record); ++page.RowCount) {
            // Rows past the preview are still read and counted: a file of 1200 rows gives 1000 in
            // Rows and a RowCount of 1200.
            if (page.RowCount >= PreviewRows)
                continue;
            // The grid shows the header's columns; Execute refuses a row of
            // another count.
            QStringList fields = record.Fields;
            // Under a header of 3 columns, a row of 5 fields shows its first 3 and a row of 1
            // field gains two empty ones. Only the preview is changed; Execute reads the record
            // from the file again.
            while (fields.size() > page.Header.size())
                fields.removeLast();
            while (fields.size() < page.Header.size())
                fields << QString();
            page.Rows.push_back(fields);
            // Errors grows together with Rows, so one index serves both.
            page.Errors << QString();
        }
        if (page.RowCount == 0) {
            skip(info, rc_ClickSkippedNoRows);
            continue;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Works in this order: prepare the mappers, collect employees and days, ask about records already
// held, then lock, check again and write in one transaction. Returning false means that
// transaction was never started; a failure after its start rolls it back and is thrown on.
bool TClickImport::Execute(std::vector<TClickPage>& pages, QChar delimiter, QChar quote, const IDataSnapBrokerPtr& broker, int* pageFailed,
    IProgressSink* progress, qint64* written)
{
    // What payroll holds is read as the user reads it, his employees' rows
    // only; the employees are taken through the connection his writes go
    // through (on a served company his views: he holds nothing on the tables).
    const IDBConnectionPtr reads = DataSnapReadConnection(*broker);
    const IDBConnectionPtr connection = DataSnapWriteConnection(*broker);
    // Stands in when no progress is given, so the code below need not test for null. It is
    // declared before the scope that refers to it and so is destroyed after it.
    TNullProgressSink silent;
    IProgressSink& told = progress ? *progress : silent;
    const TProgressScope scope(told, LoadResString(rc_ClickImportCaption));
    std::vector<std::unique_ptr<TCSV_To_BOPF>> mappers;
    for (TClickPage& page : pages) {
        // One mapper per page, at the page's index. Load let through only keys the catalog
        // contains, which the assertion below relies on.
        mappers.push_back(TCSV_To_BOPFCatalog::New(page.Key, broker, QString(), delimiter, quote));
        TESSALY_ASSERT(mappers.back() != nullptr, "a page of a kind no import takes");
        mappers.back()->SetHeader(page.Header);
        // Clears marks left by an earlier run but keeps the list's length, which the refusal code
        // uses to tell whether a row is shown.
        for (QString& error : page.Errors)
            error.clear();
    }

    // The employees the records name, and the days of each kind's.
    QSet<QString> employees;
    std::vector<std::pair<TDateTime, TDateTime>> days(pages.size());
    qint64 total = 0;
    for (size_t p = 0; p < pages.size(); ++p)
        ClickEachRecord(pages[p], delimiter, quote, [&](int, const TDelimitedText::TRecord& record) {
            ++total;
            const TCSV_To_BOPF::TKey key = mappers[p]->KeyOf(record);
            // Taken before the readable test, so the employee of a record that cannot be matched
            // is locked as well.
            if (!key.Employee.isEmpty())
                employees.insert(key.Employee);
            if (!key.Readable || key.Date.IsNull())
                return;
            // Widens the page's range to its earliest and latest day. Records of the 3rd, 1st and
            // 7th give the 1st to the 7th, which bounds the query for held rows.
            auto& [first, last] = days[p];
            if (first.IsNull() || key.Date < first)
                first = key.Date;
            if (last.IsNull() || last < key.Date)
                last = key.Date;
        });
    // Run once before the question and once under the locks, with the same day ranges, so the two
    // results can be compared directly.
    const auto takenNow = [&] {
        std::vector<TClickTaken> taken;
        for (size_t p = 0; p < pages.size(); ++p)
            taken.push_back(ClickTaken(reads, *mappers[p], days[p].first, days[p].second));
        return taken;
    };
    // Each row payroll holds stands for one record of the archive, in the
    // archive's order.
    const auto repeatsOf = [&](std::vector<TClickTaken> taken, std::vector<TClickRepeat>* named) {
        qint64 count = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (taken[p].isEmpty())
                continue;
            ClickEachRecord(pages[p], delimiter, quote, [&](int row, const TDelimitedText::TRecord& record) {
                const TCSV_To_BOPF::TKey key = mappers[p]->KeyOf(record);
                // A record whose key cannot be read is never a repeat; it goes on to the mapper.
                if (!key.Readable)
                    return;
                const auto held = taken[p].find(key.Text());
                if (held == taken[p].end() || *held == 0)
                    return;
                // Each match uses up one held row. If payroll holds 2 rows of a key and the
                // archive has 3 such records, the first two are repeats and the third is new.
                --*held;
                ++count;
                if (named && named->size() < kClickNamedRepeats)
                    named->push_back({ p, row, key });
            });
        }
        return count;
    };

    // Asked before anything is held or written.
    const std::vector<TClickTaken> taken = takenNow();
    std::vector<TClickRepeat> named;
    const qint64 repeated = repeatsOf(taken, &named);
    if (repeated > 0) {
        QStringList codes;
        for (const TClickRepeat& r : named)
            codes << r.Key.Employee;
        QHash<QString, QString> names;
        codes.removeDuplicates();
        // Skipped when no code was collected, which avoids an IN predicate with an empty list.
        if (!codes.isEmpty()) {
            auto select = TSQLSelectClause::New();
            select->AddField(QStringLiteral("Code, Name"));
            select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
            select->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), codes));
            for (const IDSPtr ds = reads->Open(select); !ds->Eof(); ds->Next())
                names.insert(ds->Field(0)->AsString().trimmed(), ds->Field(1)->IsNull() ? QString() : ds->Field(1)->AsString().trimmed());
        }
        QStringList lines;
        for (const TClickRepeat& r : named) {
            const QString name = names.value(r.Key.Employee);
            lines << FormatResString(rc_ClickRecordTaken,
                { ClickFileName(pages[r.Page]), QString::number(r.Row + 1), name.isEmpty() || name == r.Key.Employee ? r.Key.Employee : r.Key.Employee + u' ' + name,
                    r.Key.Date.ToDate().toString(TDisplayFormat::Date()), r.Key.Item });
        }
        // With 25 repeats, 20 are named and this line reports the other 5.
        if (repeated > qint64(named.size()))
            lines << FormatResString(rc_ClickRecordsMore, { QString::number(repeated - qint64(named.size())) });
        // Nothing is left to write, so the user is only informed and the run ends without a
        // transaction.
        if (repeated == total) {
            TQuestions::Current()->Ask(TQuestionKind::Information, FormatResString(rc_ClickAllRecordsTaken, { QString::number(total), lines.join(u'\n') }), qb_OK);
            return false;
        }
        // The figures are the whole, the repeats and the rest: of 100 records with 30 held, the
        // question speaks of 100, 30 and 70. Any answer but Yes ends the run before anything is
        // locked.
        if (TQuestions::Current()->Ask(TQuestionKind::Confirmation,
                FormatResString(rc_ClickRecordsTakenBefore,
                    { QString::number(total), QString::number(repeated), lines.join(u'\n'), QString::number(total - repeated) }),
                qb_Yes | qb_No)
            != qb_Yes)
            return false;
    }

    // The outer transaction covers the locks and all pages. The ones started in flush run inside
    // it, so their commits last only if this one commits.
    auto tx = connection->StartTransaction();
    qint64 toWrite = 0;
    try {
        // The employees first, as every writer of their pay takes them: an
        // import of the same export at once waits here, and one that went
        // in meanwhile is seen.
        std::vector<TVariant> locks;
        for (const QString& code : employees)
            locks.emplace_back(code);
        TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), std::move(locks));
        std::vector<TClickTaken> now = takenNow();
        if (now != taken) {
            // The files are read again only when the held rows differ from the first look. A copy
            // of now is passed, since the write pass below still needs its counts. If 30 repeats
            // were asked about and 35 are found, the import stops and reports 5.
            const qint64 again = repeatsOf(now, nullptr);
            if (again > repeated)
                RaiseResString(rc_ClickRecordsTakenMeanwhile, { QString::number(again - repeated) });
        }
        toWrite = total - repeated;
        qint64 done = 0;
        told.SetPosition(0, toWrite);
        for (size_t p = 0; p < pages.size(); ++p) {
            TCSV_To_BOPF& mapper = *mappers[p];
            std::vector<TDelimitedText::TRecord> block;
            std::vector<int> rows;
            // Does not return normally: it marks the row if the preview shows it, tells the page,
            // and raises, which leads to the outer rollback. Row 1200 has no entry in Errors, yet
            // the raised text still names it.
            const auto refuse = [&](int row, const TDelimitedText::TRecord& record, const QString& message) {
                const QString refusal = ClickRowRefusal(row, record, message);
                if (row < pages[p].Errors.size())
                    pages[p].Errors[row] = refusal;
                if (pageFailed)
                    *pageFailed = int(p);
                RaiseResString(rc_ClickRowRefused, { ClickFileName(pages[p]), refusal });
            };
            // Writes the collected block in an inner transaction. Only an EUserError is treated as
            // a refused record; any other exception goes straight to the outer handler.
            const auto flush = [&] {
                if (block.empty())
                    return;
                QString refusal;
                {
                    const IDBTransactionPtr step = connection->StartTransaction();
                    try {
                        mapper.Write(block, rows);
                        step->Commit();
                    } catch (const EUserError& e) {
                        // Undoes the whole block, so the retry below does not meet rows of its own
                        // first attempt.
                        step->Rollback();
                        refusal = e.Message();
                    }
                }
                if (!refusal.isEmpty()) {
                    // The record refused is found by writing them one by one.
                    for (size_t i = 0; i < block.size(); ++i) {
                        // Each record gets its own inner transaction, and records before the
                        // refused one stay written, so it is judged with its predecessors in
                        // place, as in the block.
                        const IDBTransactionPtr one = connection->StartTransaction();
                        try {
                            mapper.Write({ block[i] }, { rows[i] });
                            one->Commit();
                        } catch (const EUserError& e) {
                            one->Rollback();
                            refuse(rows[i], block[i], e.Message());
                        }
                    }
                    // Reached when every record passes alone but the block did not. The block's
                    // own refusal is then raised against its first row, so a refused block never
                    // passes silently.
                    refuse(rows.front(), block.front(), refusal);
                }
                done += qint64(block.size());
                told.SetText(FormatResString(rc_ClickImportProgress, { QString::number(done), QString::number(toWrite) }));
                told.SetPosition(done, toWrite);
                // The block and its row numbers are emptied together; rows[i] must remain the
                // number of block[i].
                block.clear();
                rows.clear();
            };
            ClickEachRecord(pages[p], delimiter, quote, [&](int row, const TDelimitedText::TRecord& record) {
                const TCSV_To_BOPF::TKey key = mapper.KeyOf(record);
                if (key.Readable)
                    if (const auto held = now[p].find(key.Text()); held != now[p].end() && *held > 0) {
                        // Uses up held rows in the same file order as the count before the
                        // question, so the same records are left out. This lowers now itself, as
                        // each page is written only once.
                        --*held;
                        return;
                    }
                block.push_back(record);
                rows.push_back(row);
                // A page with 1200 new records is written as 500, 500 and 200.
                if (int(block.size()) >= BlockRows)
                    flush();
            });
            // Writes the remainder of the page before the next mapper takes over; with nothing
            // left it returns at once.
            flush();
        }
    } catch (...) {
        // Takes back the blocks of all pages, including those whose inner transactions had
        // committed, then passes the original error on unchanged.
        tx->Rollback();
        throw;
    }
    tx->Commit();
    // Set only after the commit, so a caller's value stays untouched when the run fails or the
    // user declines.
    if (written)
        *written = toWrite;
    return true;
}
