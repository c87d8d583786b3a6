#pragma once
// "TA.Transaction.DP": the attendance transactions of a period (overtime,
// late in, early out, absence, leave, time off, flexible hours) of the
// chosen employees with their master attributes, the day's session and what
// was done with each.

#include "TA.DP.Selection.h"

class TDP_TATransaction : public TDP_TAPeriodReport {
public:
    // The clock's records and the calendars.
    TDBReach Reach() const override;
    // The disposition text of an "Action" code (0 unassigned, 1 leave,
    // 2 unpaid leave, 3 overtime, 4 cancelled); another code raises
    // EDataProcessorError.
    static QString PITypeOfAction(int action);

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
