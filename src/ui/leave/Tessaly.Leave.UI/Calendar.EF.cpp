/*
 * Edits a calendar's holidays through two views of the same day rows, a grid and a year of months.
 * A change of mode or year ends in ShowDays, which binds the grid to the record's days and
 * collects their dates in a set; the painter of the months reads that set and not the rows.
 * Marking and importing change the rows while the form set is editing, then call ShowDays so that
 * both views agree again. The binder and the form set are handed in after construction, and until
 * then there are no days and nothing can be edited.
 */
#include "Calendar.EF.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "Country.State.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Holiday.Picker.h"
#include "Holiday.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.TA.h"
#include "UI.Icons.h"
#include "App.Session.h"

namespace {
// The DayType this form gives to the days it adds and the value its filter keeps. Rows of other
// kinds can lie in the same data set, hidden by that filter.
constexpr int kCalendarPublicHoliday = 2;
// The legend's style sheet spells out the same colour as rgb(255, 168, 181); change both together.
const QColor kCalendarHolidayBack(255, 168, 181);

// The day rows of every kind while the block runs (the client shows only
// the public holidays), as a click and an import see them.
class TCalendarDaysUnfiltered {
public:
    // Accepts a null days object or one without a data store: FRows is then null and the block
    // does nothing. Whether a filter was on is noted first, so that rows which were not filtered
    // do not get a filter at the end.
    explicit TCalendarDaysUnfiltered(const IBOPtr& days)
        : FRows(days && days->DataStore() ? days->DataStore()->Rows() : nullptr)
        , FWasFiltered(FRows && FRows->Filtered())
    {
        if (FWasFiltered)
            FRows->ClearFilter();
    }
    // Runs on an exception too, so a failed edit does not leave the hidden kinds showing. The
    // filter is built anew as DayType equal to the public holiday value, not restored from a copy:
    // if the client's filter changes, this one must follow.
    ~TCalendarDaysUnfiltered()
    {
        if (FWasFiltered)
            FRows->SetFilter(TMemFilter().Equal(QStringLiteral("DayType"), TVariant(kCalendarPublicHoliday)));
    }
    TCalendarDaysUnfiltered(const TCalendarDaysUnfiltered&) = delete;
    TCalendarDaysUnfiltered& operator=(const TCalendarDaysUnfiltered&) = delete;

private:
    IMemDataSetPtr FRows;
    bool FWasFiltered;
};

// Puts the days object on the row of the date; false when no row has it.
bool CalendarLocate(const IBOPtr& days, TDateTime day)
{
    // Moves the cursor, and callers rely on it: after true, Delete or Edit acts on the row found;
    // after false the cursor is past the last row. Whole days are compared, so a time of day in
    // either value does not matter, and rows without a date are passed over.
    const auto rows = IntfCast<IDataStoreController>(days);
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!days->IsNull(QStringLiteral("CalDay")) && days->GetFieldValue(QStringLiteral("CalDay")).AsDateTime().Days() == day.Days())
            return true;
    return false;
}

// Adds the row without looking for one on the same date; a caller that wants one row for a date
// has to call CalendarLocate first.
void CalendarAppendDay(const IBOPtr& days, TDateTime day, const QString& description)
{
    const auto rows = IntfCast<IDataStoreController>(days);
    rows->Append();
    days->SetFieldValue(QStringLiteral("DayType"), TVariant(kCalendarPublicHoliday));
    days->SetFieldValue(QStringLiteral("CalDay"), TVariant(day));
    // Cut to the provider's length, since the text may come from the holiday service or from a
    // resource.
    days->SetFieldValue(QStringLiteral("Description"), TVariant(description.left(THolidayProvider::DescriptionLength)));
    rows->Post();
}
} // namespace

// The signals that change data are connected near the end, after the year box has its first value,
// so SetYear does not run on a half-built form. The grid has no model until ShowDays finds a days
// object.
TEF_Calendar::TEF_Calendar(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("EF_Calendar"));
    setWindowTitle(QStringLiteral("Public Holiday Calendar"));
    auto* layout = new QHBoxLayout(this);
    auto* split = new QSplitter(this);
    split->setHandleWidth(8);
    layout->addWidget(split);

    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    auto* codeRow = new QHBoxLayout;
    FCode = new QLineEdit(left);
    FCode->setObjectName(QStringLiteral("dbedCode"));
    FCode->setMaxLength(20);
    FCode->setMaximumWidth(160);
    FActive = new QCheckBox(QStringLiteral("Active"), left);
    FActive->setObjectName(QStringLiteral("dbcbActive"));
    codeRow->addWidget(FCode);
    codeRow->addSpacing(12);
    codeRow->addWidget(FActive);
    codeRow->addStretch(1);
    form->addRow(QStringLiteral("Code"), codeRow);
    FDescription = new QLineEdit(left);
    FDescription->setObjectName(QStringLiteral("dbedDescription"));
    form->addRow(QStringLiteral("Description"), FDescription);
    leftLayout->addLayout(form);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addStretch(1);
    FDefault = new QPushButton(QStringLiteral("Set as Default"), left);
    FDefault->setObjectName(QStringLiteral("btnDefault"));
    FDefault->setCheckable(true);
    defaultRow->addWidget(FDefault);
    leftLayout->addLayout(defaultRow);
    FGrid = new TGridView(left);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetColumnsFitWidth(true);
    leftLayout->addWidget(FGrid, 1);
    split->addWidget(left);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    const auto toggle = [right](const char* name, const char* caption, const QColor& colour, const char* hint) {
        auto* b = new QToolButton(right);
        b->setObjectName(QLatin1String(name));
        b->setText(QLatin1String(caption));
        b->setToolTip(QLatin1String(hint));
        b->setCheckable(true);
        b->setMinimumSize(32, 28);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, colour);
        b->setPalette(p);
        return b;
    };
    FClear = toggle("btnClear", "C", QColor(110, 110, 110), "Clear the days selected");
    FPublic = toggle("btnPublic", "P", QColor(200, 0, 0), "Mark the days selected as public holidays");
    // Either may be down, or neither; not both.
    connect(FClear, &QToolButton::toggled, this, [this](bool on) {
        // Releasing the other button fires its own toggled signal with false, which just repaints,
        // so the two handlers do not call each other in a circle.
        if (on)
            FPublic->setChecked(false);
        // Days selected are painted as holidays while P is down, so a toggle changes the picture
        // even though no row has changed.
        FNav->update();
    });
    connect(FPublic, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            FClear->setChecked(false);
        FNav->update();
    });
    FYearBox = new QSpinBox(right);
    FYearBox->setObjectName(QStringLiteral("edCurrentYear"));
    FYearBox->setRange(1900, 2999);
    FYearBox->setValue(TAppSession::WorkingDate().Year());
    FYearBox->setMinimumWidth(80);
    FImport = new QToolButton(right);
    FImport->setObjectName(QStringLiteral("cxButton1"));
    FImport->setIcon(TUIIcons::ThemeIcon(QStringLiteral("Globe")));
    FImport->setText(QStringLiteral("Holidays..."));
    FImport->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FImport->setToolTip(QStringLiteral("Take the public holidays of the year from the holiday service"));
    tools->addWidget(FClear);
    tools->addWidget(FPublic);
    tools->addSpacing(12);
    tools->addWidget(new QLabel(QStringLiteral("Year"), right));
    tools->addWidget(FYearBox);
    tools->addWidget(FImport);
    tools->addStretch(1);
    rightLayout->addLayout(tools);
    FNav = new TGridYearNavigator(right);
    FNav->setObjectName(QStringLiteral("CalNav"));
    FNav->setMaximumSize(714, 563);
    FNav->SetYear(FYearBox->value());
    // On screen the selection counts, so the user sees the days P is about to mark.
    FNav->SetDayPainter([this](TDateTime day, TGridCellStyle& style) { return PaintDay(day, style, true); });
    rightLayout->addWidget(FNav, 1);
    auto* legendRow = new QHBoxLayout;
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->addStretch(1);
    FLegend = new QLabel(QStringLiteral("&Public Holiday"), right);
    FLegend->setObjectName(QStringLiteral("cxLabel3"));
    // Ties the mnemonic in the legend's text to the P button, so the keyboard shortcut presses it.
    FLegend->setBuddy(FPublic);
    FLegend->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold; background: rgb(255, 168, 181); padding: 2px 6px;"));
    FLegend->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    legendRow->addWidget(FLegend);
    rightLayout->addLayout(legendRow);
    rightLayout->addStretch(0);
    right->setMaximumWidth(730);
    left->setMinimumWidth(360);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setCollapsible(0, false);
    split->setCollapsible(1, false);

    connect(FNav, &TGridYearNavigator::DaysClicked, this, [this] { TDialogs::Guard([this] { MarkSelectedDays(); }); });
    connect(FImport, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ImportHolidays(); }); });
    // Hears both the user's change of the box and the one SetYear makes itself; SetYear depends on
    // this second call.
    connect(FYearBox, &QSpinBox::valueChanged, this, [this](int year) { TDialogs::Guard([this, year] { SetYear(year); }); });
    // With no form set yet this counts as browsing: marking and import start disabled and the year
    // box enabled.
    ModeChanged();
}

// The model has no parent and belongs to this form. The grid is a child widget and outlives this
// body, so it must let go of the model before the model is deleted.
TEF_Calendar::~TEF_Calendar()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Keeps a plain pointer to the binder, through which Days reaches the record; the binder must
// outlive its use here.
void TEF_Calendar::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FDefault, QStringLiteral("IsDefault"));
}

// The mode is applied at once as well as on the signal, because the set may already be in a mode
// whose signal came before the connection.
void TEF_Calendar::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { ModeChanged(); });
    ModeChanged();
}

// False leaves the style untouched, so the navigator's own look stays. A selected day that is no
// holiday is painted when P is down and the selection counts; with C down, or in the picture for
// print, just the days in the set are.
bool TEF_Calendar::PaintDay(TDateTime day, TGridCellStyle& style, bool withSelection) const
{
    if (!IsHoliday(day) && !(withSelection && FPublic->isChecked() && FNav->IsSelected(day)))
        return false;
    style.Background = kCalendarHolidayBack;
    style.Foreground = Qt::red;
    return true;
}

// Draws a second navigator that is never shown, so the one on screen keeps its size, palette and
// selection.
QByteArray TEF_Calendar::CalendarPicture() const
{
    constexpr qreal scale = 3;
    TGridYearNavigator picture;
    // On paper: white, not the screen's base colour.
    QPalette paper = FNav->palette();
    paper.setColor(QPalette::Base, Qt::white);
    picture.setPalette(paper);
    picture.setFont(FNav->font());
    picture.SetYear(FNav->Year());
    picture.SetDayPainter([this](TDateTime day, TGridCellStyle& style) { return PaintDay(day, style, false); });
    picture.resize(FNav->sizeHint());
    // The image has three times the pixels each way, and the ratio set next lets the widget still
    // paint in its own units. A hint of 700 by 550, say, gives 2100 by 1650 pixels; without the
    // ratio the drawing would fill just the top left ninth.
    QImage image(picture.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    picture.render(&image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

int TEF_Calendar::GetYear() const
{
    return FYearBox->value();
}

// Any mode other than Browse counts as editing, a new record included; without a form set the
// answer is false.
bool TEF_Calendar::Editing() const
{
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

// Null before BindEditors and while the binder has no record, so callers have to test the result.
IBOPtr TEF_Calendar::Days() const
{
    return FBinder && FBinder->Record() ? FBinder->Record()->Find(QStringLiteral("CalendarDays")) : nullptr;
}

// Works in two passes when the year differs: setting the box fires valueChanged, which calls
// SetYear again with the box already on that year, and that second call does the work. The box
// limits the value, so 3000 is taken as 2999.
void TEF_Calendar::SetYear(int year)
{
    if (FYearBox->value() != year) {
        FYearBox->setValue(year); // comes back here
        return;
    }
    // Opening the record again would replace the rows being edited, so a year is not loaded during
    // an edit. FReloading turns away calls that arrive while Open is still running.
    if (Editing() || FReloading)
        return;
    FNav->SetYear(year);
    if (FSet && FBinder && FBinder->Binding()) {
        FReloading = true;
        // The parameter must be set before Open, which reads the days with it.
        FBinder->Binding()->Params().Set(QStringLiteral("Year"), TVariant(year));
        // The flag has to be cleared on failure as well; left on, it would make later changes of
        // the year do nothing. The exception goes on to the caller.
        try {
            FSet->Open(FBinder->Binding());
        } catch (...) {
            FReloading = false;
            throw;
        }
        FReloading = false;
        // Called directly, so the days just read are shown even if the mode is the same after Open
        // as before.
        ModeChanged();
    }
}

// The year box is open exactly when the marking tools are not, which keeps the rows under edit and
// the months shown on one year. The selection is dropped, so days picked in one mode are not
// marked by a click in the next.
void TEF_Calendar::ModeChanged()
{
    const bool editing = Editing();
    FImport->setEnabled(editing);
    FClear->setEnabled(editing);
    FPublic->setEnabled(editing);
    FYearBox->setEnabled(!editing);
    FNav->SetYear(FYearBox->value());
    FNav->ClearSelection();
    ShowDays();
}

void TEF_Calendar::ShowDays()
{
    const IBOPtr days = Days();
    // The model is built again just when the record hands out another days object; for the same
    // object a refresh is enough.
    if (days != FShownDays || !FModel) {
        // The grid must let go of the old model before it is deleted.
        FGrid->SetModel(nullptr);
        delete FModel;
        FModel = nullptr;
        FShownDays = days;
        if (days) {
            FModel = new TBOGridModel(days);
            TGridColumn weekday;
            weekday.FieldName = QStringLiteral("DayOfTheWeek");
            weekday.Caption = QStringLiteral("Day");
            weekday.Visible = false;
            weekday.ReadOnly = true;
            TGridColumn date;
            date.FieldName = QStringLiteral("CalDay");
            date.Caption = QStringLiteral("Date");
            date.ReadOnly = true;
            date.Width = 110;
            date.Footer = TGridFooterKind::Count;
            TGridColumn description;
            description.FieldName = QStringLiteral("Description");
            description.Caption = QStringLiteral("Description ");
            TGridColumns columns { date, description };
            // The weekday column goes in front, but only where the data set has that field; it
            // starts hidden.
            if (days->DataStore() && days->DataStore()->Rows()->FindField(QStringLiteral("DayOfTheWeek")))
                columns.insert(columns.begin(), weekday);
            FModel->SetColumns(columns);
            FGrid->SetModel(FModel);
        }
    } else {
        FModel->Refresh();
    }
    if (FModel) {
        // Set on each call and not just for a new model, because the same days object can pass
        // from browsing to editing and back.
        FModel->SetReadOnly(!Editing());
        FModel->SortBy(FModel->ColumnOf(QStringLiteral("CalDay")));
    }
    // Collected from the rows the filter lets through, so other kinds of day are not painted. Two
    // rows on one date make one entry, and a row without a date is skipped.
    FHolidays.clear();
    if (days) {
        const auto rows = IntfCast<IDataStoreController>(days);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (!days->IsNull(QStringLiteral("CalDay")))
                FHolidays.insert(days->GetFieldValue(QStringLiteral("CalDay")).AsDateTime().Days());
        // The loop leaves the cursor past the end; this puts it back on a row.
        rows->First();
    }
    FNav->update();
}

void TEF_Calendar::MarkSelectedDays()
{
    if (!Editing())
        return;
    const bool clear = FClear->isChecked();
    const bool holiday = !clear && FPublic->isChecked();
    const IBOPtr days = Days();
    // With neither button down a click just selects, and the selection stays.
    if ((!clear && !holiday) || !days)
        return;
    {
        // The filter is off so that a hidden row of another kind on the date is found and reused
        // instead of a second row being added. The block ends before ShowDays, which must see the
        // filter on again, or the other kinds would be painted as holidays.
        TCalendarDaysUnfiltered all(days);
        const auto rows = IntfCast<IDataStoreController>(days);
        for (const TDateTime day : FNav->SelectedDays()) {
            const bool found = CalendarLocate(days, day);
            if (clear) {
                if (found)
                    rows->Delete();
            } else if (!found) {
                CalendarAppendDay(days, day, LoadResString(rc_PublicHoliday));
            } else if (days->GetFieldValue(QStringLiteral("DayType")).AsInteger() != kCalendarPublicHoliday) {
                // A row of another kind becomes a public holiday and loses its old description. A
                // day that already is one does not get here, so a description the user typed
                // survives a second click.
                rows->Edit();
                days->SetFieldValue(QStringLiteral("DayType"), TVariant(kCalendarPublicHoliday));
                days->SetFieldValue(QStringLiteral("Description"), TVariant(LoadResString(rc_PublicHoliday)));
                rows->Post();
            }
        }
    }
    FNav->ClearSelection();
    ShowDays();
}

// Nothing is changed until the picker is accepted: the fetch, the states and the picker work on
// copies, and Cancel returns before the first row is touched.
void TEF_Calendar::ImportHolidays()
{
    if (!Editing())
        return;
    const IBOPtr days = Days();
    if (!days)
        return;
    const int year = GetYear();
    // The service's refusal is told before the picker opens; nothing changes.
    const std::vector<THoliday> offered = THolidayProvider::Get(year, QStringLiteral("MY"));
    TfmHoliday picker(this);
    picker.setWindowTitle(FormatResString(rc_HolidayYear, { year }));
    picker.SetStates(TCountryStates::Of(QStringLiteral("MY")));
    picker.SetHolidays(offered);
    if (!TDialogs::Current()->ShowDialog(picker))
        return;
    const std::vector<THoliday> chosen = picker.SelectedHolidays();
    // The question is put just when rows exist. Yes empties the list before the chosen days are
    // added, so accepting the picker with nothing ticked and then answering Yes leaves no days;
    // any other answer adds to what is there.
    const auto rows = IntfCast<IDataStoreController>(days);
    if (rows->RecordCount() > 0
        && TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_DeleteExistingHoliday), qb_Yes | qb_No) == qb_Yes)
        rows->DeleteAll();
    // Holidays on one date this import brought make one day; a day kept
    // from before is left as it is, so the save tells the user of a date
    // taken twice.
    for (const THolidayDay& d : THolidayProvider::Days(chosen))
        CalendarAppendDay(days, TDateTime::FromDate(d.Date), d.Description);
    ShowDays();
}
