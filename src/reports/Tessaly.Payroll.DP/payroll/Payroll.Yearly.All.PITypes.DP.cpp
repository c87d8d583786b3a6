#include "Payroll.Yearly.All.PITypes.DP.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Yearly.DP.h"
#include "Payroll.WorkTables.h"

namespace {

struct TAllPIType {
    int Group;
    int Seq;
    const char* PIType;
    const TResStr* Description;
};
const TAllPIType kAllPITypes[] = { { 0, 1, "WA", &rc_Wages }, { 0, 2, "AL", &rc_Allowance }, { 0, 3, "OT", &rc_Overtime },
    { 0, 4, "CO", &rc_Commission }, { 0, 5, "CL", &rc_Claim }, { 0, 6, "PL", &rc_PaidLeave }, { 0, 7, "DT", &rc_DirectorFee }, { 0, 8, "BO", &rc_Bonus },
    { 0, 9, "AA", &rc_AdvancePaid }, { 0, 10, "CP", &rc_Compensation }, { 1, 1, "LO", &rc_Loan }, { 1, 2, "DE", &rc_Deduction },
    { 1, 3, "TP", &rc_CP38 }, { 1, 4, "UL", &rc_UnpaidLeave }, { 1, 5, "AD", &rc_AdvanceDeduct }, { 1, 6, "EE", &rc_EmployeeEPF },
    { 1, 7, "SE", &rc_EmployeeSOCSO }, { 1, 8, "PC", &rc_PCBNormal }, { 1, 9, "PA", &rc_PCBAdditional }, { 1, 10, "PB", &rc_PCBBonus },
    { 1, 11, "PD", &rc_PCBDirector }, { 1, 12, "IE", &rc_EmployeeEIS }, { 2, 1, "TB", &rc_TaxBenefit }, { 2, 2, "TD", &rc_OptionalTaxRelief },
    { 3, 1, "ER", &rc_EmployerEPF }, { 3, 2, "SR", &rc_EmployerSOCSO }, { 3, 3, "IR", &rc_EmployerEIS }, { 4, 1, "GN", &rc_GrossNetPay },
    { 4, 2, "AJ", &rc_Adjustment }, { 4, 3, "NP", &rc_NetPay } };

// The group fields in the order of "Main", each with the column of the
// employee table (H) or of the item (A) in the inner selects.
constexpr const char* kAllPITypesGroups[] = { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
// The first six are the employee's (T_Emp's columns in this order), the
// others the item's.
constexpr size_t kAllPITypesEmployeeGroups = 6;

// A group's text as the engine's GROUP BY takes it: null, or its UTF-8
// bytes without trailing blanks (texts that differ only in trailing blanks
// are one group; which of them its row shows the engine leaves open, here
// the first one read).
struct TGroupText {
    bool Null = true;
    QByteArray Key;
    QString Text;
};

TGroupText GroupText(const IDSField& field)
{
    TGroupText t;
    if (field.IsNull())
        return t;
    t.Null = false;
    t.Text = field.AsString();
    t.Key = t.Text.toUtf8();
    while (t.Key.endsWith(' '))
        t.Key.chop(1);
    return t;
}

// The engine's order of texts: nulls first, then by code point (the order
// of the UTF-8 bytes), the shorter padded with blanks ("A\t" before "A").
int EngineTextOrder(const TGroupText& a, const TGroupText& b)
{
    if (a.Null || b.Null)
        return a.Null == b.Null ? 0 : (a.Null ? -1 : 1);
    const qsizetype common = std::min(a.Key.size(), b.Key.size());
    if (const int c = std::memcmp(a.Key.constData(), b.Key.constData(), size_t(common)); c != 0)
        return c < 0 ? -1 : 1;
    const bool aLonger = a.Key.size() > b.Key.size();
    const QByteArray& longer = aLonger ? a.Key : b.Key;
    for (qsizetype i = common; i < longer.size(); ++i)
        if (const auto c = uchar(longer[i]); c != ' ')
            return (c < ' ') == aLonger ? -1 : 1;
    return 0;
}

// A sum that, as the engine's, overflows rather than wraps.
void AddTo(int64_t& sum, int64_t value)
{
    if (__builtin_add_overflow(sum, value, &sum))
        throw EOverflow(QStringLiteral("sum"));
}

// The distinct tuples of group texts, numbered in the order first met.
class TGroupTuples {
public:
    int Id(std::vector<TGroupText> texts)
    {
        QByteArray key;
        for (const TGroupText& t : texts) {
            key += t.Null ? '0' : '1';
            if (!t.Null)
                key += QByteArray::number(t.Key.size()) + ':' + t.Key;
        }
        if (const auto it = FIds.constFind(key); it != FIds.cend())
            return *it;
        FIds.insert(key, int(FTuples.size()));
        FTuples.push_back(std::move(texts));
        return int(FTuples.size()) - 1;
    }
    const std::vector<TGroupText>& Tuple(int id) const { return FTuples[size_t(id)]; }
    int Count() const { return int(FTuples.size()); }
    // Each tuple's place in the engine's order of its texts, field by field.
    std::vector<int> Ranks() const
    {
        std::vector<int> order(FTuples.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const auto& x = FTuples[size_t(a)];
            const auto& y = FTuples[size_t(b)];
            for (size_t i = 0; i < x.size(); ++i)
                if (const int c = EngineTextOrder(x[i], y[i]); c != 0)
                    return c < 0;
            return false;
        });
        std::vector<int> rank(FTuples.size());
        for (size_t i = 0; i < order.size(); ++i)
            rank[size_t(order[i])] = int(i);
        return rank;
    }

private:
    QHash<QByteArray, int> FIds;
    std::vector<std::vector<TGroupText>> FTuples;
};

} // namespace

TDBReach TDP_Payroll_Yearly_All_PITypes::Reach() const
{
    return TDP_PayrollSelection::Reach().Reads({ QStringLiteral("PT_TRANS"), QStringLiteral("PT_WA"), QStringLiteral("PT_AL"), QStringLiteral("PT_OT"), QStringLiteral("PT_CO"), QStringLiteral("PT_CL"), QStringLiteral("PT_DE"), QStringLiteral("PT_TB"), QStringLiteral("PT_TD") });
}

void TDP_Payroll_Yearly_All_PITypes::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollSelection::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0)).Add(QStringLiteral("Month"), TValueInteger::New(0));
    AddSelectionParams(params);
    params.Add(QStringLiteral("GroupBy"), TValueString::New())
        .Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("T_Emp"), TValueString::New())
        .Add(kDPMasterOnlyParam, TValueBoolean::New(false));
}

void TDP_Payroll_Yearly_All_PITypes::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYearMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    TDP_PayrollSelection::DoExecute(broker);
}

void TDP_Payroll_Yearly_All_PITypes::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::DefineTables(broker, connection);
    DefineSelectionTables(connection);
    T_Process = TempTable().Take(connection, PayrollWork::Runs);
    T_PIType = TempTable().Take(connection, PayrollWork::YearlyItemTypes);
    T_PICode = TempTable().Take(connection, PayrollWork::YearlyItemCodes);
    GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
}

void TDP_Payroll_Yearly_All_PITypes::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::BeforeProcess(broker, connection);
    const QDate last(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")), 1);
    FMonths.assign(12, QDate());
    for (int i = 11; i >= 0; --i)
        FMonths[size_t(i)] = last.addMonths(i - 11);
    FGroupBy.SetDelimiter(u';');
    FGroupBy.SetItems(GetParams().AsString(QStringLiteral("GroupBy")));
}

QString TDP_Payroll_Yearly_All_PITypes::ItemFilters(const QString& a) const
{
    return ListFilter(QStringLiteral("Project"), a + QStringLiteral(".Project")) + ListFilter(QStringLiteral("Job"), a + QStringLiteral(".Job"))
        + ListFilter(QStringLiteral("Task"), a + QStringLiteral(".Task"));
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_Process(const IDBConnectionPtr& connection)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PRKey, PRMonth) SELECT PRKey, PayYear * 100 + PayMonth FROM PT_PROCESS "
                                       "WHERE PayYear * 100 + PayMonth BETWEEN ? AND ?")
                            .arg(T_Process),
        { Period(0), Period(11) });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_Emp(const IDBConnectionPtr& connection)
{
    // Each employee once, asked whether a run of the window has an item of
    // his: a DISTINCT over the window's items sorted every item with the
    // employee's name and codes, some 2 s a thousand employees. The lists
    // chosen are asked first, a list of employees by key: a batch of a few
    // employees of a large company asks the window's runs of them alone.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, Name, Branch, Department, HRGroup, Category) "
                                       "SELECT C.Code, C.Name, C.Branch, C.Department, C.HRGroup, C.Category FROM %2 WHERE 1 = 1")
                            .arg(T_Emp, EmployeeTable(QStringLiteral("C")))
        + ListFilter(QStringLiteral("Employee"), QStringLiteral("C.Code")) + ListFilter(QStringLiteral("Branch"), QStringLiteral("C.Branch"))
        + ListFilter(QStringLiteral("Department"), QStringLiteral("C.Department")) + ListFilter(QStringLiteral("Group"), QStringLiteral("C.HRGroup"))
        + ListFilter(QStringLiteral("Category"), QStringLiteral("C.Category"))
        + QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE B.Employee = C.Code%2)")
              .arg(T_Process, ItemFilters(QStringLiteral("B"))));
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PIType(const IDBConnectionPtr& connection, const QString& piType, const QString& description, int piGroup,
    int piSeq)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, Description, PIGroup, PISeq) VALUES (?, ?, ?, ?)").arg(T_PIType),
        { piType, description.left(60), piGroup, piSeq });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PICode(const IDBConnectionPtr& connection, const QString& piType, const QString& codeTable)
{
    connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, PICode, Description) SELECT CAST(? AS CHAR(2)), Code, Description FROM %2").arg(T_PICode, codeTable),
        { piType });
}

void TDP_Payroll_Yearly_All_PITypes::Pump_T_PICode_From_TaxItems(const IDBConnectionPtr& connection, const QString& piType, bool benefits)
{
    // The statute years of the window's first and last month: an id in both
    // keeps the earlier year's alias.
    std::set<QString> added;
    QList<int> years { FMonths.front().year() };
    if (FMonths.back().year() != years.front())
        years << FMonths.back().year();
    for (int year : years) {
        const IXMLTaxitemsTypePtr items = benefits ? TMY_Payroll_TaxItem::GetTaxBenefitXML(year) : TMY_Payroll_TaxItem::GetTaxDeductionXML(year);
        for (int i = 0; i < items->Count(); ++i) {
            const IXMLTaxitemTypePtr item = items->Get_Taxitem(i);
            if (added.insert(item->Get_Id()).second)
                connection->Execute(QStringLiteral("INSERT INTO %1 (PIType, PICode, Description) VALUES (?, ?, ?)").arg(T_PICode),
                    { piType, item->Get_Id(), item->Get_Alias() });
        }
    }
}

QString TDP_Payroll_Yearly_All_PITypes::GroupFields(const IDBConnectionPtr& connection) const
{
    QStringList fields;
    for (const char* name : kAllPITypesGroups) {
        const QString n = QLatin1String(name);
        if (FGroupBy.Contains(n))
            fields << n;
        else
            fields << QStringLiteral("CAST(NULL AS VARCHAR(%1)) AS %2")
                          .arg(ColumnSize(connection, QStringLiteral("HR_EMP"), n == QLatin1String("Employee") ? QStringLiteral("Code") : n))
                          .arg(n);
    }
    return fields.join(QStringLiteral(", "));
}

QString TDP_Payroll_Yearly_All_PITypes::GroupColumns() const
{
    QStringList columns;
    for (const char* name : kAllPITypesGroups)
        if (FGroupBy.Contains(QLatin1String(name)))
            columns << QLatin1String(name);
    return columns.isEmpty() ? QString() : QStringLiteral(", ") + columns.join(QStringLiteral(", "));
}

namespace {

// The entry tables of the five kinds whose lines have work units.
constexpr std::pair<const char*, const char*> kAllPITypesEntryTables[] = { { "WA", "PT_WA" }, { "AL", "PT_AL" }, { "OT", "PT_OT" }, { "CO", "PT_CO" },
    { "DE", "PT_DE" } };

// A code as the engine matches it, without trailing blanks.
QString AllPITypesUnpadded(QString code)
{
    while (code.endsWith(u' '))
        code.chop(1);
    return code;
}

// The sums of "Main" while they are gathered: the groups of the employees'
// fields chosen and of the items', and per type the sums of each group.
class TAllPITypesSums {
public:
    TAllPITypesSums(const TGroupBy& groupBy, QDate firstMonth)
        : FFirstMonth(firstMonth.year() * 12 + firstMonth.month() - 1)
    {
        for (size_t g = 0; g < std::size(kAllPITypesGroups); ++g)
            if (groupBy.Contains(QLatin1String(kAllPITypesGroups[g])))
                (g < kAllPITypesEmployeeGroups ? FByEmployee : FByItem).push_back(g);
        for (const auto& t : kAllPITypes) {
            FTypeAt.insert(QLatin1String(t.PIType), int(FTypeAt.size()));
            FDescriptions << LoadResString(*t.Description).left(60);
        }
        FEntryTableOf.assign(std::size(kAllPITypes), -1);
        for (size_t i = 0; i < std::size(kAllPITypesEntryTables); ++i)
            FEntryTableOf[size_t(FTypeAt.value(QLatin1String(kAllPITypesEntryTables[i].first)))] = int(i);
        FEntriesOf.resize(std::size(kAllPITypesEntryTables));
        FNoItems = FItemGroups.Id(std::vector<TGroupText>(FByItem.size()));
        FSums.resize(std::size(kAllPITypes));
        FSumAt.resize(std::size(kAllPITypes));
    }

    // Whether an item's field is chosen: the lines then bring the item's.
    bool ByItem() const { return !FByItem.empty(); }

    // The employees (Code, Name, Branch, Department, HRGroup, Category),
    // each with his group of the employee's fields chosen. Without item
    // fields each type has one sum for each group of employees (each has
    // lines or the type's zeros); else they are made as met.
    void AddEmployees(IDS& employees)
    {
        for (; !employees.Eof(); employees.Next()) {
            std::vector<TGroupText> texts;
            for (size_t g : FByEmployee)
                texts.push_back(GroupText(*employees.Field(int(g))));
            FEmployeeAt.insert(AllPITypesUnpadded(employees.Field(0)->AsString()), int(FEmployeeGroup.size()));
            FEmployeeGroup.push_back(FEmployeeGroups.Id(std::move(texts)));
        }
        if (FByItem.empty())
            for (auto& of : FSums) {
                of.resize(size_t(FEmployeeGroups.Count()));
                for (size_t g = 0; g < of.size(); ++g)
                    of[g].Employees = int(g);
            }
    }

    // The amounts: every line of the window (PIType, Employee, PRMonth,
    // Amount, TransKey, then the item's fields) of a type listed, summed per
    // group in its month; then a type an employee had no line of has 0 in
    // every month.
    void AddLines(IDS& lines)
    {
        const int employees = int(FEmployeeGroup.size()), types = int(std::size(kAllPITypes));
        std::vector<bool> hadItems(size_t(types) * size_t(employees));
        const IDSFieldPtr type = lines.Field(0), employee = lines.Field(1), period = lines.Field(2), amount = lines.Field(3), transKey = lines.Field(4);
        QString lastCode;
        int lastEmployee = -1;
        for (; !lines.Eof(); lines.Next()) {
            const auto t = FTypeAt.constFind(type->AsString());
            if (t == FTypeAt.cend())
                continue;
            if (QString code = employee->AsString(); code != lastCode) {
                lastEmployee = FEmployeeAt.value(AllPITypesUnpadded(code), -1);
                lastCode = std::move(code);
            }
            const int month = MonthOf(*period);
            if (lastEmployee < 0 || month < 0)
                continue;
            hadItems[size_t(*t) * size_t(employees) + size_t(lastEmployee)] = true;
            const int at = SumOf(*t, lastEmployee, ItemsOf(lines, 5));
            TSums& s = FSums[size_t(*t)][size_t(at)];
            if (amount->IsNull()) {
                s.Months |= kEveryMonth & ~uint16_t(1u << month);
            } else {
                const int64_t a = amount->AsBcd().ToScaledInt64(2);
                AddTo(s.Amount[month], a);
                AddTo(s.Total, a);
                s.Months = kEveryMonth;
            }
            if (const int table = FEntryTableOf[size_t(*t)]; table >= 0)
                FEntriesOf[size_t(table)].push_back({ transKey->AsInt64(), *t, at, month });
        }
        for (int t = 0; t < types; ++t)
            for (int e = 0; e < employees; ++e)
                if (!hadItems[size_t(t) * size_t(employees) + size_t(e)])
                    FSums[size_t(t)][size_t(SumOf(t, e, FNoItems))].Months = kEveryMonth;
    }

    // The lowest and highest TransKey of the window's lines of an entry
    // table's kind; none when it has none.
    std::optional<std::pair<int64_t, int64_t>> EntryKeys(size_t table)
    {
        std::vector<TEntryOf>& entries = FEntriesOf[table];
        if (entries.empty())
            return std::nullopt;
        std::sort(entries.begin(), entries.end());
        return std::pair { entries.front().TransKey, entries.back().TransKey };
    }

    // An entry table's rows (TransKey, WorkUnit) into the sums of their
    // lines; entries of no line here are left. The kind's lines go after.
    void AddUnits(size_t table, IDS& ds)
    {
        std::vector<TEntryOf>& entries = FEntriesOf[table];
        const IDSFieldPtr transKey = ds.Field(0), units = ds.Field(1);
        for (; !ds.Eof(); ds.Next()) {
            const auto it = std::lower_bound(entries.begin(), entries.end(), TEntryOf { transKey->AsInt64(), 0, 0, 0 });
            if (it == entries.end() || it->TransKey != transKey->AsInt64())
                continue;
            TSums& s = FSums[size_t(it->Type)][size_t(it->Sums)];
            s.Months = kEveryMonth;
            if (s.Units < 0) {
                s.Units = int(FUnitSums.size());
                FUnitSums.emplace_back();
            }
            if (!units->IsNull()) {
                const int64_t u = units->AsBcd().ToScaledInt64(8);
                AddTo(FUnitSums[size_t(s.Units)].Units[it->Month], u);
                AddTo(FUnitSums[size_t(s.Units)].Total, u);
            }
        }
        std::vector<TEntryOf>().swap(entries);
    }

    // Every line read: the look-ups of the groups' sums go.
    void LinesDone() { FSumAt.clear(); }

    // "Main" of the fields given, in the order of the engine's GROUP BY over
    // the type and the group fields; a type's sums go once its rows are made.
    IMemDataSetPtr Rows(const TFieldDefs& defs)
    {
        std::vector<int> typeOrder(std::size(kAllPITypes));
        std::iota(typeOrder.begin(), typeOrder.end(), 0);
        std::sort(typeOrder.begin(), typeOrder.end(), [](int a, int b) { return std::strcmp(kAllPITypes[a].PIType, kAllPITypes[b].PIType) < 0; });
        const std::vector<int> employeeRank = FEmployeeGroups.Ranks(), itemRank = FItemGroups.Ranks();

        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        main->AddFields(defs);
        size_t rows = 0;
        for (const auto& of : FSums)
            rows += of.size();
        main->Reserve(int(rows));
        const TUnitSums noUnits;
        for (const int type : typeOrder) {
            std::vector<TSums>& of = FSums[size_t(type)];
            std::vector<int> order(of.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](int x, int y) {
                const TSums &a = of[size_t(x)], &b = of[size_t(y)];
                return std::pair(employeeRank[size_t(a.Employees)], itemRank[size_t(a.Items)])
                    < std::pair(employeeRank[size_t(b.Employees)], itemRank[size_t(b.Items)]);
            });
            for (const int at : order)
                AppendRow(*main, type, of[size_t(at)], of[size_t(at)].Units < 0 ? noUnits : FUnitSums[size_t(of[size_t(at)].Units)]);
            std::vector<TSums>().swap(of);
        }
        main->First();
        return main;
    }

private:
    // The sums of a group of a type: the employee's fields chosen and the
    // item's (null when the employee had no item of the type). Sums are
    // 64-bit counts at the columns' scales, as the engine's SUM keeps them;
    // work units apart, as few types have them.
    struct TSums {
        int Employees = 0, Items = 0, Units = -1;
        int64_t Amount[12] {}, Total = 0;
        // The months whose amount is not null: a month of lines whose
        // amounts are all null sums to null (as the engine's SUM does)
        // unless another line, a work unit or a type without items gives it
        // a 0.
        uint16_t Months = 0;
    };
    struct TUnitSums {
        int64_t Units[12] {}, Total = 0;
    };
    // A line of a kind with work units, by TransKey, with its sums.
    struct TEntryOf {
        int64_t TransKey;
        int Type, Sums, Month;
        bool operator<(const TEntryOf& o) const { return TransKey < o.TransKey; }
    };
    static constexpr uint16_t kEveryMonth = 0xFFF;
    static constexpr int kFirstGroupField = 4, kFirstMonthField = kFirstGroupField + int(std::size(kAllPITypesGroups));

    // The sum of a type of the employee's group and the items' group.
    int SumOf(int type, int employee, int items)
    {
        const int group = FEmployeeGroup[size_t(employee)];
        if (FByItem.empty())
            return group;
        const uint64_t key = (uint64_t(uint32_t(group)) << 32) | uint64_t(uint32_t(items));
        const auto [it, added] = FSumAt[size_t(type)].try_emplace(key, int(FSums[size_t(type)].size()));
        if (added) {
            FSums[size_t(type)].emplace_back();
            FSums[size_t(type)].back().Employees = group;
            FSums[size_t(type)].back().Items = items;
        }
        return it->second;
    }
    // The month of the window of a period (year * 100 + month), -1 outside.
    int MonthOf(const IDSField& period) const
    {
        const int p = period.AsInteger(), m = p / 100 * 12 + p % 100 - 1 - FFirstMonth;
        return m >= 0 && m < 12 ? m : -1;
    }
    // The group of the item's fields chosen of the current line, read from
    // field first on.
    int ItemsOf(const IDS& ds, int first)
    {
        if (FByItem.empty())
            return FNoItems;
        std::vector<TGroupText> texts;
        for (size_t g : FByItem)
            texts.push_back(GroupText(*ds.Field(first + int(g - kAllPITypesEmployeeGroups))));
        return FItemGroups.Id(std::move(texts));
    }
    void AppendRow(IMemDataSet& main, int type, const TSums& s, const TUnitSums& u) const
    {
        const TAllPIType& t = kAllPITypes[type];
        main.Append();
        main.SetValue(0, QString::fromLatin1(t.PIType));
        main.SetValue(1, t.Group);
        main.SetValue(2, t.Seq);
        main.SetValue(3, FDescriptions[type]);
        const auto& byEmployeeTexts = FEmployeeGroups.Tuple(s.Employees);
        for (size_t i = 0; i < FByEmployee.size(); ++i)
            if (!byEmployeeTexts[i].Null)
                main.SetValue(kFirstGroupField + int(FByEmployee[i]), byEmployeeTexts[i].Text);
        const auto& byItemTexts = FItemGroups.Tuple(s.Items);
        for (size_t i = 0; i < FByItem.size(); ++i)
            if (!byItemTexts[i].Null)
                main.SetValue(kFirstGroupField + int(FByItem[i]), byItemTexts[i].Text);
        for (int m = 0; m < 12; ++m) {
            if (s.Months & (1u << m))
                main.SetValue(kFirstMonthField + 2 * m, TBcd::FromUnscaled(s.Amount[m], 2));
            main.SetValue(kFirstMonthField + 2 * m + 1, TBcd::FromUnscaled(u.Units[m], 8));
        }
        main.SetValue(kFirstMonthField + 24, TBcd::FromUnscaled(s.Total, 2));
        main.SetValue(kFirstMonthField + 25, TBcd::FromUnscaled(u.Total, 8));
        main.Post();
    }

    int FFirstMonth;
    std::vector<size_t> FByEmployee, FByItem;
    QHash<QString, int> FTypeAt;
    QStringList FDescriptions;
    TGroupTuples FEmployeeGroups, FItemGroups;
    int FNoItems = 0;
    // Per employee of T_Emp, by his code, and his group.
    QHash<QString, int> FEmployeeAt;
    std::vector<int> FEmployeeGroup;
    // Per type its groups' sums, and (with item fields) where each group's is.
    std::vector<std::vector<TSums>> FSums;
    std::vector<std::unordered_map<uint64_t, int>> FSumAt;
    std::vector<TUnitSums> FUnitSums;
    std::vector<int> FEntryTableOf;
    std::vector<std::vector<TEntryOf>> FEntriesOf;
};

} // namespace

IMemDataSetPtr TDP_Payroll_Yearly_All_PITypes::MainRows(const IDBConnectionPtr& connection, bool fewEmployees) const
{
    TAllPITypesSums sums(FGroupBy, FMonths.front());
    sums.AddEmployees(*connection->Open(QStringLiteral("SELECT Code, Name, Branch, Department, HRGroup, Category FROM %1").arg(T_Emp)));

    // Of a list of employees (a batch of a print), his lines of each run by
    // PT_TRANS's index on the run and the employee; the outer join keeps
    // that order. Of all, the window's lines read once; those of employees
    // not chosen are left here (looking each line up in T_Emp cost the
    // engine five times the read).
    const QString itemColumns = sums.ByItem() ? QStringLiteral(", X.Project, X.Job, X.Task") : QString();
    const QString from = fewEmployees
        ? QStringLiteral("FROM %1 Y CROSS JOIN %2 H LEFT JOIN PT_TRANS X ON X.PRKey = Y.PRKey AND X.Employee = H.Code ").arg(T_Process, T_Emp)
        : QStringLiteral("FROM %1 Y JOIN PT_TRANS X ON X.PRKey = Y.PRKey ").arg(T_Process);
    sums.AddLines(*connection->Open(QStringLiteral("SELECT X.PIType, X.Employee, Y.PRMonth, X.Amount, X.TransKey%1 ").arg(itemColumns) + from
        + (fewEmployees ? QStringLiteral("WHERE X.PRKey IS NOT NULL") : QStringLiteral("WHERE 1 = 1")) + ItemFilters(QStringLiteral("X"))));

    // Each entry table read once: of all, the range of keys of the window's
    // lines (an index range, not a look-up a line); of a list, its
    // employees' lines of the kind.
    for (size_t table = 0; table < std::size(kAllPITypesEntryTables); ++table) {
        const std::optional<std::pair<int64_t, int64_t>> keys = sums.EntryKeys(table);
        if (!keys)
            continue;
        const QString name = QLatin1String(kAllPITypesEntryTables[table].second);
        const IDSPtr ds = fewEmployees
            ? connection->Open(QStringLiteral("SELECT C.TransKey, C.WorkUnit FROM %1 H LEFT JOIN PT_TRANS X ON X.PIType = ? AND X.Employee = H.Code "
                                              "LEFT JOIN %2 C ON C.TransKey = X.TransKey WHERE C.TransKey IS NOT NULL")
                                   .arg(T_Emp, name),
                  { QString::fromLatin1(kAllPITypesEntryTables[table].first) })
            : connection->Open(QStringLiteral("SELECT TransKey, WorkUnit FROM %1 WHERE TransKey BETWEEN ? AND ?").arg(name), { keys->first, keys->second });
        sums.AddUnits(table, *ds);
    }
    sums.LinesDone();
    return sums.Rows(MainFields(connection));
}

TFieldDefs TDP_Payroll_Yearly_All_PITypes::MainFields(const IDBConnectionPtr& connection) const
{
    const QString trans = QStringLiteral("PT_TRANS"), emp = QStringLiteral("HR_EMP");
    TFieldDefs defs;
    const auto text = [&](const char* name, int size) { defs.push_back(NewFieldDef(QString::fromLatin1(name).toUpper(), TFieldType::String, size)); };
    const auto integer = [&](const char* name) {
        TFieldDef d = NewFieldDef(QLatin1String(name), TFieldType::Integer);
        d.Precision = 9;
        defs.push_back(d);
    };
    text("PIType", ColumnSize(connection, trans, QStringLiteral("PIType")));
    integer("PIGROUP");
    integer("PISEQ");
    text("Description", 60);
    for (size_t g = 0; g < std::size(kAllPITypesGroups); ++g) {
        const QString n = QLatin1String(kAllPITypesGroups[g]);
        const bool chosen = FGroupBy.Contains(n);
        const QString table = !chosen || (g > 0 && g < kAllPITypesEmployeeGroups) ? emp : trans;
        const QString column = n == QLatin1String("Employee") && table == emp ? QStringLiteral("Code") : n;
        text(kAllPITypesGroups[g], ColumnSize(connection, table, column));
    }
    for (int i = 1; i <= 12; ++i) {
        defs.push_back(NewFieldDef(QStringLiteral("M%1").arg(i), TFieldType::Decimal, 0, 2));
        defs.push_back(NewFieldDef(QStringLiteral("M%1W").arg(i), TFieldType::Decimal, 0, 8));
    }
    defs.push_back(NewFieldDef(QStringLiteral("TOTAL"), TFieldType::Decimal, 0, 2));
    defs.push_back(NewFieldDef(QStringLiteral("TOTALWORKUNIT"), TFieldType::Decimal, 0, 8));
    return defs;
}

void TDP_Payroll_Yearly_All_PITypes::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollSelection::Process(broker, connection);
    // 1.-6.
    Pump_T_Process(connection);
    Pump_T_Emp(connection);
    if (GetParams().AsBoolean(kDPMasterOnlyParam)) {
        // The employees chosen, without a sum.
        PublishCaptions();
        return;
    }
    for (const auto& t : kAllPITypes)
        Pump_T_PIType(connection, QLatin1String(t.PIType), LoadResString(*t.Description), t.Group, t.Seq);
    for (const auto& [type, table] : { std::pair { "WA", "HR_WA" }, std::pair { "AL", "PR_AL" }, std::pair { "OT", "PR_OT" },
             std::pair { "CO", "PR_CO" }, std::pair { "CL", "PR_CL" }, std::pair { "DE", "PR_DE" } })
        Pump_T_PICode(connection, QLatin1String(type), QLatin1String(table));
    Pump_T_PICode_From_TaxItems(connection, QStringLiteral("TB"), true);
    Pump_T_PICode_From_TaxItems(connection, QStringLiteral("TD"), false);

    // Each part of "Detail" sums its rows into the twelve months itself
    // (periods bound), so that the outer select adds up one row per group
    // and part, not one per month: sorting every month's row with its
    // type's description and the employee's code cost most of a listing.
    const auto pivot = [&](TDBParams& params, const QString& month, const QString& value, const QString& suffix) {
        QStringList columns;
        for (int i = 0; i < 12; ++i) {
            columns << QStringLiteral("SUM(CASE WHEN %1 = ? THEN %2 ELSE 0 END) AS m%3%4").arg(month, value).arg(i + 1).arg(suffix);
            params.Add(Period(i));
        }
        return columns.join(QStringLiteral(", "));
    };
    const auto zeros = [](const QString& zero, const QString& suffix) {
        QStringList columns;
        for (int i = 1; i <= 12; ++i)
            columns << QStringLiteral("%1 AS m%2%3").arg(zero).arg(i).arg(suffix);
        return columns.join(QStringLiteral(", "));
    };
    QStringList outerMonths;
    for (int i = 1; i <= 12; ++i)
        outerMonths << QStringLiteral("SUM(m%1) AS m%1, SUM(m%1w) AS m%1w").arg(i);
    const QString months = outerMonths.join(QStringLiteral(", "));
    const QString empty = QStringLiteral("CAST(0 AS DECIMAL(18, 8))");
    const QString plain = QStringLiteral("H.Name, H.Branch, H.Department, H.HRGroup, H.Category, A.Project, A.Job, A.Task");
    // Of a list of employees (a batch of a print), the selects of one type
    // reach its employees' lines by PT_TRANS's index on PIType and Employee,
    // then the rest; outer joins keep that order (inner ones had the engine
    // walk the window's lines of the type looking each up in T_Emp, 8 s the
    // details of 2,000 of 50,000 employees), the tests after them drop the
    // rows an inner join would not have.
    const bool fewEmployees = !GetParams().AsCodes(QStringLiteral("Employee")).isEmpty();

    const IMemDataSetPtr main = MainRows(connection, fewEmployees);

    // "Detail": per item code known to the code tables or the tax items.
    TDBParams detailParams;
    QStringList parts;
    for (const auto& [type, table, withUnits] : { std::tuple { "WA", "PT_WA", true }, std::tuple { "AL", "PT_AL", true },
             std::tuple { "OT", "PT_OT", true }, std::tuple { "CO", "PT_CO", true }, std::tuple { "CL", "PT_CL", false },
             std::tuple { "DE", "PT_DE", true }, std::tuple { "TB", "PT_TB", false }, std::tuple { "TD", "PT_TD", false } }) {
        const QString amounts = pivot(detailParams, QStringLiteral("B.PRMonth"), QStringLiteral("A.Amount"), QString());
        const QString units = withUnits ? pivot(detailParams, QStringLiteral("B.PRMonth"), QStringLiteral("C.WorkUnit"), QStringLiteral("w"))
                                        : zeros(empty, QStringLiteral("w"));
        const QString from = fewEmployees
            ? QStringLiteral("FROM %7 H LEFT JOIN PT_TRANS A ON A.PIType = ? AND A.Employee = H.Code LEFT JOIN %5 B ON A.PRKey = B.PRKey "
                             "LEFT JOIN %6 C ON A.TransKey = C.TransKey LEFT JOIN %8 I ON A.PIType = I.PIType AND A.PICode = I.PICode "
                             "WHERE B.PRKey IS NOT NULL AND C.TransKey IS NOT NULL AND I.PIType IS NOT NULL%9 ")
            : QStringLiteral("FROM PT_TRANS A JOIN %5 B ON A.PRKey = B.PRKey JOIN %6 C ON A.TransKey = C.TransKey AND A.PIType = ? "
                             "JOIN %7 H ON A.Employee = H.Code JOIN %8 I ON A.PIType = I.PIType AND A.PICode = I.PICode WHERE 1 = 1%9 ");
        parts << (QStringLiteral("SELECT A.PIType, A.PICode, I.Description, A.Employee, %1, %2, %3, SUM(A.Amount) AS Amount, %4 AS WorkUnit ") + from
            + QStringLiteral("GROUP BY A.PIType, A.PICode, I.Description, A.Employee, %1"))
                     .arg(plain, amounts, units, withUnits ? QStringLiteral("SUM(C.WorkUnit)") : empty, T_Process, QLatin1String(table), T_Emp, T_PICode,
                         ItemFilters(QStringLiteral("A")));
        detailParams.Add(QString::fromLatin1(type));
    }
    const QString detailSQL = QStringLiteral("WITH T_RESULT AS (%1) SELECT PIType, PICode, Description, SUM(WorkUnit) AS TotalWorkUnit, %2, %3, "
                                             "SUM(Amount) AS Total FROM T_RESULT GROUP BY PIType, PICode, Description%4")
                                  .arg(parts.join(QStringLiteral(" UNION ALL ")), GroupFields(connection), months, GroupColumns());
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    {
        const IDSPtr rows = connection->Open(detailSQL, detailParams);
        detail->CopyFrom(*rows);
    }
    detail->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    PublishCaptions();
    GetDataItems().Add(QStringLiteral("PIType"), TTableToMemDS::New(connection, T_PIType));
    GetDataItems().Add(QStringLiteral("PICode"), TTableToMemDS::New(connection, T_PICode));
}

void TDP_Payroll_Yearly_All_PITypes::PublishCaptions()
{
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header")), month = TMemDataSet::New(QStringLiteral("Month"));
    for (int i = 1; i <= 12; ++i) {
        header->AddField(NewFieldDef(QStringLiteral("m%1").arg(i), TFieldType::String, 20));
        month->AddField(NewFieldDef(QStringLiteral("m%1").arg(i), TFieldType::Integer));
    }
    header->Append();
    month->Append();
    for (int i = 0; i < 12; ++i) {
        header->SetValue(i, YearlyMonthCaption(FMonths[size_t(i)]));
        month->SetValue(i, Period(i));
    }
    header->Post();
    month->Post();
    GetDataItems().Add(QStringLiteral("Header"), header);
    GetDataItems().Add(QStringLiteral("Month"), month);
}
