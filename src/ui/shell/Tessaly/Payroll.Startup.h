#pragma once
// What the program does before its main window: which company it opens,
// which packages it loads, the shared storage with the company profile as
// its metadata.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

#include "App.Storage.h"
#include "Payroll.Company.Start.h"

class TDataSnapSession;

// The optional release package: loaded when present in the plug-in
// directory, and only from there (a file of that name beside the program or
// in the working folder is never loaded).
inline const QString kReleasePackageName = QStringLiteral("Tessaly.Release.bpl");
// The packages the release list names: the bare package name when the
// plug-in directory holds it, otherwise none.
QStringList PayrollReleasePackages();

// The company a start opens.
struct TCompanyChoice {
    QString Database; // a full path for a local file; a server name as given
    bool Create = false;

    // The company named on the command line (a relative path names a file in
    // the current folder), else the last company opened when it is still
    // there (a server name is always taken), else the default file, made
    // when it does not exist yet.
    static TCompanyChoice Choose(const QString& commandLine, const QString& lastCompany, const QString& defaultPath);
};

// The last company opened, kept in the user's settings file (group
// "Company", key "Last"); a settings file may be named (tests do). Setting it
// puts it first in the list of companies opened lately ("Recent"), which
// keeps the last kRecentCompanies.
inline constexpr int kRecentCompanies = 8;
QString PayrollLastCompany(const QString& settingsFile = QString());
void PayrollSetLastCompany(const QString& database, const QString& settingsFile = QString());
// The companies opened lately, the last first; a file no longer there left out.
QStringList PayrollRecentCompanies(const QString& settingsFile = QString());
// ~/.local/share/tessaly/company.fdb (the application data folder).
QString PayrollDefaultCompanyPath();

// The company profile as the shared storage's metadata: one pair, key
// "profile", value the profile's columns that carry no secret (the same
// list the reports' "Profile" offers) as "Name=value" entries joined by
// commas, an entry holding a blank, a control character or a comma
// enclosed in blanks with its blanks doubled. Binary and text blobs are
// left out.
TStorageMetadata PayrollProfileMetadata(const TPayrollCompany& company);
// The joining rule alone.
QString PayrollDelimitedText(const QStringList& entries);

// After a sign-in: the notice an upgrade of the company left for its
// administrator (TPayrollUpgrade::TakeNotice), told once, as a notice of the
// questions service, to the first user who signs in holding the right to
// maintain users; another user's sign-in leaves it for him.
void PayrollTellUpgradeNotice(const TPayrollCompany& company, const std::shared_ptr<TDataSnapSession>& session);
