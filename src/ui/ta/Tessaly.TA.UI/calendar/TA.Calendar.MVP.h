#pragma once
// What an employee's calendar page is made of: the model (the year and the
// employee the page shows), the controller of its grid, which hides work
// days without a session while its filter is on, the host form and view of
// a page, and the location page's presenter with its command hooks.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "BO.h"
#include "DataSnap.Session.h"
#include "Element.h"
#include "MVP.h"
#include "TA.BO.Intf.h"

class TBOGridModel;
class TGridFormSet;
struct TGridFormSetSetup;

class TCalendarModel : public TMVPModel {
public:
    TCalendarModel(int year, QString code)
        : FYear(year)
        , FCode(std::move(code))
    {
    }
    static std::shared_ptr<TCalendarModel> New(int year, const QString& code) { return std::make_shared<TCalendarModel>(year, code); }
    int GetYear() const { return FYear; }
    const QString& GetCode() const { return FCode; }

private:
    int FYear;
    QString FCode;
};
using TCalendarModelPtr = std::shared_ptr<TCalendarModel>;

class TCalendarModel_Controller {
public:
    static std::shared_ptr<TCalendarModel_Controller> New(TBOGridModel* model);
    // The grid model the filter goes on (the form set makes a new one on a
    // save or a cancel); the filter's state carries over to it.
    void SetModel(TBOGridModel* model);
    TBOGridModel* GetModel() const { return FModel; }
    void Filter(bool on);
    bool Filtered() const { return FOn; }

private:
    void Apply();
    TBOGridModel* FModel = nullptr;
    bool FOn = false;
};
using TCalendarModel_ControllerPtr = std::shared_ptr<TCalendarModel_Controller>;
// What the presenters hand the entry forms by name.
Q_DECLARE_METATYPE(IBOPtr)
Q_DECLARE_METATYPE(TCalendarModel_ControllerPtr)

// The plain form a calendar page lives in, captioned "%s - %d" of the
// employee and the year (the page's key in the calendar screen's dock
// site). It keeps its presenter alive and may close only when the close
// query it was given allows it (the embedded form's own).
class TCalendarHostForm : public QWidget {
    Q_OBJECT
public:
    TCalendarHostForm(int year, const QString& code, QWidget* parent = nullptr);
    static QString Caption(int year, const QString& code);
    void SetCloseQuery(std::function<bool()> query) { FCloseQuery = std::move(query); }
    bool HasCloseQuery() const { return bool(FCloseQuery); }
    void SetPresenter(IMVPPresenterPtr presenter) { FPresenter = std::move(presenter); }
    const IMVPPresenterPtr& Presenter() const { return FPresenter; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> FCloseQuery;
    IMVPPresenterPtr FPresenter;
};

// The view of a calendar page over its host form; going, it takes the
// form's close query away (the form set it asked is gone with the view).
// A form visitor (a customisation item) is given the host form; another
// visitor is given nothing.
class TCalendarView : public TMVPView, public virtual IElement {
public:
    explicit TCalendarView(TCalendarHostForm* form);
    ~TCalendarView() override;
    TCalendarHostForm* Form() const;
    void Accept(const IInterfacePtr& visitor) override;

private:
    QPointer<TCalendarHostForm> FForm;
};

// After a command of the location page's form set, one call on the page's
// location object (the set's object of the moment: a cancel reads a new
// one). Each hook is one small class.
class TLocationAfterExecute {
public:
    explicit TLocationAfterExecute(TGridFormSet* set)
        : FSet(set)
    {
    }
    virtual ~TLocationAfterExecute() = default;
    void operator()(const QString& command, bool done) const;

protected:
    virtual void Run(IBO_TA_Location& bo) const = 0;

private:
    QPointer<TGridFormSet> FSet;
};

// "Command.Save": the saved rows become the baseline.
class TCommand_Save_AfterExecute final : public TLocationAfterExecute {
public:
    using TLocationAfterExecute::TLocationAfterExecute;

protected:
    void Run(IBO_TA_Location& bo) const override { bo.ResetOldItems(); }
};

// "Command.Cancel": the items back to the baseline, the observers told.
class TCommand_Cancel_AfterExecute final : public TLocationAfterExecute {
public:
    using TLocationAfterExecute::TLocationAfterExecute;

protected:
    void Run(IBO_TA_Location& bo) const override { bo.ResetItems(); }
};

// "Command.cds.Revert": the items rebuilt from the rows, the observers told.
class TCommand_Revert_AfterExecute final : public TLocationAfterExecute {
public:
    using TLocationAfterExecute::TLocationAfterExecute;

protected:
    void Run(IBO_TA_Location& bo) const override { bo.Revert(); }
};

// What both pages share: the host form over the model of year and code,
// with the entity's grid form set embedded (read for the employee and the
// year), its entry form given the year, the code and the set's object by
// name.
class TCalendarPresenter : public TMVPPresenter {
public:
    TCalendarPresenter(TCalendarModelPtr model, TCalendarHostForm* form);
    const TCalendarModelPtr& CalendarModel() const { return FCalendarModel; }
    TGridFormSet* FormSet() const { return FSet; }
    // The set's entry form (none once it has gone).
    QWidget* EntryForm() const;
    TCalendarHostForm* Host() const;

protected:
    // Embeds the entity's set in the host, read for the employee and the
    // year; the host closes when the set's entry form does.
    void Embed(const TGridFormSetSetup& setup, IDataSnapBrokerPtr broker, const QString& name);
    // SetYear, SetCode and SetBO on the entry form, by name.
    void HandOver();

private:
    TCalendarModelPtr FCalendarModel;
    QPointer<TGridFormSet> FSet;
};

// An employee's schedule of one year as a page of the calendar screen: the
// work-calendar form set (no rows added or deleted here) under the
// controller whose filter hides work days without a session; its entry
// form ("TA.Calendar") also gets the controller by name.
class TSchedulePresenter : public TCalendarPresenter {
public:
    using TCalendarPresenter::TCalendarPresenter;
    // The page; it keeps its presenter.
    static TCalendarHostForm* New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
    const TCalendarModel_ControllerPtr& Controller() const { return FController; }

private:
    TCalendarModel_ControllerPtr FController;
};

// A traveller's places of one year as a page of the calendar screen: the
// work-location form set, its entry form ("TA.Location"), and the three
// hooks on the set's commands.
class TLocationPresenter : public TCalendarPresenter {
public:
    using TCalendarPresenter::TCalendarPresenter;
    // The page; it keeps its presenter.
    static TCalendarHostForm* New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
};
