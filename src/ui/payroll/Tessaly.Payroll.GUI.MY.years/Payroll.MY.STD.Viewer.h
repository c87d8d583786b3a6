#pragma once
// The worksheet viewer the pay sheet's "Print.PCB" and the PCB calculators'
// Print hand their worksheets to: each worksheet is drawn with the sheets
// of the year package of its own year (the nearest package at or below it,
// from 2009), the pay sheet's docked as a page, the calculator's shown as a
// document of the program. A year package installs it when it is loaded,
// unless something else is installed already.

#include "Payroll.Calc.MY.Print.h"
#include "PaySheet.MVP.MY2009.Common.h"

class TSTDWorksheetViewer : public TInterfacedObject, public virtual IPCBWorksheetForms, public IPayrollCalculatorPrint {
public:
    // A TfmSTDWorksheet owned by no one; nullptr when the package has no
    // worksheet for the method.
    QWidget* NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& info, int language) override;
    void Print(const QString& title, int method, const IXMLStdTypePtr& worksheet, int language) override;

    // The year whose package draws a worksheet of the year.
    static int PackageYear(int worksheetYear);

    // Installs one viewer for both while this is the only installation, and
    // removes only what it installed.
    static void Install();
    static void Uninstall();
};
