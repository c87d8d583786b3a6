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

#include "Dialog.Service.h"
#include "Element.h"
#include "Export.File.h"
#include "Report.Service.h"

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

// The working date of the signed-in session, else today.
TDateTime ContribWorkingDate();

// A caption, a field and how a data form's column shows it.
struct TContribColumn {
    const char* Caption;
    const char* Field;
    bool Money = false;
    bool Visible = true;
};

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
    void AddRow(const QString& label, QWidget* control);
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
    int FRows = 0;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups; // parameter name, edit
};

// A read-only grid of the processor's "Main" with its footers, a filter
// box over what it shows, and the link "Save To File" where the return has
// files.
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

protected:
    // The processor that ran, or the refusal a clerk reads.
    TDataItems& ItemsToSave() const;
    // The write form of the format the user picks from the list, or an
    // empty text when he cancels.
    static QString ChooseFormat(const IExport_Contrib_Catalog& formats);

private:
    std::vector<TContribColumn> FColumns;
    QString FCountField;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    QLineEdit* FFilter;
    IDataProcessorPtr FDataProcessor;
};

// Shows the write form of the ID over the document through the dialog
// service; the document is the caller's and outlives the form.
template <class TDocument>
void ShowContribWriteForm(const QString& formId, TDocument& document)
{
    if (const IDialogServicePtr dialogs = TDialogs::Current())
        dialogs->ShowForm(formId, std::make_shared<TElement<TDocument>>(document));
}

// The visitor a write form hands the element: the document reaches the
// form's function.
template <class TDocument>
class TContribVisitor final : public TInterfacedObject, public virtual IVisitor<TDocument> {
public:
    explicit TContribVisitor(std::function<void(TDocument&)> visit)
        : FVisit(std::move(visit))
    {
    }
    void Visit(TDocument& item) override { FVisit(item); }

private:
    std::function<void(TDocument&)> FVisit;
};

// A write form: the folder box ("Save To", the company's last folder), its
// browse button and the run of a writer. A folder the user confirmed in
// the picker, and the folder of each save, becomes the company's last.
class TContribWriteForm : public QDialog, public IElementForm {
    Q_OBJECT
public:
    TContribWriteForm(QWidget* owner, const QString& caption);
    QLineEdit* Dir() const { return FDir; }
    // The folder picker over the box; a cancelled pick changes nothing.
    void Browse();
    // Runs the writer in the progress dialog ("Create File"): its status,
    // then, when it wrote someone, the file saved into the folder and the
    // saved line. Answers the lines shown. What the writer or the save
    // raises reaches the caller (a screen event shows it once).
    QStringList RunWriter(const std::function<TExportFile()>& writer);
    // The last file saved (empty before one).
    const QString& SavedPath() const { return FSavedPath; }
    // A click into the folder box opens the picker too.
    void SetBrowseOnClick(bool on) { FBrowseOnClick = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The row of the folder box and the buttons under the form's own
    // controls: Save (when given) and Cancel (where the form has no
    // other).
    QWidget* FolderRow(QPushButton* save, bool cancel = true);
    // The document's element visited by the form's function: a document of
    // another return raises EUserError naming the form.
    template <class TDocument>
    void VisitElement(const IInterfacePtr& element, std::function<void(TDocument&)> visit)
    {
        const auto e = std::dynamic_pointer_cast<IElement>(element);
        if (!e)
            throw EUserError(QStringLiteral("%1 was given no document").arg(windowTitle()));
        try {
            e->Accept(std::make_shared<TContribVisitor<TDocument>>(std::move(visit)));
        } catch (const EIntfCastError&) {
            throw EUserError(QStringLiteral("%1 does not accept this document").arg(windowTitle()));
        }
    }
    // Guards a button's action: what it raises is told once.
    void OnClick(QPushButton* button, std::function<void()> action);

private:
    QLineEdit* FDir;
    QString FSavedPath;
    bool FBrowseOnClick = false;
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

private:
    QWidget* FLinks;
    std::vector<QLabel*> FStepLinks;
    QStackedWidget* FPages;
    QPushButton* FBack;
    QPushButton* FNext;
};

// Controls of the wizards' pages: a list of (text, value) items, a text
// box, the form of a page's fields and its button at the bottom right.
QComboBox* ContribCombo(QWidget* parent, const char* name, const std::vector<std::pair<const char*, const char*>>& items);
QLineEdit* ContribEdit(QWidget* parent, const char* name);
QFormLayout* ContribPageForm(QWidget* page);
QPushButton* ContribPageButton(QWidget* page, const char* name, const QString& text);
