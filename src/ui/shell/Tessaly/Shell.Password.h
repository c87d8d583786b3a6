#pragma once
// A user's own password, through the dialog service as the sign-in is: the
// form is asked for with a request it fills, so tests answer it with a
// scripted handler and the desktop shows the dialog.
//
// File > Change Password asks the current password and the new one twice;
// a user the administrator asked to choose his own is asked, right after he
// signed in, for the new one only (he has just typed the current one) and
// works only once he has. Each refusal (a wrong current password, a short
// or unchanged one, two that differ) is told and the form asked again; the
// change is one write (TPayrollCompany::ChangePassword).

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include "Dialog.Service.h"
#include "Intf.h"
#include "Payroll.Company.Start.h"

class QLineEdit;

inline const QString kChangePasswordFormID = QStringLiteral("Shell.ChangePassword.Form");

class TPasswordRequest : public TInterfacedObject {
public:
    QString User;         // whose password, shown in the title
    bool Required = false; // asked right after signing in: no current one asked
    QString Current;
    QString Password;
    QString Confirmation;
};
using TPasswordRequestPtr = std::shared_ptr<TPasswordRequest>;

class TShellPassword {
public:
    // Changes the user's password through the form until it is changed
    // (true) or the user cancels (false). A required change knows the
    // current password already.
    static bool Change(const TPayrollCompany& company, const QString& user, bool required, const QString& current = QString());
};

// The desktop's form over a request.
class TShellPasswordDialog : public QDialog {
public:
    explicit TShellPasswordDialog(const TPasswordRequest& request, QWidget* owner = nullptr);
    void Apply(TPasswordRequest& request) const;

private:
    QLineEdit* FCurrent = nullptr;
    QLineEdit* FPassword = nullptr;
    QLineEdit* FConfirmation = nullptr;
};
