/*
 * Stores one trimmed printer name in the settings and reads it back afresh each time it is applied
 * to a printer.
 */
#include "Report.Printer.h"

#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include "App.Settings.h"

namespace {
const QString kReportPrinterKey = QStringLiteral("Print/Printer");
} // namespace

QString TReportPrinter::Name()
{
    return TAppSettings::Open()->value(kReportPrinterKey).toString().trimmed();
}

void TReportPrinter::SetName(const QString& printer)
{
    const auto settings = TAppSettings::Open();
    if (printer.trimmed().isEmpty())
        settings->remove(kReportPrinterKey);
    else
        settings->setValue(kReportPrinterKey, printer.trimmed());
}

void TReportPrinter::Apply(QPrinter& printer)
{
    const QString name = Name();
    // A name not in the list leaves the printer as it came and stays in the settings, so it
    // applies again once listed.
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);
}
