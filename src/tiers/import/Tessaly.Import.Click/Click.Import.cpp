#include "Click.Import.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "App.Clock.h"
#include "App.DataImport.h"
#include "App.Zip.h"
#include "DB.Registry.h"
#include "DB.RowLock.h"
#include "BO.Question.h"
#include "Net.Http.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"

QByteArray TClickImport::HashOf(const QByteArray& bytes)
{
    const QByteArray inner = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    return QCryptographicHash::hash(inner, QCryptographicHash::Md5).toHex();
}

QString TClickImport::Fetch(const QString& pathOrAddress)
{
    if (!pathOrAddress.startsWith(QLatin1String("http")))
        return pathOrAddress;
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
    if (response.Status != 200)
        RaiseResString(rc_ClickDownloadFailed, { pathOrAddress, QStringLiteral("%1 %2").arg(response.Status).arg(response.Reason) });
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->filePath(QStringLiteral("T_download.zip"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(response.Body) != response.Body.size())
        RaiseResString(rc_ClickDownloadFailed, { pathOrAddress, file.errorString() });
    file.close();
    FDownload = std::move(folder);
    return path;
}

void TClickImport::Open(const QString& zipFile)
{
    FFolder.reset();
    auto folder = std::make_unique<QTemporaryDir>();
    TZipArchive::Extract(zipFile, folder->path());
    FFolder = std::move(folder);
}

std::vector<TClickPage> TClickImport::Load(QChar delimiter, QChar quote, QStringList* skipped) const
{
    std::vector<TClickPage> pages;
    if (!FFolder)
        return pages;
    const auto skip = [&](const QFileInfo& info, const TResStr& why) {
        if (skipped)
            *skipped << QStringLiteral("%1: %2").arg(info.fileName(), LoadResString(why));
    };
    const QDir dir(FFolder->path());
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString suffix = info.suffix().toLower();
        if (suffix != u"csv" && suffix != u"txt")
            continue;
        QFile data(info.filePath());
        if (!data.open(QIODevice::ReadOnly)) {
            skip(info, rc_ClickSkippedUnreadable);
            continue;
        }
        const QByteArray bytes = data.readAll();
        QFile hash(dir.filePath(info.completeBaseName() + QStringLiteral(".hash")));
        if (!hash.open(QIODevice::ReadOnly))
            RaiseResString(rc_ClickHashMissing, { info.fileName() });
        // The comparison is exact: a line break or capitals after the
        // digest make another text.
        if (hash.readAll() != HashOf(bytes)) {
            skip(info, rc_ClickSkippedHash);
            continue;
        }
        const QString key = info.completeBaseName().toLower();
        if (!TCSV_To_BOPFCatalog::Contains(key)) {
            skip(info, rc_ClickSkippedKind);
            continue;
        }
        std::vector<TDelimitedText::TRecord> records = TDelimitedText::Records(TDelimitedText::Utf8(bytes, info.fileName()), delimiter, quote, info.fileName());
        if (records.size() < 2) {
            skip(info, rc_ClickSkippedNoRows);
            continue;
        }
        TClickPage page;
        page.Key = key;
        page.Path = info.filePath();
        page.Header = records.front().Fields;
        for (size_t i = 1; i < records.size(); ++i) {
            // The grid shows the header's columns; Execute refuses a row of
            // another count.
            QStringList fields = records[i].Fields;
            while (fields.size() > page.Header.size())
                fields.removeLast();
            while (fields.size() < page.Header.size())
                fields << QString();
            page.Rows.push_back(fields);
            page.Errors << QString();
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

namespace {

QString ClickTakenKey(const QByteArray& digest) { return QStringLiteral("click.import.") + QString::fromLatin1(digest); }

// When and by whom the company took a file of this digest; empty: never.
QString ClickTakenLine(const TDBRegistry& registry, const QString& file, const QByteArray& digest, const TResStr& form)
{
    const QString value = registry.Get(ClickTakenKey(digest));
    if (value.isEmpty())
        return QString();
    const QString when = QDateTime::fromString(value.section(u';', 0, 0), Qt::ISODate).toString(TDisplayFormat::DateTime());
    return FormatResString(form, { file, when, value.section(u';', 1) });
}

} // namespace

bool TClickImport::Execute(std::vector<TClickPage>& pages, QChar delimiter, QChar quote, const IDataSnapBrokerPtr& broker, int* pageFailed)
{
    const IDBConnectionPtr connection = broker->GetConnection();
    std::vector<QByteArray> digests;
    std::vector<QString> texts;
    for (const TClickPage& page : pages) {
        QFile file(page.Path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        digests.push_back(HashOf(bytes));
        texts.push_back(TDelimitedText::Utf8(bytes, QFileInfo(page.Path).fileName()));
    }
    // Asked before anything is held or written.
    QStringList before;
    std::vector<bool> known;
    {
        const TDBRegistry registry(connection);
        for (size_t p = 0; p < pages.size(); ++p) {
            const QString line = ClickTakenLine(registry, QFileInfo(pages[p].Path).fileName(), digests[p], rc_ClickFileTakenOn);
            known.push_back(!line.isEmpty());
            if (!line.isEmpty())
                before << line;
        }
    }
    if (!before.isEmpty()
        && TQuestions::Current()->Ask(TQuestionKind::Confirmation, FormatResString(rc_ClickExportTakenBefore, { before.join(u'\n') }), qb_Yes | qb_No) != qb_Yes)
        return false;

    auto tx = connection->StartTransaction();
    std::vector<std::unique_ptr<TCSV_To_BOPF>> mappers;
    std::vector<TCSV_To_BOPF*> order;
    for (size_t p = 0; p < pages.size(); ++p) {
        mappers.push_back(TCSV_To_BOPFCatalog::New(pages[p].Key, broker, texts[p], delimiter, quote));
        order.push_back(mappers.back().get());
        for (QString& error : pages[p].Errors)
            error.clear();
    }
    int failed = -1;
    try {
        // The employees first, as the import takes them: an import of the
        // same export at once waits here, and one that went in meanwhile
        // is seen.
        std::vector<TVariant> employees;
        for (const TCSV_To_BOPF* m : order)
            for (const QString& code : m->Employees())
                employees.emplace_back(code);
        TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), std::move(employees));
        TDBRegistry registry(connection);
        for (size_t p = 0; p < pages.size(); ++p)
            if (!known[p])
                if (const QString line = ClickTakenLine(registry, QFileInfo(pages[p].Path).fileName(), digests[p], rc_ClickExportTakenMeanwhile);
                    !line.isEmpty())
                    throw EUserError(line);
        ImportInEmployeeOrder(connection, order, [&](size_t p, int r, const QString& refusal) {
            if (r < pages[p].Errors.size())
                pages[p].Errors[r] = refusal;
            failed = int(p);
            if (pageFailed)
                *pageFailed = int(p);
        });
        const TDataSnapSessionPtr session = broker->GetSession();
        const QString taken = TAppClock::Now().ToDateTime().toString(Qt::ISODate) + u';' + (session ? session->User() : QString());
        for (const QByteArray& digest : digests)
            registry.Set(ClickTakenKey(digest), taken);
    } catch (const EUserError& e) {
        tx->Rollback();
        // The refusal names the file its row is on.
        if (failed >= 0)
            RaiseResString(rc_ClickRowRefused, { QFileInfo(pages[size_t(failed)].Path).fileName(), e.Message() });
        throw;
    } catch (...) {
        tx->Rollback();
        throw;
    }
    tx->Commit();
    return true;
}
