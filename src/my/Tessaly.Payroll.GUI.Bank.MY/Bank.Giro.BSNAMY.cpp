#include "Bank.Giro.BSNAMY.h"

#include "Bank.Giro.Common.h"
#include "Errors.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

bool IsBSNAccount(const QString& account)
{
    if (account.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i)
        sum += account[i].digitValue() * (16 - i);
    int r = sum % 17;
    if (r <= 7)
        r += 10;
    return 17 - r == account[15].digitValue();
}

std::vector<TExportFile> TExport_BSNAMY_Payroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    int64_t accountHash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        if (d.Bank != u"BSNAMY") {
            log.Failed(rc_Employee_Failed_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        // The bank refuses the whole file for one account that fails its
        // check, so the run stops at the first.
        const QString account = Digits(d.AccNo);
        if (!IsBSNAccount(account))
            throw EUserError(FormatResString(rc_Employee_BankAccNoIsNotValid, {d.Code, account}));
        log.Detail(d.AccName, [&] {
            TFixedRecord r(85);
            r.Add(account)
                .SenZeroFilled(d.Amount, 9, QStringLiteral("Amount"))
                .Left(d.AccName, 30)
                .Left(Digits(d.NewIC), 15)
                .Blanks(15);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            accountHash += account.right(4).toInt();
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(85);
        header.Add(QStringLiteral("SGB"))
            .Left(h.CompanyCode, 8)
            .Left(h.CompanyName, 27)
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Blanks(39);
        TFixedRecord trailer(85);
        trailer.Add(QStringLiteral("END"))
            .ZeroFilled(n + 2, 5, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 15, QStringLiteral("Total amount"))
            .ZeroFilled(accountHash % 10000, 4, QStringLiteral("Account hash"))
            .Blanks(58);
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    return {log.Finish(QStringLiteral("BSN_Payroll.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
