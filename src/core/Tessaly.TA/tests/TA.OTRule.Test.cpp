// The overtime-rule parameters, the generator byte for byte against the
// rules kept in the script fixtures, the stamp, and the generated rules run
// through the engine over the worked examples.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "Leave.Script.h"
#include "Script.DBDataset.h"
#include "Script.Resource.h"
#include "Script.Scripter.h"
#include "TA.OTRule.h"
#include "TA.Rules.Testing.h"
#include "TA.Session.h"

using namespace TARulesTesting;

namespace {

// Reads a fixture whole. The file is opened without Qt's text mode, so its CRLF breaks survive for
// the byte for byte comparison. A file that cannot be opened throws with its path instead of
// passing as empty text.
QString Fixture(const QString& path)
{
    QFile f(QStringLiteral(TESSALY_SCRIPT_FIXTURES "/") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("missing fixture ") + path);
    return QString::fromUtf8(f.readAll());
}

TDateTime At(int hour, int minute = 0)
{
    return TASession::TimeOfDay(hour, minute);
}

// Builds a tier set with the overtime start fixed at 19:00; the template comparison below looks
// for that very literal. A max3 of 0 is how the section with two codes is made.
IScriptParams_OTRule_TierPtr Tier(bool adHoc, int max1, int max2, int max3)
{
    auto p = std::make_shared<TScriptParams_OTRule_Tier>();
    p->SetAllowAdHoc(adHoc);
    p->SetOTStart(At(19));
    p->SetMaxOT1(max1);
    p->SetMaxOT2(max2);
    p->SetMaxOT3(max3);
    p->SetOTRuleOption(or_Tier);
    return p;
}

// Builds a clock-time set with a maximum of 180 minutes and starts at 18:00, 19:00 and, if third
// is set, 21:00. Otherwise OTStart3 is left unset, which is not the same as midnight.
IScriptParams_OTRule_ClockTimePtr ClockTimeRule(bool adHoc, bool third)
{
    auto p = std::make_shared<TScriptParams_OTRule_ClockTime>();
    p->SetAllowAdHoc(adHoc);
    p->SetMaxOT(180);
    p->SetOTStart1(At(18));
    p->SetOTStart2(At(19));
    if (third)
        p->SetOTStart3(At(21));
    p->SetOTRuleOption(or_ClockTime);
    return p;
}

// The rules of the worked examples, as the OT-rule screens generate them.
QString GeneratedRule(const char* section)
{
    // The names are the section titles of the worked examples, so a title can be passed straight
    // in. An unknown title throws, so a new section cannot run without a rule. The fixed-hours
    // section has no branch here because its script is a shipped template.
    const QString s = QString::fromLatin1(section);
    if (s == u"clock-time ad-hoc 3")
        return TWorkOTRule_Script::GetScript(ClockTimeRule(true, true));
    if (s == u"clock-time no-ad-hoc 3")
        return TWorkOTRule_Script::GetScript(ClockTimeRule(false, true));
    if (s == u"clock-time ad-hoc 2")
        return TWorkOTRule_Script::GetScript(ClockTimeRule(true, false));
    if (s == u"tier ad-hoc 3")
        return TWorkOTRule_Script::GetScript(Tier(true, 60, 90, 60));
    if (s == u"tier no-ad-hoc 3")
        return TWorkOTRule_Script::GetScript(Tier(false, 60, 90, 60));
    if (s == u"tier ad-hoc 2")
        return TWorkOTRule_Script::GetScript(Tier(true, 60, 90, 0));
    throw Exception(QStringLiteral("no generated rule for ") + s);
}

// ---- Parameters ----

TEST(OTRuleParams, DefaultsKeepTheirOrderAndNameTheirKind)
{
    // Empty text still yields every parameter in a fixed order, with the option of the class
    // itself: 1 for a tier, 0 for clock time. A start written as 0 reads back as no value at all,
    // not as midnight.
    const TScriptParams_OTRule_Tier tier(QString{});
    EXPECT_EQ(tier.GetText(),
        QStringLiteral("AllowAdHoc=False\r\nOTStart=0\r\nMaxOT1=0\r\nMaxOT2=0\r\nMaxOT3=0\r\nOTRuleOption=1"));
    EXPECT_FALSE(tier.GetAllowAdHoc());
    EXPECT_FALSE(tier.GetOTStart());
    EXPECT_EQ(TWorkOTRule_Type::GetType(tier.GetText()), or_Tier);

    const TScriptParams_OTRule_ClockTime clock(QString{});
    EXPECT_EQ(clock.GetText(),
        QStringLiteral("AllowAdHoc=False\r\nMaxOT=0\r\nOTStart1=0\r\nOTStart2=0\r\nOTStart3=0\r\nOTRuleOption=0"));
    EXPECT_EQ(TWorkOTRule_Type::GetType(clock.GetText()), or_ClockTime);
}

TEST(OTRuleParams, ValuesAreReadAsTheirKindAndWrittenInTheirForm)
{
    // Names without regard to case, unknown names dropped, values kept as given.
    TScriptParams_OTRule_Tier p(QStringLiteral("otstart=7:30\nMaxOT1=45\r\nBonus=1\nALLOWADHOC=True\nMaxOT2=ten\nMaxOT3=-5"));
    EXPECT_EQ(p.GetText(),
        QStringLiteral("AllowAdHoc=True\r\nOTStart=7:30\r\nMaxOT1=45\r\nMaxOT2=ten\r\nMaxOT3=-5\r\nOTRuleOption=1"));
    EXPECT_TRUE(p.GetAllowAdHoc());
    EXPECT_EQ(p.GetOTStart(), At(7, 30));
    EXPECT_EQ(p.GetMaxOT1(), 45);
    // Text and getter may differ: "ten" stays in the text above but reads as 0. The getter hands
    // out -5 unchanged; it is the generator that turns a negative maximum into 0.
    EXPECT_EQ(p.GetMaxOT2(), 0);
    EXPECT_EQ(p.GetMaxOT3(), -5);

    // A setter rewrites its own value in the stored form and leaves the others alone. True becomes
    // -1 and the start gains its seconds (08:05 plus 7000 ms is 08:05:07), while MaxOT1=45 and
    // MaxOT3=-5 keep their text.
    p.SetAllowAdHoc(true);
    p.SetOTStart(TDateTime::FromMs(At(8, 5).Ms() + 7000));
    p.SetMaxOT2(90);
    EXPECT_EQ(p.GetText(),
        QStringLiteral("AllowAdHoc=-1\r\nOTStart=08:05:07\r\nMaxOT1=45\r\nMaxOT2=90\r\nMaxOT3=-5\r\nOTRuleOption=1"));
    EXPECT_TRUE(p.GetAllowAdHoc());
    p.SetAllowAdHoc(false);
    EXPECT_FALSE(p.GetAllowAdHoc());

    // The two zeros must stay apart: "0" means no start, while "00:00" is a real start at
    // midnight. An hour of 24 or words such as "6 pm" also give no start. For the flag, -1 and any
    // letter case of true count, and "yes" does not.
    const struct {
        const char* Text;
        bool AdHoc;
        bool HasStart;
    } reads[] = {
        {"AllowAdHoc=-1\nOTStart1=18:00:00", true, true},
        {"AllowAdHoc=0\nOTStart1=0", false, false},
        {"AllowAdHoc=yes\nOTStart1=6 pm", false, false},
        {"AllowAdHoc=false\nOTStart1=24:00", false, false},
        {"AllowAdHoc=TRUE\nOTStart1=00:00", true, true},
    };
    for (const auto& r : reads) {
        const TScriptParams_OTRule_ClockTime c(QString::fromLatin1(r.Text));
        EXPECT_EQ(c.GetAllowAdHoc(), r.AdHoc) << r.Text;
        EXPECT_EQ(c.GetOTStart1().has_value(), r.HasStart) << r.Text;
    }
}

TEST(OTRuleParams, TheKindIsReadFromItsOption)
{
    // Clock time is the fallback: a missing option, a word or an unknown number all give it, and
    // only the value 1 selects a tier. Blanks around the 1 are ignored, and of two options the
    // first one counts.
    const std::pair<const char*, TOTRuleType> cases[] = {
        {"", or_ClockTime},
        {"MaxOT=180", or_ClockTime},
        {"OTRuleOption=1", or_Tier},
        {"otruleoption= 1 \r\nMaxOT1=60", or_Tier},
        {"OTRuleOption=0", or_ClockTime},
        {"OTRuleOption=Tier", or_ClockTime},
        {"OTRuleOption=2", or_ClockTime},
        {"OTRuleOption=1\nOTRuleOption=0", or_Tier},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(TWorkOTRule_Type::GetType(QString::fromLatin1(text)), kind) << text;
}

// ---- The generator ----

TEST(OTRuleScripts, TheGeneratorWritesTheRulesOfTheFixturesByteForByte)
{
    const std::pair<const char*, const char*> rules[] = {
        {"clock-time ad-hoc 3", "generated/OTRule.ClockTime.AdHoc.pas"},
        {"clock-time no-ad-hoc 3", "generated/OTRule.ClockTime.NoAdHoc.pas"},
        {"clock-time ad-hoc 2", "generated/OTRule.ClockTime.TwoCodes.pas"},
        {"tier ad-hoc 3", "generated/OTRule.Tier.AdHoc.pas"},
        {"tier no-ad-hoc 3", "generated/OTRule.Tier.NoAdHoc.pas"},
        {"tier ad-hoc 2", "generated/OTRule.Tier.TwoCodes.pas"},
    };
    // Each title is generated afresh and compared with its fixture, so a change to the generator's
    // output, even in a line break, needs the fixture changed with it. The script must also pass
    // the check of its own stamp.
    for (const auto& [section, file] : rules) {
        const QString script = GeneratedRule(section);
        EXPECT_EQ(script.toUtf8(), Fixture(QString::fromLatin1(file)).toUtf8()) << file;
        EXPECT_TRUE(TScriptMD5Checker::IsMatch(script)) << file;
    }
}

TEST(OTRuleScripts, TheStampMarksAnUneditedScriptAndItsParametersReadBack)
{
    const QString script = GeneratedRule("tier ad-hoc 3");
    // The stamp is the MD5 of the text from the start through the first "end." (the 4 is the
    // length of that word). It stands after an empty line and is closed by a CRLF.
    EXPECT_TRUE(script.endsWith(QLatin1String("end.\r\n\r\n") + LeaveScript::MD5(script.left(script.indexOf(QLatin1String("end.")) + 4))
        + QLatin1String("\r\n")));
    // The final break may be lost or be a bare LF.
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(script.chopped(2)));
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(script.chopped(2) + u'\n'));
    // Any character changed between "(*" and "end." (a parameter, a literal, a
    // line break) makes it a custom script.
    for (const auto& [from, to] : {std::pair{"MaxOT1=60", "MaxOT1=90"}, std::pair{":= 60;", ":= 90;"},
             std::pair{"\r\nbegin\r\n", "\nbegin\n"}, std::pair{"end.", "End."}}) {
        QString edited = script;
        // Replacing by position changes the first occurrence only, so a single edit is enough to
        // break the stamp. Pascal ignores letter case, so "End." would run just the same, yet the
        // script counts as edited because the text is what is hashed.
        edited.replace(edited.indexOf(QLatin1String(from)), int(qstrlen(from)), QString::fromLatin1(to));
        EXPECT_FALSE(TScriptMD5Checker::IsMatch(edited)) << from;
    }

    // The parameter block of each kind reads back into a set of its kind
    // with the same text.
    for (const char* section : {"tier no-ad-hoc 3", "clock-time ad-hoc 2"}) {
        const QString generated = GeneratedRule(section);
        // The round trip is script, parameter block, parameter set, script again. Equal text at
        // the end, stamp included, shows that the block alone is enough to rebuild the rule.
        const QString params = LeaveScript::ParamsText(generated);
        if (TWorkOTRule_Type::GetType(params) == or_Tier) {
            const auto back = std::make_shared<TScriptParams_OTRule_Tier>(params);
            EXPECT_EQ(TWorkOTRule_Script::GetScript(back), generated) << section;
            EXPECT_EQ(back->GetMaxOT2(), 90);
        } else {
            const auto back = std::make_shared<TScriptParams_OTRule_ClockTime>(params);
            EXPECT_EQ(TWorkOTRule_Script::GetScript(back), generated) << section;
            // The block carries OTStart3=0, which must come back as no value. Read as midnight, it
            // would give the rule a third start.
            EXPECT_FALSE(back->GetOTStart3());
        }
    }
}

TEST(OTRuleScripts, NumbersReachTheScriptAsNumbers)
{
    // Text that is not a number never reaches the script; a negative maximum
    // is no tier; the start is cut to its minute.
    auto p = std::make_shared<TScriptParams_OTRule_Tier>(
        QStringLiteral("AllowAdHoc=-1\nOTStart=19:30:59\nMaxOT1=60; Halt\nMaxOT2=-30\nMaxOT3=45"));
    const QString script = TWorkOTRule_Script::GetScript(p);
    // "60; Halt" is not a number and -30 is negative, so both tiers become 0 and only the 45
    // survives. The sum below follows from the same values: 0 + 0 + 45.
    EXPECT_TRUE(script.contains(QLatin1String("\r\n      1: if iTierBalance = 0 then iTierBalance := 0;\r\n"
                                              "      2: if iTierBalance = 0 then iTierBalance := 0;\r\n"
                                              "      3: if iTierBalance = 0 then iTierBalance := 45;\r\n")));
    EXPECT_TRUE(script.contains(QLatin1String("\r\n  iMaxOTBalance := 0 + 0 + 45;\r\n")));
    EXPECT_TRUE(script.contains(QLatin1String("+ TimeOf(EncodeTime(19, 30, 0, 0));\r\n")));
    EXPECT_FALSE(script.contains(QLatin1String("Halt")));
    // The block shows the values as the generator took them, so MaxOT1 and MaxOT2 appear as 0. The
    // start keeps its 59 seconds here although the literal in the code is cut to 19:30.
    EXPECT_TRUE(script.startsWith(
        QLatin1String("(*\r\nAllowAdHoc=-1\r\nOTStart=19:30:59\r\nMaxOT1=0\r\nMaxOT2=0\r\nMaxOT3=45\r\nOTRuleOption=1\r\n*)\r\n")));

    // A parameter that would close the comment early stays out of the text,
    // and the block names the generator's kind whatever the set said.
    auto clock = std::make_shared<TScriptParams_OTRule_ClockTime>(
        QStringLiteral("MaxOT=120 *) begin end. (*\nOTStart1=18:00\nOTRuleOption=1"));
    // The whole MaxOT value fails to read as a number and becomes 0, so its "*)" never gets into
    // the block. The start is rewritten in full as 18:00:00, and the option 1 gives way to 0
    // because the class of the set decides the kind.
    EXPECT_TRUE(TWorkOTRule_Script::GetScript(clock).startsWith(
        QLatin1String("(*\r\nAllowAdHoc=0\r\nMaxOT=0\r\nOTStart1=18:00:00\r\nOTStart2=0\r\nOTStart3=0\r\nOTRuleOption=0\r\n*)\r\n")));
}

TEST(OTRuleScripts, ATierRuleNeedsItsStart)
{
    auto p = std::make_shared<TScriptParams_OTRule_Tier>(QStringLiteral("MaxOT1=60"));
    try {
        // A missing tier start stops the generator itself, before there is any script to run. A
        // clock-time rule without starts is generated and fails only when it runs, as a later test
        // shows. FAIL returns from the test rather than throwing, so the catch below cannot
        // swallow it.
        TWorkOTRule_Script::GetScript(p);
        FAIL() << "a tier rule without its start was generated";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (Null) into type (Date)"));
    }
}

// ---- The generated rules through the engine ----

// As the OT-rule runner runs a rule: the three datasets, live.
IMemDataSetPtr RunRule(TScripter& s, const TOTSection& section, const TOTCase& c)
{
    // The result set is made here and only wrapped for the script, so the rows the rule writes to
    // TransDS can be read from it after the run. All three datasets are set anew for each run,
    // which lets one scripter serve many cases.
    const IMemDataSetPtr result = OTResult();
    s.SetDataset(QStringLiteral("OTDS"), ScriptDatasetOf(OTCodes(section)));
    s.SetDataset(QStringLiteral("OTTransDS"), ScriptDatasetOf(OTTransactions(section, c)));
    s.SetDataset(QStringLiteral("TransDS"), ScriptDatasetOf(result));
    s.Run();
    return result;
}

TEST(OTRuleScripts, TheGeneratedRulesAndTheFixedHoursTemplateGiveTheWorkedExamples)
{
    int cases = 0;
    for (const TOTSection& section : OTSections()) {
        const bool fixedHours = qstrcmp(section.Title, "fixed-hours") == 0;
        // One scripter serves a whole section: the script is set once and run for each case with
        // new datasets. The compile count of 1 after the loop shows that changing the datasets
        // does not compile the rule again.
        TScripter s;
        s.SetScript(fixedHours ? TScriptResource::Text(QStringLiteral("TA.OTRule.OTRateByFixedHrs.pas")) : GeneratedRule(section.Title),
            QString::fromLatin1(section.Title));
        for (const TOTCase& c : OTCases(section.Title)) {
            SCOPED_TRACE(std::string(section.Title) + " " + c.Name + ": " + c.Line.toStdString());
            ExpectOTResult(RunRule(s, section, c), section, c);
            ++cases;
        }
        EXPECT_EQ(s.CompileCount(), 1) << section.Title;
    }
    // The total guards against a section or case list that comes back short or empty, since the
    // loops would then pass without checking much. Adding or removing a worked example means
    // changing this number.
    EXPECT_EQ(cases, 91);
}

TEST(OTRuleScripts, ATierOfMaximumZeroIsPassedOverAndTheRuleEnds)
{
    const TOTSection& section = OTSection("tier ad-hoc 3");
    TOTCase c{"Test", QString(), {{1, QStringLiteral("19:00"), QStringLiteral("22:00"), 180, 0}}, 0, {}};
    // The lambda holds c by reference, so each run and the check after it use the Count and Rows
    // set just before. The one transaction is 19:00 to 22:00, 180 minutes.
    const auto run = [&](const IScriptParams_OTRule_TierPtr& params, const TOTSection& codes) {
        TScripter s;
        s.SetScript(TWorkOTRule_Script::GetScript(params), QStringLiteral("Zero tier"));
        return RunRule(s, codes, c);
    };
    // A zero tier between two others codes nothing and the next tier follows.
    c.Count = 4;
    // Worked through for 60, 0, 60: C01 takes 19:00 to 20:00, C02 gets an empty piece at 20:00,
    // C03 takes the next hour, and the last 60 minutes stay without a code. Together that is 60 +
    // 0 + 60 + 60 = 180.
    c.Rows = {{"19:00", "20:00", "C01", 60, 60, 0, 1}, {"20:00", "20:00", "C02", 0, 0, 0, 1},
        {"20:00", "21:00", "C03", 60, 60, 0, 1}, {"21:00", "22:00", "", 60, 60, 0, 1}};
    ExpectOTResult(run(Tier(true, 60, 0, 60), section), section, c);
    // The last code's tier of maximum 0 ends the coded minutes, where it
    // would otherwise cut empty pieces for ever.
    c.Count = 3;
    // This section has two codes, so C02 is the last one and the third maximum of 90 has no code
    // to go to. After C01's hour and the empty C02 piece, the remaining 120 minutes form one row
    // without a code.
    c.Rows = {{"19:00", "20:00", "C01", 60, 60, 0, 1}, {"20:00", "20:00", "C02", 0, 0, 0, 1},
        {"20:00", "22:00", "", 120, 120, 0, 1}};
    ExpectOTResult(run(Tier(true, 60, 0, 90), OTSection("tier ad-hoc 2")), OTSection("tier ad-hoc 2"), c);
}

TEST(OTRuleScripts, AClockTimeRuleWithoutStartsFailsWhenRun)
{
    auto p = std::make_shared<TScriptParams_OTRule_ClockTime>(QStringLiteral("MaxOT=180"));
    const QString script = TWorkOTRule_Script::GetScript(p);
    // A start that is not set leaves out its AddOTStart line altogether, so here the script has
    // none and its list of starts stays empty. The run then fails on index 0, under the name given
    // to SetScript.
    EXPECT_FALSE(script.contains(QLatin1String("AddOTStart(DateOf")));
    TScripter s;
    s.SetScript(script, QStringLiteral("No starts"));
    const TOTSection& section = OTSection("clock-time ad-hoc 3");
    const TOTCase c{"Test", QString(), {{1, QStringLiteral("18:00"), QStringLiteral("19:00"), 60, 0}}, 0, {}};
    try {
        RunRule(s, section, c);
        FAIL() << "the rule ran";
    } catch (const EScriptError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("No starts, line "))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Index 0 out of range (the array is empty)"))) << e.Message().toStdString();
    }
}

// The generator writes the shipped tier and clock-time templates with the
// parameters as literals: the same text line for line but for the lines
// that carry the parameters.
QStringList Body(const QString& script)
{
    const QStringList lines = LeaveScript::SplitLines(script);
    // The search is for whole lines, so only a line that is exactly "end." closes the body. This
    // leaves out the parameter block before the uses line and the stamp after the end, neither of
    // which the templates have to match.
    const qsizetype from = lines.indexOf(QStringLiteral("uses DB, DateUtils;"));
    const qsizetype to = lines.indexOf(QStringLiteral("end."));
    // These checks are EXPECT and not ASSERT because gtest allows ASSERT only in functions that
    // return void.
    EXPECT_GE(from, 0);
    EXPECT_GT(to, from);
    return lines.mid(from, to - from + 1);
}

TEST(OTRuleScripts, TheShippedTemplatesAreTheGeneratedRulesOverVariables)
{
    // Each pattern turns a literal of the generated rule back into the template's variable. The
    // captured digit keeps tier and variable together, so "2: ... := 90;" becomes "2: ... :=
    // MaxOT2;". The flag's line is mapped too because the two texts spell it with different letter
    // case.
    const struct {
        const char* Template;
        QString Generated;
        std::vector<std::pair<const char*, const char*>> Parameters; // pattern of the generated line -> template line
    } templates[] = {
        {"TA.OTRule.Tier.pas", GeneratedRule("tier ad-hoc 3"),
            {{R"(^      (\d): if iTierBalance = 0 then iTierBalance := \d+;$)", "      \\1: if iTierBalance = 0 then iTierBalance := MaxOT\\1;"},
                {R"(^  iMaxOTBalance := .*$)", "  iMaxOTBalance := MaxOT1 + MaxOT2 + MaxOT3;"},
                {R"(^  bAllowAdhoc := True;$)", "  bAllowAdHoc := AllowAdHoc;"},
                {R"(TimeOf\(EncodeTime\(19, 0, 0, 0\)\))", "TimeOf(OTStart)"}}},
        {"TA.OTRule.ClockTime.pas", GeneratedRule("clock-time ad-hoc 3"),
            {{R"(TimeOf\(EncodeTime\(18, 0, 0, 0\)\))", "TimeOf(OTStart1)"},
                {R"(TimeOf\(EncodeTime\(19, 0, 0, 0\)\))", "TimeOf(OTStart2)"},
                {R"(TimeOf\(EncodeTime\(21, 0, 0, 0\)\))", "TimeOf(OTStart3)"},
                {R"(^  iPeriodBalance := 180;$)", "  iPeriodBalance := MaxOT;"},
                {R"(^  bAllowAdhoc := True;$)", "  bAllowAdHoc := AllowAdHoc;"}}},
    };
    for (const auto& t : templates) {
        QStringList expected = Body(t.Generated);
        int replaced = 0;
        for (QString& line : expected)
            for (const auto& [pattern, with] : t.Parameters) {
                const QRegularExpression re(QString::fromLatin1(pattern));
                if (re.match(line).hasMatch()) {
                    line.replace(re, QString::fromLatin1(with));
                    ++replaced;
                }
            }
        // A tier rule has six such lines: three tiers, the sum, the flag and the start. A
        // clock-time rule has five: three starts, the maximum and the flag. The count catches a
        // pattern that no longer matches anything.
        EXPECT_EQ(replaced, qstrcmp(t.Template, "TA.OTRule.Tier.pas") == 0 ? 6 : 5) << t.Template;
        EXPECT_EQ(Body(TScriptResource::Text(QString::fromLatin1(t.Template))), expected) << t.Template;
    }
}

// What the two rules share (the variables, the pieces and the loop over the
// day's pairs) is one text in both templates, so that a change to it
// reaches both kinds of rule.
QStringList Between(const QStringList& lines, const char* first, const char* last)
{
    const qsizetype from = lines.indexOf(QString::fromLatin1(first));
    // The search for the last line begins at the first one, so a common line such as "end;" means
    // the nearest one after it. Both end lines belong to the part returned.
    const qsizetype to = lines.indexOf(QString::fromLatin1(last), from);
    EXPECT_GE(from, 0) << first;
    EXPECT_GT(to, from) << last;
    return lines.mid(from, to - from + 1);
}

TEST(OTRuleScripts, TheTwoTemplatesShareTheirPiecesAndTheirLoop)
{
    const QStringList tier = LeaveScript::SplitLines(TScriptResource::Text(QStringLiteral("TA.OTRule.Tier.pas")));
    const QStringList clock = LeaveScript::SplitLines(TScriptResource::Text(QStringLiteral("TA.OTRule.ClockTime.pas")));
    // The second part ends on the header of AddOT and the third begins there, so the procedures
    // are covered without a gap. The lines must be spelled exactly as in the templates, leading
    // blanks included.
    const std::pair<const char*, const char*> shared[] = {
        {"uses DB, DateUtils;", "  sRemark: string;"},
        {"procedure AddTrans(aStart, aEnd: TDateTime; aMinutes: Integer; const aCode, aRemark: string);",
            "procedure AddOT(aMinutes: Integer; const aCode: string);"},
        {"procedure AddOT(aMinutes: Integer; const aCode: string);", "end;"},
        {"  Codes := TStringList.Create;", "    Exit;"},
        {"  while not OTTransDS.Eof do begin", "end."},
    };
    for (const auto& [first, last] : shared) {
        const QStringList part = Between(tier, first, last);
        // A part of a single line would make the comparison below nearly meaningless.
        EXPECT_GT(part.size(), 1) << first;
        EXPECT_EQ(part, Between(clock, first, last)) << first;
    }
}

} // namespace
