#include "Payroll.AccessRight.Work.h"

#include "App.ServerGuards.h"
#include "App.ServerWork.h"
#include "App.Users.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.Profile.Names.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Schema.h"

namespace {

// One table's part in a right's work: its privileges, of "SIUDL", the
// withheld columns it reaches, and the columns it changes alone.
struct TWork {
    QString Table;
    QString Privileges;
    QStringList Columns = {};
    QStringList Updates = {};
};
using TWorks = std::vector<TWork>;

TDBReach ReachOf(const TWorks& works)
{
    TDBReach reach;
    for (const TWork& w : works) {
        reach.Writes({ w.Table }, w.Privileges);
        if (!w.Columns.isEmpty())
            reach.Columns(w.Table, w.Columns);
        if (!w.Updates.isEmpty())
            reach.Updates(w.Table, w.Updates);
    }
    return reach;
}

TWorks operator+(TWorks a, const TWorks& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each table read.
TWorks Reads(std::initializer_list<const char*> tables)
{
    TWorks out;
    for (const char* t : tables)
        out.push_back({ QLatin1String(t), QStringLiteral("S") });
    return out;
}

// Each table read and its rows made, changed and removed.
TWorks Keeps(std::initializer_list<const char*> tables)
{
    TWorks out;
    for (const char* t : tables)
        out.push_back({ QLatin1String(t), QStringLiteral("SIUD") });
    return out;
}

// Each table read and its rows removed.
TWorks Removes(std::initializer_list<const char*> tables)
{
    TWorks out;
    for (const char* t : tables)
        out.push_back({ QLatin1String(t), QStringLiteral("SD") });
    return out;
}

// The employee's record, with the withheld columns the work shows, and his
// row held while the work writes his other rows.
// (Functions, not constants: the rights register as the library loads,
// before another unit's constants are made.)
// (The bonus wages' column names the script that counts them, no amount: it
// goes with the record.)
QStringList Wages()
{
    return TPayrollSchema::EmployeeWages();
}

QStringList Identity()
{
    return TPayrollSchema::EmployeeIdentity();
}

QStringList Bank()
{
    return TPayrollSchema::EmployeeBank();
}

TWorks Record(const QString& privileges, const QStringList& columns = {})
{
    return { { QStringLiteral("HR_EMP"), privileges, columns } };
}

// The pay of a run as its reports read it: the run's lines and summaries,
// the employees' pay items and what pays them.
const TWorks& PayRead()
{
    static const TWorks work = Reads({ "PT_TRANS", "PT_INFO", "PT_INFO_CHILD", "PT_TRANS_OB", "PT_WA", "PT_AL", "PT_OT", "PT_CO", "PT_CL", "V_PT_CL", "PT_PL",
                                   "PT_BO", "PT_DT", "PT_AD", "PT_LO", "PT_DE", "PT_TP", "PT_UL", "PT_TB", "PT_TD", "PT_CP", "PT_EA", "PT_EC", "PT_EP", "PT_SO",
                                   "PT_PC", "PT_HRDF", "TAX_RECEIPT", "HR_EMP_CHILD", "HR_LO", "HR_LO_SCHEDULE", "HR_LO_TRANS" })
        + Record(QStringLiteral("S"), Wages() + Identity() + Bank());
    return work;
}

// A pay run: it reads what pays every employee and writes the run's lines,
// postings and summaries, takes the attendance's overtime, allowances and
// unpaid hours and brings leave balances up to date; each employee's row
// held while it writes his.
const TWorks& PayRun()
{
    static const TWorks work = PayRead()
        + Keeps({ "PT_PROCESS", "PT_TRANS", "PT_INFO", "PT_INFO_CHILD", "PT_WA", "PT_AL", "PT_OT", "PT_CO", "PT_CL", "PT_PL", "PT_BO", "PT_DT", "PT_AD", "PT_LO",
            "PT_DE", "PT_TP", "PT_UL", "PT_TB", "PT_TD", "PT_CP", "PT_EP", "PT_SO", "PT_PC", "PT_HRDF", "HR_LO_SCHEDULE", "HR_LO_TRANS", "LV_ENTITLE",
            "LV_ENTITLE_CALC" })
        + Reads({ "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_CL", "HR_EMP_TB", "HR_EMP_HISTORY", "HR_EMP_CHILD", "HR_EMP_MGR", "HR_LO", "LV_APP", "V_LV_APP",
            "TA_CALENDAR", "TA_SUMMARY", "TA_TRANS", "TA_LOG_PAIR", "TA_OT", "TA_OT_DTL" })
        + Record(QStringLiteral("SL"), Wages() + Identity() + Bank());
    return work;
}

// A pending item of a kind: its table, the employee's record to name him
// and his row held while it is written; the items of the kind his record
// holds fixed, where it holds any.
TWorks Pending(const char* table, std::initializer_list<const char*> alsoReads = {})
{
    TWorks work = Keeps({ table }) + Reads({ "PT_TRANS", "PT_INFO" }) + Record(QStringLiteral("SL"));
    for (const char* t : alsoReads)
        work.push_back({ QLatin1String(t), QStringLiteral("S") });
    return work;
}

// The details of the employee's record every screen that opens it reads
// (his children, manager, claims and tax benefits; his fixed pay only with
// the wages' right).
const TWorks& RecordDetails()
{
    static const TWorks work = Reads({ "HR_EMP_CHILD", "HR_EMP_MGR", "HR_EMP_CL", "HR_EMP_TB" });
    return work;
}

// A statutory form or listing of pay.
const TWorks& PayForm()
{
    static const TWorks work = PayRead() + Reads({ "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_TB" });
    return work;
}

// Leave: applications, entitlements, the calendars they count by, and the
// employee's record to name him.
const TWorks& LeaveRead()
{
    static const TWorks work = Reads({ "LV_APP", "V_LV_APP", "LV_ENTITLE", "LV_ENTITLE_CALC", "TA_CALENDAR" }) + Record(QStringLiteral("S"));
    return work;
}

// Attendance as its screens and rules keep it.
const TWorks& Attendance()
{
    static const TWorks work = Keeps({ "TA_CALENDAR", "TA_LOCATION", "TA_LOG_PAIR", "TA_OT", "TA_OT_DTL", "TA_SESSION", "TA_SUMMARY", "TA_TRANS" })
        + Reads({ "LV_APP", "V_LV_APP" }) + Record(QStringLiteral("SL"));
    return work;
}

// A right's work, or that of every signed-in user (no right).
struct TRightWork {
    const char16_t* Right;
    TWorks Work;
};

const std::vector<TRightWork>& PayrollServerWork()
{
    static const std::vector<TRightWork> rows = [] {
        std::vector<TRightWork> r;
        // Every signed-in user: the code tables every entry, look-up and pay
        // sheet reads (no employee's rows among them), the pay runs'
        // headers, the company's settings, users and rights, its scripts,
        // numbering sets and accepted dates, the profile without its
        // secrets; the registry rows of his own (RegisterRegistryRows), and
        // the one change of his own row he makes (he chose his password).
        r.push_back({ nullptr,
            Reads({ "HR_BRANCH", "HR_CATEGORY", "HR_DEPARTMENT", "HR_GROUP", "HR_HISTORY_TYPE", "HR_JOB", "HR_PROJECT", "HR_RACE", "HR_TASK", "HR_WA", "PR_AL",
                "PR_CL", "PR_CO", "PR_CONTRIB", "PR_DE", "PR_FR", "PR_FR_DTL", "PR_OT", "PR_PM", "LV_TYPE", "LV_GROUP", "LV_GROUP_DTL", "LV_CALENDAR",
                "LV_CALENDAR_DAYS", "TA_SESSION", "TA_OT", "TA_OT_DTL", "PT_PROCESS", "SY_OPTION", "SY_OPTION_DTL", "SY_USER_RIGHT", "SY_GROUP_RIGHT", "SY_USERGROUP",
                "SY_GROUP", "SY_VIEW", "SY_DIY", "SY_DIY_OBJECT", "SY_DOCNO", "SY_DOCNO_DTL", "SY_ALLOWDATE", "V_SY_PROFILE" })
                + TWorks { { QStringLiteral("SY_REGISTRY"), QStringLiteral("SIU") }, { QStringLiteral("SY_USER"), QStringLiteral("S") } } });

        // The company profile and its secrets.
        r.push_back({ ar_Maintain_Company_Profile,
            TWorks { { QStringLiteral("SY_PROFILE"), QStringLiteral("SIUL"), TPayrollSchema::ProfileSecrets() } } + Keeps({ "SY_DOCNO", "SY_DOCNO_DTL" }) });
        // The company's scripts (each kind's right writes its own kind:
        // TS$G_SY_DIY judges the kind).
        const TWorks scripts = Keeps({ "SY_DIY", "SY_DIY_OBJECT" });
        r.push_back({ ar_Maintain_Scripts, scripts });

        // Human resource: the employee's record whole, his details, his
        // numbering and his bonus-wages and reward scripts.
        r.push_back({ ar_Maintain_Employee,
            Record(QStringLiteral("SIUDL"), Identity() + Bank())
                + Keeps({ "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_CHILD", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_CL", "HR_EMP_TB", "LV_ENTITLE_CALC", "TA_LOCATION",
                    "SY_DOCNO", "SY_DOCNO_DTL" })
                + Reads({ "LV_APP", "V_LV_APP", "TA_OT", "PT_TRANS", "PT_OT" })
                // A deleted employee's attendance goes with him.
                + Removes({ "TA_TRANS", "TA_SUMMARY", "TA_LOG_PAIR", "TA_CALENDAR" }) + scripts });
        // His wages and the amounts of pay on his record.
        r.push_back({ ar_ShowEmployeeWages, Record(QString(), Wages()) + Reads({ "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_HISTORY" }) });
        r.push_back({ ar_Maintain_Branch, Keeps({ "HR_BRANCH" }) });
        r.push_back({ ar_Maintain_Department, Keeps({ "HR_DEPARTMENT" }) });
        r.push_back({ ar_Maintain_Group, Keeps({ "HR_GROUP" }) });
        r.push_back({ ar_Maintain_Category, Keeps({ "HR_CATEGORY" }) });
        r.push_back({ ar_Maintain_Project, Keeps({ "HR_PROJECT" }) });
        r.push_back({ ar_Maintain_Job, Keeps({ "HR_JOB" }) });
        r.push_back({ ar_Maintain_Task, Keeps({ "HR_TASK" }) });
        r.push_back({ ar_Maintain_Race, Keeps({ "HR_RACE" }) });
        r.push_back({ ar_Maintain_History_Type, Keeps({ "HR_HISTORY_TYPE" }) });
        r.push_back({ ar_Maintain_Loan, Keeps({ "HR_LO", "HR_LO_SCHEDULE", "HR_LO_TRANS", "SY_DOCNO", "SY_DOCNO_DTL" }) + Reads({ "PT_LO", "PT_TRANS" })
                + Record(QStringLiteral("SL")) + RecordDetails() });
        r.push_back({ ar_Print_HistoryListing, Reads({ "HR_EMP_HISTORY" }) + Record(QStringLiteral("S")) });
        r.push_back({ ar_Print_Loan_Repayment_History, Reads({ "HR_LO", "HR_LO_SCHEDULE", "HR_LO_TRANS", "PT_LO", "PT_TRANS" }) + Record(QStringLiteral("S")) });

        // Payroll's code tables, each kept by its own right.
        r.push_back({ ar_Maintain_Wages, Keeps({ "HR_WA" }) });
        r.push_back({ ar_Maintain_Frequency, Keeps({ "PR_FR", "PR_FR_DTL" }) });
        r.push_back({ ar_Maintain_Allowance, Keeps({ "PR_AL" }) });
        r.push_back({ ar_Maintain_Deduction, Keeps({ "PR_DE" }) });
        r.push_back({ ar_Maintain_Overtime, Keeps({ "PR_OT" }) + scripts });
        r.push_back({ ar_Maintain_Claim, Keeps({ "PR_CL" }) });
        r.push_back({ ar_Maintain_Commission, Keeps({ "PR_CO" }) });
        r.push_back({ ar_Maintain_Contribution, Keeps({ "PR_CONTRIB" }) });
        r.push_back({ ar_Maintain_Payment_Method, Keeps({ "PR_PM" }) + scripts });
        r.push_back({ kAllowDateMaintainRight, Keeps({ "SY_ALLOWDATE" }) });
        r.push_back({ kAllowDateOverrideRight, {} });

        // Pay runs and the pay they made.
        for (const char16_t* right : { ar_New_Payroll, ar_New_Payroll_Final, ar_New_Payroll_Frequency, ar_New_Payroll_AdHoc })
            r.push_back({ right, PayRun() });
        r.push_back({ ar_Open_Payroll, PayRun() + Keeps({ "TAX_RECEIPT", "PT_TRANS_OB", "PT_EA", "PT_EC" }) });
        r.push_back({ ar_Open_Pending_Payroll, PayRead() });
        // Pending items, each kind by its right.
        r.push_back({ ar_Pending_Wages, Pending("PT_WA") });
        r.push_back({ ar_Pending_Allowance, Pending("PT_AL", { "HR_EMP_AL" }) });
        r.push_back({ ar_Pending_Overtime, Pending("PT_OT") });
        r.push_back({ ar_Pending_Commission, Pending("PT_CO") });
        r.push_back({ ar_Pending_Claim, Pending("PT_CL", { "V_PT_CL", "HR_EMP_CL" }) });
        r.push_back({ ar_Pending_PaidLeave, Pending("PT_PL") });
        r.push_back({ ar_Pending_Director, Pending("PT_DT") });
        r.push_back({ ar_Pending_Bonus, Pending("PT_BO") });
        r.push_back({ ar_Pending_Compensation, Pending("PT_CP") });
        r.push_back({ ar_Pending_AdvancePaid, Pending("PT_AD") });
        r.push_back({ ar_Pending_Loan, Pending("PT_LO") });
        r.push_back({ ar_Pending_Deduction, Pending("PT_DE", { "HR_EMP_DE" }) });
        r.push_back({ ar_Pending_CP38, Pending("PT_TP") });
        r.push_back({ ar_Pending_UnpaidLeave, Pending("PT_UL") });
        r.push_back({ ar_Pending_AdvanceDeduct, Pending("PT_AD") });
        r.push_back({ ar_Pending_TaxBenefit, Pending("PT_TB", { "HR_EMP_TB" }) });
        r.push_back({ ar_Pending_OptionalTaxRelief, Pending("PT_TD") });

        // The reports and forms of pay.
        for (const char16_t* right : { ar_Print_Pay_Slip, ar_Print_Cheque_Listing_Report, ar_Print_Coinage_Report, ar_Print_Credit_Bank_Report,
                 ar_Print_Contribution_Info, ar_GeneratePaymentVoucherJournalEntry, ar_Print_Payroll_Summary, ar_Print_WorkUnit_Summary,
                 ar_Print_PendingPayrollListing, ar_Print_Yearly_Individual_Report, ar_Print_Yearly_Payroll_Report, ar_Print_EPF_Borang_A,
                 ar_Print_SOCSO_Borang_2_Joined, ar_Print_SOCSO_Borang_3_Resigned, ar_Print_SOCSO_Borang_8A, ar_Print_SOCSO_EIS_Contrib,
                 ar_Print_EIS_Borang1, ar_Print_EIS_Borang2, ar_Print_EIS_Lampiran1, ar_Print_Income_Tax_CP_39, ar_Print_Income_Tax_CP_39A,
                 ar_Print_Income_Tax_EA_Form, ar_Print_Income_Tax_EC_Form, ar_Print_Income_Tax_CP_8D, ar_Print_Income_Tax_CP_8__CP_159,
                 ar_Print_Income_Tax_CP21, ar_Print_Income_Tax_CP_22, ar_Print_Income_Tax_CP_22A, ar_Print_Income_Tax_CP_22B,
                 ar_Print_Income_Tax_eData_Praisi, ar_Print_Income_Tax_LampiranB, ar_Print_Income_Tax_Lampiran2, ar_Print_Income_Tax_PCB_2II,
                 ar_Print_HRDF, ar_HRDF_Summary, ar_Print_Zakat, ar_Print_TabungHaji, ar_Print_PTPTN })
            r.push_back({ right, PayForm() });
        // A pay slip shows the leave balances, brought up to date first.
        r.push_back({ ar_Print_Pay_Slip, LeaveRead() + Keeps({ "LV_ENTITLE", "LV_ENTITLE_CALC" }) });
        // The EA and EC forms keep their own lines of a year.
        r.push_back({ ar_Print_Income_Tax_EA_Form, PayForm() + Keeps({ "PT_EA" }) });
        r.push_back({ ar_Print_Income_Tax_EC_Form, PayForm() + Keeps({ "PT_EC" }) });

        // Leave.
        r.push_back({ ar_Leave_Application, LeaveRead() + Keeps({ "LV_APP", "PT_UL" }) + Record(QStringLiteral("SL")) + RecordDetails() });
        r.push_back({ ar_ApplyLeaveExceedLeaveEntitleLimit, {} });
        r.push_back({ ar_Leave_Entitlement_Processor, LeaveRead() + Keeps({ "LV_ENTITLE", "LV_ENTITLE_CALC" }) + Record(QStringLiteral("SL")) });
        r.push_back({ ar_Maintain_Leave_Type, Keeps({ "LV_TYPE" }) });
        r.push_back({ ar_Maintain_Leave_Group, Keeps({ "LV_GROUP", "LV_GROUP_DTL" }) + scripts });
        r.push_back({ ar_Maintain_PublicHoliday, Keeps({ "LV_CALENDAR", "LV_CALENDAR_DAYS" }) });
        for (const char16_t* right : { ar_Print_Attendance_Report, ar_Print_Leave_Balance_Report, ar_Print_Yearly_Leave_Report, ar_Print_Leave_Application_Report })
            r.push_back({ right, LeaveRead() });

        // The cloud: attendance as its screens keep it, and each service's
        // own records.
        r.push_back({ ar_Manage_Cloud_TimeAttendance,
            Attendance() + scripts + TWorks { { QStringLiteral("SY_PROFILE"), QStringLiteral("S"), TPayrollSchema::ProfileSecrets() } } });
        r.push_back({ ar_Manage_Cloud_LeaveApp, LeaveRead() + Keeps({ "LV_APP", "PT_UL" }) + Record(QStringLiteral("SL")) });
        r.push_back({ ar_Manage_Cloud_PendingClaim, Keeps({ "PT_CL" }) + Reads({ "V_PT_CL" }) + Record(QStringLiteral("SL")) });
        r.push_back({ ar_Manage_Cloud_Payroll, PayRead() });
        return r;
    }();
    return rows;
}

// The cloud's synchronisation, by a holder of a cloud right who may work
// with every employee: it sends the company's employees, their leave, pay
// slips and forms, and the profile's link to the service, and takes back
// leave, claims and the clock's records.
const TWorks& CloudSync()
{
    static const TWorks work = PayRead() + LeaveRead()
        + Keeps({ "LV_APP", "PT_CL", "PT_UL", "TA_LOG_PAIR", "TA_SUMMARY", "TA_TRANS", "TA_CALENDAR" })
        + Reads({ "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_CHILD", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_CL", "HR_EMP_TB", "TA_LOCATION" })
        + TWorks { { QStringLiteral("SY_PROFILE"), QStringLiteral("SL"), TPayrollSchema::ProfileSecrets(), { QStringLiteral("CompanyID"), QStringLiteral("APIVer") } } }
        + Record(QStringLiteral("SL"), Wages() + Identity() + Bank());
    return work;
}

const char16_t* const kCloudRights[] = { ar_Manage_Cloud_LeaveApp, ar_Manage_Cloud_PendingClaim, ar_Manage_Cloud_Payroll, ar_Manage_Cloud_TimeAttendance };


// The units of the payroll rights' work that their modules and processors
// do not say yet, and of the registry rows each right's work writes.
std::vector<TAppWorkUnit> PayrollWorkUnits()
{
    std::vector<TAppWorkUnit> units;
    const auto unit = [&](const QString& name, const QString& right, TDBReach reach, bool everyEmployee = false, const QString& unless = QString()) {
        TAppWorkUnit u;
        u.Name = name;
        if (!right.isEmpty())
            u.Needs.push_back({ right });
        u.Unless = unless;
        u.EveryEmployee = everyEmployee;
        u.Reach = std::move(reach);
        units.push_back(std::move(u));
    };
    for (const TRightWork& row : PayrollServerWork())
        unit(QStringLiteral("the work of ") + (row.Right ? QString::fromUtf16(row.Right) : QStringLiteral("every user")), row.Right ? QString::fromUtf16(row.Right) : QString(),
            ReachOf(row.Work));
    for (const char16_t* right : kCloudRights)
        unit(QStringLiteral("the cloud's synchronisation"), QString::fromUtf16(right), ReachOf(CloudSync()), true);
    // The dashboards show every user they do not bar the month's pay by
    // employee and the day's leave and attendance.
    unit(QStringLiteral("the payroll dashboard"), QString(), ReachOf(Reads({ "PT_TRANS" }) + Record(QStringLiteral("S"))), false,
        QString::fromUtf16(ar_NotAllowedViewPayrollDashboard));
    unit(QStringLiteral("the leave dashboard"), QString(), ReachOf(Reads({ "V_LV_APP", "LV_APP", "TA_LOG_PAIR" }) + Record(QStringLiteral("S"))), false,
        QString::fromUtf16(ar_NotAllowedViewLeaveDashboard));
    // The registry rows each right's work writes; every other row (the
    // schema's version, the upgrade's notice, the users' marks) is the
    // administrator's.
    const auto rows = [&](const QString& right, const QStringList& names) {
        unit(QStringLiteral("the registry rows of ") + (right.isEmpty() ? QStringLiteral("every user") : right), right,
            TDBReach().Rows(QStringLiteral("SY_REGISTRY"), names));
    };
    rows(QString(), { QStringLiteral("WorkingDate/<user>"), QStringLiteral("default.directory") });
    rows(QString::fromUtf16(ar_Maintain_Company_Profile), { QStringLiteral("Profile.RemarkMarkup"), QStringLiteral("Secret.Computer"), QStringLiteral("cloud.token") });
    rows(QString::fromUtf16(ar_GeneratePaymentVoucherJournalEntry), { QStringLiteral("payroll.accounting"), QStringLiteral("gl.account") });
    for (const char16_t* right : { ar_Leave_Entitlement_Processor, ar_Leave_Application, ar_Print_Pay_Slip })
        rows(QString::fromUtf16(right), { QStringLiteral("Leave.Entitlement.Run.*") });
    for (const char16_t* right : kCloudRights)
        rows(QString::fromUtf16(right), { QStringLiteral("cloud.*"), QStringLiteral("last.synced"), QStringLiteral("sync.payroll.info"), QStringLiteral("Leave.Entitlement.Run.*") });
    return units;
}

} // namespace

void RegisterPayrollServerWork()
{
    TAppServerWork::RegisterSource(QStringLiteral("payroll rights"), [](const IDBConnectionPtr&) { return PayrollWorkUnits(); });
    // What the employee's record and the profile keep from a reader whose
    // work does not name it.
    TAppServerWork::RegisterWithheld(QStringLiteral("HR_EMP"), Wages() + Identity() + Bank());
    TAppServerWork::RegisterWithheld(QStringLiteral("SY_PROFILE"), TPayrollSchema::ProfileSecrets());
    // A write of an employee's other rows holds his record by its code; the
    // profile by its key.
    TAppServerWork::RegisterLockColumn(QStringLiteral("HR_EMP"), QStringLiteral("Code"));
    TAppServerWork::RegisterLockColumn(QStringLiteral("SY_PROFILE"), QStringLiteral("AutoKey"));

    // Rows that stand for every employee: a month's levy, a month's tax
    // receipt.
    // A restricted clerk's run holds the month's levy and marks it pending
    // again (making its row, pending, at the profile's rate), and changes
    // nothing else of it; no receipt at all.
    TAppServerGuards::RegisterCompanyRows(QStringLiteral("PT_HRDF"), QStringLiteral("Status"), QStringLiteral("1"),
        QStringLiteral("NEW.Status = 1 AND NEW.Rate IS NOT DISTINCT FROM (SELECT FIRST 1 HRDFRate FROM SY_PROFILE ORDER BY AutoKey)"), { QStringLiteral("SY_PROFILE") });
    TAppServerGuards::RegisterCompanyRows(QStringLiteral("TAX_RECEIPT"));
    // A pay run's header is whose its employees' summaries say; a
    // restricted clerk's runs change nothing but their row versions.
    TAppServerGuards::RegisterRunRows(QStringLiteral("PT_PROCESS"), QStringLiteral("PRKey"), QStringLiteral("PT_INFO"), QStringLiteral("PRKey"),
        QStringLiteral("Employee"), { QStringLiteral("RowVer") });
    // The series of each kind of pay line keys its lines in PT_TRANS; the
    // advances' groups number their rows.
    for (const QString& type : TPayrollSchema::PayItemTypes())
        TAppServerGuards::RegisterSeries(QStringLiteral("PT_TRANS_") + type, QStringLiteral("PT_TRANS"), QStringLiteral("TransKey"),
            QStringLiteral("PIType = %1").arg(TFBServerUsers::Literal(type)));
    TAppServerGuards::RegisterSeries(QStringLiteral("PT_AD_GROUPNO"), QStringLiteral("PT_AD"), QStringLiteral("GroupNo"));
    // A code's delete asks every table that may hold it, the program's
    // procedure answering for those a user's work does not read.
    TAppServerGuards::RegisterCodeHolders([] {
        std::vector<TAppServerGuards::TCodeHolders> all;
        for (const QString& name : TIntegrityResource::Names()) {
            if (name.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0)
                continue;
            const TIntegrityDocument document = TIntegrityResource::Document(name);
            TAppServerGuards::TCodeHolders h { document.Master().Table, document.Master().Field, {} };
            for (const TIntegrityReference& ref : document.References)
                if (!ref.IsMaster)
                    h.Holders.emplace_back(ref.Table, ref.Field);
            all.push_back(std::move(h));
        }
        return all;
    });
}

void UnRegisterPayrollServerWork()
{
    TAppServerWork::UnRegisterSource(QStringLiteral("payroll rights"));
    TAppServerGuards::UnRegisterAll();
}
