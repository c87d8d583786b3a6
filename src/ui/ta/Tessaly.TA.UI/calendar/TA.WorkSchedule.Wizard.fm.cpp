/*
 * Collects a rule for rest days and a rule for work sessions on two pages, then turns each into a
 * processor run over the chosen employees. The combo boxes pick the kind of rule and switch a
 * stack of matching input pages; Process validates both pages together, runs the rest-day and
 * work-schedule generators inside one write, then reports the outcome and offers the conflicts.
 * The work processor lives in a member because the report and the conflicts step read it after the
 * write has ended. SetYear and SetEmployees must be called before Process, since both generators
 * depend on them.
 */
#include "TA.WorkSchedule.Wizard.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.YearNavigator.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Calendar.DB.h"
#include "TA.Calendar.Tools.h"
#include "UI.Icons.h"

// --- The wizard --------------------------------------------------------------------

TfmWorkScheduleWizard::TfmWorkScheduleWizard(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmWorkScheduleWizard"));
    setWindowTitle(QStringLiteral("Wizard"));
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    FRestOption = new QRadioButton(QStringLiteral("Rest Day"), this);
    FRestOption->setObjectName(QStringLiteral("rbRestDay"));
    FRestOption->setChecked(true);
    FWorkOption = new QRadioButton(QStringLiteral("Work Schedule"), this);
    FWorkOption->setObjectName(QStringLiteral("rbWorkSchedule"));
    options->addWidget(FRestOption);
    options->addWidget(FWorkOption);
    options->addStretch(1);
    body->addLayout(options);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("pcWizard"));
    body->addWidget(FPages, 1);
    outer->addLayout(body, 1);

    // Places a list on the page and also records it in FLists, which is where List looks a
    // rest-day list up by its object name. A list added without this would not be found when the
    // rest days are generated.
    const auto listBox = [this](QWidget* page, QGridLayout* grid, int column, const QString& caption, TTAScheduleList* list) {
        TTAScheduleList::AddBox(page, grid, column, caption, list);
        FLists.push_back(list);
    };

    // Rest Day page.
    auto* rest = new QWidget(FPages);
    auto* restLayout = new QVBoxLayout(rest);
    auto* restHead = new QFormLayout;
    FRestDayType = new QComboBox(rest);
    FRestDayType->setObjectName(QStringLiteral("edRestDayType"));
    FRestDayType->addItems({ LoadResString(rc_RestDay), LoadResString(rc_RestDay_SpecialRate_1), LoadResString(rc_RestDay_SpecialRate_2),
        LoadResString(rc_RestDay_SpecialRate_3) });
    restHead->addRow(QStringLiteral("Set"), FRestDayType);
    FRestKind = new QComboBox(rest);
    FRestKind->setObjectName(QStringLiteral("edRestSchedule"));
    FRestKind->addItems({ LoadResString(rc_SessionText), QStringLiteral("By Months"), QStringLiteral("Custom") });
    restHead->addRow(QStringLiteral("Schedule"), FRestKind);
    restLayout->addLayout(restHead);
    FRestKinds = new QStackedWidget(rest);
    // An empty page for kind 0. FRestKind's index is passed straight to this stack, so the pages
    // must be added in the order of the combo's items: nothing, months, custom dates.
    FRestKinds->addWidget(new QWidget(FRestKinds));
    auto* restMonths = new QWidget(FRestKinds);
    auto* restGrid = new QGridLayout(restMonths);
    listBox(restMonths, restGrid, 0, QStringLiteral("Months"), new TTAScheduleList(restMonths, QStringLiteral("rdMonths"), TTAScheduleList::Months(), false));
    listBox(restMonths, restGrid, 1, QStringLiteral("Weeks"), new TTAScheduleList(restMonths, QStringLiteral("rdWeeks"), TTAScheduleList::Numbers("Week ", 5), true));
    listBox(restMonths, restGrid, 2, QStringLiteral("Days"), new TTAScheduleList(restMonths, QStringLiteral("rdDays"), TTAScheduleList::Days(), false));
    FRestKinds->addWidget(restMonths);
    FRestCustom = new TTACustomDates(FRestKinds, { QStringLiteral("rdCalNav"), QStringLiteral("rdDates"), QStringLiteral("btnRestAdd"),
        QStringLiteral("btnRestDelete") }, QColor(0xff, 0x80, 0x00), QColor());
    FRestKinds->addWidget(FRestCustom);
    restLayout->addWidget(FRestKinds, 1);
    FRestReplace = new QCheckBox(QStringLiteral("Delete && Replace Schedule"), rest);
    FRestReplace->setObjectName(QStringLiteral("cbRestDeleteReplace"));
    FRestReplace->setChecked(true);
    restLayout->addWidget(FRestReplace);
    FPages->addWidget(rest);

    // Work Schedule page.
    auto* work = new QWidget(FPages);
    auto* workLayout = new QVBoxLayout(work);
    auto* workHead = new QFormLayout;
    FSession = new TLookupEdit(work);
    FSession->setObjectName(QStringLiteral("edSession"));
    FSession->setMinimumWidth(260);
    workHead->addRow(QStringLiteral("Session"), FSession);
    FWorkKind = new QComboBox(work);
    FWorkKind->setObjectName(QStringLiteral("edWorkSchedule"));
    FWorkKind->addItems(TTASchedulePatterns::Kinds(true));
    workHead->addRow(QStringLiteral("Schedule"), FWorkKind);
    workLayout->addLayout(workHead);
    FWorkKinds = new TTASchedulePatterns(work, true);
    workLayout->addWidget(FWorkKinds, 1);
    auto* workChecks = new QHBoxLayout;
    FSkipRestDay = new QCheckBox(QStringLiteral("Skip Rest Day"), work);
    FSkipRestDay->setObjectName(QStringLiteral("cbSkipRestDay"));
    FSkipRestDay->setChecked(true);
    FWorkReplace = new QCheckBox(QStringLiteral("Delete && Replace Schedule"), work);
    FWorkReplace->setObjectName(QStringLiteral("cbWorkDeleteReplace"));
    FWorkReplace->setChecked(true);
    workChecks->addWidget(FSkipRestDay);
    workChecks->addWidget(FWorkReplace);
    workChecks->addStretch(1);
    workLayout->addLayout(workChecks);
    FPages->addWidget(work);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    FPrevious = button("btnPrevious", "Previous");
    FNext = button("btnNext", "Next");
    FProcess = button("btnProcess", "Process");
    auto* cancel = button("btnCancel", "Cancel");
    outer->addLayout(buttons);

    // One handler serves both radio buttons, since checking either of them toggles this one: on
    // shows page 0, off shows page 1.
    connect(FRestOption, &QRadioButton::toggled, this, [this](bool on) { ShowPage(on ? 0 : 1); });
    connect(FPrevious, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(FNext, &QPushButton::clicked, this, [this] { ShowPage(1); });
    connect(FProcess, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Process(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FRestKind, &QComboBox::currentIndexChanged, FRestKinds, &QStackedWidget::setCurrentIndex);
    connect(FWorkKind, &QComboBox::currentIndexChanged, FWorkKinds, &QStackedWidget::setCurrentIndex);
    connect(FRestDayType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Orange for the rest day, red-orange for the special rates.
        FRestDayType->setStyleSheet(index == 0 ? QStringLiteral("color: #ff8000; font-weight: bold;") : QStringLiteral("color: #3c5fc0; font-weight: bold;"));
    });
    // The handler above runs only when the index changes, and the combo already stands at 0, so
    // the first colour has to be set by hand.
    FRestDayType->setStyleSheet(QStringLiteral("color: #ff8000; font-weight: bold;"));
    // The year's twelve months side by side want more room than a page of
    // lists: the dialog is sized for the custom dates.
    setMinimumSize(920, 600);
    resize(920, 600);
    // Brings the buttons in line with the first page, where Previous and Process are hidden.
    ShowPage(0);
}

// Defined here because the header only forward-declares TWorkSchedule_Processor, and the
// unique_ptr needs the complete type to delete it.
TfmWorkScheduleWizard::~TfmWorkScheduleWizard() = default;

TTACustomDates* TfmWorkScheduleWizard::Custom(int page) const
{
    return page == 0 ? FRestCustom : FWorkKinds->Custom();
}

// Passes the year to both date pickers as well, so that the dates picked and the days generated
// belong to the same year.
void TfmWorkScheduleWizard::SetYear(int value)
{
    FYear = value;
    FRestCustom->SetYear(value);
    FWorkKinds->SetYear(value);
    // The lookup is attached once, on the first call that finds a broker and the registered
    // lookup; later calls only reset the value.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && !FSession->Lookup() && TLookupFactory::IsRegistered(QStringLiteral("WorkSession.LP")))
        FSession->SetLookup(TLookupFactory::NewLP(QStringLiteral("WorkSession.LP")), broker);
    // The box starts at "To Assign", not at the default session.
    FSession->SetValue(QString());
    FSession->Combo()->setPlaceholderText(LoadResString(rc_SessionText));
}

void TfmWorkScheduleWizard::SetEmployees(const QStringList& value)
{
    FEmployees = value;
    FEmployees.sort();
}

void TfmWorkScheduleWizard::SetRestKind(int kind) { FRestKind->setCurrentIndex(kind); }
void TfmWorkScheduleWizard::SetWorkKind(int kind) { FWorkKind->setCurrentIndex(kind); }
void TfmWorkScheduleWizard::SetRestDayType(int index) { FRestDayType->setCurrentIndex(index); }
void TfmWorkScheduleWizard::SetSession(const QString& code) { FSession->SetValue(code); }

// Single place that switches pages, whether asked by the radio buttons, Previous and Next, or a
// caller. Process is visible only on page 1, so the user passes the work-schedule page before
// writing.
void TfmWorkScheduleWizard::ShowPage(int page)
{
    FPages->setCurrentIndex(page);
    {
        // Checking a radio button here would emit toggled, whose handler calls ShowPage again; the
        // blockers keep it to one pass.
        const QSignalBlocker a(FRestOption), b(FWorkOption);
        FRestOption->setChecked(page == 0);
        FWorkOption->setChecked(page == 1);
    }
    FPrevious->setVisible(page == 1);
    FNext->setVisible(page == 0);
    FProcess->setVisible(page == 1);
}

// The rest-day lists are searched first, then the work-schedule patterns, so a name used in both
// places would give the rest-day list.
TTAScheduleList* TfmWorkScheduleWizard::List(const QString& name) const
{
    for (TTAScheduleList* l : FLists)
        if (l->objectName() == name)
            return l;
    return FWorkKinds->List(name);
}

void TfmWorkScheduleWizard::AddEmptyDate(int page)
{
    Custom(page)->AddEmptyDate();
}

void TfmWorkScheduleWizard::AddDate(int page, TDateTime date)
{
    Custom(page)->AddDate(date);
}

void TfmWorkScheduleWizard::Process()
{
    // Every check before anything is written; a Process that would write
    // nothing says so and the wizard stays open.
    bool empty = false;
    // A session without any days to put it on is refused rather than ignored, even if rest days
    // were chosen on the other page.
    if (FWorkKind->currentIndex() == 0 && !FSession->Value().trimmed().isEmpty())
        RaiseResString(rc_WorkScheduleSessionWithoutDays, { FSession->Value().trimmed() });
    if (FWorkKind->currentIndex() == 0 && FRestKind->currentIndex() == 0)
        RaiseResString(rc_WorkScheduleNothingChosen);
    if (FWorkKind->currentIndex() != 0) {
        if (FSession->Value().trimmed().isEmpty())
            RaiseResString(rc_SelectASession);
        // Kind 4 is the custom dates. Dates is called only for its out parameter, and the comma
        // expression then tests it: one row without a date sets empty and stops the run.
        if (FWorkKind->currentIndex() == 4 && (FWorkKinds->Custom()->Dates(empty), empty))
            RaiseResString(rc_CalendarDateCannotBeEmpty);
    }
    if (FRestKind->currentIndex() == 2 && (FRestCustom->Dates(empty), empty))
        RaiseResString(rc_CalendarDateCannotBeEmpty);
    if (FRestKind->currentIndex() != 0 || FWorkKind->currentIndex() != 0) {
        const IDataSnapBrokerPtr broker = TAppSession::Broker();
        if (!broker)
            throw EUserError(QStringLiteral("No company is open"));
        // The rest days and the work schedule are one write.
        TTAScheduleRun(broker, FYear).AsOneWrite([this] {
            // Kind 0 skips its half, so rest days can be written without a work schedule and the
            // other way round. An exception from either generator leaves the lambda and ends the
            // shared write.
            if (FRestKind->currentIndex() != 0)
                GenerateRestDay();
            if (FWorkKind->currentIndex() != 0)
                GenerateWorkSchedule();
        });
        // What was written and what was not, and why; then the user's choice
        // of the conflicts, which waits for no open write.
        if (FWorkProcessor) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, WorkOutcome());
            TTAScheduleRun(broker, FYear).ResolveConflicts(*FWorkProcessor, this);
        }
    }
    // The answer of ResolveConflicts is not used: a user who declines to overwrite still closes
    // the wizard with OK, because the schedule itself is already written.
    accept();
}

// Gives the processor every day of the year as a rest day, narrows them with the chosen rule, then
// applies the result to each employee. The processor is local, since nothing about this run is
// reported afterwards.
void TfmWorkScheduleWizard::GenerateRestDay()
{
    // Maps the combo's index to the day type code, so its order must follow the items added to
    // FRestDayType: index 0 gives 1 and index 2 gives 5. The clamp turns -1, a combo with no
    // current item, into 0.
    const int dayTypes[] = { 1, 4, 5, 6 };
    const int dayType = dayTypes[std::clamp(FRestDayType->currentIndex(), 0, 3)];
    TWorkSchedule_Processor processor(FYear, std::make_shared<TTA_DBCalendarStore>(TAppSession::Broker()));
    processor.SetToday(TAppSession::WorkingDate());
    for (TDateTime d = TDateTime::EncodeDate(FYear, 1, 1); d <= TDateTime::EncodeDate(FYear, 12, 31); d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(dayType, QString()));
    bool empty = false;
    // Kind 0 does not reach this method, so the else branch stands for kind 2, the custom dates.
    if (FRestKind->currentIndex() == 1) {
        TWorkSchedule_MonthWeekDay s;
        s.SetMonths(List(QStringLiteral("rdMonths"))->Values());
        s.SetWeeksOfMonth(List(QStringLiteral("rdWeeks"))->Values());
        s.SetDaysOfWeek(List(QStringLiteral("rdDays"))->Values());
        processor.ProcessCalendarDates(QString(), s);
    } else {
        TWorkSchedule_Date s;
        // The out parameter needs no test here, because Process has already refused a custom list
        // with an empty row.
        s.SetDates(FRestCustom->Dates(empty));
        processor.ProcessCalendarDates(QString(), s);
    }
    const QString name = LoadResString(rc_RestDay);
    const bool replace = FRestReplace->isChecked();
    TTAScheduleRun run(TAppSession::Broker(), FYear);
    run.Run(processor, FEmployees, FormatResString(rc_GenerateSchedule, { name }),
        [&name](const QString& e) { return FormatResString(rc_GeneratingScheduleForEmployee, { name, e }); },
        [replace](TWorkSchedule_Processor& p, const QString&) { p.ProcessNoWorkSchedule(replace, false, true); });
}

void TfmWorkScheduleWizard::GenerateWorkSchedule()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // A new processor for each run, so the outcome and the conflicts read later belong to this run
    // alone.
    FWorkProcessor = std::make_unique<TWorkSchedule_Processor>(FYear, std::make_shared<TTA_DBCalendarStore>(broker));
    TWorkSchedule_Processor& processor = *FWorkProcessor;
    // Must come before GetDate is read below, as the working date decides which day the schedule
    // starts on.
    processor.SetToday(TAppSession::WorkingDate());
    // Starts at the processor's first date, not at 1 January as the rest days do. If GetDate gives
    // 15 June, only 15 June to 31 December are added and earlier days get no work schedule.
    for (TDateTime d = processor.GetDate(); d <= TDateTime::EncodeDate(FYear, 12, 31); d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(3, QString()));
    const std::unique_ptr<TWorkSchedule> schedule = FWorkKinds->Schedule();
    processor.ProcessCalendarDates(FSession->Value().trimmed(), *schedule);
    const QString name = TACalendarTools::DayTypeName(3);
    const bool skipRest = FSkipRestDay->isChecked();
    const bool replace = FWorkReplace->isChecked();
    TTAScheduleRun run(broker, FYear);
    run.Run(processor, FEmployees, FormatResString(rc_GenerateSchedule, { name }),
        [&name](const QString& e) { return FormatResString(rc_GeneratingScheduleForEmployee, { name, e }); },
        [skipRest, replace](TWorkSchedule_Processor& p, const QString&) { p.ProcessWorkSchedule(skipRest, replace, true); });
}

// Builds the message from the counters the processor kept during the run, so it is valid only
// after GenerateWorkSchedule has set FWorkProcessor.
QString TfmWorkScheduleWizard::WorkOutcome() const
{
    const TWorkSchedule_Processor::TOutcome& o = FWorkProcessor->Outcome();
    // The company's default session is no code a clerk reads.
    const QString session = FSession->Value().trimmed();
    QStringList lines { IsDefaultCode(session) ? FormatResString(rc_WorkScheduleWrittenOfDefaultSession, { FYear, o.Calendars, o.Written })
                                               : FormatResString(rc_WorkScheduleWritten, { FYear, session, o.Calendars, o.Written }) };
    const TDateTime first = FWorkProcessor->GetDate();
    // Explains the shortened range only when there is one: a first date of 1 January adds no line,
    // 15 June does.
    if (first > TDateTime::EncodeDate(FYear, 1, 1))
        lines << FormatResString(rc_WorkScheduleBeforeToday, { first.ToDate().toString(TDisplayFormat::Date()) });
    const std::pair<const TResStr*, int> kept[] = { { &rc_WorkScheduleRestDaysKept, o.RestDays }, { &rc_WorkScheduleHolidaysKept, o.Holidays },
        { &rc_WorkScheduleOwnSessionsKept, o.OwnSessions }, { &rc_WorkScheduleConflictsLeft, o.Conflicts } };
    // Reasons with a count of zero are left out: 3 rest days, 0 holidays, 0 own sessions and 1
    // conflict add two lines, in the order of the table.
    for (const auto& [message, count] : kept)
        if (count > 0)
            lines << FormatResString(*message, { count });
    return lines.join(QStringLiteral("\r\n"));
}
