// The commands of the migrations from other payroll programs.

#include "App.Command.h"
#include "Package.h"
#include "Payroll.DataImport.Frame.h"

// The shared_ptr the factory returns is a temporary that lives to the end of the statement, so the
// screen outlasts its own Execute(). The bool result is dropped.
TESSALY_EXPORT_C void Command_FD4F362B82CB4DBA9BD667F3BB630F0F(TCommandCall&)
{
    TDataImport_Screen::UBS()->Execute();
}

TESSALY_EXPORT_C void Command_196731EE1B7D4966A485A93647CA0D9D(TCommandCall&)
{
    TDataImport_Screen::EMAS()->Execute();
}

TESSALY_EXPORT_C void Command_8C7549C86C54440D9CFBB7F91BEFB15F(TCommandCall&)
{
    TDataImport_Screen::AutoCount()->Execute();
}
