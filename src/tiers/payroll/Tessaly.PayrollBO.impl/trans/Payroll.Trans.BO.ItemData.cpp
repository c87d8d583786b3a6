/*
 * Reads from the database the figures that overtime and leave items are priced with, and lays out
 * the in-memory datasets for the rate scripts. Reads of employee and PT_TRANS rows are built by
 * ItemDataSelect, while the run header in PT_PROCESS is read by plain SQL text. For an open item
 * the key from RunKeyOf comes first and is then given to RunOf, RunRows or RunSum; PayMonthDays
 * works on the TRun that RunOf filled. Nothing is kept between calls, so each read goes to the
 * database again.
 */
#include "Payroll.Trans.BO.ItemData.h"

#include "DB.Connection.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.SubProcessor.MY.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {
QString ItemDataText(const IDSPtr& rows, const char* field)
{
    const IDSFieldPtr f = rows->FieldByName(QLatin1String(field));
    return f->IsNull() ? QString() : f->AsString();
}

// A select of the builder, so that a restricted user's read connection
// reads his views of the employee tables in place of the tables; the
// conditions all hold (a null one is left out).
ISQLSelectClausePtr ItemDataSelect(std::initializer_list<const char*> fields, const ISQLClausePtr& from, std::initializer_list<ISQLClausePtr> where)
{
    auto select = TSQLSelectClause::New();
    for (const char* f : fields)
        select->AddField(QLatin1String(f));
    select->AddFrom(from);
    auto all = std::make_shared<TSQLAndBooleanExpr>();
    for (const ISQLClausePtr& condition : where)
        if (condition)
            all->Add(condition);
    select->SetWhere(all);
    return select;
}

ISQLClausePtr ItemDataTable(const QString& relation)
{
    return std::make_shared<TSQLTableClause>(relation);
}

ISQLClausePtr ItemDataEquals(const char* column, const TSQLOperand& value)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(column), value);
}
} // namespace

TPayrollItemData::TEmployeeGroup TPayrollItemData::EmployeeGroupOf(const IDBConnectionPtr& db, const QString& employee)
{
    TEmployeeGroup group;
    const IDSPtr rows = db->Open(ItemDataSelect({ "A.Wages", "B.WorkingDayPerMonth", "B.WorkingHourPerDay", "B.WagesAsOTContrib" },
        std::make_shared<TSQLInnerJoinClause>(ItemDataTable(QStringLiteral("HR_EMP A")), ItemDataTable(QStringLiteral("PR_CONTRIB B")), ItemDataEquals("A.Contrib", "B.Code")),
        { ItemDataEquals("A.Code", TValueString::New(employee)) }));
    if (rows->Eof())
        return group;
    group.Wages = rows->FieldByName(QStringLiteral("Wages"))->AsCurrency();
    group.WorkingDayPerMonth = rows->FieldByName(QStringLiteral("WorkingDayPerMonth"))->AsCurrency();
    group.WorkingHourPerDay = rows->FieldByName(QStringLiteral("WorkingHourPerDay"))->AsCurrency();
    group.WagesAsOTContrib = rows->FieldByName(QStringLiteral("WagesAsOTContrib"))->AsInteger();
    return group;
}

// With a period of 1 to 31 March, an item dated 15 February to 10 March counts through the 1st,
// and one dated 1 January to 31 December counts through both ends. One dated 5 to 20 March holds
// neither the 1st nor the 31st and is left out.
bool TPayrollItemData::FixedItemCounts(TDateTime from, TDateTime to, TDateTime start, TDateTime end)
{
    if (from.IsNull() && to.IsNull())
        return true;
    const int64_t first = from.Days(), last = to.Days();
    auto within = [&](TDateTime day) { return day.Days() >= first && day.Days() <= last; };
    return within(start) || within(end);
}

// The employee and the overtime bit are filtered by the select, the dates row by row in
// FixedItemCounts. With otOnly false the second condition is null and ItemDataSelect drops it,
// which leaves the employee test alone.
std::vector<TPayrollItemData::TFixedItem> TPayrollItemData::FixedItems(const IDBConnectionPtr& db, TFixedKind kind,
    const QString& employee, TDateTime start, TDateTime end, bool otOnly)
{
    // The table is one of two names written here, never a value.
    const ISQLSelectClausePtr select = ItemDataSelect({ "AutoKey", "PICode", "WorkUnit", "Rate", "DateFrom", "DateTo" },
        ItemDataTable(kind == TFixedKind::Allowance ? QStringLiteral("HR_EMP_AL") : QStringLiteral("HR_EMP_DE")),
        { ItemDataEquals("Code", TValueString::New(employee)),
            otOnly ? TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("ContribAttr"), cb_OT) : nullptr });
    select->AddOrderBy(QStringLiteral("AutoKey"));
    std::vector<TFixedItem> items;
    for (const IDSPtr rows = db->Open(select); !rows->Eof(); rows->Next()) {
        if (!FixedItemCounts(rows->FieldByName(QStringLiteral("DateFrom"))->AsDateTime(),
                rows->FieldByName(QStringLiteral("DateTo"))->AsDateTime(), start, end))
            continue;
        // The product stays a TBcd until the one rounding to two decimals: 1.5 units at 33.35 make
        // 50.025, which becomes 50.03, and -50.025 becomes -50.03.
        const TBcd amount = rows->FieldByName(QStringLiteral("WorkUnit"))->AsBcd() * rows->FieldByName(QStringLiteral("Rate"))->AsBcd();
        items.push_back({ ItemDataText(rows, "PICode"), amount.ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero) });
    }
    return items;
}

TPayrollItemData::TRun TPayrollItemData::RunOf(const IDBConnectionPtr& db, int64_t prKey)
{
    TRun run;
    const IDSPtr rows = db->Open(QStringLiteral("SELECT DateFrom, DateTo, PayYear, PayMonth, CutOffDay FROM PT_PROCESS WHERE PRKey = ?"),
        TDBParams { TVariant(prKey) });
    if (rows->Eof())
        return run;
    run.Found = true;
    run.DateFrom = rows->FieldByName(QStringLiteral("DateFrom"))->AsDate();
    run.DateTo = rows->FieldByName(QStringLiteral("DateTo"))->AsDate();
    run.PayYear = rows->FieldByName(QStringLiteral("PayYear"))->AsInteger();
    run.PayMonth = rows->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
    run.CutOffDay = rows->FieldByName(QStringLiteral("CutOffDay"))->AsInteger();
    return run;
}

// Gives 0 in three cases: the object has no data store, its request has no PRKey, or PRKey is
// null. The reads of a run then use that 0 as a key like any other.
int64_t TPayrollItemData::RunKeyOf(IBO& bo)
{
    const auto store = bo.DataStore();
    const TVariant* prKey = store ? store->Rows()->Params().Find(QStringLiteral("PRKey")) : nullptr;
    return prKey && !prKey->IsNull() ? prKey->AsInt64() : 0;
}

// The range is calculated before its total is read. With a cut-off day of 31, April gives 30 days
// and February 2024 gives 29.
int TPayrollItemData::PayMonthDays(const TRun& run)
{
    const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(run.PayYear, run.PayMonth);
    range->Calculate(run.CutOffDay);
    return range->GetTotalDays();
}

// 15 February 2024 gives 1 and 29 February.
void TPayrollItemData::MonthOf(TDateTime date, TDateTime& start, TDateTime& end)
{
    start = TDateTime::EncodeDate(date.Year(), date.Month(), 1);
    end = TDateTime::EncodeDate(date.Year(), date.Month(), date.ToDate().daysInMonth());
}

int TPayrollItemData::DaysInMonthOf(TDateTime date)
{
    return date.ToDate().daysInMonth();
}

std::vector<TPayrollItemData::TRunRow> TPayrollItemData::RunRows(const IDBConnectionPtr& db, int64_t prKey, const QString& employee,
    const QString& piType)
{
    // An item type such as "AL" adds one equality test. An empty piType adds two other tests
    // instead, the overtime bit and the exclusion of "OT". A place not needed stays null and is
    // dropped by ItemDataSelect.
    const ISQLSelectClausePtr select = ItemDataSelect({ "TransKey", "PIType", "PICode", "Amount" }, ItemDataTable(QStringLiteral("PT_TRANS")),
        { ItemDataEquals("PRKey", TValueInt64::New(prKey)), ItemDataEquals("Employee", TValueString::New(employee)),
            piType.isEmpty() ? TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("ContribAttr"), cb_OT)
                             : ItemDataEquals("PIType", TValueString::New(piType)),
            piType.isEmpty() ? std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("PIType"), TValueString::New(QStringLiteral("OT"))) : nullptr });
    select->AddOrderBy(QStringLiteral("AutoKey"));
    std::vector<TRunRow> out;
    for (const IDSPtr rows = db->Open(select); !rows->Eof(); rows->Next())
        out.push_back({ ItemDataText(rows, "PIType").trimmed(), ItemDataText(rows, "PICode"),
            rows->FieldByName(QStringLiteral("Amount"))->AsCurrency() });
    return out;
}

Currency TPayrollItemData::RunSum(const IDBConnectionPtr& db, int64_t prKey, const QString& employee, const QString& piType)
{
    // No plain field is listed because the sum is the only column; a plain one beside it would
    // call for a GROUP BY.
    auto select = ItemDataSelect({}, ItemDataTable(QStringLiteral("PT_TRANS")),
        { ItemDataEquals("PRKey", TValueInt64::New(prKey)), ItemDataEquals("PIType", TValueString::New(piType)),
            ItemDataEquals("Employee", TValueString::New(employee)) });
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>("Amount"), QStringLiteral("Amount"));
    const IDSPtr rows = db->Open(select);
    // SUM over no rows still returns one row, holding null, so the null test is what turns a run
    // without such rows into zero.
    return rows->Eof() || rows->Field(0)->IsNull() ? Currency() : rows->Field(0)->AsCurrency();
}

IMemDataSetPtr TPayrollItemData::NewOvertimeBaseDS(const IDBConnectionPtr& db)
{
    // The pay run's own shape, so a pay-rate script reads the same dataset
    // from an item as from a run.
    return TPayroll_Sub_Processor_Overtime::NewOTContribDS(db ? TDBBroker::New(db) : nullptr);
}

IMemDataSetPtr TPayrollItemData::NewLeaveAllowanceDS(const IDBConnectionPtr& db)
{
    TFieldDef piCode { QStringLiteral("PICode"), TFieldType::String, 20 };
    TFieldDef amount { QStringLiteral("Amount"), TFieldType::Decimal, 0, 18, 2 };
    if (db)
        for (const TFieldDef& d : TDBBroker::New(db)->GetFieldDefs(QStringLiteral("HR_EMP_AL"))) {
            // Names are matched in any letter case, and a column that is not found keeps the
            // default set above. Amount takes its precision from Rate but keeps two decimals,
            // since it holds amounts already rounded: a Rate of 15 digits with 4 decimals gives an
            // Amount of 15 digits with 2.
            if (d.Name.compare(u"PICode", Qt::CaseInsensitive) == 0)
                piCode.Size = d.Size;
            else if (d.Name.compare(u"Rate", Qt::CaseInsensitive) == 0)
                amount.Precision = d.Precision;
        }
    auto ds = TMemDataSet::New(QStringLiteral("AllowanceDS"));
    ds->AddFields({ piCode, amount, TFieldDef { QStringLiteral("IsDefault"), TFieldType::Boolean } });
    return ds;
}
