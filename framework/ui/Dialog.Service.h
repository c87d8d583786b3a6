#pragma once
// What screens ask and tell the user goes through one dialog service: notices,
// questions, files to open or save, modal forms. It is also the question
// handler of the business-object rules (TQuestions), so a rule's question and
// a screen's question reach the same service, and one scripted fake answers
// both in tests. Installing a service installs it for the rules too.
//
// Without an installed service every question takes its safe answer (as the
// rules' default does) and notices go nowhere, so code run without a user
// never waits for one.

#include <deque>
#include <memory>

#include "BO.Question.h"

class QDialog;
class QMessageBox;

class IDialogService : public virtual IQuestions {
public:
    // A notice with its OK button.
    virtual void ShowMessage(TQuestionKind kind, const QString& text) = 0;
    // A file chosen by the user (to open, or to save under), or an empty
    // text when the user cancelled. The filter is "Text (*.txt)|*.txt".
    virtual QString ChooseFile(const QString& caption, const QString& filter, bool forSave) = 0;
    // A file to save under, the dialog opening on the proposed name; a
    // service without a proposal of its own asks as ChooseFile does.
    virtual QString ChooseSaveFile(const QString& caption, const QString& filter, const QString& proposedName)
    {
        (void)proposedName;
        return ChooseFile(caption, filter, true);
    }
    // A dialog a screen made and filled itself (one no form ID names), shown
    // modally; true when the user closed it with OK.
    virtual bool ShowDialog(QDialog& dialog) = 0;
};
using IDialogServicePtr = std::shared_ptr<IDialogService>;

class TDialogs {
public:
    static IDialogServicePtr Current();
    // Installs the service for the screens and for the rules' questions.
    static void SetCurrent(const IDialogServicePtr& service);

    // An error that reached a screen's event: a silent abort stays silent
    // (the user already answered), any other error is shown.
    static void ShowException(const std::exception& e);
    // Runs an action of a screen event: what it raises is shown, never
    // thrown back into the event loop.
    static void Guard(const std::function<void()>& action);
};

// Answers given in advance and a record of everything asked or told. A
// notice is recorded as a question with its OK button; a file question with
// no answer left is cancelled.
class TScriptedDialogs : public TScriptedQuestions, public virtual IDialogService {
public:
    void ShowMessage(TQuestionKind kind, const QString& text) override;
    QString ChooseFile(const QString& caption, const QString& filter, bool forSave) override;
    QString ChooseSaveFile(const QString& caption, const QString& filter, const QString& proposedName) override;

    void AnswerFile(const QString& path) { FFiles.push_back(path); }
    // The names proposed by the save questions asked, in order.
    const QStringList& FilesProposed() const { return FFilesProposed; }
    // How a dialog of the object name is answered from now on: the handler
    // works the dialog as the user would and says whether OK closed it. A
    // dialog without a handler is cancelled.
    void OnDialog(const QString& objectName, std::function<bool(QDialog&)> handler);
    bool ShowDialog(QDialog& dialog) override;
    // The object names of the dialogs shown, in order.
    const QStringList& DialogsShown() const { return FDialogsShown; }
    // The captions of the file questions asked, in order.
    const QStringList& FilesAsked() const { return FFilesAsked; }

private:
    std::deque<QString> FFiles;
    QStringList FFilesAsked;
    QStringList FFilesProposed;
    QStringList FDialogsShown;
    std::vector<std::pair<QString, std::function<bool(QDialog&)>>> FDialogHandlers;
};

// Installs a service for a scope (and for the rules' questions) and puts the
// previous ones back.
class TDialogsOverride {
public:
    explicit TDialogsOverride(const IDialogServicePtr& service);
    ~TDialogsOverride();
    TDialogsOverride(const TDialogsOverride&) = delete;
    TDialogsOverride& operator=(const TDialogsOverride&) = delete;

private:
    IDialogServicePtr FPrevious;
    IQuestionsPtr FPreviousQuestions;
};

// The desktop's service: message boxes, file dialogs, and forms made through
// the form factory, shown modally.
class TWidgetDialogs : public TInterfacedObject, public virtual IDialogService {
public:
    // The box of a message or question, titled with the program's name as
    // it is written (the application's display name).
    static std::unique_ptr<QMessageBox> NewMessageBox(TQuestionKind kind, const QString& text);
    int Ask(TQuestionKind kind, const QString& text, int buttons) override;
    bool ShowForm(const QString& formId, const IInterfacePtr& element) override;
    int Choose(const QString& title, const QString& text, const QStringList& choices) override;
    void ShowMessage(TQuestionKind kind, const QString& text) override;
    QString ChooseFile(const QString& caption, const QString& filter, bool forSave) override;
    QString ChooseSaveFile(const QString& caption, const QString& filter, const QString& proposedName) override;
    // Shown at least as wide as its title on the window's bar, the
    // program's name the window system adds beside it and the bar's
    // buttons with it (within the screen).
    bool ShowDialog(QDialog& dialog) override;
    // The least width that shows a dialog's whole title so.
    static int TitleWidth(const QDialog& dialog);
};

// A form shown by ShowForm that works on the element the question hands it
// implements this beside being a widget.
class IElementForm {
public:
    virtual ~IElementForm() = default;
    virtual void SetElement(const IInterfacePtr& element) = 0;
};
