/*
 * Lays out the income tax EA and EC entry forms like their printed counterparts. A
 * TBorangPrintedForm supplies the heading and the lines, and the layout of the same year supplies
 * each box's type and size; a box gets an editor only if both know it. The constructor records the
 * editors in FEditors, which BindEditors later connects to the record and ShowComputed uses to
 * hint at computed values. The money and date editors translate between the record's text and what
 * the user sees, so the binder must go through their own accessors and not the text on screen.
 */
#include "Tax.BorangEA.Entry.Forms.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Exact.h"
#include "Format.h"
#include "Options.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"

// ---------------------------------------------------------------- amounts

TBorangMoneyEdit::TBorangMoneyEdit(QString format, QWidget* parent, bool negate)
    : QLineEdit(parent)
    , FFormat(std::move(format))
    , FNegate(negate)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Works in both directions because turning a sign twice restores it: the record's -120.5 is shown
// as 120.5, and a typed 120.5 goes back as -120.5. Without FNegate the text passes through
// untouched.
QString TBorangMoneyEdit::Turned(const QString& text) const
{
    Exact value;
    if (!FNegate || !Exact::TryParse(text.trimmed(), value))
        return text; // what is no number goes to the record, which refuses it
    return (-value).ToString();
}

// FAmount holds the amount with the sign the user sees, already turned from the record's. While
// the box has the focus the plain amount is shown, otherwise the formatted one.
void TBorangMoneyEdit::SetAmountText(const QString& text)
{
    FAmount = Turned(text);
    if (FTyping)
        setText(FAmount);
    else
        ShowFormatted();
}

QString TBorangMoneyEdit::AmountText() const
{
    // During typing FAmount is out of date and the box has the truth. At other times the box holds
    // formatted text, which may not read back as the same number, so FAmount is used.
    return Turned(FTyping ? text().trimmed() : FAmount);
}

void TBorangMoneyEdit::ShowFormatted()
{
    Exact value;
    // Blank text and text that is no number are shown as they are, so a wrong entry stays visible
    // to the user.
    setText(FAmount.trimmed().isEmpty() || !Exact::TryParse(FAmount.trimmed(), value) ? FAmount : FormatFloat(FFormat, value));
}

void TBorangMoneyEdit::focusInEvent(QFocusEvent* event)
{
    FTyping = true;
    // The plain amount replaces the formatted one before the base class handles the event, so that
    // its select-all on tabbing in covers the new text.
    setText(FAmount);
    QLineEdit::focusInEvent(event);
}

void TBorangMoneyEdit::focusOutEvent(QFocusEvent* event)
{
    // The binder reads the typed text as editing finishes, within this.
    QLineEdit::focusOutEvent(event);
    // FTyping has to stay true until the base class has signalled the end of editing, because
    // AmountText reads the box only in that state. Cleared earlier, it would give the binder the
    // amount from before the edit.
    if (FTyping) {
        FTyping = false;
        FAmount = text().trimmed();
        ShowFormatted();
    }
}

// ---------------------------------------------------------------- dates

TBorangDateEdit::TBorangDateEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    // Ten characters are exactly a full date such as 31/12/2024.
    setMaxLength(10);
}

QDate TBorangDateEdit::Read(const QString& typed) { return TDisplayFormat::ReadDate(typed); }

void TBorangDateEdit::SetDateText(const QString& iso)
{
    // Only the first ten characters count, so a time behind the date is ignored:
    // "2024-03-05T00:00:00" is read as 5 March 2024. Text that is no ISO date is shown unchanged.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    setText(d.isValid() ? d.toString(TDisplayFormat::Date()) : iso);
}

// Gives the record an ISO date. Text that cannot be read as a date is returned as typed, so a
// wrong entry reaches the record and is not mistaken for an empty one.
QString TBorangDateEdit::DateText() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return QString();
    const QDate d = Read(t);
    return d.isValid() ? d.toString(Qt::ISODate) : t;
}

void TBorangDateEdit::focusOutEvent(QFocusEvent* event)
{
    // The binder reads the typed text as editing finishes, within this;
    // then the date shows in its one form.
    QLineEdit::focusOutEvent(event);
    // Unreadable text is left standing for the user to correct.
    if (const QDate d = Read(text()); d.isValid())
        setText(d.toString(TDisplayFormat::Date()));
}

// ---------------------------------------------------------------- forms

namespace {
const QString kBorangMoneyFormat = TDisplayFormat::AmountOrDash();
// A count the form allows halves of (the children a relief counts): whole
// counts shown whole.
const QString kBorangCountFormat = QStringLiteral("0.#;(0.#)");

QLabel* BorangEntryLabel(QWidget* parent, const QString& text, qreal scale = 1, bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(bold);
    if (scale != 1)
        f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
} // namespace

TBorangEntryForm::TBorangEntryForm(QWidget* owner, const char* objectName, const char* caption, const TBorangPrintedForm& heading)
    : QWidget(owner)
    , FPrinted(heading)
    , FYearField(QLatin1String(heading.YearField))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QLatin1String(caption));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Keyed by upper-case name, so the printed form's boxes find their fields whatever the case of
    // either.
    std::map<QString, TBorangField> fields;
    // The sector and the layout year pick the layout, which has to match the heading's lines: a
    // box it lacks is silently left out below.
    const std::shared_ptr<IBorangLayout> layout = heading.PublicSector ? std::shared_ptr<IBorangLayout>(TBorangECFactory::New(heading.LayoutYear))
                                                             : std::shared_ptr<IBorangLayout>(TBorangEAFactory::New(heading.LayoutYear));
    layout->ForEach([&](const TBorangField& f) { fields.emplace(f.Name.toUpper(), f); });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(18, 12, 18, 18);
    v->setSpacing(2);
    // The heading as the printed form has it.
    auto* top = new QGridLayout();
    top->setColumnStretch(1, 1);
    top->addWidget(BorangEntryLabel(this, QLatin1String(heading.FormCode)), 0, 0);
    top->addWidget(BorangEntryLabel(this, QStringLiteral("MALAYSIA"), 1.1, true, Qt::AlignHCenter), 0, 1);
    auto* letters = BorangEntryLabel(this, QLatin1String(heading.Letters), 2.4, true, Qt::AlignRight);
    letters->setObjectName(QStringLiteral("lbFormLetters"));
    top->addWidget(letters, 0, 2, 3, 1);
    top->addWidget(BorangEntryLabel(this, heading.Malay ? QStringLiteral("CUKAI PENDAPATAN") : QStringLiteral("INCOME TAX"), 1.1, true, Qt::AlignHCenter), 1, 1);
    top->addWidget(BorangEntryLabel(this,
                       heading.Malay ? QStringLiteral("PENYATA SARAAN DARIPADA PENGGAJIAN") : QStringLiteral("STATEMENT OF REMUNERATION FROM EMPLOYMENT"),
                       1, true, Qt::AlignHCenter),
        2, 1);
    auto* yearRow = new QHBoxLayout();
    yearRow->addStretch(1);
    yearRow->addWidget(BorangEntryLabel(this, heading.Malay ? QStringLiteral("BAGI TAHUN BERAKHIR 31 DISEMBER") : QStringLiteral("FOR THE YEAR ENDED 31 DECEMBER"), 1, true));
    FYear = BorangEntryLabel(this, QString(), 1.1, true);
    FYear->setObjectName(QStringLiteral("lbYear"));
    yearRow->addWidget(FYear);
    yearRow->addStretch(1);
    top->addLayout(yearRow, 3, 1);
    auto* banner = BorangEntryLabel(this, QLatin1String(heading.Banner), 1, true, Qt::AlignHCenter);
    banner->setObjectName(QStringLiteral("lbBanner"));
    banner->setStyleSheet(QStringLiteral("background:#000; color:#fff; padding:2px 6px;"));
    top->addWidget(banner, 3, 2);
    v->addLayout(top);
    v->addSpacing(6);

    auto* g = new QGridLayout();
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    g->setColumnMinimumWidth(0, 44);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(2, 230);
    int row = 0;
    for (const TBorangLine& line : heading.Lines) {
        // A line without a box is a section title. It spans all three columns and gets no editor.
        if (!line.Box) {
            auto* section = BorangEntryLabel(this, QStringLiteral("%1   %2").arg(QLatin1String(line.Number), QLatin1String(line.Caption)), 1, true);
            section->setStyleSheet(QStringLiteral("background:#e6e6e6; padding:2px 4px;"));
            section->setWordWrap(true);
            g->addWidget(section, row++, 0, 1, 3);
            continue;
        }
        const QString box = QLatin1String(line.Box);
        const auto it = fields.find(box.toUpper());
        if (it == fields.end())
            continue; // a box the layout does not keep is not offered
        const TBorangField& field = it->second;
        QWidget* editor;
        // The one-decimal box is a count, the others amounts.
        const QString format = field.Size == 1 ? kBorangCountFormat : kBorangMoneyFormat;
        // Size depends on the type: for a decimal it is the number of decimals, so 1 selects the
        // count format that shows 1.5 and 2 as they are. For the plain text boxes further down it
        // is the maximum length, with 0 setting no limit.
        if (field.DataType == TFieldType::Decimal) {
            // Deductions get an editor that turns the sign, so the user sees and types them as
            // positive amounts.
            auto* money = new TBorangMoneyEdit(format, this, heading.IsDeduction(field.Name));
            money->setFixedWidth(150);
            editor = money;
        } else if (field.DataType == TFieldType::Date) {
            auto* date = new TBorangDateEdit(this);
            date->setFixedWidth(150);
            editor = date;
        } else {
            auto* edit = new QLineEdit(this);
            if (field.Size > 0) {
                edit->setMaxLength(field.Size);
                edit->setMinimumWidth(field.Size > 40 ? 300 : 200);
            }
            editor = edit;
        }
        editor->setObjectName(QStringLiteral("ed%1").arg(field.Name));
        auto* number = BorangEntryLabel(this, QLatin1String(line.Number), 1, true);
        auto* text = BorangEntryLabel(this, QLatin1String(line.Caption));
        text->setWordWrap(true);
        text->setBuddy(editor);
        g->addWidget(number, row, 0);
        g->addWidget(text, row, 1);
        g->addWidget(editor, row, 2, Qt::AlignLeft);
        // The caption joins number and text for the binder, trimmed for lines that lack one of
        // them. The format is kept so that ShowComputed writes a value the way its editor would.
        FEditors.push_back({ field.Name, editor, QStringLiteral("%1 %2").arg(QLatin1String(line.Number), QLatin1String(line.Caption)).trimmed(), format });
        // Counted up only when an editor was placed, so a box that was left out leaves no gap in
        // the grid.
        ++row;
    }
    v->addLayout(g);
    v->addStretch(1);
    setMinimumWidth(820);
}

// Ignores case, and returns null for a box this form does not offer, which callers have to expect.
QWidget* TBorangEntryForm::EditorOf(const QString& box) const
{
    for (const auto& e : FEditors)
        if (e.Box.compare(box, Qt::CaseInsensitive) == 0)
            return e.Editor;
    return nullptr;
}

// Shows computed values as placeholders, which Qt displays only while a box is empty. An entry by
// the user therefore takes their place, and neither the editor's text nor the record changes.
void TBorangEntryForm::ShowComputed(const IDS& row)
{
    for (const auto& e : FEditors) {
        auto* edit = qobject_cast<QLineEdit*>(e.Editor);
        const IDSFieldPtr f = row.FindField(e.Box);
        if (!edit || !f || f->IsNull())
            continue;
        QString shown;
        if (f->DataType() == TFieldType::Date || f->DataType() == TFieldType::DateTime)
            shown = f->AsDateTime().ToDate().toString(TDisplayFormat::Date());
        else if (f->DataType() == TFieldType::Decimal) {
            const Exact value = Exact::Parse(f->AsString());
            // A computed zero gives no hint.
            if (value == Exact())
                continue;
            // The sign is turned by the same IsDeduction rule that set up the editor, so the hint
            // and a typed amount read alike.
            shown = FormatFloat(e.Format, FPrinted.IsDeduction(e.Box) ? -value : value);
        } else
            shown = f->AsString();
        if (!shown.trimmed().isEmpty())
            edit->setPlaceholderText(shown);
    }
}

void TBorangEntryForm::BindEditors(TEntryFormBinder& binder)
{
    QLabel* year = FYear;
    // The year is a label, not an input, so the binder gets functions for writing and reading its
    // text.
    binder.Bind(FYear, FYearField, TEntryFormBinder::TAccess { [year](const QString& text) { year->setText(text); }, [year] { return year->text(); } });
    for (const auto& [name, editor, caption, format] : FEditors) {
        if (auto* money = qobject_cast<TBorangMoneyEdit*>(editor)) {
            // The accessors exchange the amount as the record keeps it. Reading the widget's text
            // directly would pick up the display format and the turned sign.
            binder.Bind(money, name, TEntryFormBinder::TAccess { [money](const QString& text) { money->SetAmountText(text); }, [money] { return money->AmountText(); } });
            // Editors bound through accessors report the end of an edit to the binder here. The
            // binder is also the connection's context object, so the connection ends with it and
            // the captured reference is not used after that.
            connect(money, &QLineEdit::editingFinished, &binder, [&binder, money] { binder.WidgetChanged(money); });
        } else if (auto* date = qobject_cast<TBorangDateEdit*>(editor)) {
            binder.Bind(date, name, TEntryFormBinder::TAccess { [date](const QString& text) { date->SetDateText(text); }, [date] { return date->DateText(); } });
            connect(date, &QLineEdit::editingFinished, &binder, [&binder, date] { binder.WidgetChanged(date); });
        } else {
            binder.Bind(editor, name);
        }
        binder.SetCaption(editor, caption);
    }
}

// This class and those after it choose only the object name, the caption and the printed form's
// year; the base constructor builds everything else from that description.
TfmTax_BorangEA_2005::TfmTax_BorangEA_2005(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2005", "Income Tax EA", TBorangPrintedForm::EA(2005))
{
}

TfmTax_BorangEA_2008::TfmTax_BorangEA_2008(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2008", "Income Tax EA", TBorangPrintedForm::EA(2008))
{
}

TfmTax_BorangEA_2016::TfmTax_BorangEA_2016(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2016", "Income Tax EA", TBorangPrintedForm::EA(2016))
{
}

TfmTax_BorangEA_2021::TfmTax_BorangEA_2021(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEA_2021", "Income Tax EA", TBorangPrintedForm::EA(2021))
{
}

// The EC forms use the same constructor and editors. What sets them apart comes with the
// description passed in, including the layout it selects.
TfmTax_BorangEC_2009::TfmTax_BorangEC_2009(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2009", "Income Tax EC", TBorangPrintedForm::EC(2009))
{
}

TfmTax_BorangEC_2016::TfmTax_BorangEC_2016(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2016", "Income Tax EC", TBorangPrintedForm::EC(2016))
{
}

TfmTax_BorangEC_2021::TfmTax_BorangEC_2021(QWidget* owner)
    : TBorangEntryForm(owner, "fmTax_BorangEC_2021", "Income Tax EC", TBorangPrintedForm::EC(2021))
{
}
