#pragma once
// The yearly transaction listings: every processed pay item of one kind in
// one pay year, one row per item, read only, headed by the employee's name
// (his code hidden; the user may show it again). The seventeen kinds share
// the grid and its behaviour; each member names only its kind, whose
// columns are a row of the table in the source.

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class TDataSetGridModel;
class TGridView;
struct TTransYearlyKind;

class TDF_PayrollTrans_Yearly : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    ~TDF_PayrollTrans_Yearly() override;

    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }
    // The pay-item type code of the kind ("WA").
    QString PIType() const;

protected:
    // The kind by its name ("Wages"); an unknown name fails an assertion.
    TDF_PayrollTrans_Yearly(QWidget* owner, const char* kind);

private:
    const TTransYearlyKind& FKind;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    IDataProcessorPtr FDataProcessor;
};

class TDF_PayrollTrans_Yearly_Wages final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Wages(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Allowance final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Allowance(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Overtime final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Overtime(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Commission final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Commission(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Claim final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Claim(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_PaidLeave final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_PaidLeave(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Director final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Director(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Bonus final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Bonus(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_AdvancePaid final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_AdvancePaid(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Loan final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Loan(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Deduction final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Deduction(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_CP38 final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_CP38(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_UnpaidLeave final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_UnpaidLeave(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_AdvanceDeduct final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_AdvanceDeduct(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_TaxBenefit final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_TaxBenefit(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_TaxDeduction final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_TaxDeduction(QWidget* owner = nullptr);
};

class TDF_PayrollTrans_Yearly_Compensation final : public TDF_PayrollTrans_Yearly {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollTrans_Yearly_Compensation(QWidget* owner = nullptr);
};
