#pragma once
// What the contribution returns' screens share: the parameter form of a pay
// month, the data form with its grid, footers, filter and "Save To File",
// and the write forms that take the document, run a writer in the progress
// dialog and save its file into the folder the company last used.
//
// The road of a return: the data form fills a fresh document from the rows
// the grid shows (in the grid's order, after the user's sorting and
// filtering), the user picks a format from the return's list, and the
// dialog service shows the format's write form over the document (an
// element the form visits). The document lives until that form closes.

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Element.h"
#include "Export.File.h"
#include "Grid.Column.h"
#include "Report.Service.h"
#include "Write.Form.h"

class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TDataSetGridModel;
class TGridView;
class TMultiLookupEdit;
class IExport_Contrib_Catalog;
class TDragDropTarget;


// A caption, a field and how a data form's column shows it.
struct TContribColumn {
    const char* Caption; // a second line (after "\n") says what the box holds
    const char* Field;
    bool Money = false;
    bool Visible = true;
    // A deduction the processor keeps negative, shown as the form states
    // it: an amount.
    bool Negate = false;
    // How a count is shown ("0.#"); nullptr: as it stands.
    const char* Pattern = nullptr;
    // The caption by the return's year ("2021=...;*=..."), where the
    // column holds more from a year on (TTaxReturnColumn).
    const char* CaptionByYear = nullptr;
};

// The text of an amount column that shows a deduction kept negative as the
// form states it (the footer's sum too).
std::function<QString(const TVariant&)> ContribDeductionText();

// Year and month of the return, from the working date; the opener's "Year"
// and "Month", or the pay month of its run ("PRKey", which wins).
class TContribMonthPF : public QWidget, public IReportOpeningValues {
    Q_OBJECT
public:
    TContribMonthPF(QWidget* owner, const QString& caption, const QString& yearLabel = QStringLiteral("Year:"),
        const QString& monthLabel = QStringLiteral("Month:"));
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    QSpinBox* Year() const { return FYear; }
    QSpinBox* Month() const { return FMonth; }
    // The selection of a component name ("HR_Branch"), or nothing.
    TMultiLookupEdit* Lookup(const QString& componentName) const;

protected:
    // A row of the form: its label, right-aligned, and the control.
    QLabel* AddRow(const QString& label, QWidget* control);
    // A yearly return's form: the month row is not shown.
    void HideMonth();
    // The eight selections of employees (employee, branch, department,
    // group, category, project, job, task), two columns of four beside the
    // month; the group's parameter and caption differ by return.
    void AddSelections(const QString& groupParam, const QString& groupCaption);
    // Each selection's codes under its parameter.
    std::vector<std::pair<QString, IValuePtr>> SelectionParams() const;
    QGridLayout* FLayout;

private:
    QSpinBox* FYear;
    QSpinBox* FMonth;
    QLabel* FMonthLabel;
    int FRows = 0;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups; // parameter name, edit
};

// A month and the eight selections of employees, which rows dragged from
// the browse grids drop into where the form takes drops; the group's
// parameter is the processor's ("Group", or "HRGroup").
class TContribSelectionPF : public TContribMonthPF, public IReportParamForm, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    TContribSelectionPF(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel, const QString& objectName,
        const QString& groupParam = QStringLiteral("Group"), bool drops = true);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // The dropped codes join the selection of the lookup of that component
    // name ("HR_Branch"); a name the form has no lookup of is ignored.
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    // Nothing where the form takes no drops.
    TDragDropTarget* DropTarget() const { return FDropTarget; }

private:
    TDragDropTarget* FDropTarget = nullptr;
};

// Before a save: the window the data form sits in runs again when the
// company profile its run read lacks one of the employer's numbers the
// return's file carries (the profile's columns named), so that a number
// another user entered since the run is read, not refused. A profile that
// holds them is as the run read it, and the grid stays as the clerk left it.
void ContribReadEmployerAgain(QWidget* dataForm, const IDataProcessorPtr& shown, const QStringList& numbers);

// The employee's name of a row of "Main", read through the processor's
// "Employee" (linked to "Main" by the key field) as rows are painted and
// kept; none where the processor links no employees.
std::optional<TGridColumn> ContribEmployeeNameColumn(TDataItems& items, const QString& keyField);

// A read-only grid of the processor's "Main" with its footers, a filter
// box over what it shows, and the link "Save To File" where the return has
// files. Shown with nothing listed, it lists the values on screen at once.
// "Save To File" saves the run of the values on screen when it is pressed
// (run again when they changed since the grid was filled), and refuses a
// run that shows nobody.
class TContribDF : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    TContribDF(QWidget* owner, const QString& caption, std::vector<TContribColumn> columns, const QString& countField, bool saves);
    ~TContribDF() override;

    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }
    QLineEdit* Filter() const { return FFilter; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }
    // Shows the rows one of whose shown cells holds the text (any case);
    // an empty text shows every row.
    void SetFilterText(const QString& text);
    // The rows of "Main" the grid shows, in its order.
    std::vector<int> ShownRows() const;
    // "Save To File": the document of the rows shown, the format chosen
    // and its write form shown over it.
    virtual void SaveToFile() {}
    // The report window the form sits in, run when it has not been (or its
    // data form shows an earlier run than its preview).
    void RunIfNotRun();

protected:
    // A return's own touches to its columns (a code shown by its name),
    // before the grid takes them.
    virtual void AdjustColumns(TGridColumns& columns) { (void)columns; }
    // Shown the first time with nothing listed: its window runs for the
    // values on screen (the working date's month), so the return opens on
    // its rows rather than on an empty grid waiting for Preview.
    void showEvent(QShowEvent* event) override;
    // The processor that ran, or the refusal a clerk reads.
    TDataItems& ItemsToSave() const;
    // Refuses, in words, a save of a run whose grid shows nobody: every
    // file of it would be empty.
    void RefuseEmpty() const;
    // The write form of the format the user picks from the list, or an
    // empty text when he cancels.
    static QString ChooseFormat(const IExport_Contrib_Catalog& formats);
    // The profile's columns of the employer's numbers the return's file
    // carries: read again before a save while one is blank.
    void SetEmployerNumbers(QStringList numbers) { FEmployerNumbers = std::move(numbers); }

private:
    std::vector<TContribColumn> FColumns;
    QString FCountField;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QLineEdit* FFilter;
    IDataProcessorPtr FDataProcessor;
    QStringList FEmployerNumbers;
    bool FShownOnce = false;
};


// A write form of three steps on pages behind links ("1. Export ...") with
// "< Back", "Next >" and "Cancel".
class TContribWizard : public TContribWriteForm {
    Q_OBJECT
public:
    TContribWizard(QWidget* owner, const QString& caption, const QString& pageControl, const QString& image, const QString& icon);
    void SetActivePageIndex(int index);
    int ActivePageIndex() const;
    bool HasPrevPage() const;
    bool HasNextPage() const;

protected:
    // A page, its link's name and text, and the page's name and title.
    QWidget* AddPage(const QString& link, const QString& linkText, const QString& page, const QString& title);
    // Each time a page comes into sight.
    virtual void PageEntered(int index) { (void)index; }

private:
    QWidget* FLinks;
    std::vector<QLabel*> FStepLinks;
    QStackedWidget* FPages;
    QPushButton* FBack;
    QPushButton* FNext;
};

// The agency's write form of a return it takes as one file of one layout:
// a single step, the folder and "Save", laid out as the agencies' other
// write forms.
class TContribAgencyWizard : public TContribWizard {
    Q_OBJECT
public:
    // caption: the return ("EIS Lampiran 1"); key: its writer's.
    TContribAgencyWizard(QWidget* owner, const QString& caption, QString key);
    const QString& Key() const { return FKey; }
    virtual void Save() = 0;

private:
    QString FKey;
};

// The form over one family's document, saved through the writer of its key.
template <class TDocument, class TCatalog>
class TESSALY_LOCAL TContribAgencyWizardOf : public TContribAgencyWizard {
public:
    using TContribAgencyWizard::TContribAgencyWizard;
    void SetElement(const IInterfacePtr& element) override
    {
        VisitElement<TDocument>(element, [this](TDocument& d) { Visit(d); });
    }
    void Visit(TDocument& document) { FDocument = &document; }
    void Save() override
    {
        if (!FDocument)
            throw EUserError(QStringLiteral("%1 was given no document").arg(windowTitle()));
        const auto writer = TCatalog::Get(Key());
        RunWriter([this, writer] { return writer(*FDocument)->Write(); });
    }

private:
    TDocument* FDocument = nullptr;
};

// Controls of the wizards' pages: a list of (text, value) items, a text
// box, the form of a page's fields and its button at the bottom right.
QComboBox* ContribCombo(QWidget* parent, const char* name, const std::vector<std::pair<const char*, const char*>>& items);
QLineEdit* ContribEdit(QWidget* parent, const char* name);
// Shows or hides a field with its label: a form layout's row, or the
// label before it in a grid; never a label left over a missing box.
void ContribShowField(QWidget* field, bool visible);
QFormLayout* ContribPageForm(QWidget* page);
QPushButton* ContribPageButton(QWidget* page, const char* name, const QString& text);
