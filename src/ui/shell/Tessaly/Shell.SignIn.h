#pragma once
// Signing in at start-up, through the dialog service: the sign-in form is
// asked for with a request element that it fills, so the offscreen kit and
// tests answer it with a scripted handler, and the desktop shows the
// dialog. A company without any user asks instead for its first user, the
// administrator (name, password typed twice). A user the administrator asked
// to choose his own password is asked for it right after (Shell.Password.h).
// A company of an earlier version whose users keep no password of this
// program is asked for its administrator by its upgrade, with the same form
// saying so (UpgradeAdministrator).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <memory>

#include <optional>

#include "Dialog.Service.h"
#include "Intf.h"
#include "Payroll.Company.Start.h"

class QLineEdit;
class TDataSnapSession;

inline const QString kSignInFormID = QStringLiteral("Shell.SignIn.Form");

// What the sign-in form shows and what it gives back.
class TSignInRequest : public TInterfacedObject {
public:
    QString Company;      // shown in the form's title
    bool FirstUser = false; // asks for the administrator instead
    bool Upgrade = false;   // the administrator of a company the upgrade makes him for
    QString UserCode;
    QString UserName;     // the first user's full name
    QString Password;
    QString Confirmation; // the first user's password typed again
};
using TSignInRequestPtr = std::shared_ptr<TSignInRequest>;

class TShellSignIn {
public:
    static constexpr int kAttempts = 3;
    // The session of the user who signed in, or nothing when the form was
    // cancelled or every attempt failed. Each refusal is told through the
    // dialog service before the form is asked again, the last one with the
    // word that the program closes. The user name (and the first user's
    // full name) typed stay in the form when it is asked again.
    static std::shared_ptr<TDataSnapSession> Run(const TPayrollCompany& company, const QString& title, const QString& userCode = QString());
    // The administrator the upgrade of a company of an earlier version makes
    // (TPayrollUpgrade's administrator source): asked with the first user's
    // form, which says why, until a name and password that keep the rules
    // are typed twice alike, or nothing when it is cancelled or every
    // attempt was refused.
    static std::optional<TUpgradeAdministrator> UpgradeAdministrator(const QString& company);

    // A company on a server that keeps its own users: each attempt connects
    // as the user typed, with his password, which the server judges; the
    // company (opened as he, TPayrollCompany::Open) and his session, or nothing
    // as Run answers it. What the server refuses is told as a wrong name or
    // password is.
    struct TServed {
        TPayrollCompanyPtr Company;
        std::shared_ptr<TDataSnapSession> Session;
    };
    // removed, when given, is told what the open removed (TPayrollCompany::Open).
    static TServed RunOnServer(const QString& database, const QString& company, const QString& userCode = QString(), QStringList* removed = nullptr);
    // Whether the program signs in to the company as its user (a server
    // company, and no company account in the settings).
    static bool SignsInAsUser(const QString& database);
};

// The desktop's sign-in form over a request: user name, password, and for
// the first user the full name, the password confirmed and the password
// rules.
class TShellSignInDialog : public QDialog {
public:
    explicit TShellSignInDialog(const TSignInRequest& request, QWidget* owner = nullptr);
    // What the user typed, into the request.
    void Apply(TSignInRequest& request) const;

private:
    QLineEdit* FCode = nullptr;
    QLineEdit* FName = nullptr;
    QLineEdit* FPassword = nullptr;
    QLineEdit* FConfirmation = nullptr;
};

// The desktop's dialog service: the widget dialogs, with the shell's own
// sign-in and password forms, which no package serves.
class TShellDialogs : public TWidgetDialogs {
public:
    bool ShowForm(const QString& formId, const IInterfacePtr& element) override;
};
