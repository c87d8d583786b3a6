#include "Payroll.App.h"

#include <QtCore/QString>

#include "App.OptionPages.h"

TSetupOptions_Payroll::TSetupOptions_Payroll()
{
    TAppOptionPagesFactory::Register(QStringLiteral("General"), QStringLiteral("Payroll.Option.General"), 1);
}

TSetupOptions_Payroll::~TSetupOptions_Payroll()
{
    TAppOptionPagesFactory::UnRegister(QStringLiteral("General"));
}
