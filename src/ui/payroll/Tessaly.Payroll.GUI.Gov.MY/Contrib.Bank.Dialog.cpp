/*
 * Builds a bank's write dialog from its descriptor and turns the chosen format's controls back
 * into header values. The constructor makes one page per format and keeps the controls in
 * FControls, indexed by format and then by field just as the descriptor is; Control and FieldValue
 * rely on that match. Save lets WriteHeader pull the values, then starts Execute with the format's
 * key. The BankFields functions at the end fill in the field records such descriptors are made of.
 */
#include "Contrib.Bank.Dialog.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// The parent owns the control made. A Today field has nothing to edit and gives null, so the
// caller must check before adding a row.
QWidget* BankControlOf(const TBankField& f, QWidget* parent)
{
    using K = TBankField::TKind;
    QWidget* w = nullptr;
    switch (f.Kind) {
    case K::Text:
    case K::Digits: {
        auto* e = new QLineEdit(parent);
        if (f.Max > 0)
            e->setMaxLength(f.Max);
        // The pattern also accepts an empty text, so a Digits field may be left blank.
        if (f.Kind == K::Digits)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        w = e;
        break;
    }
    case K::Date: {
        auto* d = new QDateEdit(ContribWorkingDate().ToDate(), parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        w = d;
        break;
    }
    case K::DateTime: {
        const QTime now = QTime::currentTime();
        // The time is rebuilt from hour and minute, so the control holds no seconds it does not
        // show: 14:35:48 becomes 14:35:00.
        auto* d = new QDateTimeEdit(QDateTime(ContribWorkingDate().ToDate(), QTime(now.hour(), now.minute())), parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        w = d;
        break;
    }
    case K::Number: {
        auto* s = new QSpinBox(parent);
        // The range comes first, because a new spin box allows 0 to 99 and clamps what it is
        // given. With Max 999 and Default 150 the reverse order would start at 99.
        s->setRange(f.Min, f.Max);
        s->setValue(f.Default.toInt());
        w = s;
        break;
    }
    case K::Choice: {
        auto* c = new QComboBox(parent);
        for (const auto& [text, value] : f.Choices)
            c->addItem(text, value);
        // findData gives -1 for a default that is not among the choices; the first choice is taken
        // then.
        c->setCurrentIndex(std::max(0, c->findData(f.Default)));
        w = c;
        break;
    }
    case K::Today:
        return nullptr;
    }
    w->setObjectName(f.Name);
    // A hint may show an example of the working month ("EPF-042024").
    if (!f.Hint.isEmpty())
        w->setToolTip(QString(f.Hint).replace(QLatin1String("{mmyyyy}"), ContribWorkingDate().ToDate().toString(QStringLiteral("MMyyyy"))));
    return w;
}
} // namespace

// The base reads the caption before the descriptor is moved, since bases are initialised first.
// Afterwards the formats and fields in FDescriptor must stay in place: FControls matches them by
// index and FieldValue by address.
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
    // A bank of one format has no list to choose from.
    FFormat->setVisible(FDescriptor.Formats.size() > 1);
    top->labelForField(FFormat)->setVisible(FDescriptor.Formats.size() > 1);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("pcFormats"));
    for (const TBankFormat& format : FDescriptor.Formats) {
        auto* page = new QWidget(FPages);
        auto* form = new QFormLayout(page);
        form->setContentsMargins(0, 0, 0, 0);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        std::vector<QWidget*> controls;
        for (const TBankField& f : format.Fields) {
            QWidget* c = BankControlOf(f, page);
            // A null is stored as well, so that control i stays with field i.
            controls.push_back(c);
            if (c)
                form->addRow(f.Caption, c);
        }
        // A format whose fields are all of kind Today has fields but no controls, and gets the
        // note too.
        if (format.Fields.empty() || std::all_of(controls.begin(), controls.end(), [](QWidget* c) { return !c; }))
            form->addRow(new QLabel(QStringLiteral("This format needs nothing more: choose the folder and save."), page));
        FControls.push_back(std::move(controls));
        FPages->addWidget(page);
    }
    v->addWidget(FPages, 1);
    // The labels of the list and of every page share one width, so that
    // the fields stand in one line whichever page is shown.
    std::vector<QFormLayout*> forms { top };
    for (int i = 0; i < FPages->count(); ++i)
        forms.push_back(static_cast<QFormLayout*>(FPages->widget(i)->layout()));
    int labelWidth = 0;
    // The widest label must be known before a width is set, hence two passes. The note of a page
    // without controls spans its row and has no item in the label role, so the test passes over
    // it.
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
    // Connected only now, because adding the first item to the list already changes its index from
    // -1 to 0, and FPages did not exist then.
    connect(FFormat, &QComboBox::currentIndexChanged, this, [this](int i) { FPages->setCurrentIndex(i); });
    SetActiveFormat(FDescriptor.DefaultFormat);
    resize(600, sizeHint().height());
}

// Sets both list and pages, because the list reports a change only when its index really changes.
// An index outside the formats is ignored, so a DefaultFormat out of range leaves the first format
// showing.
void TContribBankDialog::SetActiveFormat(int index)
{
    if (index < 0 || index >= int(FDescriptor.Formats.size()))
        return;
    FFormat->setCurrentIndex(index);
    FPages->setCurrentIndex(index);
}

// Key and FieldsToCopy go by the page shown, not by the list. The result is -1 when there are no
// formats, and their at() then throws.
int TContribBankDialog::ActiveFormat() const
{
    return FPages->currentIndex();
}

QString TContribBankDialog::Key() const
{
    return FDescriptor.Formats.at(size_t(ActiveFormat())).Key;
}

// Gives null both for a name the format lacks and for a Today field. A format index out of range
// throws.
QWidget* TContribBankDialog::Control(int format, const QString& name) const
{
    const auto& fields = FDescriptor.Formats.at(size_t(format)).Fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Name == name)
            return FControls.at(size_t(format)).at(i);
    return nullptr;
}

// Finds the control by the address of the field, so that fields of one name in two formats are
// told apart. The field must therefore be one inside FDescriptor, as FieldsToCopy hands out; a
// copy raises EKeyNotFound unless its kind is Today.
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
        // A pasted "12-34 5" becomes "12345"; a text without digits becomes empty.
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
        // The value behind the choice goes out, not the text shown.
        return TVariant(static_cast<QComboBox*>(c)->currentData().toString());
    case K::Today:
        return TVariant(TAppClock::Today());
    }
    return TVariant();
}

// WriteHeader assigns in this order, so where a chosen field and an also-copied one share a
// Target, the also-copied value stays. The pointers lead into FDescriptor and must not outlive the
// dialog.
std::vector<const TBankField*> TContribBankDialog::FieldsToCopy() const
{
    std::vector<const TBankField*> fields;
    const TBankFormat& chosen = FDescriptor.Formats.at(size_t(ActiveFormat()));
    for (const TBankField& f : chosen.Fields)
        fields.push_back(&f);
    // One step only: if format 0 lists 1 and 1 lists 2, saving format 0 copies the fields of 0 and
    // 1.
    for (const int other : chosen.AlsoCopies)
        for (const TBankField& f : FDescriptor.Formats.at(size_t(other)).Fields)
            fields.push_back(&f);
    return fields;
}

// The header is filled before the writer starts, as Execute is handed nothing but the key. If
// WriteHeader throws, for want of a document for instance, no writer runs.
void TContribBankDialog::Save()
{
    WriteHeader();
    const QString key = Key();
    RunWriter([this, key] { return Execute(key); });
}

namespace BankFields {
namespace {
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

// Text with another kind, which brings in the validator of BankControlOf and the stripping in
// FieldValue.
TBankField Digits(const char* name, const char* caption, int target, int max, const char* hint)
{
    TBankField f = Text(name, caption, target, max, hint);
    f.Kind = TBankField::TKind::Digits;
    return f;
}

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

// The start is kept as text because Default serves choices as well; BankControlOf turns it back
// into a number.
TBankField Number(const char* name, const char* caption, int target, int min, int max, int start, const char* hint)
{
    TBankField f = BankField(TBankField::TKind::Number, name, caption, target);
    f.Min = min;
    f.Max = max;
    f.Default = QString::number(start);
    f.Hint = QLatin1String(hint);
    return f;
}

// The start is the value of a choice, not its text: "N" rather than "New".
TBankField Choice(const char* name, const char* caption, int target, std::vector<std::pair<QString, QString>> choices, const char* start,
    const char* hint)
{
    TBankField f = BankField(TBankField::TKind::Choice, name, caption, target);
    f.Choices = std::move(choices);
    f.Default = QLatin1String(start);
    f.Hint = QLatin1String(hint);
    return f;
}

TBankField Today(int target)
{
    return BankField(TBankField::TKind::Today, "", "", target);
}

namespace {
// The position in the list makes the code, so the order must not change and both lists must agree:
// Selangor stands tenth in each and gets 10 from either.
const char* const kBankStates[] = { "Johor", "Kedah", "Kelantan", "Melaka", "Negeri Sembilan", "Pahang", "Pulau Pinang", "Perak", "Perlis",
    "Selangor", "Terengganu", "Sabah", "Sarawak", "Wilayah Persekutuan K.L", "Wilayah Persekutuan Labuan", "Wilayah Persekutuan Putrajaya" };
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

// The count may go from 0 to 16, the length of both lists.
std::vector<std::pair<QString, QString>> StatesTwoDigit(int count, bool shortNames)
{
    std::vector<std::pair<QString, QString>> r;
    // Padded with a zero to two digits: Melaka at index 3 gets "04", Selangor at index 9 gets
    // "10".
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

TBankField TestingYN(const char* name, int target)
{
    return Choice(name, "Testing Mode", target, { { QStringLiteral("Yes"), QStringLiteral("Y") }, { QStringLiteral("No"), QStringLiteral("N") } }, "N");
}
} // namespace BankFields
