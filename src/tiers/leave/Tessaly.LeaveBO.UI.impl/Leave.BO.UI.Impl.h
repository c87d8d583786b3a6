#pragma once
// The leave objects of the entry screens: one employee's applications that
// hold a day of an entitled type to the month's accrued limit (asking the
// user, under an access right, whether to exceed it) and warn of more than a
// day on one date; and the holiday calendar that tells the user a save will
// rewrite its employees' attendance calendars.

#include <QtCore/QDate>
#include <QtCore/QSet>

#include "Leave.BO.Impl.h"
#include "Leave.Limit.h"

class TBO_LV_App_UI : public TBO_LV_App, public virtual IBO_LV_App_GUI {
public:
    using TBO_LV_App::TBO_LV_App;

    void SetPromptExceedLimit(bool value) override { FPromptExceedLimit = value; }
    void HoldLimitAnswer(int following) override;
    // The month's limit of the row's leave type: nothing for a type that is
    // not entitled or a row outside the document's year; a day over the
    // limit is allowed (under the right), cancelled, or moved to the
    // employee's first active unpaid type, as the user chooses (without the
    // prompt: allowed under the right, else cancelled). The question says
    // when the day takes the year's balance below zero; within a range it
    // is asked once, and again only where the balance first goes below
    // zero.
    void CalcEntitleDaysOfAMonth();
    // The dates the user went ahead with more than a day on go with the
    // save, so the server stores the excess he saw and refuses one he never
    // saw (another user's day saved meanwhile); a save that went through
    // ends them.
    void BeforeApplyUpdates() override;
    void AfterApplyUpdates(bool applied) override;

protected:
    // After the trimming, before the row is posted: the month's limit of an
    // entitled type, then the warning when the date holds more than a day;
    // answered other than Yes, the row's pending change (the trimming with
    // it) is cancelled.
    void CheckDay() override;

private:
    // The right to exceed the limit, or its grant by another user.
    bool MayExceedLimit(const QString& employeeName, const QString& typeName, const TLeaveLimitResult& r);
    // The first active unpaid type of the employee's leave group; empty when
    // the group has none.
    QString UnpaidType(const QString& employee);
    // 0 allowed, 1 cancelled, 2 moved to unpaid leave.
    void TakeLimitAnswer(int answer, const QString& employee);

    bool FPromptExceedLimit = true;
    int FFollowing = -1; // days of the range after this one; -1 no range
    int FHeldAnswer = -1; // the range's answer, -1 none yet
    bool FHeldBelowZero = false; // it was given for a balance below zero
    QSet<QString> FExceedConfirmed; // TLeaveExceedDays entries
};

// Before a calendar's changed days are saved: the user is told that the
// save may take a while when employees use the calendar (their attendance
// calendars are rewritten).
class TBO_LV_Calendar_UI_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
};

class TBO_LV_Calendar_UI : public TBO_LV_Calendar {
public:
    using TBO_LV_Calendar::TBO_LV_Calendar;

protected:
    void CreateRules(IRules& rules) override;
};
