/*
 * Loads the bonus and director-fee rows of a 2008 pay sheet as pay items and installs the rules of
 * the sheet and its rows. The catalog picks a loader by the row's interface; the loader starts
 * from its base class's list and appends the payment, then its PCB. Before the payment joins the
 * list it gets the row's contribution switches, and a visitor copies the row's remuneration facts
 * into it.
 */
#include "Payroll.Trans.BO.MY2008.Impl.h"

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.MY.h"
#include "Payroll.Trans.BO.Rules.MY2008.h"

ILoad_PI_FactoryPtr TBO_PS_2008::NewLoad_PI_Factory() { return std::make_shared<TLoad_PI_Factory_2008>(); }

void TBO_PS_2008::CreateRules(IRules& rules)
{
    // The generic sheet's rules go in first and the 2008 set is added to them; the row classes
    // below install only their own set.
    TBO_PS::CreateRules(rules);
    InstallRuleSet<TRule_PS_2008>(rules);
}

void TBO_PSD_Director_2008::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_DirectorFee_2008>(rules); }

void TBO_PSD_Bonus_2008::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Bonus_2008>(rules); }

void TBonus_2008_UpdateRemunerationInfo::VisitBO(IBO& aBO)
{
    // An item that offers no remuneration information is left as it is, without an error.
    const auto info = Supports<IPI_Remuneration_Info>(FItem);
    if (!info)
        return;
    info->SetTransKey(aBO.GetFieldValue(QStringLiteral("TransKey")).AsInt64());
    info->SetPayYear(aBO.GetFieldValue(QStringLiteral("PayYear")).AsInteger());
    info->SetEE_EPFRate(TMY_Payroll::GetEPFValue(aBO.GetFieldValue(QStringLiteral("EE_EPFRate")).AsString()));
    info->SetTaxCategory(aBO.GetFieldValue(QStringLiteral("TaxCategory")).AsString());
    info->SetWages(aBO.GetFieldValue(QStringLiteral("Wages")).AsCurrency());
}

namespace {

// The payment with its switches and remuneration, then its PCB keyed by the
// row's TransKey.
template <class TPayment, class TPCB, class TVisitor>
IPayrollItemsPtr Load2008Payment(const IBOPtr& row, const IPayrollItemsPtr& list, Currency amount, const std::function<void(IMY_PayrollItemAttributes&)>& switches)
{
    const auto payment = std::make_shared<TPayment>(amount);
    // The switches come in as a callback because SetContribAttr is the loader's, and this free
    // function knows only the row.
    switches(*IntfCast<IMY_PayrollItemAttributes>(payment->GetAttributes()));
    TVisitor(payment).VisitBO(*row);
    list->Add(payment);
    const auto pcb = std::make_shared<TPCB>(row->GetFieldValue(QStringLiteral("PCBAmount")).AsCurrency());
    pcb->SetRefKey(row->GetFieldValue(QStringLiteral("TransKey")).AsInt64());
    list->Add(pcb);
    return list;
}

} // namespace

IPayrollItemsPtr TLoad_PI_BO_2008::New()
{
    return Load2008Payment<TPI_Bonus, TPI_PCB_Bonus, TBonus_2008_UpdateRemunerationInfo>(
        FBO, TLoad_PI::New(), Amount(), [this](IMY_PayrollItemAttributes& a) { SetContribAttr(a); });
}

IPayrollItemsPtr TLoad_PI_DT_2008::New()
{
    return Load2008Payment<TPI_Director, TPI_PCB_Director, TDirector_2008_UpdateRemunerationInfo>(
        FBO, TLoad_PI::New(), Amount(), [this](IMY_PayrollItemAttributes& a) { SetContribAttr(a); });
}

TLoad_PI_Factory::TCatalog TLoad_PI_Factory_2008::CreateCatalog()
{
    TCatalog catalog = TLoad_PI_Factory::CreateCatalog();
    AddCommonLoaders(catalog);
    catalog.Add<IBO_Director>(&NewLoad_PIOf<TLoad_PI_DT_2008>).Add<IBO_Bonus>(&NewLoad_PIOf<TLoad_PI_BO_2008>);
    return catalog;
}
