#pragma once
// The HR tables whose fields a grid holding one of their codes can offer as
// further columns: employees, projects, jobs, tasks and wage types.

#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "Lookup.TableField.h"

class TDataSnapSession;

namespace HRTableField {
// "Employee", "Project", "Job", "Task", "Wages", in registration order.
const std::vector<QString>& Names();
// Whether the session may see employees' wages; nobody signed in may not.
bool ShowEmployeeWages(const std::shared_ptr<TDataSnapSession>& session);
// The creators of Names(), in order; the employee's leaves out "Wages"
// unless showWages.
std::vector<ICreateColumns_TableFieldPtr> Creators(bool showWages);
// What the package does when it is loaded and unloaded: registers the five
// creators in its catalog, asking the signed-in user's wage right once;
// removes the same names.
void Register();
void UnRegister();
} // namespace HRTableField
