#pragma once
// How many characters a pay run's descriptions and references hold, as the
// company's PT_PROCESS columns are defined: the wizards bound their edits by
// them, so that what a clerk types is what the run keeps.

#include "DataSnap.Session.h"

struct TPayRunTextSizes {
    // 0: the column is not bounded (or the company lacks it).
    int Description1 = 0;
    int Description2 = 0;
    int Ref1 = 0;
    int Ref2 = 0;
    bool operator==(const TPayRunTextSizes&) const = default;
};

TPayRunTextSizes ReadPayRunTextSizes(const IDataSnapBroker& broker);
