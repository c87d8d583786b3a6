/*
 * Groups downloaded claims into yearly summaries, adds what the database knows about them and
 * works out totals and excesses. The builder comes first, then the loader, which fills in employee
 * details, limits and paid amounts, and last the calculator, which reads all of these. A summary
 * not yet loaded has limits of 0 that count as real ones, so calculating too early shows excess
 * everywhere. The summaries hold pointers to the caller's claims, which must outlive them; after a
 * claim's status changes, approved amounts follow at once but the stored totals need another
 * calculation.
 */
#include "Claim.Summary.h"

#include <QtCore/QHash>
#include <algorithm>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// A claim without a code is grouped under the empty code; the loader reads a null column as empty
// text too, so the keys of both sides match.
QString ClaimSummaryCode(const TVariant& code)
{
    return code.IsNull() ? QString() : code.AsString();
}

// The separator keeps "AB" with "C" apart from "A" with "BC". Employee and code are filled in by
// one call, so a percent sign and digit inside the employee's code is not taken for the next
// placeholder.
QString ClaimSummaryKey(int year, const QString& employee, const QString& code)
{
    return QStringLiteral("%1\x1f%2\x1f%3").arg(year).arg(employee, code);
}

// This key has no year because the limits of an employee and claim type apply to each of his
// years.
QString ClaimSummaryPair(const QString& employee, const QString& code)
{
    return employee + QChar(0x1f) + code;
}

} // namespace

TEmpClaim::TEmpClaim(int year, QString employee, QString code)
    : Year(year)
    , Employee(std::move(employee))
    , Code(std::move(code))
{
}

// Months count from 1 and the array from 0, so December, 12, is read at index 11.
Currency TEmpClaim::GetAmounts(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "A month of a claim summary is 1 to 12");
    return FAmounts[size_t(month - 1)];
}

void TEmpClaim::SetAmounts(int month, Currency value)
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "A month of a claim summary is 1 to 12");
    FAmounts[size_t(month - 1)] = value;
}

// Both year and month must match, or the claim would count towards the wrong month's limit. The
// builder meets this by choosing the summary by year and the item by month of the same post date.
void TClaimSummaryItem::AddTran(TClaimTran* claim)
{
    TESSALY_ASSERT(claim->PostDate.Year() == FYear && claim->PostDate.Month() == FMonth, "A claim joins the month of its post date");
    FTrans.push_back(claim);
}

// Claims of every status count here, so the total can be more than the approved and rejected
// amounts together.
Currency TClaimSummaryItem::TotalAmount() const
{
    Currency sum;
    for (const TClaimTran* c : FTrans)
        sum = sum + c->Amount;
    return sum;
}

int TClaimSummaryItem::ApprovedCount() const
{
    return int(std::count_if(FTrans.begin(), FTrans.end(), [](const TClaimTran* c) { return c->Status == CloudClaim::Approved; }));
}

// The calculator adds this to what payroll paid; a claim still undecided or rejected uses up no
// limit.
Currency TClaimSummaryItem::ApprovedAmount() const
{
    Currency sum;
    for (const TClaimTran* c : FTrans)
        if (c->Status == CloudClaim::Approved)
            sum = sum + c->Amount;
    return sum;
}

int TClaimSummaryItem::RejectedCount() const
{
    return int(std::count_if(FTrans.begin(), FTrans.end(), [](const TClaimTran* c) { return c->Status == CloudClaim::Rejected; }));
}

Currency TClaimSummaryItem::RejectedAmount() const
{
    Currency sum;
    for (const TClaimTran* c : FTrans)
        if (c->Status == CloudClaim::Rejected)
            sum = sum + c->Amount;
    return sum;
}

TClaimSummary::TClaimSummary(std::unique_ptr<TEmpClaim> empClaim)
    : FEmpClaim(std::move(empClaim))
{
    // Every month gets an item, with or without claims, so GetItems can dereference without a
    // check. The year comes from the member, as the constructor's argument has been moved from by
    // now.
    for (int m = 1; m <= 12; ++m)
        FItems[size_t(m - 1)] = std::make_unique<TClaimSummaryItem>(FEmpClaim->Year, m);
}

TClaimSummaryItem& TClaimSummary::GetItems(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "A month of a claim summary is 1 to 12");
    return *FItems[size_t(month - 1)];
}

TClaimSummaries TClaimSummaryBuilder::Build(const std::vector<TClaimTran*>& claims)
{
    TClaimSummaries out;
    // The map points to the summaries themselves, which stay in place when the vector of owning
    // pointers grows.
    QHash<QString, TClaimSummary*> byKey;
    for (TClaimTran* c : claims) {
        const int year = c->PostDate.Year();
        const QString code = ClaimSummaryCode(c->PICode);
        const QString key = ClaimSummaryKey(year, c->Employee, code);
        TClaimSummary* s = byKey.value(key);
        if (!s) {
            out.push_back(std::make_unique<TClaimSummary>(std::make_unique<TEmpClaim>(year, c->Employee, code)));
            s = out.back().get();
            byKey.insert(key, s);
        }
        s->GetItems(c->PostDate.Month()).AddTran(c);
    }
    // Summaries with equal year and code, such as two employees with the same claim type, stay in
    // the order in which their first claims came.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->EmpClaim().Year != b->EmpClaim().Year)
            return a->EmpClaim().Year > b->EmpClaim().Year;
        return a->EmpClaim().Code < b->EmpClaim().Code;
    });
    return out;
}

TLoader_ClaimSummary::TLoader_ClaimSummary(const IDataSnapBroker& broker)
    : FConn(DataSnapReadConnection(broker))
{
}

void TLoader_ClaimSummary::Execute(const std::vector<TClaimSummary*>& summaries) const
{
    std::vector<int> years;
    QStringList employees;
    // One employee can have several summaries, by code and by year, and one pair of employee and
    // code several years, so these two maps hold lists; the triple is unique.
    QHash<QString, std::vector<TClaimSummary*>> byEmployee, byPair;
    QHash<QString, TClaimSummary*> byTriple;
    for (TClaimSummary* s : summaries) {
        const TEmpClaim& e = s->EmpClaim();
        const QString triple = ClaimSummaryKey(e.Year, e.Employee, e.Code);
        // The map by triple holds one summary per key: a second one would take the place of the
        // first, which would then get no paid amounts.
        if (byTriple.contains(triple))
            throw EDuplicateKey(triple);
        byTriple.insert(triple, s);
        if (std::find(years.begin(), years.end(), e.Year) == years.end())
            years.push_back(e.Year);
        // This test must come before the line that fills byEmployee, because its index operator
        // creates the entry.
        if (!byEmployee.contains(e.Employee))
            employees << e.Employee;
        byEmployee[e.Employee].push_back(s);
        byPair[ClaimSummaryPair(e.Employee, e.Code)].push_back(s);
    }
    // Without employees there is no condition at all, as an IN needs at least one value.
    const auto inEmployees = [&](const QString& column) -> ISQLClausePtr {
        return employees.isEmpty() ? nullptr : std::make_shared<TSQLINPredicate>(column, employees);
    };
    const auto text = [](const IDS& ds, const char* field) {
        const IDSFieldPtr f = ds.FieldByName(QLatin1String(field));
        return f->IsNull() ? QString() : f->AsString();
    };

    {
        auto select = TSQLSelectClause::New();
        for (const char* f : { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Email" })
            select->AddField(QLatin1String(f));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
        select->SetWhere(inEmployees(QStringLiteral("Code")));
        // The lookup gives an empty list for an employee without a summary, so such a row changes
        // nothing.
        for (const IDSPtr ds = FConn->Open(select); !ds->Eof(); ds->Next())
            for (TClaimSummary* s : byEmployee.value(text(*ds, "Code"))) {
                TEmpClaim& e = s->EmpClaim();
                e.Name = text(*ds, "Name");
                e.Branch = text(*ds, "Branch");
                e.Department = text(*ds, "Department");
                e.HRGroup = text(*ds, "HRGroup");
                e.Category = text(*ds, "Category");
                e.Project = text(*ds, "Project");
                e.Job = text(*ds, "Job");
                e.Task = text(*ds, "Task");
                e.Email = text(*ds, "Email");
            }
    }
    // Used for both limit statements. Each row sets the flags as well as the amounts, so a later
    // row with a limit of 0 also ends an earlier "unlimited", and a later null ends an earlier
    // limit.
    const auto limits = [&](const ISQLSelectClausePtr& select) {
        for (const IDSPtr ds = FConn->Open(select); !ds->Eof(); ds->Next())
            for (TClaimSummary* s : byPair.value(ClaimSummaryPair(text(*ds, "Employee"), text(*ds, "Code")))) {
                TEmpClaim& e = s->EmpClaim();
                const IDSFieldPtr yearly = ds->FieldByName(QStringLiteral("YearlyLimit"));
                const IDSFieldPtr monthly = ds->FieldByName(QStringLiteral("MonthlyLimit"));
                e.YearlyUnlimited = yearly->IsNull();
                e.YearlyLimit = yearly->IsNull() ? Currency() : yearly->AsCurrency();
                e.MonthlyUnlimited = monthly->IsNull();
                e.MonthlyLimit = monthly->IsNull() ? Currency() : monthly->AsCurrency();
            }
    };
    {
        // The two tables are not joined by a condition: every selected employee is paired with
        // every claim type, and the pairs without a summary drop out in the lookup.
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("A.Code"), QStringLiteral("Employee"));
        select->AddField(QStringLiteral("B.Code"), QStringLiteral("Code"));
        select->AddField(QStringLiteral("B.YearlyLimit"), QStringLiteral("YearlyLimit"));
        select->AddField(QStringLiteral("B.MonthlyLimit"), QStringLiteral("MonthlyLimit"));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PR_CL B")));
        select->SetWhere(inEmployees(QStringLiteral("A.Code")));
        limits(select);
    }
    {
        // This must run after the claim types' limits, since the later row wins. Code is the
        // employee in this table, hence the aliases, which give the names that the shared reader
        // looks up.
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("Code"), QStringLiteral("Employee"));
        select->AddField(QStringLiteral("PICode"), QStringLiteral("Code"));
        select->AddField(QStringLiteral("YearlyLimit"));
        select->AddField(QStringLiteral("MonthlyLimit"));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_CL")));
        select->SetWhere(inEmployees(QStringLiteral("Code")));
        limits(select);
    }
    // The columns m1 to m12 tell months apart but not years, so each year needs a statement of its
    // own.
    for (const int year : years) {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("B.Employee"), QStringLiteral("Employee"));
        select->AddField(QStringLiteral("B.PICode"), QStringLiteral("Code"));
        for (int m = 1; m <= 12; ++m)
            select->AddField(QStringLiteral("SUM(CASE A.PayMonth WHEN %1 THEN B.Amount ELSE 0 END)").arg(m), QStringLiteral("m%1").arg(m));
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TSQLOperand(QStringLiteral("B.PRKey")))));
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("CL"))));
        if (!employees.isEmpty())
            where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("B.Employee"), employees));
        select->SetWhere(where);
        select->AddGroupBy(QStringLiteral("B.Employee"));
        select->AddGroupBy(QStringLiteral("B.PICode"));
        for (const IDSPtr ds = FConn->Open(select); !ds->Eof(); ds->Next()) {
            // The statement also returns the employees' other claim codes, which have no summary
            // and are skipped. A summary without a row keeps its initial zeros.
            TClaimSummary* s = byTriple.value(ClaimSummaryKey(year, text(*ds, "Employee"), text(*ds, "Code")));
            if (!s)
                continue;
            for (int m = 1; m <= 12; ++m) {
                const IDSFieldPtr f = ds->FieldByName(QStringLiteral("m%1").arg(m));
                s->EmpClaim().SetAmounts(m, f->IsNull() ? Currency() : f->AsCurrency());
            }
        }
    }
}

// Months must be taken in order because the running total carries over. With limits of 100 a month
// and 250 a year, 80 paid and 40 approved in January give 120, which is 20 over the month; 150 in
// February gives a running total of 270, 50 over the month and 20 over the year.
void TClaimSummaryCalculator::Calculate(TClaimSummary& summary)
{
    const TEmpClaim& e = summary.EmpClaim();
    Currency running;
    for (int m = 1; m <= 12; ++m) {
        TClaimSummaryItem& item = summary.GetItems(m);
        const Currency month = e.GetAmounts(m) + item.ApprovedAmount();
        running = running + month;
        item.YTD = running;
        // The excess is that of the whole year so far, not of this month alone: a further 30 in
        // March raises it from 20 to 50. Reaching the limit exactly is no excess.
        item.ExceedYearlyLimit = e.YearlyUnlimited || e.YearlyLimit >= running ? Currency() : running - e.YearlyLimit;
        item.ExceedMonthlyLimit = e.MonthlyUnlimited || e.MonthlyLimit >= month ? Currency() : month - e.MonthlyLimit;
    }
}
