/*
 * Builds a bank dialog's widgets from its descriptor and reads them back as the values that a save
 * puts into the document's header. The constructor makes the pages and fills FControls and
 * FPageIndex, both indexed by a format's position in the descriptor, as are the radio buttons. A
 * change of format goes through SetActiveFormat, which keeps list, page and buttons in step. For a
 * save, FieldsToCopy picks the fields and FieldValue reads the control of each, finding it by the
 * field's address, so FDescriptor must stay unchanged once the dialog stands. The BankFields
 * functions at the end build the fields that descriptors are made of.
 */
#include "Bank.Write.Dialog.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include "Date.Edit.h"

namespace {
// Makes the control that suits the field's kind and sets its starting value. FieldValue later
// casts the control back by the same Kind, so a kind changed here must be changed there too.
QWidget* BankControlOf(const TBankField& f, QWidget* parent)
{
    using K = TBankField::TKind;
    QWidget* w = nullptr;
    switch (f.Kind) {
    case K::Text:
    case K::Digits: {
        auto* e = new QLineEdit(parent);
        // A Max of 0 sets no limit and leaves the edit at Qt's own default length.
        if (f.Max > 0)
            e->setMaxLength(f.Max);
        e->setText(f.Default);
        if (f.Kind == K::Digits)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        w = e;
        break;
    }
    case K::Date: {
        auto* d = new TDateEdit(TAppSession::WorkingDate().ToDate(), parent);
        d->setCalendarPopup(true);
        w = d;
        break;
    }
    case K::DateTime: {
        const QTime now = QTime::currentTime();
        // The time is cut to the minute, 14:35:48 becoming 14:35:00, because FieldValue hands on
        // hours and minutes only.
        auto* d = new TDateTimeEdit(QDateTime(TAppSession::WorkingDate().ToDate(), QTime(now.hour(), now.minute())), parent);
        d->setCalendarPopup(true);
        w = d;
        break;
    }
    case K::Number: {
        auto* s = new QSpinBox(parent);
        // The range must come before the value: a new spin box runs from 0 to 99 and would cut a
        // start of 150 down to 99. An empty Default counts as 0 and is then pulled into the range.
        s->setRange(f.Min, f.Max);
        s->setValue(f.Default.toInt());
        w = s;
        break;
    }
    case K::Choice: {
        auto* c = new QComboBox(parent);
        for (const auto& [text, value] : f.Choices)
            c->addItem(text, value);
        // Default is looked up among the values, not the texts shown. findData gives -1 for a
        // value not in the list, and max turns that into the first entry.
        c->setCurrentIndex(std::max(0, c->findData(f.Default)));
        w = c;
        break;
    }
    case K::Check: {
        auto* b = new QCheckBox(parent);
        b->setChecked(f.Default == u"1");
        w = b;
        break;
    }
    // Leaves before the common steps below, which need a widget. The caller keeps the null as this
    // field's place.
    case K::Today:
        return nullptr;
    }
    w->setObjectName(f.Name);
    // A hint may show an example of the working month ("EPF-042024").
    const QString hint = QString(f.Hint).replace(QLatin1String("{mmyyyy}"), TAppSession::WorkingDate().ToDate().toString(QStringLiteral("MMyyyy")));
    if (!hint.isEmpty() && f.HintPlace == TBankField::THintPlace::Tip)
        w->setToolTip(hint);
    // Only Text and Digits make a QLineEdit; for another kind the cast gives null and no hint is
    // set.
    if (!hint.isEmpty() && f.HintPlace == TBankField::THintPlace::InEdit)
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setPlaceholderText(hint);
    return w;
}

// The row's field: the control, with its note beside and its example under
// it where the field has them.
QWidget* BankRowOf(const TBankField& f, QWidget* control, QWidget* parent)
{
    const bool beside = !f.Hint.isEmpty() && f.HintPlace == TBankField::THintPlace::Beside;
    // Without a note or an example the bare control goes into the form row, with no cell around
    // it.
    if (!beside && f.Example.isEmpty())
        return control;
    auto* cell = new QWidget(parent);
    auto* v = new QVBoxLayout(cell);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    auto* h = new QHBoxLayout();
    // A long note wraps rather than squeeze the control.
    control->setMinimumWidth(std::max(control->minimumWidth(), 220));
    // Control and note share the width 3 to 2, as far as their minimum widths allow.
    h->addWidget(control, 3);
    if (beside) {
        auto* note = new QLabel(f.Hint, cell);
        note->setObjectName(QStringLiteral("lb%1Hint").arg(f.Name));
        note->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
        note->setWordWrap(true);
        h->addWidget(note, 2);
    }
    v->addLayout(h);
    if (!f.Example.isEmpty()) {
        auto* example = new QLabel(f.Example, cell);
        example->setObjectName(QStringLiteral("lb%1Example").arg(f.Name));
        example->setStyleSheet(QStringLiteral("color: #6b6b6b;"));
        v->addWidget(example);
    }
    return cell;
}
} // namespace

// The base is initialised first, so the caption is read before the descriptor is moved from. The
// body must use FDescriptor only, since the parameter is empty by then.
TContribBankDialog::TContribBankDialog(QWidget* owner, TBankDescriptor descriptor)
    : TContribWriteForm(owner, descriptor.Caption)
    , FDescriptor(std::move(descriptor))
{
    auto* v = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    top->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FFormat = new QComboBox(this);
    FFormat->setObjectName(QStringLiteral("edFileFormat"));
    for (const TBankFormat& f : FDescriptor.Formats)
        FFormat->addItem(f.Text, f.Key);
    top->addRow(QStringLiteral("File Format"), FFormat);
    v->addLayout(top);
    // A bank of one format has no list to choose from; radio buttons stand
    // in for the list where the bank's dialog shows them.
    const bool list = FDescriptor.Formats.size() > 1 && !FDescriptor.Radio;
    FFormat->setVisible(list);
    top->labelForField(FFormat)->setVisible(list);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("pcFormats"));
    std::vector<int> pageIndex;
    for (size_t i = 0; i < FDescriptor.Formats.size(); ++i) {
        const TBankFormat& format = FDescriptor.Formats[i];
        // The format shares the controls and page of an earlier one, so what was typed stays when
        // the user switches between them. With format 2 on the page of format 0, FPageIndex
        // becomes 0, 1, 0 and FPages holds two pages. A SamePageAs that is not an earlier format
        // makes at() throw.
        if (format.SamePageAs >= 0) {
            FControls.push_back(FControls.at(size_t(format.SamePageAs)));
            pageIndex.push_back(pageIndex.at(size_t(format.SamePageAs)));
            continue;
        }
        auto* page = new QWidget(FPages);
        auto* form = new QFormLayout(page);
        form->setContentsMargins(0, 0, 0, 0);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        std::vector<QWidget*> controls;
        for (const TBankField& f : format.Fields) {
            QWidget* c = BankControlOf(f, page);
            // Nulls are stored too, so that controls[i] always belongs to Fields[i]; Control and
            // FieldValue rely on that.
            controls.push_back(c);
            if (c)
                form->addRow(f.Caption, BankRowOf(f, c, page));
        }
        if (format.Fields.empty() || std::all_of(controls.begin(), controls.end(), [](QWidget* c) { return !c; }))
            form->addRow(new QLabel(QStringLiteral("This format needs nothing more: choose the folder and save."), page));
        FControls.push_back(std::move(controls));
        // The count before the page is added is the index the page is about to get.
        pageIndex.push_back(FPages->count());
        FPages->addWidget(page);
    }
    FPageIndex = std::move(pageIndex);
    if (FDescriptor.Radio && FDescriptor.Formats.size() > 1) {
        auto* body = new QHBoxLayout();
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("pnFormats"));
        auto* radios = new QVBoxLayout(panel);
        radios->setContentsMargins(0, 0, 12, 0);
        for (size_t i = 0; i < FDescriptor.Formats.size(); ++i) {
            const TBankFormat& format = FDescriptor.Formats[i];
            if (!format.Group.isEmpty()) {
                auto* group = new QLabel(format.Group, panel);
                QFont bold = group->font();
                bold.setBold(true);
                group->setFont(bold);
                radios->addWidget(group);
            }
            auto* rb = new QRadioButton(format.Text, panel);
            rb->setObjectName(QStringLiteral("rbFormat%1").arg(i));
            // clicked does not fire on setChecked, so SetActiveFormat can check a button without
            // FormatChosen being called. The page is switched first, so FormatChosen already finds
            // the new format active.
            connect(rb, &QRadioButton::clicked, this, [this, i] {
                SetActiveFormat(int(i));
                FormatChosen(int(i));
            });
            FButtons.push_back(rb);
            radios->addWidget(rb);
        }
        radios->addStretch(1);
        body->addWidget(panel);
        body->addWidget(FPages, 1);
        v->addLayout(body, 1);
    } else {
        v->addWidget(FPages, 1);
    }
    // The labels of the list and of every page share one width, so that
    // the fields stand in one line whichever page is shown.
    std::vector<QFormLayout*> forms { top };
    // The cast holds because each page was given a QFormLayout above.
    for (int i = 0; i < FPages->count(); ++i)
        forms.push_back(static_cast<QFormLayout*>(FPages->widget(i)->layout()));
    int labelWidth = 0;
    // Two passes: the first finds the widest label, the second gives that width to all. Labels of
    // 60 and 110 pixels both end at 110 or more. A row that spans both columns, such as the
    // "nothing more" text, has no label item and is skipped.
    for (QFormLayout* form : forms)
        for (int r = 0; r < form->rowCount(); ++r)
            if (auto* item = form->itemAt(r, QFormLayout::LabelRole); item && item->widget())
                labelWidth = std::max(labelWidth, item->widget()->sizeHint().width());
    for (QFormLayout* form : forms)
        for (int r = 0; r < form->rowCount(); ++r)
            if (auto* item = form->itemAt(r, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(labelWidth);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    v->addWidget(FolderRow(save));
    OnClick(save, [this] { Save(); });
    // activated fires only when the user picks an entry, so FormatChosen is kept for real choices.
    // By then currentIndexChanged has usually switched the page, and this call of SetActiveFormat
    // returns at once.
    connect(FFormat, &QComboBox::activated, this, [this](int i) {
        SetActiveFormat(i);
        FormatChosen(i);
    });
    // Catches changes of the list made by code. It is connected after the list is filled, because
    // adding the first entry already changes the index, at a time when FPageIndex is still empty.
    connect(FFormat, &QComboBox::currentIndexChanged, this, [this](int i) { SetActiveFormat(i); });
    // FActive is still -1, so even format 0 passes the check for "already active". DefaultFormat
    // must be a valid index, or no format is active and Key() throws. FormatChosen is not called
    // for this first format.
    SetActiveFormat(FDescriptor.DefaultFormat);
    resize(FDescriptor.Radio ? 760 : 600, sizeHint().height());
}

void TContribBankDialog::SetActiveFormat(int index)
{
    // Also ignores the -1 that a combo box reports when nothing is selected.
    if (index < 0 || index >= int(FDescriptor.Formats.size()) || index == FActive)
        return;
    // Must be set before the list is changed: setCurrentIndex signals back into this method, and
    // the nested call stops only because index already equals FActive.
    FActive = index;
    FFormat->setCurrentIndex(index);
    FPages->setCurrentIndex(FPageIndex.at(size_t(index)));
    if (!FButtons.empty())
        FButtons.at(size_t(index))->setChecked(true);
    // Key() reads FActive, so this has to follow the assignment above.
    ShowHashNotice(Key());
}

int TContribBankDialog::ActiveFormat() const
{
    return FActive;
}

// Gives a format's index, not a position in FPages. If format 1 shows the page of format 0,
// PageOf(2) is 2 while FPageIndex[2] is 1.
int TContribBankDialog::PageOf(int format) const
{
    const int same = FDescriptor.Formats.at(size_t(format)).SamePageAs;
    return same >= 0 ? same : format;
}

QRadioButton* TContribBankDialog::FormatButton(int format) const
{
    return FButtons.empty() ? nullptr : FButtons.at(size_t(format));
}

QString TContribBankDialog::Key() const
{
    return FDescriptor.Formats.at(size_t(ActiveFormat())).Key;
}

// Null means either that no field has this name or that the field is a Today field, which has no
// control. A format out of range throws from PageOf.
QWidget* TContribBankDialog::Control(int format, const QString& name) const
{
    format = PageOf(format);
    const auto& fields = FDescriptor.Formats.at(size_t(format)).Fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Name == name)
            return FControls.at(size_t(format)).at(i);
    return nullptr;
}

// The field is matched by address, not by name, since formats may use the same name. Pass a
// reference into this dialog's descriptor, as FieldsToCopy gives; a copy of the field ends in
// EKeyNotFound.
TVariant TContribBankDialog::FieldValue(const TBankField& field) const
{
    using K = TBankField::TKind;
    QWidget* c = nullptr;
    for (size_t format = 0; format < FDescriptor.Formats.size() && !c; ++format) {
        const auto& fields = FDescriptor.Formats[format].Fields;
        for (size_t i = 0; i < fields.size(); ++i)
            if (&fields[i] == &field)
                c = FControls.at(format).at(i);
    }
    if (!c && field.Kind != K::Today)
        throw EKeyNotFound(QStringLiteral("%1 has no control %2").arg(windowTitle(), field.Name));
    switch (field.Kind) {
    case K::Text:
        return TVariant(static_cast<QLineEdit*>(c)->text());
    case K::Digits: {
        // What was pasted past the validator keeps its digits only.
        QString digits = static_cast<QLineEdit*>(c)->text();
        // "12-34 56" becomes "123456". The result stays a text, so leading zeros survive.
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return TVariant(digits);
    }
    case K::Date:
        return TVariant(TDateTime::FromDate(static_cast<QDateEdit*>(c)->date()));
    case K::DateTime: {
        const QDateTime dt = static_cast<QDateTimeEdit*>(c)->dateTime();
        return TVariant(TDateTime::EncodeDateTime(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(), dt.time().minute(), 0));
    }
    case K::Number:
        return TVariant(static_cast<QSpinBox*>(c)->value());
    case K::Choice:
        // Gives the stored value, such as "N", not the text "New"; with nothing selected it is an
        // empty text.
        return TVariant(static_cast<QComboBox*>(c)->currentData().toString());
    case K::Check:
        return TVariant(static_cast<QCheckBox*>(c)->isChecked());
    // The clock is read at the moment of the call, so a dialog left open past midnight gives the
    // new day.
    case K::Today:
        return TVariant(TAppClock::Today());
    }
    return TVariant();
}

// The order counts: WriteHeader writes the fields one after another, so where two have the same
// Target the later one wins, and a field from AlsoCopies overrides the chosen format's. The
// pointers lead into FDescriptor and live no longer than the dialog.
std::vector<const TBankField*> TContribBankDialog::FieldsToCopy() const
{
    std::vector<const TBankField*> fields;
    const TBankFormat& chosen = FDescriptor.Formats.at(size_t(ActiveFormat()));
    // The fields come from the format that owns the page, but AlsoCopies below from the chosen
    // format itself.
    for (const TBankField& f : FDescriptor.Formats.at(size_t(PageOf(ActiveFormat()))).Fields)
        fields.push_back(&f);
    // These indexes are not passed through PageOf, so they must name formats that hold the fields
    // themselves.
    for (const int other : chosen.AlsoCopies)
        for (const TBankField& f : FDescriptor.Formats.at(size_t(other)).Fields)
            fields.push_back(&f);
    return fields;
}

namespace BankFields {
namespace {
// The strings are read as Latin-1, so a UTF-8 caption with characters beyond ASCII would come out
// garbled.
TBankField BankField(TBankField::TKind kind, const char* name, const char* caption, int target)
{
    TBankField f;
    f.Kind = kind;
    f.Name = QLatin1String(name);
    f.Caption = QLatin1String(caption);
    f.Target = target;
    return f;
}
} // namespace

TBankField Text(const char* name, const char* caption, int target, int max, const char* hint)
{
    TBankField f = BankField(TBankField::TKind::Text, name, caption, target);
    f.Max = max;
    f.Hint = QLatin1String(hint);
    return f;
}

TBankField Digits(const char* name, const char* caption, int target, int max, const char* hint)
{
    TBankField f = Text(name, caption, target, max, hint);
    f.Kind = TBankField::TKind::Digits;
    return f;
}

// Takes no default, because BankControlOf starts the control at the working date.
TBankField Date(const char* name, const char* caption, int target)
{
    return BankField(TBankField::TKind::Date, name, caption, target);
}

TBankField DateTime(const char* name, const char* caption, int target)
{
    TBankField f = BankField(TBankField::TKind::DateTime, name, caption, target);
    f.Hint = QStringLiteral("Date and time interface file created or transaction(s) performed by employer.");
    return f;
}

// For this kind min and max bound the value, whereas Max is a length for Text and Digits. The
// start travels as text in Default and is turned back into a number when the spin box is made.
TBankField Number(const char* name, const char* caption, int target, int min, int max, int start, const char* hint)
{
    TBankField f = BankField(TBankField::TKind::Number, name, caption, target);
    f.Min = min;
    f.Max = max;
    f.Default = QString::number(start);
    f.Hint = QLatin1String(hint);
    return f;
}

// start is one of the values, not one of the texts: "N" rather than "New".
TBankField Choice(const char* name, const char* caption, int target, std::vector<std::pair<QString, QString>> choices, const char* start,
    const char* hint)
{
    TBankField f = BankField(TBankField::TKind::Choice, name, caption, target);
    f.Choices = std::move(choices);
    f.Default = QLatin1String(start);
    f.Hint = QLatin1String(hint);
    return f;
}

// Only the target matters, as this field gets no row in the form.
TBankField Today(int target)
{
    return BankField(TBankField::TKind::Today, "", "", target);
}

TBankField Check(const char* name, const char* caption, int target, bool start)
{
    TBankField f = BankField(TBankField::TKind::Check, name, caption, target);
    f.Default = start ? QStringLiteral("1") : QStringLiteral("0");
    return f;
}

// Wraps another builder, as in Beside(Digits(...)), and changes only the place of the hint; with
// an empty hint no note is made.
TBankField Beside(TBankField field)
{
    field.HintPlace = TBankField::THintPlace::Beside;
    return field;
}

TBankField InEdit(TBankField field)
{
    field.HintPlace = TBankField::THintPlace::InEdit;
    return field;
}

namespace {
// The order is part of the data: a state's value is its position plus one, so Johor is 1, Selangor
// 10 and Wilayah Persekutuan Putrajaya 16. Moving an entry changes the codes written.
const char* const kBankStates[] = { "Johor", "Kedah", "Kelantan", "Melaka", "Negeri Sembilan", "Pahang", "Pulau Pinang", "Perak", "Perlis",
    "Selangor", "Terengganu", "Sabah", "Sarawak", "Wilayah Persekutuan K.L", "Wilayah Persekutuan Labuan", "Wilayah Persekutuan Putrajaya" };
// Must match the table above entry for entry, since the same index gives the code in both; only
// the last three names differ.
const char* const kBankStatesShort[] = { "Johor", "Kedah", "Kelantan", "Melaka", "Negeri Sembilan", "Pahang", "Pulau Pinang", "Perak", "Perlis",
    "Selangor", "Terengganu", "Sabah", "Sarawak", "W.Persekutuan", "W.P Labuan", "W.P Putrajaya" };
} // namespace

std::vector<std::pair<QString, QString>> StatesNumeric()
{
    std::vector<std::pair<QString, QString>> r;
    for (int i = 0; i < 16; ++i)
        r.emplace_back(QLatin1String(kBankStates[i]), QString::number(i + 1));
    return r;
}

// count may be at most 16, the length of both tables. A count of 14 ends with Kuala Lumpur as
// "14".
std::vector<std::pair<QString, QString>> StatesTwoDigit(int count, bool shortNames)
{
    std::vector<std::pair<QString, QString>> r;
    // The number is padded with zeros to two places: i = 0 gives "01" and i = 9 gives "10".
    for (int i = 0; i < count; ++i)
        r.emplace_back(QLatin1String(shortNames ? kBankStatesShort[i] : kBankStates[i]), QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0')));
    return r;
}

TBankField PaymentNS(const char* name, int target)
{
    return Choice(name, "Payment Indicator", target, { { QStringLiteral("New"), QStringLiteral("N") }, { QStringLiteral("Supplementary"), QStringLiteral("S") } },
        "N", "New - 1st contribution payment for the month. Supplimentary - Supplementary payment for the month.");
}

TBankField Sequence(const char* name, int target, int max)
{
    return Number(name, "Sequence No", target, 0, max, 0, "For 1st contribution of the month use 0, subsequent contribution increase by 1.");
}

// Starts at "No" although it stands second, because the start is found by its value "N".
TBankField TestingYN(const char* name, int target)
{
    return Choice(name, "Testing Mode", target, { { QStringLiteral("Yes"), QStringLiteral("Y") }, { QStringLiteral("No"), QStringLiteral("N") } }, "N");
}
} // namespace BankFields
