// The command of the EcoTimePrint form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "EcoTimePrint.fm.h"

TESSALY_EXPORT_C void Command_894DB389120247FC9CA513374CBF1C63(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.EcoTimePrint"), new TfmEcoTimePrint);
}
