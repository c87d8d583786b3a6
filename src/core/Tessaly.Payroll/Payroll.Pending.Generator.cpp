#include "Payroll.Pending.Generator.h"

#include "App.Clock.h"
#include "BO.h"
#include "DataSnap.Connections.h"
#include "DataSnap.OPF.h"
#include "Values.h"

TPendingTransGenerator::TPendingTransGenerator()
    : FPostDate(TAppClock::Today())
{
}

QStringList TPendingTransGenerator::BindingNames() const
{
    const std::pair<bool, const char*> kinds[] = {
        { FWage, "Payroll.Trans.Wages.Pending.OPF" },
        { FOvertime, "Payroll.Trans.Overtime.Pending.OPF" },
        { FCommission, "Payroll.Trans.Commission.Pending.OPF" },
        { FDirectorFee, "Payroll.Trans.Director.Pending.OPF" },
        { FBonus, "Payroll.Trans.Bonus.Pending.OPF" },
        { FPaidLeave, "Payroll.Trans.PaidLeave.Pending.OPF" },
        { FCompensation, "Payroll.Trans.Compensation.Pending.OPF" },
        { FLoan, "Payroll.Trans.Loan.Pending.OPF" },
        { FTaxCP38, "Payroll.Trans.CP38.Pending.OPF" },
        { FUnpaidLeave, "Payroll.Trans.UnpaidLeave.Pending.OPF" },
        { FAllowance && !FAllowanceList.isEmpty(), "Payroll.Trans.Allowance.Pending.OPF" },
        { FDeduction && !FDeductionList.isEmpty(), "Payroll.Trans.Deduction.Pending.OPF" },
    };
    QStringList names;
    for (const auto& [on, name] : kinds)
        if (on)
            names << QLatin1String(name);
    return names;
}

namespace {

// The code of a master table's record the company marks as its default.
QString PendingDefaultCode(const IDBConnectionPtr& connection, const char* table)
{
    if (!connection)
        return QString();
    const auto r = connection->Open(QStringLiteral("SELECT Code FROM %1 WHERE IsDefault = ? ORDER BY Code").arg(QLatin1String(table)), { 1 });
    return r->Eof() ? QString() : r->Field(0)->AsString().trimmed();
}

// The project, job and task a new row takes: the codes the company marks as
// its defaults, as a row a user keys in starts with. The bindings refuse a
// row without them.
using TAnalysisDefaults = std::vector<std::pair<QString, QString>>;
TAnalysisDefaults PendingAnalysisDefaults(const IDataSnapBrokerPtr& broker)
{
    const std::pair<const char*, const char*> masters[] = { { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };
    TAnalysisDefaults defaults;
    const IDBConnectionPtr connection = broker ? TDataSnapConnections::Of(*broker) : nullptr;
    for (const auto& [field, table] : masters)
        defaults.emplace_back(QLatin1String(field), PendingDefaultCode(connection, table));
    return defaults;
}

// The leave type of an employee's new paid or unpaid leave row: the first
// of the kind in the employee's leave group (the unpaid-leave binding refuses
// a type outside it), else the company's first, as a user's new row starts
// with. The bindings refuse a leave row without a type.
using TLeaveTypeOf = std::function<QString(const QString& employee)>;
TLeaveTypeOf PendingLeaveTypeOf(const IDataSnapBrokerPtr& broker, bool unpaid)
{
    const IDBConnectionPtr connection = broker ? TDataSnapConnections::Of(*broker) : nullptr;
    if (!connection)
        return [](const QString&) { return QString(); };
    const QString kind = unpaid ? QStringLiteral("T.IsUnpaid = 1 AND T.IsActive = 1")
                                : QStringLiteral("T.IsActive = 1 AND T.IsEntitle = 1 AND T.IsUnpaid = 0");
    const auto first = connection->Open(QStringLiteral("SELECT T.Code FROM LV_TYPE T WHERE %1 ORDER BY T.Code").arg(kind));
    const QString companyFirst = first->Eof() ? QString() : first->Field(0)->AsString().trimmed();
    const QString inGroup = QStringLiteral("SELECT T.Code FROM HR_EMP E JOIN LV_GROUP_DTL G ON G.Code = E.LeaveGroup "
                                           "JOIN LV_TYPE T ON T.Code = G.LeaveType WHERE E.Code = ? AND %1 ORDER BY T.Code")
                                .arg(kind);
    return [connection, companyFirst, inGroup](const QString& employee) {
        const auto r = connection->Open(inGroup, { TVariant(employee) });
        return r->Eof() ? companyFirst : r->Field(0)->AsString().trimmed();
    };
}

// The rows of one kind: one per employee, or one per employee and code.
// Leave rows name the employee's leave type and one day, as a user's new
// row does (the bindings refuse a leave row of no days); their amount is 0
// like every other generated row.
void AppendPendingRows(const IBOPFPtr& pf, const QString& binding, const QStringList& employees, const QStringList* codes, TDateTime postDate,
    const TAnalysisDefaults& analysis, const TLeaveTypeOf& leaveTypeOf = {})
{
    if (!pf)
        throw EUserError(QStringLiteral("No binding %1").arg(binding));
    // A window after every date there is: the binding opens holding no row.
    const TDateTime never = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    TDBParams window;
    window.Set(QStringLiteral("DateFrom"), TVariant(never)).Set(QStringLiteral("DateTo"), TVariant(never));
    pf->Open(window);
    const auto bo = std::make_shared<TBO>(TDataStore::New(pf->Records()));
    const QStringList none { QString() };
    for (const QString& employee : employees)
        for (const QString& code : codes ? *codes : none) {
            bo->Append();
            for (const char* field : { "EntryDate", "TransDate", "PostDate" })
                bo->SetValues(QLatin1String(field), TValueDate::New(postDate));
            bo->SetValues(QStringLiteral("Employee"), TValueString::New(employee));
            if (codes)
                bo->SetValues(QStringLiteral("Code"), TValueString::New(code));
            if (leaveTypeOf) {
                bo->SetValues(QStringLiteral("Code"), TValueString::New(leaveTypeOf(employee)));
                bo->SetValues(QStringLiteral("LeaveDay"), TValueBCD::New(TBcd(1)));
                bo->SetValues(QStringLiteral("Rate"), TValueBCD::New(TBcd()));
            }
            bo->SetValues(QStringLiteral("Amount"), TValueCurrency::New(Currency()));
            // A row keyed in by a user is not one the run posted itself.
            if (pf->Records()->FindField(QStringLiteral("AutoPost")))
                bo->SetValues(QStringLiteral("AutoPost"), TValueBoolean::New(false));
            for (const auto& [field, code] : analysis)
                if (pf->Records()->FindField(field) && pf->Records()->FieldByName(field)->AsString().trimmed().isEmpty())
                    bo->SetValues(field, TValueString::New(code));
            bo->Post();
        }
    bo->BeforeApplyUpdates();
    pf->Save();
}

} // namespace

void TPendingTransGenerator::Execute(const IDataSnapBrokerPtr& broker) const
{
    Execute(broker, [](TPersistenceClass cls, const IDataSnapBrokerPtr& b, const QString& binding) { return TDataSnapOPFFactory::New(cls, b, binding); });
}

void TPendingTransGenerator::Execute(const IDataSnapBrokerPtr& broker, const TPersistenceMaker& persistenceOf) const
{
    const QStringList names = BindingNames();
    const TAnalysisDefaults analysis = names.isEmpty() ? TAnalysisDefaults() : PendingAnalysisDefaults(broker);
    for (const QString& name : names) {
        const QStringList* codes = nullptr;
        if (name == u"Payroll.Trans.Allowance.Pending.OPF")
            codes = &FAllowanceList;
        else if (name == u"Payroll.Trans.Deduction.Pending.OPF")
            codes = &FDeductionList;
        // Kinds whose rows name an item of their own master take the
        // company's default item, as a user's new row does.
        QStringList itemDefault;
        if (!codes) {
            const std::pair<const char*, const char*> masters[] = { { "Payroll.Trans.Wages.Pending.OPF", "HR_WA" },
                { "Payroll.Trans.Overtime.Pending.OPF", "PR_OT" }, { "Payroll.Trans.Commission.Pending.OPF", "PR_CO" } };
            for (const auto& [binding, table] : masters)
                if (name == QLatin1String(binding))
                    itemDefault << PendingDefaultCode(broker ? TDataSnapConnections::Of(*broker) : nullptr, table);
            if (!itemDefault.isEmpty())
                codes = &itemDefault;
        }
        TLeaveTypeOf leaveTypeOf;
        if (name == u"Payroll.Trans.PaidLeave.Pending.OPF" || name == u"Payroll.Trans.UnpaidLeave.Pending.OPF")
            leaveTypeOf = PendingLeaveTypeOf(broker, name == u"Payroll.Trans.UnpaidLeave.Pending.OPF");
        AppendPendingRows(persistenceOf(TPersistenceClass::Multi, broker, name), name, FEmployees, codes, FPostDate, analysis, leaveTypeOf);
    }
}
