/*
 * Turns a selection of days and the tool that is down into changes to the calendar object's rows,
 * and draws the year from a map of those rows. The setters can arrive while other parts are unset:
 * set-up waits for both year and code, and Refresh copes without an object, a form set or a
 * controller. Painting and clearing take the same path: edit mode on, filter off, a processor
 * rewrites the rows, filter on, Refresh. The day painter reads only the map, so changed rows show
 * in the navigator after a Refresh.
 */
#include "TA.Calendar.New.fm.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.TA.h"
#include "Report.FormSet.Screens.h"
#include "TA.Calendar.Confirmation.fm.h"
#include "TA.Calendar.DB.h"
#include "TA.Calendar.Tools.h"
#include "TA.ConflictEmp.fm.h"
#include "TA.Setup.h"
#include "TA.WorkOT.EF.h"
#include "Values.h"

namespace {
const QColor kScheduleOrange(0xff, 0x80, 0x00);
const QColor kScheduleSpecial(0xfc, 0x45, 0x03);
const QColor kScheduleGreen(0x00, 0x80, 0x00);
const QColor kScheduleHoliday(0xff, 0xa8, 0xb5);

// The caption is more than a label: the click handler takes its first letter as the tool code
// handed to SetTool, so it must stay "C", "R" or "W".
QToolButton* ScheduleTool(QWidget* owner, const char* name, const char* caption, const QColor& colour, const char* hint)
{
    auto* b = new QToolButton(owner);
    b->setObjectName(QLatin1String(name));
    b->setText(QLatin1String(caption));
    b->setCheckable(true);
    b->setToolTip(QLatin1String(hint));
    b->setMinimumWidth(32);
    b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; }").arg(colour.name()));
    return b;
}
} // namespace

TfmCalendarNew::TfmCalendarNew(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmCalendarNew"));
    setWindowTitle(QStringLiteral("New Calendar"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* tools = new QHBoxLayout;
    FCancelTool = ScheduleTool(this, "btnCancel", "C", Qt::gray, "The days selected become plain work days");
    FRestTool = ScheduleTool(this, "btnRest", "R", kScheduleOrange, "The days selected become rest days of the kind shown");
    FWorkTool = ScheduleTool(this, "btnWork", "W", kScheduleGreen, "The days selected become work days of the session shown");
    for (QToolButton* t : { FCancelTool, FRestTool, FWorkTool })
        tools->addWidget(t);
    FRestKind = new QComboBox(this);
    FRestKind->setObjectName(QStringLiteral("edRestKind"));
    FRestKind->addItems({ LoadResString(rc_RestDay), LoadResString(rc_RestDay_SpecialRate_1), LoadResString(rc_RestDay_SpecialRate_2),
        LoadResString(rc_RestDay_SpecialRate_3) });
    FRestKind->setFocusPolicy(Qt::NoFocus);
    FRestLabel = new QLabel(this);
    FRestLabel->setObjectName(QStringLiteral("lblRestKind"));
    // The same room as the box it stands for: the swap does not shift the
    // tools beside it.
    QFont bold = FRestLabel->font();
    bold.setBold(true);
    // Measured in bold because RestKindChosen styles the label bold; a plain measure would come
    // out too narrow for the text.
    const int width = QFontMetrics(bold).horizontalAdvance(LoadResString(rc_RestDay_SpecialRate_3)) + 28;
    FRestKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FRestKind->setFixedWidth(width);
    FRestLabel->setFixedWidth(width);
    FRestLabel->setMinimumHeight(FRestKind->sizeHint().height());
    FRestLabel->installEventFilter(this);
    FRestKind->installEventFilter(this);
    // This signal also comes when code sets the index, so SetRestKind keeps the label right. The
    // activated signal below comes only from the user, even on choosing the same entry again, and
    // so serves to swap the box back for the label.
    connect(FRestKind, &QComboBox::currentIndexChanged, this, &TfmCalendarNew::RestKindChosen);
    connect(FRestKind, &QComboBox::activated, this, [this] { ShowRestKinds(false); });
    // The box took its first entry before the signal was connected, so the label gets its first
    // text and colour by hand.
    RestKindChosen(0);
    tools->addWidget(FRestLabel);
    tools->addWidget(FRestKind);
    tools->addStretch(1);
    // The session on a row of its own: the tool row keeps room for the
    // rest kind's longest name.
    auto* sessions = new QHBoxLayout;
    sessions->addWidget(new QLabel(QStringLiteral("Sessions"), this));
    FSession = new TLookupEdit(this);
    FSession->setObjectName(QStringLiteral("edSessions"));
    FSession->setMinimumWidth(200);
    FSession->Combo()->setPlaceholderText(LoadResString(rc_SessionText));
    sessions->addWidget(FSession, 1);
    sessions->addStretch(1);
    auto* clear = new QPushButton(QStringLiteral("Clear All"), this);
    clear->setObjectName(QStringLiteral("btnClearAll"));
    clear->setToolTip(QStringLiteral("Make the days of a date range plain work days"));
    connect(clear, &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            TfmCalendarConfirmation confirm(this);
            confirm.SetYear(FYear);
            confirm.SetType(QChar(u'C'));
            if (TDialogs::Current()->ShowDialog(confirm))
                ClearRange(confirm.DateFrom(), confirm.DateTo());
            FNavigator->update();
        });
    });
    tools->addWidget(clear);
    left->addLayout(tools);
    left->addLayout(sessions);
    FNavigator = new TGridYearNavigator(this);
    FNavigator->setObjectName(QStringLiteral("CalNav"));
    FNavigator->SetDayPainter([this](TDateTime day, TGridCellStyle& style) { return DayStyle(day, style); });
    left->addWidget(FNavigator, 1);
    auto* legend = new QHBoxLayout;
    for (const auto& [text, colour] : { std::pair { "Working Day", kScheduleGreen }, std::pair { "Rest Day", kScheduleOrange },
             std::pair { "Public Holiday", QColor(Qt::red) } }) {
        auto* l = new QLabel(QLatin1String(text), this);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
        legend->addWidget(l);
    }
    legend->addStretch(1);
    left->addLayout(legend);
    layout->addLayout(left, 1);

    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    // Wider pushes the calendar screen beyond 1280 px.
    FGrid->setMinimumWidth(380);
    // Keys arrive at the table and mouse presses at its viewport, so the filter has to sit on
    // both.
    FGrid->Table()->installEventFilter(this);
    FGrid->Table()->viewport()->installEventFilter(this);
    layout->addWidget(FGrid, 0);

    auto* group = new QButtonGroup(this);
    group->setExclusive(false);
    // Clicking the tool that is already down releases it and leaves no tool. The clicked signal is
    // not sent by setChecked, so SetTool can set the buttons without coming back here.
    for (QToolButton* t : { FCancelTool, FRestTool, FWorkTool })
        connect(t, &QToolButton::clicked, this, [this, t](bool on) { SetTool(on ? t->text().at(0).toLatin1() : 0); });
    connect(FNavigator, &TGridYearNavigator::DaysClicked, this, [this] {
        TDialogs::Guard([this] {
            // A copy of its own, since PaintDays clears the navigator's selection before it ends.
            const std::vector<TDateTime> days = FNavigator->SelectedDays();
            PaintDays(days);
        });
    });
    SetTool('W');
}

TGridColumns TfmCalendarNew::FormSetColumns()
{
    TGridColumns columns;
    // Appends the column at once, so the columns.back() lines after a call always adjust the
    // column just added; keep them together.
    const auto column = [&columns](const char* field, const char* caption, bool visible, bool readOnly) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.ReadOnly = readOnly;
        columns.push_back(c);
    };
    column("CalDate", "Date", true, true);
    columns.back().Width = 90;
    columns.back().Footer = TGridFooterKind::Count;
    column("DayType", "Day Type", true, true);
    columns.back().Width = 170;
    columns.back().Choices = TEF_WorkOT::DayTypeChoices();
    column("Session", "Session", true, true);
    columns.back().Width = 70;
    // The company's default session shows as no code, as in every grid.
    columns.back().Text = ShownCodeText;
    column("Description", "Description", true, false);
    columns.back().Width = 160;
    // A public holiday's description is the holiday calendar's.
    columns.back().RowEditable = [this](int row) {
        const TGridModel* model = FSet ? FSet->Model() : nullptr;
        const TVariant type = model ? model->Value(row, QStringLiteral("DayType")) : TVariant();
        return type.IsNull() || type.AsInteger() != TADayType::PublicHoliday;
    };
    // Eight hidden columns in the order SessionIn1, SessionOut1 up to SessionIn4, SessionOut4,
    // captioned "Session In 1" and so on.
    for (int n = 1; n <= 4; ++n) {
        for (const char* kind : { "In", "Out" }) {
            const QByteArray field = QStringLiteral("Session%1%2").arg(QLatin1String(kind)).arg(n).toLatin1();
            const QByteArray caption = QStringLiteral("Session %1 %2").arg(QLatin1String(kind)).arg(n).toLatin1();
            column(field.constData(), caption.constData(), false, true);
            columns.back().DisplayFormat = TDisplayFormat::Time();
        }
    }
    column("LogClock", "Clock In / Clock Out", false, true);
    column("LogGPS", "GPS Monitoring", false, true);
    column("LogPhoto", "Site Photo", false, true);
    return columns;
}

void TfmCalendarNew::SetYear(int value)
{
    FYear = value;
    SetUp();
}

void TfmCalendarNew::SetCode(const QString& value)
{
    FCode = value;
    SetUp();
}

// An object of another kind casts to null; Refresh then empties the day map and PaintDays does
// nothing.
void TfmCalendarNew::SetBO(const IBOPtr& bo)
{
    FBO = std::dynamic_pointer_cast<IBO_TA_Calendar>(bo);
    Refresh();
}

void TfmCalendarNew::SetController(const TCalendarModel_ControllerPtr& controller)
{
    FController = controller;
    Refresh();
}

void TfmCalendarNew::SetGridFormSet(TGridFormSet& set)
{
    FSet = &set;
    // A save or a cancel reads the rows anew, into another object and grid
    // model: the filter goes on the new one.
    FBO = std::dynamic_pointer_cast<IBO_TA_Calendar>(set.BO());
    // The set hands itself over again after a reload, so the flag keeps the Edit hook from being
    // added a second time.
    if (!FHooked) {
        FHooked = true;
        set.AddAfterExecute(QLatin1String(TEntryFormSet::Edit), [this](const QString&, bool) { Refresh(); });
    }
    Refresh();
}

void TfmCalendarNew::SetUp()
{
    // Year 0 and an empty code mean "not given yet". Whichever of SetYear and SetCode comes second
    // gets past this line, and FSetUp stops later calls.
    if (FSetUp || FYear == 0 || FCode.isEmpty())
        return;
    FSetUp = true;
    setWindowTitle(QStringLiteral("%1 - %2").arg(FCode).arg(FYear));
    FNavigator->SetYear(FYear);
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (broker && TLookupFactory::IsRegistered(QStringLiteral("WorkSession.LP")))
        FSession->SetLookup(TLookupFactory::NewLP(QStringLiteral("WorkSession.LP")), broker);
    FNavigator->ClearSelection();
    Refresh();
}

// The one place that keeps the three buttons exclusive; any other value, such as 0, releases them
// all. Each call empties the session, even when the tool stays the same, so SetSession must come
// after SetTool. The rest kind chosen is kept.
void TfmCalendarNew::SetTool(char tool)
{
    FCancelTool->setChecked(tool == 'C');
    FRestTool->setChecked(tool == 'R');
    FWorkTool->setChecked(tool == 'W');
    FSession->setEnabled(tool == 'W');
    FSession->SetValue(QString());
    FRestLabel->setVisible(tool == 'R');
    FRestKind->setVisible(false);
}

void TfmCalendarNew::ShowRestKinds(bool on)
{
    // Without this check, a late Leave event could bring the label back after another tool was
    // chosen.
    if (!FRestTool->isChecked())
        return;
    FRestKind->setVisible(on);
    FRestLabel->setVisible(!on);
}

void TfmCalendarNew::RestKindChosen(int index)
{
    // Index 0 is the ordinary rest day, 1 to 3 the special rates, in the colours DayStyle gives
    // day types 1 and 4 to 6. An index of -1 counts as 0.
    const QColor colour = index <= 0 ? kScheduleOrange : kScheduleSpecial;
    FRestLabel->setText(FRestKind->itemText(std::max(index, 0)));
    FRestLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
}

void TfmCalendarNew::SetGridEditing(bool on)
{
    // Needed for more than speed: a second "off" in a row would store NoEditTriggers as the grid's
    // own triggers, and editing could not come back.
    if (on == FGridEditing)
        return;
    FGridEditing = on;
    // The grid's own triggers come back as the grid set them.
    QTableView* table = FGrid->Table();
    if (!on) {
        FEditTriggers = table->editTriggers();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        table->setEditTriggers(FEditTriggers);
    }
}

// Runs ahead of the table's own handling, so the triggers are already right when the table decides
// whether to open an editor. The comparison is exact: Ctrl turns editing off, Ctrl+Shift does not.
// False lets the event go on to the table.
bool TfmCalendarNew::GridEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        SetGridEditing(key->modifiers() != Qt::ControlModifier);
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SetGridEditing(mouse->button() != Qt::RightButton && mouse->modifiers() != Qt::ControlModifier);
    }
    return false;
}

bool TfmCalendarNew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FRestLabel && event->type() == QEvent::Enter)
        ShowRestKinds(true);
    else if (watched == FRestKind && event->type() == QEvent::Leave) {
        // Still open: the mouse has only moved onto its list.
        if (!FRestKind->view()->isVisible())
            ShowRestKinds(false);
    } else if (FGrid && (watched == FGrid->Table() || watched == FGrid->Table()->viewport()))
        GridEvent(event);
    return QWidget::eventFilter(watched, event);
}

char TfmCalendarNew::Tool() const
{
    return FCancelTool->isChecked() ? 'C' : FRestTool->isChecked() ? 'R' : FWorkTool->isChecked() ? 'W' : 0;
}

void TfmCalendarNew::SetRestKind(int index) { FRestKind->setCurrentIndex(index); }
void TfmCalendarNew::SetSession(const QString& code) { FSession->SetValue(code); }

// Refreshes at once, unlike Filtering, whose callers rewrite rows between its two calls and
// refresh once at the end.
void TfmCalendarNew::SetFilter(bool on)
{
    if (FController)
        FController->Filter(on);
    Refresh();
}

void TfmCalendarNew::Filtering(bool on)
{
    if (FController)
        FController->Filter(on);
}

void TfmCalendarNew::Refresh()
{
    // The form set may have made its grid model anew, and its object its
    // rows: the filter is set again over what the grid shows now.
    if (FController && FSet)
        FController->SetModel(FSet->Model());
    // Rebuilt from nothing, so days whose rows have gone lose their colour. Rows without a date
    // are skipped, a missing day type is kept as 0, and of two rows for one day the later wins.
    FDays.clear();
    if (const auto bo = std::dynamic_pointer_cast<IBO>(FBO)) {
        const IMemDataSetPtr rows = bo->DataStore()->Rows();
        // Reading moves the data set's current record, so its position is kept and put back below
        // if it is still in range.
        const int keep = rows->RecNo();
        for (int r = 0; r < rows->RecordCount(); ++r) {
            rows->SetRecNo(r);
            const TVariant date = rows->FieldByName(QStringLiteral("CalDate"))->AsVariant();
            const TVariant t = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
            const TVariant s = rows->FieldByName(QStringLiteral("Session"))->AsVariant();
            if (!date.IsNull())
                FDays[date.AsDateTime().Days()] = { t.IsNull() ? 0 : t.AsInteger(), s.IsNull() ? QString() : s.AsString() };
        }
        if (keep >= 0 && keep < rows->RecordCount())
            rows->SetRecNo(keep);
    }
    FNavigator->update();
}

void TfmCalendarNew::EnsureEditing()
{
    // Outside browse mode the command is not run again, so painting several times stays within one
    // edit.
    if (FSet && FSet->Mode() == TFormSetMode::Browse)
        FSet->Execute(QLatin1String(TEntryFormSet::Edit));
}

void TfmCalendarNew::PaintDays(const std::vector<TDateTime>& days)
{
    const char tool = Tool();
    if (!tool || days.empty() || !FBO)
        return;
    const int restTypes[] = { 1, 4, 5, 6 };
    // The box's index picks the day type: 0 gives 1, 1 gives 4, 2 gives 5, 3 gives 6. "C" and "W"
    // both give 3 and differ only in the session.
    const int dayType = tool == 'R' ? restTypes[std::clamp(FRestKind->currentIndex(), 0, 3)] : 3;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    TWorkSchedule_Processor processor(FYear, std::make_shared<TTA_DBCalendarStore>(broker));
    for (const TDateTime d : days)
        processor.AddDate(d.DateOnly(), TWorkSchedule_Info(dayType, QString()));
    // Before SetBO, so that the processor gets the object the form holds once editing has begun.
    // The filter comes off because it hides work days without a session, which are among the rows
    // rewritten here.
    EnsureEditing();
    Filtering(false);
    processor.SetBO(FBO);
    const QString session = tool == 'W' ? FSession->Value().trimmed() : QString();
    // Rest days, plain work days and "W" with a blank session all go this way; only a real session
    // code needs the processing below, with its dates worked out first.
    if (session.isEmpty()) {
        processor.ProcessNoWorkSchedule(true, false, true);
    } else {
        processor.ProcessCalendarDates(session);
        processor.ProcessWorkSchedule(false, true, true);
    }
    Filtering(true);
    if (!processor.Conflicts().empty()) {
        // The page's own days: the overwrite goes into its object, saved
        // with the page.
        TfmConflictEmp dialog(this);
        dialog.SetDatas(processor.Conflicts(), broker);
        if (TDialogs::Current()->ShowDialog(dialog) && !dialog.Selected().empty()) {
            // The page has one employee, so the first entry of the selection is his.
            processor.OverwriteConflictSchedule(dialog.Selected().begin()->second);
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_ConflictScheduleOverwriteDone));
        }
    }
    FNavigator->ClearSelection();
    Refresh();
}

void TfmCalendarNew::ClearRange(TDateTime from, TDateTime to)
{
    TWorkSchedule_Processor processor(FYear);
    // Both ends count: the 3rd to the 5th adds three days. A range that ends before it starts adds
    // none.
    for (TDateTime d = from; d <= to; d = d.AddDays(1))
        processor.AddDate(d, TWorkSchedule_Info(3, QString()));
    EnsureEditing();
    if (!FBO)
        return;
    Filtering(false);
    processor.SetBO(FBO);
    processor.ProcessNoWorkSchedule(true, false, true);
    Filtering(true);
    Refresh();
}

// When the day has no row, dayType and session are left as the caller set them.
bool TfmCalendarNew::DayOf(TDateTime day, int& dayType, QString& session) const
{
    const auto it = FDays.find(day.Days());
    if (it == FDays.end())
        return false;
    dayType = it->second.first;
    session = it->second.second;
    return true;
}

bool TfmCalendarNew::DayStyle(TDateTime day, TGridCellStyle& style) const
{
    int dayType = 0;
    QString session;
    if (!DayOf(day, dayType, session))
        return false;
    switch (dayType) {
    case 1:
        style.Foreground = kScheduleOrange;
        break;
    case 2:
        style.Foreground = Qt::red;
        style.Background = kScheduleHoliday;
        break;
    case 3:
        style.Foreground = session.isEmpty() ? QColor(Qt::gray) : QColor(Qt::black);
        break;
    // The special rates 4 to 6, and also 0, a row without a day type.
    default:
        style.Foreground = kScheduleSpecial;
        break;
    }
    return true;
}
