#pragma once
// The data forms of a pay run's payments: the cheque listing (whose cheque
// dates the user may change before printing), the bank-credit listing with
// the salary-credit file of the paying bank, and the coinage of the cash
// payments, whose printed columns carry the captions the grid shows.

#include <QtWidgets/QWidget>

#include "Bank.Giro.h"
#include "Grid.Column.h"
#include "Report.Service.h"

class QLabel;
class TDataSetGridModel;
class TGridView;

// A grid over the processor's "Main".
class TPayrollPaymentDF : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    ~TPayrollPaymentDF() override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }

protected:
    TPayrollPaymentDF(QWidget* owner, const QString& caption, const QString& gridName);
    // Shows the rows with the columns given (those of fields "Main" lacks
    // are left out); with further, every other field of "Main" follows as a
    // hidden column the user may show, a bank code as the bank's alias.
    void Show(const IDataProcessorPtr& processor, TGridColumns columns, bool further = false);

    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    IDataProcessorPtr FDataProcessor;
};

class TDF_PayrollCheque : public TPayrollPaymentDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollCheque(QWidget* owner = nullptr);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // A cheque date changed: in the rows, so that the listing prints it,
    // and in the employee's record of the run. A failure to save raises;
    // the rows keep the date.
    void ChangeChequeDate(int row, const TDateTime& date);
};

class TDF_PayrollCreditBank : public TPayrollPaymentDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollCreditBank(QWidget* owner = nullptr);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // "Save To File": the paying bank's salary-credit dialog on the
    // listing's credits, after the note of the employees it leaves out. A
    // bank without a file format is refused.
    void SaveToFile();
    // The salary-credit document of the listing: the run, the company and
    // its paying account, one credit per row of "Main".
    static void FillGiroFormat(const IDataProcessorPtr& processor, Bank_Giro::TGiroFormat& document);
    QLabel* SaveLink() const { return FSave; }
    // The run's employees the listing leaves out, by the way the run paid
    // them, and where to change their payment method; hidden when none is.
    QLabel* NotListed() const { return FNotListed; }
    // "Pay By This Method...", shown where some of them have a bank
    // account and were paid by cash or cheque.
    QLabel* PayByMethodLink() const { return FPayByMethod; }
    // Asked first: those employees' records of the run take the listing's
    // method and its way of paying (one save), and the listing is made
    // again. No changes nothing.
    void PayByThisMethod();

private:
    QLabel* FSave;
    QLabel* FNotListed;
    QLabel* FPayByMethod;
};

class TDF_PayrollCoinage : public TPayrollPaymentDF, public IVisitor_DataProcessor_Creator {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollCoinage(QWidget* owner = nullptr);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    IVisitor_DataProcessorPtr New_Visitor_DataProcessor() override;
};

// Writes the captions of the coinage grid's columns into the processor's
// "Header", so that the printed columns are captioned as on screen.
class TVisitor_PayrollCoinage : public TInterfacedObject, public virtual IVisitor_DataProcessor {
public:
    explicit TVisitor_PayrollCoinage(TGridView* grid);
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

private:
    TGridView* FGrid;
};
