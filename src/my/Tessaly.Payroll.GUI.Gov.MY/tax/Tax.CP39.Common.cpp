/*
 * Holds the cutting rules and record layouts that the CP39 writers call. A writer builds a detail
 * record first and adds the employee to the totals afterwards, then passes those totals to the
 * header. A changed width or cut here changes the files of several writers at once.
 */
#include "Tax.CP39.Common.h"

#include "Export.Record.h"
#include "Export.ResStr.h"
#include "Export.Text.h"

using namespace ExportText;

namespace CP39 {

QString Last(const QString& text, int n)
{
    return text.size() > n ? text.right(n) : text;
}

QString EmployerNo(const TCP39_Header& h)
{
    // "1234567-08" becomes "0123456708"; of twelve digits the first two are dropped.
    return Last(Digits(h.TaxNo), 10).rightJustified(10, u'0');
}

QString EmployeeTaxNo(const TCP39_Detail& d)
{
    return Last(Digits(d.TaxNo), 11);
}

QString WithoutWifeCode(const QString& taxNo)
{
    // "12345678901" gives "1234567890", and WifeCode gives the "1" that is left over. An empty
    // number stays empty.
    return taxNo.left(qMax(taxNo.size() - 1, 0));
}

QString WifeCode(const QString& taxNo)
{
    return taxNo.right(1);
}

const TResStr& FailedLine()
{
    return rc_Export_EmployeeFailed;
}

Currency PCB(const TCP39_Detail& d)
{
    return NotNegative(d.PCBAmount, QStringLiteral("PCB"));
}

Currency CP38(const TCP39_Detail& d)
{
    return NotNegative(d.CP38Amount, QStringLiteral("CP38"));
}

void TCP39Totals::Add(const TCP39_Detail& d)
{
    // Call this only after the employee's record has been built, or a failed employee would be
    // counted.
    PCB.Add(d.PCBAmount);
    CP38.Add(d.CP38Amount);
    ++Count;
}

QString LHDNHeader(const QString& firstEmployerNo, const QString& employerNo, int year, int month, const TCP39Totals& totals)
{
    // The widths below add up to 57. Ten digits of sen hold a total of up to 99,999,999.99.
    TFixedRecord r(57);
    r.Add(QStringLiteral("H"))
        .Left(firstEmployerNo, 10)
        .Left(employerNo, 10)
        .ZeroFilled(year, 4, QStringLiteral("Year"))
        .ZeroFilled(month, 2, QStringLiteral("Month"))
        .SenZeroFilled(totals.PCB.Sum(), 10, QStringLiteral("Total PCB"))
        .ZeroFilled(totals.PCB.NonZero(), 5, QStringLiteral("PCB records"))
        .SenZeroFilled(totals.CP38.Sum(), 10, QStringLiteral("Total CP38"))
        .ZeroFilled(totals.CP38.NonZero(), 5, QStringLiteral("CP38 records"));
    return r.Text();
}

QString LHDNDetail(const TCP39_Detail& d, TNationality nationality, TEmployeeCode code)
{
    const bool blank = nationality == TNationality::BlankForMY && d.Nationality == u"MY";
    // The widths add up to 136. Eight digits of sen hold up to 999,999.99 for one amount, so
    // 1,234.50 is written as 00123450.
    TFixedRecord r(136);
    r.Add(QStringLiteral("D"))
        .ZeroPadded(EmployeeTaxNo(d), 11)
        .Left(UpperCase(d.Name), 60)
        .Left(UpperAlnum(d.OldIC), 12)
        .Left(Digits(d.NewIC), 12)
        .Left(UpperAlnum(d.Passport), 12)
        .Left(blank ? QString() : d.Nationality, 2)
        .SenZeroFilled(d.PCBAmount, 8, QStringLiteral("PCB"))
        .SenZeroFilled(d.CP38Amount, 8, QStringLiteral("CP38"))
        .Left(code == TEmployeeCode::UpperAlnum ? UpperAlnum(d.Code) : d.Code, 10);
    return r.Text();
}

} // namespace CP39
