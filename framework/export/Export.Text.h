#pragma once
// Text of agency and bank files.
//
// Every file leaves the system as Windows-1252 bytes: one byte per character,
// no byte-order mark. A character that code page cannot hold becomes "?", so
// a Chinese or Tamil name keeps its length and every fixed-width field stays
// in place. Field widths count characters of that code page; the shaping
// functions below count that way, whatever the characters in the stored text
// (a character outside the Basic Multilingual Plane is one character, not two).
//
// Numbers and dates are written the same way on every machine: "." as the
// decimal point, English month names, digits in the order a layout names.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <cstdint>

#include "Currency.h"
#include "DateTime.h"

namespace ExportText {

// The line break of the agency, bank and tax text files.
inline const QString kLineBreak = QStringLiteral("\r\n");

// ---- Code page ----

// The Windows-1252 bytes of a text; characters outside the code page become "?".
QByteArray ToAnsi(QStringView text);
// The text of Windows-1252 bytes (the five unassigned bytes read as "?").
QString FromAnsi(const QByteArray& bytes);
// The text as the file will carry it: each character the code page holds is
// kept, any other becomes "?"; the length is then the length in bytes.
QString AnsiText(QStringView text);
// The text of one field: as AnsiText, and every control character (CR, LF,
// TAB, any other C0 or C1 control, DEL) and every line or paragraph separator
// becomes one blank. A line break kept in a name or a code would split its
// record in two, and the agency refuses the file.
QString FieldText(QStringView text);

// ---- Shaping (every result is already in the code page's characters) ----

// Upper case, one character for one ("ß" stays "ß"), so lengths never change.
QString UpperCase(QStringView text);
// Only "0".."9" kept.
QString Digits(QStringView text);
// Upper-cased, then only "0".."9" and "A".."Z" kept ("letters and digits only").
QString UpperAlnum(QStringView text);
// Upper-cased, then only "A".."Z" kept.
QString Letters(QStringView text);
// The first n characters of the field text (FieldText), or the whole of it
// when it is shorter.
QString First(QStringView text, int n);
// Cut to n, then blanks on the right to exactly n (left-justified); a field
// text, like First.
QString PadRight(QStringView text, int n);
// Cut to n, then blanks on the left to exactly n (right-justified); a field
// text, like First.
QString PadLeft(QStringView text, int n);
QString Blanks(int n);
QString Zeros(int n);
// Not blank: something is left after trimming blanks.
bool IsPresent(QStringView text);
// The identity an agency record names a member by, and its type: the new
// IC's digits ("01"), else the old IC ("02"), else the passport ("03"), both
// of these letters and digits only; with none of them, both empty.
struct TRecordIdentity {
    QString Number, Type;
};
TRecordIdentity RecordIdentity(QStringView newIC, QStringView oldIC, QStringView passport);
// Free text for a delimited record: the delimiter is removed, every line
// break (CR, LF or CR LF) becomes one blank and so does every other control
// character, so the text stays one field of one record.
QString DelimitedText(QStringView text, QChar delimiter);

// Text shown on one line, in a status line or a workbook cell: every
// character kept but the control characters and line or paragraph
// separators (as FieldText), which become one blank each.
QString OneLine(QStringView text);

// ---- Text of workbook cells (any character; a workbook is not bound to the code page) ----

// Upper case, one character for one, every character kept.
QString UnicodeUpperCase(QStringView text);
// The first n characters (a character beyond the BMP counts as one).
QString UnicodeFirst(QStringView text, int n);

// ---- Amounts (integer arithmetic on the exact value) ----

// Sen: the amount times 100, truncated toward zero.
int64_t Sen(Currency amount);
// Whole ringgit, truncated toward zero.
int64_t WholeRinggit(Currency amount);
// "%.2f": two decimals, half away from zero, "." as the point, no separators.
QString TwoDecimals(Currency amount);
// Shortest exact decimal: 150.00 -> "150", 150.50 -> "150.5", 0.05 -> "0.05".
QString ShortestDecimal(Currency amount);

// ---- Amounts as a record writes them ----
//
// A header's, trailer's or hash total adds the amounts as its records write
// them, never the exact amounts behind them: the bank or the agency adds
// the records up and checks the total, and exact amounts added and then cut
// or rounded once can differ from it by a sen or more. A total takes the
// form of the field that writes the amount in the records.

// A sen field (Sen, SenZeroFilled): cut toward zero to the sen.
Currency WrittenSen(Currency amount);
// Two decimals (TwoDecimals, "%.2f"): half a sen away from zero.
Currency WrittenCents(Currency amount);
// Whole ringgit (WholeRinggit, RinggitZeroFilled, RinggitAsSenZeroFilled):
// cut toward zero to the ringgit.
Currency WrittenRinggit(Currency amount);
// A workbook's cell or the shortest exact decimal: the amount itself.
Currency WrittenExact(Currency amount);
// One of the four, as a layout's totals name the form of its records.
using TWrittenForm = Currency (*)(Currency amount);

// A total as a header or a trailer carries it: the amounts added in the form
// their records write them, and how many records show one that is not zero.
class TWrittenTotal {
public:
    explicit TWrittenTotal(TWrittenForm form)
        : FForm(form)
    {
    }
    // Adds the amount as its record writes it, and answers that.
    Currency Add(Currency amount);
    Currency Sum() const { return FSum; }
    int NonZero() const { return FNonZero; }

private:
    TWrittenForm FForm;
    Currency FSum;
    int FNonZero = 0;
};

// ---- The employer's SOCSO number ----

// The employer's SOCSO number changed its form with the contribution month
// July 2014; the company keeps both numbers. A layout names which one it
// writes: always the new one, always the old one, or the one of the
// contribution month it carries.
enum class TSOCSONoForm { New, Old, ByPeriod };

// The first contribution month (year * 100 + month) of the new form.
constexpr int kNewSOCSONoPeriod = 201407;

// Whether the contribution month takes the new number: year * 100 + month is
// July 2014 or later.
bool IsNewSOCSONoPeriod(int year, int month);
// The number a layout writes, as stored. An empty number stays empty: the
// other form is never a fall-back (a layout of one form cannot carry a
// number of the other).
QString EmployerSOCSONo(TSOCSONoForm form, const QString& newNo, const QString& oldNo, int year, int month);

// ---- Dates ----

// The digits of a date in the named order: any run of "dd", "mm", "yyyy"
// and "yy" in the pattern ("yyyymmdd", "ddmmyyyy", "ddmm", "mmyy", ...), and
// "mmm" for the English short month name ("dd/mmm/yyyy" gives 05/Mar/2023);
// other pattern characters are copied. The value 0 is day 0 of the calendar
// (30 December 1899), as stored dates count.
QString DateDigits(TDateTime date, QStringView pattern);
// The same for a date a field may lack: no date (0) gives an empty field, not
// 30 December 1899. Every layout that writes an optional date (a resignation,
// a date of birth) takes it through here.
QString DateDigitsOrEmpty(TDateTime date, QStringView pattern);
// English month names, 1 = January.
QString LongMonthName(int month);
QString ShortMonthName(int month);

} // namespace ExportText
