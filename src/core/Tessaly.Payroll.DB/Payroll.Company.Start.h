#pragma once
// What the program's start and its window ask of the company they hold, by
// meaning: they keep the company as a connection and hand it on, and run no
// statement of their own. Making and opening it are TPayrollDB's.

#include <QtCore/QStringList>
#include <cstdint>
#include <optional>

#include "DB.Intf.h"
#include "Payroll.Upgrade.Administrator.h"

// The database the company was opened as (a full path, or the server's
// name of it).
QString PayrollCompanyDatabase(const IDBConnectionPtr& company);
// Closes the company; nothing of it stays open.
void PayrollCloseCompany(const IDBConnectionPtr& company);
// Whether the company's connection stands: not once closed, nor once the
// server ended it (nothing more is asked of it then).
bool PayrollCompanyConnected(const IDBConnectionPtr& company);

// How often this connection's writes may have changed the company's
// profile; nothing when the connection does not count.
std::optional<uint64_t> PayrollProfileChangeCount(const IDBConnectionPtr& company);
// Whether the profile may have changed since the count seen (always when
// the connection does not count); seen then takes the count now.
bool PayrollProfileChangedSince(const IDBConnectionPtr& company, std::optional<uint64_t>& seen);
// The profile's columns that carry no secret (TDataProcessorProfile's list)
// the company's profile has, binary and text blobs left out, as
// "Name=value" entries in that order (a column without a value gives
// "Name="); none when the profile has no row.
QStringList PayrollProfileEntries(const IDBConnectionPtr& company);

// Where an upgrade asks for the administrator it makes
// (TPayrollUpgrade::SetAdministratorSource).
void PayrollSetUpgradeAdministratorSource(TUpgradeAdministratorSource source);
// The notice an upgrade left for the administrator, taken once
// (TPayrollUpgrade::TakeNotice).
QString PayrollTakeUpgradeNotice(const IDBConnectionPtr& company);
