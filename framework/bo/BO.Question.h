#pragma once
// What the rules of a screen's business objects ask the user: confirmations,
// notices and the forms they show modally. The rules never open a window
// themselves; they ask the question handler of their thread when it has one
// (a background run answers its own), else the process's, which the desktop
// client installs. Without one, every question takes its safe answer: a
// Yes/No question is answered No, a notice is acknowledged, a form is not
// confirmed. Tests install scripted answers (TScriptedQuestions) and read
// back what was asked.

#include <QtCore/QStringList>
#include <deque>
#include <functional>

#include "DataSnap.Session.h"
#include "Errors.h"
#include "Intf.h"

// A silent abort: the rule refuses the value, the post or the delete and
// shows no message, because the user already answered the question that
// refused it.
class EAbort : public Exception {
public:
    EAbort()
        : Exception(QStringLiteral("Operation aborted"))
    {
    }
};

enum class TQuestionKind { Information, Confirmation, Warning, Error };

// The buttons of a question, and the one the user pressed.
enum TQuestionButton : int { qb_None = 0, qb_Yes = 1, qb_No = 2, qb_OK = 4, qb_Cancel = 8, qb_Retry = 16, qb_Ignore = 32 };

class IQuestions : public virtual IInterface {
public:
    // Shows the text with the buttons (a set of TQuestionButton) and gives
    // the button pressed.
    virtual int Ask(TQuestionKind kind, const QString& text, int buttons) = 0;
    // Shows a form modally over the element it visits; true when the user
    // closed it with OK.
    virtual bool ShowForm(const QString& formId, const IInterfacePtr& element) = 0;
    // Offers the choices (in their order) under a title and gives the index
    // of the one taken, from 0; -1 when the user closed it without a choice.
    virtual int Choose(const QString& title, const QString& text, const QStringList& choices) = 0;
};
using IQuestionsPtr = std::shared_ptr<IQuestions>;

class TQuestions {
public:
    // The process's handler (the safe answers when none was installed).
    static IQuestionsPtr Current();
    // Installs a handler; nothing puts the safe answers back.
    static void SetCurrent(const IQuestionsPtr& questions);

    // Shortcuts of the rules: a Yes/No question answered Yes; a notice with
    // its OK button.
    static bool Confirm(TQuestionKind kind, const QString& text);
    static void Inform(const QString& text);
};

// What a rule asks when the user may lack an access right: the item and
// action, the refusal to show, the question that asks for the right to be
// granted ("<<User>>" stands for the user), and lines that tell the granting
// user what is being allowed ("Employee=E01").
struct TRightRequest {
    QString ID;
    int Action = kAccessActionBasic;
    QString Message;
    QString Prompt;
    QStringList Details;
    QString User {};
};

// The form that shows a refused right and lets another user grant it; it
// visits the TRightRequest (IVisitor<TRightRequest>).
inline constexpr char kGrantRightForm[] = "AccessRight.Grant.Form";

// Whether the session's user holds the right; when not, whether it was
// granted through the grant form (not without a handler that grants it).
// No session is no user, who holds nothing.
bool HasRightOrGranted(const TDataSnapSessionPtr& session, TRightRequest request);
// The same for a right that refuses what it names when it is set (a
// "Not Allowed to ..." right): whether the user is clear of it, or was
// granted past it through the grant form. No session is refused.
bool NotDeniedOrGranted(const TDataSnapSessionPtr& session, TRightRequest request);

// Answers given in advance, in order, and a record of every question asked.
// A question with no answer left takes the safe answer.
class TScriptedQuestions : public TInterfacedObject, public virtual IQuestions {
public:
    struct TAsked {
        TQuestionKind Kind;
        QString Text;
        int Buttons;
    };

    void Answer(int button) { FAnswers.push_back(button); }
    // How a form is answered from now on: the handler gets the element and
    // says whether the form closed with OK.
    void OnForm(const QString& formId, std::function<bool(const IInterfacePtr&)> handler);

    int Ask(TQuestionKind kind, const QString& text, int buttons) override;
    bool ShowForm(const QString& formId, const IInterfacePtr& element) override;
    // Takes the next answer as the index chosen (the safe -1 when none is
    // left); the text is recorded as a question of kind Confirmation with
    // no buttons, and the choices offered in Choices().
    int Choose(const QString& title, const QString& text, const QStringList& choices) override;

    const std::vector<TAsked>& Asked() const { return FAsked; }
    // The texts asked, in order.
    QStringList Texts() const;
    const QStringList& FormsShown() const { return FForms; }
    // The choices of each Choose, in order.
    const std::vector<QStringList>& Choices() const { return FChoices; }

private:
    std::deque<int> FAnswers;
    std::vector<TAsked> FAsked;
    QStringList FForms;
    std::vector<QStringList> FChoices;
    std::vector<std::pair<QString, std::function<bool(const IInterfacePtr&)>>> FFormHandlers;
};

// Installs a handler for the calling thread alone, for a scope: the
// questions its rules ask go to it, whatever the process's handler is.
class TQuestionsThreadOverride {
public:
    explicit TQuestionsThreadOverride(const IQuestionsPtr& questions);
    ~TQuestionsThreadOverride();
    TQuestionsThreadOverride(const TQuestionsThreadOverride&) = delete;
    TQuestionsThreadOverride& operator=(const TQuestionsThreadOverride&) = delete;

private:
    IQuestionsPtr FPrevious;
};

// Installs a handler for a scope and puts the previous one back.
class TQuestionsOverride {
public:
    explicit TQuestionsOverride(const IQuestionsPtr& questions);
    ~TQuestionsOverride();
    TQuestionsOverride(const TQuestionsOverride&) = delete;
    TQuestionsOverride& operator=(const TQuestionsOverride&) = delete;

private:
    IQuestionsPtr FPrevious;
};
