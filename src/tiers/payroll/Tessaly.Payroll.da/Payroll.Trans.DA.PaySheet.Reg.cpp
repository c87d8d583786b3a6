// Registers the load-info queries and the contribution flags under their
// names in the package's own data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.PaySheet.h"

const std::vector<QString>& PaySheetDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Payroll.Trans.DA.PaySheet.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
std::vector<IDataItemFactoryPtr> PaySheetFactories()
{
    return {
#define TESSALY_NAME(name, cls) std::make_shared<cls>(),
#include "Payroll.Trans.DA.PaySheet.Names.inc"
#undef TESSALY_NAME
    };
}

const TRegistrationUnit kPaySheetUnit([] { TDataItemFactoryCatalog::Register(PaySheetDataItemNames(), PaySheetFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(PaySheetDataItemNames()); });
} // namespace
