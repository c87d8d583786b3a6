/*
 * Writes a bar-delimited text of one "00" header, an "01" record per accepted detail and a "99"
 * trailer. The loop builds the records and gathers the two totals and the hash as it goes, so the
 * trailer can only be composed after it. Fields are set by number, and those not set are left to
 * the record class.
 */
#include "EIS.Lampiran1.MBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EIS_Lampiran1 {

TExportFile TExport_MBBEMY_UniversalPayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QChar bar(u'|');
    const QString fileName = Format(QStringLiteral("MBBEMY_UniversalPayment_EIS_%.4d%.2d.txt"), { h.Year, h.Month });

    TDelimitedRecord header(bar, 41);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("Statutory Body"))
        .Set(3, QStringLiteral("9"))
        .Set(4, QStringLiteral("02"))
        .Set(5, UpperAlnum(h.Code), 12)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.AccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(13, h.DebitRef, 55)
        .Set(14, h.DebitDesc, 55)
        .Set(21, h.ClientBatchID, 10)
        .Set(22, h.CorporateID, 30);
    QString text = header.Text() + kLineBreak;

    TWrittenTotal totalEmployee(WrittenCents);
    TWrittenTotal totalEmployer(WrittenCents);
    int64_t hash = 0;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Both amounts are checked before the text, the count or the totals change, so a
            // refused detail adds to none of them.
            const Currency employee = NotNegative(d.EmployeeAmount, QStringLiteral("Employee EIS"));
            const Currency employer = NotNegative(d.EmployerAmount, QStringLiteral("Employer EIS"));
            TDelimitedRecord r(bar, 135);
            r.Set(1, QStringLiteral("01")).Set(5, d.Name, 80);
            // The identity goes into one field only, chosen by its kind: 9 for the new IC, 10 for
            // the old, 11 for the passport. A detail without any of them reaches field 11 with an
            // empty text.
            if (IsPresent(d.NewIC))
                r.Set(9, Digits(d.NewIC), 15);
            else if (IsPresent(d.OldIC))
                r.Set(10, UpperAlnum(d.OldIC), 15);
            else
                r.Set(11, UpperAlnum(d.Passport), 15);
            // A zero amount is written as an empty field, not as "0.00".
            r.Set(12, employee.IsZero() ? QString() : TwoDecimals(employee))
                .Set(13, employer.IsZero() ? QString() : TwoDecimals(employer));
            text += r.Text() + kLineBreak;
            // Raised before the hash is taken, so the first accepted record's term uses 1.
            ++n;
            totalEmployee.Add(employee);
            totalEmployer.Add(employer);
            // Each record's term is that of an empty text.
            hash += THash_MBBEMY::HashString(QString(), n);
        });
    }

    TDelimitedRecord trailer(bar, 27);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee.Sum()))
        .Set(3, TwoDecimals(totalEmployer.Sum()))
        .Set(4, QString::number(totalEmployee.NonZero()))
        .Set(5, QString::number(totalEmployer.NonZero()))
        .Set(6, QString::number(FDocument.DetailCount()))
        .Set(7, TwoDecimals(totalEmployee.Sum() + totalEmployer.Sum()))
        .Set(8, QString::number(hash));
    // The trailer ends the file without a line break.
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
