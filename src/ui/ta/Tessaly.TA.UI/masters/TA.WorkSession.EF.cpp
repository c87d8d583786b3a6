/*
 * Builds the entry form of a work session and keeps its widgets in step with the current record
 * and the form set's mode. The constructor lays out the widgets and wires their signals;
 * BindEditors then attaches the plain editors to the binder, and SetFormSet supplies the mode that
 * decides whether anything may be changed. Record changes and mode changes both end in
 * RecordChanged, which refills the time boxes, refreshes the binder and repaints the colour, then
 * lets UpdateButtons settle the small buttons. The buttons that write do so straight to the
 * record, and only while there is a filled record and the mode is not Browse.
 */
#include "TA.WorkSession.EF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "TA.Session.h"
#include "TA.Time.Box.h"
#include "UI.Icons.h"

namespace {
// The same two names serve the binding of the boxes and the "Set as Unlimited" buttons, so a
// button empties the very field its box edits.
const QString kSessionLateIn = QStringLiteral("LateInBuffer");
const QString kSessionEarlyOut = QStringLiteral("EarlyOutBuffer");

// Whether the company profile names the shared storage the site photos go
// to; read through the profile's binding.
bool SessionHasSharedStorage(const IDataSnapBrokerPtr& broker)
{
    // Every way of failing to reach the profile answers false, which leaves "Site Photo" disabled
    // instead of stopping the form from opening.
    if (!broker)
        return false;
    const IBOBindingPtr profile = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"));
    if (!profile)
        return false;
    const IBOPtr record = profile->Load();
    // A link made of blanks counts as no link, just like a null one.
    return record && record->IsFilled() && !record->IsNull(QStringLiteral("URL_Quarvel"))
        && !record->GetFieldValue(QStringLiteral("URL_Quarvel")).AsString().trimmed().isEmpty();
}
} // namespace

TEF_WorkSession::TEF_WorkSession(QWidget* owner)
    : QWidget(owner)
    , FDefaultColor(255, 255, 255)
{
    setObjectName(QStringLiteral("EF_WorkSession"));
    setWindowTitle(QStringLiteral("Work Session"));
    auto* layout = new QVBoxLayout(this);
    // A length of 0 sets no limit of its own; the colour box and the time boxes use it, as their
    // text is not typed against a field size here.
    const auto edit = [this](const char* name, int length, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (length)
            e->setMaxLength(length);
        e->setMaximumWidth(width);
        return e;
    };
    auto* head = new QFormLayout;
    auto* codeRow = new QHBoxLayout;
    FCode = edit("dbedCode", 20, 200);
    FActive = new QCheckBox(QStringLiteral("Active"), this);
    FActive->setObjectName(QStringLiteral("dbcbActive"));
    codeRow->addWidget(FCode);
    codeRow->addSpacing(12);
    codeRow->addWidget(FActive);
    codeRow->addStretch(1);
    head->addRow(QStringLiteral("Code"), codeRow);
    FDescription = edit("dbedDescription", 160, 480);
    head->addRow(QStringLiteral("Description"), FDescription);
    auto* colorRow = new QHBoxLayout;
    FColorBox = edit("dbedColor", 0, 120);
    FColorBox->setReadOnly(true);
    FColorButton = new QToolButton(this);
    FColorButton->setObjectName(QStringLiteral("btnColor"));
    FColorButton->setText(QStringLiteral("..."));
    FColorButton->setToolTip(QStringLiteral("Choose the colour the session is shown in"));
    colorRow->addWidget(FColorBox);
    colorRow->addWidget(FColorButton);
    colorRow->addStretch(1);
    head->addRow(QStringLiteral("Color"), colorRow);
    layout->addLayout(head);

    auto* body = new QHBoxLayout;
    auto* hours = new QGroupBox(QStringLiteral("Working Hours"), this);
    hours->setObjectName(QStringLiteral("gbWorkingHours"));
    auto* hoursForm = new QFormLayout(hours);
    // The time boxes are not bound in BindEditors. Each is given its field name here and gets its
    // record from RecordChanged.
    FWorkStart = new TTATimeBox(edit("dbedWorkStart", 0, 110), QStringLiteral("WorkStart"));
    FWorkEnd = new TTATimeBox(edit("dbedWorkEnd", 0, 110), QStringLiteral("WorkEnd"));
    hoursForm->addRow(QStringLiteral("Work Start"), FWorkStart->Edit());
    hoursForm->addRow(QStringLiteral("Work End"), FWorkEnd->Edit());
    // The last two parameters are references to member pointers, so one call creates a box with
    // its button and stores both in the form.
    const auto buffer = [&](const char* name, const char* button, const char* caption, QLineEdit*& box, QPushButton*& unlimited) {
        auto* row = new QHBoxLayout;
        box = edit(name, 5, 80);
        unlimited = new QPushButton(QStringLiteral("Set as Unlimited"), hours);
        unlimited->setObjectName(QLatin1String(button));
        unlimited->setToolTip(QStringLiteral("Tolerate any lateness or early leaving"));
        row->addWidget(box);
        row->addWidget(unlimited);
        row->addStretch(1);
        hoursForm->addRow(QLatin1String(caption), row);
    };
    buffer("dbedLateInBuffer", "btnLateInUnlimited", "Late In Buffer (Min)", FLateIn, FLateInUnlimited);
    buffer("dbedEarlyOutBuffer", "btnEarlyOutUnlimited", "Early Out Buffer (Min)", FEarlyOut, FEarlyOutUnlimited);
    body->addWidget(hours, 1);

    auto* breaks = new QGroupBox(QStringLiteral("Break Time"), this);
    breaks->setObjectName(QStringLiteral("gbBreakTime"));
    auto* grid = new QGridLayout(breaks);
    grid->addWidget(new QLabel(QStringLiteral("Start"), breaks), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("End"), breaks), 0, 2);
    const char* const names[] = { "1st Break", "2nd Break", "3rd Break" };
    for (int i = 0; i < 3; ++i) {
        // Fields, object names and grid rows count from 1 while the arrays count from 0. For i = 0
        // the fields are BreakStartTime1 and BreakEndTime1, and the widgets go to grid row 1,
        // below the Start and End headings in row 0.
        const int n = i + 1;
        grid->addWidget(new QLabel(QLatin1String(names[i]), breaks), n, 0);
        FBreakStart[i] = new TTATimeBox(edit(QStringLiteral("dbedBreakStartTime%1").arg(n).toLatin1().constData(), 0, 110),
            QStringLiteral("BreakStartTime%1").arg(n));
        FBreakEnd[i] = new TTATimeBox(edit(QStringLiteral("dbedBreakEndTime%1").arg(n).toLatin1().constData(), 0, 110),
            QStringLiteral("BreakEndTime%1").arg(n));
        grid->addWidget(FBreakStart[i]->Edit(), n, 1);
        grid->addWidget(FBreakEnd[i]->Edit(), n, 2);
        auto* reset = new QToolButton(breaks);
        reset->setObjectName(QStringLiteral("btnResetBreak%1").arg(n));
        reset->setIcon(TUIIcons::ThemeIcon(QStringLiteral("TimeAttendance.Bin")));
        reset->setToolTip(QStringLiteral("Clear the break"));
        grid->addWidget(reset, n, 3);
        FBreakReset[i] = reset;
        // n is captured by value, because it is gone by the time the button is clicked.
        connect(reset, &QToolButton::clicked, this, [this, n] { TDialogs::Guard([this, n] { ResetBreak(n); }); });
    }
    // Column 4 holds nothing; it takes the spare width so the boxes stay beside their labels.
    grid->setColumnStretch(4, 1);
    body->addWidget(breaks, 1);
    layout->addLayout(body);

    auto* rules = new QGroupBox(QStringLiteral("Rules"), this);
    rules->setObjectName(QStringLiteral("gbRules"));
    auto* rulesLayout = new QVBoxLayout(rules);
    const auto check = [&](const char* name, const char* caption) {
        auto* c = new QCheckBox(QLatin1String(caption), rules);
        c->setObjectName(QLatin1String(name));
        rulesLayout->addWidget(c);
        return c;
    };
    FLogClock = check("dbcbLogClock", "Clock In / Clock Out");
    FLogGPS = check("dbcbLogGPS", "GPS Monitoring (Work Hour)");
    FLogPhoto = check("dbcbLogPhoto", "Site Photo");
    auto* leave = new QFormLayout;
    FLeaveRules = new TLookupEdit(rules);
    FLeaveRules->setObjectName(QStringLiteral("dbedLeaveRules"));
    FLeaveRules->setMaximumWidth(480);
    leave->addRow(QStringLiteral("Leave Rules"), FLeaveRules);
    rulesLayout->addLayout(leave);
    layout->addWidget(rules);

    auto* defaultRow = new QHBoxLayout;
    FDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    FDefault->setObjectName(QStringLiteral("btnDefault"));
    FDefault->setCheckable(true);
    defaultRow->addWidget(FDefault);
    defaultRow->addStretch(1);
    layout->addLayout(defaultRow);
    layout->addStretch(1);

    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Without a broker or a registered lookup the leave rule editor is left with no lookup set,
    // and the form still opens.
    if (broker && TLookupFactory::IsRegistered(QStringLiteral("Script.LP.LeaveRule")))
        FLeaveRules->SetLookup(TLookupFactory::NewLP(QStringLiteral("Script.LP.LeaveRule")), broker);
    // Read once, when the form is built. A link added to the company profile afterwards is noticed
    // only by a form created later.
    FHasSharedStorage = SessionHasSharedStorage(broker);
    FLogPhoto->setEnabled(FHasSharedStorage);
    if (!FHasSharedStorage)
        FLogPhoto->setToolTip(QStringLiteral("Set the company's shared storage link on the Drive page of the company profile first"));

    connect(FColorButton, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ChooseColor(); }); });
    connect(FLateInUnlimited, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { SetUnlimited(kSessionLateIn); }); });
    connect(FEarlyOutUnlimited, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { SetUnlimited(kSessionEarlyOut); }); });
    // textChanged also fires when the text is set by code, so a refresh from the record shows or
    // hides the unlimited buttons just as typing does.
    for (QLineEdit* e : { FLateIn, FEarlyOut }) {
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
        connect(e, &QLineEdit::editingFinished, this, [this] { UpdateButtons(); });
    }
    for (int i = 0; i < 3; ++i)
        for (TTATimeBox* box : { FBreakStart[i], FBreakEnd[i] }) {
            connect(box, &TTATimeBox::Changed, this, [this] { UpdateButtons(); });
            connect(box->Edit(), &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
        }
    // clicked is raised by the user's click and not by setChecked, so RecordChanged can show the
    // stored flag without writing it back to the record.
    connect(FDefault, &QPushButton::clicked, this, [this](bool on) {
        if (const IBOPtr r = Record(); r && Editing())
            r->SetFieldValue(QStringLiteral("IsDefault"), TVariant(on));
    });
    // No form set is attached yet, so Editing answers false and the buttons start disabled.
    UpdateButtons();
}

void TEF_WorkSession::BindEditors(TEntryFormBinder& binder)
{
    FBinder = &binder;
    binder.Bind(FCode, QStringLiteral("Code"));
    binder.Bind(FDescription, QStringLiteral("Description"));
    binder.Bind(FActive, QStringLiteral("IsActive"));
    binder.Bind(FLateIn, kSessionLateIn);
    binder.Bind(FEarlyOut, kSessionEarlyOut);
    binder.Bind(FLogClock, QStringLiteral("LogClock"));
    binder.Bind(FLogGPS, QStringLiteral("LogGPS"));
    binder.Bind(FLogPhoto, QStringLiteral("LogPhoto"));
    // The lookup editor is bound through a pair of functions, one to show a value and one to read
    // it. Its ValueChanged signal is passed on to the binder by hand below.
    binder.Bind(FLeaveRules, QStringLiteral("LeaveRules"),
        TEntryFormBinder::TAccess { [this](const QString& text) { FLeaveRules->SetValue(text); }, [this] { return FLeaveRules->Value(); } });
    connect(FLeaveRules, &TLookupEdit::ValueChanged, this, [this] {
        if (FBinder)
            FBinder->WidgetChanged(FLeaveRules);
    });
    // The signal covers later records; the direct call after it shows the one the binder may
    // already hold.
    connect(&binder, &TEntryFormBinder::RecordChanged, this, [this] { RecordChanged(); });
    RecordChanged();
}

// Passing false refreshes the form for the current mode without counting as a mode change, so
// attaching to a set already in Insert does not overwrite the WorkEnd in the record.
void TEF_WorkSession::SetFormSet(TEntryFormSet& set)
{
    FSet = &set;
    connect(&set, &TEntryFormSet::ModeChanged, this, [this] { ModeChanged(true); });
    ModeChanged(false);
}

// Any mode other than Browse counts as editing. Before SetFormSet has run the answer is false, so
// nothing can be written.
bool TEF_WorkSession::Editing() const
{
    return FSet && FSet->Mode() != TFormSetMode::Browse;
}

// A record that is not filled is reported as none, so callers need to test just one thing before
// reading or writing fields.
IBOPtr TEF_WorkSession::Record() const
{
    return FBinder && FBinder->Record() && FBinder->Record()->IsFilled() ? FBinder->Record() : nullptr;
}

// The default end time is written only on a real change into Insert, and before RecordChanged, so
// the time boxes already show 17:00 when they are refilled.
void TEF_WorkSession::ModeChanged(bool entering)
{
    // A new session works until five unless the user says otherwise.
    if (entering && FSet && FSet->Mode() == TFormSetMode::Insert)
        if (const IBOPtr r = Record())
            r->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(TASession::TimeOfDay(17, 0)));
    RecordChanged();
}

// The order matters for "Site Photo": it is disabled after the binder's refresh, so whatever state
// the refresh leaves it in, the box stays off without shared storage. It is safe to call with no
// binder or record, which leaves the colour at the default white.
void TEF_WorkSession::RecordChanged()
{
    const IBOPtr r = Record();
    for (TTATimeBox* box : { FWorkStart, FWorkEnd, FBreakStart[0], FBreakEnd[0], FBreakStart[1], FBreakEnd[1], FBreakStart[2], FBreakEnd[2] }) {
        box->SetRecord(r);
        box->SetEditable(Editing());
    }
    if (FBinder)
        FBinder->Refresh();
    if (!FHasSharedStorage)
        FLogPhoto->setEnabled(false);
    // The colour the session is shown in; one never chosen shows the box's own.
    const QColor shown = r && !r->IsNull(QStringLiteral("Color")) ? ColorOf(r->GetFieldValue(QStringLiteral("Color")).AsInteger()) : FDefaultColor;
    FColorBox->setStyleSheet(QStringLiteral("background-color: %1;").arg(shown.name()));
    FColorButton->setEnabled(Editing());
    FDefault->setEnabled(Editing());
    if (r)
        FDefault->setChecked(r->GetFieldValue(QStringLiteral("IsDefault")).AsBoolean());
    UpdateButtons();
}

void TEF_WorkSession::UpdateButtons()
{
    const bool editing = Editing();
    // Visibility follows the text and the enabled state follows the mode, so while browsing a
    // button can be seen beside a filled buffer but not pressed.
    FLateInUnlimited->setVisible(!FLateIn->text().trimmed().isEmpty());
    FEarlyOutUnlimited->setVisible(!FEarlyOut->text().trimmed().isEmpty());
    FLateInUnlimited->setEnabled(editing);
    FEarlyOutUnlimited->setEnabled(editing);
    for (int i = 0; i < 3; ++i) {
        FBreakReset[i]->setVisible(!FBreakStart[i]->Edit()->text().isEmpty() || !FBreakEnd[i]->Edit()->text().isEmpty());
        FBreakReset[i]->setEnabled(editing);
    }
    if (!FHasSharedStorage)
        FLogPhoto->setEnabled(false);
}

void TEF_WorkSession::SetUnlimited(const QString& field)
{
    const IBOPtr r = Record();
    if (!r || !Editing())
        return;
    // Null is stored, not 0: an empty buffer means unlimited, whereas 0 would be a number of
    // minutes.
    r->SetFieldValue(field, TVariant());
    // FBinder cannot be null here, because Record() gives a record only through it.
    FBinder->Refresh();
    UpdateButtons();
}

void TEF_WorkSession::ResetBreak(int n)
{
    const IBOPtr r = Record();
    // The range check protects the array access below. For n = 2 the fields BreakStartTime2 and
    // BreakEndTime2 are emptied and the boxes at index 1 are redrawn.
    if (!r || !Editing() || n < 1 || n > 3)
        return;
    r->SetFieldValue(QStringLiteral("BreakStartTime%1").arg(n), TVariant());
    r->SetFieldValue(QStringLiteral("BreakEndTime%1").arg(n), TVariant());
    // The binder does not know the time boxes, so each is told to show its emptied field itself.
    FBreakStart[n - 1]->Show();
    FBreakEnd[n - 1]->Show();
    UpdateButtons();
}

// Red sits in the lowest byte, green in the next and blue in the third. 33023 is 0x0080FF, which
// gives red 255, green 128 and blue 0.
QColor TEF_WorkSession::ColorOf(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of ColorOf, and it must keep the same byte order: red 255, green 128, blue 0 gives
// 255 + 32768 = 33023. Alpha is dropped.
int TEF_WorkSession::ValueOf(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void TEF_WorkSession::ChooseColor()
{
    const IBOPtr r = Record();
    if (!r || !Editing())
        return;
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(r->IsNull(QStringLiteral("Color")) ? FDefaultColor : ColorOf(r->GetFieldValue(QStringLiteral("Color")).AsInteger()));
    // Cancelling the dialog leaves the record's colour as it was, null included.
    if (!TDialogs::Current()->ShowDialog(dialog))
        return;
    r->SetFieldValue(QStringLiteral("Color"), TVariant(ValueOf(dialog.currentColor())));
    // The colour box is not bound, so the new colour appears only through this repaint.
    RecordChanged();
}
