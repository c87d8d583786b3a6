/*
 * Writes two layouts that both close with a trailer holding a record count and a hash total. The
 * Universal Payment file is "|"-delimited; its header needs no totals and is written at once,
 * while the trailer follows the loop. The HR Pay file is fixed-width, and its header also carries
 * totals, so header and trailer are both built after the loop. In both, the text, the totals and
 * the hash advance together, and only for an employee whose record was completed. The two hashes
 * are computed by different rules and cannot be exchanged.
 */
#include "Tax.CP39.MBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

namespace {


QString AmountOrNothing(Currency amount)
{
    // Zero becomes an empty field rather than "0.00".
    return amount.IsZero() ? QString() : TwoDecimals(amount);
}

int32_t Number(const QString& digits)
{
    // An empty text or one too large for 32 bits counts as 0, so the hash goes on without it.
    bool ok = false;
    const int32_t value = digits.toInt(&ok);
    return ok ? value : 0;
}

// The employer's tax identifier of the Universal Payment header: the letters
// of its group, then the number's digits without leading zeros, together at
// most 11 characters.
QString EmployerTaxIdentifier(const TCP39_Header& h)
{
    // Group "SG" with number "0012345678901" loses the two zeros and keeps nine digits beside its
    // two letters: "SG123456789".
    const QString letters = Letters(h.ITGroup);
    QString digits = Digits(h.TaxNo);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    digits = digits.mid(zeros);
    // qMax matters when the group has more than 11 letters: left() with a negative length would
    // return all the digits.
    return letters + digits.left(qMax<qsizetype>(11 - letters.size(), 0));
}

} // namespace

TExportFile TExport_MBBEMY_UniversalPayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QChar bar(u'|');
    const QString fileName = Format(QStringLiteral("MBBEMY_UniversalPayment_IRB_%s.txt"), { DateDigits(h.ValueDate, u"yyyymmdd") });

    // Free text loses its "|": each would add a field.
    TDelimitedRecord header(bar, 41);
    // The first argument is the field's position, counted from 1, and the gaps in the numbering
    // are deliberate places in the layout. Closing a gap would move the later values into other
    // fields.
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("Statutory Body"))
        .Set(3, QStringLiteral("4"))
        .Set(4, QStringLiteral("02"))
        .Set(5, EmployerTaxIdentifier(h))
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.AccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(10, QStringLiteral("2"))
        .Set(13, h.DebitRef, 55)
        .Set(14, h.DebitDesc, 55)
        .Set(21, h.ClientBatchID, 10)
        .Set(22, h.CorporateCode, 30);
    QString text = header.Text() + kLineBreak;

    // The totals use the two-decimal form, matching the amounts written by TwoDecimals; the HR Pay
    // file below uses the sen form.
    TCP39Totals totals(WrittenCents);
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            // Letters stay in this reference, unlike in EmployeeTaxNo, and its last character goes
            // out again as field 14. The hash uses the same text, so a change here changes the
            // hash too.
            const QString taxRef = Last(UpperAlnum(d.TaxNo), 19);
            TDelimitedRecord r(bar, 135);
            r.Set(1, QStringLiteral("01"))
                .Set(3, QStringLiteral("092"))
                .Set(5, d.Name, 80)
                .Set(6, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"))
                .Set(7, d.Nationality, 2)
                .Set(8, taxRef);
            // Just one of fields 9 to 11 is set. The passport is the last resort and is taken
            // without a check for being empty.
            if (!d.NewIC.isEmpty())
                r.Set(9, Digits(d.NewIC), 15);
            else if (!d.OldIC.isEmpty())
                r.Set(10, UpperAlnum(d.OldIC), 15);
            else
                r.Set(11, UpperAlnum(d.Passport), 15);
            r.Set(12, AmountOrNothing(pcb))
                .Set(13, AmountOrNothing(cp38))
                .Set(14, taxRef.right(1))
                .Set(15, d.Code, 20);
            text += r.Text() + kLineBreak;
            totals.Add(d);
            // Count has to be raised by Add first: the first written employee is hashed with 1,
            // the second with 2. Employees left out use up no number, so the sequence follows the
            // records in the file.
            hash += THash_MBBEMY::HashString(taxRef, totals.Count);
        });
    }

    TDelimitedRecord trailer(bar, 27);
    // Fields 4 and 5 count the amounts that are not zero, while field 6 counts the employees
    // written. With 1,500.00 of PCB and 200.00 of CP38 in total, field 7 is 1700.00.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totals.PCB.Sum()))
        .Set(3, TwoDecimals(totals.CP38.Sum()))
        .Set(4, QString::number(totals.PCB.NonZero()))
        .Set(5, QString::number(totals.CP38.NonZero()))
        .Set(6, QString::number(totals.Count))
        .Set(7, TwoDecimals(totals.PCB.Sum() + totals.CP38.Sum()))
        .Set(8, QString::number(hash));
    // The trailer is the last line and gets no line break.
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

int32_t TExport_MBBEMY_HRPay::Hash_Amount(Currency amount)
{
    // Narrowing to 32 bits relies on the amount having passed the 8-digit field of the detail
    // record first, which limits it to 99,999,999 sen.
    return int32_t(Sen(amount));
}

int32_t TExport_MBBEMY_HRPay::Hash_TaxNo(const QString& taxNo)
{
    // Expects the number filled to 11 digits. "12345678901" gives 12345678 + 90 = 12345768; the
    // eleventh digit is left to Hash_WifeCode.
    return Number(taxNo.left(8)) + Number(taxNo.mid(8, 2));
}

int32_t TExport_MBBEMY_HRPay::Hash_WifeCode(const QString& taxNo)
{
    return Number(taxNo.right(1));
}

TExportFile TExport_MBBEMY_HRPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("MBBEMY_HRPay_IRB_%s.txt"), { DateDigits(h.PaymentDate, u"yyyymmdd") });

    QString details;
    TCP39Totals totals(WrittenSen);
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // Filling with zeros on the left keeps the digits at the positions that the hash
            // methods cut out.
            const QString taxNo = EmployeeTaxNo(d).rightJustified(11, u'0');
            const QString reference = UpperAlnum(d.TaxNo);
            // Only the prefixes SG and OG are passed on; with any other the two-character field is
            // blank.
            const QString group = reference.startsWith(u"SG") || reference.startsWith(u"OG") ? reference.left(2) : QString();
            // The widths add up to 162. The old IC has 8 characters here, not the 12 of the
            // authority's record.
            TFixedRecord r(162);
            r.Add(QStringLiteral("D"))
                .Blanks(20)
                .Left(group, 2)
                .Add(taxNo)
                .Blanks(10)
                .Left(d.Name, 60)
                .Left(UpperAlnum(d.OldIC), 8)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                .SenZeroFilled(d.PCBAmount, 8, QStringLiteral("PCB"))
                .SenZeroFilled(d.CP38Amount, 8, QStringLiteral("CP38"))
                .Left(d.Code, 10);
            details += r.Text() + kLineBreak;
            totals.Add(d);
            // The first term is widened to 64 bits so that the whole sum is computed that way. PCB
            // 150.00, no CP38 and number 12345678901 add 15000 + 0 + 1 + 12345768 = 12360769.
            hash += int64_t(Hash_Amount(d.PCBAmount)) + Hash_Amount(d.CP38Amount) + Hash_WifeCode(taxNo) + Hash_TaxNo(taxNo);
        });
    }

    QString text;
    log.File([&] {
        // The widths add up to 376. The totals have 8 digits here, against 10 in the authority's
        // header, so a PCB or CP38 total above 999,999.99 refuses the file.
        TFixedRecord r(376);
        r.Add(QStringLiteral("H"))
            .Left(h.ClientCode, 20)
            .Left(h.CustomerProduct, 10)
            .Left(h.BankProduct, 10)
            .Add(QStringLiteral("B"))
            .Left(h.TestFile, 1)
            .Left(h.Confidential, 1)
            .Add(DateDigits(h.PaymentDate, u"yyyymmdd"))
            .Right(First(Letters(h.ITGroup), 2), 2)
            .ZeroPadded(Last(Digits(h.TaxNo), 11), 11)
            .Left(Digits(h.AccNo), 20)
            .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
            .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
            .SenZeroFilled(totals.PCB.Sum(), 8, QStringLiteral("Total PCB"))
            .ZeroFilled(totals.PCB.NonZero(), 5, QStringLiteral("PCB records"))
            .SenZeroFilled(totals.CP38.Sum(), 8, QStringLiteral("Total CP38"))
            .ZeroFilled(totals.CP38.NonZero(), 5, QStringLiteral("CP38 records"))
            .Left(h.PIRRefNo, 20)
            .Left(h.DebitRef, 14)
            .Left(h.DebitDesc, 40)
            .Left(h.DebitRef, 45)
            .Left(h.DebitDesc, 140);
        text = r.Text() + kLineBreak;
    });
    log.File([&] {
        // The widths add up to 44. The combined amount has 13 digits, and the hash must fit into
        // 15.
        TFixedRecord r(44);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(totals.Count, 15, QStringLiteral("Record count"))
            .SenZeroFilled(totals.PCB.Sum() + totals.CP38.Sum(), 13, QStringLiteral("Total amount"))
            .ZeroFilled(hash, 15, QStringLiteral("Hash total"));
        // The trailer is added behind the details, without a line break, and the header text goes
        // in front of both at Finish.
        details += r.Text();
    });
    return log.Finish(fileName, ToAnsi(text + details), FDocument.DetailCount());
}

} // namespace CP39
