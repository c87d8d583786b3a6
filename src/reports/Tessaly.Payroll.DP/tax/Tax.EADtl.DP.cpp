/*
 * Builds a month-by-month listing for one year in three stages. The selected employees go into
 * T_Emp; CreateItems, supplied by a year class, then queries pay lines, exemptions and relief
 * claims and appends items to FItems; Process sorts those items and turns them into linked data
 * sets in one pass. The stages depend on that order, since the queries join T_Emp and the grouping
 * counts on the items of one employee and column lying side by side. FKeyTables is filled in
 * DefineTables and read by FillEmployees, so the tables must be defined before Process runs.
 */
#include "Tax.EADtl.DP.h"

#include <algorithm>
#include <set>

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.Tax.Relief.DB.h"
#include "Payroll.Reach.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

namespace {

// The lists in the order their filters apply: parameter, code table,
// employee column.
struct TEADtlList {
    const char* Parameter;
    const char* Table;
    const char* Column;
};
// A list without codes gets no key table in DefineTables, so FillEmployees numbers its K aliases
// over the lists in use: with just Branch and Job given, Branch is K1 and Job is K2.
constexpr TEADtlList kEADtlLists[] = { { "Employee", "HR_EMP", "Code" }, { "Branch", "HR_BRANCH", "Branch" },
    { "Department", "HR_DEPARTMENT", "Department" }, { "Group", "HR_GROUP", "HRGroup" }, { "Category", "HR_CATEGORY", "Category" },
    { "Project", "HR_PROJECT", "Project" }, { "Job", "HR_JOB", "Job" }, { "Task", "HR_TASK", "Task" } };

// Caption points at the resource string instead of holding words, so the text is loaded when
// Process runs.
struct TEADtlCaption {
    const char* PIType;
    const TResStr* Caption;
};
// A type missing here is no error: Process then shows the type itself as the caption. "TX" and
// "TD" are the types CollectExemptions and CollectReliefs give their items.
const TEADtlCaption kEADtlCaptions[] = { { "WA", &rc_Wages }, { "AL", &rc_Allowance }, { "OT", &rc_Overtime }, { "CO", &rc_Commission },
    { "DT", &rc_DirectorFees }, { "BO", &rc_Bonus }, { "PL", &rc_PaidLeave }, { "RC", &rc_Compensation }, { "DE", &rc_Deduction },
    { "TP", &rc_CP38 }, { "UL", &rc_UnpaidLeave }, { "TB", &rc_TaxBenefit }, { "TD", &rc_OptionalTaxRelief }, { "EW", &rc_EPFNormal },
    { "EA", &rc_EPFAdditional }, { "SE", &rc_SOCSO }, { "IE", &rc_EIS }, { "PC", &rc_PCBNormal }, { "PA", &rc_PCBAdditional },
    { "TX", &rc_TaxExemptedAllowance }, { "XC", &rc_TaxExemptedCompensation } };

// Width of the PICaption field; Process cuts a longer caption to it before storing.
constexpr int kEADtlCaptionSize = 40;
constexpr int kEADtlColSize = 20;

// The same name serves as alias in CollectRule's statement, as the field DSToItem reads and as the
// column of both detail sets, such as M3 for month 3. These places have to agree.
QString MonthField(int month) { return QStringLiteral("M%1").arg(month); }

// The boxes whose amounts the listing does not split by pay-item code.
const QStringList kEADtlBoxesWithoutCode { "B_6", "D_1", "D_2", "E_1_2", "E_2", "F_1" };

template <class T, class... A>
std::shared_ptr<T> EADtlClause(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

QStringList EADtlTexts(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}

// The listing's name of an EA box: "B_1_a" is column "B-1-a".
QString EADtlColumn(const char* box) { return QString::fromLatin1(box).replace(u'_', u'-'); }

} // namespace

Currency TEADtlItem::GetAmounts(int month) const
{
    // std::array checks no index given in brackets, so month 0 or 13 has to be stopped here.
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1").arg(month));
    // The array counts from 0: month 12 sits at index 11.
    return FAmounts[month - 1];
}

void TEADtlItem::SetAmounts(int month, Currency value)
{
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1").arg(month));
    FAmounts[month - 1] = value;
}

// Looks at the twelve months one by one, not at their sum: 100 in month 1 and -100 in month 2 is
// not zero, so such an item is still listed, with a total of 0.
bool TEADtlItem::IsZero() const
{
    return std::all_of(FAmounts.begin(), FAmounts.end(), [](Currency a) { return a.IsZero(); });
}

// CollectRule joins whatever table a rule's Entry names, so a new rule on an entry table absent
// from this list needs that table added here.
TDBReach TDP_Tax_EADtl::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_TRANS_OB"), QStringLiteral("PT_AL"), QStringLiteral("PT_DE") });
}

QString TDP_Tax_EADtl::GetTitle() { return QString::number(GetParams().AsInteger(QStringLiteral("Year"))); }

void TDP_Tax_EADtl::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    // An empty list is the default and narrows nothing, so a run with just the year set covers
    // every employee of HR_EMP.
    for (const auto& l : kEADtlLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
}

void TDP_Tax_EADtl::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // Without the clear, a second run would join the key tables of the run before as well.
    FKeyTables.clear();
    for (const auto& l : kEADtlLists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Column), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

// Each key table is an inner join, so the lists narrow one another: codes in both Branch and Job
// leave the employees that match both. An employee whose column is null drops out as soon as that
// list has codes.
void TDP_Tax_EADtl::FillEmployees(const IDBConnectionPtr& connection)
{
    QString sql = InsertInto(T_Emp, { "Code", "Name" }) + QStringLiteral("SELECT A.Code, A.Name FROM HR_EMP A");
    int alias = 0;
    for (const auto& [column, table] : FKeyTables)
        sql += QStringLiteral(" INNER JOIN %1 K%2 ON K%2.Code = A.%3").arg(table).arg(++alias).arg(column);
    connection->Execute(sql);
}

// The two detail sets share this layout; perItem adds the caption and code that tell the items of
// a column apart. Employee, code and amounts take their definitions from PT_TRANS, so they hold
// what that table holds.
IMemDataSetPtr TDP_Tax_EADtl::NewDetail(const IDBConnectionPtr& connection, const QString& name, bool perItem) const
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    ds->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Employee")));
    ds->AddField(NewFieldDef(QStringLiteral("Col"), TFieldType::String, kEADtlColSize));
    if (perItem) {
        ds->AddField(NewFieldDef(QStringLiteral("PICaption"), TFieldType::String, kEADtlCaptionSize));
        ds->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("PICode")));
    }
    for (int m = 1; m <= 12; ++m)
        ds->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount"), MonthField(m)));
    ds->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount"), QStringLiteral("Total")));
    return ds;
}

// Reads from the current row and does not go back to the first, so a freshly opened data set is
// expected. The fields are found by name, which lets a query order its columns freely.
void TDP_Tax_EADtl::DSToItem(IDS& dataset, const QString& column)
{
    for (; !dataset.Eof(); dataset.Next()) {
        auto item = std::make_unique<TEADtlItem>();
        item->SetEmployee(dataset.FieldByName(QStringLiteral("Employee"))->AsString());
        item->SetColumn(column);
        // Trimmed because the caption lookup and the type tests of ShownCode compare the bare
        // text.
        item->SetPIType(dataset.FieldByName(QStringLiteral("PIType"))->AsString().trimmed());
        item->SetPICode(dataset.FieldByName(QStringLiteral("PICode"))->AsString());
        for (int m = 1; m <= 12; ++m)
            item->SetAmounts(m, dataset.FieldByName(MonthField(m))->AsCurrency());
        AddItem(std::move(item));
    }
}

// Runs one statement per rule and lets the database spread the amounts over twelve month columns.
// Two rules of the same box give separate items, which Process later adds up in one "Detail1" row.
void TDP_Tax_EADtl::CollectRule(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRule& rule)
{
    // The same pay lines as the box's rule, kept apart by type (and code)
    // and by the pay month of their run.
    const bool byCode = !kEADtlBoxesWithoutCode.contains(QString::fromLatin1(rule.Box));
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.PIType"));
    // The typed null keeps a PICode column in the result, so DSToItem can read it by name for
    // every box.
    select->AddField(byCode ? QStringLiteral("B.PICode") : QStringLiteral("CAST(NULL AS VARCHAR(20))"), QStringLiteral("PICode"));
    // A line of 500 paid in month 3 adds 500 to M3 and 0 to the other eleven sums; with Negate it
    // adds -500 to M3.
    for (int m = 1; m <= 12; ++m)
        select->AddField(EADtlClause<TSQLField_Aggregate_Sum>(
                             QStringLiteral("CASE A.PayMonth WHEN %1 THEN %2 ELSE 0 END").arg(m).arg(QLatin1String(rule.Negate ? "-B.Amount" : "B.Amount"))),
            MonthField(m));
    ISQLClausePtr from = EADtlClause<TSQLInnerJoinClause>(EADtlClause<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        EADtlClause<TSQLTableClause>(QStringLiteral("PT_TRANS B")), EADtlClause<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"));
    // As an inner join this drops pay lines that have no row in the entry table, before the
    // entry's condition is even tested.
    if (rule.Entry.Table)
        from = EADtlClause<TSQLInnerJoinClause>(from,
            EADtlClause<TSQLTableClause>(QStringLiteral("%s D"), QStringList { CheckSQLIdentifier(QString::fromLatin1(rule.Entry.Table)) }),
            EADtlClause<TSQLEqualsPredicate>("B.TransKey", "D.TransKey"));
    from = EADtlClause<TSQLInnerJoinClause>(from, EADtlClause<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        EADtlClause<TSQLEqualsPredicate>("B.Employee", "C.Code"));
    select->AddFrom(from);

    const auto where = EADtlClause<TSQLAndBooleanExpr>();
    where->Add(EADtlClause<TSQLEqualsPredicate>("A.PayYear", TValueInteger::New(year)));
    where->Add(EADtlClause<TSQLINPredicate>(QStringLiteral("B.PIType"), EADtlTexts(rule.PITypes)));
    if (!rule.PICodes.empty())
        where->Add(EADtlClause<TSQLINPredicate>(QStringLiteral("B.PICode"), EADtlTexts(rule.PICodes)));
    if (rule.ContribBits != 0)
        where->Add(TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), rule.ContribBits));
    if (rule.Entry.Table) {
        const QString column = QStringLiteral("D.") + CheckSQLIdentifier(QString::fromLatin1(rule.Entry.Column));
        // A null entry column meets neither condition in SQL, so such a line is left out whether
        // Equal is set or not.
        if (rule.Entry.Equal)
            where->Add(EADtlClause<TSQLEqualsPredicate>(column, TValueInteger::New(rule.Entry.Value)));
        else
            where->Add(EADtlClause<TSQLNotEqualsPredicate>(column, TValueInteger::New(rule.Entry.Value)));
    }
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee")).AddGroupBy(QStringLiteral("B.PIType"));
    // Has to follow the same switch as the selected field: a code selected but not grouped would
    // make the statement invalid, and one grouped but not selected would split the item into
    // unexplained parts.
    if (byCode)
        select->AddGroupBy(QStringLiteral("B.PICode"));
    const IDSPtr rows = connection->Open(select);
    DSToItem(*rows, EADtlColumn(rule.Box));
}

// Makes a pair of items from one row, so the exempt amount moves between two columns and the pair
// adds up to zero. With 200 in AllowableN and 50 in AllowableA, F-1 gets 250 and B-1-c-2 gets
// -250.
void TDP_Tax_EADtl::CollectExemptions(const IDBConnectionPtr& connection, int year)
{
    // The exempt part of each allowance code, month by month, shown under
    // F-1 and taken off B-1-c-2.
    const IMemDataSetPtr rows = TTaxExemptionDB::GetAsMemDS(connection, year, T_Emp);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto exempt = std::make_unique<TEADtlItem>();
        exempt->SetEmployee(rows->FieldByName(QStringLiteral("Employee"))->AsString());
        exempt->SetColumn(QStringLiteral("F-1"));
        exempt->SetPIType(QStringLiteral("TX"));
        exempt->SetPICode(rows->FieldByName(QStringLiteral("Code"))->AsString());
        // Copied once employee, type and code are set, so the two items differ in column and sign
        // alone.
        auto taken = std::make_unique<TEADtlItem>(*exempt);
        taken->SetColumn(QStringLiteral("B-1-c-2"));
        for (int m = 1; m <= 12; ++m) {
            const Currency a = rows->FieldByName(QStringLiteral("M%1AllowableN").arg(m))->AsCurrency()
                + rows->FieldByName(QStringLiteral("M%1AllowableA").arg(m))->AsCurrency();
            exempt->SetAmounts(m, a);
            taken->SetAmounts(m, -a);
        }
        AddItem(std::move(exempt));
        AddItem(std::move(taken));
    }
}

void TDP_Tax_EADtl::CollectReliefs(const IDBConnectionPtr& connection, int year)
{
    // Claims are shown with the sign of a tax deduction, negative.
    const IMemDataSetPtr rows = TTaxReliefDB::GetAsMemDS(connection, year, T_Emp);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        auto claim = std::make_unique<TEADtlItem>();
        claim->SetEmployee(rows->FieldByName(QStringLiteral("Employee"))->AsString());
        claim->SetColumn(QStringLiteral("D-5-a"));
        claim->SetPIType(QStringLiteral("TD"));
        claim->SetPICode(rows->FieldByName(QStringLiteral("Code"))->AsString());
        // A claim of 300 with an adjustment of 50 is stored as -350.
        for (int m = 1; m <= 12; ++m)
            claim->SetAmounts(m, -(rows->FieldByName(QStringLiteral("M%1Claimable").arg(m))->AsCurrency()
                                     + rows->FieldByName(QStringLiteral("M%1LastAccumAdj").arg(m))->AsCurrency()));
        AddItem(std::move(claim));
    }
}

// The order of collecting shows only among items of the same employee and column, which the stable
// sort in Process leaves as they were appended.
void TDP_Tax_EADtl::CreateItemsOf(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules)
{
    for (const auto& rule : rules)
        CollectRule(connection, year, rule);
    CollectExemptions(connection, year);
    CollectReliefs(connection, year);
}

bool TDP_Tax_EADtl::ItemBefore(const TEADtlItem& a, const TEADtlItem& b)
{
    if (a.GetEmployee() != b.GetEmployee())
        return QString::localeAwareCompare(a.GetEmployee(), b.GetEmployee()) < 0;
    if (a.GetColumn() != b.GetColumn())
        return QString::localeAwareCompare(a.GetColumn(), b.GetColumn()) < 0;
    // Items of one employee and column count as equal, which keeps a strict ordering for the sort.
    return false;
}

// The three lists share one map because ShownCode looks a code up without knowing which list it
// came from.
QHash<QString, QString> TDP_Tax_EADtl::TaxItemAliases(int year)
{
    QHash<QString, QString> aliases;
    for (const IXMLTaxitemsTypePtr& list :
        { TMY_Payroll_TaxItem::GetTaxAllowanceXML(year), TMY_Payroll_TaxItem::GetTaxBenefitXML(year), TMY_Payroll_TaxItem::GetTaxDeductionXML(year) })
        for (int i = 0; i < list->Count(); ++i) {
            const IXMLTaxitemTypePtr item = list->Get_Taxitem(i);
            const QString id = item->Get_Id();
            // Inserting a repeated id would silently replace the first alias, so the run stops
            // instead.
            if (aliases.contains(id))
                throw EDuplicateKey(id);
            aliases.insert(id, item->Get_Alias());
        }
    return aliases;
}

// An item of another type, such as "AL", keeps its code even when a tax item happens to have the
// same id. A tax item without an alias entry falls back to its code too.
QString TDP_Tax_EADtl::ShownCode(const QString& piType, const QString& piCode, const QHash<QString, QString>& aliases)
{
    if (piType == QLatin1String("TX") || piType == QLatin1String("TB") || piType == QLatin1String("TD")) {
        const auto alias = aliases.constFind(piCode);
        if (alias != aliases.constEnd())
            return *alias;
    }
    return piCode;
}

void TDP_Tax_EADtl::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // A processor run again lists its own items once, not the last run's too.
    FItems.clear();

    // Must come before CreateItems, whose statements join T_Emp and would find nobody in an empty
    // table.
    FillEmployees(connection);
    const IMemDataSetPtr detail1 = NewDetail(connection, QStringLiteral("Detail1"), false);
    FDtl1Dsr = TDataSourceFactory::New(detail1);
    const IMemDataSetPtr detail2 = NewDetail(connection, QStringLiteral("Detail2"), true);

    CreateItems(connection, year);
    // Grouping below compares an item with the one before it, so without the sort one employee and
    // column could end up in several "Detail1" rows.
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return ItemBefore(*a, *b); });

    QHash<QString, QString> captions;
    for (const auto& c : kEADtlCaptions)
        captions.insert(QLatin1String(c.PIType), LoadResString(*c.Caption));
    const QHash<QString, QString> aliases = TaxItemAliases(year);
    const int codeSize = detail2->FieldByName(QStringLiteral("PICode"))->Def().Size;

    // One pass: a "Detail1" row gathers the items of one employee and
    // column, which the sort put next to each other.
    std::set<QString> listed;
    QString lastKey;
    std::array<Currency, 13> columnSums {}; // months 1 .. 12, then the total
    bool pending = false;
    // Writes the gathered sums into the open "Detail1" row and posts it. With no row open, as
    // before the first item, it does nothing.
    const auto postColumn = [&] {
        if (!pending)
            return;
        for (int m = 1; m <= 12; ++m)
            detail1->SetValue(MonthField(m), TVariant(columnSums[m - 1]));
        detail1->SetValue(QStringLiteral("Total"), TVariant(columnSums[12]));
        detail1->Post();
        pending = false;
    };
    for (const auto& item : FItems) {
        // Skipped before the employee is noted in listed, so someone with nothing but zero items
        // does not appear in "Main" either.
        if (item->IsZero())
            continue;
        listed.insert(item->GetEmployee());
        // A new key closes the row of the last column and opens the next one. The sums start again
        // from zero there.
        const QString key = item->GetEmployee() + u',' + item->GetColumn();
        if (key != lastKey) {
            postColumn();
            detail1->Append();
            detail1->SetValue(QStringLiteral("Employee"), TVariant(item->GetEmployee()));
            detail1->SetValue(QStringLiteral("Col"), TVariant(item->GetColumn()));
            columnSums = {};
            pending = true;
            lastKey = key;
        }
        detail2->Append();
        detail2->SetValue(QStringLiteral("Employee"), TVariant(item->GetEmployee()));
        detail2->SetValue(QStringLiteral("Col"), TVariant(item->GetColumn()));
        detail2->SetValue(QStringLiteral("PICaption"), TVariant(captions.value(item->GetPIType(), item->GetPIType()).left(kEADtlCaptionSize)));
        // A column not split by code leaves the code empty (null).
        if (!item->GetPICode().isEmpty())
            detail2->SetValue(QStringLiteral("PICode"), TVariant(ShownCode(item->GetPIType(), item->GetPICode(), aliases).left(codeSize)));
        Currency total;
        for (int m = 1; m <= 12; ++m) {
            const Currency a = item->GetAmounts(m);
            // Items of 100 and 50 in month 1 give two "Detail2" rows and one "Detail1" row with
            // 150 in M1.
            columnSums[m - 1] += a;
            detail2->SetValue(MonthField(m), TVariant(a));
            total += a;
        }
        columnSums[12] += total;
        detail2->SetValue(QStringLiteral("Total"), TVariant(total));
        detail2->Post();
    }
    // The last column has no following key to close it.
    postColumn();

    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"), QStringLiteral("SELECT Code AS Employee, Name FROM %1").arg(T_Emp));
    // Next is called only when the row is kept: the loop counts on Delete leaving the cursor on
    // the row that follows.
    for (main->First(); !main->Eof();)
        if (listed.count(main->FieldByName(QStringLiteral("Employee"))->AsString()))
            main->Next();
        else
            main->Delete();
    main->Sort(QStringLiteral("Name"));

    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    PublishParams();
    const IDataSourcePtr source = GetMainDataSource();
    // Main is added before this, as the details hang on its data source.
    LinkDetail(detail1, source, QStringLiteral("Employee"), QStringLiteral("Employee;Col"));
    items.Add(QStringLiteral("Detail1"), detail1);
    // Follows the current "Detail1" row by employee and column together, so it shows just the
    // items that make up that row.
    LinkDetail(detail2, FDtl1Dsr, QStringLiteral("Employee;Col"), QStringLiteral("Employee;Col;PICaption"));
    items.Add(QStringLiteral("Detail2"), detail2);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
}
