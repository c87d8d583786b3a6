#pragma once
// "TA.Summary.DP": the attendance summary of a period. One "Main" row per
// employee and day of the processed clock data (the day's kind, session,
// minutes and clock-status text), the day's lines as "Detail" (clock pairs
// per session, overtime, leave), per employee the period's totals as
// "Overall", the employees' master rows as "Employee", and "Parameter".

#include "TA.DP.Selection.h"
#include "TA.Summary.Lines.h"

class TDP_TASummary : public TDP_TAPeriodReport {
public:
    // The clock's records, the calendars and the leave taken.
    TDBReach Reach() const override;
    // The flags of "ClockStatus" as the run reads them ("SelectAll" true:
    // every flag).
    TTASummaryFlags Flags();

protected:
    void CreateParams(TDataProcessorParams& params) override;
    // Besides the selection, the tables the totals are gathered in.
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    // The condition on the summary day (A) that the chosen flags make;
    // empty when every day is shown.
    QString DayCondition();
    // The condition on the clock pair (A) of the chosen flags; empty when
    // every pair is shown.
    QString PairCondition();
    // The period's totals per employee gathered by the database ("Overall").
    IMemDataSetPtr Totals(const IDBConnectionPtr& connection);

    // Per chosen employee, the calendar's expected days of the period.
    QString T_Calendar;
    // Per employee and day, the decided overtime and its break.
    QString T_DayOT;
};
