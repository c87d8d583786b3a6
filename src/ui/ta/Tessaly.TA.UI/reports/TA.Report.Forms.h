#pragma once
// The attendance report data forms: the processor's rows in a read-only
// grid. "Time Attendance Summary" shows per employee and date the day's
// kind, clock status, session and totals, then the clock-in/out pairs of
// the day's sessions, leave and overtime, one line per detail row; it
// offers the "Attendance Reward" run. "Time Attendance Unassigned" lists attendance transactions
// (overtime, late in, early out, absence, time off, flexible hours) with
// what was done with each: posted as overtime, leave or unpaid leave,
// cancelled, or still unassigned.

#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "Report.Service.h"

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QListWidget;
class QSpinBox;
class QPushButton;
class TDataSetGridModel;
class TGridView;
class TMultiLookupEdit;

// The employee filters of the attendance reports' parameter forms: each a
// multi-select lookup of a code table, handed out as the list of the codes
// chosen (empty: all).
class TTAReportFilters {
public:
    struct TRow {
        const char* Label;
        const char* Component;
        const char* Lookup;
        const char* Param;
    };
    using TLookups = std::vector<std::pair<QString, TMultiLookupEdit*>>;
    // Employee, branch, department, group, category, project, job, task.
    static std::vector<TRow> Employees();
    // The lookups two to a row from the row given.
    static TLookups Add(QWidget& owner, QGridLayout& grid, int firstRow, const std::vector<TRow>& rows);
    static std::vector<std::pair<QString, IValuePtr>> Params(const TLookups& lookups);
    static TMultiLookupEdit* Find(const TLookups& lookups, const QString& component);
    // A date without its time.
    static IValuePtr Day(const QDate& date);
    // The period's two dates on the first row, the current month at start.
    static std::pair<QDateEdit*, QDateEdit*> AddMonth(QWidget& owner, QGridLayout& grid);
};

// "Print Time Attendance Summary": the employees (eight filters of the
// organisation's codes), the period (the current month at start) and the
// clock statuses shown (all at start; none checked counts as all).
class TPF_TASummary : public QWidget, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_TASummary(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // A filter by its name ("HR_Employee", ... "HR_Task").
    TMultiLookupEdit* Lookup(const QString& name) const;
    QListWidget* ClockStatus() const { return FClockStatus; }
    QDateEdit* DateFrom() const { return FDateFrom; }
    QDateEdit* DateTo() const { return FDateTo; }
    static QStringList ClockStatusItems();

private:
    TTAReportFilters::TLookups FLookups;
    QDateEdit* FDateFrom;
    QDateEdit* FDateTo;
    QListWidget* FClockStatus;
};

// "Print Time Attendance Unassigned Listing": the employees, the period (the
// current month at start), the reasons (none at start) and what was done
// (unassigned at start), each handed out as the values ticked.
class TPF_TATransaction : public QWidget, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_TATransaction(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    TMultiLookupEdit* Lookup(const QString& name) const;
    QDateEdit* DateFrom() const { return FDateFrom; }
    QDateEdit* DateTo() const { return FDateTo; }
    QListWidget* Reason() const { return FReason; }
    QListWidget* Action() const { return FAction; }

private:
    TTAReportFilters::TLookups FLookups;
    QDateEdit* FDateFrom;
    QDateEdit* FDateTo;
    QListWidget* FReason;
    QListWidget* FAction;
};

// "Print Work Schedule Summary": the employees and sessions, the month (the
// current one at start), and whether only those without schedules show.
class TPF_WorkSchedule_Summary : public QWidget, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_WorkSchedule_Summary(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    TMultiLookupEdit* Lookup(const QString& name) const;
    QSpinBox* Year() const { return FYear; }
    QSpinBox* Month() const { return FMonth; }
    QCheckBox* WithoutSchedule() const { return FWithoutSchedule; }

private:
    TTAReportFilters::TLookups FLookups;
    QSpinBox* FYear;
    QSpinBox* FMonth;
    QCheckBox* FWithoutSchedule;
};

class TDF_TASummary : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_TASummary(QWidget* owner = nullptr);
    ~TDF_TASummary() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Rows() const { return FModel; }
    const IMemDataSetPtr& Lines() const { return FLines; }
    QPushButton* RewardButton() const { return FReward; }
    // Whether the overtime band shows: every clock status chosen, or "On
    // Time" among them.
    bool OvertimeShown() const { return FOvertime; }

private:
    void FillDetailsGrid();
    IDataProcessorPtr FProcessor;
    IMemDataSetPtr FLines;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QPushButton* FReward;
    bool FOvertime = false;
};

class TDF_TATransaction : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_TATransaction(QWidget* owner = nullptr);
    ~TDF_TATransaction() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Rows() const { return FModel; }

    // "OT", "Late in", ... for a transaction type (a word, lined up as
    // text); a type without one shows its number.
    static std::vector<TGridChoice> ReasonChoices();
    // "Overtime", "Leave", "Unpaid Leave", "Cancelled"; anything else
    // (empty too) "Unassigned".
    static QString ActionText(const TVariant& piType);
    // A time of day as "06:05 PM", as the grids show a clock time.
    static QString ClockText(const TVariant& time);
    static TGridColumns Columns();

private:
    IDataProcessorPtr FProcessor;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
};
