// The command of the attendance software's import: opens the import form
// as a document of the running program (a window of its own elsewhere).

#include "App.Command.h"
#include "Click.TimeAttendance.fm.h"
#include "Form.Host.h"
#include "Package.h"

TESSALY_EXPORT_C void Command_1752326EB8A24814BC785FEDE67B6DCB(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("Click.TimeAttendance"), new TfmClickTimeAttendance);
}
