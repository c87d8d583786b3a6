/*
 * Carries out rules that TBO calls while a row is created, edited, posted, cancelled or sent, and
 * while a field is set. In SetFieldValue, DoValidate may alter the value before it is written and
 * DoChange sees it afterwards; an exception from DoChange puts the old value back. A field written
 * from a rule runs its own rules in turn, so the hours and minutes pair relies on a per-thread
 * count to stop echoes.
 */
#include "BO.Rules.h"

#include "BO.Binding.h"
#include "DIY.Scripts.h"
#include "SQL.Clauses.h"
#include "Values.h"

#include "Bcd.h"

TBO_LinkField_Rule::TBO_LinkField_Rule(QString masterName, QString detailField, QString masterField)
    : FMasterName(std::move(masterName))
    , FDetailField(std::move(detailField))
    , FMasterField(std::move(masterField))
{
}

void TBO_LinkField_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    const auto master = bo.Find(FMasterName);
    // With an empty master the field stays as the new row has it.
    if (master && master->IsFilled())
        bo.SetFieldValue(FDetailField, master->GetFieldValue(FMasterField));
}

TValue_LinkField_Rule::TValue_LinkField_Rule(QString detailName, QString field)
    : FDetailName(std::move(detailName))
    , FField(std::move(field))
{
}

void TValue_LinkField_Rule::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const auto detail = bo.Find(FDetailName);
    const auto rows = Supports<IDataStoreController>(detail);
    if (!rows)
        return;
    // Null is compared apart from the text, so null and empty text count as different. Rows that
    // already match are not put into edit; a changed one is posted by the Next that follows it.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (detail->GetFieldValue(FField).AsString() != value.AsString() || detail->IsNull(FField) != value.IsNull())
            detail->SetFieldValue(FField, value);
}

TBO_Rule_BcdField::TBO_Rule_BcdField(int precision, int scale)
    : FPrecision(precision)
    , FScale(scale)
{
}

void TBO_Rule_BcdField::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Null stays null instead of being processed as a number. The value is a reference, so later
    // rules and the write get the cut one.
    if (!value.IsNull())
        value = TVariant(TProcessor_Bcd_RoundTruncate(FPrecision, FScale).Process(value.AsBcd()));
}

void TBO_Rule_UpdateStatus::DoAfterCancel(IBO& bo)
{
    TRule_BO::DoAfterCancel(bo);
    FEditing = false;
}

void TBO_Rule_UpdateStatus::DoBeforeEdit(IBO& bo)
{
    TRule_BO::DoBeforeEdit(bo);
    FEditing = true;
}

void TBO_Rule_UpdateStatus::DoBeforePost(IBO& bo)
{
    TRule_BO::DoBeforePost(bo);
    // DoBeforeEdit sets the flag and an insert does not pass through it, so a clear flag means an
    // insert. It is reset ahead of the early return so that it cannot outlast this post.
    const bool editing = FEditing;
    FEditing = false;
    const auto store = bo.DataStore();
    if (!store || !store->Rows()->FindField(QStringLiteral("UpdateStatus")))
        return;
    // An edit of a row inserted since the last save is still an insert.
    const auto status = editing && store->Rows()->UpdateStatus() != TUpdateStatus::Inserted ? TUpdateStatus::Modified : TUpdateStatus::Inserted;
    // Written straight to the rows, since SetFieldValue would run field rules in the middle of the
    // post.
    store->Rows()->SetValue(QStringLiteral("UpdateStatus"), TVariant(int(status)));
}

void TBO_SetDirty_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    const auto store = bo.DataStore();
    const QString dirty = QStringLiteral("Dirty");
    if (!store || !store->Rows()->FindField(dirty) || !bo.IsFilled() || !bo.Modified())
        return;
    if (bo.GetFieldValue(dirty).AsBoolean())
        return;
    // BeforeApplyUpdates has already posted, so a bare SetFieldValue would leave the row in edit.
    // The outermost bracket opens the edit and its end posts the flag; the catch closes it too, to
    // keep the count balanced.
    bo.BeginUpdate();
    try {
        bo.SetFieldValue(dirty, TVariant(true));
    } catch (...) {
        bo.EndUpdate();
        throw;
    }
    bo.EndUpdate();
}

QString TRuleValue_ScriptName::KindOf(TBO& bo, const QString& field)
{
    for (const auto& rule : bo.FieldRules(field))
        if (auto marker = std::dynamic_pointer_cast<TRuleValue_ScriptName>(rule))
            return marker->Kind();
    return QString();
}

namespace {
// Depth of rule writes on this thread, counted because one write can set off another. It is not
// tied to an object, so it also holds for other objects touched meanwhile.
thread_local int tBORuleWriting = 0;

TBcd BORuleDecimal(const Exact& value)
{
    // Cut toward zero, not rounded: 100 minutes are 1.66666666 hours. 18 digits with 8 decimals
    // leave 10 before the point.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(TBcd::FromExact(value, 8, TRoundingMode::TowardZero));
}
} // namespace

void TBORuleWrite::Set(IBO& bo, const QString& field, const TVariant& value)
{
    ++tBORuleWriting;
    try {
        bo.SetFieldValue(field, value);
    } catch (...) {
        // Without this, one refused write would hold back this thread's rules for good.
        --tBORuleWriting;
        throw;
    }
    --tBORuleWriting;
}

bool BORuleWriting(IBO& bo) { return bo.IsUpdating() || tBORuleWriting > 0; }

void TBO_Rule_Bcd2TimeMinute::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (BORuleWriting(bo))
        return;
    TBORuleWrite::Set(bo, FMinuteField, TVariant(BORuleDecimal(Exact(value.AsBcd()) * 60)));
}

void TBO_Rule_TimeMinute2Bcd::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Without this hold the pair would spoil what was typed: 50 minutes give 0.83333333 hours, and
    // 60 times that would come back as 49.9999998 minutes.
    if (BORuleWriting(bo))
        return;
    TBORuleWrite::Set(bo, FBcdField, TVariant(BORuleDecimal(Exact(value.AsBcd()) / 60)));
}

TBcd TBO_Rule_Time2TimeMinute::MinutesOf(TDateTime value)
{
    // Milliseconds in a minute: the length is exact, with no day fraction
    // taken through a binary float.
    return BORuleDecimal(Exact::Ratio(value.Ms(), 60000));
}

void TBO_Rule_Time2TimeMinute::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A plain write, so that the minutes field's rules can carry on: 01:30 gives 90 minutes, of
    // which a TBO_Rule_TimeMinute2Bcd there makes 1.5 hours.
    bo.SetFieldValue(FMinuteField, TVariant(MinutesOf(value.AsDateTime())));
}

// --- Generated scripts keep to one record ------------------------------------

bool TBO_Rule_CopyScript::SharedElsewhere(IBO& bo, const QString& field, const QString& guid) const
{
    // Another row of the object's own rows (the row being edited holds it
    // already).
    const IMemDataSetPtr rows = bo.DataStore() ? bo.DataStore()->Rows() : nullptr;
    // The new value is already in the row when DoChange runs, so one hit is the row itself and two
    // mean sharing.
    if (rows && !rows->Filtered() && rows->Bucket(field, guid).size() > 1)
        return true;
    // Another stored row of the table.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("AutoKey")).AddFrom(std::make_shared<TSQLTableClause>(FTable));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(field, TValueString::New(guid)));
    const TVariant key = bo.GetFieldValue(QStringLiteral("AutoKey"));
    // A record without a key has no stored row to leave out, so a single stored row naming the
    // script is enough.
    if (!key.IsNull())
        where->Add(std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("AutoKey"), TValueInt64::New(key.AsInt64())));
    select->SetWhere(where);
    const IDSPtr other = TDataSnapClient_BO::Open(bo, select);
    return other && !other->Eof();
}

void TBO_Rule_CopyScript::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString guid = value.IsNull() ? QString() : value.AsString().trimmed();
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (guid.isEmpty() || !broker)
        return;
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Description")).AddField(QStringLiteral("Data"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("GUID"), TValueString::New(guid)));
    const IDSPtr script = TDataSnapClient_BO::Open(bo, select);
    if (!script || script->Eof())
        return;
    const QString text = QString::fromUtf8(script->FieldByName(QStringLiteral("Data"))->AsBytes());
    const QString description = script->FieldByName(QStringLiteral("Description"))->AsString();
    script->Close();
    // The table is queried last, and only for a generated script.
    if (!FIsGenerated || !FIsGenerated(text) || !SharedElsewhere(bo, field, guid))
        return;
    auto* object = dynamic_cast<TBO*>(&bo);
    const QString kind = object ? TRuleValue_ScriptName::KindOf(*object, field) : QString();
    const QString copy = TDIYScripts::Create(broker, kind, description, text);
    // This runs the rule again for the copy's GUID, as the write count does not hold this rule
    // back. It ends there because no other row names the new script.
    TBORuleWrite::Set(bo, field, TVariant(copy));
}
