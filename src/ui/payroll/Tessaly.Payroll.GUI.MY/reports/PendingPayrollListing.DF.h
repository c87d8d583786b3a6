#pragma once
// The pending payroll listing's data form: pending pay items (keyed in, not
// yet taken into a pay run) of every kind or of one, a row each, read only.
// A double click opens the row's item in its kind's pending grid, for its
// post date and that item alone; a second double click on the same
// employee and kind brings that window to the front instead of opening
// another. Each kind is a member that only names its caption.

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class TDataSetGridModel;
class TGridFormSet;
class TGridView;

class TDF_PendingPayrollListing : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing(QWidget* owner = nullptr);
    ~TDF_PendingPayrollListing() override;

    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // Opens the pending item of a row (in the grid's order): its window,
    // brought to the front when one of its title is open, else made. Answers
    // the window, or nothing for a kind without a pending grid.
    QWidget* OpenPendingItem(int row);
    // "Pending Wages: Nur Afifah": the window a row's item opens in.
    QString PendingTitle(int row) const;

    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    IDataProcessorPtr FDataProcessor;
};

class TDF_PendingPayrollListing_Wages final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Wages(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Allowance final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Allowance(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Overtime final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Overtime(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Commission final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Commission(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Claim final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Claim(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_PaidLeave final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_PaidLeave(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Director final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Director(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Bonus final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Bonus(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_AdvancePaid final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_AdvancePaid(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Compensation final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Compensation(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Loan final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Loan(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_Deduction final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_Deduction(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_CP38 final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_CP38(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_UnpaidLeave final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_UnpaidLeave(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_AdvanceDeduct final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_AdvanceDeduct(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_TaxBenefit final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_TaxBenefit(QWidget* owner = nullptr);
};

class TDF_PendingPayrollListing_TaxDeduction final : public TDF_PendingPayrollListing {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PendingPayrollListing_TaxDeduction(QWidget* owner = nullptr);
};
