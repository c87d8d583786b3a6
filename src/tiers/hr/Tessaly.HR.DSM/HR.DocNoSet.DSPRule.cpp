#include "HR.DocNoSet.DSPRule.h"

#include "App.Clock.h"
#include "App.DocNo.h"
#include "DataSnap.Session.h"

namespace {
const QString kDocNoSetKeyField = QStringLiteral("DocNoSetKey");
} // namespace

IDSPRulesPtr TDSPRule_DocNoSetKey::New(const QString& id, const QString& numberField)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_DocNoSetKey_Read>(id));
    rules->Add(std::make_shared<TDSPRule_DocNoSetKey_Write>(id, numberField));
    return rules;
}

TDSPRule_DocNoSetKey_Read::TDSPRule_DocNoSetKey_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_DocNoSetKey_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    TFieldDef def;
    def.Name = kDocNoSetKeyField;
    def.DataType = TFieldType::BigInt;
    fields.push_back(def);
}

TDSPRule_DocNoSetKey_Write::TDSPRule_DocNoSetKey_Write(const QString& id, QString numberField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FNumberField(std::move(numberField))
{
}

void TDSPRule_DocNoSetKey_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // A request, never a column of the table.
    if (delta.HasField(kDocNoSetKeyField))
        delta.ClearProviderFlags(kDocNoSetKeyField);
}

void TDSPRule_DocNoSetKey_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    if (!delta.IsAssigned(kDocNoSetKeyField))
        return;
    const TVariant set = delta.NewValue(kDocNoSetKeyField);
    if (set.IsNull() || set.AsInt64() == 0)
        return;
    TDocNo_NextNo next;
    next.SetDocKey(set.AsInt64());
    next.SetDate(delta.Session() ? delta.Session()->WorkingDate() : TAppClock::Today());
    next.SetCommit(true);
    delta.SetNewValue(FNumberField, TVariant(next.Execute(broker)));
    // The request is served: the client gets the number and no standing
    // request to number the record again.
    delta.SetNewValue(kDocNoSetKeyField, TVariant());
    options |= kDSPPropagateChanges;
}

void TDSPRule_DocNoSetKey_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    DoBeforeInsert(broker, delta, applied, options);
}
