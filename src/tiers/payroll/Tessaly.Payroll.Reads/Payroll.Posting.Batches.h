#pragma once
// A pay run posted by batches of its employees, so that the posting input
// of a large run is never held whole: each batch's datasets and pay
// process go before the next batch is read. PostingRunOf reads the run and
// its employees, in the posting's order, by a processor run with
// "BatchSize": a run that fits in one batch is read whole there and then;
// for a larger one ForEachPostingBatch runs a processor of its own for
// each batch and hands its process over: the run's process cut into parts,
// in its order. Each batch reads the database as it stands then: a run that
// another user changes meanwhile (its row version moves) is refused, in
// words, rather than posted half before and half after the change.
// newProcessor makes the processor ("Payroll.Accounting.MY.DP"), its right
// checked where a user asks for it.

#include <QtCore/QStringList>
#include <functional>

#include "DP.Intf.h"
#include "Payroll.Accounting.h"

struct TPostingRun {
    int64_t PRKey = 0;
    // False where no run has the key (or the user may see none of it).
    bool Found = false;
    // The run, its employees left out.
    Accounting::TPayrollProcess Head;
    QString CompanyName;
    QStringList Employees;
    int BatchSize = 0;
    // The run's row version when its employees were read.
    TVariant RowVer;
    // The processor that read the whole run, where it fits in one batch.
    IDataProcessorPtr Whole;
};
// A batch holds some 4 KB an employee at the peak of its posting: 10,000 of
// them some 40 MB, whatever the size of the run.
inline constexpr int kPostingBatchEmployees = 10000;
TPostingRun PostingRunOf(
    const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, int64_t prKey, int batchSize = kPostingBatchEmployees);
void ForEachPostingBatch(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TPostingRun& run,
    const std::function<void(const Accounting::TPayrollProcess&)>& batch);
