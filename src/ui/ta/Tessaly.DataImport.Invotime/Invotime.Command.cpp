// The command of the Invotime form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "Invotime.fm.h"

TESSALY_EXPORT_C void Command_2F11CA2E8E0342589837557C6B4660D8(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.Invotime"), new TfmInvotime);
}
