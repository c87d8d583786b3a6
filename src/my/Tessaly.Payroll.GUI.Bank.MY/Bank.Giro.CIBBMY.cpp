#include "Bank.Giro.CIBBMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& IBGCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "32"}, {{"RJHIMY"}, "53"}, {{"MFBBMY", "ALSRMY"}, "12"}, {{"ARBKMY", "AISLMY"}, "08"},
        {{"BNPAMY"}, "60"}, {{"BIMBMY"}, "45"}, {{"BKRMMY"}, "02"}, {{"BMMBMY"}, "41"}, {{"BOFAMY"}, "07"},
        {{"BKCHMY"}, "42"}, {{"BOTKMY"}, "52"}, {{"AGOBMY"}, "49"}, {{"BSNAMY"}, "10"}, {{"CIBBMY", "CTBBMY"}, "35"},
        {{"CITIMY"}, "17"}, {{"DEUTMY"}, "19"}, {{"HLBBMY", "HLIBMY"}, "24"}, {{"HBMBMY", "HMABMY"}, "22"},
        {{"ICBKMY"}, "59"}, {{"CHASMY"}, "48"}, {{"KFHOMY"}, "47"}, {{"MBBEMY", "MBISMY"}, "27"}, {{"MHCBMY"}, "73"},
        {{"OCBCMY", "OABBMY"}, "29"}, {{"PBBEMY", "PIBEMY"}, "33"}, {{"RHBBMY", "RHBAMY"}, "18"},
        {{"SCBLMY", "SCSRMY"}, "14"}, {{"SMBCMY"}, "51"}, {{"ABNAMY"}, "46"}, {{"UOVBMY"}, "26"},
    });
    return t;
}

enum class TLayout { ePayroll, Bulk };

TExportFile WriteCIMB(const TGiroFormat& doc, TLayout layout)
{
    const TGiroFormat_Header& h = doc.Header();
    const TBankTable& codes = IBGCodes();
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const auto code = codes.constFind(d.Bank);
        if (code == codes.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // ePayroll identifies an employee by the new IC or the passport
            // only; Bulk Payment also by the old IC.
            const TIdentity id = IdentityOf(d, TFilled::Trimmed, layout == TLayout::Bulk);
            TFixedRecord r(layout == TLayout::Bulk ? 222 : 147);
            r.Add(QStringLiteral("02"))
                .Add(code.value() + Zeros(5))
                .Left(AccountDigits(d.AccNo, 16, QStringLiteral("Account number")), 16)
                .Left(d.AccName, 40)
                .SenZeroFilled(d.Amount, 11, QStringLiteral("Amount"))
                .Blanks(30)
                .Left(id.Number, 20)
                .Add(QStringLiteral("2"));
            if (layout == TLayout::Bulk)
                r.Left(d.Email, 70)
                    .ZeroFilled(n + 1, 5, QStringLiteral("Sequence number"))
                    .Left(h.OtherPaymentDetails, 20);
            else
                r.Left(h.OtherPaymentDetails, 20);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(73);
        header.Add(QStringLiteral("01"))
            .Add(First(h.CompanyCode, 5).rightJustified(5, u'0'))
            .Left(h.CompanyName, 40)
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Zeros(16)
            .Blanks(2);
        TFixedRecord trailer(21);
        trailer.Add(QStringLiteral("03"))
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 13, QStringLiteral("Total amount"));
        // The trailer is the last record and has no line break after it.
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    const QString fileName = layout == TLayout::Bulk ? QStringLiteral("CIMB_BulkPaymentWithEmail.txt")
                                                     : QStringLiteral("CIMB_ePayrollPayment.txt");
    return log.Finish(fileName, ToAnsi(text), doc.DetailCount());
}

} // namespace

std::vector<TExportFile> TExport_CIBBMY_ePayrollPayment::Execute()
{
    return {WriteCIMB(FDocument, TLayout::ePayroll)};
}

std::vector<TExportFile> TExport_CIBBMY_BulkPayment::Execute()
{
    return {WriteCIMB(FDocument, TLayout::Bulk)};
}

} // namespace Bank_Giro
