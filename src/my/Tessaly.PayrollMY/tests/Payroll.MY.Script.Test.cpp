// The payroll script hooks against a company database: each
// script is stored in SY_DIY as the setup screens store it and run through
// its hook with the inputs of the worked examples.

#include <gtest/gtest.h>

#include "Script.Fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

#include "DIY.Scripts.h"
#include "DataSnap.Session.h"
#include "Payroll.DB.h"
#include "Payroll.MY.Script.h"
#include "Script.Hook.h"
#include "Script.Error.h"
#include "Script.Provider.h"
#include "Script.Resource.h"

namespace {

// "shipped/..." names a template the program ships (read as the resource
// package hands it out); other paths are the shared script fixtures.
QString Fixture(const QString& path)
{
    // The prefix only selects the source and is cut off before the lookup:
    // shipped/Leave.CalcAmount.DefaultWagesAllowance.pas is asked for as
    // Leave.CalcAmount.DefaultWagesAllowance.pas.
    const QString shipped = QStringLiteral("shipped/");
    if (path.startsWith(shipped))
        return TScriptResource::Text(path.mid(shipped.size()));
    return ReadScriptFixture(path);
}

// The third argument is the scale and the fourth the size, so a text column has to pass 0 first,
// as in Def("PICode", TFieldType::String, 0, 20). Precision is set for decimals only.
TFieldDef Def(const char* name, TFieldType type, int scale = 0, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = scale;
    d.Size = size;
    return d;
}

// One company database for the suite; every test stores scripts of its own
// under new GUIDs.
class ScriptHooks : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The folder has to exist first because the
    // database file is created inside it.
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Db = TPayrollDB::Create(Dir->filePath(QStringLiteral("company.fdb")));
    }
    // The reverse order of the setup: deleting the QTemporaryDir removes its files, so the
    // connection is closed and released before that.
    static void TearDownTestSuite()
    {
        Db->Close();
        Db.reset();
        delete Dir;
    }

    // Stores a script as the setup screens do, through the store of user
    // scripts: filed under the script category. Answers its GUID.
    static QString Store(const QString& description, const QString& text, const char* category,
        int diyType = TScriptProvider::DIYType_Script)
    {
        // The description matters beyond display, since script errors begin with it, as
        // HowNetPayScriptsFail checks. A kind other than the default files an object that the
        // hooks won't accept as a script.
        return TDIYScripts::Create(StoreBroker(), QString::fromLatin1(category), description, text, QString(), diyType);
    }
    // Makes a new broker and session on each call, but over the suite's one connection, the same
    // one the hooks are given to read scripts from.
    static IDataSnapBrokerPtr StoreBroker()
    {
        return TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    }
    // The path doubles as the script's description, so an error raised while it runs names the
    // fixture.
    static QString StoreFixture(const char* path, const char* category)
    {
        return Store(QString::fromLatin1(path), Fixture(QString::fromLatin1(path)), category);
    }

    // A plain pointer, so that the folder is made and removed by the suite's setup and teardown
    // and not during static initialization or program exit.
    static QTemporaryDir* Dir;
    static IDBConnectionPtr Db;
};
QTemporaryDir* ScriptHooks::Dir = nullptr;
IDBConnectionPtr ScriptHooks::Db;

// ---- Overtime pay rate ----

// The overtime base as the pay run holds it: allowances counted for overtime.
IMemDataSetPtr OvertimeBase()
{
    // One row of 150.00 under AL01. The test of the hook's inputs and the broker test both
    // calculate with this amount, so changing it changes their results.
    auto ds = TMemDataSet::New(QStringLiteral("OTContribDS"));
    ds->AddFields({Def("PICode", TFieldType::String, 0, 20), Def("Amount", TFieldType::Decimal, 2)});
    ds->Append();
    ds->SetValue("PICode", "AL01");
    ds->SetValue("Amount", TBcd::Parse(u"150.00"));
    return ds;
}

TEST_F(ScriptHooks, PayRateScriptsGiveTheRateOfTheirWorkedExamples)
{
    // Numbers are kept as text so that they are parsed as exact decimals and never pass through a
    // floating-point value. First row traced: 2950.82 / 26 = 113.49307692, plus 5 gives
    // 118.49307692; times 15 units and rate 2 that is 3554.7923, so 3554.79.
    struct TCase {
        const char* File;
        const char* OTAmount;
        int Year, Month;
        const char* PayRate;
        const char* WorkUnits;
        const char* Rate;
        const char* Amount;
    } cases[] = {
        {"verbatim/PayRate.WagesBy26Plus5.pas", "2950.82", 2024, 6, "118.49307692", "15", "2", "3554.79"},
        {"verbatim/PayRate.ByWorkingDaysPlusFraction.pas", "4502.89", 2008, 11, "174.42264472", "2", "1.5", "523.27"},
        {"verbatim/PayRate.ByDaysOfMonth.pas", "3000", 2010, 4, "100", "10", "1", "1000"},
        {"verbatim/PayRate.ByWorkingDaysPlus12.pas", "2600", 2008, 1, "112", "2", "1.5", "336"},
        {"verbatim/PayRate.Fixed.pas", "9999", 2008, 1, "105.75", "2", "3", "634.5"},
        {"verbatim/PayRate.WagesBy26.pas", "3600", 2024, 6, "138.46153846", "6", "2", "1661.54"},
    };
    for (const auto& c : cases) {
        const QString guid = StoreFixture(c.File, "PR_OT_PAYRATE");
        // The working days (26) and hours (8) are the same for all rows, while the days between
        // start and end are the length of the calendar month: 30 for April 2010, where 3000 / 30
        // gives 100.
        const TBcd payRate = TMY_Payroll_CalcOvertime::GetPayRateByScript(Db, guid, QStringLiteral("D"),
            Currency::Parse(QString::fromLatin1(c.OTAmount)), OvertimeBase(), Currency::FromUnits(26),
            Currency::FromUnits(8), c.Year, c.Month, QDate(c.Year, c.Month, 1).daysInMonth());
        // ToString(true) leaves out trailing zeros, so a rate of 100 compares as 100. The scale of
        // eight decimals therefore needs its own check on the next line.
        EXPECT_EQ(payRate.ToString(true).toStdString(), c.PayRate) << c.File;
        EXPECT_EQ(payRate.Scale(), 8) << c.File;
        EXPECT_EQ(TMY_Payroll_CalcOvertime::GetAmount(TBcd::Parse(QString::fromLatin1(c.WorkUnits)),
                      TBcd::Parse(QString::fromLatin1(c.Rate)), payRate)
                      .ToString()
                      .toStdString(),
            c.Amount)
            << c.File;
    }
}

// The script sees every input under its name, in the hook's order, and the
// overtime base as a dataset.
TEST_F(ScriptHooks, APayRateScriptSeesTheHooksInputs)
{
    // PayRate is assigned only if all four inputs in the condition arrive as passed. One lost or
    // swapped input leaves it unset, and the result is 0 and not a slightly wrong rate.
    const QString guid = Store(QStringLiteral("Inputs"), QStringLiteral(R"(
uses DB;
begin
  if (UnitType = 'H') and (PayYear = 2024) and (PayMonth = 2) and (DaysBetweenStartAndEndDate = 29) then
    PayRate := (OTAmount + OTContribDS.FieldByName('Amount').AsCurrency) / WorkingDayPerMonth / WorkingHourPerDay;
end.)"),
        "PR_OT_PAYRATE");
    // (3000 + 150) / 26 / 7.5 = 16.15384615384..., cut at the eighth decimal.
    EXPECT_EQ(TMY_Payroll_CalcOvertime::GetPayRateByScript(Db, guid, QStringLiteral("H"), Currency::FromUnits(3000),
                  OvertimeBase(), Currency::FromUnits(26), Currency::Parse(u"7.5"), 2024, 2, 29)
                  .ToString(),
        QStringLiteral("16.15384615"));
    // The same call with unit type D fails the condition, which shows that a pay rate the script
    // never sets comes back as 0 without an error.
    EXPECT_EQ(TMY_Payroll_CalcOvertime::GetPayRateByScript(Db, guid, QStringLiteral("D"), Currency::FromUnits(3000),
                  OvertimeBase(), Currency::FromUnits(26), Currency::Parse(u"7.5"), 2024, 2, 29),
        TBcd(0));
}

// Uses no fixture because the default rate and the amounts are pure calculation and need no
// database.
TEST(ScriptHookRules, PayRateWithoutAScript)
{
    // H divides by days and then hours (2600 / 26 / 8 = 12.5), D by days only, and another unit
    // gives 0, not an error. The row 4300 / 31 = 138.709677419 tells cutting from rounding: it
    // ends in 41 where rounding would give 42. The negative row shows that the cut goes toward
    // zero.
    const struct {
        const char* Amount;
        const char* Unit;
        const char* Days;
        const char* Hours;
        const char* Rate;
    } cases[] = {
        {"2600", "H", "26", "8", "12.5"},
        {"2600", "D", "26", "8", "100"},
        {"2600", "W", "26", "8", "0"},
        {"2600", "h", "26", "8", "0"}, // unit types are compared case included
        {"2600", "", "26", "8", "0"},
        {"3000", "D", "26", "8", "115.38461538"},      // cut, not rounded
        {"4300", "D", "31", "8", "138.70967741"},
        {"3000", "H", "26", "7.5", "15.38461538"},
        {"-100", "D", "3", "8", "-33.33333333"},
    };
    for (const auto& c : cases) {
        const TBcd rate = TMY_Payroll_CalcOvertime::GetPayRateByDefault(Currency::Parse(QString::fromLatin1(c.Amount)),
            QString::fromLatin1(c.Unit), Currency::Parse(QString::fromLatin1(c.Days)),
            Currency::Parse(QString::fromLatin1(c.Hours)));
        EXPECT_EQ(rate.ToString(true).toStdString(), c.Rate) << c.Amount << " " << c.Unit;
        EXPECT_EQ(rate.Scale(), 8);
    }
    // Zero working days can't be divided by and must raise an exception, unlike an unknown unit
    // type, which quietly gives 0.
    EXPECT_THROW(TMY_Payroll_CalcOvertime::GetPayRateByDefault(Currency::FromUnits(2600), QStringLiteral("D"),
                     Currency(), Currency::FromUnits(8)),
        Exception);

    EXPECT_EQ(TMY_Payroll_CalcOvertime::GetAmount(TBcd(3), TBcd::Parse(u"12.5"), TBcd::Parse(u"1.5")), Currency::Parse(u"56.25"));
    // Rounded once, to the sen, half away from zero.
    EXPECT_EQ(TMY_Payroll_CalcOvertime::GetAmount(TBcd(2), TBcd::Parse(u"1.5"), TBcd::Parse(u"10.005")), Currency::Parse(u"30.02"));
    // This row fixes the direction of a tie: 10.005 goes to 10.01, where rounding half to even
    // would give 10.00. The row before shows the single rounding: 3 x 10.005 = 30.015 gives 30.02,
    // while rounding the rate first would give 30.03.
    EXPECT_EQ(TMY_Payroll_CalcOvertime::GetAmount(TBcd(1), TBcd(1), TBcd::Parse(u"10.005")), Currency::Parse(u"10.01"));
    EXPECT_EQ(TMY_Payroll_CalcLeave::GetAmount(TBcd(7), TBcd::Parse(u"138.70967741")), Currency::Parse(u"970.97"));
    // Half of -0.01 is -0.005, a tie below zero, and it moves away from zero to -0.01.
    EXPECT_EQ(TMY_Payroll_CalcLeave::GetAmount(TBcd::Parse(u"0.5"), TBcd::Parse(u"-0.01")), Currency::Parse(u"-0.01"));
}

// ---- Leave amount ----

// The employee's fixed allowances as a pay run reads them: amounts of two
// decimals as the database keeps them.
IMemDataSetPtr Allowances(const std::vector<std::tuple<const char*, const char*, bool>>& rows)
{
    // An empty list still gives a dataset with its three columns, so a script can look up the
    // fields and simply finds no rows.
    auto ds = TMemDataSet::New(QStringLiteral("AllowanceDS"));
    ds->AddFields({Def("PICode", TFieldType::String, 0, 20), Def("Amount", TFieldType::Decimal, 2),
        Def("IsDefault", TFieldType::Boolean)});
    for (const auto& [code, amount, isDefault] : rows) {
        ds->Append();
        ds->SetValue("PICode", code);
        ds->SetValue("Amount", TBcd::Parse(QString::fromLatin1(amount)));
        ds->SetValue("IsDefault", isDefault);
    }
    // Appending leaves the cursor on the last row. Moving it back lets a script that reads without
    // calling First start at the first allowance.
    ds->First();
    return ds;
}

TEST_F(ScriptHooks, LeaveAmountScriptsGiveTheDailyRateOfTheirWorkedExamples)
{
    const auto none = Allowances({});
    const auto payslip = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}});
    // AL01 appears twice, and the expected rate needs both rows: (3698.71 + 100 + 300 + 1000) / 26
    // = 196.10423076. A lookup by code that stopped at the first match would miss the 1000.
    const auto edited = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}, {"AL01", "1000", false}});
    const auto mixed = Allowances({{"AL01", "100", true}, {"AL02", "200", false}, {"AL03", "300", false}});
    // Days is the length of the pay period, which need not be the whole month. The April 2009 row
    // passes 15 days and wages of 1500 but expects 3000 / 30 = 100, so that script must divide by
    // the calendar month.
    struct TCase {
        const char* File;
        IMemDataSetPtr Allowance;
        int Year, Month, Days;
        const char *WorkingDays, *DefaultWages, *Wages;
        const char* Rate;
        const char* LeaveDays;
        const char* Amount;
    } cases[] = {
        {"verbatim/Leave.DefaultWagesByPeriodDays.Lines.pas", none, 2024, 1, 31, "26", "4300", "4300", "138.70967741", "7", "970.97"},
        {"verbatim/Leave.DefaultWagesByPeriodDays.pas", none, 2011, 3, 31, "26", "5000", "5000", "161.29032258", "1", "161.29"},
        {"verbatim/Leave.DefaultWagesByPeriodDays.pas", none, 2019, 1, 31, "26", "3000", "3000", "96.77419354", "1", "96.77"},
        {"verbatim/Leave.WagesBy26.pas", none, 2024, 6, 30, "26", "3900", "3900", "150", "3", "450"},
        {"verbatim/Leave.DefaultWagesByDaysOfMonth.pas", none, 2009, 4, 15, "26", "3000", "1500", "100", "1", "100"},
        {"verbatim/Leave.WagesAndOtherAllowancesBy26.pas", payslip, 2008, 11, 30, "26", "3000", "3000", "130.76923076", "1", "130.77"},
        {"verbatim/Leave.WagesAndOtherAllowancesBy26.pas", edited, 2008, 11, 30, "26", "3000", "3698.71", "196.10423076", "1", "196.1"},
        {"verbatim/Leave.DefaultWagesByWorkingDays.pas", none, 2014, 1, 31, "20", "5321", "5321", "266.05", "1", "266.05"},
        {"verbatim/Leave.Fixed10135.pas", none, 2008, 1, 31, "26", "3000", "3000", "101.35", "1", "101.35"},
        {"verbatim/Leave.Fixed8192.pas", none, 2008, 1, 31, "26", "3000", "3000", "81.92", "2", "163.84"},
        {"generated/Amount.DefaultWagesAndAllowance.DaysOfMonth.pas", mixed, 2009, 4, 30, "26", "3000", "3100", "116.66666666", "3", "350"},
        {"generated/Amount.All.FixedDays.pas", mixed, 2009, 4, 30, "26", "3000", "3100", "257.69230769", "1", "257.69"},
        {"generated/Amount.Wages.PeriodDays.pas", mixed, 2009, 3, 31, "26", "3000", "3100", "100", "2", "200"},
        {"shipped/Leave.CalcAmount.DefaultWagesAllowance.pas", mixed, 2009, 3, 31, "26", "3000", "3100", "100", "1", "100"},
    };
    for (const auto& c : cases) {
        const QString guid = StoreFixture(c.File, "LV_CALC_AMOUNT");
        // The transaction date is put on the 15th in every row; the test after this one covers a
        // script that uses the date.
        const TBcd rate = TMY_Payroll_CalcLeave::GetRate(Db, guid, TDateTime::EncodeDate(c.Year, c.Month, 15), c.Year,
            c.Month, c.Days, Currency::Parse(QString::fromLatin1(c.WorkingDays)),
            Currency::Parse(QString::fromLatin1(c.DefaultWages)), Currency::Parse(QString::fromLatin1(c.Wages)),
            c.Allowance);
        EXPECT_EQ(rate.ToString(true).toStdString(), c.Rate) << c.File;
        // The leave days multiply the rate already cut to eight decimals: 7 x 138.70967741 =
        // 970.96774187, rounded to 970.97.
        EXPECT_EQ(TMY_Payroll_CalcLeave::GetAmount(TBcd::Parse(QString::fromLatin1(c.LeaveDays)), rate).ToString().toStdString(),
            c.Amount)
            << c.File;
    }
}

TEST_F(ScriptHooks, ALeaveAmountScriptSeesTheTransactionDate)
{
    // The date lies in February while the pay period passed is March, so the two can't be
    // confused: 2900 / 29 + 10 / 1000 = 100.01. Taking the month from the period would divide by
    // 31.
    const QString guid = Store(QStringLiteral("By date"), QStringLiteral(R"(
uses DateUtils;
begin
  Amount := DefaultWages / DaysInAMonth(YearOf(TransDate), MonthOf(TransDate)) + DayOf(TransDate) / 1000;
end.)"),
        "LV_CALC_AMOUNT");
    EXPECT_EQ(TMY_Payroll_CalcLeave::GetRate(Db, guid, TDateTime::EncodeDate(2024, 2, 10), 2024, 3, 31,
                  Currency::FromUnits(26), Currency::FromUnits(2900), Currency::FromUnits(2900), Allowances({}))
                  .ToString(true),
        QStringLiteral("100.01"));
}

// ---- Net pay ----

// The shipped rounding template, stored as a company would store it, rounds
// net pay to the nearest 5 sen; one compilation serves every employee.
TEST_F(ScriptHooks, TheShippedRoundingScriptRoundsNetPayToFiveSen)
{
    const QString guid = Store(QStringLiteral("Payroll Rounding"),
        TScriptResource::Text(QStringLiteral("Payroll.Rounding.pas")), "PR_ROUNDING");
    // Amounts in whole sen never fall exactly between two multiples of five, so no tie occurs:
    // 82.02 goes down to 82.00 and 82.03 up to 82.05. Negative amounts mirror the positive ones.
    const std::pair<const char*, const char*> cases[] = {
        {"82.00", "82.00"}, {"82.01", "82.00"}, {"82.02", "82.00"}, {"82.03", "82.05"}, {"82.04", "82.05"},
        {"82.07", "82.05"}, {"82.08", "82.10"}, {"0.02", "0.00"}, {"23.98", "24.00"}, {"1904.99", "1905.00"},
        {"6438.15", "6438.15"}, {"1136978.09", "1136978.10"}, {"-82.07", "-82.05"}, {"-0.01", "0.00"},
    };
    // The cache is emptied so that the first call has to compile. The counter is compared with its
    // value from here, since other tests may have raised it already.
    TScriptHookCache::Clear();
    const int compiled = TScriptHookCache::CompileCount();
    for (int employee = 0; employee < 20; ++employee)
        for (const auto& [in, out] : cases)
            ASSERT_EQ(TMY_Payroll_CalcNetPay::GetAmount(Db, guid, Currency::Parse(QString::fromLatin1(in))),
                Currency::Parse(QString::fromLatin1(out)))
                << in;
    // Twenty rounds over fourteen amounts are 280 calls, and they may add one compilation only.
    EXPECT_EQ(TScriptHookCache::CompileCount(), compiled + 1);

    // A changed script is read and compiled afresh.
    ASSERT_TRUE(TDIYScripts::SetText(StoreBroker(), guid, QStringLiteral("begin Amount := Value + 1; end.")));
    // The GUID is the same as before, so a cache keyed by it alone would still round and answer
    // 82.00.
    EXPECT_EQ(TMY_Payroll_CalcNetPay::GetAmount(Db, guid, Currency::Parse(u"82.01")), Currency::Parse(u"83.01"));
    EXPECT_EQ(TScriptHookCache::CompileCount(), compiled + 2);
}

TEST_F(ScriptHooks, HowNetPayScriptsFail)
{
    // A script that never sets Amount pays 0.
    EXPECT_EQ(TMY_Payroll_CalcNetPay::GetAmount(Db, Store(QStringLiteral("Nothing"), QStringLiteral("begin end."), "PR_ROUNDING"),
                  Currency::FromUnits(100)),
        Currency());

    // The engine's error text, with the script's name, line and column, unchanged.
    const QString failing = Store(QStringLiteral("Net pay"), QStringLiteral("begin\n  Amount := Value / 0;\nend."), "PR_ROUNDING");
    // FAIL reports and leaves the test without throwing, so a call that wrongly succeeds isn't
    // taken for the expected exception. The same pattern is used for the cases below.
    try {
        TMY_Payroll_CalcNetPay::GetAmount(Db, failing, Currency::FromUnits(100));
        FAIL();
    } catch (const Exception& e) {
        // The column is that of the division sign, counted from 1 with the two leading blanks
        // included.
        EXPECT_EQ(e.Message(), QStringLiteral("Net pay, line 2, column 19: Division by zero"));
    }
    // This one fails at compilation, before any statement runs, and the position is that of the
    // unknown name itself.
    const QString broken = Store(QStringLiteral("Broken"), QStringLiteral("begin\n  Amount := Valeu;\nend."), "PR_ROUNDING");
    try {
        TMY_Payroll_CalcNetPay::GetAmount(Db, broken, Currency::FromUnits(100));
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Broken, line 2, column 13: Unknown identifier 'Valeu'"));
    }

    // An answer finer than a sen is refused naming the script and the value.
    const QString fine = Store(QStringLiteral("Round to 5 sen"), QStringLiteral("begin Amount := Value + 0.0049; end."), "PR_ROUNDING");
    // The amount 100.0049 fits the four decimals of Currency, so converting it raises nothing. It
    // takes a check of its own to refuse it, and it is refused rather than rounded to 100.00.
    try {
        TMY_Payroll_CalcNetPay::GetAmount(Db, fine, Currency::FromUnits(100));
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Round to 5 sen: the net pay 100.0049 has more than two decimals; a net-pay script answers whole sen"));
    }

    // An answer that is not a number.
    const QString text = Store(QStringLiteral("Text"), QStringLiteral("begin Amount := 'abc'; end."), "PR_ROUNDING");
    // The script runs to its end here; the failure comes from turning its text answer into an
    // amount, so the message has neither script name nor position.
    try {
        TMY_Payroll_CalcNetPay::GetAmount(Db, text, Currency::FromUnits(100));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (String) into type (Currency)"));
    }

    // No script under the GUID, or an object under it that is not a script.
    const QString unknown = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    try {
        TMY_Payroll_CalcNetPay::GetAmount(Db, unknown, Currency::FromUnits(100));
        FAIL();
    } catch (const EScriptNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Script {00000000-0000-0000-0000-000000000001} not found"));
    }
    // The text would run and answer 1. Only the kind it was filed under, 5, makes the hook treat
    // it as not found.
    const QString view = Store(QStringLiteral("A view"), QStringLiteral("begin Amount := 1; end."), "HR_EMP", 5);
    EXPECT_THROW(TMY_Payroll_CalcNetPay::GetAmount(Db, view, Currency::FromUnits(100)), EScriptNotFound);
    // Setup columns keep GUIDs in CHAR(38); blanks around one do not matter.
    const QString one = Store(QStringLiteral("One"), QStringLiteral("begin Amount := 1; end."), "PR_ROUNDING");
    EXPECT_EQ(TMY_Payroll_CalcNetPay::GetAmount(Db, one + QStringLiteral("  "), Currency::FromUnits(100)), Currency::FromUnits(1));
}

// ---- Bonus wages ----

TEST_F(ScriptHooks, BonusWagesScripts)
{
    // This path doesn't begin with the shipped prefix, so the text is read from the script
    // fixtures. The expected wages are the two amounts passed in, 2500.50 + 349.50 = 2850, and the
    // rows of the dataset don't change them.
    const QString shipped = StoreFixture("templates/Payroll.BonusWages.DefaultWagesAllowance.pas", "PR_BONUSWAGES");
    // The remuneration as the database gives it (a query's rows).
    const IDSPtr remuneration = Db->Open(QStringLiteral(
        "SELECT CAST('WA' AS VARCHAR(2)) AS PIType, CAST(2500.50 AS DECIMAL(18,2)) AS Amount FROM RDB$DATABASE "
        "UNION ALL SELECT 'AL', CAST(120.25 AS DECIMAL(18,2)) FROM RDB$DATABASE "
        "UNION ALL SELECT 'OT', CAST(99.99 AS DECIMAL(18,2)) FROM RDB$DATABASE"));
    EXPECT_EQ(TMY_Payroll_BonusWages::GetWagesByScript(Db, shipped, Currency::Parse(u"2500.50"), Currency::Parse(u"349.50"), remuneration),
        Currency::FromUnits(2850));

    // The script calls First because the same open dataset serves several runs, and the run before
    // may have left the cursor at the end. It adds up everything but OT and never answers less
    // than the default wages.
    const QString walking = Store(QStringLiteral("Wages and allowances paid"), QStringLiteral(R"(
uses DB;
begin
  aWages := 0;
  aRemunerationDS.First;
  while not aRemunerationDS.Eof do begin
    if aRemunerationDS.FieldByName('PIType').AsString <> 'OT' then
      aWages := aWages + aRemunerationDS.FieldByName('Amount').AsCurrency;
    aRemunerationDS.Next;
  end;
  if aWages < aDefaultWages then
    aWages := aDefaultWages;
end.)"),
        "PR_BONUSWAGES");
    // 2500.50 + 120.25 = 2620.75, with the 99.99 of overtime left out. That is above the default
    // of 2000, so the sum stands; the next call has a default of 3000, which replaces it.
    EXPECT_EQ(TMY_Payroll_BonusWages::GetWagesByScript(Db, walking, Currency::FromUnits(2000), Currency(), remuneration),
        Currency::Parse(u"2620.75"));
    EXPECT_EQ(TMY_Payroll_BonusWages::GetWagesByScript(Db, walking, Currency::FromUnits(3000), Currency(), remuneration),
        Currency::FromUnits(3000));
}

// ---- The broker form ----

// Each money hook over the data tier's broker gives what its connection form
// gives for the same inputs (every input weighs in, so none is dropped or
// swapped on the way), reading the script in the broker's transaction: a
// script stored there and not committed is found. A broker without a
// connection is an assertion failure naming the unit.
TEST_F(ScriptHooks, TheBrokerFormRunsTheConnectionFormOnTheBrokersConnection)
{
    const IDataSnapBrokerPtr broker =
        TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {}));
    // Held until the end of the test and not committed here, so the scripts stored below can be
    // found only by a reader that works in this same transaction.
    auto tx = Db->StartTransaction();
    // Each input has a different weight, so swapping two of them changes the sum, for instance the
    // month at 13 and the days at 17. The unit type is HH so that its length adds 2.
    const QString payRate = Store(QStringLiteral("Weighed pay rate"), QStringLiteral(R"(
uses DB;
begin
  PayRate := PayYear * 7 + PayMonth * 13 + DaysBetweenStartAndEndDate * 17 + WorkingDayPerMonth * 19 + WorkingHourPerDay * 23
    + OTAmount * 29 + OTContribDS.FieldByName('Amount').AsCurrency * 31 + Length(UnitType);
end.)"),
        "PR_OT_PAYRATE");
    // A generic lambda, so one set of arguments goes to both the broker form and the connection
    // form and the two calls can't drift apart.
    const auto rate = [&](const auto& b) {
        return TMY_Payroll_CalcOvertime::GetPayRateByScript(b, payRate, QStringLiteral("HH"), Currency::Parse(u"3000.5"), OvertimeBase(),
            Currency::FromUnits(26), Currency::Parse(u"7.5"), 2024, 2, 29);
    };
    EXPECT_EQ(rate(broker), rate(Db));
    // Equality alone would also hold if both forms answered 0, as they would for a script that
    // never set its result.
    EXPECT_NE(rate(Db), TBcd(0));

    const QString leave = Store(QStringLiteral("Weighed leave rate"), QStringLiteral(R"(
uses DateUtils;
begin
  Amount := DayOf(TransDate) * 3 + PayYear * 7 + PayMonth * 13 + DaysBetweenStartAndEndDate * 17 + WorkingDayPerMonth * 19
    + DefaultWages * 23 + Wages * 29;
end.)"),
        "LV_CALC_AMOUNT");
    // The date is in February, the period in March, and default wages and wages differ, so that an
    // exchange of any of these would show in the sum.
    const auto daily = [&](const auto& b) {
        return TMY_Payroll_CalcLeave::GetRate(b, leave, TDateTime::EncodeDate(2024, 2, 10), 2024, 3, 31, Currency::FromUnits(26),
            Currency::FromUnits(2900), Currency::FromUnits(3100), Allowances({}));
    };
    EXPECT_EQ(daily(broker), daily(Db));

    const QString net = Store(QStringLiteral("Plus one"), QStringLiteral("begin Amount := Value + 1; end."), "PR_ROUNDING");
    EXPECT_EQ(TMY_Payroll_CalcNetPay::GetAmount(broker, net, Currency::Parse(u"82.01")), Currency::Parse(u"83.01"));

    const QString bonus = Store(QStringLiteral("Weighed wages"),
        QStringLiteral("begin aWages := aDefaultWages * 2 + aDefaultAllowance * 3 + aRemunerationDS.RecordCount; end."), "PR_BONUSWAGES");
    const IDSPtr remuneration = Db->Open(QStringLiteral("SELECT 1 AS One FROM RDB$DATABASE"));
    // 1000 x 2 + 100 x 3 + 1 = 2301, where the final 1 is the record count and shows that the
    // dataset reached the script.
    EXPECT_EQ(TMY_Payroll_BonusWages::GetWagesByScript(broker, bonus, Currency::FromUnits(1000), Currency::FromUnits(100), remuneration),
        Currency::FromUnits(2301));

    const auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {});
    // Two ways of having no connection: no broker at all, and a broker made over a null
    // connection. Both must end in the same kind of assertion.
    for (const IDataSnapBrokerPtr& none : { IDataSnapBrokerPtr(), TDataSnapBroker::New(nullptr, session) }) {
        try {
            TMY_Payroll_CalcNetPay::GetAmount(none, net, Currency::FromUnits(1));
            // Unlike FAIL, this records the failure without leaving the test, so the second case
            // is still tried.
            ADD_FAILURE() << "ran without a connection";
        } catch (const EAssertionFailed& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Payroll.MY.Script"))) << e.Message().toStdString();
        }
    }
}

} // namespace
