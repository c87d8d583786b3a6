#include "Payroll.Payslip.DP.h"

#include <array>
#include <map>
#include <set>

#include "Payroll.Common.h"
#include "Payroll.GroupBy.h"
#include "Payroll.DP.HRDFLevy.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Reach.h"
#include "ValueFormat.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.Copy.h"
#include "Payroll.WorkTables.h"

namespace {

// A pay-item type and the column it gives in each period dataset (empty:
// none there).
struct TPayslipColumn {
    const char* Code;
    const char* Main;
    const char* MTD;
    const char* YTD;
};

// In the order of "Main"; "MTD" and "YTD" keep the same order, except that
// "YTD" puts unpaid leave before CP38. The year to date has every kind of
// PCB together and the gross pay beside its kinds, as a payslip prints them.
const TPayslipColumn kPayslipColumns[] = {
    { "WA", "Wages", "MTDWages", "YTDWages" },
    { "AL", "Allowance", "MTDAllowance", "YTDAllowance" },
    { "OT", "Overtime", "MTDOvertime", "YTDOvertime" },
    { "CO", "Commission", "MTDCommission", "YTDCommission" },
    { "CL", "Claim", "MTDClaim", "YTDClaim" },
    { "PL", "PaidLeave", "MTDPaidLeave", "YTDPaidLeave" },
    { "DT", "Director", "MTDDirector", "YTDDirector" },
    { "BO", "Bonus", "MTDBonus", "YTDBonus" },
    { "AA", "AdvancePaid", "MTDAdvancePaid", "YTDAdvancePaid" },
    { "CP", "Compensation", "MTDCompensation", "YTDCompensation" },
    { "LO", "Loan", "MTDLoan", "YTDLoan" },
    { "DE", "Deduction", "MTDDeduction", "YTDDeduction" },
    { "TP", "CP38", "MTDCP38", "YTDCP38" },
    { "UL", "UnpaidLeave", "MTDUnpaidLeave", "YTDUnpaidLeave" },
    { "AD", "AdvanceDeduct", "MTDAdvanceDeduct", "YTDAdvanceDeduct" },
    { "TB", "TaxBenefit", "MTDTaxBenefit", "YTDTaxBenefit" },
    { "TD", "TaxDeduction", "MTDTaxDeduction", "YTDTaxDeduction" },
    { "PC", "PCBNormal", "MTDPCB", "YTDPCB" },
    { "PB", "PCBBonus", "MTDPCB_Bonus", "YTDPCB_Bonus" },
    { "PD", "PCBDirector", "MTDPCB_Director", "YTDPCB_Director" },
    { "PA", "PCBAdditional", "MTDPCB_Additional", "YTDPCB_Additional" },
    { nullptr, "PCB", "", "YTDTotalPCB" }, // every kind of PCB
    { "EW", "EPFNormal", "", "" },
    { "EA", "EPFAdditional", "", "" },
    { "EB", "EPFBonus", "", "" },
    { "ED", "EPFDirector", "", "" },
    { "EE", "EmployeeEPF", "MTDEmployeeEPF", "YTDEmployeeEPF" },
    { "ER", "EmployerEPF", "MTDEmployerEPF", "YTDEmployerEPF" },
    { "SE", "EmployeeSOCSO", "MTDEmployeeSOCSO", "YTDEmployeeSOCSO" },
    { "SR", "EmployerSOCSO", "MTDEmployerSOCSO", "YTDEmployerSOCSO" },
    { "IE", "EmployeeEIS", "MTDEmployeeEIS", "YTDEmployeeEIS" },
    { "IR", "EmployerEIS", "MTDEmployerEIS", "YTDEmployerEIS" },
    { "HR", "HRDF", "MTDHRDF", "YTDHRDF" },
    { "GP", "GrossPay", "MTDGrossPay", "YTDGrossPay" },
    { "GD", "GrossDeduction", "MTDGrossDeduct", "" },
    { "GN", "GrossNetPay", "MTDGrossNetPay", "" },
    { "AJ", "Adjustment", "MTDAdjustment", "" },
    { "NP", "NetPay", "MTDNetPay", "" },
};

enum class TPayslipPeriod { Main, MTD, YTD };

// A pay-item type by its place in kPayslipColumns; -1 for a type no
// column sums.
constexpr size_t kPayslipTypes = std::size(kPayslipColumns);
int PayslipTypeIndex(const QString& type)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (size_t i = 0; i < kPayslipTypes; ++i)
            if (kPayslipColumns[i].Code)
                h.insert(QLatin1String(kPayslipColumns[i].Code), int(i));
        return h;
    }();
    return index.value(type, -1);
}

// The columns of one dataset, in order, each with the pay-item types it
// sums (their places in kPayslipColumns).
std::vector<std::pair<QString, std::vector<int>>> PayslipColumns(TPayslipPeriod period)
{
    std::vector<std::pair<QString, std::vector<int>>> columns;
    for (const TPayslipColumn& c : kPayslipColumns) {
        const char* name = period == TPayslipPeriod::Main ? c.Main : period == TPayslipPeriod::MTD ? c.MTD : c.YTD;
        if (!*name)
            continue;
        std::vector<int> types;
        for (const char* code : c.Code ? std::vector<const char*> { c.Code } : std::vector<const char*> { "PC", "PB", "PD", "PA" })
            types.push_back(PayslipTypeIndex(QLatin1String(code)));
        columns.emplace_back(QLatin1String(name), std::move(types));
    }
    if (period == TPayslipPeriod::YTD) {
        const auto at = [&](const char* name) {
            return std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == QLatin1String(name); });
        };
        std::iter_swap(at("YTDCP38"), at("YTDUnpaidLeave"));
    }
    return columns;
}

// One employee's sums by pay-item type (by place, as PayslipTypeIndex
// gives it): of the run, of the runs of the month up to it, of those before
// it, and of the year up to it. Fixed arrays, not tables keyed by text: a
// run of 50,000 employees holds four of them each at once.
using TPayslipAmounts = std::array<Currency, kPayslipTypes>;
struct TPayslipSums {
    bool InRun = false, InMonth = false, InPaid = false;
    TPayslipAmounts Run {}, Month {}, Paid {}, Year {};
};

// The item-line datasets: pay-item type, item table, dataset.
const std::tuple<const char*, const char*, const char*> kPayslipItemLines[] = {
    { "WA", "PT_WA", "Wages" },
    { "AL", "PT_AL", "Allowance" },
    { "OT", "PT_OT", "Overtime" },
    { "CO", "PT_CO", "Commission" },
    { "CL", "V_PT_CL", "Claim" },
    { "PL", "PT_PL", "PaidLeave" },
    { "DT", "PT_DT", "Director" },
    { "BO", "PT_BO", "Bonus" },
    { "AA", "PT_AD", "AdvancePaid" },
    { "CP", "PT_CP", "Compensation" },
    { "LO", "PT_LO", "Loan" },
    { "DE", "PT_DE", "Deduction" },
    { "TP", "PT_TP", "CP38" },
    { "UL", "PT_UL", "UnpaidLeave" },
    { "AD", "PT_AD", "AdvanceDeduct" },
    { "TB", "PT_TB", "TaxBenefit" },
    { "TD", "PT_TD", "TaxDeduction" },
};

// The decimals of the rate's display format ("#,0.00" has 2), as the scale
// of the overtime summary's casts: a number, never text from the options.
// The product of two casts has twice their scale within the same 18 digits,
// so the scale stops at 6, where a product of up to about nine million still
// fits.
int PayslipRateScale()
{
    const TValueFormatPtr format = TFormatFactory::Find(QLatin1String(TValueFormat_PayrollRate::Name));
    if (!format)
        throw EDataProcessorError(QStringLiteral("The value format %1 is not registered").arg(QLatin1String(TValueFormat_PayrollRate::Name)));
    const QString text = format->GetDisplayFormat();
    const qsizetype point = text.indexOf(u'.');
    int decimals = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < text.size() && (text[i] == u'0' || text[i] == u'#'); ++i)
            ++decimals;
    return std::clamp(decimals, 0, 6);
}

IMemDataSetPtr PayslipOpen(const IDBConnectionPtr& connection, const QString& name, const QString& sql, const TDBParams& params = {})
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    const IDSPtr rows = connection->Open(sql, params);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}

// Rows of every employee printed, each column mostly one value (the run's
// dates, "----", a code's description, a default): held as what differs.
IMemDataSetPtr PayslipOpenPerEmployee(const IDBConnectionPtr& connection, const QString& name, const QString& sql, const TDBParams& params)
{
    return CopyImplyingCommonValues(*PayslipOpen(connection, name, sql, params), name);
}

// The lists that choose the employees, as the attendance section takes them too.
constexpr const char* kPayslipLists[] = { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" };

const QStringList& PayslipEmployeeColumns()
{
    static const QStringList columns { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Contrib" };
    return columns;
}

} // namespace

TDBReach TDP_Payroll_Payslip::Reach() const
{
    TDBReach reach = PayrollRecordWhole()
                         .Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_HRDF") })
                         .Add(PayrollHRDFLevyReach());
    for (const auto& [code, table, name] : kPayslipItemLines)
        reach.Reads({ QLatin1String(table) });
    for (const char* key : { "Leave.Balance2.DP", "Leave.Attendance.DP", "HR.Loan.Outstanding.DP", "HR.Bank.DP" })
        reach.Add(ReachOf(QLatin1String(key)));
    return reach;
}

void TDP_Payroll_Payslip::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueInt64::New(0));
    for (const char* list : kPayslipLists)
        params.Add(QLatin1String(list), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New());
    params.Add(QStringLiteral("PayType"), TValueList::New());
    params.Add(QStringLiteral("Message"), TValueString::New());
}

void TDP_Payroll_Payslip::DefineTables(const IDataProcessorBrokerPtr&, const IDBConnectionPtr& connection)
{
    // A payment type that is none is refused before anything is made.
    PayTypes();
    // A list without codes restricts nothing and takes no table.
    const auto keyTable = [&](const char* list, const char* table) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(list));
        return codes.isEmpty() ? QString() : NewKeyTable(connection, QLatin1String(table), codes);
    };
    T_Employee = keyTable("Employee", "HR_EMP");
    T_Department = keyTable("Department", "HR_DEPARTMENT");
    T_Branch = keyTable("Branch", "HR_BRANCH");
    T_Group = keyTable("Group", "HR_GROUP");
    T_Category = keyTable("Category", "HR_CATEGORY");
    T_Project = keyTable("Project", "HR_PROJECT");
    T_Job = keyTable("Job", "HR_JOB");
    T_Task = keyTable("Task", "HR_TASK");
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

void TDP_Payroll_Payslip::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::WriteSteps(broker, connection);
    // The levy of every pending month, whatever this payslip selects, is
    // committed before the reads begin so that they see it.
    RunPendingHRDFLevy(connection, [](THRDFProcessor& hrdf, const IDBConnectionPtr& c) { hrdf.ProcessAll(c); });
}

void TDP_Payroll_Payslip::AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& table, const QString& field,
    const QString& keyField)
{
    if (GetParams().AsCodes(list).isEmpty())
        return;
    select->Accept(TVisitor_SQLClause_Filter::New(table, field, keyField));
}

void TDP_Payroll_Payslip::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::BeforeProcess(broker, connection);
    const auto select = TSQLSelectClause::New();
    for (const QString& column : PayslipEmployeeColumns())
        select->AddField(QStringLiteral("A.") + column);
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    const std::tuple<const char*, const QString*, const char*, const char*, const char*> filters[] = {
        { "Employee", &T_Employee, "B", "A.Code", "Code" },
        { "Branch", &T_Branch, "D", "A.Branch", "Code" },
        { "Department", &T_Department, "C", "A.Department", "Code" },
        { "Group", &T_Group, "E", "A.HRGroup", "Code" },
        { "Category", &T_Category, "F", "A.Category", "Code" },
        { "Project", &T_Project, "G", "A.Project", "Code" },
        { "Job", &T_Job, "H", "A.Job", "Code" },
        { "Task", &T_Task, "I", "A.Task", "Code" },
    };
    for (const auto& [list, table, alias, field, keyField] : filters)
        AddSQLFilter(select, QLatin1String(list), QStringLiteral("%1 %2").arg(*table, QLatin1String(alias)), QLatin1String(field),
            QLatin1String(keyField));
    auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
    for (const QString& column : PayslipEmployeeColumns())
        insert->AddColumn(column);
    insert->SetSelect(select);
    connection->Execute(insert);
}

std::vector<int64_t> TDP_Payroll_Payslip::PayTypes()
{
    std::vector<int64_t> types;
    for (const QString& code : GetParams().AsCodes(QStringLiteral("PayType"))) {
        bool ok = false;
        const int type = code.toInt(&ok);
        if (!ok || type < 0 || type > 3)
            throw EDataProcessorError(QStringLiteral("%1 is not a payment type (0 to 3)").arg(code));
        types.push_back(type);
    }
    return types;
}

QString TDP_Payroll_Payslip::GetSQL_Trans(const QString& table) const
{
    return QStringLiteral("SELECT A.* FROM %1 A INNER JOIN PT_TRANS B ON (A.TransKey = B.TransKey AND B.PIType = ?) "
                          "INNER JOIN %2 C ON B.Employee = C.Code WHERE B.PRKey = ?")
        .arg(table, T_Emp);
}

IMemDataSetPtr TDP_Payroll_Payslip::CopyDataSet(const IMemDataSetPtr& source, const QString& name)
{
    // The attendance section has thirty leave columns an employee, mostly
    // zero, and is held for every employee printed: its zeros cost nothing.
    return source ? CopyImplyingCommonValues(*source, name) : TMemDataSet::New(name);
}

// The run; with a key that names none, pay year, month and key read 0.
struct TDP_Payroll_Payslip::TRun {
    IMemDataSetPtr Process;
    bool Found = false;
    int Year = 0, Month = 0;
    int64_t PRKey = 0;
    TDateTime DateFrom, DateTo;
};

// The sections the nested processors make.
struct TDP_Payroll_Payslip::TSections {
    IMemDataSetPtr Leave, Attendance, AttendanceHeader, Loans, Banks;
};

// "Main", "MTD", "MTDPaid" and "YTD", and the order "Main" is sorted in.
struct TDP_Payroll_Payslip::TPeriods {
    IMemDataSetPtr Main, MTD, MTDPaid, YTD;
    QString Order;
};

namespace {

// Per employee chosen the eight organisation codes, then the department's
// and the branch's names.
using TPayslipGroups = std::map<QString, QStringList>;

TPayslipGroups PayslipGroups(const IDBConnectionPtr& connection, const QString& employeeTable)
{
    TPayslipGroups groups;
    // The organisation's codes and names repeat down the rows: one copy each.
    QSet<QString> texts;
    QStringList columns;
    for (const QString& column : PayslipEmployeeColumns().mid(0, 9))
        columns << QStringLiteral("A.") + column;
    for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT %1, D.Description, B.Description FROM %2 A LEFT JOIN HR_DEPARTMENT D ON "
                                                             "D.Code = A.Department LEFT JOIN HR_BRANCH B ON B.Code = A.Branch")
                                                  .arg(columns.join(QStringLiteral(", ")), employeeTable));
         !rows->Eof(); rows->Next()) {
        QStringList values;
        values.reserve(10);
        for (int i = 1; i < 11; ++i)
            values << (i == 1 ? rows->Field(i)->AsString() : *texts.insert(rows->Field(i)->AsString()));
        groups[rows->Field(0)->AsString()] = values;
    }
    return groups;
}

// One pass over the year's rows up to the run, summed by employee, pay-item
// type and whether a row is of this run (3), of an earlier run of its month
// (2) or of an earlier month (1): the year's rows are read once, not four
// times, and no row is tested against every type. A run of an earlier
// month made after this one (a greater key) is not counted: the payslip
// shows the year as it stood when the run was made.
//
// The employees chosen are kept here, not joined in the statement: the
// engine would look each of the year's rows up in their table, which took
// longer than the grouping itself. Nor does the engine group the rows: an
// employee has about one row a type in a run, so its sort gave back nearly
// as many groups as rows. They come by the runs' index, an employee's rows
// of a run together.
std::map<QString, TPayslipSums> PayslipYearSums(const IDBConnectionPtr& connection, int payYear, int payMonth, int64_t prKey, const TPayslipGroups& groups)
{
    // The months whose levy is still pending (left for a user who reaches
    // every employee, his being the company's) are read as its computation
    // would write it: a levy row of theirs is an earlier computation's.
    std::map<int, TBcd> pending;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT PayMonth, Rate FROM PT_HRDF WHERE PayYear = ? AND PayMonth BETWEEN 1 AND ? AND Status = 1"),
             { payYear, payMonth });
         !ds->Eof(); ds->Next())
        pending[ds->Field(0)->AsInteger()] = ds->Field(1)->IsNull() ? TBcd() : ds->Field(1)->AsBcd();
    const int levy = PayslipTypeIndex(QStringLiteral("HR"));
    // k: 3 the run, 2 an earlier run of its month, 1 a month before.
    const auto add = [](TPayslipSums& e, int type, int k, Currency amount) {
        e.Year[size_t(type)] += amount;
        if (k >= 2)
            e.Month[size_t(type)] += amount;
        if (k == 3)
            e.Run[size_t(type)] += amount;
        else if (k == 2)
            e.Paid[size_t(type)] += amount;
    };

    std::map<QString, TPayslipSums> sums;
    QString last;
    TPayslipSums* current = nullptr;
    bool started = false;
    for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT B.Employee, B.PIType, CASE WHEN A.PRKey = ? THEN 3 WHEN A.PayMonth = ? "
                                                             "THEN 2 ELSE 1 END, B.Amount, A.PayMonth FROM PT_PROCESS A INNER JOIN PT_TRANS B ON "
                                                             "A.PRKey = B.PRKey WHERE A.PayYear = ? AND A.PayMonth BETWEEN 1 AND ? AND A.PRKey <= ?"),
             { prKey, payMonth, payYear, payMonth, prKey });
         !rows->Eof(); rows->Next()) {
        const QString employee = rows->Field(0)->AsString();
        if (!started || employee != last) {
            started = true;
            last = employee;
            current = groups.count(employee) ? &sums[employee] : nullptr;
        }
        if (!current)
            continue;
        TPayslipSums& e = *current;
        const int type = PayslipTypeIndex(rows->Field(1)->AsString().trimmed());
        if (type < 0 || (type == levy && pending.count(rows->Field(4)->AsInteger())))
            continue;
        const int k = rows->Field(2)->AsInteger();
        e.InMonth = e.InMonth || k >= 2;
        e.InRun = e.InRun || k == 3;
        e.InPaid = e.InPaid || k == 2;
        add(e, type, k, rows->Field(3)->IsNull() ? Currency() : rows->Field(3)->AsCurrency());
    }
    for (const auto& [month, rate] : pending)
        for (const THRDFPendingLine& line : PendingHRDFLevy(connection, payYear, month, rate)) {
            const auto e = sums.find(line.Employee);
            if (line.PRKey <= prKey && e != sums.end())
                add(e->second, levy, line.PRKey == prKey ? 3 : month == payMonth ? 2 : 1, line.Levy);
        }
    return sums;
}

// The employees paid in one of the ways asked for ("Main" holds only them).
std::set<QString> PayslipPaidAs(const IMemDataSetPtr& ptInfo, const std::vector<int64_t>& payTypes)
{
    std::set<QString> paid;
    if (!payTypes.empty())
        for (ptInfo->First(); !ptInfo->Eof(); ptInfo->Next())
            if (std::find(payTypes.begin(), payTypes.end(), int64_t(ptInfo->FieldByName(QStringLiteral("PayType"))->AsInteger())) != payTypes.end())
                paid.insert(ptInfo->FieldByName(QStringLiteral("Employee"))->AsString());
    return paid;
}

// The run's two remarks of each employee.
std::map<QString, std::pair<QString, QString>> PayslipRemarks(const IMemDataSetPtr& ptInfo)
{
    std::map<QString, std::pair<QString, QString>> remarks;
    for (ptInfo->First(); !ptInfo->Eof(); ptInfo->Next())
        remarks[ptInfo->FieldByName(QStringLiteral("Employee"))->AsString()] = { ptInfo->FieldByName(QStringLiteral("Ref1"))->AsString(),
            ptInfo->FieldByName(QStringLiteral("Ref2"))->AsString() };
    return remarks;
}

// The amount columns of the three periods: the fields they add and the
// sums they write.
class TPayslipTotals {
public:
    explicit TPayslipTotals(int amountScale)
        : FAmountScale(amountScale)
    {
    }
    // The leading fields, then the period's amounts; a sum is zero for most
    // types of most employees: held as nothing.
    IMemDataSetPtr Define(const IMemDataSetPtr& ds, TPayslipPeriod kind, const TFieldDefs& leading) const
    {
        ds->AddFields(leading);
        for (const auto& column : FColumnsOf[int(kind)]) {
            ds->AddField(NewFieldDef(column.first, TFieldType::Decimal, 0, FAmountScale));
            ds->SetImpliedValue(ds->FieldCount() - 1, TVariant(Currency()));
        }
        return ds;
    }
    // The period's sums into the row being appended, from field first on.
    void Fill(const IMemDataSetPtr& ds, TPayslipPeriod kind, int first, const TPayslipAmounts& amounts) const
    {
        int i = first;
        for (const auto& column : FColumnsOf[int(kind)]) {
            Currency sum;
            for (const int type : column.second)
                sum += amounts[size_t(type)];
            ds->SetValue(i++, sum);
        }
    }
    // A row of the employee's sums under the code alone.
    void Append(const IMemDataSetPtr& ds, TPayslipPeriod kind, const QString& employee, const TPayslipAmounts& amounts) const
    {
        ds->Append();
        ds->SetValue(0, employee);
        Fill(ds, kind, 1, amounts);
        ds->Post();
    }

private:
    int FAmountScale;
    const std::vector<std::pair<QString, std::vector<int>>> FColumnsOf[3] = { PayslipColumns(TPayslipPeriod::Main), PayslipColumns(TPayslipPeriod::MTD),
        PayslipColumns(TPayslipPeriod::YTD) };
};

} // namespace

void TDP_Payroll_Payslip::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int64_t prKeyParam = GetParams().AsInt64(QStringLiteral("PRKey"));
    const TRun run = ReadRun(connection, prKeyParam);
    // The nested processors first: the tables they make renew the read
    // snapshot, and every read below must see the same database.
    const TSections sections = NestedSections(broker, connection, run);
    const IMemDataSetPtr ptInfo = PayslipOpenPerEmployee(connection, QStringLiteral("PTInfo"),
        QStringLiteral("SELECT A.* FROM PT_INFO A INNER JOIN %1 B ON A.Employee = B.Code WHERE A.PRKey = ?").arg(T_Emp), { prKeyParam });
    const TPeriods periods = PeriodDatasets(connection, run, ptInfo);
    std::vector<IMemDataSetPtr> itemLines;
    for (const auto& [code, table, name] : kPayslipItemLines)
        itemLines.push_back(PayslipOpenPerEmployee(connection, QLatin1String(name), GetSQL_Trans(QLatin1String(table)), { QString::fromLatin1(code), prKeyParam }));
    const IMemDataSetPtr overtimeSummary = OvertimeSummary(connection, prKeyParam);
    const IMemDataSetPtr employee = EmployeeRecords(connection, ptInfo);
    Publish(run, sections, ptInfo, periods, itemLines, overtimeSummary, employee, DPNationality());
}

TDP_Payroll_Payslip::TRun TDP_Payroll_Payslip::ReadRun(const IDBConnectionPtr& connection, int64_t prKeyParam)
{
    TRun run;
    run.Process = PayslipOpen(connection, QStringLiteral("Process"), QStringLiteral("SELECT * FROM PT_PROCESS WHERE PRKey = ?"), { prKeyParam });
    run.Found = !run.Process->IsEmpty();
    if (run.Found) {
        run.Year = run.Process->FieldByName(QStringLiteral("PayYear"))->AsInteger();
        run.Month = run.Process->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
        run.PRKey = run.Process->FieldByName(QStringLiteral("PRKey"))->AsInt64();
        run.DateFrom = run.Process->FieldByName(QStringLiteral("DateFrom"))->AsDateTime();
        run.DateTo = run.Process->FieldByName(QStringLiteral("DateTo"))->AsDateTime();
    }
    return run;
}

TDP_Payroll_Payslip::TSections TDP_Payroll_Payslip::NestedSections(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection, const TRun& run)
{
    TSections sections;
    const bool allEmployee = GetParams().AsCodes(QStringLiteral("Employee")).isEmpty();
    {
        const IDataProcessorPtr dp = NewDataProcessor(QStringLiteral("Leave.Balance2.DP"));
        dp->GetParams().Set(QStringLiteral("AllEmployee"), TValueBoolean::New(allEmployee));
        dp->GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(run.Year));
        dp->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(run.Month));
        dp->Execute(broker);
        sections.Leave = CopyDataSet(dp->GetDataItems().Get(QStringLiteral("Main")), QStringLiteral("Leave"));
    }
    if (run.Found && !run.DateFrom.IsNull() && !run.DateTo.IsNull()) {
        const IDataProcessorPtr dp = NewDataProcessor(QStringLiteral("Leave.Attendance.DP"));
        // The same employees as this payslip's: a payslip of one department
        // holds no other department's attendance.
        for (const char* list : kPayslipLists)
            dp->GetParams().Set(QLatin1String(list), GetParams().Get(QLatin1String(list)));
        dp->GetParams().Set(QStringLiteral("DateFrom"), TValueDate::New(run.DateFrom));
        dp->GetParams().Set(QStringLiteral("DateTo"), TValueDate::New(run.DateTo));
        // Only its rows and header are copied: the records and code tables
        // it would publish are this processor's own already.
        dp->GetParams().Set(QStringLiteral("Lookups"), TValueBoolean::New(false));
        dp->Execute(broker);
        sections.Attendance = CopyDataSet(dp->GetDataItems().Get(QStringLiteral("Main")), QStringLiteral("LeaveAttendance"));
        sections.AttendanceHeader = CopyDataSet(dp->GetDataItems().Get(QStringLiteral("Header")), QStringLiteral("LeaveAttendanceHeader"));
    } else {
        // Attendance needs a period, and a key that names no run has none:
        // the sections are there, empty, as every other section is then.
        sections.Attendance = TMemDataSet::New(QStringLiteral("LeaveAttendance"));
        TFieldDef employee;
        employee.Name = QStringLiteral("Employee");
        employee.DataType = TFieldType::String;
        employee.Size = ColumnSize(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"));
        sections.Attendance->AddField(employee);
        sections.AttendanceHeader = TMemDataSet::New(QStringLiteral("LeaveAttendanceHeader"));
    }
    {
        const IDataProcessorPtr dp = NewDataProcessor(QStringLiteral("HR.Loan.Outstanding.DP"));
        dp->GetParams().Set(QStringLiteral("AllEmployee"), TValueBoolean::New(allEmployee));
        dp->GetParams().Set(QStringLiteral("T_Emp"), TValueString::New(T_Emp));
        dp->Execute(broker);
        sections.Loans = CopyDataSet(dp->GetDataItems().Get(QStringLiteral("Main")), QStringLiteral("OutstandingLoan"));
    }
    {
        const IDataProcessorPtr dp = NewDataProcessor(QStringLiteral("HR.Bank.DP"));
        dp->Execute(broker);
        sections.Banks = CopyDataSet(dp->GetDataItems().Get(QStringLiteral("Main")), QStringLiteral("Bank"));
    }
    return sections;
}

TFieldDefs TDP_Payroll_Payslip::MainFields(const IDBConnectionPtr& connection, int codeSize)
{
    TFieldDefs fields { NewFieldDef(QStringLiteral("Employee"), TFieldType::String, codeSize), NewFieldDef(QStringLiteral("PRKey"), TFieldType::BigInt) };
    for (const QString& column : PayslipEmployeeColumns().mid(1, 8))
        fields.push_back(NewFieldDef(column, TFieldType::String, ColumnSize(connection, QStringLiteral("HR_EMP"), column)));
    // The name once more under the name the data forms head their rows
    // with, and the run's two remarks of the employee, which the data form
    // lets the user change before printing.
    fields.push_back(NewFieldDef(QStringLiteral("Employee.Name"), TFieldType::String, ColumnSize(connection, QStringLiteral("HR_EMP"), QStringLiteral("Name"))));
    for (const char* remark : { "Ref1", "Ref2" })
        fields.push_back(NewFieldDef(QLatin1String(remark), TFieldType::String, ColumnSize(connection, QStringLiteral("PT_INFO"), QLatin1String(remark))));
    // The department and branch by the names the company gave them: a
    // payslip does not print codes.
    fields.push_back(NewFieldDef(QStringLiteral("DepartmentName"), TFieldType::String, ColumnSize(connection, QStringLiteral("HR_DEPARTMENT"), QStringLiteral("Description"))));
    fields.push_back(NewFieldDef(QStringLiteral("BranchName"), TFieldType::String, ColumnSize(connection, QStringLiteral("HR_BRANCH"), QStringLiteral("Description"))));
    return fields;
}

// What the four datasets are made of is let go once they are made: at
// 50,000 employees the sums alone are some sixty megabytes.
TDP_Payroll_Payslip::TPeriods TDP_Payroll_Payslip::PeriodDatasets(const IDBConnectionPtr& connection, const TRun& run, const IMemDataSetPtr& ptInfo)
{
    TPeriods periods;
    periods.Main = TMemDataSet::New(QStringLiteral("Main"));
    {
        const std::vector<int64_t> payTypes = PayTypes();
        TPayslipGroups groups = PayslipGroups(connection, T_Emp);
        std::map<QString, TPayslipSums> sums = PayslipYearSums(connection, run.Year, run.Month, run.PRKey, groups);
        const std::set<QString> paidAs = PayslipPaidAs(ptInfo, payTypes);

        int amountScale = 2;
        for (const TFieldDef& d : connection->GetFieldDefs(QStringLiteral("PT_TRANS")))
            if (d.Name.compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0)
                amountScale = d.Scale;
        const TPayslipTotals totals(amountScale);
        const int codeSize = ColumnSize(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"));
        const TFieldDefs mainFields = MainFields(connection, codeSize);
        const int firstAmount = int(mainFields.size());
        const std::map<QString, std::pair<QString, QString>> remarks = PayslipRemarks(ptInfo);
        totals.Define(periods.Main, TPayslipPeriod::Main, mainFields);
        // Sorting by name keeps two employees of one name apart, as the report
        // groups do; a field "Main" lacks is refused.
        if (const QString sortBy = GetParams().AsString(QStringLiteral("SortBy")); !sortBy.trimmed().isEmpty()) {
            TGroupBy items;
            items.SetDelimiter(u';');
            items.SetItems(sortBy);
            periods.Order = CheckedFieldList(*periods.Main, items.Items().join(u';'), QStringLiteral("SortBy"));
        }
        const TFieldDefs employeeOnly { NewFieldDef(QStringLiteral("Employee"), TFieldType::String, codeSize) };
        periods.MTD = totals.Define(TMemDataSet::New(QStringLiteral("MTD")), TPayslipPeriod::MTD, employeeOnly);
        periods.MTDPaid = totals.Define(TMemDataSet::New(QStringLiteral("MTDPaid")), TPayslipPeriod::MTD, employeeOnly);
        periods.YTD = totals.Define(TMemDataSet::New(QStringLiteral("YTD")), TPayslipPeriod::YTD, employeeOnly);
        const auto inMain = [&](const QString& employee, const TPayslipSums& e) { return e.InRun && (payTypes.empty() || paidAs.count(employee)); };
        // Each dataset's rows counted first: room made once, not by doubling.
        int mainRows = 0, monthRows = 0, paidRows = 0;
        for (const auto& [employee, e] : sums) {
            mainRows += inMain(employee, e) ? 1 : 0;
            monthRows += e.InMonth ? 1 : 0;
            paidRows += e.InPaid ? 1 : 0;
        }
        periods.Main->Reserve(mainRows);
        periods.MTD->Reserve(monthRows);
        periods.MTDPaid->Reserve(paidRows);
        periods.YTD->Reserve(int(sums.size()));
        const IMemDataSetPtr& main = periods.Main;
        // An employee's sums and codes go once his rows are made, so that the
        // rows take the room they leave instead of adding to it.
        for (auto at = sums.begin(); at != sums.end(); at = sums.erase(at)) {
            const auto& [employee, e] = *at;
            const auto groupsAt = groups.find(employee);
            const QStringList g = groupsAt == groups.end() ? QStringList() : std::move(groupsAt->second);
            if (groupsAt != groups.end())
                groups.erase(groupsAt);
            if (inMain(employee, e)) {
                main->Append();
                main->SetValue(0, employee);
                main->SetValue(1, run.PRKey);
                for (int i = 0; i < 8 && i < g.size(); ++i)
                    main->SetValue(2 + i, g[i]);
                if (!g.isEmpty())
                    main->SetValue(10, g[0]);
                if (const auto r = remarks.find(employee); r != remarks.end()) {
                    main->SetValue(11, r->second.first);
                    main->SetValue(12, r->second.second);
                }
                if (g.size() == 10) {
                    main->SetValue(13, g[8]);
                    main->SetValue(14, g[9]);
                }
                totals.Fill(main, TPayslipPeriod::Main, firstAmount, e.Run);
                main->Post();
            }
            if (e.InMonth)
                totals.Append(periods.MTD, TPayslipPeriod::MTD, employee, e.Month);
            if (e.InPaid)
                totals.Append(periods.MTDPaid, TPayslipPeriod::MTD, employee, e.Paid);
            totals.Append(periods.YTD, TPayslipPeriod::YTD, employee, e.Year);
        }
    }
    // Its organisation's codes and names, the run and the remarks are mostly
    // one value down the rows.
    periods.Main = CopyImplyingCommonValues(*periods.Main, periods.Main->Name());
    if (!periods.Order.isEmpty())
        periods.Main->Sort(periods.Order);
    for (const auto& ds : { periods.Main, periods.MTD, periods.MTDPaid, periods.YTD })
        ds->First();
    return periods;
}

IMemDataSetPtr TDP_Payroll_Payslip::OvertimeSummary(const IDBConnectionPtr& connection, int64_t prKeyParam) const
{
    const int scale = PayslipRateScale();
    return PayslipOpen(connection, QStringLiteral("OvertimeSummary"),
        QStringLiteral("SELECT A.Employee, A.Code, D.Description, A.UnitType, SUM(A.WorkUnit) AS WorkUnit, "
                       "SUM(A.TimeInMinute / 60) AS WorkUnitAsHour, CAST(A.Rate AS DECIMAL(18, %1)) * CAST(A.PayRate AS DECIMAL(18, %1)) AS Rate, "
                       "SUM(A.Amount) AS Amount FROM PT_OT A INNER JOIN PT_TRANS B ON (A.TransKey = B.TransKey AND B.PIType = 'OT') "
                       "INNER JOIN %2 C ON A.Employee = C.Code INNER JOIN PR_OT D ON A.Code = D.Code INNER JOIN PR_CONTRIB E ON C.Contrib = E.Code "
                       "WHERE A.UnitType IS NOT NULL AND B.PRKey = ? "
                       "GROUP BY A.Employee, A.Code, D.Description, A.UnitType, A.Rate, A.PayRate")
            .arg(scale)
            .arg(T_Emp),
        { prKeyParam });
}

// The employees' records with the tax category the run was computed under
// (HR_EMP itself is not written). Of some ninety columns a record holds a
// few that are not the company's defaults.
IMemDataSetPtr TDP_Payroll_Payslip::EmployeeRecords(const IDBConnectionPtr& connection, const IMemDataSetPtr& ptInfo) const
{
    IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    employee = CopyImplyingCommonValues(*employee, employee->Name());
    std::map<QString, QString> categories;
    QSet<QString> categoryTexts;
    for (ptInfo->First(); !ptInfo->Eof(); ptInfo->Next())
        categories[ptInfo->FieldByName(QStringLiteral("Employee"))->AsString()] =
            *categoryTexts.insert(ptInfo->FieldByName(QStringLiteral("TaxCategory"))->AsString());
    ptInfo->First();
    for (employee->First(); !employee->Eof(); employee->Next()) {
        const auto it = categories.find(employee->FieldByName(QStringLiteral("Code"))->AsString());
        if (it == categories.end())
            continue;
        employee->Edit();
        employee->SetValue(QStringLiteral("TaxCategory"), it->second);
        employee->Post();
    }
    employee->First();
    return employee;
}

// Publication, with the links of each detail.
void TDP_Payroll_Payslip::Publish(const TRun& run, const TSections& sections, const IMemDataSetPtr& ptInfo, const TPeriods& periods,
    const std::vector<IMemDataSetPtr>& itemLines, const IMemDataSetPtr& overtimeSummary, const IMemDataSetPtr& employee, const IMemDataSetPtr& nationality)
{
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), periods.Main);
    PublishParams();
    items.Add(QStringLiteral("Process"), run.Process);
    const IDataSourcePtr source = GetMainDataSource();
    const auto detail = [&](const IMemDataSetPtr& ds, const QString& index, const QString& name = QString()) {
        LinkDetail(ds, source, QStringLiteral("Employee"), index);
        items.Add(name.isEmpty() ? ds->Name() : name, ds);
    };
    const QString byEmployee = QStringLiteral("Employee");
    const QString byItem = QStringLiteral("Employee;PostDate;TransKey");
    detail(ptInfo, byEmployee);
    detail(periods.MTD, byEmployee);
    detail(periods.MTDPaid, byEmployee);
    detail(periods.YTD, byEmployee);
    for (size_t i = 0; i < itemLines.size(); ++i) {
        detail(itemLines[i], byItem);
        if (itemLines[i]->Name() == QLatin1String("Overtime"))
            detail(overtimeSummary, QStringLiteral("Employee;Code"));
    }
    detail(sections.Leave, QStringLiteral("Employee;LeaveType"));
    detail(sections.Attendance, byEmployee);
    items.Add(QStringLiteral("LeaveAttendanceHeader"), sections.AttendanceHeader);
    detail(sections.Loans, QStringLiteral("Code"));
    detail(employee, QStringLiteral("Code"), QStringLiteral("Employee"));
    FDataSource_Employee = TDataSourceFactory::New(employee);
    LinkDetail(sections.Banks, FDataSource_Employee, QStringLiteral("Bank"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Bank"), sections.Banks);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Nationality"), nationality);
}

QString TDP_Payroll_Payslip::GetTitle()
{
    const IMemDataSetPtr process = GetDataItems().Find(QStringLiteral("Process"));
    if (!process || process->IsEmpty())
        return QString();
    process->First();
    return process->FieldByName(QStringLiteral("Description1"))->AsString();
}
