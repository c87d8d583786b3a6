/*
 * Fills fields of a pay item from the records of the employee named in its Employee field. One
 * visitor sets the contribution switches, one the wages code and rate, and one the tax category,
 * EPF rate and wages base. The direct reads go through SelectOfEmployee, which needs Employee to
 * be set first, and the last visitor also needs the pay year and post date. The wages base comes
 * from the employee's own script, run over a data set in memory that holds the wages and the fixed
 * allowances in force.
 */
#include "Payroll.Item.BO.Visitor.h"

#include "BO.Binding.h"
#include "DB.Connection.h"
#include "DataSnap.Client.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.Item.BO.Quantity.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.MY.Script.h"
#include "Payroll.MY.Visitor.h"
#include "SQL.Clauses.h"

namespace {

QString VisitedEmployee(IBO& bo) { return bo.GetFieldValue(QStringLiteral("Employee")).AsString(); }

// select <fields> from <relation> where <column> = the employee (bound).
IDSPtr SelectOfEmployee(IBO& bo, const QStringList& fields, const ISQLClausePtr& relation, const QString& column)
{
    // The employee code goes in as a value object and not as part of the SQL text, so quotes in a
    // code cannot break the statement. The column name must carry the table alias when the
    // relation is a join.
    auto select = TSQLSelectClause::New();
    for (const QString& f : fields)
        select->AddField(f);
    select->AddFrom(relation);
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(column, TValueString::New(VisitedEmployee(bo))));
    return TDataSnapClient_BO::Open(bo, select);
}

// The name is used as given, so it may include an alias, as in the join further down.
ISQLClausePtr Table(const char* name) { return std::make_shared<TSQLTableClause>(QLatin1String(name)); }

} // namespace

// ---- Contribution switches ------------------------------------------------------

TVisitor_BO_Contrib::TVisitor_BO_Contrib(QString aDataSnapClient)
    : FDataSnapClient(std::move(aDataSnapClient))
{
}

void TVisitor_BO_Contrib::VisitBO(IBO& aBO)
{
    const IDataSnapBrokerPtr broker = BrokerOf(aBO);
    // Without a broker there is nothing to read from, and the switches keep their present values.
    if (!broker)
        return;
    const IDataSnapClientPtr client = TDataSnapClientFactory::New(FDataSnapClient);
    if (!client)
        throw EUserError(QStringLiteral("Client module %1 not found").arg(FDataSnapClient));
    client->SetBroker(broker);
    TDBParams params;
    params.Set(QStringLiteral("Code"), TVariant(VisitedEmployee(aBO)));
    client->Open(params);
    const IMemDataSetPtr rows = client->GetMainDataSet();
    rows->First();
    int bits = 0;
    // The bits are taken from the first column by position, so the client module must deliver them
    // there. No row, no column or a null leaves 0.
    if (!rows->Eof() && rows->FieldCount() > 0 && !rows->Field(0)->IsNull())
        bits = rows->Field(0)->AsInteger();
    const TPayroll_Contrib_MY set(bits);
    const std::pair<const char*, bool> switches[] = { { "EPF", set.GetEPF() }, { "SOCSO", set.GetSOCSO() }, { "PCB", set.GetPCB_Normal() },
        { "PA", set.GetPCB_Additional() }, { "EA", set.GetEA() }, { "HRDF", set.GetHRDF() }, { "OT", set.GetOT() }, { "EIS", set.GetEIS() } };
    // All eight switches are written even when no bits were found, so those of a previously chosen
    // employee do not linger.
    for (const auto& [name, on] : switches)
        aBO.SetFieldValue(QLatin1String(name), TVariant(on));
}

// ---- Wages ----------------------------------------------------------------------------

std::optional<TVisitor_BO_Wages::TWages> TVisitor_BO_Wages::Of(IBO& aBO)
{
    const IDSPtr row = SelectOfEmployee(aBO, { QStringLiteral("WagesType"), QStringLiteral("Wages") }, Table("HR_EMP"), QStringLiteral("Code"));
    // No result and no record give the same empty answer, which the wages employee rule can store
    // like any other.
    if (!row || row->Eof())
        return std::nullopt;
    return TWages { row->FieldByName(QStringLiteral("WagesType"))->AsVariant(), row->FieldByName(QStringLiteral("Wages"))->AsBcd() };
}

// The code goes first because its rule copies the master's description and switches; the rate
// follows as the employee's own wages. Wages of 3000 with a quantity of 1 make an amount of
// 3000.00. Without wages the code stays as it is and the rate becomes 0, so the pay of another
// employee is not kept.
void TVisitor_BO_Wages::Give(IBO& aBO, const std::optional<TWages>& wages)
{
    if (wages)
        aBO.SetFieldValue(QStringLiteral("Code"), wages->Type);
    aBO.SetFieldValue(QStringLiteral("Rate"), TVariant(wages ? wages->Wages : TBcd()));
}

void TVisitor_BO_Wages::VisitBO(IBO& aBO)
{
    // Reads afresh on every visit; the wages employee rule calls the two halves itself to put its
    // cache between them.
    Give(aBO, Of(aBO));
}

// ---- Tax category, EPF rate and wages base ------------------------------------------------

void TVisitor_BO_Remuneration_Info::VisitBO(IBO& aBO)
{
    if (VisitedEmployee(aBO).isEmpty())
        return;
    // The inner join gives no row when either the employee or the contribution group is missing,
    // so both cases end in found being false below.
    const IDSPtr employee = SelectOfEmployee(aBO,
        { QStringLiteral("A.Gender"), QStringLiteral("A.MaritalStatus"), QStringLiteral("A.SpouseWorking"), QStringLiteral("A.TaxCategory"),
            QStringLiteral("B.EE_EPFRate"), QStringLiteral("B.Attr") },
        std::make_shared<TSQLInnerJoinClause>(Table("HR_EMP A"), Table("PR_Contrib B"), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Contrib"), "B.Code")),
        QStringLiteral("A.Code"));
    if (!employee)
        return;
    // An employee without a record or a contribution group reads as empty
    // fields: no EPF rate code of its own and a category from nothing.
    const bool found = !employee->Eof();
    const auto text = [&](const char* field) { return found ? employee->FieldByName(QLatin1String(field))->AsString() : QString(); };

    const int year = aBO.GetFieldValue(QStringLiteral("PayYear")).AsInteger();
    const TDateTime post = aBO.GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    // A payment of an earlier pay year takes the rates of that year's last
    // month.
    const int month = post.Year() != year ? 12 : post.Month();
    // The test of found comes first because there is no current row to read the attribute from
    // otherwise.
    const bool pension = found && TMY_Payroll_ContributionAttr(employee->FieldByName(QStringLiteral("Attr"))->AsInteger()).PensionPublicSector;
    const QString epfRate = TEPFRateProvider::EmployeeRate(year, month, text("EE_EPFRate"), pension);

    QString category = text("TaxCategory");
    // A category kept on the employee's record wins; the children are read and a category worked
    // out only when it is empty.
    if (category.isEmpty()) {
        const IDSPtr rows = SelectOfEmployee(aBO, { QStringLiteral("DOB"), QStringLiteral("Rate"), QStringLiteral("TaxCode") }, Table("HR_EMP_CHILD"),
            QStringLiteral("Code"));
        const TChildArray children = rows ? TTaxCategoryResolver::ChildrenOf(*rows) : TChildArray();
        const bool spouseWorking = found && TTaxCategoryResolver::SpouseWorks(employee->FieldByName(QStringLiteral("SpouseWorking"))->AsVariant());
        category = TTaxCategoryResolver(year).CategoryOf(text("Gender"), text("MaritalStatus"), children, spouseWorking);
    }

    aBO.SetFieldValue(QStringLiteral("TaxCategory"), TVariant(category));
    aBO.SetFieldValue(QStringLiteral("EE_EPFRate"), TVariant(epfRate));
    aBO.SetFieldValue(QStringLiteral("Wages"), TVariant(Default_Wages(aBO)));
}

// Gives zero when there is no broker, no employee record or no script. The plain wages are not
// used as a fallback.
Currency TVisitor_BO_Remuneration_Info::Default_Wages(IBO& aBO)
{
    const IDataSnapBrokerPtr broker = BrokerOf(aBO);
    if (!broker)
        return Currency();
    // The remuneration the script sees: the columns of PT_TRANS as the
    // company's database has them, and whether a row is a default.
    const IDSPtr shape = DataSnapReadConnection(*broker)->Open(QStringLiteral("SELECT PIType, PICode, Amount FROM PT_TRANS WHERE 1 = 0"));
    auto remuneration = TMemDataSet::New(QStringLiteral("Remuneration"));
    // The query returns no rows and serves for its column definitions alone. Their order fixes
    // positions 0 to 2, and IsDefault, added last, becomes 3; append writes by these numbers, so
    // the two must change together.
    for (const TFieldDef& def : shape->FieldDefs())
        remuneration->AddField(def);
    TFieldDef isDefault;
    isDefault.Name = QStringLiteral("IsDefault");
    isDefault.DataType = TFieldType::Boolean;
    remuneration->AddField(isDefault);
    const auto append = [&](const char* piType, const TVariant& code, Currency amount) {
        remuneration->Append();
        remuneration->SetValue(0, TVariant(QLatin1String(piType)));
        remuneration->SetValue(1, code);
        remuneration->SetValue(2, TVariant(amount));
        remuneration->SetValue(3, TVariant(true));
        remuneration->Post();
    };

    const IDSPtr employee = SelectOfEmployee(aBO, { QStringLiteral("BonusWages"), QStringLiteral("Wages"), QStringLiteral("WagesType") }, Table("HR_EMP"),
        QStringLiteral("Code"));
    if (!employee || employee->Eof())
        return Currency();
    // A script of nothing but blanks counts as none.
    const QString script = employee->FieldByName(QStringLiteral("BonusWages"))->AsString().trimmed();
    if (script.isEmpty())
        return Currency();
    const Currency wages = employee->FieldByName(QStringLiteral("Wages"))->AsCurrency();
    // The wages are the first row and are also handed to the script separately, so they are not
    // added to the allowances total.
    append("WA", employee->FieldByName(QStringLiteral("WagesType"))->AsVariant(), wages);

    // The fixed allowances that count on the row's post date, whatever their
    // switches.
    const TDateTime post = aBO.GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    Currency allowances;
    const IDSPtr fixed = SelectOfEmployee(aBO,
        { QStringLiteral("PICode"), QStringLiteral("WorkUnit"), QStringLiteral("Rate"), QStringLiteral("DateFrom"), QStringLiteral("DateTo") },
        Table("HR_EMP_AL"), QStringLiteral("Code"));
    // Uses the same date test as the allowance code rule, but takes each row that applies rather
    // than the first. Rows out of their period go into neither the total nor the data set.
    for (; !fixed->Eof(); fixed->Next()) {
        if (!PayrollFixedItemApplies(fixed->FieldByName(QStringLiteral("DateFrom"))->AsDateTime(), fixed->FieldByName(QStringLiteral("DateTo"))->AsDateTime(),
                post))
            continue;
        // Converted row by row, so the total equals the sum of the amounts the script sees: 2
        // units at 150.00 and 1 at 80.50 give rows of 300.00 and 80.50 and a total of 380.50.
        const Currency amount = (Exact(fixed->FieldByName(QStringLiteral("Rate"))->AsBcd()) * Exact(fixed->FieldByName(QStringLiteral("WorkUnit"))->AsBcd())).ToCurrency();
        allowances += amount;
        append("AL", fixed->FieldByName(QStringLiteral("PICode"))->AsVariant(), amount);
    }
    // Appending leaves the cursor at the end, so it is put back on the wages row before the script
    // gets the data set.
    remuneration->First();
    return TMY_Payroll_BonusWages::GetWagesByScript(broker, script, wages, allowances, remuneration);
}
