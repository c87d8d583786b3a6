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

        for (const char16_t* right : { ar_Print_Attendance_Report, ar_Print_Leave_Balance_Report, ar_Print_Yearly_Leave_Report, ar_Print_Leave_Application_Report,
                 ar_Print_HistoryListing, ar_Print_Loan_Repayment_History })
            r.push_back({ right, LeaveRead() });
        r.push_back({ ar_Print_HistoryListing, Reads({ "HR_EMP_HISTORY" }) + Record(QStringLiteral("S")) });
        r.push_back({ ar_Print_Loan_Repayment_History, Reads({ "HR_LO", "HR_LO_SCHEDULE", "HR_LO_TRANS", "PT_LO", "PT_TRANS" }) + Record(QStringLiteral("S")) });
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
