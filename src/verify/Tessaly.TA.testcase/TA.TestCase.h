#pragma once
// The company the attendance suites run their rules in: a throwaway company
// database made when the package starts, holding the shipped attendance
// templates as a company keeps the ones it uses (SY_DIY, under the
// template's index GUID), so that the rules run through their runners as
// they do in a pay run. A template missing from the program fails the whole
// package, naming it.

#include "DB.Connection.h"
#include "Payroll.TestCase.Frame.h"

namespace TATestCase {

IDBConnectionPtr Company();
// The GUID a shipped template is kept under in the company.
QString ScriptGuid(const char* templateName);

} // namespace TATestCase
