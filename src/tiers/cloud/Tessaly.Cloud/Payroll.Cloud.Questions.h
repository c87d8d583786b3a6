#pragma once
// What the exchanges answer when a rule they write through asks a question.

#include "BO.Question.h"
#include "Payroll.Cloud.Item.h"

// A question a rule asked during an exchange, which no one is there to
// answer; the message is the question.
class ECloudQuestion : public ECloudError {
public:
    using ECloudError::ECloudError;
};

// The exchanges' own rule for the questions of the rules they write
// through: a notice is acknowledged; a question, a warning or an error is
// refused with its text (ECloudQuestion), so that the row that raised it is
// set aside and named, never taken on a guessed answer.
class TCloudQuestions : public TInterfacedObject, public virtual IQuestions {
public:
    int Ask(TQuestionKind kind, const QString& text, int buttons) override;
    bool ShowForm(const QString& formId, const IInterfacePtr& element) override;
    int Choose(const QString& title, const QString& text, const QStringList& choices) override;
};
