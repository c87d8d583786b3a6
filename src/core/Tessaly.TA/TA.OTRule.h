#pragma once
// Overtime rules made from parameters: the tier rule (fixed maximum minutes
// for the first, second and third overtime code, counted from one
// acceptable OT start) and the clock-time rule (up to three clock times at
// which the next code begins, with one overall maximum).
//
// A rule's parameters are name=value lines; the generator writes them into
// the rule's script, between "(*" and "*)" at its head, with the values
// written into the script's text as literals, and ends the script with the
// MD5 of its text. The script is the shipped template of its kind
// (TA.OTRule.Tier.pas, TA.OTRule.ClockTime.pas, which read the parameters
// from variables) with its description replaced by the parameter block and
// the lines that read a parameter by lines with the literal.
// TScriptMD5Checker::IsMatch tells a generated script from an edited one.
// The OT-rule screens read the parameters back out of an
// unedited script: TWorkOTRule_Type::GetType on the parameter block says
// which parameter class to build from it.
//
// The scripts run under the OT-rule runner (TTA_GetOTCode, TA.Script.h) over the
// datasets "OTDS" (the rule's codes "OT1", "OT2", "OT3"), "OTTransDS" (the
// day's overtime pairs) and "TransDS" (the coded pieces written).

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "DateTime.h"
#include "Intf.h"

// The attendance script kinds, as the customisation store keeps them.
namespace TAScriptKind {
inline constexpr char OTRule[] = "TA_OT_RULE";
inline constexpr char LeaveRule[] = "TA_LEAVE_RULE";
inline constexpr char Reward[] = "TA_REWARD";
} // namespace TAScriptKind

// Stored as its ordinal under "OTRuleOption".
enum TOTRuleType { or_ClockTime = 0, or_Tier = 1 };

class IScriptParams_OTRule : public virtual IInterface {
public:
    // The lines "name=value" joined with CR LF.
    virtual QString GetText() const = 0;
    virtual void SetOTRuleOption(TOTRuleType value) = 0;
};
using IScriptParams_OTRulePtr = std::shared_ptr<IScriptParams_OTRule>;

// Start times are times of day; nothing when the parameter is unset ("0" or
// text that does not read as a time).
class IScriptParams_OTRule_Tier : public virtual IScriptParams_OTRule {
public:
    virtual bool GetAllowAdHoc() const = 0;
    virtual std::optional<TDateTime> GetOTStart() const = 0;
    virtual int GetMaxOT1() const = 0;
    virtual int GetMaxOT2() const = 0;
    virtual int GetMaxOT3() const = 0;
    virtual void SetAllowAdHoc(bool value) = 0;
    virtual void SetOTStart(TDateTime value) = 0;
    virtual void SetMaxOT1(int value) = 0;
    virtual void SetMaxOT2(int value) = 0;
    virtual void SetMaxOT3(int value) = 0;
};
using IScriptParams_OTRule_TierPtr = std::shared_ptr<IScriptParams_OTRule_Tier>;

class IScriptParams_OTRule_ClockTime : public virtual IScriptParams_OTRule {
public:
    virtual bool GetAllowAdHoc() const = 0;
    virtual int GetMaxOT() const = 0;
    virtual std::optional<TDateTime> GetOTStart1() const = 0;
    virtual std::optional<TDateTime> GetOTStart2() const = 0;
    virtual std::optional<TDateTime> GetOTStart3() const = 0;
    virtual void SetAllowAdHoc(bool value) = 0;
    virtual void SetMaxOT(int value) = 0;
    virtual void SetOTStart1(TDateTime value) = 0;
    virtual void SetOTStart2(TDateTime value) = 0;
    virtual void SetOTStart3(TDateTime value) = 0;
};
using IScriptParams_OTRule_ClockTimePtr = std::shared_ptr<IScriptParams_OTRule_ClockTime>;

class TScriptParamList;

// The parameters of a kind: its names in a fixed order with their defaults,
// then the values of its names found in the text given (names without regard
// to case; other names are dropped; values are kept as given, read only by
// the getters). AllowAdHoc is written "-1" or "0" and read from those or
// "True"/"False"; start times are written "hh:mm:ss"; text that does not
// read gives false, 0 or no time.
class TScriptParams_OTRule : public TInterfacedObject, public virtual IScriptParams_OTRule {
public:
    ~TScriptParams_OTRule() override;
    QString GetText() const override;
    void SetOTRuleOption(TOTRuleType value) override;

protected:
    explicit TScriptParams_OTRule(std::unique_ptr<TScriptParamList> list);
    bool Flag(const char* name) const;
    int Number(const char* name) const;
    std::optional<TDateTime> Time(const char* name) const;
    void SetFlag(const char* name, bool value);
    void SetNumber(const char* name, int value);
    void SetTime(const char* name, TDateTime value);

private:
    std::unique_ptr<TScriptParamList> FList;
};

// AllowAdHoc=False, OTStart=0, MaxOT1=0, MaxOT2=0, MaxOT3=0, OTRuleOption=1.
class TScriptParams_OTRule_Tier final : public TScriptParams_OTRule, public virtual IScriptParams_OTRule_Tier {
public:
    explicit TScriptParams_OTRule_Tier(const QString& aParams = QString());

    bool GetAllowAdHoc() const override { return Flag("AllowAdHoc"); }
    std::optional<TDateTime> GetOTStart() const override { return Time("OTStart"); }
    int GetMaxOT1() const override { return Number("MaxOT1"); }
    int GetMaxOT2() const override { return Number("MaxOT2"); }
    int GetMaxOT3() const override { return Number("MaxOT3"); }
    void SetAllowAdHoc(bool value) override { SetFlag("AllowAdHoc", value); }
    void SetOTStart(TDateTime value) override { SetTime("OTStart", value); }
    void SetMaxOT1(int value) override { SetNumber("MaxOT1", value); }
    void SetMaxOT2(int value) override { SetNumber("MaxOT2", value); }
    void SetMaxOT3(int value) override { SetNumber("MaxOT3", value); }
};

// AllowAdHoc=False, MaxOT=0, OTStart1=0, OTStart2=0, OTStart3=0, OTRuleOption=0.
class TScriptParams_OTRule_ClockTime final : public TScriptParams_OTRule, public virtual IScriptParams_OTRule_ClockTime {
public:
    explicit TScriptParams_OTRule_ClockTime(const QString& aParams = QString());

    bool GetAllowAdHoc() const override { return Flag("AllowAdHoc"); }
    int GetMaxOT() const override { return Number("MaxOT"); }
    std::optional<TDateTime> GetOTStart1() const override { return Time("OTStart1"); }
    std::optional<TDateTime> GetOTStart2() const override { return Time("OTStart2"); }
    std::optional<TDateTime> GetOTStart3() const override { return Time("OTStart3"); }
    void SetAllowAdHoc(bool value) override { SetFlag("AllowAdHoc", value); }
    void SetMaxOT(int value) override { SetNumber("MaxOT", value); }
    void SetOTStart1(TDateTime value) override { SetTime("OTStart1", value); }
    void SetOTStart2(TDateTime value) override { SetTime("OTStart2", value); }
    void SetOTStart3(TDateTime value) override { SetTime("OTStart3", value); }
};

class TWorkOTRule_Type {
public:
    // The kind a parameter text names under "OTRuleOption": or_Tier for 1,
    // or_ClockTime for any other number and when the text names none.
    static TOTRuleType GetType(const QString& aParamText);
};

class TWorkOTRule_Script {
public:
    // The complete script of a rule: the parameter block, the shipped rule
    // of the kind with the parameters as literals, "end.", an empty line and
    // the digest line;
    // lines end with CR LF. The parameter block holds the values as they
    // read (AllowAdHoc -1 or 0, times hh:mm:ss, whole numbers) and the
    // rule's own kind, never text as it was typed.
    //
    // Tier: a negative maximum counts as 0. A tier of maximum 0 codes nothing
    // (its piece has 0 minutes) and the rule moves on to the next tier; when
    // it is the tier of the last code, the minutes left are uncoded. So the
    // rule always ends. A tier rule needs its OT start: without one it raises
    // EConvertError and writes nothing. Clock time: a start that is unset is left out and the
    // later ones close up; a rule with codes but no start fails when run.
    static QString GetScript(const IScriptParams_OTRule_TierPtr& aParams);
    static QString GetScript(const IScriptParams_OTRule_ClockTimePtr& aParams);
};
