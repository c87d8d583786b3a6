#include "DataSnap.CodeCheck.h"

#include "DataSnap.ResStr.h"
#include "SQL.Clauses.h"

TDSPRule_CheckAnalysisCode::TDSPRule_CheckAnalysisCode(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

QSet<QString>& TDSPRule_CheckAnalysisCode::GetItems()
{
    if (!FCreated) {
        CreateItems(FItems);
        FCreated = true;
    }
    return FItems;
}

bool TDSPRule_CheckAnalysisCode::ContainsAnalysisCode(const IDBConnectionPtr&, const QString& code)
{
    return GetItems().contains(code);
}

void TDSPRule_CheckAnalysisCode::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    if (!delta.HasField(FField))
        return;
    const TVariant value = delta.Value(FField);
    const QString code = value.IsNull() ? QString() : value.AsString();
    if (code.isEmpty()) {
        if (!AllowEmptyString())
            RaiseResString(rc_InvalidCode, { FField, code });
        return;
    }
    if (!ContainsAnalysisCode(broker, code))
        RaiseResString(rc_InvalidCode, { FField, code });
}

void TDSPRule_CheckAnalysisCode::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Check(broker, delta);
}

void TDSPRule_CheckAnalysisCode::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // A code stored before is left alone: only a new value is checked.
    if (delta.IsChanged(FField))
        Check(broker, delta);
}

bool TDSPRule_CheckAnalysisCode_DS::ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code)
{
    if (TDSPRule_CheckAnalysisCode::ContainsAnalysisCode(broker, code))
        return true;
    auto s = TSQLSelectClause::New();
    s->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { GetSourceTable() }));
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>("Code", SQLParam(TVariant(code))));
    const IDSPtr found = broker->Open(s);
    if (found->Eof())
        return false;
    GetItems().insert(code);
    return true;
}
