/*
 * Writes three files for one bank from the same document: a text with one record per member, a
 * text with a pair of records per member, and one sheet of a workbook made by
 * TSpreadSheet_AmAccessBiz. Each loop hands its members to log.Detail, whose function appends text
 * or fills a row, and log.Finish makes the result. The paired file also looks up the member's
 * bank, and does so before the log is involved.
 */
#include "SOCSO8A.ARBKMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SpreadSheet.ARBKMY.h"

using namespace ExportText;
using namespace ContribCommon;

namespace SOCSO8A {

TExportFile TExport_ARBKMY_NetPayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    // The employer number of the month: the old form had nine characters.
    const QString employer = First(UpperAlnum(h.EmployerSOCSONo(TSOCSONoForm::ByPeriod)), IsNewSOCSONoPeriod(h.Year, h.Month) ? 12 : 9);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The record is complete before it is appended, so one that raises leaves the text as
            // it was.
            text += NetPayrollRecord(employer, Digits(d.NewIC), UpperAlnum(d.SOCSONo), h.Month, h.Year, d.Name,
                        d.Contribution, QStringLiteral("Contribution"))
                + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("NetPayroll_SOCSO.txt"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AutoPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        QString bankCode;
        const TAmBankBank bank = AmBankBankCode(d.Bank, d.BankAccNo, bankCode);
        // This check stands outside log.Detail, so its raise leaves Execute at once instead of
        // passing through the log as one member's failure.
        if (bank != TAmBankBank::Found)
            RaiseResString(AmBankFailure(bank), { d.Name });
        log.Detail(d.Name, [&] {
            // The identity, with each document present as typed (S) or only
            // when something is left after trimming (C).
            const auto identify = [&](TAmBankAutoPayRecord& r, bool (*present)(const QString&)) {
                // The same record is identified twice, so the first result must be wiped: if the
                // second test finds no document, the S identity would otherwise stay in the C
                // record.
                r.IdentityType.clear();
                r.Identity.clear();
                // A new card number of one space counts as present for S, which gets type "0", but
                // not for C, which goes on to the old card and then the passport.
                if (present(d.NewIC)) {
                    r.IdentityType = QStringLiteral("0");
                    r.Identity = Digits(d.NewIC);
                } else if (present(d.OldIC)) {
                    r.IdentityType = QStringLiteral("1");
                    r.Identity = UpperAlnum(d.OldIC);
                } else if (present(d.Passport)) {
                    r.IdentityType = QStringLiteral("2");
                    r.Identity = UpperAlnum(d.Passport);
                }
            };
            TAmBankAutoPayRecord r;
            r.BankCode = bankCode;
            r.BankAccNo = d.BankAccNo;
            r.Date = h.ValueDate;
            r.Code = d.Code;
            r.Name = d.Name;
            r.Nationality = d.Nationality;
            r.MaritalStatus = d.MaritalStatus;
            r.Type = QStringLiteral("S");
            identify(r, [](const QString& v) { return !v.isEmpty(); });
            // Rendered now, because the lines below change r. The S record is therefore written
            // before the reference and the amounts are set.
            const QString zeros = r.Text();
            r.Type = QStringLiteral("C");
            identify(r, [](const QString& v) { return IsPresent(v); });
            r.Reference = First(IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.SOCSONo) ? UpperAlnum(d.SOCSONo) : QString(), 12);
            r.HasAmounts = true;
            r.Employee = d.EmployeeSOCSO;
            r.Employer = d.EmployerSOCSO;
            r.EmployeeField = QStringLiteral("Employee SOCSO");
            r.EmployerField = QStringLiteral("Employer SOCSO");
            // Both records are joined on in one statement, so a raise while rendering the C record
            // leaves no lone S record in the text.
            text += zeros + kLineBreak + r.Text() + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("APASCII_SOCSO.DAT"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AmAccessBiz_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    // The sheet must be made active before ActiveSheet is called, or the rows would go to another
    // sheet of the workbook.
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::SOCSO);
    TWorksheet& s = book->ActiveSheet();
    const QString text = QStringLiteral("@");
    int row = TSpreadSheet_AmAccessBiz::DataRow;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The old card is not consulted here: a member with neither new card nor passport gets
            // an empty identity cell.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.Passport) ? UpperAlnum(d.Passport) : QString();
            SetCellValueAsString(s, row, 0, First(identity, 12), text);
            SetCellValueAsString(s, row, 1, First(UpperAlnum(d.SOCSONo), 12), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40));
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book->SaveToBytes();
    return log.Finish(QStringLiteral("ARBKMY_AmAcessBiz_SOSCO.xlsx"), data, FDocument.DetailCount());
}

} // namespace SOCSO8A
