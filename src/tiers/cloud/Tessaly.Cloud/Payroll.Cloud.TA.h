#pragma once
// Time attendance between the company database and the cloud: the row
// texts of attendance calendars, daily summaries, traveller locations and
// overtime codes (with the members of their rules) for the packet items of
// Payroll.Cloud.Packet; the years of them the cloud keeps; the employees'
// clock records of a period (times moved from UTC to the company's time
// zone, SY_PROFILE.TimeZoneBias); clock records adjusted on the desktop
// sent back, the keys the cloud gives them written into the log pairs; and
// one employee's clock positions for the attendance map.
//
// Periods and years are bound as typed dates, never spliced into a
// statement. A clock record of the download that cannot be read is refused
// on its own (Refusals()).

#include <QtCore/QStringList>
#include <vector>

#include "DB.MemDataSet.h"
#include "DateTime.h"
#include "Payroll.Cloud.Item.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// One clock record of the cloud.
struct TTimeAttendanceLog {
    // Local time, seconds and milliseconds cut.
    TDateTime AdjTransDate;
    QByteArray Attachments;
    QStringList AttachmentURLs;
    int64_t AutoKey = 0;
    int32_t BreakTime = 0;
    QString Employee;
    double GeoLat = 0, GeoLong = 0;
    int32_t IsOT = 0;
    int32_t ByManager = 0;
    bool IsRealTime = false;
    QString Remark;
    // Bit 1: the clock action of a traveller.
    int32_t StateAttr = 0;
    // Local time, as clocked.
    TDateTime TransDate;
    // 1 clock-in, 2 clock-out.
    int32_t TransType = 0;

    int AttachmentCount() const { return int(AttachmentURLs.size()); }
    static TTimeAttendanceLog Create(QByteArray attachments, QStringList attachmentURL, int64_t autoKey, QString employee, TDateTime transDate,
        TDateTime adjTransDate, int32_t breakTime, int32_t transType, double geoLat, double geoLong, int32_t isOT, int32_t byManager,
        bool isRealTime, QString remark, int32_t stateAttr);
};
using TTimeAttendanceLogs = std::vector<TTimeAttendanceLog>;

// The rows of a calendar year (year 0: every row, where the provider says
// so), one JSON text each.
class TJSONProvider_TimeAttendanceCalendar {
public:
    explicit TJSONProvider_TimeAttendanceCalendar(int calYear) : FCalYear(calYear) {}
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    int FCalYear;
};

class TJSONProvider_TimeAttendanceSummary {
public:
    explicit TJSONProvider_TimeAttendanceSummary(int calYear) : FCalYear(calYear) {}
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    int FCalYear;
};

class TJSONProvider_TimeAttendanceLocation {
public:
    explicit TJSONProvider_TimeAttendanceLocation(int calYear) : FCalYear(calYear) {}
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    int FCalYear;
};

// One text per overtime code with its details under
// "timeattendanceotdetail", each with the members of its rule read from
// the parameter block of its script (a script edited by hand gives none).
class TJSONProvider_TimeAttendanceOT {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection, bool resync, const IDataSnapBrokerPtr& broker = {});
};

class TCloud_TimeAttendanceLog_Download : public TCloud_Item {
public:
    TCloud_TimeAttendanceLog_Download(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    void Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, TTimeAttendanceLogs& items) const;
};

// Sends the clock records of the dataset (AutoKey, TransDate, Employee,
// AdjTransDate, TransType, BreakTime, IsOT) for the period of their
// adjusted times, and writes the keys of the reply into the log pairs; the
// pairs whose records were sent stop being pending. One transaction.
class TCloud_TimeAttendanceLog_Upload : public TCloud_Item {
public:
    TCloud_TimeAttendanceLog_Upload(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled = {});
    void Sync(const IDBConnectionPtr& connection, TDateTime dateFrom, TDateTime dateTo, const IMemDataSetPtr& records) const;
};

class TCloud_TimeAttendanceCoordinates_Download : public TCloud_Item {
public:
    TCloud_TimeAttendanceCoordinates_Download(TCloudAddress address, int64_t companyID);
    void Sync(const QString& employee, TDateTime dateFrom, TDateTime dateTo, QString& response) const;
};

// Tells the cloud which years of a resource still exist; it drops the
// others.
class TCloud_TimeAttendanceYears_Delete : public TCloud_Item {
public:
    TCloud_TimeAttendanceYears_Delete(TCloudAddress address, int64_t companyID);
    void Sync(const IDBConnectionPtr& connection, const std::vector<int>& years) const;

protected:
    virtual const char* Resource() const = 0;
};

class TCloud_TimeAttendanceCalendar_Delete final : public TCloud_TimeAttendanceYears_Delete {
public:
    using TCloud_TimeAttendanceYears_Delete::TCloud_TimeAttendanceYears_Delete;

protected:
    const char* Resource() const override { return "timeattendancecalendar"; }
};

class TCloud_TimeAttendanceSummary_Delete final : public TCloud_TimeAttendanceYears_Delete {
public:
    using TCloud_TimeAttendanceYears_Delete::TCloud_TimeAttendanceYears_Delete;

protected:
    const char* Resource() const override { return "timeattendancesummary"; }
};

class TCloud_TimeAttendanceLocation_Delete final : public TCloud_TimeAttendanceYears_Delete {
public:
    using TCloud_TimeAttendanceYears_Delete::TCloud_TimeAttendanceYears_Delete;

protected:
    const char* Resource() const override { return "timeattendancelocation"; }
};
