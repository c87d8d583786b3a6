/*
 * Three writers turn the same Lampiran 1 details into differing files: one text record per
 * employee, a pair of text records per employee, or a row in a ready-made workbook. Each runs its
 * details through a TExportLog and ends in Finish, which gets the file's name, its bytes and the
 * count of all the document's details. The text writers gather one string and convert it at the
 * end, while the workbook writer asks the log for refusals before it saves.
 */
#include "EIS.Lampiran1.ARBKMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SpreadSheet.ARBKMY.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EIS_Lampiran1 {

TExportFile TExport_ARBKMY_NetPayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString employer = First(UpperAlnum(h.Code), 12);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The new IC comes first, then the old one; a detail with neither passes an empty
            // identity, even if it has a passport.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.OldIC) ? UpperAlnum(d.OldIC) : QString();
            text += NetPayrollRecord(employer, identity, UpperAlnum(d.SOCSONo), h.Month, h.Year, d.Name, d.Total,
                        QStringLiteral("Total EIS"))
                + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("NetPayroll_EIS.txt"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AutoPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        QString bankCode;
        // The lookup hands the code back through bankCode. A detail whose bank is not found gets a
        // failure line and no records, yet still counts in the total given to Finish: 10 details
        // with 2 such banks give at most 16 lines and a count of 10.
        const TAmBankBank bank = AmBankBankCode(d.Bank, d.BankAccNo, bankCode);
        if (bank != TAmBankBank::Found) {
            log.Failed(FormatResString(AmBankFailure(bank), { d.Name }));
            continue;
        }
        log.Detail(d.Name, [&] {
            TAmBankAutoPayRecord r;
            r.Type = QStringLiteral("S");
            r.BankCode = bankCode;
            r.BankAccNo = d.BankAccNo;
            r.Date = h.ValueDate;
            r.Code = d.Code;
            r.Name = d.Name;
            r.IdentityType = QStringLiteral("0");
            r.Identity = Digits(d.NewIC);
            r.Nationality = d.Nationality;
            r.MaritalStatus = d.MaritalStatus;
            // The "S" text must be taken here, since the same record object is then changed into
            // the "I" record with its reference and amounts.
            const QString zeros = r.Text();
            r.Type = QStringLiteral("I");
            r.Reference = First(IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.SOCSONo) ? UpperAlnum(d.SOCSONo) : QString(), 12);
            r.HasAmounts = true;
            r.Employee = d.EmployeeAmount;
            r.Employer = d.EmployerAmount;
            r.EmployeeField = QStringLiteral("Employee EIS");
            r.EmployerField = QStringLiteral("Employer EIS");
            // Both records are appended together once both texts exist, so a refusal while
            // building either leaves no half pair.
            text += zeros + kLineBreak + r.Text() + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("APASCII_EIS.DAT"), ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_ARBKMY_AmAccessBiz_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    // The sheet must be made active before ActiveSheet is taken, or the rows would go to another
    // sheet.
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::EIS);
    TWorksheet& s = book->ActiveSheet();
    const QString text = QStringLiteral("@");
    int row = TSpreadSheet_AmAccessBiz::DataRow;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Here the passport stands in for a blank new IC, and the old IC is not used.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.Passport) ? UpperAlnum(d.Passport) : QString();
            SetCellValueAsString(s, row, 0, First(identity, 12), text);
            SetCellValueAsString(s, row, 1, First(UpperAlnum(d.SOCSONo), 12), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40));
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Total, QStringLiteral("Total EIS")));
            ++row;
        });
    }
    // A refused run skips the saving and gives Finish empty bytes.
    const QByteArray data = log.IsRefused() ? QByteArray() : book->SaveToBytes();
    return log.Finish(QStringLiteral("ARBKMY_AmAcessBiz_EIS.xlsx"), data, FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
