#pragma once
// "TA.WorkSchedule.Summary.DP": the calendar days of the chosen employees
// over the whole weeks (Monday to Sunday) that cover a month, with each
// day's session and its colour; or only the employees none of whose days in
// those weeks has a session.

#include "TA.DP.Selection.h"

class TDP_WorkSchedule_Summary : public TDP_TASelection {
public:
    // The calendars and their sessions.
    TDBReach Reach() const override;
    TDP_WorkSchedule_Summary();
    QString GetTitle() override;

    // The Monday of the week of the month's first day and the Sunday of the
    // week of its last; a year or month that names no month raises
    // EDataProcessorError.
    static std::pair<TDateTime, TDateTime> Period(int year, int month);

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
