// The command of the Nexpro TimeTracX form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "Nexpro.fm.h"

TESSALY_EXPORT_C void Command_7CB0BFD8D0D346D386983476751DB5A4(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.Nexpro"), new TfmNexpro);
}
