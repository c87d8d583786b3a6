/*
 * Prices arrears by rebuilding the payroll of the year they belong to and taking its additional
 * PCB. The run's visitor collects its arrears, asks the plug-in of each one's year for the
 * deduction and posts the result as a bonus or director item. ValueOf prices a single item through
 * New, which opens all its datasets, loads them into a December payroll, adds the items and runs
 * only the PCB visitor. The arrear visitor feeds New the amounts that earlier runs already paid.
 */
#include "Payroll.Logic.PastYear.h"

#include "Errors.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.Logic2008.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY2009.h"
#include "Payroll.Logic2009.h"

using namespace PayrollLogic;

namespace {

// Adds to what the value already holds, so rows of 100.00 and 50.00 raise it by 150.00 together.
void AddPastYearAmount(const IValueCurrencyPtr& value, Currency amount)
{
    value->SetValue(value->GetValue() + amount);
}

// A NULL column counts as zero, so an arrear without a tax or EPF amount still adds its other
// figures.
Currency PastYearAmountOf(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FieldByName(QString::fromLatin1(field));
    return f->IsNull() ? Currency() : f->AsCurrency();
}

IDSPtr OpenPastYearDS(const IDSFactoryPtr& factory, const ISQLClausePtr& select)
{
    return factory->NewDS(select);
}

} // namespace

void TVisitor_MY_Payroll_LoadInfo_YTD_Arrear::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    for (FDS->First(); !FDS->Eof(); FDS->Next()) {
        const IDSFieldPtr attr = FDS->FieldByName(QStringLiteral("ContribAttr"));
        if (!TPayroll_Contrib_MY(attr->IsNull() ? 0 : attr->AsInteger()).GetPCB_Additional())
            continue;
        AddPastYearAmount(p->GetYTD_Remuneration_Additional(), PastYearAmountOf(*FDS, "Amount"));
        // Tax and EPF take the sign of their item class before they are added; the remuneration
        // goes in as the row holds it.
        AddPastYearAmount(p->GetYTD_PCB_Additional(), PastYearAmountOf(*FDS, "PCBAmount") * TPI_PCB_Additional::GetSign());
        AddPastYearAmount(p->GetYTD_EPF_Additional(), PastYearAmountOf(*FDS, "EPFAmount") * TPI_EPF_Additional::GetSign());
    }
}

TVisitor_MY_Payroll_PCB_PastYear_2009::TVisitor_MY_Payroll_PCB_PastYear_2009(IDSFactoryPtr aDSFactory)
    : FDSFactory(std::move(aDSFactory))
{
}

void TVisitor_MY_Payroll_PCB_PastYear_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollFrequencyItemPtr run = FrequencyItemOf(payroll);
    const QString employee = AttributeOf(payroll)->GetEmployee();
    // Both lists are emptied first, so a second visit replaces the posted items instead of
    // doubling them, and a run without arrears leaves them empty.
    my->GetPCB_Bonus()->Clear();
    my->GetPCB_Director()->Clear();
    // The arrears as they stand before any PCB item is added.
    std::vector<IPayrollItemPtr> arrears;
    for (const IPayrollItemPtr& item :
        Iterate(TEnumerable_HasContrib_SameYear_PCB_Additional::New(my->GetPayrollItems(), run->GetPayrollYear(), false)))
        arrears.push_back(item);
    for (const IPayrollItemPtr& item : arrears) {
        const auto info = Supports<IPI_Remuneration_Info>(item);
        // The pay year picks the plug-in and the payment's key links the posted item, so an arrear
        // without this information cannot be priced here.
        TESSALY_ASSERT(info, "An arrear of an earlier pay year carries no remuneration information");
        // Two years meet here: for a 2013 bonus paid in a 2015 run the 2013 plug-in does the
        // pricing, while 2015, its month and process date are handed over as the current run.
        const Currency pcb = NewPayrollProcessorFactory_MY(info->GetPayYear())
                                 ->CalcPCB_Bonus_Director(FDSFactory, employee, run->GetPayrollYear(), run->GetPayrollMonth(), run->GetProcessDate(), item);
        // Whatever is not a bonus is posted as a director item.
        if (Supports<IPI_Bonus>(item)) {
            auto pb = std::make_shared<TPI_PCB_Bonus>(pcb);
            pb->SetRefKey(info->GetTransKey());
            my->GetPCB_Bonus()->Add(pb);
        } else {
            auto pd = std::make_shared<TPI_PCB_Director>(pcb);
            pd->SetRefKey(info->GetTransKey());
            my->GetPCB_Director()->Add(pd);
        }
    }
}

IMY_Payroll_2009Ptr TPayroll_PCB_PastYear_2009::New(const IDSFactoryPtr& aDSFactory, const QString& aEmployee, int aPayYear, int aCurrent_PayYear,
    int aCurrent_PayMonth, TDateTime aCurrent_ProcDate, const std::vector<IPayrollItemPtr>& aItems)
{
    const auto loader = [](const char* id) { return TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.") + QLatin1String(id)); };
    const TLoaderArgs one { TVariant(aEmployee) };
    const TLoaderArgs december { TVariant(aEmployee), TVariant(aPayYear), TVariant(12) };
    // Only the two arrear statements also take the current run's year, month and process date; the
    // others depend on the employee and the past year alone.
    const TLoaderArgs current { TVariant(aEmployee), TVariant(aPayYear), TVariant(aCurrent_PayYear), TVariant(aCurrent_PayMonth),
        TVariant(aCurrent_ProcDate) };
    // Every statement is built before the first is opened.
    const ISQLClausePtr selects[] = {
        loader("SingleEmp.Employee")->New(one),
        loader("SingleEmp.Child")->New(one),
        loader("SingleEmp.Opening.Balance")->New({ TVariant(aEmployee), TVariant(aPayYear) }),
        loader("SingleEmp.Arrear.YTD.Tax")->New(december),
        loader("SingleEmp.Arrear.YTD.Tax.Deduction")->New(december),
        loader("SingleEmp.PT.Info")->New(december),
        loader("SingleEmp.Arrear.YTD.Allowance.TaxCode")->New(december),
        loader("SingleEmp.Arrear.Bonus")->New(current),
        loader("SingleEmp.Arrear.Director")->New(current),
    };
    // The datasets keep the order of the selects and are used by index below, so a statement
    // inserted or moved there means renumbering each ds[n].
    std::vector<IDSPtr> ds;
    for (const ISQLClausePtr& select : selects)
        ds.push_back(OpenPastYearDS(aDSFactory, select));

    const IMY_PayrollFrequencyItemPtr december12 = TMY_PayrollFrequencyItem::New();
    december12->SetPayrollYear(aPayYear);
    december12->SetPayrollMonth(12);
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(aPayYear, nullptr, december12));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(ds[0]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(ds[1]));
    if (!ds[5]->IsEmpty())
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(ds[5]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance>(ds[2]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration>(ds[3]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction>(ds[4]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode>(ds[6]));
    // Bonus and director arrears go through the same visitor and add up in the same three
    // year-to-date figures.
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Arrear>(ds[7]));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Arrear>(ds[8]));

    // A director's fee of an earlier year is priced as additional
    // remuneration, like a bonus.
    for (const IPayrollItemPtr& item : aItems) {
        // A new bonus stands in for the item, which itself stays out of this payroll. Only its
        // value, pay year and the two contribution flags are carried over; anything else the
        // pricing should depend on must be copied here as well.
        auto bonus = std::make_shared<TPI_Bonus>(item->GetValue());
        const auto from = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
        const auto to = IntfCast<IMY_PayrollItemAttributes>(bonus->GetAttributes());
        if (const auto info = Supports<IPI_Remuneration_Info>(item))
            bonus->SetPayYear(info->GetPayYear());
        to->SetContribToEPF(from->GetContribToEPF());
        to->SetContribToPCB_Additional(from->GetContribToPCB_Additional());
        payroll->GetPayrollItems()->Add(bonus);
    }

    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // Must come last, since it works on the figures and items loaded above. No contribution-rule,
    // EPF or SOCSO step runs before it, unlike in a full calculator chain.
    payroll->Accept(NewPayrollProcessorFactory_MY(aPayYear)->NewPayrollCalculator_PCB(attribute->GetSTD2009(), attribute->GetTaxResident(), true, true));
    return payroll;
}

Currency TPayroll_PCB_PastYear_2009::ValueOf(const IDSFactoryPtr& aDSFactory, const QString& aEmployee, const IPayrollItemPtr& aItem,
    TDateTime aProcDate, int aPayMonth, int aPayYear)
{
    const auto info = Supports<IPI_Remuneration_Info>(aItem);
    // Returns before any statement is built or opened.
    if (!info)
        return Currency();
    // The names cross over here: New's aPayYear is the item's own year, while this method's
    // aPayYear is the current run's and goes in as aCurrent_PayYear.
    return New(aDSFactory, aEmployee, info->GetPayYear(), aPayYear, aPayMonth, aProcDate, { aItem })->GetPCB_Additional()->GetValue();
}
