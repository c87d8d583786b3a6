#pragma once
// A Malaysian telephone number split into the parts the tax authority's
// forms ask for.
//
// The rule, read on the digits of the stored text:
//   - the number ends at the first letter ("ext. 12", "x12" are not read);
//     blanks, hyphens, brackets, dots and a leading "+" are dropped;
//   - the international form is read back to the national one: a leading
//     "00" (the call prefix) is dropped, and "60" in front is Malaysia's
//     country code, which stands for the trunk "0";
//   - the national form starts with "0": "01x" is a mobile number (prefix of
//     three digits, "011" takes eight digits after it, the others seven);
//     "08x" is a Sabah or Sarawak area (prefix of three digits); "03" to
//     "09" else are the areas of the peninsula (prefix of two digits);
//   - anything else (a number without its "0", a number of another country,
//     a few stray digits) is not guessed at: its digits are the subscriber
//     number, and country code and prefix stay empty.
// An empty text gives three empty parts.

#include <QtCore/QString>

class TPhoneNumber {
public:
    explicit TPhoneNumber(const QString& text);

    // "60" for a number read as Malaysian, else empty.
    QString CountryCode;
    // The operator's or the area's prefix with its trunk "0": "012", "011",
    // "03", "082"; empty when the number has none.
    QString Prefix;
    // The rest of the digits.
    QString Subscriber;
};
