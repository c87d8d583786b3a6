#pragma once
// The screens that run form-set setups.
//
// A grid form set shows the rows of its client module, each wrapped by the
// setup's business object, in one grid under a tool bar and runs the
// "Entry.*" commands on them: Edit lets the user type in the grid (a key
// typed into an editable cell in Browse does Edit first, where the user may
// edit, so the key is taken), Insert adds a row, Save sends
// every change in one apply (a refusal stays in Edit with what was typed),
// Cancel reads the rows again, Delete removes the focused row and saves (its
// button asks "Delete this record?" first), Print lists the rows shown
// through the setup's processor. What it shows is what is stored: the rows
// are read again after a save (another user's changes come in with the
// user's own), and when its document comes to the front in Browse after this
// program wrote their tables (IDocumentRows), the user's columns and
// selection kept. (Not as an edit starts: a screen over the set works on the
// rows it holds.)
//
// A classic form set has two pages: the browse grid over its table, and the
// entry form of one record (the form the setup names, its editors bound to
// the record's fields). The list shows the columns of the browse form the
// setup names where a package serves it (in the form's own grid when it has
// one), else every field. Its tool bar
// opens the focused row (or a double click does), goes back to the list,
// and runs the entry's commands. Each page prints through the same processor and
// report group with the parameter provider of its page: the browse hands
// over the selected rows, the entry the record.

#include <QtWidgets/QWidget>
#include <functional>
#include <map>
#include <set>

#include "Document.Rows.h"
#include "Entry.FormSet.h"
#include "Grid.Column.h"
#include "Report.FormSet.h"

class QAction;
class QStackedWidget;
class QToolBar;
class TBOGridModel;
class TGridModel;
class TDataSetGridModel;
class TGridView;
class TReportPreview;

// What a print hands its processor, made from what the screen shows: the
// selected rows of a browse grid (their codes), or the record of an entry.
struct TReportParamsContext {
    QStringList Codes;
    IBOPtr Record;
    // The entry form shown (none on the browse page).
    QWidget* Form = nullptr;
};
using TReportParamsProvider = std::function<TCatalog_ValuesPtr(const TReportParamsContext&)>;

// Parameter providers by name ("Payroll.Allowance.Browse.Params.Report"),
// registered by the packages that know what their report takes. A name no
// package serves gets the standard one: the codes as the value list "Code".
class TReportParamsProviders {
public:
    static void Register(const QString& name, TReportParamsProvider provider);
    static void UnRegister(const QString& name);
    static TCatalog_ValuesPtr Params(const QString& name, const TReportParamsContext& context);
    // What most providers hand over: a browse the key of every selected
    // row, an entry its record's, both as the value list of the key
    // field's name.
    static TCatalog_ValuesPtr KeyFieldParams(const QString& keyField, const TReportParamsContext& context);
};

// An entry form a form set shows binds its editors to the record's fields.
// A form that does more than its bound editors (detail grids, buttons that
// change the record) follows the set's mode and reloads through it.
class IFormSetEntryForm {
public:
    virtual ~IFormSetEntryForm() = default;
    virtual void BindEditors(TEntryFormBinder& binder) = 0;
    virtual void SetFormSet(TEntryFormSet& set) { (void)set; }
};

// The browse form of a classic set says how its list shows: the columns the
// table's rows are shown with (computed columns load their values here, once
// for the rows read), and the field that marks the default record (its row
// drawn bold). A form with a grid of its own takes the plain grid's place
// and does what it must once the rows are shown (customisation of its
// columns); one without names the plain grid's columns only.
class IFormSetBrowseForm {
public:
    virtual ~IFormSetBrowseForm() = default;
    virtual TGridColumns BrowseColumns(const IMemDataSetPtr& rows) = 0;
    virtual TGridView* BrowseGrid() { return nullptr; }
    virtual void BrowseShown() {}
    virtual QString DefaultField() const { return QStringLiteral("IsDefault"); }
};

// The form a grid set's setup names, where a package serves it and the
// form is one of these: shown in the set's place under its tool bar, its
// grid showing the set's rows. The set hands itself over each time it has
// read its rows (the form draws what the rows hold beside them).
class TGridFormSet;
class IGridFormSetForm {
public:
    virtual ~IGridFormSetForm() = default;
    virtual TGridView* FormSetGrid() = 0;
    // The columns the rows are shown with where the set is given none
    // (none: every field).
    virtual TGridColumns FormSetColumns() { return {}; }
    virtual void SetGridFormSet(TGridFormSet& set) { (void)set; }
    // The model the host shows the rows with, each time it makes one (a
    // form that draws or edits rows by their values hooks in here).
    virtual void FormSetModel(TGridModel& model) { (void)model; }
    // Save pressed, the cell being typed in posted, nothing sent yet: false
    // keeps the set in Edit with everything typed (the form asked, and the
    // user held back).
    virtual bool FormSetBeforeSave() { return true; }
};

// Runs a form set's print on a company: the processor (its right checked)
// with the values, then its pages in a preview of their own when the
// report group has a template. Answers the processor that ran.
IDataProcessorPtr RunFormSetPrint(const TPrintWithParams& print, const IDataSnapBrokerPtr& broker, TReportPreview** preview = nullptr);

class TGridFormSet : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    TGridFormSet(TGridFormSetSetup setup, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
    ~TGridFormSet() override;
    // In Browse, the rows read again where this program wrote them since.
    void CheckRows() override;

    // Reads the rows the filter's values select (a run's key, a period) and
    // shows them in Browse; the print hands the processor the same values.
    using TFilter = std::vector<std::pair<QString, IValuePtr>>;
    void Open(const TFilter& filter = {});
    const TGridFormSetSetup& Setup() const { return FSetup; }
    TGridView* Grid() const { return FGrid; }
    TBOGridModel* Model() const { return FModel; }
    const IBOPtr& BO() const { return FBO; }
    TFormSetMode Mode() const { return FMode; }
    // The setup's form shown in the set (none: the plain grid).
    QWidget* MainForm() const { return FMainForm; }

    // Undoes what was typed into the current row since the last save (a row
    // added goes) and stays in Edit; the other rows keep their changes.
    static constexpr const char* Revert = "Entry.Revert";

    bool Enabled(const QString& command) const;
    // Runs an "Entry.*" command; answers whether it was done. An unknown
    // command raises EUserError.
    bool Execute(const QString& command);
    void AddAfterExecute(const QString& command, TEntryFormSet::THook hook);
    // A command not offered is hidden from the tool bar and never done (a
    // set whose rows another tool makes has no New or Delete).
    void SetOffered(const QString& command, bool offered);
    // The processor the last print ran, and its preview (none when the
    // group has no template).
    const IDataProcessorPtr& Printed() const { return FPrinted; }
    // What the print hands its processor beside the rows shown: the values
    // the rows were read with (unless withFilter is false) and these.
    void SetPrintValues(TFilter values, bool withFilter = true);
    TCatalog_ValuesPtr PrintParams() const;
    QToolBar* ToolBar() const { return FToolBar; }
    // The columns the grid shows from now on (none given: every field).
    void SetColumns(TGridColumns columns);
    // Shows only the rows the filter keeps, whatever model the set shows
    // them with from now on (none: every row).
    using TRowFilter = std::function<bool(const TGridModel& model, int sourceRow)>;
    void SetRowFilter(TRowFilter filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Run(const QString& command);
    void UpdateActions();
    TGridColumns FColumns;
    TRowFilter FRowFilter;
    QToolBar* FToolBar;
    std::map<QString, QAction*> FActions;
    void SetMode(TFormSetMode mode);
    void ShowRows();
    // The rows as stored now, the grid's current row and selection kept.
    void ReadRows();
    TRowsStamp FStamp;
    TGridFormSetSetup FSetup;
    IDataSnapBrokerPtr FBroker;
    TFilter FFilter;
    TFilter FPrintValues;
    bool FPrintWithFilter = true;
    IBOBindingPtr FBinding;
    IBOPtr FBO;
    TGridView* FGrid;
    QWidget* FMainForm = nullptr;
    TBOGridModel* FModel = nullptr;
    TFormSetMode FMode = TFormSetMode::Browse;
    std::multimap<QString, TEntryFormSet::THook> FHooks;
    std::set<QString> FWithheld;
    IDataProcessorPtr FPrinted;
};

// The tool bar the form sets show their commands on, and an action on it for
// one of the entry's commands (TEntryFormSet::Insert, Edit, Save, Cancel,
// Delete, Print) with the caption and icon every form set shows it with,
// named after the command and left for the caller to connect; another name
// raises.
QToolBar* NewFormSetToolBar(QWidget* owner);
QAction* AddFormSetCommandAction(QToolBar* bar, const QString& command);

// A document form set's window: one record of the setup's business
// objects, read with the values given (a run's key), shown by the setup's
// entry form under a tool bar of Edit, Save, Cancel and Print. A save
// refused stays in Edit with what was typed; the print hands the
// processor the same values.
class TFormSetDocument : public QWidget {
    Q_OBJECT
public:
    TFormSetDocument(TFormSetDocumentSetup setup, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
    ~TFormSetDocument() override;

    void Open(const TGridFormSet::TFilter& values);
    const TFormSetDocumentSetup& Setup() const { return FSetup; }
    TEntryFormSet& EntrySet() { return FEntry; }
    QWidget* EntryForm() const { return FEntryForm; }
    QToolBar* ToolBar() const { return FToolBar; }
    bool Enabled(const QString& command) const;
    bool Execute(const QString& command);
    const IDataProcessorPtr& Printed() const { return FPrinted; }

private:
    void UpdateActions();
    TFormSetDocumentSetup FSetup;
    IDataSnapBrokerPtr FBroker;
    TGridFormSet::TFilter FValues;
    TEntryFormSet FEntry;
    QToolBar* FToolBar;
    QWidget* FEntryForm = nullptr;
    std::map<QString, QAction*> FActions;
    IDataProcessorPtr FPrinted;
};

// Its document brought to the front after this program wrote what a page
// shows, the list is read again (the columns as the user left them), and
// a record shown in Browse too: one gone is told and the list shown.
class TClassicFormSet : public QWidget, public IDocumentRows {
    Q_OBJECT
public:
    void CheckRows() override;
    // Makes the entry form of an ID (the form catalog by default).
    using TEntryFormMaker = std::function<QWidget*(const QString& formId, QWidget* owner)>;

    TClassicFormSet(TClassicFormSetSetup setup, IDataSnapBrokerPtr broker, QWidget* parent = nullptr, TEntryFormMaker entryForms = nullptr);
    ~TClassicFormSet() override;

    // Reads the browse grid's table and shows the browse page. A browse
    // form whose grid carries a field-reload object ("GridView_Visitor") has
    // only the fields it names read, and the rows read again, the columns
    // as the user left them, when he shows another column.
    void OpenBrowse();
    // Opens the record of the code in the entry page, in Browse; a code no
    // record holds raises EUserError.
    void OpenEntry(const QString& code);
    // Opens the browse grid's focused row.
    void OpenFocusedEntry();
    // A new record in the entry page, in Insert: from the list an empty one,
    // on the entry page beside the record shown.
    void NewEntry();
    bool BrowseShown() const;

    const TClassicFormSetSetup& Setup() const { return FSetup; }
    TGridView* BrowseGrid() const { return FGrid; }
    // The setup's browse form, when a package serves it.
    QWidget* BrowseForm() const { return FBrowseForm ? FBrowseForm : FBrowseColumnsForm.get(); }
    TEntryFormSet& Entry() { return FEntry; }
    QWidget* EntryForm() const { return FEntryForm; }

    // Prints the page shown, with its page's parameter provider.
    IDataProcessorPtr Print();
    // The tool bar: "actBrowse" (List), "actOpen", then the entry's commands
    // by their names ("Entry.Insert" New, "Entry.Edit", "Entry.Save",
    // "Entry.Cancel", "Entry.Delete", "Entry.Print"), each offered where the
    // page and mode allow it.
    QToolBar* ToolBar() const { return FToolBar; }
    QAction* Action(const QString& name) const;
    // The parameters the page shown hands its print.
    TCatalog_ValuesPtr PrintParams();

private:
    TClassicFormSetSetup FSetup;
    IDataSnapBrokerPtr FBroker;
    // Whether the caller makes the forms (else the form catalog does).
    bool FOwnForms;
    TEntryFormMaker FEntryForms;
    void UpdateActions();
    // Asks the package for the browse form once.
    void EnsureBrowseForm();
    // A browse form with a grid of its own, shown in the plain grid's place.
    QWidget* FBrowseForm = nullptr;
    // A browse form that only names the plain grid's columns; never shown.
    std::unique_ptr<QWidget> FBrowseColumnsForm;
    bool FBrowseFormAsked = false;
    void EnsureEntryForm();
    // Makes the entry form once and reads the key's record into it.
    void ShowEntry(const QString& key);
    TRowsStamp FBrowseStamp, FEntryStamp;
    QToolBar* FToolBar;
    std::map<QString, QAction*> FActions;
    QStackedWidget* FPages;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QWidget* FEntryPage;
    QWidget* FEntryForm = nullptr;
    TEntryFormSet FEntry;
};
