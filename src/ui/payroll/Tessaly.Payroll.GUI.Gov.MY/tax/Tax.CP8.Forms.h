#pragma once
// CP8, the employer's yearly statement of the tax deducted month by month:
// its parameter form (the year), its data form (the year's months with
// columns B1 to B6) and, on a double click of a month, the month broken
// down by employee and, for the employee chosen, by pay-item type in a
// report window of its own. No file is written: the forms show and print.

#include <QtWidgets/QWidget>

#include "Contrib.Forms.h"
#include "Report.Service.h"

class QSpinBox;
class TDataSetGridModel;
class TGridView;
class TReportWindow;

// The year of a yearly return, from the working date.
class TTaxYearPF : public QWidget, public IReportParamForm {
    Q_OBJECT
public:
    TTaxYearPF(QWidget* owner, const QString& caption);
    QSpinBox* Year() const { return FYear; }
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;

private:
    QSpinBox* FYear;
};

class TPF_Tax_CP8 final : public TTaxYearPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP8(QWidget* owner = nullptr);
};

class TDF_Tax_CP8 final : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP8(QWidget* owner = nullptr);
    ~TDF_Tax_CP8() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    int Year() const { return FYear; }
    // The month of a row of the grid broken down, in a window of its own.
    TReportWindow* OpenMonth(int row);

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    int FYear = 0;
};

// One month: the employees with B1, B2, B3 and B5 above, the types of pay
// of the employee chosen below.
class TDF_Tax_CP8_Detail final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP8_Detail(QWidget* owner = nullptr);
    ~TDF_Tax_CP8_Detail() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* DetailGrid() const { return FDetail; }
    TDataSetGridModel* DetailModel() const { return FDetailModel; }
    // The types of the employee of a row of the upper grid; none for -1.
    void ShowDetailOf(int row);

private:
    TGridView* FDetail;
    TDataSetGridModel* FDetailModel = nullptr;
};
