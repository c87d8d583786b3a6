/*
 * Hands out the next number of a document-number set as formatted text. Execute makes sure a
 * transaction is open around Run; Run picks the SY_DOCNO_DTL row for the set and date, turns its
 * counter into text through FormatDocNo and, when FCommit is set, stores the number that follows.
 * With FCommit unset the same path is a preview that takes no lock and writes no row.
 * DefaultSetKey finds the set to use for a document type.
 */
#include "App.DocNo.h"

#include <QtCore/QDate>

#include "DB.RowLock.h"
#include "Errors.h"
#include "Options.h"

namespace {

[[noreturn]] void RaiseDocNoFormat(const QString& format)
{
    throw EUserError(QStringLiteral("The document number format \"%1\" must hold one whole-number field such as %.5d.").arg(format));
}

struct TDocNoRange {
    TDateTime From, To; // both null for a set that never resets
};

// 17 May 2024 gives a monthly range starting 1 May 2024 and a yearly one from 1 January to 31
// December 2024. Other resets get null dates.
TDocNoRange DocNoRangeOf(TDocNoReset reset, const TDateTime& date)
{
    switch (reset) {
    case TDocNoReset::Monthly:
        return { TDateTime::EncodeDate(date.Year(), date.Month(), 1), TDateTime::EndOfMonth(date.Year(), date.Month()) };
    case TDocNoReset::Yearly:
        return { TDateTime::EncodeDate(date.Year(), 1, 1), TDateTime::EncodeDate(date.Year(), 12, 31) };
    default:
        return {};
    }
}

} // namespace

// Walks the format once, copying plain text and replacing its single field: "INV-%.5d" with 42
// gives "INV-00042". A format with no field, or with a second one, raises.
QString FormatDocNo(const QString& format, int64_t number)
{
    QString out;
    bool converted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        if (converted)
            RaiseDocNoFormat(format);
        qsizetype j = i + 1;
        bool left = false, zero = false, plus = false, space = false;
        for (; j < format.size(); ++j) {
            const QChar f = format[j];
            if (f == u'-')
                left = true;
            else if (f == u'0')
                zero = true;
            else if (f == u'+')
                plus = true;
            else if (f == u' ')
                space = true;
            else
                break;
        }
        // Leaves k on the first character after the number. No digits at all reads as 0, so "%.d"
        // has precision 0.
        auto readInt = [&](qsizetype& k) {
            int v = 0;
            int digits = 0;
            while (k < format.size() && format[k].isDigit() && digits < 3) {
                v = v * 10 + format[k].digitValue();
                ++k;
                ++digits;
            }
            if (k < format.size() && format[k].isDigit())
                RaiseDocNoFormat(format); // no width of a thousand
            return v;
        };
        const int width = readInt(j);
        // -1 means no precision was given, and only then does the zero flag count: 42 under "%05d"
        // becomes "00042", but under "%05.3d" it becomes "042" behind two spaces.
        int precision = -1;
        if (j < format.size() && format[j] == u'.') {
            ++j;
            precision = readInt(j);
        }
        for (int n = 0; n < 2 && j < format.size() && format[j] == u'l'; ++n)
            ++j;
        if (j >= format.size() || !(format[j] == u'd' || format[j] == u'i' || format[j] == u'u'))
            RaiseDocNoFormat(format);

        // Adding 1 before negating keeps the lowest int64_t from overflowing; the missing 1 is put
        // back in unsigned arithmetic.
        QString digits = QString::number(number < 0 ? -(number + 1) + uint64_t(1) : uint64_t(number));
        if (precision >= 0 && digits.size() < precision)
            digits = QString(precision - digits.size(), u'0') + digits;
        QString sign = number < 0 ? QStringLiteral("-") : plus ? QStringLiteral("+") : space ? QStringLiteral(" ") : QString();
        QString field = sign + digits;
        if (field.size() < width) {
            const qsizetype pad = width - field.size();
            // Zeros go between sign and digits, so -42 under "%05d" becomes "-0042". Left
            // alignment overrides the zero flag.
            if (left)
                field += QString(pad, u' ');
            else if (zero && precision < 0)
                field = sign + QString(pad, u'0') + digits;
            else
                field = QString(pad, u' ') + field;
        }
        out += field;
        converted = true;
        // j stands on the conversion letter; the loop's own increment steps past it.
        i = j;
    }
    if (!converted)
        RaiseDocNoFormat(format);
    return out;
}

QString TDocNo_NextNo::Execute(const IDBConnectionPtr& connection)
{
    // Inside a caller's transaction the counter change is committed or rolled back with the
    // caller's work, so no commit happens here.
    if (connection->InTransaction())
        return Run(connection);
    auto tx = connection->StartTransaction();
    QString result = Run(connection);
    tx->Commit();
    return result;
}

QString TDocNo_NextNo::Run(const IDBConnectionPtr& c)
{
    // Lock the set before its detail is read: a second save waits here and
    // then reads the number the first one left. The lock changes no column,
    // so what was read of the sets stays as it is.
    if (FCommit)
        TDBRowLock::Take(c, QStringLiteral("SY_DOCNO"), QStringLiteral("DocKey"), { TVariant(FDocKey) });
    auto set = c->Open(QStringLiteral("SELECT Format, StateSet FROM SY_DOCNO WHERE DocKey = ?"), { FDocKey });
    if (set->IsEmpty())
        throw EUserError(QStringLiteral("Document number set %1 does not exist.").arg(FDocKey));
    const QString format = set->FieldByName(QStringLiteral("Format"))->AsString();
    const auto stateSet = set->FieldByName(QStringLiteral("StateSet"));
    // The reset frequency sits in the low four bits of StateSet; higher bits are ignored here, and
    // a null counts as Never.
    const int resetBits = stateSet->IsNull() ? int(TDocNoReset::Never) : int(stateSet->AsInt64() & 0xF);
    if (resetBits > int(TDocNoReset::Yearly))
        throw EUserError(QStringLiteral("Document number set %1 has an unknown reset frequency %2.").arg(FDocKey).arg(resetBits));
    const auto reset = TDocNoReset(resetBits);
    if (reset != TDocNoReset::Never && FDate.IsNull())
        throw EUserError(QStringLiteral("Document number set %1 needs a date to number by.").arg(FDocKey));

    IDSPtr row;
    // Stays null except for monthly and yearly resets, and these dates are what a new counter row
    // is stored with.
    TDocNoRange range;
    if (reset == TDocNoReset::Never) {
        row = c->Open(QStringLiteral("SELECT AutoKey, NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ? AND DateFrom IS NULL ORDER BY AutoKey"), { FDocKey });
    } else if (reset == TDocNoReset::Custom) {
        // Dropping the time of day lets a document dated at 15:00 on a range's last day still
        // match DateTo.
        const TDateTime day = TDateTime::EncodeDate(FDate.Year(), FDate.Month(), FDate.ToDate().day());
        // Where ranges overlap, the one that starts latest wins. Custom ranges must already exist,
        // so the insert further down serves only the other resets.
        row = c->Open(QStringLiteral("SELECT AutoKey, NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ? AND DateFrom <= ? AND DateTo >= ? ORDER BY DateFrom DESC, AutoKey"),
            { FDocKey, day, day });
        if (row->IsEmpty())
            throw EUserError(QStringLiteral("Document number set %1 has no number range for %2.").arg(FDocKey).arg(TDisplayFormat::Text(FDate.ToDate())));
    } else {
        range = DocNoRangeOf(reset, FDate);
        row = c->Open(QStringLiteral("SELECT AutoKey, NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ? AND DateFrom = ? ORDER BY AutoKey"), { FDocKey, range.From });
    }

    const bool exists = !row->IsEmpty();
    // A missing row, a null counter or a stored value below 1 all start at 1.
    int64_t next = 1;
    if (exists && !row->FieldByName(QStringLiteral("NextNumber"))->IsNull())
        next = std::max<int64_t>(1, row->FieldByName(QStringLiteral("NextNumber"))->AsInt64());
    // Formatting comes before the write, so a bad format raises before the counter moves.
    const QString text = FormatDocNo(format, next);
    FNumber = next;

    if (FCommit) {
        // NextNumber holds the number to give out next: a stored 42 is used now and 43 is written
        // back. The first number of a new period is 1, and its row is inserted with 2.
        if (exists) {
            c->Execute(QStringLiteral("UPDATE SY_DOCNO_DTL SET NextNumber = ?, RowVer = COALESCE(RowVer, 0) + 1 WHERE AutoKey = ?"),
                { next + 1, row->FieldByName(QStringLiteral("AutoKey"))->AsInt64() });
        } else {
            const int64_t key = c->NextValue(QStringLiteral("SY_DOCNO_DTL"));
            c->Execute(QStringLiteral("INSERT INTO SY_DOCNO_DTL (AutoKey, ParentKey, DateFrom, DateTo, NextNumber, RowVer) VALUES (?, ?, ?, ?, ?, 1)"),
                { key, FDocKey, range.From.IsNull() ? TVariant() : TVariant(range.From), range.To.IsNull() ? TVariant() : TVariant(range.To), next + 1 });
        }
    }
    return text;
}

int64_t TDocNo_NextNo::DefaultSetKey(const IDBConnectionPtr& connection, const QString& docType)
{
    // The highest System value comes first, then the lowest key; 0 means the type has no set.
    auto ds = connection->Open(QStringLiteral("SELECT DocKey FROM SY_DOCNO WHERE DocType = ? ORDER BY System DESC, DocKey"), { docType.toUpper() });
    return ds->IsEmpty() ? 0 : ds->FieldByName(QStringLiteral("DocKey"))->AsInt64();
}
