/*
 * Produces three contribution files for the bank. Net Payroll only sets layout options and leaves
 * the writing to the shared Form A writer. AutoPay writes two text lines per member after
 * resolving the member's bank, and AmAccess Biz fills one sheet of a ready-made workbook. The last
 * two run each member through an export log, while the bank check in AutoPay stands outside it.
 */
#include "EPFA.ARBKMY.h"

#include "Contrib.Common.h"
#include "EPFA.FormA.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SpreadSheet.ARBKMY.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

TExportFile TExport_ARBKMY_NetPayroll::Execute()
{
    // Options not assigned here keep the defaults of TFormALayout.
    TFormALayout layout;
    layout.InterfaceCode = QStringLiteral("000000009");
    layout.Contact = false;
    layout.ProcessTime = false;
    layout.Identity = TFormALayout::TIdentity::NewICOnly;
    layout.UpperCaseName = true;
    layout.Code = false;
    layout.WagesInSen = true;
    return WriteFormA(FDocument, layout, QStringLiteral("NetPayroll_EPF.txt"));
}

TExportFile TExport_ARBKMY_AutoPayPayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        QString bankCode;
        const TAmBankBank bank = AmBankBankCode(d.Bank, d.BankAccNo, bankCode);
        // This check is made before log.Detail, so the exception leaves Execute at once: no file
        // is returned, even if earlier members were already written.
        if (bank != TAmBankBank::Found)
            RaiseResString(AmBankFailure(bank), { d.Name });
        log.Detail(d.Name, [&] {
            TAmBankAutoPayRecord r;
            r.BankCode = bankCode;
            r.BankAccNo = d.BankAccNo;
            r.Date = h.ProcessDate;
            r.Code = d.Code;
            r.Name = d.Name;
            // The new card comes before the old card, and the passport is used last. With none of
            // them both identity fields keep their initial values.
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
            // The S record must be rendered now, because the same object is then changed into the
            // E record and would otherwise carry the reference and the amounts.
            const QString zeros = r.Text();
            // The member's own record carries the EPF number and the shares.
            r.Type = QStringLiteral("E");
            r.Reference = First(Digits(d.EPFNo), 19);
            r.HasAmounts = true;
            r.Employee = d.EmployeeEPF;
            r.Employer = d.EmployerEPF;
            r.EmployeeField = QStringLiteral("Employee EPF");
            r.EmployerField = QStringLiteral("Employer EPF");
            // Both lines are added in one step after both have been rendered, so a throw cannot
            // leave half a pair. Three members give six lines.
            text += zeros + kLineBreak + r.Text() + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("APASCII_EPF.DAT"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AmAccessBiz_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    // The sheet has to be selected before ActiveSheet is asked for it.
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::EPF);
    TWorksheet& s = book->ActiveSheet();
    const QString text = QStringLiteral("@");

    int row = TSpreadSheet_AmAccessBiz::DataRow;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // All three amounts are checked before any cell is set, so a failure leaves the row
            // unwritten.
            const Currency employer = NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF"));
            const Currency employee = NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF"));
            const Currency wages = NotNegative(d.Remuneration, QStringLiteral("Wages"));
            SetCellValueAsString(s, row, 0, First(Digits(d.EPFNo), 19), text);
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 12), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40));
            // The two shares go in as integers through WholeRinggit, while the wages keep their
            // Currency value.
            SetCellValueAsInteger(s, row, 3, WholeRinggit(employer));
            SetCellValueAsInteger(s, row, 4, WholeRinggit(employee));
            SetCellValueAsFloat(s, row, 5, wages);
            SetCellValueAsString(s, row, 6, UnicodeFirst(d.Code, 20), text);
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book->SaveToBytes();
    return log.Finish(QStringLiteral("ARBKMY_AmAcessBiz_EPF.xlsx"), data, FDocument.DetailCount());
}

} // namespace EPFA
