#pragma once
// The client modules of the leave records: each names its server module; the
// group and the calendar bind their nested details, the applications show
// their days and times by the options' formats.

#include "DataSnap.Client.h"

class TDSC_LeaveType : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveType.DSM"); }
};

// "LeaveDay" by the leave days' format, "LeaveDayAsTime" as a time of day.
class TDSC_LeaveApp : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveApp.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_LeaveEntitle : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveEntitle.DSM"); }
};

class TDSC_LeaveBalance : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveBalance.DSM"); }
};

// A group's leave types: the nested dataset "LeaveGroupDetail".
class TDSC_LeaveGroup : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveGroup.DSM"); }
    void DoCreateDataSets() override;
};

// A calendar's public holidays: the nested dataset "CalendarDays", showing
// only the days of day type 2.
class TDSC_LeaveCalendar : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.Calendar.DSM"); }
    void DoCreateDataSets() override;
    void SetupNestedDataSet() override;
};

class TDSC_Delete_LeaveEntitle : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.Delete.LeaveEntitle.DSM"); }
};

class TDSC_LeaveApp_Batch : public TDSC_LeaveApp {
public:
    using TDSC_LeaveApp::TDSC_LeaveApp;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveApp.Batch.DSM"); }
};
