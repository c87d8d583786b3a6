#pragma once
// The first page of a leave year's window: a banner with the year and the
// four leave reports of that year, each opened in its report window with
// the year's values already given.

#include <QtWidgets/QWidget>

#include "MVP.Services.h"
#include "Report.Setup.h"

class QLabel;
class QPushButton;

class TLeaveWelcome_fm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Year READ Year WRITE SetYear)
public:
    Q_INVOKABLE explicit TLeaveWelcome_fm(QWidget* owner = nullptr);

    int Year() const { return FYear; }
    void SetYear(int year);

    // The values each report is opened with for the year.
    TCatalog_ValuesPtr ApplicationParams() const;
    TCatalog_ValuesPtr BalanceParams() const;
    // The yearly report's: the year and the default leave type's code (empty
    // when no type is the default).
    TCatalog_ValuesPtr YearlyParams() const;

    // Opens a report's window with the values, or tells that its forms are
    // not in this build.
    void OpenReport(const QString& id, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& params);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FYear = 0;
    QLabel* FBanner;
};
