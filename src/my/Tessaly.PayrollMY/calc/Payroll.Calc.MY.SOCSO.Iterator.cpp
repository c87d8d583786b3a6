/*
 * Builds the rows of the SOCSO table, each made afresh from the current wage band and priced by
 * the calculator handed in with the bands.
 */
#include "Payroll.Calc.MY.SOCSO.Iterator.h"

IEnumerablePtr<ISOCSOItemPtr> TEnumerator_SOCSO::Enumerable(const ISOCSOCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator)
{
    return TEnumerable<ISOCSOItemPtr>::New(std::make_shared<TEnumerator_SOCSO>(calculator, dataGenerator));
}

ISOCSOItemPtr TEnumerator_SOCSO::GetCurrent() const
{
    const IRangeValuePtr band = Band();
    if (!band)
        return nullptr;
    auto row = std::make_shared<TSOCSOItem>();
    // The lower wage goes in first because the three amounts below read it back from the row.
    row->SetLower(AsCurrency(band->GetLower()));
    row->SetUpper(AsCurrency(band->GetUpper()));
    row->SetEmployerShare(FCalc->ValueOfEmployer(1, row->GetLower()));
    row->SetEmployeeShare(FCalc->ValueOfEmployee(1, row->GetLower()));
    row->SetEmployerOnly(FCalc->ValueOfEmployer(2, row->GetLower()));
    return row;
}
