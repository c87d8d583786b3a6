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

class QPushButton;
class TDataSetGridModel;
class TGridView;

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
