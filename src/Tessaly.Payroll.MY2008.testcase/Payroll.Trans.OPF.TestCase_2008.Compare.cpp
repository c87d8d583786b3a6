#include "Payroll.Trans.OPF.TestCase_2008.h"
