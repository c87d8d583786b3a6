/*
 * Settles which company a start opens and keeps the user's list of companies in the settings file.
 * TCompanyChoice::Choose works from values handed to it, which PayrollLastCompany and
 * PayrollDefaultCompanyPath can supply; PayrollSetLastCompany records a company for later starts.
 * Local files and server names are told apart by StartupIsLocal, since only a local file can be
 * looked for on disk. The remaining functions prepare the profile text for the shared storage and
 * tell the upgrade notice after sign-in.
 */
#include "Payroll.Startup.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <algorithm>

#include "App.Session.h"
#include "App.Settings.h"
#include "App.Users.h"
#include "BO.Question.h"
#include "DataSnap.AccessRight.h"
#include "DB.Settings.h"
#include "Package.h"
#include "Payroll.Company.Start.h"

namespace {

std::unique_ptr<QSettings> StartupSettingsFile(const QString& settingsFile)
{
    return TAppSettings::Open(settingsFile);
}

bool StartupIsLocal(const QString& database)
{
    TDBConnectionParams where;
    where.Database = database;
    return where.IsEmbedded();
}

// A user who kept no working date in the company opens it in the month of
// its latest pay run.
const TRegistrationUnit kStartupWorkingDateUnit([] { PayrollSetWorkingDateRule(true); }, [] { PayrollSetWorkingDateRule(false); });

} // namespace

QStringList PayrollReleasePackages()
{
    if (TPackage(kReleasePackageName).IsPresent())
        return { kReleasePackageName };
    return {};
}

TCompanyChoice TCompanyChoice::Choose(const QString& commandLine, const QString& lastCompany, const QString& defaultPath)
{
    TCompanyChoice choice;
    // A company named on the command line wins without a look at the disk, whereas a last company
    // whose local file has gone falls through to the default.
    if (!commandLine.isEmpty())
        choice.Database = commandLine;
    else if (!lastCompany.isEmpty() && (!StartupIsLocal(lastCompany) || QFileInfo::exists(lastCompany)))
        choice.Database = lastCompany;
    else
        choice.Database = defaultPath;
    // Create is worked out for whichever local file was chosen, a command-line one included; a
    // server name is left untouched and Create stays false.
    if (StartupIsLocal(choice.Database)) {
        choice.Database = QFileInfo(choice.Database).absoluteFilePath();
        choice.Create = !QFileInfo::exists(choice.Database);
    }
    return choice;
}

QString PayrollLastCompany(const QString& settingsFile)
{
    return StartupSettingsFile(settingsFile)->value(QStringLiteral("Company/Last")).toString();
}

void PayrollSetLastCompany(const QString& database, const QString& settingsFile)
{
    auto file = StartupSettingsFile(settingsFile);
    file->setValue(QStringLiteral("Company/Last"), database);
    QStringList recent = file->value(QStringLiteral("Company/Recent")).toStringList();
    // Removing the name before putting it first keeps it from appearing twice: opening B with A,
    // B, C stored gives B, A, C. The match is on the exact text. With eight others stored, the
    // oldest drops off.
    recent.removeAll(database);
    recent.prepend(database);
    while (recent.size() > kRecentCompanies)
        recent.removeLast();
    file->setValue(QStringLiteral("Company/Recent"), recent);
}

QStringList PayrollRecentCompanies(const QString& settingsFile)
{
    // Only the returned list is filtered; the stored one is unchanged, so a file that comes back
    // is offered again while its entry lasts.
    QStringList recent = StartupSettingsFile(settingsFile)->value(QStringLiteral("Company/Recent")).toStringList();
    // A file moved or removed since is no longer offered; a server's name is.
    recent.erase(std::remove_if(recent.begin(), recent.end(), [](const QString& c) { return StartupIsLocal(c) && !QFileInfo::exists(c); }),
        recent.end());
    return recent;
}

QString PayrollDefaultCompanyPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is made even if the caller never uses the path, so that a new database file has
    // somewhere to go.
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("company.fdb"));
}

QString PayrollDelimitedText(const QStringList& entries)
{
    const QChar quote = QLatin1Char(' ');
    const QChar delimiter = QLatin1Char(',');
    QStringList out;
    for (const QString& e : entries) {
        const bool enclose = std::any_of(e.begin(), e.end(), [&](QChar c) { return c <= quote || c == delimiter; });
        if (!enclose) {
            out << e;
            continue;
        }
        QString doubled = e;
        // Inner blanks are doubled before the enclosing ones are added, or those would be doubled
        // too. "City=Kuala Lumpur" becomes " City=Kuala  Lumpur ", while "Code=A1" passes
        // unchanged.
        doubled.replace(quote, QString(2, quote));
        out << quote + doubled + quote;
    }
    return out.join(delimiter);
}

TStorageMetadata PayrollProfileMetadata(const TPayrollCompany& company)
{
    return { { QStringLiteral("profile"), PayrollDelimitedText(company.ProfileEntries()) } };
}

void PayrollTellUpgradeNotice(const TPayrollCompany& company, const std::shared_ptr<TDataSnapSession>& session)
{
    // The right is tested before the notice is taken, because taking it uses it up.
    if (!session || !TAccessRight(session).HasRight(TAppUsers::MaintainRight()))
        return;
    const QString notice = company.TakeUpgradeNotice();
    if (!notice.isEmpty())
        TQuestions::Inform(notice);
}
