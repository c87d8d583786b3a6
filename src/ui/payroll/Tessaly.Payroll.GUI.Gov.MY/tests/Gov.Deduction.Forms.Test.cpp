// The PTPTN and Tabung Haji schedules over the month's run with a few
// deductions of each kind: the data form lists them, "Save To File" asks
// for a folder (a cancelled one writes nothing) and saves the file in the
// processor's order whatever the grid's sorting.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTabWidget>

#include "Deduction.Forms.h"
#include "Dialog.Service.h"
#include "Gov.Forms.Fixture.h"
#include "Golden.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"

namespace {
// Deductions of a kind (3 Tabung Haji, 4 PTPTN) in a run while the scope
// lives; the company's registration number set likewise.
class TDeductions {
public:
    TDeductions(const IDBConnectionPtr& db, int64_t run)
        : FDb(db)
        , FRun(run)
    {
        FBRN = FDb->Open(QStringLiteral("SELECT BRN, BRN2 FROM SY_PROFILE"))->Field(0)->AsString();
        FDb->Execute("UPDATE SY_PROFILE SET BRN = ?, BRN2 = ''", { QStringLiteral("201901000005") });
    }
    ~TDeductions()
    {
        FDb->Execute("DELETE FROM PT_DE WHERE TransKey >= 900000");
        FDb->Execute("DELETE FROM PT_TRANS WHERE TransKey >= 900000");
        FDb->Execute("UPDATE HR_EMP SET THNo = NULL");
        FDb->Execute("UPDATE SY_PROFILE SET BRN = ?", { FBRN });
    }
    void Add(const QString& employee, int type, Currency amount)
    {
        const int64_t key = 900000 + ++FCount;
        FDb->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                     "VALUES (?, ?, ?, 'DE', ?, '----', '----', '----', ?, 0)",
            { FDb->NextValue("PT_TRANS"), FRun, key, employee, Currency() - amount });
        const TDateTime day = TDateTime::EncodeDate(2024, 3, 20);
        FDb->Execute("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                     "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, 0, ?)",
            { key, day, day, day, employee, type, amount });
    }

private:
    IDBConnectionPtr FDb;
    int64_t FRun;
    QString FBRN;
    int FCount = 0;
};
} // namespace

TEST_F(GovForms, TabungHajiAndPTPTNSchedulesToTheirFiles)
{
    TDeductions deductions(Seed->Db, March);
    Seed->Db->Execute("UPDATE HR_EMP SET THNo = ? WHERE Code = ?", { QStringLiteral("0301-2345-6789-012"), Code(1) });
    Seed->Db->Execute("UPDATE HR_EMP SET THNo = ? WHERE Code = ?", { QStringLiteral("0301 9999 8888 77"), Code(3) });
    deductions.Add(Code(1), 3, 125.50_cur);
    deductions.Add(Code(3), 3, 40_cur);
    deductions.Add(Code(2), 4, 150_cur);
    deductions.Add(Code(4), 4, 88.80_cur);
    deductions.Add(Code(5), 4, 20_cur);

    const auto window = Window(TSetup_Payroll::NewReport_TabungHaji());
    auto* df = static_cast<TDF_TabungHaji*>(window->DataForm());
    TDataSetGridModel* model = df->Model();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->RowCount(), 2);
    EXPECT_EQ(model->FooterValue(model->ColumnOf(QStringLiteral("Amount"))).AsCurrency(), 165.50_cur);
    // Sorted by amount for looking: the file keeps the processor's order.
    model->SortBy(model->ColumnOf(QStringLiteral("Amount")), Qt::AscendingOrder);
    window->Pages()->setCurrentWidget(df);
    EXPECT_FALSE(TOffscreenKit::SavePng(window.get(), QStringLiteral("tabunghaji-data")).isEmpty());

    QTemporaryDir folder;
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    EXPECT_TRUE(df->SaveTo().isEmpty()) << "no folder chosen";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    dialogs->AnswerFile(folder.path());
    const QStringList lines = df->SaveTo();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "File saved successfully.");
    QFile book(QDir(folder.path()).filePath(QStringLiteral("TabungHaji_032024.xlsx")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    const QByteArray cells = CellDump(book.readAll());
    EXPECT_TRUE(cells.contains(("A2 s @ |" + Name(1)).toUtf8())) << cells.toStdString();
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
    QFile csv(QDir(folder.path()).filePath(QStringLiteral("201901000005_032024_L.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u',').toStdString();
    QList<QByteArray> records = Records(csv.readAll());
    while (!records.isEmpty() && records.last().isEmpty())
        records.removeLast();
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[1].contains(",150,201901000005,")) << records[1].toStdString();
    EXPECT_TRUE(records[2].contains(",88.8,")) << records[2].toStdString();
    for (const QString& t : dialogs->Texts())
        EXPECT_FALSE(t.contains(QLatin1String("rror"))) << t.toStdString();
}
