#pragma once
// "Leave.Attendance.DP": per chosen employee, over the days of a period on
// which he was employed, the public holidays and rest days of his
// attendance calendar, the working days left, the leave taken per leave
// type (one numbered column each, by leave-type code) and in total, the days
// attended and the attendance rate. Every figure is an exact decimal of
// days; the rate keeps eight decimals and is rounded only when shown.
//
// The payslip runs it by key for the pay run's dates and reads "Main" by
// "Employee" and the column codes of "Header" (C1 .. C30); with "Lookups"
// false (default true) the employees' records and the code tables are not
// published, as the payslip publishes its own.

#include "Leave.DP.Common.h"

class TDP_LeaveAttendance : public TDP_LeaveReport {
public:
    // The leave taken and the calendars' days.
    TDBReach Reach() const override;
    QString GetTitle() override;

    // The columns "Header" names; more leave types still get columns in "Main".
    static constexpr int kHeaderColumns = 30;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Emp, T_Date, T_DayType, T_LeaveApp;
};
