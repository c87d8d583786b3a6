/*
 * Fills the employee list's computed columns by running short selects through the broker's read
 * connection and gathering the rows into maps keyed by code or GUID. Ages and service years pass
 * each row's dates to the static calculators, measured at the date the object was built with. Tax
 * categories and reward descriptions each have one shared reader, which serves both the whole list
 * and a single key. In those readers a null key means every row, so the single-key methods turn a
 * null key into an empty one before they call.
 */
#include "HR.Employee.Columns.h"

#include "App.Clock.h"
#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Period.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
// The statement of some fields of a table, the builder's, so that a user
// restricted to some employees reads only his.
IDSPtr EmployeeBrowseRead(const IDataSnapBrokerPtr& broker, const QString& table, const QStringList& fields, const QString& code = QString())
{
    auto select = TSQLSelectClause::New();
    for (const QString& f : fields)
        select->AddField(f);
    select->AddFrom(std::make_shared<TSQLTableClause>(table));
    // Null and empty differ here: a null code leaves the condition out and reads every row, while
    // an empty one still filters and matches only rows whose code is empty.
    if (!code.isNull())
        select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Code"), TValueString::New(code)));
    return DataSnapReadConnection(*broker)->Open(select);
}

// Keeps a database null as an empty date, which the calculators test with IsNull.
TDateTime EmployeeBrowseDate(const IDS& row, const char* field)
{
    const auto f = row.FieldByName(QLatin1String(field));
    return f->IsNull() ? TDateTime() : f->AsDateTime();
}
} // namespace

THREmployeeColumnValues::THREmployeeColumnValues(IDataSnapBrokerPtr broker, TDateTime asOf)
    : FBroker(std::move(broker))
    , FAsOf(asOf)
{
}

int THREmployeeColumnValues::AgeOf(TDateTime dob, TDateTime today)
{
    if (dob.IsNull())
        return 0;
    // The current date must be set before FYear is read, since the age is counted up to it.
    TAge age(dob);
    age.SetCurrentDate(today);
    return age.FYear;
}

Currency THREmployeeColumnValues::ServiceYearOf(TDateTime joinDate, TDateTime resignDate, TDateTime today)
{
    if (joinDate.IsNull())
        return Currency();
    // A missing resign date is handed on as an empty date; only a missing join date ends the
    // calculation early, with zero.
    TServiceYear service(joinDate, resignDate);
    service.SetCurrentDate(today);
    // Whole months are counted first and divided once, so the part year survives: 3 years and 6
    // months give 42 months, and 42 / 12 = 3.5.
    return (Currency::FromUnits(service.FYear * 12 + service.FMonth) / 12).ToCurrency();
}

std::map<QString, int> THREmployeeColumnValues::Ages() const
{
    std::map<QString, int> ages;
    const TDateTime today = FAsOf;
    const auto rows = EmployeeBrowseRead(FBroker, QStringLiteral("HR_EMP"), { QStringLiteral("Code"), QStringLiteral("DOB") });
    for (; !rows->Eof(); rows->Next())
        ages[rows->FieldByName(QStringLiteral("Code"))->AsString()] = AgeOf(EmployeeBrowseDate(*rows, "DOB"), today);
    return ages;
}

std::map<QString, Currency> THREmployeeColumnValues::ServiceYears() const
{
    std::map<QString, Currency> years;
    const TDateTime today = FAsOf;
    const auto rows = EmployeeBrowseRead(FBroker, QStringLiteral("HR_EMP"), { QStringLiteral("Code"), QStringLiteral("JoinDate"), QStringLiteral("ResignDate") });
    for (; !rows->Eof(); rows->Next())
        years[rows->FieldByName(QStringLiteral("Code"))->AsString()] =
            ServiceYearOf(EmployeeBrowseDate(*rows, "JoinDate"), EmployeeBrowseDate(*rows, "ResignDate"), today);
    return years;
}

namespace {
// Reads the children first and groups them by employee, so that each employee's list is complete
// when the category is worked out. The same code filter goes to both reads.
std::map<QString, QString> EmployeeBrowseTaxCategories(const IDataSnapBrokerPtr& broker, const QString& code)
{
    std::map<QString, TChildArray> children;
    const auto childRows =
        EmployeeBrowseRead(broker, QStringLiteral("HR_EMP_CHILD"), { QStringLiteral("Code"), QStringLiteral("DOB"), QStringLiteral("TaxCode"), QStringLiteral("Rate") }, code);
    // A null rate becomes a zero amount, and a null birth date an empty date; the child is still
    // added to the list.
    for (; !childRows->Eof(); childRows->Next())
        children[childRows->FieldByName(QStringLiteral("Code"))->AsString()].push_back(TTaxCategoryResolver::ChildOf(EmployeeBrowseDate(*childRows, "DOB"),
            childRows->FieldByName(QStringLiteral("TaxCode"))->AsString(),
            childRows->FieldByName(QStringLiteral("Rate"))->IsNull() ? Currency() : childRows->FieldByName(QStringLiteral("Rate"))->AsCurrency()));
    const TTaxCategoryResolver resolver(TAppClock::Today().Year());
    std::map<QString, QString> categories;
    const auto rows = EmployeeBrowseRead(broker, QStringLiteral("HR_EMP"),
        { QStringLiteral("Code"), QStringLiteral("Gender"), QStringLiteral("MaritalStatus"), QStringLiteral("SpouseWorking"), QStringLiteral("TaxCategory") }, code);
    for (; !rows->Eof(); rows->Next()) {
        const QString employee = rows->FieldByName(QStringLiteral("Code"))->AsString();
        // Blanks alone do not count as a stored category, but a stored one is returned untrimmed.
        // For an employee without child rows, children[employee] creates an empty list, so the
        // resolver still gets one.
        const QString stored = rows->FieldByName(QStringLiteral("TaxCategory"))->AsString();
        // A category set by hand stands, whatever the children would give.
        categories[employee] = !stored.trimmed().isEmpty() ? stored
                                                           : resolver.CategoryOf(rows->FieldByName(QStringLiteral("Gender"))->AsString(),
                                                                 rows->FieldByName(QStringLiteral("MaritalStatus"))->AsString(), children[employee],
                                                                 TTaxCategoryResolver::SpouseWorks(rows->FieldByName(QStringLiteral("SpouseWorking"))->AsVariant()));
    }
    return categories;
}

// The join keeps only the scripts that have an object named TA_REWARD. A script joined to several
// such rows still gives one entry, as the map is keyed by GUID.
std::map<QString, QString> EmployeeBrowseRewards(const IDataSnapBrokerPtr& broker, const QString& guid)
{
    std::map<QString, QString> rewards;
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.GUID")).AddField(QStringLiteral("A.Description"));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY_OBJECT B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.GUID"), TSQLOperand(QStringLiteral("B.GUID")))));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.ObjectID"), TValueString::New(QStringLiteral("TA_REWARD"))));
    // As with the employee reads, only a null guid lifts this condition; the object condition
    // applies either way.
    if (!guid.isNull())
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.GUID"), TValueString::New(guid)));
    select->SetWhere(where);
    const auto rows = DataSnapReadConnection(*broker)->Open(select);
    for (; !rows->Eof(); rows->Next())
        rewards[rows->FieldByName(QStringLiteral("GUID"))->AsString()] = rows->FieldByName(QStringLiteral("Description"))->AsString();
    return rewards;
}
} // namespace

std::map<QString, QString> THREmployeeColumnValues::TaxCategories() const
{
    return EmployeeBrowseTaxCategories(FBroker, QString());
}

QString THREmployeeColumnValues::TaxCategoryOf(const QString& code) const
{
    // Passing a null code on would read the whole table to answer for one employee.
    const auto one = EmployeeBrowseTaxCategories(FBroker, code.isNull() ? QStringLiteral("") : code);
    // A null code still finds an entry stored under an empty code, because QString compares null
    // and empty as equal. No entry gives a null string.
    const auto it = one.find(code);
    return it == one.end() ? QString() : it->second;
}

std::map<QString, QString> THREmployeeColumnValues::RewardDescriptions() const
{
    return EmployeeBrowseRewards(FBroker, QString());
}

QString THREmployeeColumnValues::RewardDescriptionOf(const QString& guid) const
{
    // The filter leaves at most one GUID in the map, so its first entry is the answer; an empty
    // map means no such reward script was found.
    const auto one = EmployeeBrowseRewards(FBroker, guid.isNull() ? QStringLiteral("") : guid);
    return one.empty() ? QString() : one.begin()->second;
}

std::map<QString, QString> THREmployeeColumnValues::BankAliases()
{
    std::map<QString, QString> aliases;
    // emplace keeps the first alias met for a code, whereas the maps filled from rows above keep
    // the last.
    TBankCatalog::ForEach([&](const QString& code, const QString& alias, const QString&) { aliases.emplace(code, alias); }, true);
    return aliases;
}

