#pragma once
// What the write forms of the payroll's files share, the returns' and the
// salary-credit files' alike: the document handed over as an element the
// form visits, the folder box ("Save To", the company's last folder) with
// its picker, and the run of a writer in the progress dialog that saves
// its file into that folder.

#include <QtWidgets/QDialog>
#include <functional>
#include <memory>

#include "App.Clock.h"
#include "Dialog.Service.h"
#include "Element.h"
#include "Export.File.h"

class QLabel;
class QLineEdit;
class QPushButton;
class IProgressSink;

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
    // The entries of a writer's runs saved into the form's folder, inside one
    // progress dialog: each entry's status, then, for an entry that wrote
    // someone, the file saved and its own saved line.
    class TFileRun {
    public:
        TFileRun(IProgressSink& sink, QString folder)
            : FSink(sink)
            , FFolder(std::move(folder))
        {
        }
        // Saves the entries in order; afterSaved runs after each saved
        // file. Answers how many were saved.
        int Save(const std::vector<TExportFile>& files, const std::function<void()>& afterSaved = {});
        // A companion file saved without a line of its own (the employer's
        // file beside a return's list, told by the list's lines).
        void SaveQuietly(const TExportFile& file);
        // The files of one return saved as a set (all of them or none,
        // SaveExportFiles), told by one saved line.
        void SaveSet(const std::vector<TExportFile>& files);
        const QStringList& Saved() const { return FSaved; }

    private:
        IProgressSink& FSink;
        QString FFolder;
        QStringList FSaved;
    };
    // Runs the procedure in the progress dialog of the caption. A file saved
    // before a later failure stays saved and is named again under the
    // failure; the folder of any saved file becomes the company's last.
    // The form stays open for another save: under its folder row it says
    // what the run saved (the files by their paths) or that it wrote
    // nothing, and its Cancel, once a file is saved, reads Close.
    QStringList RunFiles(const QString& caption, const std::function<void(TFileRun&)>& run);
    // The last file saved (empty before one).
    const QString& SavedPath() const { return FSavedPath; }
    // A click into the folder box opens the picker too.
    void SetBrowseOnClick(bool on) { FBrowseOnClick = on; }
    // Shows, above the folder row, that the file of the writer's key
    // carries Maybank's stand-in hash (THash_MBBEMY), or hides it.
    void ShowHashNotice(const QString& exportKey);
    QLabel* HashNotice() const { return FHashNotice; }
    // The line under the folder row of what the last save did (hidden
    // before one).
    QLabel* SavedNote() const { return FSavedNote; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The row of the folder box and the buttons under the form's own
    // controls: Save (when given) and Cancel (where the form has no
    // other), with the place of the hash notice above it.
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
    // Says under the folder row what a run saved: its last line, the
    // success line with the paths saved.
    void TellSaved(const QStringList& lines, const QStringList& saved, bool failed);
    // Guards a button's action: what it raises is told once.
    void OnClick(QPushButton* button, std::function<void()> action);

private:
    QLineEdit* FDir;
    QLabel* FHashNotice = nullptr;
    QLabel* FSavedNote = nullptr;
    QString FHashKey;
    QString FSavedPath;
    bool FBrowseOnClick = false;
};
