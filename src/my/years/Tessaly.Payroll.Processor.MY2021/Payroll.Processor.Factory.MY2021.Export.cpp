// The plain export of the 2021 statute-year plug-in: the loader calls New with
// the pay year it was asked for, which may be later than 2021.

#include "Package.h"
#include "Payroll.Calc.MY.TaxItems.Rules.h"
#include "Payroll.Processor.AddOn.h"
#include "Payroll.Processor.Factory.MY2021.h"

TESSALY_EXPORT_C void New(int year, IPayrollProcessorFactoryPtr& result)
{
    auto factory = std::make_shared<TPayrollProcessorFactory_MY2021>(year);
    AttachPackageController(factory);
    result = factory;
}

static_assert(std::is_same_v<decltype(&New), TNewPayrollProcessorFactoryExport>);

// The tax-exempt allowance processor of the plug-in's year.
TESSALY_EXPORT_C void New_TaxItems_Allowance_Processor(ITaxItemsProcessorPtr& result)
{
    result = TTaxItemsProcessors::Allowance(2021, ThisModuleController());
}

// The relief processor of the plug-in's year.
TESSALY_EXPORT_C void New_TaxItems_Deduction_Processor(ITaxItemsProcessorPtr& result)
{
    result = TTaxItemsProcessors::Deduction(2021, 202112, ThisModuleController());
}

static_assert(std::is_same_v<decltype(&New_TaxItems_Allowance_Processor), TNewTaxItemsProcessorExport>);
static_assert(std::is_same_v<decltype(&New_TaxItems_Deduction_Processor), TNewTaxItemsProcessorExport>);
