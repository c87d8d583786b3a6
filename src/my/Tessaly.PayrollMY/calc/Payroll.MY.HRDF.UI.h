#pragma once
// The HRDF processor: finds the months still pending in PT_HRDF and computes
// each, telling a progress sink which month it is on. THRDFProcessorFactory
// makes it with the null sink when no program registered another kind; a
// program that shows a dialog registers one made with its own sink.

#include <memory>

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
