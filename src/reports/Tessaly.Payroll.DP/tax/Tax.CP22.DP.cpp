/*
 * Reports the month's new employees from their entries on file instead of from pay lines, so no
 * box table or pivot is needed. SelectInMonth leaves the chosen employees in T_Emp, and the
 * children, allowances, benefits and "Main" are then all read through that table. The three
 * details are linked to "Main" by "Code", which is why each of them carries a column of that name.
 */
#include "Tax.CP22.DP.h"

#include <QtCore/QMap>

#include "DB.FieldDefs.h"
#include "Exact.h"
#include "Payroll.DP.TaxReturns.h"

namespace {

// An entry on file that is undated, or starts or ends in the month.
const char* const kCP22InMonth = "((A.DateFrom IS NULL AND A.DateTo IS NULL) OR A.DateFrom BETWEEN ? AND ? OR A.DateTo BETWEEN ? AND ?)";

// Adds up rate times work units per employee. The date condition holds four placeholders, so first
// and last are bound twice here, and again in the benefits query after its two code values.
IMemDataSetPtr CP22Allowances(const IDBConnectionPtr& connection, const QString& employees, TDateTime first, TDateTime last)
{
    const IMemDataSetPtr allowance = TMemDataSet::New(QStringLiteral("Allowance"));
    // The column takes its definition from PT_AL.Employee but is called "Code" to match the key of
    // "Main". The values are later set by position, so the order of these two AddField calls
    // matters.
    allowance->AddField(PayrollReturnsDP::ColumnDef(connection, QStringLiteral("PT_AL"), QStringLiteral("Employee"), QStringLiteral("Code")));
    allowance->AddField(PayrollReturnsDP::ColumnDef(connection, QStringLiteral("PT_AL"), QStringLiteral("Amount")));
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT A.Code, A.Rate, A.WorkUnit FROM HR_EMP_AL A INNER JOIN %1 B ON A.Code = B.Code "
                                                       "WHERE (A.TaxCode IS NULL OR A.TaxCode = '') AND %2")
                                             .arg(CheckSQLIdentifier(employees), QLatin1String(kCP22InMonth)),
        { first, last, first, last });
    // Each allowance is rounded to the sen before it is added, as each is
    // paid. Every employee notified has his line, none a zero one, so that
    // his page prints the box as the leavers' notifications print theirs.
    QMap<QString, Currency> totals;
    for (const IDSPtr all = connection->Open(QStringLiteral("SELECT Code FROM %1").arg(CheckSQLIdentifier(employees))); !all->Eof(); all->Next())
        totals[all->Field(0)->AsString()] = Currency();
    for (; !rows->Eof(); rows->Next()) {
        // An entry without a rate or work units has no amount to add; its employee keeps the zero
        // line made above.
        if (rows->Field(1)->IsNull() || rows->Field(2)->IsNull())
            continue;
        // The product is exact until this one rounding. Two entries of 33.335 times 1 become 33.34
        // each and total 66.68, where rounding their sum would give 66.67.
        totals[rows->Field(0)->AsString()]
            += (Exact(rows->Field(1)->AsBcd()) * Exact(rows->Field(2)->AsBcd())).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
    }
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        allowance->Append();
        allowance->SetValue(0, it.key());
        allowance->SetValue(1, TVariant(it.value()));
        allowance->Post();
    }
    allowance->First();
    return allowance;
}

} // namespace

TDBReach TDP_Tax_CP22::Reach() const
{
    return TDP_TaxNotification::Reach().Reads({ QStringLiteral("HR_EMP_AL"), QStringLiteral("HR_EMP_TB") });
}

void TDP_Tax_CP22::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxNotification::CreateParams(params);
    AddNotificationParams(params, true);
}

void TDP_Tax_CP22::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::DefineTables(broker, connection);
    DefineKeyTables(connection);
    DefineEmployeeTable(connection, false);
}

// Every query here depends on the selection made in T_Emp. The benefits query keeps its date
// condition in the ON part of the LEFT JOIN: in a WHERE it would drop an employee whose benefits
// all lie outside the month, and COALESCE could not give him his zeros.
void TDP_Tax_CP22::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::Process(broker, connection);
    TDateTime first, last;
    MonthRange(first, last);
    SelectInMonth(connection, QStringLiteral("JoinDate"));
    // A table name cannot be bound as a parameter and goes into the SQL text itself, hence the
    // identifier check before it is used in the queries below.
    const QString employees = CheckSQLIdentifier(T_Emp);

    // The join gives its rows in no set order: each employee's children
    // eldest first, as the other notifications list them.
    const IMemDataSetPtr children = PayrollReturnsDP::OpenToMem(connection, QStringLiteral("Child"),
        QStringLiteral("SELECT A.Code, A.Name, A.DOB, A.Rate, A.TaxCode FROM HR_EMP_CHILD A INNER JOIN %1 B ON A.Code = B.Code "
                       "WHERE A.TaxCode IN (?, ?) ORDER BY A.Code, A.DOB")
            .arg(employees),
        { QStringLiteral("TC.1000"), QStringLiteral("TC.3000") });
    const TTaxCategoryResolver resolver(Year());
    // The loop header has no step on purpose: after Delete the following row is already the
    // current one, and a further Next would pass over that child untested.
    for (children->First(); !children->Eof();) {
        const IChildPtr child = TTaxCategoryResolver::ChildOf(children->FieldByName(QStringLiteral("DOB"))->AsDateTime(),
            children->FieldByName(QStringLiteral("TaxCode"))->AsString(), children->FieldByName(QStringLiteral("Rate"))->AsCurrency());
        // Each child is put to the resolver alone, so that zero units speak for this child and not
        // for the family.
        if (resolver.ChildUnits({ child }).IsZero())
            children->Delete();
        else
            children->Next();
    }
    children->First();

    const IMemDataSetPtr allowance = CP22Allowances(connection, employees, first, last);
    // A line for every employee, zero where he has no benefit.
    const IMemDataSetPtr benefit = PayrollReturnsDP::OpenToMem(connection, QStringLiteral("TaxBenefit"),
        QStringLiteral("SELECT B.Code, COALESCE(SUM(CASE WHEN A.PICode = ? THEN 0 ELSE A.Amount END), 0) AS Others, "
                       "COALESCE(SUM(CASE WHEN A.PICode = ? THEN A.Amount ELSE 0 END), 0) AS VOLA "
                       "FROM %1 B LEFT JOIN HR_EMP_TB A ON A.Code = B.Code AND %2 GROUP BY B.Code")
            .arg(employees, QLatin1String(kCP22InMonth)),
        { QStringLiteral("TB.5500"), QStringLiteral("TB.5500"), first, last, first, last });

    const IMemDataSetPtr main = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    // "Main" is put in name order before the details are linked to it and it is published.
    main->Sort(QStringLiteral("Name"));
    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    // Each dataset is published under the name it was created with, so renaming "Child",
    // "Allowance" or "TaxBenefit" above also changes the name the form has to ask for.
    for (const IMemDataSetPtr& detail : { children, allowance, benefit }) {
        LinkDetail(detail, source, QStringLiteral("Code"), QStringLiteral("Code"));
        GetDataItems().Add(detail->Name(), detail);
    }
    PublishNationality(source);
    PublishParams();
}
