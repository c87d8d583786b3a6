#pragma once
// The monthly tax deduction of non-residents from the statute year 2013: the
// levy plays no part.

#include "Payroll.MY.STD.NonResident.h"

TESSALY_STD_NON_RESIDENT_VERSION(TSTDCalculator_NonResident_2013)
