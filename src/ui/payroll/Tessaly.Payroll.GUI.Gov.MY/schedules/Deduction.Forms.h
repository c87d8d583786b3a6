#pragma once
// The monthly deduction schedules the payroll writes a file for without a
// write dialog: PTPTN's loan repayments (the agency's CSV file) and Tabung
// Haji's savings (the fund's upload workbook). The parameter form asks for
// the month; the data form lists the month's deductions and "Save To File"
// asks for a folder, writes every deduction in the processor's own order
// (the grid's sorting and filtering are for looking only) and saves the
// file there.

#include "Contrib.Forms.h"

class TDeductionPF : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    TDeductionPF(QWidget* owner, const QString& caption);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TDeductionDF : public TContribDF {
    Q_OBJECT
public:
    TDeductionDF(QWidget* owner, const QString& caption);
    // The folder asked for (a cancelled choice writes nothing), the file
    // written in the progress dialog and saved: the lines shown.
    QStringList SaveTo();
    void SaveToFile() override { SaveTo(); }

protected:
    // The document of every row of "Main", written.
    virtual TExportFile Write(TDataItems& items) const = 0;
};

class TPF_PTPTN final : public TDeductionPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PTPTN(QWidget* owner = nullptr);
};

class TDF_PTPTN final : public TDeductionDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PTPTN(QWidget* owner = nullptr);

protected:
    TExportFile Write(TDataItems& items) const override;
};

class TPF_TabungHaji final : public TDeductionPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_TabungHaji(QWidget* owner = nullptr);
};

class TDF_TabungHaji final : public TDeductionDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_TabungHaji(QWidget* owner = nullptr);

protected:
    TExportFile Write(TDataItems& items) const override;
};
