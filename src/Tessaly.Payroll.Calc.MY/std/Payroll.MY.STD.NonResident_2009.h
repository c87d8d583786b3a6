#pragma once
// The monthly tax deduction of non-residents in the statute years 2009 to
// 2012: the levy is set off.

#include "Payroll.MY.STD.NonResident.h"

TESSALY_STD_NON_RESIDENT_VERSION(TSTDCalculator_NonResident_2009)
