#pragma once
// Fixed-width records and the numbers written into them.
//
// A record is built field by field; text fields are cut and filled, numeric
// fields are checked. A number that is negative or needs more characters than
// its field is never written: the upload would be refused by the agency or
// the bank, or worse, be read with a wrong amount. The field raises
// EExportFieldError instead, which the writer's log turns into a refusal of
// the whole file naming the employee and the field (Export.File.h).

#include <QtCore/QString>
#include <cstdint>
#include <vector>

#include "Currency.h"
#include "Errors.h"

class EExportFieldError : public Exception {
public:
    enum class TReason { Negative, TooWide };

    EExportFieldError(TReason reason, QString field, QString value, int width);

    TReason Reason() const { return FReason; }
    // The field as the user knows it ("Contribution", "Employer EPF").
    const QString& Field() const { return FField; }
    // The value as the user would write it ("112.35", "-5").
    const QString& Value() const { return FValue; }
    int Width() const { return FWidth; }

private:
    TReason FReason;
    QString FField;
    QString FValue;
    int FWidth;
};

namespace ExportText {

// "%.Nd": decimal digits, zero-filled on the left to width.
QString ZeroFilled(int64_t value, int width, const QString& field);
// Plain decimal digits, blanks on the left to width.
QString BlankFilled(int64_t value, int width, const QString& field);
// The same for an amount in sen (the amount times 100, truncated); the
// refusal names the amount itself.
QString SenZeroFilled(Currency amount, int width, const QString& field);
QString SenBlankFilled(Currency amount, int width, const QString& field);
// The same for the whole ringgit of an amount (truncated), and for the whole
// ringgit times 100 (sen with the sen part dropped).
QString RinggitZeroFilled(Currency amount, int width, const QString& field);
QString RinggitAsSenZeroFilled(Currency amount, int width, const QString& field);
// An amount a delimited or spreadsheet field may hold: raises the refusal
// for a negative amount, returns it otherwise.
Currency NotNegative(Currency amount, const QString& field);

} // namespace ExportText

// One fixed-width record. Lengths count characters of the file's code page,
// so the length of the record is its length in bytes. No text added to it
// keeps a control character (ExportText::FieldText): a record never holds a
// line break of its own.
class TFixedRecord {
public:
    // The record's length by its layout; Text() checks it (a wrong length is a
    // fault of the writer, not of the data). A negative length is not checked.
    explicit TFixedRecord(int length = -1);

    // Literal text, as is but for control characters.
    TFixedRecord& Add(const QString& text);
    // First width characters, blanks on the right.
    TFixedRecord& Left(const QString& value, int width);
    // First width characters, blanks on the left.
    TFixedRecord& Right(const QString& value, int width);
    TFixedRecord& Blanks(int width);
    TFixedRecord& Zeros(int width);
    // First width characters, "0" on the left (a number kept as text, such as
    // the digits of an account number).
    TFixedRecord& ZeroPadded(const QString& value, int width);
    TFixedRecord& ZeroFilled(int64_t value, int width, const QString& field);
    TFixedRecord& BlankFilled(int64_t value, int width, const QString& field);
    TFixedRecord& SenZeroFilled(Currency amount, int width, const QString& field);
    TFixedRecord& SenBlankFilled(Currency amount, int width, const QString& field);
    TFixedRecord& RinggitZeroFilled(Currency amount, int width, const QString& field);
    TFixedRecord& RinggitAsSenZeroFilled(Currency amount, int width, const QString& field);

    int Length() const { return int(FText.size()); }
    QString Text() const;

private:
    int FLength;
    QString FText;
};

// One record of a delimited file whose every field, the last one included, is
// followed by the delimiter. Fields are numbered from 1 as a layout numbers
// them; a field never set is empty. Free text set into a field goes through
// ExportText::DelimitedText: it can neither add a field nor split the record.
class TDelimitedRecord {
public:
    // The delimiter and the number of fields of the layout.
    TDelimitedRecord(QChar delimiter, int fieldCount);

    // The field's text without the delimiter, line breaks and control
    // characters; with a width, its first width characters after that.
    TDelimitedRecord& Set(int field, const QString& value, int width = -1);
    // A value the layout itself protects (a quoted text): written as given.
    // It must not hold a line break.
    TDelimitedRecord& SetRaw(int field, const QString& value);

    QString Text() const;

private:
    QChar FDelimiter;
    std::vector<QString> FFields;
};
