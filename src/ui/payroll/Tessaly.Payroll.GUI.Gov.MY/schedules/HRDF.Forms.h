#pragma once
// The HRDF levy's forms: the report's parameters (pay month, the eight
// selections, the grouping and zero levies), its data form (the levy by
// group, and under it the remuneration base of the focused row by kind of
// pay), and the summary of every levy month, whose rate may be changed:
// the month is then marked and computed again at the new rate.

#include "Contrib.Forms.h"

class QCheckBox;
class TGridCheckList;

class TPF_HRDF : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_HRDF(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    TGridCheckList* GroupBy() const { return FGroupBy; }
    QCheckBox* IncludeZeroHRDF() const { return FIncludeZero; }

private:
    TGridCheckList* FGroupBy;
    QCheckBox* FIncludeZero;
};

class TDF_HRDF : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_HRDF(QWidget* owner = nullptr);
    ~TDF_HRDF() override;
    // The grouping columns the run's groups name are shown, the others
    // hidden; the detail shows the first row's base.
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Detail() const { return FDetail; }
    TDataSetGridModel* DetailModel() const { return FDetailModel; }
    // The base of a row of the master grid (its order); -1 empties it.
    void ShowDetailOf(int row);

private:
    TGridView* FDetail;
    TDataSetGridModel* FDetailModel = nullptr;
};

// One row per levy month, newest first; pending months are computed before
// they are listed.
class TfmOpenHRDF : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmOpenHRDF(QWidget* owner = nullptr);
    ~TfmOpenHRDF() override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    void RefreshGrid();
    // A rate typed into a row: confirmed, the month is stored marked at the
    // new rate and computed again; declined, nothing is stored and the
    // cell shows the stored rate again.
    void RateChanged(int row);
    // The report of the focused month, its year and month handed over.
    TCatalog_ValuesPtr PrintParams() const;
    void Print();

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    std::vector<TVariant> FStoredRates; // by source row
    bool FReverting = false;
};
