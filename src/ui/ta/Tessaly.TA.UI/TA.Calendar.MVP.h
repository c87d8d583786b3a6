#pragma once
// What an employee's calendar page is made of: the model (the year and the
// employee the page shows), the controller of its grid, which hides work
// days without a session while its filter is on, the host form and view of
// a page, and the location page's presenter with its command hooks.

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "DataSnap.Session.h"
#include "MVP.h"
#include "TA.BO.Intf.h"

class TBOGridModel;
class TGridFormSet;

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
class TCalendarView : public TMVPView {
public:
    explicit TCalendarView(TCalendarHostForm* form);
    ~TCalendarView() override;
    TCalendarHostForm* Form() const;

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

// A traveller's places of one year as a page of the calendar screen: the
// host form with the work-location form set embedded, its entry form
// ("TA.Location") given the year, the code and the set's object by name,
// and the three hooks on the set's commands.
class TLocationPresenter : public TMVPPresenter {
public:
    TLocationPresenter(TCalendarModelPtr model, TCalendarHostForm* form);
    // The page; it keeps its presenter.
    static TCalendarHostForm* New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent = nullptr);
    const TCalendarModelPtr& CalendarModel() const { return FCalendarModel; }
    TGridFormSet* FormSet() const { return FSet; }

private:
    TCalendarModelPtr FCalendarModel;
    QPointer<TGridFormSet> FSet;
};
