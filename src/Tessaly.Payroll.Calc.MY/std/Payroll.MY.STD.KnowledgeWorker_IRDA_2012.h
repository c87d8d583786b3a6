#pragma once
// The monthly tax deduction of knowledge workers in the IRDA region, statute
// year 2012: the computerised method of 2012 on their flat rate.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

TESSALY_STD_COMPUTERISED_2009_2013_VERSION(TSTDCalculator_KnowledgeWorker_IRDA_2012)
