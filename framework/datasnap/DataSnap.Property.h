#pragma once
// A property a server module hands to the client with the data. Apart from
// the rules, so that a client (and the screens over it) sees it without the
// running side of the database.

#include "DB.Intf.h"

// Name, value and whether the client sends it back with every delta.
struct TDSPProperty {
    QString Name;
    TVariant Value;
    bool InDelta = true;
};
