/*
 * Shared pieces for contribution files: choosing an identity, parsing and padding numbers, looking
 * up bank codes, and laying out fixed-width records. The record functions append fields strictly
 * left to right, so a field's position is the sum of the widths before it, and those widths add up
 * to the length given to TFixedRecord. They return one record without a line break and keep no
 * state between calls, so counts and totals come from the caller.
 */
#include "Contrib.Common.h"

#include <QtCore/QHash>

#include "Errors.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace ContribCommon {

// Falls through to the passport even when that is absent too; IdentityLacks tests the same three
// values and reports that case.
QString PersonIdentity(const QString& newIC, const QString& oldIC, const QString& passport)
{
    return IsPresent(newIC) ? Digits(newIC) : IsPresent(oldIC) ? UpperAlnum(oldIC) : UpperAlnum(passport);
}

// Differs from PersonIdentity in its second choice, which is the SOCSO number instead of the old
// IC.
QString StaffIdentity(const QString& newIC, const QString& socsoNo, const QString& passport)
{
    return IsPresent(newIC) ? Digits(newIC) : IsPresent(socsoNo) ? UpperAlnum(socsoNo) : UpperAlnum(passport);
}

// An empty list means at least one identity is present; otherwise it holds a single message.
QStringList IdentityLacks(const QString& newIC, const QString& oldIC, const QString& passport)
{
    if (IsPresent(newIC) || IsPresent(oldIC) || IsPresent(passport))
        return {};
    return { LoadResString(rc_Export_LacksIdentity) };
}

// Only the space character ends the word. Text without one comes back whole, and text that starts
// with one gives an empty string.
QString FirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

// Leading zeros don't count towards the width: "000123" with width 3 gives 123. Empty or all-zero
// text gives 0.
int64_t NumberOfDigits(const QString& digits, int width, const QString& field)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    const QString significant = digits.mid(first);
    if (significant.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong value = significant.toLongLong(&ok);
    // Text that isn't a number, or overflows 64 bits, is reported with the same TooWide reason as
    // one with too many digits.
    if (!ok || significant.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, digits, width);
    return value;
}

// Surrounding blanks and leading zeros are accepted, so " 07 " gives 7. Empty text throws, and the
// message quotes the code untrimmed.
int StateCodeNumber(const QString& stateCode)
{
    bool ok = false;
    const int value = stateCode.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(stateCode));
    return value;
}

// A null date is in no month. Both bounds are inclusive.
bool WithinMonth(TDateTime date, int year, int month)
{
    return !date.IsNull() && date >= TDateTime::EncodeDate(year, month, 1) && date <= TDateTime::EndOfMonth(year, month);
}

QString TNumberSum::ZeroFilled(int width, const QString& field) const
{
    __int128 v = FSum;
    QString digits;
    // Takes digits from the low end, so 1234 is built as 4, 34, 234, 1234. The body runs once even
    // for a sum of zero, giving "0", which width 5 pads to "00000". The loop relies on the sum not
    // being negative.
    do {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    // Padding never shortens, so a sum that is too long has to be stopped here or it would shift
    // the fields after it.
    if (digits.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, digits, width);
    return digits.rightJustified(width, u'0');
}

TAmBankBank AmBankBankCode(const QString& bank, const QString& bankAccNo, QString& code)
{
    // Built once, on the first call. Keys match exactly, including case, and several may share a
    // code: "HLBBMY" and "HLIBMY" both give "HLBB".
    static const QHash<QString, QString> kCodes = {
        { "PHBMMY", "ABB" }, { "AIBBMY", "ABB" }, { "RJHIMY", "ARB" }, { "MFBBMY", "ALB" },
        { "ALSRMY", "ALB" }, { "ARBKMY", "AMBB" }, { "AISLMY", "AMBB" }, { "BNPAMY", "BNPP" },
        { "BIMBMY", "BIMB" }, { "BKRMMY", "BKRM" }, { "BMMBMY", "BMMB" }, { "BOFAMY", "BOFA" },
        { "BKCHMY", "BOCM" }, { "BOTKMY", "BTMU" }, { "AGOBMY", "AGRO" }, { "BSNAMY", "BSN" },
        { "CIBBMY", "CIMB" }, { "CTBBMY", "CIMB" }, { "CITIMY", "CITI" }, { "DEUTMY", "DB" },
        { "HLBBMY", "HLBB" }, { "HLIBMY", "HLBB" }, { "HBMBMY", "HSBC" }, { "HMABMY", "HSBC" },
        { "ICBKMY", "ICBC" }, { "CHASMY", "JPM" }, { "KFHOMY", "KFH" }, { "MBBEMY", "MBB" },
        { "MBISMY", "MBB" }, { "MHCBMY", "MCBM" }, { "OCBCMY", "OCBC" }, { "OABBMY", "OCBC" },
        { "PBBEMY", "PBB" }, { "PIBEMY", "PBB" }, { "RHBBMY", "RHB" }, { "RHBAMY", "RHB" },
        { "SCBLMY", "SCB" }, { "SCSRMY", "SCB" }, { "SMBCMY", "SMBC" }, { "UOVBMY", "UOB" },
    };
    // Cleared first, so code is empty unless the result is Found and never keeps the previous
    // employee's bank.
    code.clear();
    if (bank.isEmpty() || bankAccNo.isEmpty())
        return TAmBankBank::Blank;
    auto it = kCodes.constFind(bank);
    if (it == kCodes.cend())
        return TAmBankBank::NotFound;
    code = it.value();
    return TAmBankBank::Found;
}

// Meant for a result other than Found, since everything but Blank maps to the message for an
// unknown bank code.
const TResStr& AmBankFailure(TAmBankBank result)
{
    return result == TAmBankBank::Blank ? rc_Employee_BankAndBankAccNoCannotLeaveBlank : rc_Employee_BankCodeNotFound;
}

QString TAmBankAutoPayRecord::Text() const
{
    TFixedRecord r(144);
    r.Left(Type, 1)
        .Left(BankCode, 4)
        .Left(Digits(BankAccNo), 18)
        .Add(DateDigits(Date, u"yyyymmdd"))
        .Left(Reference, 19)
        .Left(Code, 10)
        .Left(Name, 40)
        .Left(IdentityType, 1)
        .Left(Identity, 20)
        .Left(Nationality, 2)
        .Add(MaritalStatus == u"M" ? QStringLiteral("1") : QStringLiteral("0"));
    // Both branches fill the last 20 positions, two amounts of 10 or zeros, so the record is 144
    // long either way.
    if (HasAmounts)
        r.SenZeroFilled(Employee, 10, EmployeeField).SenZeroFilled(Employer, 10, EmployerField);
    else
        r.Zeros(20);
    return r.Text();
}

// Quotes only text that contains a comma. Inner quotes are doubled before the outer pair is added:
// Tan, "Ali" becomes "Tan, ""Ali""".
QString GetString(const QString& text)
{
    if (!text.contains(u','))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Multiplies the amount by the number in the last four characters: "1234567890" with 2.00 gives
// 7890 × 2.00 = 15780.00. Shorter text is used whole, and an ending that isn't a number makes the
// result zero.
Currency CalculateHash(const QString& text, Currency amount)
{
    bool ok = false;
    const int value = text.right(4).toInt(&ok);
    return amount * int64_t(ok ? value : 0);
}

// The widths 12 + 12 + 12 + 2 + 2 + 45 + 7 make 92. Only the last two digits of the year are kept,
// so 2024 is written as 24.
QString NetPayrollRecord(const QString& employer, const QString& identity, const QString& socsoNo, int month, int year,
    const QString& name, Currency amount, const QString& amountField)
{
    TFixedRecord r(92);
    r.Left(employer, 12)
        .Left(identity, 12)
        .Left(socsoNo, 12)
        .ZeroFilled(month, 2, QStringLiteral("Month"))
        .ZeroFilled(year % 100, 2, QStringLiteral("Year"))
        .Left(UpperCase(name), 45)
        .SenZeroFilled(amount, 7, amountField);
    return r.Text();
}

// The account number is used twice, its first three digits in a field of 5 and the whole in a
// field of 20, both after Digits. The closing 311 blanks bring the record to 480, so a change to
// any width must be balanced there.
QString OCBCHeader(int tapeID, const QString& bankAccNo, const QString& companyName, TDateTime valueDate, int month,
    int year, const QString& testFlag, const QString& kind, const QString& employer)
{
    const QString account = Digits(bankAccNo);
    TFixedRecord r(480);
    r.Add(QStringLiteral("01"))
        .Blanks(20)
        .ZeroFilled(tapeID, 3, QStringLiteral("Tape ID"))
        .ZeroPadded(First(account, 3), 5)
        .Left(UpperCase(companyName), 30)
        .ZeroPadded(account, 20)
        .Add(QStringLiteral("D"))
        .Blanks(1)
        .Add(DateDigits(valueDate, u"ddmmyyyy"))
        .Left(QStringLiteral("SOCSO"), 10)
        .Blanks(9)
        .ZeroFilled(month, 2, QStringLiteral("Month"))
        .ZeroFilled(year, 4, QStringLiteral("Year"))
        .Add(QStringLiteral("014"))
        .Left(testFlag, 1)
        .Blanks(16)
        .Left(kind, 2)
        .Blanks(20)
        .Left(employer, 12)
        .Blanks(311);
    return r.Text();
}

// Same 480 length as the header and trailer; the 365 blanks at the end make up the difference.
QString OCBCDetail(const QString& identity, const QString& name, Currency amount, const QString& amountField)
{
    TFixedRecord r(480);
    r.Add(QStringLiteral("02"))
        .Blanks(9)
        .Left(identity, 12)
        .Left(UpperCase(name), 45)
        .Blanks(33)
        .SenZeroFilled(amount, 14, amountField)
        .Blanks(365);
    return r.Text();
}

// The count and total are taken as given, so the caller must pass figures that match the details
// it wrote.
QString OCBCTrailer(int count, Currency total)
{
    TFixedRecord r(480);
    r.Add(QStringLiteral("99"))
        .ZeroFilled(count, 5, QStringLiteral("Record count"))
        .SenZeroFilled(total, 14, QStringLiteral("Total contribution"))
        .Zeros(20)
        .Blanks(439);
    return r.Text();
}

// The value date appears twice, on either side of the fixed text, and both copies come from the
// one string.
QString UOBHeader(TDateTime valueDate, int batchNo, Currency total, int count, const QString& totalField)
{
    const QString date = DateDigits(valueDate, u"ddmmyyyy");
    TFixedRecord r(55);
    r.Add(QStringLiteral("H"))
        .Add(date)
        .ZeroFilled(batchNo, 2, QStringLiteral("Batch number"))
        .Add(QStringLiteral("UOB0000000"))
        .Add(date)
        .SenZeroFilled(total, 14, totalField)
        .ZeroFilled(count, 7, QStringLiteral("Record count"))
        .Add(QStringLiteral("00001"));
    return r.Text();
}

QString UOBDetail(TDateTime valueDate, int batchNo, int n, const QString& employer, const QString& registration,
    const QString& identity, const QString& name, int month, int year, Currency amount, const QString& amountField)
{
    // Date, batch and running number joined: 31 January 2024, batch 3, n 12 gives
    // "2024013103-00012", 16 characters in a field of 20. The caller must vary n within a batch to
    // keep references distinct.
    const QString reference = Format(QStringLiteral("%s%.2d-%.5d"), { DateDigits(valueDate, u"yyyymmdd"), batchNo, n });
    TFixedRecord r(243);
    r.Left(reference, 20)
        .Right(employer, 12)
        .Left(registration, 20)
        .Left(identity, 12)
        .Left(name, 150)
        .ZeroFilled(month, 2, QStringLiteral("Month"))
        .ZeroFilled(year, 4, QStringLiteral("Year"))
        .SenZeroFilled(amount, 14, amountField)
        .Zeros(8)
        .Blanks(1);
    return r.Text();
}

} // namespace ContribCommon
