#include "HR.Employee.OPF.h"

#include <QtCore/QHash>
#include <mutex>

#include "BO.Catalog.h"

namespace {
// A business-object key that no loaded package makes yet is left out: the
// binding then puts the framework's plain business object on those rows.
// Whether a package makes it is asked once per key (a package once loaded
// stays, and serves the same keys while it does).
QString EmployeeServedBOKey(const QString& key)
{
    static std::mutex lock;
    static QHash<QString, bool> served;
    std::lock_guard<std::mutex> guard(lock);
    auto it = served.find(key);
    if (it == served.end())
        it = served.insert(key, TBOFactory::New(key, TDataStore::New(TMemDataSet::New(QStringLiteral("Main")))) != nullptr);
    return it.value() ? key : QString();
}
} // namespace

const std::vector<std::pair<QString, QString>>& TOPF_HR_Employee::NestedDetails()
{
    static const std::vector<std::pair<QString, QString>> details {
        { QStringLiteral("Allowance"), QStringLiteral("HR.Employee.Allowance.BO") },
        { QStringLiteral("Deduction"), QStringLiteral("HR.Employee.Deduction.BO") },
        { QStringLiteral("Child"), QStringLiteral("HR.Employee.Child.BO") },
        { QStringLiteral("History"), QStringLiteral("HR.Employee.History.BO") },
        { QStringLiteral("Manager"), QStringLiteral("HR.Employee.Manager.BO") },
        { QStringLiteral("Claim"), QStringLiteral("HR.Employee.Claim.BO") },
        { QStringLiteral("TaxBenefit"), QStringLiteral("HR.Employee.TaxBenefit.BO") },
    };
    return details;
}

IBOPFPtr TOPF_HR_Employee::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, EmployeeServedBOKey(QStringLiteral("HR.Employee.BO")), QStringLiteral("HR.Employee.DSC"));
    for (const auto& [dataSet, boKey] : NestedDetails())
        pf->RegisterDetail(dataSet, EmployeeServedBOKey(boKey));
    return pf;
}
