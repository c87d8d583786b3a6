/*
 * Writes payroll entry rows and keeps the PT_TRANS postings in step with them. For item rows, the
 * delta goes through a converter chosen by item type, and SQL writers turn the resulting
 * transaction object into insert and delete statements. The single-type rules post after the row
 * event and then recalculate the employee. The item writers post in the before events, together
 * with the statement for the item's own table. Pay-sheet summaries skip the converter and build
 * their PT_TRANS rows directly. An update replaces a posting by deleting it and inserting it
 * again, so the posting gets a fresh AutoKey each time.
 */
#include "Payroll.DSPRule.Trans.h"

#include "DataSnap.TableRow.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.MY.Recalculate.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// Goes through text so that a key of whatever variant type is read the same way. Null, blank or
// non-integer text gives 0, which callers pass on as the run key: " 42 " gives 42, while "abc" and
// "12.5" give 0.
int64_t TransAsKey(const TVariant& v)
{
    if (v.IsNull())
        return 0;
    bool ok = false;
    const qint64 key = v.AsString().trimmed().toLongLong(&ok);
    return ok ? key : 0;
}

// The field's value after the write (new, else old); null when the row has
// no such field.
TVariant TransValue(const TDSPDelta& delta, const QString& field)
{
    return delta.HasField(field) ? delta.Value(field) : TVariant();
}

// The comparison ignores case because the field name may be spelled differently from the column
// lists below.
bool TransIsFlag(const QString& field)
{
    return field.compare(QStringLiteral("AutoPost"), Qt::CaseInsensitive) == 0 || field.compare(QStringLiteral("Arrear"), Qt::CaseInsensitive) == 0;
}

// A Boolean column of the entry table written as 0 or 1.
TVariant TransColumnValue(const TDSPDelta& delta, const QString& field)
{
    const TVariant v = TransValue(delta, field);
    // A null flag stays null rather than becoming 0, so an unset value remains distinct from
    // false.
    if (TransIsFlag(field) && !v.IsNull())
        return TVariant(v.AsBoolean() ? 1 : 0);
    return v;
}

} // namespace

// ---- Postings ------------------------------------------------------------

TD2P_Class TPayrollTransPosting::Converter(const QString& aPIType)
{
    return TDeltaDS_To_PayrollTrans::GetCatalog().GetValue(aPIType);
}

// Creates a fresh converter for the run key and lets it visit the delta's rows. The run key is
// passed in separately, so each caller decides how it is read from the delta.
IPayroll_TransPtr TPayrollTransPosting::Of(const TD2P_Class& aConverter, int64_t aPRKey, TDSPDelta& delta)
{
    const auto converter = aConverter(aPRKey);
    converter->Visit(delta.Rows());
    return converter->GetPayroll_Trans();
}

// Changes the transaction it is given: the new AutoKey must be set before the writer visits the
// object, because the SQL is built from what the writer sees. A caller that also deletes with the
// same object must do so first, or the delete writer would see the new key.
void TPayrollTransPosting::Insert(const IDBConnectionPtr& broker, const IPayroll_TransPtr& trans)
{
    trans->SetAutoKey(TValueInt64::New(broker->NextValue(QStringLiteral("PT_TRANS"))));
    auto writer = std::make_shared<TP2S_InsertSQL>();
    trans->Accept(writer);
    broker->Execute(writer->GetSQL());
}

// Assigns no key and leaves the transaction as it was, so the same object can go on to Insert.
void TPayrollTransPosting::Delete(const IDBConnectionPtr& broker, const IPayroll_TransPtr& trans)
{
    auto writer = std::make_shared<TP2S_DeleteSQL>();
    trans->Accept(writer);
    broker->Execute(writer->GetSQL());
}

// ---- Processed items of one type -----------------------------------------

void TDSPRule_SingleType_MultiEmp_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    const TVariant* key = params.Find(QStringLiteral("PRKey"));
    // Both members are set again on every request, so a run key or year from an earlier request
    // cannot reach the next reply. FPayYear stays null when no period is found for the run.
    FPRKey = key ? *key : TVariant();
    FPayYear = TVariant();
    int year = 0, month = 0;
    if (TPayrollClosedMonth::RunPeriod(broker, TransAsKey(FPRKey), year, month))
        FPayYear = TVariant(year);
}

// Depends on BeforeGetRecords having filled FPRKey and FPayYear for this request. The base
// properties are added first and these two follow them.
void TDSPRule_SingleType_MultiEmp_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    properties.push_back({ QStringLiteral("PRKey"), FPRKey, true });
    properties.push_back({ QStringLiteral("PayYear"), FPayYear, true });
}

// TDSPRule is a virtual base, so the most derived class has to initialize it; that is why the id
// is passed to it as well as to TDSPRule_Write. checkFields names the fields whose change makes an
// update recalculate, and converter is used for all postings of this rule.
TDSPRule_SingleType_MultiEmp_Write::TDSPRule_SingleType_MultiEmp_Write(const QString& id, QStringList checkFields, TD2P_Class converter)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FCheckFields(std::move(checkFields))
    , FConverter(converter)
{
}

IPayroll_TransPtr TDSPRule_SingleType_MultiEmp_Write::GetPayrollTrans(TDSPDelta& delta) const
{
    return TPayrollTransPosting::Of(FConverter, PayrollDeltaPRKey(delta), delta);
}

// Recalculates one employee for the run in the delta. The employee is a parameter because an
// update may need this for the old and the new one. The month is fetched only because RunPeriod
// returns it with the year. A run without a period is reported with the message for an employee
// missing from the payroll.
void TDSPRule_SingleType_MultiEmp_Write::Recalculate(const IDBConnectionPtr& broker, const TDSPDelta& delta, const QString& employee) const
{
    const int64_t run = PayrollDeltaPRKey(delta);
    int year = 0, month = 0;
    if (!TPayrollClosedMonth::RunPeriod(broker, run, year, month))
        RaiseResString(rc_EmployeeNotFoundInCurrentPayroll, { employee });
    TMY_Payroll_Recalculate_Single_Emp(TDBBroker::New(broker), year, run, employee).Execute();
}

// Checks that each newly entered employee belongs to the run, that is, has a PT_INFO row for it.
// The run key is read once, before the loop, and applied to every row of the delta.
void TDSPRule_SingleType_MultiEmp_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    const QString field = QStringLiteral("Employee");
    const int64_t run = PayrollDeltaPRKey(delta);
    // The loop moves the delta's current row, so its position is kept here and put back at the end
    // for code that goes on using the delta. An empty delta has no row to read or restore.
    const int current = delta.RowCount() > 0 ? delta.Row() : 0;
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        if (delta.Kind() == TUpdateKind::Delete || !delta.HasField(field))
            continue;
        // An insert counts when Employee was assigned, an update only when its value changed.
        // Editing just the amount of an existing row therefore costs no query.
        const bool moved = delta.Kind() == TUpdateKind::Insert ? delta.IsAssigned(field) : delta.IsChanged(field);
        if (!moved)
            continue;
        const QString employee = delta.NewValue(field).AsString();
        auto found = broker->Open(QStringLiteral("SELECT COUNT(AutoKey) FROM PT_INFO WHERE PRKey = ? AND Employee = ?"), { TVariant(run), TVariant(employee) });
        if (found->Field(0)->AsVariant().AsInt64() == 0)
            RaiseResString(rc_EmployeeNotFoundInCurrentPayroll, { employee });
    }
    if (delta.RowCount() > 0)
        delta.SetRow(current);
}

// The posting is stored before the recalculation starts, so the recalculation runs with the new
// transaction in place.
void TDSPRule_SingleType_MultiEmp_Write::DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterInsert(broker, delta, options);
    TPayrollTransPosting::Insert(broker, GetPayrollTrans(delta));
    Recalculate(broker, delta, delta.NewValue(QStringLiteral("Employee")).AsString());
}

void TDSPRule_SingleType_MultiEmp_Write::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterUpdate(broker, delta, options);
    // One transaction object serves both steps. Delete must come first: Insert gives the object a
    // new AutoKey and writes a new row. This happens on every update, even when no checked field
    // changed.
    const auto trans = GetPayrollTrans(delta);
    TPayrollTransPosting::Delete(broker, trans);
    TPayrollTransPosting::Insert(broker, trans);
    // Only a change in one of FCheckFields leads to a recalculation. With Employee and Amount in
    // that list, editing Description alone renews the posting and stops here.
    bool checked = false;
    for (const auto& f : FCheckFields)
        checked = checked || delta.IsChanged(f);
    if (!checked)
        return;
    const QString field = QStringLiteral("Employee");
    // When a row moves from employee E01 to E02, both need new figures: E01 loses the item and E02
    // gains it. This is reached only after the check above, so Employee has to be among
    // FCheckFields for a move on its own to count.
    if (delta.IsChanged(field))
        Recalculate(broker, delta, delta.OldValue(field).AsString());
    Recalculate(broker, delta, delta.Value(field).AsString());
}

// The employee comes from the old value, since a deleted row has no new ones. The posting is
// removed first, so the recalculation runs without it.
void TDSPRule_SingleType_MultiEmp_Write::DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterDelete(broker, delta, options);
    TPayrollTransPosting::Delete(broker, GetPayrollTrans(delta));
    Recalculate(broker, delta, delta.OldValue(QStringLiteral("Employee")).AsString());
}

// ---- Pay-sheet summary postings -------------------------------------------

void TDSPRule_PaySheet_Update::DoDelete(const IDBConnectionPtr& broker, int64_t aPRKey, const QString& aEmployee, const QString& aPIType)
{
    broker->Execute(QStringLiteral("DELETE FROM PT_TRANS WHERE PRKey = ? AND PIType = ? AND Employee = ?"),
        { TVariant(aPRKey), TVariant(aPIType), TVariant(aEmployee) });
}

// aPIType has three uses: it names the delta field holding the amount, it is stored as PIType, and
// it completes the name of the sequence for TransKey, such as PT_TRANS_GP. A new type therefore
// needs a field and a sequence of that name. A missing or null amount is posted as zero, and
// missing text as an empty string.
void TDSPRule_PaySheet_Update::DoPosting(const IDBConnectionPtr& broker, const TDSPDelta& record, const QString& aPIType, int aSign)
{
    const auto text = [&](const char* f) {
        const TVariant v = TransValue(record, QLatin1String(f));
        return v.IsNull() ? QString() : v.AsString();
    };
    const TVariant amount = TransValue(record, aPIType);
    const TVariant run = TransValue(record, QStringLiteral("PRKey"));
    TTableRow row(QStringLiteral("PT_TRANS"));
    row.AddValue(QStringLiteral("AutoKey"), TVariant(broker->NextValue(QStringLiteral("PT_TRANS"))))
        .AddValue(QStringLiteral("TransKey"), TVariant(broker->NextValue(QStringLiteral("PT_TRANS_") + aPIType)))
        .AddValue(QStringLiteral("PRKey"), TVariant(TransAsKey(run)))
        .AddValue(QStringLiteral("Employee"), TVariant(text("Employee")))
        .AddValue(QStringLiteral("Project"), TVariant(text("Project")))
        .AddValue(QStringLiteral("Job"), TVariant(text("Job")))
        .AddValue(QStringLiteral("Task"), TVariant(text("Task")))
        .AddValue(QStringLiteral("PIType"), TVariant(aPIType))
        .AddValue(QStringLiteral("Amount"), TVariant((amount.IsNull() ? Currency() : amount.AsCurrency()) * aSign))
        .AddValue(QStringLiteral("ContribAttr"), TVariant(0));
    broker->Execute(TTableRow2Clause_Insert::Execute(row));
}

// Replaces the five summary postings of one pay-sheet row. The deletes use the old run and
// employee, under which the existing postings were stored, while DoPosting takes new values where
// there are any.
void TDSPRule_PaySheet_Common_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_PaySheet_Update::DoBeforeUpdate(broker, delta, applied, options);
    const int64_t run = TransAsKey(delta.OldValue(QStringLiteral("PRKey")));
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    for (const char* type : { "GP", "GD", "NP" })
        DoDelete(broker, run, employee, QLatin1String(type));
    // GD is stored with its sign turned: with GP 3000, GD 250 and NP 2750 in the row, the postings
    // are 3000, -250 and 2750.
    DoPosting(broker, delta, QStringLiteral("GP"), 1);
    DoPosting(broker, delta, QStringLiteral("GD"), -1);
    DoPosting(broker, delta, QStringLiteral("NP"), 1);
    for (const char* type : { "GN", "AJ" })
        DoDelete(broker, run, employee, QLatin1String(type));
    DoPosting(broker, delta, QStringLiteral("GN"), 1);
    DoPosting(broker, delta, QStringLiteral("AJ"), 1);
}

// Sets the status for the whole pay year and month, not just for this employee or run. When the
// run has no period, nothing is updated.
void TDSPRule_PaySheet_Common_Update::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_PaySheet_Update::DoAfterUpdate(broker, delta, options);
    int year = 0, month = 0;
    if (TPayrollClosedMonth::RunPeriod(broker, TransAsKey(delta.OldValue(QStringLiteral("PRKey"))), year, month))
        broker->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE PayYear = ? AND PayMonth = ?"), { TVariant(year), TVariant(month) });
}

// ---- Item writers ---------------------------------------------------------

QStringList TDSPRule_PI_Update::InsertFields() const
{
    return { QStringLiteral("TransKey"), QStringLiteral("TransDate"), QStringLiteral("EntryDate"), QStringLiteral("PostDate"), QStringLiteral("Employee"),
        QStringLiteral("Project"), QStringLiteral("Job"), QStringLiteral("Task"), QStringLiteral("Description"), QStringLiteral("Amount"),
        QStringLiteral("RowVer") };
}

// The qualified call takes the common list even where a subclass overrides InsertFields. TransKey
// is left out because it identifies the row in the update, and Employee because an update does not
// write it to the item table.
QStringList TDSPRule_PI_Update::UpdateFields() const
{
    QStringList fields = TDSPRule_PI_Update::InsertFields();
    fields.removeAll(QStringLiteral("TransKey"));
    fields.removeAll(QStringLiteral("Employee"));
    return fields;
}

// Writes the item row and then its posting. Both come from the same delta, so TransKey must
// already have its value there.
void TDSPRule_PI_Update::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    TTableRow row(GetTableName());
    // A column the grid does not carry is left to the table.
    for (const auto& f : InsertFields())
        if (delta.HasField(f))
            row.AddValue(f, TransColumnValue(delta, f));
    broker->Execute(TTableRow2Clause_Insert::Execute(row));
    TPayrollTransPosting::Insert(broker, TPayrollTransPosting::Of(GetD2P(), TransAsKey(TransValue(delta, QStringLiteral("PRKey"))), delta));
}

// Makes sure the row still has a posting in this run before anything is written. It looks for the
// old TransKey, under which the posting was stored; run and employee are the new values if set,
// else the old ones. A count of zero is handled as a sheet row that has changed.
void TDSPRule_PI_Update::CheckPostedInRun(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    const IDSPtr posted = broker->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND TransKey = ? AND Employee = ?"),
        { TVariant(TransAsKey(TransValue(delta, QStringLiteral("PRKey")))), delta.OldValue(QStringLiteral("TransKey")), TransValue(delta, QStringLiteral("Employee")) });
    if (posted->Field(0)->AsInt64() == 0)
        TPayrollLocks::RefuseSheetRowChanged(broker, delta);
}

// The posting check comes before the first write, so a refused row has changed neither the item
// table nor PT_TRANS.
void TDSPRule_PI_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    CheckPostedInRun(broker, delta);
    TTableRow row(GetTableName());
    for (const auto& f : UpdateFields())
        if (delta.HasField(f))
            row.AddValue(f, TransColumnValue(delta, f));
    row.AddKey(QStringLiteral("TransKey"), delta.OldValue(QStringLiteral("TransKey")));
    // The builder may return no statement, for instance when there is no column to set, and then
    // the item table is skipped. The posting is renewed either way.
    if (auto sql = TTableRow2Clause_Update::Execute(row))
        broker->Execute(sql);
    const auto trans = TPayrollTransPosting::Of(GetD2P(), TransAsKey(TransValue(delta, QStringLiteral("PRKey"))), delta);
    TPayrollTransPosting::Delete(broker, trans);
    TPayrollTransPosting::Insert(broker, trans);
}

// Where DeleteFromSource is false, the row stays in the item table and only its posting goes.
void TDSPRule_PI_Update::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    CheckPostedInRun(broker, delta);
    if (DeleteFromSource())
        broker->Execute(TTableRow2Clause_Delete::Execute(TTableRow(GetTableName()).AddKey(QStringLiteral("TransKey"), delta.OldValue(QStringLiteral("TransKey")))));
    TPayrollTransPosting::Delete(broker, TPayrollTransPosting::Of(GetD2P(), TransAsKey(TransValue(delta, QStringLiteral("PRKey"))), delta));
}

// Gives the same refusal as a missing posting does in CheckPostedInRun.
void TDSPRule_PI_Update::RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    TPayrollLocks::RefuseSheetRowChanged(broker, delta);
}

// Holds what sets one item type apart, so that the classes below consist of a constructor only.
// insertAdds and updateAdds are the columns the type has beyond the common ones.
TDSPRule_PI_UpdateMember::TDSPRule_PI_UpdateMember(const QString& id, QString piType, QString table, QStringList insertAdds, QStringList updateAdds, bool deleteFromSource)
    : TDSPRule(id)
    , TDSPRule_PI_Update(id)
    , FPIType(std::move(piType))
    , FTable(std::move(table))
    , FInsertAdds(std::move(insertAdds))
    , FUpdateAdds(std::move(updateAdds))
    , FDeleteFromSource(deleteFromSource)
{
}

namespace {
// Takes the list by value, so the shared constant passed in keeps all its entries.
QStringList TransWithout(QStringList fields, const char* field)
{
    fields.removeAll(QLatin1String(field));
    return fields;
}
// Extra columns by item type, in addition to the common ones. As with those, a name must match
// both the delta field and the table column.
const QStringList kWAAdds { "AutoPost", "Code", "WorkUnit", "TimeInMinute", "Uom", "Rate", "ContribAttr" };
const QStringList kALAdds { "AutoPost", "Code", "AllowanceType", "WorkUnit", "TimeInMinute", "Rate", "ContribAttr", "TaxCode" };
const QStringList kOTAdds { "Code", "WorkUnit", "TimeInMinute", "UnitType", "Rate", "PayRate", "ContribAttr" };
const QStringList kCOAdds { "AutoPost", "Code", "Ref1", "Ref2", "WorkUnit", "TimeInMinute", "Rate", "ContribAttr" };
const QStringList kCLAdds { "Code", "Ref1", "Ref2" };
const QStringList kPLAdds { "Code", "LeaveDay", "TimeInMinute", "Rate", "ContribAttr" };
const QStringList kDTAdds { "PayYear", "Arrear", "TaxCategory", "EE_EPFRate", "Wages", "ContribAttr" };
const QStringList kBOAdds { "PayYear", "Arrear", "TaxCategory", "EE_EPFRate", "Rate", "Wages", "ContribAttr" };
// Shared by LO, TP and AD for inserts and updates, and by AA for updates; a column added here
// reaches all four.
const QStringList kRefAdds { "Ref1", "Ref2" };
const QStringList kDEAdds { "AutoPost", "Code", "DeductionType", "DeductionAttr", "WorkUnit", "TimeInMinute", "Rate", "ContribAttr" };
const QStringList kULAdds { "Code", "LeaveDay", "TimeInMinute", "Rate", "ContribAttr", "LeaveDocKey" };
const QStringList kEPFAdds { "AutoPost", "Code", "Rate" };
const QStringList kSOCSOAdds { "AutoPost", "Code", "SocsoType" };
const QStringList kPCAdds { "AutoPost", "TaxCategory" };
const QStringList kCPAdds { "Ref1", "Ref2", "ContribAttr" };
const QStringList kBorneAdds { "AutoPost", "Code", "AllowanceType", "WorkUnit", "Rate", "ContribAttr" };
const QStringList kAAAdds { "Ref1", "Ref2", "Sign", "GroupNo" };
} // namespace

// Leaving AutoPost out of the update list means it is written when the row is inserted and not
// touched by later edits. AL, CO, DE and the borne allowance do the same.
TDSPRule_WA_Update::TDSPRule_WA_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "WA", "PT_WA", kWAAdds, TransWithout(kWAAdds, "AutoPost")) {}
TDSPRule_AL_Update::TDSPRule_AL_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "AL", "PT_AL", kALAdds, TransWithout(kALAdds, "AutoPost")) {}
TDSPRule_OT_Update::TDSPRule_OT_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "OT", "PT_OT", kOTAdds, kOTAdds) {}
TDSPRule_CO_Update::TDSPRule_CO_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "CO", "PT_CO", kCOAdds, TransWithout(kCOAdds, "AutoPost")) {}
// The false at the end keeps the PT_CL row when an item is deleted, so only the posting is
// removed.
TDSPRule_CL_Update::TDSPRule_CL_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "CL", "PT_CL", kCLAdds, kCLAdds, false) {}
TDSPRule_PL_Update::TDSPRule_PL_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "PL", "PT_PL", kPLAdds, kPLAdds) {}
TDSPRule_DT_Update::TDSPRule_DT_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "DT", "PT_DT", kDTAdds, kDTAdds) {}
TDSPRule_BO_Update::TDSPRule_BO_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "BO", "PT_BO", kBOAdds, kBOAdds) {}
TDSPRule_LO_Update::TDSPRule_LO_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "LO", "PT_LO", kRefAdds, kRefAdds) {}
TDSPRule_DE_Update::TDSPRule_DE_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "DE", "PT_DE", kDEAdds, TransWithout(kDEAdds, "AutoPost")) {}
TDSPRule_UL_Update::TDSPRule_UL_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "UL", "PT_UL", kULAdds, kULAdds) {}
TDSPRule_TP_Update::TDSPRule_TP_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "TP", "PT_TP", kRefAdds, kRefAdds) {}
TDSPRule_AD_Update::TDSPRule_AD_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "AD", "PT_AD", kRefAdds, kRefAdds) {}
// EE and ER share the table PT_EP and differ only in item type, which also selects the converter.
// The empty update list limits later edits to the common columns; SE, SR and PC work the same way.
TDSPRule_EE_Update::TDSPRule_EE_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "EE", "PT_EP", kEPFAdds, {}) {}
TDSPRule_ER_Update::TDSPRule_ER_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "ER", "PT_EP", kEPFAdds, {}) {}
TDSPRule_SE_Update::TDSPRule_SE_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "SE", "PT_SO", kSOCSOAdds, {}) {}
TDSPRule_SR_Update::TDSPRule_SR_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "SR", "PT_SO", kSOCSOAdds, {}) {}
TDSPRule_PC_Update::TDSPRule_PC_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "PC", "PT_PC", kPCAdds, {}) {}
TDSPRule_CP_Update::TDSPRule_CP_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "CP", "PT_CP", kCPAdds, kCPAdds) {}
// A second writer for item type AL and table PT_AL, with a shorter list: TimeInMinute and TaxCode
// are not written from here.
TDSPRule_BorneAllowance_Update::TDSPRule_BorneAllowance_Update(const QString& id)
    : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "AL", "PT_AL", kBorneAdds, TransWithout(kBorneAdds, "AutoPost")) {}
// Stores in PT_AD, the table AD uses as well, but posts as AA. Sign and GroupNo are set on insert
// only, since updates use the shorter kRefAdds.
TDSPRule_AA_Update::TDSPRule_AA_Update(const QString& id) : TDSPRule(id), TDSPRule_PI_UpdateMember(id, "AA", "PT_AD", kAAAdds, kRefAdds) {}
