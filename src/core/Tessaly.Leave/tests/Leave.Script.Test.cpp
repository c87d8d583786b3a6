// The three generators byte for byte (their stamps included), the stamp
// check, and the settings read back from a generated script.

#include <gtest/gtest.h>

#include "Errors.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.CalcBF.h"
#include "Leave.Script.EntitlePolicy.h"
#include "Leave.Script.h"

namespace {

// The expected texts are written with LF; generated scripts break lines with CR LF.
QString Crlf(const char* text)
{
    // The input must hold bare LF only; a CR LF already in it would become CR CR LF and no longer
    // match.
    return QString::fromUtf8(text).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

IScriptParams_CalcAmountPtr Amount(const QString& params = QString())
{
    // Without an argument the settings start with all flags false and both numbers 0.
    return std::make_shared<TScriptParams_CalcAmount>(params);
}

// Expected in scripts that add an allowance, and absent from the one based on wages alone. One
// pass over the dataset sums default and other allowances separately, whichever of them the
// formula uses.
const char kAllowanceProcedure[] = R"(procedure GetAllowance(out aDefaultAllowance, aAllowance: currency);
var iAmount, iDefault: integer;
begin
  iAmount := AllowanceDS.FindField('Amount').Index;
  iDefault := AllowanceDS.FindField('IsDefault').Index;
  aDefaultAllowance := 0;
  aAllowance := 0;
  AllowanceDS.First;
  while not AllowanceDS.Eof do begin
    if AllowanceDS.Fields[iDefault].AsBoolean then
      aDefaultAllowance := aDefaultAllowance + AllowanceDS.Fields[iAmount].AsCurrency
    else
      aAllowance := aAllowance + AllowanceDS.Fields[iAmount].AsCurrency;
    AllowanceDS.Next;
  end;
end;
)";

TEST(LeaveScriptGenerators, AmountScripts)
{
    // Default wages and the other allowances over the days of the pay month.
    auto p = Amount();
    p->SetDefaultWages(true);
    p->SetAllowance(true);
    p->SetWorkingDaysOption(1);
    // The layout is the settings in a comment, the code, a blank line and the stamp. The stamp is
    // worked out from the exact text, so changing even a blank in the generator changes the digits
    // expected here.
    EXPECT_EQ(TLeaveCalcAmountScript::GetScript(p),
        Crlf("(*\nDefaultWages=True\nDefaultAllowance=False\nWages=False\nAllowance=True\nWorkingDaysOption=1\n"
             "CustomWorkingDays=0\n*)\n\nuses DB, DateUtils;\n\n")
            + Crlf(kAllowanceProcedure)
            + Crlf("\nvar v_DefaultAllowance, v_Allowance: currency;\nbegin\n"
                   "  GetAllowance(v_DefaultAllowance, v_Allowance);\n"
                   "  Amount := (DefaultWages + v_Allowance) / DaysInAMonth(PayYear, PayMonth);\nend.\n\n"
                   "85d7fef70d24402892daea6cdc014988\n"));

    // Every term over a fixed number of days.
    auto all = Amount();
    // The terms always appear in the order default wages, default allowance, wages, other
    // allowance. The order in which the setters are called has no effect on it.
    all->SetDefaultWages(true);
    all->SetDefaultAllowance(true);
    all->SetWages(true);
    all->SetAllowance(true);
    all->SetWorkingDaysOption(2);
    // Used only with option 2, where the number is written into the formula as a literal. With
    // other options it still shows in the settings block.
    all->SetCustomWorkingDays(26);
    EXPECT_EQ(TLeaveCalcAmountScript::GetScript(all),
        Crlf("(*\nDefaultWages=True\nDefaultAllowance=True\nWages=True\nAllowance=True\nWorkingDaysOption=2\n"
             "CustomWorkingDays=26\n*)\n\nuses DB, DateUtils;\n\n")
            + Crlf(kAllowanceProcedure)
            + Crlf("\nvar v_DefaultAllowance, v_Allowance: currency;\nbegin\n"
                   "  GetAllowance(v_DefaultAllowance, v_Allowance);\n"
                   "  Amount := (DefaultWages + v_DefaultAllowance + Wages + v_Allowance) / 26;\nend.\n\n"
                   "882bb579747ea3ad3c756ec71ad73cb8\n"));

    // Wages alone over the days of the period: no allowance procedure.
    EXPECT_EQ(TLeaveCalcAmountScript::GetScript(Amount(QStringLiteral("Wages=True"))),
        Crlf("(*\nDefaultWages=False\nDefaultAllowance=False\nWages=True\nAllowance=False\nWorkingDaysOption=0\n"
             "CustomWorkingDays=0\n*)\n\nuses DB, DateUtils;\n\nbegin\n"
             "  Amount := (Wages) / DaysBetweenStartAndEndDate;\nend.\n\n"
             "fbb61b42a1ffa5c168cd2511758edb8c\n"));
}

TEST(LeaveScriptGenerators, AmountScriptWithoutTermsOrDivisorStillGenerates)
{
    // No term is chosen and 7 is none of the options that give a divisor (0, 1 and 2). The
    // generator does not validate its settings: both places in the formula stay empty, and the
    // text is stamped all the same.
    const QString script = TLeaveCalcAmountScript::GetScript(Amount(QStringLiteral("WorkingDaysOption=7")));
    EXPECT_TRUE(script.contains(QLatin1String("\r\n  Amount := () / ;\r\nend.\r\n")));
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(script));
}

TEST(LeaveScriptGenerators, CarryForwardScripts)
{
    auto p = std::make_shared<TScriptParams_CalcBF>();
    // The stamp is computed here and not written out, which shows what it covers: from the opening
    // of the comment through "end.", without the line breaks that follow.
    EXPECT_EQ(TLeaveCalcBFScript::GetScript(p),
        Crlf("(*\nCFLeaveBalanceMax=False\nCustomDays=0\n*)\n\nbegin\n  Amount := LeaveBalance;\nend.\n\n")
            + LeaveScript::MD5(Crlf("(*\nCFLeaveBalanceMax=False\nCustomDays=0\n*)\n\nbegin\n  Amount := LeaveBalance;\nend."))
            + QLatin1String("\r\n"));

    p->SetCFLeaveBalanceMax(true);
    // The trailing zero is dropped, so 5.50 appears as 5.5 in the settings block and in the code
    // alike. Equal amounts thus give the same text and stamp.
    p->SetCustomDays(TBcd::Parse(u"5.50"));
    EXPECT_EQ(TLeaveCalcBFScript::GetScript(p),
        Crlf("(*\nCFLeaveBalanceMax=True\nCustomDays=5.5\n*)\n\nbegin\n  Amount := LeaveBalance;\n"
             "  if LeaveBalance > 5.5 then\n    Amount := 5.5;\nend.\n\n84d44eeb17cd39b65b2a682f967a94a4\n"));
}

TEST(LeaveScriptGenerators, PolicyScripts)
{
    auto p = std::make_shared<TScriptParams_EntitlePolicy>();
    p->Add(TEntitlePolicy(1, 2, TBcd(8)));
    p->Add(TEntitlePolicy(3, 4, TBcd(12)));
    p->Add(TEntitlePolicy(5, 99, TBcd(16)));
    // Each band becomes one case range in the order it was added, and Result starts at 0 so that a
    // year outside all bands gives 0 days. The stamp stands behind "//" because this script is a
    // unit and has no "end." after which the language would ignore text.
    EXPECT_EQ(TLeaveEntitlePolicyScript::GetScript(p),
        Crlf("(*\n1,2,8\n3,4,12\n5,99,16\n*)\n\nfunction GetEntitleDays(const aWorkingYear: integer): currency;\n"
             "begin\n  Result := 0;\n  case aWorkingYear of\n    1..2: Result := 8;\n    3..4: Result := 12;\n"
             "    5..99: Result := 16;\n  end;\nend;\n\n//3953117a32fa20d4861099fde626859a\n"));

    // Bands read from text, with fractional days; no band at all gives 0 days.
    EXPECT_EQ(TLeaveEntitlePolicyScript::GetScript(
                  std::make_shared<TScriptParams_EntitlePolicy>(QStringLiteral("1,1,7.5\r\n2,99,9.25"))),
        Crlf("(*\n1,1,7.5\n2,99,9.25\n*)\n\nfunction GetEntitleDays(const aWorkingYear: integer): currency;\n"
             "begin\n  Result := 0;\n  case aWorkingYear of\n    1..1: Result := 7.5;\n    2..99: Result := 9.25;\n"
             "  end;\nend;\n\n//15300f0f259f7fa0a4ff3218a2789001\n"));
    // With no bands the whole case statement is left out, not written empty, and the settings
    // block holds one blank line.
    const QString none = TLeaveEntitlePolicyScript::GetScript(std::make_shared<TScriptParams_EntitlePolicy>());
    EXPECT_TRUE(none.startsWith(Crlf("(*\n\n*)\n\nfunction GetEntitleDays(const aWorkingYear: integer): currency;\n"
                                     "begin\n  Result := 0;\nend;\n\n//")));
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(none));
}

TEST(LeaveScriptParams, AmountKeysKeepTheirOrderAndDefaults)
{
    // Unknown names are dropped, known ones keep their value (first line of a
    // name wins, names match without regard to case), the order is fixed.
    auto p = Amount(QStringLiteral("WorkingDaysOption=2\r\nBonus=True\nallowance=True\r\nCustomWorkingDays=22\n"
                                   "CustomWorkingDays=30\n\nno separator\n"));
    // All six names are written whether given or not, joined by CR LF with none at the end. The
    // input mixes LF and CR LF and is read the same way; Bonus and the line without a separator
    // are gone.
    EXPECT_EQ(p->GetText(), QStringLiteral("DefaultWages=False\r\nDefaultAllowance=False\r\nWages=False\r\n"
                                           "Allowance=True\r\nWorkingDaysOption=2\r\nCustomWorkingDays=22"));
    EXPECT_FALSE(p->GetDefaultWages());
    EXPECT_TRUE(p->GetAllowance());
    EXPECT_EQ(p->GetWorkingDaysOption(), 2);
    // The first CustomWorkingDays line wins, so 22 is kept and the later 30 is ignored.
    EXPECT_EQ(p->GetCustomWorkingDays(), 22);

    // Values as their text form reads them; text that does not read gives false or 0.
    const struct {
        const char* Text;
        bool Flag;
        // The option holds 0 to 255: 255 is kept, while 256 and -1 read as 0 and do not wrap
        // around. The day count is signed, so -3 stays -3.
        int Option, Days;
    } cases[] = {
        {"DefaultWages=True\nWorkingDaysOption=1\nCustomWorkingDays=26", true, 1, 26},
        {"DefaultWages=true\nWorkingDaysOption=255", true, 255, 0},
        {"DefaultWages=1", true, 0, 0},
        {"DefaultWages=-1", true, 0, 0},
        {"DefaultWages=0\nWorkingDaysOption=256\nCustomWorkingDays=x", false, 0, 0},
        {"DefaultWages=Yes\nWorkingDaysOption=-1\nCustomWorkingDays=-3", false, 0, -3},
        {"DefaultWages=\nWorkingDaysOption=", false, 0, 0},
    };
    for (const auto& c : cases) {
        auto q = Amount(QString::fromUtf8(c.Text));
        // A flag is true for "True" in any case and for a number other than 0, such as 1 or -1.
        // "Yes" is neither and reads as false.
        EXPECT_EQ(q->GetDefaultWages(), c.Flag) << c.Text;
        EXPECT_EQ(q->GetWorkingDaysOption(), c.Option) << c.Text;
        EXPECT_EQ(q->GetCustomWorkingDays(), c.Days) << c.Text;
    }
}

TEST(LeaveScriptParams, CarryForwardDays)
{
    EXPECT_EQ(std::make_shared<TScriptParams_CalcBF>()->GetText(), QStringLiteral("CFLeaveBalanceMax=False\r\nCustomDays=0"));
    auto p = std::make_shared<TScriptParams_CalcBF>(QStringLiteral("CustomDays=2.75\r\nCFLeaveBalanceMax=True"));
    EXPECT_TRUE(p->GetCFLeaveBalanceMax());
    EXPECT_EQ(p->GetCustomDays(), TBcd::Parse(u"2.75"));
    // The input had the names the other way round; the text comes out in the fixed order.
    EXPECT_EQ(p->GetText(), QStringLiteral("CFLeaveBalanceMax=True\r\nCustomDays=2.75"));
    // An amount that cannot be read gives 0 and does not throw.
    EXPECT_EQ(std::make_shared<TScriptParams_CalcBF>(QStringLiteral("CustomDays=abc"))->GetCustomDays(), TBcd());
}

TEST(LeaveScriptParams, PolicyBands)
{
    // First year, last year and days, joined by commas without blanks. The same form makes up the
    // settings block of a generated policy.
    EXPECT_EQ(TEntitlePolicy(1, 2, TBcd(8)).ToText(), QStringLiteral("1,2,8"));
    EXPECT_EQ(TEntitlePolicy(3, 99, TBcd::Parse(u"12.50")).ToText(), QStringLiteral("3,99,12.5"));

    // Lines are kept as given; each is one band, a missing or unreadable field reads as 0.
    TScriptParams_EntitlePolicy p(QStringLiteral("1,2,8\r\n3\n5,x,1.5\r\n"));
    // The line break at the end of the text does not add an empty fourth band.
    ASSERT_EQ(p.GetCount(), 3);
    const struct {
        int From, To;
        const char* Days;
    } bands[] = {{1, 2, "8"}, {3, 0, "0"}, {5, 0, "1.5"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.GetItems(i).FromYear, bands[i].From) << i;
        EXPECT_EQ(p.GetItems(i).ToYear, bands[i].To) << i;
        EXPECT_EQ(p.GetItems(i).Days, TBcd::Parse(QString::fromUtf8(bands[i].Days))) << i;
    }
    // The unreadable "x" and the short line "3" are still there: reading a band as 0 does not
    // rewrite its line, so text that was typed wrongly is not lost.
    EXPECT_EQ(p.GetText(), QStringLiteral("1,2,8\r\n3\r\n5,x,1.5"));
    p.Add(TEntitlePolicy(6, 99, TBcd(20)));
    EXPECT_EQ(p.GetCount(), 4);
    // An added band goes to the end and is reached through the same index as the bands read from
    // text.
    EXPECT_EQ(p.GetItems(3).Days, TBcd(20));
    // Valid indexes run from 0 to GetCount() - 1, so with four bands both 4 and -1 throw.
    EXPECT_THROW(p.GetItems(4), EArgumentOutOfRange);
    EXPECT_THROW(p.GetItems(-1), EArgumentOutOfRange);
}

TEST(LeaveScriptParams, SettingsReadBackFromAGeneratedScript)
{
    auto amount = Amount();
    amount->SetDefaultAllowance(true);
    amount->SetWorkingDaysOption(2);
    amount->SetCustomWorkingDays(22);
    const QString script = TLeaveCalcAmountScript::GetScript(amount);
    ASSERT_TRUE(TScriptMD5Checker::IsMatch(script));
    // ParamsText takes the settings out of the opening comment, in the form the constructor reads.
    // The generated script is thus also the place where its settings are stored.
    auto back = Amount(LeaveScript::ParamsText(script));
    EXPECT_EQ(back->GetText(), amount->GetText());
    // Equal settings have to give the same text down to the stamp, or opening and saving a script
    // without a change would alter it.
    EXPECT_EQ(TLeaveCalcAmountScript::GetScript(back), script);

    auto policy = std::make_shared<TScriptParams_EntitlePolicy>(QStringLiteral("1,2,14\r\n3,4,18\r\n5,99,22"));
    const QString policyScript = TLeaveEntitlePolicyScript::GetScript(policy);
    EXPECT_EQ(LeaveScript::ParamsText(policyScript), policy->GetText());
    // A script without an opening comment has no settings, and the result is an empty text and no
    // error.
    EXPECT_EQ(LeaveScript::ParamsText(QStringLiteral("begin end.")), QString());
}

// ---- The stamp ----

QString Generated(int kind)
{
    // Kind 0 is an amount script, 1 a carry-forward script and any other value a policy. The
    // checks below treat 2 apart because only the policy ends in "end;" and carries its stamp
    // behind "//".
    switch (kind) {
    case 0: {
        auto p = Amount();
        p->SetDefaultWages(true);
        p->SetAllowance(true);
        return TLeaveCalcAmountScript::GetScript(p);
    }
    case 1: {
        auto p = std::make_shared<TScriptParams_CalcBF>();
        p->SetCFLeaveBalanceMax(true);
        p->SetCustomDays(TBcd(5));
        return TLeaveCalcBFScript::GetScript(p);
    }
    default:
        return TLeaveEntitlePolicyScript::GetScript(
            std::make_shared<TScriptParams_EntitlePolicy>(QStringLiteral("1,2,8\r\n3,4,12\r\n5,99,16")));
    }
}

TEST(LeaveScriptStamp, Checks)
{
    for (int kind = 0; kind < 3; ++kind) {
        const QString script = Generated(kind);
        // Made from a copy, because replace() changes the string it is called on and script is
        // still needed as generated.
        const QString lf = QString(script).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // One past the last character that the stamp covers. The policy needs the last "end;",
        // since its case statement closes with one of its own, while the other two kinds end at
        // "end."; both marks are four characters long.
        const qsizetype bodyEnd = kind == 2 ? script.lastIndexOf(QLatin1String("end;")) + 4
                                            : script.indexOf(QLatin1String("end.")) + 4;
        const QString stampLine = script.mid(bodyEnd).trimmed();
        // 32 digits, and two more characters for "//" in a policy. Fatal, because the cases below
        // find the stamp by counting from the end of the text.
        ASSERT_EQ(stampLine.size(), kind == 2 ? 34 : 32) << kind;
        // The policy keeps its stamp behind "//" so that it stays a valid unit.
        EXPECT_EQ(stampLine.startsWith(QLatin1String("//")), kind == 2) << kind;

        // The stamp covers the body with its line breaks, so turning them all into LF fails
        // although no visible character changes. After the stamp one line break or none is
        // accepted, and nothing else. The check starts at the opening comment mark, which is why
        // text before it does no harm. Positions count from the end: with CR LF as the last two
        // characters, size() - 3 is the last digit and size() - 34 the first.
        const struct {
            const char* What;
            QString Text;
            bool Match;
        } cases[] = {
            {"as generated (CR LF)", script, true},
            {"final CR LF dropped", script.chopped(2), true},
            {"final CR LF as LF", script.chopped(2) + u'\n', true},
            {"two final line breaks", script + QLatin1String("\r\n"), false},
            {"text after the stamp", script + QLatin1String("x"), false},
            {"a line after the stamp", script + QLatin1String("// note\r\n"), false},
            {"blank after the stamp", script.chopped(2) + QLatin1String(" \r\n"), false},
            {"first character of the body changed", QString(script).replace(0, 2, QLatin1String("{*")), false},
            {"a character inside changed", QString(script).replace(QLatin1String("begin"), QLatin1String("Begin")), false},
            {"last character of the body changed",
                QString(script).replace(bodyEnd - 1, 1, kind == 2 ? QLatin1String(":") : QLatin1String(";")), false},
            {"stamp digit changed",
                QString(script).replace(script.size() - 3, 1, script.at(script.size() - 3) == u'0' ? u'1' : u'0'), false},
            {"stamp in capitals", script.left(script.size() - 34) + script.right(34).toUpper(), false},
            {"text before the comment", QLatin1String("// mine\r\n") + script, true},
            {"all line breaks LF", lf, false},
            {"no stamp", script.left(bodyEnd) + QLatin1String("\r\n"), false},
            {"no comment block", script.mid(script.indexOf(QLatin1String("*)"))), false},
        };
        for (const auto& c : cases)
            EXPECT_EQ(TScriptMD5Checker::IsMatch(c.Text), c.Match) << kind << ": " << c.What;
    }
    EXPECT_FALSE(TScriptMD5Checker::IsMatch(QString()));
    // Holds the opening mark and "end." but no stamp, so finding both ends of the body is not
    // enough for a match.
    EXPECT_FALSE(TScriptMD5Checker::IsMatch(QStringLiteral("(*end.")));
    // Text after "end." is ignored by the language, but not by the stamp.
    EXPECT_FALSE(TScriptMD5Checker::IsMatch(QStringLiteral("(*\r\n*)\r\nbegin\r\nend.\r\n")));
}

TEST(LeaveScriptStamp, HandWrittenScriptWithAMatchingStamp)
{
    // The stamp is a check of the text, not of its origin: a hand-written
    // script that carries the right digits counts as generated, and the policy
    // form (through its last "end;") is used only without an "end.".
    const QString body = QStringLiteral("(*\r\nmine\r\n*)\r\nbegin\r\n  Amount := 1;\r\nend.");
    // No line break follows the stamp here, which is accepted just like one.
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(body + QLatin1String("\r\n") + LeaveScript::MD5(body)));
    const QString unit = QStringLiteral("(*\r\n*)\r\nfunction F: integer;\r\nbegin\r\n  Result := 1;\r\nend;");
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(unit + QLatin1String("\r\n//") + LeaveScript::MD5(unit) + u'\n'));
    // The stamp is right for the unit alone, but the text now contains "end.", so the check
    // measures the body up to there and the digits no longer fit.
    EXPECT_FALSE(TScriptMD5Checker::IsMatch(
        unit + QLatin1String("\r\nbegin end.\r\n//") + LeaveScript::MD5(unit) + QLatin1String("\r\n")));
}

} // namespace
