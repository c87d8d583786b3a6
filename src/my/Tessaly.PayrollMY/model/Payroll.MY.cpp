/*
 * Works out the bases of the statutory contributions, creates pay items from two-letter type
 * codes, and reads, writes and applies EPF rates. The base getters walk the current item list
 * through an enumerator on every call, so an item added later counts at once. The statutory
 * amounts are kept apart from that list, in fields. An EPF rate goes from text to a percent or
 * currency value in GetEPFValue; GetEPFText and CalcEPFValue then tell the two apart by interface.
 */
#include "Payroll.MY.h"

#include "Exact.h"
#include "Payroll.TypedRate.h"
#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Enumerator.h"

// Every statutory item starts as an object worth zero, so GetGrossDeduct can read them before
// anything has been calculated. Employee and employer have separate objects even where the class
// is the same.
TMY_Payroll::TMY_Payroll(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency)
    : TPayroll(std::move(attribute), std::move(frequency))
    , FPayrollInfo(std::make_shared<TMY_PayrollInfo>())
    , FEIS_Employee(std::make_shared<TPI_EIS>(Currency()))
    , FEIS_Employer(std::make_shared<TPI_EIS>(Currency()))
    , FEPF_Employee(std::make_shared<TPI_EPF>(Currency()))
    , FEPF_Employee_Normal(std::make_shared<TPI_EPF_Normal>(Currency()))
    , FEPF_Employer(std::make_shared<TPI_EPF>(Currency()))
    , FSOCSO_Employee(std::make_shared<TPI_SOCSO>(Currency()))
    , FSOCSO_Employer(std::make_shared<TPI_SOCSO>(Currency()))
    , FPCB_Normal(std::make_shared<TPI_PCB_Normal>(Currency()))
    , FToDate_RE_EIS(TValueCurrency::New())
    , FToDate_RE_Normal_EPF(TValueCurrency::New())
    , FToDate_RE_Wages_SOCSO(TValueCurrency::New())
    , FToDate_RE_Normal_PCB(TValueCurrency::New())
{
}

Currency TMY_Payroll::GetGrossDeduct() const
{
    // The statutory items live in the payroll's own fields, not in the item
    // list, so nothing counts twice. The employee's EPF item holds the whole
    // EPF; its parts are not added again.
    return TPayroll::GetGrossDeduct() + FEPF_Employee->GetValue() + FSOCSO_Employee->GetValue() + FPCB_Normal->GetValue();
}

Currency TMY_Payroll::GetRE_Normal_EPF() const
{
    // Sums the same items that GetItems_RE_Normal_EPF hands out, so the total and the list agree.
    return SumSignValue(GetItems_RE_Normal_EPF());
}

Currency TMY_Payroll::GetRE_OT() const
{
    return SumSignValue(TEnumerator_HasContrib_OT::Enumerable(GetPayrollItems()));
}

Currency TMY_Payroll::GetRE_Wages_SOCSO() const
{
    // Signed values are added, so contributing items of 3000 and -200 give a base of 2800.
    return SumSignValue(TEnumerator_HasContrib_SOCSO::Enumerable(GetPayrollItems()));
}

Currency TMY_Payroll::GetRE_EIS() const
{
    return SumSignValue(TEnumerator_HasContrib_EIS::Enumerable(GetPayrollItems()));
}

Currency TMY_Payroll::GetRE_HRDF() const
{
    return SumSignValue(TEnumerator_HasContrib_HRDF::Enumerable(GetPayrollItems()));
}

// One catalog, built on the first call, is shared by all payrolls. A class does not identify its
// code: TPI_EPF is under EE and ER, TPI_SOCSO under SE and SR, and TPI_EIS under IE and IR.
IPayrollItemCatalogPtr TMY_Payroll::GetPayrollItemCatalog()
{
    static const IPayrollItemCatalogPtr catalog = [] {
        auto c = TCatalog<QString, TPayrollItemClass>::New();
        c->Add("WA", TPayrollItemClass::Of<TPI_Wages>())
            .Add("DT", TPayrollItemClass::Of<TPI_Director>())
            .Add("CO", TPayrollItemClass::Of<TPI_Commission>())
            .Add("OT", TPayrollItemClass::Of<TPI_Overtime>())
            .Add("BO", TPayrollItemClass::Of<TPI_Bonus>())
            .Add("AA", TPayrollItemClass::Of<TPI_Advance_Paid>())
            .Add("AD", TPayrollItemClass::Of<TPI_Advance_Deduct>())
            .Add("AL", TPayrollItemClass::Of<TPI_Allowance>())
            .Add("DE", TPayrollItemClass::Of<TPI_Deduction>())
            .Add("CL", TPayrollItemClass::Of<TPI_Claims>())
            .Add("LO", TPayrollItemClass::Of<TPI_Loan>())
            .Add("PL", TPayrollItemClass::Of<TPI_PaidLeave>())
            .Add("UL", TPayrollItemClass::Of<TPI_UnpaidLeave>())
            .Add("TP", TPayrollItemClass::Of<TPI_TaxCP38>())
            .Add("EE", TPayrollItemClass::Of<TPI_EPF>())
            .Add("EW", TPayrollItemClass::Of<TPI_EPF_Normal>())
            .Add("EA", TPayrollItemClass::Of<TPI_EPF_Additional>())
            .Add("EB", TPayrollItemClass::Of<TPI_EPF_Bonus>())
            .Add("ED", TPayrollItemClass::Of<TPI_EPF_Director>())
            .Add("ER", TPayrollItemClass::Of<TPI_EPF>())
            .Add("SE", TPayrollItemClass::Of<TPI_SOCSO>())
            .Add("SR", TPayrollItemClass::Of<TPI_SOCSO>())
            .Add("PC", TPayrollItemClass::Of<TPI_PCB_Normal>())
            .Add("PA", TPayrollItemClass::Of<TPI_PCB_Additional>())
            .Add("PB", TPayrollItemClass::Of<TPI_PCB_Bonus>())
            .Add("PD", TPayrollItemClass::Of<TPI_PCB_Director>())
            .Add("TB", TPayrollItemClass::Of<TPI_Tax_Benefit>())
            .Add("TD", TPayrollItemClass::Of<TPI_Tax_Deduction>())
            .Add("IE", TPayrollItemClass::Of<TPI_EIS>())
            .Add("IR", TPayrollItemClass::Of<TPI_EIS>())
            .Add("CP", TPayrollItemClass::Of<TPI_Compensation>());
        return IPayrollItemCatalogPtr(c);
    }();
    return catalog;
}

IPayrollItemPtr TMY_Payroll::NewPayrollItem(const QString& piType, Currency amount, int contribAttr, const QString& piCode)
{
    // The sign of the amount is dropped: -50 and 50 both create an item with 50.
    const IPayrollItemPtr item = GetPayrollItemCatalog()->GetValue(piType).Create(amount.Abs());
    // Items differ in what they carry, so contribAttr and piCode are applied only where the item
    // has the matching interface.
    if (auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes()))
        attributes->SetContribAttr(contribAttr);
    if (auto code = Supports<IPICode>(item))
        code->SetCode(piCode);
    return item;
}

IValuePtr TMY_Payroll::GetEPFValue(const QString& text)
{
    const QString t = text.trimmed();
    // Blank text means that no rate was given, which is kept distinct from a rate of zero.
    if (t.isEmpty())
        return nullptr;
    const bool percent = t.endsWith(u'%');
    // The view points into t, which therefore has to stay alive and unchanged. The second trim
    // allows a space before the sign, as in "11 %".
    const QStringView number = percent ? QStringView(t).chopped(1).trimmed() : QStringView(t);
    Currency value;
    if (!TryReadTypedRate(number, value, !percent))
        throw EConvertError(QStringLiteral("'%1' is not a valid rate").arg(text));
    // "11%" becomes a percent value of 11, not 0.11, while "11" becomes a fixed amount of 11.
    if (percent)
        return TValuePercent::New(value);
    return TValueCurrency::New(value);
}

QString TMY_Payroll::GetEPFText(const IValuePtr& rate)
{
    // The sign has to be added, or GetEPFValue would read the text back as a fixed amount.
    if (auto percent = Supports<IValuePercent>(rate))
        return percent->AsString() + u'%';
    if (Supports<IValueCurrency>(rate))
        return rate->AsString();
    return QString();
}

Currency TMY_Payroll::CalcEPFValue(int payYear, const IValuePtr& rate, Currency amount, const IValuePercentPtr& share)
{
    // A percent is applied to the amount by the pay year's calculator, and share is not used.
    if (auto percent = Supports<IValuePercent>(rate))
        return TEPFCalculatorFactory::New(payYear, percent->GetValue())->ValueOf(amount);
    if (auto fixed = Supports<IValueCurrency>(rate)) {
        TESSALY_ASSERT(share, "CalcEPFValue of a fixed amount without a share");
        // A fixed rate ignores the amount and is split by share: 200 with a share of 60 gives 200
        // * 60 / 100 = 120. Conversion to Currency comes last, after the division.
        return (fixed->GetValue() * share->GetValue() / 100).ToCurrency();
    }
    // A rate that is neither a percent nor a fixed amount contributes zero.
    return Currency();
}
