/*
 * Rewrites one year of binding rows for a list of employees inside a single transaction. Run
 * loads, changes and saves one employee at a time and commits after the last, while AsOneWrite
 * puts a further transaction around several such runs.
 */
#include "TA.Schedule.Write.h"

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Errors.h"
#include "Progress.h"

TTAScheduleWrite::TTAScheduleWrite(IDataSnapBrokerPtr broker, int year)
    : FBroker(std::move(broker))
    , FYear(year)
{
    if (!FBroker)
        throw EUserError(QStringLiteral("No company is open"));
}

void TTAScheduleWrite::Run(IProgressSink& progress, const QString& key, QStringList employees, const QString& caption, const TText& text,
    const TStep& step) const
{
    // The list is a copy, so the caller's order is untouched: E2, E1, E2 is processed as E1, E2.
    employees.sort();
    employees.removeDuplicates();
    TProgressScope scope(progress, caption);
    // An exception from a load, step or save leaves the loop before Commit is reached.
    const IDBTransactionPtr transaction = TDataSnapConnections::Of(*FBroker)->StartTransaction();
    for (const QString& employee : employees) {
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, FBroker, key);
        if (!binding)
            throw EUserError(QStringLiteral("%1 is not in this build").arg(key));
        binding->Params()
            .Set(QStringLiteral("Employee"), TVariant(employee))
            .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(FYear, 1, 1)))
            .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(FYear, 12, 31)));
        const IBOPtr rows = binding->Load();
        progress.SetText(text(employee));
        step(rows, employee);
        binding->Save();
    }
    transaction->Commit();
}

void TTAScheduleWrite::AsOneWrite(const std::function<void()>& runs) const
{
    // Each Run called inside still starts and commits a transaction of its own; this one is
    // committed only after runs has returned normally.
    const IDBTransactionPtr transaction = TDataSnapConnections::Of(*FBroker)->StartTransaction();
    runs();
    transaction->Commit();
}
