/*
 * Writes three separate layouts from the same CP39 document, one Execute per writer. The Net
 * Payroll writer collects detail records and totals first and builds its header from them
 * afterwards. The AutoPay writer looks up the employee's bank before it builds anything, then
 * emits two records for that employee and no header. The AmAccess Biz writer fills one sheet of a
 * ready-made workbook. In each of them the running text or row changes only once an employee's
 * data has been accepted.
 */
#include "Tax.CP39.ARBKMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SpreadSheet.ARBKMY.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;
using namespace ContribCommon;

namespace CP39 {

TExportFile TExport_ARBKMY_NetPayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString employer = EmployerNo(h);
    QString details;
    TCP39Totals totals(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // The record is built before details or totals change, so an employee who fails here
            // is in neither of them.
            const QString record = LHDNDetail(d, TNationality::AsStored, TEmployeeCode::AsStored);
            details += record + kLineBreak;
            totals.Add(d);
        });
    }
    QString text;
    // The header stands first in the file but needs the finished totals, so it is built after the
    // loop and put in front at Finish. It runs under log.File because a total too wide for its
    // field concerns the whole file, not one employee.
    log.File([&] { text = LHDNHeader(employer, employer, h.Year, h.Month, totals) + kLineBreak; });
    return log.Finish(QStringLiteral("NetPayroll_IRB.txt"), ToAnsi(text + details), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AutoPayPayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        QString bankCode;
        // bankCode is filled by the call and used only when the result is Found; any other result
        // becomes a message of its own, and the employee is skipped before a record is started.
        const TAmBankBank bank = AmBankBankCode(d.Bank, d.BankAccNo, bankCode);
        if (bank != TAmBankBank::Found) {
            log.Failed(FormatResString(AmBankFailure(bank), { d.Name }));
            continue;
        }
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            TAmBankAutoPayRecord r;
            r.BankCode = bankCode;
            r.BankAccNo = d.BankAccNo;
            r.Date = h.CreditDate;
            r.Code = d.Code;
            r.Name = d.Name;
            // The first identity that is present wins: new IC, then old IC, then passport. With
            // none of them, type and number keep the record's initial values.
            if (!d.NewIC.isEmpty()) {
                r.IdentityType = QStringLiteral("0");
                r.Identity = Digits(d.NewIC);
            } else if (!d.OldIC.isEmpty()) {
                r.IdentityType = QStringLiteral("1");
                r.Identity = UpperAlnum(d.OldIC);
            } else if (!d.Passport.isEmpty()) {
                r.IdentityType = QStringLiteral("2");
                r.Identity = UpperAlnum(d.Passport);
            }
            r.Nationality = d.Nationality;
            r.MaritalStatus = d.MaritalStatus;
            r.Type = QStringLiteral("S");
            // The "S" record must be rendered before the fields below change, because the same
            // object is reused for the "T" record and keeps the bank, date, name and identity set
            // above.
            const QString account = r.Text();
            r.Type = QStringLiteral("T");
            r.Reference = WithoutWifeCode(EmployeeTaxNo(d));
            r.HasAmounts = true;
            r.Employee = d.PCBAmount;
            r.Employer = d.CP38Amount;
            r.EmployeeField = QStringLiteral("PCB");
            r.EmployerField = QStringLiteral("CP38");
            const QString amounts = r.Text();
            // The pair is appended in one step after both texts exist, so a failure in the second
            // record cannot leave the first one alone in the file.
            text += account + kLineBreak + amounts + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("APASCII_IRB.DAT"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AmAccessBiz_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    // The sheet is made active before its reference is taken; the rows below go to that sheet.
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::IRB);
    TWorksheet& s = book->ActiveSheet();
    const QString text = QStringLiteral("@");
    int row = TSpreadSheet_AmAccessBiz::DataRow;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            // The reference's eleventh character is the wife code.
            const QString taxNo = Last(UpperAlnum(d.TaxNo), 11);
            const bool foreign = d.Nationality != u"MY";
            // For "12345678010" the number is "1234567801" and the eleventh character "0" gives
            // Not Married; "12345678011" gives Married.
            SetCellValueAsString(s, row, 0, taxNo.left(10), text);
            SetCellValueAsString(s, row, 1, taxNo.mid(10, 1) == u"0" ? QStringLiteral("Not Married") : QStringLiteral("Married"));
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40));
            SetCellValueAsString(s, row, 3, First(Digits(d.NewIC), 12), text);
            if (foreign) {
                SetCellValueAsString(s, row, 4, First(UpperAlnum(d.Passport), 20), text);
                SetCellValueAsString(s, row, 5, UnicodeFirst(d.Nationality, 2));
            }
            // A zero amount leaves its cell untouched instead of showing 0.00; negative ones have
            // already failed the employee in PCB and CP38 above.
            if (pcb.Sign() > 0)
                SetCellValueAsFloat(s, row, 6, pcb);
            if (cp38.Sign() > 0)
                SetCellValueAsFloat(s, row, 7, cp38);
            SetCellValueAsString(s, row, 8, UnicodeFirst(UnicodeUpperCase(d.Code), 10));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book->SaveToBytes();
    return log.Finish(QStringLiteral("ARBKMY_AmAcessBiz_IRB.xlsx"), data, FDocument.DetailCount());
}

} // namespace CP39
