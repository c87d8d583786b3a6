#pragma once
// What a statute year hands out for reliefs and tax-exempt allowances: the
// processor that turns claimed amounts into allowed ones.

#include <functional>

#include "Intf.h"

class ITaxItems;
using ITaxItemsPtr = std::shared_ptr<ITaxItems>;

// The relief or tax-exempt allowance items of a year: the allowed amounts of
// a list of claimed amounts.
class ITaxItemsProcessor : public virtual IInterface {
public:
    virtual ITaxItemsPtr Process(const ITaxItemsPtr& items) = 0;
};
using ITaxItemsProcessorPtr = std::shared_ptr<ITaxItemsProcessor>;
// Makes the relief items processor valid for a pay year and month.
using TTaxItemsProcessorFactory = std::function<ITaxItemsProcessorPtr(int year, int month)>;
// Signature of a year plug-in's plain exports "New_TaxItems_Allowance_Processor"
// and "New_TaxItems_Deduction_Processor": store the year's processor.
using TNewTaxItemsProcessorExport = void (*)(ITaxItemsProcessorPtr& result);
