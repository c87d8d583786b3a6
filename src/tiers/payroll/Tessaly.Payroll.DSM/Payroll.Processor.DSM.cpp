/*
 * Turns one inserted request record into a pay run and composes the rules of the module that
 * serves the run headers. The request rules share one TPayRunRequest: the reading rule fills it
 * from the delta and the later ones work from that copy, so the order in which DoCreateServices
 * adds them matters. The checks refuse a bad request before any row is removed or computed. The
 * write rule then builds a frequency item and a processor from the request, repeats the run on a
 * conflict with another one, and puts the run's key into the delta. After the commit it measures
 * the indexes, provided a run took place.
 */
#include "Payroll.Processor.DSM.h"

#include <QtCore/QSet>

#include "DB.TempTable.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Claim.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.PayRun.UserEmployees.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Reach.h"

namespace {

// The English locale is fixed, so a message reads the same whatever the server's language: 3 gives
// "Mar". A month outside 1 to 12 gives an empty string.
QString PayRunShortMonth(int month)
{
    return QLocale(QLocale::English).monthName(month, QLocale::ShortFormat);
}

// The claims come as a separate argument because the request carries them as JSON, which the
// caller has already parsed.
IMY_PayrollFrequencyItemPtr PayRunItemOf(const TPayRunRequest& r, const TClaimArray& claims)
{
    const IMY_PayrollFrequencyItemPtr item = TMY_PayrollFrequencyItem::New();
    item->SetPayrollYear(r.Year);
    item->SetPayrollMonth(r.Month);
    item->SetProcessDate(r.ProcessDate);
    item->SetCalcDateFrom(r.CalcDateFrom);
    item->SetCalcDateTo(r.CalcDateTo);
    item->SetDayFrom(r.DayFrom);
    item->SetDayTo(r.DayTo);
    item->SetCutOffDay(r.CutOffDay);
    item->SetSeq(r.Seq);
    item->GetUTDContrib()->SetValue(r.UTDContrib);
    item->SetIsMonthEnd(r.IsMonthEnd);
    item->SetSwitches(r.Switches);
    item->SetAllowances(r.Allowances);
    item->SetDeductions(r.Deductions);
    item->SetFixedAllowances(r.FixedAllowances);
    item->SetFixedDeductions(r.FixedDeductions);
    item->SetEPFOption(r.EPFOption);
    item->SetClaimTrans(claims);
    item->SetAttr(r.Attr);
    return item;
}

// What the run takes of the request besides its frequency item.
void PayRunSetUp(IPayrollProcessor& processor, const TPayRunRequest& r, int64_t key)
{
    // The sequence, year and month also stand in the frequency item. Both are filled from the same
    // request, so a change to one side has to be made on the other too.
    processor.SetFrequencySeq(r.Seq);
    processor.SetPRKey(key);
    processor.SetPayrollYear(r.Year);
    processor.SetPayrollMonth(r.Month);
    processor.SetAutoCalc(r.AutoCalc);
    processor.SetCalcAutoTrans_If_HasPending(r.CalcAutoIfHasPending);
    processor.SetAppendPendingTrans(r.AppendPendingTrans);
    processor.SetEmployees(r.Employees);
    processor.SetDescription1(r.Description1);
    processor.SetDescription2(r.Description2);
    processor.SetRef1(r.Ref1);
    processor.SetRef2(r.Ref2);
}

} // namespace

void TDSM_PayrollProcessor::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_EnablePropogateChanges>());
    rules.Add(std::make_shared<TDSPRule_AllowDate_Read>());
    AddAllowDateCheck(rules);
    // One object for the rules below. It is still unfilled here and gets its values when the
    // reading rule handles an inserted row.
    const auto request = std::make_shared<TPayRunRequest>();
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_Read>(request));
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_PayYear>(request));
    AddDateFromToCheck(rules);
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_UserEmployees>(request));
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckRequest>(request));
    // Removes stored rows, so it stays behind the checks and ahead of the write rule, which
    // computes those employees again.
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_Reset>(request));
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_Write>(request));
    // A run is asked for by a new request, which is never changed or
    // removed afterwards.
    rules.Add(std::make_shared<TDSPRule_DisableEdits>());
    rules.Add(std::make_shared<TDSPRule_DisableDeletes>());
}

// A virtual step of its own, so a derived module can replace the check without repeating the order
// of the other rules.
void TDSM_PayrollProcessor::AddAllowDateCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckAllowDate>());
}

void TDSM_PayrollProcessor::AddDateFromToCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckDateFromTo>());
}

// Starting a run is a write of every employee's pay: the user needs the
// right to process payroll, whatever screen sends the request.
TDSPAccess TDSM_PayrollProcessor::Access() const
{
    const QString right = QString::fromUtf16(ar_New_Payroll);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeesByRules(QStringLiteral("a request is held to the employees the user may work with, and the run takes each one's row"))
        .WritesToo(PayrollRunReach());
}

TDSPAccess TDSM_Process::Access() const
{
    return TDSPAccess::ReadByEveryUser(QStringLiteral("pay runs' headers, which the pay-run, report and accounting screens choose runs by"),
        { QString::fromUtf16(ar_Open_Payroll) })
        .NoEmployeeRows(QStringLiteral("a run's dates and switches, no employee's pay"));
}

void TDSM_Process::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("PRKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("PT_Process"), QStringLiteral("PRKey")));
    // Each switch is one bit of ContribAttr, so the numbers must stay distinct powers of two: EPF
    // and PCB on with the rest off is 1 + 4 = 5. The bits 8, 16 and 32 have no switch here.
    const std::pair<const char*, int> options[] = { { "EPF", 1 }, { "SOCSO", 2 }, { "PCB", 4 }, { "PA", 64 }, { "EIS", 128 } };
    for (const auto& [name, bit] : options)
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("ContribAttr"), QLatin1String(name), bit));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsMonthEnd")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("PRKey"), QStringLiteral("PT_Process")));
}

void TDSPRule_PayrollProcessor_Read::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // Replaces the shared request as a whole, so nothing of a row handled earlier remains in it.
    Request() = ReadPayRunRequest(delta);
}

void TDSPRule_PayrollProcessor_PayYear::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const int year = Request().Year;
    // Tested before the factory is asked, so 1999, or 0 for an absent year, gets this message and
    // not the one about years beyond the rules.
    if (year < 2000)
        RaiseResString(rc_YearPayrollNotSupported, { year });
    if (!TPayrollProcessorFactory::IsPayYear(year))
        RaiseResString(rc_PayYearBeyondRules, { year, TPayrollProcessorFactory::LastYear, TPayrollProcessorFactory::YearsAhead });
}

void TDSPRule_PayrollProcessor_CheckRequest::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const TPayRunRequest& r = Request();
    // A frequency made up only of spaces counts as none and is not looked up.
    const QString frequency = r.Frequency.trimmed();
    if (!frequency.isEmpty() && broker->Open(QStringLiteral("SELECT 1 FROM PR_FR WHERE Code = ?"), { frequency })->Eof())
        RaiseResString(rc_PayRunFrequencyNotFound, { frequency });
    // A few employees are looked up one by one, many by one read of the
    // codes (a clerk's run names each of his thousands).
    constexpr int kLookedUpOneByOne = 20;
    // Stays empty for a list of up to 20 codes, which are queried singly; from 21 on it holds the
    // codes of HR_EMP, read once.
    QSet<QString> known;
    if (r.Employees.size() > kLookedUpOneByOne)
        for (const IDSPtr ds = broker->Open(QStringLiteral("SELECT Code FROM HR_EMP")); !ds->Eof(); ds->Next())
            known.insert(ds->Field(0)->AsString());
    // Blank entries are passed over, and an empty list passes without a lookup. The first unknown
    // code ends the apply with its name in the message.
    for (const QString& code : r.Employees)
        if (!code.trimmed().isEmpty()
            && (r.Employees.size() > kLookedUpOneByOne ? !known.contains(code)
                                                       : broker->Open(QStringLiteral("SELECT 1 FROM HR_EMP WHERE Code = ?"), { code })->Eof()))
            RaiseResString(rc_PayRunEmployeeNotFound, { code });
    // Key, year and month must match together: the key of a March run sent with April is refused
    // as not found. A request without a key asks for a new run and skips this.
    if (r.PRKey
        && broker->Open(QStringLiteral("SELECT 1 FROM PT_PROCESS WHERE PRKey = ? AND PayYear = ? AND PayMonth = ?"), { *r.PRKey, r.Year, r.Month })->Eof())
        RaiseResString(rc_PayRunNotFound, { QString::number(*r.PRKey), PayRunShortMonth(r.Month), r.Year });
}

void TDSPRule_PayrollProcessor_Reset::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const TPayRunRequest& r = Request();
    // Without a key the run is new and has no rows to remove.
    if (!r.PRKey)
        return;
    // Done once, ahead of the write rule's attempts, so a repeated attempt does not remove the
    // rows again.
    for (const QString& code : r.Employees)
        if (!code.trimmed().isEmpty())
            RemovePayRunRows(broker, *r.PRKey, code);
}

void TDSPRule_PayrollProcessor_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const TPayRunRequest& r = Request();
    const TClaimArray claims = TJSON2Claim::Execute(r.Claims);
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(r.Frequency);
    const IMY_PayrollFrequencyItemPtr item = PayRunItemOf(r, claims);
    frequency->Add(item);
    // Settled before the loop, so every attempt works with the same key and a repeated one draws
    // no further number from the series.
    const int64_t key = r.PRKey ? *r.PRKey : broker->NextValue(QStringLiteral("PT_PROCESS"));
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(r.Year);
    // A copy owned here, for the requester's broker below. It is null when the delta has no
    // session, and then no requester is set.
    const auto session = delta.Session() ? std::make_shared<TDataSnapSession>(*delta.Session()) : nullptr;

    // The run takes its month first and holds it to the end of the apply: a
    // second request of the month waits here for the first apply to end, and
    // then meets the rows of the first run (or the month's row the first one
    // made). Its savepoint was rolled back by then, so it starts again on what
    // the first one committed.
    constexpr int kAttempts = 5;
    // Has no end condition: an attempt leaves by the return after success or by the throw below.
    for (int attempt = 1;; ++attempt) {
        // The temporary table and the processor are made anew for each attempt, so nothing half
        // computed carries over. The table is declared first and therefore destroyed after the
        // processor that was given it.
        const TTempTable temp(QStringLiteral("TDSPRule_PayrollProcessor_Write"));
        const IPayrollProcessorPtr processor = factory->New(frequency, TDBBroker::New(broker), temp);
        PayRunSetUp(*processor, r, key);
        if (const auto requester = Supports<IPayrollProcessor_Requester>(processor); requester && session)
            requester->SetRequester(TDataSnapBroker::New(broker, session));
        try {
            processor->Execute();
        } catch (const EDBError& e) {
            // Only a lock conflict or a unique violation is worth another try. Attempts 1 to 4 go
            // round again, the fifth passes the error on, and any other error ends the apply at
            // once.
            if (attempt < kAttempts && (e.IsLockConflict() || e.IsUniqueViolation()))
                continue;
            throw;
        }
        // Asked of the processor instead of taken from the local key, so the client gets the run
        // the processor ended on.
        delta.SetNewValue(QStringLiteral("PRKey"), TVariant(processor->GetPRKey()));
        // Marks the insert as dealt with, since the request record is not to be stored as a row.
        applied = true;
        // Set only after Execute has returned, as the sign for DoAfterCommit that there is a run
        // to measure.
        FRan = true;
        return;
    }
}

void TDSPRule_PayrollProcessor_Write::DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoAfterCommit(broker, delta);
    if (FRan)
        MeasurePayRunIndexes(broker);
    // Cleared so that a later commit without a run does not measure again.
    FRan = false;
}
