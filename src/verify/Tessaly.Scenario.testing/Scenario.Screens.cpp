/*
 * Opens screens by command or by form ID, and lets pending events run before handing the widget
 * back. Both ways first need current documents and a broker. The document a command opened is
 * found by comparing the company's list before and after it.
 */
#include "Scenario.Screens.h"

#include <algorithm>

#include "App.Command.h"
#include "App.Session.h"
#include "Errors.h"
#include "Form.Host.h"
#include "Offscreen.Kit.h"
#include "Scenario.Company.h"

namespace {

IAppDocumentsPtr ScreensDocuments()
{
    const IAppDocumentsPtr documents = TAppDocuments::Current();
    if (!documents || !TAppSession::Broker())
        throw EUserError(QStringLiteral("No company is open"));
    return documents;
}

} // namespace

QWidget* TScenarioScreens::Run(const TScenarioCompany& company, const QString& command)
{
    const IAppDocumentsPtr documents = ScreensDocuments();
    const std::vector<QWidget*> before = company.Documents();
    const TCommandResult result = TCommandRegistry::Application().Execute(command, documents);
    // Nothing is accepted beside Done, so a null answer means no new document, not a failure.
    if (result.Outcome != TCommandOutcome::Done && result.Outcome != TCommandOutcome::Nothing)
        throw EUserError(QStringLiteral("The command %1 did not run: %2").arg(command, result.Message));
    TOffscreenKit::ProcessEvents();
    // A document that was already open is in before, so it is not answered.
    for (QWidget* document : company.Documents())
        if (std::find(before.begin(), before.end(), document) == before.end())
            return document;
    return nullptr;
}

QWidget* TScenarioScreens::Open(const QString& formId)
{
    QWidget* form = ScreensDocuments()->OpenDocument(formId);
    TOffscreenKit::ProcessEvents();
    return form;
}
