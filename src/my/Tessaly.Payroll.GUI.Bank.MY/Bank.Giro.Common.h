#pragma once
// What the salary-credit writers share: their log, the fields where a credit
// can fail, the choice of an employee's identity number and the bank tables.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <functional>
#include <initializer_list>

#include "Bank.Giro.h"
#include "Export.File.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "ResourceString.h"

namespace Bank_Giro {

using ExportText::kLineBreak;
inline constexpr QChar kComma = u',';
// The cell format that keeps digits as text.
inline const QString kText = QStringLiteral("@");

// The status and counts of one salary-credit file.
//
// A credit that cannot be written fails alone and the file is written with
// the others: a layout's own refusal ("[name]: Failed (IBG bank code not
// found)") through Failed, and a field that does not fit (an amount or an
// account wider than its field, a negative amount) through Detail, which
// turns the field's error into "[name]: Failed (<field error>)". Either way
// the credit takes no part in any total, count or record number. Only the
// file's own records (headers, trailers, their totals) refuse the whole file
// when a field of theirs does not fit, as the agency files do.
//
// Names are written into the status as one line each (TExportLog): a line
// break or a tab typed into a name is a blank there, so that the status
// keeps one line per credit.
class TGiroLog {
public:
    TGiroLog();

    // A line of the status that belongs to no credit ("Create Text File").
    void Line(const QString& text);
    // Builds the records or the row of one credit and answers whether it was
    // written. The build keeps its results to itself until its last field is
    // built: a field error leaves nothing of the credit behind.
    bool Detail(const QString& name, const std::function<void()>& build);
    // A credit the layout's own rule leaves out: its message-table line.
    void Failed(const TResStr& line, const QString& name);
    // Builds the file's own records; a field that does not fit refuses the file.
    void File(const std::function<void()>& build);

    int SuccessCount() const { return FLog.SuccessCount(); }
    bool IsRefused() const { return FLog.IsRefused(); }
    // The entry of the file; a refused file keeps no bytes and no success.
    TExportFile Finish(const QString& fileName, const QByteArray& data, int detailCount) const;

private:
    TExportLog FLog;
};

// The digits of an account number for a field of width digits. An account
// with more digits fails the credit: a cut account number would credit
// somebody else's account.
QString AccountDigits(const QString& accNo, int width, const QString& field);

// A plain decimal number, left-justified and blank-filled to width; refused
// when it is negative or needs more than width digits.
QString LeftNumber(int64_t value, int width, const QString& field);
// The same for an amount in sen (truncated); the refusal names the amount.
QString SenLeftNumber(Currency amount, int width, const QString& field);

// The first n characters of free text in a record whose fields are separated
// by delimiter (ExportText::DelimitedText, then cut).
QString DelimitedFirst(const QString& text, int n, QChar delimiter);

// An amount with two decimals ("%.2f") for a field of at most width
// characters; refused when negative or wider, never cut.
QString TwoDecimalsIn(Currency amount, int width, const QString& field);

// Only the characters of allowed kept, in order (a layout's character set).
QString KeepOnly(const QString& text, QStringView allowed);

// A field of a comma-separated record that protects itself: the text as is,
// or, when it holds a comma, in double quotes with every double quote
// doubled. A line break or other control character is a blank first, so
// that the field never splits its record.
QString QuotedIfComma(const QString& text);

// A delimited record whose fields are separated, not each followed, by the
// delimiter: the record's text without its last delimiter.
QString Separated(const TDelimitedRecord& record);

// The identity number an employee is known by in a file: the first filled of
// the new IC (its digits), the old IC and the passport (their letters and
// digits, upper-cased).
enum class TIdentityKind { None, NewIC, OldIC, Passport };
struct TIdentity {
    TIdentityKind Kind = TIdentityKind::None;
    QString Number;
};
// Whether a field of blanks counts as filled: Trimmed says no (the next field
// is tried), AsStored says yes (its number is then empty).
enum class TFilled { Trimmed, AsStored };
TIdentity IdentityOf(const TGiroFormat_Detail& d, TFilled filled, bool withOldIC = true);

// The MD5 digest of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
QString Md5Hex(const QString& text);
// The SHA-256 digest of the text's UTF-8 bytes, 64 lower-case hexadecimal
// digits.
QString Sha256Hex(const QString& text);

// The current local time as "yyyymmddhhnnss", from the writers' clock.
QString TimeStampDigits(TDateTime at);

// A bank table: the beneficiary's bank code to what a layout writes for it.
// Rows name several codes that share one value; keys are exact, case-sensitive.
using TBankTable = QHash<QString, QString>;
struct TBankRow {
    std::initializer_list<const char*> Codes;
    const char* Value;
};
TBankTable BankTable(std::initializer_list<TBankRow> rows);

// The table's entry for a credit the file can pay, or nothing, with the
// credit's failure line: a bank the table lacks (notFound), or a negative
// net pay.
const QString* Payable(const TBankTable& table, const TGiroFormat_Detail& d, TGiroLog& log, const TResStr& notFound);

// An amount with two decimals filled with zeros on the left to width
// ("0000000000000.00"); refused when negative or wider.
QString ZeroFilledDecimals(Currency amount, int width, const QString& field);

// Whether the bank code is exactly one of the codes.
bool IsBank(const QString& bank, std::initializer_list<const char*> codes);

} // namespace Bank_Giro
