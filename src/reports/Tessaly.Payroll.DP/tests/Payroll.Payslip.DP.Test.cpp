// The payslip over pay data written by real pay runs of 2024: January
// (counted in the year), two runs in March (the second is the payslip's),
// and a February run made after them (a greater key, so no March payslip
// counts it). Every total is held to the sums of the PT_TRANS rows the runs
// wrote; the sections to the leave, loan and bank processors run alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Seed.h"

namespace {

// Every kind of PCB.
const char* const kAllPCB = "PC,PB,PD,PA";

} // namespace

class PayrollPayslip : public ::testing::Test {
protected:
    // No HRDF processor is registered: the payslip computes the levy with
    // the plain one, as in any program that loads the package.
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        const std::tuple<const char*, const char*, const char*, const char*> people[] = {
            { "A", "Zed", "D1", "MY" }, { "B", "Amy", "D2", "MY" }, { "C", "Amy", "D1", "ID" } };
        for (const auto& [code, name, department, nation] : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            s.Employee(e);
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, Department = ?, Nationality = ? WHERE Code = ?",
                { QString::fromLatin1(name), QString::fromLatin1(department), QString::fromLatin1(nation), e.Code });
        }
        s.Db->Execute("UPDATE HR_EMP SET Bank = 'MBBEMY' WHERE Code = 'A'");
        // D1 and a branch KL have names; D2 is no department the company has.
        s.Db->Execute("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'D1', 'Finance', 0, 1, 0)",
            { s.Db->NextValue("HR_DEPARTMENT") });
        s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'KL', 'Kuala Lumpur', 0, 1, 0)",
            { s.Db->NextValue("HR_BRANCH") });
        s.Db->Execute("UPDATE HR_EMP SET Branch = 'KL' WHERE Code = 'A'");
        const auto run = [&](int month, bool monthEnd, int dayFrom, int dayTo, const QString& description, int64_t key = 0) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.MonthEnd = monthEnd;
            r.DayFrom = dayFrom;
            r.DayTo = dayTo;
            r.Employees = QStringList { "A", "B", "C" };
            r.Description = description;
            r.PRKey = key;
            return DirectRunPay(s.Db, r);
        };
        January = run(1, true, 1, 31, "January");
        MarchFirst = run(3, false, 1, 15, "March, first half");
        MarchEnd = run(3, true, 16, 31, "March, month end");
        FebruaryLate = run(2, true, 1, 29, "February, made late", MarchEnd + 100);

        // A, in the March month-end run: an advance paid and one deducted
        // (both kept in PT_AD), and overtime of 90 minutes at 1.5, 30 more
        // at 1.5 and 60 at 2.0.
        Item("AA", "A", "200.00", "INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount) "
                                           "VALUES (?, ?, ?, ?, 'A', '----', '----', '----', 200)");
        Item("AD", "A", "50.00", "INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount) "
                                          "VALUES (?, ?, ?, ?, 'A', '----', '----', '----', 50)");
        for (const auto& [minutes, rate, amount] : std::vector<std::tuple<int, const char*, const char*>> {
                 { 90, "1.5", "30.00" }, { 30, "1.5", "10.00" }, { 60, "2.0", "40.00" } })
            Item("OT", "A", amount,
                QStringLiteral("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, WorkUnit, "
                               "TimeInMinute, UnitType, Rate, PayRate, Amount) VALUES (?, ?, ?, ?, 'A', '----', '----', '----', '----', %1, %2, 'H', %3, 20, %4)")
                    .arg(QString::number(minutes / 60.0), QString::number(minutes), QLatin1String(rate), QLatin1String(amount)));
        s.Db->Execute("UPDATE PT_INFO SET PayType = CASE Employee WHEN 'A' THEN 1 ELSE 3 END WHERE PRKey = ?", { MarchEnd });
        // Wages count for HRDF, and March waits for its levy.
        s.Db->Execute("UPDATE PT_TRANS SET ContribAttr = BIN_OR(COALESCE(ContribAttr, 0), 16) WHERE PIType = 'WA'");
        MarkMarchPending();
        s.Loan("A", Currency::FromUnits(1000), { { TDateTime::EncodeDate(2024, 4, 30), Currency::FromUnits(100) } });
        s.Loan("A", Currency::FromUnits(500), { { TDateTime::EncodeDate(2024, 4, 30), Currency::FromUnits(50) } });
        s.Loan("B", Currency::FromUnits(300), { { TDateTime::EncodeDate(2024, 4, 30), Currency::FromUnits(30) } });
        // The category in force now differs from the one A was paid under.
        s.Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C3' WHERE Code = 'A'");
    }
    static void TearDownTestSuite() { delete Seed; }

    static void MarkMarchPending()
    {
        if (Seed->Count("SELECT COUNT(*) FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3") == 0)
            Seed->Db->Execute("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (?, 3, 2024, 1, 1)",
                { Seed->Db->NextValue("PT_HRDF") });
        else
            Seed->Db->Execute("UPDATE PT_HRDF SET Rate = 1, Status = 1 WHERE PayYear = 2024 AND PayMonth = 3");
    }
    static int64_t MarchStatus() { return Seed->Count("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3"); }

    // An item of the March month-end run: its item-table row and its
    // PT_TRANS row under one key.
    static void Item(const char* type, const char* employee, const char* amount, const QString& insert)
    {
        static int64_t next = 9000000;
        const int64_t key = ++next;
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 20);
        Seed->Db->Execute(insert, { key, d, d, d });
        Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, 0)",
            { Seed->Db->NextValue("PT_TRANS"), MarchEnd, key, QString::fromLatin1(type), QString::fromLatin1(employee),
                Currency::Parse(QString::fromLatin1(amount)) });
    }

    struct TRequest {
        TRequest(int64_t prKey = 0, QStringList employee = {}, QStringList department = {}, QStringList payType = {}, QString sortBy = {})
            : PRKey(prKey), Employee(std::move(employee)), Department(std::move(department)), PayType(std::move(payType)), SortBy(std::move(sortBy))
        {
        }
        int64_t PRKey;
        QStringList Employee, Department, PayType;
        QString SortBy;
    };
    static IValuePtr List(const QStringList& codes)
    {
        const IValueListPtr list = TValueList::New();
        for (const auto& c : codes)
            list->Add(TValueString::New(c));
        return list;
    }
    static IDataProcessorPtr NewPayslip(const TRequest& r)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.Payslip.DP");
        if (!dp)
            throw EDataProcessorError("Payroll.Payslip.DP is not served");
        dp->GetParams().Set("PRKey", TValueInt64::New(r.PRKey));
        dp->GetParams().Set("Employee", List(r.Employee));
        dp->GetParams().Set("Department", List(r.Department));
        dp->GetParams().Set("PayType", List(r.PayType));
        dp->GetParams().Set("SortBy", TValueString::New(r.SortBy));
        return dp;
    }
    static IDataProcessorPtr Payslip(const TRequest& r, const IDBConnectionPtr& db = nullptr)
    {
        const IDataProcessorPtr dp = NewPayslip(r);
        dp->Execute(TDataProcessorBroker::New(db ? db : Seed->Db));
        return dp;
    }
    static IDataProcessorPtr Run(const QString& key, const std::vector<std::pair<QString, IValuePtr>>& params = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        for (const auto& [name, value] : params)
            dp->GetParams().Set(name, value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }
    static QStringList Column(const IMemDataSetPtr& ds, const QString& field)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(field)->AsString();
        return r;
    }
    // The sum of the employee's PT_TRANS rows of the types in the runs.
    static Currency Sum(const QString& employee, const QString& types, const std::vector<int64_t>& runs)
    {
        QStringList keys, codes;
        for (const int64_t k : runs)
            keys << QString::number(k);
        for (const auto& t : types.split(u','))
            codes << QStringLiteral("'%1'").arg(t);
        return Seed->Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE Employee = ? AND PIType IN (%1) AND PRKey IN (%2)")
                               .arg(codes.join(u','), keys.join(u',')),
                          { employee })
            .AsCurrency();
    }

    static TPayrollSeed* Seed;
    static int64_t January, MarchFirst, MarchEnd, FebruaryLate;
};
TPayrollSeed* PayrollPayslip::Seed = nullptr;
int64_t PayrollPayslip::January = 0;
int64_t PayrollPayslip::MarchFirst = 0;
int64_t PayrollPayslip::MarchEnd = 0;
int64_t PayrollPayslip::FebruaryLate = 0;

// Main, MTD, MTDPaid and YTD against the PT_TRANS rows of their runs: Main
// the March month end, MTD both March runs, MTDPaid the first, YTD January
// and March but not the February run made after them. The first payslip
// computes March's pending levy, which its "HRDF" columns then show.
TEST_F(PayrollPayslip, PeriodTotalsAreTheSumsOfTheirRuns)
{
    ASSERT_EQ(MarchStatus(), 1);
    const IDataProcessorPtr dp = Payslip({ MarchEnd });
    EXPECT_EQ(MarchStatus(), 0);
    EXPECT_GT(Seed->Count("SELECT COUNT(*) FROM PT_TRANS WHERE PIType = 'HR' AND PRKey = ? AND Amount > 0", { MarchEnd }), 0);
    EXPECT_EQ(dp->GetTitle(), "March, month end");

    const auto& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");
    EXPECT_EQ(main->RecordCount(), 3);
    struct TColumn {
        const char* Dataset;
        const char* Field;
        QString Types;
        std::vector<int64_t> Runs;
    };
    const std::vector<TColumn> columns {
        { "Main", "Wages", "WA", { MarchEnd } },
        { "Main", "EmployeeEPF", "EE", { MarchEnd } },
        { "Main", "EmployerSOCSO", "SR", { MarchEnd } },
        { "Main", "PCB", kAllPCB, { MarchEnd } },
        { "Main", "HRDF", "HR", { MarchEnd } },
        { "Main", "NetPay", "NP", { MarchEnd } },
        { "Main", "AdvancePaid", "AA", { MarchEnd } },
        { "Main", "AdvanceDeduct", "AD", { MarchEnd } },
        { "Main", "Overtime", "OT", { MarchEnd } },
        { "MTD", "MTDWages", "WA", { MarchFirst, MarchEnd } },
        { "MTD", "MTDPCB", "PC", { MarchFirst, MarchEnd } },
        { "MTD", "MTDHRDF", "HR", { MarchFirst, MarchEnd } },
        { "MTD", "MTDGrossDeduct", "GD", { MarchFirst, MarchEnd } },
        { "MTD", "MTDNetPay", "NP", { MarchFirst, MarchEnd } },
        { "MTDPaid", "MTDWages", "WA", { MarchFirst } },
        { "MTDPaid", "MTDNetPay", "NP", { MarchFirst } },
        { "MTDPaid", "MTDEmployeeEPF", "EE", { MarchFirst } },
        { "YTD", "YTDWages", "WA", { January, MarchFirst, MarchEnd } },
        { "YTD", "YTDEmployeeEPF", "EE", { January, MarchFirst, MarchEnd } },
        { "YTD", "YTDPCB", "PC", { January, MarchFirst, MarchEnd } },
        { "YTD", "YTDHRDF", "HR", { January, MarchFirst, MarchEnd } },
        { "YTD", "YTDTotalPCB", kAllPCB, { January, MarchFirst, MarchEnd } },
        { "YTD", "YTDGrossPay", "GP", { January, MarchFirst, MarchEnd } },
    };
    for (main->First(); !main->Eof(); main->Next()) {
        const QString employee = main->FieldByName("Employee")->AsString();
        Currency pcbParts;
        for (const char* part : { "PCBNormal", "PCBBonus", "PCBDirector", "PCBAdditional" })
            pcbParts += main->FieldByName(part)->AsCurrency();
        EXPECT_EQ(main->FieldByName("PCB")->AsCurrency(), pcbParts) << employee.toStdString();
        // Absent types are 0, never null.
        EXPECT_FALSE(main->FieldByName("Bonus")->IsNull());
        for (const TColumn& c : columns) {
            const IMemDataSetPtr ds = items.Get(QLatin1String(c.Dataset));
            if (ds != main) {
                ASSERT_EQ(ds->RecordCount(), 1) << c.Dataset << " of " << employee.toStdString();
            }
            EXPECT_EQ(ds->FieldByName(QLatin1String(c.Field))->AsCurrency(), Sum(employee, c.Types, c.Runs))
                << c.Dataset << "." << c.Field << " of " << employee.toStdString();
        }
    }
    // The February run made later is in no total of March; without the
    // key rule YTD would count it.
    ASSERT_NE(Sum("B", "WA", { FebruaryLate }), Currency());
    // The period datasets have only their own columns, in their order.
    const QStringList mtd = items.Get("MTD")->FieldNames();
    EXPECT_FALSE(mtd.contains("MTDEPFNormal", Qt::CaseInsensitive) || mtd.contains("PCB", Qt::CaseInsensitive));
    EXPECT_TRUE(mtd.contains("MTDPCB_Bonus", Qt::CaseInsensitive));
    const QStringList ytd = items.Get("YTD")->FieldNames();
    EXPECT_FALSE(ytd.contains("YTDNetPay", Qt::CaseInsensitive));
    const auto at = [&](const char* name) {
        for (int i = 0; i < ytd.size(); ++i)
            if (ytd[i].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    EXPECT_LT(at("YTDUnpaidLeave"), at("YTDCP38"));
    EXPECT_GE(at("YTDUnpaidLeave"), 0);
    EXPECT_EQ(items.Get("Process")->FieldByName("PRKey")->AsInt64(), MarchEnd);
}

// The first run of a month has no MTDPaid row, and its MTD is its own sums.
TEST_F(PayrollPayslip, FirstRunOfTheMonthHasNothingPaidBefore)
{
    const IDataProcessorPtr dp = Payslip({ MarchFirst, { "B" } });
    const auto& items = dp->GetDataItems();
    EXPECT_EQ(items.Get("MTDPaid")->RecordCount(), 0);
    ASSERT_EQ(items.Get("MTD")->RecordCount(), 1);
    EXPECT_EQ(items.Get("MTD")->FieldByName("MTDNetPay")->AsCurrency(), items.Get("Main")->FieldByName("NetPay")->AsCurrency());
    EXPECT_EQ(items.Get("MTD")->FieldByName("MTDNetPay")->AsCurrency(), Sum("B", "NP", { MarchFirst }));
}

// The item lines of each type; advances paid and deducted share PT_AD but
// stay apart. Overtime is summed per code, rate and pay rate: 90 + 30
// minutes at 1.5 are 2 hours in one row, 60 minutes at 2.0 another row.
TEST_F(PayrollPayslip, ItemLinesAndOvertimeSummary)
{
    const IDataProcessorPtr dp = Payslip({ MarchEnd, { "A" } });
    const auto& items = dp->GetDataItems();
    EXPECT_EQ(Column(items.Get("AdvancePaid"), "Amount"), QStringList { "200" });
    EXPECT_EQ(Column(items.Get("AdvanceDeduct"), "Amount"), QStringList { "50" });
    EXPECT_EQ(Column(items.Get("Overtime"), "Amount"), (QStringList { "30", "10", "40" }));
    const IMemDataSetPtr summary = items.Get("OvertimeSummary");
    ASSERT_EQ(summary->RecordCount(), 2);
    QStringList rows;
    for (summary->First(); !summary->Eof(); summary->Next())
        rows << QStringLiteral("%1 %2 %3 %4 %5").arg(summary->FieldByName("Code")->AsString(), summary->FieldByName("WorkUnitAsHour")->AsCurrency().ToString(),
            summary->FieldByName("Rate")->AsCurrency().ToString(), summary->FieldByName("Amount")->AsCurrency().ToString(),
            summary->FieldByName("UnitType")->AsString());
    rows.sort();
    EXPECT_EQ(rows, (QStringList { "---- 1 40 40 H", "---- 2 30 40 H" }));

    // 90 minutes alone are 1.5 hours.
    Seed->Db->Execute("UPDATE PT_OT SET TimeInMinute = 0 WHERE Employee = 'A' AND TimeInMinute = 30");
    const IMemDataSetPtr again = Payslip({ MarchEnd, { "A" } })->GetDataItems().Get("OvertimeSummary");
    bool found = false;
    for (again->First(); !again->Eof(); again->Next())
        if (again->FieldByName("Amount")->AsCurrency() == Currency::FromUnits(40) && again->FieldByName("Rate")->AsCurrency() == Currency::FromUnits(30)) {
            EXPECT_EQ(again->FieldByName("WorkUnitAsHour")->AsCurrency().ToString(), "1.5");
            found = true;
        }
    EXPECT_TRUE(found);
    Seed->Db->Execute("UPDATE PT_OT SET TimeInMinute = 30 WHERE Employee = 'A' AND TimeInMinute = 0");
}

// Who is on the payslip, and in which order: the lists restrict together,
// PayType restricts "Main" only, SortBy orders it.
TEST_F(PayrollPayslip, SelectionPaymentTypeAndOrder)
{
    // Main: the employees printed, in order; Year: those the lists chose,
    // whose year to date is summed whatever way they were paid.
    struct TCase {
        const char* Name;
        TRequest Request;
        QStringList Main;
        QStringList Year;
    };
    const QStringList all { "A", "B", "C" };
    const TCase cases[] = {
        { "everyone", { MarchEnd, {}, {}, {}, "Employee" }, all, all },
        { "by name, then code", { MarchEnd, {}, {}, {}, "Name;Employee" }, { "B", "C", "A" }, all },
        { "by name alone keeps code order within a name", { MarchEnd, {}, {}, {}, "Name" }, { "B", "C", "A" }, all },
        { "lists restrict together", { MarchEnd, { "A", "B" }, { "D1" }, {}, "Employee" }, { "A" }, { "A" } },
        { "department", { MarchEnd, {}, { "D1" }, {}, "Employee" }, { "A", "C" }, { "A", "C" } },
        { "transfer only", { MarchEnd, {}, {}, { "3" }, "Employee" }, { "B", "C" }, all },
        { "cash or transfer", { MarchEnd, {}, {}, { "1", "3" }, "Employee" }, all, all },
        { "cheque: nobody", { MarchEnd, {}, {}, { "2" }, "Employee" }, {}, all },
        { "another run", { January, { "C" }, {}, {}, "" }, { "C" }, { "C" } },
    };
    for (const TCase& c : cases) {
        const IDataProcessorPtr dp = Payslip(c.Request);
        EXPECT_EQ(Column(dp->GetDataItems().Get("Main"), "Employee"), c.Main) << c.Name;
        const IMemDataSetPtr year = dp->GetDataItems().Get("YTD");
        year->SetMasterLink(nullptr, QString(), QString());
        EXPECT_EQ(Column(year, "Employee"), c.Year) << c.Name;
    }
    // Not a payment type, or not a field: refused before any row is read.
    for (const TRequest& bad : { TRequest { MarchEnd, {}, {}, { "4" } }, TRequest { MarchEnd, {}, {}, { "3 OR 1=1" } },
             TRequest { MarchEnd, {}, {}, {}, "Name;Salary" } })
        EXPECT_THROW(Payslip(bad), EDataProcessorError) << bad.SortBy.toStdString();
}

// The payslip prints the department and branch by name: the names the
// company gave them, the default rows' names for "----", nothing for a code
// the company has no row of.
TEST_F(PayrollPayslip, DepartmentAndBranchByName)
{
    const IMemDataSetPtr main = Payslip({ MarchEnd, {}, {}, {}, "Employee" })->GetDataItems().Get("Main");
    QStringList rows;
    for (main->First(); !main->Eof(); main->Next())
        rows << QStringLiteral("%1 %2/%3 %4/%5")
                    .arg(main->FieldByName("Employee")->AsString(), main->FieldByName("Department")->AsString(),
                        main->FieldByName("DepartmentName")->AsString(), main->FieldByName("Branch")->AsString(),
                        main->FieldByName("BranchName")->AsString());
    EXPECT_EQ(rows, (QStringList { "A D1/Finance KL/Kuala Lumpur", "B D2/ ----/Default Branch", "C D1/Finance ----/Default Branch" }));
    // The names come before the amounts, which keep their order.
    const QStringList fields = main->FieldNames();
    EXPECT_LT(fields.indexOf("BranchName"), fields.indexOf("Wages"));
    main->First();
    EXPECT_EQ(main->FieldByName("Wages")->AsCurrency(), Sum("A", "WA", { MarchEnd }));
}

// A key that names no run: every dataset is there and empty, no error.
TEST_F(PayrollPayslip, UnknownRunGivesEmptyDatasets)
{
    const IDataProcessorPtr dp = Payslip({ 987654 });
    const auto& items = dp->GetDataItems();
    for (const char* name : { "Main", "Process", "PTInfo", "MTD", "MTDPaid", "YTD", "Wages", "AdvancePaid", "OvertimeSummary", "LeaveAttendance",
             "LeaveAttendanceHeader" }) {
        ASSERT_TRUE(items.Contains(QLatin1String(name))) << name;
        EXPECT_EQ(items.Get(QLatin1String(name))->RecordCount(), 0) << name;
    }
    EXPECT_EQ(dp->GetTitle(), "");
}

// The sections from the other processors: with an empty "Employee" list
// they cover everyone, and the link to "Main" shows each employee's own.
TEST_F(PayrollPayslip, SectionsOfTheNestedProcessors)
{
    const IDataProcessorPtr dp = Payslip({ MarchEnd, {}, { "D1" }, {}, "Employee" });
    const auto& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");

    const IDataProcessorPtr leaveAlone = Run("Leave.Balance2.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(3) } });
    const IDataProcessorPtr loansAlone = Run("HR.Loan.Outstanding.DP");
    const auto rowsOf = [](const IMemDataSetPtr& ds, const QString& keyField, const QString& employee, const QStringList& fields) {
        QStringList rows;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            if (!employee.isEmpty() && ds->FieldByName(keyField)->AsString() != employee)
                continue;
            QStringList values;
            for (const auto& f : fields)
                values << ds->FieldByName(f)->AsString();
            rows << values.join(u' ');
        }
        rows.sort();
        return rows;
    };
    const QStringList leaveFields { "Employee", "LeaveType", "Entitle", "BFDays", "YTD", "Taken", "Balance" };
    const QStringList loanFields { "Code", "DocNo", "Amount", "Balance" };
    for (main->First(); !main->Eof(); main->Next()) {
        const QString employee = main->FieldByName("Employee")->AsString();
        EXPECT_EQ(rowsOf(items.Get("Leave"), "Employee", "", leaveFields), rowsOf(leaveAlone->GetDataItems().Get("Main"), "Employee", employee, leaveFields))
            << employee.toStdString();
        EXPECT_EQ(rowsOf(items.Get("OutstandingLoan"), "Code", "", loanFields),
            rowsOf(loansAlone->GetDataItems().Get("Main"), "Code", employee, loanFields))
            << employee.toStdString();
        const IMemDataSetPtr record = items.Get("Employee");
        ASSERT_EQ(record->RecordCount(), 1);
        const IMemDataSetPtr nation = items.Get("Nationality");
        ASSERT_EQ(nation->RecordCount(), 1);
        const IMemDataSetPtr bank = items.Get("Bank");
        if (employee == "A") {
            EXPECT_EQ(items.Get("OutstandingLoan")->RecordCount(), 2);
            // Paid as C1; HR_EMP says C3 now.
            EXPECT_EQ(record->FieldByName("TaxCategory")->AsString(), "C1");
            EXPECT_EQ(nation->FieldByName("Name")->AsString(), "Malaysia");
            ASSERT_EQ(bank->RecordCount(), 1);
            EXPECT_EQ(bank->FieldByName("Code")->AsString(), "MBBEMY");
        } else {
            EXPECT_EQ(nation->FieldByName("A3")->AsString(), "IDN");
            EXPECT_EQ(bank->RecordCount(), 0);
        }
    }
    EXPECT_EQ(Column(main, "Employee"), (QStringList { "A", "C" }));
    EXPECT_FALSE(rowsOf(leaveAlone->GetDataItems().Get("Main"), "Employee", "A", leaveFields).isEmpty());
    // The sections hold the employees chosen, no others.
    for (const char* section : { "Leave", "LeaveAttendance" }) {
        const IMemDataSetPtr ds = items.Get(QLatin1String(section));
        ds->SetMasterLink(nullptr, QString(), QString());
        QStringList employees = Column(ds, "Employee");
        employees.removeDuplicates();
        employees.sort();
        EXPECT_EQ(employees, (QStringList { "A", "C" })) << section;
    }
    // The parameters as one row, the message with them.
    EXPECT_EQ(items.Get("Parameter")->RecordCount(), 1);
    EXPECT_EQ(items.Get("Parameter")->FieldByName("Department")->AsString(), "D1");
}

// The sections copied from the nested processors read, field by field and
// null for null, what those processors give alone, however often the
// payslip moves over its employees; every sum of the four period datasets
// reads a figure, zero for a type without rows, sorted among the others.
TEST_F(PayrollPayslip, CopiedSectionsAndSumsReadAsTheirSourcesGiveThem)
{
    const IDataProcessorPtr dp = Payslip({ MarchEnd, {}, {}, {}, "Bonus;Overtime;Employee" });
    const auto& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");
    ASSERT_EQ(main->RecordCount(), 3);
    const IMemDataSetPtr process = items.Get("Process");
    const IDataProcessorPtr attendanceAlone = Run("Leave.Attendance.DP",
        { { "DateFrom", TValueDate::New(process->FieldByName("DateFrom")->AsDateTime()) },
            { "DateTo", TValueDate::New(process->FieldByName("DateTo")->AsDateTime()) } });
    const IDataProcessorPtr leaveAlone = Run("Leave.Balance2.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(3) } });
    const auto rows = [](const IMemDataSetPtr& ds, const QString& keyField, const QString& employee) {
        QStringList all;
        const TFieldDefs defs = ds->FieldDefs();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            if (!employee.isEmpty() && ds->FieldByName(keyField)->AsString() != employee)
                continue;
            QStringList values;
            for (int i = 0; i < int(defs.size()); ++i)
                values << defs[size_t(i)].Name + u'=' + (ds->Field(i)->IsNull() ? QStringLiteral("null") : ds->Field(i)->AsString());
            all << values.join(u' ');
        }
        all.sort();
        return all;
    };
    int attendanceRows = 0;
    for (int pass = 0; pass < 2; ++pass) {
        QStringList order;
        for (main->First(); !main->Eof(); main->Next()) {
            const QString employee = main->FieldByName("Employee")->AsString();
            order << employee;
            const QStringList attendance = rows(items.Get("LeaveAttendance"), "Employee", "");
            EXPECT_EQ(attendance, rows(attendanceAlone->GetDataItems().Get("Main"), "Employee", employee)) << employee.toStdString();
            attendanceRows += int(attendance.size());
            EXPECT_EQ(rows(items.Get("Leave"), "Employee", ""), rows(leaveAlone->GetDataItems().Get("Main"), "Employee", employee))
                << employee.toStdString();
            for (const char* period : { "Main", "MTD", "MTDPaid", "YTD" }) {
                const IMemDataSetPtr ds = items.Get(QLatin1String(period));
                if (ds->IsEmpty())
                    continue;
                const TFieldDefs defs = ds->FieldDefs();
                for (int i = 0; i < int(defs.size()); ++i)
                    if (defs[size_t(i)].DataType == TFieldType::Decimal) {
                        EXPECT_FALSE(ds->Field(i)->IsNull()) << period << "." << defs[size_t(i)].Name.toStdString() << " of " << employee.toStdString();
                    }
            }
            EXPECT_EQ(items.Get("YTD")->FieldByName("YTDBonus")->AsCurrency(), Currency());
        }
        // No bonus anywhere: the overtime orders them.
        QStringList byOvertime = order;
        std::sort(byOvertime.begin(), byOvertime.end(), [&](const QString& a, const QString& b) {
            const Currency x = Sum(a, "OT", { MarchEnd }), y = Sum(b, "OT", { MarchEnd });
            return x != y ? x < y : a < b;
        });
        EXPECT_EQ(order, byOvertime);
    }
    EXPECT_EQ(attendanceRows, 6);
}

// Two users print March at once, each on a connection of his own, with the
// levy pending: it is computed once (one pair per employee and run, and the
// key series moved once), and both payslips show it.
TEST_F(PayrollPayslip, TwoUsersAtOnceComputeTheLevyOnce)
{
    Payslip({ MarchEnd, { "A" } });
    MarkMarchPending();
    const int64_t pairs = Seed->Count("SELECT COUNT(*) FROM PT_TRANS A JOIN PT_PROCESS B ON A.PRKey = B.PRKey "
                                      "WHERE A.PIType = 'HR' AND B.PayYear = 2024 AND B.PayMonth = 3");
    ASSERT_GT(pairs, 0);
    const int64_t before = Seed->Db->NextValue("PT_TRANS_HR");
    const IDBConnectionPtr users[] = { Seed->Connect(), Seed->Connect() };
    const IDataProcessorPtr payslips[] = { NewPayslip({ MarchEnd }), NewPayslip({ MarchEnd }) };
    std::string failures[2];
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            try {
                payslips[i]->Execute(TDataProcessorBroker::New(users[i]));
            } catch (const Exception& e) {
                failures[i] = e.Message().toStdString();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures[0], "");
    EXPECT_EQ(failures[1], "");
    EXPECT_EQ(MarchStatus(), 0);
    EXPECT_EQ(Seed->Count("SELECT COUNT(*) FROM PT_TRANS A JOIN PT_PROCESS B ON A.PRKey = B.PRKey "
                          "WHERE A.PIType = 'HR' AND B.PayYear = 2024 AND B.PayMonth = 3"),
        pairs);
    EXPECT_EQ(Seed->Count("SELECT COUNT(*) FROM (SELECT PRKey, Employee FROM PT_TRANS WHERE PIType = 'HR' GROUP BY PRKey, Employee HAVING COUNT(*) > 1)"), 0);
    // One computation took one block of keys.
    EXPECT_EQ(Seed->Db->NextValue("PT_TRANS_HR") - before - 1, pairs);
    for (const auto& p : payslips) {
        const IMemDataSetPtr main = p->GetDataItems().Get("Main");
        for (main->First(); !main->Eof(); main->Next())
            EXPECT_EQ(main->FieldByName("HRDF")->AsCurrency(), Sum(main->FieldByName("Employee")->AsString(), "HR", { MarchEnd }));
    }
}

// A levy that fails half-way leaves the month pending and the payslip
// unprinted; the next payslip computes it.
TEST_F(PayrollPayslip, ALevyFailingHalfWayLeavesTheMonthPending)
{
    MarkMarchPending();
    // The next levy key is already taken (by a January row): the month's
    // insert fails after its old rows were deleted inside its transaction.
    const int64_t taken = Seed->Db->NextValue("PT_TRANS_HR") + 1;
    Seed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                      "VALUES (?, ?, ?, 'HR', 'A', '----', '----', '----', 1, 0)",
        { Seed->Db->NextValue("PT_TRANS"), January, taken });
    const int64_t levies = Seed->Count("SELECT COUNT(*) FROM PT_TRANS WHERE PIType = 'HR'");
    const IDataProcessorPtr failed = NewPayslip({ MarchEnd });
    EXPECT_THROW(failed->Execute(TDataProcessorBroker::New(Seed->Db)), EDBError);
    EXPECT_FALSE(failed->GetDataItems().Contains("Main"));
    EXPECT_EQ(MarchStatus(), 1);
    EXPECT_EQ(Seed->Count("SELECT COUNT(*) FROM PT_TRANS WHERE PIType = 'HR'"), levies);

    Seed->Db->Execute("DELETE FROM PT_TRANS WHERE PIType = 'HR' AND TransKey = ?", { taken });
    const IDataProcessorPtr dp = Payslip({ MarchEnd, { "A" } });
    EXPECT_EQ(MarchStatus(), 0);
    EXPECT_EQ(dp->GetDataItems().Get("Main")->FieldByName("HRDF")->AsCurrency(), Sum("A", "HR", { MarchEnd }));
    EXPECT_NE(Sum("A", "HR", { MarchEnd }), Currency());
}

// With no HRDF processor registered by the program, the payslip of the
// month-end run computes the pending levy itself and shows it.
TEST_F(PayrollPayslip, NoRegisteredHRDFProcessorStillLeviesTheMonth)
{
    THRDFProcessorFactory::UnRegister();
    MarkMarchPending();
    Seed->Db->Execute("DELETE FROM PT_TRANS WHERE PIType IN ('HR', 'WH') AND PRKey = ?", { MarchEnd });
    const IDataProcessorPtr dp = Payslip({ MarchEnd, { "A" } });
    EXPECT_EQ(MarchStatus(), 0);
    EXPECT_NE(Sum("A", "HR", { MarchEnd }), Currency());
    EXPECT_EQ(dp->GetDataItems().Get("Main")->FieldByName("HRDF")->AsCurrency(), Sum("A", "HR", { MarchEnd }));
}
