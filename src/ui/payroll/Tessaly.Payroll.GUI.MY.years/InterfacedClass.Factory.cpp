/*
 * Keeps one creation function in a static slot and makes presenters with it. Register has to run
 * before New or NewPaySheet can succeed, and UnRegister empties the slot so that another class can
 * be registered.
 */
#include "InterfacedClass.Factory.h"

#include "MVP.h"
#include "Package.h"

namespace {
// The slot is constructed on first use, so a registration made during static initialisation finds
// it ready.
TInterfacedClassFactory::TCreate& PaySheetClassSlot()
{
    static TInterfacedClassFactory::TCreate slot;
    return slot;
}
} // namespace

void TInterfacedClassFactory::Register(TCreate create)
{
    TESSALY_ASSERT(!PaySheetClassSlot(), "InterfacedClass.Factory: a class is registered already");
    PaySheetClassSlot() = std::move(create);
}

void TInterfacedClassFactory::UnRegister()
{
    TESSALY_ASSERT(bool(PaySheetClassSlot()), "InterfacedClass.Factory: no class is registered");
    PaySheetClassSlot() = nullptr;
}

bool TInterfacedClassFactory::Registered() { return bool(PaySheetClassSlot()); }

std::shared_ptr<TPaySheetPresenter> TInterfacedClassFactory::New(int64_t payrollKey, const QString& code)
{
    if (!PaySheetClassSlot())
        throw EUserError(QStringLiteral("The pay-sheet package has no pay-sheet screen registered"));
    return PaySheetClassSlot()(payrollKey, code);
}

// The package's entry: the presenter is made first, then given the
// package's controller, so no caller ever holds one without it.
TESSALY_EXPORT_C void NewPaySheet(const QString& code, int64_t payrollKey, IMVPPresenterPtr& result)
{
    // With no class registered New throws here, and result keeps what it held.
    const std::shared_ptr<TPaySheetPresenter> presenter = TInterfacedClassFactory::New(payrollKey, code);
    presenter->AddProperty(ThisModuleController());
    result = presenter;
}
