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

TScriptValue Time(int hour)
{
    return TASession::TimeOfDay(hour, 0);
}

// Each class runs one template with its settings over its section of the
// examples: the rule's codes in "OTDS", the day's pairs in "OTTransDS", the
// pieces the rule writes in "TransDS".
class TTest_TA_OT : public ::testing::TestWithParam<TOTCase> {
protected:
    virtual const char* Section() const = 0;
    virtual const char* Script() const = 0;
    virtual TVariables Variables() const = 0;

    void SetUp() override
    {
        FOTRulesDS = OTCodes(OTSection(Section()));
        FOTTransDS = OTTransactions(OTSection(Section()), GetParam());
        FTransDS = OTResult();
    }

    void ProcessOTTrans()
    {
        QString json;
        TTA_GetOTCode::GetOTCodeByScript(TATestCase::Company(), TATestCase::ScriptGuid(Script()), Variables(), FOTRulesDS,
            FOTTransDS, FTransDS, json);
    }

    void Check()
    {
        ProcessOTTrans();
        ExpectOTResult(FTransDS, OTSection(Section()), GetParam());
    }

    IMemDataSetPtr FOTRulesDS, FOTTransDS, FTransDS;
};

TVariables ClockTimeSettings(bool adHoc, const TScriptValue& start3)
{
    return {{QStringLiteral("AllowAdHoc"), adHoc}, {QStringLiteral("MaxOT"), 180}, {QStringLiteral("OTStart1"), Time(18)},
        {QStringLiteral("OTStart2"), Time(19)}, {QStringLiteral("OTStart3"), start3}};
}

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

TEST_P(TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_Tier_AllowAdHoc_TwoCodes, Check) { Check(); }
TEST_P(TTest_TA_OT_RateByFixedHours, Check) { Check(); }

INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_ClockTime_AllowAdHoc_ThreeCodes, ::testing::ValuesIn(OTCases("clock-time ad-hoc 3")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_ClockTime_NoAllowAdHoc_ThreeCodes, ::testing::ValuesIn(OTCases("clock-time no-ad-hoc 3")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_Tier_AllowAdHoc_ThreeCodes, ::testing::ValuesIn(OTCases("tier ad-hoc 3")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_Tier_NoAllowAdHoc_ThreeCodes, ::testing::ValuesIn(OTCases("tier no-ad-hoc 3")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_ClockTime_AllowAdHoc_TwoCodes, ::testing::ValuesIn(OTCases("clock-time ad-hoc 2")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_Tier_AllowAdHoc_TwoCodes, ::testing::ValuesIn(OTCases("tier ad-hoc 2")), TCaseName());
INSTANTIATE_TEST_SUITE_P(ta, TTest_TA_OT_RateByFixedHours, ::testing::ValuesIn(OTCases("fixed-hours")), TCaseName());

} // namespace
