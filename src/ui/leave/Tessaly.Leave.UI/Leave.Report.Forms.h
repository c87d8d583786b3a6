#pragma once
// The leave report screens. A parameter form picks the employees (eight
// multi-select boxes of the organisation's codes, filled also by dragging
// rows from the HR browses), the order and the period: the application
// listing a date range, the attendance listing a range kept within one year
// and in order, the balance and yearly reports a year and their leave
// types. A data form shows the processor's rows: the applications flat; the
// attendance with a column per leave type the processor used; the balance
// with the four figures of each leave type under the type's description;
// the yearly report by month. Bands of the printed page show in the grid's
// headers as a first line over the column's caption.

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Grid.Column.h"
#include "Report.Service.h"

class QDateEdit;
class QGridLayout;
class QListWidget;
class QSpinBox;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;
class TMultiLookupEdit;

class TLeaveReportParamForm : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    // A filter box by its component name ("HR_Employee", ... "LeaveType").
    TMultiLookupEdit* Lookup(const QString& componentName) const;
    QListWidget* SortBy() const { return FSortBy; }

protected:
    TLeaveReportParamForm(QWidget* owner, const QString& formClass, const QString& caption);
    // The report's own inputs, on the first row; then the filter boxes.
    void AddOwnRow(const QString& label, QWidget* input);
    TMultiLookupEdit* AddLookup(const char* caption, const char* component, const char* lp, const char* param);
    virtual void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) = 0;
    virtual void Restore(const TCatalog_ValuesPtr& values) = 0;

private:
    QGridLayout* FGrid;
    int FOwnRows = 0;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups;
    QListWidget* FSortBy = nullptr;
    TDragDropTarget* FDropTarget = nullptr;
};

class TPF_LeaveApplication final : public TLeaveReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_LeaveApplication(QWidget* owner = nullptr);
    QDateEdit* DateFrom() const { return edDateFrom; }
    QDateEdit* DateTo() const { return edDateTo; }

protected:
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) override;
    void Restore(const TCatalog_ValuesPtr& values) override;

private:
    QDateEdit* edDateFrom;
    QDateEdit* edDateTo;
};

class TPF_LeaveAttendance final : public TLeaveReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_LeaveAttendance(QWidget* owner = nullptr);
    QDateEdit* DateFrom() const { return edDateFrom; }
    QDateEdit* DateTo() const { return edDateTo; }
    // A date the user set: refused (told, the date as it was) when the dates
    // would cross; the other date follows into its year otherwise.
    bool SetDateFrom(const QDate& date);
    bool SetDateTo(const QDate& date);

protected:
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) override;
    void Restore(const TCatalog_ValuesPtr& values) override;

private:
    QDateEdit* edDateFrom;
    QDateEdit* edDateTo;
    QDate FFrom, FTo;
    bool FSetting = false;
};

class TPF_LeaveBalance final : public TLeaveReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_LeaveBalance(QWidget* owner = nullptr);
    QSpinBox* Year() const { return edYear; }

protected:
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) override;
    void Restore(const TCatalog_ValuesPtr& values) override;

private:
    QSpinBox* edYear;
    TMultiLookupEdit* FLeaveType;
};

class TPF_LeaveYearly final : public TLeaveReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_LeaveYearly(QWidget* owner = nullptr);
    QSpinBox* Year() const { return edYear; }
    TLookupEdit* LeaveType() const { return edLeaveType; }

protected:
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) override;
    void Restore(const TCatalog_ValuesPtr& values) override;

private:
    QSpinBox* edYear;
    TLookupEdit* edLeaveType;
};

// A data form: the processor's main rows in one grid keyed by its key field.
class TLeaveReportDataForm : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    ~TLeaveReportDataForm() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Rows() const { return FModel; }

protected:
    TLeaveReportDataForm(QWidget* owner, const QString& formClass, const QString& caption);
    // The columns of the processor's rows.
    virtual TGridColumns Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main) = 0;
    // A column of a field, read only, its header centred.
    static TGridColumn Column(const QString& field, const QString& caption, bool visible = true, TGridFooterKind footer = TGridFooterKind::None);
    // A column under a band: the band's caption over its own.
    static TGridColumn BandColumn(const QString& band, const QString& field, const QString& caption, TGridFooterKind footer = TGridFooterKind::None);
    // "ColUsed" of the processor: its parameter, or its "Parameter" rows.
    static int ColUsed(const IDataProcessorPtr& processor);
    static QString DayFormat();

private:
    IDataProcessorPtr FProcessor;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
};

class TDF_LeaveApplication final : public TLeaveReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_LeaveApplication(QWidget* owner = nullptr);

protected:
    TGridColumns Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main) override;
};

class TDF_LeaveAttendance final : public TLeaveReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_LeaveAttendance(QWidget* owner = nullptr);

protected:
    TGridColumns Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main) override;
};

class TDF_LeaveBalance final : public TLeaveReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_LeaveBalance(QWidget* owner = nullptr);

protected:
    TGridColumns Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main) override;
};

class TDF_LeaveYearly final : public TLeaveReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_LeaveYearly(QWidget* owner = nullptr);

protected:
    TGridColumns Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main) override;
};
