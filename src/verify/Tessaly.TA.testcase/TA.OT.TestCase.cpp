// The shipped overtime rules through the OT-rule runner on the worked
// examples of the script fixtures (OTRule.Cases.txt): the clock-time and
// tier templates with each class's settings as variables, and the
// fixed-hours template with none.

#include "TA.Script.h"
#include "TA.Rules.Testing.h"
#include "TA.Session.h"
#include "TA.TestCase.h"

using namespace TARulesTesting;

namespace {

using TVariables = std::vector<std::pair<QString, TScriptValue>>;

// Whole-hour time of day as a script value, so Time(18) gives 18:00; the minutes are fixed at 0.
TScriptValue Time(int hour)
{
    return TASession::TimeOfDay(hour, 0);
}

// Each class runs one template with its settings over its section of the
// examples: the rule's codes in "OTDS", the day's pairs in "OTTransDS", the
// pieces the rule writes in "TransDS".
class TTest_TA_OT : public ::testing::Test {
public:
    // Serves all seven classes below unchanged, because the section, the script and the settings
    // come from their overrides. It is public so that RegisterOTCases can take its address from
    // outside the class.
    void Check(const TOTCase& c)
    {
        FOTRulesDS = OTCodes(OTSection(Section()));
        FOTTransDS = OTTransactions(OTSection(Section()), c);
        // A new result dataset for each check, so that the comparison sees the pieces of this run
        // alone.
        FTransDS = OTResult();
        ProcessOTTrans();
        ExpectOTResult(FTransDS, OTSection(Section()), c);
    }

protected:
    virtual const char* Section() const = 0;
    virtual const char* Script() const = 0;
    virtual TVariables Variables() const = 0;

    // Needs the three datasets in place, since the runner takes the codes and the day's pairs from
    // the fixture and its result is read back from FTransDS. The script is named by its file name
    // and turned into a guid first. The json argument has to be passed but is not compared.
    void ProcessOTTrans()
    {
        QString json;
        TTA_GetOTCode::GetOTCodeByScript(TATestCase::Company(), TATestCase::ScriptGuid(Script()), Variables(), FOTRulesDS,
            FOTTransDS, FTransDS, json);
    }

    IMemDataSetPtr FOTRulesDS, FOTTransDS, FTransDS;
};

// Start times 18:00 and 19:00 and the limit of 180 are common to the clock-time classes. The third
// start is a TScriptValue and not an hour, so that a caller can pass a time such as Time(21) or a
// plain number.
TVariables ClockTimeSettings(bool adHoc, const TScriptValue& start3)
{
    return {{QStringLiteral("AllowAdHoc"), adHoc}, {QStringLiteral("MaxOT"), 180}, {QStringLiteral("OTStart1"), Time(18)},
        {QStringLiteral("OTStart2"), Time(19)}, {QStringLiteral("OTStart3"), start3}};
}

// One start at 19:00 with a limit for each tier. The first two limits, 60 and 90, are fixed; max3
// is 60 in the three-code classes and 0 in the two-code one.
TVariables TierSettings(bool adHoc, int max3)
{
    return {{QStringLiteral("AllowAdHoc"), adHoc}, {QStringLiteral("OTStart"), Time(19)}, {QStringLiteral("MaxOT1"), 60},
        {QStringLiteral("MaxOT2"), 90}, {QStringLiteral("MaxOT3"), max3}};
}

class TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "clock-time ad-hoc 3"; }
    const char* Script() const override { return "TA.OTRule.ClockTime.pas"; }
    TVariables Variables() const override { return ClockTimeSettings(true, Time(21)); }
};

class TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "clock-time no-ad-hoc 3"; }
    const char* Script() const override { return "TA.OTRule.ClockTime.pas"; }
    TVariables Variables() const override { return ClockTimeSettings(false, Time(21)); }
};

// "OTStart3" is the number 0, not a time.
class TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "clock-time ad-hoc 2"; }
    const char* Script() const override { return "TA.OTRule.ClockTime.pas"; }
    TVariables Variables() const override { return ClockTimeSettings(true, 0); }
};

class TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "tier ad-hoc 3"; }
    const char* Script() const override { return "TA.OTRule.Tier.pas"; }
    TVariables Variables() const override { return TierSettings(true, 60); }
};

class TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "tier no-ad-hoc 3"; }
    const char* Script() const override { return "TA.OTRule.Tier.pas"; }
    TVariables Variables() const override { return TierSettings(false, 60); }
};

class TTest_TA_OT_Tier_AllowAdHoc_TwoCodes : public TTest_TA_OT {
protected:
    const char* Section() const override { return "tier ad-hoc 2"; }
    const char* Script() const override { return "TA.OTRule.Tier.pas"; }
    TVariables Variables() const override { return TierSettings(true, 0); }
};

class TTest_TA_OT_RateByFixedHours : public TTest_TA_OT {
protected:
    const char* Section() const override { return "fixed-hours"; }
    const char* Script() const override { return "TA.OTRule.OTRateByFixedHrs.pas"; }
    TVariables Variables() const override { return {}; }
};

// Each class's rows: the examples of its section, kept for the run.
template <class TClass>
bool RegisterOTCases(const char* suite, const char* section)
{
    // One static per instantiation, filled on the first call: a second call with the same class
    // but another section would still get the rows of the first.
    static const std::vector<TOTCase> rows = OTCases(section);
    // Check is inherited, so the type of &TClass::Check names TTest_TA_OT, which is abstract. The
    // concrete class is therefore given as an explicit template argument and not left to
    // deduction.
    return RegisterCases<TClass, TOTCase>("ta", suite, "Check", rows, &TClass::Check);
}

// Exists for the side effect of its initializer. The && chain stops at the first registration that
// returns false, leaving the later ones unregistered. Each section string must equal the Section()
// of its class, because the rows come from this string while Check loads the codes by Section().
const bool kOTCasesRegistered [[maybe_unused]] =
    RegisterOTCases<TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes>("TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes", "clock-time ad-hoc 3") &&
    RegisterOTCases<TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes>("TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes", "clock-time no-ad-hoc 3") &&
    RegisterOTCases<TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes>("TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes", "tier ad-hoc 3") &&
    RegisterOTCases<TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes>("TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes", "tier no-ad-hoc 3") &&
    RegisterOTCases<TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes>("TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes", "clock-time ad-hoc 2") &&
    RegisterOTCases<TTest_TA_OT_Tier_AllowAdHoc_TwoCodes>("TTest_TA_OT_Tier_AllowAdHoc_TwoCodes", "tier ad-hoc 2") &&
    RegisterOTCases<TTest_TA_OT_RateByFixedHours>("TTest_TA_OT_RateByFixedHours", "fixed-hours");

} // namespace
