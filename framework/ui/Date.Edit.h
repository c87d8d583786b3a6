#pragma once
// A date editor's calendar with the two buttons a clerk reaches for:
// "Today" (the application clock's date) and "Clear" (no date: the editor
// shows nothing and holds its minimum date, which screens read as empty).
// The editors of dates take none after LastDate: a year mistyped by a
// thousand (3103) is not a date a payroll keeps.
//
// Every date editor of the program is a TDateEdit (a date and time, a
// TDateTimeEdit): a date is typed as a masked box takes it, "31/03/2024"
// or "31032024" from the box's start, "1/3/2024" with the separators
// closing a day or month short of its two digits. A key overwrites the
// place at the cursor and the cursor skips the separators; a box whose
// text is all selected, empty or ended at the cursor starts afresh. The
// date is taken as soon as it is whole and within the editor's range.
//
// Tab leaves the box, as it leaves every box (never to the box's next
// part: the next date would be typed into this one). A text that is no
// date (half typed, a 31/02, a year past the range) is refused where the
// clerk leaves it (Tab, Enter, a click elsewhere): he is told through the
// dialog service, the box holds again the date it held before he typed,
// and Tab and Enter stay in the box; nothing is guessed from the text.

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtWidgets/QDateEdit>
#include <optional>
#include <vector>

namespace DateEdit {
// The day that stands for "no date", and the last day an editor takes.
inline const QDate NoDate { 1900, 1, 1 };
inline const QDate LastDate { 2099, 12, 31 };
// Holds the editor to the days from NoDate to LastDate.
void SetDateRange(QDateEdit* edit);
void AddClearAndToday(QDateEdit* edit);
// Whether the editor holds no date (cleared).
bool IsEmpty(const QDateEdit* edit);
} // namespace DateEdit

// The places of a display format made of numbers ("dd/MM/yyyy",
// "MM/yyyy", "dd/MM/yyyy hh:mm") and what a key typed makes of a text of
// that shape. A format with a part of another kind (a month's name, a day
// of one or two digits) has no places: its editor types as Qt's does.
class TDateTyping {
public:
    explicit TDateTyping(const QString& format);
    bool Works() const { return !FSections.empty(); }

    struct TTyped {
        QString Text;
        int Cursor = 0;
    };
    // The text and cursor after a key: a digit or a separator typed, or a
    // place erased (backwards: the one before the cursor). Nothing for a
    // key the places do not take.
    std::optional<TTyped> Type(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength, QChar key) const;
    std::optional<TTyped> Erase(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength, bool backwards) const;
    // The date and time the text holds, each part trimmed of its blanks
    // (a part missing from the format: the first day, midnight); invalid
    // when a part is blank or no such date.
    QDateTime Read(const QString& text) const;
    // Whether the text is of the format's shape, each place a digit or a
    // blank.
    bool Shaped(const QString& text) const;
    QString Blank() const;

private:
    enum class TPart { Day, Month, Year, Hour, Minute, Second };
    struct TSection {
        int Pos;
        int Length;
        TPart Part;
    };
    bool IsPlace(int pos) const;
    const TSection* SectionAt(int pos) const;
    int NextPlace(int pos) const;
    // The text a key starts from: the shown one with its selection blanked,
    // or a blank one.
    TTyped Start(const QString& shown, bool empty, int cursor, int selectionStart, int selectionLength) const;
    std::vector<TSection> FSections;
    int FLength = 0;
    QString FFormat;
};

// The editor of Qt (QDateEdit or QDateTimeEdit) taking a date typed as its
// format shows it, place by place (TDateTyping).
template <class TBase>
class TTypedDateTimeEdit : public TBase {
public:
    using TBase::TBase;
    // Whether the text shown is not the date held (no date where the box
    // takes none): a date half typed, or none such.
    bool Unread() const;
    // The refusal of such a text: told, the date held before the typing
    // back in the box. Answers whether there was one to refuse.
    bool RefuseUnread();

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& input) const override;
    QDateTime dateTimeFromText(const QString& text) const override;

private:
    // The date held when the clerk began to type (since he came into the
    // box, pressed Enter or was refused), and whether he is typing.
    QDateTime FBefore;
    bool FTyping = false;
};

extern template class TTypedDateTimeEdit<QDateEdit>;
extern template class TTypedDateTimeEdit<QDateTimeEdit>;

class TDateEdit : public TTypedDateTimeEdit<QDateEdit> {
public:
    explicit TDateEdit(QWidget* parent = nullptr);
    TDateEdit(const QDate& date, QWidget* parent = nullptr);
};

class TDateTimeEdit : public TTypedDateTimeEdit<QDateTimeEdit> {
public:
    explicit TDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
};
