/*
 * Turns each edited leave type of a grid row into at most one statement on LV_ENTITLE, and hands
 * the deletion of a year to the entitlement processor. The year goes out as a property on the read
 * and must come back among the delta's optional parameters before a save writes anything. For each
 * type, the update rule works out the days as they stand after the edit. A stored row or none, and
 * days or none, then decide between insert, update, delete and nothing. New keys and versions are
 * put back into the delta, so that a later edit starts from the row as it is now.
 */
#include "Leave.DSM.Entitle.h"

#include "App.ResStr.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "DataSnap.TableRow.h"
#include "Leave.Entitlement.DB.h"
#include "Leave.Entitlement.Grid.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Locks.h"
#include "Values.h"
#include "Payroll.Reach.h"

namespace {

const QString kEntitleTable = QStringLiteral("LV_ENTITLE");

// A cleared cell counts as 0 days, so clearing a cell and typing 0 in it have the same effect.
TBcd EntitleDays(const TVariant& v)
{
    return v.IsNull() ? TBcd() : v.AsBcd();
}

QString EntitleBase64(const TDBParams& params, const QString& name)
{
    // The text is encoded as UTF-8 first, so characters outside Latin-1 survive. Base64 itself is
    // plain ASCII, which makes fromLatin1 lossless. A missing parameter gives a null string.
    const TVariant* v = params.Find(name);
    return v ? QString::fromLatin1(v->AsString().toUtf8().toBase64()) : QString();
}

// Raised when a guarded statement touches no row, or when an insert meets a row that is already
// there.
[[noreturn]] void EntitleChangedByOtherUser()
{
    RaiseResString(rc_TheRecordHasBeenChangedByOtherUser);
}

// The row of the cell's employee, type and year, with the version the
// client read (a row that never had one reads as 0).
TTableRow& EntitleRowOf(TTableRow& row, int64_t transNo, int32_t year, const QString& code, const QString& leaveType, int32_t rowVer)
{
    // TransNo comes from the client's delta. With employee, type and year beside it, a key that
    // belongs to another employee's row matches nothing.
    row.AddKey(QStringLiteral("TransNo"), transNo)
        .AddKey(QStringLiteral("EntitleYear"), year)
        .AddKey(QStringLiteral("Code"), code)
        .AddKey(QStringLiteral("LeaveType"), leaveType);
    // In SQL a NULL never equals 0, so a version read as 0 has to be looked for both ways.
    if (rowVer == 0) {
        auto zero = std::make_shared<TSQLOrBooleanExpr>();
        zero->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("RowVer"), TValueInteger::New(0)));
        zero->Add(std::make_shared<TSQLNullPredicate>(QStringLiteral("RowVer")));
        row.AddCondition(zero);
    } else {
        row.AddCondition(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("RowVer"), TValueInteger::New(rowVer)));
    }
    return row;
}

} // namespace

void TDSPRule_LeaveEntitle_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params,
    std::vector<TDSPProperty>& properties)
{
    const TVariant* year = params.Find(QStringLiteral("Year"));
    // A request without a year still sends the property, as null; the update rule then refuses the
    // changes.
    properties.push_back({ QStringLiteral("Year"), year ? *year : TVariant(), true });
    properties.push_back({ QStringLiteral("Fields_Idx"), EntitleBase64(dataSet->Params(), QStringLiteral("Fields_Idx")), true });
    properties.push_back({ QStringLiteral("BF_Idx"), EntitleBase64(dataSet->Params(), QStringLiteral("BF_Idx")), true });
}

// Example: a row read with 14 days, 2 brought forward and RowVer 3 has its days changed to 16. The
// update looks for RowVer 3 and stores 16, 2 and RowVer 4. A second client still holding 3 then
// matches no row and is refused. Setting both cells to 0 deletes the row instead.
void TDSPRule_LeaveEntitle_Update::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    const TVariant* yearParam = delta.OptionalParams().Find(QStringLiteral("Year"));
    TESSALY_ASSERT(yearParam && !yearParam->IsNull(), "The entitlement grid's changes come without their year");
    const int32_t year = yearParam->AsInteger();
    // The old value is the employee the row was read for, so an edited Code cannot move the days
    // to someone else.
    const QString code = delta.OldValue(QStringLiteral("Code")).AsString();

    for (const TLVEntitleGridType& t : TLVEntitleGrid::Types(*broker)) {
        // A type made entitled after the grid was read has no cells in it.
        if (!delta.HasField(t.Days) || !delta.HasField(t.TransNo) || !delta.HasField(t.RowVer))
            continue;
        const bool hasBF = !t.BFDays.isEmpty() && delta.HasField(t.BFDays);
        const bool daysChanged = delta.IsChanged(t.Days);
        const bool bfChanged = hasBF && delta.IsChanged(t.BFDays);
        // An untouched type is left out altogether, its version included, so another user's change
        // to a different type of the same employee does not refuse this save.
        if (!daysChanged && !bfChanged)
            continue;
        const int64_t transNo = delta.OldValue(t.TransNo).IsNull() ? 0 : delta.OldValue(t.TransNo).AsInt64();
        const int32_t rowVer = delta.OldValue(t.RowVer).IsNull() ? 0 : delta.OldValue(t.RowVer).AsInteger();
        // The cells as they are after the edit. A row is inserted only where
        // there is none: a cell of brought-forward days typed on a type
        // without a row inserts the row with 0 days.
        const TBcd days = daysChanged ? EntitleDays(delta.NewValue(t.Days)) : (transNo != 0 ? EntitleDays(delta.OldValue(t.Days)) : TBcd());
        const TBcd bf = !hasBF ? TBcd() : (bfChanged ? EntitleDays(delta.NewValue(t.BFDays)) : EntitleDays(delta.OldValue(t.BFDays)));
        const bool empty = days.IsZero() && bf.IsZero();

        if (transNo == 0) {
            // A 0 typed where no row exists stores nothing and uses up no key.
            if (empty)
                continue;
            const int64_t key = broker->NextValue(QStringLiteral("LV_Entitle"));
            TTableRow row(kEntitleTable);
            row.AddValue(QStringLiteral("TransNo"), key)
                .AddValue(QStringLiteral("EntitleYear"), year)
                .AddValue(QStringLiteral("Code"), code)
                .AddValue(QStringLiteral("LeaveType"), t.LeaveType)
                .AddValue(QStringLiteral("BFDays"), bf)
                .AddValue(QStringLiteral("Days"), days)
                .AddValue(QStringLiteral("RowVer"), 0);
            try {
                broker->Execute(TTableRow2Clause_Insert::Execute(row));
            } catch (const EDBError& e) {
                // Another user gave the employee a row of the type since the
                // grid was read.
                if (e.IsUniqueViolation())
                    EntitleChangedByOtherUser();
                throw;
            }
            // If TransNo stayed 0, the next edit of this type would try a second insert and be
            // refused as a duplicate.
            delta.SetNewValue(t.TransNo, key);
            delta.SetNewValue(t.RowVer, 0);
        } else if (empty) {
            TTableRow row(kEntitleTable);
            if (broker->Execute(TTableRow2Clause_Delete::Execute(EntitleRowOf(row, transNo, year, code, t.LeaveType, rowVer))) == 0)
                EntitleChangedByOtherUser();
            // With the key back at 0, days typed later insert a fresh row.
            delta.SetNewValue(t.TransNo, int64_t(0));
            delta.SetNewValue(t.RowVer, 0);
        } else {
            TTableRow row(kEntitleTable);
            // A type that brings nothing forward leaves the row's stored
            // brought-forward days as they are.
            if (hasBF)
                row.AddValue(QStringLiteral("BFDays"), bf);
            // The statement matches only while the stored version is the one read, so adding 1 to
            // the client's value is adding 1 to the stored one. A NULL version becomes 1.
            row.AddValue(QStringLiteral("Days"), days).AddValue(QStringLiteral("RowVer"), rowVer + 1);
            if (broker->Execute(TTableRow2Clause_Update::Execute(EntitleRowOf(row, transNo, year, code, t.LeaveType, rowVer))) == 0)
                EntitleChangedByOtherUser();
            delta.SetNewValue(t.RowVer, rowVer + 1);
        }
    }
    // The keys and versions set in the delta above have to reach the client, whose next save is
    // matched against them.
    options |= kDSPPropagateChanges;
}

TDSPAccess TDSM_LeaveEntitle::Access() const
{
    const QString right = QString::fromUtf16(ar_Leave_Application);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeeRows(QString(), QStringLiteral("Code"))
        .ReadsToo(PayrollLeaveReach())
        .WritesToo(PayrollLeaveReach().Keeps({ QStringLiteral("LV_ENTITLE_CALC") }));
}

void TDSM_LeaveEntitle::DoCreateServices(IDSPRules& rules)
{
    // Inserts and deletes are turned away by rules of their own, which is why the update rule
    // handles updates only. It runs its own statements and leaves the applied flag alone; the
    // manual-applied rule is registered after it.
    rules.Add(std::make_shared<TDSPRule_LeaveEntitle_GetProperties>());
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    rules.Add(std::make_shared<TDSPRule_LeaveEntitle_Update>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
    rules.Add(std::make_shared<TDSPRule_ReadOnlyField>(QString(), QStringLiteral("Code")));
    rules.Add(std::make_shared<TDSPRule_ReadOnlyField>(QString(), QStringLiteral("Name")));
}

void TDSPRule_Delete_LeaveEntitle_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    // The session's employee view goes along to limit which rows are deleted. Without a session an
    // empty view is passed.
    const TDataSnapSession* session = delta.Session();
    TLVEntitlementProcessor_DB::DeleteYear(*broker, delta.OldValue(QStringLiteral("EntitleYear")).AsInteger(), session ? session->EmployeeView() : QString());
}

TDSPAccess TDSM_Delete_LeaveEntitle::Access() const
{
    const QString right = QString::fromUtf16(ar_Leave_Entitlement_Processor);
    // The deleted record carries a year rather than an employee, so the limit to the user's
    // employees rests on the view the write rule passes to DeleteYear.
    return TDSPAccess::Rights({ right }, { right })
        .EmployeesByRules(QStringLiteral("the year's entitlements of the employees the user may work with"))
        .ReadsToo(PayrollLeaveReach())
        .WritesToo(PayrollLeaveReach().Keeps({ QStringLiteral("LV_ENTITLE"), QStringLiteral("LV_ENTITLE_CALC") }));
}

void TDSM_Delete_LeaveEntitle::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_LeaveEntitle_Write>());
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}
