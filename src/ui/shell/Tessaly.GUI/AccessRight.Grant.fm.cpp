#include "AccessRight.Grant.fm.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Element.h"
#include "Errors.h"

namespace {
class TRightRequestCopy : public TInterfacedObject, public virtual IVisitor<TRightRequest> {
public:
    void Visit(TRightRequest& request) override { Request = request; }
    TRightRequest Request;
};
} // namespace

TfmAccessRightGrant::TfmAccessRightGrant(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmAccessRightGrant"));
    setWindowTitle(QStringLiteral("Access Right"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("lbMessage"));
    FMessage->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    FMessage->setWordWrap(true);
    layout->addWidget(FMessage);
    FPrompt = new QLabel(this);
    FPrompt->setObjectName(QStringLiteral("lbPrompt"));
    FPrompt->setWordWrap(true);
    layout->addWidget(FPrompt);
    FDetails = new QLabel(this);
    FDetails->setObjectName(QStringLiteral("lbDetails"));
    layout->addWidget(FDetails);
    auto* lines = new QFormLayout;
    FUser = new QLineEdit(this);
    FUser->setObjectName(QStringLiteral("edUser"));
    FPassword = new QLineEdit(this);
    FPassword->setObjectName(QStringLiteral("edPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    lines->addRow(QStringLiteral("Supervisor:"), FUser);
    lines->addRow(QStringLiteral("Password:"), FPassword);
    layout->addLayout(lines);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

void TfmAccessRightGrant::SetElement(const IInterfacePtr& element)
{
    const auto copy = std::make_shared<TRightRequestCopy>();
    if (const auto request = std::dynamic_pointer_cast<IElement>(element))
        request->Accept(copy);
    FRequest = copy->Request;
    FMessage->setText(FRequest.Message);
    QString prompt = FRequest.Prompt;
    FPrompt->setText(prompt.replace(QStringLiteral("<<User>>"), FRequest.User));
    FDetails->setText(FRequest.Details.join(QLatin1Char('\n')));
    FDetails->setVisible(!FRequest.Details.isEmpty());
}

bool TfmAccessRightGrant::Grant()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    std::shared_ptr<TDataSnapSession> supervisor;
    try {
        supervisor = TAppSignIn::SignIn(*broker, FUser->text().trimmed(), FPassword->text());
    } catch (const EUserError& e) {
        FPassword->clear();
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, e.Message());
        return false;
    }
    FPassword->clear();
    if (!TAccessRight(supervisor).HasRight(FRequest.ID, FRequest.Action)) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, QStringLiteral("%1 does not hold this right either.").arg(supervisor->User()));
        return false;
    }
    FGrantedBy = supervisor->User();
    return true;
}

void TfmAccessRightGrant::accept()
{
    bool granted = false;
    TDialogs::Guard([&] { granted = Grant(); });
    if (granted)
        QDialog::accept();
}
