#include "Payroll.Calc.MY.EPF.DataGenerator.h"

#include "Enumerators.h"

namespace {

void AddBand(const IRangeValueListPtr& list, Currency lower, Currency upper)
{
    list->Add(TRangeValue::New(TValueCurrency::New(lower), TValueCurrency::New(upper)));
}

// Bands of one width whose lower ends run from first to last (both included).
void AddSteps(const IRangeValueListPtr& list, Currency first, Currency last, Currency width)
{
    TEnumerator_CurrencyStep v(first, last, width);
    while (v.MoveNext())
        AddBand(list, v.GetCurrent() + 0.01_cur, v.GetCurrent() + width);
}

} // namespace

void TDataGenerator_EPF::VisitRangeValueList(const IRangeValueListPtr& list)
{
    AddBand(list, 0.01_cur, 10_cur);
    AddBand(list, 10.01_cur, 20_cur);
    AddSteps(list, 20_cur, 4980_cur, 20_cur);
    AddSteps(list, 5000_cur, 19900_cur, 100_cur);
}
