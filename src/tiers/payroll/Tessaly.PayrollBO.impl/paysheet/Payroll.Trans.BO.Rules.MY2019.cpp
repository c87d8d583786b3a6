/*
 * Checks the life-insurance relief claims of a pay sheet before it is saved and refuses
 * combinations that exclude each other. Validate adds up by code the claims of the year to date,
 * of the month's earlier runs and of the sheet's own relief rows, then tests the sums. Setup
 * registers this check ahead of the 2016 rule table.
 */
#include "Payroll.Trans.BO.Rules.MY2019.h"

#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.PS.h"

namespace {
Currency PS2019ToDate(const std::shared_ptr<IPI_ToDateContrib>& item)
{
    // A missing item or a missing to-date value counts as zero, so the EPF sum needs no null
    // checks of its own.
    const IValueCurrencyPtr v = item ? item->GetToDateContrib() : nullptr;
    return v ? v->GetValue() : Currency();
}

Currency PS2019Value(const IValueCurrencyPtr& v) { return v ? v->GetValue() : Currency(); }
} // namespace

void TBO_PS_2019_Rule::Validate(IBO& bo)
{
    TBO_PS_2009Base_Rule::Validate(bo);
    auto* sheet = dynamic_cast<TBO_PS*>(&bo);
    if (!sheet)
        throw EIntfCastError();
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(sheet->GetPayrollMY());
    const auto attributes = Supports<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    // The table and formula methods know no such claims (nor does a payroll
    // that was given no employee).
    if (!attributes || attributes->GetSTD2009() < std_Computerized)
        return;

    const ITaxItemsPtr claims = TTaxItems::New();
    claims->Add({ payroll->GetYTD_Tax_Deduction(), payroll->GetCurrentMonth_Prev_Tax_Deduction() });
    if (const IBOPtr reliefs = bo.Find(QStringLiteral("D_TaxDeduction"))) {
        const IMemDataSetPtr rows = reliefs->DataStore()->Rows();
        // Read in place: the rows keep their cursor and edits.
        for (int r = 0; r < rows->RecordCount(); ++r) {
            const int at = rows->RecNo();
            rows->SetRecNo(r);
            const QString code = rows->FieldByName(QStringLiteral("Code"))->AsString();
            const Currency amount = rows->FieldByName(QStringLiteral("Amount"))->AsCurrency();
            rows->SetRecNo(at);
            claims->Add(code, amount);
        }
    }
    // Both refusals concern TD.6001, so without such a claim the rest is skipped.
    if (claims->GetValueOf(QStringLiteral("TD.6001")).IsZero())
        return;
    if (!claims->GetValueOf(QStringLiteral("TD.6000")).IsZero())
        RaiseResString(rc_YouCannotClaimBothReliefLifeInsuranceAndRetiredCivilServantLifeInsurance);
    // The year's EPF is that of earlier months, of this month's earlier runs and of this sheet,
    // whose EW and EA are read from the record as they now stand.
    const Currency epf = PS2019Value(payroll->GetYTD_EPF_Normal()) + PS2019Value(payroll->GetYTD_EPF_Additional())
        + PS2019ToDate(payroll->GetEPF_Employee_Normal()) + PS2019ToDate(payroll->GetEPF_Employee_Additional())
        + bo.GetFieldValue(QStringLiteral("EW")).AsCurrency() + bo.GetFieldValue(QStringLiteral("EA")).AsCurrency();
    if (!epf.IsZero())
        RaiseResString(rc_YouCannotClaimBothReliefRetiredCivilServantLifeInsuranceAndEPF);
}

void TRule_PS_2019::Setup(IRules& rules) { AddPaySheet2016Rules(rules, std::make_shared<TBO_PS_2019_Rule>()); }
