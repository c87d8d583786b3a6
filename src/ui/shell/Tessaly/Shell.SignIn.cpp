#include "Shell.SignIn.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"

namespace {

void SignInTell(const QString& text)
{
    if (auto dialogs = TDialogs::Current())
        dialogs->ShowMessage(TQuestionKind::Warning, text);
}

// The desktop's sign-in dialog over a request.
bool SignInDialogExec(TSignInRequest& request)
{
    QDialog dialog;
    dialog.setWindowTitle(FormatResString(request.FirstUser ? rc_SignInFirstUserTitle : rc_SignInTitle, { request.Company }));
    auto layout = new QVBoxLayout(&dialog);
    if (request.FirstUser) {
        auto prompt = new QLabel(LoadResString(rc_SignInFirstUserPrompt));
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
    }
    auto form = new QFormLayout;
    auto code = new QLineEdit(request.UserCode);
    code->setMaxLength(20);
    form->addRow(QStringLiteral("User name"), code);
    QLineEdit* name = nullptr;
    if (request.FirstUser) {
        name = new QLineEdit(request.UserName);
        form->addRow(QStringLiteral("Full name"), name);
    }
    auto password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), password);
    QLineEdit* again = nullptr;
    if (request.FirstUser) {
        again = new QLineEdit;
        again->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Password again"), again);
    }
    layout->addLayout(form);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    (request.UserCode.isEmpty() ? code : password)->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.UserCode = code->text().trimmed();
    if (name)
        request.UserName = name->text().trimmed();
    request.Password = password->text();
    if (again)
        request.Confirmation = again->text();
    return true;
}

} // namespace

std::shared_ptr<TDataSnapSession> TShellSignIn::Run(const IDBConnectionPtr& connection, const QString& company)
{
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return nullptr;
    QString lastCode;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto request = std::make_shared<TSignInRequest>();
        request->Company = company;
        request->FirstUser = !TAppSignIn::HasUsers(connection);
        request->UserCode = lastCode;
        if (!dialogs->ShowForm(kSignInFormID, request))
            return nullptr;
        lastCode = request->UserCode;
        try {
            if (request->FirstUser) {
                if (request->Password != request->Confirmation) {
                    SignInTell(LoadResString(rc_SignInPasswordsDiffer));
                    continue;
                }
                TAppSignIn::CreateAdministrator(connection, request->UserCode, request->UserName, request->Password);
            }
            return TAppSignIn::SignIn(connection, request->UserCode, request->Password);
        } catch (const EUserError& e) {
            SignInTell(e.Message());
        }
    }
    return nullptr;
}

bool TShellDialogs::ShowForm(const QString& formId, const IInterfacePtr& element)
{
    if (formId == kSignInFormID)
        if (auto request = std::dynamic_pointer_cast<TSignInRequest>(element))
            return SignInDialogExec(*request);
    return TWidgetDialogs::ShowForm(formId, element);
}
