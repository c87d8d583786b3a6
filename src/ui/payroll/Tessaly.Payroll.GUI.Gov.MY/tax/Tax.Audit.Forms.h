#pragma once
// The yearly audit appendices of the tax authority. Lampiran 2: the
// employees of the year, each employee's pay and audit rows month by month
// with the lines they are made of, and the chart of pay-item codes; its
// "Save To File" writes the authority's three files into the folder the
// user picks, as one set (all three or none). Lampiran B: the employees
// whose tax was deducted or whose pay reached the monthly minimum, and the
// twelve months of the one focused in bands. Neither changes anything.

#include <QtWidgets/QWidget>
#include <vector>

#include "Grid.Column.h"
#include "Grid.Model.h"
#include "Report.Service.h"
#include "Tax.CP8.Forms.h"

class QLabel;
class QSpinBox;
class QTabWidget;
class TGridView;
class TSplitterPresenter;

// An amount column of the tax screens: read only, in the payroll value
// display format, empty shown as zero, summed in the footer.
TGridColumn TaxAmountColumn(const QString& field, const QString& caption);
// The same for a deduction the payroll keeps negative: shown (and summed) as
// the form states it, an amount.
TGridColumn TaxDeductionColumn(const QString& field, const QString& caption);
// The fields of the model's rows it has no column of, as hidden columns the
// user may show (captioned by their names).
void TaxFurtherColumns(TDataSetGridModel& model);

class TPF_Tax_Lampiran2 final : public TTaxYearPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_Lampiran2(QWidget* owner = nullptr);
};

// The pay-item rows of one employee: a row's kind ("PISeq") says how its
// months and total read: the PCB category and the children eligible as
// plain numbers, the STD calculator by its name, resident and the two
// disabled flags as ticks (an empty month stays empty), amounts as money.
class TLampiran2PayrollModel final : public TDataSetGridModel {
public:
    using TDataSetGridModel::TDataSetGridModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The STD calculators a row of kind 111 names, by their number; 2 has
    // no name of its own.
    static const std::vector<TGridChoice>& Calculators();

private:
    // The row's kind, or 0 where the model has none.
    int Kind(int row) const;
    bool IsMonthColumn(int column) const;
};

class TDF_Tax_Lampiran2 final : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_Lampiran2(QWidget* owner = nullptr);
    ~TDF_Tax_Lampiran2() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

    // The employee of a row of the left grid (-1: none): his rows on the
    // right, the lines of the first of them under them.
    void ShowEmployee(int row);
    // The lines of a row of the employee's rows (-1: none).
    void ShowLines(int row);
    // "Save To File": the window run first where it has not been for the
    // data form (no Preview needed), the folder picked, the three files of
    // every employee the processor listed written there as one set, told
    // once. Answers the paths written (none when the pick was cancelled).
    QStringList SaveToFile();

    QTabWidget* Pages() const { return FPages; }
    TGridView* Employees() const { return gv; }
    TGridView* Payroll() const { return gvPayroll; }
    TGridView* Lines() const { return gvDetail; }
    TGridView* ChartAccount() const { return gvChartAccount; }

private:
    void ClearRight();
    IDataProcessorPtr FDataProcessor;
    QTabWidget* FPages;
    TSplitterPresenter* FSplitter;
    TGridView* gv;
    TGridView* gvPayroll;
    TGridView* gvDetail;
    TGridView* gvChartAccount;
    QLabel* lbSaveToFile;
    TDataSetGridModel* FMain = nullptr;
    TDataSetGridModel* FChart = nullptr;
    TLampiran2PayrollModel* FPayroll = nullptr;
    TDataSetGridModel* FDetail = nullptr;
    // The focused employee's rows and, by row, each row's lines: copies, so
    // that painting the grids never moves the processor's datasets.
    IMemDataSetPtr FPayrollRows;
    std::vector<IMemDataSetPtr> FDetailRows;
};

class TPF_Tax_LampiranB final : public TTaxYearPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_LampiranB(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    QSpinBox* MinRemuneration() const { return edMinRemunerationPerMonth; }

private:
    QSpinBox* edMinRemunerationPerMonth;
};

class TDF_Tax_LampiranB_2019 final : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_LampiranB_2019(QWidget* owner = nullptr);
    ~TDF_Tax_LampiranB_2019() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // The months of the employee of a row of the left grid (-1: none).
    void ShowEmployee(int row);
    TGridView* Employees() const { return gv; }
    TGridView* Months() const { return gvPayroll; }

private:
    IDataProcessorPtr FDataProcessor;
    TSplitterPresenter* FSplitter;
    TGridView* gv;
    TGridView* gvPayroll;
    TDataSetGridModel* FMain = nullptr;
    TDataSetGridModel* FMonths = nullptr;
    IMemDataSetPtr FMonthRows;
};
