// "Payroll Dashboard": refused to a user the right "Not Allowed to View
// Payroll Dashboard" is set for, unless another user grants it there and
// then; the dashboard itself is opened by its form ID, so a build without it
// tells the user so.

#include "App.Command.h"
#include "App.Session.h"
#include "BO.Question.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Menu.h"
#include "UI.ResStr.h"

TESSALY_EXPORT_C void Command_6DB0D850607443CCB56197DA64FC493B(TCommandCall& call)
{
    const TDataSnapSessionPtr session = TAppSession::Current();
    if (!session)
        throw EUserError(QStringLiteral("No company is open"));
    TRightRequest request;
    request.ID = QString::fromUtf16(ar_NotAllowedViewPayrollDashboard);
    request.Message = FormatResString(rc_YouDoNotHavePermissionToViewDashboard, { LoadResString(rc_PayrollDashboard) });
    request.Prompt = QStringLiteral("Allow \"<<User>>\" to view Payroll Dashboard?");
    if (!NotDeniedOrGranted(session, request)) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, request.Message);
        return;
    }
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The payroll dashboard opens only in the program's window"));
    const QString formId = QStringLiteral("Dashboard.Payroll.Form");
    if (!TFormFactoryCatalog::IsServed(formId))
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { formId }));
    documents->OpenDocument(formId);
}
