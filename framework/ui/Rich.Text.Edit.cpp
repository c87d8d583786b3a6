/*
 * Wraps a QTextEdit with format buttons and gives its content as one string, plain or HTML.
 * Buttons change the format at the cursor, and cursor moves set the buttons in return. Every text
 * change is passed on as Changed, which Bind uses to tell the form binder that the field was
 * edited.
 */
#include "Rich.Text.Edit.h"

#include <QtGui/QTextCharFormat>
#include <QtGui/QTextDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include "Entry.Binder.h"

namespace {
// Whether a document holds formatting a plain text would lose: its HTML is
// not that of the same text written plainly.
bool RichTextIsFormatted(const QTextDocument& document)
{
    QTextDocument plain;
    // toHtml writes the default font into its output, so without the same font here every note
    // would differ and count as formatted.
    plain.setDefaultFont(document.defaultFont());
    plain.setPlainText(document.toPlainText());
    return plain.toHtml() != document.toHtml();
}
} // namespace

TRichTextEdit::TRichTextEdit(QWidget* parent)
    : QWidget(parent)
    , FEditor(new QTextEdit(this))
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* bar = new QHBoxLayout();
    bar->setSpacing(2);
    const struct {
        const char* Name;
        const char* Icon;
        std::function<void(QTextCharFormat&, bool)> Apply;
    } formats[] = {
        { "Bold", "format-text-bold", [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); } },
        { "Italic", "format-text-italic", [](QTextCharFormat& f, bool on) { f.setFontItalic(on); } },
        { "Underline", "format-text-underline", [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); } },
    };
    for (const auto& f : formats) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("btn") + QLatin1String(f.Name));
        button->setIcon(QIcon::fromTheme(QLatin1String(f.Icon)));
        button->setText(QLatin1String(f.Name).left(1));
        button->setToolTip(QLatin1String(f.Name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, apply = f.Apply](bool on) {
            // The format starts blank and gets one property, so merging it leaves the others
            // alone: making italic text bold keeps it italic.
            QTextCharFormat format;
            apply(format, on);
            FEditor->mergeCurrentCharFormat(format);
            // The click may have taken the focus; giving it back lets the user go on typing in the
            // chosen format.
            FEditor->setFocus();
        });
        bar->addWidget(button);
        FButtons.emplace_back(QLatin1String(f.Name), button);
    }
    bar->addStretch(1);
    v->addLayout(bar);
    FEditor->setObjectName(QStringLiteral("reNote"));
    FEditor->setAcceptRichText(true);
    v->addWidget(FEditor, 1);
    // The buttons show the format where the cursor stands.
    connect(FEditor, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& f) {
        // setChecked does not emit clicked, so following the cursor never applies a format to the
        // text.
        FormatButton(QStringLiteral("Bold"))->setChecked(f.fontWeight() >= QFont::Bold);
        FormatButton(QStringLiteral("Italic"))->setChecked(f.fontItalic());
        FormatButton(QStringLiteral("Underline"))->setChecked(f.fontUnderline());
    });
    connect(FEditor, &QTextEdit::textChanged, this, &TRichTextEdit::Changed);
}

QToolButton* TRichTextEdit::FormatButton(const QString& name) const
{
    for (const auto& [n, button] : FButtons)
        if (n == name)
            return button;
    return nullptr;
}

QString TRichTextEdit::Value() const
{
    const QTextDocument& document = *FEditor->document();
    if (document.isEmpty())
        return QString();
    // One bold word makes the whole value HTML; once the bold is taken off, the value can be plain
    // text again.
    return RichTextIsFormatted(document) ? document.toHtml() : document.toPlainText();
}

void TRichTextEdit::SetValue(const QString& value)
{
    // Setting the text again would reset the cursor and the undo history, so a value the editor
    // already holds is left alone.
    if (value == Value())
        return;
    if (Qt::mightBeRichText(value))
        FEditor->setHtml(value);
    else
        FEditor->setPlainText(value);
}

void TRichTextEdit::Bind(TEntryFormBinder& binder, const QString& field)
{
    binder.Bind(this, field, TEntryFormBinder::TAccess { [this](const QString& text) { SetValue(text); }, [this] { return Value(); } });
    // The binder is the connection's context, so the connection ends when either object is
    // destroyed.
    connect(this, &TRichTextEdit::Changed, &binder, [&binder, this] { binder.WidgetChanged(this); });
}
