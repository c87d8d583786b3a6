/*
 * Turns one employee's cessation particulars into a "|"-delimited notification line. The
 * constructor fills the employer, employee and spouse fields and then writes boxes B1 to B10, so
 * the running total already holds them when a caller takes over. The caller may add further boxes
 * and amounts, must write the total after the last of them, and takes the finished line from Text.
 * Deductions go into the record but never into the total.
 */
#include "Tax.Cessation.h"

#include "Export.Phone.h"
#include "Export.Text.h"
#include "Format.h"
#include "Tax.Common.h"

using namespace ExportText;

namespace TaxCessation {

namespace {

const QString kDate = QStringLiteral("dd-mm-yyyy");

// The first address of an e-mail text: the part before its first comma when
// it holds an "@", else nothing.
QString FirstEmail(const QString& email)
{
    return email.contains(u'@') ? email.section(u',', 0, 0) : QString();
}

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString FileName(const TCessation_Header& h)
{
    // The month is padded to two digits and the year to four: March 2024 ends the name with
    // "_032024.txt".
    return Format(QStringLiteral("%s_%.2d%.4d.txt"), { Digits(h.TaxNo), h.Month, h.Year });
}

// Keeps a reference to the detail, which must outlive the line because Box reads the resignation
// date from it. fieldCount must be at least 99, the last field that B10 can fill.
TCessationLine::TCessationLine(const TCessation_Header& h, const TCessation_Detail& d, int fieldCount)
    : FDetail(d)
    , FRecord(u'|', fieldCount)
{
    // One test decides fields 3 to 5 together, so the identity card and the passport are never
    // both written.
    const bool card = !d.NewIC.isEmpty();
    const bool married = d.MaritalStatus == u"M";
    const bool spouseCard = married && !d.SpouseICNo.isEmpty();
    FRecord.Set(1, Digits(h.TaxNo))
        .Set(2, UpperCase(h.CompanyName))
        .Set(3, card ? QStringLiteral("C") : QStringLiteral("S"))
        .Set(4, card ? Digits(d.NewIC) : QString())
        .Set(5, card ? QString() : UpperAlnum(d.Passport))
        .Set(6, UpperCase(d.Name))
        .Set(7, Digits(d.TaxNo))
        .Set(8, FirstEmail(d.Email))
        .Set(9, DateDigitsOrEmpty(d.JoinDate, kDate))
        .Set(10, DateDigitsOrEmpty(d.ResignDate, kDate))
        .Set(11, QStringLiteral("C"))
        .Set(12, DateDigitsOrEmpty(d.DOB, kDate))
        .Set(13, QStringLiteral("1"))
        .Set(14, d.MaritalStatus == u"W" ? QStringLiteral("D") : d.MaritalStatus);
    if (d.ChildCount >= 1)
        FRecord.Set(15, QString::number(d.ChildCount)).Set(16, TaxCommon::Whole(d.ChildTotal));
    if (married)
        FRecord.Set(17, UpperCase(d.SpouseName)).Set(21, Digits(d.SpouseTaxNo));
    // The spouse's card needs both the married status and a number; a number left on the record of
    // an unmarried employee is not written.
    if (spouseCard)
        FRecord.Set(18, QStringLiteral("C")).Set(19, Digits(d.SpouseICNo));
    // The mobile number: its prefix and the subscriber's number.
    if (!d.Mobile.isEmpty()) {
        const TPhoneNumber mobile(d.Mobile);
        FRecord.Set(22, mobile.Prefix).Set(23, mobile.Subscriber);
    }
    FRecord.Set(25, FirstEmail(h.Email))
        .Set(26, QStringLiteral("EM"))
        .Set(27, UpperCase(h.Address1))
        .Set(32, h.Postcode)
        .Set(36, h.CountryCode)
        .Set(37, Flag(h.CountryCode != u"MYS"))
        .Set(38, QStringLiteral("CO"))
        .Set(39, d.Address1)
        .Set(44, d.Postcode)
        .Set(48, d.CountryCode)
        .Set(49, Flag(d.CountryCode != u"MYS"))
        .Set(50, QStringLiteral("0"));
    // Each number is the first of three fields, so B1 takes 69 to 71 and B10 takes 97 to 99. The
    // jumps, such as 75 to 81, leave fields in between that are not set here.
    Box(69, d.B1);
    Box(72, d.B2);
    Box(75, d.B3);
    Box(81, d.B5);
    Box(85, d.B6);
    Box(91, d.B8);
    Box(94, d.B9);
    Box(97, d.B10);
}

void TCessationLine::Box(int first, Currency amount)
{
    // The test is on the cut amount, so 0.99 leaves all three fields empty, dates included.
    const int64_t whole = WholeRinggit(amount);
    if (whole == 0)
        return;
    // No resignation date gives no dates, not 30 December 1899.
    const TDateTime resign = FDetail.ResignDate;
    const TDateTime yearStart = resign.IsNull() ? TDateTime() : TDateTime::EncodeDate(resign.Year(), 1, 1);
    FRecord.Set(first, DateDigitsOrEmpty(yearStart, kDate))
        .Set(first + 1, DateDigitsOrEmpty(resign, kDate))
        .Set(first + 2, QString::number(whole));
    // Adds the cut amount, so that the total equals the sum of the figures on the line: 100.60 and
    // 200.70 give 300, not 301.
    FTotal += whole;
}

void TCessationLine::Amount(int field, Currency amount)
{
    const int64_t whole = WholeRinggit(amount);
    if (whole == 0)
        return;
    FRecord.Set(field, QString::number(whole));
    FTotal += whole;
}

void TCessationLine::Total(int field)
{
    // Writes the sum as it stands now; a Box or Amount called afterwards would be missing from it.
    FRecord.Set(field, QString::number(FTotal));
}

void TCessationLine::Deduction(int field, Currency amount)
{
    if (amount.IsZero())
        return;
    const Currency a = amount.Abs();
    // No remainder by the scale means no fraction: -50.00 is written "50" and -50.25 is written
    // "50.25".
    FRecord.Set(field, a.Raw() % Currency::Scale == 0 ? TaxCommon::Whole(a) : TwoDecimals(a));
}

void TCessationLine::WholeDeduction(int field, Currency amount)
{
    // Zero is tested before the cut, unlike in Box, so 0.40 is written "0" rather than left empty.
    if (amount.IsZero())
        return;
    FRecord.Set(field, TaxCommon::Whole(amount.Abs()));
}

QString TCessationLine::Text() const
{
    return TaxCommon::Separated(FRecord) + kLineBreak;
}

} // namespace TaxCessation
