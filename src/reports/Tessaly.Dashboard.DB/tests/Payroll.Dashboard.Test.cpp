// The payroll dashboard's figures over hand-made pay runs from June 2023 to
// February 2024, two of them in January 2024 (monthly and weekly), with
// rows of an employee who has no employee record and item types that count
// towards no figure. The sums are read back per period and checked against
// the amounts written, and the drill-downs per employee and code.

#include <gtest/gtest.h>

#include <map>

#include "Payroll.Dashboard.DB.h"
#include "Payroll.Seed.h"

namespace {
struct TItem {
    int Year, Month;
    const char* Employee;
    const char* Type;
    const char* Code;
    const char* Amount;
};

// Two runs in January 2024 (index 0 monthly, 1 weekly).
const TItem kItems[] = {
    { 2023, 6, "E1", "WA", "BASIC", "1000" },
    { 2023, 7, "E1", "WA", "BASIC", "2000" },
    { 2023, 12, "E1", "WA", "BASIC", "500" },
    { 2023, 12, "E1", "EE", "", "-55" },
    { 2024, 1, "E1", "WA", "BASIC", "3000" },
    { 2024, 1, "E2", "WA", "BASIC", "2000" },
    { 2024, 1, "X9", "WA", "BASIC", "700" }, // no employee record
    { 2024, 1, "E1", "AL", "TRAVEL", "100" },
    { 2024, 1, "E1", "AL", "MEAL", "50" },
    { 2024, 1, "E1", "EE", "", "-50" },
    { 2024, 1, "E2", "EE", "", "-30" },
    { 2024, 1, "E1", "ER", "", "-65" },
    { 2024, 1, "E1", "PC", "", "-10" },
    { 2024, 1, "E1", "PA", "", "-5" },
    { 2024, 1, "E2", "PB", "", "-3" },
    { 2024, 1, "E2", "PD", "", "-2" },
    { 2024, 1, "E1", "DE", "LOAN", "-20" },  // a deduction: no figure
    { 2024, 1, "E1", "HR", "", "-12" },      // never an HRDF figure
    { 2024, 1, "E1", "ZK", "", "-7" },       // zakat: not PCB
};
// The weekly run of January 2024.
const TItem kWeekly[] = {
    { 2024, 1, "E2", "WA", "BASIC", "400" },
    { 2024, 1, "E2", "SE", "", "-7.50" },
    { 2024, 1, "E2", "SR", "", "-26.25" },
    { 2024, 1, "E2", "IE", "", "-2" },
    { 2024, 1, "E2", "IR", "", "-2" },
    { 2024, 1, "E1", "CL", "MED", "80" },
    { 2024, 1, "E2", "OT", "OT1.5", "150" },
    { 2024, 1, "E1", "CO", "SALES", "300" },
    { 2024, 2, "E1", "WA", "BASIC", "3100" },
};

class PayrollDashboardData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        for (const char* code : { "E1", "E2" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed->Employee(e);
        }
        Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Person ' || Code"));
        std::map<std::pair<int, bool>, int64_t> runs;
        const auto run = [&](int year, int month, bool weekly) {
            int64_t& key = runs[{ year * 100 + month, weekly }];
            if (!key) {
                key = Seed->Db->NextValue(QStringLiteral("PT_PROCESS"));
                Seed->Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, Frequency, RowVer) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                    { key, year, month, TDateTime::EndOfMonth(year, month).DateOnly(), TDateTime::EncodeDate(year, month, 1),
                        TDateTime::EndOfMonth(year, month).DateOnly(), weekly ? QStringLiteral("WEEKLY") : QStringLiteral("MONTHLY") });
            }
            return key;
        };
        const auto write = [&](const TItem& i, bool weekly) {
            const int64_t key = Seed->Db->NextValue(QStringLiteral("PT_TRANS"));
            Seed->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, "
                                             "ContribAttr) VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, 0)"),
                { key, run(i.Year, i.Month, weekly), key, QString::fromLatin1(i.Type), QString::fromLatin1(i.Code), QString::fromLatin1(i.Employee),
                    Currency::Parse(QString::fromLatin1(i.Amount)) });
        };
        for (const TItem& i : kItems)
            write(i, false);
        for (const TItem& i : kWeekly)
            write(i, i.Year * 100 + i.Month == 202401);
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }
    static TDashboardDataProvider_PR Provider() { return TDashboardDataProvider_PR(Seed->Db); }
    static TPayrollSeed* Seed;
};
TPayrollSeed* PayrollDashboardData::Seed = nullptr;

Currency Cur(const char* text)
{
    return Currency::Parse(QString::fromLatin1(text));
}

// Each row: a date and the figure's four sums (this month, last month, this
// year to date, last year to the same month).
struct TFigureCase {
    const char* Name;
    TDateTime Date;
    TPRFigure Figure;
    const char* CY_MTD;
    const char* LM_MTD;
    const char* CY_YTD;
    const char* LY_YTD;
};
void PrintTo(const TFigureCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PayrollDashboardFigures : public PayrollDashboardData, public ::testing::WithParamInterface<TFigureCase> {
};

TEST_P(PayrollDashboardFigures, SumTheProcessedItemsOfEachPeriod)
{
    const TFigureCase& c = GetParam();
    const auto data = std::make_unique<TDashboardDataProvider_PR>(Seed->Db)->GetData(c.Date);
    EXPECT_EQ(data->CY_MTD[c.Figure], Cur(c.CY_MTD));
    EXPECT_EQ(data->LM_MTD[c.Figure], Cur(c.LM_MTD));
    EXPECT_EQ(data->CY_YTD[c.Figure], Cur(c.CY_YTD));
    EXPECT_EQ(data->LY_YTD[c.Figure], Cur(c.LY_YTD));
}

const TDateTime kJan15 = TDateTime::EncodeDate(2024, 1, 15);
const TDateTime kFeb29 = TDateTime::EncodeDate(2024, 2, 29);
const TDateTime kJun10 = TDateTime::EncodeDate(2024, 6, 10);

INSTANTIATE_TEST_SUITE_P(Periods, PayrollDashboardFigures,
    ::testing::Values(
        // Both January runs and the employee without a record count; last
        // month is December of the year before.
        TFigureCase { "WagesInJanuary", kJan15, TPRFigure::Wage, "6100", "500", "6100", "0" },
        TFigureCase { "WagesInFebruary", kFeb29, TPRFigure::Wage, "3100", "6100", "9200", "0" },
        // Last year counts January to June only: July 2023 is left out.
        TFigureCase { "WagesInJune", kJun10, TPRFigure::Wage, "0", "0", "9200", "1000" },
        // Contributions and PCB with the stored sign turned.
        TFigureCase { "EmployeeEPF", kJan15, TPRFigure::EmployeeEPF, "80", "55", "80", "0" },
        TFigureCase { "EmployerEPF", kJan15, TPRFigure::EmployerEPF, "65", "0", "65", "0" },
        TFigureCase { "EmployeeSOCSO", kJan15, TPRFigure::EmployeeSOCSO, "7.5", "0", "7.5", "0" },
        TFigureCase { "EmployerSOCSO", kJan15, TPRFigure::EmployerSOCSO, "26.25", "0", "26.25", "0" },
        TFigureCase { "EmployeeEIS", kJan15, TPRFigure::EmployeeEIS, "2", "0", "2", "0" },
        TFigureCase { "EmployerEIS", kJan15, TPRFigure::EmployerEIS, "2", "0", "2", "0" },
        // PC, PA, PB and PD together; zakat is no part of it.
        TFigureCase { "PCB", kJan15, TPRFigure::Tax, "20", "0", "20", "0" },
        TFigureCase { "PCBToJune", kJun10, TPRFigure::Tax, "0", "0", "20", "0" },
        TFigureCase { "HRDFIsAlwaysZero", kJan15, TPRFigure::HRDF, "0", "0", "0", "0" },
        TFigureCase { "Allowance", kJan15, TPRFigure::Allowance, "150", "0", "150", "0" },
        TFigureCase { "Claims", kJan15, TPRFigure::Claim, "80", "0", "80", "0" },
        TFigureCase { "Overtime", kJan15, TPRFigure::Overtime, "150", "0", "150", "0" },
        TFigureCase { "Commission", kFeb29, TPRFigure::Commission, "0", "300", "300", "0" }),
    [](const ::testing::TestParamInfo<TFigureCase>& i) { return std::string(i.param.Name); });

TEST_F(PayrollDashboardData, TheHolderNamesItsPeriodsAndFormats)
{
    for (const auto& [date, month, year, lmMonth, lmYear] : { std::tuple { kJan15, 1, 2024, 12, 2023 }, std::tuple { kJun10, 6, 2024, 5, 2024 } }) {
        const auto data = Provider().GetData(date);
        EXPECT_EQ(data->Month, month);
        EXPECT_EQ(data->Year, year);
        EXPECT_EQ(data->LM_Month, lmMonth);
        EXPECT_EQ(data->LM_Year, lmYear);
        EXPECT_EQ(data->LY, year - 1);
        EXPECT_EQ(data->DisplayFormat, ",0;-,0;-");
        EXPECT_EQ(data->LDisplayFormat, "[,0];[-,0];[-]");
    }
}

// The rows of a drill-down as "employee/code: amounts" texts.
QStringList Rows(const IMemDataSetPtr& ds, const QStringList& amounts)
{
    QStringList out;
    const bool byCode = bool(ds->FindField(QStringLiteral("PICode")));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QString row = ds->FieldByName(QStringLiteral("Employee"))->AsString();
        if (byCode)
            row += u'/' + ds->FieldByName(QStringLiteral("PICode"))->AsString();
        row += u':';
        for (const QString& a : amounts)
            row += u' ' + ds->FieldByName(a)->AsCurrency().ToString(2);
        out << row;
    }
    return out;
}

TEST_F(PayrollDashboardData, TheMonthDrillDownSpansFourMonthsAcrossTheYearEnd)
{
    const QStringList months { "M1", "M2", "M3", "M4" };
    const auto wages = Provider().GetMTD(TPRFigure::Wage, kFeb29);
    EXPECT_EQ(std::vector<int>({ wages->M1, wages->M2, wages->M3, wages->M4 }), std::vector<int>({ 202402, 202401, 202312, 202311 }));
    // One row per employee and code; X9 has no employee record and no row.
    EXPECT_EQ(Rows(wages->DataSet, months), QStringList({ "E1/BASIC: 3100.00 3000.00 500.00 0.00", "E2/BASIC: 0.00 2400.00 0.00 0.00" }));
    const QStringList columns = wages->DataSet->FieldNames();
    for (const char* f : { "Employee", "PICode", "Name", "Branch", "Department", "HRGroup", "Category" })
        EXPECT_TRUE(columns.contains(QString::fromLatin1(f), Qt::CaseInsensitive)) << f;
    wages->DataSet->First();
    EXPECT_EQ(wages->DataSet->FieldByName(QStringLiteral("Name"))->AsString(), "Person E1");

    const auto allowance = Provider().GetMTD(TPRFigure::Allowance, kJan15);
    EXPECT_EQ(Rows(allowance->DataSet, months), QStringList({ "E1/MEAL: 50.00 0.00 0.00 0.00", "E1/TRAVEL: 100.00 0.00 0.00 0.00" }));

    // A contribution: one row per employee, no code column, sign turned.
    const auto epf = Provider().GetMTD(TPRFigure::EmployeeEPF, kJan15);
    EXPECT_FALSE(epf->DataSet->FindField(QStringLiteral("PICode")));
    EXPECT_EQ(Rows(epf->DataSet, months), QStringList({ "E1: 50.00 55.00 0.00 0.00", "E2: 30.00 0.00 0.00 0.00" }));
    const auto pcb = Provider().GetMTD(TPRFigure::Tax, kJan15);
    EXPECT_EQ(Rows(pcb->DataSet, months), QStringList({ "E1: 15.00 0.00 0.00 0.00", "E2: 5.00 0.00 0.00 0.00" }));

    // HRDF carries its periods and no rows.
    const auto hrdf = Provider().GetMTD(TPRFigure::HRDF, kJan15);
    EXPECT_FALSE(hrdf->DataSet);
    EXPECT_EQ(hrdf->M4, 202310);
}

TEST_F(PayrollDashboardData, TheYearDrillDownCountsBothYearsToTheSameMonth)
{
    const auto wages = Provider().GetYTD(TPRFigure::Wage, kJun10);
    EXPECT_EQ(std::vector<int>({ wages->Y1, wages->M1, wages->Y2 }), std::vector<int>({ 2024, 6, 2023 }));
    // 2023 counts June only (July and December are after the month).
    EXPECT_EQ(Rows(wages->DataSet, { "Y1", "Y2" }), QStringList({ "E1/BASIC: 6100.00 1000.00", "E2/BASIC: 2400.00 0.00" }));
    const auto employer = Provider().GetYTD(TPRFigure::EmployerSOCSO, kJun10);
    EXPECT_EQ(Rows(employer->DataSet, { "Y1", "Y2" }), QStringList({ "E2: 26.25 0.00" }));
    EXPECT_FALSE(Provider().GetYTD(TPRFigure::HRDF, kJun10)->DataSet);
    // A year without payrolls: no rows, no error.
    EXPECT_EQ(Provider().GetYTD(TPRFigure::Wage, TDateTime::EncodeDate(2020, 3, 1))->DataSet->RecordCount(), 0);
}

TEST_F(PayrollDashboardData, TheLatestPayRunEndOpensTheDashboard)
{
    EXPECT_EQ(TDashboardDataProvider_PR::LatestPayRunEnd(Seed->Db), TDateTime::EncodeDate(2024, 2, 29));
    TPayrollSeed empty;
    EXPECT_TRUE(TDashboardDataProvider_PR::LatestPayRunEnd(empty.Db).IsNull());
    // No payroll at all: every figure 0.
    const auto data = TDashboardDataProvider_PR(empty.Db).GetData(kJan15);
    for (const TPRFigureSource& s : PRFigureSources())
        EXPECT_TRUE(data->CY_MTD[s.Figure].IsZero() && data->CY_YTD[s.Figure].IsZero()) << s.Stem;
}
} // namespace
