/*
 * Keeps the two halves of a salary advance and the loan ledger in step with the pay rows being
 * written. An advance row gets a partner in PT_AD under the same GroupNo with the amount negated;
 * an update or delete carries over to the partner unless a pay run has already taken the group.
 * The check rules refuse rows by year, sign or closed month, and refuse by raising, so the write
 * does not go on. The loan rules undo or amend the HR_LO_TRANS entry behind a repayment and reopen
 * its schedule line. The overrides call their base class first and then do their own work.
 */
#include "Payroll.DSPRule.Advance.h"

#include <set>

#include "DataSnap.TableRow.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// First year for which advances are accepted, used both for a row's post date and for the pay year
// of a run.
constexpr int kFirstAdvanceYear = 2009;

// Gives a null for a field the delta does not carry, so callers need only one null test for a
// missing field and an empty one.
TVariant AdvanceValue(const TDSPDelta& delta, const char* field)
{
    const QString name = QLatin1String(field);
    return delta.HasField(name) ? delta.Value(name) : TVariant();
}

// Reads a key through its text, so an integer or a string variant will do: " 42 " gives 42, while
// null or "abc" gives 0.
int64_t AdvanceKey(const TVariant& v)
{
    if (v.IsNull())
        return 0;
    bool ok = false;
    const qint64 key = v.AsString().trimmed().toLongLong(&ok);
    return ok ? key : 0;
}

// Fields the partner row shares with the advance. PostDate, Amount, Sign and GroupNo are left out
// because the posting rule works them out or sets them itself.
const char* const kAdvanceCopied[] = { "EntryDate", "TransDate", "Employee", "Project", "Job", "Task", "Description", "Ref1", "Ref2" };

} // namespace

// ---- Advance and its partner ----------------------------------------------

TDateTime TDSPRule_AdvancePaid_Posting::CalculatePayrollMonthEndDate(const IDBConnectionPtr& broker, const TDateTime& date)
{
    // The cut-off day comes from the run with the highest PRKey among those up to the date's
    // month, so a month without a run of its own borrows an earlier run's day. Year and month are
    // compared as one number: March 2024 is 2024 * 100 + 3 = 202403. With no such run, or a null
    // day, 31 stands, which makes the range the calendar month.
    const int y = date.Year(), m = date.Month();
    int cutOff = 31;
    auto r = broker->Open(QStringLiteral("SELECT CutOffDay FROM PT_PROCESS WHERE PayYear * 100 + PayMonth <= ? ORDER BY PRKey DESC ROWS 1"),
        { TVariant(y * 100 + m) });
    if (!r->Eof() && !r->Field(0)->IsNull())
        cutOff = r->Field(0)->AsVariant().AsInteger();
    TDateTime start, end;
    TPayrollClosedMonth::PayMonthRange(y, m, cutOff, start, end);
    return end;
}

bool TDSPRule_AdvancePaid_Posting::IsProcessed(const IDBConnectionPtr& broker, int64_t groupNo)
{
    // A group counts as processed once a PT_TRANS row of type AD points at one of its PT_AD rows.
    // The join covers the whole group, so it does not matter which half the run picked up.
    auto r = broker->Open(QStringLiteral("SELECT COUNT(B.AutoKey) FROM PT_AD A JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = 'AD' "
                                         "WHERE A.GroupNo = ?"),
        { TVariant(groupNo) });
    return r->Field(0)->AsVariant().AsInt64() > 0;
}

// Writes the partner before the advance itself is stored. With a cut-off day of 31, an advance of
// 500 posted on 10 March gets a partner of -500 with Sign -1, posted on 31 March.
void TDSPRule_AdvancePaid_Posting::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    TTableRow partner(QStringLiteral("PT_AD"));
    // The partner is a row of its own and needs its own key; GroupNo is what ties the two
    // together.
    partner.AddValue(QStringLiteral("TransKey"), TVariant(broker->NextValue(QStringLiteral("PT_AD"))));
    for (const char* f : kAdvanceCopied)
        partner.AddField(delta, QLatin1String(f));
    // A null amount stays null in the partner rather than turning into a zero.
    const TVariant amount = delta.NewValue(QStringLiteral("Amount"));
    partner.AddValue(QStringLiteral("PostDate"), TVariant(CalculatePayrollMonthEndDate(broker, delta.NewValue(QStringLiteral("PostDate")).AsDateTime())))
        .AddValue(QStringLiteral("Amount"), amount.IsNull() ? TVariant() : TVariant(amount.AsCurrency() * -1))
        .AddValue(QStringLiteral("Sign"), TVariant(-1))
        .AddValue(QStringLiteral("GroupNo"), delta.NewValue(QStringLiteral("GroupNo")));
    broker->Execute(TTableRow2Clause_Insert::Execute(partner));
}

void TDSPRule_AdvancePaid_Posting::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // The old group number is the one the stored partner is still filed under, so it serves both
    // for the processed check and for finding the partner.
    const TVariant group = delta.OldValue(QStringLiteral("GroupNo"));
    // Has to come before the partner is touched: once a run holds the deduction, changing either
    // half would put the advance at odds with the pay sheet.
    if (IsProcessed(broker, AdvanceKey(group)))
        RaiseResString(rc_AdvanceDeductAlreadyProcessed_EditIsNotAllowed);
    TTableRow partner(QStringLiteral("PT_AD"));
    for (const char* f : kAdvanceCopied)
        partner.AddField(delta, QLatin1String(f));
    const TVariant amount = AdvanceValue(delta, "Amount");
    partner.AddValue(QStringLiteral("PostDate"), TVariant(CalculatePayrollMonthEndDate(broker, AdvanceValue(delta, "PostDate").AsDateTime())))
        .AddValue(QStringLiteral("Amount"), amount.IsNull() ? TVariant() : TVariant(amount.AsCurrency() * -1))
        .AddValue(QStringLiteral("Sign"), TVariant(-1))
        .AddKey(QStringLiteral("GroupNo"), group)
        .AddCondition(std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("TransKey"), SQLParam(delta.OldValue(QStringLiteral("TransKey")))));
    broker->Execute(TTableRow2Clause_Update::Execute(partner));
}

void TDSPRule_AdvancePaid_Posting::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TVariant group = delta.OldValue(QStringLiteral("GroupNo"));
    // Same guard as for an update, made before any row is removed.
    if (IsProcessed(broker, AdvanceKey(group)))
        RaiseResString(rc_AdvanceDeductAlreadyProcessed_DeleteIsNotAllowed);
    TTableRow partner(QStringLiteral("PT_AD"));
    // Removes the rest of the group and leaves the advance's own row to the delete that is under
    // way.
    partner.AddKey(QStringLiteral("GroupNo"), group)
        .AddCondition(std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("TransKey"), SQLParam(delta.OldValue(QStringLiteral("TransKey")))));
    broker->Execute(TTableRow2Clause_Delete::Execute(partner));
}

// ---- Checks of advance rows ------------------------------------------------

namespace {
void AdvanceCheckPostDate(const TDSPDelta& delta)
{
    const TVariant post = AdvanceValue(delta, "PostDate");
    // A null post date passes. 31 December 2008 is refused, 1 January 2009 is accepted.
    if (!post.IsNull() && post.AsDateTime().DateOnly() < TDateTime::EncodeDate(kFirstAdvanceYear, 1, 1))
        RaiseResString(rc_AdvancePayNotImplementedForYear, { post.AsDateTime().Year() });
}

void AdvanceCheckSign(const TDSPDelta& delta)
{
    const TVariant sign = AdvanceValue(delta, "Sign");
    // The row a user enters must be the paying half, Sign 1; a missing sign is refused as well.
    // The -1 half is written straight to the database by the posting rule.
    if (sign.IsNull() || sign.AsInteger() != 1)
        RaiseResString(rc_SignMustBeEqualTo, { 1 });
}
} // namespace

void TDSPRule_AdvancePaid_CheckPostDate::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    AdvanceCheckPostDate(delta);
}

void TDSPRule_AdvancePaid_CheckPostDate::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    AdvanceCheckPostDate(delta);
}

void TDSPRule_AdvancePaid_CheckSign::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    AdvanceCheckSign(delta);
}

void TDSPRule_AdvancePaid_CheckSign::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    AdvanceCheckSign(delta);
}

void TDSPRule_AdvancePaid_Processed_CheckPayYear::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    int year = 0, month = 0;
    // Here the year tested is the pay year of the run the row belongs to, not the year of a post
    // date.
    TPayrollClosedMonth::RunPeriod(broker, PayrollDeltaPRKey(delta), year, month);
    if (year < kFirstAdvanceYear)
        RaiseResString(rc_AdvancePayNotImplementedForYear, { year });
}

void TDSPRule_AdvancePaid_CheckMonthEnd::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // A pay-sheet row carries its run in its own PRKey; otherwise the shared helper finds the run
    // from the delta.
    const int64_t run = FPaySheet ? AdvanceKey(delta.NewValue(QStringLiteral("PRKey"))) : PayrollDeltaPRKey(delta);
    int year = 0, month = 0;
    // Without a run there is no pay month to be closed, so the row is let through.
    if (!TPayrollClosedMonth::RunPeriod(broker, run, year, month))
        return;
    const QString employee = delta.NewValue(QStringLiteral("Employee")).AsString();
    // Closed is judged for the one employee: a month-end run of that month that does not hold them
    // does not block the insert. Refuse does not return.
    if (TPayrollClosedMonth::IsClosed(broker, employee, year, month))
        TPayrollClosedMonth::Refuse(rc_EmployeePayrollClosed_InsertAdvancePayIsNotAllowed, employee, year, month);
}

// Shows the deduction half as a positive figure: a stored -500 is read as 500. Only the data set
// handed out is changed, and a null amount is left alone.
void TDSPRule_Amount_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    const auto amount = source.FindField(QStringLiteral("Amount"));
    if (amount && !amount->IsNull())
        dest.SetValue(QStringLiteral("Amount"), TVariant(amount->AsCurrency() * -1));
}

// ---- Loans ---------------------------------------------------------------

void TDSPRule_Loan_Posting::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TVariant entry = delta.HasField(QStringLiteral("HR_LO_TransNo")) ? delta.OldValue(QStringLiteral("HR_LO_TransNo")) : TVariant();
    // A repayment with no ledger entry has nothing to undo.
    if (entry.IsNull())
        return;
    // The schedule number is held only by the ledger entry here, so it has to be read before that
    // entry is deleted.
    auto r = broker->Open(QStringLiteral("SELECT HR_LO_ScheduleNo FROM HR_LO_TRANS WHERE AutoKey = ?"), { entry });
    std::vector<TVariant> schedules;
    for (; !r->Eof(); r->Next())
        schedules.push_back(r->Field(0)->AsVariant());
    // The key should match one row; the check also guards the use of schedules.front() below,
    // which needs a non-empty list.
    TESSALY_ASSERT(schedules.size() == 1, "A pay-sheet loan repayment without exactly one ledger entry");
    broker->Execute(TTableRow2Clause_Delete::Execute(TTableRow(QStringLiteral("HR_LO_TRANS")).AddKey(QStringLiteral("AutoKey"), entry)));
    // With the entry gone the instalment is owed again, so it goes back to unpaid.
    broker->Execute(TTableRow2Clause_Update::Execute(
        TTableRow(QStringLiteral("HR_LO_SCHEDULE")).AddValue(QStringLiteral("IsPaid"), TVariant(0)).AddKey(QStringLiteral("AutoKey"), schedules.front())));
}

void TDSPRule_Loan_Posting::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // The stored entry number is used, so the ledger row is found under the link the database
    // still holds.
    const TVariant entry = delta.HasField(QStringLiteral("HR_LO_TransNo")) ? delta.OldValue(QStringLiteral("HR_LO_TransNo")) : TVariant();
    if (entry.IsNull())
        return;
    TTableRow row(QStringLiteral("HR_LO_TRANS"));
    // The repayment amount is kept in the ledger's CR column; the other fields have the same name
    // on both sides.
    row.AddField(delta, QStringLiteral("TransDate")).AddField(delta, QStringLiteral("Ref1")).AddField(delta, QStringLiteral("Ref2"))
        .AddField(delta, QStringLiteral("Amount"), QStringLiteral("CR")).AddKey(QStringLiteral("AutoKey"), entry);
    // The clause may come back empty, in which case there is nothing to send.
    if (auto sql = TTableRow2Clause_Update::Execute(row))
        broker->Execute(sql);
}

// Takes back the loan repayments of one pay run, for one employee or, when FEmployee is empty, for
// the whole run. For each repayment it removes the pay transaction, the PT_LO row and the ledger
// entry, then marks the schedule line unpaid and the loan active.
void TDSPRule_Delete_Loan_Repayment_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const int64_t run = AdvanceKey(delta.OldValue(QStringLiteral("PRKey")));
    QString sql = QStringLiteral("SELECT B.AutoKey, A.TransKey, A.Employee, A.HR_LO_TransNo, C.HR_LO_ScheduleNo, C.ParentKey "
                                 "FROM PT_LO A JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PRKey = ? AND B.PIType = 'LO' "
                                 "JOIN HR_LO_TRANS C ON C.AutoKey = A.HR_LO_TransNo WHERE A.HR_LO_TransNo IS NOT NULL");
    TDBParams params { TVariant(run) };
    if (!FEmployee.isEmpty()) {
        sql += QStringLiteral(" AND A.Employee = ?");
        params.Add(TVariant(FEmployee));
    }
    // Statements are gathered first and run after the read has ended, since they delete rows from
    // the very tables the query joins.
    auto statements = TSQLClauses::New();
    std::set<int64_t> loans;
    for (auto r = broker->Open(sql, params); !r->Eof(); r->Next()) {
        const auto v = [&](int i) { return r->Field(i)->AsVariant(); };
        statements->Add(TTableRow2Clause_Delete::Execute(TTableRow(QStringLiteral("PT_TRANS")).AddKey(QStringLiteral("AutoKey"), v(0))));
        statements->Add(TTableRow2Clause_Delete::Execute(TTableRow(QStringLiteral("PT_LO")).AddKey(QStringLiteral("TransKey"), v(1))));
        statements->Add(TTableRow2Clause_Delete::Execute(TTableRow(QStringLiteral("HR_LO_TRANS")).AddKey(QStringLiteral("AutoKey"), v(3))));
        statements->Add(TTableRow2Clause_Update::Execute(
            TTableRow(QStringLiteral("HR_LO_SCHEDULE")).AddValue(QStringLiteral("IsPaid"), TVariant(0)).AddKey(QStringLiteral("AutoKey"), v(4))));
        // Several repayments in a run may belong to one loan, and the set lets the loan be
        // reopened once. The IsActive = 0 key limits the update to a loan that is inactive, so an
        // active one is not rewritten.
        if (loans.insert(v(5).AsInt64()).second)
            statements->Add(TTableRow2Clause_Update::Execute(TTableRow(QStringLiteral("HR_LO"))
                                                                  .AddValue(QStringLiteral("IsActive"), TVariant(1))
                                                                  .AddKey(QStringLiteral("IsActive"), TVariant(0))
                                                                  .AddKey(QStringLiteral("AutoKey"), v(5))));
    }
    for (int i = 0; i < statements->Count(); ++i)
        broker->Execute(statements->Get(i));
}

void TDSPRule_Delete_Loan_Repayment_Multi_Employee_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // An empty employee code leaves out the employee condition, so the repayments of the whole run
    // go.
    TDSPRule_Delete_Loan_Repayment_Write(ID(), QString()).DoBeforeDelete(broker, delta, applied, options);
}

void TDSPRule_Delete_Loan_Repayment_Single_Employee_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // Takes the employee from the row being deleted and narrows the same work to that person.
    TDSPRule_Delete_Loan_Repayment_Write(ID(), delta.OldValue(QStringLiteral("Employee")).AsString()).DoBeforeDelete(broker, delta, applied, options);
}
