/*
 * Creates pending pay items with a zero amount for a list of employees, one batch for each kind of
 * item switched on. Execute takes the binding names from BindingNames, gets a persistence object
 * for each and passes it to AppendPendingRows, which opens it without rows, appends the new ones
 * through a business object and saves. Kinds are saved one after another, so an exception at one
 * binding leaves the later ones unwritten.
 */
#include "Payroll.Pending.Generator.h"

#include "App.Clock.h"
#include "BO.h"
#include "DataSnap.OPF.h"
#include "Values.h"

TPendingTransGenerator::TPendingTransGenerator()
    : FPostDate(TAppClock::Today())
{
}

QStringList TPendingTransGenerator::BindingNames() const
{
    // The order here is the order in which Execute saves the kinds. Allowance and deduction rows
    // need a code, so those flags count only with a non-empty list: wages on and allowances on
    // without codes gives the wages binding alone.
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

// The rows of one kind: one per employee, or one per employee and code.
void AppendPendingRows(const IBOPFPtr& pf, const QString& binding, const QStringList& employees, const QStringList* codes, TDateTime postDate)
{
    if (!pf)
        throw EUserError(QStringLiteral("No binding %1").arg(binding));
    // A window after every date there is: the binding opens holding no row.
    const TDateTime never = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    TDBParams window;
    window.Set(QStringLiteral("DateFrom"), TVariant(never)).Set(QStringLiteral("DateTo"), TVariant(never));
    pf->Open(window);
    // The business object is built over the records that pf holds, which is why the save at the
    // end goes through pf.
    const auto bo = std::make_shared<TBO>(TDataStore::New(pf->Records()));
    // A single null code makes the inner loop run once for kinds without codes. Three employees
    // give three rows; with two codes they give six.
    const QStringList none { QString() };
    for (const QString& employee : employees)
        for (const QString& code : codes ? *codes : none) {
            bo->Append();
            for (const char* field : { "EntryDate", "TransDate", "PostDate" })
                bo->SetValues(QLatin1String(field), TValueDate::New(postDate));
            bo->SetValues(QStringLiteral("Employee"), TValueString::New(employee));
            if (codes)
                bo->SetValues(QStringLiteral("Code"), TValueString::New(code));
            bo->SetValues(QStringLiteral("Amount"), TValueCurrency::New(Currency()));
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
    for (const QString& name : BindingNames()) {
        // A null pointer tells AppendPendingRows to leave the Code field unset. The two coded
        // kinds arrive here only with a non-empty list, as BindingNames has dropped them
        // otherwise.
        const QStringList* codes = nullptr;
        if (name == u"Payroll.Trans.Allowance.Pending.OPF")
            codes = &FAllowanceList;
        else if (name == u"Payroll.Trans.Deduction.Pending.OPF")
            codes = &FDeductionList;
        AppendPendingRows(persistenceOf(TPersistenceClass::Multi, broker, name), name, FEmployees, codes, FPostDate);
    }
}
