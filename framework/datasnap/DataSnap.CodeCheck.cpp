/*
 * Checks that a code entering a field is a known one before its row is inserted or updated. Check
 * decides which values are looked at; ContainsAnalysisCode looks in a kept set of codes and, in
 * the _DS variant, then queries the source table. The batch rule looks up the codes of several
 * such checks together and puts the hits in the same sets, so the row checks that follow find them
 * without a query each. Gather must come before that, as the batch serves just the checks it was
 * given.
 */
#include "DataSnap.CodeCheck.h"

#include "DataSnap.ResStr.h"
#include "SQL.Clauses.h"

#include <map>

TDSPRule_CheckAnalysisCode::TDSPRule_CheckAnalysisCode(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

QSet<QString>& TDSPRule_CheckAnalysisCode::GetItems()
{
    // The flag, not an empty set, tells whether CreateItems has run, so a list that came out empty
    // is not built again on every call.
    if (!FCreated) {
        CreateItems(FItems);
        FCreated = true;
    }
    return FItems;
}

void TDSPRule_CheckAnalysisCode::ForgetFound()
{
    // Both are reset together: with the flag left set, GetItems would hand out the emptied set
    // without calling CreateItems again.
    FItems.clear();
    FCreated = false;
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
    // Null and the empty string are treated alike, and AllowEmptyString alone decides on them;
    // neither reaches the lookup.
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
    // Only a hit is kept. A code not found is queried again next time, so one added to the table
    // later is accepted.
    GetItems().insert(code);
    return true;
}

TDSPRule_CheckAnalysisCode_Batch::TDSPRule_CheckAnalysisCode_Batch(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_CheckAnalysisCode_Batch::Gather(const IDSPRules& rules)
{
    for (int i = 0; i < rules.Count(); ++i)
        if (auto check = std::dynamic_pointer_cast<TDSPRule_CheckAnalysisCode_DS>(rules.Get(i)))
            if (std::find(FChecks.begin(), FChecks.end(), check) == FChecks.end())
                FChecks.push_back(check);
}

namespace {

// The codes one dataset's rows bring to a check, as the check itself reads
// them (an inserted row's value, an updated row's changed value).
void CollectCodes(TDSPDelta& delta, TDSPRule_CheckAnalysisCode& check, std::vector<QString>& codes)
{
    if (!delta.HasField(check.Field()))
        return;
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        // Skips the rows the check itself would not look at: a deleted row, or an update from "A"
        // to "A". Kind, IsChanged and Value all read the current row, hence SetRow first.
        if (delta.Kind() == TUpdateKind::Delete || (delta.Kind() == TUpdateKind::Update && !delta.IsChanged(check.Field())))
            continue;
        const TVariant value = delta.Value(check.Field());
        if (!value.IsNull() && !value.AsString().isEmpty())
            codes.push_back(value.AsString());
    }
}

} // namespace

void TDSPRule_CheckAnalysisCode_Batch::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    // Each code of a table once, with the checks that keep it when found.
    std::map<std::pair<QString, QString>, std::vector<TDSPRule_CheckAnalysisCode_DS*>> lookups;
    // The loops below move the current row, so it is put back afterwards; -1 stands for a delta
    // without rows.
    const int row = delta.RowCount() > 0 ? delta.Row() : -1;
    for (const auto& check : FChecks) {
        std::vector<QString> codes;
        // A check that does not serve this dataset may belong to a nested one, whose changes hang
        // under each row by the check's ID.
        if (check->Serves(delta.Name()))
            CollectCodes(delta, *check, codes);
        else
            for (int r = 0; r < delta.RowCount(); ++r) {
                delta.SetRow(r);
                if (auto detail = delta.Detail(check->ID()))
                    CollectCodes(*detail, *check, codes);
            }
        const QString table = check->GetSourceTable();
        for (const QString& code : codes)
            if (!check->GetItems().contains(code)) {
                // Two checks on the same table that both bring "X1" share one entry with two
                // keepers, so the code is asked for once.
                auto& keepers = lookups[{ table, code }];
                if (std::find(keepers.begin(), keepers.end(), check.get()) == keepers.end())
                    keepers.push_back(check.get());
            }
    }
    if (row >= 0)
        delta.SetRow(row);
    // A statement names a bounded number of tables: a long delta takes
    // several.
    constexpr size_t kPerStatement = 64;
    auto it = lookups.begin();
    while (it != lookups.end()) {
        QStringList selects;
        TDBParams params;
        std::vector<decltype(it)> asked;
        // With 150 entries the statements carry 64, 64 and 22 selects. Each select returns its own
        // position in asked as a literal, taken before the entry is pushed.
        for (; it != lookups.end() && asked.size() < kPerStatement; ++it) {
            // The table is a check's own constant, never a value of the row.
            selects << QStringLiteral("SELECT %1 FROM %2 WHERE Code = ?").arg(asked.size()).arg(it->first.first);
            // Parameters are added in the order of the selects, which is how each "?" gets its
            // code.
            params.Add(TVariant(it->first.second));
            asked.push_back(it);
        }
        const IDSPtr rows = broker->Open(selects.join(QStringLiteral(" UNION ALL ")), params);
        for (; !rows->Eof(); rows->Next()) {
            // The number read back leads to the entry: 2 means the third one asked. A code without
            // a row yields nothing and stays out of the sets, leaving the refusal to the row's own
            // check.
            const auto& [key, checks] = *asked.at(size_t(rows->Field(0)->AsInteger()));
            for (auto* check : checks)
                check->GetItems().insert(key.second);
        }
    }
}
