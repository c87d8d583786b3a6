// The payroll's command of the company profile: opens the form
// "Payroll.Profile.Entry" as a document of the running program. The
// package's other commands come with the payroll commands.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"

TESSALY_EXPORT_C void Command_E065309862D04A0C9CBBB0FFA3AB497C(TCommandCall& call)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The company profile opens only in the program's window"));
    documents->OpenDocument(QStringLiteral("Payroll.Profile.Entry"));
}
