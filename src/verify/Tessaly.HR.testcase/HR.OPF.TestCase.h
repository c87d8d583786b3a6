#pragma once
// What the HR database suites share: the program's throwaway company, and
// bindings of business objects by key on its broker.

#include "BO.Binding.h"
#include "Payroll.TestCase.Database.h"

// A binding of the key on the company's broker; a failed assertion when no
// package serves it.
IBOBindingPtr HRTestCaseBinding(const QString& key, TPersistenceClass cls = TPersistenceClass::Single);

// A new employee code of 30 hexadecimal digits, unique to the call.
QString HRTestCaseUniqueCode();
