#include "Payroll.Migration.h"

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Payroll.ResStr.Common.h"

QString MigrationText(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

bool TDataImport_Migration::Prepare(const QString&)
{
    return true;
}

bool TDataImport_Migration::Import(const QString& source, const IDataSnapBrokerPtr& broker, const TProgress& progress)
{
    FSuccess = false;
    FCodes.clear();
    FPersistence.clear();
    FDoProgress = progress;
    const IDBConnectionPtr connection = TDataSnapConnections::Of(*broker);
    auto tx = connection->StartTransaction();
    try {
        ImportData(source, broker);
        tx->Commit();
    } catch (...) {
        FDoProgress = nullptr;
        FPersistence.clear();
        tx->Rollback();
        throw;
    }
    FDoProgress = nullptr;
    FPersistence.clear();
    FSuccess = true;
    return true;
}

void TDataImport_Migration::Progress(const QString& line) const
{
    if (FDoProgress)
        FDoProgress(line);
}

namespace {

struct TMigrationBinding {
    const char* Key;
    const char* Table; // nullptr: none read for codes
    const char* Caption;
};
// The table behind each binding a migration writes through, and what its
// records are called.
const TMigrationBinding kMigrationTables[] = {
    { "HR.Branch.OPF", "HR_BRANCH", "Branch" }, { "HR.Category.OPF", "HR_CATEGORY", "Category" },
    { "HR.Department.OPF", "HR_DEPARTMENT", "Department" }, { "HR.Project.OPF", "HR_PROJECT", "Project" }, { "HR.Race.OPF", "HR_RACE", "Race" },
    { "HR.Group.OPF", "HR_GROUP", "HR group" }, { "HR.Job.OPF", "HR_JOB", "Job" }, { "HR.Employee.OPF", "HR_EMP", "Employee" },
    { "Payroll.Allowance.OPF", "PR_AL", "Allowance" }, { "Payroll.Deduction.OPF", "PR_DE", "Deduction" },
    { "Payroll.PaymentMethod.OPF", nullptr, "Payment method" }, { "Payroll.Profile.OPF", nullptr, "Company profile" },
};

} // namespace

QSet<QString>& TDataImport_Migration::KnownCodes(const IDataSnapBrokerPtr& broker, const QString& key) const
{
    const auto found = FCodes.find(key);
    if (found != FCodes.end())
        return found->second;
    QSet<QString>& codes = FCodes[key];
    for (const auto& [binding, table, caption] : kMigrationTables)
        if (table && key == QLatin1String(binding)) {
            for (const QString& code : ImportTableCodes(TDataSnapConnections::Of(*broker), QLatin1String(table)))
                codes.insert(MigrationText(code));
            return codes;
        }
    TESSALY_ASSERT(false, "A migration binding without its table");
    return codes;
}

bool TDataImport_Migration::CreateWhenAbsent(const IDataSnapBrokerPtr& broker, const QString& key, const QString& code, const QString& line,
    const std::function<void(IBO&)>& set) const
{
    QSet<QString>& known = KnownCodes(broker, key);
    if (known.contains(MigrationText(code)))
        return false;
    Progress(line);
    IBOPFPtr& persistence = FPersistence[key];
    if (persistence)
        if (const auto client = persistence->Client())
            client->ForgetFoundCodes();
    const IBOBindingPtr binding = persistence ? std::make_shared<TBOBinding>(persistence) : TBOBinding::New(TPersistenceClass::Single, broker, key);
    persistence = binding->Persistence();
    binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
    const IBOPtr bo = binding->Append();
    bo->SetFieldValue(QStringLiteral("Code"), TVariant(code));
    set(*bo);
    Save(*binding, *bo, key);
    known.insert(MigrationText(code));
    return true;
}

void TDataImport_Migration::Save(IBOBinding& binding, const IBO& record, const QString& key)
{
    try {
        binding.Save();
    } catch (const Exception& e) {
        // The record by what it is, its code and its name; the refusal in
        // the rules' words; what to do.
        QString kind = key;
        for (const auto& [b, table, caption] : kMigrationTables)
            if (key == QLatin1String(b))
                kind = QLatin1String(caption);
        const auto text = [&](const char* field) {
            try {
                return MigrationText(record.GetFieldValue(QLatin1String(field)).AsString()).trimmed();
            } catch (const std::exception&) {
                return QString();
            }
        };
        QString name = text("Name");
        if (name.isEmpty())
            name = text("Description");
        if (name.isEmpty())
            name = text("CompanyName");
        const QString code = text("Code");
        const QString who = code.isEmpty() ? name : (name.isEmpty() || name == code ? code : QStringLiteral("%1 (%2)").arg(code, name));
        RaiseResString(rc_ImportRecordRefused, { kind, who, e.Message() });
    }
}

void TDataImport_Migration::AppendDetail(IBO& master, const QString& detail, const std::function<void(IBO&)>& set)
{
    const IBOPtr bo = master.Find(detail);
    TESSALY_ASSERT(bo, "A detail the employee record lacks");
    const auto rows = IntfCast<IDataStoreController>(bo);
    rows->Append();
    set(*bo);
    rows->Post();
}
