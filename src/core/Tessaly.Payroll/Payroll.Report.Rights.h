#pragma once
// The rights that guard the data processors run by key, as the command
// table's rows declare them (TPayrollCommandRow::Reports): registered with
// the report service's check (TDataProcessorRights) while the library is
// loaded, removed when it is unloaded.

// Registers (again) every key of the table; removes them.
void RegisterPayrollReportRights();
void UnRegisterPayrollReportRights();
