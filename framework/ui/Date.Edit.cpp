#include "Date.Edit.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App.Clock.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "UI.ResStr.h"

namespace DateEdit {

void SetDateRange(QDateEdit* edit)
{
    edit->setDateRange(NoDate, LastDate);
}

void AddClearAndToday(QDateEdit* edit)
{
    // The day before any date a payroll holds stands for "no date".
    SetDateRange(edit);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setCalendarPopup(true);
    QCalendarWidget* calendar = edit->calendarWidget();
    auto* bar = new QWidget(calendar);
    bar->setObjectName(QStringLiteral("pnlDateButtons"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 2, 4, 4);
    auto* today = new QPushButton(QStringLiteral("Today"), bar);
    today->setObjectName(QStringLiteral("btnToday"));
    auto* clear = new QPushButton(QStringLiteral("Clear"), bar);
    clear->setObjectName(QStringLiteral("btnClear"));
    h->addWidget(today);
    h->addStretch(1);
    h->addWidget(clear);
    if (QLayout* layout = calendar->layout())
        layout->addWidget(bar);
    const auto closePopup = [calendar, edit] {
        if (QWidget* popup = calendar->window(); popup != edit->window())
            popup->hide();
    };
    QObject::connect(today, &QPushButton::clicked, edit, [edit, closePopup] {
        edit->setDate(TAppClock::Today().ToDate());
        closePopup();
    });
    QObject::connect(clear, &QPushButton::clicked, edit, [edit, closePopup] {
        edit->setDate(edit->minimumDate());
        closePopup();
    });
}

bool IsEmpty(const QDateEdit* edit)
{
    return edit->date() == edit->minimumDate() && !edit->specialValueText().isEmpty();
}

} // namespace DateEdit

// ---- the places of a format

TDateTyping::TDateTyping(const QString& format)
    : FFormat(format)
{
    const std::pair<const char*, TPart> parts[] = { { "dd", TPart::Day }, { "MM", TPart::Month }, { "yyyy", TPart::Year }, { "hh", TPart::Hour },
        { "HH", TPart::Hour }, { "mm", TPart::Minute }, { "ss", TPart::Second } };
    for (int i = 0; i < format.size();) {
        const QChar c = format[i];
        if (!c.isLetter() && c != u'\'') {
            ++i;
            continue;
        }
        int end = i;
        while (end < format.size() && format[end] == c)
            ++end;
        const QString run = format.mid(i, end - i);
        const auto part = std::find_if(std::begin(parts), std::end(parts), [&run](const auto& p) { return run == QLatin1String(p.first); });
        // A name, a number of one or two digits, a quoted text: no fixed
        // places to type into.
        if (part == std::end(parts)) {
            FSections.clear();
            return;
        }
        FSections.push_back({ i, int(run.size()), part->second });
        i = end;
    }
    FLength = int(format.size());
}

bool TDateTyping::IsPlace(int pos) const
{
    return SectionAt(pos) != nullptr;
}

const TDateTyping::TSection* TDateTyping::SectionAt(int pos) const
{
    for (const TSection& s : FSections)
        if (pos >= s.Pos && pos < s.Pos + s.Length)
            return &s;
    return nullptr;
}

int TDateTyping::NextPlace(int pos) const
{
    while (pos < FLength && !IsPlace(pos))
        ++pos;
    return pos;
}

QString TDateTyping::Blank() const
{
    QString text = FFormat;
    for (const TSection& s : FSections)
        for (int i = s.Pos; i < s.Pos + s.Length; ++i)
            text[i] = u' ';
    return text;
}

bool TDateTyping::Shaped(const QString& text) const
{
    if (!Works() || text.size() != FLength)
        return false;
    for (int i = 0; i < FLength; ++i)
        if (IsPlace(i) ? !(text[i] == u' ' || (text[i] >= u'0' && text[i] <= u'9')) : text[i] != FFormat[i])
            return false;
    return true;
}

TDateTyping::TTyped TDateTyping::Start(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength) const
{
    if (empty || !Shaped(shown) || selectionLength >= FLength || (selectionLength <= 0 && cursor >= FLength))
        return { Blank(), 0 };
    TTyped typed { shown, cursor };
    if (selectionLength > 0) {
        for (int i = selectionStart; i < selectionStart + selectionLength && i < FLength; ++i)
            if (IsPlace(i))
                typed.Text[i] = u' ';
        typed.Cursor = selectionStart;
    }
    return typed;
}

std::optional<TDateTyping::TTyped> TDateTyping::Type(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength, QChar key) const
{
    if (!Works())
        return std::nullopt;
    const bool digit = key >= u'0' && key <= u'9';
    const bool separator = !digit && !key.isLetterOrNumber() && key.isPrint();
    if (!digit && !separator)
        return std::nullopt;
    TTyped typed = Start(shown, empty, cursor, selectionStart, selectionLength);
    if (digit) {
        const int at = NextPlace(typed.Cursor);
        if (at < FLength) {
            typed.Text[at] = key;
            typed.Cursor = NextPlace(at + 1);
        }
        return typed;
    }
    // A separator closes the part begun ("1/3/2024"); one typed at a part's
    // start (the cursor skipped to it) closes nothing.
    const TSection* section = SectionAt(typed.Cursor);
    if (!section || typed.Cursor == section->Pos)
        return typed;
    for (int i = typed.Cursor; i < section->Pos + section->Length; ++i)
        typed.Text[i] = u' ';
    typed.Cursor = NextPlace(section->Pos + section->Length);
    return typed;
}

std::optional<TDateTyping::TTyped> TDateTyping::Erase(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength, bool backwards) const
{
    if (!Works())
        return std::nullopt;
    if (empty || !Shaped(shown))
        return TTyped { Blank(), 0 };
    TTyped typed { shown, cursor };
    if (selectionLength > 0) {
        for (int i = selectionStart; i < selectionStart + selectionLength && i < FLength; ++i)
            if (IsPlace(i))
                typed.Text[i] = u' ';
        typed.Cursor = selectionStart;
        return typed;
    }
    if (backwards) {
        int at = std::min(cursor, FLength) - 1;
        while (at >= 0 && !IsPlace(at))
            --at;
        if (at < 0)
            return typed;
        typed.Text[at] = u' ';
        typed.Cursor = at;
        return typed;
    }
    const int at = NextPlace(cursor);
    if (at < FLength)
        typed.Text[at] = u' ';
    typed.Cursor = at;
    return typed;
}

QDateTime TDateTyping::Read(const QString& text) const
{
    if (!Shaped(text))
        return {};
    int day = 1, month = 1, year = -1, hour = 0, minute = 0, second = 0;
    for (const TSection& s : FSections) {
        const QString part = text.mid(s.Pos, s.Length).trimmed();
        // A year is typed whole: "24" is no year a payroll means.
        if (part.isEmpty() || part.contains(u' ') || (s.Part == TPart::Year && part.size() != s.Length))
            return {};
        const int value = part.toInt();
        switch (s.Part) {
        case TPart::Day:
            day = value;
            break;
        case TPart::Month:
            month = value;
            break;
        case TPart::Year:
            year = value;
            break;
        case TPart::Hour:
            hour = value;
            break;
        case TPart::Minute:
            minute = value;
            break;
        case TPart::Second:
            second = value;
            break;
        }
    }
    if (year < 0)
        year = 2000;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

// ---- the editors

namespace {

bool DateEditHasTime(const QDateTimeEdit& edit)
{
    return edit.displayedSections() & QDateTimeEdit::TimeSections_Mask;
}

// A key a date's places take: the text as typed, and the date as soon as
// it is whole. False for a key left to the editor.
bool DateEditType(QDateTimeEdit& edit, QLineEdit& line, QKeyEvent& event)
{
    if (edit.isReadOnly() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const TDateTyping typing(edit.displayFormat());
    if (!typing.Works())
        return false;
    const QString shown = line.text();
    const bool empty = !edit.specialValueText().isEmpty() && shown == edit.specialValueText();
    const int selectionStart = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    const int selectionLength = line.hasSelectedText() ? int(line.selectedText().size()) : 0;
    std::optional<TDateTyping::TTyped> typed;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        typed = typing.Erase(shown, empty, line.cursorPosition(), selectionStart, selectionLength, event.key() == Qt::Key_Backspace);
    else if (event.text().size() == 1)
        typed = typing.Type(shown, empty, line.cursorPosition(), selectionStart, selectionLength, event.text()[0]);
    if (!typed)
        return false;
    {
        // The editor's own reading of its sections would put the date it
        // held back at every move of the cursor: the text half typed is
        // the box's until it is whole.
        const QSignalBlocker block(&line);
        line.setText(typed->Text);
        line.setCursorPosition(typed->Cursor);
    }
    QDateTime read = typing.Read(typed->Text);
    if (read.isValid() && !DateEditHasTime(edit))
        read.setTime(edit.time());
    if (read.isValid() && read >= edit.minimumDateTime() && read <= edit.maximumDateTime()) {
        // Taken at once, the text left as typed: a day of one digit is
        // still being typed ("3" of "31").
        edit.setDateTime(read);
        const QSignalBlocker block(&line);
        line.setText(typed->Text);
        line.setCursorPosition(typed->Cursor);
    } else if (typed->Text == typing.Blank() && !edit.specialValueText().isEmpty()) {
        // Every place erased: no date, where the editor has one.
        edit.setDateTime(edit.minimumDateTime());
    }
    event.accept();
    return true;
}

QValidator::State DateEditValidate(const QDateTimeEdit& edit, const QString& text)
{
    const TDateTyping typing(edit.displayFormat());
    if (!typing.Shaped(text))
        return QValidator::Invalid;
    const QDateTime read = typing.Read(text);
    return read.isValid() && read >= edit.minimumDateTime() && read <= edit.maximumDateTime() ? QValidator::Acceptable : QValidator::Intermediate;
}

QDateTime DateEditRead(const QDateTimeEdit& edit, const QString& text)
{
    QDateTime read = TDateTyping(edit.displayFormat()).Read(text);
    if (read.isValid() && !DateEditHasTime(edit))
        read.setTime(edit.time());
    return read;
}

} // namespace

template <class TBase>
bool TTypedDateTimeEdit<TBase>::Unread() const
{
    const TDateTyping typing(this->displayFormat());
    const QString shown = this->lineEdit()->text();
    if (!typing.Works() || (!this->specialValueText().isEmpty() && shown == this->specialValueText()))
        return false;
    if (shown == typing.Blank())
        return this->specialValueText().isEmpty();
    return DateEditValidate(*this, shown) != QValidator::Acceptable;
}

template <class TBase>
bool TTypedDateTimeEdit<TBase>::RefuseUnread()
{
    if (!Unread())
        return false;
    const QString typed = this->lineEdit()->text().trimmed();
    // Back to what it held before the typing (a date taken while the text
    // was whole on the way is no date the clerk meant), shown whole.
    const QDateTime before = FTyping && FBefore.isValid() ? FBefore : this->dateTime();
    FTyping = false;
    this->setDateTime(before);
    {
        const QSignalBlocker block(this->lineEdit());
        this->lineEdit()->setText(this->textFromDateTime(before));
    }
    if (before == this->minimumDateTime() && !this->specialValueText().isEmpty()) {
        const QSignalBlocker block(this->lineEdit());
        this->lineEdit()->setText(this->specialValueText());
    }
    this->lineEdit()->selectAll();
    if (const IDialogServicePtr dialogs = TDialogs::Current())
        dialogs->ShowMessage(TQuestionKind::Error, FormatResString(rc_EntryNotADate, { typed }));
    return true;
}

template <class TBase>
bool TTypedDateTimeEdit<TBase>::focusNextPrevChild(bool next)
{
    if (RefuseUnread())
        return true;
    return QWidget::focusNextPrevChild(next);
}

template <class TBase>
void TTypedDateTimeEdit<TBase>::focusInEvent(QFocusEvent* event)
{
    // The calendar closing gives the focus back: the typing before it goes
    // on.
    if (event->reason() != Qt::PopupFocusReason)
        FTyping = false;
    TBase::focusInEvent(event);
}

template <class TBase>
void TTypedDateTimeEdit<TBase>::focusOutEvent(QFocusEvent* event)
{
    // The calendar opening, or another window coming forward, is no
    // leaving of the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        RefuseUnread();
        FTyping = false;
    }
    TBase::focusOutEvent(event);
}

template <class TBase>
void TTypedDateTimeEdit<TBase>::keyPressEvent(QKeyEvent* event)
{
    // Enter on a text that is no date is refused there: the form's default
    // button is not pressed with a date guessed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && RefuseUnread()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        FTyping = false;
    const QDateTime held = this->dateTime();
    if (DateEditType(*this, *this->lineEdit(), *event)) {
        if (!FTyping)
            FBefore = held;
        FTyping = true;
    } else {
        TBase::keyPressEvent(event);
    }
}

template <class TBase>
QValidator::State TTypedDateTimeEdit<TBase>::validate(QString& text, int& pos) const
{
    // A text of the format's places, half typed or whole, is read here; any
    // other (the editor's own steps) as the editor reads it.
    const QValidator::State typed = DateEditValidate(*this, text);
    return typed != QValidator::Invalid ? typed : TBase::validate(text, pos);
}

template <class TBase>
void TTypedDateTimeEdit<TBase>::fixup(QString& input) const
{
    // A date typed is taken as typed or not at all: the editor's own mending
    // would take 29/02 for a 31/02.
    if (!TDateTyping(this->displayFormat()).Shaped(input))
        TBase::fixup(input);
}

template <class TBase>
QDateTime TTypedDateTimeEdit<TBase>::dateTimeFromText(const QString& text) const
{
    const QDateTime read = DateEditRead(*this, text);
    return read.isValid() ? read : TBase::dateTimeFromText(text);
}

template class TTypedDateTimeEdit<QDateEdit>;
template class TTypedDateTimeEdit<QDateTimeEdit>;

TDateEdit::TDateEdit(QWidget* parent)
    : TTypedDateTimeEdit<QDateEdit>(parent)
{
    // The day first, as the program writes dates everywhere.
    setDisplayFormat(TDisplayFormat::Date());
}

TDateEdit::TDateEdit(const QDate& date, QWidget* parent)
    : TTypedDateTimeEdit<QDateEdit>(date, parent)
{
    setDisplayFormat(TDisplayFormat::Date());
}

TDateTimeEdit::TDateTimeEdit(const QDateTime& dateTime, QWidget* parent)
    : TTypedDateTimeEdit<QDateTimeEdit>(dateTime, parent)
{
    setDisplayFormat(TDisplayFormat::DateTimeEntry());
}
