#pragma once
// The change-history lines proposed for one save: the employee object of
// the screens owns the list, lends it to the change-history check by a
// handle, lets the user tick lines and stores the ticked ones.

#include <vector>

#include "HR.History.h"
#include "Intf.h"

class THistoryList : public TInterfacedObject {
public:
    std::vector<THistory> Items;
};
using THistoryListPtr = std::shared_ptr<THistoryList>;
