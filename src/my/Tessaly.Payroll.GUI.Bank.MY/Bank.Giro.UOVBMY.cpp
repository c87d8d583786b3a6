/*
 * Produces three fixed-width files: a GIRO file without payment advice, a longer GIRO file with
 * it, and an instant transfer file. Each run goes through the credits first and builds header,
 * batch and trailer afterwards, because those carry totals known only at the end. The two GIRO
 * writers share GetBankCode, GiroCredit and the check summary, which starts with a term for the
 * company's account and adds one term per credit written. The instant transfer has its own bank
 * table, finds banks through Payable and carries no check summary. Every record must come to its
 * declared width, so a field changed in one place has to be balanced by the blanks.
 */
#include "Bank.Giro.UOVBMY.h"

#include "Bank.Giro.Common.h"
#include "Errors.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& IBGCodes()
{
    // The codes are text because their leading zeros count. Each must be four characters long, or
    // CheckSummary_RecType2 throws for the credit.
    static const TBankTable t = BankTable({
        {{"ABNAMY"}, "0202"}, {{"CIBBMY", "CTBBMY"}, "0205"}, {{"BOFAMY"}, "0207"}, {{"ARBKMY", "AISLMY"}, "0208"},
        {{"BOTKMY"}, "0210"}, {{"MFBBMY", "ALSRMY"}, "0212"}, {{"SCBLMY", "SCSRMY"}, "0214"}, {{"CHASMY"}, "0215"},
        {{"CITIMY"}, "0217"}, {{"RHBBMY", "RHBAMY"}, "0218"}, {{"DEUTMY"}, "0219"}, {{"HBMBMY", "HMABMY"}, "0222"},
        {{"HLBBMY", "HLIBMY"}, "0224"}, {{"UOVBMY"}, "0226"}, {{"MBBEMY", "MBISMY"}, "0227"}, {{"OCBCMY", "OABBMY"}, "0229"},
        {{"PHBMMY", "AIBBMY"}, "0232"}, {{"PBBEMY", "PIBEMY"}, "0233"}, {{"BKCHMY"}, "0242"}, {{"BIMBMY"}, "0245"},
        {{"ICBKMY"}, "0259"}, {{"MHCBMY"}, "0261"}, {{"SMBCMY"}, "0262"}, {{"BNPAMY"}, "0263"}, {{"PCBCMY"}, "0265"},
        {{"BMMBMY"}, "0341"}, {{"KFHOMY"}, "0346"}, {{"RJHIMY"}, "0350"}, {{"BSNAMY"}, "1601"}, {{"BKRMMY"}, "1602"},
        {{"AGOBMY"}, "3306"},
    });
    return t;
}

const TBankTable& InstantTransferBICs()
{
    // Covers a slightly different set of banks than IBGCodes: AFBQMY is found here alone, while
    // ABNAMY and PCBCMY are found there alone. A new bank may therefore need an entry in one table
    // or in both.
    static const TBankTable t = BankTable({
        {{"AFBQMY"}, "AFBQMYKL"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"ARBKMY", "AISLMY"}, "ARBKMYKL"}, {{"BIMBMY"}, "BIMBMYKL"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BNPAMY"}, "BNPAMYKL"},
        {{"BOFAMY"}, "BOFAMY2X"}, {{"BOTKMY"}, "BOTKMYKX"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CHASMY"}, "CHASMYKX"},
        {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"}, {{"ICBKMY"}, "ICBKMYKL"},
        {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY", "MBISMY"}, "MBBEMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"},
        {{"MHCBMY"}, "MHCBMYKA"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"},
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"},
        {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// Characters from..from+len-1 (1-based) read as a whole number; a group that
// is not all digits counts as 0.
int64_t Group(const QString& text, int from, int len)
{
    // The sums count positions from 1 and QString from 0, hence from - 1. A group reaching past
    // the end comes back shorter or empty, and an empty one counts as 0.
    const QString group = text.mid(from - 1, len);
    // "07" gives 7, while "5 " differs from its own digits and gives 0, not 5.
    return Digits(group) == group ? group.toLongLong() : 0;
}

// Group reads missing characters as 0 without complaint, so a value of the wrong length would
// still give a number, only a wrong one. Checking the length first turns that into an error.
void CheckLength(const QString& value, int length)
{
    // A fault of the writer, which builds every input to its length.
    if (value.size() != length)
        throw EUserError(QStringLiteral("Check value input \"%1\" is not %2 characters").arg(value).arg(length));
}

// Indexed by the identity kind, so the order must follow the enumeration. Each entry is one
// character, the blank for kind 0 included, because it is added to the record without padding.
const QString kIdentityTypes[] = {QStringLiteral(" "), QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("T")};

// The residency block of a credit (72 characters): a resident "Y", blanks
// and the layout's mark; a non-resident "N", the purpose code by the
// amount, the reason, "N" and the nationality.
QString Residency(const TGiroFormat_Detail& d, const QString& reason, const QString& residentMark)
{
    // 1 + 65 + 1 + 5 makes the 72 characters. The comparison is exact, so any value other than
    // "MY" takes the form below.
    if (d.Nationality == u"MY")
        return QStringLiteral("Y") + Blanks(65) + residentMark + Blanks(5);
    // Here 1 + 5 + 60 + 1 + 5 makes 72 again. An amount of exactly 10,000.00 still gets "71100";
    // 10,000.01 gets "14320". Both callers cut the reason to 60 characters beforehand.
    return QStringLiteral("N") + (d.Amount <= 10000_cur ? QStringLiteral("71100") : QStringLiteral("14320")) + PadRight(reason, 60)
        + QStringLiteral("N") + PadRight(d.Nationality, 5);
}

// Holds the values that go both into the record and into the check summary, so that the two work
// from the same account and amount.
struct TGiroCredit {
    QString Code;
    QString Account;   // digits, at most 17
    QString AmountSen; // 11 digits
};

// The fields both GIRO layouts share, shaped before anything is written: a
// field that does not fit fails the credit.
TGiroCredit GiroCredit(const TGiroFormat_Detail& d, const QString& code)
{
    // Shapes account and amount in one place for both layouts, so a fault in either shows before
    // the record is begun.
    return {code, AccountDigits(d.AccNo, 17, QStringLiteral("Account number")),
        SenZeroFilled(d.Amount, 11, QStringLiteral("Amount"))};
}

// The account is filled up on the right with zeros to the 17 digits the summary demands. The
// filling matters: "12345" gives the third group as "50", whereas a blank in place of the zero
// would make that group count as 0. The "000" and "22" repeat the constants that the detail
// records carry in the same roles.
int64_t CheckOf(const TGiroCredit& c)
{
    return TExport_UOVBMY_IBG::CheckSummary_RecType2(c.Code, QStringLiteral("000"), c.Account.leftJustified(17, u'0'),
        QStringLiteral("22"), c.AmountSen);
}

} // namespace

// The output is cleared first, so after a false result the caller holds an empty code and not one
// from an earlier call.
bool TExport_UOVBMY_IBG::GetBankCode(const QString& bank, QString& code)
{
    code.clear();
    const auto it = IBGCodes().constFind(bank);
    if (it == IBGCodes().cend())
        return false;
    code = it.value();
    return true;
}

// The pairs of digits go in turn to two weighted sums, which are then multiplied. For "0226",
// "000" and "12345678901" the first is 2*2 + 4*12 + 5*56 + 6*90 = 872, the second 9*26 + 7*34 +
// 6*78 + 5*1 = 945, and the result 824040.
int64_t TExport_UOVBMY_IBG::CheckSummary_RecType1(const QString& b, const QString& r, const QString& a)
{
    CheckLength(b, 4);
    CheckLength(r, 3);
    CheckLength(a, 11);
    const int64_t first = 2 * Group(b, 1, 2) + 3 * Group(r, 1, 2) + 4 * Group(a, 1, 2) + 5 * Group(a, 5, 2) + 6 * Group(a, 9, 2);
    const int64_t second = 9 * Group(b, 3, 2) + 8 * Group(r, 3, 1) + 7 * Group(a, 3, 2) + 6 * Group(a, 7, 2) + 5 * Group(a, 11, 1);
    return first * second;
}

// Works like CheckSummary_RecType1 over five inputs. Bank "0227", "000", account
// "12345678901200000", "22" and amount "00000250050" give 779 for the first sum and 1065 for the
// second, so the term is 829635. The parameter order follows the order of these fields in the
// detail record.
int64_t TExport_UOVBMY_IBG::CheckSummary_RecType2(const QString& b, const QString& r, const QString& a, const QString& t,
    const QString& m)
{
    CheckLength(b, 4);
    CheckLength(r, 3);
    CheckLength(a, 17);
    CheckLength(t, 2);
    CheckLength(m, 11);
    // With every digit a 9 the sums reach 4590 and 3483, so one term stays below 16 million and
    // the header's 15 digits can hold tens of millions of them.
    const int64_t first = 1 * Group(b, 1, 2) + 2 * Group(r, 1, 2) + 3 * Group(a, 1, 2) + 4 * Group(a, 5, 2) + 5 * Group(a, 9, 2)
        + 6 * Group(a, 13, 2) + 7 * Group(a, 17, 1) + 8 * Group(t, 1, 1) + 9 * Group(m, 1, 2) + 8 * Group(m, 5, 2)
        + 7 * Group(m, 9, 2);
    const int64_t second = 9 * Group(b, 3, 2) + 8 * Group(r, 3, 1) + 7 * Group(a, 3, 2) + 6 * Group(a, 7, 2) + 5 * Group(a, 11, 2)
        + 4 * Group(a, 15, 2) + 3 * Group(t, 2, 1) + 2 * Group(m, 3, 2) + 1 * Group(m, 7, 2) + 2 * Group(m, 11, 1);
    return first * second;
}

// Details are 144 characters wide, while header, batch and trailer are 80. Each credit either
// fails with a logged reason or adds one line together with its share of the check summary, total
// and count.
std::vector<TExportFile> TExport_UOVBMY_IBG_Without_PaymentAdvice::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // Sequence 7 on 5 March gives UIBI050307.TXT, whose first ten characters fill the header's
    // name field exactly. The width 2 is a minimum, so a sequence of 100 would already make the
    // name eleven characters long.
    const QString fileName = QStringLiteral("UIBI%1%2.TXT").arg(DateDigits(h.ValueDate, u"ddmm")).arg(h.SeqNo, 2, 10, QLatin1Char('0'));
    const TDateTime now = TExportClock::Now();
    const QString workingDate = DateDigits(TExportClock::Today(), u"yyyymmdd");
    TGiroLog log;
    QString company;
    // A shorter account gets zeros on the left, "12345" becoming "00000012345", because
    // CheckSummary_RecType1 takes exactly 11 characters.
    log.File([&] { company = AccountDigits(h.AccNo, 11, QStringLiteral("Company account number")).rightJustified(11, u'0'); });
    // The company stays empty when the step above throws. Calling the summary with it would throw
    // again, this time outside log.File, so the sum starts at 0 instead.
    int64_t checkSum = company.isEmpty() ? 0 : CheckSummary_RecType1(QStringLiteral("0226"), QStringLiteral("000"), company);
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        QString code;
        // The bank is tested before the amount, so a credit that fails on both is logged once, for
        // its bank code.
        if (!GetBankCode(d.Bank, code)) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        // Refuses amounts below zero; a credit of exactly 0.00 passes this test.
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            const TGiroCredit c = GiroCredit(d, code);
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            TFixedRecord r(144);
            r.Add(QStringLiteral("2"))
                .Add(code)
                .Add(QStringLiteral("000"))
                .Left(c.Account, 17)
                .Left(UpperCase(d.AccName), 20)
                .Add(QStringLiteral("22"))
                .Add(c.AmountSen)
                .Blanks(24)
                .Add(QStringLiteral("Y"))
                .Add(kIdentityTypes[int(id.Kind)])
                .Left(id.Number, 20)
                .Left(h.OtherPaymentDetails, 20)
                .Left(h.RecipientRef, 20);
            // Computed before anything is appended: CheckOf can throw, and a line already added
            // would then be missing from the check summary, total and count.
            const int64_t check = CheckOf(c);
            details += r.Text() + kLineBreak;
            checkSum += check;
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    // Built after the loop because the header, though first in the file, carries the check summary
    // over all the credits written. The text is assigned last, so a total too wide for its field
    // leaves it empty.
    log.File([&] {
        TFixedRecord batch(80);
        batch.Add(QStringLiteral("1IBGINORM  0226000"))
            .Add(company)
            .Left(UpperCase(h.AccName), 20)
            .Add(workingDate)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Blanks(15);
        TFixedRecord trailer(80);
        trailer.Add(QStringLiteral("9"))
            .Zeros(13)
            .ZeroFilled(totalSen, 13, QStringLiteral("Total amount"))
            .Zeros(7)
            .ZeroFilled(n, 7, QStringLiteral("Record count"))
            .Blanks(39);
        TFixedRecord header(80);
        header.Add(QStringLiteral("0"))
            .Left(fileName.section(u'.', 0, 0), 10)
            .Add(workingDate)
            .Add(now.ToDateTime().toString(QStringLiteral("HHmmss")))
            .Left(UpperCase(h.CompanyID), 12)
            .ZeroFilled(checkSum, 15, QStringLiteral("Check summary"))
            .Left(UpperCase(h.CompanyIDBIB), 12)
            .Blanks(16);
        text = header.Text() + kLineBreak + batch.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

// One writer serves two files, chosen by the transfer flag: one with credits inside UOVBMY, the
// other with credits to other banks. The first 144 characters of a detail follow the layout
// without advice; the advice fields, the residency block and blanks fill it up to 1802, the width
// of all four record kinds here.
std::vector<TExportFile> TExport_UOVBMY_IBG_With_PaymentAdvice::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // Read afresh on each run: the dialog runs the one writer twice.
    const bool transfer = h.FIAFT;
    const QString fileName = QStringLiteral("UIEI%1%2.TXT").arg(DateDigits(h.ValueDate, u"ddmm")).arg(h.SeqNo, 2, 10, QLatin1Char('0'));
    const TDateTime now = TExportClock::Now();
    const QString workingDate = DateDigits(TExportClock::Today(), u"yyyymmdd");
    TGiroLog log;
    QString company;
    log.File([&] { company = AccountDigits(h.AccNo, 11, QStringLiteral("Company account number")).rightJustified(11, u'0'); });
    int64_t checkSum = company.isEmpty() ? 0 : CheckSummary_RecType1(QStringLiteral("0226"), QStringLiteral("000"), company);
    QString details;
    int considered = 0;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const bool uob = d.Bank == u"UOVBMY";
        // A credit belongs to the run when both flags agree. With transfer set, a credit to MBBEMY
        // is logged as skipped; without it, one to UOVBMY is.
        if (transfer != uob) {
            log.Failed(transfer ? rc_Employee_Skip_InternalFundTransferOnly : rc_Employee_Skip_IBGTransferOnly, d.AccName);
            continue;
        }
        // Counts the credits meant for this run, including those that fail further down, and
        // leaves out those of the other run.
        ++considered;
        QString code;
        if (!GetBankCode(d.Bank, code)) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            const TGiroCredit c = GiroCredit(d, code);
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            // A single "@" decides the advice fields together. Without one the flag becomes "N"
            // with two blanks, still three characters, and the advice name, address and currency
            // stay blank, so later fields keep their place. When several addresses are given, the
            // part before the first comma is used.
            const bool email = d.Email.contains(u'@');
            TFixedRecord r(1802);
            r.Add(QStringLiteral("2"))
                .Add(code)
                .Add(QStringLiteral("000"))
                .Left(c.Account, 17)
                .Left(UpperCase(d.AccName), 20)
                .Add(QStringLiteral("22"))
                .Add(c.AmountSen)
                .Blanks(24)
                .Add(transfer ? QStringLiteral("N") : QStringLiteral("Y"))
                .Add(transfer ? QStringLiteral(" ") : kIdentityTypes[int(id.Kind)])
                .Left(transfer ? QString() : id.Number, 20)
                .Left(h.OtherPaymentDetails, 20)
                .Left(h.RecipientRef, 20)
                .Add(email ? QStringLiteral("YE2") : QStringLiteral("N  "))
                .Blanks(20)
                .Left(email ? d.AccName : QString(), 35)
                .Blanks(245 + 35)
                .Left(email ? d.Email.section(u',', 0, 0) : QString(), 50)
                .Blanks(20)
                .Left(email ? QStringLiteral("MYR") : QString(), 3)
                .Blanks(101)
                .Add(Residency(d, First(h.DebitDesc, 60), QStringLiteral(" ")))
                .Blanks(1074);
            // Comes before the line is appended, so a throw here leaves details, check summary,
            // total and count in step.
            const int64_t check = CheckOf(c);
            details += r.Text() + kLineBreak;
            checkSum += check;
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        // Transfer changes just the four letters after the record type, IFTI against IBGI, so the
        // company's account starts at the same position in both.
        TFixedRecord batch(1802);
        batch.Add(transfer ? QStringLiteral("1IFTINORM  0226000") : QStringLiteral("1IBGINORM  0226000"))
            .Add(company)
            .Left(UpperCase(h.AccName), 20)
            .Add(workingDate)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Blanks(1737);
        TFixedRecord trailer(1802);
        trailer.Add(QStringLiteral("9"))
            .Zeros(13)
            .ZeroFilled(totalSen, 13, QStringLiteral("Total amount"))
            .Zeros(7)
            .ZeroFilled(n, 7, QStringLiteral("Record count"))
            .Blanks(1761);
        TFixedRecord header(1802);
        header.Add(QStringLiteral("0"))
            .Left(fileName.section(u'.', 0, 0), 10)
            .Add(workingDate)
            .Add(now.ToDateTime().toString(QStringLiteral("HHmmss")))
            .Left(UpperCase(h.CompanyID), 12)
            .ZeroFilled(checkSum, 15, QStringLiteral("Check summary"))
            .Left(UpperCase(h.CompanyIDBIB), 19)
            .Blanks(1731);
        // No line break follows the trailer here, whereas the other two writers end their text
        // with one.
        text = header.Text() + kLineBreak + batch.Text() + kLineBreak + details + trailer.Text();
    });
    // Passes the credits of this run, not the document's count, since the skipped ones belong to
    // the other file.
    return {log.Finish(fileName, ToAnsi(text), considered)};
}

// Uses records of 1799 characters and no check summary, so the loop gathers only the lines, the
// total and the count.
std::vector<TExportFile> TExport_UOVBMY_InstantTransfer::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The sequence takes at least three digits here, so 7 on 5 March gives PAITX0503007.txt. The
    // header keeps 20 characters for the name, which leaves room for longer numbers.
    const QString fileName = QStringLiteral("PAITX%1%2.txt").arg(DateDigits(h.ValueDate, u"ddmm")).arg(h.SeqNo, 3, 10, QLatin1Char('0'));
    const TDateTime now = TExportClock::Now();
    const QString workingDate = DateDigits(TExportClock::Today(), u"yyyymmdd");
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(InstantTransferBICs(), d, log, rc_Employee_Failed_DuitNowBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // The payment type is one character of the batch header: another
            // length would move every field after it.
            if (FieldText(h.PaymentType).size() > 1)
                throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Payment type"), h.PaymentType, 1);
            // A payment type of "P" writes "24" after the name and anything else writes "22". The
            // residency mark is "N" in this layout, where the GIRO file with advice passes a
            // blank.
            TFixedRecord r(1799);
            r.Add(QStringLiteral("2I"))
                .Left(*bic, 11)
                .Left(AccountDigits(d.AccNo, 34, QStringLiteral("Account number")), 34)
                .Add(QStringLiteral("DFL "))
                .Left(UpperCase(d.AccName), 140)
                .Add(h.PaymentType == u"P" ? QStringLiteral("24") : QStringLiteral("22"))
                .SenZeroFilled(d.Amount, 18, QStringLiteral("Amount"))
                .Add(QStringLiteral("MYR"))
                .Blanks(140)
                .Left(h.RecipientRef, 40)
                .Blanks(257)
                .Add(QStringLiteral("N"))
                .Blanks(933)
                .Add(Residency(d, First(h.DebitDesc, 60), QStringLiteral("N")))
                .Blanks(142);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        // The 15 zeros stand directly before the closing blanks, and nothing computed in the loop
        // goes into this record.
        TFixedRecord header(1799);
        header.Add(QStringLiteral("0"))
            .Left(fileName.section(u'.', 0, 0), 20)
            .Add(workingDate)
            .Add(now.ToDateTime().toString(QStringLiteral("HHmmss")))
            .Left(UpperCase(h.CompanyID), 19)
            .Zeros(15)
            .Blanks(1730);
        TFixedRecord batch(1799);
        // Unlike in the GIRO batches, the company's account is not filled with zeros on the left
        // but placed in its 11 characters as it is.
        batch.Add(QStringLiteral("1"))
            .Left(h.PaymentType, 1)
            .Add(QStringLiteral("UOVBMYKL000"))
            .Left(AccountDigits(h.AccNo, 11, QStringLiteral("Company account number")), 11)
            .Left(UpperCase(h.AccName), 140)
            .Add(workingDate)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Add(QStringLiteral("MYR"))
            .Blanks(1616);
        // The total has 18 digits, the width each credit's amount has in this layout, against 13
        // in the GIRO trailers.
        TFixedRecord trailer(1799);
        trailer.Add(QStringLiteral("9"))
            .ZeroFilled(totalSen, 18, QStringLiteral("Total amount"))
            .ZeroFilled(n, 7, QStringLiteral("Record count"))
            .Blanks(1773);
        text = header.Text() + kLineBreak + batch.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
