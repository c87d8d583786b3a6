#include "Bank.Giro.Common.h"

#include <QtCore/QCryptographicHash>

#include "Export.Record.h"
#include "Export.ResStr.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

TGiroLog::TGiroLog()
    : FLog(rc_Employee_OK, rc_TotalRecords_FailedRecords)
{
}

void TGiroLog::Line(const QString& text)
{
    FLog.Failed(text);
}

bool TGiroLog::Detail(const QString& name, const std::function<void()>& build)
{
    return FLog.DetailOrFailed(name, rc_Export_EmployeeFailed, build);
}

void TGiroLog::Failed(const TResStr& line, const QString& name)
{
    FLog.Failed(FormatResString(line, {name}));
}

void TGiroLog::File(const std::function<void()>& build)
{
    FLog.File(build);
}

TExportFile TGiroLog::Finish(const QString& fileName, const QByteArray& data, int detailCount) const
{
    return FLog.Finish(fileName, data, detailCount);
}

QString AccountDigits(const QString& accNo, int width, const QString& field)
{
    QString digits = Digits(accNo);
    if (digits.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, digits, width);
    return digits;
}

QString LeftNumber(int64_t value, int width, const QString& field)
{
    if (value < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, QString::number(value), width);
    const QString digits = QString::number(value);
    if (digits.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, digits, width);
    return digits.leftJustified(width, u' ');
}

QString SenLeftNumber(Currency amount, int width, const QString& field)
{
    const QString digits = QString::number(Sen(amount));
    if (amount.Sign() < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, amount.ToString(), width);
    if (digits.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, amount.ToString(), width);
    return digits.leftJustified(width, u' ');
}

QString DelimitedFirst(const QString& text, int n, QChar delimiter)
{
    return DelimitedText(text, delimiter).left(qMax(n, 0));
}

QString TwoDecimalsIn(Currency amount, int width, const QString& field)
{
    if (amount.Sign() < 0)
        throw EExportFieldError(EExportFieldError::TReason::Negative, field, amount.ToString(), width);
    const QString text = TwoDecimals(amount);
    if (text.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, amount.ToString(), width);
    return text;
}

QString KeepOnly(const QString& text, QStringView allowed)
{
    QString r;
    r.reserve(text.size());
    for (QChar ch : text)
        if (allowed.contains(ch))
            r += ch;
    return r;
}

QString QuotedIfComma(const QString& text)
{
    const QString field = FieldText(text);
    if (!field.contains(u','))
        return field;
    return u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString Separated(const TDelimitedRecord& record)
{
    QString text = record.Text();
    text.chop(1);
    return text;
}

TIdentity IdentityOf(const TGiroFormat_Detail& d, TFilled filled, bool withOldIC)
{
    auto isFilled = [filled](const QString& s) { return filled == TFilled::Trimmed ? IsPresent(s) : !s.isEmpty(); };
    if (isFilled(d.NewIC))
        return {TIdentityKind::NewIC, Digits(d.NewIC)};
    if (withOldIC && isFilled(d.OldIC))
        return {TIdentityKind::OldIC, UpperAlnum(d.OldIC)};
    if (isFilled(d.Passport))
        return {TIdentityKind::Passport, UpperAlnum(d.Passport)};
    return {};
}

QString Md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString Sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TimeStampDigits(TDateTime at)
{
    return at.ToDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

TBankTable BankTable(std::initializer_list<TBankRow> rows)
{
    TBankTable t;
    for (const TBankRow& row : rows)
        for (const char* code : row.Codes)
            t.insert(QString::fromLatin1(code), QString::fromLatin1(row.Value));
    return t;
}

const QString* Payable(const TBankTable& table, const TGiroFormat_Detail& d, TGiroLog& log, const TResStr& notFound)
{
    const auto it = table.constFind(d.Bank);
    if (it == table.cend()) {
        log.Failed(notFound, d.AccName);
        return nullptr;
    }
    if (d.Amount.Sign() < 0) {
        log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
        return nullptr;
    }
    return &it.value();
}

QString ZeroFilledDecimals(Currency amount, int width, const QString& field)
{
    return TwoDecimalsIn(amount, width, field).rightJustified(width, u'0');
}

bool IsBank(const QString& bank, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (bank == QLatin1StringView(code))
            return true;
    return false;
}

} // namespace Bank_Giro
