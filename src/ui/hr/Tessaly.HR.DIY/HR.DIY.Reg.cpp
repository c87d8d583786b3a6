/*
 * Ties the employee table to the form and data map catalogs when the package loads, and removes
 * the same keys when it unloads. Form IDs and providers are expanded from one names list, so the
 * two stay in step. The providers hand out visitors that hold a function instead of a list of
 * fields, so the lookup goes to the session's broker at the time of the call.
 */
#include "HR.DIY.Reg.h"

#include "App.Session.h"
#include "DIY.Decorator.Catalog.h"
#include "Grid.DIY.h"

void TDIYFormProvider_HR_EMP_Browse::DoAddItems(IInterfaceList& items)
{
    items.Add(std::make_shared<TDIYVisitor_GridTableView>(HRDIY::EmployeeTable, &HRDIY::AddedFieldsOfOpenCompany));
}

void TDIYFormProvider_HR_EMP_Entry::DoAddItems(IInterfaceList& items)
{
    items.Add(std::make_shared<TDIYVisitor_PageControl>(HRDIY::EmployeeTable, &HRDIY::AddedFieldsOfOpenCompany));
}

const std::vector<QString>& HRDIY::FormIDs()
{
    static const std::vector<QString> ids {
#define TESSALY_NAME(id, cls, table) QStringLiteral(id),
#include "HR.DIY.Names.inc"
#undef TESSALY_NAME
    };
    return ids;
}

QStringList HRDIY::AddedFieldsOfOpenCompany(const QString& table)
{
    return AddedFieldsOf(TAppSession::Broker(), table);
}

void HRDIY::Register()
{
    // IDs and providers pair up by position: the nth entry of the include file gives both the nth
    // ID and the nth provider.
    TDIYDecoratorFactory_Form_Catalog::Register(FormIDs(),
        {
#define TESSALY_NAME(id, cls, table) std::make_shared<cls>(),
#include "HR.DIY.Names.inc"
#undef TESSALY_NAME
        });
    TDIYDecoratorFactory_Datamap_Catalog::Register({ TDIYDecoratorFactory_Datamap_Catalog::Key(EmployeeDatamap, EmployeeDatamapMain) },
        { EmployeeTable });
}

void HRDIY::UnRegister()
{
    TDIYDecoratorFactory_Form_Catalog::UnRegister(FormIDs());
    TDIYDecoratorFactory_Datamap_Catalog::UnRegister({ TDIYDecoratorFactory_Datamap_Catalog::Key(EmployeeDatamap, EmployeeDatamapMain) });
}

namespace {
const TRegistrationUnit kHRDIYUnit([] { HRDIY::Register(); }, [] { HRDIY::UnRegister(); });
} // namespace
