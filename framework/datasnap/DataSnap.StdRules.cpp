/*
 * Rules that change, check or refuse rows on their way between the database and the caller. On
 * reading, OnCreateFields shapes the fields of the result and OnRead fills them. On writing,
 * OnUpdateData goes over the whole delta, the Before methods adjust or refuse a single row, and
 * the After methods carry its effect to other rows with SQL of their own. Some rules keep state
 * from one of these calls to the next, so the order of the calls matters. A refusal is an
 * exception.
 */
#include "DataSnap.StdRules.h"

#include <QtCore/QXmlStreamReader>

#include "DB.ServerUsers.h"
#include "DataSnap.Captions.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Locks.h"
#include "DataSnap.Session.h"
#include "DataSnap.ResStr.h"
#include "SQL.Clauses.h"

namespace {

// Only the value travels as a parameter; the column becomes part of the statement's text. The
// names passed here have been through CheckSQLIdentifier, in TIntegrityDocument::Parse or in a
// rule's constructor.
ISQLClausePtr DataSnapEquals(const QString& column, const TVariant& value)
{
    return std::make_shared<TSQLEqualsPredicate>(column, SQLParam(value));
}

} // namespace


IDSPRules& TDSPRules::Add(const TDSPRulePtr& rule)
{
    TESSALY_ASSERT(rule, "Rule is nil");
    FItems.push_back(rule);
    return *this;
}

IDSPRules& TDSPRules::Add(const IDSPRulesPtr& rules)
{
    // The rules are appended in their order as the same objects, so what a rule remembers between
    // calls is shared by both lists.
    for (int i = 0; i < rules->Count(); ++i)
        FItems.push_back(rules->Get(i));
    return *this;
}

TDSPRule_LockRows::TDSPRule_LockRows(const QString& id, const QString& field, const QString& table, const QString& keyField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
    , FTable(table)
    , FKeyField(keyField)
{
}

// An insert has no old value and a delete no new one, so each takes one lock. An update that moves
// the field from A to B locks the rows of both A and B; one that doesn't assign the field locks
// only A.
void TDSPRule_LockRows::DoLock(const IDBConnectionPtr&, TDSPDelta& delta, TDSPLocks& locks)
{
    if (!delta.HasField(FField))
        return;
    if (delta.Kind() != TUpdateKind::Insert)
        locks.Add(FTable, FKeyField, delta.OldValue(FField));
    if (delta.Kind() != TUpdateKind::Delete && delta.IsAssigned(FField))
        locks.Add(FTable, FKeyField, delta.NewValue(FField));
}

// Table, key and field must all match for the lock to count as this one; SQL names are compared
// without regard to case.
bool TDSPRule_LockRows::Takes(const QString& table, const QString& keyField, const QString& field) const
{
    return FTable.compare(table, Qt::CaseInsensitive) == 0 && FKeyField.compare(keyField, Qt::CaseInsensitive) == 0
        && FField.compare(field, Qt::CaseInsensitive) == 0;
}

TDSPRule_AutoInc::TDSPRule_AutoInc(const QString& id, const QString& generator, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FGenerator(CheckSQLIdentifier(generator))
    , FField(field)
{
}

// Reserves the keys of all inserted rows in one call instead of asking the generator row by row.
// This must run before the first DoBeforeInsert of the delta, which hands the block out. With no
// inserts the generator isn't touched and any rest of an earlier block is dropped.
void TDSPRule_AutoInc::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    int inserts = 0;
    delta.EachRow([&] { inserts += delta.Kind() == TUpdateKind::Insert ? 1 : 0; });
    FLeft = inserts;
    FNext = inserts > 0 ? broker->Reserve(FGenerator, inserts) : 0;
}

// Takes the next key of the reserved block: with three inserts and a block starting at 101 the
// rows get 101, 102 and 103. Once the block is used up, or if none was reserved, each further row
// asks the generator itself. A key the writer sent is overwritten.
void TDSPRule_AutoInc::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    int64_t key = 0;
    if (FLeft > 0) {
        key = FNext++;
        --FLeft;
    } else {
        key = broker->NextValue(FGenerator);
    }
    delta.SetNewValue(FField, TVariant(key));
    options |= kDSPPropagateChanges;
}

TDSPRule_RowVersion::TDSPRule_RowVersion(const QString& id, const QString& keyField, const QString& table)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FKeyField(keyField)
    , FTable(table)
{
}

void TDSPRule_RowVersion::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    // A writer that sends no version of a new row leaves it to the table.
    if (!delta.HasField(VersionField()))
        return;
    delta.SetNewValue(VersionField(), TVariant(1));
    options |= kDSPPropagateChanges;
}

// The version is counted from the old value in the delta, not from the row as it stands in the
// table: a row read at version 4 is written as 5, whatever new version the writer put in the
// field.
void TDSPRule_RowVersion::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    if (!delta.HasField(VersionField()))
        return;
    delta.SetNewValue(VersionField(), TVariant(delta.OldValue(VersionField()).AsInteger() + 1));
    options |= kDSPPropagateChanges;
}

TDSPRule_SmallIntToBool::TDSPRule_SmallIntToBool(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

void TDSPRule_SmallIntToBool::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    for (auto& f : fields)
        if (f.Name.compare(FField, Qt::CaseInsensitive) == 0)
            f.DataType = TFieldType::Boolean;
}

// Null stays null instead of becoming false, and any number but zero reads as true.
void TDSPRule_SmallIntToBool::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto f = source.FindField(FField);
    if (f)
        dest.SetValue(FField, f->IsNull() ? TVariant() : TVariant(f->AsInteger() != 0));
}

// The reverse of OnRead, for every row before any is written. Old values are turned back as well,
// so that both sides of the delta hold what the column holds. True is written as 1: a stored 5
// that was read as true has 1 as its old value here.
void TDSPRule_SmallIntToBool::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    if (!delta.HasField(FField))
        return;
    const auto toInt = [](const TVariant& v) { return v.IsNull() ? TVariant() : TVariant(v.AsBoolean() ? 1 : 0); };
    delta.EachRow([&] {
        delta.SetOldValue(FField, toInt(delta.OldValue(FField)));
        if (delta.IsAssigned(FField))
            delta.SetNewValue(FField, toInt(delta.NewValue(FField)));
    });
}

TDSPRule_IntegerOptions::TDSPRule_IntegerOptions(const QString& id, const QString& integerField, const QString& optionName, int bit)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
    , FField(integerField)
    , FOption(optionName)
    , FBit(bit)
{
}

// Adds the option as a further field; the integer field stays in the result beside it.
void TDSPRule_IntegerOptions::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    TFieldDef def;
    def.Name = FOption;
    def.DataType = TFieldType::Boolean;
    fields.push_back(def);
}

void TDSPRule_IntegerOptions::OnRead(const IDS& source, IMemDataSet& dest)
{
    dest.SetValue(FOption, TVariant((source.FieldByName(FField)->AsInteger() & FBit) != 0));
}

// Folds the option back into the integer field, which is the one that is written. Rows that don't
// assign the option keep their integer as it is, and a delta lacking either field is left alone.
void TDSPRule_IntegerOptions::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // Both fields by position, found once for all the rows; the option is
    // never written, whatever the rows.
    const int option = delta.IndexOf(FOption), field = delta.IndexOf(FField);
    if (option < 0 || field < 0)
        return;
    if (delta.RowCount() > 0)
        delta.ClearProviderFlags(FOption);
    delta.EachRow([&] {
        if (delta.Kind() == TUpdateKind::Delete || !delta.IsAssignedAt(option))
            return;
        // Starts from the new integer if there is one, so several of these rules on the same field
        // add up: from an old value of 0, an option with bit 1 gives 1 and the next with bit 4
        // gives 5. Starting from the old value each time would lose the first bit.
        int value = (delta.IsAssignedAt(field) ? delta.NewValueAt(field) : delta.OldValue(FField)).AsInteger();
        // Only this option's bit changes: with bit 4, a value of 3 becomes 7 when the option is
        // set, and 7 becomes 3 when it is cleared.
        value = delta.NewValueAt(option).AsBoolean() ? (value | FBit) : (value & ~FBit);
        delta.SetNewValueAt(field, TVariant(value));
    });
}

TDSPRule_NullToZero::TDSPRule_NullToZero(const QString& id, QStringList fields)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FFields(std::move(fields))
{
}

void TDSPRule_NullToZero::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    delta.EachRow([&] {
        if (delta.Kind() == TUpdateKind::Delete)
            return;
        // An insert gets zero for each null field the delta has, even one the writer never
        // assigned. An update gets it only for a field assigned null, so that a null already
        // stored isn't changed by an edit of something else.
        for (const auto& f : FFields)
            if (delta.HasField(f) && delta.Value(f).IsNull() && (delta.Kind() == TUpdateKind::Insert || delta.IsAssigned(f)))
                delta.SetNewValue(f, TVariant(0));
    });
}

TDSPRule_RequiredStringField_QC100619::TDSPRule_RequiredStringField_QC100619(const QString& id, const QString& table)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FTable(table)
{
}

// Refuses a row that leaves a required text column blank; text of spaces alone counts as blank.
// Columns the delta doesn't have are passed over, which leaves them to the table.
void TDSPRule_RequiredStringField_QC100619::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    // The column list is read at the first row checked and kept for the life of the rule, so a
    // later change of the table isn't noticed by this instance.
    if (!FRead) {
        for (const auto& def : broker->GetFieldDefs(FTable))
            if (def.Required && (def.DataType == TFieldType::String || def.DataType == TFieldType::FixedChar))
                FRequired << def.Name;
        FRead = true;
    }
    for (const auto& f : FRequired)
        if (delta.HasField(f) && delta.Value(f).AsString().trimmed().isEmpty())
            throw EUserError(TRefusalCaptions::Blank(f));
}

void TDSPRule_RequiredStringField_QC100619::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Check(broker, delta);
}

void TDSPRule_RequiredStringField_QC100619::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Check(broker, delta);
}

// This and the two rules below raise before the row is written, each for one kind of change; the
// other kinds pass.
void TDSPRule_DisableInserts::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta&, bool&, int&)
{
    RaiseResString(rc_InsertIsNotAllowed);
}

void TDSPRule_DisableEdits::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta&, bool&, int&)
{
    RaiseResString(rc_EditIsNotAllowed);
}

void TDSPRule_DisableDeletes::DoBeforeDelete(const IDBConnectionPtr&, TDSPDelta&, bool&, int&)
{
    RaiseResString(rc_DeleteIsNotAllowed);
}

// Reads the document that names the table owning a code (the master) and the tables that hold it.
// Names are checked here because they later go into SQL text.
TIntegrityDocument TIntegrityDocument::Parse(const QString& name, const QString& xml)
{
    TIntegrityDocument doc;
    QXmlStreamReader r(xml);
    // The root and its references; what follows the root is not read.
    if (r.readNextStartElement() && r.name() == QStringLiteral("TableIntegrity")) {
        doc.DataType = r.attributes().value(QStringLiteral("datatype")).toString();
        while (r.readNextStartElement()) {
            if (r.name() == QStringLiteral("Reference")) {
                const auto a = r.attributes();
                doc.References.push_back(TIntegrityReference { CheckSQLIdentifier(a.value(QStringLiteral("table")).toString()),
                    CheckSQLIdentifier(a.value(QStringLiteral("field")).toString()),
                    a.value(QStringLiteral("ismaster")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 });
            }
            // Moves to the end of this reference, so that the next readNextStartElement finds its
            // sibling instead of a child.
            r.skipCurrentElement();
        }
    }
    // Asked before the count of masters, so that malformed XML is reported with the reader's own
    // message.
    if (r.hasError())
        RaiseResString(rc_IntegrityDocumentInvalid, { name, r.errorString() });
    int masters = 0;
    for (const auto& ref : doc.References)
        masters += ref.IsMaster ? 1 : 0;
    // A root of another name ends up here too: it leaves no references, hence no master.
    if (masters != 1 || doc.DataType != name)
        RaiseResString(rc_IntegrityDocumentInvalid, { name, QStringLiteral("one master reference and the datatype %1 expected").arg(name) });
    return doc;
}

// The reference returned points into References and is valid only as long as the document is
// unchanged. Parse guarantees a master; the exception is for a document put together another way.
const TIntegrityReference& TIntegrityDocument::Master() const
{
    for (const auto& ref : References)
        if (ref.IsMaster)
            return ref;
    throw EUserError(QStringLiteral("Integrity document %1 has no master").arg(DataType));
}

TDSPRule_CascadeUpdateIntegrity::TDSPRule_CascadeUpdateIntegrity(const QString& id, TIntegrityDocument document)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FDocument(std::move(document))
{
}

// When a code is renamed from A to B, every holder's rows with A are set to B, one statement per
// table. An update that keeps the code costs nothing.
void TDSPRule_CascadeUpdateIntegrity::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    const QString field = FDocument.Master().Field;
    if (!delta.IsChanged(field))
        return;
    for (const auto& ref : FDocument.References) {
        if (ref.IsMaster)
            continue;
        auto u = std::make_shared<TSQLUpdateClause>(ref.Table);
        u->AddValue(ref.Field, SQLParam(delta.NewValue(field)));
        u->SetWhere(DataSnapEquals(ref.Field, delta.OldValue(field)));
        // Every row that holds the code, not those of the user's views (a
        // department other employees are in). On a served company his grants
        // may not reach every table that holds it: refused in words, nothing
        // changed.
        try {
            DataSnapPlainConnection(broker)->Execute(u);
        } catch (const EDBError& e) {
            if (!e.IsNoPermission())
                throw;
            throw EUserError(TRefusalCaptions::NotReached(FDocument.Master().Table, delta.OldValue(field).AsString(), ref.Table));
        }
    }
}

namespace {

// On a served company a user's grants may not reach every table that holds
// a code (a clerk of the employee's record and the pay runs' tables): the
// company's own procedure counts them for a code its master no longer holds;
// where it cannot (a company without it or whose user may not run it, a
// table it does not know), the delete is refused in words, nothing changed.
// Any other failure (a lock, a lost connection) is the database's.
IDSPtr CodeUsesBeyondGrants(const IDBConnectionPtr& connection, const TIntegrityReference& master, const TIntegrityReference& holder, const TVariant& code)
{
    // Names go in upper case because they are passed as values, which the engine doesn't fold as
    // it does unquoted names in a statement.
    try {
        return connection->Open(QStringLiteral("SELECT N FROM %1(?, ?, ?, ?)").arg(TFBServerUsers::CodeUsesProcedure()),
            { TVariant(master.Table.toUpper()), TVariant(holder.Table.toUpper()), TVariant(holder.Field.toUpper()), TVariant(code.AsString()) });
    } catch (const EDBError& e) {
        // no_priv; an unknown procedure (SQLCODE -204); the procedure's own
        // refusal of a holder it does not count.
        const bool refused = e.EngineText().contains(TFBServerUsers::RefusedException());
        if (!e.IsNoPermission() && e.SQLCode() != -204 && !refused)
            throw;
        throw EUserError(TRefusalCaptions::NotReached(master.Table, code.AsString(), holder.Table));
    }
}

} // namespace

// Refuses the delete if any table still holds the code. It runs when the master row is already
// deleted, as the count beyond the user's grants requires, so the caller must not commit after
// this exception.
void TDSPRule_CascadeUpdateIntegrity::DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    const auto& master = FDocument.Master();
    const TVariant code = delta.OldValue(master.Field);
    for (const auto& ref : FDocument.References) {
        if (ref.IsMaster)
            continue;
        auto s = TSQLSelectClause::New();
        s->AddField("COUNT(*)").AddFrom(std::make_shared<TSQLTableClause>(ref.Table));
        s->SetWhere(DataSnapEquals(ref.Field, code));
        // Counted over every row, not those of the user's views: a code
        // other employees' rows hold is not his to remove either.
        const IDBConnectionPtr every = DataSnapPlainConnection(broker);
        IDSPtr rows;
        try {
            rows = every->Open(s);
        } catch (const EDBError& e) {
            if (!e.IsNoPermission())
                throw;
            rows = CodeUsesBeyondGrants(every, master, ref, code);
        }
        // No row at all counts as no use.
        const int64_t count = rows->Eof() ? 0 : rows->Field(0)->AsVariant().AsInt64();
        if (count > 0)
            throw EUserError(TRefusalCaptions::InUse(master.Table, code.AsString(), ref.Table, count));
    }
}

TDSPRule_CascadeDelete::TDSPRule_CascadeDelete(const QString& id, const QString& field, const QString& detailTable)
    : TDSPRule_CascadeDelete(id, field, detailTable, field)
{
}

TDSPRule_CascadeDelete::TDSPRule_CascadeDelete(const QString& id, const QString& field, const QString& detailTable, const QString& detailField,
    const QString& masterTable)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
    , FTable(CheckSQLIdentifier(detailTable))
    , FDetailField(CheckSQLIdentifier(detailField))
    , FMaster(masterTable)
{
}

// Removes the detail rows first, so the master's row never goes while they still refer to it.
// Without the permission, and with a master table named, the code is set aside for DoAfterDelete;
// without a master table the database's error goes to the caller.
void TDSPRule_CascadeDelete::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    auto d = std::make_shared<TSQLDeleteClause>(FTable);
    d->SetWhere(DataSnapEquals(FDetailField, delta.OldValue(FField)));
    try {
        broker->Execute(d);
    } catch (const EDBError& e) {
        if (!e.IsNoPermission() || FMaster.isEmpty())
            throw;
        FBeyondGrants.push_back(delta.OldValue(FField));
    }
}

void TDSPRule_CascadeDelete::DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta&, int&)
{
    // Emptied before the loop, so that an exception below can't leave codes behind for the next
    // delete.
    const std::vector<TVariant> codes = std::exchange(FBeyondGrants, {});
    for (const TVariant& code : codes)
        try {
            broker->Execute(QStringLiteral("EXECUTE PROCEDURE %1(?, ?, ?)").arg(TFBServerUsers::GoneRowsProcedure()),
                { TVariant(FTable.toUpper()), TVariant(FDetailField.toUpper()), TVariant(code.AsString()) });
        } catch (const EDBError& e) {
            // Refused, or no such procedure (a company without its users):
            // the rows stay where the writer cannot reach them, and so does
            // their master.
            if (!e.IsNoPermission() && e.SQLCode() != -204 && !e.EngineText().contains(TFBServerUsers::RefusedException()))
                throw;
            throw EUserError(TRefusalCaptions::NotReached(FMaster, code.AsString(), FTable));
        }
}

TDSPRule_IsDefault::TDSPRule_IsDefault(const QString& id, const QString& table, const QString& keyField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FTable(CheckSQLIdentifier(table))
    , FKeyField(CheckSQLIdentifier(keyField))
{
}

// Keeps at most one default: when row 2 is saved with IsDefault set, all other rows of the table
// get 0. It runs after the row is written, when an inserted row has its final key to be left out
// by. Saving a row with the flag at 0 changes no other row, so a table may have no default.
void TDSPRule_IsDefault::Clear(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    if (!delta.IsAssigned(QStringLiteral("IsDefault")) || delta.NewValue(QStringLiteral("IsDefault")).AsInteger() == 0)
        return;
    auto u = std::make_shared<TSQLUpdateClause>(FTable);
    u->AddValue("IsDefault", SQLParam(TVariant(0)));
    u->SetWhere(std::make_shared<TSQLNotEqualsPredicate>(FKeyField, SQLParam(delta.Value(FKeyField))));
    broker->Execute(u);
}

void TDSPRule_IsDefault::DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    Clear(broker, delta);
}

void TDSPRule_IsDefault::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    Clear(broker, delta);
}
