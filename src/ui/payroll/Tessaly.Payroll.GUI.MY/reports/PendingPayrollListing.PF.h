#pragma once
// The pending payroll listing's parameter form: a date range (or none),
// every kind of pending item or one, the employees by their organisation
// codes and the order of the rows. Each report type is a setup of its own
// data form and processor, handed to the run.

#include <QtWidgets/QWidget>

#include "Payroll.Report.Params.h"
#include "Report.Service.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class TMultiLookupEdit;

class TPF_PendingPayrollListing : public QWidget, public IReportParamForm, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PendingPayrollListing(QWidget* owner = nullptr);
    ~TPF_PendingPayrollListing() override;

    void OnGetReportSetup(IReportSetupPtr& setup) override;
    // SelectDate, DateFrom, DateTo (sent even when the range is off),
    // Employee to Task, SortBy (every name in the list's order),
    // ReportType.
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;

    QStringList ReportTypes() const { return FServices.Captions(); }
    IReportSetupPtr ReportSetup(const QString& caption) const { return FServices.Setup(caption); }
    QCheckBox* SelectDate() const { return FSelectDate; }
    QDateEdit* DateFrom() const { return FDateFrom; }
    QDateEdit* DateTo() const { return FDateTo; }
    QComboBox* ReportType() const { return FReportType; }
    QListWidget* SortBy() const { return FSort; }
    TMultiLookupEdit* Lookup(const QString& componentName) const;

private:
    TPayrollReportTypes FServices;
    QCheckBox* FSelectDate;
    QDateEdit* FDateFrom;
    QDateEdit* FDateTo;
    QComboBox* FReportType;
    QListWidget* FSort;
    std::unique_ptr<TPayrollReportLookups> FLookups;
};
