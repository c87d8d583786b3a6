/*
 * Splits the year's exempt allowances by processing one growing list three times.
 */
#include "Payroll.MY.STD.ExemptAllowances.h"

#include "Payroll.MY.Tax.Items.h"

TSTDExemptAllowances TSTDExemptAllowances::Of(ITaxItemsProcessor& processor, const ITaxItemsPtr& earlier, const ITaxItemsPtr& normal,
    const ITaxItemsPtr& additional)
{
    const auto exempt = [&processor](const ITaxItemsPtr& items) { return processor.Process(items)->TotalValue(); };

    TSTDExemptAllowances r;
    const ITaxItemsPtr year = TTaxItems::New();
    year->Add({ earlier });
    r.Earlier = exempt(year);
    // With a cap of 6000, 5000 earlier, 2000 normal and 500 additional give 5000, 1000 and 0.
    year->Add({ normal });
    r.Normal = exempt(year) - r.Earlier;
    year->Add({ additional });
    r.Additional = exempt(year) - r.Normal - r.Earlier;
    return r;
}
