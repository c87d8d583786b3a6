/*
 * Turns a report setup into a data processor run, shows the run on the report's forms and writes
 * its rows to PDF files. The static service functions plan first, fixing rows and file names, and
 * then write from that plan. A batch object does the same on a processor and connection of its
 * own, in the order Run, Plan, Write. A run object keeps the forms, the setup and the processor
 * shown; nearly all its requests settle the setup first, because the parameter form may change it.
 * Planning and drawing move the record position of the master they are given, so one dataset can't
 * serve two of them at once.
 */
#include "Report.Service.h"

#include "Report.Batches.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include "DP.Catalog.h"
#include "Export.Save.h"
#include "Form.Factory.h"
#include "Report.Access.h"
#include "Report.Render.h"

// The files already written and the renamed values are listed even when the batch failed; the last
// line then tells the outcome. The tests run from the strongest reason down: an error, files kept,
// no rows, and otherwise the count.
QStringList TReportBatchResult::Lines() const
{
    QStringList lines;
    for (const QString& f : Written)
        lines << QStringLiteral("Written: %1").arg(f);
    lines << Renamed;
    if (!Ok())
        lines << QStringLiteral("Failed at %1: %2").arg(FailedAt, Error);
    else if (!Kept.isEmpty())
        lines << QStringLiteral("Nothing was written: the %1 file(s) already in the folder were kept.").arg(Kept.size());
    else if (Written.isEmpty() && !Empty.isEmpty())
        lines << QStringLiteral("Nothing was written. %1").arg(Empty);
    else
        lines << QStringLiteral("%1 file(s) written.").arg(Written.size());
    return lines;
}

QStringList TReportBatchPlan::Existing(const QString& folder) const
{
    QStringList existing;
    const QDir dir(folder);
    for (const TFile& f : Files)
        if (QFileInfo::exists(dir.filePath(f.Name)))
            existing << f.Name;
    return existing;
}

namespace {

// A text as part of a file name: folder separators, the characters other
// systems refuse and control characters become dashes, runs of spaces one.
QString BatchFileSafe(const QString& text)
{
    // simplified() has already turned tabs and line breaks into single spaces, so the loop only
    // meets the control characters that are not white space.
    QString safe = text.simplified();
    for (QChar& ch : safe)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(ch))
            ch = u'-';
    return safe;
}

// The file of each split value, in order: the value (and the run, where the
// template names it) made safe ("KL/01" is "KL-01.pdf"), rows without a
// value under "(none)"; a name another value took already, compared
// without regard to case, is numbered ("HQ (2).pdf") and noted.
void BatchFileNames(const TReportTemplate& aTemplate, TDataItems& items, TReportBatchPlan& plan)
{
    QSet<QString> taken;
    const IMemDataSetPtr master = items.Get(aTemplate.Master);
    TReportItem runName;
    runName.Text = aTemplate.BatchName;
    const TReportRenderer renderer(aTemplate, items);
    // Each file needs at least one row, since the run name is read with the master on the value's
    // first row. PlanBatch adds no file without rows.
    for (auto& file : plan.Files) {
        QString stem = BatchFileSafe(file.Value.trimmed().isEmpty() ? QStringLiteral("(none)") : file.Value.trimmed());
        // Decided before the run is appended, so such a value is filed just like an empty one.
        if (stem == u"." || stem == u"..")
            stem = QStringLiteral("(none)");
        if (!aTemplate.BatchName.isEmpty()) {
            master->SetRecNo(file.Rows.front());
            if (const QString run = BatchFileSafe(renderer.ItemText(runName)); !run.isEmpty())
                stem += u' ' + run;
        }
        QString name = stem + QStringLiteral(".pdf");
        // Numbering starts at 2 and goes on until the name is free: "HQ" and "hq" give "HQ.pdf"
        // and "hq (2).pdf".
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = QStringLiteral("%1 (%2).pdf").arg(stem).arg(n);
        if (name != stem + QStringLiteral(".pdf"))
            plan.Result.Renamed << QStringLiteral("\"%1\" is written as %2: its file name is another value's").arg(file.Value, name);
        // The numbered name is taken too: a later value "HQ (2)" finds it in the set and becomes
        // "HQ (2) (2).pdf".
        taken.insert(name.toCaseFolded());
        file.Name = name;
    }
}

} // namespace

IDataProcessorPtr TReportService::NewDataProcessor(const QString& key, const TAccessRight& access)
{
    // The right comes first, so a session without it never gets a processor constructed, nor
    // learns whether the key is registered.
    TDataProcessorRights::Check(key, access);
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    if (!dp)
        throw EUserError(QStringLiteral("Data processor %1 is not registered").arg(key));
    return dp;
}

// The parameters are set one by one: when a name raises, those before it stay set.
void TReportService::SetParams(IDataProcessor& processor, const std::vector<std::pair<QString, IValuePtr>>& params)
{
    for (const auto& [name, value] : params)
        processor.GetParams().Set(name, value);
}

namespace {

QString ReportSplitFieldMissing(const TReportTemplate& aTemplate, const QString& splitField)
{
    return QStringLiteral("The report's %1 rows have no field \"%2\" to split by").arg(aTemplate.Master, splitField);
}

// The field the master is split by: none for kReportSplitByEmployee over a
// master without it.
QString ReportSplitOf(IMemDataSet& master, const QString& splitField)
{
    // Only the default split falls back to one document. Any other missing field is returned as it
    // is, so that the caller can refuse it by name.
    if (splitField.trimmed().isEmpty() || (splitField == kReportSplitByEmployee && !master.FindField(splitField)))
        return QString();
    return splitField;
}

// The master's rows by value of the split field, values in the order met.
std::vector<std::pair<QString, std::vector<int>>> ReportSplitRows(IMemDataSet& master, const QString& splitField)
{
    // Rows of a value need not be adjacent: "A", "B", "A" gives A with rows 0 and 2, then B with
    // row 1. Values are compared exactly, so "HQ" and "hq" are two groups here and only their file
    // names are told apart later. The field must exist, and the master is left on its last row.
    std::vector<std::pair<QString, std::vector<int>>> out;
    for (int row = 0; row < master.RecordCount(); ++row) {
        master.SetRecNo(row);
        const QString value = master.FieldByName(splitField)->AsString();
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& f) { return f.first == value; });
        if (it == out.end())
            out.push_back({ value, { row } });
        else
            it->second.push_back(row);
    }
    return out;
}

} // namespace

// Unlike PlanBatch, this has no one-document fallback: an empty split field is refused as well.
// The callback gets the raw value, not a file name, and an exception from drawing or from the
// callback ends the walk.
void TReportService::SplitExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const TReportSplitDocument& document)
{
    const IMemDataSetPtr master = items.Get(aTemplate.Master);
    if (splitField.trimmed().isEmpty() || !master->FindField(splitField))
        throw EUserError(ReportSplitFieldMissing(aTemplate, splitField));
    for (const auto& [value, rows] : ReportSplitRows(*master, splitField)) {
        TReportRenderer renderer(aTemplate, items);
        renderer.SetRows(rows);
        document(value, renderer.PdfBytes(), QStringLiteral(".pdf"));
    }
}

TReportBatchPlan TReportService::PlanBatch(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder)
{
    TReportBatchPlan plan;
    // Problems that stop the export are returned in Result.Error instead of raised; WriteBatch
    // hands them on unchanged.
    if (folder.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
        plan.Result.Error = QStringLiteral("The folder \"%1\" does not exist").arg(folder);
        return plan;
    }
    const IMemDataSetPtr master = items.Get(aTemplate.Master);
    const QString split = ReportSplitOf(*master, splitField);
    if (split.isEmpty()) {
        // A return of the month is one document: every row in one file,
        // named by the report and its run.
        std::vector<int> rows;
        for (int row = 0; row < master->RecordCount(); ++row)
            rows.push_back(row);
        // A master without rows adds no file, which keeps the rule that every planned file has a
        // first row.
        if (!rows.empty())
            plan.Files.push_back({ aTemplate.Name, std::move(rows), QString() });
    } else if (!master->FindField(split)) {
        plan.Result.Error = ReportSplitFieldMissing(aTemplate, split);
        return plan;
    } else
        for (auto& [value, rows] : ReportSplitRows(*master, split))
            plan.Files.push_back({ value, std::move(rows), QString() });
    // Every file name is settled before the first file is written, so two
    // values never write one file over the other.
    BatchFileNames(aTemplate, items, plan);
    // Without files, the report's empty text explains why nothing will be written. This is no
    // error, so Ok() stays true.
    if (plan.Files.empty())
        plan.Result.Empty = TReportRenderer(aTemplate, items).EmptyText();
    return plan;
}

TReportBatchResult TReportService::WriteBatch(const TReportTemplate& aTemplate, TDataItems& items, const TReportBatchPlan& plan, const QString& folder)
{
    // Starting from the plan's result carries the renamed lines and the empty text into the final
    // answer.
    TReportBatchResult result = plan.Result;
    if (!result.Ok())
        return result;
    for (const auto& file : plan.Files) {
        // A failure is recorded with the split value and ends the loop, so Written holds exactly
        // the files finished before it.
        try {
            TReportRenderer renderer(aTemplate, items);
            renderer.SetRows(file.Rows);
            result.Written << QFileInfo(SaveExportFile(folder, file.Name, renderer.PdfBytes())).fileName();
        } catch (const std::exception& e) {
            result.FailedAt = file.Value;
            result.Error = QString::fromUtf8(e.what());
            break;
        }
    }
    return result;
}

// Plans and writes in one go, without consulting Existing(); a caller that wants to ask before
// replacing files calls the two halves itself.
TReportBatchResult TReportService::BatchExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder)
{
    return WriteBatch(aTemplate, items, PlanBatch(aTemplate, items, splitField, folder), folder);
}

TReportBatch::TReportBatch(IDataProcessorPtr processor, IDBConnectionPtr connection, QString employeeView, TReportTemplate aTemplate, QString splitField, QString folder)
    : FProcessor(std::move(processor))
    , FConnection(std::move(connection))
    , FEmployeeView(std::move(employeeView))
    , FTemplate(std::move(aTemplate))
    , FSplitField(std::move(splitField))
    , FFolder(std::move(folder))
{
}

// Members are destroyed in reverse order of declaration, so without the explicit reset FConnection
// would be released before FProcessor.
TReportBatch::~TReportBatch()
{
    // The processor drops its temporary tables on the connection first.
    FProcessor.reset();
    if (FConnection && FConnection->Connected())
        FConnection->Close();
}

// FProcessors is both the maker of processors and the sign that the batch is drawn by batches.
// While it is set, the first run reads the master only, just enough to decide whether the report
// is one file.
void TReportBatch::Run()
{
    const IDataProcessorBrokerPtr broker = TDataProcessorBroker::New(FConnection, FEmployeeView);
    if (FProcessors) {
        FProcessor->GetParams().Set(kDPMasterOnlyParam, TValueBoolean::New(true));
        FProcessor->Execute(broker);
        IMemDataSet& master = *FProcessor->GetDataItems().Get(FTemplate.Master);
        const QString split = ReportSplitOf(master, FSplitField);
        // One file, drawn by batches (a split field it lacks is refused by
        // the plan).
        if (split.isEmpty() || !master.FindField(split))
            return;
        // A file per value takes its rows from the whole run: the report
        // runs again, whole, and the files are written from that run.
        FProcessor = FProcessors();
        // Clearing the maker makes Write take the ordinary path and HoldsEveryRow() answer true,
        // which fits the full run that follows.
        FProcessors = nullptr;
    }
    FProcessor->Execute(broker);
}

// Call it after Run. The plan stores record numbers, so the visitor must ready the datasets before
// the rows are collected, and their order must not change between Plan and Write.
const TReportBatchPlan& TReportBatch::Plan(const IVisitor_DataProcessorPtr& visitor)
{
    if (visitor)
        visitor->Visit_DataProcessor(FProcessor);
    FPlan = TReportService::PlanBatch(FTemplate, FProcessor->GetDataItems(), FSplitField, FFolder);
    return FPlan;
}

TReportBatchResult TReportBatch::Write()
{
    // With every row in memory the plan's row numbers can be drawn directly. Otherwise only the
    // file names are used, and the rows are read again by new processors.
    if (!FProcessors)
        return TReportService::WriteBatch(FTemplate, FProcessor->GetDataItems(), FPlan, FFolder);
    TReportBatchResult result = FPlan.Result;
    if (!result.Ok())
        return result;
    for (const auto& file : FPlan.Files) {
        try {
            WriteReportPdfByBatches(FProcessors, TDataProcessorBroker::New(FConnection, FEmployeeView), FTemplate, QDir(FFolder).filePath(file.Name));
            result.Written << file.Name;
        } catch (const std::exception& e) {
            result.FailedAt = file.Value;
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
    // A flag, not the pointer, tells whether the form was requested, because a setup with an empty
    // form ID rightly has none.
    if (!FParamMade) {
        FParamMade = true;
        if (!FSetup->ParamFormID().isEmpty()) {
            FParamForm = TFormFactoryCatalog::New(FSetup->ParamFormID(), nullptr);
            if (!FParamForm)
                throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup->ParamFormID()));
            // The opening values are handed over once, when the form is made, so later requests
            // don't overwrite what the user typed.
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
        // Remembers which ID this form was made for; FollowDataForm compares it with the setup's
        // ID after each change.
        FDataFormID = FSetup->DataFormID();
        if (!FSetup->DataFormID().isEmpty()) {
            FDataForm = TFormFactoryCatalog::New(FSetup->DataFormID(), nullptr);
            if (!FDataForm)
                throw EUserError(QStringLiteral("Form %1 is not registered").arg(FSetup->DataFormID()));
        }
    }
    return FDataForm;
}

// The provider gets FSetup by reference and may replace it altogether, so IDs read from the setup
// before this call may be out of date. Without a provider the setup stays as it is.
const IReportSetupPtr& TReportRun::Settle()
{
    if (auto* provider = dynamic_cast<IReportSetupProvider*>(ParamForm()))
        provider->OnGetReportSetup(FSetup);
    return FSetup;
}

IDataProcessorPtr TReportRun::Prepare(const TAccessRight& access)
{
    QWidget* pf = ParamForm();
    Settle();
    if (FSetup->DataProcessorID().isEmpty())
        throw EUserError(QStringLiteral("The report names no data processor"));
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(FSetup->DataProcessorID(), access);
    // A form that gives parameters is the only source of them. Otherwise the opening values fill
    // in, and only under names the processor declares, since setting an undeclared name raises.
    if (auto* params = dynamic_cast<IReportParamForm*>(pf))
        TReportService::SetParams(*dp, params->GetDataParams());
    else if (FOpening)
        for (int i = 0; i < dp->GetParams().Count(); ++i)
            if (FOpening->Contains(dp->GetParams().Name(i)))
                dp->GetParams().Set(dp->GetParams().Name(i), FOpening->Get(dp->GetParams().Name(i)));
    return dp;
}

std::function<IDataProcessorPtr()> TReportRun::PreparedProcessors(const TAccessRight& access)
{
    // This first processor is never run: making it settles the setup and checks the right, and its
    // full parameter list, including those the form did not set, is what gets copied.
    const IDataProcessorPtr first = Prepare(access);
    std::vector<std::pair<QString, IValuePtr>> params;
    for (int i = 0; i < first->GetParams().Count(); ++i)
        params.emplace_back(first->GetParams().Name(i), first->GetParams().Value(i));
    // The key and parameters are captured by value and the run object is not, so the maker touches
    // no form. It does not check the right again.
    return [key = FSetup->DataProcessorID(), params = std::move(params)] {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EUserError(QStringLiteral("Data processor %1 is not registered").arg(key));
        TReportService::SetParams(*dp, params);
        return dp;
    };
}

void TReportRun::FollowDataForm()
{
    // A form not made yet needs no replacement, since DataForm will make it from the current
    // setup. The flag is reset to let DataForm build the new form, and the old one is given up
    // only after that.
    if (FDataMade && FSetup->DataFormID() != FDataFormID) {
        QWidget* old = FDataForm;
        FDataMade = false;
        FDataForm = nullptr;
        QWidget* made = DataForm();
        if (OnDataFormChanged)
            OnDataFormChanged(old, made);
        else
            delete old;
    }
}

// The first DataForm call makes the form if there is none; the last returns the pointer as it
// stands after a possible replacement.
QWidget* TReportRun::SettledDataForm()
{
    Settle();
    DataForm();
    FollowDataForm();
    return DataForm();
}

IDataProcessorPtr TReportRun::Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    const IDataProcessorPtr dp = Prepare(access);
    // Taken before the run: a processor may note what it found among its
    // own parameters.
    QStringList values = ValuesOnScreen();
    // When the run raises, Show is not reached and the processor shown before stays in place.
    dp->Execute(broker);
    Show(dp);
    // Show has just noted the values as they stand after the run; the ones taken before it replace
    // them.
    FShownValues = std::move(values);
    return dp;
}

// The list looks like "Key", "Month=3"; a null value gives "Month=", the same as an empty text.
// The processor ID comes first, so a changed processor counts as a change even with equal
// parameters.
QStringList TReportRun::ValuesOnScreen()
{
    QStringList values { Settle()->DataProcessorID() };
    if (auto* params = dynamic_cast<IReportParamForm*>(ParamForm()))
        for (const auto& [name, value] : params->GetDataParams())
            values << name + u'=' + (value ? value->AsString() : QString());
    return values;
}

bool TReportRun::ShowsValuesOnScreen()
{
    return FProcessor && ValuesOnScreen() == FShownValues;
}

// The order matters: reading the values settles the setup, then the data form is replaced if its
// ID changed, and only then is the processor shown, so it reaches the right form. The print
// visitor comes last, after the form has received the run.
void TReportRun::Show(const IDataProcessorPtr& dp)
{
    FProcessor = dp;
    FShownValues = ValuesOnScreen();
    FollowDataForm();
    if (auto* df = dynamic_cast<IReportDataForm*>(DataForm()))
        df->Visit_DataProcessor(dp);
    if (auto* creator = dynamic_cast<IVisitor_DataProcessor_Creator*>(DataForm()))
        if (const IVisitor_DataProcessorPtr visitor = creator->New_Visitor_DataProcessor())
            visitor->Visit_DataProcessor(dp);
}

TReportTemplate TReportRun::Template()
{
    // HasTemplate also settles the setup, so the report ID read below is the settled one.
    if (!HasTemplate())
        throw EUserError(QStringLiteral("This report has no printed form: its rows are shown on its data page."));
    return TReportTemplates::Get(FSetup->ReportID());
}

bool TReportRun::HasTemplate()
{
    return TReportTemplates::Contains(Settle()->ReportID());
}
