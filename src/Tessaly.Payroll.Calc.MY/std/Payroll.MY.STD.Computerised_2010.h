#pragma once
// The computerised monthly tax deduction of the statute years 2010 and 2011.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

TESSALY_STD_COMPUTERISED_2009_2013_VERSION(TSTDComputeriseCalculator_2010)
