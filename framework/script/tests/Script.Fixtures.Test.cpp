// The system's scripts through the engine: the scripts kept verbatim in
// fixtures/verbatim, scripts as the parameter screens generate them
// (generated), scripts written to the shipped templates' rules (templates),
// the templates the leave package ships ("shipped/", read from that package's
// sources) and the payroll templates of the resource package. Each is run the
// way its hook runs it (inputs in the hook's order, the output converted as
// the hook converts it) and checked against the worked examples.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "Script.Scripter.h"

namespace {

QString Fixture(const QString& path)
{
    static const QString shipped = QStringLiteral("shipped/");
    QFile f(path.startsWith(shipped) ? QStringLiteral(TESSALY_SHIPPED_LEAVE_SCRIPTS "/") + path.mid(shipped.size())
                                     : QStringLiteral(TESSALY_SCRIPT_FIXTURES "/") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing fixture ") + path);
    return QString::fromUtf8(f.readAll());
}

// A template shipped with the program (the resource package's scripts).
QString Shipped(const QString& name)
{
    QFile f(QStringLiteral(TESSALY_SHIPPED_SCRIPTS "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing shipped script ") + name);
    return QString::fromUtf8(f.readAll());
}

TScriptMemDatasetPtr NewDataset(std::vector<TScriptFieldDef> fields)
{
    return std::make_shared<TScriptMemDataset>(std::move(fields));
}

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
    s.SetDataset(QStringLiteral("OTContribDS"), NewDataset({{QStringLiteral("Code"), TScriptFieldType::String, 20}}));
    s.SetVariable(QStringLiteral("PayYear"), year);
    s.SetVariable(QStringLiteral("PayMonth"), month);
    s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), daysBetween);
    s.SetVariable(QStringLiteral("WorkingDayPerMonth"), workingDays);
    s.SetVariable(QStringLiteral("WorkingHourPerDay"), workingHours);
    s.SetVariable(QStringLiteral("UnitType"), unitType);
    s.SetVariable(QStringLiteral("OTAmount"), otAmount);
    s.SetVariable(QStringLiteral("PayRate"), 0);
    s.Run();
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(s.Variable(QStringLiteral("PayRate")).AsBcd(20, TRoundingMode::HalfEven));
}

Currency TimesToSen(const TBcd& a, const TBcd& b, const TBcd& c = TBcd(1))
{
    return (a * b * c).ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

TEST(ScriptFixtures, PayRateScripts)
{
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
        EXPECT_EQ(TimesToSen(TBcd::Parse(QString::fromUtf8(c.WorkUnits)), TBcd::Parse(QString::fromUtf8(c.Rate)), payRate)
                      .ToString()
                      .toStdString(),
            c.Amount)
            << c.File;
    }
}

TScriptMemDatasetPtr Allowances(const std::vector<std::tuple<const char*, const char*, bool>>& rows)
{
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
    s.SetDataset(QStringLiteral("AllowanceDS"), allowances);
    s.SetVariable(QStringLiteral("TransDate"), TDateTime::EncodeDate(year, month, 15));
    s.SetVariable(QStringLiteral("PayYear"), year);
    s.SetVariable(QStringLiteral("PayMonth"), month);
    s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), daysBetween);
    s.SetVariable(QStringLiteral("WorkingDayPerMonth"), workingDays);
    s.SetVariable(QStringLiteral("DefaultWages"), defaultWages);
    s.SetVariable(QStringLiteral("Wages"), wages);
    s.SetVariable(QStringLiteral("Amount"), 0);
    s.Run();
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(s.Variable(QStringLiteral("Amount")).AsBcd(20, TRoundingMode::HalfEven));
}

TEST(ScriptFixtures, LeaveAmountScripts)
{
    const auto none = Allowances({});
    const auto payslip = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}});
    const auto edited = Allowances({{"AL01", "100", false}, {"AL02", "200", false}, {"AL03", "300", false}, {"AL01", "1000", false}});
    const auto mixed = Allowances({{"AL01", "100", true}, {"AL02", "200", false}, {"AL03", "300", false}});
    struct TCase {
        const char* File;
        TScriptMemDatasetPtr Allowance;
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
        EXPECT_EQ(TimesToSen(TBcd::Parse(QString::fromUtf8(c.LeaveDays)), rate).ToString().toStdString(), c.Amount) << c.File;
    }
}

// As the net-pay hook: "Value" in, "Amount" (starting as the integer 0) out as Currency.
Currency NetPayByScript(TScripter& s, Currency value)
{
    s.SetVariable(QStringLiteral("Value"), value);
    s.SetVariable(QStringLiteral("Amount"), 0);
    s.Run();
    return s.Variable(QStringLiteral("Amount")).AsCurrency();
}

TEST(ScriptFixtures, NetPayRoundsToFiveSen)
{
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
    EXPECT_EQ(s.CompileCount(), 1);

    // A script that never sets Amount pays 0; a failing one reports its error.
    TScripter empty;
    empty.SetScript(QStringLiteral("begin end."));
    EXPECT_EQ(NetPayByScript(empty, Currency::FromUnits(100)), Currency());
    TScripter failing;
    failing.SetScript(QStringLiteral("begin\n  Amount := Value / Zero;\nend."), QStringLiteral("Net pay"));
    failing.SetVariable(QStringLiteral("Zero"), 0);
    try {
        NetPayByScript(failing, Currency::FromUnits(100));
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Net pay, line 2, column 19: Division by zero"));
    }
}

TEST(ScriptFixtures, BonusWagesFromDefaultWagesAndAllowance)
{
    TScripter s;
    s.SetScript(Fixture(QStringLiteral("templates/Payroll.BonusWages.DefaultWagesAllowance.pas")));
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
    s.SetVariable(QStringLiteral("lResignDate"), resign.IsNull() ? TScriptValue::FromDouble(0) : TScriptValue(resign));
    s.SetVariable(QStringLiteral("EntitleDays"), 0);
    s.Run();
    return BcdText(s.Variable(QStringLiteral("EntitleDays")).AsBcd(8, TRoundingMode::HalfEven));
}

TEST(ScriptFixtures, EntitlementProcessorWithPolicies)
{
    const TDateTime joins[] = {TDateTime::EncodeDate(2004, 1, 1), TDateTime::EncodeDate(2005, 1, 20),
        TDateTime::EncodeDate(2000, 2, 29), TDateTime::EncodeDate(2005, 12, 31)};
    // Years 2000 to 2009; per year the four join dates above.
    const char* annual[10][4] = {{"0", "0", "6.7", "0"}, {"0", "0", "8", "0"}, {"0", "0", "11.4", "0"},
        {"0", "0", "12", "0"}, {"8", "0", "15.4", "0"}, {"8", "7.6", "16", "0"}, {"12", "8", "16", "8"},
        {"12", "11.8", "16", "8"}, {"16", "12", "16", "12"}, {"16", "15.8", "16", "12"}};
    const char* medical[10][4] = {{"0", "0", "11.7", "0"}, {"0", "0", "14", "0"}, {"0", "0", "17.4", "0"},
        {"0", "0", "18", "0"}, {"14", "0", "21.4", "0"}, {"14", "13.3", "22", "0"}, {"18", "14", "22", "14"},
        {"18", "17.8", "22", "14"}, {"22", "18", "22", "18"}, {"22", "21.8", "22", "18"}};
    const std::pair<const char*, const char* (*)[4]> policies[] = {
        {"generated/Policy.Annual.pas", annual}, {"generated/Policy.Medical.pas", medical}};
    for (const auto& [policy, expected] : policies) {
        TScripter s;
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
    s.SetVariable(QStringLiteral("lYear"), 2008);
    s.SetVariable(QStringLiteral("lJoinDate"), TDateTime::EncodeDate(2004, 1, 1));
    s.SetVariable(QStringLiteral("lConfirmDate"), 0);
    s.SetVariable(QStringLiteral("lResignDate"), 0);
    s.SetVariable(QStringLiteral("EntitleDays"), 0);
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorText(), QStringLiteral("EntitlePolicy, line 1, column 9: Unknown identifier 'Result'"));
}

// ---- Time attendance: overtime rules ----

struct TPairRow {
    int Pair;
    QString Start, End, Code;
    int Duration, Allowable, Break;
};

TDateTime ClockTime(const TDateTime& day, const QString& hhmm)
{
    const int h = hhmm.left(2).toInt();
    const int m = hhmm.mid(3, 2).toInt();
    // Times before 03:00 belong to the night after the transaction date.
    return TDateTime::FromMs(day.AddDays(h < 3 ? 1 : 0).Ms() + (h * 60 + m) * 60000LL);
}

TScriptMemDatasetPtr TransactionDataset(bool withPICode)
{
    std::vector<TScriptFieldDef> f;
    if (!withPICode)
        f.push_back({QStringLiteral("TransDate"), TScriptFieldType::Date});
    f.push_back({QStringLiteral("StartTime"), TScriptFieldType::DateTime});
    f.push_back({QStringLiteral("EndTime"), TScriptFieldType::DateTime});
    f.push_back({QStringLiteral("Duration"), TScriptFieldType::Integer});
    f.push_back({QStringLiteral("Allowable"), TScriptFieldType::Integer});
    f.push_back({QStringLiteral("AdjAllowable"), TScriptFieldType::Integer});
    f.push_back({QStringLiteral("BreakTime"), TScriptFieldType::Integer});
    f.push_back({QStringLiteral("IsOT"), TScriptFieldType::Integer});
    f.push_back({QStringLiteral("Remark"), TScriptFieldType::String, 100});
    if (withPICode)
        f.push_back({QStringLiteral("PICode"), TScriptFieldType::String, 20});
    return NewDataset(std::move(f));
}

TEST(ScriptFixtures, OvertimeRules)
{
    struct TSection {
        const char* Title;
        const char* Script;
        std::array<const char*, 3> Codes;
        bool WritesCodes;
        TDateTime Day;
    };
    const TDateTime otDay = TDateTime::EncodeDate(2022, 10, 13);
    const std::vector<TSection> sections = {
        {"clock-time ad-hoc 3", "generated/OTRule.ClockTime.AdHoc.pas", {"C01", "C02", "C03"}, true, otDay},
        {"clock-time no-ad-hoc 3", "generated/OTRule.ClockTime.NoAdHoc.pas", {"C01", "C02", "C03"}, true, otDay},
        {"clock-time ad-hoc 2", "generated/OTRule.ClockTime.TwoCodes.pas", {"C01", "C02", ""}, true, otDay},
        {"tier ad-hoc 3", "generated/OTRule.Tier.AdHoc.pas", {"C01", "C02", "C03"}, true, otDay},
        {"tier no-ad-hoc 3", "generated/OTRule.Tier.NoAdHoc.pas", {"C01", "C02", "C03"}, true, otDay},
        {"tier ad-hoc 2", "generated/OTRule.Tier.TwoCodes.pas", {"C01", "C02", ""}, true, otDay},
        {"fixed-hours", "templates/TA.OTRule.OTRateByFixedHrs.pas", {"", "", ""}, false, TDateTime::EncodeDate(2023, 9, 12)},
    };
    const QRegularExpression pairRe(QStringLiteral(R"((\d+): (\d\d:\d\d)-(\d\d:\d\d), (\d+) / (\d+))"));
    const QRegularExpression rowRe(
        QStringLiteral(R"((\d\d:\d\d)-(\d\d:\d\d) (ad hoc|\S+) (\d+) / (\d+) / (\d+) \((\d+)\))"));

    const QStringList lines = Fixture(QStringLiteral("OTRule.Cases.txt")).split(u'\n');
    const TSection* section = nullptr;
    std::unique_ptr<TScripter> scripter;
    int cases = 0;
    for (const QString& line : lines) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            const QString title = line.mid(1, line.size() - 2);
            section = nullptr;
            for (const auto& s : sections)
                if (title == QLatin1String(s.Title))
                    section = &s;
            ASSERT_NE(section, nullptr) << title.toStdString();
            scripter = std::make_unique<TScripter>();
            scripter->SetScript(Fixture(QString::fromUtf8(section->Script)), QString::fromUtf8(section->Script));
            continue;
        }
        const QStringList parts = line.split(QStringLiteral(" | "));
        ASSERT_EQ(parts.size(), 3) << line.toStdString();

        auto otds = NewDataset({{QStringLiteral("OT1"), TScriptFieldType::String, 20},
            {QStringLiteral("OT2"), TScriptFieldType::String, 20}, {QStringLiteral("OT3"), TScriptFieldType::String, 20}});
        if (section->WritesCodes)
            otds->AppendRecord({QString::fromUtf8(section->Codes[0]), QString::fromUtf8(section->Codes[1]),
                QString::fromUtf8(section->Codes[2])});
        auto trans = TransactionDataset(false);
        for (const QString& p : parts[0].split(QStringLiteral("; "))) {
            const auto m = pairRe.match(p);
            ASSERT_TRUE(m.hasMatch()) << p.toStdString();
            const int worked = m.captured(4).toInt();
            trans->AppendRecord({section->Day, ClockTime(section->Day, m.captured(2)), ClockTime(section->Day, m.captured(3)),
                worked, worked, worked, m.captured(5).toInt(), TVariant(), QStringLiteral("OT Remark ") + m.captured(1)});
        }
        auto result = TransactionDataset(true);
        scripter->SetDataset(QStringLiteral("OTDS"), otds);
        scripter->SetDataset(QStringLiteral("OTTransDS"), trans);
        scripter->SetDataset(QStringLiteral("TransDS"), result);
        ASSERT_TRUE(scripter->Execute()) << scripter->ErrorText().toStdString();
        ++cases;

        const std::string where = std::string(section->Title) + ": " + line.toStdString();
        ASSERT_EQ(result->RecordCount(), parts[1].toInt()) << where;
        if (parts[2] == u"none")
            continue;
        result->First();
        for (const QString& r : parts[2].split(QStringLiteral("; "))) {
            const auto m = rowRe.match(r);
            ASSERT_TRUE(m.hasMatch()) << r.toStdString();
            const QString code = m.captured(3) == u"ad hoc" ? QString() : m.captured(3);
            EXPECT_EQ(result->FieldValue(QStringLiteral("StartTime")).AsDateTime(), ClockTime(section->Day, m.captured(1))) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("EndTime")).AsDateTime(), ClockTime(section->Day, m.captured(2))) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("Duration")).AsInteger(), m.captured(4).toInt()) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("Allowable")).AsInteger(), m.captured(5).toInt()) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("AdjAllowable")).AsInteger(), m.captured(5).toInt()) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("BreakTime")).AsInteger(), m.captured(6).toInt()) << where << " / " << r.toStdString();
            EXPECT_EQ(result->FieldValue(QStringLiteral("Remark")).AsString().toStdString(), "OT Remark " + m.captured(7).toStdString()) << where;
            EXPECT_EQ(result->FieldValue(QStringLiteral("PICode")).AsString().toStdString(), code.toStdString()) << where << " / " << r.toStdString();
            result->Next();
        }
    }
    EXPECT_EQ(cases, 91);
}

TEST(ScriptFixtures, AGeneratedOvertimeRuleWithoutStartsFailsWhenRun)
{
    TScripter s;
    s.SetScript(Fixture(QStringLiteral("generated/OTRule.ClockTime.AdHoc.pas"))
                    .replace(QStringLiteral("  AddOTStart("), QStringLiteral("  // AddOTStart(")));
    auto otds = NewDataset({{QStringLiteral("OT1"), TScriptFieldType::String, 20},
        {QStringLiteral("OT2"), TScriptFieldType::String, 20}, {QStringLiteral("OT3"), TScriptFieldType::String, 20}});
    otds->AppendRecord({QStringLiteral("C01"), QString(), QString()});
    auto trans = TransactionDataset(false);
    const TDateTime day = TDateTime::EncodeDate(2022, 10, 13);
    trans->AppendRecord({day, ClockTime(day, QStringLiteral("18:00")), ClockTime(day, QStringLiteral("19:00")), 60, 60, 60, 0});
    s.SetDataset(QStringLiteral("OTDS"), otds);
    s.SetDataset(QStringLiteral("OTTransDS"), trans);
    s.SetDataset(QStringLiteral("TransDS"), TransactionDataset(true));
    EXPECT_FALSE(s.Execute());
    EXPECT_TRUE(s.ErrorText().contains(QStringLiteral("Index 0 out of range (the array is empty)"))) << s.ErrorText().toStdString();
}

// ---- Time attendance: leave rules ----

TScriptMemDatasetPtr LeaveRows()
{
    return NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("StartTime"), TScriptFieldType::DateTime}, {QStringLiteral("EndTime"), TScriptFieldType::DateTime},
        {QStringLiteral("Duration"), TScriptFieldType::Integer}, {QStringLiteral("Allowable"), TScriptFieldType::Integer},
        {QStringLiteral("AdjAllowable"), TScriptFieldType::Integer}, {QStringLiteral("BreakTime"), TScriptFieldType::Integer},
        {QStringLiteral("IsOT"), TScriptFieldType::Integer}, {QStringLiteral("TransType"), TScriptFieldType::Integer},
        {QStringLiteral("Remark"), TScriptFieldType::String, 100}, {QStringLiteral("PIType"), TScriptFieldType::String, 2},
        {QStringLiteral("PICode"), TScriptFieldType::String, 20}});
}

const TDateTime kLeaveDay = TDateTime::EncodeDate(2023, 5, 17);

// "LI 07:00-08:00 60" and the like: type, times, minutes.
void AddLeaveRow(const TScriptMemDatasetPtr& ds, const QString& text)
{
    static const QHash<QString, int> types = {{QStringLiteral("OT"), 1}, {QStringLiteral("LI"), 2},
        {QStringLiteral("EO"), 3}, {QStringLiteral("AB"), 4}, {QStringLiteral("TO"), 6}};
    const QStringList p = text.split(u' ');
    const QStringList t = p[1].split(u'-');
    const int minutes = p[2].toInt();
    ds->AppendRecord({kLeaveDay, ClockTime(kLeaveDay, t[0]), ClockTime(kLeaveDay, t[1]), minutes, minutes, minutes,
        TVariant(), TVariant(), types.value(p[0]), QString()});
}

struct TLeaveRun {
    TScriptMemDatasetPtr LeaveDS = LeaveRows(), OTDS = LeaveRows(), TransDS = LeaveRows();
};

// As the leave-rule hook: the three datasets, then the day's figures, in its order.
void RunLeaveRule(TScripter& s, const TLeaveRun& run, std::array<int, 4> figures, const char* start, const char* end,
    int duration)
{
    s.SetDataset(QStringLiteral("LeaveDS"), run.LeaveDS);
    s.SetDataset(QStringLiteral("OTDS"), run.OTDS);
    s.SetDataset(QStringLiteral("TransDS"), run.TransDS);
    s.SetVariable(QStringLiteral("aTotalLateIn"), figures[0]);
    s.SetVariable(QStringLiteral("aTotalEarlyOut"), figures[1]);
    s.SetVariable(QStringLiteral("aClockStatus"), figures[2]);
    s.SetVariable(QStringLiteral("aLocationStatus"), figures[3]);
    s.SetVariable(QStringLiteral("aWorkStart"), ClockTime(kLeaveDay, QString::fromUtf8(start)));
    s.SetVariable(QStringLiteral("aWorkEnd"), ClockTime(kLeaveDay, QString::fromUtf8(end)));
    s.SetVariable(QStringLiteral("aWorkDuration"), duration);
    s.Run();
}

std::vector<int> AdjAllowable(const TScriptMemDatasetPtr& ds)
{
    std::vector<int> r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(ds->FieldValue(QStringLiteral("AdjAllowable")).AsInteger());
    return r;
}

TEST(ScriptFixtures, TravellerAndFlexibleLunchRules)
{
    TScripter traveller;
    traveller.SetScript(Fixture(QStringLiteral("templates/TA.LeaveRule.Traveller.pas")));
    for (const auto& [location, expected] : {std::pair{4, std::vector<int>{0, 0, 0}}, std::pair{2, std::vector<int>{15, 15, 45}},
             std::pair{3, std::vector<int>{15, 15, 45}}}) {
        TLeaveRun run;
        AddLeaveRow(run.LeaveDS, QStringLiteral("LI 08:30-08:45 15"));
        AddLeaveRow(run.LeaveDS, QStringLiteral("EO 18:00-18:15 15"));
        AddLeaveRow(run.LeaveDS, QStringLiteral("TO 13:00-13:45 45"));
        RunLeaveRule(traveller, run, {15, 15, 4, location}, "08:30", "18:15", 525);
        EXPECT_EQ(AdjAllowable(run.LeaveDS), expected) << location;
    }

    TScripter lunch;
    lunch.SetScript(Fixture(QStringLiteral("templates/TA.LeaveRule.FlexiLunchTime.pas")));
    const std::pair<const char*, int> cases[] = {{"TO 13:00-14:00 60", 0}, {"TO 14:45-15:15 30", 30},
        {"TO 13:00-15:00 120", 60}, {"TO 14:00-15:15 75", 75}, {"TO 12:30-14:00 90", 30}, {"TO 11:30-13:00 90", 90},
        {"TO 12:00-12:45 45", 0}, {"LI 12:00-12:45 45", 45}};
    for (const auto& [row, adjusted] : cases) {
        TLeaveRun run;
        AddLeaveRow(run.LeaveDS, QString::fromUtf8(row));
        RunLeaveRule(lunch, run, {0, 0, 6, 2}, "08:30", "18:15", 525);
        EXPECT_EQ(AdjAllowable(run.LeaveDS), std::vector<int>{adjusted}) << row;
    }
    EXPECT_EQ(lunch.CompileCount(), 1);
}

TEST(ScriptFixtures, FlexibleWorkingHoursRule)
{
    struct TCase {
        std::vector<const char*> Leave;
        const char* OvertimeBefore;
        std::array<int, 4> Figures;
        int Flexi; // adjusted minutes of the flexi-hours row, -1 for none
        std::vector<std::pair<const char*, std::pair<int, int>>> Overtime; // code: allowable / adjusted
    } cases[] = {
        {{"EO 15:00-19:00 240"}, nullptr, {0, 240, 4, 2}, -1, {}},
        {{"EO 14:00-19:00 300"}, nullptr, {0, 300, 4, 2}, 60, {}},
        {{"EO 18:00-19:00 60"}, nullptr, {0, 60, 4, 2}, -1, {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}}},
        {{"LI 07:00-08:00 60", "EO 17:00-19:00 120"}, nullptr, {60, 120, 4, 2}, -1, {{"DR05", {60, 60}}}},
        {{"LI 07:00-08:00 60"}, "OT 19:00-20:00 60", {60, 0, 4, 2}, -1, {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}}},
        {{"LI 07:00-08:00 60", "EO 18:00-19:00 60", "TO 09:00-09:30 30", "TO 13:00-14:00 60"}, nullptr, {60, 60, 4, 2}, -1,
            {{"DR05", {30, 30}}}},
        {{"LI 07:00-08:00 60", "TO 09:00-11:00 120", "TO 13:00-14:00 60"}, "OT 19:00-20:00 60", {60, 0, 4, 2}, -1, {}},
        {{"LI 07:00-09:00 120", "TO 09:00-11:00 120", "TO 13:00-15:00 120"}, "OT 19:00-20:00 60", {120, 0, 4, 2}, 120, {}},
        {{"AB 07:00-19:00 720"}, nullptr, {0, 0, 1, 1}, 480, {}},
        {{"EO 15:00-19:00 240"}, "OT 06:00-07:00 60", {0, 240, 4, 2}, -1, {}},
        {{"TO 11:46-11:47 1", "TO 11:51-11:53 2", "TO 13:20-15:21 121"}, nullptr, {0, 0, 6, 2}, -1,
            {{"DR05", {60, 60}}, {"DR10", {56, 56}}}},
        {{"EO 18:15-19:00 45"}, nullptr, {0, 45, 4, 2}, -1,
            {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}, {"", {15, 0}}}},
    };
    TScripter s;
    s.SetScript(Fixture(QStringLiteral("templates/TA.LeaveRule.FlexiWorkingHour.pas")));
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        TLeaveRun run;
        for (const char* row : c.Leave)
            AddLeaveRow(run.LeaveDS, QString::fromUtf8(row));
        if (c.OvertimeBefore)
            AddLeaveRow(run.OTDS, QString::fromUtf8(c.OvertimeBefore));
        std::vector<int> leaveBefore = AdjAllowable(run.LeaveDS);
        RunLeaveRule(s, run, c.Figures, "07:00", "19:00", 720);

        EXPECT_EQ(AdjAllowable(run.LeaveDS), leaveBefore) << "case " << n;
        ASSERT_EQ(run.TransDS->RecordCount(), c.Flexi < 0 ? 0 : 1) << "case " << n;
        if (c.Flexi >= 0) {
            run.TransDS->First();
            EXPECT_EQ(run.TransDS->FieldValue(QStringLiteral("AdjAllowable")).AsInteger(), c.Flexi) << "case " << n;
            EXPECT_EQ(run.TransDS->FieldValue(QStringLiteral("TransType")).AsInteger(), 7) << "case " << n;
            EXPECT_EQ(run.TransDS->FieldValue(QStringLiteral("Duration")).AsInteger(), 720) << "case " << n;
        }
        ASSERT_EQ(run.OTDS->RecordCount(), int(c.Overtime.size()) + (c.OvertimeBefore ? 1 : 0)) << "case " << n;
        run.OTDS->First();
        if (c.OvertimeBefore) { // the row that was there stays first, unchanged
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("Duration")).AsInteger(), 60) << "case " << n;
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("PICode")).AsString(), QString()) << "case " << n;
            run.OTDS->Next();
        }
        for (const auto& [code, minutes] : c.Overtime) {
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("StartTime")).AsDateTime(), ClockTime(kLeaveDay, QStringLiteral("07:00")));
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("EndTime")).AsDateTime(), ClockTime(kLeaveDay, QStringLiteral("19:00")));
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("Duration")).AsInteger(), 720);
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("PICode")).AsString(), QString::fromUtf8(code)) << "case " << n;
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("Allowable")).AsInteger(), minutes.first) << "case " << n;
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("AdjAllowable")).AsInteger(), minutes.second) << "case " << n;
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("TransType")).AsInteger(), 1);
            EXPECT_EQ(run.OTDS->FieldValue(QStringLiteral("BreakTime")).AsInteger(), 0);
            run.OTDS->Next();
        }
    }
    EXPECT_EQ(s.CompileCount(), 1);
}

// ---- Time attendance: attendance reward ----

TEST(ScriptFixtures, MealRewardWalksTheDays)
{
    auto employee = NewDataset({{QStringLiteral("Code"), TScriptFieldType::String, 20},
        {QStringLiteral("Nationality"), TScriptFieldType::String, 20}});
    employee->AppendRecord({QStringLiteral("E001"), QStringLiteral("MY")});
    auto summary = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("TotalWork"), TScriptFieldType::Integer}, {QStringLiteral("TotalOT"), TScriptFieldType::Integer},
        {QStringLiteral("TotalBreakTime"), TScriptFieldType::Integer}, {QStringLiteral("TotalLateIn"), TScriptFieldType::Integer},
        {QStringLiteral("TotalEarlyOut"), TScriptFieldType::Integer}, {QStringLiteral("ClockStatus"), TScriptFieldType::Integer},
        {QStringLiteral("DayType"), TScriptFieldType::Integer}});
    auto detail = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("In1"), TScriptFieldType::DateTime}, {QStringLiteral("Out1"), TScriptFieldType::DateTime},
        {QStringLiteral("ClaimableOT"), TScriptFieldType::Integer}, {QStringLiteral("Index"), TScriptFieldType::Integer}});
    auto trans = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("PostDate"), TScriptFieldType::Date}, {QStringLiteral("PIType"), TScriptFieldType::String, 2},
        {QStringLiteral("PICode"), TScriptFieldType::String, 20}, {QStringLiteral("Description"), TScriptFieldType::String, 100},
        {QStringLiteral("WorkUnit"), TScriptFieldType::Bcd, 0, 8}, {QStringLiteral("TimeInMinute"), TScriptFieldType::Integer},
        {QStringLiteral("Rate"), TScriptFieldType::Bcd, 0, 8}, {QStringLiteral("Amount"), TScriptFieldType::Currency}});
    const int overtime[] = {0, 119, 45, 120, 0, 300, 0};
    for (int d = 0; d < 7; ++d) {
        const TDateTime day = TDateTime::EncodeDate(2023, 9, 11 + d);
        summary->AppendRecord({day, 480, overtime[d], 60, 0, 0, 3, 3});
        detail->AppendRecord({day, ClockTime(day, QStringLiteral("08:00")), ClockTime(day, QStringLiteral("17:00")), overtime[d], 1});
    }
    detail->SetMasterLink(summary, QStringLiteral("TransDate"), QStringLiteral("TransDate"), QStringLiteral("Index"));

    TScripter s;
    s.SetScript(Fixture(QStringLiteral("templates/Attendance.Reward.OT2H.Meal.pas")));
    s.SetVariable(QStringLiteral("aDateFrom"), TScriptValue::FromDouble(ScriptDateTimeToDays(TDateTime::EncodeDate(2023, 9, 11))));
    s.SetVariable(QStringLiteral("aDateTo"), TScriptValue::FromDouble(ScriptDateTimeToDays(TDateTime::EncodeDate(2023, 9, 17))));
    s.SetVariable(QStringLiteral("aAL"), QStringLiteral("MEAL"));
    s.SetDataset(QStringLiteral("aEmployeeDS"), employee);
    s.SetDataset(QStringLiteral("aSummaryDS"), summary);
    s.SetDataset(QStringLiteral("aDetailDS"), detail);
    s.SetDataset(QStringLiteral("aTransDS"), trans);
    s.Run();

    ASSERT_EQ(trans->RecordCount(), 2);
    trans->First();
    for (int d : {14, 16}) {
        EXPECT_EQ(trans->FieldValue(QStringLiteral("TransDate")).AsDateTime(), TDateTime::EncodeDate(2023, 9, d));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PostDate")).AsDateTime(), TDateTime::EncodeDate(2023, 9, d));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PIType")).AsString(), QStringLiteral("AL"));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PICode")).AsString(), QStringLiteral("MEAL"));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("Description")).AsString(), QStringLiteral("OT meal allowance"));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("WorkUnit")).AsBcd(), TBcd(1));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("Rate")).AsBcd(), TBcd(20));
        EXPECT_TRUE(trans->FieldValue(QStringLiteral("Amount")).IsNull());
        EXPECT_TRUE(trans->FieldValue(QStringLiteral("TimeInMinute")).IsNull());
        trans->Next();
    }
}

} // namespace
