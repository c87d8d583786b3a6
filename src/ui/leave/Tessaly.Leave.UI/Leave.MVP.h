#pragma once
// The leave window of a year: on the left the employees active in the year
// (those with a leave application in it marked), a splitter, and a dock
// site whose first page is the year's welcome page. Opening an employee
// works off the queued entitlement recalculations first, then activates his
// sheet or docks a new one under his code: the grid of his applications of
// the year. Closing the window asks each sheet in turn; the first that
// refuses keeps the window open.
//
// The employee list is the HR package's navigator form where the build has
// one, else a plain list of the same columns; it is filled from a query
// whose outside values are bound, never written into its text.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "DB.Intf.h"
#include "Dock.Site.h"
#include "MVP.Services.h"

class QSplitter;
class QTabWidget;
class TGridDataBinder;
class TGridFormSet;

class TLeaveSheetPresenter : public QObject {
    Q_OBJECT
public:
    // The sheet of the employee's applications of the year, made inside the
    // form (the dock site's page). Its print hands the processor the year's
    // dates, the employee and the sort order unless the opener gives its
    // own values.
    TLeaveSheetPresenter(QWidget* form, int year, const QString& code, TCatalog_ValuesPtr printParams = nullptr);

    int Year() const { return FYear; }
    const QString& Code() const { return FCode; }
    TGridFormSet* FormSet() const { return FFormSet; }
    // What the sheet's print hands the processor.
    const TCatalog_ValuesPtr& PrintParams() const { return FPrintParams; }
    // Whether the sheet may close: changes not saved are saved, dropped or
    // kept open as the user answers.
    bool CanClose();
    // A sheet that is a window of its own (opened as a document, not docked
    // in a leave window) asks the same when that window closes.
    void AskOnClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FYear;
    QString FCode;
    QWidget* FForm;
    TGridFormSet* FFormSet;
    TCatalog_ValuesPtr FPrintParams;
};

class TLeavePresenter : public QObject {
    Q_OBJECT
public:
    // Builds the window of the year inside the empty form the caller made;
    // the presenter lives as long as the form.
    TLeavePresenter(QWidget* form, int year);
    ~TLeavePresenter() override;

    int Year() const { return FYear; }
    QWidget* Navigator() const { return FNavigator; }
    TGridDataBinder* NavigatorBinder() const { return FBinder; }
    const IDockSitePresenterPtr& DockSite() const { return FDockSite; }
    QTabWidget* Pages() const { return FPages; }
    // What opening a navigator row does; values hold the row's fields.
    void DoOpenLeaveSheet(const TCatalog_ValuesPtr& values);
    // The sheet docked under the code, or nothing.
    TLeaveSheetPresenter* Sheet(const QString& code) const;
    // Whether the window may close: each sheet asked in tab order.
    bool CanClose();

    // The presenter building the form, or nothing.
    static TLeavePresenter* Of(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FForm;
    int FYear;
    QWidget* FNavigator = nullptr;
    TGridDataBinder* FBinder = nullptr;
    QSplitter* FSplitter = nullptr;
    QTabWidget* FPages = nullptr;
    IDockSitePresenterPtr FDockSite;
};
