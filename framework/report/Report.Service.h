#pragma once
// The report service: a setup's parameter form asks for the values, the
// data processor (made by key, its right checked first) runs with them, the
// data form shows what it made, and the template of the report group is
// drawn over it: to the preview, to a PDF, or split by a field into one PDF
// per value ("Batch Export").
//
// What the forms implement beside being widgets (each optional):
//   IReportParamForm        the parameter set, built anew at each request
//   IReportOpeningValues    the values of the place the report was opened from
//   IReportSetupProvider    changes the setup once the values are final
//   IReportDataForm         receives the processor after each run
//   IVisitor_DataProcessor_Creator
//                           gives a visitor that readies the processor's
//                           datasets for the print after each run, so that
//                           the pages follow what the data form shows

#include <QtCore/QStringList>
#include <functional>

#include "DP.Intf.h"
#include "MVP.Services.h"
#include "Report.Setup.h"
#include "Report.Template.h"

class QWidget;
class TAccessRight;

class IReportParamForm {
public:
    virtual ~IReportParamForm() = default;
    virtual std::vector<std::pair<QString, IValuePtr>> GetDataParams() = 0;
};

class IReportOpeningValues {
public:
    virtual ~IReportOpeningValues() = default;
    virtual void VisitCatalogIntf(const TCatalog_ValuesPtr& values) = 0;
};

class IReportSetupProvider {
public:
    virtual ~IReportSetupProvider() = default;
    virtual void OnGetReportSetup(IReportSetupPtr& setup) = 0;
};

class IReportDataForm {
public:
    virtual ~IReportDataForm() = default;
    virtual void Visit_DataProcessor(const IDataProcessorPtr& processor) = 0;
};

class IVisitor_DataProcessor : public virtual IInterface {
public:
    virtual void Visit_DataProcessor(const IDataProcessorPtr& processor) = 0;
};
using IVisitor_DataProcessorPtr = std::shared_ptr<IVisitor_DataProcessor>;

class IVisitor_DataProcessor_Creator {
public:
    virtual ~IVisitor_DataProcessor_Creator() = default;
    // Nothing: the datasets print as the processor made them.
    virtual IVisitor_DataProcessorPtr New_Visitor_DataProcessor() = 0;
};

// The outcome of a batch export: the files written, in order, and, when it
// stopped, the value it stopped at and why.
struct TReportBatchResult {
    QStringList Written;
    // The values whose file took a numbered name, one line each.
    QStringList Renamed;
    QString FailedAt;
    QString Error;
    // The user chose to keep the files of these names that were in the
    // folder: nothing was written.
    QStringList Kept;
    // Why nothing was to be written: the report has no rows (its empty text).
    QString Empty;
    bool Ok() const { return Error.isEmpty(); }
    // The lines a progress dialog shows.
    QStringList Lines() const;
};

// The files a batch export is to write: the master's rows of each split
// value and the file's name, settled before anything is written.
struct TReportBatchPlan {
    struct TFile {
        QString Value;
        std::vector<int> Rows;
        QString Name;
    };
    std::vector<TFile> Files;
    // Filled when the export cannot start (no folder, no such field).
    TReportBatchResult Result;
    // The planned names a file of the folder has already.
    QStringList Existing(const QString& folder) const;
};

// One document of a split export: the split field's value, the document's
// bytes and the suffix of its file name (".pdf").
using TReportSplitDocument = std::function<void(const QString& value, const QByteArray& bytes, const QString& suffix)>;

class TReportService {
public:
    // The processor of the key, made once the session's right to it is
    // checked (EDataProcessorAccessDenied otherwise); a key no package serves
    // raises EUserError naming it.
    static IDataProcessorPtr NewDataProcessor(const QString& key, const TAccessRight& access);

    // Sets the processor's parameters from a form's set: a name the
    // processor does not declare raises (a misspelt name never passes).
    static void SetParams(IDataProcessor& processor, const std::vector<std::pair<QString, IValuePtr>>& params);

    // Writes one PDF per value of the master's split field into the folder,
    // named "<value>.pdf", or "<value> <run>.pdf" where the template names
    // its run (batchName); characters a file name cannot hold become dashes;
    // "(none)" stands for the rows without a value; a name already given to
    // another value, compared without regard to case, is numbered and listed
    // in Renamed. Each file is written under a temporary name first. A field
    // the master lacks is refused before anything is written, but for
    // kReportSplitByEmployee, which splits only a master that has it. Without
    // a split the report is one file, named by the template's name (and
    // run); a report without rows writes none.
    // Stops at the first file that cannot be written: what was written stays
    // and is listed, nothing partial is left.
    static TReportBatchResult BatchExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder);
    // The two halves of it: the files settled, then written (over files of
    // the same names).
    static TReportBatchPlan PlanBatch(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder);
    static TReportBatchResult WriteBatch(const TReportTemplate& aTemplate, TDataItems& items, const TReportBatchPlan& plan, const QString& folder);
    // The same split walk with each value's document handed to the
    // callback, in the order of the master's rows, instead of a file (the
    // cloud's publishing). A field the master lacks raises EUserError.
    static void SplitExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const TReportSplitDocument& document);
};

// A batch export on data of its own: a processor made and given its
// parameters by the caller, run on a connection of its own and split into
// files. Nothing else holds its datasets, so Plan and Write may run on a
// worker thread while the window that asked redraws or runs its preview
// again; its connection is closed when the batch goes.
class TReportBatch {
public:
    // The employee view is the user's view of HR_EMP (empty when he sees every
    // employee), so that his files hold his employees only.
    TReportBatch(IDataProcessorPtr processor, IDBConnectionPtr connection, QString employeeView, TReportTemplate aTemplate, QString splitField, QString folder);
    ~TReportBatch();
    TReportBatch(const TReportBatch&) = delete;
    TReportBatch& operator=(const TReportBatch&) = delete;

    // A report that prints by batches of employees (Report.Batches.h), so
    // that an export of one file never holds every row: processors gives a
    // new processor of the report's parameters for each batch (a worker may
    // call it). Run then reads "Main" alone; a report that is one file (no
    // split, or a master without the split field) is planned from it and
    // drawn batch by batch, one split into files is run whole after all.
    void ByBatches(std::function<IDataProcessorPtr()> processors) { FProcessors = std::move(processors); }
    // Runs the processor (a worker may).
    void Run();
    // Readies its datasets for the print as the data form's print visitor
    // does (none: as they are; on the thread of the screens, whose forms it
    // reads) and settles the files.
    const TReportBatchPlan& Plan(const IVisitor_DataProcessorPtr& visitor = nullptr);
    // The planned files the folder holds already.
    QStringList Existing() const { return FPlan.Existing(FFolder); }
    // Writes the planned files; a plan that could not start answers why.
    TReportBatchResult Write();
    // The processor run, and whether it holds every row (none of a report
    // drawn by batches into one file, whose run read "Main" alone).
    const IDataProcessorPtr& Processor() const { return FProcessor; }
    bool HoldsEveryRow() const { return !FProcessors; }

private:
    IDataProcessorPtr FProcessor;
    IDBConnectionPtr FConnection;
    QString FEmployeeView;
    TReportTemplate FTemplate;
    QString FSplitField, FFolder;
    TReportBatchPlan FPlan;
    std::function<IDataProcessorPtr()> FProcessors;
};

// A report run as a report window performs it.
class TReportRun {
public:
    TReportRun(IReportSetupPtr setup, TCatalog_ValuesPtr opening = nullptr);

    // The forms of the setup, made by form ID on first request (nothing for
    // an empty ID); the run owns them until a window takes them.
    QWidget* ParamForm();
    QWidget* DataForm();
    const IReportSetupPtr& Setup() const { return FSetup; }
    // The setup as the parameter form settles it for the values it holds
    // now (the layout of the year chosen): every request settles it first,
    // so that a preview, a print and a batch export of the same values take
    // the same processor, split field and template, whichever comes first.
    const IReportSetupPtr& Settle();
    // The data form of the settled setup, the old one handed over as a run
    // hands it (a year's layout with a data form of its own).
    QWidget* SettledDataForm();

    // Runs: setup provider, parameters, processor (checked), data form,
    // the data form's print visitor.
    // Where the setup provider chose a setup of another data form (a
    // year's layout), that form is made and shown the run; the old one is
    // handed to OnDataFormChanged (deleted when nothing takes it).
    IDataProcessorPtr Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    // What a run shows, of a processor run elsewhere for the values on
    // screen (a batch export's): it becomes the run's, its data form shown
    // it, as Execute shows the processor it runs.
    void Show(const IDataProcessorPtr& dp);
    std::function<void(QWidget* old, QWidget* made)> OnDataFormChanged;
    // The processor of the setup (checked) with the parameters the form
    // holds now, not run and shown nowhere: the run a batch export makes of
    // its own.
    IDataProcessorPtr Prepare(const TAccessRight& access);
    // The same, as a maker of as many such processors as a print by batches
    // runs: the right checked and the form's values taken now, on this
    // thread; the processors it makes afterwards (on any thread) take those
    // values.
    std::function<IDataProcessorPtr()> PreparedProcessors(const TAccessRight& access);
    const IDataProcessorPtr& DataProcessor() const { return FProcessor; }
    // Whether the run shown is of the values on screen as they stand now
    // (the setup they settle and every parameter the form gives): false
    // once the user typed another month, year or selection, or before any
    // run.
    bool ShowsValuesOnScreen();
    // The values on screen as a run compares them: the processor the setup
    // they settle names, then each parameter the form gives, as text.
    QStringList ValuesOnScreen();
    // The template of the settled setup's report group; raises EUserError,
    // in the clerk's words, for a report that has none (a listing read on
    // its data page only).
    TReportTemplate Template();
    bool HasTemplate();

private:
    IReportSetupPtr FSetup;
    TCatalog_ValuesPtr FOpening;
    QWidget* FParamForm = nullptr;
    QWidget* FDataForm = nullptr;
    QString FDataFormID;
    bool FParamMade = false, FDataMade = false;
    IDataProcessorPtr FProcessor;
    // The values on screen the processor shown was run for.
    QStringList FShownValues;
    // Makes the data form of the setup where the one made is another's.
    void FollowDataForm();
};
