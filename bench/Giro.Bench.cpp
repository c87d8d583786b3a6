// Salary-credit files at the size of a large employer: AmBank's e-AmBiz Bulk
// Payment (an MD5 digest per record), Public Bank's PBeBank ECP Payment
// Excel 1 workbook, UOB's GIRO file with payment advice (a check value per
// record), RHB's Bulk Pay (a hash total), the RHB Payroll workbook and
// Merchantrade's top-up file (each amount weighed into a SHA-256 digest) over
// 10,000 credits, each beside
// the same output built
// directly (the records concatenated and hashed with nothing between, the
// cells set on a TWorkbook alone). The two sides run in one process,
// interleaved round by round; the program prints the median of each and
// their ratio. The goal is a ratio of at most 1.5: what the writers add (the
// document, the bank tables, the log and its status text, the field checks)
// must stay small beside the work of the file itself.
//
// The dialog side: Maybank's RC Universal Payment saved through its dialog
// (the controls copied into the header, the writer run in the progress
// dialog, the file saved into a folder) beside the same writer run alone on
// the same document, with the same goal.

#include <QtCore/QCryptographicHash>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "Bank.Giro.ARBKMY.h"
#include "Bank.Giro.MBBEMY.fm.h"
#include "Bank.Giro.MBBEMY.h"
#include "Bank.Giro.MSSHMY.h"
#include "Bank.Giro.PBBEMY.h"
#include "Bank.Giro.RHBBMY.h"
#include "Bank.Giro.UOVBMY.h"
#include "Export.Clock.h"
#include "Export.Text.h"
#include "Export.Workbook.h"
#include "Bench.Writer.h"

using namespace ExportText;
using namespace Bank_Giro;

namespace {

constexpr int kCredits = 10000;
constexpr int kRounds = 9;
const TDateTime kNow = TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9);

uint64_t gState = 88172645463325252ull;
uint64_t Next()
{
    gState ^= gState << 13;
    gState ^= gState >> 7;
    gState ^= gState << 17;
    return gState;
}

QString Name(int i)
{
    static const char* const first[] = {"Tan", "Nurul", "Muthu", "Lee", "Siti", "Ahmad", "Wong", "Priya"};
    static const char* const last[] = {"Ah Kow", "Aisyah binti Abdullah", "a/l Murugan", "Chong Wei", "Hajar", "bin Ismail"};
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(first[i % 8]), QLatin1String(last[i % 6])).arg(i);
}

// Credits to the banks both layouts know, a fifth of them within the paying
// bank, every one written.
void Fill(TGiroFormat& doc, const char* ownBank)
{
    static const char* const banks[] = {"MBBEMY", "CIBBMY", "RHBBMY", "HLBBMY"};
    TGiroFormat_Header& h = doc.Header();
    h.AccNo = "3123-4567-89";
    h.ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    h.CustomerRefNo = "TESSALY";
    h.PaymentType = "R";
    h.IntraCompany = "Y";
    h.CompanyCode = "TSD";
    h.PIRRefNo = "PAY-2024-01";
    h.OtherPaymentDetails = "Salary January 2024";
    h.SeqNo = 1;
    h.NotifyEmail = true;
    h.NotifySMS = true;
    for (int i = 0; i < kCredits; ++i) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = Name(i);
        d.Bank = i % 5 == 0 ? QString::fromLatin1(ownBank) : QString::fromLatin1(banks[i % 4]);
        d.AccNo = QStringLiteral("%1-%2").arg(Next() % 100000, 5, 10, QLatin1Char('0')).arg(Next() % 10000000, 7, 10, QLatin1Char('0'));
        d.NewIC = QStringLiteral("85%1-14-%2").arg(Next() % 10000, 4, 10, QLatin1Char('0')).arg(Next() % 10000, 4, 10, QLatin1Char('0'));
        d.Amount = Currency::FromSen(int64_t(150000 + Next() % 2000000));
        d.Email = QStringLiteral("staff%1@example.com").arg(i);
        d.Mobile = QStringLiteral("+60 12-%1").arg(Next() % 10000000, 7, 10, QLatin1Char('0'));
    }
}

// The Bulk Payment file built directly: each record's 80 fields joined by
// "~" and closed by the digest of the text before the last one.
QByteArray BareBulkPayment(const TGiroFormat& doc)
{
    static const QHash<QString, QString> codes = {
        {"MBBEMY", "MBB"}, {"CIBBMY", "BCBB"}, {"RHBBMY", "RHB"}, {"HLBBMY", "HLBB"}, {"ARBKMY", "AMBB"}};
    const TGiroFormat_Header& h = doc.Header();
    const QString valueDate = DateDigits(h.ValueDate, u"dd/mm/yyyy");
    const QString valueDigits = DateDigits(h.ValueDate, u"yyyymmdd");
    const QString company = Digits(h.AccNo);
    QString records;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const bool amBank = d.Bank == u"ARBKMY";
        QString line = QStringLiteral("P~") + valueDate + u'~' + (amBank ? QStringLiteral("PROPAY_HR_IFT") : QStringLiteral("PROPAY_HRGIRO"))
            + u'~' + company + QStringLiteral("~~") + DelimitedText(d.AccName, u'~').left(amBank ? 140 : 22) + u'~' + valueDigits
            + u'-' + QString::number(i + 1).rightJustified(5, u'0') + u'~' + TwoDecimals(d.Amount) + QStringLiteral("~~NIC~")
            + codes.value(d.Bank) + QStringLiteral("~~") + Digits(d.AccNo) + QString(17, u'~') + u'R' + QString(5, u'~')
            + Digits(d.NewIC).left(12) + QString(5, u'~') + QStringLiteral("MYR") + QString(11, u'~') + (amBank ? u'Y' : u'N') + QString(28, u'~');
        records += line + u'~'
            + QString::fromLatin1(QCryptographicHash::hash(line.toUtf8(), QCryptographicHash::Md5).toHex()) + QStringLiteral("\r\n");
    }
    const QString header = QStringLiteral("H~%1.txt~%2~%3~Y\r\n").arg(kNow.ToDateTime().toString("yyyyMMddHHmmss"), h.CustomerRefNo).arg(doc.DetailCount() + 1);
    return ToAnsi(header + records);
}

// The Excel 1 workbook built directly: the same cells on a TWorkbook.
QByteArray BareExcel1(const TGiroFormat& doc)
{
    static const QHash<QString, QString> bics = {
        {"MBBEMY", "MBBEMYKL"}, {"CIBBMY", "CIBBMYKL"}, {"RHBBMY", "RHBBMYKL"}, {"HLBBMY", "HLBBMYKL"}, {"PBBEMY", "PBBEMYKL"}};
    static const char* const titles[] = {"Payment Type/ Mode : LIP/LGP/LSP", "Payment Amount", "BIC", "Bene Full Name",
        "Bene Account No.", "Payment Purpose", "Bene Email", "Bene Identification No / Passport", "ID Type: NI, OI, PL, ML, PP, BR",
        "Bene Mobile No.", "Payor Corporation's Reference No."};
    static const char* const descriptions[] = {"(M) - Char: 3 - A", "(M) - Char: 20 - N", "(M) - Char: 11 - A",
        "(M) - Char: 120 - A", "(M) - Char:20 - A", "(M) - Char: 50 - A", "(O) - Char: 30 - A", "(O) - Char: 18 - A",
        "(O) - Char: 2 - A", "(O) - Char: 15 - A", "(O) - Char: 16 - A"};
    const TGiroFormat_Header& h = doc.Header();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetString(0, 0, "PAYMENT DATE : (DD/MM/YYYY)");
    s.SetString(0, 1, DateDigits(h.ValueDate, u"dd/mm/yyyy"));
    for (int c = 0; c < 11; ++c) {
        s.SetString(1, c, titles[c]);
        s.SetString(2, c, descriptions[c]);
    }
    int row = 3;
    for (int i = 0; i < doc.DetailCount(); ++i, ++row) {
        const TGiroFormat_Detail& d = doc.Details(i);
        s.SetString(row, 0, d.Bank == u"PBBEMY" ? "LIP" : "LGP");
        s.SetNumberFormat(row, 1, "0.00");
        s.SetNumber(row, 1, d.Amount);
        s.SetString(row, 2, bics.value(d.Bank));
        s.SetString(row, 3, d.AccName);
        s.SetNumberFormat(row, 4, text);
        s.SetString(row, 4, Digits(d.AccNo));
        s.SetString(row, 5, h.OtherPaymentDetails);
        s.SetString(row, 6, d.Email.left(30));
        s.SetNumberFormat(row, 7, text);
        s.SetString(row, 7, Digits(d.NewIC));
        s.SetString(row, 8, "NI");
        QString mobile = Digits(d.Mobile);
        if (mobile.startsWith(u'6'))
            mobile.remove(0, 1);
        s.SetNumberFormat(row, 9, text);
        s.SetString(row, 9, mobile);
        s.SetNumberFormat(row, 10, text);
        s.SetString(row, 10, h.PIRRefNo);
    }
    s.SetString(row, 0, "TOTAL:");
    s.SetNumberFormat(row, 1, "0.00");
    s.SetFormula(row, 1, QStringLiteral("SUM(B4:B%1)").arg(row));
    return book.SaveToBytes();
}

// UOB's GIRO file with payment advice built directly: records of 1,802
// characters, each credit's check value added to the batch header's.
QByteArray BareUOBAdvice(const TGiroFormat& doc)
{
    static const QHash<QString, QString> codes = {
        {"MBBEMY", "0227"}, {"CIBBMY", "0205"}, {"RHBBMY", "0218"}, {"HLBBMY", "0224"}, {"PBBEMY", "0233"}};
    const TGiroFormat_Header& h = doc.Header();
    const QString company = Digits(h.AccNo).rightJustified(11, u'0');
    int64_t checkSum = TExport_UOVBMY_IBG::CheckSummary_RecType1("0226", "000", company);
    QString details;
    int64_t totalSen = 0;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const QString code = codes.value(d.Bank);
        const QString account = Digits(d.AccNo);
        const QString sen = QString::number(Sen(d.Amount)).rightJustified(11, u'0');
        details += u'2' + code + "000" + account.leftJustified(17) + d.AccName.toUpper().left(20).leftJustified(20) + "22" + sen
            + QString(24, u' ') + "YN" + Digits(d.NewIC).leftJustified(20) + h.OtherPaymentDetails.left(20).leftJustified(20)
            + h.RecipientRef.left(20).leftJustified(20) + "YE2" + QString(20, u' ') + d.AccName.left(35).leftJustified(35)
            + QString(280, u' ') + d.Email.left(50).leftJustified(50) + QString(20, u' ') + "MYR" + QString(101, u' ') + u'N'
            + (d.Amount <= 10000_cur ? "71100" : "14320") + h.DebitDesc.left(60).leftJustified(60) + u'N'
            + d.Nationality.left(5).leftJustified(5) + QString(1074, u' ') + "\r\n";
        checkSum += TExport_UOVBMY_IBG::CheckSummary_RecType2(code, "000", account.leftJustified(17, u'0'), "22", sen);
        totalSen += Sen(d.Amount);
    }
    const QString today = kNow.ToDateTime().toString("yyyyMMdd");
    const QString header = QStringLiteral("0UIEI%1%2").arg(DateDigits(h.ValueDate, u"ddmm")).arg(h.SeqNo, 2, 10, QLatin1Char('0'))
        + today + kNow.ToDateTime().toString("HHmmss") + h.CompanyID.toUpper().left(12).leftJustified(12)
        + QString::number(checkSum).rightJustified(15, u'0') + h.CompanyIDBIB.toUpper().left(19).leftJustified(19)
        + QString(1731, u' ') + "\r\n";
    const QString batch = "1IBGINORM  0226000" + company + h.AccName.toUpper().left(20).leftJustified(20) + today
        + DateDigits(h.ValueDate, u"yyyymmdd") + QString(1737, u' ') + "\r\n";
    const QString trailer = u'9' + QString(13, u'0') + QString::number(totalSen).rightJustified(13, u'0') + QString(7, u'0')
        + QString::number(doc.DetailCount()).rightJustified(7, u'0') + QString(1761, u' ');
    return ToAnsi(header + batch + details + trailer);
}

// RHB's Bulk Pay built directly: comma-separated lines and the hash total of
// the accounts and whole ringgit.
QByteArray BareRHBBulkPay(const TGiroFormat& doc)
{
    static const QHash<QString, QString> routing = {
        {"MBBEMY", "MBBEMYKL"}, {"CIBBMY", "CIBBMYKL"}, {"RHBBMY", ""}, {"HLBBMY", "HLBBMYKL"}, {"PBBEMY", "PBBEMYKL"}};
    const TGiroFormat_Header& h = doc.Header();
    const QString batchRef = DateDigits(h.ValueDate, u"ddmmyy") + kNow.ToDateTime().toString("HHmm");
    const QString recNo = QString::number(h.RecNo).rightJustified(3, u'0');
    const QString reference = DateDigits(h.ValueDate, u"yyyymmdd") + recNo;
    QString text = "00,01," + Digits(h.CompanyCode).left(6) + ",," + h.CompanyName.left(40) + u',' + Digits(h.AccNo) + u','
        + DateDigits(h.ValueDate, u"ddmmyyyy") + u',' + batchRef + ",,,,,Y,,,,,,,\r\n";
    Currency total;
    int64_t sum = 0;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const QString account = Digits(d.AccNo);
        text += "10,10," + reference + QString::number(i + 1).rightJustified(5, u'0') + u',' + TwoDecimals(d.Amount) + u','
            + routing.value(d.Bank) + u',' + (d.Nationality == u"MY" ? u'1' : u'2') + u',' + d.AccName.left(96) + u',' + account
            + ",01," + Digits(d.NewIC) + ",,,," + h.DebitRef.left(20) + u',' + h.OtherPaymentDetails.left(20) + QString(13, u',')
            + QString(d.Email).replace(u',', u';').left(300) + ",,,,,,\r\n";
        total += d.Amount;
        sum += (WholeRinggit(d.Amount) % 1000000) * account.right(6).toLongLong();
    }
    text += "99," + batchRef + u',' + QString::number(doc.DetailCount()) + u',' + TwoDecimals(total) + u','
        + QString::number((sum * 24 + 2994) / 285) + ",,,,,,";
    return ToAnsi(text);
}

// Every credit of the document to the one bank a layout pays within.
void FillWithin(TGiroFormat& doc, const char* bank)
{
    Fill(doc, bank);
    TGiroFormat_Header& h = doc.Header();
    h.PayMonth = 1;
    h.PayYear = 2024;
    h.BatchNo = 1;
    h.DebitRef = "JAN2024";
    for (int i = 0; i < doc.DetailCount(); ++i) {
        TGiroFormat_Detail& d = doc.Details(i);
        d.Bank = QString::fromLatin1(bank);
        d.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
    }
}

// The RHB Payroll workbook built directly: the same cells on a TWorkbook.
QByteArray BareRHBPayroll(const TGiroFormat& doc)
{
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        s.SetNumberFormat(i, 0, text);
        s.SetString(i, 0, d.AccName.left(20));
        s.SetNumberFormat(i, 1, text);
        s.SetString(i, 1, Digits(d.NewIC).left(12));
        s.SetNumberFormat(i, 2, text);
        s.SetString(i, 2, Digits(d.AccNo));
        s.SetNumberFormat(i, 3, "0.00");
        s.SetNumber(i, 3, d.Amount);
        s.SetNumberFormat(i, 6, text);
        s.SetString(i, 6, doc.Header().DebitRef);
    }
    return book.SaveToBytes();
}

// Merchantrade's top-up file built directly: the lines, then the SHA-256
// digest of the amounts weighed by the accounts' last four digits.
QByteArray BareTopUp(const TGiroFormat& doc)
{
    QString text = "StaffId,CustomerName,Identificationnumber,MobileNumber,LastFourPan,SalaryAmount,PaymentDescription\r\n";
    Currency weighted;
    const QString description = DelimitedText(doc.Header().OtherPaymentDetails, u',').left(30);
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const QString pan = Digits(d.AccNo).right(4);
        text += DelimitedText(d.Code, u',').left(11) + u',' + DelimitedText(d.AccName, u',').left(40) + u',' + Digits(d.NewIC)
            + u',' + Digits(d.Mobile) + u',' + pan + u',' + TwoDecimals(d.Amount) + u',' + description + "\r\n";
        weighted += d.Amount * pan.toLongLong();
    }
    text += QString::fromLatin1(QCryptographicHash::hash(TwoDecimals(weighted).toUtf8(), QCryptographicHash::Sha256).toHex());
    return ToAnsi(text);
}

} // namespace

int main(int argc, char** argv)
{
    // The dialog is shown nowhere: no user closes its progress dialog.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TExportClockOverride clock(kNow);
    TGiroFormat amBank;
    Fill(amBank, "ARBKMY");
    TGiroFormat publicBank;
    Fill(publicBank, "PBBEMY");

    // Both sides give the same file, or the comparison means nothing.
    const TExportFile bulk = TExport_ARBKMY_BulkPayment(amBank).Execute().front();
    const TExportFile excel1 = TExport_PBeBank_ECP_Payment_Excel_1(publicBank).Execute().front();
    if (bulk.SuccessCount != kCredits || bulk.Data != BareBulkPayment(amBank)) {
        std::fprintf(stderr, "The direct Bulk Payment records differ from the writer's file.\n");
        return 2;
    }
    if (excel1.SuccessCount != kCredits || excel1.Data != BareExcel1(publicBank)) {
        std::fprintf(stderr, "The direct Excel 1 cells differ from the writer's workbook.\n");
        return 2;
    }
    const TExportFile uob = TExport_UOVBMY_IBG_With_PaymentAdvice(publicBank).Execute().front();
    const TExportFile rhb = TExport_RHBBMY_BulkPay(publicBank).Execute().front();
    if (uob.SuccessCount != kCredits || uob.Data != BareUOBAdvice(publicBank)) {
        std::fprintf(stderr, "The direct UOB records differ from the writer's file.\n");
        return 2;
    }
    if (rhb.SuccessCount != kCredits || rhb.Data != BareRHBBulkPay(publicBank)) {
        std::fprintf(stderr, "The direct RHB Bulk Pay lines differ from the writer's file.\n");
        return 2;
    }
    TGiroFormat rhbOwn;
    FillWithin(rhbOwn, "RHBBMY");
    TGiroFormat merchantrade;
    FillWithin(merchantrade, "MSSHMY");
    const TExportFile rhbPayroll = TExport_RHBBMY_Payroll(rhbOwn).Execute().front();
    const TExportFile topUp = TExport_MSSHMY_TopUp(merchantrade).Execute().front();
    if (rhbPayroll.SuccessCount != kCredits || rhbPayroll.Data != BareRHBPayroll(rhbOwn)) {
        std::fprintf(stderr, "The direct RHB Payroll cells differ from the writer's workbook.\n");
        return 2;
    }
    if (topUp.SuccessCount != kCredits || topUp.Data != BareTopUp(merchantrade)) {
        std::fprintf(stderr, "The direct Merchantrade lines differ from the writer's file.\n");
        return 2;
    }
    std::printf("%d credits, %d rounds, medians:\n", kCredits, kRounds);
    BenchCompareWriter("AmBank Bulk Payment (text, MD5)", kCredits, kRounds, 1.5, [&] { TExport_ARBKMY_BulkPayment(amBank).Execute(); },
        [&] { BareBulkPayment(amBank); });
    BenchCompareWriter("Public Bank Excel 1 (workbook)", kCredits, kRounds, 1.5, [&] { TExport_PBeBank_ECP_Payment_Excel_1(publicBank).Execute(); },
        [&] { BareExcel1(publicBank); });
    BenchCompareWriter("UOB GIRO with advice (check values)", kCredits, kRounds, 1.5,
        [&] { TExport_UOVBMY_IBG_With_PaymentAdvice(publicBank).Execute(); }, [&] { BareUOBAdvice(publicBank); });
    BenchCompareWriter("RHB Bulk Pay (hash total)", kCredits, kRounds, 1.5, [&] { TExport_RHBBMY_BulkPay(publicBank).Execute(); },
        [&] { BareRHBBulkPay(publicBank); });
    BenchCompareWriter("RHB Payroll (workbook)", kCredits, kRounds, 1.5, [&] { TExport_RHBBMY_Payroll(rhbOwn).Execute(); },
        [&] { BareRHBPayroll(rhbOwn); });
    BenchCompareWriter("Merchantrade top-up (SHA-256)", kCredits, kRounds, 1.5, [&] { TExport_MSSHMY_TopUp(merchantrade).Execute(); },
        [&] { BareTopUp(merchantrade); });

    TGiroFormat maybank;
    Fill(maybank, "MBBEMY");
    QTemporaryDir folder;
    TBankGiro_MBBEMY dialog;
    dialog.Visit(maybank);
    dialog.Dir()->setText(folder.path());
    static_cast<QLineEdit*>(dialog.Control(0, QStringLiteral("edUni_CompanyCode")))->setText(QStringLiteral("TESSALYCORP"));
    static_cast<QLineEdit*>(dialog.Control(0, QStringLiteral("edUni_ClientBatchID")))->setText(QStringLiteral("SALARY-20240205"));
    dialog.Save();
    const TExportFile universal = TExport_MBBEMY_UniversalPayment(maybank).Execute().front();
    QFile saved(dialog.SavedPath());
    if (universal.SuccessCount != kCredits || !saved.open(QIODevice::ReadOnly) || saved.readAll() != universal.Data) {
        std::fprintf(stderr, "The Maybank dialog saved another file than its writer gives.\n");
        return 2;
    }
    BenchCompareWriter("Maybank Universal Payment (dialog)", kCredits, kRounds, 1.5, [&] { dialog.Save(); },
        [&] { TExport_MBBEMY_UniversalPayment(maybank).Execute(); }, "the writer alone", "dialog %8.2f ms   writer %8.2f ms");
    // A goal not met is the table's to say; a nonzero exit is a comparison that could not run.
    return 0;
}
