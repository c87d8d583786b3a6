/*
 * Runs the change of a password as a loop around a form: a fresh request goes to the dialog
 * service, comes back filled, and is tried against the company until it succeeds or the user
 * cancels. The dialog class is the widget side of the same request, reading it when built and
 * writing it back through Apply. Whether the change is required decides both where the current
 * password comes from and whether its field exists.
 */
#include "Shell.Password.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"

bool TShellPassword::Change(const TPayrollCompany& company, const QString& user, bool required, const QString& current)
{
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return false;
    // Each pass makes a new request, so nothing typed before a refusal is carried into the next
    // form. There is no limit on tries; cancelling is the way out.
    for (;;) {
        auto request = std::make_shared<TPasswordRequest>();
        request->User = user;
        request->Required = required;
        if (!dialogs->ShowForm(kChangePasswordFormID, request))
            return false;
        // The comparison sits inside the try so that two differing passwords are told by the same
        // handler as the company's own refusals. Exceptions other than EUserError leave the loop
        // and reach the caller.
        try {
            if (request->Password != request->Confirmation)
                RaiseResString(rc_SignInPasswordsDiffer, {});
            // A required change has no field for the current password, so the one the caller
            // passed in is used; request->Current would be empty.
            company.ChangePassword(user, required ? current : request->Current, request->Password);
            dialogs->ShowMessage(TQuestionKind::Information, FormatResString(rc_PasswordChanged, { user }));
            return true;
        } catch (const EUserError& e) {
            dialogs->ShowMessage(TQuestionKind::Warning, e.Message());
        }
    }
}

TShellPasswordDialog::TShellPasswordDialog(const TPasswordRequest& request, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmChangePassword"));
    setWindowTitle(FormatResString(request.Required ? rc_SignInChangePasswordTitle : rc_PasswordTitle, { request.User }));
    setMinimumWidth(440);
    auto* layout = new QVBoxLayout(this);
    if (request.Required) {
        auto* prompt = new QLabel(LoadResString(rc_SignInChangePasswordPrompt), this);
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
    }
    auto* form = new QFormLayout;
    // Each call adds the next row of the form, so the order of the calls is the order on screen
    // and of the tab key.
    const auto field = [&](const char* name, const TResStr& label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        form->addRow(LoadResString(label), e);
        return e;
    };
    // FCurrent stays null for a required change. The initial focus and Apply both test it, so a
    // new use of it needs the same test.
    if (!request.Required)
        FCurrent = field("edCurrentPassword", rc_PasswordCurrentLabel);
    FPassword = field("edPassword", rc_UsersPasswordLabel);
    FConfirmation = field("edConfirmPassword", rc_UsersConfirmLabel);
    auto* rules = new QLabel(FormatResString(rc_PasswordRules, { QString::number(TAppSignIn::kMinPasswordLength) }), this);
    rules->setObjectName(QStringLiteral("lbPasswordRules"));
    rules->setWordWrap(true);
    form->addRow(QString(), rules);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    (FCurrent ? FCurrent : FPassword)->setFocus();
}

// Passwords are taken exactly as typed, spaces included.
void TShellPasswordDialog::Apply(TPasswordRequest& request) const
{
    if (FCurrent)
        request.Current = FCurrent->text();
    request.Password = FPassword->text();
    request.Confirmation = FConfirmation->text();
}
