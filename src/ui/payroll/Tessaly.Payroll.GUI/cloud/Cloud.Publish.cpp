#include "Cloud.Publish.h"

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Report.Service.h"
#include "Report.Template.h"

namespace {

// The documents as the report service makes them: the processor with the
// user's right checked, split by "Employee" under the chosen template.
TCloudDocuments CloudPublishDocuments()
{
    return { [](const QString& key) { return TReportService::NewDataProcessor(key, TAccessRight(TAppSession::Current())); },
        [](const QString& report, TDataItems& items, const TCloudDocuments::TDocument& document) {
            TReportService::SplitExport(TReportTemplates::Get(report), items, QStringLiteral("Employee"), document);
        } };
}

} // namespace

void TCloudPublish::Payslip(const TCloudPublishing& publishing, int64_t prKey, const QString& report)
{
    publishing.Payslip(prKey, report, CloudPublishDocuments());
}

void TCloudPublish::EAForm(const TCloudPublishing& publishing, int year, const QString& report)
{
    publishing.EAForm(year, report, CloudPublishDocuments());
}
