/*
 * Turns the EIS wage bands into table rows, computed afresh on each read through the calculator.
 */
#include "Payroll.Calc.MY.EIS.Iterator.h"

IEnumerablePtr<TEIS> TEnumerator_EIS::Enumerable(const IEISCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator)
{
    return TEnumerable<TEIS>::New(std::make_shared<TEnumerator_EIS>(calculator, dataGenerator));
}

TEIS TEnumerator_EIS::GetCurrent() const
{
    const IRangeValuePtr band = Band();
    if (!band)
        return TEIS();
    // Both shares are taken at this wage, so the whole band shows one contribution.
    const Currency upper = AsCurrency(band->GetUpper());
    return TEIS::Create(AsCurrency(band->GetLower()), upper, FCalc->ValueOfEmployee(upper), FCalc->ValueOfEmployer(upper));
}
