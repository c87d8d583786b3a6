#pragma once
// The computerised monthly tax deduction of the statute year 2012.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

TESSALY_STD_COMPUTERISED_2009_2013_VERSION(TSTDComputeriseCalculator_2012)
