// Registers the pay-sheet trees of the layout years under their names in
// the package's own data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.PaySheet.MY.h"

const std::vector<QString>& PaySheetLayoutDataItemNames()
{
    static const std::vector<QString> names {
        "Payroll.PaySheet.2008.DI",
        "Payroll.PaySheet.2009.DI",
        "Payroll.PaySheet.2012.DI",
        "Payroll.PaySheet.2016.DI",
    };
    return names;
}

namespace {
std::vector<IDataItemFactoryPtr> PaySheetLayoutFactories()
{
    return {
        std::make_shared<TDI_PaySheet_MY2008>(),
        std::make_shared<TDI_PaySheet_MY2009>(),
        std::make_shared<TDI_PaySheet_MY2012>(),
        std::make_shared<TDI_PaySheet_MY2016>(),
    };
}

const TRegistrationUnit kPaySheetLayoutUnit([] { TDataItemFactoryCatalog::Register(PaySheetLayoutDataItemNames(), PaySheetLayoutFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(PaySheetLayoutDataItemNames()); });
} // namespace
