/*
 * Recalculates a 2008 pay sheet in memory. CalculateAll first looks for the SOCSO-borne allowance
 * row, then sends the statute year's visitors over the sheet's payroll, and finally copies the
 * results into the sheet's fields and detail rows. The payroll is the state they share: visitors
 * leave their results in it and the later steps read them, so the order of the calls matters. The
 * borne row is found again by its GUID, the bonus and director-fee rows by their TransKey.
 */
#include "PaySheet.Calculator.MY.h"

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.Trans.BO.MY2008.Intf.h"

namespace {

constexpr int kPSCalc2008BorneSOCSO = 2;

IDataStoreController& PSCalc2008Cursor(const IBOPtr& rows) { return *IntfCast<IDataStoreController>(rows); }

// The row GUID and cached item of the one SOCSO-borne allowance row, if any;
// a second one fails the assertion before anything is computed.
std::pair<QString, IPayrollItemPtr> PSCalc2008BorneRow(IBO_PS& sheet)
{
    std::pair<QString, IPayrollItemPtr> found;
    const IBOPtr rows = sheet.Find(QStringLiteral("D_BorneAllowance"));
    if (!rows)
        return found;
    PaySheetCalcWalkRows(rows, [&] {
        if (rows->GetFieldValue(QStringLiteral("AllowanceType")).AsInteger() != kPSCalc2008BorneSOCSO)
            return;
        const QString guid = rows->GetFieldValue(QStringLiteral("GUID")).AsString();
        const IPayrollItemPtr item = sheet.GetPayrollItem(guid);
        // A row without a cached item is passed over and does not count towards the check for a
        // second one.
        if (!item)
            return;
        TESSALY_ASSERT(!found.second, "Assertion failure");
        found = { guid, item };
    });
    return found;
}

// The PCB of each bonus (director-fee) row, by the row's TransKey, from the
// payroll's items of that kind.
std::map<int64_t, Currency> PSCalc2008PCBByRow(const IPayrollItemsPtr& items, const TIntfId& kind)
{
    std::map<int64_t, Currency> values;
    for (int i = 0; i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        if (!kind.IsSupportedBy(item))
            continue;
        // Items with the same key do not add up, the last one wins: 30.00 and then 20.00 for key 7
        // leave 20.00.
        if (const auto key = Supports<IPI_RefKey_Provider>(item))
            values[key->GetRefKey()] = item->GetValue();
    }
    return values;
}

// Rows whose TransKey is not in the map keep their PCBAmount, and an empty map leaves the whole
// detail as it was instead of zeroing it.
void PSCalc2008WritePCBRows(IBO_PS& sheet, const char* detail, const std::map<int64_t, Currency>& pcb)
{
    const IBOPtr rows = sheet.Find(QLatin1String(detail));
    if (!rows || pcb.empty())
        return;
    auto& cursor = PSCalc2008Cursor(rows);
    PaySheetCalcWalkRows(rows, [&] {
        if (const auto p = pcb.find(rows->GetFieldValue(QStringLiteral("TransKey")).AsInt64()); p != pcb.end()) {
            rows->SetFieldValue(QStringLiteral("PCBAmount"), TVariant(p->second));
            cursor.Post();
        }
    });
}

} // namespace

IPayrollProcessorFactory_MYPtr TPaySheetCalculator_MY2008::StatuteYear(int aYear) const { return NewPayrollProcessorFactory_MY(aYear); }

void TPaySheetCalculator_MY2008::CalculateAll(const std::shared_ptr<IBO_PS>& aBO)
{
    // The result is dropped; the cast stands here to check that the sheet is of the 2008 layout
    // before any step uses it.
    IntfCast<IBO_PS_2008>(aBO);
    IBO_PS& sheet = *aBO;
    const auto borne = PSCalc2008BorneRow(sheet);

    const auto payroll = IntfCast<IMY_Payroll_2008>(sheet.GetPayroll());
    const auto run = IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
    const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const IPayrollProcessorFactory_MYPtr factory = StatuteYear(run->GetPayrollYear());
    const auto put = [&](const char* field, Currency value) { sheet.SetFieldValue(QLatin1String(field), TVariant(value)); };

    {
        // The calculator's writes are not the user's; the sheet stays in
        // the user's edit (see the 2009 family).
        TBOUpdateHold hold(sheet);

        payroll->Accept(factory->NewPayrollContributionRules());
        if (run->GetCalcSOCSO())
            payroll->Accept(factory->NewPayrollCalculator_SOCSO());
        // Has to come after the SOCSO visitor, whose result it takes, and before EPF and PCB,
        // which then run with the allowance already valued. An employee share of 14.75 makes the
        // allowance 14.75. With SOCSO switched off for the run, the share the payroll already
        // holds is used.
        if (borne.second)
            borne.second->SetValue(payroll->GetSOCSO_Employee()->GetValue());
        if (run->GetCalcEPF())
            payroll->Accept(factory->NewPayrollCalculator_EPF());
        if (run->GetCalcPCB()) {
            // The last argument tells whether the normal EPF was recomputed, as the 2009 family
            // passes it; 2008 has no typed EPF to keep, so it is true.
            payroll->Accept(factory->NewPayrollCalculator_PCB(attribute->GetSTD2009(), attribute->GetTaxResident(), run->GetIsMonthEnd(), true));
            payroll->Accept(factory->NewPayrollCalculator_PCB_Bonus_Director());
        }

        const IPayrollItemsPtr items = payroll->GetPayrollItems();
        // Each detail gets a map of its own, filtered by kind, so a bonus and a director fee with
        // equal TransKeys cannot take each other's PCB.
        PSCalc2008WritePCBRows(sheet, "D_Bonus", PSCalc2008PCBByRow(items, TIntfId::Of<IPI_PCB_Bonus>()));
        PSCalc2008WritePCBRows(sheet, "D_Director", PSCalc2008PCBByRow(items, TIntfId::Of<IPI_PCB_Director>()));

        // These fields are written whether or not the visitor ran: with EPF switched off, EE still
        // receives the value the payroll holds.
        put("EE", payroll->GetEPF_Employee()->GetValue());
        put("EW", payroll->GetEPF_Employee_Normal()->GetValue());
        put("EB", payroll->GetEPF_Employee_Bonus()->GetValue());
        put("ED", payroll->GetEPF_Employee_Director()->GetValue());
        put("ER", payroll->GetEPF_Employer()->GetValue());
        put("SE", payroll->GetSOCSO_Employee()->GetValue());
        put("SR", payroll->GetSOCSO_Employer()->GetValue());
        put("PC", payroll->GetPCB_Normal()->GetValue());
        // The items are deductions: their class sign turns the signed total
        // back into the amount the sheet shows.
        put("PB", payroll->GetPCB_Bonus_Value() * TPI_PCB_Bonus::GetSign());
        // With a class sign of -1, a signed total of -120.00 is shown as 120.00.
        put("PD", payroll->GetPCB_Director_Value() * TPI_PCB_Director::GetSign());
        put("RE_EPF", payroll->GetRE_EPF());
        put("WF", payroll->GetRE_Normal_EPF());
        put("BF", payroll->GetRE_Bonus_EPF());
        put("DF", payroll->GetRE_Director_EPF());
        put("WS", payroll->GetRE_Wages_SOCSO());
        put("WP", payroll->GetRE_Normal_PCB());
        put("WH", payroll->GetRE_HRDF());

        // The item was valued above, but the row holds its own copy in Rate, so that is written
        // too, as a TBcd.
        if (const IBOPtr rows = borne.second ? sheet.Find(QStringLiteral("D_BorneAllowance")) : nullptr) {
            auto& cursor = PSCalc2008Cursor(rows);
            PaySheetCalcWalkRows(rows, [&] {
                if (rows->GetFieldValue(QStringLiteral("GUID")).AsString() == borne.first) {
                    rows->SetFieldValue(QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(borne.second->GetValue())));
                    cursor.Post();
                }
            });
        }
    }
    // Reached only when every step has succeeded; an exception on the way skips both lines and the
    // flags are not cleared.
    sheet.SetDirty(false);
    sheet.SetTaxDirty(false);
}
