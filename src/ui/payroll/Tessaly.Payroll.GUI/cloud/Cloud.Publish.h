#pragma once
// The publishing calls the synchronisation makes: payslips and EA forms
// (Payroll.Cloud.Publish.h) drawn by the report service with the template
// the payroll staff chose.

#include "Payroll.Cloud.Publish.h"

class TCloudPublish {
public:
    static void Payslip(const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID, int64_t prKey, const QString& report);
    static void EAForm(const IDBConnectionPtr& connection, const TCloudAddress& address, int64_t companyID, int year, const QString& report);
};
