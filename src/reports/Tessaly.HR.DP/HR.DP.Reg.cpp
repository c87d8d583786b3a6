// Registers the HR report data processors in the package's own catalog while
// the package is loaded, and removes the same keys when it is unloaded.

#include "HR.DP.Reg.h"

#include "DP.Catalog.h"
#include "HR.DP.h"
#include "HR.HistoryListing.DP.h"
#include "HR.Loan.DP.h"

namespace {

const std::vector<TDataProcessorClass>& HRDataProcessorClasses()
{
    static const std::vector<TDataProcessorClass> classes {
        &NewDataProcessorOf<TDP_Branch>,
        &NewDataProcessorOf<TDP_Department>,
        &NewDataProcessorOf<TDP_Group>,
        &NewDataProcessorOf<TDP_Category>,
        &NewDataProcessorOf<TDP_Project>,
        &NewDataProcessorOf<TDP_Job>,
        &NewDataProcessorOf<TDP_Task>,
        &NewDataProcessorOf<TDP_Race>,
        &NewDataProcessorOf<TDP_Employee>,
        &NewDataProcessorOf<TDP_History_Type>,
        &NewDataProcessorOf<TDP_Loan_Repayment_History>,
        &NewDataProcessorOf<TDP_Loan_Outstanding>,
        &NewDataProcessorOf<TDP_Loan>,
        &NewDataProcessorOf<TDP_Bank>,
        &NewDataProcessorOf<TDP_HistoryListing>,
    };
    return classes;
}

const TRegistrationUnit kHRDataProcessorsUnit([] { TDataProcessorCatalog::Register(HRDataProcessorKeys(), HRDataProcessorClasses()); },
    [] { TDataProcessorCatalog::UnRegister(HRDataProcessorKeys()); });

} // namespace
