/*
 * Checks unpaid leave rows and mirrors them into the leave table LV_APP. Two rules run before an
 * insert or update and refuse a leave type outside the employee's leave group or a row without
 * leave days. The posting rule runs after the write and keeps one LV_APP row per unpaid leave row.
 * LeaveDocKey in PT_UL links the two: the insert creates it, and update and delete find the LV_APP
 * row by its old value and do nothing when it is null.
 */
#include "Payroll.DSPRule.UnpaidLeave.h"

#include "DataSnap.TableRow.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// A field the delta does not carry reads as null, so the checks see it as empty and the insert
// into LV_APP writes null for it.
TVariant UnpaidValue(const TDSPDelta& delta, const char* field)
{
    const QString name = QLatin1String(field);
    return delta.HasField(name) ? delta.Value(name) : TVariant();
}

// PT_UL column to LV_APP column.
const std::pair<const char*, const char*> kUnpaidMirror[] = {
    { "Employee", "Code" },
    { "TransDate", "LeaveDate" },
    { "PostDate", "PostDate" },
    { "Description", "Description" },
    { "Code", "LeaveType" },
    { "LeaveDay", "LeaveDay" },
    { "TimeInMinute", "TimeInMinute" },
};

// The leave type must be listed in LV_GROUP_DTL for the group the employee has in HR_EMP. An
// unknown employee or one without a group joins to nothing, so the count is 0 and the row is
// refused with the same message.
void UnpaidCheckCode(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    const QString employee = UnpaidValue(delta, "Employee").AsString();
    const QString type = UnpaidValue(delta, "Code").AsString();
    auto r = broker->Open(QStringLiteral("SELECT COUNT(B.LeaveType) FROM HR_EMP A JOIN LV_GROUP_DTL B ON A.LeaveGroup = B.Code "
                                         "WHERE A.Code = ? AND B.LeaveType = ?"),
        { TVariant(employee), TVariant(type) });
    if (r->Field(0)->AsVariant().AsInt64() == 0)
        RaiseResString(rc_CodeTypeNotFoundInEmployeeLeaveGroup, { type, employee });
}

void UnpaidCheckLeaveDay(const TDSPDelta& delta)
{
    // No days at all counts as none.
    const TVariant days = UnpaidValue(delta, "LeaveDay");
    // The null test has to come first, so that only a real value is read as a number: null and
    // 0.00 are refused, 0.5 passes.
    if (days.IsNull() || days.AsBcd().IsZero())
        RaiseResString(rc_LeaveDayZeroIsNotAllowed);
}

} // namespace

void TDSPRule_UnpaidLeave_CheckCode::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    UnpaidCheckCode(broker, delta);
}

// Runs on every update, even if neither Employee nor Code was edited, so a row is refused once its
// type has left the employee's group.
void TDSPRule_UnpaidLeave_CheckCode::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    UnpaidCheckCode(broker, delta);
}

void TDSPRule_UnpaidLeave_CheckLeaveDay::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    UnpaidCheckLeaveDay(delta);
}

void TDSPRule_UnpaidLeave_CheckLeaveDay::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    UnpaidCheckLeaveDay(delta);
}

void TDSPRule_UnpaidLeave_Posting::DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterInsert(broker, delta, options);
    // The key is drawn up front because it goes into both tables and back into the delta.
    const int64_t doc = broker->NextValue(QStringLiteral("LV_APP"));
    TTableRow app(QStringLiteral("LV_APP"));
    app.AddValue(QStringLiteral("DocKey"), TVariant(doc));
    // Mind the two meanings of Code: in LV_APP it holds the employee, while Code from PT_UL goes
    // to LeaveType.
    for (const auto& [from, to] : kUnpaidMirror)
        app.AddValue(QLatin1String(to), UnpaidValue(delta, from));
    broker->Execute(TTableRow2Clause_Insert::Execute(app));
    // The link is stored only after the LV_APP row exists. PT_UL is found by the new TransKey, so
    // that must have been assigned by now.
    broker->Execute(TTableRow2Clause_Update::Execute(TTableRow(QStringLiteral("PT_UL"))
                                                         .AddValue(QStringLiteral("LeaveDocKey"), TVariant(doc))
                                                         .AddKey(QStringLiteral("TransKey"), delta.NewValue(QStringLiteral("TransKey")))));
    // PT_UL was changed by a separate statement, so the delta has to be given the key too. It is
    // also marked as a returned value, and the option asks for the changes to be passed back.
    delta.SetNewValue(QStringLiteral("LeaveDocKey"), TVariant(doc));
    delta.SetReturned(QStringLiteral("LeaveDocKey"), TVariant(doc));
    options |= kDSPPropagateChanges;
}

void TDSPRule_UnpaidLeave_Posting::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterUpdate(broker, delta, options);
    const TVariant doc = delta.HasField(QStringLiteral("LeaveDocKey")) ? delta.OldValue(QStringLiteral("LeaveDocKey")) : TVariant();
    if (doc.IsNull())
        return;
    TTableRow app(QStringLiteral("LV_APP"));
    // AddField gets the delta itself and both column names, unlike the insert, which passes plain
    // values. If no statement results, LV_APP is left alone.
    for (const auto& [from, to] : kUnpaidMirror)
        app.AddField(delta, QLatin1String(from), QLatin1String(to));
    app.AddKey(QStringLiteral("DocKey"), doc);
    if (auto sql = TTableRow2Clause_Update::Execute(app))
        broker->Execute(sql);
}

void TDSPRule_UnpaidLeave_Posting::DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    TDSPRule_Write::DoAfterDelete(broker, delta, options);
    const TVariant doc = delta.HasField(QStringLiteral("LeaveDocKey")) ? delta.OldValue(QStringLiteral("LeaveDocKey")) : TVariant();
    if (doc.IsNull())
        return;
    // The LV_APP row is kept, not deleted: employee and leave type are overwritten with the
    // deleted marker, days and minutes become zero, and Cloud_AutoKey is cleared. A query on
    // LV_APP can therefore still meet such rows.
    broker->Execute(TTableRow2Clause_Update::Execute(TTableRow(QStringLiteral("LV_APP"))
                                                         .AddValue(QStringLiteral("Code"), TVariant(kPayrollDeletedMarker))
                                                         .AddValue(QStringLiteral("LeaveType"), TVariant(kPayrollDeletedMarker))
                                                         .AddValue(QStringLiteral("LeaveDay"), TVariant(TBcd()))
                                                         .AddValue(QStringLiteral("TimeInMinute"), TVariant(TBcd()))
                                                         .AddValue(QStringLiteral("Cloud_AutoKey"), TVariant())
                                                         .AddKey(QStringLiteral("DocKey"), doc)));
}
