#pragma once
// e-Data Praisi, the employer's yearly electronic return of every
// employee: its parameter form (the year, which picks the processor and
// data form of the year's layout), its data forms of the three layouts
// (up to 2016, 2017 to 2020, 2021 and later) whose "Save To File" fills the
// return from the rows shown, and the write form that saves the employer
// file and the detail file of the year's writer as one set.

#include "Contrib.Fill.h"
#include "Contrib.Forms.h"
#include "Tax.CP8.Forms.h"
#include "Tax.eData.Praisi.h"

class TPF_Tax_eData_Praisi final : public TTaxYearPF, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_eData_Praisi(QWidget* owner = nullptr);
    // The setup of the year's layout.
    void OnGetReportSetup(IReportSetupPtr& setup) override;
};

// A layout's data form: its columns, the processor's further fields as
// columns the user may show, and its fill.
class TPraisiDataForm : public TContribDF {
public:
    TPraisiDataForm(QWidget* owner, Praisi::TPraisiColumns layout, std::vector<TContribColumn> columns);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // The return of the rows the grid shows, in its order.
    void DP_To_Praisi(Praisi::TPraisi& doc) const;
    void SaveToFile() override;

private:
    Praisi::TPraisiColumns FLayout;
};

class TDF_Tax_eData_Praisi_2016 final : public TPraisiDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_eData_Praisi_2016(QWidget* owner = nullptr);
};

class TDF_Tax_eData_Praisi_2017 final : public TPraisiDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_eData_Praisi_2017(QWidget* owner = nullptr);
};

class TDF_Tax_eData_Praisi_2021 final : public TPraisiDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_eData_Praisi_2021(QWidget* owner = nullptr);
};

// The tax authority's two files of the return's year, saved as one set
// into the folder of the box: both, or neither when one cannot be written.
class TWF_Tax_eData_Praisi final : public TContribWriteForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_eData_Praisi(QWidget* owner = nullptr);
    void SetElement(const IInterfacePtr& element) override;
    void SetPraisi(Praisi::TPraisi& value) { FFormat = &value; }
    QStringList Save();

private:
    Praisi::TPraisi* FFormat = nullptr;
};
