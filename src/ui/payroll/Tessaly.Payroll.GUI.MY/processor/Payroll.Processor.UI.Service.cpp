/*
 * Takes a pay-run request through its questions and checks and loads its claims, before the caller
 * saves it. VisitBO sets the order: the cut-off day, the Validate of the run's kind, overtime
 * without a base, and last the claims, of which the cloud's are posted before the pending ones are
 * read. The helpers keep no state and work from the request and its broker. A declined question
 * leaves as EAbort, which the wizard's ProcessPayroll takes as "no run"; other errors pass through
 * to the screen.
 */
#include "Payroll.Processor.UI.Service.h"

#include "App.Settings.h"
#include "Exact.h"
#include "Options.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "Claim.WF.h"
#include "Cloud.Pending.Claim.Preview.fm.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Format.h"
#include "Payroll.Claim.DB.h"
#include "Payroll.ClosedMonth.h"
#include "Payroll.MY.LeaverLoan.h"
#include "Payroll.MY.ZeroBaseOvertime.h"
#include "Payroll.Processor.CloudClaims.h"
#include "Payroll.Processor.Switches.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.HR.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"
#include "TA.Reward.h"

namespace {

// Only qb_Yes counts as consent. Whatever else the dialog gives back is a no, which the callers
// turn into EAbort.
bool ServiceConfirmed(const QString& text)
{
    return TDialogs::Current()->Ask(TQuestionKind::Confirmation, text, qb_Yes | qb_No) == qb_Yes;
}

// A key with no binding is an error here, so callers need not test for that. The record comes back
// as Load gives it, and it may be one that is not filled, hence the IsFilled tests further down.
IBOPtr ServiceLoad(const IDataSnapBrokerPtr& broker, const char* key, const std::vector<std::pair<const char*, TVariant>>& params)
{
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QLatin1String(key));
    if (!binding)
        throw EUserError(QStringLiteral("Binding %1 not found").arg(QLatin1String(key)));
    for (const auto& [name, value] : params)
        binding->Params().Set(QLatin1String(name), value);
    return binding->Load();
}

// Each Validate calls this first, so the checks after it work on a list with at least one code.
void RequireEmployees(IBO_PayrollProcessor& request)
{
    if (request.GetEmployeeList().isEmpty())
        RaiseResString(rc_PleaseSelectEmployee);
}

// The cloud's claims of the run, brought in after a preview; nothing when
// the company is not linked or the user ignores a failure.
void ServiceCloudClaims(IBO_PayrollProcessor& request, const IDataSnapBrokerPtr& broker)
{
    const IPayrollCloudClaimsPtr cloud = TPayrollCloudClaims::Current();
    if (!cloud->Linked(*broker))
        return;
    const TDateTime from = request.GetFreqCalcDateFrom();
    const TDateTime to = request.GetFreqCalcDateTo();
    // A copy, so narrowing it below leaves the request's own list as it was.
    QStringList employees = request.GetEmployeeList();
    // The service is asked for the claims of a restricted user's employees
    // only: another's code in the list reserves and shows nobody's claims
    // (the run itself refuses it).
    if (const std::optional<QSet<QString>> within = DataSnapEmployeesOf(*broker)) {
        // Without a restriction the list goes whole. With one, codes are compared trimmed, and if
        // none is left the cloud is not asked at all.
        employees.removeIf([&](const QString& code) { return !within->contains(code.trimmed()); });
        if (employees.isEmpty())
            return;
    }
    TClaimTrans items;
    QStringList refused;
    // Goes round until a fetch succeeds or the user gives up. A retry marks the claims again
    // before it fetches, since both calls stand inside the try.
    for (;;) {
        try {
            cloud->MarkPendingCommit(from, to, employees);
            // Emptied on every attempt, so that what an earlier, failed attempt refused is not
            // named again.
            refused.clear();
            items = cloud->Fetch(*broker, from, to, employees, refused);
            break;
        } catch (const EAbort&) {
            // Caught ahead of the general handler, so a silent cancel goes straight out and is not
            // shown as a failed sync with a Retry button.
            throw;
        } catch (const std::exception& e) {
            QString message = QString::fromUtf8(e.what());
            if (!message.endsWith(u'.'))
                message += u'.';
            const int answer = TDialogs::Current()->Ask(TQuestionKind::Confirmation, FormatResString(rc_UnableToSyncPendingClaim, { message }), qb_Retry | qb_Ignore);
            if (answer == qb_Retry)
                continue;
            // Ignore ends only the cloud's part and the run goes on with what is pending. An
            // answer that is neither Retry nor Ignore ends the whole run.
            if (answer == qb_Ignore)
                return;
            throw EAbort();
        }
    }
    // A claim the download or the posting did not take as sent (sent twice,
    // its month closed) is named; the run goes on with what was posted and
    // what was pending.
    const auto tell = [&] {
        if (!refused.isEmpty())
            TDialogs::Current()->ShowMessage(TQuestionKind::Warning, FormatResString(rc_CloudClaimsNotPosted, { refused.join(u'\n') }));
    };
    // There is nothing to preview, yet the fetch may still have refused claims, and the user has
    // to hear of those.
    if (items.empty()) {
        tell();
        return;
    }
    TfmCloudPendingClaimPreview preview(nullptr, broker);
    preview.Load(items);
    // Posting starts only after the preview is accepted, so a cancel here ends the run with
    // nothing posted from it.
    if (!TDialogs::Current()->ShowDialog(preview))
        throw EAbort();
    TClaimTrans chosen = preview.GetSelectedClaimTrans();
    // Post's refusals join those of the fetch, so that one warning names both.
    refused << cloud->Post(broker, chosen);
    tell();
}

// A month end closes the month for attendance rewards too: rewards not
// posted by then can only go to a later month. Employees who look to have
// none posted are named, and the clerk chooses.
void ServiceRewardsPosted(IBO_PayrollProcessor& request)
{
    const IDataSnapBrokerPtr broker = BrokerOf(dynamic_cast<IBO&>(request));
    if (!broker)
        return;
    TDateTime from, to;
    // The range is the pay month's own, worked out from year, month and cut-off day, and not the
    // calculation dates in the request, which the clerk may have changed.
    TPayrollClosedMonth::PayMonthRange(request.GetPayrollYear(), request.GetPayrollMonth(), request.GetCutOffDay(), from, to);
    const QString allowance = TAppSettings::Open()->value(QLatin1String(TAttendanceRewardSetting::Allowance)).toString().trimmed();
    QStringList lines;
    for (const TAttendanceRewardNotPosted& e :
        TAttendanceRewardNotPosted::Of(*broker, request.GetEmployeeList(), from, to, allowance))
        lines << QStringLiteral("%1 %2").arg(e.Employee, e.Name);
    if (lines.isEmpty())
        return;
    const QString month = QStringLiteral("%1 %2").arg(TPayrollClosedMonth::ShortMonthName(request.GetPayrollMonth())).arg(request.GetPayrollYear());
    if (!ServiceConfirmed(FormatResString(rc_AttendanceRewardsNotPosted, { month, lines.join(QStringLiteral("\r\n")) })))
        throw EAbort();
}

// A leaver's last run asks, as her resignation did, about a loan she still
// owes on.
void ServiceLeaverLoans(IBO_PayrollProcessor& request)
{
    const IDataSnapBrokerPtr broker = BrokerOf(dynamic_cast<IBO&>(request));
    if (!broker)
        return;
    TDateTime from, to;
    TPayrollClosedMonth::PayMonthRange(request.GetPayrollYear(), request.GetPayrollMonth(), request.GetCutOffDay(), from, to);
    // One question for each entry, with its own balance. The first no ends the run and the rest
    // are not asked.
    for (const TLeaverLoan& e : LeaversWithLoanBalance(*broker, request.GetEmployeeList(), from, to))
        if (!ServiceConfirmed(FormatResString(rc_EmployeeStillHasLoanBalance_DoYouStillWantToContinue, { e.Employee, FormatFloat(TDisplayFormat::Amount(), Exact(e.Balance)) })))
            throw EAbort();
}

} // namespace

void TPayrollProcessorService::VisitBO(IBO& bo)
{
    // The same object seen as a pay-run request; a record of another kind gives null and is
    // refused with the message below.
    auto* request = dynamic_cast<IBO_PayrollProcessor*>(&bo);
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!request || !broker)
        throw EUserError(QStringLiteral("The pay-run request has no company"));
    const int year = request->GetPayrollYear();
    const int month = request->GetPayrollMonth();

    const IBOPtr last = ServiceLoad(broker, "Payroll.LastProcess.OPF", { { "PayYear", TVariant(year) }, { "PayMonth", TVariant(month) } });
    // With no earlier run the day is 31, the same fallback the wizard proposes, so a first run
    // left at 31 is not asked about. If the last run was cut off on 25 and this one says 31, the
    // question names 25.
    const int lastCutOff = last && last->IsFilled() ? last->GetFieldValue(QStringLiteral("CutOffDay")).AsInteger() : 31;
    if (request->GetCutOffDay() != lastCutOff
        && !ServiceConfirmed(FormatResString(rc_TheCurrentCutOffDayIsDifferentFromPreviousPayrollCutOffDay, { lastCutOff })))
        throw EAbort();

    // Comes before the cloud is touched, so a request its kind refuses marks and posts no claims.
    Validate(*request);
    // Overtime the run would price from a base of nothing stays pending:
    // the clerk is told which, why and where to set the base, and chooses.
    if (request->GetFreqCalcOT()) {
        const std::vector<TZeroBaseOvertime> zero = ZeroBaseOvertime(*broker, request->GetEmployeeList(),
            request->GetFreqCalcDateFrom(), request->GetFreqCalcDateTo(), request->GetFreqCalcOTAmount());
        QStringList lines;
        for (const TZeroBaseOvertime& e : zero)
            lines << QStringLiteral("%1 %2: %3").arg(e.Employee, e.Name, e.Items.join(QStringLiteral(", ")));
        // Asked as a Warning, which is why it does not go through ServiceConfirmed. Here too, only
        // Yes goes on.
        if (!lines.isEmpty()
            && TDialogs::Current()->Ask(TQuestionKind::Warning, FormatResString(rc_ZeroBaseOvertimeStaysPending, { lines.join(QStringLiteral("\r\n")) }),
                   qb_Yes | qb_No)
                != qb_Yes)
            throw EAbort();
    }
    // A run that pays no claims is finished here, with the claims of the request left untouched.
    if (!request->GetFreqCalcClaim())
        return;

    // Has to come before the loader, which reads the pending claims from the company after the
    // chosen cloud claims were posted there.
    ServiceCloudClaims(*request, broker);
    TLoader_Claim loader(year, month, request->GetFreqProcessDate(), request->GetFreqCalcDateFrom(), request->GetFreqCalcDateTo(),
        request->GetEmployeeList());
    loader.Execute(*broker);
    const TClaimArray claims = loader.Get_Items();
    TClaimArray exceeded;
    // One limit passed, yearly or monthly, is enough to bring the claim before the user.
    for (const auto& c : claims)
        if (c->_ExceedYearlyLimit() || c->_ExceedMonthlyLimit())
            exceeded.push_back(c);
    if (!exceeded.empty()) {
        TWF_Claim dialog;
        dialog.SetItems(exceeded);
        if (!TDialogs::Current()->ShowDialog(dialog))
            throw EAbort();
    }
    // All the loaded claims go in; the exceeded ones were set apart only for the dialog.
    request->SetFreqClaimTrans(claims);
}

// A month end wants the month before it finished, then asks about rewards and leavers' loans. The
// two last come after the month check, so a no there spares their queries.
void TPayrollProcessorService_MonthEnd::Validate(IBO_PayrollProcessor& request)
{
    RequireEmployees(request);
    const int year = request.GetPayrollYear();
    const int month = request.GetPayrollMonth();
    const IDataSnapBrokerPtr broker = BrokerOf(dynamic_cast<IBO&>(request));
    const IBOPtr before = ServiceLoad(broker, "Payroll.Process.Before.OPF", { { "PayYear", TVariant(year) }, { "PayMonth", TVariant(month) } });
    const int64_t earlier = before->GetFieldValue(QStringLiteral("ProcessCount")).AsInt64();
    // The check is skipped only for a January with no earlier runs. January 2024 with earlier runs
    // looks for the month end of 12/2023; March 2024 looks for February 2024 even when there are
    // none.
    if (earlier != 0 || month != 1) {
        const int previousMonth = month == 1 ? 12 : month - 1;
        const int previousYear = month == 1 ? year - 1 : year;
        const IBOPtr final = ServiceLoad(broker, "Payroll.Process.OPF",
            { { "PayMonth", TVariant(previousMonth) }, { "PayYear", TVariant(previousYear) }, { "IsMonthEnd", TVariant(1) } });
        // A missing month end is a question and not a refusal: the clerk may go on without it.
        if (!(final && final->IsFilled())
            && !ServiceConfirmed(FormatResString(rc_YouHaventProcessedFinalPayroll, { TPayrollClosedMonth::ShortMonthName(previousMonth), previousYear })))
            throw EAbort();
    }
    ServiceRewardsPosted(request);
    ServiceLeaverLoans(request);
}

// Passes only when the chosen sequence is found among the periods of the frequency as stored now.
// The wizard sends sequence 0 when no period is ticked.
void TPayrollProcessorService_Frequency::Validate(IBO_PayrollProcessor& request)
{
    RequireEmployees(request);
    IBO& bo = dynamic_cast<IBO&>(request);
    const IBOPtr frequency = ServiceLoad(BrokerOf(bo), "Payroll.Frequency.OPF", { { "Code", TVariant(request.GetFreqCode()) } });
    const IBOPtr periods = frequency && frequency->IsFilled() ? frequency->Find(QStringLiteral("FrequencyDetail")) : nullptr;
    // The controller and periods are one object: moving the cursor through rows changes the row
    // that periods->GetFieldValue reads.
    if (const auto rows = Supports<IDataStoreController>(periods))
        for (rows->First(); !rows->Eof(); rows->Next())
            if (periods->GetFieldValue(QStringLiteral("Seq")).AsInteger() == request.GetFreqSeq())
                return;
    RaiseResString(rc_PleaseSelectAFrequency);
}

// The first such kind that is on lets the run pass. The ad hoc wizard turns the kinds off and
// leaves it to the item dialog to turn some on, so a request for which nothing was chosen is
// refused here.
void TPayrollProcessorService_AdHoc::Validate(IBO_PayrollProcessor& request)
{
    RequireEmployees(request);
    // The tax-benefit, fixed tax-benefit and tax-deduction switches alone
    // make no run.
    for (const TPayRunSwitchMember kind : PayRunKindsThatMakeARun)
        if (PayRunSwitchOn(request, kind))
            return;
    RaiseResString(rc_YouMustChooseAtLeastOnePayrollTransactionType);
}
