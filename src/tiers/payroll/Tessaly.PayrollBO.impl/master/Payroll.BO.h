#pragma once
// The master-data business objects of payroll and the rules of pay
// frequencies.

#include "BO.Rules.h"
#include "Payroll.BO.Fields.h"
#include "Payroll.Contrib.Defaults.h"

// A new frequency is active and not the default, its key given by the
// server; a frequency whose periods cover a day outside the month is not
// posted.
class TBO_PR_Frequency_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforePost(IBO& bo) override;
};

// A new period of a frequency: a provisional key, from the first of the
// month, every statutory amount and item kind computed, half the month's
// contribution deducted up to date.
class TBO_PR_Frequency_Detail_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// No more than the whole month's contribution (100 percent) is deducted up to
// date.
class TBO_PR_Frequency_Detail_Rule_UTDContrib : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new company profile: no multi-level approval, e-mail notification on.
class TBO_PR_Profile_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// The profile's time zone gives its offset from UTC in minutes, as in force
// at the moment of the change; a zone the time-zone data does not know is
// refused and the offset stays.
class TBO_PR_Profile_Rule_TimeZone : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A new contribution setting: statutory EPF rates, the computerised tax
// deduction, 26 days of 8 hours and the statutory switches of each group.
class TBO_PR_Contribution_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A bit set behind Boolean views: refused, naming the field, when set
// through the object. The lock on "DT_Contrib" refuses after the value was
// taken (the value is put back); the others before.
class TBO_PR_Contribution_Rule_DisableEdit : public TRule_Value {
public:
    TBO_PR_Contribution_Rule_DisableEdit(QString name, bool afterChange)
        : FName(std::move(name))
        , FAfterChange(afterChange)
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;

private:
    QString FName;
    bool FAfterChange;
};

// An EPF rate is "A" (the statutory rate of the pay period) or a number,
// optionally followed by one "%", read as the pay run reads it.
class TBO_PR_Contribution_Rule_EPFRate : public TRule_Value {
public:
    explicit TBO_PR_Contribution_Rule_EPFRate(bool employee)
        : FEmployee(employee)
    {
    }
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;
    // Whether the pay run can read the text as an EPF rate.
    static bool IsValidRate(const QString& text);

private:
    bool FEmployee;
};

// A new pay-item code of a kind counts for what a new item of the kind does.
class TBO_PR_Contrib_MY_Rule : public TRule_BO {
public:
    explicit TBO_PR_Contrib_MY_Rule(TPayItemKind kind)
        : FKind(kind)
    {
    }
    void DoNewBO(IBO& bo) override;

private:
    TPayItemKind FKind;
};

// The defaults of a new code of one kind, after the shared ones: a
// provisional key unless the server gives it, and the member's own fields
// and switches.
class TBO_PR_Code_Rule : public TRule_BO {
public:
    explicit TBO_PR_Code_Rule(std::vector<std::pair<QString, TVariant>> defaults, bool provisionalKey)
        : FDefaults(std::move(defaults))
        , FProvisionalKey(provisionalKey)
    {
    }
    void DoNewBO(IBO& bo) override;

private:
    std::vector<std::pair<QString, TVariant>> FDefaults;
    bool FProvisionalKey;
};

// A SOCSO or EIS allowance counts for PCB and EA only.
class TBO_PR_Allowance_Rule_AllowanceType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A code not yet named takes the name of its statutory type.
class TBO_PR_Rule_AssignCode : public TRule_Value {
public:
    explicit TBO_PR_Rule_AssignCode(std::vector<std::pair<int, QString>> codes)
        : FCodes(std::move(codes))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    std::vector<std::pair<int, QString>> FCodes;
};

// An empty claim limit is no limit and shows "Unlimited".
class TBO_PR_Claim_Rule_Limit : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};
