#pragma once
// Where the PCB calculator's Print sends its worksheet: the worksheet
// document of the last calculation, the method it was computed by, the
// title and the language (0 English, 1 Bahasa Malaysia). The program
// installs the worksheet viewer here; a test installs a recording double.
// With nothing installed Print tells the user that the viewer is not in
// this build.

#include <QtCore/QString>
#include <memory>

#include "Payroll.MY.STD.XML.h"

class IPayrollCalculatorPrint {
public:
    virtual ~IPayrollCalculatorPrint() = default;
    virtual void Print(const QString& title, int method, const IXMLStdTypePtr& worksheet, int language) = 0;
};
using IPayrollCalculatorPrintPtr = std::shared_ptr<IPayrollCalculatorPrint>;

class TPayrollCalculatorPrint {
public:
    static IPayrollCalculatorPrintPtr Current();
    // Installs a viewer; nothing installs none.
    static void SetCurrent(const IPayrollCalculatorPrintPtr& print);
};
