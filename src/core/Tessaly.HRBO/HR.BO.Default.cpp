/*
 * Looks up default codes for new HR records. The named methods differ only in the binding key they
 * pass on; all go through one null check and then to the shared lookup in the binding layer.
 */
#include "HR.BO.Default.h"

#include "BO.Binding.h"

QString TBO_HR_Default::DefaultCode(const IBOPtr& aBO, const QString& bindingKey)
{
    // DefaultCodeOf takes the object itself, so a null pointer has to be caught before it is
    // dereferenced; it gives an empty code.
    return aBO ? DefaultCodeOf(*aBO, bindingKey) : QString();
}

QString TBO_HR_Default::NewBranch(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Branch.OPF")); }
QString TBO_HR_Default::NewDepartment(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Department.OPF")); }
QString TBO_HR_Default::NewHRGroup(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Group.OPF")); }
QString TBO_HR_Default::NewCategory(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Category.OPF")); }
QString TBO_HR_Default::NewProject(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Project.OPF")); }
QString TBO_HR_Default::NewJob(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Job.OPF")); }
QString TBO_HR_Default::NewTask(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Task.OPF")); }
QString TBO_HR_Default::NewRace(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Race.OPF")); }
// This key has a dot inside the table's name, HR.History.Type, unlike the method's name.
QString TBO_HR_Default::NewHistoryType(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.History.Type.OPF")); }
