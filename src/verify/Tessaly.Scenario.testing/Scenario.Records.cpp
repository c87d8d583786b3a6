/*
 * Writes records through a form set's entry binding. New and Change both start from Open, which
 * sets the key parameter and loads; they then write the fields, run the caller's extra step and
 * save once, so anything that raises on the way leaves the save undone. The broker is asked for
 * again at each opening, so nothing is held between calls.
 */
#include "Scenario.Records.h"

#include "App.Session.h"
#include "Errors.h"

IDataSnapBrokerPtr TScenarioRecords::Broker()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

void TScenarioRecords::Give(TScenarioFields& fields, const char* field, const QString& text)
{
    if (!text.isEmpty())
        fields.emplace_back(QLatin1String(field), TVariant(text));
}

void TScenarioRecords::Give(TScenarioFields& fields, const char* field, TDateTime date)
{
    if (!date.IsNull())
        fields.emplace_back(QLatin1String(field), TVariant(date));
}

void TScenarioRecords::Set(IBO& record, const TScenarioFields& fields)
{
    // A value that raises ends the loop with the earlier fields already written to the row.
    for (const auto& [field, value] : fields)
        record.SetFieldValue(field, value);
}

TScenarioRecord TScenarioRecords::Open(const TClassicFormSetSetup& setup, const QString& key)
{
    // Record stays null until the load below. In a set keyed by AutoKey the empty key from New
    // becomes 0, which is what toLongLong gives for an empty text.
    TScenarioRecord r { setup.NewEntryBinding(Broker()), nullptr };
    // As the entry form binds its key: a number where it opens by AutoKey.
    if (setup.KeyField.compare(QLatin1String("AutoKey"), Qt::CaseInsensitive) == 0)
        r.Binding->Params().Set(setup.KeyField, TVariant(int64_t(key.toLongLong())));
    else
        r.Binding->Params().Set(setup.KeyField, key);
    r.Record = r.Binding->Load();
    return r;
}

TScenarioRecord TScenarioRecords::New(const TClassicFormSetSetup& setup, const TScenarioFields& fields, const std::function<void(IBO&)>& more)
{
    TScenarioRecord r = Open(setup, QString());
    // The appended record takes the place of the one Open loaded, so the fields below go to the
    // new row.
    r.Record = r.Binding->Append();
    Set(*r.Record, fields);
    if (more)
        more(*r.Record);
    r.Binding->Save();
    return r;
}

TScenarioRecord TScenarioRecords::Change(
    const TClassicFormSetSetup& setup, const QString& key, const TScenarioFields& fields, const std::function<void(IBO&)>& more)
{
    TScenarioRecord r = Open(setup, key);
    if (!r.Record || !r.Record->IsFilled())
        throw EUserError(QStringLiteral("%1 has no record %2").arg(setup.Caption, key));
    Set(*r.Record, fields);
    if (more)
        more(*r.Record);
    r.Binding->Save();
    return r;
}

void TScenarioRecords::AddDetailRow(IBO& record, const QString& dataSet, const TScenarioFields& fields)
{
    const IBOPtr detail = record.Find(dataSet);
    if (!detail)
        throw EUserError(QStringLiteral("The record has no detail %1").arg(dataSet));
    const auto rows = IntfCast<IDataStoreController>(detail);
    // Append comes first because Set writes to the current row. If a value raises, Post is not
    // reached.
    rows->Append();
    Set(*detail, fields);
    rows->Post();
}
