#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "App.Clock.h"
#include "App.DataImport.h"
#include "App.ResStr.h"
#include "BO.Question.h"
#include "Click.Fixture.h"
#include "Click.Import.h"
#include "DataSnap.Session.h"
#include "Net.Loopback.h"
#include "Payroll.ResStr.Common.h"
#include "ResourceString.h"

namespace {

class ClickImport : public TClickCompanyTest {};

// The rows of a select, fields joined by commas, rows by semicolons.
std::string ClickRows(const IDBConnectionPtr& db, const QString& sql)
{
    QStringList out;
    for (const IDSPtr ds = db->Open(sql); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (int f = 0; f < ds->FieldCount(); ++f)
            row << ds->Field(f)->AsString();
        out << row.join(u',');
    }
    return out.join(u';').toStdString();
}

} // namespace

TEST_F(ClickImport, LoadsTheFilesWhoseHashMatchesAndWhoseKindHasAMapper)
{
    TClickImport import;
    import.Open(FZip);
    QStringList skipped;
    const auto pages = import.Load(u',', u'"', &skipped);
    EXPECT_EQ(ClickKeys(pages), (QStringList { "leave.application", "pending.allowance", "pending.overtime", "pending.wages" }));
    // Every data file passed over is named with why.
    EXPECT_EQ(skipped,
        (QStringList { "pending.bonus.csv: " + LoadResString(rc_ClickSkippedKind), "pending.claim.csv: " + LoadResString(rc_ClickSkippedHash),
            "pending.commission.csv: " + LoadResString(rc_ClickSkippedKind), "pending.deduction.csv: " + LoadResString(rc_ClickSkippedHash) }));
    const TClickPage& wages = pages.back();
    EXPECT_EQ(wages.Header, (QStringList { "EMPLOYEE", "CODE", "POSTDATE", "WORKUNIT", "RATE" }));
    ASSERT_EQ(wages.Rows.size(), 2u);
    EXPECT_EQ(wages.Rows[1], (QStringList { "E002", "----", "2024-04-10", "2", "1,000" }));
    // Another separator splits the same extracted files again.
    const auto bySemicolon = import.Load(u';', u'\'');
    EXPECT_EQ(bySemicolon.back().Header, QStringList { "EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE" });
    // A separator that is not the file's, under which a quote stands inside
    // a field, is told, never read half-way.
    try {
        import.Load(u';', u'"');
        FAIL() << "loaded";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ImportNotDelimited, { "pending.wages.csv", 3 }));
    }
}

TEST_F(ClickImport, ExecuteWritesEveryPageInOneTransactionOnItsOwnConnection)
{
    TClickImport import;
    import.Open(FZip);
    auto pages = import.Load(u',', u'"');
    const auto before = Counts();
    TClickImport::Execute(pages, u',', u'"', ImportBroker());
    const auto after = Counts();
    EXPECT_EQ(after[0] - before[0], 2); // wages
    EXPECT_EQ(after[1] - before[1], 2); // allowances
    EXPECT_EQ(after[2] - before[2], 1); // overtime
    EXPECT_EQ(after[3] - before[3], 0); // the deduction file's hash did not match
    EXPECT_EQ(after[4] - before[4], 1); // leave
    EXPECT_EQ(FSeed.Count("SELECT COUNT(*) FROM PT_WA WHERE Employee = 'E002' AND Rate = 1000 AND WorkUnit = 2"), 1);
    for (const auto& page : pages)
        EXPECT_EQ(page.Errors.join(QString()), QString()) << page.Key.toStdString();
}

// The same archive again: every record of it is in payroll, and saying so
// by name is all the import does; the 50.00 allowance stays one row.
TEST_F(ClickImport, AnArchiveTakenBeforeTakesNothingAgainAndSaysWhy)
{
    auto dialogs = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride use(dialogs);
    TClickImport import;
    import.Open(FZip);
    auto pages = import.Load(u',', u'"');
    EXPECT_TRUE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    EXPECT_TRUE(dialogs->Asked().empty());
    const auto once = Counts();
    const QString allowance = QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE Employee = 'E001' AND Rate = 50");
    ASSERT_EQ(FSeed.Count(allowance), 1);

    import.Open(FZip);
    pages = import.Load(u',', u'"');
    EXPECT_FALSE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    EXPECT_EQ(Counts(), once);
    ASSERT_EQ(dialogs->Asked().size(), 1u);
    EXPECT_EQ(dialogs->Asked()[0].Buttons, qb_OK);
    EXPECT_EQ(dialogs->Texts()[0].toStdString(),
        "Payroll holds every record of this archive already (6; imported before, from this export or another, or entered by hand):\n"
        "leave.application.txt, row 1: E001, 15/04/2024, AL\n"
        "pending.allowance.csv, row 1: E001, 10/04/2024, ----\n"
        "pending.allowance.csv, row 2: E002, 10/04/2024, ----\n"
        "PENDING.OVERTIME.CSV, row 1: E001, 11/04/2024, ----\n"
        "pending.wages.csv, row 1: E001, 10/04/2024, ----\n"
        "pending.wages.csv, row 2: E002, 10/04/2024, ----\n"
        "Nothing was imported.");
}

// Export A (8 and 9 April) and then B (9 and 10 April): B's records of 9
// April are named, by file and row, and Yes takes only 10 April's; No
// writes nothing. B again with other line endings (LF for CR LF, a header
// in other capitals) is the same records: nothing new. A record a clerk
// entered counts as one in payroll, and a second one of a day in the
// export (two meals) stands beside it as new.
TEST_F(ClickImport, OverlappingExportsTakeOnlyTheRecordsPayrollLacks)
{
    auto dialogs = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride use(dialogs);
    const auto import = [&](const QByteArray& wages, const QByteArray& allowance) {
        TClickEntries entries;
        AddClickFile(entries, "pending.wages.csv", wages);
        AddClickFile(entries, "pending.allowance.csv", allowance);
        WriteZip(entries);
        TClickImport one;
        one.Open(FZip);
        auto pages = one.Load(u',', u'"');
        return TClickImport::Execute(pages, u',', u'"', ImportBroker());
    };
    const auto rows = [&](const char* table) {
        return ClickRows(FSeed.Db, QStringLiteral("SELECT Employee, PostDate, Rate FROM %1 ORDER BY PostDate, Employee, Rate").arg(QLatin1String(table)));
    };
    ASSERT_TRUE(import("EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE\r\nE001,----,2024-04-08,1,100\r\nE001,----,2024-04-09,1,100\r\n",
        "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-08,50\r\nE001,----,2024-04-09,50\r\n"));
    const QByteArray wagesB = "EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE\r\nE001,----,2024-04-09,1,100\r\nE001,----,2024-04-10,1,100\r\n";
    const QByteArray allowanceB = "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-09,50\r\nE001,----,2024-04-10,50\r\n";
    const std::string asked = "Of the 4 records of this archive, payroll holds 2 already (imported before, from this export or another, or entered by hand):\n"
                              "pending.allowance.csv, row 1: E001, 09/04/2024, ----\n"
                              "pending.wages.csv, row 1: E001, 09/04/2024, ----\n"
                              "Import only the records it lacks (2)? Those it holds are not imported again.";
    dialogs->Answer(qb_No);
    EXPECT_FALSE(import(wagesB, allowanceB));
    EXPECT_EQ(dialogs->Texts().back().toStdString(), asked);
    EXPECT_EQ(rows("PT_AL"), "E001,2024-04-08,50;E001,2024-04-09,50");
    dialogs->Answer(qb_Yes);
    EXPECT_TRUE(import(wagesB, allowanceB));
    EXPECT_EQ(dialogs->Texts().back().toStdString(), asked);
    EXPECT_EQ(rows("PT_AL"), "E001,2024-04-08,50;E001,2024-04-09,50;E001,2024-04-10,50");
    EXPECT_EQ(rows("PT_WA"), "E001,2024-04-08,100;E001,2024-04-09,100;E001,2024-04-10,100");

    const qsizetype asks = dialogs->Asked().size();
    EXPECT_FALSE(import(QByteArray(wagesB).replace("\r\n", "\n"), QByteArray(allowanceB).replace("\r\n", "\n").replace("EMPLOYEE", "Employee")));
    ASSERT_EQ(dialogs->Asked().size(), size_t(asks + 1));
    EXPECT_TRUE(dialogs->Texts().back().startsWith(QStringLiteral("Payroll holds every record of this archive already (4;"))) << dialogs->Texts().back().toStdString();
    EXPECT_EQ(rows("PT_AL"), "E001,2024-04-08,50;E001,2024-04-09,50;E001,2024-04-10,50");

    // The clerk's meal of 11 April; the export's two of that day: one is his.
    FSeed.Db->Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                     "AllowanceType, Rate, Amount, RowVer) VALUES (?, '2024-04-11', '2024-04-11', '2024-04-11', 0, 'E002', '----', "
                                     "'----', '----', '----', 1, 30, 30, 0)"),
        { FSeed.Db->NextValue(QStringLiteral("PT_AL")) });
    dialogs->Answer(qb_Yes);
    EXPECT_TRUE(import("EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE\r\n", "EMPLOYEE,CODE,POSTDATE,RATE\r\nE002,----,2024-04-11,30\r\nE002,----,2024-04-11,30\r\n"));
    EXPECT_TRUE(dialogs->Texts().back().startsWith(QStringLiteral("Of the 2 records of this archive, payroll holds 1 already"))) << dialogs->Texts().back().toStdString();
    EXPECT_EQ(FSeed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE Employee = 'E002' AND PostDate = '2024-04-11'")), 2);
}

// The question keeps nothing held; records another import took while it
// was open are then found under the employees' rows, and nothing is
// written.
TEST_F(ClickImport, RecordsTakenWhileTheQuestionWasOpenAreRefused)
{
    class TImportMeanwhile : public TScriptedQuestions {
    public:
        std::function<void()> Meanwhile;
        int Ask(TQuestionKind kind, const QString& text, int buttons) override
        {
            if (Meanwhile)
                std::exchange(Meanwhile, nullptr)();
            return TScriptedQuestions::Ask(kind, text, buttons);
        }
    };
    auto dialogs = std::make_shared<TImportMeanwhile>();
    TQuestionsOverride use(dialogs);
    const auto importOnly = [&](const char* name, const QByteArray& bytes) {
        TClickEntries entries;
        AddClickFile(entries, QString::fromLatin1(name), bytes);
        WriteZip(entries);
        TClickImport one;
        one.Open(FZip);
        auto pages = one.Load(u',', u'"');
        return TClickImport::Execute(pages, u',', u'"', ImportBroker());
    };
    ASSERT_TRUE(importOnly("pending.wages.csv", kClickWages));
    WriteZip(ClickExport());
    TClickImport import;
    import.Open(FZip);
    auto pages = import.Load(u',', u'"');
    dialogs->Meanwhile = [&] { ASSERT_TRUE(importOnly("pending.allowance.csv", kClickAllowance)); };
    dialogs->Answer(qb_Yes);
    const auto before = Counts();
    try {
        TClickImport::Execute(pages, u',', u'"', ImportBroker());
        FAIL() << "imported";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ClickRecordsTakenMeanwhile, { "2" }));
    }
    ASSERT_EQ(dialogs->Asked().size(), 1u);
    EXPECT_EQ(Counts()[0], before[0]);
    EXPECT_EQ(Counts()[1], before[1] + 2);
    EXPECT_EQ(Counts()[2], before[2]);
    EXPECT_EQ(Counts()[4], before[4]);
}

TEST_F(ClickImport, ARefusedRowKeepsNothingOfAnyPageAndIsMarked)
{
    WriteZip(ClickExport(kClickAllowanceBad));
    TClickImport import;
    import.Open(FZip);
    auto pages = import.Load(u',', u'"');
    const auto before = Counts();
    int failed = -1;
    EXPECT_ANY_THROW(TClickImport::Execute(pages, u',', u'"', ImportBroker(), &failed));
    EXPECT_EQ(Counts(), before);
    ASSERT_EQ(pages[size_t(failed)].Key, QStringLiteral("pending.allowance"));
    const QStringList& errors = pages[size_t(failed)].Errors;
    EXPECT_TRUE(errors[0].isEmpty());
    EXPECT_TRUE(errors[1].isEmpty());
    EXPECT_FALSE(errors[2].isEmpty());
}

TEST_F(ClickImport, BadFilesAreRefusedWithTheirReason)
{
    // A data file without its companion names the file.
    TClickEntries noHash { { "pending.wages.csv", kClickWages } };
    WriteZip(noHash);
    TClickImport import;
    import.Open(FZip);
    try {
        import.Load(u',', u'"');
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ClickHashMissing, { "pending.wages.csv" }));
    }
    // An entry outside the archive's folder refuses the whole archive and
    // forgets the one opened before.
    TClickEntries unsafe = ClickExport();
    unsafe.push_back({ "../escape.csv", "x" });
    WriteZip(unsafe);
    EXPECT_THROW(import.Open(FZip), EUserError);
    EXPECT_FALSE(import.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath("escape.csv")));
}

TEST_F(ClickImport, DownloadsOverLoopbackAndRefusesFailedOrInsecureDownloads)
{
    const QByteArray zip = ClickZipBytes(ClickExport());
    TLoopbackHttpServer server([&](const TLoopbackHttpServer::TRequest& r) {
        TLoopbackHttpServer::TReply reply;
        if (r.Target == "/export.zip")
            reply.Body = zip;
        else if (r.Target == "/cut.zip") {
            reply.Body = zip;
            reply.DropAfter = zip.size() / 2;
        } else {
            reply.Status = 404;
            reply.Reason = "Not Found";
        }
        return reply;
    });
    TClickImport import;
    import.Open(import.Fetch(server.Url("/export.zip").toString()));
    EXPECT_EQ(import.Load(u',', u'"').size(), 4u);
    for (const char* path : { "/missing.zip", "/cut.zip" }) {
        const QString address = server.Url(QString::fromLatin1(path)).toString();
        try {
            import.Fetch(address);
            ADD_FAILURE() << path;
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().startsWith(address + QStringLiteral(" could not be downloaded"))) << e.what();
        }
    }
    // Plain http to another machine is never sent.
    EXPECT_THROW(import.Fetch(QStringLiteral("http://198.51.100.7/export.zip")), EUserError);
    // "HTTP" in capitals is a file path.
    EXPECT_EQ(import.Fetch(QStringLiteral("HTTP.zip")), QStringLiteral("HTTP.zip"));
}

// Delimited text read as RFC 4180 has it: a row with a field more than its
// header ("1,500.00" unquoted) is refused with its row and counts, never
// imported in part; a quoted field keeps its line break; text that is not
// UTF-8 is refused naming its file and line.
TEST_F(ClickImport, ARowOfAnotherFieldCountIsRefusedAndQuotedLineBreaksAreKept)
{
    TClickEntries entries;
    AddClickFile(entries, "pending.allowance.csv", "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-10,50\r\nE001,----,2024-04-10,1,500.00\r\n");
    WriteZip(entries);
    TClickImport import;
    import.Open(FZip);
    auto pages = import.Load(u',', u'"');
    const auto before = Counts();
    try {
        TClickImport::Execute(pages, u',', u'"', ImportBroker());
        FAIL() << "imported";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ClickRowRefused, { "pending.allowance.csv", FormatResString(rc_ImportFieldCount, { 2, 3, 5, 4 }) }));
    }
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(pages[0].Errors[1], FormatResString(rc_ImportFieldCount, { 2, 3, 5, 4 }));

    TClickEntries quoted;
    AddClickFile(quoted, "leave.application.csv", "Code,LeaveDate,LeaveType,Description\r\nE001,2024-04-15,AL,\"Family\r\nmatter, urgent\"\r\n");
    WriteZip(quoted);
    import.Open(FZip);
    pages = import.Load(u',', u'"');
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].Rows.size(), 1u);
    TClickImport::Execute(pages, u',', u'"', ImportBroker());
    EXPECT_EQ(FSeed.Count("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E001' AND Description = 'Family' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'matter, urgent'"), 1);

    TClickEntries cp1252;
    AddClickFile(cp1252, "pending.allowance.csv", "EMPLOYEE,CODE,POSTDATE,RATE\r\nE001,----,2024-04-10,50\r\nE002,Caf\xE9,2024-04-10,60\r\n");
    WriteZip(cp1252);
    import.Open(FZip);
    try {
        import.Load(u',', u'"');
        FAIL() << "loaded";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ImportNotUtf8, { "pending.allowance.csv", 3 }));
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
