#pragma once
// The leave types, leave groups and a period's leave as JSON data providers.

#include "Payroll.DataProvider.Common.h"

class TDataProvider_LeaveType final : public TDataProvider {
public:
    QString Get(const IDataSnapBrokerPtr& broker) override;
};

// "leavegroups", each with its "leavegroupdetail" rows.
class TDataProvider_LeaveGroup final : public TDataProvider {
public:
    QString Get(const IDataSnapBrokerPtr& broker) override;
};

// "datefrom", "dateto", "leaveapps" (those waiting in the cloud service,
// then those kept here, status 4) and "leaveentitles" of the period's
// years, of the employees the user may see. A cloud download that fails
// does not stop the local rows; its reason is given in "clouderror".
class TDataProvider_Leave final : public TDataProvider {
public:
    void CreateParams(std::vector<TDataProviderParam>& params) override;
    QString Get(const IDataSnapBrokerPtr& broker) override;
    QString AccessRight() const override;
};
