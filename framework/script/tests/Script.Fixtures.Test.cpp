// The system's payroll and leave scripts through the engine: the scripts kept
// verbatim in fixtures/verbatim, scripts as the parameter screens generate
// them (generated), scripts written to the shipped templates' rules
// (templates), the templates the leave package ships ("shipped/", read from
// that package's sources) and the payroll templates of the resource package.
// Each is run the way its hook runs it (inputs in the hook's order, the
// output converted as the hook converts it) and checked against the worked
// examples. The attendance rules are tested with the attendance engine
// (src/core/Tessaly.TA), whose generator writes the overtime rules.

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "Script.Scripter.h"

namespace {

// A path that starts with "shipped/" loses that prefix and is read from the leave package's
// folder; other paths are read below the fixtures folder. Both folder macros must expand to string
// literals, because the "/" is joined to them at compile time. A file that cannot be opened
// throws, so the test stops with the path in the message instead of running an empty script.
QString Fixture(const QString& path)
{
    static const QString shipped = QStringLiteral("shipped/");
    QFile f(path.startsWith(shipped) ? QStringLiteral(TESSALY_SHIPPED_LEAVE_SCRIPTS "/") + path.mid(shipped.size())
                                     : QStringLiteral(TESSALY_SCRIPT_FIXTURES "/") + path);
    // Opened without QIODevice::Text, so the line ends reach the engine as they stand in the file.
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing fixture ") + path);
    return QString::fromUtf8(f.readAll());
}

// A template shipped with the program (the resource package's scripts).
QString Shipped(const QString& name)
{
    // The name is used as it is, with no prefix to strip; a missing file throws, as in Fixture.
    QFile f(QStringLiteral(TESSALY_SHIPPED_SCRIPTS "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing shipped script ") + name);
    return QString::fromUtf8(f.readAll());
}

// The dataset starts without rows. It is held by a shared pointer, so one dataset can be handed to
// several runs.
TScriptMemDatasetPtr NewDataset(std::vector<TScriptFieldDef> fields)
{
    return std::make_shared<TScriptMemDataset>(std::move(fields));
}

// Rates are compared as this text, so one decimal too many or too few fails a test; a whole rate
// is expected bare, as "100".
QString BcdText(const TBcd& v)
{
    return v.ToString(true);
}

// ---- Payroll: pay rate, leave rate, net pay, bonus wages ----

// As the overtime hook: inputs in its order; PayRate read as an exact decimal
// of precision 18 and scale 8.
TBcd PayRateByScript(const QString& script, const QString& unitType, Currency otAmount, Currency workingDays,
    Currency workingHours, int year, int month, int daysBetween)
{
    TScripter s;
    s.SetScript(script);
    // The dataset has its one field but no rows, so a script that reads it finds it empty.
    s.SetDataset(QStringLiteral("OTContribDS"), NewDataset({{QStringLiteral("Code"), TScriptFieldType::String, 20}}));
    s.SetVariable(QStringLiteral("PayYear"), year);
    s.SetVariable(QStringLiteral("PayMonth"), month);
    s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), daysBetween);
    s.SetVariable(QStringLiteral("WorkingDayPerMonth"), workingDays);
    s.SetVariable(QStringLiteral("WorkingHourPerDay"), workingHours);
    s.SetVariable(QStringLiteral("UnitType"), unitType);
    s.SetVariable(QStringLiteral("OTAmount"), otAmount);
    // The starting 0 does not fix the kind of PayRate: a script may leave a fraction or an amount
    // in it, and the value is then read as a decimal.
    s.SetVariable(QStringLiteral("PayRate"), 0);
    s.Run();
    // Taken to 20 decimals first, then cut (not rounded) to 8. For 3600 / 26 = 138.461538461...,
    // the result is 138.46153846.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(s.Variable(QStringLiteral("PayRate")).AsBcd(20, TRoundingMode::HalfEven));
}

// Multiplies first and rounds once, at the end, with half a sen going away from zero. With 15
// units at rate 2 and 118.49307692, the product 3554.7923076 gives 3554.79; a pay rate rounded to
// 118.49 beforehand would give 3554.70. The third factor defaults to 1 for callers with only two.
Currency TimesToSen(const TBcd& a, const TBcd& b, const TBcd& c = TBcd(1))
{
    return (a * b * c).ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

// Unit type "D", 26 working days, 8 hours and 30 days between the dates are the same for each
// case; the script, the amount, the year and the month vary. The 2600 case expects 2600 / 26 + 12
// = 112, and the Fixed case expects 105.75 although the amount offered is 9999.
TEST(ScriptFixtures, PayRateScripts)
{
    // Figures are kept as text and parsed as decimals, so none of them passes through a double on
    // its way to the script or the comparison.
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
        const TBcd payRate = PayRateByScript(Fixture(QString::fromUtf8(c.File)), QStringLiteral("D"),
            Currency::Parse(QString::fromUtf8(c.OTAmount)), Currency::FromUnits(26), Currency::FromUnits(8), c.Year,
            c.Month, 30);
        EXPECT_EQ(BcdText(payRate).toStdString(), c.PayRate) << c.File;
        // The amount is worked out from the rate already cut to 8 decimals: 138.46153846 * 6 * 2 =
        // 1661.53846152, which rounds to 1661.54.
        EXPECT_EQ(TimesToSen(TBcd::Parse(QString::fromUtf8(c.WorkUnits)), TBcd::Parse(QString::fromUtf8(c.Rate)), payRate)
                      .ToString()
                      .toStdString(),
            c.Amount)
            << c.File;
    }
}

TScriptMemDatasetPtr Allowances(const std::vector<std::tuple<const char*, const char*, bool>>& rows)
{
    // The order of these fields is the order in which AppendRecord receives the values below;
    // change both together. An empty row list gives a dataset with the fields and no records.
    auto ds = NewDataset({{QStringLiteral("PICode"), TScriptFieldType::String, 20},
        {QStringLiteral("Amount"), TScriptFieldType::Currency}, {QStringLiteral("IsDefault"), TScriptFieldType::Boolean}});
    for (const auto& [code, amount, isDefault] : rows)
        ds->AppendRecord({QString::fromUtf8(code), Currency::Parse(QString::fromUtf8(amount)), isDefault});
    return ds;
}

// As the leave hook: inputs in its order; Amount read as an exact decimal of
// precision 18 and scale 8 (the rate of one leave day).
TBcd LeaveRateByScript(const QString& script, const TScriptMemDatasetPtr& allowances, int year, int month,
    int daysBetween, Currency workingDays, Currency defaultWages, Currency wages)
{
    TScripter s;
    s.SetScript(script);
    // The same dataset object serves several cases of the test below, so those cases count on the
    // scripts leaving its rows unchanged.
    s.SetDataset(QStringLiteral("AllowanceDS"), allowances);
    // The transaction date is the 15th of the pay month in each case, a day that exists in every
    // month.
    s.SetVariable(QStringLiteral("TransDate"), TDateTime::EncodeDate(year, month, 15));
    s.SetVariable(QStringLiteral("PayYear"), year);
    s.SetVariable(QStringLiteral("PayMonth"), month);
    s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), daysBetween);
    s.SetVariable(QStringLiteral("WorkingDayPerMonth"), workingDays);
    // DefaultWages and Wages are separate inputs and may differ. The April 2009 case offers 3000
    // and 1500 and expects 100, which is 3000 / 30, so mixing them up shows.
    s.SetVariable(QStringLiteral("DefaultWages"), defaultWages);
    s.SetVariable(QStringLiteral("Wages"), wages);
    s.SetVariable(QStringLiteral("Amount"), 0);
    s.Run();
    // The cut shows in 3500 / 30 = 116.666666666...: the expected rate is 116.66666666, where
    // rounding would end in 67.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(s.Variable(QStringLiteral("Amount")).AsBcd(20, TRoundingMode::HalfEven));
}

TEST(ScriptFixtures, LeaveAmountScripts)
{
    const auto none = Allowances({});
    // With wages of 3000 the expected 130.76923076 is 3400 / 26, so AL01 and AL03 are counted and
    // AL02 is not.
    const auto payslip = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}});
    // AL01 occurs twice here, and both rows count: 3698.71 + 100 + 300 + 1000 = 5098.71, and over
    // 26 that is 196.10423076. Codes in the dataset need not be unique.
    const auto edited = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}, {"AL01", "1000", false}});
    // One default allowance among others. The Amount.All case counts each figure: 3000 + 3100 +
    // 600 = 6700, over 26 is 257.69230769.
    const auto mixed = Allowances({{"AL01", "100", true}, {"AL02", "200", false}, {"AL03", "300", false}});
    struct TCase {
        const char* File;
        TScriptMemDatasetPtr Allowance;
        // Days is handed over separately from the month and need not match it. The April case with
        // 15 days still expects 3000 / 30, so a script that divided by Days would give 200 and
        // fail.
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
        const TBcd rate = LeaveRateByScript(Fixture(QString::fromUtf8(c.File)), c.Allowance, c.Year, c.Month, c.Days,
            Currency::Parse(QString::fromUtf8(c.WorkingDays)), Currency::Parse(QString::fromUtf8(c.DefaultWages)),
            Currency::Parse(QString::fromUtf8(c.Wages)));
        EXPECT_EQ(BcdText(rate).toStdString(), c.Rate) << c.File;
        // Rounding to sen makes up for the cut rate: 116.66666666 * 3 = 349.99999998 becomes 350.
        EXPECT_EQ(TimesToSen(TBcd::Parse(QString::fromUtf8(c.LeaveDays)), rate).ToString().toStdString(), c.Amount) << c.File;
    }
}

// As the net-pay hook: "Value" in, "Amount" (starting as the integer 0) out as Currency.
Currency NetPayByScript(TScripter& s, Currency value)
{
    s.SetVariable(QStringLiteral("Value"), value);
    // Set again before each run because callers reuse one scripter; otherwise the amount of the
    // run before would still be there for a script that does not assign it.
    s.SetVariable(QStringLiteral("Amount"), 0);
    s.Run();
    return s.Variable(QStringLiteral("Amount")).AsCurrency();
}

TEST(ScriptFixtures, NetPayRoundsToFiveSen)
{
    // The last digit of the sen decides: 1 and 2 go down to 0, 3 and 4 up to 5, 6 and 7 down to 5,
    // 8 and 9 up to the next ten. So 23.98 becomes 24.00, with the carry into the ringgit part.
    // Inputs are in whole sen, so no tie can occur.
    const std::pair<const char*, const char*> cases[] = {
        {"82.00", "82.00"}, {"82.01", "82.00"}, {"82.02", "82.00"}, {"82.03", "82.05"}, {"82.04", "82.05"},
        {"82.05", "82.05"}, {"82.06", "82.05"}, {"82.07", "82.05"}, {"82.08", "82.10"}, {"82.09", "82.10"},
        {"0.00", "0.00"}, {"0.01", "0.00"}, {"0.02", "0.00"}, {"0.03", "0.05"}, {"0.04", "0.05"},
        {"0.05", "0.05"}, {"0.06", "0.05"}, {"0.07", "0.05"}, {"0.08", "0.10"}, {"0.09", "0.10"},
        {"23.90", "23.90"}, {"23.91", "23.90"}, {"23.92", "23.90"}, {"23.93", "23.95"}, {"23.94", "23.95"},
        {"23.95", "23.95"}, {"23.96", "23.95"}, {"23.97", "23.95"}, {"23.98", "24.00"}, {"23.99", "24.00"},
        {"99.90", "99.90"}, {"77.51", "77.50"}, {"100.12", "100.10"}, {"8956.33", "8956.35"}, {"2587.74", "2587.75"},
        {"6438.15", "6438.15"}, {"2834.96", "2834.95"}, {"3790.07", "3790.05"}, {"7091.58", "7091.60"}, {"1904.99", "1905.00"},
        {"31865.72", "31865.70"}, {"64832.94", "64832.95"}, {"1136978.09", "1136978.10"}, {"97658.81", "97658.80"},
        {"895611.17", "895611.15"}, {"4796.68", "4796.70"}, {"28693.22", "28693.20"}, {"7482.36", "7482.35"},
        {"58.43", "58.45"}, {"6249.05", "6249.05"},
        // Negative net pay rounds to the nearest 5 sen as well.
        {"-82.07", "-82.05"}, {"-82.04", "-82.05"}, {"-0.01", "0.00"}, {"-23.98", "-24.00"},
    };
    TScripter s;
    s.SetScript(Shipped(QStringLiteral("Payroll.Rounding.pas")), QStringLiteral("Payroll.Rounding.pas"));
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NetPayByScript(s, Currency::Parse(QString::fromUtf8(in))), Currency::Parse(QString::fromUtf8(out))) << in;
    // All the cases ran on one compilation: new values for the variables do not make the scripter
    // compile again.
    EXPECT_EQ(s.CompileCount(), 1);

    // A script that never sets Amount pays 0; a failing one reports its error.
    TScripter empty;
    empty.SetScript(QStringLiteral("begin end."));
    EXPECT_EQ(NetPayByScript(empty, Currency::FromUnits(100)), Currency());
    TScripter failing;
    failing.SetScript(QStringLiteral("begin\n  Amount := Value / Zero;\nend."), QStringLiteral("Net pay"));
    // The divisor comes in as a variable, set before the helper runs the script.
    failing.SetVariable(QStringLiteral("Zero"), 0);
    try {
        NetPayByScript(failing, Currency::FromUnits(100));
        // Reached only if the run does not throw; without it a script that wrongly succeeded would
        // pass.
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Net pay, line 2, column 19: Division by zero"));
    }
}

TEST(ScriptFixtures, BonusWagesFromDefaultWagesAndAllowance)
{
    TScripter s;
    s.SetScript(Fixture(QStringLiteral("templates/Payroll.BonusWages.DefaultWagesAllowance.pas")));
    // The expected wages are the plain sum, 2500.50 + 349.50 = 2850, with the remuneration dataset
    // present but empty.
    s.SetVariable(QStringLiteral("aDefaultWages"), Currency::Parse(u"2500.50"));
    s.SetVariable(QStringLiteral("aDefaultAllowance"), Currency::Parse(u"349.50"));
    s.SetDataset(QStringLiteral("aRemunerationDS"), NewDataset({{QStringLiteral("Amount"), TScriptFieldType::Currency}}));
    s.SetVariable(QStringLiteral("aWages"), 0);
    s.Run();
    EXPECT_EQ(s.Variable(QStringLiteral("aWages")).AsCurrency(), Currency::FromUnits(2850));
}

// ---- Leave: carry-forward and entitlement ----

Currency CarriedForward(TScripter& s, const char* balance)
{
    s.SetVariable(QStringLiteral("Entitle"), Currency::FromUnits(16));
    s.SetVariable(QStringLiteral("LeaveBalance"), Currency::Parse(QString::fromUtf8(balance)));
    // Reset for each run, since both scripters below are used for the whole list of balances.
    s.SetVariable(QStringLiteral("Amount"), 0);
    s.Run();
    return s.Variable(QStringLiteral("Amount")).AsCurrency();
}

TEST(ScriptFixtures, CarryForwardScripts)
{
    TScripter rounding;
    rounding.SetScript(Fixture(QStringLiteral("verbatim/CarryForward.RoundToOneDecimal.pas")));
    TScripter capped;
    capped.SetScript(Fixture(QStringLiteral("generated/CarryForward.Capped.pas")));
    // Each row holds the balance, the result rounded to one decimal and the capped result. Ties go
    // away from zero, on both sides: 7.25 gives 7.3 and -1.25 gives -1.3. The cap only lowers:
    // 7.25 becomes 5.5, while 3.04, 5.5 itself and the negative balance pass unchanged.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "0", "0"}, {"7.25", "7.3", "5.5"}, {"3.04", "3", "3.04"}, {"5.5", "5.5", "5.5"}, {"-1.25", "-1.3", "-1.25"},
    };
    for (const auto& [balance, rounded, cut] : cases) {
        EXPECT_EQ(CarriedForward(rounding, balance), Currency::Parse(QString::fromUtf8(rounded))) << balance;
        EXPECT_EQ(CarriedForward(capped, balance), Currency::Parse(QString::fromUtf8(cut))) << balance;
    }
}

// As the entitlement calculator: the policy offered as the unit
// "EntitlePolicy", the employee's figures in, EntitleDays out as a decimal.
QString EntitledDays(TScripter& s, TDateTime join, TDateTime resign, int year)
{
    s.SetVariable(QStringLiteral("lYear"), year);
    s.SetVariable(QStringLiteral("lJoinDate"), join);
    s.SetVariable(QStringLiteral("lConfirmDate"), 0);
    // A null resignation date is handed over as the number 0, not as a null date. Both branches
    // are made TScriptValue because the conditional needs one common type.
    s.SetVariable(QStringLiteral("lResignDate"), resign.IsNull() ? TScriptValue::FromDouble(0) : TScriptValue(resign));
    s.SetVariable(QStringLiteral("EntitleDays"), 0);
    s.Run();
    // Eight decimals are more than the expected figures need, so an entitlement that the script
    // left unrounded would show in the text.
    return BcdText(s.Variable(QStringLiteral("EntitleDays")).AsBcd(8, TRoundingMode::HalfEven));
}

TEST(ScriptFixtures, EntitlementProcessorWithPolicies)
{
    // The dates cover a first of January, a day early in the year, a leap day and the last day of
    // a year; their order is the column order of the tables below.
    const TDateTime joins[] = {TDateTime::EncodeDate(2004, 1, 1), TDateTime::EncodeDate(2005, 1, 20),
        TDateTime::EncodeDate(2000, 2, 29), TDateTime::EncodeDate(2005, 12, 31)};
    // Years 2000 to 2009; per year the four join dates above.
    const char* annual[10][4] = {{"0", "0", "6.7", "0"}, {"0", "0", "8", "0"}, {"0", "0", "11.4", "0"},
        {"0", "0", "12", "0"}, {"8", "0", "15.4", "0"}, {"8", "7.6", "16", "0"}, {"12", "8", "16", "8"},
        {"12", "11.8", "16", "8"}, {"16", "12", "16", "12"}, {"16", "15.8", "16", "12"}};
    // The figures fit a split by days. Someone joining on 20 January 2005 has 346 of 365 days in
    // 2005: 14 * 346 / 365 = 13.27, shown as 13.3. In 2007, 19 days at 14 and 346 at 18 give
    // 17.79, shown as 17.8.
    const char* medical[10][4] = {{"0", "0", "11.7", "0"}, {"0", "0", "14", "0"}, {"0", "0", "17.4", "0"},
        {"0", "0", "18", "0"}, {"14", "0", "21.4", "0"}, {"14", "13.3", "22", "0"}, {"18", "14", "22", "14"},
        {"18", "17.8", "22", "14"}, {"22", "18", "22", "18"}, {"22", "21.8", "22", "18"}};
    // Each table is passed as a pointer to rows of four, so that expected[year - 2000][j] still
    // steps by whole rows.
    const std::pair<const char*, const char* (*)[4]> policies[] = {
        {"generated/Policy.Annual.pas", annual}, {"generated/Policy.Medical.pas", medical}};
    for (const auto& [policy, expected] : policies) {
        TScripter s;
        // The policy text is registered under the fixed name the processor script imports; the
        // same processor thus runs with either policy.
        s.AddUnit(QStringLiteral("EntitlePolicy"), Fixture(QString::fromUtf8(policy)));
        s.SetScript(Fixture(QStringLiteral("shipped/Leave.Entitlement.Processor.pas")));
        for (int year = 2000; year <= 2009; ++year)
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(EntitledDays(s, joins[j], TDateTime(), year).toStdString(), expected[year - 2000][j])
                    << policy << " " << year << " join " << j;
        EXPECT_EQ(s.CompileCount(), 1);
    }

    // A resignation within the year ends the counted days.
    TScripter s;
    s.AddUnit(QStringLiteral("EntitlePolicy"), Fixture(QStringLiteral("generated/Policy.Annual.pas")));
    s.SetScript(Fixture(QStringLiteral("shipped/Leave.Entitlement.Processor.pas")));
    // 8 April is day 98 of 2022. Joining on 1 January 2022 gives 8 * 98 / 365 = 2.15, shown as
    // 2.1. Joining on 1 February 2018 gives 31 days at 12 and 67 at 16, together 3.96, shown as 4.
    const TDateTime resign = TDateTime::EncodeDate(2022, 4, 8);
    EXPECT_EQ(EntitledDays(s, TDateTime::EncodeDate(2022, 1, 1), resign, 2022), QStringLiteral("2.1"));
    EXPECT_EQ(EntitledDays(s, TDateTime::EncodeDate(2022, 2, 1), resign, 2022), QStringLiteral("1.5"));
    EXPECT_EQ(EntitledDays(s, TDateTime::EncodeDate(2018, 1, 1), resign, 2022), QStringLiteral("4.3"));
    EXPECT_EQ(EntitledDays(s, TDateTime::EncodeDate(2018, 2, 1), resign, 2022), QStringLiteral("4"));
    EXPECT_EQ(EntitledDays(s, TDateTime(), TDateTime(), 2011), QStringLiteral("0")); // no join date

    // A policy with fractional days: the policy's Currency result stays exact.
    TScripter half;
    half.AddUnit(QStringLiteral("EntitlePolicy"), Fixture(QStringLiteral("generated/Policy.HalfDays.pas")));
    half.SetScript(Fixture(QStringLiteral("shipped/Leave.Entitlement.Processor.pas")));
    EXPECT_EQ(EntitledDays(half, TDateTime::EncodeDate(2001, 1, 1), TDateTime(), 2001), QStringLiteral("7.5"));
    EXPECT_EQ(EntitledDays(half, TDateTime::EncodeDate(2001, 1, 1), TDateTime(), 2002), QStringLiteral("9.3")); // 9.25, one decimal
}

TEST(ScriptFixtures, APolicyThatIsNotARoutineLibraryIsRefusedClearly)
{
    // A policy kept as a bare main block cannot serve GetEntitleDays; the
    // calculator gets a clear error instead of a wrong number.
    TScripter s;
    s.AddUnit(QStringLiteral("EntitlePolicy"), Fixture(QStringLiteral("verbatim/Policy.ResultZero.pas")));
    s.SetScript(Fixture(QStringLiteral("shipped/Leave.Entitlement.Processor.pas")));
    // The calculator's inputs are all given, so the policy is the one thing left that can fail.
    s.SetVariable(QStringLiteral("lYear"), 2008);
    s.SetVariable(QStringLiteral("lJoinDate"), TDateTime::EncodeDate(2004, 1, 1));
    s.SetVariable(QStringLiteral("lConfirmDate"), 0);
    s.SetVariable(QStringLiteral("lResignDate"), 0);
    s.SetVariable(QStringLiteral("EntitleDays"), 0);
    EXPECT_FALSE(s.Execute());
    // The position is counted within the unit's own text, and the message starts with the unit's
    // name, which points to the policy and not to the processor that imports it.
    EXPECT_EQ(s.ErrorText(), QStringLiteral("EntitlePolicy, line 1, column 9: Unknown identifier 'Result'"));
}

} // namespace
