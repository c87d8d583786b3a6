#pragma once
// The HR report screens: a parameter form of dates, multi-select lookups of
// the organisation codes and a sort list (the loan repayment history's and
// the history listing's differ only in their rows), and a data form that
// lists the processor's "Main" rows (the repayment history's with the
// repayments of the loan in focus below).

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Grid.Column.h"
#include "Report.Service.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class TDataSetGridModel;
class TGridView;
class TMultiLookupEdit;

struct THRReportLookup {
    const char* Placeholder;
    const char* Component;
    const char* LP;
    const char* Param;
};
struct THRReportSort {
    const char* Name;
    const char* Caption;
};

class THRReportParamForm : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    // withDateBox: a "Date" box that turns the dates on and off (and is
    // handed over as "SelectDate").
    THRReportParamForm(QWidget* owner, const QString& formClass, const QString& caption, bool withDateBox, const std::vector<THRReportLookup>& lookups,
        const std::vector<THRReportSort>& sorts, TDateTime from, TDateTime to);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    TMultiLookupEdit* Lookup(const QString& componentName) const;
    QCheckBox* DateBox() const { return FDateBox; }
    QLineEdit* DateFrom() const { return FFrom; }
    QLineEdit* DateTo() const { return FTo; }
    QListWidget* SortBy() const { return FSortBy; }

private:
    QCheckBox* FDateBox = nullptr;
    QLineEdit* FFrom;
    QLineEdit* FTo;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups;
    QListWidget* FSortBy;
    TDragDropTarget* FDropTarget;
};

class THRReportDataForm : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    THRReportDataForm(QWidget* owner, const QString& formClass, const QString& caption, std::vector<TGridColumn> columns, bool withDetail);
    ~THRReportDataForm() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TGridView* DetailGrid() const { return FDetail; }
    // The repayments of a loan row of the upper grid.
    void ShowDetailOf(int row);

private:
    std::vector<TGridColumn> FColumns;
    IDataProcessorPtr FProcessor;
    TGridView* FGrid;
    TGridView* FDetail = nullptr;
    TDataSetGridModel* FModel = nullptr;
    TDataSetGridModel* FDetailModel = nullptr;
};

class TPF_Loan_Repayment_History final : public THRReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Loan_Repayment_History(QWidget* owner = nullptr);
};

class TDF_Loan_Repayment_History final : public THRReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Loan_Repayment_History(QWidget* owner = nullptr);
};

class TPF_HistoryListing final : public THRReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_HistoryListing(QWidget* owner = nullptr);
};

class TDF_HistoryListing final : public THRReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_HistoryListing(QWidget* owner = nullptr);
};
