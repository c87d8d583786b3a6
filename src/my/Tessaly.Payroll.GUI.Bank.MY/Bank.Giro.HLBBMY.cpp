#include "Bank.Giro.HLBBMY.h"

#include "Export.Text.h"
#include "HR.Common.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// Hong Leong Bank's code of a beneficiary bank; the ePayment service knows Al
// Rajhi by another code, and DuitNow reaches neither Bank Rakyat nor Agrobank.
enum class TTable { ePayment, Connect, DuitNow };

TBankTable HongLeongCodes(TTable table)
{
    TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PABB"}, {{"MFBBMY", "ALSRMY"}, "ALBB"}, {{"ARBKMY", "AISLMY"}, "AMBB"},
        {{"BIMBMY"}, "BIMB"}, {{"BKRMMY"}, "BKRM"}, {{"BMMBMY"}, "BMMB"}, {{"BKCHMY"}, "BOCM"}, {{"AGOBMY"}, "AGRO"},
        {{"BSNAMY"}, "BSNB"}, {{"CIBBMY", "CTBBMY"}, "CIMB"}, {{"CITIMY"}, "CITI"}, {{"DEUTMY"}, "DEUM"},
        {{"HLBBMY", "HLIBMY"}, "HLBB"}, {{"HBMBMY", "HMABMY"}, "HSBC"}, {{"ICBKMY"}, "ICBC"}, {{"KFHOMY"}, "KFHB"},
        {{"MBBEMY", "MBISMY"}, "MBBB"}, {{"OCBCMY", "OABBMY"}, "OCBC"}, {{"PBBEMY", "PIBEMY"}, "PBBB"},
        {{"RHBBMY", "RHBAMY"}, "RHBB"}, {{"SCBLMY", "SCSRMY"}, "SCBB"}, {{"SMBCMY"}, "SMBC"}, {{"UOVBMY"}, "UOBB"},
    });
    t.insert(QStringLiteral("RJHIMY"), table == TTable::ePayment ? QStringLiteral("ALRB") : QStringLiteral("ARB"));
    if (table == TTable::DuitNow) {
        t.remove(QStringLiteral("BKRMMY"));
        t.remove(QStringLiteral("AGOBMY"));
    }
    return t;
}

const TBankTable& Codes(TTable table)
{
    static const TBankTable ePayment = HongLeongCodes(TTable::ePayment);
    static const TBankTable connect = HongLeongCodes(TTable::Connect);
    static const TBankTable duitNow = HongLeongCodes(TTable::DuitNow);
    return table == TTable::ePayment ? ePayment : (table == TTable::Connect ? connect : duitNow);
}

bool IsHongLeong(const QString& bank)
{
    return IsBank(bank, {"HLBBMY", "HLIBMY"});
}

// The number Hong Leong Bank may reach the beneficiary at: the first phone
// filled, or the mobile without its country code.
QString ContactNumber(const TGiroFormat_Detail& d)
{
    if (IsPresent(d.Phone1))
        return Digits(d.Phone1);
    if (IsPresent(d.Phone2))
        return Digits(d.Phone2);
    if (IsPresent(d.Mobile))
        return RemoveMobileCountryCode(d.Mobile);
    return QString();
}

void Titles(TWorksheet& sheet, int row, std::initializer_list<const char*> titles)
{
    int c = 0;
    for (const char* t : titles)
        sheet.SetString(row, c++, QString::fromLatin1(t));
}


} // namespace

std::vector<TExportFile> TExport_HLBBMY_ePayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    SetCellValueAsString(sheet, 0, 0, QStringLiteral("Reference"));
    SetCellValueAsString(sheet, 0, 1, CellFirst(h.RecipientRef, 20), kText);
    Titles(sheet, 1, {"Bank Code", "Account Number", "Beneficiary Name", "IC Number", "Employee Internal ID",
                         "Customer Reference", "Salary Amount", "Contact Number"});
    TGiroLog log;
    int row = 2;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(Codes(TTable::ePayment), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            const QString account = AccountDigits(d.AccNo, 17, QStringLiteral("Account number"));
            SetCellValueAsString(sheet, row, 0, code->left(4));
            SetCellValueAsString(sheet, row, 1, account, kText);
            SetCellValueAsString(sheet, row, 2, CellFirst(d.AccName, 40));
            SetCellValueAsString(sheet, row, 3, Digits(d.NewIC).left(12), kText);
            SetCellValueAsString(sheet, row, 4, CellFirst(d.Code, 20), kText);
            SetCellValueAsFloat(sheet, row, 6, d.Amount);
            // Hong Leong Bank has its own customers' numbers.
            if (!IsHongLeong(d.Bank))
                SetCellValueAsString(sheet, row, 7, ContactNumber(d).left(11), kText);
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("HLBBMY_ePayment_Payroll.xlsx"), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_HLBBMY_ConnectBIZ::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    Titles(sheet, 0, {"Payment Mode", "Beneficiary Bank Code", "Beneficiary Account No.", "Beneficiary Name", "Amount (RM)",
                         "Recipient Reference", "Other Payment Details", "Validation ID Type", "Validation ID Value",
                         "Beneficiary Email Address"});
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(Codes(TTable::Connect), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            static const QString kTypes[] = {QString(), QStringLiteral("New IC No."), QStringLiteral("Old IC No."),
                QStringLiteral("Others")};
            const bool transfer = IsHongLeong(d.Bank);
            const QString account = AccountDigits(d.AccNo, transfer ? 11 : 17, QStringLiteral("Account number"));
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            SetCellValueAsString(sheet, row, 0, transfer ? QStringLiteral("FT") : QStringLiteral("IBG"));
            SetCellValueAsString(sheet, row, 1, *code);
            SetCellValueAsString(sheet, row, 2, account, kText);
            SetCellValueAsString(sheet, row, 3, CellFirst(d.AccName, 100), kText);
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            SetCellValueAsString(sheet, row, 5, CellFirst(h.RecipientRef, 20), kText);
            SetCellValueAsString(sheet, row, 6, CellFirst(h.OtherPaymentDetails, 20), kText);
            SetCellValueAsString(sheet, row, 7, kTypes[int(id.Kind)], QStringLiteral("0"));
            SetCellValueAsString(sheet, row, 8, id.Number.left(20), kText);
            SetCellValueAsString(sheet, row, 9, d.Email, kText);
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("HLBBMY_ConnectBIZ_Payroll.xlsx"), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_HLBBMY_ConnectFirst::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString mode = h.PaymentMethod;
    const bool duitNow = mode == u"DUITNW";
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    Titles(sheet, 0, {"Payment Mode", "Beneficiary Bank Code", "Beneficiary Account No.", "Beneficiary Name", "Currency",
                         "Amount (RM)", "Recipient Reference", "Other Payment Details", "ID Validation", "Validation ID Type",
                         "Validation ID Value", "Transaction Type (applicable for Payment Type = RTS only)",
                         "Transaction Code (applicable for Payment Type = RTS only)",
                         "Purpose Of Transfer (applicable for Payment Type = RTS only)", "Email"});
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(Codes(duitNow ? TTable::DuitNow : TTable::Connect), d, log,
            duitNow ? rc_Employee_Failed_DuitNowBankCodeNotFound : rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            static const QString kTypes[] = {QString(), QStringLiteral("NEWIC"), QStringLiteral("OLDIC"), QStringLiteral("OTHERS")};
            const QString rowMode = IsHongLeong(d.Bank) ? QStringLiteral("FT") : mode;
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            const QString account = Digits(d.AccNo);
            SetCellValueAsString(sheet, row, 0, rowMode);
            SetCellValueAsString(sheet, row, 1, *code);
            SetCellValueAsString(sheet, row, 2, rowMode == u"DUITNW" ? u'D' + account : account, kText);
            SetCellValueAsString(sheet, row, 3, d.AccName, kText);
            SetCellValueAsString(sheet, row, 4, QStringLiteral("MYR"));
            SetCellValueAsFloat(sheet, row, 5, d.Amount);
            SetCellValueAsString(sheet, row, 6, h.RecipientRef, kText);
            SetCellValueAsString(sheet, row, 7, h.OtherPaymentDetails, kText);
            SetCellValueAsString(sheet, row, 8, id.Kind == TIdentityKind::None ? QStringLiteral("N") : QStringLiteral("Y"));
            SetCellValueAsString(sheet, row, 9, kTypes[int(id.Kind)]);
            SetCellValueAsString(sheet, row, 10, id.Number, kText);
            SetCellValueAsString(sheet, row, 14, d.Email, kText);
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("HLBBMY_ConnectFirst_Payroll.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
