#pragma once
// The attendance records the work-schedule processor reads, from a company
// database: work sessions through "TA.WorkSession.OPF" (by "Code") and
// other employees' calendars through "TA.WorkCalendar.OPF" ("Employee",
// "DateFrom", "DateTo"), on the broker given. The in-memory store
// (TA.Calendar.Mem.h) serves callers without a company database.

#include <vector>

#include "BO.Binding.h"
#include "TA.BO.Intf.h"

class TTA_DBCalendarStore : public TInterfacedObject, public virtual ITA_CalendarStore {
public:
    explicit TTA_DBCalendarStore(IDataSnapBrokerPtr broker);

    IBO_TA_SessionPtr OpenSession(const QString& code) override;
    IBO_TA_CalendarPtr OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo) override;

private:
    IBOBindingPtr Binding(TPersistenceClass cls, const QString& key) const;

    IDataSnapBrokerPtr FBroker;
    // The objects handed out stand on their bindings' rows: the bindings
    // live as long as the store.
    std::vector<IBOBindingPtr> FOpened;
};
using TTA_DBCalendarStorePtr = std::shared_ptr<TTA_DBCalendarStore>;
