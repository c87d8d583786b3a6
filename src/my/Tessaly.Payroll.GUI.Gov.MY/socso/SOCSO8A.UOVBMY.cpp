/*
 * Writes UOB's Borang 8A text file back to front: the employees' records are collected with a
 * running count and total, and the batch header made from these is then put before them. Records
 * are built inside log.Detail and the header inside log.File, so both go through the same log.
 * log.Finish then returns the file.
 */
#include "SOCSO8A.UOVBMY.h"

#include "Contrib.Common.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace SOCSO8A {

TExportFile TExport_UOVBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    // A value date of 5 July with batch 3 gives "USOI050703.txt".
    const QString fileName = Format(QStringLiteral("USOI%s%.2d.txt"), { DateDigits(h.ValueDate, u"ddmm"), h.BatchNo });
    const QString employer = First(UpperAlnum(h.SOCSONo_New), 12);
    const QString registration = h.BRN2.isEmpty() ? h.BRN : h.BRN2;

    // The records first; the header that counts and totals them goes in front.
    QString records;
    TWrittenTotal total(WrittenSen);
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC)
                : IsPresent(d.OldIC)                     ? UpperAlnum(d.OldIC)
                : IsPresent(d.SOCSONo)                   ? UpperAlnum(d.SOCSONo)
                                                         : QString();
            // count + 1 numbers the record before count moves on, so the appended records run 1,
            // 2, 3.
            records += UOBDetail(h.ValueDate, h.BatchNo, count + 1, employer, registration, identity, d.Name, h.Month,
                           h.Year, d.Contribution, QStringLiteral("Contribution"))
                + kLineBreak;
            total.Add(d.Contribution);
            ++count;
        });
    }

    QString text;
    // text is assigned only once the header is complete; if building it fails, text stays empty.
    log.File([&] {
        text = UOBHeader(h.ValueDate, h.BatchNo, total.Sum(), count, QStringLiteral("Total contribution")) + kLineBreak + records;
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
