/*
 * Keeps the installed worksheet viewer in one function-local static, empty until SetCurrent fills
 * it and emptied again by a null pointer.
 */
#include "Payroll.Calc.MY.Print.h"

namespace {
IPayrollCalculatorPrintPtr& CalcPrintSlot()
{
    static IPayrollCalculatorPrintPtr slot;
    return slot;
}
} // namespace

IPayrollCalculatorPrintPtr TPayrollCalculatorPrint::Current() { return CalcPrintSlot(); }

void TPayrollCalculatorPrint::SetCurrent(const IPayrollCalculatorPrintPtr& print) { CalcPrintSlot() = print; }
