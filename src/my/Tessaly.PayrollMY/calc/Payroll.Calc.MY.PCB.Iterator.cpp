/*
 * Builds the PCB schedule rows, asking the calculator anew each time a row is read.
 */
#include "Payroll.Calc.MY.PCB.Iterator.h"

IEnumerablePtr<IPCBItemPtr> TEnumerator_PCB::Enumerable(const IPCBCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator)
{
    return TEnumerable<IPCBItemPtr>::New(std::make_shared<TEnumerator_PCB>(calculator, dataGenerator));
}

IPCBItemPtr TEnumerator_PCB::GetCurrent() const
{
    const IRangeValuePtr band = Band();
    if (!band)
        return nullptr;
    auto row = std::make_shared<TPCBItem>();
    row->SetStartWidth(AsInteger(band->GetLower()));
    row->SetEndWidth(AsInteger(band->GetUpper()));
    // The band's lower end stands for the whole band, whatever its width.
    const Currency wage = Currency::FromUnits(row->GetStartWidth());
    row->SetC1B(FCalc->ValueOf(1, Currency(), wage));
    // Adding in rising order makes the list index the number of children. With category 1, a row
    // costs 43 calculator calls.
    for (int n = 0; n <= MaxChildren; ++n) {
        row->GetC2()->Add(TValueCurrency::New(FCalc->ValueOf(2, Currency::FromUnits(n), wage)));
        row->GetC3()->Add(TValueCurrency::New(FCalc->ValueOf(3, Currency::FromUnits(n), wage)));
    }
    return row;
}
