/*
 * Works out a month's pay, contributions and tax from plain input figures, and builds day-by-day
 * indemnity tables, with no screen code. Calculate turns its input into an in-memory payroll, lets
 * the statute year's calculators visit it and reads the totals back. The PCB on a bonus or
 * director's fee is worked out apart and added to the payroll's own. Build is independent of that
 * path: it turns a notice period into working days through NoticeDays, then lists dates with their
 * amounts.
 */
#include "Payroll.Calc.MY.h"

#include <QtCore/QLocale>

#include "Exact.h"
#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.h"

namespace {

QString CalculatorRateText(Currency rate)
{
    return rate.ToString() + u'%';
}

void SetPayrollItemAttributes(const IPayrollItemPtr& item, bool epf, bool socso, bool pcb)
{
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    attributes->SetContribToEPF(epf);
    attributes->SetContribToSOCSO(socso);
    attributes->SetContribToPCB_Normal(pcb);
}

// The item is added even when its amount is zero. With contributes false it keeps the attributes
// its own constructor gave it; nothing here switches them off.
template <class T>
void AddCalculatorItem(const IPayrollPtr& payroll, Currency amount, bool contributes)
{
    const auto item = std::make_shared<T>(amount);
    if (contributes)
        SetPayrollItemAttributes(item, true, true, true);
    payroll->GetPayrollItems()->Add(item);
}

// The PCB a bonus or director's fee adds, with the EPF of the wages and of
// the payment at the employee's rate on a full month's share.
Currency CalculatorExtraPCB(const TPayrollCalculator2008Input& in, Currency payment, const QString& taxCategory)
{
    // Without a payment the PCB calculator is not called at all.
    if (payment.IsZero())
        return Currency();
    const IValuePtr rate = TMY_Payroll::GetEPFValue(CalculatorRateText(in.EmployeeEPFRate));
    const auto share = TValueImpl<IValuePercent>::New(Currency::FromUnits(100));
    const int year = TPayrollCalculator2008::PayYear;
    return TPCBCalculator::Get_Bonus_Director_PCB(year, 12, in.Wages, TMY_Payroll::CalcEPFValue(year, rate, in.Wages, share), payment,
        TMY_Payroll::CalcEPFValue(year, rate, payment, share), taxCategory);
}

} // namespace

TPayrollCalculator2008Result TPayrollCalculator2008::Calculate(const TPayrollCalculator2008Input& in)
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetDefaultEmployeeEPFRate(CalculatorRateText(in.EmployeeEPFRate));
    attribute->SetDefaultEmployerEPFRate(CalculatorRateText(in.EmployerEPFRate));
    // Held in a local because the extra PCB further down must use the same category as the payroll
    // itself.
    const QString category = TPCBCategory::GetTaxCategory(in.Gender, in.MaritalStatus, Currency::FromUnits(in.Children), in.WifeWorking);
    attribute->SetTaxCategory(category);
    attribute->SetSOCSOCategory(in.SOCSOCategory);
    attribute->GetWages()->SetValue(in.Wages);
    // The month's PCB is estimated from the employee's wages, which carry
    // what the wages item carries.
    SetPayrollItemAttributes(attribute->GetWages(), true, true, true);

    const auto period = TMY_PayrollFrequencyItem::New();
    period->GetUTDContrib()->SetValue(Currency::FromUnits(100));
    period->SetEPFOption(period->GetCalcEPF() ? 1 : 0);
    period->SetPayrollYear(PayYear);

    // Order matters from here: attribute and period are filled before the payroll is made from
    // them, the items are added before Accept, and the totals are read only after the calculators
    // have run.
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(StatuteYear, attribute, period);
    AddCalculatorItem<TPI_Wages>(payroll, in.Wages, true);
    AddCalculatorItem<TPI_Allowance>(payroll, in.Allowance, true);
    AddCalculatorItem<TPI_Commission>(payroll, in.Commission, true);
    AddCalculatorItem<TPI_Claims>(payroll, in.Claims, false);
    AddCalculatorItem<TPI_Overtime>(payroll, in.Overtime, true);
    AddCalculatorItem<TPI_Bonus>(payroll, in.Bonus, true);
    AddCalculatorItem<TPI_PaidLeave>(payroll, in.PaidLeave, true);
    AddCalculatorItem<TPI_Advance_Deduct>(payroll, in.Advance, false);
    AddCalculatorItem<TPI_Director>(payroll, in.Director, true);
    AddCalculatorItem<TPI_Deduction>(payroll, in.Deduction, true);
    AddCalculatorItem<TPI_UnpaidLeave>(payroll, in.UnpaidLeave, true);
    AddCalculatorItem<TPI_Loan>(payroll, in.Loan, false);
    payroll->Accept(TMY_Payroll_Calculators_Factory::New(StatuteYear));

    TPayrollCalculator2008Result r;
    r.PCB = payroll->GetPCB_Normal()->GetValue();
    r.PCB += CalculatorExtraPCB(in, in.Bonus, category);
    r.PCB += CalculatorExtraPCB(in, in.Director, category);
    r.EmployeeEPF = payroll->GetEPF_Employee()->GetValue();
    r.EmployerEPF = payroll->GetEPF_Employer()->GetValue();
    r.EmployeeSOCSO = payroll->GetSOCSO_Employee()->GetValue();
    r.EmployerSOCSO = payroll->GetSOCSO_Employer()->GetValue();
    r.NetPay = payroll->GetNetPay();
    return r;
}

int TIndemnitySchedule::NoticeDays(int noticePeriod, TNoticeUnit unit, int workingDays)
{
    // Integer division drops the remainder: 26 working days give 26 * 12 / 52 = 6 a week, and 27
    // give 324 / 52 = 6 as well. A month counts as four such weeks, so two months at 26 are 6 * 4
    // * 2 = 48 days.
    const int perWeek = workingDays * 12 / 52;
    switch (unit) {
    case TNoticeUnit::Months:
        return perWeek * 4 * noticePeriod;
    case TNoticeUnit::Weeks:
        return perWeek * noticePeriod;
    case TNoticeUnit::Days:
        break;
    }
    return noticePeriod;
}

// With 26 working days these defaults come to 48, 24 and 26 notice days in NoticeDays.
int TIndemnitySchedule::DefaultPeriod(TNoticeUnit unit)
{
    switch (unit) {
    case TNoticeUnit::Months:
        return 2;
    case TNoticeUnit::Weeks:
        return 4;
    case TNoticeUnit::Days:
        break;
    }
    return 26;
}

std::vector<TIndemnityRow> TIndemnitySchedule::Build(const TIndemnityInput& in)
{
    std::vector<TIndemnityRow> rows;
    if (!in.Date.isValid())
        return rows;
    const QLocale english(QLocale::English);
    // The number comes from the rows already stored, so each row must be pushed before the next is
    // made.
    const auto row = [&](const QDate& date) {
        TIndemnityRow r;
        r.No = static_cast<int>(rows.size()) + 1;
        r.Date = date;
        r.DayOfWeek = english.dayName(date.dayOfWeek(), QLocale::LongFormat);
        return r;
    };
    if (in.Method == 1) {
        const int days = in.Date.daysInMonth();
        for (int k = 1; k <= in.Date.day(); ++k) {
            TIndemnityRow r = row(QDate(in.Date.year(), in.Date.month(), k));
            r.HasAmount = true;
            // Wages earned from the 1st up to day k, rounded once at the end: 3100 in a 31-day
            // month gives 1000.00 on the 10th.
            r.Amount = (in.Wages * k / days).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
            rows.push_back(r);
        }
        return rows;
    }
    // Guards the division below. It stands after the method 1 branch, which does not use the
    // working days.
    if (in.WorkingDays <= 0)
        return rows;
    int remaining = NoticeDays(in.NoticePeriod, in.Unit, in.WorkingDays);
    // Only working days use up the notice, so the table runs past the notice count by the rest
    // days it crosses: 24 days from a Monday with Sundays off make 27 rows.
    for (QDate date = in.Date; remaining > 0; date = date.addDays(1)) {
        TIndemnityRow r = row(date);
        if (date.dayOfWeek() == in.RestDay) {
            // A rest day repeats the amount of the row before it. When the table starts on a rest
            // day there is none to repeat, and the row stays without an amount.
            if (!rows.empty()) {
                r.HasAmount = rows.back().HasAmount;
                r.Amount = rows.back().Amount;
            }
        } else {
            r.HasAmount = true;
            // The amount is for the notice still unserved, this day included: wages of 2600 over
            // 26 days with 24 remaining give 2400.00, and the last row gives 100.00.
            r.Amount = (in.Wages * remaining / in.WorkingDays).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
            --remaining;
        }
        rows.push_back(r);
    }
    return rows;
}
