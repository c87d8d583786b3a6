#include "Bank.Giro.ARBKMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "SpreadSheet.ARBKMY.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const QChar kTilde(u'~');

// The beneficiary bank's code as each AmBank service knows it; nullptr where
// a service does not know the bank.
struct TAmBankRow {
    const char* Bank;
    const char* AutoPayPayroll;
    const char* NetSalary;
    const char* BulkPayment;
    const char* AmAccessBizPayroll;
    const char* AmAccessBizBulkTransfer;
};

const TAmBankRow kAmBankCodes[] = {
    {"AFBQMY", nullptr, nullptr, "AFBQ", nullptr, "MBSB"},
    {"AGOBMY", "AGRO", "AGRO", "AGRO", "AGRO", "AGRO"},
    {"AIBBMY", "ABB", "ABB", "AIBB", "PABB", "PABB"},
    {"AISLMY", "AMBB", "AMBB", "AMISLAMIC", "AMBB", "AMBB"},
    {"ALSRMY", "ALB", "ALBB", "ALIBB", "ALBB", "ALBB"},
    {"ARBKMY", "AMBB", "AMBB", "AMBB", "AMBB", "AMBB"},
    {"BIMBMY", "BIMB", "BIMB", "BIMB", "BIMB", "BIMB"},
    {"BKCHMY", "BOCM", "BOCB", "BOCB", "BOCM", "BOCM"},
    {"BKRMMY", "BKRM", "BKR", "BKR", "BKRM", "BKRM"},
    {"BMMBMY", "BMMB", "BMMB", "BMMB", "BMMB", "BMMB"},
    {"BNPAMY", "BNPP", "BNP", "BNP", "BNPM", "BNPM"},
    {"BOFAMY", "BOFA", "BOFA", "BOA", "BOFA", "BOFA"},
    {"BOTKMY", "BTMU", "BOTMB", "BOTMB", "MUFG", "MUFG"},
    {"BSNAMY", "BSN", "BSN", "BSN", "BSNB", "BSNB"},
    {"CHASMY", "JPM", "JPMCBB", "JPMCBB", nullptr, "JPMC"},
    {"CIBBMY", "CIMB", "CIMB", "BCBB", "CIMB", "CIMB"},
    {"CITIMY", "CITI", "CBB", "CITI", "CITI", "CITI"},
    {"CTBBMY", "CIMB", "CIMB", "CTB", "CIMB", "CIMB"},
    {"DEUTMY", "DB", "DB", "DBB", "DEUM", "DEUM"},
    {"HBMBMY", "HSBC", "HSBC", "HSBC", "HSBC", "HSBC"},
    {"HLBBMY", "HLBB", "HLBB", "HLBB", "HLBB", "HLBB"},
    {"HLIBMY", "HLBB", "HLBB", "HLIB", "HLBB", "HLBB"},
    {"HMABMY", "HSBC", "HSBC", "HSBCAMANAH", "HSBC", "HSBC"},
    {"ICBKMY", "ICBC", "ICBK", "ICBK", "ICBC", "ICBC"},
    {"KFHOMY", "KFH", "KFH", "KFH", "KFHB", "KFHB"},
    {"MBBEMY", "MBB", "MBB", "MBB", "MBBB", "MBBB"},
    {"MBISMY", "MBB", "MBB", "MBBI", "MBBB", "MBBB"},
    {"MFBBMY", "ALB", "ALBB", "ABB", "ALBB", "ALBB"},
    {"MHCBMY", "MCBM", "MIZUHO", "MIZUHO", "MHCB", "MHCB"},
    {"OABBMY", "OCBC", "OCBC", "OCBCAMIN", "OCBC", "OCBC"},
    {"OCBCMY", "OCBC", "OCBC", "OCBC", "OCBC", "OCBC"},
    {"PBBEMY", "PBB", "PBB", "PBB", "PBBB", "PBBB"},
    {"PHBMMY", "ABB", "ABB", "AFB", "PABB", "PABB"},
    {"PIBEMY", "PBB", "PBB", "PIBB", "PBBB", "PBBB"},
    {"RHBAMY", "RHB", "RHB", "RHBI", "RHBB", "RHBB"},
    {"RHBBMY", "RHB", "RHB", "RHB", "RHBB", "RHBB"},
    {"RJHIMY", "ARB", "ALRAJHI", "ALRAJHI", "ARB", "ARB"},
    {"SCBLMY", "SCB", "SCB", "SCB", "SCBB", "SCBB"},
    {"SCSRMY", "SCB", "SCB", "SCBSAADIQ", "SCBB", "SCBB"},
    {"SMBCMY", "SMBC", "SMBC", "SMBC", "SMBC", "SMBC"},
    {"UOVBMY", "UOB", "UOB", "UOB", "UOBB", "UOBB"},
};

TBankTable AmBankTable(const char* TAmBankRow::*column)
{
    TBankTable t;
    for (const TAmBankRow& row : kAmBankCodes)
        if (row.*column)
            t.insert(QString::fromLatin1(row.Bank), QString::fromLatin1(row.*column));
    return t;
}

const TBankTable& AutoPayPayrollCodes()
{
    static const TBankTable t = AmBankTable(&TAmBankRow::AutoPayPayroll);
    return t;
}

const TBankTable& NetSalaryCodes()
{
    static const TBankTable t = [] {
        TBankTable r = AmBankTable(&TAmBankRow::NetSalary);
        r.insert(QStringLiteral("ABNAMY"), QStringLiteral("UOB"));
        return r;
    }();
    return t;
}

const TBankTable& BulkPaymentGiroCodes()
{
    static const TBankTable t = AmBankTable(&TAmBankRow::BulkPayment);
    return t;
}

// Only the RENTAS table knows ABNAMY.
const TBankTable& BulkPaymentRentasCodes()
{
    static const TBankTable t = [] {
        TBankTable r = AmBankTable(&TAmBankRow::BulkPayment);
        r.insert(QStringLiteral("ABNAMY"), QStringLiteral("ABN"));
        return r;
    }();
    return t;
}

const TBankTable& AmAccessBizPayrollCodes()
{
    static const TBankTable t = AmBankTable(&TAmBankRow::AmAccessBizPayroll);
    return t;
}

const TBankTable& AmAccessBizBulkTransferCodes()
{
    static const TBankTable t = AmBankTable(&TAmBankRow::AmAccessBizBulkTransfer);
    return t;
}


// A transfer within AmBank, its Islamic arm included.
bool IsAmBank(const QString& bank)
{
    return IsBank(bank, {"ARBKMY", "AISLMY"});
}

} // namespace

std::vector<TExportFile> TExport_ARBKMY_AutoPayAPASCII::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        if (!IsAmBank(d.Bank)) {
            log.Failed(rc_Employee_Failed_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            TFixedRecord r(80);
            r.Add(QStringLiteral("D"))
                .Add(AccountDigits(d.AccNo, 13, QStringLiteral("Account number")).rightJustified(13, u'0'))
                .SenZeroFilled(d.Amount, 9, QStringLiteral("Amount"))
                .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
                .Left(d.Code, 6)
                .Left(d.AccName, 30)
                .Blanks(13);
            text += r.Text() + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("APASCII.DAT"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_ARBKMY_AutoPayPayroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(AutoPayPayrollCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            static const QString kTypes[] = {QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            TFixedRecord r(144);
            r.Add(QStringLiteral("S"))
                .Left(*code, 4)
                .Left(AccountDigits(d.AccNo, 18, QStringLiteral("Account number")), 18)
                .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
                .Blanks(19)
                .Left(d.Code, 10)
                .Left(d.AccName, 40)
                .Add(kTypes[int(id.Kind)])
                .Left(id.Number, 20)
                .Left(d.Nationality, 2)
                .Add(d.MaritalStatus == u"M" ? QStringLiteral("1") : QStringLiteral("0"))
                .SenZeroFilled(d.Amount, 10, QStringLiteral("Amount"))
                .Zeros(10);
            text += r.Text() + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("APASCII.DAT"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_ARBKMY_NetSalary::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString procDate = DateDigits(h.ProcDate, u"yyyymmdd");
    TGiroLog log;
    QString details;
    int count = 0;
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(NetSalaryCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            const bool amBank = IsAmBank(d.Bank);
            const bool resident = d.Nationality == u"MY";
            // A purpose code for a foreigner paid at another bank only.
            QString purpose;
            if (!amBank && !resident)
                purpose = d.Amount <= 5000_cur ? QStringLiteral("71030") : QStringLiteral("14300");
            TFixedRecord r(712);
            r.Left(amBank ? QStringLiteral("IFT") : QStringLiteral("GIRO"), 10)
                .Left(amBank ? QString() : *code, 12)
                .Left(AccountDigits(d.AccNo, 16, QStringLiteral("Account number")), 16)
                .Left(UpperCase(d.AccName), 50)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Add(resident ? QStringLiteral("R") : QStringLiteral("N"))
                .Add(procDate)
                .ZeroFilled(count + 1, 8, QStringLiteral("Record number"))
                .Left(d.Code, 30)
                .Left(IdentityOf(d, TFilled::Trimmed).Number, 12)
                .Blanks(465)
                .Left(purpose, 5)
                .Blanks(80);
            details += r.Text() + kLineBreak;
            total.Add(d.Amount);
            ++count;
        });
    }
    QString text;
    log.File([&] {
        // The summary carries the count and the total: it is put in front.
        TFixedRecord summary(36);
        summary.Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .ZeroFilled(count, 13, QStringLiteral("Record count"))
            .SenZeroFilled(total.Sum(), 15, QStringLiteral("Total amount"));
        text = summary.Text() + kLineBreak + details;
    });
    return {log.Finish(QStringLiteral("NetSalary.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_ARBKMY_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const bool payroll = h.PaymentType == u"R";
    const QString fileName = TimeStampDigits(TExportClock::Now()) + QStringLiteral(".txt");
    const QString valueDate = DateDigits(h.ValueDate, u"dd/mm/yyyy");
    const QString valueDigits = DateDigits(h.ValueDate, u"yyyymmdd");
    QString companyAccount;
    TGiroLog log;
    log.File([&] { companyAccount = AccountDigits(h.AccNo, 13, QStringLiteral("Company account number")); });
    QString records;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const bool amBank = IsAmBank(d.Bank);
        const bool rentas = d.Amount > 1000000_cur;
        const QString* code = Payable(rentas ? BulkPaymentRentasCodes() : BulkPaymentGiroCodes(), d, log,
            rentas ? rc_Employee_Failed_RentasBankCodeNotFound : rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            const bool giro = !amBank && !rentas;
            QString product;
            if (amBank)
                product = payroll ? QStringLiteral("PROPAY_HR_IFT") : QStringLiteral("PROPAY_IFT");
            else if (rentas)
                product = QStringLiteral("PROPAY_RTS");
            else
                product = payroll ? QStringLiteral("PROPAY_HRGIRO") : QStringLiteral("PROPAY_GIRO");
            // The identity as stored, untrimmed: the first field not empty.
            QString idType;
            QString idNumber;
            if (!d.NewIC.isEmpty()) {
                idType = QStringLiteral("NIC");
                idNumber = Digits(d.NewIC).left(12);
            } else if (!d.OldIC.isEmpty()) {
                idType = QStringLiteral("OIC");
                idNumber = UpperAlnum(d.OldIC).left(8);
            } else if (!d.Passport.isEmpty()) {
                idType = QStringLiteral("PAP");
                idNumber = UpperAlnum(d.Passport).left(20);
            }
            // Fields 1 to 79, each followed by "~"; the digest closes the record.
            // Only the free texts need cleaning: the others are digits, dates,
            // amounts and the layout's own codes.
            TDelimitedRecord r(kTilde, 79);
            r.SetRaw(1, QStringLiteral("P"))
                .SetRaw(2, valueDate)
                .SetRaw(3, product)
                .SetRaw(4, companyAccount)
                .Set(6, d.AccName, giro ? 22 : 140)
                .SetRaw(7, valueDigits + u'-' + QString::number(count + 1).rightJustified(5, u'0'))
                .SetRaw(8, TwoDecimals(d.Amount))
                .SetRaw(10, idType)
                .SetRaw(11, *code)
                .SetRaw(13, AccountDigits(d.AccNo, amBank ? 13 : (rentas ? 28 : 17), QStringLiteral("Account number")))
                .SetRaw(30, QStringLiteral("R"))
                .SetRaw(35, idNumber)
                .SetRaw(40, QStringLiteral("MYR"))
                .Set(51, amBank ? h.IntraCompany : QStringLiteral("N"), 1);
            // The digest is of the text before the last separator, taken in
            // UTF-8 while the file is written in the Windows code page: for a
            // name with an accented letter it covers bytes the file does not
            // hold. That is how the bank checks the record, so it stays so.
            QString line = r.Text();
            line.chop(1);
            records += line + kTilde + Md5Hex(line) + kLineBreak;
            ++count;
        });
    }
    const QString header = QStringLiteral("H") + kTilde + DelimitedFirst(fileName, 30, kTilde) + kTilde
        + DelimitedFirst(h.CustomerRefNo, 10, kTilde) + kTilde + QString::number(count + 1) + kTilde + QStringLiteral("Y")
        + kLineBreak;
    return {log.Finish(fileName, ToAnsi(header + records), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_ARBKMY_AmAccessBizPayroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::Salary);
    TWorksheet& sheet = book->ActiveSheet();
    TGiroLog log;
    int row = TSpreadSheet_AmAccessBiz::DataRow;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(AmAccessBizPayrollCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            // Within AmBank the references keep 20 characters, 40 and 140
            // by DuitNow.
            const bool transfer = IsAmBank(d.Bank);
            const QString account = AccountDigits(d.AccNo, 19, QStringLiteral("Account number"));
            SetCellValueAsString(sheet, row, 0, transfer ? QStringLiteral("IFT") : QStringLiteral("DuitNowAccount"));
            SetCellValueAsString(sheet, row, 1, *code);
            SetCellValueAsString(sheet, row, 2, account, kText);
            SetCellValueAsString(sheet, row, 3, CellFirst(d.AccName, 35));
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            SetCellValueAsString(sheet, row, 5, CellFirst(h.RecipientRef, transfer ? 20 : 40));
            SetCellValueAsString(sheet, row, 6, CellFirst(h.OtherPaymentDetails, transfer ? 20 : 140));
            SetCellValueAsString(sheet, row, 7, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"));
            ++row;
        });
    }
    return {Finish(log, *book, QStringLiteral("ARBKMY_AmAcessBiz_Salary.xlsx"), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_ARBKMY_AmAccessBizBulkTransfer::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The run's mode as the dialog gives it: "IBG" or "DuitNow".
    const QString mode = h.PaymentMethod;
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    sheet.SetName(QStringLiteral("Data"));
    const char* const titles[] = {"Transfer Mode", "Recipient Bank Code", "Recipient Account Number", "Recipient Name",
        "Transfer Amount (MYR)", "Recipient Reference", "Other Transfer Details", "Validation Type", "Validation ID Value",
        "Recipient Email Address", "Recipient Resident Status", "Administrative Purpose Code", "Relationship",
        "FEA Approval ID"};
    for (int c = 0; c < 14; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(titles[c]));
    const TResStr& notFound = mode == u"DuitNow" ? rc_Employee_Failed_DuitNowBankCodeNotFound : rc_Employee_Failed_IBGBankCodeNotFound;
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(AmAccessBizBulkTransferCodes(), d, log, notFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            static const QString kTypes[] = {QString(), QStringLiteral("New IC No."), QStringLiteral("Old IC No."),
                QStringLiteral("Passport No.")};
            const QString rowMode = IsAmBank(d.Bank) ? QStringLiteral("IFT") : mode;
            const bool duitNow = rowMode == u"DuitNow";
            const QString account = AccountDigits(d.AccNo, 19, QStringLiteral("Account number"));
            SetCellValueAsString(sheet, row, 0, rowMode);
            SetCellValueAsString(sheet, row, 1, *code);
            SetCellValueAsString(sheet, row, 2, account, kText);
            SetCellValueAsString(sheet, row, 3, CellFirst(d.AccName, 35), kText);
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            SetCellValueAsString(sheet, row, 5, CellFirst(CellFirst(h.RecipientRef, 40), duitNow ? 40 : 20));
            SetCellValueAsString(sheet, row, 6, CellFirst(CellFirst(h.OtherPaymentDetails, 140), duitNow ? 140 : 20));
            // The bank validates the recipient's identity on interbank GIRO only.
            if (rowMode == u"IBG") {
                const TIdentity id = IdentityOf(d, TFilled::AsStored);
                SetCellValueAsString(sheet, row, 7, kTypes[int(id.Kind)]);
                SetCellValueAsString(sheet, row, 8, id.Number.left(24), kText);
            }
            if (d.Email.contains(u'@'))
                SetCellValueAsString(sheet, row, 9, d.Email.section(u',', 0, 0), kText);
            SetCellValueAsString(sheet, row, 10, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"));
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("ARBKMY_AmAccessBiz_BulkTransfer.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
