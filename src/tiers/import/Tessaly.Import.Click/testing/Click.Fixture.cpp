/*
 * Builds the archives that the import tests read and the seeded company they are imported into.
 * AddClickFile pairs a data file with its companion, ClickExport gathers such pairs into one
 * export, and ClickZipBytes turns the list into the bytes WriteZip saves under FZip. SetUp does
 * this with the default export before each test, and a test may call WriteZip again to replace the
 * archive.
 */
#include "Click.Fixture.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <zip.h>

#include "DataSnap.Session.h"

QByteArray ClickZipBytes(const TClickEntries& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.zip");
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // libzip takes over this copy (the last argument, 1) and releases it with free, so it has
        // to come from malloc. It is read only at zip_close, after the loop has moved on. The
        // extra byte keeps the request above zero for an empty entry.
        void* copy = malloc(size_t(bytes.size()) + 1);
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_file_add(z, name.toUtf8().constData(), zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1), ZIP_FL_ENC_UTF_8);
    }
    // The archive reaches the disk here, so the path can be read only afterwards.
    zip_close(z);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void AddClickFile(TClickEntries& entries, const QString& name, const QByteArray& bytes, QByteArray hash)
{
    entries.push_back({ name, bytes });
    // Only the last suffix is dropped: "pending.wages.csv" gets "pending.wages.hash". A null hash
    // is computed from the bytes, while an empty one that is not null is stored as given.
    entries.push_back({ QFileInfo(name).completeBaseName() + QStringLiteral(".hash"), hash.isNull() ? TClickImport::HashOf(bytes) : hash });
}

const QByteArray kClickWages = "EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE\r\nE001,----,2024-04-10,1,100.50\r\nE002,----,2024-04-10,2,\"1,000\"\r\n";
const QByteArray kClickAllowance = "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-10,50\r\nE002,----,2024-04-10,60\r\n";
const QByteArray kClickAllowanceBad = "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-10,50\r\nE002,----,2024-04-10,60\r\nNOBODY,----,2024-04-10,70\r\n";
const QByteArray kClickOvertime = "EMPLOYEE,CODE,POSTDATE,WORKUNIT\r\nE001,----,2024-04-11,3\r\n";
const QByteArray kClickDeduction = "EMPLOYEE;CODE;POSTDATE;RATE\r\nE002;----;2024-04-12;25\r\n";
const QByteArray kClickLeave = "Code,LeaveDate,LeaveType\r\nE001,2024-04-15,AL\r\n";

TClickEntries ClickExport(const QByteArray& allowance)
{
    TClickEntries e;
    AddClickFile(e, "pending.wages.csv", kClickWages);
    AddClickFile(e, "pending.allowance.csv", allowance);
    AddClickFile(e, "PENDING.OVERTIME.CSV", kClickOvertime);
    AddClickFile(e, "leave.application.txt", kClickLeave);
    // Passed over: a companion ending in a line break, one in capitals, a
    // kind without a CSV mapper, a header without data, a foreign file.
    AddClickFile(e, "pending.deduction.csv", kClickDeduction, TClickImport::HashOf(kClickDeduction) + "\n");
    AddClickFile(e, "pending.claim.csv", "EMPLOYEE\r\nE001\r\n", TClickImport::HashOf("EMPLOYEE\r\nE001\r\n").toUpper());
    AddClickFile(e, "pending.commission.csv", "EMPLOYEE,CODE\r\nE001,----\r\n");
    AddClickFile(e, "pending.bonus.csv", "EMPLOYEE,CODE\r\n");
    e.push_back({ "readme.md", "not data" });
    return e;
}

QStringList ClickKeys(const std::vector<TClickPage>& pages)
{
    QStringList keys;
    for (const auto& p : pages)
        keys << p.Key;
    return keys;
}

void TClickCompanyTest::SetUp()
{
    for (const char* code : { "E001", "E002" })
        FSeed.Employee({ .Code = QString::fromLatin1(code) });
    FZip = FDir.filePath("export.zip");
    WriteZip(ClickExport());
}

void TClickCompanyTest::WriteZip(const TClickEntries& entries)
{
    QFile f(FZip);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(ClickZipBytes(entries));
}

IDataSnapBrokerPtr TClickCompanyTest::ImportBroker() const
{
    return TDataSnapBroker::New(FSeed.Connect(), TDataSnapSession::Open(FSeed.Db, "ADMIN"));
}

std::vector<int64_t> TClickCompanyTest::Counts() const
{
    std::vector<int64_t> counts;
    // Tests pick counts by position (0 is PT_WA, 4 is LV_APP), so a new table belongs at the end.
    for (const char* table : { "PT_WA", "PT_AL", "PT_OT", "PT_DE", "LV_APP", "PT_TRANS" })
        counts.push_back(FSeed.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
    return counts;
}
