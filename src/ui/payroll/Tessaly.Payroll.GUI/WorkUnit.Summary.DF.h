#pragma once
// The work-unit summary's data forms: per pay item the work units recorded
// with it and, when the run was asked to show amounts, the amount right of
// them, captioned "<item> (Amount)".

#include "Payroll.Summary2.DF.h"

class TDF_WorkUnitSummary : public TPayrollSummaryDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary(QWidget* owner = nullptr);

protected:
    std::vector<TItemColumn> ItemColumns(const IDataProcessorPtr& processor) const override;
    IMemDataSetPtr Rows(const IDataProcessorPtr& processor) const override;
    void StyleOf(const QString& piType, QColor& color, bool& bold) const override;
    QString SourceSuffix() const override { return QString(); }
};

class TDF_WorkUnitSummary_Wages : public TDF_WorkUnitSummary {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary_Wages(QWidget* owner = nullptr);
};
class TDF_WorkUnitSummary_Allowance : public TDF_WorkUnitSummary {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary_Allowance(QWidget* owner = nullptr);
};
class TDF_WorkUnitSummary_Overtime : public TDF_WorkUnitSummary {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary_Overtime(QWidget* owner = nullptr);
};
class TDF_WorkUnitSummary_Commission : public TDF_WorkUnitSummary {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary_Commission(QWidget* owner = nullptr);
};
class TDF_WorkUnitSummary_Deduction : public TDF_WorkUnitSummary {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_WorkUnitSummary_Deduction(QWidget* owner = nullptr);
};
