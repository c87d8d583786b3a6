#pragma once
// What each right's work reads and writes in the database of a company on a
// Firebird server (TAppServerGrants::RegisterWork), and which of the rows
// users share each may change (TAppServerGuards): registered with the
// payroll rights, taken away with them.

void RegisterPayrollServerWork();
void UnRegisterPayrollServerWork();
