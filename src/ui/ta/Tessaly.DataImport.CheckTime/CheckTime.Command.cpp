// The command of the Check Time form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "CheckTime.fm.h"

TESSALY_EXPORT_C void Command_6E9CE5E94EFA4708BF5C8C888091586C(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.CheckTime"), new TfmCheckTime);
}
