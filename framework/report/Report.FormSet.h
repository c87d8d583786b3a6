#pragma once
// Setups of the form sets a package opens: a document over a client module
// (its datasets, each wrapped by a business object, shown by an entry form,
// printed by a processor with a report group), and a grid of one client
// module's rows. A setup only names the parts; the framework finds each by
// key when the form set opens.

#include <QtCore/QStringList>
#include <vector>

#include "BO.Binding.h"
#include "DP.Intf.h"
#include "MVP.Services.h"

class TAccessRight;

// The print command of a form set: a processor by key, the group of its
// templates and the values the screen keeps current (read when it prints).
struct TPrintWithParams {
    QString DataProcessorID;
    QString ReportID;
    TCatalog_ValuesPtr Params;

    // Makes the processor (its right checked), gives it every value of the
    // parameters whose name it declares, and runs it.
    IDataProcessorPtr Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access) const;
    // The same for a processor the caller made (a screen that shows what
    // anyone may see through the processor its print is guarded by).
    IDataProcessorPtr Execute(const IDataProcessorPtr& dp, const IDataProcessorBrokerPtr& broker) const;
};

struct TFormSetDocumentSetup {
    QString Title;
    QString ClientModule;
    // Dataset name to business-object key, "Main" first, in order.
    std::vector<std::pair<QString, QString>> DataSets;
    QString EntryFormID;
    TPrintWithParams Print;

    // The business object of a dataset; empty when the setup has none.
    QString BusinessObjectOf(const QString& dataSet) const;
    QStringList DataSetNames() const;
    // The binding the document reads and saves its record through: the
    // client module's rows, "Main" wrapped by its business object, the
    // others its nested details.
    IBOBindingPtr NewBinding(const IDataSnapBrokerPtr& broker) const;
};

struct TGridFormSetSetup {
    QString Caption;
    QString FormID;
    QString ClientModule;
    QString BusinessObject;
    QString DataProcessor;
    QString ReportGroup;

    // The binding the grid reads and saves its rows through (many records).
    IBOBindingPtr NewBinding(const IDataSnapBrokerPtr& broker) const;
};

// A classic browse-and-entry set over one table: the browse grid reads the
// table, the entry form edits one record, both print through the same
// processor and group, each with the parameter provider that hands over
// its selection or record.
struct TClassicFormSetSetup {
    QString Caption;
    QString ClientModule;
    QString BrowseFormID;
    QString BrowseTable;
    QString EntryFormID;
    QString DataProcessor;
    QString ReportGroup;
    QString BrowseParamsProvider;
    QString EntryParamsProvider;
    std::vector<std::pair<QString, QString>> DataSets;
    // The field a record is opened by (a loan's "AutoKey": one employee has
    // several).
    QString KeyField = QStringLiteral("Code");
    // Where the browse list prints through a processor and group of its own
    // (empty: the set's).
    QString BrowseDataProcessor;
    QString BrowseReportGroup;
    // The provider of the values the entry's record is read with beyond its
    // code (a calendar's year, from its form); empty: none.
    QString EntryParamsForm;

    // The binding the entry reads and saves one record through, as the
    // document's; the caller sets KeyField (empty for a new record).
    IBOBindingPtr NewEntryBinding(const IDataSnapBrokerPtr& broker) const;
};
