// The command of the ELID form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "ELID.fm.h"

TESSALY_EXPORT_C void Command_780837FBEAF347B09E5BC945C41C9CA5(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.ELID"), new TfmELID);
}
