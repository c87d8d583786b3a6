/*
 * Builds the claims a pay run can pay, one per employee and claim type, and fills them in stages.
 * The first main query creates a claim for each pair; later ones find it again through a key index
 * and add the employee's own limits, the unpaid transactions and the sums already paid. Claims
 * without a transaction are then dropped and the rest go to TClaimCalculator. The index holds
 * positions in the list, so the list must be neither sorted nor cut while rows are still being
 * matched. A separate query maps claim type codes to their descriptions.
 */
#include "Payroll.Claim.DB.h"

#include <QtCore/QSet>
#include <algorithm>
#include <unordered_map>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "SQL.Clauses.h"

namespace {

// The item type of claims in the run's transactions.
const QString kClaimItemType = QStringLiteral("CL");

// Bound lists of at most this many codes: the database takes no longer IN list.
constexpr int kClaimCodesPerStatement = 1000;

// Plain text as the value names another column, as in the joins below; real values come wrapped in
// TValueString or TValueInteger.
ISQLClausePtr ClaimEq(const QString& column, TSQLOperand value)
{
    return std::make_shared<TSQLEqualsPredicate>(column, std::move(value));
}

ISQLClausePtr ClaimRel(const QString& relation)
{
    return std::make_shared<TSQLTableClause>(relation);
}

// The conditions joined by AND in the order given, the employee filter
// (when there is one) put in at its place.
ISQLClausePtr ClaimWhere(std::vector<ISQLClausePtr> conditions)
{
    // employeeIn gives null when there is no employee list, so callers can name it without a test.
    // The pending query then has two conditions instead of three.
    conditions.erase(std::remove(conditions.begin(), conditions.end(), nullptr), conditions.end());
    if (conditions.size() == 1)
        return conditions.front();
    auto all = std::make_shared<TSQLAndBooleanExpr>();
    for (const ISQLClausePtr& c : conditions)
        all->Add(c);
    return all;
}

// The comma keeps pairs apart that would otherwise run together: "E1" with "23" gives "E1,23",
// "E12" with "3" gives "E12,3".
QString ClaimKey(const QString& employee, const QString& code)
{
    return employee + u',' + code;
}

// A limit column: null is no limit.
void ClaimLimits(TClaim& claim, const IDSPtr& ds)
{
    // Runs once for the type's row and again for an employee's own row, and writes both limits
    // each time. With 1200 a year and 100 a month on the type, an own row of null and 50 leaves
    // the year unlimited and the month at 50.
    const IDSFieldPtr yearly = ds->FieldByName(QStringLiteral("YearlyLimit"));
    const IDSFieldPtr monthly = ds->FieldByName(QStringLiteral("MonthlyLimit"));
    claim.SetYearlyUnlimited(yearly->IsNull()).SetYearlyLimit(yearly->IsNull() ? Currency() : yearly->AsCurrency());
    claim.SetMonthlyUnlimited(monthly->IsNull()).SetMonthlyLimit(monthly->IsNull() ? Currency() : monthly->AsCurrency());
}

} // namespace

TLoader_Claim::TLoader_Claim(
    int aPayYear, int aPayMonth, TDateTime aProcessDate, TDateTime aDateFrom, TDateTime aDateTo, QStringList aEmployees)
    : FPayYear(aPayYear)
    , FPayMonth(aPayMonth)
    , FProcessDate(aProcessDate)
    , FDateFrom(aDateFrom)
    , FDateTo(aDateTo)
    , FEmployees(std::move(aEmployees))
    , FClaims(std::make_shared<TClaimArray>())
{
}

TLoader_Claim& TLoader_Claim::Execute(const IDBConnectionPtr& aConn)
{
    TClaimArray& claims = *FClaims;
    claims.clear();
    std::unordered_map<QString, size_t> keys;

    // Only the claims of employees with a claim in the range that no run
    // has paid stay, so a list narrows to them first: each thousand codes of
    // it costs five statements of a thousand marks, the first reading every
    // claim type of every employee, claims or none.
    QStringList employees = FEmployees;
    if (!employees.isEmpty()) {
        // Trailing blanks are cut on both sides of the comparison, so "A01" matches a padded "A01
        // ". The codes kept in the list stay as the caller gave them.
        const auto code = [](QString c) {
            while (c.endsWith(u' '))
                c.chop(1);
            return c;
        };
        QSet<QString> claimed;
        // The left join with AutoKey null finds claims without a paid counterpart. PIType belongs
        // in the join condition: in the WHERE it would drop just those unmatched rows. The
        // conditions must stay in step with the pending query below, or employees with payable
        // claims could be left out here.
        for (const IDSPtr ds = aConn->Open(QStringLiteral("SELECT DISTINCT A.Employee FROM V_PT_CL A "
                                                          "LEFT JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = ? "
                                                          "WHERE A.PostDate BETWEEN ? AND ? AND B.AutoKey IS NULL"),
                 { kClaimItemType, FDateFrom, FDateTo });
             !ds->Eof(); ds->Next())
            claimed.insert(code(ds->Field(0)->AsString()));
        employees.removeIf([&](const QString& e) { return !claimed.contains(code(e)); });
        // Must return here: further down an empty list means no employee filter, so a selection
        // without claims would load every employee instead.
        if (employees.isEmpty())
            return *this;
    }

    // No codes: one pass without an employee condition.
    std::vector<QStringList> chunks;
    // 2500 codes give chunks of 1000, 1000 and 500.
    for (int i = 0; i < employees.size(); i += kClaimCodesPerStatement)
        chunks.push_back(employees.mid(i, kClaimCodesPerStatement));
    // One empty chunk makes each loop below run once, and employeeIn turns it into no condition.
    // Without it nothing would be read.
    if (chunks.empty())
        chunks.emplace_back();
    auto employeeIn = [](const QStringList& codes, const char* column) -> ISQLClausePtr {
        if (codes.isEmpty())
            return nullptr;
        return std::make_shared<TSQLINPredicate>(QLatin1String(column), codes);
    };
    // Needs the row to carry the claim type as "Code", which is why the queries on PICode rename
    // it. Null means the pair is not in the list, for instance a type that PR_CL does not have;
    // callers skip such rows.
    auto known = [&](const IDSPtr& ds, const char* employee) -> TClaim* {
        const auto it = keys.find(ClaimKey(ds->FieldByName(QLatin1String(employee))->AsString(), ds->FieldByName(QStringLiteral("Code"))->AsString()));
        return it == keys.end() ? nullptr : claims[it->second].get();
    };

    // Every employee with every claim type.
    for (const QStringList& codes : chunks) {
        auto s = TSQLSelectClause::New();
        s->AddField(QStringLiteral("A.Code"), QStringLiteral("Employee"));
        for (const char* column : { "A.Name", "A.Branch", "A.Department", "A.HRGroup", "A.Category", "A.Project", "A.Job", "A.Task",
                 "A.JoinDate", "B.Code", "B.Description", "B.YearlyLimit", "B.MonthlyLimit" })
            s->AddField(QLatin1String(column));
        // No condition ties the two tables, so every employee meets every type: 200 employees and
        // 10 types give 2000 claims, before the unused ones are dropped at the end.
        s->AddFrom(ClaimRel(QStringLiteral("HR_EMP A"))).AddFrom(ClaimRel(QStringLiteral("PR_CL B")));
        if (ISQLClausePtr e = employeeIn(codes, "A.Code"))
            s->SetWhere(e);
        s->AddOrderBy(QStringLiteral("A.Name"));
        for (const IDSPtr ds = aConn->Open(s); !ds->Eof(); ds->Next()) {
            auto claim = std::make_shared<TClaim>(ds->FieldByName(QStringLiteral("Employee"))->AsString(), ds->FieldByName(QStringLiteral("Code"))->AsString());
            claim->SetName(ds->FieldByName(QStringLiteral("Name"))->AsString())
                .SetBranch(ds->FieldByName(QStringLiteral("Branch"))->AsString())
                .SetDepartment(ds->FieldByName(QStringLiteral("Department"))->AsString())
                .SetHRGroup(ds->FieldByName(QStringLiteral("HRGroup"))->AsString())
                .SetCategory(ds->FieldByName(QStringLiteral("Category"))->AsString())
                .SetProject(ds->FieldByName(QStringLiteral("Project"))->AsString())
                .SetJob(ds->FieldByName(QStringLiteral("Job"))->AsString())
                .SetTask(ds->FieldByName(QStringLiteral("Task"))->AsString())
                .SetDescription(ds->FieldByName(QStringLiteral("Description"))->AsString());
            // A missing join date stays null, which the calculator takes as a full year's limit.
            const IDSFieldPtr joined = ds->FieldByName(QStringLiteral("JoinDate"));
            claim->SetJoinDate(joined->IsNull() ? TVariant() : TVariant(joined->AsDate()));
            ClaimLimits(*claim, ds);
            claims.push_back(std::move(claim));
        }
    }
    // Several passes each come ordered by name; merged, rows of one name
    // keep the order the passes gave them.
    if (chunks.size() > 1)
        std::stable_sort(claims.begin(), claims.end(), [](const TClaimPtr& a, const TClaimPtr& b) { return a->Name() < b->Name(); });
    // Positions are taken only after the sort, or they would point at other claims. If a pair
    // occurs twice, emplace keeps the first position and later rows go to that claim.
    for (size_t i = 0; i < claims.size(); ++i)
        keys.emplace(ClaimKey(claims[i]->Employee(), claims[i]->Code()), i);

    for (const QStringList& codes : chunks) {
        // An employee's own limits replace both limits of the type.
        auto own = TSQLSelectClause::New();
        // In HR_EMP_CL the column Code holds the employee and PICode the claim type, hence the
        // renaming. The filter below still uses the table's own column name.
        own->AddField(QStringLiteral("Code"), QStringLiteral("Employee"));
        own->AddField(QStringLiteral("PICode"), QStringLiteral("Code"));
        own->AddField(QStringLiteral("YearlyLimit")).AddField(QStringLiteral("MonthlyLimit"));
        own->AddFrom(ClaimRel(QStringLiteral("HR_EMP_CL")));
        if (ISQLClausePtr e = employeeIn(codes, "Code"))
            own->SetWhere(e);
        for (const IDSPtr ds = aConn->Open(own); !ds->Eof(); ds->Next())
            if (TClaim* claim = known(ds, "Employee"))
                ClaimLimits(*claim, ds);

        // Claims posted in the range that no run has paid.
        auto pending = TSQLSelectClause::New();
        pending->AddField(QStringLiteral("A.*"));
        pending->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(ClaimRel(QStringLiteral("V_PT_CL A")), ClaimRel(QStringLiteral("PT_TRANS B")),
            ClaimWhere({ ClaimEq(QStringLiteral("A.TransKey"), QStringLiteral("B.TransKey")),
                ClaimEq(QStringLiteral("B.PIType"), TValueString::New(kClaimItemType)) })));
        pending->SetWhere(ClaimWhere({ std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PostDate"), TValueDate::New(FDateFrom), TValueDate::New(FDateTo)),
            employeeIn(codes, "A.Employee"), std::make_shared<TSQLNullPredicate>(QStringLiteral("B.AutoKey")) }));
        // Transactions are added in row order, so this also fixes their order within each claim.
        pending->AddOrderBy(QStringLiteral("A.PostDate")).AddOrderBy(QStringLiteral("A.TransKey"));
        for (const IDSPtr ds = aConn->Open(pending); !ds->Eof(); ds->Next()) {
            TClaim* claim = known(ds, "Employee");
            if (!claim)
                continue;
            auto text = [&](const char* column) { return ds->FieldByName(QLatin1String(column))->AsString(); };
            auto date = [&](const char* column) { return ds->FieldByName(QLatin1String(column))->AsDate(); };
            claim->AddTran(std::make_unique<TTran>(ds->FieldByName(QStringLiteral("TransKey"))->AsInt64(), date("EntryDate"), date("TransDate"),
                date("PostDate"), text("Project"), text("Job"), text("Task"), text("Description"), text("Ref1"), text("Ref2"),
                ds->FieldByName(QStringLiteral("Amount"))->AsCurrency()));
        }

        // Paid before: in the year's earlier months (year only), and in the
        // month's earlier runs that were not month-end runs (month and year).
        for (const bool sameMonth : { false, true }) {
            // The two passes cannot overlap, so nothing counts twice. For pay month 3, with 100
            // paid in January, 50 in February and 30 in a March run that was not month-end, the
            // first pass adds 150 to YTD and the second adds 30 to both, giving YTD 180 and MTD
            // 30.
            auto paid = TSQLSelectClause::New();
            paid->AddField(QStringLiteral("B.Employee"));
            paid->AddField(QStringLiteral("B.PICode"), QStringLiteral("Code"));
            paid->AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("B.Amount")), QStringLiteral("Amount"));
            paid->AddFrom(std::make_shared<TSQLInnerJoinClause>(ClaimRel(QStringLiteral("PT_PROCESS A")), ClaimRel(QStringLiteral("PT_TRANS B")),
                ClaimEq(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
            const ISQLClausePtr year = ClaimEq(QStringLiteral("A.PayYear"), TValueInteger::New(FPayYear));
            const ISQLClausePtr type = ClaimEq(QStringLiteral("B.PIType"), TValueString::New(kClaimItemType));
            if (sameMonth)
                paid->SetWhere(ClaimWhere({ year, ClaimEq(QStringLiteral("A.PayMonth"), TValueInteger::New(FPayMonth)),
                    ClaimEq(QStringLiteral("A.IsMonthEnd"), TValueInteger::New(0)), type, employeeIn(codes, "B.Employee") }));
            else
                paid->SetWhere(ClaimWhere({ year, std::make_shared<TSQLLessThanPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(FPayMonth)),
                    type, employeeIn(codes, "B.Employee") }));
            paid->AddGroupBy(QStringLiteral("B.Employee")).AddGroupBy(QStringLiteral("B.PICode"));
            for (const IDSPtr ds = aConn->Open(paid); !ds->Eof(); ds->Next()) {
                TClaim* claim = known(ds, "Employee");
                if (!claim)
                    continue;
                const Currency amount = ds->FieldByName(QStringLiteral("Amount"))->AsCurrency();
                claim->SetYTD(claim->YTD() + amount);
                if (sameMonth)
                    claim->SetMTD(claim->MTD() + amount);
            }
        }
    }

    // Only claims with something to pay stay; their limits are checked.
    const TClaimCalculator calculator(FPayYear, FDateTo);
    // Runs from the back because erasing shifts only later claims, which are already done.
    // Calculation waits until here since it needs the final limits, the transactions and both paid
    // sums.
    for (size_t i = claims.size(); i-- > 0;) {
        if (claims[i]->TranCount() == 0)
            claims.erase(claims.begin() + std::ptrdiff_t(i));
        else
            calculator.Calculate(*claims[i]);
    }
    return *this;
}

TLoader_Claim& TLoader_Claim::Execute(const IDataSnapBroker& broker)
{
    return Execute(DataSnapReadConnection(broker));
}

QHash<QString, QString> ClaimTypeDescriptions(const IDataSnapBroker& broker)
{
    return ClaimTypeDescriptions(DataSnapReadConnection(broker));
}

QHash<QString, QString> ClaimTypeDescriptions(const IDBConnectionPtr& connection)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Description")).AddFrom(ClaimRel(QStringLiteral("PR_CL")));
    QHash<QString, QString> descriptions;
    // Fields are read by position, in the order they were added above. If two codes are equal once
    // trimmed, the later row wins.
    for (const IDSPtr ds = connection->Open(select); !ds->Eof(); ds->Next())
        descriptions[ds->Field(0)->AsString().trimmed()] = ds->Field(1)->AsString();
    return descriptions;
}
