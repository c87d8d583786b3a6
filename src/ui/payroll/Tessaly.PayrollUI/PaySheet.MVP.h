#pragma once
// The base of every year's pay-sheet screen: the model holds the run's key
// and the employee's code, the view its host window (whose caption is the
// code), and the presenter keeps alive, as long as it lives, what is added
// to it (the year package's controller, so the package stays loaded while
// its screen is open).

#include <QtCore/QPointer>
#include <functional>

#include "BO.h"
#include "Entry.FormSet.h"
#include "MVP.h"

class QWidget;
class TBOGridModel;
class TGridView;
class IDockSitePresenter;
using IDockSitePresenterPtr = std::shared_ptr<IDockSitePresenter>;

class IPaySheetModel : public virtual IMVPModel {
public:
    static constexpr const char* IID = "{1554A555-2ECA-4D59-B9E1-607D58123AF2}";
    virtual QString GetCode() const = 0;
    virtual int64_t GetPayrollKey() const = 0;
};
using IPaySheetModelPtr = std::shared_ptr<IPaySheetModel>;

class TPaySheetModel : public TMVPModel, public virtual IPaySheetModel {
public:
    TPaySheetModel(int64_t payrollKey, QString code)
        : FCode(std::move(code))
        , FPayrollKey(payrollKey)
    {
    }
    QString GetCode() const override { return FCode; }
    int64_t GetPayrollKey() const override { return FPayrollKey; }

private:
    QString FCode;
    int64_t FPayrollKey;
};

class TPaySheetPresenter : public TMVPPresenter {
public:
    // The host window is the view's; its caption is the employee's code.
    TPaySheetPresenter(int64_t payrollKey, const QString& code, QWidget* host);

    void AddProperty(const IInterfacePtr& property) { FProperties.push_back(property); }
    const std::vector<IInterfacePtr>& GetProperties() const { return FProperties; }
    IPaySheetModelPtr PaySheetModel() const;
    // Reads the sheet again from the database (after the run was redone for
    // the employee); the pages shown close, as they showed the old rows.
    virtual void Reload() {}

private:
    std::vector<IInterfacePtr> FProperties;
};

// Recomputes the statutory contributions of the pay sheet being edited
// (the one given, else the presenter's selection), with the calculator of
// its pay year; the forced form first sets the
// sheet's Dirty, so contributions the user typed over are recomputed too.
// Outside an edit the user is told to edit first and nothing changes.
// Nothing is saved: the user saves or cancels the edit.
class TCommand_CalculateContrib : public TMVPCommand {
public:
    TCommand_CalculateContrib(QString id, IBOPtr bo, std::function<bool()> editing, bool recalculate);

protected:
    void DoExecute() override;

private:
    IBOPtr FBO;
    std::function<bool()> FEditing;
    bool FRecalculate;
};

// A page of a pay sheet that shows one of its detail datasets (the payroll
// information, an item page with a year of its own). A page form that is
// not one is shown its detail's rows through its grid, when it has one.
class IPaySheetDetailPage {
public:
    virtual ~IPaySheetDetailPage() = default;
    virtual void SetDetail(const IBOPtr& detail) = 0;
    virtual void SetYear(int year) { (void)year; }
    // Typing is let through only while the pay sheet is edited.
    virtual void SetReadOnly(bool readOnly) = 0;
};

// The pay sheet's page of a form ID over one of its details, made by the
// form catalog. The page keeps the detail alive. A form no package of the
// build serves is a plain grid of the detail's rows under the detail's
// caption, so every detail of the sheet can be looked at. Given the sheet's
// entry, the page (its grid) takes input only while the sheet is edited; a
// grid page then also adds and deletes rows ("New" and "Delete" on the tool
// bar over its grid, "tbPaySheetRows"). A grid page's rows, columns and
// tool bar are made when its dock site first brings it forward
// (SetDockPageBuild).
QWidget* NewPaySheetDetailPage(const QString& formId, const QString& dataSet, const IBOPtr& detail, int year, TEntryFormSet* entry = nullptr);

// What a grid page's "New" and "Delete" do while the sheet is edited: a row
// appended with its kind's defaults and made current; the current row
// deleted. An edit open on another row is posted first.
void PaySheetAppendRow(TBOGridModel& model, TGridView& grid);
void PaySheetDeleteRow(TBOGridModel& model, TGridView& grid);

// Keeps a page read only except while the pay sheet's entry is in Edit:
// the function is told at once and at every change of the entry's mode. It
// belongs to the page and goes with it.
void PaySheetFollowEntry(QWidget* page, TEntryFormSet* entry, std::function<void(bool readOnly)> apply);

// Opens a page of the pay sheet in its dock site under the command's ID;
// running it again brings that page to the front.
class TCommand_OpenPage : public TMVPCommand {
public:
    TCommand_OpenPage(QString id, IDockSitePresenterPtr dockSite);

protected:
    void DoExecute() override;
    virtual void DoOpenPage() = 0;
    void AddForm(QWidget* form, const QString& caption);
    // The pay sheet the page shows (the presenter's selection).
    IBOPtr Sheet() const;

public:
    // The sheet's entry, whose mode the pages follow.
    void SetEntry(TEntryFormSet* entry);

protected:
    TEntryFormSet* Entry() const { return FEntry.data(); }
    IDockSitePresenterPtr FDockSite;

private:
    QPointer<TEntryFormSet> FEntry;
};

// The page of one detail of the sheet by the detail's name, its form by ID.
class TCommand_OpenPage_PIType : public TCommand_OpenPage {
public:
    TCommand_OpenPage_PIType(QString id, QString dataSet, QString formName, IDockSitePresenterPtr dockSite);
    const QString& DataSet() const { return FDataSet; }
    const QString& FormName() const { return FFormName; }

protected:
    void DoOpenPage() override;

private:
    QString FDataSet;
    QString FFormName;
};

// The payment borne by the employer: "D_BorneAllowance" in its own page.
class TCommand_OpenPage_BorneAllowance : public TCommand_OpenPage_PIType {
public:
    TCommand_OpenPage_BorneAllowance(QString id, IDockSitePresenterPtr dockSite);
};

// The payroll information of the run ("D_PT_Info") in the page of the form.
class TCommand_OpenPage_Info : public TCommand_OpenPage_PIType {
public:
    TCommand_OpenPage_Info(QString id, QString formName, IDockSitePresenterPtr dockSite);
};

// The children for tax relief ("D_PT_Info_Child").
class TCommand_OpenPage_Child : public TCommand_OpenPage_PIType {
public:
    TCommand_OpenPage_Child(QString id, IDockSitePresenterPtr dockSite);
};

// A contribution page over the whole sheet (its form visits the sheet); a
// form the build does not serve is told to the user.
class TCommand_OpenPage_Contribution : public TCommand_OpenPage {
public:
    TCommand_OpenPage_Contribution(QString id, QString formName, IDockSitePresenterPtr dockSite);
    const QString& FormName() const { return FFormName; }

protected:
    void DoOpenPage() override;

private:
    QString FFormName;
};

// A page form that works on the whole sheet (the contribution pages).
class IPaySheetPage {
public:
    virtual ~IPaySheetPage() = default;
    virtual void SetPaySheet(const IBOPtr& sheet) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
};

// Deletes and reprocesses the employee of the pay sheet, offered on a
// month-end run only. Changes not saved are asked about first (Cancel ends
// it); the user confirms the reset; the server redoes the employee's run in
// one transaction; the sheet is read again and left in Edit.
class TCommand_Reset : public TMVPCommand {
public:
    TCommand_Reset(QString id, IProxyPtr presenter);
    void SetMonthEnd(bool monthEnd) { SetEnabled(monthEnd); }

protected:
    void DoExecute() override;

private:
    IProxyPtr FOwner;
};

// A command of the pay sheet's entry ("Entry.Save", ...): the sheet's own
// first, else that of its document's master entry presenter (child 0 of
// child 0), or nothing.
IMVPCommandPtr PaySheetEntryCommand(const IMVPPresenterPtr& sheet, const QString& id);
