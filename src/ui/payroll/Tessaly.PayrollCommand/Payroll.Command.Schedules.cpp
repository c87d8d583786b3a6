// The payroll's commands of the contribution and tax schedules: "View PCB
// Table...", "View EPF Table...", "View SOCSO Table..." and "View EIS
// Table..." open their forms as documents of the running program, and so
// does "HRDF Summary...".

#include "App.Command.h"
#include "Form.Host.h"
#include "Package.h"

namespace {
void OpenScheduleDocument(TCommandCall& call, const char* formId)
{
    const auto documents = Supports<IAppDocuments>(call.App);
    if (!documents)
        throw EUserError(QStringLiteral("The contribution tables open only in the program's window"));
    documents->OpenDocument(QLatin1String(formId));
}
} // namespace

// "View PCB Table...".
TESSALY_EXPORT_C void Command_C2C02C7D4999409BAAD88EC13B23422B(TCommandCall& call)
{
    OpenScheduleDocument(call, "Form.PCB");
}

// "View EPF Table...".
TESSALY_EXPORT_C void Command_CB23DA3FC3B54D66999F985A25DC7800(TCommandCall& call)
{
    OpenScheduleDocument(call, "Form.EPF");
}

// "View SOCSO Table...".
TESSALY_EXPORT_C void Command_ED87B36DB37544EAAA6A0DB9D66CACCD(TCommandCall& call)
{
    OpenScheduleDocument(call, "Form.SOCSO");
}

// "View EIS Table...".
TESSALY_EXPORT_C void Command_A8859CE5F943456F86C6CBD446612C0E(TCommandCall& call)
{
    OpenScheduleDocument(call, "Form.EIS");
}

// "HRDF Summary...".
TESSALY_EXPORT_C void Command_BC549F056AD54875BF2AF3EE68916E30(TCommandCall& call)
{
    OpenScheduleDocument(call, "HRDF.Open.Form");
}
