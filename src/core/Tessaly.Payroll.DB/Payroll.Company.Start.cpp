/*
 * Holds one company's database connection and answers through it, or through the classes it is
 * handed to; only the profile's change check and listing are worked out here. Create and Open
 * finish with the connection before the object is made, so a failure throws and leaves no company.
 * Signing in gives a session, which Enter then takes over to open the company for that user.
 */
#include "Payroll.Company.Start.h"

#include "App.Session.h"
#include "App.SignIn.h"
#include "DB.Connection.h"
#include "DP.Base.h"
#include "Payroll.DB.h"
#include "Payroll.Upgrade.h"

TPayrollCompanyPtr TPayrollCompany::Create(const QString& database)
{
    return std::make_shared<TPayrollCompany>(TPayrollDB::Create(database));
}

TPayrollCompanyPtr TPayrollCompany::Open(const QString& database, QStringList* removed)
{
    return std::make_shared<TPayrollCompany>(TPayrollDB::Open(database, removed));
}

TPayrollCompanyPtr TPayrollCompany::Open(const TDBConnectionParams& params, QStringList* removed)
{
    // The list is replaced as the last step of a successful open; when the open throws, it keeps
    // what it held.
    return std::make_shared<TPayrollCompany>(TPayrollDB::Open(params, removed));
}

TPayrollCompany::TPayrollCompany(IDBConnectionPtr connection)
    : FConnection(std::move(connection))
{
    // Tests the member, since the parameter has been moved from by now. The methods below use the
    // connection with no null check of their own.
    TESSALY_ASSERT(FConnection, "A company is held over its connection");
}

QString TPayrollCompany::Database() const
{
    return FConnection->DatabaseName();
}

QString TPayrollCompany::Name() const
{
    return TPayrollDB::CompanyName(FConnection);
}

QString TPayrollCompany::Version() const
{
    return TPayrollDB::ReadVersion(FConnection);
}

bool TPayrollCompany::Connected() const
{
    return FConnection->Connected();
}

void TPayrollCompany::Close()
{
    FConnection->Close();
}

bool TPayrollCompany::OnServer() const
{
    return TAppSignIn::OnServer(FConnection);
}

std::optional<uint64_t> TPayrollCompany::ProfileChangeCount() const
{
    return FConnection->ChangeCount(QStringLiteral("SY_PROFILE"));
}

bool TPayrollCompany::ProfileChangedSince(std::optional<uint64_t>& seen) const
{
    const auto count = ProfileChangeCount();
    // With seen empty and a count of 5 this answers true and keeps 5; asked again at 5 it answers
    // false. Without the first test, two empty optionals would compare equal and a connection that
    // does not count would report no change.
    if (count && count == seen)
        return false;
    seen = count;
    return true;
}

QStringList TPayrollCompany::ProfileEntries() const
{
    QStringList present;
    const TFieldDefs defs = FConnection->GetFieldDefs(QStringLiteral("SY_PROFILE"));
    // The profile's list drives the outer loop, so the entries keep its order and spelling,
    // whatever the table's.
    for (const auto& c : TDataProcessorProfile::Columns())
        for (const auto& d : defs)
            if (d.Name.compare(c, Qt::CaseInsensitive) == 0 && d.DataType != TFieldType::Blob && d.DataType != TFieldType::Memo)
                present << c;
    QStringList entries;
    // With no column to name, the SELECT would have an empty list.
    if (!present.isEmpty()) {
        const std::vector<TVariant> values = TPayrollDB::ProfileValues(FConnection, present);
        // Values come back in the order of present, and none without a row, so the loop then adds
        // nothing.
        for (size_t i = 0; i < values.size(); ++i)
            entries << QStringLiteral("%1=%2").arg(present[int(i)], values[i].IsNull() ? QString() : values[i].AsString());
    }
    return entries;
}

QString TPayrollCompany::TakeUpgradeNotice() const
{
    return TPayrollUpgrade::TakeNotice(FConnection);
}

bool TPayrollCompany::HasUsers() const
{
    return TAppSignIn::HasUsers(FConnection);
}

void TPayrollCompany::CreateAdministrator(const QString& code, const QString& name, const QString& password) const
{
    TAppSignIn::CreateAdministrator(FConnection, code, name, password);
}

std::shared_ptr<TDataSnapSession> TPayrollCompany::SignIn(const QString& code, const QString& password) const
{
    return TAppSignIn::SignIn(FConnection, code, password);
}

std::shared_ptr<TDataSnapSession> TPayrollCompany::SignInOnServer() const
{
    return TAppSignIn::SignInOnServer(FConnection);
}

bool TPayrollCompany::MustChangePassword(const QString& code) const
{
    return TAppSignIn::MustChangePassword(FConnection, code);
}

void TPayrollCompany::ChangePassword(const QString& code, const QString& current, const QString& password) const
{
    TAppSignIn::ChangePassword(FConnection, code, current, password);
}

std::shared_ptr<TAppOptionSet> TPayrollCompany::Enter(std::shared_ptr<TDataSnapSession> session) const
{
    return TAppSession::Open(FConnection, std::move(session));
}

void PayrollSetUpgradeAdministratorSource(TUpgradeAdministratorSource source)
{
    TPayrollUpgrade::SetAdministratorSource(std::move(source));
}

void PayrollSetWorkingDateRule(bool latestPayRun)
{
    // Both arms are built as the rule's type so the conditional compiles. If the latest run is
    // February 2024 and today is in March, the rule gives 29 February; in the run's own month it
    // gives today.
    TAppSession::SetWorkingDateRule(latestPayRun ? TAppSession::TWorkingDateRule(&TPayrollDB::LatestPayRunDate) : TAppSession::TWorkingDateRule());
}

QStringList PayrollCheckRestored(const IDBConnectionPtr& restored, const QString& company)
{
    return TPayrollDB::CheckRestored(restored, company);
}
