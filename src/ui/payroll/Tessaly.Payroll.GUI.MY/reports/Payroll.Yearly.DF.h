/*
 * Declares a common form that holds the grid, its model and the processor last shown, and a thin
 * class per kind of figure on top of it. The common constructor is protected, so a form is created
 * through one of the derived classes, which hands over its title. The grid exists from
 * construction, while the model and the processor arrive with the first visit and are replaced on
 * each later one.
 */
#pragma once
// The yearly payroll report's data forms: one amount per employee (or per
// group) and pay month, the twelve months side by side with their total,
// for one kind of figure. The months take the captions the processor
// gives ("Apr-2023"); of the grouping columns only those the processor
// grouped by are shown, and only those may the user show or hide. Each
// kind is a member that names its title; the statutory ones are in
// Payroll.Yearly.MY.DF.h.

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include "Report.Service.h"

// Only pointers to these two are used here, so a caller that works with the grid or model must
// include their own headers.
class TDataSetGridModel;
class TGridView;

class TDF_PayrollYearlyCommon : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    // Detaches the grid and deletes the model, which has no Qt parent to do it.
    ~TDF_PayrollYearlyCommon() override;

    // May be called again: the columns are rebuilt from nothing, so layout set on the old columns
    // is not carried over by this code.
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // The title of the kind.
    const QString& GetCaption() const { return FCaption; }

    TGridView* Grid() const { return FGrid; }
    // Null before the first visit. Each visit deletes the old model, so a pointer taken earlier
    // must not be kept.
    TDataSetGridModel* Model() const { return FModel; }
    // The processor of the last completed visit.
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }

protected:
    // The caption becomes both GetCaption() and the window title.
    TDF_PayrollYearlyCommon(QWidget* owner, QString caption);

private:
    QString FCaption;
    // Created in the constructor as a child of this widget, which destroys it.
    TGridView* FGrid;
    // Owned by this form and replaced by PayrollReportShowRows, which takes the pointer by
    // reference.
    TDataSetGridModel* FModel = nullptr;
    // Kept so that callers can reach the processor behind the rows on show.
    IDataProcessorPtr FDataProcessor;
};

class TDF_PayrollYearly_Wages final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    // Q_INVOKABLE lets Qt's meta-object system create the form without naming its type in code;
    // this holds for the constructors below as well.
    Q_INVOKABLE explicit TDF_PayrollYearly_Wages(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Allowance final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Allowance(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Overtime final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Overtime(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Commission final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Commission(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Claim final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Claim(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_PaidLeave final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_PaidLeave(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Bonus final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Bonus(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Director final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Director(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_AdvancePaid final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_AdvancePaid(QWidget* owner = nullptr);
};

// Its title reads "Payroll Yearly Employment Loss Compensation", longer than the class name
// suggests.
class TDF_PayrollYearly_Compensation final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Compensation(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Loan final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Loan(QWidget* owner = nullptr);
};

// Adds no sign handling of its own; the common visit turns the amounts when the header asks for
// it.
class TDF_PayrollYearly_Deduction final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Deduction(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_UnpaidLeave final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_UnpaidLeave(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_AdvanceDeduct final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_AdvanceDeduct(QWidget* owner = nullptr);
};

// From here on the classes are titled for gross, net and adjustment figures instead of a single
// kind of pay item, with the same layout.
class TDF_PayrollYearly_GrossPay final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_GrossPay(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_GrossDeduct final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_GrossDeduct(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_GrossNetPay final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_GrossNetPay(QWidget* owner = nullptr);
};

class TDF_PayrollYearly_Adjustment final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Adjustment(QWidget* owner = nullptr);
};

// A further kind needs the same three things: the Q_OBJECT macro, an invokable constructor and a
// title in the source.
class TDF_PayrollYearly_NetPay final : public TDF_PayrollYearlyCommon {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_NetPay(QWidget* owner = nullptr);
};
