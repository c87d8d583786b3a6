// The verification package of the 2008 statute year.

#include "Payroll.TestCase.Frame.h"

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2008 Tests", 2008, 2009);
