/*
 * Shapes numbers and text into the fields of fixed-width and delimited records. Amounts pass
 * through AmountDigits, which judges the sign, and then CheckedDigits, which judges the width;
 * plain integers go straight to CheckedDigits. The fill is added only after these checks, so a
 * refused number throws before its record is changed. TFixedRecord appends fields in call order,
 * while TDelimitedRecord stores them by number and joins them in Text.
 */
#include "Export.Record.h"

#include "Export.ResStr.h"
#include "Export.Text.h"

namespace {

QString FieldMessage(EExportFieldError::TReason reason, const QString& field, const QString& value, int width)
{
    if (reason == EExportFieldError::TReason::Negative)
        return FormatResString(rc_Export_FieldNegative, {field, value});
    return FormatResString(rc_Export_FieldTooWide, {field, value, width});
}

// The digits of a non-negative number, refused when they need more than width.
QString CheckedDigits(int64_t value, int width, const QString& field, const QString& valueText)
{
    if (value < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, valueText, width);
    // The sign is already ruled out, so the size counts digits alone: 1234 fits a width of 4,
    // 12345 is refused.
    QString digits = QString::number(value);
    if (digits.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, valueText, width);
    return digits;
}

// The digits of a form of an amount (sen, whole ringgit). The amount itself
// decides whether it is negative: -0.50 is whole ringgit 0 and sen -50, and
// neither may be written as if it were a contribution of nothing.
QString AmountDigits(Currency amount, int64_t value, int width, const QString& field)
{
    if (amount.Sign() < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, amount.ToString(), width);
    // The refusal shows the amount and not the digits tested: 1234.56 in sen is 123456, too wide
    // for 5, and is reported as the amount.
    return CheckedDigits(value, width, field, amount.ToString());
}

} // namespace

// The base is initialised before the members, so FieldMessage reads field and value while they are
// still whole; they are moved only afterwards.
EExportFieldError::EExportFieldError(TReason reason, QString field, QString value, int width)
    : Exception(FieldMessage(reason, field, value, width))
    , FReason(reason)
    , FField(std::move(field))
    , FValue(std::move(value))
    , FWidth(width)
{
}

namespace ExportText {

QString ZeroFilled(int64_t value, int width, const QString& field)
{
    // The digits are known to fit, so this only fills: 42 in a width of 5 gives "00042".
    return CheckedDigits(value, width, field, QString::number(value)).rightJustified(width, u'0');
}

QString BlankFilled(int64_t value, int width, const QString& field)
{
    return CheckedDigits(value, width, field, QString::number(value)).rightJustified(width, u' ');
}

QString SenZeroFilled(Currency amount, int width, const QString& field)
{
    // 112.35 in a width of 8 gives "00011235".
    return AmountDigits(amount, Sen(amount), width, field).rightJustified(width, u'0');
}

QString SenBlankFilled(Currency amount, int width, const QString& field)
{
    return AmountDigits(amount, Sen(amount), width, field).rightJustified(width, u' ');
}

QString RinggitZeroFilled(Currency amount, int width, const QString& field)
{
    // 112.35 in a width of 6 gives "000112"; the sen are dropped, not rounded.
    return AmountDigits(amount, WholeRinggit(amount), width, field).rightJustified(width, u'0');
}

QString RinggitAsSenZeroFilled(Currency amount, int width, const QString& field)
{
    // The whole ringgit of any amount is below 10^15: times 100 it still
    // fits a 64-bit integer.
    return AmountDigits(amount, WholeRinggit(amount) * 100, width, field).rightJustified(width, u'0');
}

Currency NotNegative(Currency amount, const QString& field)
{
    // Zero passes. The width of 0 stands for no field width, and the message for a negative value
    // does not use it.
    if (amount.Sign() < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, amount.ToString(), 0);
    return amount;
}

} // namespace ExportText

TFixedRecord::TFixedRecord(int length)
    : FLength(length)
{
    // Only saves reallocations; the length itself is checked in Text().
    if (length > 0)
        FText.reserve(length);
}

TFixedRecord& TFixedRecord::Add(const QString& text)
{
    FText += ExportText::FieldText(text);
    return *this;
}

TFixedRecord& TFixedRecord::Left(const QString& value, int width)
{
    FText += ExportText::PadRight(value, width);
    return *this;
}

TFixedRecord& TFixedRecord::Right(const QString& value, int width)
{
    FText += ExportText::PadLeft(value, width);
    return *this;
}

TFixedRecord& TFixedRecord::Blanks(int width)
{
    FText += ExportText::Blanks(width);
    return *this;
}

TFixedRecord& TFixedRecord::Zeros(int width)
{
    FText += ExportText::Zeros(width);
    return *this;
}

TFixedRecord& TFixedRecord::ZeroPadded(const QString& value, int width)
{
    // Text longer than the field loses its end without an error, unlike in ZeroFilled: "1234567"
    // in a width of 5 gives "12345".
    FText += ExportText::First(value, width).rightJustified(width, u'0');
    return *this;
}

TFixedRecord& TFixedRecord::ZeroFilled(int64_t value, int width, const QString& field)
{
    FText += ExportText::ZeroFilled(value, width, field);
    return *this;
}

TFixedRecord& TFixedRecord::BlankFilled(int64_t value, int width, const QString& field)
{
    FText += ExportText::BlankFilled(value, width, field);
    return *this;
}

TFixedRecord& TFixedRecord::SenZeroFilled(Currency amount, int width, const QString& field)
{
    FText += ExportText::SenZeroFilled(amount, width, field);
    return *this;
}

TFixedRecord& TFixedRecord::SenBlankFilled(Currency amount, int width, const QString& field)
{
    FText += ExportText::SenBlankFilled(amount, width, field);
    return *this;
}

TFixedRecord& TFixedRecord::RinggitZeroFilled(Currency amount, int width, const QString& field)
{
    FText += ExportText::RinggitZeroFilled(amount, width, field);
    return *this;
}

TFixedRecord& TFixedRecord::RinggitAsSenZeroFilled(Currency amount, int width, const QString& field)
{
    FText += ExportText::RinggitAsSenZeroFilled(amount, width, field);
    return *this;
}

QString TFixedRecord::Text() const
{
    // Call this once all fields are added, since a part-built record fails the check. A length of
    // 0 is checked too and demands an empty record.
    TESSALY_ASSERT(FLength < 0 || FText.size() == FLength, "Fixed-width record of the wrong length");
    return FText;
}

// A negative count gives a record without fields, for which any Set fails the assertion.
TDelimitedRecord::TDelimitedRecord(QChar delimiter, int fieldCount)
    : FDelimiter(delimiter)
    , FFields(size_t(qMax(fieldCount, 0)))
{
}

TDelimitedRecord& TDelimitedRecord::Set(int field, const QString& value, int width)
{
    // The text is cleaned before it is cut, so the width is measured on what will really be
    // written. A width of 0 empties the field; only a negative one means no limit.
    const QString text = ExportText::DelimitedText(value, FDelimiter);
    return SetRaw(field, width < 0 ? text : text.left(width));
}

TDelimitedRecord& TDelimitedRecord::SetRaw(int field, const QString& value)
{
    // Field 1 is slot 0, so 0 is as invalid as a number past the last field. Setting a field again
    // replaces its value.
    TESSALY_ASSERT(field >= 1 && size_t(field) <= FFields.size(), "Field outside the delimited record");
    FFields[size_t(field - 1)] = value;
    return *this;
}

QString TDelimitedRecord::Text() const
{
    // One allocation for the record: layouts of hundreds of mostly empty
    // fields are written once per employee.
    qsizetype size = qsizetype(FFields.size());
    for (const QString& f : FFields)
        size += f.size();
    QString r;
    r.reserve(size);
    // The delimiter follows each field, empty or last: "A", "" and "C" with "|" give "A||C|", 5
    // characters, the 3 delimiters and 2 letters counted above.
    for (const QString& f : FFields) {
        r += f;
        r += FDelimiter;
    }
    return r;
}
