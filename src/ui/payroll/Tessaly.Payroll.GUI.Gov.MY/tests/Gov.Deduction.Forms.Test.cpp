// The PTPTN and Tabung Haji schedules over the month's run with a few
// deductions of each kind: the data form lists them, "Save To File" asks
// for a folder (a cancelled one writes nothing) and saves the file in the
// processor's order whatever the grid's sorting. The zakat schedule hands
// the rows the grid shows to the zakat plug-in's write dialog, through the
// format picked; a plug-in left out is told.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "DB.Registry.h"
#include "Deduction.Forms.h"
#include "Dialog.Service.h"
#include "Gov.Forms.Fixture.h"
#include "Golden.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Package.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"
#include "Zakat.Schedule.Forms.h"

namespace {
// Deductions of a kind (3 Tabung Haji, 4 PTPTN) in a run while the scope
// lives; the company's registration number set likewise.
class TDeductions {
public:
    // Takes over the company's registration number for the object's life; FRun is the run that
    // every deduction added here belongs to.
    TDeductions(const IDBConnectionPtr& db, int64_t run)
        : FDb(db)
        , FRun(run)
    {
        // Read before the update below overwrites it, since the destructor can put back only what
        // was kept here.
        FBRN = FDb->Open(QStringLiteral("SELECT BRN, BRN2 FROM SY_PROFILE"))->Field(0)->AsString();
        // A fixed number makes the PTPTN output predictable: it turns up in the file's name,
        // 201901000005_032024_L.csv, and inside its records.
        FDb->Execute("UPDATE SY_PROFILE SET BRN = ?, BRN2 = ''", { QStringLiteral("201901000005") });
    }
    // Also runs when an ASSERT_ leaves the test early, so a failed test does not pass its rows on
    // to the next.
    ~TDeductions()
    {
        // Keys from 900000 up are taken as this class's own, so the range finds the rows without a
        // list of them. The detail goes before its transaction, the reverse of Add.
        FDb->Execute("DELETE FROM PT_DE WHERE TransKey >= 900000");
        FDb->Execute("DELETE FROM PT_TRANS WHERE TransKey >= 900000");
        // Has no WHERE: the account number is cleared for every employee, not just the two the
        // Tabung Haji test gives one.
        FDb->Execute("UPDATE HR_EMP SET THNo = NULL");
        FDb->Execute("UPDATE SY_PROFILE SET BRN = ?", { FBRN });
    }
    // Writes one deduction as two rows joined by TransKey: the payroll transaction, signed as a
    // deduction, and its detail, with the amount as entered. 125.50 becomes -125.50 in PT_TRANS
    // and 125.50 in PT_DE.
    void Add(const QString& employee, int type, Currency amount, int attribute = 0)
    {
        // The count is raised first, so the first key is 900001. Each object counts from zero
        // again, so two alive at once would hand out the same keys.
        const int64_t key = 900000 + ++FCount;
        FDb->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                     "VALUES (?, ?, ?, 'DE', ?, '----', '----', '----', ?, 0)",
            { FDb->NextValue("PT_TRANS"), FRun, key, employee, Currency() - amount });
        // A day within the month of the run; the files are expected under 032024.
        const TDateTime day = TDateTime::EncodeDate(2024, 3, 20);
        FDb->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                     "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, ?, ?)",
            { key, day, day, day, employee, type, attribute, amount });
    }

private:
    IDBConnectionPtr FDb;
    int64_t FRun;
    QString FBRN;
    // Deductions added so far, which is the offset of the last key used.
    int FCount = 0;
};
} // namespace

TEST_F(GovForms, TabungHajiAndPTPTNSchedulesToTheirFiles)
{
    // Declared before the windows and so destroyed after them: the rows stay while a window still
    // shows them.
    TDeductions deductions(Seed->Db, March);
    // One account number is typed with hyphens and the next with blanks, to see both reduced to
    // digits in the workbook.
    Seed->Db->Execute("UPDATE HR_EMP SET THNo = ? WHERE Code = ?", { QStringLiteral("0301-2345-6789-012"), Code(1) });
    Seed->Db->Execute("UPDATE HR_EMP SET THNo = ? WHERE Code = ?", { QStringLiteral("0301 9999 8888 77"), Code(3) });
    // Both kinds go into the same run, so each schedule has to pick its own: two rows of kind 3
    // below, three of kind 4 further down.
    deductions.Add(Code(1), 3, 125.50_cur);
    deductions.Add(Code(3), 3, 40_cur);
    deductions.Add(Code(2), 4, 150_cur);
    deductions.Add(Code(4), 4, 88.80_cur);
    deductions.Add(Code(5), 4, 20_cur);

    const auto window = Window(TSetup_Payroll::NewReport_TabungHaji());
    // The cast is unchecked: it holds only while this setup's data form is a TDF_TabungHaji.
    auto* df = static_cast<TDF_TabungHaji*>(window->DataForm());
    TDataSetGridModel* model = df->Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), 2);
    // 125.50 + 40.00, with none of the PTPTN amounts in it.
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("Amount"))).AsCurrency(), 165.50_cur);
    // Sorted by amount for looking: the file keeps the processor's order.
    model->SortBy(model->ColumnOf(QStringLiteral("Amount")), Qt::AscendingOrder);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("tabunghaji-data")).isEmpty());

    QTemporaryDir folder;
    // Shared, so that the test can go on queuing answers and reading texts after handing the
    // object to the override.
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    // No answer is queued yet, which stands for a cancelled folder dialog; the save then returns
    // no lines at all.
    EXPECT_TRUE(df->SaveTo().isEmpty()) << "no folder chosen";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    dialogs->AnswerFile(folder.path());
    const QStringList lines = df->SaveTo();
    // Has to stop the test here: last() must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "File saved successfully.");
    QFile book(QDir(folder.path()).filePath(QStringLiteral("TabungHaji_032024.xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    const QByteArray cells = CellDump(book.readAll());
    // Row 2 holds the first employee with 125.50, although the grid, sorted upwards, now begins
    // with the third employee's 40.00. That difference is what proves the file ignores the
    // sorting.
    EXPECT_TRUE(cells.contains(("A2 s @ |" + Name(1)).toUtf8())) << cells.toStdString();
    // The account is a text cell (format @), which keeps its leading zero; as a number, 0301...
    // would lose it.
    EXPECT_TRUE(cells.contains("C2 s @ |030123456789012")) << cells.toStdString();
    EXPECT_TRUE(cells.contains("E2 n 0.00 |125.5")) << cells.toStdString();
    EXPECT_TRUE(cells.contains(("A3 s @ |" + Name(3)).toUtf8())) << cells.toStdString();
    EXPECT_TRUE(cells.contains("C3 s @ |03019999888877")) << cells.toStdString();

    const auto ptptn = Window(TSetup_Payroll::NewReport_PTPTN());
    auto* pdf = static_cast<TDF_PTPTN*>(ptptn->DataForm());
    ASSERT_EQ(pdf->Model()->RowCount(), 3);
    ptptn->Pages()->setCurrentWidget(pdf);
    EXPECT_FALSE(TOffscreenKit::SavePng(ptptn.get(), QStringLiteral("ptptn-data")).isEmpty());
    dialogs->AnswerFile(folder.path());
    pdf->SaveTo();
    // The name is built from the registration number set by TDeductions, then month and year.
    QFile csv(QDir(folder.path()).filePath(QStringLiteral("201901000005_032024_L.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u',').toStdString();
    QList<QByteArray> records = Records(csv.readAll());
    // Empty records at the end are dropped, so that a closing line break does not count as a
    // record.
    while (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    // The three deductions after one leading record, which is why the first amount is looked for
    // in records[1].
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[1].contains(",150,201901000005,")) << records[1].toStdString();
    // 88.80 is written without its trailing zero, as 150.00 is written 150 above.
    EXPECT_TRUE(records[2].contains(",88.8,")) << records[2].toStdString();
    // Leaving out the first letter matches both "Error" and "error".
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();
}

TEST_F(GovForms, ZakatScheduleToThePluginsWriteDialog)
{
    TDeductions deductions(Seed->Db, March);
    // Kind 2 is zakat, and the last argument decides the type shown: 1 gives "Pendapatan", 2 gives
    // "Harta".
    deductions.Add(Code(1), 2, 25_cur, 1);
    deductions.Add(Code(12), 2, 40_cur, 1);
    deductions.Add(Code(6), 2, 300_cur, 2);
    const auto window = Window(TSetup_Payroll::NewReport_Zakat());
    auto* df = static_cast<TDF_Zakat*>(window->DataForm());
    ASSERT_EQ(df->Model()->RowCount(), 3);
    // Each row is judged by its employee and not by its position, so the check does not depend on
    // the grid's order.
    for (int r = 0; r < df->Model()->RowCount(); ++r)
        EXPECT_EQ(df->Model()->DisplayText(r, df->Model()->ColumnOf(QStringLiteral("ZakatType"))),
            df->Model()->Value(r, QStringLiteral("Employee")).AsString() == Code(6) ? "Harta" : "Pendapatan");
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("zakat-data")).isEmpty());
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);

    // The plug-in left out of the plug-in folder: told, nothing else.
    {
        // The plug-in directory is shared by the whole program, so it is kept here and put back
        // below.
        const QString plugins = TPackage::PluginDirectory();
        QTemporaryDir empty;
        TPackage::SetPluginDirectory(empty.path());
        emit df->findChild<QLabel*>(QStringLiteral("cxLabel1"))->linkActivated(QStringLiteral("save"));
        // Put back before the first ASSERT_, which could otherwise return and leave later tests
        // with the empty folder.
        TPackage::SetPluginDirectory(plugins);
        ASSERT_EQ(dialogs->Texts().size(), 1);
        EXPECT_EQ(dialogs->Texts()[0], "Zakat file formats are not available");
        EXPECT_TRUE(dialogs->Choices().empty());
    }

    // Filtered to two, sorted by amount: CIMB Bank among the five formats.
    df->SetFilterText(QStringLiteral("Binti"));
    ASSERT_EQ(df->Model()->RowCount(), 2) << "Aminah and Nurul Huda";
    QTemporaryDir folder;
    // The handler below captures these by reference and fills them during SaveToFile, so they must
    // live as long as saves are made.
    int shown = 0;
    QString title;
    // Which dialogs said, before writing, that their file carries Maybank's
    // stand-in hash.
    QStringList noticed;
    // Works the plug-in's dialog as a user would, whenever it is shown; registered once, it serves
    // both saves below.
    dialogs->OnDialog(QStringLiteral("fmZakat"), [&](QDialog& d) {
        ++shown;
        title = d.windowTitle();
        // isVisibleTo asks whether the label would show along with the dialog, which gives the
        // right answer even if the dialog itself is not on screen.
        if (d.findChild<QLabel*>(QStringLiteral("lbHashNotice"))->isVisibleTo(&d))
            noticed << title;
        if (title == QLatin1String("Maybank")) {
            d.findChild<QLineEdit*>(QStringLiteral("edCorporateID"))->setText(QStringLiteral("ZK0001"));
            d.findChild<QLineEdit*>(QStringLiteral("edBankAccNo"))->setText(QStringLiteral("514011223344"));
            EXPECT_FALSE(TOffscreenKit::SavePng(&d, QStringLiteral("zakat-maybank-dialog"), QSize(600, d.sizeHint().height())).isEmpty());
        }
        // The folder must be filled in before the click, because the click is what writes the
        // file.
        d.findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(folder.path());
        d.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        return false;
    });
    // The answer is a position counted from zero, so 1 picks the second format.
    dialogs->Answer(1);
    df->SaveToFile();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(title, "CIMB Bank");
    ASSERT_EQ(dialogs->Choices().size(), 1u);
    EXPECT_EQ(dialogs->Choices()[0], QStringList({ "Ambank", "CIMB Bank", "Lembaga Zakat Selangor", "Maybank", "Alliance Bank" }));
    QFile cimb(QDir(folder.path()).filePath(QStringLiteral("CIBBMY_Zakat.txt")));
    ASSERT_TRUE(cimb.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u',').toStdString();
    const QByteArray cimbText = cimb.readAll();
    // Accepts the name as stored or in capitals, since only its presence matters here.
    EXPECT_TRUE(cimbText.contains(Name(1).toLatin1()) || cimbText.contains(Name(1).toUpper().toLatin1())) << cimbText.toStdString();
    EXPECT_FALSE(cimbText.contains(Name(6).toLatin1()) || cimbText.contains(Name(6).toUpper().toLatin1())) << "filtered out";
    // The folder chosen in the dialog is remembered in the company's registry.
    EXPECT_EQ(TDBRegistry(Seed->Db).Get(QStringLiteral("default.directory")), folder.path());

    dialogs->Answer(3);
    df->SaveToFile();
    ASSERT_EQ(shown, 2);
    EXPECT_EQ(title, "Maybank");
    QFile maybank(QDir(folder.path()).filePath(QStringLiteral("MBBEMY_Zakat.txt")));
    ASSERT_TRUE(maybank.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u',').toStdString();
    const QByteArray maybankText = maybank.readAll();
    EXPECT_TRUE(maybankText.contains("ZK0001")) << maybankText.toStdString();
    EXPECT_TRUE(maybankText.contains("514011223344")) << maybankText.toStdString();
    // Exactly one entry: the CIMB dialog of the first save kept the notice hidden.
    EXPECT_EQ(noticed, QStringList { "Maybank" });
    // Skips the first text, the message about the missing plug-in checked above.
    for (const QString& t : dialogs->Texts().mid(1))
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();
}

// None, one or five formats: nothing, the one without asking, the one
// picked (a cancelled pick is none).
TEST_F(GovForms, TheZakatFormatChosen)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    EXPECT_EQ(TDF_Zakat::ChooseZakatFormat({}), -1);
    EXPECT_EQ(TDF_Zakat::ChooseZakatFormat({ { "LZS", "Lembaga Zakat Selangor" } }), 0);
    EXPECT_TRUE(dialogs->Choices().empty()) << "one format is not asked";
    const std::vector<std::pair<QString, QString>> five { { "ARBKMY", "Ambank" }, { "CIBBMY", "CIMB Bank" }, { "LZS", "Lembaga Zakat Selangor" },
        { "MBBEMY", "Maybank" }, { "MFBBMY", "Alliance Bank" } };
    dialogs->Answer(1);
    EXPECT_EQ(TDF_Zakat::ChooseZakatFormat(five), 1);
    dialogs->Answer(-1);
    EXPECT_EQ(TDF_Zakat::ChooseZakatFormat(five), -1);
    // Of the four calls only the two with five formats asked.
    EXPECT_EQ(dialogs->Choices().size(), 2u);
}
