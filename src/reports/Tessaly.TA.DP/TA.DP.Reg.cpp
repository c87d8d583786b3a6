// Registers the attendance report data processors in the package's own
// catalog while the package is loaded, and removes the same keys when it is
// unloaded.

#include "TA.DP.Reg.h"

#include "DP.Catalog.h"
#include "TA.DP.h"
#include "TA.Summary.DP.h"
#include "TA.Transaction.DP.h"
#include "TA.WorkSchedule.Summary.DP.h"

namespace {

const std::vector<TDataProcessorClass>& TADataProcessorClasses()
{
    static const std::vector<TDataProcessorClass> classes {
        &NewDataProcessorOf<TDP_WorkSession>,
        &NewDataProcessorOf<TDP_WorkCalendar>,
        &NewDataProcessorOf<TDP_WorkLocation>,
        &NewDataProcessorOf<TDP_WorkLogPair>,
        &NewDataProcessorOf<TDP_WorkSummary>,
        &NewDataProcessorOf<TDP_WorkOT>,
        &NewDataProcessorOf<TDP_WorkSchedule_Summary>,
        &NewDataProcessorOf<TDP_TASummary>,
        &NewDataProcessorOf<TDP_TATransaction>,
    };
    return classes;
}

const TRegistrationUnit kTADataProcessorsUnit([] { TDataProcessorCatalog::Register(TADataProcessorKeys(), TADataProcessorClasses()); },
    [] { TDataProcessorCatalog::UnRegister(TADataProcessorKeys()); });

} // namespace
