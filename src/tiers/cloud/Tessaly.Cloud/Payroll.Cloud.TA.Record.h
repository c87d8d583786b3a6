#pragma once
// The local side of the attendance results: the log pairs changed on the
// desktop that still go to the cloud, and the store of what the clock-log
// processor made (its rows marked Status 1, a row without AutoKey new):
// log pairs into TA_LOG_PAIR, daily summaries into TA_SUMMARY, overtime and
// leave transactions into TA_TRANS, and the overtime and leave ready for
// payroll as pending overtime ("Payroll.Trans.OverTime.Pending.OPF") and
// batch leave applications ("LV.LeaveApp.Batch.OPF"), through their
// bindings and so through their server rules.
//
// AppendTARecords is one transaction: a failing statement, a refused
// pending item or a cancelled run leaves nothing of the call behind. The
// datasets given take the keys (summaries and transactions) and the PIType
// the store gave them.
//
// A day's overtime rewritten takes back, in the same transaction, the
// pending overtime its replaced rows made (SourceKey: the TA_TRANS key), so
// that the day's TA_TRANS and its pending items agree. A row whose item a
// pay run has paid is settled and stays, with its item, as it is.

#include <QtCore/QStringList>
#include <array>

#include "DB.MemDataSet.h"
#include "Payroll.Cloud.Item.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// The broker the exchanges write payroll's records through: the caller's
// when given, else one of the connection under the synchronisation's own
// session (every right: what it writes the service's approvals decided).
IDataSnapBrokerPtr CloudBroker(const IDBConnectionPtr& connection, const IDataSnapBrokerPtr& given = {});

class TCloud_TimeAttendanceRecord : public TCloud_Item {
public:
    TCloud_TimeAttendanceRecord(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});

    // The fields of the clock records GetPendingRecords writes.
    static TFieldDefs ClockRecordFields();

    // Empties the dataset (made with ClockRecordFields when null) and fills
    // it with a clock-in and a clock-out record per pending log pair.
    void GetPendingRecords(const IDBConnectionPtr& connection, IMemDataSetPtr& dataSet) const;

    // The CalKey of a pair kept on a day the attendance calendar lacks; it
    // takes its day's key once the day is made.
    static constexpr int64_t NoCalendarDay = 0;

    // dataSets: [0] log pairs, [1] summaries, [2] processed overtime, [3]
    // leave transactions (the processor's GetDatasets). minDate: the start of
    // the processing window, its time of day included. A new pair on a day
    // the calendar lacks is kept under NoCalendarDay (its summary is not
    // stored), each such employee and day told in told; pairs kept before
    // whose day is now in the calendar join it. A new pair with records on
    // a day stored as absent without any replaces that day's row without
    // records, and its absence unless someone has acted on it. A settled
    // overtime row the datasets would rewrite is kept, and told likewise.
    void AppendTARecords(const IDBConnectionPtr& connection, TDateTime minDate, const std::array<IMemDataSetPtr, 5>& dataSets,
        const IDataSnapBrokerPtr& broker = {}, QStringList* told = nullptr) const;
};
