#pragma once
// "Work Schedule Summary": the employees of the processor's last run down
// the side and a column a day across, each cell the day's session ("PH" on
// a public holiday, "Rest" on a rest day without one), a day, a week or the
// whole month at a time. Moving through the month only redraws from the
// processor's rows; it never runs the processor again.

#include <QtWidgets/QWidget>
#include <memory>

#include "DateTime.h"
#include "Report.Service.h"

class QComboBox;
class QLabel;
class QPushButton;
class TDataSetGridModel;
class TGridView;

class TDF_WorkSchedule_Summary : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    enum class TView { Daily, Weekly, Monthly };

    Q_INVOKABLE explicit TDF_WorkSchedule_Summary(QWidget* owner = nullptr);
    ~TDF_WorkSchedule_Summary() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

    void SetView(TView view);
    TView View() const;
    void Next();
    void Previous();
    void Today();
    // Opens the work-schedule calendar of the employees.
    QWidget* CreateSchedule();

    TDateTime FirstShown() const { return FDF; }
    TDateTime LastShown() const { return FDT; }
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Rows() const { return FModel.get(); }
    QPushButton* PreviousButton() const { return FPrevious; }
    QPushButton* NextButton() const { return FNext; }
    QPushButton* TodayButton() const { return FToday; }

    // What a day's cell shows: its session, else "PH" on a public holiday
    // (2) and "Rest" on a rest day (1, 4, 5, 6), else nothing.
    static QString CellText(const QString& session, int dayType);
    // "C_<month><day>".
    static QString ColumnName(TDateTime day);

private:
    void ResetDates();
    void RefreshGrid(int days);
    void SetButtons();
    bool CurrentMonth() const;
    static TDateTime MondayOf(TDateTime day);

    IDataProcessorPtr FDataProcessor;
    TDateTime FDF, FDT, FStartOfAMonth, FEndOfAMonth;
    int FMonth = 0;
    QComboBox* FViews;
    QPushButton* FPrevious;
    QPushButton* FNext;
    QPushButton* FToday;
    QPushButton* FCreate;
    TGridView* FGrid;
    std::unique_ptr<TDataSetGridModel> FModel;
};
