#pragma once
// The monthly tax deduction of employees under the Returning Expert Programme,
// statute year 2012: the computerised method of 2012 on their flat rate.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

TESSALY_STD_COMPUTERISED_2009_2013_VERSION(TSTDCalculator_ReturnExpertProgram_2012)
