#pragma once
// The dialogs of File > New Company, Open Company, Close Company and
// Restore: a company is a file on this computer (opened by the program's own
// engine) or "host:/path" on a Firebird server, typed or browsed for; the
// companies opened lately are offered first.
//
// Each is a plain dialog the dialog service shows (ShowDialog), so tests
// fill the real widgets and answer it.

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

enum class TCompanyDialogKind {
    Open,   // another company to open, the recent ones offered
    New,    // a new company to make
    Choose, // after Close Company: open one, make one, or leave the program
};

struct TCompanyPick {
    QString Database;    // as typed: a path, or host:/path
    bool Create = false; // a new company
    bool Exit = false;   // the user leaves the program (Choose)
};

class TShellCompanyDialog : public QDialog {
public:
    TShellCompanyDialog(TCompanyDialogKind kind, const QStringList& recent, QWidget* owner = nullptr);
    TCompanyPick Pick() const;
    QListWidget* RecentList() const { return FRecent; }
    QLineEdit* CompanyEdit() const { return FCompany; }

private:
    void Browse();
    TCompanyDialogKind FKind;
    QListWidget* FRecent = nullptr;
    QLineEdit* FCompany = nullptr;
    bool FCreate = false;
    bool FExit = false;
};

// The backup to restore and the new company to restore it into.
class TShellRestoreDialog : public QDialog {
public:
    explicit TShellRestoreDialog(const QString& openCompany, QWidget* owner = nullptr);
    QLineEdit* BackupEdit() const { return FBackup; }
    QLineEdit* TargetEdit() const { return FTarget; }

private:
    QLineEdit* FBackup;
    QLineEdit* FTarget;
};

// "acme-2024-03-31.fbk": the name a backup of the company is proposed under.
QString ShellBackupFileName(const QString& database, const QDate& day);
