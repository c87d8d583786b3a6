#include "TA.Calendar.DB.h"

#include "Errors.h"

TTA_DBCalendarStore::TTA_DBCalendarStore(IDataSnapBrokerPtr broker)
    : FBroker(std::move(broker))
{
    TESSALY_ASSERT(FBroker != nullptr, "the calendar store needs a company's broker");
}

IBOBindingPtr TTA_DBCalendarStore::Binding(TPersistenceClass cls, const QString& key) const
{
    IBOBindingPtr binding = TBOBinding::New(cls, FBroker, key);
    if (!binding)
        throw EUserError(QStringLiteral("Business object %1 not found").arg(key));
    return binding;
}

IBO_TA_SessionPtr TTA_DBCalendarStore::OpenSession(const QString& code)
{
    const IBOBindingPtr binding = Binding(TPersistenceClass::Single, QStringLiteral("TA.WorkSession.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    // A code no session has gives the object on no row: every field null.
    const auto session = IntfCast<IBO_TA_Session>(binding->Load());
    FOpened.push_back(binding);
    return session;
}

IBO_TA_CalendarPtr TTA_DBCalendarStore::OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo)
{
    const IBOBindingPtr binding = Binding(TPersistenceClass::Multi, QStringLiteral("TA.WorkCalendar.OPF"));
    binding->Params()
        .Set(QStringLiteral("Employee"), TVariant(employee))
        .Set(QStringLiteral("DateFrom"), TVariant(dateFrom.DateOnly()))
        .Set(QStringLiteral("DateTo"), TVariant(dateTo.DateOnly()));
    const auto calendar = IntfCast<IBO_TA_Calendar>(binding->Load());
    FOpened.push_back(binding);
    return calendar;
}
