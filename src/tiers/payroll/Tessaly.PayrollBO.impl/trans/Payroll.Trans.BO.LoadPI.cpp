/*
 * Turns a pay-sheet row into pay items through two factories, each searching its own catalog of
 * row interfaces. TLoad_PI_Factory::New picks a loader that holds the row, and the loader reads
 * amount, code and switches when its own New is called, not when it is made. TPI_Factory::New
 * makes an item from the row's amount alone. Each factory builds its catalog on first use through
 * the virtual CreateCatalog and then keeps it. A null row, or one that no entry matches, gives a
 * null pointer, so callers must test the result.
 */
#include "Payroll.Trans.BO.LoadPI.h"

#include "Errors.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"

// ---- Loaders -----------------------------------------------------------------

TLoad_PI::TLoad_PI(IBOPtr aBO)
    : FBO(std::move(aBO))
{
}

// The overrides below call this by its qualified name; a plain New() inside them would call the
// override itself without end.
IPayrollItemsPtr TLoad_PI::New() { return TPayrollItems::New(); }

// The amount keeps the sign the row holds: deductions, advances and unpaid leave are not negated
// by their loaders.
Currency TLoad_PI::Amount() const { return IntfCast<IBO_PayrollItem>(FBO)->GetAmount(); }

void TLoad_PI::SetContribAttr(IMY_PayrollItemAttributes& aAttributes)
{
    // The assertion stops a row without the switch interface before the first read through a null
    // pointer.
    const auto row = Supports<IBO_PayrollItem_Contrib_MY>(FBO);
    TESSALY_ASSERT(row != nullptr, "Assertion failure");
    aAttributes.SetContribToEPF(row->GetEPF());
    aAttributes.SetContribToSOCSO(row->GetSOCSO());
    aAttributes.SetContribToPCB_Normal(row->GetPCB());
    aAttributes.SetContribToPCB_Additional(row->GetPA());
    aAttributes.SetContribToOvertime(row->GetOT());
    aAttributes.SetContribToEA(row->GetEA());
    aAttributes.SetContribToHRDF(row->GetHRDF());
    aAttributes.SetContribToEIS(row->GetEIS());
}

namespace {
// A plain reference with no share in ownership: it is good only while the item lives, which is why
// each loader keeps its item in a local for the whole call.
IMY_PayrollItemAttributes& LoadedAttributes(const IPayrollItemPtr& item) { return *IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes()); }

QString LoadedCode(const IBOPtr& bo) { return IntfCast<IBO_PayrollItem>(bo)->GetPayrollCode(); }

// Adds to the list behind the pointer and hands the same pointer back, so that a loader can end in
// a single return.
IPayrollItemsPtr WithItem(IPayrollItemsPtr list, const IPayrollItemPtr& item)
{
    list->Add(item);
    return list;
}
} // namespace

IPayrollItemsPtr TLoad_PI_WA::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Wages>(Amount());
    item->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_AL::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Allowance>(Amount());
    item->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    // The catalog chose this loader because the row supports IBO_Allowance, so the cast holds for
    // a loader the factory made. One built by hand around another kind of row has no such
    // guarantee.
    item->SetTaxCode(IntfCast<IBO_Allowance>(FBO)->GetTaxCode());
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_OT::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Overtime>(Amount());
    IntfCast<IPICode>(item)->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_CO::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Commission>(Amount());
    IntfCast<IPICode>(item)->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_CL::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Claims>(Amount());
    IntfCast<IPICode>(item)->SetCode(LoadedCode(FBO));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_PL::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_PaidLeave>(Amount());
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

// SetContribAttr may be called here only if the row carries the switch interface, as its assertion
// fails otherwise. The same goes for the loan, CP38 and advance-deduct loaders.
IPayrollItemsPtr TLoad_PI_AA::New() { return WithItem(TLoad_PI::New(), std::make_shared<TPI_Advance_Paid>(Amount())); }

IPayrollItemsPtr TLoad_PI_LO::New() { return WithItem(TLoad_PI::New(), std::make_shared<TPI_Loan>(Amount())); }

IPayrollItemsPtr TLoad_PI_DE::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_Deduction>(Amount());
    item->SetCode(LoadedCode(FBO));
    // The type before the switches, as the row's own rules order them.
    item->SetDeductionType(TDeductionType(IntfCast<IBO_Deduction>(FBO)->GetDeductionType()));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_TP::New() { return WithItem(TLoad_PI::New(), std::make_shared<TPI_TaxCP38>(Amount())); }

// Unlike paid leave, the row's code goes into the item as well as the switches.
IPayrollItemsPtr TLoad_PI_UL::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_UnpaidLeave>(Amount());
    IntfCast<IPICode>(item)->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

IPayrollItemsPtr TLoad_PI_AD::New() { return WithItem(TLoad_PI::New(), std::make_shared<TPI_Advance_Deduct>(Amount())); }

IPayrollItemsPtr TLoad_PI_BorneAllowance::New()
{
    auto list = TLoad_PI::New();
    const auto item = std::make_shared<TPI_BorneAllowance>(Amount());
    IntfCast<IPICode>(item)->SetCode(LoadedCode(FBO));
    SetContribAttr(LoadedAttributes(item));
    return WithItem(list, item);
}

// ---- Catalogs ------------------------------------------------------------------

const TLoad_PI_Factory::TCatalog& TLoad_PI_Factory::GetCatalog()
{
    // Built here and not in a constructor, where a virtual call would not reach the CreateCatalog
    // of a derived class. FCatalog is set nowhere else, so the returned reference stays good as
    // long as the factory.
    if (!FCatalog)
        FCatalog = CreateCatalog();
    return *FCatalog;
}

TLoad_PI_Factory::TCatalog TLoad_PI_Factory::CreateCatalog() { return TCatalog(); }

void TLoad_PI_Factory::AddCommonLoaders(TCatalog& aCatalog)
{
    // IBO_Director and IBO_Bonus, which the item catalog below does list, are absent: such rows
    // get a loader only where an override of CreateCatalog adds one. Find stops at the first
    // match, so a second entry for an interface already added here would never be reached.
    aCatalog.Add<IBO_Wages>(&NewLoad_PIOf<TLoad_PI_WA>)
        .Add<IBO_Allowance>(&NewLoad_PIOf<TLoad_PI_AL>)
        .Add<IBO_Overtime>(&NewLoad_PIOf<TLoad_PI_OT>)
        .Add<IBO_Commission>(&NewLoad_PIOf<TLoad_PI_CO>)
        .Add<IBO_Claim>(&NewLoad_PIOf<TLoad_PI_CL>)
        .Add<IBO_PaidLeave>(&NewLoad_PIOf<TLoad_PI_PL>)
        .Add<IBO_BorneAllowance>(&NewLoad_PIOf<TLoad_PI_BorneAllowance>)
        .Add<IBO_AdvancePaid>(&NewLoad_PIOf<TLoad_PI_AA>)
        .Add<IBO_Loan>(&NewLoad_PIOf<TLoad_PI_LO>)
        .Add<IBO_Deduction>(&NewLoad_PIOf<TLoad_PI_DE>)
        .Add<IBO_CP38>(&NewLoad_PIOf<TLoad_PI_TP>)
        .Add<IBO_UnpaidLeave>(&NewLoad_PIOf<TLoad_PI_UL>)
        .Add<IBO_AdvanceDeduct>(&NewLoad_PIOf<TLoad_PI_AD>);
}

ILoad_PIPtr TLoad_PI_Factory::New(const IBOPtr& aBO)
{
    TLoad_PIClass cls = nullptr;
    // The null test comes first, so a null row neither builds nor searches the catalog. cls is set
    // only when Find answers true.
    if (!aBO || !GetCatalog().Find(aBO, cls))
        return nullptr;
    return cls(aBO);
}

const TPI_Factory::TCatalog& TPI_Factory::GetCatalog()
{
    if (!FCatalog)
        FCatalog = CreateCatalog();
    return *FCatalog;
}

TPI_Factory::TCatalog TPI_Factory::CreateCatalog()
{
    TCatalog catalog;
    // A new kind of row needs an entry here for its bare item and, separately, one in the loader
    // catalog for its complete items; neither list feeds the other.
    catalog.Add<IBO_Wages>(TPayrollItemClass::Of<TPI_Wages>())
        .Add<IBO_Allowance>(TPayrollItemClass::Of<TPI_Allowance>())
        .Add<IBO_Overtime>(TPayrollItemClass::Of<TPI_Overtime>())
        .Add<IBO_Commission>(TPayrollItemClass::Of<TPI_Commission>())
        .Add<IBO_Claim>(TPayrollItemClass::Of<TPI_Claims>())
        .Add<IBO_PaidLeave>(TPayrollItemClass::Of<TPI_PaidLeave>())
        .Add<IBO_Director>(TPayrollItemClass::Of<TPI_Director>())
        .Add<IBO_Bonus>(TPayrollItemClass::Of<TPI_Bonus>())
        .Add<IBO_BorneAllowance>(TPayrollItemClass::Of<TPI_BorneAllowance>())
        .Add<IBO_AdvancePaid>(TPayrollItemClass::Of<TPI_Advance_Paid>())
        .Add<IBO_Loan>(TPayrollItemClass::Of<TPI_Loan>())
        .Add<IBO_Deduction>(TPayrollItemClass::Of<TPI_Deduction>())
        .Add<IBO_CP38>(TPayrollItemClass::Of<TPI_TaxCP38>())
        .Add<IBO_UnpaidLeave>(TPayrollItemClass::Of<TPI_UnpaidLeave>())
        .Add<IBO_AdvanceDeduct>(TPayrollItemClass::Of<TPI_Advance_Deduct>());
    return catalog;
}

IPayrollItemPtr TPI_Factory::New(const IBOPtr& aBO)
{
    TPayrollItemClass cls;
    // An overtime row fails the tests for wages and allowance and matches the third entry, so cls
    // becomes the class of TPI_Overtime and the later entries are not tried.
    if (!aBO || !GetCatalog().Find(aBO, cls))
        return nullptr;
    return cls.Create(IntfCast<IBO_PayrollItem>(aBO)->GetAmount());
}
