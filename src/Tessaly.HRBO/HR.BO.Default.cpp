/*
 * Looks up the default code of an HR table for a new record. The public methods differ only in the
 * binding key they hand to DefaultCode, which takes the data broker from the caller's object,
 * opens a binding of the Default persistence class and returns the code of the first row.
 */
#include "HR.BO.Default.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

// A missing object, data store, broker, binding or row ends in an empty string, so a caller can
// assign the result without a check.
QString TBO_HR_Default::DefaultCode(const IBOPtr& aBO, const QString& bindingKey)
{
    if (!aBO || !aBO->DataStore())
        return {};
    const IDataSnapBrokerPtr broker = aBO->DataStore()->Broker();
    if (!broker)
        return {};
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Default, broker, bindingKey);
    if (!pf)
        return {};
    pf->Open();
    const auto rows = pf->Records();
    // Read after Open; being at Eof straight away means there was no row.
    if (!rows || rows->Eof())
        return {};
    return rows->FieldByName(QStringLiteral("Code"))->AsString();
}

QString TBO_HR_Default::NewBranch(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Branch.OPF")); }
QString TBO_HR_Default::NewDepartment(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Department.OPF")); }
QString TBO_HR_Default::NewHRGroup(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Group.OPF")); }
QString TBO_HR_Default::NewCategory(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Category.OPF")); }
QString TBO_HR_Default::NewProject(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Project.OPF")); }
QString TBO_HR_Default::NewJob(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Job.OPF")); }
QString TBO_HR_Default::NewTask(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Task.OPF")); }
QString TBO_HR_Default::NewRace(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.Race.OPF")); }
QString TBO_HR_Default::NewHistoryType(const IBOPtr& aBO) { return DefaultCode(aBO, QStringLiteral("HR.History.Type.OPF")); }
