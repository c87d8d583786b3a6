#pragma once
// The client modules of the attendance records: each names its server
// module; the overtime code binds its rows "WorkOTDetail"; the calendar and
// the location lists keep the employee and dates they were read for (the
// properties the server hands back) as the main dataset's parameters, where
// the business objects read them.

#include "DataSnap.Client.h"

class TDSC_WorkSession : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkSession.DSM"); }
};

// Copies the read's properties ("Employee" Base64, "DateFrom", "DateTo")
// into the main dataset's parameters.
class TDSC_TA_EmployeeDates : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_WorkCalendar : public TDSC_TA_EmployeeDates {
public:
    using TDSC_TA_EmployeeDates::TDSC_TA_EmployeeDates;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkCalendar.DSM"); }
};

class TDSC_WorkLocation : public TDSC_TA_EmployeeDates {
public:
    using TDSC_TA_EmployeeDates::TDSC_TA_EmployeeDates;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkLocation.DSM"); }
};

class TDSC_WorkLogPair : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkLogPair.DSM"); }
};

class TDSC_WorkSummary : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkSummary.DSM"); }
};

class TDSC_WorkOT : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("TA.WorkOT.DSM"); }
    void DoCreateDataSets() override;
};
