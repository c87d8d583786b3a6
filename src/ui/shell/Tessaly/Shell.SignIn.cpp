/*
 * Turns what a user types into a session, in two ways: against a company already open, or by
 * opening the company on the server with the user's own name and password. Both loops ask for a
 * form through the dialog service, try the answer, tell a refusal and ask again up to kAttempts
 * times, keeping the user code but not the password between tries. A third loop only collects and
 * checks the administrator for an upgrade. TShellDialogs links the form ids to the real dialogs,
 * which copy their fields into the request on OK.
 */
#include "Shell.SignIn.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "DB.ServerUsers.h"
#include "DataSnap.Session.h"
#include "Shell.Password.h"

namespace {

void SignInTell(const QString& text)
{
    if (auto dialogs = TDialogs::Current())
        dialogs->ShowMessage(TQuestionKind::Warning, text);
}

// Shown as every other dialog of the program is, sized to its title.
template <class TDialog, class TRequest>
bool SignInDialogExec(TWidgetDialogs& dialogs, TRequest& request)
{
    // The dialog lives for this call only, so its fields are copied into the request before it
    // goes. On cancel the request is left as it was.
    TDialog dialog(request);
    if (!dialogs.ShowDialog(dialog))
        return false;
    dialog.Apply(request);
    return true;
}

} // namespace

// Opens and writes nothing: the result is handed to the caller to use. nullopt stands alike for a
// cancelled form, no dialog service and the last attempt refused.
std::optional<TUpgradeAdministrator> TShellSignIn::UpgradeAdministrator(const QString& company)
{
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return std::nullopt;
    QString lastCode, lastName;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        auto request = std::make_shared<TSignInRequest>();
        request->Company = company;
        request->FirstUser = true;
        request->Upgrade = true;
        request->UserCode = lastCode;
        request->UserName = lastName;
        if (!dialogs->ShowForm(kSignInFormID, request))
            return std::nullopt;
        lastCode = request->UserCode;
        lastName = request->UserName;
        try {
            if (request->Password != request->Confirmation)
                RaiseResString(rc_SignInPasswordsDiffer, {});
            // The checks refuse by throwing, so the return below is reached only when the code and
            // the password both pass.
            TAppSignIn::CheckUserCode(request->UserCode);
            TAppSignIn::CheckPassword(request->Password);
            return TUpgradeAdministrator { request->UserCode, request->UserName, request->Password };
        } catch (const EUserError& e) {
            SignInTell(e.Message());
        }
    }
    return std::nullopt;
}

std::shared_ptr<TDataSnapSession> TShellSignIn::Run(const TPayrollCompany& company, const QString& title, const QString& userCode)
{
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return nullptr;
    QString lastCode = userCode, lastName;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        auto request = std::make_shared<TSignInRequest>();
        request->Company = title;
        // Asked again on every pass: once an administrator exists, a further attempt shows the
        // plain sign-in instead of offering to create another.
        request->FirstUser = !company.HasUsers();
        request->UserCode = lastCode;
        request->UserName = lastName;
        if (!dialogs->ShowForm(kSignInFormID, request))
            return nullptr;
        lastCode = request->UserCode;
        lastName = request->UserName;
        // The last refusal says, too, that the program closes now.
        const auto tell = [&](const QString& refusal) {
            // If kAttempts were 3, attempts 1 and 2 would show the bare refusal and attempt 3 the
            // refusal wrapped in the giving-up text, after which the loop ends.
            SignInTell(attempt < kAttempts ? refusal : FormatResString(rc_SignInGivingUp, { refusal, QString::number(kAttempts) }));
        };
        try {
            if (request->FirstUser) {
                if (request->Password != request->Confirmation) {
                    tell(LoadResString(rc_SignInPasswordsDiffer));
                    // Still uses up an attempt, since continue goes through the loop's increment.
                    continue;
                }
                // Falls through to the ordinary sign-in below, so a new administrator gets a
                // session from the same form without typing the password twice over.
                company.CreateAdministrator(request->UserCode, request->UserName, request->Password);
            }
            auto session = company.SignIn(request->UserCode, request->Password);
            // A password the administrator set is replaced by the user's own
            // before he works; not choosing one is not signing in.
            if (company.MustChangePassword(session->User()) && !TShellPassword::Change(company, session->User(), true, request->Password))
                return nullptr;
            return session;
        } catch (const EUserError& e) {
            tell(e.Message());
        }
    }
    return nullptr;
}

// True when the settings name a server database but hold no password for it, so the user's own has
// to open the connection. An embedded database, or a stored password, gives false.
bool TShellSignIn::SignsInAsUser(const QString& database)
{
    const TDBConnectionParams params = TDBConnectionParams::FromSettings(database);
    return !params.IsEmbedded() && params.Password.isEmpty();
}

// The company cannot be consulted before the form, as Run does, because it is opened with what the
// form returns. An empty result means cancelled or given up; otherwise company and session come
// back together, the company still open.
TShellSignIn::TServed TShellSignIn::RunOnServer(const QString& database, const QString& company, const QString& userCode, QStringList* removed)
{
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return {};
    QString lastCode = userCode;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        auto request = std::make_shared<TSignInRequest>();
        request->Company = company;
        request->UserCode = lastCode;
        if (!dialogs->ShowForm(kSignInFormID, request))
            return {};
        lastCode = request->UserCode;
        const auto tell = [&](const QString& refusal) {
            SignInTell(attempt < kAttempts ? refusal : FormatResString(rc_SignInGivingUp, { refusal, QString::number(kAttempts) }));
        };
        // Read afresh for each attempt, then the user's name, password and role replace those of
        // the settings.
        TDBConnectionParams params = TDBConnectionParams::FromSettings(database);
        params.UserName = TFBServerUsers::UserName(request->UserCode);
        params.Password = request->Password;
        // Granted to the company's administrators only; anybody else
        // connects without it.
        params.Role = TFBServerUsers::AdminRole();
        // Declared outside the try so that the handlers can close a company that opened before a
        // later step failed.
        TPayrollCompanyPtr opened;
        try {
            // Refused before any connection is tried. A code of blanks counts as empty, while a
            // password of blanks does not.
            if (request->UserCode.trimmed().isEmpty() || request->Password.isEmpty())
                RaiseResString(rc_SignInFailed, {});
            // Translates two server errors into refusals a user can read. What is thrown from this
            // inner handler goes to the handlers of the outer try, so the translated errors are
            // told and counted like any other.
            try {
                opened = TPayrollCompany::Open(params, removed);
            } catch (const EDBError& e) {
                // The server refuses a wrong password and a user whose
                // sign-in it no longer takes alike.
                if (TFBServerUsers::IsSignInRefusal(e))
                    RaiseResString(rc_SignInRefusedOnServer, {});
                // Let in, he is granted nothing, not even the registry every
                // user reads: a user made inactive or removed holds nothing.
                if (e.IsNoPermission())
                    RaiseResString(rc_SignInInactive, { request->UserCode.trimmed() });
                // Reaches the outer EDBError handler with its own message. The assignment did not
                // take place, so opened is still null and there is nothing to close.
                throw;
            }
            // Takes no name or password, since the connection was already made with the user's
            // own.
            auto session = opened->SignInOnServer();
            if (opened->MustChangePassword(session->User()) && !TShellPassword::Change(*opened, session->User(), true, request->Password)) {
                // The connection is open by now, so giving up the required change has to close it
                // as well as return nothing.
                opened->Close();
                return {};
            }
            return { opened, session };
        } catch (const EUserError& e) {
            // Closed before the message is shown, so no connection is held while the user reads
            // it, and the next attempt opens its own.
            if (opened)
                opened->Close();
            tell(e.Message());
        } catch (const EDBError& e) {
            // Told as any refusal: the sign-in is asked again, and no
            // window is left without its company.
            if (opened)
                opened->Close();
            tell(e.Message());
        }
    }
    return {};
}

// A form is taken here only if both the id and the type of the request match; otherwise it goes on
// to the base class.
bool TShellDialogs::ShowForm(const QString& formId, const IInterfacePtr& element)
{
    if (formId == kSignInFormID)
        if (auto request = std::dynamic_pointer_cast<TSignInRequest>(element))
            return SignInDialogExec<TShellSignInDialog>(*this, *request);
    if (formId == kChangePasswordFormID)
        if (auto request = std::dynamic_pointer_cast<TPasswordRequest>(element))
            return SignInDialogExec<TShellPasswordDialog>(*this, *request);
    return TWidgetDialogs::ShowForm(formId, element);
}

// The full name and confirmation fields are made only for a first user, so later uses test them
// for null. Focus goes to the first thing still to be typed: an empty code, then a first user's
// empty name, else the password. After a wrong password the code is already filled in, so typing
// starts at the password.
TShellSignInDialog::TShellSignInDialog(const TSignInRequest& request, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmSignIn"));
    // Upgrade is tested first because an upgrade request sets FirstUser too and would otherwise
    // get the first user's title.
    setWindowTitle(FormatResString(request.Upgrade ? rc_SignInUpgradeTitle : request.FirstUser ? rc_SignInFirstUserTitle : rc_SignInTitle, { request.Company }));
    // Wide enough for the title and the first-start text on one or two lines.
    setMinimumWidth(request.Upgrade ? 520 : 440);
    auto layout = new QVBoxLayout(this);
    if (request.FirstUser) {
        auto prompt = new QLabel(LoadResString(request.Upgrade ? rc_SignInUpgradePrompt : rc_SignInFirstUserPrompt));
        prompt->setObjectName(QStringLiteral("lbPrompt"));
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
    }
    auto form = new QFormLayout;
    FCode = new QLineEdit(request.UserCode);
    FCode->setObjectName(QStringLiteral("edUserCode"));
    // Typing stops at 20 characters, and a longer code passed in is cut to 20 too.
    FCode->setMaxLength(20);
    form->addRow(QStringLiteral("User name"), FCode);
    if (request.FirstUser) {
        FName = new QLineEdit(request.UserName);
        FName->setObjectName(QStringLiteral("edFullName"));
        form->addRow(QStringLiteral("Full name"), FName);
    }
    FPassword = new QLineEdit;
    FPassword->setObjectName(QStringLiteral("edPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), FPassword);
    if (request.FirstUser) {
        FConfirmation = new QLineEdit;
        FConfirmation->setObjectName(QStringLiteral("edConfirmPassword"));
        FConfirmation->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Confirm password"), FConfirmation);
        // The rules before the first key is typed, not after a refusal.
        auto rules = new QLabel(FormatResString(rc_SignInPasswordRules, { QString::number(TAppSignIn::kMinPasswordLength) }));
        rules->setObjectName(QStringLiteral("lbPasswordRules"));
        rules->setWordWrap(true);
        form->addRow(QString(), rules);
    }
    // The fields were made without a parent. Joining the dialog's layout makes them its children,
    // so they are deleted with it.
    layout->addLayout(form);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    (request.UserCode.isEmpty() ? FCode : (FName && request.UserName.isEmpty() ? FName : FPassword))->setFocus();
}

void TShellSignInDialog::Apply(TSignInRequest& request) const
{
    // Only the code and the name are trimmed: " anna " becomes "anna", but a space in a password
    // is part of it.
    request.UserCode = FCode->text().trimmed();
    if (FName)
        request.UserName = FName->text().trimmed();
    request.Password = FPassword->text();
    if (FConfirmation)
        request.Confirmation = FConfirmation->text();
}
