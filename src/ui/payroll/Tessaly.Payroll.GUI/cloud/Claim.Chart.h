#pragma once
// One employee's claims of one claim type month by month, as the drop-down
// of the pending-claim page's "History" column: a bar per month, approved
// amounts (paid through payroll plus approved downloaded claims) or
// rejected ones, switched by two radio buttons. The caller gives the data
// through a callback; the chart only draws. A bar's label is the month's
// short name, the first and the last with "/" and the year modulo 100.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

#include "Claim.Chart.Data.h"

class QChart;
class QChartView;
class QRadioButton;
class TDropDownEdit;

class TfmClaimChart : public QWidget {
    Q_OBJECT
public:
    explicit TfmClaimChart(QWidget* owner = nullptr);
    TfmClaimChart& SetOnGetData(TGetDataEvent v) { FOnGetData = std::move(v); return *this; }
    TfmClaimChart& SetStatus_Approve(int v) { FStatus_Approve = v; return *this; }
    TfmClaimChart& SetStatus_Reject(int v) { FStatus_Reject = v; return *this; }
    void RefreshData();

    // What the chart shows: each bar's label and amount.
    QStringList Labels() const;
    const std::vector<Currency>& Amounts() const;
    QRadioButton* Approved() const { return FApproved; }
    QRadioButton* Rejected() const { return FRejected; }
    QChartView* View() const { return FView; }
    // The label of an entry (first and last carry the year).
    static QString BarLabel(const TChartData& d, bool withYear);

private:
    TGetDataEvent FOnGetData;
    int FStatus_Approve = 1;
    int FStatus_Reject = 2;
    QRadioButton* FApproved;
    QRadioButton* FRejected;
    QChartView* FView;
    QChart* FChart;
    QStringList FLabels;
    std::vector<Currency> FAmounts;
};

// Makes the chart the drop-down of an editor: refreshed at each opening.
class TClaimChart : public QObject {
    Q_OBJECT
public:
    TClaimChart(TDropDownEdit* editor, TGetDataEvent data, int statusApprove, int statusReject);
    ~TClaimChart() override;
    TfmClaimChart* Form() const { return FForm; }

private:
    // The drop-down may take the form over; it is freed once.
    QPointer<TfmClaimChart> FForm;
};
