#pragma once
// The seventeen kinds of pending pay items, the one list the pending
// listings and the pending counts read: each kind's item type, the table
// (or view) it is entered in and which of Code, WorkUnit and ContribAttr
// that table has. An entry is pending while no PT_TRANS row of its TransKey
// and its own item type has taken it; advances paid ("AA") and deducted
// ("AD") share PT_AD and are told apart by its Sign.

#include <QtCore/QString>
#include <vector>

#include "DB.Intf.h"

struct TPendingKind {
    const char* PIType;
    const char* Source;
    bool Code;
    bool WorkUnit;
    bool ContribAttr;
    // The Sign of the kind's rows in a shared table; 0: the table is its own.
    int Sign = 0;
};

class TPendingKinds {
public:
    // In the order of the listing of every kind.
    static const std::vector<TPendingKind>& All();
    // The kind of an item type (any case), or nothing.
    static const TPendingKind* Find(const QString& piType);
    // "FROM <source> A LEFT OUTER JOIN PT_TRANS B ... WHERE <A pending>",
    // its values appended to params.
    static QString PendingFrom(const TPendingKind& kind, TDBParams& params);
};
