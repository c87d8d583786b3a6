// The command of the ANVIZ form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "ANVIZ.fm.h"

TESSALY_EXPORT_C void Command_CC246AFC27DC4747897D5FF26B2BADA8(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.ANVIZ"), new TfmANVIZ);
}
