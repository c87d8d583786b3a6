// The command of the FingerTec form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "FingerTec.fm.h"

TESSALY_EXPORT_C void Command_EDFE8B3AF2BC4B18842B2F037A7833A2(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.FingerTec"), new TfmFingerTec);
}
