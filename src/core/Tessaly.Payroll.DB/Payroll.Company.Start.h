#pragma once
// The company the program's start and its window hold, by meaning: made or
// opened here, asked what they show, signed in to, handed to the session
// the screens then work in, closed. They run no statement of their own and
// never see its connection; the data side and the tests reach it through
// running/Payroll.Company.Connection.h.

#include <QtCore/QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "DB.Intf.h"
#include "DB.Settings.h"
#include "Payroll.Upgrade.Administrator.h"

class TDataSnapSession;
struct TAppOptionSet;
class TPayrollCompany;
using TPayrollCompanyPtr = std::shared_ptr<TPayrollCompany>;

class TPayrollCompany {
public:
    // A new company database (TPayrollDB::Create), or an existing one opened
    // (TPayrollDB::Open: removed, when given, is told what the open removed).
    static TPayrollCompanyPtr Create(const QString& database);
    static TPayrollCompanyPtr Open(const QString& database, QStringList* removed = nullptr);
    static TPayrollCompanyPtr Open(const TDBConnectionParams& params, QStringList* removed = nullptr);
    // The company over a connection its caller opened (tests, tools).
    explicit TPayrollCompany(IDBConnectionPtr connection);

    // The database the company was opened as (a full path, or the server's
    // name of it).
    QString Database() const;
    // The profile's name of the company (TPayrollDB::CompanyName).
    QString Name() const;
    // The schema version recorded in its registry (TPayrollDB::ReadVersion).
    QString Version() const;
    // Whether the connection stands: not once closed, nor once the server
    // ended it (nothing more is asked of it then).
    bool Connected() const;
    // Closes the company; nothing of it stays open.
    void Close();
    // Whether the company keeps its users on the server (TAppSignIn::OnServer).
    bool OnServer() const;

    // How often this connection's writes may have changed the company's
    // profile; nothing when the connection does not count.
    std::optional<uint64_t> ProfileChangeCount() const;
    // Whether the profile may have changed since the count seen (always when
    // the connection does not count); seen then takes the count now.
    bool ProfileChangedSince(std::optional<uint64_t>& seen) const;
    // The profile's columns that carry no secret (TDataProcessorProfile's list)
    // the company's profile has, binary and text blobs left out, as
    // "Name=value" entries in that order (a column without a value gives
    // "Name="); none when the profile has no row.
    QStringList ProfileEntries() const;
    // The notice an upgrade left for the administrator, taken once
    // (TPayrollUpgrade::TakeNotice).
    QString TakeUpgradeNotice() const;

    // Signing in to it (TAppSignIn's of the same names).
    bool HasUsers() const;
    void CreateAdministrator(const QString& code, const QString& name, const QString& password) const;
    std::shared_ptr<TDataSnapSession> SignIn(const QString& code, const QString& password) const;
    std::shared_ptr<TDataSnapSession> SignInOnServer() const;
    bool MustChangePassword(const QString& code) const;
    void ChangePassword(const QString& code, const QString& current, const QString& password) const;
    // The company opened for the user who signed in, as every screen then
    // finds it (TAppSession::Open): answers the options read.
    std::shared_ptr<TAppOptionSet> Enter(std::shared_ptr<TDataSnapSession> session) const;

private:
    IDBConnectionPtr FConnection;
    friend class TPayrollCompanyConnection;
};

// Where an upgrade asks for the administrator it makes
// (TPayrollUpgrade::SetAdministratorSource).
void PayrollSetUpgradeAdministratorSource(TUpgradeAdministratorSource source);
// The working date of a user who kept none (TAppSession::SetWorkingDateRule):
// with the rule, the month of the company's latest pay run; without, none.
void PayrollSetWorkingDateRule(bool latestPayRun);
// What a restore asks of the company it restored before it takes its place
// (TAppBackup::Restore's check: TPayrollDB::CheckRestored).
QStringList PayrollCheckRestored(const IDBConnectionPtr& restored, const QString& company);
