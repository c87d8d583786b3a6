#pragma once
// The payroll master data as their entry screens edit them: the company
// profile with its time zone, a frequency period whose up-to-date
// contribution of 100 percent is questioned, and a contribution setting
// whose EPF rates below the statutory ones are taken only when the user
// says so. Questions go through the question handler, never a window.

#include "Payroll.BO.h"

// The company profile of the profile screen. Its time-zone rule is the
// plain profile's own (the offset in minutes follows the zone's name).
class TBO_PR_Profile_DCF : public TBO_PR_Profile, public virtual IBO_PR_Profile_DCF {
public:
    using TBO_PR_Profile::TBO_PR_Profile;
    QString GetTimeZone() override { return GetString(QStringLiteral("TimeZone")); }
    int32_t GetTimeZoneBias() override { return GetInteger(QStringLiteral("TimeZoneBias")); }
    void SetTimeZone(const QString& value) override { SetString(QStringLiteral("TimeZone"), value); }
    void SetTimeZoneBias(int32_t value) override { SetInteger(QStringLiteral("TimeZoneBias"), value); }
};

class TBO_PR_Frequency_Detail_UI : public TBO_PR_Frequency_Detail {
public:
    using TBO_PR_Frequency_Detail::TBO_PR_Frequency_Detail;

protected:
    void CreateRules(IRules& rules) override;
};

// A whole month's contribution deducted in a frequency run is better done
// by a month-end run: 100 percent is asked about, and No halves it.
class TBO_PR_Frequency_Detail_UI_Rule_UTDContrib : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_PR_Contribution_UI : public TBO_PR_Contribution {
public:
    using TBO_PR_Contribution::TBO_PR_Contribution;

protected:
    void CreateRules(IRules& rules) override;
};

// An EPF rate below the statutory rate of today's month is kept only when
// the user answers Yes; otherwise the rate goes back to automatic ("A").
class TBO_PR_Contribution_UI_Rule_EPFRate : public TRule_Value {
public:
    explicit TBO_PR_Contribution_UI_Rule_EPFRate(bool isEmployee)
        : FIsEmployee(isEmployee)
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    // Whether an entered rate lies below the statutory text: percentages
    // compare by their numbers (an entered plain number counts as 0), plain
    // amounts by theirs; a text that is no number counts as 0.
    static bool BelowStatutory(const QString& entered, const QString& statutory);

private:
    bool FIsEmployee;
};
