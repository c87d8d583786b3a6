#include "Bank.Giro.MSSHMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

constexpr QChar kTopUpComma = u',';

// The last four digits of the account, which the digest weighs the amount
// by. An account without a digit cannot be weighed, and the bank checks the
// digest over the whole file: the run stops, naming the employee.
int64_t LastFourPan(const TGiroFormat_Detail& d, QString& text)
{
    text = Digits(d.AccNo).right(4);
    if (text.isEmpty())
        throw EUserError(FormatResString(rc_Employee_BankAccNoIsNotValid, {d.Code, d.AccNo}));
    return text.toLongLong();
}

// The total with the amount as written (to the sen) times the four digits;
// a sum the total cannot hold fails the credit like an amount too wide for
// its field.
Currency WeightedTotal(Currency total, Currency written, int64_t weight)
{
    try {
        return total + written * weight;
    } catch (const EOverflow&) {
        throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Amount"), written.ToString(), 15);
    }
}

} // namespace

std::vector<TExportFile> TExport_MSSHMY_TopUp::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString fileName = QStringLiteral("PAY%1%2.txt")
                                 .arg(DateDigits(h.ValueDate, u"yyyymmdd"))
                                 .arg(h.SeqNo, 2, 10, QLatin1Char('0'));
    // The description is the same on every line: cleaned once.
    const QString description = DelimitedFirst(h.OtherPaymentDetails, 30, kTopUpComma);
    TGiroLog log;
    QString text = QStringLiteral("StaffId,CustomerName,Identificationnumber,MobileNumber,LastFourPan,SalaryAmount,PaymentDescription")
        + kLineBreak;
    Currency weighted;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        if (d.Bank != u"MSSHMY") {
            log.Failed(rc_Employee_Failed_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        QString pan;
        const int64_t weight = LastFourPan(d, pan);
        log.Detail(d.AccName, [&] {
            const Currency written = WrittenCents(d.Amount);
            const Currency sum = WeightedTotal(weighted, written, weight);
            // Free text loses the commas and line breaks typed into it; the
            // other fields are digits and letters only.
            QString identity = Digits(d.NewIC);
            if (identity.isEmpty())
                identity = UpperAlnum(d.OldIC);
            text += DelimitedFirst(d.Code, 11, kTopUpComma) + kTopUpComma + DelimitedFirst(d.AccName, 40, kTopUpComma)
                + kTopUpComma + identity.left(40) + kTopUpComma + Digits(d.Mobile).left(15) + kTopUpComma + pan + kTopUpComma
                + TwoDecimals(written) + kTopUpComma + description + kLineBreak;
            weighted = sum;
        });
    }
    // The digest weighs the amounts the lines show, so the bank's check of
    // the lines gives the same total.
    text += Sha256Hex(TwoDecimals(weighted));
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
