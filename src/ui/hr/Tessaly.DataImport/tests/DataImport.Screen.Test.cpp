/*
 * Runs the screens made by TDataImport_Screen's factories against a seeded payroll database, with
 * scripted dialogs giving the answers and recording the messages. Both tests compare the row
 * counts of the schema's tables before and after Execute() to show that a cancelled or refused
 * import added nothing. The second test then calls a migration directly to look at a filled
 * progress dialog.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QListWidget>

#include "AutoCount.Fixture.h"
#include "DB.TestDatabase.h"
#include "Dialog.Service.h"
#include "Migration.Fixture.h"
#include "Offscreen.Kit.h"
#include "Payroll.DataImport.Frame.h"
#include "Payroll.Migration.AutoCount.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "Report.Dialogs.h"

// The commands' way into the migrations, over a seeded company.
class DataImportScreen : public ::testing::Test {
protected:
    void SetUp() override { TOffscreenKit::App(); }
    // Nothing is kept here: each call builds a broker on what Seed.Connect() gives and opens an
    // ADMIN session for it.
    IDataSnapBrokerPtr Broker() const { return TDataSnapBroker::New(Seed.Connect(), TDataSnapSession::Open(Seed.Db, "ADMIN")); }
    // Keyed by table name, so two snapshots compare in one EXPECT_EQ. Counts reveal added or
    // removed rows, not rows changed in place.
    std::map<QString, int64_t> RowCounts() const
    {
        std::map<QString, int64_t> counts;
        for (const auto& table : TPayrollSchema::Schema().Tables)
            counts[table.Name] = Seed.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.Name));
        return counts;
    }

    TPayrollSeed Seed;
    QTemporaryDir Dir;
};

// Cancelling at the folder question writes nothing; a refusal is told once.
TEST_F(DataImportScreen, TheCommandsWayAsksForTheFolderAndTellsARefusalOnce)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    // In place before Execute(), so that the picker and the messages go to the script.
    TDialogsOverride use(dialogs);
    const auto before = RowCounts();
    // An empty path is what Execute() takes as a cancel; it returns before Prepare, so no message
    // is expected either.
    dialogs->AnswerFile(QString());
    auto ubs = TDataImport_Screen::UBS();
    ubs->SetBrokerFactory([this] { return Broker(); });
    EXPECT_FALSE(ubs->Execute());
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(dialogs->Texts(), QStringList());

    WriteUBSFolder(Dir.path(), { .TruncatedEmployees = true });
    dialogs->AnswerFile(Dir.path());
    // The same screen can run again, because the cancelled run never reached the migration. A
    // source is given this time, so the false comes from the migration.
    EXPECT_FALSE(ubs->Execute());
    EXPECT_EQ(RowCounts(), before);
    // ASSERT rather than EXPECT, because the next line indexes the first text.
    ASSERT_EQ(dialogs->Texts().size(), 1);
    EXPECT_TRUE(dialogs->Texts()[0].contains(QStringLiteral("cut short"))) << dialogs->Texts()[0].toStdString();
}

// The user's way: the file, the question (No imports nothing), and the
// progress dialog after a restore.
TEST_F(DataImportScreen, AutoCountAsksBeforeRestoringAndShowsItsProgress)
{
    const QString file = Dir.filePath("COMPANY.P01");
    WriteAutoCountBackup(file, { .WithRemark = false });
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride use(dialogs);
    const auto before = RowCounts();
    auto autocount = TDataImport_Screen::AutoCount();
    autocount->SetBrokerFactory([this] { return Broker(); });
    dialogs->AnswerFile(file);
    // Both answers are queued beforehand, since Execute() asks both questions within one call.
    dialogs->Answer(qb_No);
    EXPECT_FALSE(autocount->Execute());
    EXPECT_EQ(RowCounts(), before);
    // The company name is the fixture's default, which this test never passes on, so it must have
    // been read from the backup.
    EXPECT_EQ(dialogs->Texts(), QStringList { "Do you want to import data for Syarikat Contoh Sdn Bhd - <<>>" });

    // The progress dialog as the import fills it.
    TProgressTextDialog dialog(LoadResString(rc_DataImport));
    // A separate migration, called without Prepare and with a dialog the test owns, so its lines
    // can still be inspected once the import is over.
    TDataImport_AutoCount migration;
    migration.Import(file, Broker(), [&](const QString& line) { dialog.AddLine(line); });
    QCoreApplication::processEvents();
    dialog.resize(640, 480);
    ASSERT_FALSE(dialog.Lines().isEmpty());
    EXPECT_EQ(dialog.Lines().last(), QStringLiteral("2 records imported."));
    TOffscreenKit::SavePng(&dialog, QStringLiteral("DataImport.AutoCount.Progress"), QSize(640, 480));
}
