#include "Payroll.Cloud.Questions.h"

int TCloudQuestions::Ask(TQuestionKind kind, const QString& text, int buttons)
{
    if (kind == TQuestionKind::Information && (buttons & ~qb_OK) == 0)
        return qb_OK;
    throw ECloudQuestion(text);
}

bool TCloudQuestions::ShowForm(const QString&, const IInterfacePtr&)
{
    // Nobody grants a right or confirms a form: the rule refuses in its words.
    return false;
}

int TCloudQuestions::Choose(const QString& title, const QString& text, const QStringList&)
{
    throw ECloudQuestion(text.isEmpty() ? title : text);
}
