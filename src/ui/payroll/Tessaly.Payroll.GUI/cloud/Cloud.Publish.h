#pragma once
// The publishing calls the synchronisation makes: payslips and EA forms
// (Payroll.Cloud.Publish.h) drawn by the report service with the template
// the payroll staff chose, through the run's company it hands them.

#include "Payroll.Cloud.Publish.h"

class TCloudPublish {
public:
    static void Payslip(const TCloudPublishing& publishing, int64_t prKey, const QString& report);
    static void EAForm(const TCloudPublishing& publishing, int year, const QString& report);
};
