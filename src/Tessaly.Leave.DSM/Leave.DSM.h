#pragma once
// The server modules of the holiday calendars (LV_CALENDAR) and leave groups
// (LV_GROUP): each read whole or by "Code", written with the rules of a code
// table (key from the series, Booleans, default flag, references followed on
// a rename, row version). Their days and per-type lines are not served yet.

#include "DataSnap.Module.h"

class TDSM_LeaveCode : public TDSPModule {
public:
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;

protected:
    virtual QString TableName() const = 0;
};

class TDSM_LV_Calendar : public TDSM_LeaveCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.Calendar.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("LV_CALENDAR"); }
};

class TDSM_LV_Group : public TDSM_LeaveCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveGroup.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("LV_GROUP"); }
};
