#pragma once
// The form that lets a supervisor allow what the signed-in user's rights
// refuse: it tells the refusal and what is being allowed, and takes the
// supervisor's code and password. OK signs the supervisor in and closes only
// when the supervisor holds the right; a wrong password or a supervisor
// without it is told, and the form stays for another try or Cancel.

#include <QtWidgets/QDialog>

#include "BO.Question.h"
#include "Dialog.Service.h"

class QLabel;
class QLineEdit;

class TfmAccessRightGrant : public QDialog, public IElementForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmAccessRightGrant(QWidget* owner = nullptr);

    // The TRightRequest the question hands over.
    void SetElement(const IInterfacePtr& element) override;
    const TRightRequest& Request() const { return FRequest; }
    // Whether the supervisor typed in holds the right; tells why not.
    bool Grant();
    // The supervisor who granted the right; empty before.
    QString GrantedBy() const { return FGrantedBy; }
    void accept() override;

private:
    TRightRequest FRequest;
    QString FGrantedBy;
    QLabel* FMessage = nullptr;
    QLabel* FPrompt = nullptr;
    QLabel* FDetails = nullptr;
    QLineEdit* FUser = nullptr;
    QLineEdit* FPassword = nullptr;
};
