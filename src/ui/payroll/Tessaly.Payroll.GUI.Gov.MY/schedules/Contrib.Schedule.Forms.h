#pragma once
// The contribution and tax schedules a payroll applies in a pay month,
// computed for the month chosen by the statute year's calculators and band
// generators through the schedules' processors ("EPF.DP", "SOCSO.DP"),
// which print them too: the EPF Third Schedule at the automatic or typed
// rates, the SOCSO schedule of the month's rule, the EIS schedule
// ("EIS.DP") and the PCB schedule ("PCB.DP") of a page of children or a
// range of remuneration typed in.

#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "MVP.Services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDataSetGridModel;
class TGridView;
class IDataProcessor;
class TReportPreview;

// Year, month, the table, Preview and Print, and the agency's site (a
// setting, "Links/<agency>", with the agency's public address by default;
// none without an address).
class TContribScheduleForm : public QWidget {
    Q_OBJECT
public:
    TContribScheduleForm(QWidget* owner, const QString& caption, const QString& processor, const QString& agency, const QString& site);
    ~TContribScheduleForm() override;
    QSpinBox* Year() const { return FYear; }
    QSpinBox* Month() const { return FMonth; }
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    // The table for the values on the form; an error of the rules is told
    // once and leaves the table empty and the form usable.
    void RefreshGrid();
    // The values the processor is given, for the table and for a print.
    virtual TCatalog_ValuesPtr Accept() const = 0;
    // The table as printed, in a preview window of its own (which closes
    // itself away); nothing where the report has no template.
    TReportPreview* Preview();
    const QString& ReportID() const { return FReportID; }

protected:
    // The columns of the processor's "Main": caption and field, amounts
    // shown with two decimals.
    void SetColumns(std::vector<std::pair<QString, QString>> columns);
    void SetGridColumns(TGridColumns columns) { FColumns = std::move(columns); }
    // The report group the print is of, where it is not the processor's.
    void SetReportID(const QString& reportID) { FReportID = reportID; }
    // Called with each new table, before it is shown.
    virtual void TableMade(TDataSetGridModel& model) { (void)model; }
    // Where the subclass puts controls of its own, under year and month.
    QWidget* FControls;

private:
    QString FProcessor;
    QString FReportID;
    QSpinBox* FYear;
    QSpinBox* FMonth;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    std::shared_ptr<IDataProcessor> FShown;
    TGridColumns FColumns;
};

class TfmMaintainEPF final : public TContribScheduleForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmMaintainEPF(QWidget* owner = nullptr);
    QString GetEE_EPFRate_Caption() const;
    QString GetER_EPFRate_Caption() const;
    // "A" exactly: the month's default rate.
    bool GetEE_EPFRate_Auto() const;
    bool GetER_EPFRate_Auto() const;
    // The rate as the table takes it: the default when automatic, else a
    // percentage for a text ending in "%", else an amount; no number is 0.
    IValuePtr GetEE_EPFRate() const;
    IValuePtr GetER_EPFRate() const;
    void SetDefault_EE_EPFRate(const QString& rate);
    void SetDefault_ER_EPFRate(const QString& rate);
    TCatalog_ValuesPtr Accept() const override;

private:
    void YearOrMonthChanged();
    static IValuePtr RateOf(const QString& text, const QString& fallback);
    QLineEdit* FEE;
    QLineEdit* FER;
    QLabel* FSysEE;
    QLabel* FSysER;
    QString FSys_EE_EPFRate, FSys_ER_EPFRate;
};

class TfmMaintainSOCSO final : public TContribScheduleForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmMaintainSOCSO(QWidget* owner = nullptr);
    TCatalog_ValuesPtr Accept() const override;
};

class TBF_EIS final : public TContribScheduleForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_EIS(QWidget* owner = nullptr);
    TCatalog_ValuesPtr Accept() const override;
};

// The PCB schedule of a year and month: the year's standard bands of the
// page of children chosen (0 to 10, 11 to 20), or one row per whole ringgit
// of a range of at most RM 5,000 typed in. The form stores nothing.
class TfmMaintainPCB final : public TContribScheduleForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmMaintainPCB(QWidget* owner = nullptr);
    // 0 for the page of 0 to 10 children, 11 for 11 to 20.
    int ChildBase() const;
    bool CustomRemuneration() const;
    QSpinBox* RemunerationFrom() const { return FFrom; }
    QSpinBox* RemunerationTo() const { return FTo; }
    // The table again for the values on the form.
    void UpdatePCB();
    TCatalog_ValuesPtr Accept() const override;

protected:
    void TableMade(TDataSetGridModel& model) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns as wide as their widest figure, sharing the room where
    // there is more; scrolled sideways where there is less.
    void ApplyWidths();
    int FWidest = 0;
    void FromChanged();
    void ToChanged();
    int ToOf(int from) const;
    TGridColumns PCBColumns() const;
    QRadioButton* FChildren0;
    QRadioButton* FChildren11;
    QCheckBox* FCustom;
    QSpinBox* FFrom;
    QSpinBox* FTo;
    QPushButton* FRebuild;
};
