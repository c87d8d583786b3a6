#pragma once
// The work tables of this program's processors, kept in each throwaway
// database the fixtures make (after its HR_EMP): key tables of codes and of
// run keys, a column of codes and one of names.

#include "DB.WorkTables.h"

const TWorkTableList& DPTestWorkTables();

extern const TWorkTableKind kDPTestCodeKeys;
extern const TWorkTableKind kDPTestRunKeys;
extern const TWorkTableKind kDPTestCodes;
extern const TWorkTableKind kDPTestNames;
