// "Print.PCB" of the pay sheets over runs made by the real pay run: the
// worksheet of a resident paid a bonus and of a non-resident docked as new
// pages of the sheet, a second print adding another, the question when the
// stored PCB is not what the rules give now (No docks nothing), the 2013
// layout docking the worksheet of a bonus paid as arrears of 2011 beside the
// pay year's and none for 2008's director's fee; nothing of it writes to
// the company.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>

#include "BO.h"
#include "Dock.Site.h"
#include "Payroll.MY.STD.Worksheet.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.MY.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.TestCase.Database.h"
#include "ResourceString.h"
#include "Screen.Company.Fixture.h"

namespace {

class PCBWorksheetPrint : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite()
    {
        SetUpCompany();
        const auto employee = [](const char* code, const char* name, Currency wages, bool resident) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            e.Wages = wages;
            e.TaxResident = resident;
            e.MaritalStatus = QStringLiteral("M");
            e.TaxCategory = QStringLiteral("C2");
            e.JoinDate = TDateTime::EncodeDate(2005, 1, 3);
            Seed->Employee(e);
            Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ? WHERE Code = ?"), { TVariant(QLatin1String(name)), TVariant(e.Code) });
        };
        employee("R01", "Rahim bin Osman", 9000_cur, true);
        employee("N01", "John Smith", 9000_cur, false);
        employee("A13", "Aminah binti Yusof", 7000_cur, true);
        // The bonus that makes R01's additional remuneration of March 2024.
        PaidBonus("PT_BO", "R01", 2024, false, TDateTime::EncodeDate(2024, 3, 15), 6000_cur);
        // A13 in March 2013: a bonus of 2011 and a director's fee of 2008 paid
        // as arrears, and a bonus of 2013 itself.
        PaidBonus("PT_BO", "A13", 2011, true, TDateTime::EncodeDate(2013, 3, 15), 5000_cur);
        PaidBonus("PT_DT", "A13", 2008, true, TDateTime::EncodeDate(2013, 3, 15), 2500_cur);
        PaidBonus("PT_BO", "A13", 2013, false, TDateTime::EncodeDate(2013, 3, 15), 1000_cur);
        for (const auto& [year, codes] : std::vector<std::pair<int, QStringList>> { { 2024, { "R01", "N01" } }, { 2013, { "A13" } } }) {
            TDirectRun run;
            run.Year = year;
            run.Month = 3;
            run.Employees = codes;
            run.Description = QStringLiteral("March %1").arg(year);
            Runs[year] = DirectRunPay(Seed->Db, run);
        }
    }
    static void PaidBonus(const char* table, const char* employee, int payYear, bool arrear, TDateTime paid, Currency amount)
    {
        Seed->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                         "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                         "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, 9000, '11', 'C2', ?, ?, ?)")
                              .arg(QLatin1String(table)),
            { TVariant(Seed->Db->NextValue(QLatin1String(table))), TVariant(paid), TVariant(paid), TVariant(paid), TVariant(QString::fromLatin1(employee)), TVariant(amount),
                TVariant(payYear), TVariant(int(arrear)), TVariant(1 | 4 | 64) });
    }

    static IMVPPresenterPtr Open(int year, const char* code)
    {
        IMVPPresenterPtr sheet = TPaySheetFactory::New(year, Runs[year], QLatin1String(code));
        EXPECT_TRUE(sheet) << year << code;
        return sheet;
    }
    static TPaySheetPresenter_MY& MY(const IMVPPresenterPtr& sheet) { return dynamic_cast<TPaySheetPresenter_MY&>(*sheet); }
    // The worksheet pages docked, in tab order.
    static std::vector<TfmSTDWorksheet*> Worksheets(const IMVPPresenterPtr& sheet)
    {
        std::vector<TfmSTDWorksheet*> pages;
        auto* tabs = sheet->GetView()->GetWidget()->findChild<QTabWidget*>(QStringLiteral("PaySheetPages"));
        for (int i = 0; i < tabs->count(); ++i)
            if (auto* page = qobject_cast<TfmSTDWorksheet*>(tabs->widget(i)))
                pages.push_back(page);
        return pages;
    }
    static QStringList Captions(const IMVPPresenterPtr& sheet)
    {
        QStringList captions;
        auto* tabs = sheet->GetView()->GetWidget()->findChild<QTabWidget*>(QStringLiteral("PaySheetPages"));
        for (int i = 0; i < tabs->count(); ++i)
            if (qobject_cast<TfmSTDWorksheet*>(tabs->widget(i)))
                captions << tabs->tabText(i);
        return captions;
    }
    static void Show(const IMVPPresenterPtr& sheet)
    {
        QWidget* host = sheet->GetView()->GetWidget();
        host->resize(1280, 800);
        host->show();
    }
    static void CloseSheet(const IMVPPresenterPtr& sheet)
    {
        QWidget* host = sheet->GetView()->GetWidget();
        sheet->Close();
        delete host;
    }
    static inline std::map<int, int64_t> Runs;
};

} // namespace

// A resident paid a bonus and a non-resident: no question when the sheet's
// PCB is what the rules give, one English page per print titled by the
// worksheet's year with the employee's code and name, the resident's steps
// of additional pay and the non-resident's one rate; nothing written.
TEST_F(PCBWorksheetPrint, ThePaySheetDocksTheWorksheetOfTheRun)
{
    const auto before = TTestCompany::RowCounts(Seed->Db);
    struct TCase {
        const char* Code;
        std::vector<const char*> Shows;
        const char* Png;
    };
    for (const TCase& c : {
             TCase { "R01", { "R01", "Rahim bin Osman", "Resident Status\nResident", "G.2. PCB For A Year:", "G.6. TOTAL PCB DEDUCTIBLE:" },
                 "PCB.Worksheet.PaySheet.2024.Resident" },
             TCase { "N01", { "N01", "John Smith", "Resident Status\nNot", "D.1. PCB DEDUCTION", "E. CALCULATION RESULT" },
                 "PCB.Worksheet.PaySheet.2024.NonResident" },
         }) {
        const IMVPPresenterPtr sheet = Open(2024, c.Code);
        ASSERT_TRUE(sheet);
        const IMVPCommandPtr print = sheet->FindCommand(QStringLiteral("Print.PCB"));
        ASSERT_TRUE(print);
        // The classic page's link runs it.
        auto* link = sheet->GetView()->GetWidget()->findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
        ASSERT_TRUE(link);
        EXPECT_TRUE(link->isEnabled());
        link->click();
        EXPECT_TRUE(Dialogs->Texts().isEmpty()) << c.Code << Dialogs->Texts().join(u'|').toStdString();
        ASSERT_EQ(Worksheets(sheet).size(), 1u) << c.Code;
        EXPECT_EQ(Captions(sheet), QStringList { QStringLiteral("STD 2024") });
        // The information page stays where it was, the worksheet is active.
        EXPECT_EQ(MY(sheet).DockSite().Pages(), (QStringList { QStringLiteral("Open.Payroll.Info"), QString() }));
        EXPECT_EQ(MY(sheet).DockSite().ActivePage(), QString());
        const QString text = Worksheets(sheet).front()->Browser()->toPlainText();
        for (const char* shown : c.Shows)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.Code << ": " << shown;
        EXPECT_TRUE(text.contains(QStringLiteral("MONTH 3 | YEAR 2024"))) << c.Code;
        // The answer is the PCB the sheet holds.
        const auto stored = IntfCast<IBO_PS>(Supports<IBO>(sheet->GetModel()->GetSelection()))->GetPCB();
        EXPECT_GT(stored, Currency()) << c.Code;
        Show(sheet);
        TOffscreenKit::SavePng(sheet->GetView()->GetWidget(), QLatin1String(c.Png));
        // Each print adds a page.
        print->Execute();
        EXPECT_EQ(Captions(sheet), (QStringList { QStringLiteral("STD 2024"), QStringLiteral("STD 2024") }));
        // The Malay page of the same run's worksheet.
        const auto payroll = IntfCast<IMY_Payroll_2009>(IntfCast<IBO_PS>(Supports<IBO>(sheet->GetModel()->GetSelection()))->GetPayroll());
        const std::optional<QString> malay
            = TSTDWorksheet::Page(TSTDWorksheetModule::OfYearPackage(2024), QStringLiteral("STD 2024"), std_Computerized, payroll->GetSTDInfo(), 1);
        ASSERT_TRUE(malay);
        TfmSTDWorksheet malayForm(*malay);
        EXPECT_TRUE(malayForm.Browser()->toPlainText().contains(QStringLiteral("KALKULATOR PCB LEMBAGA HASIL DALAM NEGERI MALAYSIA")));
        TOffscreenKit::SavePng(&malayForm, QLatin1String(c.Png) + QStringLiteral(".MS"));
        // Printed to a file: a whole PDF, its owner's alone (an employee's tax).
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("worksheet.pdf"));
        ASSERT_TRUE(malayForm.WritePdf(pdf));
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.read(5), QByteArray("%PDF-"));
        EXPECT_EQ(QFile::permissions(pdf) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner) << c.Code;
        CloseSheet(sheet);
    }
    EXPECT_EQ(TTestCompany::RowCounts(Seed->Db), before);
}

// A sheet whose stored PCB differs from what the rules give asks first:
// No docks nothing, Yes docks the worksheet.
TEST_F(PCBWorksheetPrint, ADifferentStoredPCBAsksBeforeTheWorksheet)
{
    Seed->Db->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = Amount - 1 WHERE PRKey = ? AND Employee = 'R01' AND PIType = 'PC'"), { TVariant(Runs[2024]) });
    const auto before = TTestCompany::RowCounts(Seed->Db);
    const IMVPPresenterPtr sheet = Open(2024, "R01");
    ASSERT_TRUE(sheet);
    const IMVPCommandPtr print = sheet->FindCommand(QStringLiteral("Print.PCB"));
    Dialogs->Answer(qb_No);
    print->Execute();
    ASSERT_EQ(Dialogs->Asked().size(), 1u);
    EXPECT_EQ(Dialogs->Asked()[0].Text, LoadResString(rc_ExpectedPCBNotEqualsToActualPCB));
    EXPECT_EQ(Dialogs->Asked()[0].Kind, TQuestionKind::Confirmation);
    EXPECT_EQ(Dialogs->Asked()[0].Buttons, qb_Yes | qb_No);
    EXPECT_TRUE(Worksheets(sheet).empty());
    Dialogs->Answer(qb_Yes);
    print->Execute();
    EXPECT_EQ(Dialogs->Asked().size(), 2u);
    EXPECT_EQ(Worksheets(sheet).size(), 1u);
    CloseSheet(sheet);
    EXPECT_EQ(TTestCompany::RowCounts(Seed->Db), before);
    Seed->Db->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = Amount + 1 WHERE PRKey = ? AND Employee = 'R01' AND PIType = 'PC'"), { TVariant(Runs[2024]) });
}

// The 2013 layout: the pay year's worksheet, then the one of the bonus paid
// as arrears of 2011; the 2008 director's fee and the 2013 bonus add none.
TEST_F(PCBWorksheetPrint, The2013SheetDocksTheWorksheetOfAnArrearsYear)
{
    const auto before = TTestCompany::RowCounts(Seed->Db);
    const IMVPPresenterPtr sheet = Open(2013, "A13");
    ASSERT_TRUE(sheet);
    sheet->FindCommand(QStringLiteral("Print.PCB"))->Execute();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Captions(sheet), (QStringList { QStringLiteral("STD 2013"), QStringLiteral("STD 2011") }));
    const std::vector<TfmSTDWorksheet*> pages = Worksheets(sheet);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0]->Browser()->toPlainText().contains(QStringLiteral("MONTH 3 | YEAR 2013")));
    EXPECT_TRUE(pages[1]->Browser()->toPlainText().contains(QStringLiteral("YEAR 2011")));
    for (TfmSTDWorksheet* page : pages)
        EXPECT_TRUE(page->Browser()->toPlainText().contains(QStringLiteral("Aminah binti Yusof")));
    Show(sheet);
    TOffscreenKit::SavePng(sheet->GetView()->GetWidget(), QStringLiteral("PCB.Worksheet.PaySheet.2013.Arrears"));
    CloseSheet(sheet);
    EXPECT_EQ(TTestCompany::RowCounts(Seed->Db), before);
}
