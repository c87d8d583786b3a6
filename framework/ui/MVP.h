#pragma once
// Screens as model, view and presenter.
//
// A presenter is built from a model (what the screen shows: its selection,
// usually a document's client module) and a view (the widget that shows it).
// It owns its child presenters and its commands. Commands reach their
// presenter through a proxy that does not own it, so no reference cycle keeps
// a closed screen alive. Nothing here needs a QApplication: presenters and
// commands are tested without one; only views hold widgets.

#include <functional>
#include <vector>

#include "Intf.h"

class QWidget;

// A reference that does not own its target: the target, or nothing once it
// has gone.
class IProxy : public virtual IInterface {
public:
    virtual IInterfacePtr GetTarget() const = 0;
};
using IProxyPtr = std::shared_ptr<IProxy>;

class TProxyObject : public TInterfacedObject, public virtual IProxy {
public:
    explicit TProxyObject(const IInterfacePtr& target)
        : FTarget(target)
    {
    }
    static IProxyPtr New(const IInterfacePtr& target) { return std::make_shared<TProxyObject>(target); }
    IInterfacePtr GetTarget() const override { return FTarget.lock(); }

private:
    std::weak_ptr<IInterface> FTarget;
};

class IMVPModel : public virtual IInterface {
public:
    // What the screen shows (a document's client module, a record).
    virtual IInterfacePtr GetSelection() const = 0;
    virtual void SetSelection(const IInterfacePtr& selection) = 0;
};
using IMVPModelPtr = std::shared_ptr<IMVPModel>;

class TMVPModel : public TInterfacedObject, public virtual IMVPModel {
public:
    explicit TMVPModel(IInterfacePtr selection = nullptr)
        : FSelection(std::move(selection))
    {
    }
    static IMVPModelPtr New(IInterfacePtr selection = nullptr) { return std::make_shared<TMVPModel>(std::move(selection)); }
    IInterfacePtr GetSelection() const override { return FSelection; }
    void SetSelection(const IInterfacePtr& selection) override { FSelection = selection; }

private:
    IInterfacePtr FSelection;
};

class IMVPView : public virtual IInterface {
public:
    // The widget that shows the screen; nothing for a view without one (a
    // presenter tested without widgets) or once the widget was destroyed.
    virtual QWidget* GetWidget() const = 0;
};
using IMVPViewPtr = std::shared_ptr<IMVPView>;

// A view over a widget it does not own (the widget's parent or dock site
// does); it answers nothing once the widget was destroyed.
class TMVPView : public TInterfacedObject, public virtual IMVPView {
public:
    explicit TMVPView(QWidget* widget);
    ~TMVPView() override;
    static IMVPViewPtr New(QWidget* widget) { return std::make_shared<TMVPView>(widget); }
    QWidget* GetWidget() const override;

private:
    struct TGuard;
    std::unique_ptr<TGuard> FGuard;
};

class IMVPPresenter;
using IMVPPresenterPtr = std::shared_ptr<IMVPPresenter>;

class IMVPCommand : public virtual IInterface {
public:
    virtual QString GetID() const = 0;
    virtual QString GetText() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Runs the command when it is enabled; a disabled command does nothing.
    virtual void Execute() = 0;
    // The presenter the command belongs to (through its proxy), or nothing.
    virtual void SetPresenter(const IProxyPtr& presenter) = 0;
    virtual IMVPPresenterPtr GetPresenter() const = 0;
    // The selection of the presenter's model, or nothing.
    virtual IInterfacePtr GetSelection() const = 0;
    // Called after the text or the enabled state changed; the number given
    // back takes the listener away again.
    virtual int Subscribe(std::function<void()> onChange) = 0;
    virtual void Unsubscribe(int token) = 0;
};
using IMVPCommandPtr = std::shared_ptr<IMVPCommand>;

class TMVPCommand : public TInterfacedObject, public virtual IMVPCommand {
public:
    explicit TMVPCommand(QString id, QString text = QString(), bool enabled = true);

    QString GetID() const override { return FID; }
    QString GetText() const override { return FText; }
    void SetText(const QString& text);
    bool IsEnabled() const override { return FEnabled; }
    void SetEnabled(bool enabled) override;
    void Execute() override;
    void SetPresenter(const IProxyPtr& presenter) override { FPresenter = presenter; }
    IMVPPresenterPtr GetPresenter() const override;
    IInterfacePtr GetSelection() const override;
    int Subscribe(std::function<void()> onChange) override;
    void Unsubscribe(int token) override;

protected:
    virtual void DoExecute() {}
    void Changed();

private:
    QString FID;
    QString FText;
    bool FEnabled;
    IProxyPtr FPresenter;
    int FNextToken = 1;
    std::vector<std::pair<int, std::function<void()>>> FListeners;
};

// A command whose action is a function (small screens, tests).
class TMVPCommand_Proc : public TMVPCommand {
public:
    TMVPCommand_Proc(QString id, std::function<void()> proc, QString text = QString())
        : TMVPCommand(std::move(id), std::move(text))
        , FProc(std::move(proc))
    {
    }

protected:
    void DoExecute() override
    {
        if (FProc)
            FProc();
    }

private:
    std::function<void()> FProc;
};

// Runs its commands in order; a command that raises stops the rest and the
// error goes to the caller. Disabled commands of the batch are skipped.
class TCommand_Batch : public TMVPCommand {
public:
    explicit TCommand_Batch(QString id, std::vector<IMVPCommandPtr> commands = {}, QString text = QString());
    void Add(const IMVPCommandPtr& command) { FCommands.push_back(command); }
    int Count() const { return int(FCommands.size()); }

protected:
    void DoExecute() override;

private:
    std::vector<IMVPCommandPtr> FCommands;
};

// An ordered list of child presenters or commands.
template <class T>
class IMVPList : public virtual IInterface {
public:
    virtual int Add(const std::shared_ptr<T>& item) = 0;
    virtual int Count() const = 0;
    virtual std::shared_ptr<T> Item(int index) const = 0;
    virtual void Delete(int index) = 0;
    virtual int IndexOf(const std::shared_ptr<T>& item) const = 0;
};
using IMVPPresenterList = IMVPList<IMVPPresenter>;
using IMVPCommandList = IMVPList<IMVPCommand>;

class IMVPPresenter : public virtual IInterface {
public:
    virtual IMVPModelPtr GetModel() const = 0;
    virtual IMVPViewPtr GetView() const = 0;
    virtual IMVPPresenterList& GetPresenters() = 0;
    virtual IMVPCommandList& GetCommands() = 0;
    // The command of the ID among this presenter's commands, or nothing.
    virtual IMVPCommandPtr FindCommand(const QString& id) const = 0;
    // A reference to this presenter that does not keep it alive.
    virtual IProxyPtr GetProxy() = 0;
    // Closes the screen: the presenter's own clean-up (BeforeDestruction)
    // runs after its children were closed and its commands let go.
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;
};

class TMVPPresenter : public TInterfacedObjectEx, public virtual IMVPPresenter {
public:
    TMVPPresenter(IMVPModelPtr model, IMVPViewPtr view);
    ~TMVPPresenter() override;

    IMVPModelPtr GetModel() const override { return FModel; }
    IMVPViewPtr GetView() const override { return FView; }
    IMVPPresenterList& GetPresenters() override;
    IMVPCommandList& GetCommands() override;
    IMVPCommandPtr FindCommand(const QString& id) const override;
    IProxyPtr GetProxy() override;
    void Close() override;
    bool IsClosed() const override { return FClosed; }

    // Adds a command owned by this presenter and points it at the presenter.
    IMVPCommandPtr AddCommand(const IMVPCommandPtr& command);

protected:
    // The presenter's own clean-up; runs last in Close.
    virtual void BeforeDestruction() {}

private:
    class TPresenterList;
    class TCommandList;
    IMVPModelPtr FModel;
    IMVPViewPtr FView;
    std::shared_ptr<TPresenterList> FPresenters;
    std::shared_ptr<TCommandList> FCommands;
    IProxyPtr FProxy;
    bool FClosed = false;
};
