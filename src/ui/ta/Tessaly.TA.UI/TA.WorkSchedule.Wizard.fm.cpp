/*
 * Lets the user generate rest days and a work schedule over one calendar year for a set of
 * employees. The caller sets the year and the employees first; the user then picks, on two pages,
 * a kind of schedule and its months, weeks, days or custom dates. The check lists turn their ticks
 * into number lists, the custom pages turn table rows into dates, and both feed schedule objects
 * that a processor applies. Nothing is written until Process, which checks both pages, runs the
 * rest days and then the work schedule in one transaction, and resolves conflicts after the
 * commit. The combo indexes tie it together: they select the visible page, the checks and the
 * schedule built.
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

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Grid.YearNavigator.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Calendar.DB.h"
#include "TA.Calendar.Tools.h"
#include "UI.Icons.h"

namespace {
// The names are English whatever the user's locale, and in calendar order, so that a month's row
// in the check list is its number: January is row 1 because the list puts "All" at row 0.
QStringList WizardMonths()
{
    QStringList m;
    for (int i = 1; i <= 12; ++i)
        m << QLocale(QLocale::English).standaloneMonthName(i);
    return m;
}
// Monday comes first, so a check list built from these gives Monday as 1 and Sunday as 7.
// Reordering the names would change the numbers handed to the schedules.
QStringList WizardDays()
{
    return { QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday"), QStringLiteral("Sunday") };
}
// Counts from 1, so the text's number equals its row in the check list: "Week " with 5 gives "Week
// 1" to "Week 5", and an empty prefix with 31 gives "1" to "31".
QStringList WizardNumbers(const char* prefix, int count)
{
    QStringList n;
    for (int i = 1; i <= count; ++i)
        n << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return n;
}
// A missing item, a blank cell and a text that is not a real dd/MM/yyyy date all give the null
// date, so callers test IsNull instead of parsing again. For example 31/02/2024 gives null.
TDateTime WizardDateOf(const QTableWidgetItem* item)
{
    const QDate d = item ? QDate::fromString(item->text().trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
    return d.isValid() ? TDateTime::EncodeDate(d.year(), d.month(), d.day()) : TDateTime();
}
} // namespace

// --- The check lists -------------------------------------------------------------

TTAScheduleList::TTAScheduleList(QWidget* parent, const QString& name, const QStringList& items, bool lastItem)
    : QListWidget(parent)
    , FLast(lastItem)
{
    setObjectName(name);
    // Row 0 is "All", so the items start at row 1 and their rows can serve as their values.
    // "Last", when asked for, has to stay the final row, since Values finds it by position.
    QStringList all { QStringLiteral("All") };
    all << items;
    if (lastItem)
        all << QStringLiteral("Last");
    for (const QString& text : all) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The boxes are ticked before itemChanged is connected, so filling the list does not run
        // Clicked on a half built list or on a summary label that does not exist yet.
        item->setCheckState(Qt::Checked);
    }
    FSummary = new QLabel(parent);
    FSummary->setObjectName(name + QStringLiteral("Summary"));
    FSummary->setText(Summary());
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { Clicked(item); });
}

// Keeps "All" in step with the items: ticking or clearing it does the same to each item, clearing
// an item clears it, and ticking the last clear item ticks it again.
void TTAScheduleList::Clicked(QListWidgetItem* item)
{
    // Each setCheckState below raises itemChanged again and would come back here; the flag lets
    // only the outermost change do the work.
    if (FQuiet)
        return;
    FQuiet = true;
    const int index = row(item);
    if (index == 0) {
        for (int i = 1; i < count(); ++i)
            this->item(i)->setCheckState(item->checkState());
    } else if (item->checkState() != Qt::Checked) {
        this->item(0)->setCheckState(Qt::Unchecked);
    }
    // Row 0 is left out of the count, so all are ticked when the count equals count() - 1. A list
    // of 12 months has 13 rows and needs 12 ticks.
    int checked = 0;
    for (int i = 1; i < count(); ++i)
        checked += this->item(i)->checkState() == Qt::Checked;
    if (checked == count() - 1)
        this->item(0)->setCheckState(Qt::Checked);
    FQuiet = false;
    FSummary->setText(Summary());
}

// The change goes through itemChanged, so "All" and the summary follow as they do on a click, and
// index 0 sets the whole list. The index is a row of the list and must exist, as it is not
// checked.
void TTAScheduleList::SetChecked(int index, bool on)
{
    item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QString TTAScheduleList::Summary() const
{
    int checked = 0;
    for (int i = 1; i < count(); ++i)
        checked += item(i)->checkState() == Qt::Checked;
    return checked == count() - 1 ? QStringLiteral("All Selected") : QStringLiteral("%1 Selected").arg(checked);
}

// The ticked rows as numbers, "All" left out. "Last" gives 99 in place of its row: with five weeks
// it sits at row 6, and ticking Week 2 and Last gives 2 and 99. With nothing ticked the result is
// empty.
std::vector<int> TTAScheduleList::Values() const
{
    std::vector<int> values;
    for (int i = 1; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            values.push_back(FLast && i == count() - 1 ? 99 : i);
    return values;
}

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

    // Puts a list and its summary label in a captioned box, moving both from the page to the box,
    // and records the list in FLists. List searches only there, so a list added without this
    // helper would not be found.
    const auto listBox = [this](QWidget* page, QGridLayout* grid, int column, const QString& caption, TTAScheduleList* list) {
        auto* box = new QGroupBox(caption, page);
        auto* l = new QVBoxLayout(box);
        l->addWidget(list->SummaryLabel());
        l->addWidget(list);
        list->setParent(box);
        list->SummaryLabel()->setParent(box);
        grid->addWidget(box, 0, column);
        FLists.push_back(list);
    };

    // Rest Day page.
    auto* rest = new QWidget(FPages);
    auto* restLayout = new QVBoxLayout(rest);
    auto* restHead = new QFormLayout;
    // The order of these texts must match the dayTypes array in GenerateRestDay, which turns the
    // combo's index into a day type.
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
    // The pages stand in the order of the combo's entries, because the combo's index is passed
    // straight to setCurrentIndex: a blank page for 0, the months for 1, the custom dates for 2.
    // Process and GenerateRestDay test the same numbers.
    FRestKinds = new QStackedWidget(rest);
    FRestKinds->addWidget(new QWidget(FRestKinds));
    auto* restMonths = new QWidget(FRestKinds);
    auto* restGrid = new QGridLayout(restMonths);
    listBox(restMonths, restGrid, 0, QStringLiteral("Months"), new TTAScheduleList(restMonths, QStringLiteral("rdMonths"), WizardMonths(), false));
    listBox(restMonths, restGrid, 1, QStringLiteral("Weeks"), new TTAScheduleList(restMonths, QStringLiteral("rdWeeks"), WizardNumbers("Week ", 5), true));
    listBox(restMonths, restGrid, 2, QStringLiteral("Days"), new TTAScheduleList(restMonths, QStringLiteral("rdDays"), WizardDays(), false));
    FRestKinds->addWidget(restMonths);
    FRestKinds->addWidget(NewCustomPage(0));
    restLayout->addWidget(FRestKinds, 1);
    // The doubled ampersand shows as one; a single one would be taken as a shortcut key marker.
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
    FWorkKind->addItems(
        { LoadResString(rc_SessionText), QStringLiteral("By Months"), QStringLiteral("By Days of Month"), QStringLiteral("By Weeks"), QStringLiteral("Custom") });
    workHead->addRow(QStringLiteral("Schedule"), FWorkKind);
    workLayout->addLayout(workHead);
    // The same pairing as on the rest day page, with five entries: 0 blank, 1 by months, 2 by days
    // of month, 3 by weeks, 4 custom. A new kind needs its page here, its entry in the combo and
    // its case in WorkSchedule at the same position.
    FWorkKinds = new QStackedWidget(work);
    FWorkKinds->addWidget(new QWidget(FWorkKinds));
    auto* byMonths = new QWidget(FWorkKinds);
    auto* byMonthsGrid = new QGridLayout(byMonths);
    listBox(byMonths, byMonthsGrid, 0, QStringLiteral("Months"), new TTAScheduleList(byMonths, QStringLiteral("wsMonths"), WizardMonths(), false));
    listBox(byMonths, byMonthsGrid, 1, QStringLiteral("Weeks"), new TTAScheduleList(byMonths, QStringLiteral("wsWeeks"), WizardNumbers("Week ", 5), true));
    listBox(byMonths, byMonthsGrid, 2, QStringLiteral("Days"), new TTAScheduleList(byMonths, QStringLiteral("wsDays"), WizardDays(), false));
    FWorkKinds->addWidget(byMonths);
    auto* byDays = new QWidget(FWorkKinds);
    auto* byDaysGrid = new QGridLayout(byDays);
    listBox(byDays, byDaysGrid, 0, QStringLiteral("Months"), new TTAScheduleList(byDays, QStringLiteral("wdMonths"), WizardMonths(), false));
    listBox(byDays, byDaysGrid, 1, QStringLiteral("Days of Months"),
        new TTAScheduleList(byDays, QStringLiteral("wdDaysOfMonths"), WizardNumbers("", 31), true));
    FWorkKinds->addWidget(byDays);
    auto* byWeeks = new QWidget(FWorkKinds);
    auto* byWeeksGrid = new QGridLayout(byWeeks);
    listBox(byWeeks, byWeeksGrid, 0, QStringLiteral("Week of Year"),
        new TTAScheduleList(byWeeks, QStringLiteral("wwWeeksOfYear"), WizardNumbers("", 53), true));
    listBox(byWeeks, byWeeksGrid, 1, QStringLiteral("Days"), new TTAScheduleList(byWeeks, QStringLiteral("wwDays"), WizardDays(), false));
    FWorkKinds->addWidget(byWeeks);
    FWorkKinds->addWidget(NewCustomPage(1));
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

    // The two radio buttons share a parent and so exclude each other; a click on either toggles
    // this one, and one connection serves both.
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
    // The combo was filled before its signal was connected, so the first entry gets its style
    // here.
    FRestDayType->setStyleSheet(QStringLiteral("color: #ff8000; font-weight: bold;"));
    // The year's twelve months side by side want more room than a page of
    // lists: the dialog is sized for the custom dates.
    setMinimumSize(920, 600);
    resize(920, 600);
    // Comes last because ShowPage hides and shows the Previous, Next and Process buttons, which
    // must exist by then.
    ShowPage(0);
}

TfmWorkScheduleWizard::~TfmWorkScheduleWizard() = default;

// Builds the year navigator and date table for page 0, rest days, or page 1, work schedule. The
// table is the only store of the chosen dates: the navigator adds to it and reads it back when
// painting, so a change to the rows must be followed by an update of the navigator.
QWidget* TfmWorkScheduleWizard::NewCustomPage(int page)
{
    auto* custom = new QWidget(this);
    auto* layout = new QHBoxLayout(custom);
    auto* navigator = new TGridYearNavigator(custom);
    navigator->setObjectName(page == 0 ? QStringLiteral("rdCalNav") : QStringLiteral("wsCalNav"));
    FNavigator[page] = navigator;
    layout->addWidget(navigator, 1);
    auto* side = new QVBoxLayout;
    auto* dates = new QTableWidget(0, 1, custom);
    dates->setObjectName(page == 0 ? QStringLiteral("rdDates") : QStringLiteral("wsDates"));
    dates->setHorizontalHeaderLabels({ QStringLiteral("Date") });
    dates->horizontalHeader()->setStretchLastSection(true);
    dates->setMaximumWidth(150);
    FDates[page] = dates;
    side->addWidget(dates, 1);
    auto* tools = new QHBoxLayout;
    auto* add = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.AddRow")), QString(), custom);
    add->setObjectName(page == 0 ? QStringLiteral("btnRestAdd") : QStringLiteral("btnWorkAdd"));
    add->setToolTip(QStringLiteral("Add a date"));
    auto* remove = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.DeleteRow")), QString(), custom);
    remove->setObjectName(page == 0 ? QStringLiteral("btnRestDelete") : QStringLiteral("btnWorkDelete"));
    remove->setToolTip(QStringLiteral("Delete the date"));
    tools->addWidget(add);
    tools->addWidget(remove);
    side->addLayout(tools);
    layout->addLayout(side);
    connect(add, &QPushButton::clicked, this, [this, page] { AddEmptyDate(page); });
    connect(remove, &QPushButton::clicked, this, [this, page, dates] {
        if (dates->currentRow() >= 0)
            dates->removeRow(dates->currentRow());
        // Removing a row raises no itemChanged, so the removed day would stay coloured without
        // this.
        FNavigator[page]->update();
    });
    connect(navigator, &TGridYearNavigator::DaysClicked, this, [this, page, navigator] {
        TDialogs::Guard([this, page, navigator] {
            bool empty = false;
            const std::vector<TDateTime> have = CustomDates(page, empty);
            // Picked days outside the wizard's year, or already in the table, are passed over
            // silently, unlike typed dates, which raise an error. The table is read once before
            // the loop.
            for (const TDateTime d : navigator->SelectedDays())
                if (d.Year() == FYear && std::find(have.begin(), have.end(), d.DateOnly()) == have.end())
                    AddDate(page, d.DateOnly());
            navigator->ClearSelection();
        });
    });
    connect(dates, &QTableWidget::itemChanged, this, [this, page, dates](QTableWidgetItem* item) {
        TDialogs::Guard([this, page, dates, item] {
            const TDateTime d = WizardDateOf(item);
            // A blank cell is let through here, so that a row can be filled in later; Process
            // refuses it if it is still blank then.
            if (item->text().trimmed().isEmpty())
                return;
            if (d.IsNull() || d.Year() != FYear) {
                // Without the blocker, clearing the text would raise itemChanged and enter this
                // handler again. The cell is cleared before the error is raised, so the refused
                // date does not stay in the table: in a wizard for 2024, 31/12/2023 is wiped.
                const QSignalBlocker quiet(dates);
                item->setText(QString());
                RaiseResString(rc_CalendarDateMustBeWithinYear, { FYear });
            }
            // Compares the parsed dates and skips the edited cell itself, which would otherwise
            // count as its own duplicate. Blank rows parse to null and cannot match, as the date
            // is known to be valid here.
            for (int r = 0; r < dates->rowCount(); ++r)
                if (dates->item(r, 0) != item && WizardDateOf(dates->item(r, 0)) == d) {
                    const QSignalBlocker quiet(dates);
                    item->setText(QString());
                    RaiseResString(rc_DuplicateDateIsNotAllowed);
                }
            FNavigator[page]->update();
        });
    });
    // Runs for a day being painted and rebuilds the list from the table each time, so there is no
    // copy of the dates to keep in step. It returns true only when it has set a colour.
    navigator->SetDayPainter([this, page](TDateTime day, TGridCellStyle& style) {
        bool empty = false;
        const std::vector<TDateTime> have = CustomDates(page, empty);
        if (std::find(have.begin(), have.end(), day.DateOnly()) == have.end())
            return false;
        if (page == 0) {
            style.Foreground = QColor(0xff, 0x80, 0x00);
        } else {
            style.Foreground = Qt::white;
            style.Background = QColor(0x00, 0x80, 0x00);
        }
        return true;
    });
    return custom;
}

// Must be called before Process, since FYear bounds the dates generated and accepted. It also
// clears the session, so a call to SetSession has to come after it.
void TfmWorkScheduleWizard::SetYear(int value)
{
    FYear = value;
    for (TGridYearNavigator* n : FNavigator) {
        n->SetYear(value);
        n->ClearSelection();
    }
    // The lookup is attached once, and only when a company is open and the lookup is registered;
    // later calls keep the one already there.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker(); broker && !FSession->Lookup() && TLookupFactory::IsRegistered(QStringLiteral("WorkSession.LP")))
        FSession->SetLookup(TLookupFactory::NewLP(QStringLiteral("WorkSession.LP")), broker);
    // The box starts at "To Assign", not at the default session.
    FSession->SetValue(QString());
    FSession->Combo()->setPlaceholderText(LoadResString(rc_SessionText));
}

void TfmWorkScheduleWizard::SetEmployees(const QStringList& value)
{
    FEmployees = value;
    // Sorting fixes the order in which the employees are handed to the run, whatever order the
    // caller had.
    FEmployees.sort();
}

void TfmWorkScheduleWizard::SetRestKind(int kind) { FRestKind->setCurrentIndex(kind); }
// Takes the combo's index, 0 for no work schedule up to 4 for custom dates; the page follows
// through the combo's signal, as if the user had chosen it.
void TfmWorkScheduleWizard::SetWorkKind(int kind) { FWorkKind->setCurrentIndex(kind); }
void TfmWorkScheduleWizard::SetRestDayType(int index) { FRestDayType->setCurrentIndex(index); }
void TfmWorkScheduleWizard::SetSession(const QString& code) { FSession->SetValue(code); }

void TfmWorkScheduleWizard::ShowPage(int page)
{
    FPages->setCurrentIndex(page);
    {
        // Setting the radio buttons would raise toggled, which calls ShowPage again; with both
        // blocked, Previous and Next can move the buttons without that loop.
        const QSignalBlocker a(FRestOption), b(FWorkOption);
        FRestOption->setChecked(page == 0);
        FWorkOption->setChecked(page == 1);
    }
    FPrevious->setVisible(page == 1);
    FNext->setVisible(page == 0);
    FProcess->setVisible(page == 1);
}

// Finds a list by the object name given in the constructor. An unknown name gives null, and the
// callers here use the result unchecked, so renaming a list means changing its name in the callers
// too.
TTAScheduleList* TfmWorkScheduleWizard::List(const QString& name) const
{
    for (TTAScheduleList* l : FLists)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

// The new row is selected and counts as empty in CustomDates until a date is typed, so with Custom
// chosen Process refuses to run while it is blank.
void TfmWorkScheduleWizard::AddEmptyDate(int page)
{
    QTableWidget* dates = FDates[page];
    const QSignalBlocker quiet(dates);
    dates->insertRow(dates->rowCount());
    dates->setItem(dates->rowCount() - 1, 0, new QTableWidgetItem());
    dates->setCurrentCell(dates->rowCount() - 1, 0);
}

void TfmWorkScheduleWizard::AddDate(int page, TDateTime date)
{
    QTableWidget* dates = FDates[page];
    dates->insertRow(dates->rowCount());
    // The check of a typed date runs on the item's change.
    dates->setItem(dates->rowCount() - 1, 0, new QTableWidgetItem(date.ToDate().toString(QStringLiteral("dd/MM/yyyy"))));
    dates->sortItems(0);
    FNavigator[page]->update();
}

// Reads the table into sorted dates, so the order of the rows does not matter to callers. A blank
// or unreadable row is left out and sets empty, which is reset on each call; a table with no rows
// gives no dates and leaves empty false.
std::vector<TDateTime> TfmWorkScheduleWizard::CustomDates(int page, bool& empty) const
{
    std::vector<TDateTime> out;
    empty = false;
    for (int r = 0; r < FDates[page]->rowCount(); ++r) {
        const TDateTime d = WizardDateOf(FDates[page]->item(r, 0));
        if (d.IsNull())
            empty = true;
        else
            out.push_back(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Builds the schedule for the chosen kind from the lists of that page. Process calls for it only
// when the kind is not 0, so the default case stands for the custom dates, and their empty flag
// can be ignored because Process has tested it already.
std::unique_ptr<TWorkSchedule> TfmWorkScheduleWizard::WorkSchedule() const
{
    bool empty = false;
    switch (FWorkKind->currentIndex()) {
    case 1: {
        auto s = std::make_unique<TWorkSchedule_MonthWeekDay>();
        s->SetMonths(List(QStringLiteral("wsMonths"))->Values());
        s->SetWeeksOfMonth(List(QStringLiteral("wsWeeks"))->Values());
        s->SetDaysOfWeek(List(QStringLiteral("wsDays"))->Values());
        return s;
    }
    case 2: {
        auto s = std::make_unique<TWorkSchedule_MonthDay>();
        s->SetMonths(List(QStringLiteral("wdMonths"))->Values());
        s->SetDaysOfMonths(List(QStringLiteral("wdDaysOfMonths"))->Values());
        return s;
    }
    case 3: {
        auto s = std::make_unique<TWorkSchedule_WeekDay>();
        s->SetWeeksOfYear(List(QStringLiteral("wwWeeksOfYear"))->Values());
        s->SetDaysOfWeek(List(QStringLiteral("wwDays"))->Values());
        return s;
    }
    default: {
        auto s = std::make_unique<TWorkSchedule_Date>();
        s->SetDates(CustomDates(1, empty));
        return s;
    }
    }
}

void TfmWorkScheduleWizard::Process()
{
    // Every check before anything is written.
    bool empty = false;
    if (FWorkKind->currentIndex() != 0) {
        if (FSession->Value().trimmed().isEmpty())
            RaiseResString(rc_SelectASession);
        // The comma expression calls CustomDates just to set the flag and then tests it. The dates
        // are looked at only when Custom is chosen, so a blank row left behind under another kind
        // does not block the run.
        if (FWorkKind->currentIndex() == 4 && (CustomDates(1, empty), empty))
            RaiseResString(rc_CalendarDateCannotBeEmpty);
    }
    if (FRestKind->currentIndex() == 2 && (CustomDates(0, empty), empty))
        RaiseResString(rc_CalendarDateCannotBeEmpty);
    // With both kinds at 0 there is nothing to generate: no company needs to be open, and the
    // dialog just closes as accepted.
    if (FRestKind->currentIndex() != 0 || FWorkKind->currentIndex() != 0) {
        const IDataSnapBrokerPtr broker = TAppSession::Broker();
        if (!broker)
            throw EUserError(QStringLiteral("No company is open"));
        // The rest days and the work schedule are one write.
        const IDBTransactionPtr transaction = broker->GetConnection()->StartTransaction();
        // Rest days go first, so that the work schedule, with its Skip Rest Day choice, runs after
        // them. An error in either leaves before Commit and before accept, so the dialog stays
        // open.
        if (FRestKind->currentIndex() != 0)
            GenerateRestDay();
        if (FWorkKind->currentIndex() != 0)
            GenerateWorkSchedule();
        transaction->Commit();
        // The user's choice of the conflicts waits for no open write.
        if (FWorkProcessor)
            TTAScheduleRun(broker, FYear).ResolveConflicts(*FWorkProcessor, this);
    }
    accept();
}

void TfmWorkScheduleWizard::GenerateRestDay()
{
    // The day types behind the combo's four entries: index 0 gives 1, index 2 gives 5. The clamp
    // turns -1, a combo with no choice, into the first entry.
    const int dayTypes[] = { 1, 4, 5, 6 };
    const int dayType = dayTypes[std::clamp(FRestDayType->currentIndex(), 0, 3)];
    TWorkSchedule_Processor processor(FYear, std::make_shared<TTA_DBCalendarStore>(TAppSession::Broker()));
    // Hands the processor each day of the year, both ends included, with the chosen day type and
    // no session, before the schedule is applied to pick among them.
    for (TDateTime d = TDateTime::EncodeDate(FYear, 1, 1); d <= TDateTime::EncodeDate(FYear, 12, 31); d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(dayType, QString()));
    bool empty = false;
    // Process calls this only for kinds 1 and 2, so the else branch is the custom dates, already
    // checked for blank rows.
    if (FRestKind->currentIndex() == 1) {
        TWorkSchedule_MonthWeekDay s;
        s.SetMonths(List(QStringLiteral("rdMonths"))->Values());
        s.SetWeeksOfMonth(List(QStringLiteral("rdWeeks"))->Values());
        s.SetDaysOfWeek(List(QStringLiteral("rdDays"))->Values());
        processor.ProcessCalendarDates(QString(), s);
    } else {
        TWorkSchedule_Date s;
        s.SetDates(CustomDates(0, empty));
        processor.ProcessCalendarDates(QString(), s);
    }
    const QString name = LoadResString(rc_RestDay);
    const bool replace = FRestReplace->isChecked();
    TTAScheduleRun run(TAppSession::Broker(), FYear);
    // The callbacks given to the run hold name by reference, so they must not be used after this
    // method returns. The replace choice is copied once and is the same for each employee.
    run.Run(processor, FEmployees, FormatResString(rc_GenerateSchedule, { name }),
        [&name](const QString& e) { return FormatResString(rc_GeneratingScheduleForEmployee, { name, e }); },
        [replace](TWorkSchedule_Processor& p, const QString&) { p.ProcessNoWorkSchedule(replace, false, true); });
}

void TfmWorkScheduleWizard::GenerateWorkSchedule()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Kept in a member, not a local as for the rest days, because Process hands it to
    // ResolveConflicts after the commit, when this method has returned.
    FWorkProcessor = std::make_unique<TWorkSchedule_Processor>(FYear, std::make_shared<TTA_DBCalendarStore>(broker));
    TWorkSchedule_Processor& processor = *FWorkProcessor;
    for (TDateTime d = processor.GetDate(); d <= TDateTime::EncodeDate(FYear, 12, 31); d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(3, QString()));
    const std::unique_ptr<TWorkSchedule> schedule = WorkSchedule();
    // The session code is trimmed in the same way as in the check in Process, so a code that
    // passed there is not blank here.
    processor.ProcessCalendarDates(FSession->Value().trimmed(), *schedule);
    const QString name = TACalendarTools::DayTypeName(3);
    const bool skipRest = FSkipRestDay->isChecked();
    const bool replace = FWorkReplace->isChecked();
    TTAScheduleRun run(broker, FYear);
    // Runs the one processor over the sorted employees; both check boxes are read before the run
    // starts, so each employee gets the same choices.
    run.Run(processor, FEmployees, FormatResString(rc_GenerateSchedule, { name }),
        [&name](const QString& e) { return FormatResString(rc_GeneratingScheduleForEmployee, { name, e }); },
        [skipRest, replace](TWorkSchedule_Processor& p, const QString&) { p.ProcessWorkSchedule(skipRest, replace, true); });
}

