/*
 * Builds the rule list and the access description of the payroll server modules. For most pay
 * items the state template (processed or pending) calls the kind's DoCreateServices, which appends
 * the shared rules in a fixed order and calls virtual hooks at set points; a kind differs only in
 * what its hooks add or return. Advances paid, compensation, the yearly forms, run information and
 * acceptable dates write out their own lists instead. The modules keep no fields of their own:
 * everything goes into the rules object passed in, so the order of the calls is the order of the
 * list. Access is answered separately and does not depend on that list.
 */
#include "Payroll.Trans.DSM.h"

#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Advance.h"
#include "Payroll.DSPRule.CodeGroups.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.DSPRule.RunInfo.h"
#include "Payroll.DSPRule.Trans.h"
#include "Payroll.DSPRule.UnpaidLeave.h"
#include "Payroll.DSPRule.h"
#include "Payroll.Reach.h"

namespace {

// The rights are zero-terminated char16_t constants; with no length given, fromUtf16 reads up to
// the terminator and makes its own copy.
QString TransRight(const char16_t* id)
{
    return QString::fromUtf16(id);
}

// Creates a rule whose first constructor argument is an empty QString and forwards the rest:
// TransAdd<TDSPRule_AutoInc>(rules, "PT_EA", "TransKey") builds TDSPRule_AutoInc(QString(),
// "PT_EA", "TransKey"). Rules with another first argument, such as TDSPRule_DSPKeyField_Master, or
// made by a New function, go through rules.Add directly.
template <class T, class... A>
void TransAdd(IDSPRules& rules, A&&... args)
{
    rules.Add(std::make_shared<T>(QString(), std::forward<A>(args)...));
}

// The rules of a processed item's run: the run still there, its acceptable
// dates, its key and pay year handed out with the data.
void TransAddRunRules(IDSPRules& rules)
{
    // Shared by the base AddProcessedRules, advances paid and compensation, so these processed
    // modules get the same four rules in the same order.
    TransAdd<TDSPRule_SingleType_MultiEmp_CheckRun>(rules);
    TransAdd<TDSPRule_AllowDate_Read>(rules);
    TransAdd<TDSPRule_SingleType_MultiEmp_CheckAllowDate>(rules);
    TransAdd<TDSPRule_SingleType_MultiEmp_Read>(rules);
}

} // namespace

// A processed item is read with its run's line; its change is held to its
// run's month.
TDSPAccess PayrollProcessedItemAccess()
{
    const QString right = TransRight(ar_Open_Payroll);
    // The one right both reads and writes. PT_TRANS is opened with Reads here, where the pending
    // access below uses the narrower ReadsKeys.
    return TDSPAccess::Rights({ right }, { right })
        .EmployeeRows(QString(), QStringLiteral("Employee"))
        .ReadsToo(TDBReach().Reads({ QStringLiteral("PT_TRANS"), QStringLiteral("PT_INFO") }))
        .WritesToo(PayrollClosedMonthReach().Reads({ QStringLiteral("PT_TRANS") }));
}

// Whoever may write a pending item may also read it, but not the reverse. For advance deductions
// the right is ar_Pending_AdvanceDeduct and the only writer ar_Pending_AdvancePaid: both read, and
// a holder of the first alone cannot write.
TDSPAccess PayrollPendingItemAccess(const QString& right, const QStringList& writers)
{
    // Starts from the kind's own right and skips repeats, so a kind whose writer is that same
    // right, as with wages, ends with one reader.
    QStringList readers { right };
    for (const QString& w : writers)
        if (!readers.contains(w))
            readers << w;
    // Read with whether a run posted it; a change held to the closed
    // months and to what a run paid. Of the runs' lines only what links
    // them is read: a leave clerk's unpaid leave shows nobody's pay.
    return TDSPAccess::Rights(readers, writers)
        .EmployeeRows(QString(), QStringLiteral("Employee"))
        .ReadsToo(TDBReach().ReadsKeys({ QStringLiteral("PT_TRANS") }))
        .WritesToo(PayrollClosedMonthReach().ReadsKeys({ QStringLiteral("PT_TRANS") }));
}

// ---- The kinds' base -------------------------------------------------------

void TDSM_PayrollTrans::DoCreateServices(IDSPRules& rules)
{
    // From here the order is fixed for every kind and only the flags and hooks vary. The table
    // name serves several rules at once: required texts, key series, row version and display
    // formats.
    const QString table = TableName();
    const QString key = QStringLiteral("TransKey");
    // Every kind, pending and processed: the employees of the rows first.
    rules.Add(TPayrollLocks::Employee(QString()));
    // Added directly because its constructor takes the key field first, without the leading string
    // TransAdd supplies.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(key));
    TransAdd<TDSPRule_RequiredStringField_QC100619>(rules, table);
    // The table name is also the name of the series that TransKey is drawn from.
    TransAdd<TDSPRule_AutoInc>(rules, table, key);
    if (HasArrear()) {
        TransAdd<TDSPRule_SmallIntToBool>(rules, QStringLiteral("Arrear"));
        rules.Add(TDSPRule_PCBAmount::New(QString()));
    }
    TransAdd<TDSPRule_UpdateStatus>(rules);
    // True for wages, allowance, commission and deduction.
    if (HasAutoPost())
        TransAdd<TDSPRule_SmallIntToBool>(rules, QStringLiteral("AutoPost"));
    TransAdd<TDSPRule_RowVersion>(rules, key, table);
    // Off for claim, loan, advance deduction and CP38. RecalculateOn asks the same flag, so
    // ContribAttr is watched only where these services are present.
    if (HasContrib())
        rules.Add(TDSPRule_Payroll::NewContribServices(QString()));
    // Only overtime fills this hook. It stands ahead of the display formats and the hour
    // conversion, so the kind's fields are set up before both.
    AddReadFields(rules);
    TransAdd<TDSPRule_DataFormat_Read>(rules, table);
    // Covers WorkUnit only. The leave kinds convert LeaveDay themselves in AddAfterCodeCheck,
    // later in the list.
    if (WorkUnitAsTime())
        TransAdd<TDSPRule_BcdAsTime>(rules, QStringLiteral("WorkUnit"));
    AddExtras(rules);
    // An empty list adds no rule at all; advance deductions return one, as their entries cannot be
    // typed in here.
    if (const QStringList fields = NullToZero(); !fields.isEmpty())
        TransAdd<TDSPRule_NullToZero>(rules, fields);
    // Exactly one set of code checks per kind: an override replaces the general one and does not
    // add to it.
    rules.Add(CodeChecks());
    AddAfterCodeCheck(rules);
}

IDSPRulesPtr TDSM_PayrollTrans::CodeChecks() const
{
    // The general check, used by director, bonus, loan, advance deduction, CP38 and paid leave,
    // which do not override this method.
    return TDSPRule_PayrollItem_CheckAnalysisCode::New(QString());
}

// Every processed kind posts its edited rows again and computes the
// employees they touch: a row changed only in its entry table would leave
// the run's sheet and the month's later runs on the old figures.
void TDSM_PayrollTrans::AddProcessedRules(IDSPRules& rules)
{
    // Runs after the kind's whole base list, because TDSM_ProcessedOf calls it last.
    TransAddRunRules(rules);
    // Joins two answers of the kind: which changed fields trigger a new computation, and the type
    // to post under. For wages that is Amount, Employee and ContribAttr, posted as "WA".
    TransAdd<TDSPRule_SingleType_MultiEmp_Write>(rules, RecalculateOn(), TPayrollTransPosting::Converter(PostingType()));
    TransAdd<TDSPRule_OpenPayroll_ReadOnly>(rules);
}

// Besides the amount, the contribution switches change what the employee's
// statutory amounts are computed on, and a row moved to another employee
// changes both.
QStringList TDSM_PayrollTrans::RecalculateOn() const
{
    // A claim, having no contribution switches, yields Amount and Employee only; a loan overrides
    // the method and yields Amount alone.
    QStringList fields { QStringLiteral("Amount"), QStringLiteral("Employee") };
    if (HasContrib())
        fields << QStringLiteral("ContribAttr");
    return fields;
}

void TDSM_PayrollTrans::AddPaidCheck(IDSPRules& rules)
{
    // For wages this checks "PT_WA" with type "WA". TDSM_PendingOf adds it ahead of the base
    // rules, the single-record unpaid leave module after them.
    rules.Add(std::make_shared<TDSPRule_PendingPayroll_CheckPaid>(QString(), TableName(), PostingType()));
}

void TDSM_PayrollTrans::AddPendingRules(IDSPRules& rules, bool before)
{
    // TDSM_PendingOf calls this twice, with true before the paid check and the base rules and with
    // false after them. An override must test the flag too, or its rules enter the list twice.
    if (!before)
        return;
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
}

// ---- Kinds -----------------------------------------------------------------

namespace {
// The zero defaults common to wages, allowance, commission and deduction; overtime also has
// PayRate and so lists its own.
const QStringList kTransUnitsRateAmount { QStringLiteral("WorkUnit"), QStringLiteral("Rate"), QStringLiteral("Amount") };
}

QString TDSM_Trans_Wages::PendingRight() const { return TransRight(ar_Pending_Wages); }
QStringList TDSM_Trans_Wages::NullToZero() const { return kTransUnitsRateAmount; }
IDSPRulesPtr TDSM_Trans_Wages::CodeChecks() const { return TDSPRule_Wages_CheckAnalysisCode::New(QString()); }

QString TDSM_Trans_Allowance::PendingRight() const { return TransRight(ar_Pending_Allowance); }
// As an extra, this check is placed before the zero defaults and the code checks.
void TDSM_Trans_Allowance::AddExtras(IDSPRules& rules) { TransAdd<TDSPRule_Allowance_CheckTaxCode>(rules, QStringLiteral("Code")); }
QStringList TDSM_Trans_Allowance::NullToZero() const { return kTransUnitsRateAmount; }
IDSPRulesPtr TDSM_Trans_Allowance::CodeChecks() const { return TDSPRule_Allowance_CheckAnalysisCode::New(QString()); }

QString TDSM_Trans_Overtime::PendingRight() const { return TransRight(ar_Pending_Overtime); }
void TDSM_Trans_Overtime::AddReadFields(IDSPRules& rules)
{
    // Both the read and the write rule use the read-side hook, so both precede the conversion of
    // WorkUnit to a time.
    TransAdd<TDSPRule_Overtime_Read>(rules);
    TransAdd<TDSPRule_Overtime_Write>(rules);
}
QStringList TDSM_Trans_Overtime::NullToZero() const
{
    return { QStringLiteral("WorkUnit"), QStringLiteral("Rate"), QStringLiteral("PayRate"), QStringLiteral("Amount") };
}
IDSPRulesPtr TDSM_Trans_Overtime::CodeChecks() const { return TDSPRule_Overtime_CheckAnalysisCode::New(QString()); }

QString TDSM_Trans_Claim::PendingRight() const { return TransRight(ar_Pending_Claim); }
IDSPRulesPtr TDSM_Trans_Claim::CodeChecks() const { return TDSPRule_Claim_CheckAnalysisCode::New(QString()); }
// A claim deleted here is marked, not removed, so that the cloud service
// that sent it hears of the deletion at the next claim report.
void TDSM_Trans_Claim::AddAfterCodeCheck(IDSPRules& rules)
{
    // Added on top of the base's TDSPRule_RowVersion, which is already in the list by now.
    rules.Add(std::make_shared<TDSPRule_Claim_RowVersion>(QString()));
    rules.Add(TDSPRule_ZevodavIviri_AttachmentCount::New(QString(), QStringLiteral("Attachments")));
}

namespace {
// A pending director fee or bonus meets its post-date, pay-year and PCB
// checks before any other rule.
void TransAddPayYearChecks(IDSPRules& rules)
{
    // Repeated from the base AddPendingRules, because the director and bonus overrides do not call
    // it.
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    TransAdd<TDSPRule_PendingPayroll_CheckPayYear>(rules);
    TransAdd<TDSPRule_PendingPayroll_CheckPCB>(rules);
}
} // namespace

QString TDSM_Trans_Director::PendingRight() const { return TransRight(ar_Pending_Director); }
void TDSM_Trans_Director::AddPendingRules(IDSPRules& rules, bool before)
{
    // Nothing is added on the second call, with before false.
    if (before)
        TransAddPayYearChecks(rules);
}

QString TDSM_Trans_Commission::PendingRight() const { return TransRight(ar_Pending_Commission); }
QStringList TDSM_Trans_Commission::NullToZero() const { return kTransUnitsRateAmount; }
IDSPRulesPtr TDSM_Trans_Commission::CodeChecks() const { return TDSPRule_Commission_CheckAnalysisCode::New(QString()); }

QString TDSM_Trans_Bonus::PendingRight() const { return TransRight(ar_Pending_Bonus); }
void TDSM_Trans_Bonus::AddPendingRules(IDSPRules& rules, bool before)
{
    if (before)
        TransAddPayYearChecks(rules);
}

QString TDSM_Trans_Loan::PendingRight() const { return TransRight(ar_Pending_Loan); }

QString TDSM_Trans_Deduction::PendingRight() const { return TransRight(ar_Pending_Deduction); }
QStringList TDSM_Trans_Deduction::NullToZero() const { return kTransUnitsRateAmount; }
IDSPRulesPtr TDSM_Trans_Deduction::CodeChecks() const { return TDSPRule_Deduction_CheckAnalysisCode::New(QString()); }

QString TDSM_Trans_AdvanceDeduct::PendingRight() const { return TransRight(ar_Pending_AdvanceDeduct); }
// Replaces the kind's own right instead of joining it; PayrollPendingItemAccess still lets that
// right read.
QStringList TDSM_Trans_AdvanceDeduct::PendingWriters() const { return { TransRight(ar_Pending_AdvancePaid) }; }
void TDSM_Trans_AdvanceDeduct::AddExtras(IDSPRules& rules)
{
    // The base calls this hook for both states, so inserts and deletes are shut off for processed
    // and pending rows alike.
    TransAdd<TDSPRule_Amount_Read>(rules);
    TransAdd<TDSPRule_DisableInserts>(rules);
    TransAdd<TDSPRule_DisableDeletes>(rules);
}
void TDSM_Trans_AdvanceDeduct::AddProcessedRules(IDSPRules& rules)
{
    // Does not call the base version, so the run rules, the new posting and the recalculation are
    // all left out. With inserts and deletes already disabled, no kind of change remains for them
    // to act on.
    TransAdd<TDSPRule_DisableEdits>(rules);
}
void TDSM_Trans_AdvanceDeduct::AddPendingRules(IDSPRules& rules, bool before)
{
    if (before) {
        TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
        return;
    }
    // Added after the base rules. The post date is missing from the list on purpose of the check
    // above: it is the field that may still move. A field not named here is not locked by this
    // loop.
    for (const char* f : { "EntryDate", "TransDate", "Employee", "Project", "Job", "Task", "Description", "Ref1", "Ref2", "Amount", "Sign", "GroupNo" })
        TransAdd<TDSPRule_ReadOnlyField>(rules, QLatin1String(f));
}

QString TDSM_Trans_CP38::PendingRight() const { return TransRight(ar_Pending_CP38); }

QString TDSM_Trans_PaidLeave::PendingRight() const { return TransRight(ar_Pending_PaidLeave); }
QStringList TDSM_Trans_PaidLeave::NullToZero() const { return { QStringLiteral("LeaveDay"), QStringLiteral("Rate"), QStringLiteral("Amount") }; }
// Here the time conversion follows the zero defaults and the code checks, whereas the base
// converts WorkUnit ahead of both.
void TDSM_Trans_PaidLeave::AddAfterCodeCheck(IDSPRules& rules) { TransAdd<TDSPRule_BcdAsTime>(rules, QStringLiteral("LeaveDay")); }

QString TDSM_Trans_UnpaidLeave::PendingRight() const { return TransRight(ar_Pending_UnpaidLeave); }
// LeaveDay is left out, unlike paid leave, so this rule does not turn an empty one into zero
// before TDSPRule_UnpaidLeave_CheckLeaveDay.
QStringList TDSM_Trans_UnpaidLeave::NullToZero() const { return { QStringLiteral("Rate"), QStringLiteral("Amount") }; }
IDSPRulesPtr TDSM_Trans_UnpaidLeave::CodeChecks() const { return TDSPRule_UnpaidLeave_CheckAnalysisCode::New(QString()); }
void TDSM_Trans_UnpaidLeave::AddAfterCodeCheck(IDSPRules& rules)
{
    // The conversion is listed ahead of the two unpaid leave checks; keep it there when adding a
    // rule to this hook.
    TransAdd<TDSPRule_BcdAsTime>(rules, QStringLiteral("LeaveDay"));
    TransAdd<TDSPRule_UnpaidLeave_CheckCode>(rules);
    TransAdd<TDSPRule_UnpaidLeave_CheckLeaveDay>(rules);
}
void TDSM_Trans_UnpaidLeave::AddProcessedRules(IDSPRules& rules)
{
    // Extends the base version, so the run checks and the new posting stand in the list before the
    // leave mirror.
    TDSM_PayrollTrans::AddProcessedRules(rules);
    TransAdd<TDSPRule_UnpaidLeave_Posting>(rules);
}
// The base rules come first here, then the post-date check, the right and
// the mirror.
void TDSM_Trans_UnpaidLeave::AddPendingRules(IDSPRules& rules, bool before)
{
    // The test is the reverse of the other kinds: the first call adds nothing. The paid check
    // still precedes the base rules, since TDSM_PendingOf adds it itself; the full order is paid
    // check, base, post date, mirror.
    if (before)
        return;
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    TransAdd<TDSPRule_UnpaidLeave_Posting>(rules);
}

TDSPAccess TDSM_UnpaidLeave_Pending_SingleRecord_Internal::Access() const
{
    // Both rights read and write; the kind's own right, given twice, appears once among the
    // readers.
    return PayrollPendingItemAccess(PendingRight(), { PendingRight(), TransRight(ar_Leave_Application) });
}

void TDSM_UnpaidLeave_Pending_SingleRecord_Internal::DoCreateServices(IDSPRules& rules)
{
    // This class derives from the kind and not from TDSM_PendingOf, so AddPendingRules is never
    // called for it. The post-date and paid checks are therefore added by hand, and
    // TDSPRule_UnpaidLeave_Posting stays out; bringing in AddPendingRules would bring the mirror
    // back.
    TDSM_Trans_UnpaidLeave::DoCreateServices(rules);
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    AddPaidCheck(rules);
}

// ---- Advances paid ---------------------------------------------------------

void TDSM_AdvancePaid::DoCreateServices(IDSPRules& rules)
{
    // The same table as the advance deductions, whose module draws its TransKey from this same
    // series.
    const QString table = QStringLiteral("PT_AD");
    rules.Add(TPayrollLocks::Employee(QString()));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
    TransAdd<TDSPRule_RequiredStringField_QC100619>(rules, table);
    TransAdd<TDSPRule_AutoInc>(rules, table, QStringLiteral("TransKey"));
    // GroupNo has a series of its own, apart from the one for row keys. The advance deduction
    // module keeps this field read-only.
    TransAdd<TDSPRule_AutoInc>(rules, QStringLiteral("PT_AD_GROUPNO"), QStringLiteral("GroupNo"));
    TransAdd<TDSPRule_UpdateStatus>(rules);
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("TransKey"), table);
    TransAdd<TDSPRule_DataFormat_Read>(rules, table);
    TransAdd<TDSPRule_NullToZero>(rules, QStringList { QStringLiteral("Amount") });
    rules.Add(TDSPRule_PayrollItem_CheckAnalysisCode::New(QString()));
    TransAdd<TDSPRule_AdvancePaid_CheckPostDate>(rules);
    TransAdd<TDSPRule_AdvancePaid_CheckSign>(rules);
    // The hook sits between the sign check and the posting rule, so a state's checks are in place
    // before anything is posted. It adds nothing for pending advances.
    AddBeforePosting(rules);
    TransAdd<TDSPRule_AdvancePaid_Posting>(rules);
}

void TDSM_AdvancePaid_Processed::AddBeforePosting(IDSPRules& rules)
{
    // Called from inside the base DoCreateServices, not after it; adding these checks at the end
    // of the processed list would put them behind the posting rule.
    TransAdd<TDSPRule_AdvancePaid_Processed_CheckPayYear>(rules);
    rules.Add(std::make_shared<TDSPRule_AdvancePaid_CheckMonthEnd>(QString(), false));
}

void TDSM_AdvancePaid_Processed::DoCreateServices(IDSPRules& rules)
{
    // The base list, posting rule included, comes first; the run rules follow it.
    TDSM_AdvancePaid::DoCreateServices(rules);
    TransAddRunRules(rules);
    TransAdd<TDSPRule_OpenPayroll_ReadOnly>(rules);
}

TDSPAccess TDSM_AdvancePaid_Pending::Access() const
{
    return PayrollPendingItemAccess(TransRight(ar_Pending_AdvancePaid), { TransRight(ar_Pending_AdvancePaid) });
}

void TDSM_AdvancePaid_Pending::DoCreateServices(IDSPRules& rules)
{
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    // Advances and their deductions share PT_AD, so the type is what tells them apart: "AA" here,
    // "AD" for the deductions.
    TransAdd<TDSPRule_PendingPayroll_CheckPaid>(rules, QStringLiteral("PT_AD"), QStringLiteral("AA"));
    TDSM_AdvancePaid::DoCreateServices(rules);
}

// ---- Compensation ----------------------------------------------------------

void TDSM_Compensation::DoCreateServices(IDSPRules& rules)
{
    // This list is separate from TDSM_PayrollTrans, so a rule added to the shared base does not
    // reach compensation.
    const QString table = QStringLiteral("PT_CP");
    rules.Add(TPayrollLocks::Employee(QString()));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
    TransAdd<TDSPRule_RequiredStringField_QC100619>(rules, table);
    TransAdd<TDSPRule_AutoInc>(rules, table, QStringLiteral("TransKey"));
    TransAdd<TDSPRule_UpdateStatus>(rules);
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("TransKey"), table);
    // Each name stands for one bit of ContribAttr. A value of 131 is 128 + 2 + 1, so EIS, SOCSO
    // and EPF are on while HRDF and PA are off. Bits 4, 8 and 32 get no field here.
    for (const auto& [field, bit] : { std::pair { "EPF", 1 }, { "SOCSO", 2 }, { "HRDF", 16 }, { "PA", 64 }, { "EIS", 128 } })
        TransAdd<TDSPRule_IntegerOptions>(rules, QStringLiteral("ContribAttr"), QLatin1String(field), bit);
    TransAdd<TDSPRule_DataFormat_Read>(rules, table);
    TransAdd<TDSPRule_NullToZero>(rules, QStringList { QStringLiteral("Amount") });
}

void TDSM_Compensation_Processed::DoCreateServices(IDSPRules& rules)
{
    TDSM_Compensation::DoCreateServices(rules);
    TransAddRunRules(rules);
    TransAdd<TDSPRule_OpenPayroll_ReadOnly>(rules);
}

TDSPAccess TDSM_Compensation_Pending::Access() const
{
    return PayrollPendingItemAccess(TransRight(ar_Pending_Compensation), { TransRight(ar_Pending_Compensation) });
}

void TDSM_Compensation_Pending::DoCreateServices(IDSPRules& rules)
{
    // The base goes first here, while pending advances put the same two checks ahead of theirs.
    TDSM_Compensation::DoCreateServices(rules);
    TransAdd<TDSPRule_PendingPayroll_CheckPostDate>(rules);
    TransAdd<TDSPRule_PendingPayroll_CheckPaid>(rules, QStringLiteral("PT_CP"), QStringLiteral("CP"));
}

// ---- EA, information, contribution defaults, acceptable dates --------------

void TDSM_EA::DoCreateServices(IDSPRules& rules)
{
    // No form is named for EA; TDSM_EC uses the same rule and passes TPayrollFormCatalog::EC.
    TransAdd<TDSPRule_EA_GetProperties>(rules);
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
    TransAdd<TDSPRule_AutoInc>(rules, QStringLiteral("PT_EA"), QStringLiteral("TransKey"));
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("TransKey"), QStringLiteral("PT_EA"));
    rules.Add(TDSPRule_EAInfo::New(QString()));
    // Has to stay ahead of the employee check, which looks at the employee taken from the
    // parameters.
    TransAdd<TDSPRule_EA_Params_Write>(rules);
    // The employee the parameters named must exist.
    TransAdd<TDSPRule_CheckAnalysisCode_Employee>(rules, QStringLiteral("Employee"));
}

TDSPAccess TDSM_EA::Access() const
{
    // The right to print the form is also the right to change it; there is no separate one for
    // editing.
    const QString right = TransRight(ar_Print_Income_Tax_EA_Form);
    return TDSPAccess::Rights({ right }, { right }).EmployeeRows(QString(), QStringLiteral("Employee"));
}

void TDSM_EC::DoCreateServices(IDSPRules& rules)
{
    // The form is given here and again to TDSPRule_EA_Params_Write below; the two must name the
    // same one.
    TransAdd<TDSPRule_EA_GetProperties>(rules, TPayrollFormCatalog::EC);
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
    TransAdd<TDSPRule_AutoInc>(rules, QStringLiteral("PT_EC"), QStringLiteral("TransKey"));
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("TransKey"), QStringLiteral("PT_EC"));
    rules.Add(TDSPRule_ECInfo::New(QString()));
    TransAdd<TDSPRule_EA_Params_Write>(rules, TPayrollFormCatalog::EC);
    TransAdd<TDSPRule_CheckAnalysisCode_Employee>(rules, QStringLiteral("Employee"));
}

TDSPAccess TDSM_EC::Access() const
{
    const QString right = TransRight(ar_Print_Income_Tax_EC_Form);
    return TDSPAccess::Rights({ right }, { right }).EmployeeRows(QString(), QStringLiteral("Employee"));
}

void TDSM_Info::DoCreateServices(IDSPRules& rules)
{
    // A run row is the employee's pay: his row first.
    rules.Add(TPayrollLocks::Employee(QString()));
    // Run information is keyed by AutoKey, not by the TransKey of the pay items.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    TransAdd<TDSPRule_AutoInc>(rules, QStringLiteral("PT_Info"), QStringLiteral("AutoKey"));
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("AutoKey"), QStringLiteral("PT_Info"));
    // Finalize is bit 128 of StateSet, a different field from the ContribAttr in which
    // compensation uses 128 for EIS.
    TransAdd<TDSPRule_IntegerOptions>(rules, QStringLiteral("StateSet"), QStringLiteral("Finalize"), 128);
}

TDSPAccess TDSM_Info::Access() const
{
    // Six rights read but only the first writes: someone who may just print pay slips sees the
    // rows and cannot change them.
    return TDSPAccess::Rights({ TransRight(ar_Open_Payroll), TransRight(ar_Print_Pay_Slip), TransRight(ar_Print_Cheque_Listing_Report),
                                  TransRight(ar_Print_Credit_Bank_Report), TransRight(ar_Print_Coinage_Report), TransRight(ar_Print_Yearly_Individual_Report) },
        { TransRight(ar_Open_Payroll) })
        .EmployeeRows(QString(), QStringLiteral("Employee"));
}

// Adds no rules, so no key series or row version is set up for the contribution defaults.
void TDSM_Contrib_PI::DoCreateServices(IDSPRules&)
{
}

TDSPAccess TDSM_Contrib_PI::Access() const
{
    const QString pending = TransRight(PendingRight());
    // The employee is taken from the request's Code and not from an Employee field of the rows, as
    // the pay items do it.
    return TDSPAccess::Rights({ pending, TransRight(ar_Open_Payroll) }, { pending }).EmployeeOfRequest(QStringLiteral("Code"));
}

// These four return the same rights that guard the pending items of their kinds, so a change there
// should be matched here.
const char16_t* TDSM_Contrib_BO::PendingRight() const { return ar_Pending_Bonus; }
const char16_t* TDSM_Contrib_DT::PendingRight() const { return ar_Pending_Director; }
const char16_t* TDSM_Contrib_PL::PendingRight() const { return ar_Pending_PaidLeave; }
const char16_t* TDSM_Contrib_UL::PendingRight() const { return ar_Pending_UnpaidLeave; }

void TDSM_System_AllowDate::DoCreateServices(IDSPRules& rules)
{
    // No employee lock is taken first, since a date range belongs to no employee.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    TransAdd<TDSPRule_AutoInc>(rules, QStringLiteral("SY_ALLOWDATE"), QStringLiteral("AutoKey"));
    TransAdd<TDSPRule_RowVersion>(rules, QStringLiteral("AutoKey"), QStringLiteral("SY_ALLOWDATE"));
}

// Every signed-in user reads the ranges: every dated entry is held to them.
TDSPAccess TDSM_System_AllowDate::Access() const
{
    // Reading needs no right, but writing takes the maintain right alone, because a changed range
    // affects every entry checked against it.
    return TDSPAccess::ReadByEveryUser(QStringLiteral("the acceptable transaction dates every dated entry is held to"), { QString::fromUtf16(kAllowDateMaintainRight) })
        .NoEmployeeRows(QStringLiteral("date ranges of the company"));
}
