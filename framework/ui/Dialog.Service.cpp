/*
 * Keeps one process-wide dialog service behind a mutex and routes notices, questions and errors to
 * it. Installing a service also hands it to TQuestions, so screens and rules share one handler.
 * With none installed, a silent service is created on first use and answers without a user. The
 * scripted service replays queued files and registered handlers while recording what was asked,
 * and a scope object swaps services and restores both handlers.
 */
#include "Dialog.Service.h"

#include <cstdio>
#include <mutex>

#include <QtWidgets/QDialog>

#include "DB.Connection.h"

namespace {

// Picks the most cautious button offered, testing No, then Cancel, then OK: a question with OK and
// Cancel gets Cancel, and OK is returned only where neither refusal is offered.
int DialogSafeAnswer(int buttons)
{
    if (buttons & qb_No)
        return qb_No;
    if (buttons & qb_Cancel)
        return qb_Cancel;
    if (buttons & qb_OK)
        return qb_OK;
    return qb_None;
}

class TSilentDialogs : public TInterfacedObject, public virtual IDialogService {
public:
    int Ask(TQuestionKind, const QString&, int buttons) override { return DialogSafeAnswer(buttons); }
    bool ShowForm(const QString&, const IInterfacePtr&) override { return false; }
    int Choose(const QString&, const QString&, const QStringList&) override { return -1; }
    void ShowMessage(TQuestionKind, const QString&) override {}
    QString ChooseFile(const QString&, const QString&, bool) override { return QString(); }
    bool ShowDialog(QDialog&) override { return false; }
};

struct TDialogSlot {
    std::mutex Lock;
    IDialogServicePtr Current;
};

TDialogSlot& DialogSlot()
{
    static TDialogSlot slot;
    return slot;
}

} // namespace

IDialogServicePtr TDialogs::Current()
{
    auto& slot = DialogSlot();
    std::lock_guard<std::mutex> guard(slot.Lock);
    // An empty slot is filled here under the lock, so callers get a non-null service even after
    // SetCurrent was given null.
    if (!slot.Current)
        slot.Current = std::make_shared<TSilentDialogs>();
    return slot.Current;
}

void TDialogs::SetCurrent(const IDialogServicePtr& service)
{
    {
        auto& slot = DialogSlot();
        std::lock_guard<std::mutex> guard(slot.Lock);
        // The lock covers only this assignment and is released before TQuestions is called.
        slot.Current = service;
    }
    TQuestions::SetCurrent(service);
}

void TDialogs::ShowException(const std::exception& e)
{
    if (dynamic_cast<const EAbort*>(&e))
        return;
    // The database's own words go to the log; the user reads the system's.
    if (auto db = dynamic_cast<const EDBError*>(&e); db && !db->EngineText().isEmpty() && db->EngineText() != db->Message())
        std::fprintf(stderr, "Database: %s\n", db->EngineText().toLocal8Bit().constData());
    if (auto ex = dynamic_cast<const Exception*>(&e))
        Current()->ShowMessage(TQuestionKind::Error, ex->Message());
    else
        Current()->ShowMessage(TQuestionKind::Error, QString::fromLocal8Bit(e.what()));
}

void TDialogs::Guard(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TScriptedDialogs::ShowMessage(TQuestionKind kind, const QString& text)
{
    Ask(kind, text, qb_OK);
}

void TScriptedDialogs::OnDialog(const QString& objectName, std::function<bool(QDialog&)> handler)
{
    FDialogHandlers.emplace_back(objectName, std::move(handler));
}

bool TScriptedDialogs::ShowDialog(QDialog& dialog)
{
    const QString name = dialog.objectName();
    FDialogsShown << name;
    // Searched from the newest, so a later handler for the same name replaces an earlier one.
    for (auto it = FDialogHandlers.rbegin(); it != FDialogHandlers.rend(); ++it)
        if (it->first == name)
            return it->second(dialog);
    return false;
}

QString TScriptedDialogs::ChooseFile(const QString& caption, const QString&, bool)
{
    FFilesAsked.push_back(caption);
    if (FFiles.empty())
        return QString();
    QString path = FFiles.front();
    FFiles.pop_front();
    return path;
}

QString TScriptedDialogs::ChooseSaveFile(const QString& caption, const QString& filter, const QString& proposedName)
{
    FFilesProposed.push_back(proposedName);
    // Takes from the same file queue as an open question, and records the caption there too.
    return ChooseFile(caption, filter, true);
}

TDialogsOverride::TDialogsOverride(const IDialogServicePtr& service)
    : FPrevious(TDialogs::Current())
    , FPreviousQuestions(TQuestions::Current())
{
    TDialogs::SetCurrent(service);
}

TDialogsOverride::~TDialogsOverride()
{
    TDialogs::SetCurrent(FPrevious);
    // Must come last: the call above also sets the questions' handler, which may have differed
    // from the dialog service before.
    TQuestions::SetCurrent(FPreviousQuestions);
}
