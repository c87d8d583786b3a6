#pragma once
// "Print.PCB" of the pay sheet: the employee's zakat and monthly tax
// deduction are computed again on the sheet's payroll with the rules of its
// pay year, then a layout's own print may take over (DoPrint: the online
// calculator from the 2018 layouts on); otherwise, after the user has
// confirmed a recomputed PCB that differs from the one on the sheet, the PCB
// worksheet of the computation is docked as a new page titled "STD <year>".
// The 2012 to 2015 layouts have no print of their own and dock, after the
// pay year's worksheet, one for each bonus or director's fee paid as arrears
// of an earlier year from 2009 on, priced against that year.
//
// The worksheet page itself comes from the PCB worksheet forms installed for
// the process (TPCBWorksheetForms); without them the print says the
// worksheet is not in this build.
//
// TWebPCBCalculator drives a browser host through the online calculator's
// session token: once the first navigation has completed it reads the page's
// "csrf=" parameter and sends the browser to the calculation address with
// that parameter appended.

#include <QtCore/QString>

#include "BO.h"
#include "Browser.Host.h"
#include "MVP.h"
#include "Payroll.MY.Common.h"

class QWidget;
class IDockSitePresenter;
class IXMLStdType;
using IDockSitePresenterPtr = std::shared_ptr<IDockSitePresenter>;
using IXMLStdTypePtr = std::shared_ptr<IXMLStdType>;

// Makes the worksheet form of one PCB computation in a language (0 English,
// 1 Malay) under a title; the caller docks it.
class IPCBWorksheetForms : public virtual IInterface {
public:
    virtual QWidget* NewSTDForm(const QString& title, TSTD2009 method, const IXMLStdTypePtr& info, int language) = 0;
};
using IPCBWorksheetFormsPtr = std::shared_ptr<IPCBWorksheetForms>;

class TPCBWorksheetForms {
public:
    static IPCBWorksheetFormsPtr Current();
    static void SetCurrent(const IPCBWorksheetFormsPtr& forms);
};

class TCommand_Print_PCB : public TMVPCommand {
public:
    // A sheet given is the one printed; without one the command prints the
    // presenter's selection at the time it runs (the sheet read last).
    TCommand_Print_PCB(const QString& id, const IBOPtr& bo, const IDockSitePresenterPtr& dockSite);

protected:
    void DoExecute() override;
    // True when the layout has printed the sheet itself.
    virtual bool DoPrint(const IBOPtr& bo);
    // The worksheets after the recomputation and the question: the pay
    // year's.
    virtual void ShowWorksheets(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info);
    void DockSTDForm(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info);
    IBOPtr Sheet() const;

private:
    IBOPtr FBO;
    IDockSitePresenterPtr FDockSite;
};

// The print of the 2012 to 2015 layouts: no print of their own, the arrears
// worksheets after the pay year's.
class TCommand_Print_PCB_2012 : public TCommand_Print_PCB {
public:
    using TCommand_Print_PCB::TCommand_Print_PCB;

protected:
    bool DoPrint(const IBOPtr&) override { return false; }
    void ShowWorksheets(const IBOPtr& bo, TSTD2009 method, const IXMLStdTypePtr& info) override;
};

class TWebPCBCalculator : public std::enable_shared_from_this<TWebPCBCalculator> {
public:
    // Installs itself as the host's navigation handler; it lives as long as
    // the host keeps that handler.
    static void Attach(const IBrowserHostPtr& host, const QString& url);

    // The token parameter of a script result: the first element of a JSON
    // array when it is "csrf=" followed by letters, digits or underscores
    // only; empty for "null" or anything else.
    static QString TokenOf(const QString& resultJson);

private:
    TWebPCBCalculator(const IBrowserHostPtr& host, QString url);
    void OnNavigationCompleted();
    void OnGetScriptResult_URL();
    void OnGetScriptResult_CSRF(const QString& resultJson);

    std::weak_ptr<IBrowserHost> FHost;
    QString FURL;
    bool FBool = true;
};
