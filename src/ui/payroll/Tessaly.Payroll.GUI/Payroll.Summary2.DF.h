#pragma once

#include <map>
// The data forms of the summaries: the group columns of the rows (the
// groupings the run asked for), then one column per pay item made from the
// processor's result, styled by the item's type and summed in the footer.
// Items beyond the processor's cap are named in a warning above the grid.
// What the user then shows, hides and moves is what prints: the print
// visitor numbers the shown item columns C1 .. Cn, left to right.

#include <QtWidgets/QWidget>

#include "Grid.Column.h"
#include "Report.Service.h"

class QLabel;
class TDataSetGridModel;
class TGridView;

class TPayrollSummaryDF : public QWidget, public IReportDataForm, public IVisitor_DataProcessor_Creator {
    Q_OBJECT
public:
    ~TPayrollSummaryDF() override;

    // Lays the grid out from the processor; a later run keeps the columns
    // the user showed, hid and moved (matched by field).
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    IVisitor_DataProcessorPtr New_Visitor_DataProcessor() override;

    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    QLabel* Warning() const { return FWarning; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }
    // The fields of the group columns, in their order.
    static const QStringList& GroupFields();
    // The item columns the user shows, left to right on screen.
    QStringList ShownItemFields() const;

protected:
    TPayrollSummaryDF(QWidget* owner, const QString& caption);
    // The item columns of the processor's result, each with its pay-item
    // type for its style.
    struct TItemColumn {
        TGridColumn Column;
        QString PIType;
        QString PICode;
    };
    // An item's column is headed by its description, never by its code
    // ("----" is a new company's default code): the processor's
    // "PICodeDescription" by type and code, else the header's text.
    class TItemCaptions {
    public:
        explicit TItemCaptions(const IDataProcessorPtr& processor);
        QString Of(const QString& piType, const QString& piCode, const QString& header) const;

    private:
        std::map<std::pair<QString, QString>, QString> FDescribed;
    };
    virtual std::vector<TItemColumn> ItemColumns(const IDataProcessorPtr& processor) const = 0;
    // The rows the grid shows.
    virtual IMemDataSetPtr Rows(const IDataProcessorPtr& processor) const = 0;
    // The style of an item's cells.
    virtual void StyleOf(const QString& piType, QColor& color, bool& bold) const = 0;
    // Whether the payroll keeps the item type negative: its column (and its
    // print) states it as an amount.
    virtual bool KeptNegative(const QString& piType) const { return false; }
    // The datasets the print visitor reads the shown items' captions,
    // types and codes from.
    virtual QString SourceSuffix() const = 0;

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QLabel* FWarning;
    IDataProcessorPtr FDataProcessor;
    std::vector<QString> FPITypes; // by column of the model
    bool FVisited = false;
};

class TDF_PayrollSummary2 : public TPayrollSummaryDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2(QWidget* owner = nullptr);

protected:
    std::vector<TItemColumn> ItemColumns(const IDataProcessorPtr& processor) const override;
    IMemDataSetPtr Rows(const IDataProcessorPtr& processor) const override;
    void StyleOf(const QString& piType, QColor& color, bool& bold) const override;
    bool KeptNegative(const QString& piType) const override;
    QString SourceSuffix() const override { return QStringLiteral("2"); }
};

// The members: the same form under the caption of their report.
class TDF_PayrollSummary2_Wages : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Wages(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Allowance : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Allowance(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Overtime : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Overtime(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Commission : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Commission(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Claim : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Claim(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_PaidLeave : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_PaidLeave(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Deduction : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Deduction(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_UnpaidLeave : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_UnpaidLeave(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_TaxBenefit : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_TaxBenefit(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_TaxDeduction : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_TaxDeduction(QWidget* owner = nullptr);
};
class TDF_PayrollSummary2_Contribution : public TDF_PayrollSummary2 {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollSummary2_Contribution(QWidget* owner = nullptr);
};

// Readies a summary for the print: "Main" becomes the rows with the shown
// group fields and the shown item columns as C1 .. Cn in their order on
// screen; "Header", "PIType" and "PICode" their captions, types and codes.
// Hidden columns are not printed; those the grid states as amounts (the
// deductions) are printed so.
class TVisitor_PayrollSummary2 : public TInterfacedObject, public virtual IVisitor_DataProcessor {
public:
    // source: the suffix of the datasets read ("2": "Main2", "Header2", ...;
    // empty: "Main", "Header", ...); negated: the fields whose sign turns.
    TVisitor_PayrollSummary2(TGridView* grid, QString source, QStringList negated = {});
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

private:
    TGridView* FGrid;
    QString FSource;
    QStringList FNegated;
};
