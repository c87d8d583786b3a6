#pragma once
// The columns of the entitlement grid of a year: one row per employee and,
// for every active leave type that carries an entitlement, the days of the
// type's LV_ENTITLE row with the row's key and version beside them, and the
// days brought forward for a type that carries balances forward. The grid's
// dataset names its columns by these rules, and the write-back of an edited
// grid row finds a type's cells by the same rules, read again from LV_TYPE
// when the row is applied (never from what a client sends back).

#include <vector>

#include "DB.Intf.h"

struct TLVEntitleGridType {
    QString LeaveType;
    QString Days;    // the type's code as a field name, then "_" ("AL_")
    QString TransNo; // Days + "T": the key of the row, 0 without one
    QString RowVer;  // Days + "R": the row's version, 0 without one
    QString BFDays;  // Days + "BF"; empty for a type that brings nothing forward
};

class TLVEntitleGrid {
public:
    // The days column of a leave type: the code made a valid field name
    // ("_" for every other character), then "_".
    static QString DaysColumn(const QString& leaveType);
    // The types of the grid in the order of their creation: entitled
    // (IsEntitle = 1) and active (IsActive = 1).
    static std::vector<TLVEntitleGridType> Types(IDBConnection& connection);
};
