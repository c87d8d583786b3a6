#pragma once
// Text formatting in the manner the system's messages and display formats are
// written:
//
// Format(pattern, {args}): "%[index:][-][width][.prec]type" with the types
//   d (integer; prec = minimum digits, "%.2d" -> "05"), u, x (hex),
//   s (text; prec = maximum characters), f (fixed; prec decimals, default 2),
//   n (like f with thousands separators) and %% for one percent sign; "*" takes
//   a width or precision from the arguments. A missing or mismatched argument
//   raises EConvertError.
//
// FormatFloat(pattern, value): display formats such as ",0.00;-,0.00;-":
//   up to three sections (positive; negative; zero), '0' a digit always
//   shown, '#' a digit shown when significant, '.' the decimal point, ',' asks
//   for thousands separators, text in quotes and other characters literal.
//   The value is rounded half away from zero to the section's decimals; a
//   value that rounds to zero takes the zero section.
//
// Decimal amounts are formatted from their exact value, never through a double.

#include <QtCore/QString>
#include <initializer_list>
#include <variant>

#include "Bcd.h"
#include "Currency.h"
#include "Exact.h"

class TFormatArg {
public:
    TFormatArg(int v) : FValue(int64_t(v)) {}
    TFormatArg(unsigned v) : FValue(int64_t(v)) {}
    TFormatArg(long v) : FValue(int64_t(v)) {}
    TFormatArg(long long v) : FValue(int64_t(v)) {}
    TFormatArg(unsigned long v) : FValue(int64_t(v)) {}
    TFormatArg(const QString& v) : FValue(v) {}
    TFormatArg(const char* v) : FValue(QString::fromUtf8(v)) {}
    TFormatArg(const char16_t* v) : FValue(QString::fromUtf16(v)) {}
    TFormatArg(Currency v) : FValue(Exact(v)) {}
    TFormatArg(const TBcd& v) : FValue(v.ToExact()) {}
    TFormatArg(const Exact& v) : FValue(v) {}
    TFormatArg(double) = delete;

    const int64_t* AsInteger() const { return std::get_if<int64_t>(&FValue); }
    const QString* AsString() const { return std::get_if<QString>(&FValue); }
    const Exact* AsDecimal() const { return std::get_if<Exact>(&FValue); }

private:
    std::variant<int64_t, QString, Exact> FValue;
};

QString Format(const QString& pattern, std::initializer_list<TFormatArg> args);
QString Format(const QString& pattern, const std::vector<TFormatArg>& args);

QString FormatFloat(const QString& pattern, const Exact& value);

// The format a number is typed in, made from its display format: the first
// section alone and no thousands separators (",0.00;(,0.00);-" gives "0.00"),
// so an edit box shows a negative with its minus sign and zero as a number,
// and reads back exactly what it shows. Quoted text is kept as it stands.
QString NumericEditFormat(const QString& displayFormat);
