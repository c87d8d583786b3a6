// The calculators menu's small screens over the screen tests' company (a
// real March run), opened through the built plug-in: the 2008 payroll
// calculator, the indemnity calculator and the picker of the years'
// calculators. None of them writes to the company.

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include "App.Command.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Calc.MY.fm.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Database.h"
#include "Screen.Company.Fixture.h"

namespace {

class TCalculatorDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    QWidget* AddDocument(const QString&, QWidget* form) override
    {
        Forms.emplace_back(form);
        return form;
    }
    std::vector<std::unique_ptr<QWidget>> Forms;
};

class Calculators : public TScreenCompanyTest {
protected:
    static void SetUpTestSuite() { SetUpCompany(); }

    template <class T>
    static std::unique_ptr<T> Open(const char* formId)
    {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(formId), nullptr));
        auto* typed = dynamic_cast<T*>(form.get());
        if (!typed)
            return nullptr;
        form.release();
        return std::unique_ptr<T>(typed);
    }
    template <class T = QLineEdit>
    static T* Child(const QWidget& form, const char* name)
    {
        T* w = form.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

TPayrollCalculator2008Result Calc(const TPayrollCalculator2008Input& in)
{
    return TPayrollCalculator2008::Calculate(in);
}

TEST(PayrollCalculator2008, FiguresOfThe2008StatuteObjects)
{
    // Nothing typed: nothing owed.
    const TPayrollCalculator2008Result none = Calc({});
    for (Currency c : { none.EmployeeEPF, none.EmployerEPF, none.EmployeeSOCSO, none.EmployerSOCSO, none.PCB, none.NetPay })
        EXPECT_EQ(c, Currency());

    TPayrollCalculator2008Input base;
    base.Wages = 3000_cur;
    const TPayrollCalculator2008Result r = Calc(base);
    EXPECT_EQ(r.EmployeeEPF, 330_cur);
    EXPECT_EQ(r.EmployerEPF, 360_cur);
    EXPECT_EQ(r.EmployeeSOCSO, 14.75_cur);
    EXPECT_EQ(r.EmployerSOCSO, 51.65_cur);
    EXPECT_GT(r.PCB, Currency());
    EXPECT_EQ(r.NetPay, 3000_cur - 330_cur - 14.75_cur - r.PCB);

    // Claims, an advance and a loan repayment carry no EPF, SOCSO or PCB:
    // they move the net pay alone.
    TPayrollCalculator2008Input more = base;
    more.Claims = 120_cur;
    more.Advance = 50_cur;
    more.Loan = 30.5_cur;
    const TPayrollCalculator2008Result m = Calc(more);
    EXPECT_EQ(m.EmployeeEPF, r.EmployeeEPF);
    EXPECT_EQ(m.EmployeeSOCSO, r.EmployeeSOCSO);
    EXPECT_EQ(m.PCB, r.PCB);
    EXPECT_EQ(m.NetPay, r.NetPay + 120_cur - 50_cur - 30.5_cur);

    // The employee's rate is his own; the employer's too.
    TPayrollCalculator2008Input rates = base;
    rates.EmployeeEPFRate = 8_cur;
    rates.EmployerEPFRate = 13_cur;
    const TPayrollCalculator2008Result rr = Calc(rates);
    EXPECT_EQ(rr.EmployeeEPF, 240_cur);
    EXPECT_EQ(rr.EmployerEPF, 390_cur);

    // A bonus's PCB is the schedule's of the pay period 2004, December, on
    // the wages and the bonus with their EPF at the employee's rate, added
    // to the month's; a director's fee adds its own beside it.
    TPayrollCalculator2008Input bonus = base;
    bonus.Bonus = 20000_cur;
    const TPayrollCalculator2008Result b = Calc(bonus);
    const Currency bonusPCB = TPCBCalculator::Get_Bonus_Director_PCB(2004, 12, 3000_cur, 330_cur, 20000_cur, 2200_cur, QStringLiteral("C1"));
    EXPECT_GT(bonusPCB, Currency());
    EXPECT_EQ(b.PCB, r.PCB + bonusPCB);
    TPayrollCalculator2008Input both = bonus;
    both.Director = 20000_cur;
    EXPECT_EQ(Calc(both).PCB, b.PCB + bonusPCB);

    // Without wages the bonus is priced on wages of 0.
    TPayrollCalculator2008Input alone;
    alone.Bonus = 60000_cur;
    const Currency alonePCB = TPCBCalculator::Get_Bonus_Director_PCB(2004, 12, Currency(), Currency(), 60000_cur, 6600_cur, QStringLiteral("C1"));
    EXPECT_GT(alonePCB, Currency());
    EXPECT_EQ(Calc(alone).PCB, alonePCB);
}

TEST(IndemnitySchedule, NoticeInWorkingDays)
{
    const struct {
        int Period;
        TNoticeUnit Unit;
        int WorkingDays;
        int Days;
    } cases[] = {
        { 4, TNoticeUnit::Weeks, 26, 24 },
        { 2, TNoticeUnit::Months, 26, 48 },
        { 4, TNoticeUnit::Weeks, 4, 0 },
        { 26, TNoticeUnit::Days, 4, 26 },
        { 1, TNoticeUnit::Months, 22, 20 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TIndemnitySchedule::NoticeDays(c.Period, c.Unit, c.WorkingDays), c.Days) << c.Period << " " << c.WorkingDays;
}

TEST(IndemnitySchedule, RowsOfBothMethods)
{
    TIndemnityInput in;
    in.Wages = 2600_cur;
    in.Date = QDate(2024, 3, 4); // a Monday
    auto rows = TIndemnitySchedule::Build(in);
    // 24 working days and the three Sundays among them.
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows.front().Amount, 2400_cur);
    EXPECT_EQ(rows.back().Amount, 100_cur);
    EXPECT_EQ(rows.back().No, 27);
    EXPECT_EQ(rows[6].DayOfWeek, "Sunday");
    EXPECT_EQ(rows[6].Amount, rows[5].Amount);
    EXPECT_EQ(rows[7].Amount, 1800_cur);

    // Resigning on the rest day: that day counts no notice and shows no amount.
    in.Date = QDate(2024, 3, 3);
    rows = TIndemnitySchedule::Build(in);
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_FALSE(rows.front().HasAmount);
    EXPECT_EQ(rows[1].Amount, 2400_cur);

    // No whole working day a week: no notice, no rows.
    in.WorkingDays = 4;
    EXPECT_TRUE(TIndemnitySchedule::Build(in).empty());

    // In lieu: the days of the month worked, the last row what they earn.
    in.Method = 1;
    in.Wages = 3100_cur;
    in.Date = QDate(2024, 3, 15);
    rows = TIndemnitySchedule::Build(in);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.back().Amount, 1500_cur);
    EXPECT_EQ(rows.front().Amount, 100_cur);
    in.Date = QDate(2024, 1, 31);
    in.Wages = 1000_cur;
    rows = TIndemnitySchedule::Build(in);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.back().Amount, 1000_cur);
    // A third of a sen is rounded once, to the nearest sen.
    EXPECT_EQ(rows.front().Amount, 32.26_cur);
}

TEST_F(Calculators, ThePayrollCalculatorCalculatesRefusesAndResets)
{
    const auto before = TTestCompany::RowCounts(Seed->Db);
    auto form = Open<TfmPayrollCalculator>("Form.Payroll.Calculator");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Payroll Calculator 2008");
    EXPECT_EQ(Child(*form, "edWA")->text(), "0.00");
    EXPECT_EQ(Child(*form, "edEE_EPF_Rate")->text(), "11");

    Child(*form, "edWA")->setText(QStringLiteral("3,000.00"));
    Child(*form, "edCL")->setText(QStringLiteral("120"));
    Child(*form, "edEE_EPF_Rate")->setText(QStringLiteral("8"));
    Child<QPushButton>(*form, "btnCalculate")->click();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    EXPECT_EQ(Child(*form, "edEE_EPF")->text(), "240.00");
    EXPECT_EQ(Child(*form, "edER_EPF")->text(), "360.00");
    EXPECT_EQ(Child(*form, "edEE_SOC")->text(), "14.75");
    EXPECT_FALSE(Child(*form, "edPCB")->text().isEmpty());
    TOffscreenKit::SavePng(form.get(), "payroll-calculator-2008");

    // An unreadable box is named, and no figure stays from before.
    Child(*form, "edBO")->setText(QStringLiteral("abc"));
    Child<QPushButton>(*form, "btnCalculate")->click();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Bonus \"abc\" is not an amount: type a number such as 1,234.50." }));
    EXPECT_TRUE(Child(*form, "edEE_EPF")->text().isEmpty());
    EXPECT_TRUE(Child(*form, "edNetPay")->text().isEmpty());
    Child(*form, "edBO")->setText(QStringLiteral("0"));
    Child(*form, "edER_EPF_Rate")->setText(QStringLiteral("10,5"));
    Child<QPushButton>(*form, "btnCalculate")->click();
    EXPECT_EQ(Dialogs->Texts().size(), 2);
    EXPECT_TRUE(Child(*form, "edPCB")->text().isEmpty());

    Child<QPushButton>(*form, "btnReset")->click();
    EXPECT_EQ(Child(*form, "edWA")->text(), "0.00");
    EXPECT_EQ(Child(*form, "edEE_EPF_Rate")->text(), "11");
    EXPECT_EQ(Child(*form, "edER_EPF_Rate")->text(), "12");
    EXPECT_EQ(Child<QComboBox>(*form, "edMaritalStatus")->currentIndex(), 0);
    EXPECT_EQ(TTestCompany::RowCounts(Seed->Db), before);
}

TEST_F(Calculators, TheIndemnityCalculatorRebuildsItsGrid)
{
    auto form = Open<TfmIndemnityCalculator>("Form.Indemnity.Calculator");
    ASSERT_TRUE(form);
    auto* rebuild = Child<QPushButton>(*form, "btnRebuild");
    EXPECT_FALSE(rebuild->isEnabled());
    EXPECT_EQ(Child<QDateEdit>(*form, "edResignDate")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(Child<QComboBox>(*form, "edUnit")->currentText(), "Week(s)");
    EXPECT_EQ(Child<QComboBox>(*form, "edRestDay")->currentText(), "Sunday");

    Child<QDateEdit>(*form, "edResignDate")->setDate(QDate(2024, 3, 4));
    EXPECT_TRUE(rebuild->isEnabled());
    Child(*form, "edWages")->setText(QStringLiteral("2,600.00"));
    rebuild->click();
    EXPECT_FALSE(rebuild->isEnabled());
    auto* grid = Child<QTableWidget>(*form, "grdIndemnity");
    ASSERT_EQ(grid->rowCount(), 27);
    EXPECT_EQ(grid->item(0, 3)->text(), "2400.00");
    EXPECT_EQ(grid->item(26, 3)->text(), "100.00");
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(Child<QLabel>(*form, "lbDays")->text(), "27 Day(s)");
    TOffscreenKit::SavePng(form.get(), "indemnity-calculator");

    // Months start at two; the method in lieu clears the grid, renames and
    // leaves the notice aside.
    Child<QComboBox>(*form, "edUnit")->setCurrentIndex(0);
    EXPECT_EQ(Child<QSpinBox>(*form, "edNoticePeriod")->value(), 2);
    Child<QComboBox>(*form, "edMethod")->setCurrentIndex(1);
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Payment In Lieu Of Termination");
    EXPECT_FALSE(Child<QSpinBox>(*form, "edNoticePeriod")->isEnabled());
    EXPECT_FALSE(Child<QSpinBox>(*form, "edWorkingDays")->isEnabled());
    rebuild->click();
    EXPECT_EQ(grid->rowCount(), 4);
    TOffscreenKit::SavePng(form.get(), "indemnity-calculator-in-lieu");
    Child<QComboBox>(*form, "edMethod")->setCurrentIndex(0);
    EXPECT_TRUE(Child<QSpinBox>(*form, "edNoticePeriod")->isEnabled());
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Indemnity Amount");
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
}

// A button for every statute year but the newest, whose calculator the View
// menu offers itself; each opens its year's calculator.
TEST_F(Calculators, ThePickerOpensEveryYearsCalculatorButTheNewest)
{
    auto form = Open<TfmPayrollCalculatorOther>("Payroll.Calculator.Other.Form");
    ASSERT_TRUE(form);
    QStringList years;
    for (QPushButton* button : form->findChildren<QPushButton*>())
        years << button->text();
    QStringList expected;
    for (int year = TPayrollProcessorFactory::FirstYear; year < TPayrollProcessorFactory::LastYear; ++year)
        expected << QString::number(year);
    EXPECT_EQ(years, expected);
    TOffscreenKit::SavePng(form.get(), "payroll-calculators-picker");

    const auto documents = std::make_shared<TCalculatorDocuments>();
    TAppDocuments::SetCurrent(documents);
    const auto restore = qScopeGuard([] { TAppDocuments::SetCurrent(nullptr); });
    Child<QPushButton>(*form, "btn2008")->click();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'\n').toStdString();
    ASSERT_EQ(documents->Forms.size(), 1u);
    EXPECT_TRUE(dynamic_cast<TfmPayrollCalculator*>(documents->Forms.front().get()));
}

} // namespace
