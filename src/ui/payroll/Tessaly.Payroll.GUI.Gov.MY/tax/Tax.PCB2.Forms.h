#pragma once
// PCB 2(II), the yearly statement per employee of the monthly tax and CP38
// deducted in each month: its parameter form (the year, the eight
// selections of employees, which rows dragged from the browse grids drop
// into, and the printing date; the year picks the processor of its rules)
// and its data form, one row per employee under a band per month. Nothing
// is written.

#include "Contrib.Forms.h"

class QDateEdit;

class TPF_Tax_PCB2 final : public TContribSelectionPF, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_PCB2(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // Each processor takes the years of its own rules only: before 2009,
    // 2009 to 2015, from 2016.
    void OnGetReportSetup(IReportSetupPtr& setup) override;
    static QString ProcessorOfYear(int year);
    QDateEdit* PrintingDate() const { return edPrintingDate; }

private:
    QDateEdit* edPrintingDate;
};

class TDF_Tax_PCB2 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_PCB2(QWidget* owner = nullptr);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
};
