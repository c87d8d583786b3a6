#include "Report.Service.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include "DP.Catalog.h"
#include "Export.Save.h"
#include "Form.Factory.h"
#include "Report.Access.h"
#include "Report.Render.h"

QStringList TReportBatchResult::Lines() const
{
    QStringList lines;
    for (const QString& f : Written)
        lines << QStringLiteral("Written: %1").arg(f);
    lines << Renamed;
    if (!Ok())
        lines << QStringLiteral("Failed at %1: %2").arg(FailedAt, Error);
    else
        lines << QStringLiteral("%1 file(s) written.").arg(Written.size());
    return lines;
}

namespace {

// The file of each split value, in order: the value with its folder
// separators and control characters made dashes ("KL/01" is "KL-01.pdf"),
// rows without a value under "(none)"; a name another value took already,
// compared without regard to case, is numbered ("HQ (2).pdf") and noted.
std::vector<QString> BatchFileNames(const std::vector<std::pair<QString, std::vector<int>>>& groups, TReportBatchResult& result)
{
    std::vector<QString> names;
    QSet<QString> taken;
    for (const auto& group : groups) {
        QString stem = group.first.trimmed().isEmpty() ? QStringLiteral("(none)") : group.first.trimmed();
        for (QChar& ch : stem)
            if (ch == u'/' || ch == u'\\' || ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                ch = u'-';
        if (stem == u"." || stem == u"..")
            stem = QStringLiteral("(none)");
        QString name = stem + QStringLiteral(".pdf");
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
        if (name != stem + QStringLiteral(".pdf"))
            result.Renamed << QStringLiteral("\"%1\" is written as %2: its file name is another value's").arg(group.first, name);
        taken.insert(name.toCaseFolded());
        names.push_back(name);
    }
    return names;
}

} // namespace

IDataProcessorPtr TReportService::NewDataProcessor(const QString& key, const TAccessRight& access)
{
    TDataProcessorRights::Check(key, access);
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    if (!dp)
        throw EUserError(QStringLiteral("Data processor %1 is not registered").arg(key));
    return dp;
}

void TReportService::SetParams(IDataProcessor& processor, const std::vector<std::pair<QString, IValuePtr>>& params)
{
    for (const auto& [name, value] : params)
        processor.GetParams().Set(name, value);
}

TReportBatchResult TReportService::BatchExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder)
{
    TReportBatchResult result;
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
        result.Error = QStringLiteral("The folder \"%1\" does not exist").arg(folder);
        return result;
    }
    const IMemDataSetPtr master = items.Get(aTemplate.Master);
    if (splitField.trimmed().isEmpty() || !master->FindField(splitField)) {
        result.Error = QStringLiteral("The report's %1 rows have no field \"%2\" to split by").arg(aTemplate.Master, splitField);
        return result;
    }
    std::vector<std::pair<QString, std::vector<int>>> groups;
    for (int row = 0; row < master->RecordCount(); ++row) {
        master->SetRecNo(row);
        const QString value = master->FieldByName(splitField)->AsString();
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == value; });
        if (it == groups.end())
            groups.push_back({ value, { row } });
        else
            it->second.push_back(row);
    }
    // Every file name is settled before the first file is written, so two
    // values never write one file over the other.
    const std::vector<QString> names = BatchFileNames(groups, result);
    for (size_t i = 0; i < groups.size(); ++i) {
        const QString& value = groups[i].first;
        try {
            TReportRenderer renderer(aTemplate, items);
            renderer.SetRows(groups[i].second);
            result.Written << QFileInfo(SaveExportFile(folder, names[i], renderer.PdfBytes())).fileName();
        } catch (const std::exception& e) {
            result.FailedAt = value;
            result.Error = QString::fromUtf8(e.what());
            break;
        }
    }
    return result;
}

TReportRun::TReportRun(IReportSetupPtr setup, TCatalog_ValuesPtr opening)
    : FSetup(std::move(setup))
    , FOpening(std::move(opening))
{
}

QWidget* TReportRun::ParamForm()
{
    if (!FParamMade) {
        FParamMade = true;
        if (!FSetup->ParamFormID().isEmpty()) {
            FParamForm = TFormFactoryCatalog::New(FSetup->ParamFormID(), nullptr);
            if (!FParamForm)
                throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup->ParamFormID()));
            if (auto* v = dynamic_cast<IReportOpeningValues*>(FParamForm); v && FOpening)
                v->VisitCatalogIntf(FOpening);
        }
    }
    return FParamForm;
}

QWidget* TReportRun::DataForm()
{
    if (!FDataMade) {
        FDataMade = true;
        if (!FSetup->DataFormID().isEmpty()) {
            FDataForm = TFormFactoryCatalog::New(FSetup->DataFormID(), nullptr);
            if (!FDataForm)
                throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup->DataFormID()));
        }
    }
    return FDataForm;
}

IDataProcessorPtr TReportRun::Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    QWidget* pf = ParamForm();
    if (auto* provider = dynamic_cast<IReportSetupProvider*>(pf))
        provider->OnGetReportSetup(FSetup);
    if (FSetup->DataProcessorID().isEmpty())
        throw EUserError(QStringLiteral("The report names no data processor"));
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(FSetup->DataProcessorID(), access);
    if (auto* params = dynamic_cast<IReportParamForm*>(pf))
        TReportService::SetParams(*dp, params->GetDataParams());
    else if (FOpening)
        for (int i = 0; i < dp->GetParams().Count(); ++i)
            if (FOpening->Contains(dp->GetParams().Name(i)))
                dp->GetParams().Set(dp->GetParams().Name(i), FOpening->Get(dp->GetParams().Name(i)));
    dp->Execute(broker);
    FProcessor = dp;
    if (auto* df = dynamic_cast<IReportDataForm*>(DataForm()))
        df->Visit_DataProcessor(dp);
    return dp;
}

TReportTemplate TReportRun::Template() const
{
    return TReportTemplates::Get(FSetup->ReportID());
}
