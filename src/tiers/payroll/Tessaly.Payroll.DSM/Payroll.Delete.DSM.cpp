/*
 * Deletes pay runs, or one employee's part of a run, when a client deletes the matching row, and
 * can compute a month-end employee again. The base module fixes the order in which the rules are
 * added, and its virtual slots let a derived module swap the locks, date check, loan reversal or
 * removal. The write rules then take the run key from the deleted row, load the stored header and
 * refuse or carry out the change. Both plain removals share RemovePayRunRows, while the reset
 * hands its work to a run request. Each rule works on the connection it is given, so its
 * statements belong to the caller's transaction.
 */
#include "Payroll.Delete.DSM.h"

#include "App.Users.h"
#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.Advance.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Reach.h"

// Collects the item statements first, appends the PT_INFO and child statements, then executes them
// in that order. An empty employee selects the statements for the whole run, so a caller that
// means one person must pass a non-empty code. What happens to the PT_PROCESS header is left to
// the caller, which alone knows whether anybody remains in the run.
void RemovePayRunRows(const IDBConnectionPtr& connection, int64_t prKey, const QString& employee)
{
    const IDBBrokerPtr broker = TDBBroker::New(connection);
    const bool one = !employee.isEmpty();
    ISQLClausesPtr statements = one ? TSQL_Delete_Single_Emp_PIType_All(broker, prKey, employee).GetSQLs()
                                    : TSQL_Delete_Multi_Emp_PIType_All(broker, prKey).GetSQLs();
    if (one) {
        statements->Add(TSQL_Delete_PT_Info_SingleEmp(prKey, employee).GetSQL());
        statements->Add(TSQL_Delete_PT_Info_Child_SingleEmp(prKey, employee).GetSQL());
    } else {
        statements->Add(TSQL_Delete_PT_Info_MultiEmp(prKey).GetSQL());
        statements->Add(TSQL_Delete_PT_Info_Child_MultiEmp(prKey).GetSQL());
    }
    for (int i = 0; i < statements->Count(); ++i)
        broker->Execute(statements->Get(i));
}

namespace {

// The stored header of one run. Row keeps the opened dataset, so the reset can copy further
// columns from it without a second query.
struct TPayRunHeader {
    int64_t PRKey = 0;
    int PayYear = 0, PayMonth = 0;
    bool IsMonthEnd = false;
    IDSPtr Row;
};

// Reads the header from the database instead of the delta, so month, year and month-end flag are
// the stored ones. The field reads rely on a current row, which is why the empty result is dealt
// with first.
TPayRunHeader PayRunHeaderOf(const IDBConnectionPtr& c, int64_t prKey)
{
    TPayRunHeader h;
    h.PRKey = prKey;
    h.Row = c->Open(QStringLiteral("SELECT * FROM PT_PROCESS WHERE PRKey = ?"), { prKey });
    // A run deleted since it was read: nothing to remove, and nothing to
    // compute again.
    if (h.Row->Eof())
        TPayrollLocks::RefuseRunGone(prKey);
    h.PayYear = h.Row->FieldByName(QStringLiteral("PayYear"))->AsInteger();
    h.PayMonth = h.Row->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
    h.IsMonthEnd = h.Row->FieldByName(QStringLiteral("IsMonthEnd"))->AsInteger() == 1;
    return h;
}

// The refusal of a run that is not a month-end run while a month-end run of
// its month holds the employee: the month is closed for him.
[[noreturn]] void RefuseClosedMonth(const QString& employee, const TPayRunHeader& run)
{
    // The month name is fixed to English and does not follow the server's locale: PayMonth 3 is
    // given as Mar.
    RaiseResString(rc_EmployeePayrollClosed_DeleteIsNotAllowed,
        { employee.trimmed(), QLocale(QLocale::English).monthName(run.PayMonth, QLocale::ShortFormat), run.PayYear });
}

// Takes the key the row held before the change. It serves both kinds of row, since PT_PROCESS and
// PT_INFO each carry PRKey.
int64_t PayRunOldKey(const TDSPDelta& delta)
{
    return delta.OldValue(QStringLiteral("PRKey")).AsInt64();
}

} // namespace

// The order matters. The locks come before the date check and the removal, so that what those test
// is not changed by another run in between, and the loan reversal comes before the removal. A
// derived module changes a step through its slot and leaves the sequence alone.
void TDSM_PayRunRemoval::DoCreateServices(IDSPRules& rules)
{
    // A removal removes: a row sent as new or changed is refused in words.
    rules.Add(std::make_shared<TDSPRule_DisableInserts>());
    rules.Add(std::make_shared<TDSPRule_DisableEdits>());
    AddLocks(rules);
    rules.Add(std::make_shared<TDSPRule_AllowDate_Read>());
    AddAllowDateCheck(rules);
    AddLoanReversal(rules);
    AddRemoval(rules);
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
}

// Removing a run gives its items back to pending and undoes its pay: the
// right to open payroll is the right to change it.
TDSPAccess TDSM_Delete_Payroll::Access() const
{
    const QString right = QString::fromUtf16(ar_Open_Payroll);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeesByRules(QStringLiteral("a run goes only with every employee it pays: each one's row is taken, and a run of another is refused"))
        .WritesToo(PayrollRunReach());
}

// Undoing what a run did of him is the run's reach.
TDSPAccess TDSM_Delete_Single_Employee::Access() const
{
    const QString right = QString::fromUtf16(ar_Open_Payroll);
    return TDSPAccess::Rights({ right }, { right }).EmployeeRows(QString(), QStringLiteral("Employee")).WritesToo(PayrollRunReach());
}

// Computing him again is a run: its request needs the right to process.
TDSPAccess TDSM_Reset_Single_Employee::Access() const
{
    const QString right = QString::fromUtf16(ar_Open_Payroll);
    return TDSPAccess::Rights({ right }, { right }).EmployeeRows(QString(), QStringLiteral("Employee")).WritesToo(PayrollRunReach());
}

// The run's month first, then its employees, in the order a run takes them.
void TDSM_PayRunRemoval::AddLocks(IDSPRules& rules)
{
    // Work that takes the same locks in the same order waits its turn; taking the employees before
    // the month here could deadlock with a run.
    rules.Add(std::make_shared<TDSPRule_LockPayMonth>());
    rules.Add(TPayrollLocks::Employee(QString()));
}

void TDSM_PayRunRemoval::AddAllowDateCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_Single_Employee_CheckAllowDate>());
}

void TDSM_PayRunRemoval::AddLoanReversal(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_Loan_Repayment_Single_Employee_Write>());
}

// The row deleted here is a run header, which names no single employee, so the second lock covers
// the employees of the run. The month still comes first.
void TDSM_Delete_Payroll::AddLocks(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_LockPayMonth>());
    rules.Add(std::make_shared<TDSPRule_LockRunEmployees>());
}

// The base's date check and loan reversal are made for one employee's row. This module deletes a
// PT_PROCESS row, so it replaces both slots with the rules for a whole run.
void TDSM_Delete_Payroll::AddAllowDateCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_Payroll_CheckAllowDate>());
}

void TDSM_Delete_Payroll::AddLoanReversal(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_Loan_Repayment_Multi_Employee_Write>());
}

void TDSM_Delete_Payroll::AddRemoval(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_Delete_Payroll_Write>());
}

void TDSM_Delete_Payroll::DoCreateServices(IDSPRules& rules)
{
    // The administrator's word first, then the run's row as the company
    // holds it, found by its key.
    rules.Add(std::make_shared<TDSPRule_Delete_Payroll_Confirmed>());
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("PRKey")));
    TDSM_PayRunRemoval::DoCreateServices(rules);
}

// Works on the delta as a whole, not row by row, so one confirmation covers however many runs the
// request deletes.
void TDSPRule_Delete_Payroll_Confirmed::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    bool removes = false;
    delta.EachRow([&] { removes = removes || delta.Kind() == TUpdateKind::Delete; });
    TDBParams& params = delta.OptionalParams();
    const TVariant* code = params.Find(CodeParam);
    const TVariant* password = params.Find(PasswordParam);
    const QString given = password ? password->AsString() : QString();
    // The password text is copied out before this, because the pointer leads into the parameters
    // being overwritten. Clearing it ahead of the early return means it is also cleared when no
    // confirmation turns out to be needed.
    if (password)
        params.Set(PasswordParam, TVariant());
    // The user count is queried only when some row is a delete.
    if (!removes || broker->Open(QStringLiteral("SELECT COUNT(*) FROM SY_USER"))->Field(0)->AsInt64() == 0)
        return;
    // A missing or blank code is refused here with its own message. A missing password goes on as
    // empty text and is left to ConfirmAdministrator to judge.
    if (!code || code->AsString().trimmed().isEmpty())
        RaiseResString(rc_PayRunRemovalNeedsAdministrator);
    TAppUsers::ConfirmAdministrator(broker, code->AsString(), given);
}

// The PT_INFO row is found by its key: its employee and run are the ones
// the company holds, whatever the request says of them.
void TDSM_Delete_Single_Employee::AddRemoval(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_Delete_Single_Employee_Write>());
}

// Only the removal slot differs from the single-employee delete; the locks, date check and loan
// reversal are the base's.
void TDSM_Reset_Single_Employee::AddRemoval(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_Reset_Single_Employee>());
}

void TDSPRule_Delete_Payroll_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TPayRunHeader run = PayRunHeaderOf(broker, PayRunOldKey(delta));
    // A month-end run skips this test, because the query does not exclude the run itself: it would
    // find its own employees in a month-end run of the month and be refused.
    if (!run.IsMonthEnd) {
        // Lists the employees of this run who are also in a month-end run of the same year and
        // month. One is enough to refuse the whole run: if it pays A, B and C and the month-end
        // run holds B and C, the message names B and nothing is removed.
        const IDSPtr closed = broker->Open(QStringLiteral("SELECT A.PRKey, A.Employee FROM PT_INFO A WHERE A.PRKey = ? AND EXISTS ("
                                                          "SELECT 1 FROM PT_PROCESS B JOIN PT_INFO C ON C.PRKey = B.PRKey "
                                                          "WHERE B.PayYear = ? AND B.PayMonth = ? AND B.IsMonthEnd = 1 AND C.Employee = A.Employee) "
                                                          "ORDER BY A.Employee"),
            { run.PRKey, run.PayYear, run.PayMonth });
        if (!closed->Eof())
            RefuseClosedMonth(closed->Field(1)->AsString(), run);
    }
    RemovePayRunRows(broker, run.PRKey);
    TDBBroker::New(broker)->Execute(TSQL_Delete_PT_Process(run.PRKey).GetSQL());
    // Tells the framework the row has been dealt with, so it does not issue a delete of its own.
    applied = true;
}

void TDSPRule_Delete_Single_Employee_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TPayRunHeader run = PayRunHeaderOf(broker, PayRunOldKey(delta));
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    // The closed-month test for this employee alone; colleagues already in a month-end run do not
    // stop his removal.
    if (!run.IsMonthEnd
        && !broker
                ->Open(QStringLiteral("SELECT A.PRKey FROM PT_PROCESS A JOIN PT_INFO B ON B.PRKey = A.PRKey "
                                      "WHERE A.PayYear = ? AND A.PayMonth = ? AND A.IsMonthEnd = 1 AND B.Employee = ?"),
                    { run.PayYear, run.PayMonth, employee })
                ->Eof())
        RefuseClosedMonth(employee, run);
    RemovePayRunRows(broker, run.PRKey, employee);
    // Counted after the removal, so it shows who is left. Taking one of three employees leaves 2
    // and raises RowVer, so a header read earlier no longer matches; taking the last leaves 0 and
    // the header goes too.
    const IDSPtr left = broker->Open(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), { run.PRKey });
    if (left->Field(0)->AsInteger() > 0)
        broker->Execute(QStringLiteral("UPDATE PT_PROCESS SET RowVer = RowVer + 1 WHERE PRKey = ?"), { run.PRKey });
    else
        TDBBroker::New(broker)->Execute(TSQL_Delete_PT_Process(run.PRKey).GetSQL());
    applied = true;
}

// Counts entered and run-made rows for each code, so both must meet in the same code. One entered
// and one made row under one code give 1 and 1, hence true; two entered under one code and one
// made under another give 2, 0 and 0, 1, hence false. An employee without items yields no groups
// and false.
bool TDSPRule_Reset_Single_Employee::HasAutoTrans(const IDBConnectionPtr& broker, int64_t prKey, const QString& employee)
{
    // Each pair ties a PIType value in PT_TRANS to the entry table joined for it, so the two must
    // be changed together.
    const std::pair<const char*, const char*> pairs[] = { { "WA", "PT_WA" }, { "AL", "PT_AL" }, { "DE", "PT_DE" }, { "TB", "PT_TB" } };
    for (const auto& [type, table] : pairs) {
        // The table's name is one of the four above; every value is bound.
        const QString sql = QStringLiteral("SELECT SUM(CASE WHEN B.AutoPost = 0 THEN 1 ELSE 0 END), SUM(CASE WHEN B.AutoPost = 1 THEN 1 ELSE 0 END) "
                                           "FROM PT_TRANS A JOIN %1 B ON B.TransKey = A.TransKey "
                                           "WHERE A.PIType = ? AND A.PRKey = ? AND A.Employee = ? GROUP BY B.Code")
                                .arg(QLatin1String(table));
        for (const IDSPtr groups = broker->Open(sql, { TVariant(QString::fromLatin1(type)), TVariant(prKey), TVariant(employee) }); !groups->Eof(); groups->Next())
            if (groups->Field(0)->AsInteger() >= 1 && groups->Field(1)->AsInteger() > 0)
                return true;
    }
    return false;
}

void TDSPRule_Reset_Single_Employee::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TPayRunHeader run = PayRunHeaderOf(broker, PayRunOldKey(delta));
    if (!run.IsMonthEnd)
        RaiseResString(rc_OnlyMonthEndPayrollCanReset);
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    // Must be read before the request is saved, since the run removes the very rows this counts.
    const bool hasAutoTrans = HasAutoTrans(broker, run.PRKey, employee);

    // The request goes through its binding on this apply's connection, so the
    // run's checks and its removal of the employee's rows are those of any
    // request, and the computation stands or falls with this delete.
    if (!delta.Session())
        RaiseAccessDenied(QString::fromUtf16(ar_New_Payroll));
    // The request gets a copy of this delete's session, so it is made as the same user.
    const IDataSnapBrokerPtr requester = TDataSnapBroker::New(broker, std::make_shared<TDataSnapSession>(*delta.Session()));
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, requester, QStringLiteral("Payroll.Processor.OPF"));
    if (!binding)
        RaiseResString(rc_ServiceNotFound, { QStringLiteral("Payroll.Processor.OPF") });
    const auto request = IntfCast<IBO_PayrollProcessor>(binding->Append());
    const IDSPtr& h = run.Row;
    const auto field = [&](const char* name) { return h->FieldByName(QLatin1String(name)); };
    const TDateTime from = field("DateFrom")->AsDateTime(), to = field("DateTo")->AsDateTime();
    request->SetFreqCalcDateFrom(from);
    request->SetFreqCalcDateTo(to);
    request->SetFreqProcessDate(field("ProcDate")->AsDateTime());
    request->SetFreqCode(QString());
    request->SetFreqUTDContrib(field("UTDContrib")->AsCurrency());
    // The day range is derived from the stored dates: a run from 1 to 31 March gives 1 and 31.
    request->SetFreqDayFrom(from.ToDate().day());
    request->SetFreqDayTo(to.ToDate().day());
    request->SetFreqSeq(0);
    // Can be set outright, as a run that is not month-end was refused above.
    request->SetFreqIsMonthEnd(true);
    request->SetAttr(field("Attr")->AsInteger());
    request->SetPRKey(run.PRKey);
    request->SetPayrollMonth(run.PayMonth);
    request->SetPayrollYear(run.PayYear);
    request->SetCutOffDay(field("CutOffDay")->AsInteger());
    // Naming just this employee keeps the run's other employees out of the computation.
    request->SetEmployeeList({ employee });
    request->SetAutoCalc(true);
    request->SetDescription1(field("Description1")->AsString());
    request->SetDescription2(field("Description2")->AsString());
    request->SetRef1(field("Ref1")->AsString());
    request->SetRef2(field("Ref2")->AsString());
    request->SetCalcAutoTrans_If_HasPending(hasAutoTrans);
    // Saving is what starts the computation, so every property must be set by now. An exception
    // from it leaves applied unset and fails the delete.
    binding->Save();
    applied = true;
}
