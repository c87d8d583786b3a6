// The shipped leave script templates: the index, the look-up by name, and
// what each template computes.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "Errors.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.CalcBF.h"
#include "Leave.Script.EntitlePolicy.h"
#include "Script.Resource.h"
#include "Leave.Script.h"
#include "Script.Scripter.h"

namespace {

TDateTime Day(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// The policy that the processor templates import by default, so the processor figures below rest
// on its bands.
const QString kAnnual = QStringLiteral("Leave.Entitlement.Policy.Annual.pas");

TEST(LeaveScriptResource, Index)
{
    // Listed in the order of the index, because entries are compared by position. Moving a
    // template in the index means moving its row here.
    const struct {
        const char *Guid, *Kind, *Name, *Description;
    } expected[] = {
        {"{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}", "LV_ENTITLE_POLICY", "Leave.Entitlement.Policy.Annual.pas",
            "Annual Leave - 8 Days For 1-2 Years, 16 Days For 5 Years And Above"},
        {"{2EE0720F-E676-4696-AB08-45B6F6D493B9}", "LV_ENTITLE_POLICY", "Leave.Entitlement.Policy.Medical.pas",
            "Medical Leave - 14 Days For 1-2 Years, 22 Days For 5 Years And Above"},
        {"{7AE51DBD-FFC4-4670-8044-C09DABF5EF71}", "LV_ENTITLE_POLICY", "Leave.Entitlement.Policy.Medical.14Days1Year.pas",
            "Medical Leave - 14 Days For 1 Year, 22 Days For 5 Years And Above"},
        {"{5E938321-2F20-4E85-8216-2629DCACFC75}", "LV_ENTITLE_PROCESSOR", "Leave.Entitlement.Processor.pas",
            "Based On 365 Days Proportion, Round To 1 Decimal Place"},
        {"{19C85656-561F-4F64-944D-BC89D44765E5}", "LV_ENTITLE_PROCESSOR", "Leave.Entitlement.Processor.NoRounding.pas",
            "Based On 365 Days Proportion, No Rounding"},
        {"{65954128-8613-4272-AAC2-6BF299B1CE51}", "LV_ENTITLE_PROCESSOR", "Leave.Entitlement.Processor.NoProportion.pas",
            "Based On Calendar Year, No Proportion, Round To 1 Decimal Place"},
        {"{9EE860C9-8615-41FA-B87A-491F1F651F3F}", "LV_ENTITLE_PROCESSOR", "Leave.Entitlement.Processor.RoundToDay.pas",
            "Based On 365 Days Proportion, Round To Day"},
        {"{071681B0-49FF-434B-A65E-E43C58F57836}", "LV_CALC_AMOUNT", "Leave.CalcAmount.pas", "Based On Employee Default Wages"},
        {"{04D830F1-4578-4C99-9E61-8B15BF66B70A}", "LV_CALC_AMOUNT", "Leave.CalcAmount.DefaultWagesAllowance.pas",
            "Based On Employee Default Wages And Allowance"},
        {"{B03AD403-74DE-4358-9875-21887DB58FA8}", "LV_CALC_BF", "Leave.CalcBF.pas", "Carry Forward Leave Balance From Last Year"},
    };
    // The leave templates' entries; the index also describes other modules' templates.
    std::vector<const TScriptTemplateInfo*> index;
    // The vector keeps addresses of the index's own entries, so Index() has to return storage that
    // lives on after the loop. The look-ups below are compared with these same addresses.
    for (const auto& t : TScriptResource::Index())
        if (t.ScriptType.startsWith(QLatin1String("LV_")))
            index.push_back(&t);
    // Fatal on a mismatch, because the loop below uses the same subscript for both lists.
    ASSERT_EQ(index.size(), std::size(expected));
    // The variables a caller has to exchange with each kind of script. A policy has none because
    // it is a unit whose function takes a parameter and returns a result.
    const std::map<QString, QStringList> variables = {
        {QStringLiteral("LV_ENTITLE_POLICY"), {}},
        {QStringLiteral("LV_ENTITLE_PROCESSOR"),
            {QStringLiteral("lYear"), QStringLiteral("lJoinDate"), QStringLiteral("lConfirmDate"),
                QStringLiteral("lResignDate"), QStringLiteral("EntitleDays")}},
        {QStringLiteral("LV_CALC_AMOUNT"),
            {QStringLiteral("AllowanceDS"), QStringLiteral("TransDate"), QStringLiteral("PayYear"), QStringLiteral("PayMonth"),
                QStringLiteral("DaysBetweenStartAndEndDate"), QStringLiteral("WorkingDayPerMonth"),
                QStringLiteral("DefaultWages"), QStringLiteral("Wages"), QStringLiteral("Amount")}},
        {QStringLiteral("LV_CALC_BF"), {QStringLiteral("Entitle"), QStringLiteral("LeaveBalance"), QStringLiteral("Amount")}},
    };
    for (size_t i = 0; i < index.size(); ++i) {
        const TScriptTemplateInfo& t = *index[i];
        SCOPED_TRACE(t.Name.toStdString());
        EXPECT_EQ(t.Guid.toStdString(), expected[i].Guid);
        EXPECT_EQ(t.ScriptType.toStdString(), expected[i].Kind);
        EXPECT_EQ(t.Name.toStdString(), expected[i].Name);
        EXPECT_EQ(t.Description.toStdString(), expected[i].Description);
        // The lists are compared in order, not as sets. A script type that is not a key of the map
        // makes at() throw, so a new kind of leave script needs an entry there.
        EXPECT_EQ(t.Variables, variables.at(t.ScriptType));
        if (t.ScriptType == QLatin1String(LeaveScriptKind::EntitleProcessor)) {
            ASSERT_EQ(t.Imports.size(), 1u);
            // The import binds a unit name to a template name. The processor calls the policy
            // through the unit name, which is what lets another policy take its place.
            EXPECT_EQ(t.Imports[0].Name, QStringLiteral("EntitlePolicy"));
            EXPECT_EQ(t.Imports[0].Value, kAnnual);
        } else
            EXPECT_TRUE(t.Imports.empty());
        // Both look-ups ignore case and return the very entry of the index, not an equal copy.
        EXPECT_EQ(TScriptResource::FindByGuid(t.Guid.toLower()), &t);
        EXPECT_EQ(TScriptResource::FindByName(t.Name.toUpper()), &t);
    }
    EXPECT_EQ(TScriptResource::FindByGuid(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), nullptr);
    // The index has its own accessor, IndexText, and is not to be found as though it were a
    // template.
    EXPECT_EQ(TScriptResource::FindByName(QStringLiteral("APP.INDEX")), nullptr);
    EXPECT_TRUE(TScriptResource::IndexText().startsWith(QLatin1String("<?xml")));

    // Every indexed template is shipped, and every shipped leave script is indexed.
    QStringList names;
    for (const auto* t : index)
        names << t->Name;
    names.sort();
    // Restricted to leave scripts because other modules ship templates too. The dot is escaped so
    // that only names starting with "Leave." count, and both lists are sorted since only their
    // contents matter.
    QStringList shipped = TScriptResource::Names().filter(QRegularExpression(QStringLiteral("^Leave\\.")));
    shipped.sort();
    EXPECT_EQ(shipped, names);
}

TEST(LeaveScriptResource, ScriptsByName)
{
    const QString text = TScriptResource::Text(QStringLiteral("Leave.CalcBF.pas"));
    // Names match without regard to case, but the extension is part of the name: "Leave.CalcBF"
    // alone does not exist.
    EXPECT_EQ(TScriptResource::Text(QStringLiteral("LEAVE.CALCBF.PAS")), text);
    EXPECT_EQ(TScriptResource::Text(QStringLiteral("leave.calcbf.pas")), text);
    EXPECT_TRUE(TScriptResource::Exists(QStringLiteral("leave.entitlement.processor.PAS")));
    EXPECT_FALSE(TScriptResource::Exists(QStringLiteral("Leave.CalcBF")));
    EXPECT_FALSE(TScriptResource::Exists(QStringLiteral("APP.INDEX")));
    try {
        TScriptResource::Text(QStringLiteral("Leave.Missing.pas"));
        FAIL();
    } catch (const EScriptResourceNotFound& e) {
        // The message has to carry the name asked for, so that a wrong template name in a setting
        // can be traced.
        EXPECT_TRUE(e.Message().contains(QLatin1String("Leave.Missing.pas")));
    }

    // Plain text with CR LF line breaks, each opening with a comment that
    // names its variables (a policy: its parameter and result).
    for (const auto& t : TScriptResource::Index()) {
        if (!t.ScriptType.startsWith(QLatin1String("LV_")))
            continue;
        SCOPED_TRACE(t.Name.toStdString());
        const QString s = TScriptResource::Text(t.Name);
        EXPECT_TRUE(s.startsWith(QLatin1String("(*\r\n")));
        EXPECT_TRUE(s.endsWith(QLatin1String("\r\n")));
        // Equal counts of LF and CR LF mean that no LF stands alone, and the next line does the
        // same for CR. Together they rule out mixed line breaks.
        EXPECT_EQ(s.count(u'\n'), s.count(QLatin1String("\r\n")));
        EXPECT_EQ(s.count(u'\r'), s.count(QLatin1String("\r\n")));
        // Just the opening comment, up to its first closing mark. A variable that is used in the
        // code but not explained at the top is therefore caught.
        const QString head = s.left(s.indexOf(QLatin1String("*)")));
        for (const QString& v : t.Variables)
            EXPECT_TRUE(head.contains(v)) << v.toStdString();
        if (t.ScriptType == QLatin1String(LeaveScriptKind::EntitlePolicy)) {
            EXPECT_TRUE(head.contains(QLatin1String("aWorkingYear")));
            EXPECT_TRUE(head.contains(QLatin1String("GetEntitleDays")));
        }
        // Hand-written templates, not generated ones.
        EXPECT_FALSE(TScriptMD5Checker::IsMatch(s));
    }
}

// GetEntitleDays of a policy template for the years of service 1 to 7.
QStringList PolicyDays(const QString& policy)
{
    TScripter s;
    // The unit name has to equal the one in the uses clause below; it is also the name under which
    // the processors import their policy.
    s.AddUnit(QStringLiteral("EntitlePolicy"), TScriptResource::Text(policy));
    // A policy only defines a function, so it needs a small main script to call it. Year goes in
    // and Days comes out as script variables.
    s.SetScript(QStringLiteral("uses EntitlePolicy;\nbegin\n  Days := GetEntitleDays(Year);\nend."));
    QStringList r;
    for (int year = 1; year <= 7; ++year) {
        s.SetVariable(QStringLiteral("Year"), year);
        // Cleared before each run so that a run that assigns nothing shows 0 and not the figure of
        // the year before.
        s.SetVariable(QStringLiteral("Days"), 0);
        s.Run();
        r << s.Variable(QStringLiteral("Days")).AsBcd(8, TRoundingMode::HalfEven).ToString(true);
    }
    return r;
}

TEST(LeaveScriptResource, Policies)
{
    // The bands are years 1 to 2, 3 to 4, and 5 and above. The 14Days1Year template differs only
    // in year 2, where it already gives 18 days instead of 14.
    EXPECT_EQ(PolicyDays(kAnnual).join(u' '), QStringLiteral("8 8 12 12 16 16 16"));
    EXPECT_EQ(PolicyDays(QStringLiteral("Leave.Entitlement.Policy.Medical.pas")).join(u' '),
        QStringLiteral("14 14 18 18 22 22 22"));
    EXPECT_EQ(PolicyDays(QStringLiteral("Leave.Entitlement.Policy.Medical.14Days1Year.pas")).join(u' '),
        QStringLiteral("14 18 18 18 22 22 22"));
}

// As the entitlement calculator runs a processor: the figures of one employee
// and year in, EntitleDays out as an exact decimal.
QString Entitled(TScripter& s, TDateTime join, TDateTime resign, int year)
{
    // Every input is set anew on each call, since one scripter serves many cases and its variables
    // keep their values between runs.
    s.SetVariable(QStringLiteral("lYear"), year);
    s.SetVariable(QStringLiteral("lJoinDate"), join);
    s.SetVariable(QStringLiteral("lConfirmDate"), 0);
    // A null resignation date is passed as the plain number 0, which the processors take as still
    // employed. The join date goes in as a date even when null, and then yields 0 days.
    s.SetVariable(QStringLiteral("lResignDate"), resign.IsNull() ? TScriptValue(0) : TScriptValue(resign));
    s.SetVariable(QStringLiteral("EntitleDays"), 0);
    s.Run();
    // Read with up to eight decimals, enough to tell the template without rounding from the
    // others: 7.58356164 against 7.6 and 8.
    return s.Variable(QStringLiteral("EntitleDays")).AsBcd(8, TRoundingMode::HalfEven).ToString(true);
}

TEST(LeaveScriptResource, EntitlementProcessors)
{
    // The order fixes the meaning of the Days columns in the table below, so the two have to be
    // changed together.
    const QString processors[] = {QStringLiteral("Leave.Entitlement.Processor.pas"),
        QStringLiteral("Leave.Entitlement.Processor.NoRounding.pas"),
        QStringLiteral("Leave.Entitlement.Processor.RoundToDay.pas"),
        QStringLiteral("Leave.Entitlement.Processor.NoProportion.pas")};
    // Each part of the year counts its days over 365 at its own band, with the first and last day
    // included. Joined 29 February 2000, year 2002: 58 days at 8 and 307 at 12 give (464 + 3684) /
    // 365 = 11.36438356. Joined 1 February 2018, resigned 8 April 2022: 31 days at 12 and 67 at 16
    // give 1444 / 365 = 3.95616438. Rounding comes last, on the sum.
    const struct {
        const char* What;
        TDateTime Join, Resign;
        // The last column ignores days and dates within the year. Joined 29 February 2000 gives 8
        // for 2002, because 1 January still falls in the second year of service, and one day of
        // work in the join year gives the full 8.
        int Year;
        const char* Days[4]; // per processor above
    } cases[] = {
        // The anniversary cuts the year; both parts lie in the 3-4 years band.
        // (A reading of 15.2 days would take year 4 at 16 days: the bands give 12.)
        {"joined 15 March 2020", Day(2020, 3, 15), TDateTime(), 2023, {"12", "12", "12", "12"}},
        {"29 February, common year", Day(2000, 2, 29), TDateTime(), 2002, {"11.4", "11.36438356", "11", "8"}},
        {"joined in the year", Day(2005, 1, 20), TDateTime(), 2005, {"7.6", "7.58356164", "8", "8"}},
        {"one day in the join year", Day(2005, 12, 31), TDateTime(), 2005, {"0", "0.02191781", "0", "8"}},
        {"resigned after the anniversary", Day(2018, 2, 1), Day(2022, 4, 8), 2022, {"4", "3.95616438", "4", "12"}},
        {"joined and resigned in the year", Day(2022, 2, 1), Day(2022, 4, 8), 2022, {"1.5", "1.46849315", "1", "8"}},
        {"resigned on the last day", Day(2020, 1, 1), Day(2022, 12, 31), 2022, {"12", "12", "12", "12"}},
        // Nothing, never less, for a resignation before the year starts or before the join date.
        {"resigned before the year", Day(2015, 3, 1), Day(2021, 6, 30), 2022, {"0", "0", "0", "0"}},
        {"resigned before the year, joined 1 January", Day(2015, 1, 1), Day(2021, 6, 30), 2022, {"0", "0", "0", "0"}},
        {"resigned on the eve of the year", Day(2015, 3, 1), Day(2021, 12, 31), 2022, {"0", "0", "0", "0"}},
        {"resigned before joining", Day(2022, 5, 1), Day(2022, 3, 1), 2022, {"0", "0", "0", "0"}},
        {"joined after the year", Day(2023, 1, 1), TDateTime(), 2022, {"0", "0", "0", "0"}},
        {"no join date", TDateTime(), TDateTime(), 2022, {"0", "0", "0", "0"}},
    };
    for (int p = 0; p < 4; ++p) {
        // One scripter per processor, shared by all its cases, so that the compile count after the
        // loop means something.
        TScripter s;
        TScriptResource::Load(s, processors[p]); // imports the annual-leave policy
        for (const auto& c : cases)
            EXPECT_EQ(Entitled(s, c.Join, c.Resign, c.Year).toStdString(), c.Days[p])
                << processors[p].toStdString() << ": " << c.What;
        // New variable values must not cause a new compilation; the calculator relies on running
        // one script for many records.
        EXPECT_EQ(s.CompileCount(), 1);
    }

    // Another policy replaces the imported one.
    TScripter medical;
    TScriptResource::Load(medical, processors[0]);
    // Adding a unit under a name already in use replaces it, so this has to come after Load, which
    // brings in the annual policy under the same name.
    medical.AddUnit(QStringLiteral("EntitlePolicy"),
        TScriptResource::Text(QStringLiteral("Leave.Entitlement.Policy.Medical.14Days1Year.pas")));
    EXPECT_EQ(Entitled(medical, Day(2020, 3, 15), TDateTime(), 2021), QStringLiteral("17.2")); // 73 days at 14, 292 at 18
}

TEST(LeaveScriptResource, AmountAndCarryForward)
{
    // One default and one other allowance with different amounts, so that the result tells which
    // of them was added.
    auto allowances = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("PICode"), TScriptFieldType::String, 20}, {QStringLiteral("Amount"), TScriptFieldType::Currency},
        {QStringLiteral("IsDefault"), TScriptFieldType::Boolean}});
    allowances->AppendRecord({QStringLiteral("AL01"), Currency::FromUnits(300), true});
    allowances->AppendRecord({QStringLiteral("AL02"), Currency::FromUnits(200), false});
    // Default wages alone give 3100 / 31 = 100. With the default allowance it is (3100 + 300) / 31
    // = 109.677..., so neither the other allowance of 200, nor Wages, nor the 26 working days
    // enter either result.
    const std::pair<const char*, const char*> amounts[] = {
        {"Leave.CalcAmount.pas", "100"}, {"Leave.CalcAmount.DefaultWagesAllowance.pas", "109.67741935"}};
    for (const auto& [name, rate] : amounts) {
        TScripter s;
        TScriptResource::Load(s, QString::fromUtf8(name));
        s.SetDataset(QStringLiteral("AllowanceDS"), allowances);
        s.SetVariable(QStringLiteral("TransDate"), Day(2024, 3, 15));
        s.SetVariable(QStringLiteral("PayYear"), 2024);
        s.SetVariable(QStringLiteral("PayMonth"), 3);
        s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), 31);
        s.SetVariable(QStringLiteral("WorkingDayPerMonth"), Currency::FromUnits(26));
        s.SetVariable(QStringLiteral("DefaultWages"), Currency::FromUnits(3100));
        s.SetVariable(QStringLiteral("Wages"), Currency::FromUnits(2900));
        s.SetVariable(QStringLiteral("Amount"), 0);
        s.Run();
        // 3400 / 31 does not end, so the value is read with 20 decimals and then brought to eight
        // before it is compared as text.
        EXPECT_EQ(TProcessor_Bcd_RoundTruncate(18, 8)
                      .Process(s.Variable(QStringLiteral("Amount")).AsBcd(20, TRoundingMode::HalfEven))
                      .ToString(true)
                      .toStdString(),
            rate)
            << name;
    }

    TScripter bf;
    TScriptResource::Load(bf, QStringLiteral("Leave.CalcBF.pas"));
    // The balance is carried over unchanged, including a negative one: -1.5 stays -1.5 and is not
    // raised to 0.
    for (const char* balance : {"0", "7.25", "-1.5"}) {
        bf.SetVariable(QStringLiteral("Entitle"), Currency::FromUnits(16));
        bf.SetVariable(QStringLiteral("LeaveBalance"), Currency::Parse(QString::fromUtf8(balance)));
        bf.SetVariable(QStringLiteral("Amount"), 0);
        bf.Run();
        EXPECT_EQ(bf.Variable(QStringLiteral("Amount")).AsCurrency(), Currency::Parse(QString::fromUtf8(balance)));
    }
}

TEST(LeaveScriptResource, GeneratedScriptsRunWithTheTemplates)
{
    // A generated policy in place of the shipped one.
    TScripter s;
    TScriptResource::Load(s, QStringLiteral("Leave.Entitlement.Processor.pas"));
    // Replaces the annual policy that Load imported. The processor stays as shipped, which shows
    // that a generated unit offers the same function under the same signature.
    s.AddUnit(QStringLiteral("EntitlePolicy"),
        TLeaveEntitlePolicyScript::GetScript(
            std::make_shared<TScriptParams_EntitlePolicy>(QStringLiteral("1,2,8\r\n3,4,10.5"))));
    EXPECT_EQ(Entitled(s, Day(2000, 2, 29), TDateTime(), 2002), QStringLiteral("10.1")); // 58 days at 8, 307 at 10.5: 10.10
    EXPECT_EQ(Entitled(s, Day(2000, 2, 29), TDateTime(), 2009), QStringLiteral("0"));    // no band: 0 days

    auto capped = std::make_shared<TScriptParams_CalcBF>();
    capped->SetCFLeaveBalanceMax(true);
    // The cap is part of the generated text, so it is not passed as a variable when the script
    // runs.
    capped->SetCustomDays(TBcd::Parse(u"5.5"));
    TScripter bf;
    bf.SetScript(TLeaveCalcBFScript::GetScript(capped));
    // One balance above the cap and one below: 7.25 is cut to 5.5, while 3 passes through.
    for (const auto& [balance, carried] : {std::pair{"7.25", "5.5"}, std::pair{"3", "3"}}) {
        bf.SetVariable(QStringLiteral("LeaveBalance"), Currency::Parse(QString::fromUtf8(balance)));
        bf.SetVariable(QStringLiteral("Amount"), 0);
        bf.Run();
        EXPECT_EQ(bf.Variable(QStringLiteral("Amount")).AsCurrency(), Currency::Parse(QString::fromUtf8(carried)));
    }

    auto amount = std::make_shared<TScriptParams_CalcAmount>();
    amount->SetDefaultWages(true);
    // Option 1 divides by the days of the pay month, worked out by the script itself from PayYear
    // and PayMonth. That is why no day count is set below.
    amount->SetWorkingDaysOption(1);
    TScripter rate;
    // With no allowance term chosen the script does not touch AllowanceDS, so it runs without a
    // dataset.
    rate.SetScript(TLeaveCalcAmountScript::GetScript(amount));
    rate.SetVariable(QStringLiteral("PayYear"), 2024);
    rate.SetVariable(QStringLiteral("PayMonth"), 2);
    rate.SetVariable(QStringLiteral("DefaultWages"), Currency::FromUnits(2900));
    rate.SetVariable(QStringLiteral("Amount"), 0);
    rate.Run();
    EXPECT_EQ(rate.Variable(QStringLiteral("Amount")).AsCurrency(), Currency::FromUnits(100)); // 29 days in February 2024
}

} // namespace
