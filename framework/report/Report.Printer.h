#pragma once
// The printer the report windows print on (File > Print Setup): kept in the
// program's settings, "Print/Printer"; none names the system's default. A
// printer named that this computer no longer has prints on the default.

#include <QtCore/QString>

class QPrinter;

class TReportPrinter {
public:
    static QString Name();
    static void SetName(const QString& printer);
    // Puts the chosen printer on a printer about to be shown in the print
    // dialog.
    static void Apply(QPrinter& printer);
};
