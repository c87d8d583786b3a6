// The routines every script can call: arithmetic, text and dates. Nothing
// here reaches files, processes, the network or the database.

#include <QtCore/QDate>
#include <cmath>

#include "Format.h"
#include "Script.Nodes.h"

namespace ScriptEngine {

namespace {

using K = TScriptValueKind;

constexpr int64_t kMsPerDay = TDateTime::MsPerDay;
const int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();

const TBuiltinInfo kBuiltins[] = {
    {"trunc", TBuiltin::Trunc, 1, 1, "n"},
    {"round", TBuiltin::Round, 1, 1, "n"},
    {"int", TBuiltin::Int, 1, 1, "n"},
    {"frac", TBuiltin::Frac, 1, 1, "n"},
    {"abs", TBuiltin::Abs, 1, 1, "n"},
    {"min", TBuiltin::Min, 2, 2, "nn"},
    {"max", TBuiltin::Max, 2, 2, "nn"},
    {"power", TBuiltin::Power, 2, 2, "nn"},
    {"simpleroundto", TBuiltin::SimpleRoundTo, 1, 2, "ni"},
    {"simpleroundtoex", TBuiltin::SimpleRoundToEx, 1, 2, "ni"},
    {"inttostr", TBuiltin::IntToStr, 1, 1, "i"},
    {"floattostr", TBuiltin::FloatToStr, 1, 1, "n"},
    {"strtoint", TBuiltin::StrToInt, 1, 1, "s"},
    {"strtofloat", TBuiltin::StrToFloat, 1, 1, "s"},
    {"format", TBuiltin::Format, 2, 2, "sF"},
    {"trim", TBuiltin::Trim, 1, 1, "s"},
    {"uppercase", TBuiltin::UpperCase, 1, 1, "s"},
    {"lowercase", TBuiltin::LowerCase, 1, 1, "s"},
    {"copy", TBuiltin::Copy, 2, 3, "sii"},
    {"pos", TBuiltin::Pos, 2, 2, "ss"},
    {"length", TBuiltin::Length, 1, 1, "A"},
    {"daysinamonth", TBuiltin::DaysInAMonth, 2, 2, "ii"},
    {"daysinayear", TBuiltin::DaysInAYear, 1, 1, "i"},
    {"isleapyear", TBuiltin::IsLeapYear, 1, 1, "i"},
    {"encodedate", TBuiltin::EncodeDate, 3, 3, "iii"},
    {"encodetime", TBuiltin::EncodeTime, 4, 4, "iiii"},
    {"decodedate", TBuiltin::DecodeDate, 4, 4, "nrrr"},
    {"decodetime", TBuiltin::DecodeTime, 5, 5, "nrrrr"},
    {"dateof", TBuiltin::DateOf, 1, 1, "n"},
    {"timeof", TBuiltin::TimeOf, 1, 1, "n"},
    {"yearof", TBuiltin::YearOf, 1, 1, "n"},
    {"monthof", TBuiltin::MonthOf, 1, 1, "n"},
    {"dayof", TBuiltin::DayOf, 1, 1, "n"},
    {"incday", TBuiltin::IncDay, 1, 2, "ni"},
    {"incminute", TBuiltin::IncMinute, 1, 2, "ni"},
    {"incmonth", TBuiltin::IncMonth, 1, 2, "ni"},
    {"minutesbetween", TBuiltin::MinutesBetween, 2, 2, "nn"},
    {"daysbetween", TBuiltin::DaysBetween, 2, 2, "nn"},
    {"yearsbetween", TBuiltin::YearsBetween, 2, 2, "nn"},
    {"isvaliddate", TBuiltin::IsValidDate, 3, 3, "iii"},
    {"now", TBuiltin::Now, 0, 0, ""},
    {"date", TBuiltin::Date, 0, 0, ""},
    {"inc", TBuiltin::Inc, 1, 2, "ri"},
    {"dec", TBuiltin::Dec, 1, 2, "ri"},
    {"setlength", TBuiltin::SetLength, 2, 2, "ri"},
    {"high", TBuiltin::High, 1, 1, "A"},
    {"low", TBuiltin::Low, 1, 1, "A"},
    {"assigned", TBuiltin::Assigned, 1, 1, "o"},
};

int64_t DateMsOf(const TScriptValue& v, const TPos& pos)
{
    return ToDateTime(v, pos).Ms();
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

QDate DateOfMs(int64_t ms)
{
    return QDate::fromJulianDay(FloorDiv(ms, kMsPerDay) + kEpochJulianDay);
}

TScriptValue DateValue(const QDate& d, int64_t timeMs, const TPos& pos)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        Fail(pos, QStringLiteral("Date out of range"));
    return TScriptValue(TDateTime::FromMs((d.toJulianDay() - kEpochJulianDay) * kMsPerDay + timeMs));
}

TScriptValue AddMs(const TScriptValue& dt, int64_t n, int64_t unit, const TPos& pos)
{
    int64_t add = 0, ms = 0;
    if (__builtin_mul_overflow(n, unit, &add) || __builtin_add_overflow(DateMsOf(dt, pos), add, &ms)
        || ms > 3000000LL * kMsPerDay || ms < -700000LL * kMsPerDay)
        Fail(pos, QStringLiteral("Date out of range"));
    return TScriptValue(TDateTime::FromMs(ms));
}

int CheckedYear(int64_t y, const TPos& pos)
{
    if (y < 1 || y > 9999)
        Fail(pos, QStringLiteral("Invalid argument: year %1").arg(y));
    return int(y);
}

double DoubleOf(const TScriptValue& v, const TPos& pos)
{
    const double d = ToDouble(v, pos);
    if (!std::isfinite(d))
        Fail(pos, QStringLiteral("Invalid floating point operation"));
    return d;
}

TScriptValue CheckedDouble(double d, const TPos& pos)
{
    if (!std::isfinite(d))
        Fail(pos, QStringLiteral("Invalid floating point operation"));
    return TScriptValue::FromDouble(d);
}

// The platform's SimpleRoundTo: half away from zero, in floating point.
double SimpleRoundTo(double v, int digits)
{
    double factor = 1;
    for (int i = 0; i < std::abs(digits); ++i)
        factor *= 10;
    if (digits < 0)
        factor = 1 / factor;
    return v < 0 ? std::trunc(v / factor - 0.5) * factor : std::trunc(v / factor + 0.5) * factor;
}

TScriptValue MinMax(bool max, const TScriptValue& a, const TScriptValue& b, const TPos& pos)
{
    const bool aWins = Compare(max ? TOp::Ge : TOp::Le, a, b, pos);
    const TScriptValue& w = aWins ? a : b;
    const K ka = a.Kind(), kb = b.Kind();
    if (ka == kb)
        return w;
    if (ka == K::Double || kb == K::Double || ka == K::DateTime || kb == K::DateTime)
        return TScriptValue::FromDouble(ToDouble(w, pos));
    if (ka == K::Currency || kb == K::Currency)
        return Convert(w, &Types::Currency, pos);
    return w;
}

QString AsciiCase(const QString& s, bool upper)
{
    QString r = s;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (upper && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (!upper && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return r;
}

// Widths and precisions come from the pattern only, and stay small: a
// script cannot make Format build a text of any length it likes.
void CheckFormatPattern(const QString& pattern, const TPos& pos)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%')
            continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            ++i;
            continue;
        }
        int digits = 0;
        for (++i; i < pattern.size() && (pattern[i].isDigit() || pattern[i] == u'.' || pattern[i] == u'-'
                 || pattern[i] == u':' || pattern[i] == u'*');
             ++i) {
            if (pattern[i] == u'*')
                Fail(pos, QStringLiteral("Format: widths and precisions taken from the arguments ('*') are not supported"));
            digits = pattern[i].isDigit() ? digits + 1 : 0;
            if (digits > 3)
                Fail(pos, QStringLiteral("Format: a width or precision above 999 is not supported"));
        }
    }
}

std::vector<TFormatArg> FormatArgs(const TScriptValue& list, const TPos& pos)
{
    std::vector<TFormatArg> args;
    const TScriptArrayPtr* a = list.Get<TScriptArrayPtr>();
    if (!a)
        Fail(pos, QStringLiteral("Format needs its arguments in brackets: Format('...', [a, b])"));
    if (!*a)
        return args;
    for (const TScriptValue& v : (*a)->Items) {
        switch (v.Kind()) {
        case K::Integer: args.emplace_back((long long)*v.Get<int64_t>()); break;
        case K::Double: args.emplace_back(ScriptDoubleToExact(*v.Get<double>())); break;
        case K::Currency: args.emplace_back(*v.Get<Currency>()); break;
        case K::String: args.emplace_back(*v.Get<QString>()); break;
        default:
            Fail(pos, QStringLiteral("Format does not take an argument of type %1").arg(v.KindName()));
        }
    }
    return args;
}

TScriptValue Length(const TScriptValue& v, const TPos& pos)
{
    if (const TScriptArrayPtr* a = v.Get<TScriptArrayPtr>())
        return TScriptValue(int64_t(*a ? (*a)->Items.size() : 0));
    return TScriptValue(int64_t(ToStr(v, pos).size()));
}

} // namespace

const TBuiltinInfo* FindBuiltin(const QString& lowerName)
{
    for (const TBuiltinInfo& b : kBuiltins)
        if (lowerName == QLatin1String(b.Name))
            return &b;
    return nullptr;
}

const TType* BuiltinType(TBuiltin id, const std::vector<TExprPtr>& args)
{
    auto arg = [&](size_t i) { return i < args.size() ? args[i]->Type : &Types::Variant; };
    switch (id) {
    case TBuiltin::Trunc:
    case TBuiltin::Round:
    case TBuiltin::StrToInt:
    case TBuiltin::Pos:
    case TBuiltin::Length:
    case TBuiltin::DaysInAMonth:
    case TBuiltin::DaysInAYear:
    case TBuiltin::YearOf:
    case TBuiltin::MonthOf:
    case TBuiltin::DayOf:
    case TBuiltin::MinutesBetween:
    case TBuiltin::DaysBetween:
    case TBuiltin::YearsBetween:
    case TBuiltin::High:
    case TBuiltin::Low: return &Types::Int64;
    case TBuiltin::Power:
    case TBuiltin::SimpleRoundTo:
    case TBuiltin::SimpleRoundToEx:
    case TBuiltin::StrToFloat: return &Types::Double;
    case TBuiltin::IntToStr:
    case TBuiltin::FloatToStr:
    case TBuiltin::Format:
    case TBuiltin::Trim:
    case TBuiltin::UpperCase:
    case TBuiltin::LowerCase:
    case TBuiltin::Copy: return &Types::String;
    case TBuiltin::IsLeapYear:
    case TBuiltin::IsValidDate:
    case TBuiltin::Assigned: return &Types::Boolean;
    case TBuiltin::EncodeDate:
    case TBuiltin::EncodeTime:
    case TBuiltin::DateOf:
    case TBuiltin::TimeOf:
    case TBuiltin::IncDay:
    case TBuiltin::IncMinute:
    case TBuiltin::IncMonth:
    case TBuiltin::Now:
    case TBuiltin::Date: return &Types::DateTime;
    case TBuiltin::DecodeDate:
    case TBuiltin::DecodeTime:
    case TBuiltin::Inc:
    case TBuiltin::Dec:
    case TBuiltin::SetLength: return &Types::Void;
    case TBuiltin::Int:
    case TBuiltin::Frac:
    case TBuiltin::Abs:
        switch (arg(0)->Kind) {
        case TK::Integer: return &Types::Int64;
        case TK::Currency: return &Types::Currency;
        case TK::Variant: return &Types::Variant;
        default: return &Types::Double;
        }
    case TBuiltin::Min:
    case TBuiltin::Max: {
        const TK a = arg(0)->Kind, b = arg(1)->Kind;
        if (a == TK::Variant || b == TK::Variant)
            return &Types::Variant;
        if (a == b)
            return a == TK::Integer ? &Types::Int64 : arg(0);
        if (a == TK::Double || b == TK::Double || a == TK::DateTime || b == TK::DateTime)
            return &Types::Double;
        return &Types::Currency;
    }
    }
    return &Types::Variant;
}

TScriptValue TBuiltinExpr::Eval(TRun& r) const
{
    auto val = [&](size_t i) { return Args[i]->Eval(r); };
    auto argPos = [&](size_t i) -> const TPos& { return Args[i]->Pos; };
    auto integer = [&](size_t i) { return ToInt(val(i), argPos(i)); };
    auto text = [&](size_t i) { return ToStr(val(i), argPos(i)); };

    switch (Id) {
    case TBuiltin::Trunc:
    case TBuiltin::Round: {
        const TScriptValue v = val(0);
        const TRoundingMode mode = Id == TBuiltin::Trunc ? TRoundingMode::TowardZero : TRoundingMode::HalfEven;
        switch (v.Kind()) {
        case K::Integer: return v;
        case K::Currency: return TScriptValue(Exact(*v.Get<Currency>()).ToInt64(mode));
        case K::DateTime: return TScriptValue(Exact::Ratio(v.Get<TDateTime>()->Ms(), kMsPerDay).ToInt64(mode));
        default: {
            const double d = DoubleOf(v, Pos);
            const double w = Id == TBuiltin::Trunc ? std::trunc(d) : std::nearbyint(d); // ties to even
            if (w >= 9.2233720368547758e18 || w < -9.2233720368547758e18)
                Fail(Pos, QStringLiteral("Integer overflow"));
            return TScriptValue(int64_t(w));
        }
        }
    }
    case TBuiltin::Int:
    case TBuiltin::Frac: {
        const TScriptValue v = val(0);
        const bool frac = Id == TBuiltin::Frac;
        switch (v.Kind()) {
        case K::Integer: return frac ? TScriptValue(0) : v;
        case K::Currency: {
            // Exact: the whole ringgit and the part below, each still an amount.
            const int64_t raw = v.Get<Currency>()->Raw();
            const int64_t part = raw % Currency::Scale;
            return TScriptValue(Currency::FromRaw(frac ? part : raw - part));
        }
        default: {
            const double d = DoubleOf(v, Pos);
            return TScriptValue::FromDouble(frac ? d - std::trunc(d) : std::trunc(d));
        }
        }
    }
    case TBuiltin::Abs: {
        const TScriptValue v = val(0);
        switch (v.Kind()) {
        case K::Integer: {
            const int64_t n = *v.Get<int64_t>();
            if (n == std::numeric_limits<int64_t>::min())
                Fail(Pos, QStringLiteral("Integer overflow"));
            return TScriptValue(n < 0 ? -n : n);
        }
        case K::Currency:
            try {
                return TScriptValue(v.Get<Currency>()->Abs());
            } catch (const EOverflow&) {
                Fail(Pos, QStringLiteral("Currency overflow"));
            }
        default: return TScriptValue::FromDouble(std::fabs(DoubleOf(v, Pos)));
        }
    }
    case TBuiltin::Min:
    case TBuiltin::Max: {
        const TScriptValue a = val(0);
        const TScriptValue b = val(1);
        return MinMax(Id == TBuiltin::Max, a, b, Pos);
    }
    case TBuiltin::Power: {
        const double b = DoubleOf(val(0), argPos(0));
        const double e = DoubleOf(val(1), argPos(1));
        return CheckedDouble(std::pow(b, e), Pos);
    }
    case TBuiltin::SimpleRoundTo:
    case TBuiltin::SimpleRoundToEx: {
        const TScriptValue v = val(0);
        const int64_t digits = Args.size() > 1 ? integer(1) : -2;
        if (digits < -20 || digits > 20)
            Fail(argPos(1), QStringLiteral("Invalid argument: %1 digits").arg(digits));
        if (Id == TBuiltin::SimpleRoundTo)
            return CheckedDouble(SimpleRoundTo(DoubleOf(v, argPos(0)), int(digits)), Pos);
        // Half away from zero on the value's decimal form, so 1.005 gives 1.01.
        const Exact e = v.Kind() == K::Currency ? Exact(*v.Get<Currency>())
            : v.Kind() == K::Integer            ? Exact(*v.Get<int64_t>())
                                                : ScriptDoubleToExact(DoubleOf(v, argPos(0)));
        return TScriptValue::FromDouble(ScriptExactToDouble(e.Round(int(-digits), TRoundingMode::HalfAwayFromZero)));
    }
    case TBuiltin::IntToStr: return TScriptValue(QString::number(integer(0)));
    case TBuiltin::FloatToStr: {
        const TScriptValue v = val(0);
        if (v.Kind() == K::Integer || v.Kind() == K::Currency)
            return TScriptValue(v.AsString());
        return TScriptValue(ScriptFloatToStr(DoubleOf(v, argPos(0))));
    }
    case TBuiltin::StrToInt: {
        const QString s = text(0);
        bool ok = false;
        const qlonglong n = s.trimmed().toLongLong(&ok);
        if (!ok)
            Fail(Pos, QStringLiteral("'%1' is not a valid integer value").arg(s));
        return TScriptValue(n);
    }
    case TBuiltin::StrToFloat: {
        const QString s = text(0);
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            Fail(Pos, QStringLiteral("'%1' is not a valid floating point value").arg(s));
        return TScriptValue::FromDouble(d);
    }
    case TBuiltin::Format: {
        const QString pattern = text(0);
        CheckFormatPattern(pattern, Pos);
        const std::vector<TFormatArg> args = FormatArgs(val(1), argPos(1));
        QString s;
        try {
            s = ::Format(pattern, args);
        } catch (const Exception& e) {
            Fail(Pos, e.Message());
        }
        r.Charge(2 * int64_t(s.size()), Pos);
        r.Work(s.size(), Pos);
        return TScriptValue(s);
    }
    case TBuiltin::Trim:
    case TBuiltin::UpperCase:
    case TBuiltin::LowerCase: {
        const QString s = text(0);
        r.Charge(2 * int64_t(s.size()), Pos);
        r.Work(s.size(), Pos);
        if (Id == TBuiltin::Trim)
            return TScriptValue(s.trimmed());
        return TScriptValue(AsciiCase(s, Id == TBuiltin::UpperCase));
    }
    case TBuiltin::Copy: {
        const QString s = text(0);
        r.Work(s.size(), Pos);
        int64_t index = integer(1);
        int64_t count = Args.size() > 2 ? integer(2) : std::numeric_limits<int64_t>::max();
        if (index < 1)
            index = 1;
        if (index > s.size() || count <= 0)
            return TScriptValue(QString());
        count = std::min<int64_t>(count, s.size() - index + 1);
        return TScriptValue(s.mid(qsizetype(index - 1), qsizetype(count)));
    }
    case TBuiltin::Pos: {
        const QString sub = text(0);
        const QString s = text(1);
        r.Work(s.size() + sub.size(), Pos);
        if (sub.isEmpty())
            return TScriptValue(0);
        return TScriptValue(int64_t(s.indexOf(sub) + 1));
    }
    case TBuiltin::Length: return Length(val(0), argPos(0));
    case TBuiltin::DaysInAMonth: {
        const int y = CheckedYear(integer(0), argPos(0));
        const int64_t m = integer(1);
        if (m < 1 || m > 12)
            Fail(argPos(1), QStringLiteral("Invalid argument: month %1").arg(m));
        return TScriptValue(QDate(y, int(m), 1).daysInMonth());
    }
    case TBuiltin::DaysInAYear: return TScriptValue(QDate::isLeapYear(CheckedYear(integer(0), argPos(0))) ? 366 : 365);
    case TBuiltin::IsLeapYear: return TScriptValue(QDate::isLeapYear(CheckedYear(integer(0), argPos(0))));
    case TBuiltin::IsValidDate:
    case TBuiltin::EncodeDate: {
        const int64_t y = integer(0), m = integer(1), d = integer(2);
        const bool valid = y >= 1 && y <= 9999 && QDate::isValid(int(y), int(std::clamp<int64_t>(m, 0, 13)),
                                                                  int(std::clamp<int64_t>(d, 0, 32)));
        if (Id == TBuiltin::IsValidDate)
            return TScriptValue(valid);
        if (!valid)
            Fail(Pos, QStringLiteral("Invalid argument to date encode"));
        return DateValue(QDate(int(y), int(m), int(d)), 0, Pos);
    }
    case TBuiltin::EncodeTime: {
        const int64_t h = integer(0), m = integer(1), s = integer(2), ms = integer(3);
        if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
            Fail(Pos, QStringLiteral("Invalid argument to time encode"));
        return TScriptValue(TDateTime::FromMs(((h * 60 + m) * 60 + s) * 1000 + ms));
    }
    case TBuiltin::DecodeDate:
    case TBuiltin::DecodeTime: {
        const int64_t ms = DateMsOf(val(0), argPos(0));
        std::vector<int64_t> parts;
        if (Id == TBuiltin::DecodeDate) {
            const QDate d = DateOfMs(ms);
            parts = {d.year(), d.month(), d.day()};
        } else {
            const int64_t t = ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
            parts = {t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000};
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const TExpr& target = *Args[i + 1];
            target.Store(r, Convert(TScriptValue(parts[i]), target.Type, target.Pos));
        }
        return TScriptValue();
    }
    case TBuiltin::DateOf: return TScriptValue(TDateTime::FromMs(FloorDiv(DateMsOf(val(0), argPos(0)), kMsPerDay) * kMsPerDay));
    case TBuiltin::TimeOf: {
        const int64_t ms = DateMsOf(val(0), argPos(0));
        return TScriptValue(TDateTime::FromMs(ms - FloorDiv(ms, kMsPerDay) * kMsPerDay));
    }
    case TBuiltin::YearOf: return TScriptValue(DateOfMs(DateMsOf(val(0), argPos(0))).year());
    case TBuiltin::MonthOf: return TScriptValue(DateOfMs(DateMsOf(val(0), argPos(0))).month());
    case TBuiltin::DayOf: return TScriptValue(DateOfMs(DateMsOf(val(0), argPos(0))).day());
    case TBuiltin::IncDay: return AddMs(val(0), Args.size() > 1 ? integer(1) : 1, kMsPerDay, Pos);
    case TBuiltin::IncMinute: return AddMs(val(0), Args.size() > 1 ? integer(1) : 1, 60000, Pos);
    case TBuiltin::IncMonth: {
        const int64_t ms = DateMsOf(val(0), argPos(0));
        const int64_t n = Args.size() > 1 ? integer(1) : 1;
        if (n < -120000 || n > 120000)
            Fail(Pos, QStringLiteral("Date out of range"));
        const int64_t time = ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
        return DateValue(DateOfMs(ms).addMonths(int(n)), time, Pos);
    }
    case TBuiltin::MinutesBetween:
    case TBuiltin::DaysBetween:
    case TBuiltin::YearsBetween: {
        const int64_t a = DateMsOf(val(0), argPos(0));
        const int64_t b = DateMsOf(val(1), argPos(1));
        const int64_t span = a > b ? a - b : b - a;
        if (Id == TBuiltin::MinutesBetween)
            return TScriptValue(span / 60000);
        if (Id == TBuiltin::DaysBetween)
            return TScriptValue(span / kMsPerDay);
        // Whole years of 365.25 days, as the platform counts them.
        return TScriptValue(int64_t(std::trunc(double(span) / double(kMsPerDay) / 365.25)));
    }
    case TBuiltin::Now:
    case TBuiltin::Date: {
        const TDateTime now = (r.Clock && *r.Clock) ? (*r.Clock)() : TDateTime::FromDateTime(QDateTime::currentDateTime());
        if (Id == TBuiltin::Now)
            return TScriptValue(now);
        return TScriptValue(TDateTime::FromMs(FloorDiv(now.Ms(), kMsPerDay) * kMsPerDay));
    }
    case TBuiltin::Inc:
    case TBuiltin::Dec: {
        const TExpr& target = *Args[0];
        const TScriptValue step(Args.size() > 1 ? integer(1) : int64_t(1));
        const TScriptValue v = Arith(Id == TBuiltin::Inc ? TOp::Add : TOp::Sub, target.Eval(r), step, Pos, &r);
        target.Store(r, Convert(v, target.Type, Pos));
        return TScriptValue();
    }
    case TBuiltin::SetLength: {
        const TExpr& target = *Args[0];
        const int64_t n = integer(1);
        if (n < 0 || n > 16'000'000)
            Fail(argPos(1), QStringLiteral("Invalid array length %1").arg(n));
        r.Charge(n * int64_t(sizeof(TScriptValue)), Pos);
        r.Work(n, Pos);
        const TScriptValue old = target.Eval(r);
        auto a = std::make_shared<TScriptArray>();
        if (const TScriptArrayPtr* p = old.Get<TScriptArrayPtr>(); p && *p)
            a->Items.assign((*p)->Items.begin(), (*p)->Items.begin() + std::min<int64_t>(n, (*p)->Items.size()));
        const TScriptValue fill = DefaultValue(target.Type->Kind == TK::Array ? target.Type->Element : &Types::Variant);
        a->Items.resize(size_t(n), fill);
        target.Store(r, TScriptValue(a));
        return TScriptValue();
    }
    case TBuiltin::High:
    case TBuiltin::Low: {
        const TScriptValue v = val(0);
        if (const TScriptArrayPtr* p = v.Get<TScriptArrayPtr>()) {
            const int64_t low = *p ? (*p)->Low : 0;
            const int64_t size = *p ? int64_t((*p)->Items.size()) : 0;
            return TScriptValue(Id == TBuiltin::Low ? low : low + size - 1);
        }
        return TScriptValue(Id == TBuiltin::Low ? int64_t(1) : int64_t(ToStr(v, Pos).size()));
    }
    case TBuiltin::Assigned: {
        const TScriptValue v = val(0);
        switch (v.Kind()) {
        case K::Dataset: return TScriptValue(*v.Get<IScriptDatasetPtr>() != nullptr);
        case K::Field: return TScriptValue(*v.Get<IScriptFieldPtr>() != nullptr);
        case K::StringList: return TScriptValue(*v.Get<TScriptStringListPtr>() != nullptr);
        case K::Array: return TScriptValue(*v.Get<TScriptArrayPtr>() != nullptr);
        case K::Nil:
        case K::Empty:
        case K::Null: return TScriptValue(false);
        default: Fail(Pos, QStringLiteral("Assigned needs an object, not %1").arg(v.KindName()));
        }
    }
    }
    return TScriptValue();
}

} // namespace ScriptEngine
