#pragma once
// The loan screens: the list of loans (with the employee's name), the loan
// editor (its transactions and its repayment schedule) and the wizard that
// spreads what is owed over monthly repayments. The wizard's instalment is
// the total over the months raised to the whole ringgit; the rows stop at
// the one that reaches the total, which takes the remainder, so the
// schedule sums to the total exactly and never ends in a row of nothing or
// less. Generating keeps the paid rows.

#include <QtWidgets/QDialog>
#include <functional>

#include "Currency.h"
#include "DateTime.h"
#include "HR.Browse.Form.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class TBOGridModel;
class TGridValueFunctions;
class TLookupEdit;

struct TLoanScheduleRow {
    int No = 0;
    TDateTime Date;
    Currency Amount;
};

class TBF_Loan : public THRBrowseForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Loan(QWidget* owner = nullptr);

protected:
    TGridColumns Columns(const IMemDataSetPtr& rows) override;
};

class TWF_Loan : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Loan(QWidget* owner = nullptr);
    // The rows for a total over some months from the first repayment date.
    static std::vector<TLoanScheduleRow> Schedule(Currency total, int months, TDateTime first);

    void SetTotal(Currency total);
    Currency Total() const { return FTotal; }
    QSpinBox* Months() const { return FMonths; }
    QLineEdit* FirstDate() const { return FFirst; }
    // "Generate Schedule": the grid filled anew.
    void Generate();
    const std::vector<TLoanScheduleRow>& Rows() const { return FRows; }

private:
    Currency FTotal;
    std::vector<TLoanScheduleRow> FRows;
    QLabel* FTotalLabel;
    QSpinBox* FMonths;
    QLineEdit* FFirst;
    QTableWidget* FGrid;
    QLabel* FFooter;
};

class TEF_Loan : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Loan(QWidget* owner = nullptr);
    ~TEF_Loan() override;
    void BindEditors(TEntryFormBinder& binder) override;
    // What the loan still owes: "LA" and "LI" debits less every other credit.
    Currency Outstanding() const;
    // What it owes after the transactions up to that row (in the order
    // entered; -1: all of them).
    Currency OwedAfter(int last) const;
    // "Generate...": the wizard over the outstanding amount, run by the
    // runner (the modal dialog by default; false: cancelled); the existing
    // unpaid rows give way to the wizard's once the user agrees.
    using TWizardRunner = std::function<bool(TWF_Loan& wizard)>;
    bool GenerateSchedule(const TWizardRunner& run = nullptr);
    TGridView* Transactions() const { return FTransactions; }
    TGridView* ScheduleGrid() const { return FSchedule; }
    TGridValueFunctions* ScheduleFunctions() const { return FValueFunctions; }

private:
    void RecordChanged();
    void ShowBalance();
    void ShowNumbering();
    void ShowName();
    TEntryFormBinder* FBinder = nullptr;
    TLookupEdit* FDocNo = nullptr;
    TGridValueFunctions* FValueFunctions = nullptr;
    TGridView* FTransactions;
    TGridView* FSchedule;
    TBOGridModel* FTransactionModel = nullptr;
    TBOGridModel* FScheduleModel = nullptr;
    QLabel* FName;
    QLabel* FBalance;
    std::vector<std::pair<QWidget*, QString>> FBindings;
};
