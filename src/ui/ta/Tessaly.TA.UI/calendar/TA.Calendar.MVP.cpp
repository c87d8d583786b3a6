/*
 * Builds the schedule and location pages of one employee and year, each a host form with a grid
 * form set inside it. A static New creates host and presenter, Embed opens the form set on the
 * year's dates, and HandOver passes year, code and business object to the entry form by method
 * name. The host keeps its presenter alive, and closing the host first asks the entry form through
 * a callback. The schedule page also gets a row filter shared with its entry form; the location
 * page gets hooks that run after save, cancel and revert.
 */
#include "TA.Calendar.MVP.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QVBoxLayout>

#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "App.Command.h"
#include "DIY.Decorator.h"
#include "Report.FormSet.Screens.h"
#include "TA.Location.fm.h"
#include "TA.Setup.h"
#include "UI.ResStr.h"
#include "Values.h"

std::shared_ptr<TCalendarModel_Controller> TCalendarModel_Controller::New(TBOGridModel* model)
{
    auto controller = std::make_shared<TCalendarModel_Controller>();
    controller->SetModel(model);
    return controller;
}

// A filter already switched on is applied to the new model at once. A null model is accepted, and
// Apply then does nothing.
void TCalendarModel_Controller::SetModel(TBOGridModel* model)
{
    FModel = model;
    Apply();
}

void TCalendarModel_Controller::Filter(bool on)
{
    FOn = on;
    Apply();
}

// The old filter is removed first, so that switching off, or a model without a business object,
// leaves all rows visible. Refresh runs in either case.
void TCalendarModel_Controller::Apply()
{
    if (!FModel)
        return;
    FModel->SetRowFilter(nullptr);
    const IBOPtr& bo = FModel->BO();
    if (FOn && bo) {
        const IMemDataSetPtr rows = bo->DataStore()->Rows();
        // The filter holds its own reference to the rows and moves their current record on every
        // call, so code that reads the same data set must not count on its position after
        // filtering.
        FModel->SetRowFilter([rows](int source) {
            rows->SetRecNo(source);
            const TVariant type = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
            const TVariant session = rows->FieldByName(QStringLiteral("Session"))->AsVariant();
            // Hides a row only if its type is 3 and its session is null or empty. Type 3 with a
            // session stays, as do type 1 without a session and a row whose type is null.
            return !(!type.IsNull() && type.AsInteger() == 3 && (session.IsNull() || session.AsString().isEmpty()));
        });
    }
    FModel->Refresh();
}

// ---------------------------------------------------------------- host and view

TCalendarHostForm::TCalendarHostForm(int year, const QString& code, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CalendarHost"));
    setWindowTitle(Caption(year, code));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QString TCalendarHostForm::Caption(int year, const QString& code)
{
    return QStringLiteral("%1 - %2").arg(code).arg(year);
}

void TCalendarHostForm::closeEvent(QCloseEvent* event)
{
    // The callback decides: false keeps the form open. Without a callback the form closes freely.
    if (FCloseQuery && !FCloseQuery()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

TCalendarView::TCalendarView(TCalendarHostForm* form)
    : TMVPView(form)
    , FForm(form)
{
}

// Takes the callback off the form, so a form that outlives its view no longer calls it.
TCalendarView::~TCalendarView()
{
    if (FForm)
        FForm->SetCloseQuery(nullptr);
}

TCalendarHostForm* TCalendarView::Form() const
{
    return FForm;
}

void TCalendarView::Accept(const IInterfacePtr& visitor)
{
    if (const auto forms = std::dynamic_pointer_cast<IVisitor_Form>(visitor); forms && FForm)
        forms->VisitForm(FForm);
}

// ---------------------------------------------------------------- location page

void TLocationAfterExecute::operator()(const QString&, bool done) const
{
    // A command that did not complete leaves the location data untouched by the hook, and so does
    // a form set that is gone.
    if (!done || !FSet)
        return;
    if (const auto bo = std::dynamic_pointer_cast<IBO_TA_Location>(FSet->BO()))
        Run(*bo);
}

namespace {
// The host form of the year and code with its presenter, which it keeps.
template <class P>
std::shared_ptr<P> NewCalendarPage(int year, const QString& code, QWidget* parent)
{
    // The presenter is stored in the host because the New functions return only the host pointer;
    // without that reference the presenter would be destroyed on return.
    auto* host = new TCalendarHostForm(year, code, parent);
    auto presenter = std::make_shared<P>(TCalendarModel::New(year, code), host);
    host->SetPresenter(presenter);
    return presenter;
}
} // namespace

// The base class is initialised before the member, so the model is copied into it first and only
// then moved.
TCalendarPresenter::TCalendarPresenter(TCalendarModelPtr model, TCalendarHostForm* form)
    : TMVPPresenter(model, std::make_shared<TCalendarView>(form))
    , FCalendarModel(std::move(model))
{
}

TCalendarHostForm* TCalendarPresenter::Host() const
{
    // The cast holds because the constructor accepts only a TCalendarHostForm for the view.
    return static_cast<TCalendarHostForm*>(GetView()->GetWidget());
}

QWidget* TCalendarPresenter::EntryForm() const
{
    return FSet ? FSet->MainForm() : nullptr;
}

// Must run before HandOver and before the form set is used, as it sets FSet and makes sure that an
// entry form exists.
void TCalendarPresenter::Embed(const TGridFormSetSetup& setup, IDataSnapBrokerPtr broker, const QString& name)
{
    TCalendarHostForm* host = Host();
    const int year = FCalendarModel->GetYear();
    auto* set = new TGridFormSet(setup, std::move(broker), host);
    set->setObjectName(name);
    FSet = set;
    host->layout()->addWidget(set);
    // Both ends are bound to the year: for 2024 the rows asked for run from 1 January to 31
    // December 2024.
    set->Open({ { QStringLiteral("Employee"), TValueString::New(FCalendarModel->GetCode()) },
        { QStringLiteral("DateFrom"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)) },
        { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDate(year, 12, 31)) } });
    QWidget* form = set->MainForm();
    // The form is known only after Open. Raising here spares the later steps a null check.
    if (!form)
        throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { set->Setup().FormID }));
    // The guarded pointer turns null when the entry form is deleted, and the host may then close.
    // Otherwise the entry form's own close decides.
    host->SetCloseQuery([form = QPointer<QWidget>(form)] { return !form || form->close(); });
}

void TCalendarPresenter::HandOver()
{
    // The entry form is given what it shows by name: any form the package
    // serves under the ID takes them.
    QWidget* form = EntryForm();
    QMetaObject::invokeMethod(form, "SetYear", Q_ARG(int, FCalendarModel->GetYear()));
    QMetaObject::invokeMethod(form, "SetCode", Q_ARG(QString, FCalendarModel->GetCode()));
    QMetaObject::invokeMethod(form, "SetBO", Q_ARG(IBOPtr, FSet->BO()));
}

TCalendarHostForm* TSchedulePresenter::New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent)
{
    const auto presenter = NewCalendarPage<TSchedulePresenter>(year, code, parent);
    presenter->Embed(TSetup_TA::NewWorkCalendar(), std::move(broker), QStringLiteral("ScheduleFormSet"));
    TGridFormSet* set = presenter->FormSet();
    // A schedule's days come from the engine: none is added or deleted by
    // hand.
    set->SetOffered(QLatin1String(TEntryFormSet::Insert), false);
    set->SetOffered(QLatin1String(TEntryFormSet::Delete), false);
    presenter->FController = TCalendarModel_Controller::New(set->Model());
    // The filter is on before the entry form receives the controller, which can then switch it
    // through the same object.
    presenter->FController->Filter(true);
    presenter->HandOver();
    QMetaObject::invokeMethod(presenter->EntryForm(), "SetController", Q_ARG(TCalendarModel_ControllerPtr, presenter->FController));
    return presenter->Host();
}

TCalendarHostForm* TLocationPresenter::New(int year, const QString& code, IDataSnapBrokerPtr broker, QWidget* parent)
{
    const auto presenter = NewCalendarPage<TLocationPresenter>(year, code, parent);
    presenter->Embed(TSetup_TA::NewWorkLocation(), std::move(broker), QStringLiteral("LocationFormSet"));
    presenter->HandOver();
    TGridFormSet* set = presenter->FormSet();
    const std::pair<const char*, std::shared_ptr<TLocationAfterExecute>> hooks[] = {
        { TEntryFormSet::Save, std::make_shared<TCommand_Save_AfterExecute>(set) },
        { TEntryFormSet::Cancel, std::make_shared<TCommand_Cancel_AfterExecute>(set) },
        { TGridFormSet::Revert, std::make_shared<TCommand_Revert_AfterExecute>(set) },
    };
    // Each callback copies the shared pointer, so the hooks outlive the local array.
    for (const auto& [command, hook] : hooks)
        set->AddAfterExecute(QLatin1String(command), [hook = hook](const QString& c, bool done) { (*hook)(c, done); });
    return presenter->Host();
}
