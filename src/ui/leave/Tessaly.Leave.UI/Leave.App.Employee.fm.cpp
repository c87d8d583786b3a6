/*
 * Shows one employee's leave for one year on a calendar and turns clicked days into leave rows or
 * removes them. Setup loads the employee, the kinds of day, the balances and the type buttons once
 * both code and year are known, while SetBO binds the business object that holds the rows. A click
 * passes the selected days to ApplyDays, which adds rows of the type whose button is down, or
 * removes rows when "C" is down. Notices from the business object come back through the observer
 * to Observer_Update, which repaints the calendar and works the balances out again.
 */
#include "Leave.App.Employee.fm.h"

#include <set>

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Cloud.Attachment.Service.h"
#include "Cloud.Attachment.fm.h"
#include "DB.MemDataSet.h"
#include "DataSnap.OPF.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Grid.YearNavigator.h"
#include "Leave.Attachments.h"
#include "Lookup.Catalog.h"
#include "Lookup.Delegate.h"
#include "Options.h"
#include "Payroll.ResStr.TA.h"
#include "Leave.DaysOff.h"
#include "TimeMask.fm.h"
#include "TimeMask.h"

// The business object's notices reach the form through this: the object
// holds its observers weakly, the form holds the observer.
class TLeaveAppObserver : public TInterfacedObject, public virtual IObserver {
public:
    explicit TLeaveAppObserver(TLeave_App_Employee_fm* form)
        : FForm(form)
    {
    }
    // The subject passed in is ignored, because the form reads what it needs from its own FBO. The
    // check covers a notice that comes after the form's destructor has cleared FForm.
    void Update(const ISubjectPtr&) override
    {
        if (FForm)
            FForm->Observer_Update();
    }
    // A bare pointer back to the form, set to null in the form's destructor.
    TLeave_App_Employee_fm* FForm;
};

namespace {
// The colours of leave types without one of their own, in order.
const QColor kLeaveTypePalette[] = { QColor(0, 128, 0), QColor(128, 128, 128), QColor(255, 0, 255), QColor(255, 140, 0), QColor(100, 149, 237),
    QColor(148, 0, 211), QColor(255, 105, 180), QColor(218, 165, 32), QColor(139, 69, 19), QColor(124, 252, 0) };
// Ten colours, so the last index ButtonColor can use is 9.
constexpr int kLeaveTypePaletteSize = int(std::size(kLeaveTypePalette));

// DayStyle uses this for day type 1, the next colour for types 4 to 6, and the last as the
// background of type 2.
const QColor kLeaveRestDay(255, 128, 0);
const QColor kLeaveSpecialRestDay(252, 69, 3);
const QColor kLeavePublicHolidayBack(255, 168, 181);

// The last millisecond of 31 December, so a range ending here takes in the whole of that day and
// not just its midnight.
TDateTime LeaveEmployeeYearEnd(int year)
{
    return TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999);
}

TGridColumn LeaveEmployeeColumn(const char* field, const char* caption, int width = 0, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Width = width;
    c.Visible = visible;
    return c;
}

// Empty when no options are loaded; the columns then get an empty display format.
QString LeaveDayFormat()
{
    const auto options = TAppOptions::Current();
    return options ? options->GetDisplayFormat(QStringLiteral("DayDisplayFormat")) : QString();
}
} // namespace

TLeave_App_Employee_fm::TLeave_App_Employee_fm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Leave_App_Employee_fm"));
    setWindowTitle(QStringLiteral("Leave Application"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    // The employee, then the switches of the day marks.
    auto* head = new QHBoxLayout;
    edPhoto = new QLabel(this);
    edPhoto->setObjectName(QStringLiteral("edPhoto"));
    edPhoto->setFixedSize(56, 56);
    edPhoto->setFrameShape(QFrame::StyledPanel);
    edPhoto->setAlignment(Qt::AlignCenter);
    head->addWidget(edPhoto);
    auto* who = new QVBoxLayout;
    edCode = new QLabel(this);
    edCode->setObjectName(QStringLiteral("edCode"));
    edName = new QLabel(this);
    edName->setObjectName(QStringLiteral("edName"));
    for (QLabel* l : { edCode, edName }) {
        l->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0, 0, 192);"));
        who->addWidget(l);
    }
    head->addLayout(who, 1);
    edRestDay = new QCheckBox(QStringLiteral("Rest Day"), this);
    edRestDay->setObjectName(QStringLiteral("edRestDay"));
    edPublicHoliday = new QCheckBox(QStringLiteral("Public Holiday"), this);
    edPublicHoliday->setObjectName(QStringLiteral("edPublicHoliday"));
    edRestDay->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255, 128, 0);"));
    edPublicHoliday->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
    edPromptExceedLimit = new QCheckBox(QStringLiteral("Prompt Exceed Leave Entitle Limit"), this);
    edPromptExceedLimit->setObjectName(QStringLiteral("edPromptExceedLimit"));
    for (QCheckBox* b : { edRestDay, edPublicHoliday, edPromptExceedLimit }) {
        // Ticked before the toggled signals are connected further down, so no handler runs while
        // the form is still being built.
        b->setChecked(true);
        head->addWidget(b);
    }
    layout->addLayout(head);

    // The type buttons in one row with "C" first.
    FButtonRow = new QHBoxLayout;
    FButtonRow->setSpacing(4);
    sbUnselect = new QToolButton(this);
    sbUnselect->setObjectName(QStringLiteral("sbUnselect"));
    sbUnselect->setText(QStringLiteral("C"));
    sbUnselect->setToolTip(QStringLiteral("Remove leave from the days picked"));
    sbUnselect->setFixedSize(36, 36);
    sbUnselect->setCheckable(true);
    sbUnselect->setAutoRaise(true);
    sbUnselect->setStyleSheet(QStringLiteral("font-weight: bold;"));
    FButtonRow->addWidget(sbUnselect);
    FButtonRow->addStretch(1);
    layout->addLayout(FButtonRow);

    CalNav = new TGridYearNavigator(this);
    CalNav->setObjectName(QStringLiteral("CalNav"));
    CalNav->setCursor(Qt::PointingHandCursor);
    CalNav->SetWeekdayCaptionColor(0, Qt::red);
    CalNav->SetDayPainter([this](TDateTime day, TGridCellStyle& style) { return DayStyle(day, style); });
    QAction* restDays = CalNav->PopupMenu()->addAction(QStringLiteral("Rest Day"));
    QAction* holidays = CalNav->PopupMenu()->addAction(QStringLiteral("Public Holiday"));
    // Each menu action and its check box drive each other. This does not loop, since Qt emits
    // toggled only when the state really changes. The calendar repaints on the box's signal
    // because DayStyle reads the boxes.
    for (auto [action, box] : { std::pair { restDays, edRestDay }, std::pair { holidays, edPublicHoliday } }) {
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
        connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
        connect(box, &QCheckBox::toggled, CalNav, qOverload<>(&QWidget::update));
    }
    connect(CalNav, &TGridYearNavigator::DaysClicked, this, [this] {
        // The days are copied into a list first, so the work below does not depend on the
        // selection staying as it was. An exception that AppendDay throws again travels up to this
        // Guard call.
        const std::vector<TDateTime> days = CalNav->SelectedDays();
        TDialogs::Guard([this, &days] { ApplyDays(days); });
    });
    // Before a business object is bound the choice lives in the box alone; SetBO passes it on when
    // one arrives.
    connect(edPromptExceedLimit, &QCheckBox::toggled, this, [this](bool on) {
        if (FBO)
            FBO->SetPromptExceedLimit(on);
    });
    // The months over the grids, the grids keeping room for their rows.
    auto* rows = new QSplitter(Qt::Vertical, this);
    rows->setObjectName(QStringLiteral("LeaveSplitter"));
    rows->setChildrenCollapsible(false);
    CalNav->setParent(rows);
    rows->addWidget(CalNav);
    auto* split = new QSplitter(Qt::Horizontal, rows);
    gv = new TGridView(split);
    gv->setObjectName(QStringLiteral("gv"));
    gv->SetColumnsFitWidth(true);
    gv->SetHeaderAlignment(Qt::AlignCenter);
    gvBalance = new TGridView(split);
    gvBalance->setObjectName(QStringLiteral("gvBalance"));
    gvBalance->SetColumnsFitWidth(true);
    gvBalance->SetHeaderAlignment(Qt::AlignCenter);
    split->addWidget(gv);
    split->addWidget(gvBalance);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    rows->addWidget(split);
    rows->setStretchFactor(0, 3);
    rows->setStretchFactor(1, 2);
    rows->setSizes({ CalNav->minimumSizeHint().height() + 24, 260 });
    layout->addWidget(rows, 1);

    FShareLink = LeaveShareLink();
}

TLeave_App_Employee_fm::~TLeave_App_Employee_fm()
{
    // The observer is cut off from the form before it is detached, so a notice reaching it from
    // here on finds a null FForm and does nothing.
    if (FProxyObserver) {
        FProxyObserver->FForm = nullptr;
        if (const auto subject = std::dynamic_pointer_cast<ISubject>(FBO))
            subject->Detach(FProxyObserver);
    }
    // The view lets go of the model before the model is deleted. The grid is a child widget and
    // outlives this destructor body, so it would otherwise keep a pointer to a deleted model.
    gvBalance->SetModel(nullptr);
    delete FBalance;
}

TGridColumns TLeave_App_Employee_fm::FormSetColumns()
{
    TGridColumns columns { LeaveEmployeeColumn("DocKey", "DocKey", 0, false), LeaveEmployeeColumn("LeaveDate", "Date", 100),
        LeaveEmployeeColumn("PostDate", "Post Date", 100, false), LeaveEmployeeColumn("LeaveType", "Leave Type", 100),
        LeaveEmployeeColumn("Description", "Description "), LeaveEmployeeColumn("LeaveDay", "Day", 70),
        LeaveEmployeeColumn("TimeInMinute", "Time (h:mm)", 100), LeaveEmployeeColumn("AttachmentCount", "Attachments", 90, false) };
    // These settings go by position in the list above, where the hidden DocKey is 0; a column put
    // in between shifts them.
    columns[1].Footer = TGridFooterKind::Count;
    columns[5].Footer = TGridFooterKind::Sum;
    columns[5].DisplayFormat = LeaveDayFormat();
    columns[6].EditorName = kGridEditor_Minutes;
    columns[6].Text = &TMinutesText::OfCell;
    columns[6].Footer = TGridFooterKind::Sum;
    columns[7].ReadOnly = true;
    columns[7].Editor = NewAttachmentGridEditor([this](const QModelIndex&, std::vector<TAttachment>& items) { items = GetAttachments(); });
    // The parameter is filled from FCode when the lookup asks for it, not when the columns are
    // made, so the list follows a later SetCode.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        columns[3].Editor = NewLookupEditorFactory(QStringLiteral("Employee.LeaveType.LP"), broker,
            [this](ILookupProp& prop, const QModelIndex&) { prop.Params() = { TVariant(FCode) }; });
    return columns;
}

// Gives a type's stored colour, or the next one of the palette when it has none. The index is
// passed by reference and moves on for types without a colour only, so coloured types use up no
// palette entry.
QColor TLeave_App_Employee_fm::ButtonColor(const TVariant& typeColor, int& paletteIndex)
{
    if (!typeColor.IsNull()) {
        // Colours are stored as 0x00BBGGRR.
        const uint32_t c = uint32_t(typeColor.AsInteger());
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    // The index stops at 9, so the tenth type without a colour and those after it share the last
    // palette entry.
    const QColor c = kLeaveTypePalette[std::min(paletteIndex, kLeaveTypePaletteSize - 1)];
    if (paletteIndex < kLeaveTypePaletteSize - 1)
        ++paletteIndex;
    return c;
}

// SetYear and SetCode may come in either order. The first of them stores its value and Setup
// returns early; the second brings the full load, and a later change of either loads again.
void TLeave_App_Employee_fm::SetYear(int year)
{
    FYear = year;
    Setup();
}

void TLeave_App_Employee_fm::SetCode(const QString& code)
{
    FCode = code;
    Setup();
}

void TLeave_App_Employee_fm::SetGridFormSet(TGridFormSet& set)
{
    FSet = &set;
    // Rebinds when the set has moved to another business object. While FBO is still null nothing
    // is bound here, so the first object has to come through SetBO.
    if (FBO && set.BO() != std::dynamic_pointer_cast<IBO>(FBO))
        SetBO(set.BO());
}

void TLeave_App_Employee_fm::SetBO(const IBOPtr& bo)
{
    // The observer leaves the old object before FBO is replaced; afterwards the old object could
    // no longer be reached, and its notices would still refresh this form.
    const auto subject = std::dynamic_pointer_cast<ISubject>(FBO);
    if (subject && FProxyObserver)
        subject->Detach(FProxyObserver);
    // An object without the leave interface, or a null one, leaves FBO null, and the methods that
    // use it test for that or are reached after such a test.
    FBO = std::dynamic_pointer_cast<IBO_LV_App_GUI>(bo);
    if (!FProxyObserver)
        FProxyObserver = std::make_shared<TLeaveAppObserver>(this);
    if (const auto s = std::dynamic_pointer_cast<ISubject>(FBO))
        s->Attach(FProxyObserver);
    if (FBO)
        FBO->SetPromptExceedLimit(edPromptExceedLimit->isChecked());
    // Brings the calendar and the balances in line with the new object at once, without waiting
    // for its first notice.
    Observer_Update();
}

void TLeave_App_Employee_fm::Setup()
{
    // Nothing is loaded until both parts of the key are there; 0 stands for a year not yet set.
    if (FCode.isEmpty() || FYear == 0)
        return;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    CalNav->SetYear(FYear);
    // Days selected for the former employee or year must not be carried over to the new one.
    CalNav->ClearSelection();

    if (const IBOBindingPtr employee = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("HR.Employee.OPF"))) {
        employee->Params().Set(QStringLiteral("Code"), TVariant(FCode));
        const IBOPtr e = employee->Load();
        edCode->setText(FCode);
        // An unknown code still shows as the code, with the name blank.
        edName->setText(e && e->IsFilled() ? e->GetFieldValue(QStringLiteral("Name")).AsString() : QString());
        QPixmap photo;
        // The field is looked for first, as the loaded rows may come without a Photo column.
        if (e && e->IsFilled() && e->DataStore()->Rows()->FindField(QStringLiteral("Photo")))
            photo.loadFromData(e->GetFieldValue(QStringLiteral("Photo")).AsBytes());
        // Missing or unreadable picture data both end as a null pixmap and show the text. A QLabel
        // holds either text or a pixmap, so setting one replaces what the former employee left.
        if (photo.isNull())
            edPhoto->setText(QStringLiteral("No Photo"));
        else
            edPhoto->setPixmap(photo.scaled(edPhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The employee's attendance calendar: the kind of each day.
    FDayTypes.clear();
    if (const IBOBindingPtr calendar = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("TA.WorkCalendar.OPF"))) {
        calendar->Params().Set(QStringLiteral("Employee"), TVariant(FCode));
        calendar->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(FYear, 1, 1)));
        calendar->Params().Set(QStringLiteral("DateTo"), TVariant(LeaveEmployeeYearEnd(FYear)));
        const IBOPtr days = calendar->Load();
        const IMemDataSetPtr rows = days->DataStore()->Rows();
        for (int r = 0; r < rows->RecordCount(); ++r) {
            rows->SetRecNo(r);
            const TVariant type = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
            // Keyed by date without time, as TakeDay, ApplyDays and DayStyle look days up. A null
            // type is stored as 0, which TakeDay and DayStyle treat like a day without a mark.
            FDayTypes[rows->FieldByName(QStringLiteral("CalDate"))->AsVariant().AsDateTime().ToDate()] = type.IsNull() ? 0 : type.AsInteger();
        }
    }

    // The balance of each type of the year.
    const IBOBindingPtr balance = std::make_shared<TBOBinding>(
        TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, broker, QStringLiteral("LV.Balance.BO"), QStringLiteral("LV.LeaveBalance.DSC"), {}));
    balance->Params().Set(QStringLiteral("EntitleYear"), TVariant(FYear));
    balance->Params().Set(QStringLiteral("Code"), TVariant(FCode));
    // The balances are worked on in a copy, because RefreshLeaveBalance overwrites Taken and
    // Balance in these rows. Change logging is turned off for it, as these are figures for
    // display.
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("Balance"));
    rows->CopyFrom(*balance->Load()->DataStore()->Rows());
    rows->SetLogChanges(false);
    // The view gives up the old model before it is deleted, for this runs again with each change
    // of employee or year.
    gvBalance->SetModel(nullptr);
    delete FBalance;
    FBalance = new TDataSetGridModel(rows);
    TGridColumns columns { LeaveEmployeeColumn("LeaveType", "Leave Type"), LeaveEmployeeColumn("Entitle", "Entitle"), LeaveEmployeeColumn("BF", "BF"),
        LeaveEmployeeColumn("Taken", "Taken"), LeaveEmployeeColumn("Balance", "Balance"),
        LeaveEmployeeColumn("TakenFromNotSameYear", "Taken From Not Same Year", 0, false) };
    columns.front().Footer = TGridFooterKind::Count;
    // Starts at 1 because column 0 is the type code; the others hold days.
    for (size_t i = 1; i < columns.size(); ++i)
        columns[i].DisplayFormat = LeaveDayFormat();
    FBalance->SetColumns(columns);
    FBalance->SetReadOnly(true);
    gvBalance->SetModel(FBalance);

    // The types this employee may take, read anew for each code; MakeButtons makes buttons for
    // these alone.
    const ILookupPropPtr types = TLookupFactory::NewLP(QStringLiteral("Employee.LeaveType.LP"));
    types->Params() = { TVariant(FCode) };
    MakeButtons(types->Rows(broker));
    // Has to follow the making of FBalance, without which it returns at once. It fills in the
    // leave already held by the business object.
    RefreshLeaveBalance();
}

void TLeave_App_Employee_fm::MakeButtons(const IMemDataSetPtr& employeeTypes)
{
    for (auto& [code, button] : FButtons)
        delete button;
    FButtons.clear();
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TAppSession::Broker(), QStringLiteral("LV.LeaveType.OPF"));
    if (!binding)
        return;
    const IBOPtr all = binding->Load();
    const IMemDataSetPtr types = all->DataStore()->Rows();
    int palette = 0;
    for (int r = 0; r < types->RecordCount(); ++r) {
        types->SetRecNo(r);
        const QString code = types->FieldByName(QStringLiteral("Code"))->AsString();
        // Skipped before a colour is chosen, so types the employee does not have take nothing from
        // the palette. Without a list of his types no button is made at all.
        if (!employeeTypes || !employeeTypes->Locate(QStringLiteral("Code"), { TVariant(code) }))
            continue;
        const QColor color = ButtonColor(types->FieldByName(QStringLiteral("Color"))->AsVariant(), palette);
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("sb_") + code);
        const QString caption = types->FieldByName(QStringLiteral("Caption"))->AsString();
        // A type without a caption shows its code.
        b->setText(caption.isEmpty() ? code : caption);
        b->setToolTip(types->FieldByName(QStringLiteral("Description"))->AsString());
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        // "C" is fixed at 36 by 36, so a type button is at least 72 wide and just as high.
        b->setMinimumSize(sbUnselect->width() * 2, sbUnselect->height());
        b->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; color: %1; } QToolButton:checked { background: rgb(220, 228, 240); }")
                             .arg(color.name()));
        // Kept on the button so that DayStyle can paint the type's days in the same colour as its
        // caption.
        b->setProperty("LeaveColor", color);
        // The last item of the row is the stretch, so inserting at count - 1 keeps it last. With
        // "C" and the stretch in place the count is 2 and the first button goes in at 1.
        FButtonRow->insertWidget(FButtonRow->count() - 1, b);
        FButtons.emplace_back(code, b);
    }
    // At most one of the type buttons and "C" is down; all may be up.
    QList<QToolButton*> group { sbUnselect };
    for (auto& [code, b] : FButtons)
        group << b;
    for (QToolButton* b : group)
        connect(b, &QToolButton::toggled, this, [b, group](bool on) {
            if (on)
                for (QToolButton* other : group)
                    if (other != b)
                        other->setChecked(false);
        });
}

// Null when the code has no button, as for a leave row of a type the employee no longer has;
// DayStyle tests for this.
QToolButton* TLeave_App_Employee_fm::Button(const QString& code) const
{
    for (const auto& [c, b] : FButtons)
        if (c == code)
            return b;
    return nullptr;
}

QStringList TLeave_App_Employee_fm::ButtonCodes() const
{
    QStringList codes;
    for (const auto& [c, b] : FButtons)
        codes << c;
    return codes;
}

// Empty when no type button is down. "C" is not in FButtons, so it also reads as empty here and
// ApplyDays has to ask sbUnselect itself.
QString TLeave_App_Employee_fm::DownButtonCode() const
{
    for (const auto& [c, b] : FButtons)
        if (b->isChecked())
            return c;
    return QString();
}

// True when the day may be taken, either because there is nothing to ask or because the user said
// yes. Types 1 and 4 to 6 bring the rest day question and type 2 the public holiday one; 0, 3 or a
// day not in the calendar passes unasked.
bool TLeave_App_Employee_fm::TakeDay(TDateTime day) const
{
    const auto it = FDayTypes.find(day.ToDate());
    if (it == FDayTypes.end())
        return true;
    // The special-rate rest days are rest days too.
    const TResStr* message = nullptr;
    if (it->second == 1 || (it->second >= 4 && it->second <= 6))
        message = &rc_DateIsRestDay_DoYouStillWantToContinue;
    else if (it->second == 2)
        message = &rc_DateIsPublicHoliday_DoYouStillWantToContinue;
    if (!message)
        return true;
    const QString text = FormatResString(*message, { day.ToDate().toString(TDisplayFormat::Date()) });
    return TDialogs::Current()->Ask(TQuestionKind::Confirmation, text, qb_Yes | qb_No) == qb_Yes;
}

void TLeave_App_Employee_fm::ApplyDays(const std::vector<TDateTime>& days)
{
    if (!FBO || days.empty())
        return;
    // "C" is looked at before the type, and with neither chosen a click on days changes nothing.
    const bool clearing = sbUnselect->isChecked();
    const QString type = DownButtonCode();
    if (!clearing && type.isEmpty())
        return;
    // Picking days changes the rows: the set goes into Edit so that they can
    // be saved or cancelled.
    if (FSet && FSet->Mode() == TFormSetMode::Browse)
        FSet->Execute(QLatin1String(TEntryFormSet::Edit));
    // A day off picked alone is asked about by its date; the days off of a
    // range in one question, a "No" leaving them all out.
    std::set<QDate> skipped;
    if (!clearing) {
        QStringList lines;
        std::vector<QDate> off;
        for (const TDateTime day : days)
            if (const auto it = FDayTypes.find(day.ToDate()); it != FDayTypes.end())
                if (const QString line = LeaveDayOffLine(it->second, day.ToDate()); !line.isEmpty()) {
                    lines << line;
                    off.push_back(day.ToDate());
                }
        // A "No" drops the days off but keeps the rest: for seven days picked with two off, five
        // are still applied. With a single day picked, that leaves none.
        const bool take = off.empty() || (days.size() == 1 ? TakeDay(days.front()) : LeaveAskDaysOffChosen(lines));
        if (!take)
            skipped.insert(off.begin(), off.end());
    }
    if (clearing) {
        for (const TDateTime day : days)
            RemoveFirstOf(day);
    } else {
        // The days of a range over the month's limit are asked about once.
        std::vector<TDateTime> taken;
        for (const TDateTime day : days)
            if (!skipped.count(day.ToDate()))
                taken.push_back(day);
        // The destructor puts the held answer back to -1 on every way out, including an exception
        // from AppendDay, so that it cannot carry over into the next pick.
        struct TRangeEnd {
            IBO_LV_App_GUI& BO;
            ~TRangeEnd() { BO.HoldLimitAnswer(-1); }
        } end { *FBO };
        for (size_t i = 0; i < taken.size(); ++i) {
            // Tells the object how many days are still to come after this one: for three days it
            // gets 2, 1 and 0, then -1 at the end.
            FBO->HoldLimitAnswer(int(taken.size() - i - 1));
            AppendDay(taken[i], type);
        }
    }
    RefreshRows();
    CalNav->update();
}

// Adds one row and posts it, or leaves no half-made row behind: on an exception the new row is
// cancelled and the exception goes on to the caller. In a range this ends the loop, so if the
// third of five days fails, the first two stay and the last two are not tried.
void TLeave_App_Employee_fm::AppendDay(TDateTime day, const QString& type)
{
    const auto cursor = IntfCast<IDataStoreController>(FBO);
    // The row's rules hold back while its date and type go in, and the row
    // is checked while it is still new: the month's limit or the warning of
    // more than a day answered no cancels it, which a posted row would not
    // undo.
    const auto restore = [&] {
        // Cancelled only while still inserting, since the failure may come when the row is no
        // longer a new one. Automatic posting is switched on again here too, as the normal end of
        // the method is not reached.
        if (cursor->IsInserting())
            cursor->Cancel();
        FBO->SetAutoPost(true);
        RefreshRows();
    };
    // With automatic posting on, the row could be posted while just partly filled in, before the
    // check that must see it as new.
    FBO->SetAutoPost(false);
    try {
        {
            // The hold lasts to the end of this block, so that both values are in and the rules
            // are free again when Calculate runs.
            TBOUpdateHold hold(*FBO);
            cursor->Append();
            FBO->SetLeaveDate(day);
            FBO->SetLeaveType(type);
        }
        FBO->Calculate();
        cursor->Post();
    } catch (...) {
        restore();
        throw;
    }
    FBO->SetAutoPost(true);
}

// Removes one row at most, so a day with two leave rows needs a second click to be cleared. A day
// without rows is left as it is.
void TLeave_App_Employee_fm::RemoveFirstOf(TDateTime day)
{
    const IMemDataSetPtr rows = FBO->DataStore()->Rows();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        rows->SetRecNo(r);
        if (rows->FieldByName(QStringLiteral("LeaveDate"))->AsVariant().AsDateTime().ToDate() == day.ToDate()) {
            // SetRecNo has put the cursor on the row, and Delete acts on the current one. The
            // method returns right after, as the loop's row numbers no longer fit.
            IntfCast<IDataStoreController>(FBO)->Delete();
            return;
        }
    }
}

void TLeave_App_Employee_fm::RefreshRows()
{
    if (FSet && FSet->Model())
        FSet->Model()->Refresh();
}

// Paints in two layers: the calendar's marks first, then leave over them. A public holiday with
// leave on it therefore shows white on the type's colour, not red. The result tells whether the
// style was changed.
bool TLeave_App_Employee_fm::DayStyle(TDateTime day, TGridCellStyle& style) const
{
    bool styled = false;
    const QDate d = day.ToDate();
    if (edRestDay->isChecked() || edPublicHoliday->isChecked())
        if (const auto it = FDayTypes.find(d); it != FDayTypes.end()) {
            if (it->second == 1 && edRestDay->isChecked()) {
                style.Foreground = kLeaveRestDay;
                styled = true;
            } else if (it->second == 2 && edPublicHoliday->isChecked()) {
                style.Foreground = Qt::red;
                style.Background = kLeavePublicHolidayBack;
                styled = true;
            } else if (it->second >= 4 && it->second <= 6 && edRestDay->isChecked()) {
                style.Foreground = kLeaveSpecialRestDay;
                styled = true;
            }
        }
    if (!FBO)
        return styled;
    // Leave of a type without a button leaves the calendar's mark standing. When a day has several
    // items, the last one with a button gives the colour.
    for (const auto& [key, item] : FBO->GetItems())
        if (item && item->GetDate().ToDate() == d)
            if (QToolButton* b = Button(item->GetCode())) {
                style.Foreground = Qt::white;
                style.Background = b->property("LeaveColor").value<QColor>();
                style.Bold = true;
                styled = true;
            }
    return styled;
}

// Works out Taken and Balance of each type from the rows now in the business object, saved or not.
// It starts from the stored columns each time, so calling it again adds nothing twice. With
// Entitle 14, BF 2, TakenFromNotSameYear 1 and items of 1 and 0.5 days, Taken is 2.5 and Balance
// 13.5.
void TLeave_App_Employee_fm::RefreshLeaveBalance()
{
    if (!FBalance)
        return;
    const IMemDataSetPtr rows = FBalance->Rows();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        rows->SetRecNo(r);
        const QString type = rows->FieldByName(QStringLiteral("LeaveType"))->AsString();
        const auto days = [&](const char* f) {
            const TVariant v = rows->FieldByName(QLatin1String(f))->AsVariant();
            return v.IsNull() ? TBcd() : v.AsBcd();
        };
        TBcd taken = days("TakenFromNotSameYear");
        if (FBO)
            for (const auto& [key, item] : FBO->GetItems())
                if (item && item->GetCode() == type && item->GetPostDate().Year() == FYear)
                    taken += item->GetDay();
        // Written straight to the rows under the model; the model's read-only setting is for the
        // grid's user. Refresh below then shows the new figures.
        rows->Edit();
        rows->SetValue(QStringLiteral("Taken"), TVariant(taken));
        rows->SetValue(QStringLiteral("Balance"), TVariant(days("Entitle") + days("BF") - taken));
        rows->Post();
    }
    FBalance->Refresh();
}

std::vector<TAttachment> TLeave_App_Employee_fm::GetAttachments() const
{
    std::vector<TAttachment> items;
    if (!FSet || !FSet->Model() || !FSet->BO())
        return items;
    // The focused row of the leave grid, not the day selected in the calendar, decides whose
    // attachments are given.
    const int row = gv->CurrentRow();
    if (row < 0)
        return items;
    return LeaveAttachmentsOf(FSet->Model()->Value(row, QStringLiteral("Attachments")).AsBytes(), FShareLink);
}

// Reached from the observer and from SetBO. The repaint reads the items when it happens, so
// nothing is cached for the calendar, whereas the balances are stored values and must be
// recalculated.
void TLeave_App_Employee_fm::Observer_Update()
{
    CalNav->update();
    RefreshLeaveBalance();
}
