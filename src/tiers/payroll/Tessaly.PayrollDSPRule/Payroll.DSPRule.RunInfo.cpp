/*
 * Pay sheets, their child rows, run headers and claims are written here with hand-built SQL, and
 * computed columns are added to what clients read. Write rules run their own statement in the
 * DoBefore hooks and set applied when the row has been dealt with. Computed columns come in pairs:
 * the read rule keeps what it needs in BeforeGetRecords, declares the field in OnCreateFields and
 * fills it in OnRead, and the write rule clears the field's provider flags so that it is not
 * saved. RowVer guards sheets against two people saving over each other, with the refusals built
 * by TPayrollLocks.
 */
#include "Payroll.DSPRule.RunInfo.h"

#include "DataSnap.FieldRules.h"
#include "DB.FieldDefs.h"
#include "Payroll.Core.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"

namespace {

// The marker a deleted claim or leave application keeps in its codes.
const QString kRunInfoDeleted = QString(QChar(0x5220));

// An update that sets no column is no statement.
void RunInfoUpdate(const IDBConnectionPtr& broker, const std::shared_ptr<TSQLUpdateClause>& update, bool any)
{
    if (any)
        broker->Execute(update);
}

} // namespace

void TDSPRule_PT_Info_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    auto update = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_INFO"));
    for (const char* column : { "DF_EE_EPFRate", "DF_ER_EPFRate", "EE_EPFRate", "ER_EPFRate", "SOCSOType", "SOCSOStatus", "PaymentMethod", "Description",
             "Ref1", "Ref2", "StateSet" })
        if (delta.IsChanged(QLatin1String(column)))
            update->AddValue(QLatin1String(column), SQLParam(delta.NewValue(QLatin1String(column))));
    // These two are written whenever they are assigned, and as integers. Null is passed on as
    // null, because AsInteger alone would not keep it apart from a real value.
    for (const char* column : { "STD2009", "PayType" })
        if (delta.IsAssigned(QLatin1String(column))) {
            const TVariant v = delta.NewValue(QLatin1String(column));
            update->AddValue(QLatin1String(column), SQLParam(v.IsNull() ? TVariant() : TVariant(v.AsInteger())));
        }
    // The version is counted here: a client that sends one of its own does
    // not move the row's version back or ahead.
    update->AddExpr(QStringLiteral("RowVer"), QStringLiteral("COALESCE(RowVer, 0) + 1"));
    // The row is found only with the version the client read: a second sheet
    // of the same employee saved on an older reading is refused whole,
    // never written over the first.
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(delta.OldValue(QStringLiteral("AutoKey")))));
    // A delta without RowVer is matched by AutoKey alone, and then an update that hits no row is
    // not treated as a conflict.
    const bool versioned = delta.HasField(QStringLiteral("RowVer"));
    if (versioned) {
        const TVariant read = delta.OldValue(QStringLiteral("RowVer"));
        // A null version needs its own predicate, because in SQL a comparison with NULL is not
        // true and the row would never be found. The first save then moves it from null to 1.
        if (read.IsNull())
            where->Add(std::make_shared<TSQLNullPredicate>(QStringLiteral("RowVer")));
        else
            where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("RowVer"), SQLParam(read)));
    }
    update->SetWhere(where);
    const auto refuse = [&] { TPayrollLocks::RefuseSheetRowChanged(broker, delta); };
    int64_t written = 0;
    try {
        // The statement always has something to set, since RowVer is raised even when no other
        // column changed. That is why it does not go through RunInfoUpdate.
        written = broker->Execute(update);
    } catch (const EDBError& e) {
        // Another apply holds the row (it waited for that one to end).
        if (e.IsLockConflict())
            refuse();
        // Reached only for errors other than a lock conflict, since refuse always throws. Those go
        // on to the caller unchanged.
        throw;
    }
    // Two sheets are read at version 4. The first save finds 4 and stores 5; the second still asks
    // for 4, matches no row and is refused here.
    if (versioned && written == 0)
        refuse();
    applied = true;
    (void)options;
}

void TDSPRule_PT_Info_Child_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // A missing AutoPost is stored as 0, while a missing Rate stays null further down, so "no
    // rate" remains distinct from a rate of zero.
    const TVariant autoPost = delta.NewValue(QStringLiteral("AutoPost"));
    // The values are bound by position, so a new column must be added at the same place in the
    // column list, the placeholders and the values.
    broker->Execute(QStringLiteral("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate, RowVer) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { delta.NewValue(QStringLiteral("AutoKey")), delta.NewValue(QStringLiteral("PRKey")),
            TVariant(!autoPost.IsNull() && autoPost.AsBoolean() ? 1 : 0), delta.NewValue(QStringLiteral("Employee")),
            delta.NewValue(QStringLiteral("RefKey")), delta.NewValue(QStringLiteral("TaxCode")),
            delta.NewValue(QStringLiteral("Rate")).IsNull() ? TVariant() : TVariant(delta.NewValue(QStringLiteral("Rate")).AsCurrency()),
            delta.NewValue(QStringLiteral("RowVer")) });
    applied = true;
}

void TDSPRule_PT_Info_Child_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    auto update = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_INFO_CHILD"));
    bool any = false;
    // Only these four columns can be edited. A change to the row's run, employee or AutoPost is
    // not written, although the row is still reported as applied.
    for (const char* column : { "RefKey", "TaxCode", "Rate", "RowVer" })
        if (delta.IsChanged(QLatin1String(column))) {
            update->AddValue(QLatin1String(column), SQLParam(delta.NewValue(QLatin1String(column))));
            any = true;
        }
    update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(delta.OldValue(QStringLiteral("AutoKey")))));
    RunInfoUpdate(broker, update, any);
    applied = true;
}

void TDSPRule_PT_Info_Child_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    broker->Execute(QStringLiteral("DELETE FROM PT_INFO_CHILD WHERE AutoKey = ?"), { delta.OldValue(QStringLiteral("AutoKey")) });
    applied = true;
}

void TDSPRule_ChildName_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    TDSPRule_Read::BeforeGetRecords(broker, params);
    // OnRead is not given a connection, so the one for this read is kept for it.
    FBroker = broker;
}

void TDSPRule_ChildName_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    // The field must exist before OnRead sets it. Adding it once lets this rule work together with
    // another one that declares the same name.
    AddFieldDefOnce(fields, NewFieldDef(QStringLiteral("Name"), TFieldType::String, 160));
}

void TDSPRule_ChildName_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    // The placeholder name stays when there is no connection or the child row no longer exists.
    // The lookup runs once for each row read.
    QString name = LoadResString(rc_NoName);
    if (FBroker)
        if (const IDSPtr child = FBroker->Open(QStringLiteral("SELECT Name FROM HR_EMP_CHILD WHERE AutoKey = ?"),
                { source.FieldByName(QStringLiteral("RefKey"))->AsVariant() });
            !child->Eof())
            name = child->Field(0)->AsString();
    dest.SetValue(QStringLiteral("Name"), TVariant(name));
}

void TDSPRule_ChildName_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // Name was added by the read rule and is looked up in HR_EMP_CHILD, so it must not become part
    // of the update of the child rows.
    delta.ClearProviderFlags(QStringLiteral("Name"));
}

IDSPRulesPtr TDSPRule_ChildName::New(const QString& id)
{
    // Read and write rules are returned together under one id. Registering only the read half
    // would leave the computed column in the delta with its flags set.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_ChildName_Read>(id));
    rules->Add(std::make_shared<TDSPRule_ChildName_Write>(id));
    return rules;
}

void TDSPRule_NumOfChildren_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    TDSPRule_Read::BeforeGetRecords(broker, params);
    const TVariant* year = params.Find(QStringLiteral("PayYear"));
    // The year from the request comes first; 0 stands for unknown and lets the run supply it. If
    // neither gives a year, OnRead works with 0.
    FPayYear = year && !year->IsNull() ? year->AsInteger() : 0;
    // A sheet opened by its run and employee alone: the run knows its year.
    const TVariant* run = params.Find(QStringLiteral("PRKey"));
    if (FPayYear == 0 && run && !run->IsNull()) {
        const auto row = broker->Open(QStringLiteral("SELECT PayYear FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(run->AsInt64()) });
        if (!row->Eof() && !row->Field(0)->IsNull())
            FPayYear = row->Field(0)->AsInteger();
    }
}

void TDSPRule_NumOfChildren_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    AddFieldDefOnce(fields, NewFieldDef(QStringLiteral("NumOfChildren"), TFieldType::Decimal, 0, 1));
}

void TDSPRule_NumOfChildren_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    const TVariant rate = source.FieldByName(QStringLiteral("Rate"))->AsVariant();
    // The calculator takes an array, so each row is passed as a list of one and gets its own
    // count. A null rate goes in as a default Currency value.
    const TChildArray one { TChild::New(TDateTime(), source.FieldByName(QStringLiteral("TaxCode"))->AsString(),
        rate.IsNull() ? Currency() : rate.AsCurrency(), 0) };
    dest.SetValue(QStringLiteral("NumOfChildren"),
        TVariant(NewPayrollProcessorFactory_MY(FPayYear)->NewTaxDeductChild_Calculator(FPayYear)->GetNumberOfChildren(one)));
}

void TDSPRule_NumOfChildren_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    delta.ClearProviderFlags(QStringLiteral("NumOfChildren"));
}

IDSPRulesPtr TDSPRule_NumOfChildren::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_NumOfChildren_Read>(id));
    rules->Add(std::make_shared<TDSPRule_NumOfChildren_Write>(id));
    return rules;
}

void TDSPRule_PT_Process_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // Raises the version in place, so a null counts as 0 and becomes 1. No row updated means the
    // run was deleted, which is refused by name instead of passing silently.
    if (broker->Execute(QStringLiteral("UPDATE PT_PROCESS SET RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ?"), { delta.OldValue(QStringLiteral("PRKey")) }) == 0)
        TPayrollLocks::RefuseRunGone(delta.OldValue(QStringLiteral("PRKey")).AsInt64());
    // The version it left goes back to the client, whose next save is of it.
    if (delta.HasField(QStringLiteral("RowVer"))) {
        const IDSPtr now = broker->Open(QStringLiteral("SELECT RowVer FROM PT_PROCESS WHERE PRKey = ?"), { delta.OldValue(QStringLiteral("PRKey")) });
        if (!now->Eof()) {
            delta.SetNewValue(QStringLiteral("RowVer"), now->Field(0)->AsVariant());
            // Without this flag the new value set in the delta would not be marked for return. The
            // client would keep the old version, and its next save would be based on that.
            options |= kDSPPropagateChanges;
        }
    }
    applied = true;
}

IDSPRulesPtr TDSPRule_PaySheet_MakeDirty::New(const QString& id)
{
    // Two rules under one id, one for each flag, so a pay sheet change reaches both Dirty and
    // TaxDirty.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_MakeDirty>(id, QStringLiteral("Dirty")));
    rules->Add(std::make_shared<TDSPRule_MakeDirty>(id, QStringLiteral("TaxDirty")));
    return rules;
}

void TDSPRule_DayType_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    TDSPRule_Read::BeforeGetRecords(broker, params);
    if (!FBroker)
        FBroker = broker;
}

void TDSPRule_DayType_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    AddFieldDefOnce(fields, NewFieldDef(QStringLiteral("DayType"), TFieldType::Integer));
}

int TDSPRule_DayType_Read::GetDayType(const IDBConnectionPtr& broker, const QString& employee, TDateTime date)
{
    // Employee and day form one key, such as "E001,20240315". The time is left out, so an item
    // posted at any hour finds its calendar day.
    const QString key = employee + u',' + date.ToDate().toString(QStringLiteral("yyyyMMdd"));
    if (!FCalendarDays.contains(key) && !FLoaded.contains(employee) && broker) {
        // The employee's whole calendar is read on the first miss. FLoaded then stops the query
        // from being repeated for days that have no calendar entry, and those return 0.
        FLoaded.insert(employee);
        for (const IDSPtr days = broker->Open(QStringLiteral("SELECT CalDate, DayType FROM TA_CALENDAR WHERE Employee = ?"), { employee }); !days->Eof();
             days->Next()) {
            const QString dayKey = employee + u',' + days->Field(0)->AsDateTime().ToDate().toString(QStringLiteral("yyyyMMdd"));
            // The first entry read for a day is kept, so a second one for the same day does not
            // replace it.
            if (!FCalendarDays.contains(dayKey))
                FCalendarDays.insert(dayKey, days->Field(1)->AsInteger());
        }
    }
    return FCalendarDays.value(key, 0);
}

void TDSPRule_DayType_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    dest.SetValue(QStringLiteral("DayType"),
        TVariant(GetDayType(FBroker, source.FieldByName(QStringLiteral("Employee"))->AsString(), source.FieldByName(QStringLiteral("PostDate"))->AsDateTime())));
}

void TDSPRule_DayType_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    delta.ClearProviderFlags(QStringLiteral("DayType"));
}

IDSPRulesPtr TDSPRule_DayType::New(const QString& id, bool singleEmployee)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_DayType_Read>(id, singleEmployee));
    rules->Add(std::make_shared<TDSPRule_DayType_Write>(id));
    return rules;
}

void TDSPRule_Claim_RowVersion::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // A deleted claim stays in the table as a marked row: its codes are overwritten, its cloud key
    // is cleared and its version becomes -1. Setting applied afterwards reports the deletion as
    // handled.
    broker->Execute(QStringLiteral("UPDATE PT_CL SET Employee = ?, Project = ?, Job = ?, Task = ?, Code = ?, Cloud_AutoKey = NULL, RowVer = -1 "
                                   "WHERE TransKey = ?"),
        { kRunInfoDeleted, kRunInfoDeleted, kRunInfoDeleted, kRunInfoDeleted, kRunInfoDeleted, delta.OldValue(QStringLiteral("TransKey")) });
    applied = true;
}

void TDSPRule_Claim_RowVersion::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // Clears just the cloud key and leaves applied as it was, so this statement does not stand in
    // for saving the edited columns.
    broker->Execute(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey = NULL WHERE TransKey = ?"), { delta.OldValue(QStringLiteral("TransKey")) });
}

void TDSPRule_PT_Info_Update::RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    TPayrollLocks::RefuseSheetRowChanged(broker, delta);
}

// A child row is reported through its sheet: the message names the employee and run from the row's
// old values, not the child.
void TDSPRule_PT_Info_Child_Write::RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    TPayrollLocks::RefuseSheetRowChanged(broker, delta);
}
