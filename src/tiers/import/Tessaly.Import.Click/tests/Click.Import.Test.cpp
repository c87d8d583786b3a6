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

// The company remembers the export it took: the same archive again is
// asked about, naming each file with when and by whom it was taken; No
// writes nothing (the 50.00 allowance stays one row), Yes takes it again
// as asked.
TEST_F(ClickImport, AnExportTakenBeforeIsAskedAboutBeforeItIsTakenAgain)
{
    TAppClockOverride clock(TDateTime::EncodeDateTime(2024, 4, 10, 14, 3, 0));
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
    dialogs->Answer(qb_No);
    EXPECT_FALSE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    EXPECT_EQ(Counts(), once);
    EXPECT_EQ(FSeed.Count(allowance), 1);
    ASSERT_EQ(dialogs->Asked().size(), 1u);
    EXPECT_EQ(dialogs->Asked()[0].Buttons, qb_Yes | qb_No);
    EXPECT_EQ(dialogs->Texts()[0].toStdString(),
        "These files of the archive were imported before:\n"
        "leave.application.txt, imported on 10/04/2024 02:03 PM by ADMIN\n"
        "pending.allowance.csv, imported on 10/04/2024 02:03 PM by ADMIN\n"
        "PENDING.OVERTIME.CSV, imported on 10/04/2024 02:03 PM by ADMIN\n"
        "pending.wages.csv, imported on 10/04/2024 02:03 PM by ADMIN\n"
        "Import them again? Their rows would then be in payroll twice.");

    // Yes takes the pending pay of the export again (the leave rules would
    // refuse its whole day again on their own).
    TClickEntries pay;
    AddClickFile(pay, "pending.wages.csv", kClickWages);
    AddClickFile(pay, "pending.allowance.csv", kClickAllowance);
    WriteZip(pay);
    import.Open(FZip);
    pages = import.Load(u',', u'"');
    dialogs->Answer(qb_Yes);
    EXPECT_TRUE(TClickImport::Execute(pages, u',', u'"', ImportBroker()));
    EXPECT_EQ(dialogs->Asked().size(), 2u);
    EXPECT_EQ(FSeed.Count(allowance), 2);
    EXPECT_EQ(Counts()[0] - once[0], 2);
}

// The question keeps nothing held; a file another import took while it was
// open is then found under the employees' rows, and nothing is written.
TEST_F(ClickImport, AFileTakenWhileTheQuestionWasOpenIsRefused)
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
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("pending.allowance.csv was imported meanwhile (on "))) << e.what();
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
