#pragma once
// A yearly form printed into a PDF by batches of employees, as the report
// window prints a report whose processor allows it: the template of the
// setup's report group, a processor made anew for every batch with the
// parameters given, the file written in a folder of its own and removed.

#include <QtCore/QTemporaryDir>
#include <functional>

#include "DP.Catalog.h"
#include "Report.Batches.h"
#include "Report.Setup.h"
#include "Report.Template.h"

inline int TaxFormBenchPrintByBatches(const IDBConnectionPtr& db, const IReportSetupPtr& setup, const QString& processor,
    const std::vector<std::pair<QString, IValuePtr>>& params)
{
    const auto newProcessor = [&] {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(processor);
        for (const auto& [name, value] : params)
            dp->GetParams().Set(name, value);
        return dp;
    };
    QTemporaryDir folder;
    return WriteReportPdfByBatches(newProcessor, TDataProcessorBroker::New(db), TReportTemplates::Get(setup->ReportID()), folder.filePath(QStringLiteral("form.pdf")));
}
