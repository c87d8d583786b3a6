/*
 * Keeps a screen's commands and child presenters together and takes them apart in a fixed order.
 * AddCommand hands a command the presenter's proxy; from then on the command looks up presenter,
 * model and selection afresh at each call. Where a callback could change the list being walked,
 * the loop runs over a copy or over items already taken out of the list.
 */
#include "MVP.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

struct TMVPView::TGuard {
    QPointer<QWidget> Widget;
};

TMVPView::TMVPView(QWidget* widget)
    : FGuard(std::make_unique<TGuard>())
{
    FGuard->Widget = widget;
}

// Defined here because destroying the unique_ptr needs the complete TGuard, which the header only
// declares.
TMVPView::~TMVPView() = default;

QWidget* TMVPView::GetWidget() const
{
    return FGuard->Widget.data();
}

TMVPCommand::TMVPCommand(QString id, QString text, bool enabled)
    : FID(std::move(id))
    , FText(std::move(text))
    , FEnabled(enabled)
{
}

void TMVPCommand::SetText(const QString& text)
{
    // An unchanged text tells no listener, so one that writes the same value back starts no
    // endless round.
    if (text == FText)
        return;
    FText = text;
    Changed();
}

void TMVPCommand::SetEnabled(bool enabled)
{
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    Changed();
}

void TMVPCommand::Execute()
{
    if (!FEnabled)
        return;
    // Held for the run: the command may close the screen that owns it.
    auto keep = weak_from_this().lock();
    DoExecute();
}

IMVPPresenterPtr TMVPCommand::GetPresenter() const
{
    if (!FPresenter)
        return nullptr;
    return Supports<IMVPPresenter>(FPresenter->GetTarget());
}

IInterfacePtr TMVPCommand::GetSelection() const
{
    auto presenter = GetPresenter();
    if (!presenter || !presenter->GetModel())
        return nullptr;
    return presenter->GetModel()->GetSelection();
}

int TMVPCommand::Subscribe(std::function<void()> onChange)
{
    // Tokens count 1, 2, 3 and are not reused, so a late Unsubscribe cannot remove somebody else's
    // listener.
    const int token = FNextToken++;
    FListeners.emplace_back(token, std::move(onChange));
    return token;
}

void TMVPCommand::Unsubscribe(int token)
{
    std::erase_if(FListeners, [token](const auto& l) { return l.first == token; });
}

void TMVPCommand::Changed()
{
    // A listener may unsubscribe while it runs.
    const auto listeners = FListeners;
    // The copy fixes the round: a listener removed during it is still called this once, and one
    // added waits for the next change.
    for (const auto& [token, fn] : listeners)
        if (fn)
            fn();
}

TCommand_Batch::TCommand_Batch(QString id, std::vector<IMVPCommandPtr> commands, QString text)
    : TMVPCommand(std::move(id), std::move(text))
    , FCommands(std::move(commands))
{
}

void TCommand_Batch::DoExecute()
{
    // Copied so that a step may add to this batch without upsetting the loop; the new command runs
    // from the next time.
    const auto commands = FCommands;
    for (const auto& c : commands)
        if (c)
            c->Execute();
}

template <class T>
class TMVPListOf : public TInterfacedObject, public virtual IMVPList<T> {
public:
    int Add(const std::shared_ptr<T>& item) override
    {
        FItems.push_back(item);
        return int(FItems.size()) - 1;
    }
    int Count() const override { return int(FItems.size()); }
    std::shared_ptr<T> Item(int index) const override
    {
        if (index < 0 || index >= Count())
            throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
        return FItems[size_t(index)];
    }
    void Delete(int index) override
    {
        // Called only for its range check, which throws before erase could get a bad iterator.
        Item(index);
        FItems.erase(FItems.begin() + index);
    }
    int IndexOf(const std::shared_ptr<T>& item) const override
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == item)
                return int(i);
        return -1;
    }
    std::vector<std::shared_ptr<T>> TakeAll()
    {
        auto items = std::move(FItems);
        FItems.clear();
        return items;
    }

private:
    std::vector<std::shared_ptr<T>> FItems;
};

class TMVPPresenter::TPresenterList : public TMVPListOf<IMVPPresenter> {};
class TMVPPresenter::TCommandList : public TMVPListOf<IMVPCommand> {};

TMVPPresenter::TMVPPresenter(IMVPModelPtr model, IMVPViewPtr view)
    : FModel(std::move(model))
    , FView(std::move(view))
    , FPresenters(std::make_shared<TPresenterList>())
    , FCommands(std::make_shared<TCommandList>())
{
}

TMVPPresenter::~TMVPPresenter() = default;

IMVPPresenterList& TMVPPresenter::GetPresenters()
{
    return *FPresenters;
}

IMVPCommandList& TMVPPresenter::GetCommands()
{
    return *FCommands;
}

IMVPCommandPtr TMVPPresenter::FindCommand(const QString& id) const
{
    for (int i = 0; i < FCommands->Count(); ++i)
        if (FCommands->Item(i)->GetID() == id)
            return FCommands->Item(i);
    return nullptr;
}

IProxyPtr TMVPPresenter::GetProxy()
{
    // Made on first demand, not in the constructor, since shared_from_this works only once a
    // shared_ptr owns the presenter.
    if (!FProxy)
        FProxy = TProxyObject::New(shared_from_this());
    return FProxy;
}

// Unlike GetCommands().Add, this also sets the proxy, without which a new command's GetPresenter
// and GetSelection answer nothing.
IMVPCommandPtr TMVPPresenter::AddCommand(const IMVPCommandPtr& command)
{
    command->SetPresenter(GetProxy());
    FCommands->Add(command);
    return command;
}

void TMVPPresenter::Close()
{
    if (FClosed)
        return;
    // Set before any clean-up, so a child or BeforeDestruction that calls Close again returns at
    // once.
    FClosed = true;
    // Children close last-made first, as they were stacked on this screen.
    auto children = FPresenters->TakeAll();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (*it)
            (*it)->Close();
    children.clear();
    FCommands->TakeAll();
    BeforeDestruction();
}
