/*
 * Routes the questions of business rules to a handler and falls back to cautious answers when none
 * is installed. TQuestions::Current picks the calling thread's own handler first and the process's
 * second. The two override classes swap one of these for a scope, and the rights checks at the end
 * use the same choice when they need the grant form. The mutex covers the process's pointer alone;
 * questions are asked after it is released.
 */
#include "BO.Question.h"

#include <mutex>

#include "DataSnap.AccessRight.h"
#include "Element.h"

namespace {

// The answers of a process without a user to ask.
int SafeAnswer(int buttons)
{
    // The order of the tests is the rule. Yes, No and Cancel together are 11, and 11 & 2 gives No;
    // Retry with Cancel is 24, which falls through to Cancel; Yes alone ends as qb_None.
    if (buttons & qb_No)
        return qb_No;
    if (buttons & qb_Cancel)
        return qb_Cancel;
    if (buttons & qb_OK)
        return qb_OK;
    return qb_None;
}

class TSafeQuestions : public TInterfacedObject, public virtual IQuestions {
public:
    int Ask(TQuestionKind, const QString&, int buttons) override { return SafeAnswer(buttons); }
    bool ShowForm(const QString&, const IInterfacePtr&) override { return false; }
    int Choose(const QString&, const QString&, const QStringList&) override { return -1; }
};

struct TQuestionsSlot {
    std::mutex Lock;
    IQuestionsPtr Current;
};

TQuestionsSlot& QuestionsSlot()
{
    static TQuestionsSlot slot;
    return slot;
}

} // namespace

// The handler of a thread that answers its own questions (a background
// run whose rules must never reach the desktop's windows).
thread_local IQuestionsPtr tQuestionsOfThread;

IQuestionsPtr TQuestions::Current()
{
    if (tQuestionsOfThread)
        return tQuestionsOfThread;
    auto& slot = QuestionsSlot();
    std::lock_guard<std::mutex> guard(slot.Lock);
    // Made on first need and under the lock, so two threads arriving together share one handler.
    // An empty pointer given to SetCurrent leads back here and so restores the safe answers.
    if (!slot.Current)
        slot.Current = std::make_shared<TSafeQuestions>();
    return slot.Current;
}

void TQuestions::SetCurrent(const IQuestionsPtr& questions)
{
    auto& slot = QuestionsSlot();
    std::lock_guard<std::mutex> guard(slot.Lock);
    slot.Current = questions;
}

bool TQuestions::Confirm(TQuestionKind kind, const QString& text)
{
    return Current()->Ask(kind, text, qb_Yes | qb_No) == qb_Yes;
}

void TQuestions::Inform(const QString& text)
{
    Current()->Ask(TQuestionKind::Information, text, qb_OK);
}

void TScriptedQuestions::OnForm(const QString& formId, std::function<bool(const IInterfacePtr&)> handler)
{
    for (auto& [id, h] : FFormHandlers)
        if (id.compare(formId, Qt::CaseInsensitive) == 0) {
            h = std::move(handler);
            return;
        }
    FFormHandlers.emplace_back(formId, std::move(handler));
}

int TScriptedQuestions::Ask(TQuestionKind kind, const QString& text, int buttons)
{
    // Recorded before an answer is sought, so a question that gets the safe answer is still
    // listed.
    FAsked.push_back({ kind, text, buttons });
    if (FAnswers.empty())
        return SafeAnswer(buttons);
    const int answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

bool TScriptedQuestions::ShowForm(const QString& formId, const IInterfacePtr& element)
{
    FForms << formId;
    for (const auto& [id, handler] : FFormHandlers)
        if (id.compare(formId, Qt::CaseInsensitive) == 0)
            return handler(element);
    return false;
}

// Takes from the same queue as Ask, so a test must queue its answers in the order both are called.
int TScriptedQuestions::Choose(const QString&, const QString& text, const QStringList& choices)
{
    FAsked.push_back({ TQuestionKind::Confirmation, text, qb_None });
    FChoices.push_back(choices);
    if (FAnswers.empty())
        return -1;
    const int answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

QStringList TScriptedQuestions::Texts() const
{
    QStringList out;
    for (const auto& a : FAsked)
        out << a.Text;
    return out;
}

TQuestionsOverride::TQuestionsOverride(const IQuestionsPtr& questions)
    : FPrevious(TQuestions::Current())
{
    TQuestions::SetCurrent(questions);
}

TQuestionsOverride::~TQuestionsOverride()
{
    TQuestions::SetCurrent(FPrevious);
}

// A thread with no handler saves an empty pointer, and restoring that returns it to the process's
// handler. The scope must end on the thread that opened it, as each thread has its own variable.
TQuestionsThreadOverride::TQuestionsThreadOverride(const IQuestionsPtr& questions)
    : FPrevious(tQuestionsOfThread)
{
    tQuestionsOfThread = questions;
}

TQuestionsThreadOverride::~TQuestionsThreadOverride()
{
    tQuestionsOfThread = FPrevious;
}

bool HasRightOrGranted(const TDataSnapSessionPtr& session, TRightRequest request)
{
    if (!session)
        return false;
    if (TAccessRight(session).HasRight(request.ID, request.Action))
        return true;
    // The request is this function's own copy, so the caller's keeps its user as it was.
    request.User = session->User();
    return TQuestions::Current()->ShowForm(QString::fromLatin1(kGrantRightForm), std::make_shared<TElement<TRightRequest>>(request));
}

bool NotDeniedOrGranted(const TDataSnapSessionPtr& session, TRightRequest request)
{
    if (!session)
        return false;
    if (!TAccessRight(session).IsDenied(request.ID))
        return true;
    request.User = session->User();
    return TQuestions::Current()->ShowForm(QString::fromLatin1(kGrantRightForm), std::make_shared<TElement<TRightRequest>>(request));
}
