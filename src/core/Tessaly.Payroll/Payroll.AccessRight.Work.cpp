#include "Payroll.AccessRight.Work.h"

#include <algorithm>

#include "App.ServerGuards.h"
#include "App.ServerWork.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Reach.h"
#include "Payroll.Schema.h"

namespace {

// The cloud's synchronisation, by a holder of a cloud right who may work
// with every employee. Whichever right, it sends the company's employees
// (their records as the service keeps them: identity numbers, bank accounts,
// and, where the company sends pay to the service, their wages and fixed
// allowances and deductions), their children, claims' heads and managers,
// the leave types and entitlements, the attendance calendars, overtime
// codes and places, and keeps the profile's link to the service. Sent
// again whole (a resync), the rows of each are marked changed.
const QStringList& CloudResyncTables()
{
    static const QStringList tables { QStringLiteral("HR_BRANCH"), QStringLiteral("LV_TYPE"), QStringLiteral("LV_GROUP"), QStringLiteral("PR_CL"), QStringLiteral("TA_OT") };
    return tables;
}

TDBReach CloudSyncReach()
{
    TDBReach reach = PayrollLeaveReach()
        .Reads({ QStringLiteral("HR_EMP_AL"), QStringLiteral("HR_EMP_DE"), QStringLiteral("HR_EMP_CHILD"), QStringLiteral("HR_EMP_MGR"), QStringLiteral("HR_EMP_CL"),
            QStringLiteral("TA_CALENDAR"), QStringLiteral("TA_LOCATION"), QStringLiteral("TA_OT_DTL"), QStringLiteral("TA_SESSION"), QStringLiteral("LV_GROUP_DTL"),
            QStringLiteral("V_SY_PROFILE") })
        .Updates(QStringLiteral("HR_EMP"), { QStringLiteral("RowVer") })
        .Holds({ QStringLiteral("SY_PROFILE") })
        .Columns(QStringLiteral("SY_PROFILE"), TPayrollSchema::ProfileSecrets())
        .Updates(QStringLiteral("SY_PROFILE"), { QStringLiteral("CompanyID"), QStringLiteral("APIVer") })
        .Add(PayrollRecordWhole(QStringLiteral("SL")));
    for (const QString& table : CloudResyncTables())
        reach.Updates(table, { QStringLiteral("RowVer") });
    return reach;
}

// What each cloud right's part of the synchronisation takes besides: the
// leave applications decided and fetched, the claims, the pay sheets and
// EA forms with the pay slips and EA forms it publishes (what their
// processors say they reach), the clock's records.
TDBReach CloudPartReach(const char16_t* right)
{
    const std::u16string_view r(right);
    if (r == ar_Manage_Cloud_LeaveApp)
        return TDBReach().Keeps({ QStringLiteral("LV_APP"), QStringLiteral("PT_UL") });
    if (r == ar_Manage_Cloud_PendingClaim)
        return TDBReach().Keeps({ QStringLiteral("PT_CL") });
    if (r == ar_Manage_Cloud_TimeAttendance)
        return TDBReach().Keeps({ QStringLiteral("TA_LOG_PAIR"), QStringLiteral("TA_SUMMARY"), QStringLiteral("TA_TRANS"), QStringLiteral("TA_CALENDAR") });
    TDBReach published = PayrollPayReach().Reads({ QStringLiteral("HR_EMP_TB"), QStringLiteral("HR_EMP_HISTORY") });
    const QStringList printed { QString::fromUtf16(ar_Print_Pay_Slip), QString::fromUtf16(ar_Print_Income_Tax_EA_Form) };
    for (const TAppWorkUnit& u : TAppServerWork::ProcessorUnits())
        if (std::any_of(u.Needs.begin(), u.Needs.end(), [&](const QStringList& any) {
                return std::any_of(any.begin(), any.end(), [&](const QString& n) { return printed.contains(n, Qt::CaseInsensitive); });
            }))
            published.Add(u.Reach);
    return published;
}

const char16_t* const kCloudRights[] = { ar_Manage_Cloud_LeaveApp, ar_Manage_Cloud_PendingClaim, ar_Manage_Cloud_Payroll, ar_Manage_Cloud_TimeAttendance };

// The units of the payroll's work that no module or processor says (the
// reports, forms and listings say theirs, TAppServerWork::ProcessorUnits):
// the cloud's synchronisation, the dashboards, and the registry rows each
// right's work writes.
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
    for (const char16_t* right : kCloudRights)
        unit(QStringLiteral("the cloud's synchronisation"), QString::fromUtf16(right), CloudSyncReach().Add(CloudPartReach(right)), true);
    // The dashboards show every user they do not bar the month's pay by
    // employee and the day's leave and attendance.
    unit(QStringLiteral("the payroll dashboard"), QString(), TDBReach().Reads({ QStringLiteral("PT_TRANS"), QStringLiteral("HR_EMP") }), false,
        QString::fromUtf16(ar_NotAllowedViewPayrollDashboard));
    unit(QStringLiteral("the leave dashboard"), QString(),
        TDBReach().Reads({ QStringLiteral("V_LV_APP"), QStringLiteral("LV_APP"), QStringLiteral("TA_LOG_PAIR"), QStringLiteral("HR_EMP") }), false,
        QString::fromUtf16(ar_NotAllowedViewLeaveDashboard));
    // The registry rows each right's work writes; every other row (the
    // schema's version, the upgrade's notice, the users' marks) is the
    // administrator's.
    const auto rows = [&](const QString& right, const QStringList& names) {
        unit(QStringLiteral("the registry rows of ") + (right.isEmpty() ? QStringLiteral("every user") : right), right,
            TDBReach().Rows(QStringLiteral("SY_REGISTRY"), names));
    };
    rows(QString::fromUtf16(ar_Maintain_Company_Profile), { QStringLiteral("Profile.RemarkMarkup"), QStringLiteral("Secret.Computer") });
    rows(QString::fromUtf16(ar_GeneratePaymentVoucherJournalEntry), { QStringLiteral("payroll.accounting"), QStringLiteral("gl.account") });
    for (const char16_t* right : { ar_Leave_Entitlement_Processor, ar_Leave_Application })
        rows(QString::fromUtf16(right), { QStringLiteral("Leave.Entitlement.Run.*") });
    for (const char16_t* right : kCloudRights)
        rows(QString::fromUtf16(right), { QStringLiteral("cloud.*"), QStringLiteral("last.synced"), QStringLiteral("sync.payroll.info"), QStringLiteral("Leave.Entitlement.Run.*") });
    return units;
}

} // namespace

void RegisterPayrollServerWork()
{
    TAppServerWork::RegisterSource(QStringLiteral("payroll's own"), [](const IDBConnectionPtr&) { return PayrollWorkUnits(); });
    // What the employee's record and the profile keep from a reader whose
    // work does not name it.
    TAppServerWork::RegisterWithheld(QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld());
    TAppServerWork::RegisterWithheld(QStringLiteral("SY_PROFILE"), TPayrollSchema::ProfileSecrets());
    // Whoever reads the runs' lines only to know what a run posted (a leave
    // clerk's unpaid leave) reads no amount of them.
    TAppServerWork::RegisterKeyedWithheld(QStringLiteral("PT_TRANS"), { QStringLiteral("AMOUNT") });
    // A write of an employee's other rows holds his record by its code; the
    // profile by its key.
    TAppServerWork::RegisterLockColumn(QStringLiteral("HR_EMP"), QStringLiteral("Code"));
    TAppServerWork::RegisterLockColumn(QStringLiteral("SY_PROFILE"), QStringLiteral("AutoKey"));
    // The code tables a cloud resync marks changed, whose other columns its
    // holders may not change.
    for (const QString& table : CloudResyncTables())
        TAppServerWork::RegisterLockColumn(table, QStringLiteral("AutoKey"));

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
    // An employee's own rows go with his record, whoever removes it.
    TAppServerGuards::RegisterGoneRows(QStringLiteral("HR_EMP"), QStringLiteral("Code"), TPayrollSchema::EmployeeOwnRows());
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
    TAppServerWork::UnRegisterSource(QStringLiteral("payroll's own"));
    TAppServerGuards::UnRegisterAll();
}
