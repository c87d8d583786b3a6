#pragma once
// The customisation hooks of the employee records: the fields a company
// added to HR_EMP appear as columns of the employee browse grid, on a page of
// the employee entry form and in the main dataset of the employee report's
// data map.

#include "DIY.Decorator.h"
#include "HR.Added.Fields.h"
#include "Payroll.Report.Groups.h"

// The browse grid's provider: the grid-table-view item for HR_EMP.
class TDIYFormProvider_HR_EMP_Browse : public TDIYDecoratorItemsProvider {
protected:
    void DoAddItems(IInterfaceList& items) override;
};

// The entry form's provider: the page-control item for HR_EMP.
class TDIYFormProvider_HR_EMP_Entry : public TDIYDecoratorItemsProvider {
protected:
    void DoAddItems(IInterfaceList& items) override;
};

namespace HRDIY {
inline const QString EmployeeTable = QStringLiteral("HR_EMP");
// The employee report's data map and the map its added fields extend.
inline const QString EmployeeDatamap = QLatin1String(rg_HR_Employee);
inline const QString EmployeeDatamapMain = QStringLiteral("Main");
// The form IDs of HR.DIY.Names.inc: "HR.Employee.Browse", "HR.Employee.Entry".
const std::vector<QString>& FormIDs();
// The fields the open company added to the table (AddedFields of
// HR.Added.Fields.h); none while no company is open.
QStringList AddedFieldsOfOpenCompany(const QString& table);
// What the package does when it is loaded and unloaded.
void Register();
void UnRegister();
} // namespace HRDIY
