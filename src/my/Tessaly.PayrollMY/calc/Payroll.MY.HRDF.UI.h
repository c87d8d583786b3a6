#pragma once
// The HRDF processor: finds the months still pending in PT_HRDF and computes
// each, telling a progress sink which month it is on. THRDFProcessorFactory
// makes it with the null sink when no program registered another kind; a
// program that shows a dialog registers one made with its own sink.

#include <memory>

#include "DataSnap.Session.h"
#include "Payroll.MY.HRDF.h"
#include "Progress.h"

class THRDFProcessorUI : public THRDFProcessor {
public:
    // The null sink.
    THRDFProcessorUI();
    explicit THRDFProcessorUI(std::shared_ptr<IProgressSink> aSink);

    void ProcessAll(const IDBConnectionPtr& aConn) override;
    void ProcessMonth(const IDBConnectionPtr& aConn, int aYear, int aMonth) override;

    // "Processing month (Dec 2023)".
    static QString MonthText(int aYear, int aMonth);

private:
    void Run(const IDBConnectionPtr& aConn, const IDSPtr& aPending, bool aAll);

    std::shared_ptr<IProgressSink> FSink;
};

// The levy of every pending month, or of one month, computed in the
// company the broker has open as the reports compute it (RunHRDFLevyStep:
// a month another user is computing is waited for, never written twice),
// telling the sink which month it is on.
void ComputeHRDFLevy(const IDataSnapBroker& broker, IProgressSink& sink);
void ComputeHRDFLevy(const IDataSnapBroker& broker, IProgressSink& sink, int year, int month);
