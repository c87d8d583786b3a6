/*
 * Handles the insert, edit and delete of a leave application before each is applied, and mirrors
 * an unpaid one into PT_UL. Each handler first asks Unpaid about the leave type and leaves at once
 * when no unpaid type is involved. It then finds the employee, makes its refusals, and only after
 * them writes the item through a payroll binding. The bindings are opened on the connection of the
 * apply, so both writes share its transaction. FUnpaid carries the answers about types from row to
 * row.
 */
#include "Leave.DSM.Posting.h"

#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Locks.h"
#include "DataSnap.ResStr.h"
#include "Leave.DSM.App.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.ResStr.Leave.h"

namespace {

// The pending item of the application and whether a pay run has written it
// into its transactions; TransKey 0 when the application has none.
bool LeavePostingProcessed(const IDBConnectionPtr& broker, const TVariant& docKey, int64_t& transKey)
{
    // The PIType test belongs in the ON part: in the WHERE it would drop an item that has no
    // PT_TRANS row, and that item would look as if it did not exist. Item 57 without a transaction
    // comes back as 57 with a null AutoKey.
    const IDSPtr r = broker->Open(QStringLiteral("SELECT A.TransKey, B.AutoKey FROM PT_UL A LEFT OUTER JOIN PT_TRANS B ON (A.TransKey = B.TransKey "
                                                 "AND B.PIType = 'UL') WHERE A.LeaveDocKey = ?"),
        { docKey });
    transKey = r->Eof() ? 0 : r->Field(0)->AsInt64();
    // Three outcomes: no item gives transKey 0 and false, a pending item gives its key and false,
    // a processed one gives its key and true.
    return !r->Eof() && !r->Field(1)->IsNull();
}

// postDate alone decides; shownDate only appears in the message. An insert passes the post date
// for both, an edit shows the leave date. The year and month of the message are those IsMonthEnd
// hands back.
void LeavePostingCheckClosed(const IDBConnectionPtr& broker, const QString& employee, const TVariant& postDate, const TVariant& shownDate)
{
    int year = 0, month = 0;
    if (TPayrollClosedMonth::IsMonthEnd(broker, employee, postDate.AsDateTime(), year, month))
        RaiseResString(rc_EmployeePayrollClosed_ApplyUnpaidLeaveIsNotAllowed,
            { employee, TPayrollClosedMonth::ShortMonthName(month), year, TPayrollClosedMonth::ShortDate(shownDate.AsDateTime()) });
}

// The payroll's binding of one pending item, on the apply's connection and
// for the user of the apply.
IBOBindingPtr LeavePostingBinding(const IDBConnectionPtr& broker, const TDSPDelta& delta, int64_t transKey)
{
    // The session is dereferenced just below, so a delta without one has to be refused first.
    if (!delta.Session())
        RaiseAccessDenied(QString::fromLatin1(TDSPRule_LeavePosting::PendingBinding));
    // The requester gets its own copy of the session but wraps the connection passed in, which
    // keeps the item inside the transaction of the application.
    const IDataSnapBrokerPtr requester = TDataSnapBroker::New(broker, std::make_shared<TDataSnapSession>(*delta.Session()));
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, requester, QString::fromLatin1(TDSPRule_LeavePosting::PendingBinding));
    if (!binding)
        RaiseResString(rc_ServiceNotFound, { QString::fromLatin1(TDSPRule_LeavePosting::PendingBinding) });
    // Create passes 0 and appends a record; update and delete pass a stored key and load that
    // record.
    binding->Params().Set(QStringLiteral("TransKey"), TVariant(transKey));
    return binding;
}

// The item's values from the application as it now stands; the employee
// first, so the item's own rules for him run before the figures are set.
void LeavePostingFill(IBO& item, const TDSPDelta& delta, const QString& employee)
{
    const auto value = [&](const char* field) { return TDSPRule::GetFieldValue(delta, QLatin1String(field)); };
    item.SetFieldValue(QStringLiteral("Employee"), TVariant(employee));
    // Two names change on the way: LeaveDate becomes the item's TransDate and LeaveType becomes
    // its Code.
    item.SetFieldValue(QStringLiteral("TransDate"), value("LeaveDate"));
    item.SetFieldValue(QStringLiteral("PostDate"), value("PostDate"));
    item.SetFieldValue(QStringLiteral("Code"), value("LeaveType"));
    item.SetFieldValue(QStringLiteral("Description"), value("Description"));
    item.SetFieldValue(QStringLiteral("LeaveDay"), value("LeaveDay"));
    item.SetFieldValue(QStringLiteral("TimeInMinute"), value("TimeInMinute"));
}

void LeavePostingCreate(const IDBConnectionPtr& broker, const TDSPDelta& delta, const QString& employee, const TVariant& docKey)
{
    const IBOBindingPtr binding = LeavePostingBinding(broker, delta, 0);
    const IBOPtr item = binding->Append();
    LeavePostingFill(*item, delta, employee);
    // This is the link the lookups by LeaveDocKey depend on. Without it a later edit would append
    // a second item and a delete would find none.
    item->SetFieldValue(QStringLiteral("LeaveDocKey"), docKey);
    binding->Save();
}

void LeavePostingUpdate(const IDBConnectionPtr& broker, const TDSPDelta& delta, const QString& employee, const TVariant& docKey)
{
    const IDSPtr r = broker->Open(QStringLiteral("SELECT TransKey FROM PT_UL WHERE LeaveDocKey = ?"), { docKey });
    // An unpaid application kept from before its item existed gets one now:
    // the item is there to follow the application.
    if (r->Eof()) {
        LeavePostingCreate(broker, delta, employee, docKey);
        return;
    }
    const IBOBindingPtr binding = LeavePostingBinding(broker, delta, r->Field(0)->AsInt64());
    // The stored record is loaded before the fill, which then overwrites the shared fields and
    // leaves LeaveDocKey as it was.
    const IBOPtr item = binding->Load();
    LeavePostingFill(*item, delta, employee);
    binding->Save();
}

void LeavePostingDelete(const IDBConnectionPtr& broker, const TDSPDelta& delta, int64_t transKey)
{
    // 0 means LeavePostingProcessed found no item, so the application can be deleted or turned
    // into a paid type with nothing to remove here.
    if (transKey == 0)
        return;
    const IBOBindingPtr binding = LeavePostingBinding(broker, delta, transKey);
    binding->Load();
    binding->Delete();
    binding->Save();
}

} // namespace

// Whatever the type: telling an unpaid one would cost a read per row of a
// batch, and only the employee's own run holds his row.
void TDSPRule_LeavePosting::DoLock(const IDBConnectionPtr&, TDSPDelta& delta, TDSPLocks& locks)
{
    // An edit that moves a row from E01 to E02 asks for both employees; one that keeps the
    // employee may ask for the same code twice.
    locks.Add(QStringLiteral("HR_EMP"), QStringLiteral("Code"), TVariant(LeaveAppEmployeeCode(delta, FCodeFromParam)));
    // The employee the stored application names as well, when the save
    // moves it to another or names another in its parameter.
    if (delta.Kind() != TUpdateKind::Insert && delta.HasField(QStringLiteral("Code")))
        locks.Add(QStringLiteral("HR_EMP"), QStringLiteral("Code"), delta.OldValue(QStringLiteral("Code")));
}

void TDSPRule_LeavePosting::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoBeforeApplyUpdates(broker, delta);
    // A rule object may serve more than one apply, and a type's IsUnpaid can change between them,
    // so no answer is carried over.
    FUnpaid.clear();
}

bool TDSPRule_LeavePosting::Unpaid(const IDBConnectionPtr& broker, const QString& type)
{
    // Outside a transaction nothing holds the answers together, so each call reads afresh. Inside
    // one, 200 rows over 3 types cost 3 reads.
    if (!broker->InTransaction())
        FUnpaid.clear();
    auto it = FUnpaid.constFind(type);
    if (it == FUnpaid.constEnd())
        it = FUnpaid.insert(type, LeaveTypeIsUnpaid(broker, type));
    return *it;
}

void TDSPRule_LeavePosting::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    if (!Unpaid(broker, delta.NewValue(QStringLiteral("LeaveType")).AsString()))
        return;
    const QString employee = LeaveAppEmployeeCode(delta, FCodeFromParam);
    const TVariant post = delta.NewValue(QStringLiteral("PostDate"));
    // Tested before the item is created, so a refused insert has written nothing to PT_UL.
    LeavePostingCheckClosed(broker, employee, post, post);
    LeavePostingCreate(broker, delta, employee, delta.NewValue(QStringLiteral("DocKey")));
}

void TDSPRule_LeavePosting::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // A deleted row is judged by its stored values, here and for the DocKey and PostDate below.
    if (!Unpaid(broker, delta.OldValue(QStringLiteral("LeaveType")).AsString()))
        return;
    const QString employee = LeaveAppEmployeeCode(delta, FCodeFromParam);
    int64_t transKey = 0;
    // Besides the answer, this call fills transKey, which the delete below needs.
    if (LeavePostingProcessed(broker, delta.OldValue(QStringLiteral("DocKey")), transKey))
        RaiseResString(rc_UnpaidLeaveAlreadyProcessed_DeleteIsNotAllowed,
            { TPayrollClosedMonth::ShortDate(delta.OldValue(QStringLiteral("PostDate")).AsDateTime()), employee });
    LeavePostingDelete(broker, delta, transKey);
}

void TDSPRule_LeavePosting::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    const QString type = QStringLiteral("LeaveType");
    const bool typeChanged = delta.IsChanged(type);
    const bool oldUnpaid = Unpaid(broker, delta.OldValue(type).AsString());
    // An unchanged type reuses the first answer. Both sides matter, because an edit can bring an
    // item into being or end it.
    const bool newUnpaid = typeChanged ? Unpaid(broker, delta.NewValue(type).AsString()) : oldUnpaid;
    if (!oldUnpaid && !newUnpaid)
        return;
    const QString employee = LeaveAppEmployeeCode(delta, FCodeFromParam);
    const TVariant docKey = delta.OldValue(QStringLiteral("DocKey"));
    int64_t transKey = 0;
    // Runs for every edit with an unpaid side, so a processed item also stops a switch to a paid
    // type.
    if (LeavePostingProcessed(broker, docKey, transKey))
        RaiseResString(rc_UnpaidLeaveAlreadyProcessed_EditIsNotAllowed,
            { TPayrollClosedMonth::ShortDate(delta.OldValue(QStringLiteral("LeaveDate")).AsDateTime()), employee });
    const QString post = QStringLiteral("PostDate");
    if (delta.IsChanged(post) && !delta.NewValue(post).IsNull())
        LeavePostingCheckClosed(broker, employee, delta.NewValue(post), GetFieldValue(delta, QStringLiteral("LeaveDate")));
    // Unpaid to unpaid rewrites the item, paid to unpaid creates it, and unpaid to paid deletes
    // the one found above. Paid to paid has already returned.
    if (oldUnpaid && newUnpaid)
        LeavePostingUpdate(broker, delta, employee, docKey);
    else if (newUnpaid)
        LeavePostingCreate(broker, delta, employee, docKey);
    else
        LeavePostingDelete(broker, delta, transKey);
}
