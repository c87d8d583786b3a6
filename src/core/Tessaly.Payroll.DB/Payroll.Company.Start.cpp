#include "Payroll.Company.Start.h"

#include "DB.Connection.h"
#include "DP.Base.h"
#include "Payroll.DB.h"
#include "Payroll.Upgrade.h"

QString PayrollCompanyDatabase(const IDBConnectionPtr& company)
{
    return company->DatabaseName();
}

void PayrollCloseCompany(const IDBConnectionPtr& company)
{
    company->Close();
}

bool PayrollCompanyConnected(const IDBConnectionPtr& company)
{
    return company && company->Connected();
}

std::optional<uint64_t> PayrollProfileChangeCount(const IDBConnectionPtr& company)
{
    return company->ChangeCount(QStringLiteral("SY_PROFILE"));
}

bool PayrollProfileChangedSince(const IDBConnectionPtr& company, std::optional<uint64_t>& seen)
{
    const auto count = PayrollProfileChangeCount(company);
    if (count && count == seen)
        return false;
    seen = count;
    return true;
}

QStringList PayrollProfileEntries(const IDBConnectionPtr& company)
{
    QStringList present;
    const TFieldDefs defs = company->GetFieldDefs(QStringLiteral("SY_PROFILE"));
    for (const auto& c : TDataProcessorProfile::Columns())
        for (const auto& d : defs)
            if (d.Name.compare(c, Qt::CaseInsensitive) == 0 && d.DataType != TFieldType::Blob && d.DataType != TFieldType::Memo)
                present << c;
    QStringList entries;
    if (!present.isEmpty()) {
        const std::vector<TVariant> values = TPayrollDB::ProfileValues(company, present);
        for (size_t i = 0; i < values.size(); ++i)
            entries << QStringLiteral("%1=%2").arg(present[int(i)], values[i].IsNull() ? QString() : values[i].AsString());
    }
    return entries;
}

void PayrollSetUpgradeAdministratorSource(TUpgradeAdministratorSource source)
{
    TPayrollUpgrade::SetAdministratorSource(std::move(source));
}

QString PayrollTakeUpgradeNotice(const IDBConnectionPtr& company)
{
    return TPayrollUpgrade::TakeNotice(company);
}
