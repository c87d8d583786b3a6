/*
 * Offers the employees of HR_EMP as a single contact source, an open dataset ordered by code, and
 * registers its factory under "Payroll". The broker is chosen when GetData is called, so an object
 * made without one reads the company open at that moment. Registering and unregistering must use
 * the same name.
 */
#include "Payroll.Contacts.h"

#include "App.Session.h"
#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Package.h"
#include "Payroll.ResStr.Common.h"
#include "SQL.Clauses.h"

TPayrollContacts::TPayrollContacts(IDataSnapBrokerPtr broker)
    : FBroker(std::move(broker))
{
}

std::vector<TAppContact> TPayrollContacts::GetData()
{
    const IDataSnapBrokerPtr broker = FBroker ? FBroker : TAppSession::Broker();
    // A broker given to the constructor makes this hold even when the session has none.
    TESSALY_ASSERT(broker, "Contacts asked for with no company open");
    auto select = TSQLSelectClause::New();
    for (const char* field : { "Code", "Name", "Mobile", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        select->AddField(QString::fromLatin1(field));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    select->AddOrderBy(QStringLiteral("Code"));
    return { { QStringLiteral("Employee"), LoadResString(rc_Employee), DataSnapReadConnection(*broker)->Open(select), QStringLiteral("Name") } };
}

namespace {
const TRegistrationUnit kPayrollContactsUnit([] { TAppContactsFactory::Register(QStringLiteral("Payroll"), [] { return std::make_unique<TPayrollContacts>(); }); },
    [] { TAppContactsFactory::UnRegister(QStringLiteral("Payroll")); });
} // namespace
