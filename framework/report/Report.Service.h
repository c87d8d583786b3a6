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

// The outcome of a batch export: the files written, in order, and, when it
// stopped, the value it stopped at and why.
struct TReportBatchResult {
    QStringList Written;
    // The values whose file took a numbered name, one line each.
    QStringList Renamed;
    QString FailedAt;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
    // The lines a progress dialog shows.
    QStringList Lines() const;
};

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
    // named "<value>.pdf" (folder separators in the value become dashes;
    // "(none).pdf" for the rows without a value; a name already given to
    // another value, compared without regard to case, numbered and listed in
    // Renamed), each under a temporary name first. A field the master lacks
    // is refused before anything is written.
    // Stops at the first file that cannot be written: what was written stays
    // and is listed, nothing partial is left.
    static TReportBatchResult BatchExport(const TReportTemplate& aTemplate, TDataItems& items, const QString& splitField, const QString& folder);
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

    // Runs: setup provider, parameters, processor (checked), data form.
    IDataProcessorPtr Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    const IDataProcessorPtr& DataProcessor() const { return FProcessor; }
    // The template of the setup's report group.
    TReportTemplate Template() const;

private:
    IReportSetupPtr FSetup;
    TCatalog_ValuesPtr FOpening;
    QWidget* FParamForm = nullptr;
    QWidget* FDataForm = nullptr;
    bool FParamMade = false, FDataMade = false;
    IDataProcessorPtr FProcessor;
};
