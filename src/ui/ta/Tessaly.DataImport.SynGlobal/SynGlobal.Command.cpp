// The command of the SynGlobal Time Attendance form.

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"
#include "SynGlobal.fm.h"

TESSALY_EXPORT_C void Command_0E141483FE2749CF911341D101BC18DE(TCommandCall&)
{
    TAppDocuments::Show(QStringLiteral("DataImport.SynGlobal"), new TfmSynGlobal);
}
