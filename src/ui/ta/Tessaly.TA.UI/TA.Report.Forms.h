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

class QDateEdit;
class QListWidget;
class QPushButton;
class TDataSetGridModel;
class TGridView;
class TMultiLookupEdit;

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
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups;
    QDateEdit* FDateFrom;
    QDateEdit* FDateTo;
    QListWidget* FClockStatus;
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
    // "Rest Day", "Public Holiday", ...; another value shows its number.
    static QString DayTypeText(const TVariant& dayType);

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

    // "OT", "Late in", ... for a transaction type; another shows its number.
    static QString ReasonText(const TVariant& transType);
    // "Overtime", "Leave", "Unpaid Leave", "Cancelled"; anything else
    // (empty too) "Unassigned".
    static QString ActionText(const TVariant& piType);
    // A time of day as "06:05 pm".
    static QString ClockText(const TVariant& time);
    static TGridColumns Columns();

private:
    IDataProcessorPtr FProcessor;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
};
