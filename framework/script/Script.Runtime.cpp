/*
 * Runs a compiled script by walking its tree of expression and statement nodes against one TRun,
 * which holds the globals, the current call's locals and references, and the budgets for steps,
 * memory, call depth and stack. RunProgram fills the globals, then runs the modules' Init code in
 * RunOrder; statements evaluate expressions and return a TFlow, by which Break, Continue and Exit
 * climb to the loop or call that ends them. Assigned values and value parameters pass through
 * Convert, while Arith and Compare settle mixed kinds at run time along the ladder that BinaryType
 * applies to static types. Script errors are raised by Fail with a position, and RunProgram adds
 * the source name and rethrows them as EScriptError.
 */
#include <pthread.h>

#include <algorithm>
#include <cmath>

#include "Script.Nodes.h"

// ---- Sets ----

bool TScriptSet::Contains(int64_t v) const
{
    // Finds the first range that starts above v; the one before it is the only range that can hold
    // v, because the ranges are sorted and do not overlap. With 1..3 and 7..9, v = 5 finds 7..9,
    // steps back to 1..3 and fails as 5 > 3.
    auto it = std::upper_bound(Ranges.begin(), Ranges.end(), v, [](int64_t x, const TRange& r) { return x < r.first; });
    return it != Ranges.begin() && v <= std::prev(it)->second;
}

// Brings any list of ranges into the one form the other set methods rely on: sorted, without empty
// ranges, and with touching or overlapping ranges joined. Because each set has just one such form,
// Compare can test equality by comparing the range lists.
TScriptSetPtr TScriptSet::FromRanges(std::vector<TRange> ranges)
{
    std::sort(ranges.begin(), ranges.end());
    auto s = std::make_shared<TScriptSet>();
    for (const TRange& range : ranges) {
        if (range.first > range.second)
            continue; // ['z'..'a'] is empty
        // Neighbours are joined as well as overlaps: 1..3 and 4..6 become 1..6. The test against
        // the largest int64_t comes first because adding 1 to that end would overflow; a range
        // reaching it takes in whatever follows in sorted order.
        if (!s->Ranges.empty() && (s->Ranges.back().second == std::numeric_limits<int64_t>::max()
                || range.first <= s->Ranges.back().second + 1))
            s->Ranges.back().second = std::max(s->Ranges.back().second, range.second);
        else
            s->Ranges.push_back(range);
    }
    return s;
}

// Both inputs are simply put in one list; FromRanges does the sorting and joining.
TScriptSetPtr TScriptSet::Union(const TScriptSet& a, const TScriptSet& b)
{
    std::vector<TRange> all = a.Ranges;
    all.insert(all.end(), b.Ranges.begin(), b.Ranges.end());
    return FromRanges(std::move(all));
}

// Walks both sorted lists side by side and keeps the overlap of the two current ranges. The result
// needs no joining: two pieces that touched would have to come from the same range in both inputs,
// and so be one piece.
TScriptSetPtr TScriptSet::Intersection(const TScriptSet& a, const TScriptSet& b)
{
    auto s = std::make_shared<TScriptSet>();
    size_t i = 0, j = 0;
    while (i < a.Ranges.size() && j < b.Ranges.size()) {
        const int64_t lo = std::max(a.Ranges[i].first, b.Ranges[j].first);
        const int64_t hi = std::min(a.Ranges[i].second, b.Ranges[j].second);
        if (lo <= hi)
            s->Ranges.emplace_back(lo, hi);
        // The range that ends first cannot meet anything further in the other list, so only that
        // side moves on. For 1..5 against 3..4 and 5..9 the pieces are 3..4 and 5..5.
        if (a.Ranges[i].second < b.Ranges[j].second)
            ++i;
        else
            ++j;
    }
    return s;
}

// Cuts every range of b out of the ranges of a, shrinking a copy of the current range from the
// left. For 1..10 without 3..4 and 8..12 it emits 1..2, goes on with 5..10, emits 5..7 and stops,
// as 12 is past 10.
TScriptSetPtr TScriptSet::Difference(const TScriptSet& a, const TScriptSet& b)
{
    auto s = std::make_shared<TScriptSet>();
    size_t j = 0;
    for (TRange range : a.Ranges) {
        // Ranges of b that end before this range starts cannot touch later ranges of a either, so
        // j is never set back.
        while (j < b.Ranges.size() && b.Ranges[j].second < range.first)
            ++j;
        // A separate index is used here because one range of b may reach over several ranges of a;
        // moving j itself would lose it for the next one.
        for (size_t k = j; k < b.Ranges.size() && b.Ranges[k].first <= range.second; ++k) {
            if (b.Ranges[k].first > range.first)
                s->Ranges.emplace_back(range.first, b.Ranges[k].first - 1);
            if (b.Ranges[k].second >= range.second) {
                range.first = 1; // nothing of this range is left
                range.second = 0;
                break;
            }
            // Adding 1 cannot overflow, since the test above has left only ends that are below
            // range.second.
            range.first = b.Ranges[k].second + 1;
        }
        if (range.first <= range.second)
            s->Ranges.push_back(range);
    }
    return s;
}

// Each range must fit whole into a single range of the other set. That is enough only because
// touching ranges are joined: 1..6 would not be found inside 1..3 and 4..6 kept apart. The empty
// set is a subset of every set.
bool TScriptSet::IsSubsetOf(const TScriptSet& other) const
{
    for (const TRange& range : Ranges) {
        auto it = std::upper_bound(other.Ranges.begin(), other.Ranges.end(), range.first,
            [](int64_t x, const TRange& r) { return x < r.first; });
        if (it == other.Ranges.begin() || std::prev(it)->second < range.second)
            return false;
    }
    return true;
}

namespace ScriptEngine {

namespace Types {
// The built-in types. Much of the code compares Kind, but these objects are also passed around by
// address, so they have to outlive every program compiled against them. Lo and Hi are the limits
// that Convert enforces on whole numbers.
const TType Variant{.Kind = TK::Variant, .Name = QStringLiteral("Variant")};
const TType Integer{.Kind = TK::Integer, .Name = QStringLiteral("Integer"), .Lo = INT32_MIN, .Hi = INT32_MAX};
const TType Int64{.Kind = TK::Integer, .Name = QStringLiteral("Int64")};
const TType Cardinal{.Kind = TK::Integer, .Name = QStringLiteral("Cardinal"), .Lo = 0, .Hi = UINT32_MAX};
const TType Word{.Kind = TK::Integer, .Name = QStringLiteral("Word"), .Lo = 0, .Hi = 65535};
const TType Byte{.Kind = TK::Integer, .Name = QStringLiteral("Byte"), .Lo = 0, .Hi = 255};
const TType SmallInt{.Kind = TK::Integer, .Name = QStringLiteral("SmallInt"), .Lo = -32768, .Hi = 32767};
const TType ShortInt{.Kind = TK::Integer, .Name = QStringLiteral("ShortInt"), .Lo = -128, .Hi = 127};
const TType Double{.Kind = TK::Double, .Name = QStringLiteral("Double")};
const TType Currency{.Kind = TK::Currency, .Name = QStringLiteral("Currency")};
const TType Boolean{.Kind = TK::Boolean, .Name = QStringLiteral("Boolean")};
const TType String{.Kind = TK::String, .Name = QStringLiteral("string")};
const TType Char{.Kind = TK::Char, .Name = QStringLiteral("Char")};
const TType DateTime{.Kind = TK::DateTime, .Name = QStringLiteral("TDateTime")};
const TType Dataset{.Kind = TK::Dataset, .Name = QStringLiteral("TDataSet")};
const TType Field{.Kind = TK::Field, .Name = QStringLiteral("TField")};
const TType StringList{.Kind = TK::StringList, .Name = QStringLiteral("TStringList")};
const TType Nil{.Kind = TK::Nil, .Name = QStringLiteral("Pointer")};
const TType Void{.Kind = TK::Void, .Name = QStringLiteral("procedure")};
// The element type is Int64 for sets of whole numbers; set compatibility looks only at the
// element's Kind, so a set of Byte values and a set of Integer values mix freely.
const TType IntegerSet{.Kind = TK::Set, .Name = QStringLiteral("set of Integer"), .Element = &Int64};
const TType CharSet{.Kind = TK::Set, .Name = QStringLiteral("set of Char"), .Element = &Char};
const TType BooleanSet{.Kind = TK::Set, .Name = QStringLiteral("set of Boolean"), .Element = &Boolean};
// The type of a set whose element kind is not known. Variant as its element makes Assignable and
// BinaryType accept it beside a set of any kind, and BinaryType then takes the other operand's
// type.
const TType EmptySet{.Kind = TK::Set, .Name = QStringLiteral("set"), .Element = &Variant};
} // namespace Types

// Looks a type name up in a table keyed by lower-case names, so the caller has to lower the name
// first. Several names share one type, such as longint and integer or the four floating-point
// names, and an unknown name gives nullptr.
const TType* FindStandardType(const QString& n)
{
    static const QHash<QString, const TType*> types = {
        {QStringLiteral("integer"), &Types::Integer},
        {QStringLiteral("longint"), &Types::Integer},
        {QStringLiteral("int64"), &Types::Int64},
        {QStringLiteral("cardinal"), &Types::Cardinal},
        {QStringLiteral("longword"), &Types::Cardinal},
        {QStringLiteral("word"), &Types::Word},
        {QStringLiteral("byte"), &Types::Byte},
        {QStringLiteral("smallint"), &Types::SmallInt},
        {QStringLiteral("shortint"), &Types::ShortInt},
        {QStringLiteral("double"), &Types::Double},
        {QStringLiteral("extended"), &Types::Double},
        {QStringLiteral("real"), &Types::Double},
        {QStringLiteral("single"), &Types::Double},
        {QStringLiteral("currency"), &Types::Currency},
        {QStringLiteral("boolean"), &Types::Boolean},
        {QStringLiteral("string"), &Types::String},
        {QStringLiteral("char"), &Types::Char},
        {QStringLiteral("tdatetime"), &Types::DateTime},
        {QStringLiteral("tdate"), &Types::DateTime},
        {QStringLiteral("ttime"), &Types::DateTime},
        {QStringLiteral("variant"), &Types::Variant},
        {QStringLiteral("tdataset"), &Types::Dataset},
        {QStringLiteral("tfield"), &Types::Field},
        {QStringLiteral("tstringlist"), &Types::StringList},
        {QStringLiteral("tstrings"), &Types::StringList},
    };
    return types.value(n, nullptr);
}

// Decides from static types alone whether a value may go into a variable or parameter. It is
// stricter than Convert: a Double is refused for an Integer here, though Convert would round it
// when it arrives inside a Variant.
bool Assignable(const TType* from, const TType* to)
{
    if (from->Kind == TK::Void || to->Kind == TK::Void || to->Kind == TK::Nil)
        return false;
    // A Variant on either side passes here, and the real check is left to Convert when the value
    // is known.
    if (to->Kind == TK::Variant || from->Kind == TK::Variant)
        return true;
    switch (to->Kind) {
    case TK::Integer: return from->Kind == TK::Integer;
    case TK::Double:
    case TK::Currency:
    case TK::DateTime: return from->IsNumeric();
    case TK::Boolean: return from->Kind == TK::Boolean;
    case TK::String:
    // A text of any length passes for a Char; Convert checks at run time that it has exactly one
    // character.
    case TK::Char: return from->IsText();
    case TK::Dataset:
    case TK::Field:
    case TK::StringList: return from->Kind == to->Kind || from->Kind == TK::Nil;
    case TK::Set:
        return from->Kind == TK::Set
            && (from->Element->Kind == TK::Variant || from->Element->Kind == to->Element->Kind);
    case TK::Array:
        if (from->Kind == TK::Nil)
            return to->Dynamic;
        // Dynamic arrays need only the same element kind. Static ones need the same bounds too, so
        // 1..3 cannot be assigned to 0..2 although both hold three items.
        return from->Kind == TK::Array && from->Dynamic == to->Dynamic && from->Element->Kind == to->Element->Kind
            && (to->Dynamic || (from->Low == to->Low && from->High == to->High));
    default: return false;
    }
}

// Gives the static type of a binary operation, or nullptr where the operator does not fit the
// operands. Its rules have to stay in step with Arith and Compare, which pick the kind of the
// actual result.
const TType* BinaryType(TOp op, const TType* a, const TType* b)
{
    if (a->Kind == TK::Void || b->Kind == TK::Void)
        return nullptr;
    const bool variant = a->Kind == TK::Variant || b->Kind == TK::Variant;
    if (a->Kind == TK::Set || b->Kind == TK::Set) {
        // Sets combine only with sets of the same element kind or of an unknown one, or with a
        // Variant that may turn out to hold a set. Less-than and greater-than have no meaning for
        // sets and give nullptr.
        const bool sets = a->Kind == TK::Set && b->Kind == TK::Set;
        if (sets && a->Element->Kind != TK::Variant && b->Element->Kind != TK::Variant
            && a->Element->Kind != b->Element->Kind)
            return nullptr;
        if (!sets && !variant)
            return nullptr;
        switch (op) {
        case TOp::Add:
        case TOp::Sub:
        case TOp::Mul:
            if (!sets)
                return &Types::Variant;
            return a->Element->Kind == TK::Variant ? b : a;
        case TOp::Eq:
        case TOp::Ne:
        case TOp::Le:
        case TOp::Ge: return &Types::Boolean;
        default: return nullptr;
        }
    }
    switch (op) {
    case TOp::Eq:
    case TOp::Ne:
        // Objects, arrays and nil can only be tested for equality, and only with the same kind or
        // with nil. An object beside a Variant does not enter this branch and falls through to the
        // Variant rule below.
        if ((a->IsObject() || a->Kind == TK::Nil || a->Kind == TK::Array)
            && (b->IsObject() || b->Kind == TK::Nil || b->Kind == TK::Array))
            return (a->Kind == b->Kind || a->Kind == TK::Nil || b->Kind == TK::Nil) ? &Types::Boolean : nullptr;
        [[fallthrough]];
    case TOp::Lt:
    case TOp::Le:
    case TOp::Gt:
    case TOp::Ge:
        if (variant)
            return &Types::Boolean;
        if ((a->IsNumeric() && b->IsNumeric()) || (a->IsText() && b->IsText())
            || (a->Kind == TK::Boolean && b->Kind == TK::Boolean))
            return &Types::Boolean;
        return nullptr;
    case TOp::And:
    case TOp::Or:
    case TOp::Xor:
        if (variant)
            return &Types::Variant;
        if (a->Kind == TK::Boolean && b->Kind == TK::Boolean)
            return &Types::Boolean;
        // Whole numbers combine bit by bit, so the result is a number and not a Boolean.
        if (a->Kind == TK::Integer && b->Kind == TK::Integer)
            return &Types::Int64;
        return nullptr;
    case TOp::IntDiv:
    case TOp::Mod:
        if (variant)
            return &Types::Variant;
        return (a->Kind == TK::Integer && b->Kind == TK::Integer) ? &Types::Int64 : nullptr;
    default: break;
    }
    // This comes before the Variant rule, so two texts have the fixed type String while a text
    // plus a Variant stays open until run time.
    if (op == TOp::Add && a->IsText() && b->IsText())
        return &Types::String;
    if (variant)
        return &Types::Variant;
    if (!a->IsNumeric() || !b->IsNumeric())
        return nullptr;
    // The slash gives a Double even for two whole numbers: 7 / 2 is 3.5. Whole-number division is
    // the separate IntDiv case above.
    if (op == TOp::Div)
        return &Types::Double;
    const bool dtA = a->Kind == TK::DateTime, dtB = b->Kind == TK::DateTime;
    if (dtA || dtB) {
        if (op == TOp::Add)
            return &Types::DateTime;
        // A date minus a number is a date; a date minus a date is a count of days, and so is a
        // number minus a date.
        if (op == TOp::Sub)
            return (dtA && !dtB) ? &Types::DateTime : &Types::Double;
        return &Types::Double;
    }
    // Double wins over Currency and Currency over whole numbers, the same order in which Arith
    // tests the kinds.
    if (a->Kind == TK::Double || b->Kind == TK::Double)
        return &Types::Double;
    if (a->Kind == TK::Currency || b->Kind == TK::Currency)
        return &Types::Currency;
    // Whole-number arithmetic has the type Int64 whatever the operand types, so two Byte values of
    // 200 add up to 400; the limit of 255 applies only when the result is stored in a Byte.
    return &Types::Int64;
}

// The common exit for script errors: it throws, so code after a call to it is not reached. The
// position has no source name yet; RunProgram looks that up from the source index.
void Fail(const TPos& pos, const QString& message)
{
    throw ERunError{pos, message};
}

void TRun::StepLimitExceeded() const
{
    Fail(Pos, QStringLiteral("Step limit exceeded: the script ran more than %1 steps").arg(StepLimit));
}

void TRun::MemoryExceeded(const TPos& pos) const
{
    // The limit is kept in bytes, and shifting by 20 bits turns it into megabytes: 67108864 is
    // shown as 64.
    Fail(pos, QStringLiteral("Memory limit exceeded: the script built more than %1 MB of texts, arrays and rows")
                  .arg(MemoryLimit >> 20));
}

void TRun::StackExhausted(const TPos& pos) const
{
    Fail(pos, QStringLiteral("Call depth limit exceeded: the calls nest too deeply"));
}

// Gives the lowest stack address script evaluation may reach on the calling thread. Stacks grow
// downwards here, so the value is the stack's low end plus a reserve. The value belongs to the
// calling thread and must not be handed to another one.
std::uintptr_t ScriptStackFloor()
{
    // Scripts run on the pay run's worker threads as well as on the main
    // thread, whose stacks differ in size; each thread's own is read once.
    thread_local const std::uintptr_t floor = [] {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        std::uintptr_t low = 0;
        std::size_t size = 0;
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void* addr = nullptr;
            if (pthread_attr_getstack(&attr, &addr, &size) == 0)
                low = reinterpret_cast<std::uintptr_t>(addr);
            pthread_attr_destroy(&attr);
        }
        if (low == 0 || low >= here) // unknown: assume no more than a small thread's stack below here
            return here > (std::uintptr_t(192) << 10) ? here - (std::uintptr_t(192) << 10) : here;
        // The reserve serves what runs below the last check: a host's dataset
        // call, a built-in working in Qt, and raising the error itself.
        const std::uintptr_t reserve = std::min<std::uintptr_t>(std::uintptr_t(64) << 10, size / 4);
        // The reserve is 64 KB but at most a quarter of the stack, so a small stack keeps room for
        // the script: 8 MB gives up 64 KB, 128 KB gives up only 32 KB.
        return low + reserve;
    }();
    return floor;
}

// The default for expressions that are no target for an assignment. Nodes that can be stored to
// override it together with IsAssignable.
void TExpr::Store(TRun&, TScriptValue) const
{
    Fail(Pos, QStringLiteral("Left side cannot be assigned to"));
}

TRef TExpr::Ref(TRun&) const
{
    Fail(Pos, QStringLiteral("Variable required"));
}

// ---- Conversions ----

namespace {

using K = TScriptValueKind;

constexpr int64_t kMsPerDay = TDateTime::MsPerDay;
// The limits are held in milliseconds, the unit in which dates are added and compared, so
// CheckedDateMs can test a sum directly.
constexpr int64_t kMaxDateMs = 3000000LL * kMsPerDay;
constexpr int64_t kMinDateMs = -700000LL * kMsPerDay;

[[noreturn]] void CannotConvert(const TScriptValue& v, const QString& to, const TPos& pos)
{
    Fail(pos, QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(v.KindName(), to));
}

bool IsNumber(K k)
{
    return k == K::Integer || k == K::Double || k == K::Currency || k == K::DateTime;
}

bool IsObjectKind(K k)
{
    return k == K::Dataset || k == K::Field || k == K::StringList || k == K::Array || k == K::Nil;
}

// Reduces an object value to its address, which makes equality a matter of identity. The Nil kind
// and an unset reference of any object kind all come out as nullptr and are therefore equal to
// each other.
const void* ObjectPointer(const TScriptValue& v)
{
    switch (v.Kind()) {
    case K::Dataset: return v.Get<IScriptDatasetPtr>()->get();
    case K::Field: return v.Get<IScriptFieldPtr>()->get();
    case K::StringList: return v.Get<TScriptStringListPtr>()->get();
    case K::Array: return v.Get<TScriptArrayPtr>()->get();
    default: return nullptr;
    }
}

QString OpName(TOp op)
{
    switch (op) {
    case TOp::Add: return QStringLiteral("+");
    case TOp::Sub: return QStringLiteral("-");
    case TOp::Mul: return QStringLiteral("*");
    case TOp::Div: return QStringLiteral("/");
    case TOp::IntDiv: return QStringLiteral("div");
    case TOp::Mod: return QStringLiteral("mod");
    case TOp::And: return QStringLiteral("and");
    case TOp::Or: return QStringLiteral("or");
    case TOp::Xor: return QStringLiteral("xor");
    case TOp::Eq: return QStringLiteral("=");
    case TOp::Ne: return QStringLiteral("<>");
    case TOp::Lt: return QStringLiteral("<");
    case TOp::Le: return QStringLiteral("<=");
    case TOp::Gt: return QStringLiteral(">");
    case TOp::Ge: return QStringLiteral(">=");
    case TOp::Neg: return QStringLiteral("-");
    case TOp::Not: return QStringLiteral("not");
    }
    return QString();
}

[[noreturn]] void NotApplicable(TOp op, const TScriptValue& a, const TScriptValue& b, const TPos& pos)
{
    Fail(pos, QStringLiteral("Operator '%1' not applicable to %2 and %3").arg(OpName(op), a.KindName(), b.KindName()));
}

// Stops infinities and NaN from arithmetic before they can enter a variable; Arith sends each
// Double it computes from Doubles through here.
double CheckedDouble(double v, const TPos& pos)
{
    if (!std::isfinite(v))
        Fail(pos, QStringLiteral("Floating point overflow"));
    return v;
}

// Takes 128 bits so that a sum or product is tested in full before it is narrowed to 64.
int64_t CheckedDateMs(int128_t ms, const TPos& pos)
{
    if (ms > kMaxDateMs || ms < kMinDateMs)
        Fail(pos, QStringLiteral("Date out of range"));
    return int64_t(ms);
}

// A number as milliseconds of the date-time scale (days * 86,400,000).
int128_t DateMs(const TScriptValue& v, const TPos& pos)
{
    switch (v.Kind()) {
    case K::DateTime: return v.Get<TDateTime>()->Ms();
    case K::Integer: return int128_t(*v.Get<int64_t>()) * kMsPerDay;
    // Currency counts in ten-thousandths, and 86,400,000 / 10,000 is 8640. An amount of 1.5 has
    // the raw value 15000 and gives 129,600,000 ms, which is 36 hours, with no rounding.
    case K::Currency: return int128_t(v.Get<Currency>()->Raw()) * 8640;
    case K::Double: {
        const double ms = *v.Get<double>() * double(kMsPerDay);
        // The bound keeps the value well inside the range of llround, whose result is not defined
        // for numbers that do not fit. The exact date limits are left to CheckedDateMs.
        if (!std::isfinite(ms) || std::fabs(ms) > 1e18)
            Fail(pos, QStringLiteral("Date out of range"));
        return std::llround(ms);
    }
    default: return 0;
    }
}

int64_t RoundHalfEven(double v, const TPos& pos)
{
    // The constant is 2 to the power of 63 as a double. That value itself no longer fits int64_t
    // while its negative does, hence >= on one side and < on the other. The cast below would be
    // undefined outside this range.
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18)
        Fail(pos, QStringLiteral("Integer overflow"));
    // In the default floating-point mode nearbyint takes ties to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return int64_t(std::nearbyint(v));
}

Currency CurrencyOf(const TScriptValue& v, const TPos& pos)
{
    try {
        switch (v.Kind()) {
        case K::Currency: return *v.Get<Currency>();
        case K::Integer: return Currency::FromUnits(*v.Get<int64_t>());
        case K::Double: return ScriptDoubleToExact(*v.Get<double>()).ToCurrency();
        case K::DateTime: return Exact::Ratio(v.Get<TDateTime>()->Ms(), 8640).ToCurrency();
        default: break;
        }
    } catch (const EOverflow&) {
        Fail(pos, QStringLiteral("Currency overflow"));
    }
    CannotConvert(v, QStringLiteral("Currency"), pos);
}

// Lets an unset value take part in an operation by the company it keeps: '' beside a text, 0
// beside anything else, and 0 on both sides if both are unset. It returns a reference either to
// its argument or to a static, so the argument has to outlive the result.
const TScriptValue& EmptyAs(const TScriptValue& v, const TScriptValue& other)
{
    static const TScriptValue zero(0);
    static const TScriptValue text{QString()};
    if (v.Kind() != K::Empty)
        return v;
    return other.Kind() == K::String ? text : zero;
}

} // namespace

// Reads a whole number with an optional sign and an optional hexadecimal prefix, either $ or 0x.
// '-$10' gives -16. Blanks around the text are dropped, but one after the sign or the prefix makes
// it fail. On failure out is left as it was.
bool ParseScriptInteger(QStringView text, int64_t& out)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text = text.mid(1);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    }
    if (text.isEmpty())
        return false;
    // The digits are gathered without sign in 64 unsigned bits, because the lowest int64_t has a
    // magnitude one larger than the highest value can hold.
    uint64_t magnitude = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return false;
        if (__builtin_mul_overflow(magnitude, uint64_t(base), &magnitude)
            || __builtin_add_overflow(magnitude, uint64_t(digit), &magnitude))
            return false;
    }
    // Hexadecimal texts obey the same limit and do not wrap into negative numbers:
    // '$FFFFFFFFFFFFFFFF' is refused rather than read as -1.
    const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    if (magnitude > limit)
        return false;
    // Negating while still unsigned is defined for every magnitude, also for 2 to the power of 63,
    // which becomes the lowest int64_t.
    out = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return true;
}

namespace {

// A text that a conversion reads from start to end: the work of it.
const QString& ReadText(const TScriptValue& v, const TPos& pos, TRun* run)
{
    const QString& s = *v.Get<QString>();
    // The run may be absent, as the conversion functions also serve callers without one; then
    // nothing is counted.
    if (run)
        run->Work(s.size(), pos);
    return s;
}

} // namespace

// Turns a value into a condition. An unset value is False, a number is true unless it is 0, and a
// text must read true or false in any case of letters. Null, an empty text and the fractional
// kinds are errors, not False.
bool ToBool(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::Boolean: return *v.Get<bool>();
    case K::Empty: return false;
    case K::Integer: return *v.Get<int64_t>() != 0;
    case K::String: {
        const QStringView t = QStringView(ReadText(v, pos, run)).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default: break;
    }
    CannotConvert(v, QStringLiteral("Boolean"), pos);
}

// Rounds fractions to the nearest whole number with ties to even, for each numeric kind alike, so
// 2.5 gives 2 whether it is a Double or a Currency. Texts must already be whole numbers: '2.5'
// fails. Booleans are refused, which is why TCaseStmt handles them itself.
int64_t ToInt(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::Integer: return *v.Get<int64_t>();
    case K::Empty: return 0;
    case K::Double: return RoundHalfEven(*v.Get<double>(), pos);
    case K::Currency: return Exact(*v.Get<Currency>()).ToInt64(TRoundingMode::HalfEven);
    case K::DateTime: return Exact::Ratio(v.Get<TDateTime>()->Ms(), kMsPerDay).ToInt64(TRoundingMode::HalfEven);
    case K::String: {
        int64_t n = 0;
        if (ParseScriptInteger(ReadText(v, pos, run), n))
            return n;
        break;
    }
    default: break;
    }
    CannotConvert(v, QStringLiteral("Integer"), pos);
}

double ToDouble(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::Double: return *v.Get<double>();
    case K::Integer: return double(*v.Get<int64_t>());
    case K::Currency: return ScriptCurrencyToDouble(*v.Get<Currency>());
    case K::DateTime: return ScriptDateTimeToDays(*v.Get<TDateTime>());
    case K::Empty: return 0;
    case K::String: {
        bool ok = false;
        // QStringView reads numbers in the C locale, so the decimal separator is a point wherever
        // the program runs. Qt also accepts words such as inf and nan, which the test for a finite
        // result turns away.
        const double d = QStringView(ReadText(v, pos, run)).trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
        break;
    }
    default: break;
    }
    CannotConvert(v, QStringLiteral("Double"), pos);
}

// Gives the text of simple values. Null, sets, arrays and objects have no text and raise an error;
// a field that is Null has to be handled before coming here, as ReadField does.
QString ToStr(const TScriptValue& v, const TPos& pos)
{
    switch (v.Kind()) {
    case K::String: return *v.Get<QString>();
    case K::Empty:
    case K::Boolean:
    case K::Integer:
    case K::Double:
    case K::Currency:
    case K::DateTime: return v.AsString();
    default: break;
    }
    CannotConvert(v, QStringLiteral("String"), pos);
}

TDateTime ToDateTime(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::DateTime: return *v.Get<TDateTime>();
    case K::Empty: return TDateTime();
    case K::Integer:
    case K::Currency:
    case K::Double: return TDateTime::FromMs(CheckedDateMs(DateMs(v, pos), pos));
    case K::String:
        try {
            return TDateTime::Parse(ReadText(v, pos, run));
        } catch (const Exception& e) {
            // The parser's exception knows nothing of the script, so its message is raised again
            // with the script position.
            Fail(pos, e.Message());
        }
    default: break;
    }
    CannotConvert(v, QStringLiteral("TDateTime"), pos);
}

// Maps a value to the number it has in sets: False and True to 0 and 1, a single character to its
// code, such as 65 for 'A'. A text of another length gives nullopt and no error, so TInExpr can
// answer False while TSetCtorExpr fails. Fractional numbers and dates are not ordinals.
std::optional<int64_t> OrdinalOf(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::Integer: return *v.Get<int64_t>();
    case K::Boolean: return *v.Get<bool>() ? 1 : 0;
    case K::Empty: return 0;
    case K::String: {
        const QString& s = *v.Get<QString>();
        if (s.size() != 1)
            return std::nullopt;
        return int64_t(s[0].unicode());
    }
    default: break;
    }
    Fail(pos, QStringLiteral("Ordinal type required, not %1").arg(v.KindName()));
}

// Gives the value a variable holds before its first assignment. Object references start as null
// pointers that still carry their own kind, so code using them has to test the pointer as well as
// the kind. A Variant starts as Empty.
TScriptValue DefaultValue(const TType* t)
{
    switch (t->Kind) {
    case TK::Integer: return TScriptValue(0);
    case TK::Double: return TScriptValue::FromDouble(0);
    case TK::Currency: return TScriptValue(Currency());
    case TK::Boolean: return TScriptValue(false);
    case TK::String:
    case TK::Char: return TScriptValue(QString());
    case TK::DateTime: return TScriptValue(TDateTime());
    case TK::Dataset: return TScriptValue(IScriptDatasetPtr());
    case TK::Field: return TScriptValue(IScriptFieldPtr());
    case TK::StringList: return TScriptValue(TScriptStringListPtr());
    case TK::Array: {
        // A dynamic array starts as nil and has no items; a static one has no nil state, so its
        // whole storage is built here, for example three items for 1..3.
        if (t->Dynamic)
            return TScriptValue(TScriptArrayPtr());
        auto a = std::make_shared<TScriptArray>();
        a->Low = t->Low;
        a->Items.assign(size_t(t->High - t->Low + 1), DefaultValue(t->Element));
        return TScriptValue(a);
    }
    case TK::Nil: return TScriptValue::Nil();
    case TK::Set: {
        // One empty set serves all unset set variables. Changing a set in place through this
        // pointer would change every one of them, so set operations build a new set.
        static const TScriptSetPtr empty = std::make_shared<TScriptSet>();
        return TScriptValue(empty);
    }
    default: return TScriptValue();
    }
}

// Makes a value fit the type of its new holder, or raises an error at pos. Assignments, value
// parameters, loop counters and the initial globals all pass through here, so the limits of the
// types are enforced in this one place. A null run only means that the work is not counted.
TScriptValue Convert(const TScriptValue& v, const TType* t, const TPos& pos, TRun* run)
{
    switch (t->Kind) {
    case TK::Variant: return v;
    case TK::Integer: {
        const int64_t n = ToInt(v, pos, run);
        // Arithmetic runs in 64 bits, so this is where a narrow type shows its limits: 300 for a
        // Byte fails and does not wrap to 44.
        if (n < t->Lo || n > t->Hi)
            Fail(pos, QStringLiteral("Value %1 out of range for %2").arg(n).arg(t->Name));
        return TScriptValue(n);
    }
    case TK::Double:
        if (v.Kind() == K::Double)
            return v;
        return TScriptValue::FromDouble(ToDouble(v, pos, run));
    case TK::Currency:
        if (v.Kind() == K::Currency)
            return v;
        if (v.Kind() == K::Empty)
            return TScriptValue(Currency());
        if (v.Kind() == K::String) {
            // A text goes to Currency by way of an exact decimal and not a Double, so '0.1'
            // arrives without a binary rounding error.
            Exact e;
            if (!Exact::TryParse(QStringView(ReadText(v, pos, run)).trimmed(), e))
                CannotConvert(v, t->Name, pos);
            try {
                return TScriptValue(e.ToCurrency());
            } catch (const EOverflow&) {
                Fail(pos, QStringLiteral("Currency overflow"));
            }
        }
        return TScriptValue(CurrencyOf(v, pos));
    case TK::Boolean: return TScriptValue(ToBool(v, pos, run));
    case TK::String: return TScriptValue(ToStr(v, pos));
    case TK::Char: {
        QString s = ToStr(v, pos);
        if (s.size() != 1)
            Fail(pos, QStringLiteral("Incompatible types: 'Char' and 'string'"));
        return TScriptValue(std::move(s));
    }
    case TK::DateTime:
        if (v.Kind() == K::DateTime)
            return v;
        return TScriptValue(ToDateTime(v, pos, run));
    case TK::Set:
        if (v.Kind() == K::Set)
            return v;
        if (v.Kind() == K::Empty)
            return DefaultValue(t);
        break;
    case TK::Dataset:
        if (v.Kind() == K::Dataset)
            return v;
        // The Nil kind becomes a null pointer of the declared kind, so a typed variable keeps its
        // kind and later checks see a Dataset that is not set. Fields, lists and dynamic arrays
        // below are treated alike.
        if (v.Kind() == K::Nil)
            return TScriptValue(IScriptDatasetPtr());
        break;
    case TK::Field:
        if (v.Kind() == K::Field)
            return v;
        if (v.Kind() == K::Nil)
            return TScriptValue(IScriptFieldPtr());
        break;
    case TK::StringList:
        if (v.Kind() == K::StringList)
            return v;
        if (v.Kind() == K::Nil)
            return TScriptValue(TScriptStringListPtr());
        break;
    case TK::Array:
        if (v.Kind() == K::Nil && t->Dynamic)
            return TScriptValue(TScriptArrayPtr());
        if (v.Kind() == K::Array) {
            const TScriptArrayPtr& a = *v.Get<TScriptArrayPtr>();
            // Dynamic arrays are shared: after A := B a change to an item through A is seen
            // through B. Strings lists and datasets above are shared in the same manner.
            if (t->Dynamic || !a)
                return v;
            // Static arrays are values: a copy for the new holder.
            if (run)
                run->Work(int64_t(a->Items.size()), pos);
            return TScriptValue(std::make_shared<TScriptArray>(*a));
        }
        break;
    default: break;
    }
    CannotConvert(v, t->Name, pos);
}

// ---- Operators ----

TScriptValue Unary(TOp op, const TScriptValue& a, const TPos& pos)
{
    switch (a.Kind()) {
    case K::Empty:
        if (op == TOp::Neg)
            return TScriptValue(0);
        break;
    case K::Boolean:
        if (op == TOp::Not)
            return TScriptValue(!*a.Get<bool>());
        break;
    case K::Integer: {
        const int64_t n = *a.Get<int64_t>();
        if (op == TOp::Not)
            return TScriptValue(int64_t(~n));
        // The lowest int64_t has no positive counterpart, and negating it in C++ is undefined.
        if (n == std::numeric_limits<int64_t>::min())
            Fail(pos, QStringLiteral("Integer overflow"));
        return TScriptValue(-n);
    }
    case K::Double:
        if (op == TOp::Neg)
            return TScriptValue::FromDouble(-*a.Get<double>());
        break;
    case K::Currency:
        if (op == TOp::Neg) {
            try {
                return TScriptValue(-*a.Get<Currency>());
            } catch (const EOverflow&) {
                Fail(pos, QStringLiteral("Currency overflow"));
            }
        }
        break;
    case K::DateTime:
        // A negated date is no date, so the result is a plain number of days.
        if (op == TOp::Neg)
            return TScriptValue::FromDouble(-ScriptDateTimeToDays(*a.Get<TDateTime>()));
        break;
    case K::Null: Fail(pos, QStringLiteral("Invalid use of Null"));
    default: break;
    }
    Fail(pos, QStringLiteral("Operator '%1' not applicable to %2").arg(OpName(op), a.KindName()));
}

// Computes a binary operation on two values that are already evaluated. The kinds are sorted out
// step by step: logic, sets, texts, whole-number division, the slash, and then the number kinds in
// the order date, Double, Currency, whole number. Each step returns or fails, so the later ones
// can rely on what is left.
TScriptValue Arith(TOp op, const TScriptValue& a0, const TScriptValue& b0, const TPos& pos, TRun* run)
{
    if (a0.IsNull() || b0.IsNull())
        Fail(pos, QStringLiteral("Invalid use of Null"));
    // The unset operands are replaced after the test for Null: Empty stands for a starting value
    // such as 0 or '', while Null is an error in any arithmetic.
    const TScriptValue& a = EmptyAs(a0, b0);
    const TScriptValue& b = EmptyAs(b0, a0);
    const K ka = a.Kind(), kb = b.Kind();

    if (op == TOp::And || op == TOp::Or || op == TOp::Xor) {
        if (ka == K::Boolean && kb == K::Boolean) {
            const bool x = *a.Get<bool>(), y = *b.Get<bool>();
            return TScriptValue(op == TOp::And ? (x && y) : op == TOp::Or ? (x || y) : (x != y));
        }
        if (ka == K::Integer && kb == K::Integer) {
            const int64_t x = *a.Get<int64_t>(), y = *b.Get<int64_t>();
            return TScriptValue(int64_t(op == TOp::And ? (x & y) : op == TOp::Or ? (x | y) : (x ^ y)));
        }
        NotApplicable(op, a, b, pos);
    }
    if (ka == K::Set || kb == K::Set) {
        if (ka != kb || (op != TOp::Add && op != TOp::Sub && op != TOp::Mul))
            NotApplicable(op, a, b, pos);
        const TScriptSet& x = **a.Get<TScriptSetPtr>();
        const TScriptSet& y = **b.Get<TScriptSetPtr>();
        // The work is known from the operands and counted before it is done; the memory can only
        // be charged once the size of the result is known.
        if (run)
            run->Work(int64_t(x.Ranges.size() + y.Ranges.size()), pos);
        TScriptSetPtr r = op == TOp::Add ? TScriptSet::Union(x, y)
            : op == TOp::Sub             ? TScriptSet::Difference(x, y)
                                         : TScriptSet::Intersection(x, y);
        if (run)
            run->Charge(int64_t(sizeof(TScriptSet::TRange) * r->Ranges.size()), pos);
        return TScriptValue(std::move(r));
    }
    if (ka == K::String || kb == K::String) {
        if (op != TOp::Add || ka != kb)
            NotApplicable(op, a, b, pos);
        const QString& x = *a.Get<QString>();
        const QString& y = *b.Get<QString>();
        if (run) {
            // The charge comes before the joining, so a text too large for the memory limit is not
            // built at all. A QString takes two bytes per character: 'abc' + 'de' costs 10.
            run->Charge(2 * (int64_t(x.size()) + y.size()), pos);
            run->Work(int64_t(x.size()) + y.size(), pos);
        }
        return TScriptValue(x + y);
    }
    if (!IsNumber(ka) || !IsNumber(kb))
        NotApplicable(op, a, b, pos);

    if (op == TOp::IntDiv || op == TOp::Mod) {
        if (ka != K::Integer || kb != K::Integer)
            NotApplicable(op, a, b, pos);
        const int64_t x = *a.Get<int64_t>(), y = *b.Get<int64_t>();
        if (y == 0)
            Fail(pos, QStringLiteral("Division by zero"));
        // The lowest int64_t divided by -1 does not fit, and in C++ both the quotient and the
        // remainder are undefined for this pair.
        if (x == std::numeric_limits<int64_t>::min() && y == -1)
            Fail(pos, QStringLiteral("Integer overflow"));
        // Division cuts towards zero: -7 div 2 is -3 and -7 mod 2 is -1.
        return TScriptValue(op == TOp::IntDiv ? x / y : x % y); // C++ keeps the dividend's sign, as Pascal does
    }
    if (op == TOp::Div) {
        const double y = ToDouble(b, pos, run);
        if (y == 0)
            Fail(pos, QStringLiteral("Division by zero"));
        return TScriptValue::FromDouble(CheckedDouble(ToDouble(a, pos, run) / y, pos));
    }
    // From here on only Add, Sub and Mul are left. Dates are added and subtracted in whole
    // milliseconds, so a date plus 1.5 is exactly 36 hours later.
    if (ka == K::DateTime || kb == K::DateTime) {
        switch (op) {
        case TOp::Add: return TScriptValue(TDateTime::FromMs(CheckedDateMs(DateMs(a, pos) + DateMs(b, pos), pos)));
        case TOp::Sub:
            // The distance between two dates is a number of days: noon minus midnight of the same
            // day gives 0.5.
            if (ka == K::DateTime && kb == K::DateTime)
                return TScriptValue::FromDouble(double(DateMs(a, pos) - DateMs(b, pos)) / double(kMsPerDay));
            if (ka == K::DateTime)
                return TScriptValue(TDateTime::FromMs(CheckedDateMs(DateMs(a, pos) - DateMs(b, pos), pos)));
            return TScriptValue::FromDouble(CheckedDouble(ToDouble(a, pos, run) - ToDouble(b, pos, run), pos));
        default: return TScriptValue::FromDouble(CheckedDouble(ToDouble(a, pos, run) * ToDouble(b, pos, run), pos));
        }
    }
    if (ka == K::Double || kb == K::Double) {
        const double x = ToDouble(a, pos, run), y = ToDouble(b, pos, run);
        const double r = op == TOp::Add ? x + y : op == TOp::Sub ? x - y : x * y;
        return TScriptValue::FromDouble(CheckedDouble(r, pos));
    }
    if (ka == K::Currency || kb == K::Currency) {
        try {
            if (op == TOp::Mul) {
                // A whole-number factor multiplies the amount directly, with nothing to round.
                // Only a product of two amounts has more than four decimals and needs rounding:
                // 0.0150 * 0.0150 is 0.000225 and becomes 0.0002.
                if (ka == K::Integer)
                    return TScriptValue(*b.Get<Currency>() * *a.Get<int64_t>());
                if (kb == K::Integer)
                    return TScriptValue(*a.Get<Currency>() * *b.Get<int64_t>());
                // A product of two amounts, to the nearest ten-thousandth.
                return TScriptValue((*a.Get<Currency>() * *b.Get<Currency>()).ToCurrency());
            }
            // If both were whole numbers this branch would not be reached, so the operand that is
            // not Integer is known to be Currency.
            const Currency x = ka == K::Integer ? Currency::FromUnits(*a.Get<int64_t>()) : *a.Get<Currency>();
            const Currency y = kb == K::Integer ? Currency::FromUnits(*b.Get<int64_t>()) : *b.Get<Currency>();
            return TScriptValue(op == TOp::Add ? x + y : x - y);
        } catch (const EOverflow&) {
            Fail(pos, QStringLiteral("Currency overflow"));
        }
    }
    const int64_t x = *a.Get<int64_t>(), y = *b.Get<int64_t>();
    int64_t r = 0;
    // The built-ins report overflow in place of the undefined behaviour of signed C++ arithmetic,
    // so a sum that is too large ends the script and does not wrap.
    const bool overflow = op == TOp::Add ? __builtin_add_overflow(x, y, &r)
        : op == TOp::Sub                 ? __builtin_sub_overflow(x, y, &r)
                                         : __builtin_mul_overflow(x, y, &r);
    if (overflow)
        Fail(pos, QStringLiteral("Integer overflow"));
    return TScriptValue(r);
}

// Compares two values by reducing most kinds to a sign c, which the operator then reads. Null,
// objects and sets have no order of that sort and are answered before it.
bool Compare(TOp op, const TScriptValue& a0, const TScriptValue& b0, const TPos& pos, TRun* run)
{
    // Null equals only Null, so Null = 0 is False and Null <> 0 is True. Asking which is larger is
    // an error.
    if (a0.IsNull() || b0.IsNull()) {
        if (op != TOp::Eq && op != TOp::Ne)
            Fail(pos, QStringLiteral("Invalid use of Null"));
        const bool same = a0.IsNull() && b0.IsNull();
        return op == TOp::Eq ? same : !same;
    }
    if (IsObjectKind(a0.Kind()) || IsObjectKind(b0.Kind())) {
        if ((op != TOp::Eq && op != TOp::Ne) || !(IsObjectKind(a0.Kind()) && IsObjectKind(b0.Kind())))
            NotApplicable(op, a0, b0, pos);
        const bool same = ObjectPointer(a0) == ObjectPointer(b0);
        return op == TOp::Eq ? same : !same;
    }
    if (a0.Kind() == K::Set || b0.Kind() == K::Set) {
        if (a0.Kind() != b0.Kind() || op == TOp::Lt || op == TOp::Gt)
            NotApplicable(op, a0, b0, pos);
        const TScriptSet& x = **a0.Get<TScriptSetPtr>();
        const TScriptSet& y = **b0.Get<TScriptSetPtr>();
        if (run)
            run->Work(int64_t(x.Ranges.size() + y.Ranges.size()), pos);
        // For sets, <= asks whether the left is contained in the right, and >= the reverse, which
        // is why the last case swaps the operands.
        switch (op) {
        case TOp::Eq: return x.Ranges == y.Ranges;
        case TOp::Ne: return x.Ranges != y.Ranges;
        case TOp::Le: return x.IsSubsetOf(y);
        default: return y.IsSubsetOf(x);
        }
    }
    const TScriptValue& a = EmptyAs(a0, b0);
    const TScriptValue& b = EmptyAs(b0, a0);
    const K ka = a.Kind(), kb = b.Kind();
    int c = 0;
    if (ka == K::String || kb == K::String) {
        if (ka != kb)
            NotApplicable(op, a, b, pos);
        if (run)
            run->Work(std::min(a.Get<QString>()->size(), b.Get<QString>()->size()), pos);
        // Without a locale QString::compare goes by character codes, so 'Z' comes before 'a'. A
        // comparison stops at the end of the shorter text at the latest, and that is the work
        // counted above.
        c = QString::compare(*a.Get<QString>(), *b.Get<QString>(), Qt::CaseSensitive);
    } else if (ka == K::Boolean || kb == K::Boolean) {
        if (ka != kb)
            NotApplicable(op, a, b, pos);
        c = int(*a.Get<bool>()) - int(*b.Get<bool>());
    } else if (!IsNumber(ka) || !IsNumber(kb)) {
        NotApplicable(op, a, b, pos);
    } else if (ka == K::DateTime || kb == K::DateTime) {
        // Next to a date the other number is first brought to milliseconds, so differences smaller
        // than that are not seen.
        const int128_t x = DateMs(a, pos), y = DateMs(b, pos);
        c = x < y ? -1 : (x > y ? 1 : 0);
    } else if (ka == K::Double || kb == K::Double) {
        const double x = ToDouble(a, pos, run), y = ToDouble(b, pos, run);
        c = x < y ? -1 : (x > y ? 1 : 0);
    } else if (ka == K::Currency || kb == K::Currency) {
        auto raw = [](const TScriptValue& v) {
            // Both sides are scaled to ten-thousandths in 128 bits, where no int64_t can overflow:
            // 3 against 2.9999 compares 30000 with 29999. Doubles would lose digits of large
            // amounts.
            return v.Kind() == K::Currency ? int128_t(v.Get<Currency>()->Raw())
                                           : int128_t(*v.Get<int64_t>()) * Currency::Scale;
        };
        const int128_t x = raw(a), y = raw(b);
        c = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        const int64_t x = *a.Get<int64_t>(), y = *b.Get<int64_t>();
        c = x < y ? -1 : (x > y ? 1 : 0);
    }
    switch (op) {
    case TOp::Eq: return c == 0;
    case TOp::Ne: return c != 0;
    case TOp::Lt: return c < 0;
    case TOp::Le: return c <= 0;
    case TOp::Gt: return c > 0;
    default: return c >= 0;
    }
}

TScriptValue TUnaryExpr::Eval(TRun& r) const
{
    // Nested operands mean nested C++ calls, so the stack is checked before going down a level. A
    // very long or deeply bracketed expression then ends in a script error and not in a crash of
    // the process.
    r.CheckStack(Pos);
    return Unary(Op, A->Eval(r), Pos);
}

TScriptValue TBinaryExpr::Eval(TRun& r) const
{
    r.CheckStack(Pos);
    // The left operand gets its own statement because C++ does not fix the order in which call
    // arguments are evaluated. The script's side effects need left before right.
    TScriptValue a = A->Eval(r);
    if (Op == TOp::And || Op == TOp::Or) {
        // Only a Boolean on the left can settle the result early, so in (x <> 0) and (10 div x >
        // 1) the division is not run for x = 0. Whole numbers need both sides for their bits, and
        // a Variant shows its kind only now.
        if (const bool* x = a.Get<bool>()) {
            if (Op == TOp::And && !*x)
                return TScriptValue(false);
            if (Op == TOp::Or && *x)
                return TScriptValue(true);
        }
    }
    return Arith(Op, a, B->Eval(r), Pos, &r);
}

TScriptValue TCompareExpr::Eval(TRun& r) const
{
    r.CheckStack(Pos);
    TScriptValue a = A->Eval(r);
    return TScriptValue(Compare(Op, a, B->Eval(r), Pos, &r));
}

TScriptValue TInExpr::Eval(TRun& r) const
{
    r.CheckStack(Pos);
    const TScriptValue element = Element->Eval(r);
    const TScriptValue set = Set->Eval(r);
    const TScriptSetPtr* s = set.Get<TScriptSetPtr>();
    if (!s)
        Fail(Set->Pos, QStringLiteral("Set expected, not %1").arg(set.KindName()));
    const std::optional<int64_t> v = OrdinalOf(element, Element->Pos, &r);
    // A missing ordinal means a text of other than one character, and the answer is then False.
    return TScriptValue(v && (*s)->Contains(*v));
}

// Evaluates the items from left to right into ranges and lets FromRanges sort and join them. A
// single element becomes a range with equal ends, as in 5..5, so its expression runs only once.
TScriptValue TSetCtorExpr::Eval(TRun& r) const
{
    r.CheckStack(Pos);
    std::vector<TScriptSet::TRange> ranges;
    ranges.reserve(Items.size());
    for (const TItem& item : Items) {
        const auto lo = OrdinalOf(item.Lo->Eval(r), item.Lo->Pos, &r);
        const auto hi = item.Hi ? OrdinalOf(item.Hi->Eval(r), item.Hi->Pos, &r) : lo;
        if (!lo || !hi)
            Fail(item.Lo->Pos, QStringLiteral("A set element must be a single character"));
        ranges.emplace_back(*lo, *hi);
    }
    r.Work(int64_t(ranges.size()), Pos);
    r.Charge(int64_t(sizeof(TScriptSet::TRange) * ranges.size()), Pos);
    return TScriptValue(TScriptSet::FromRanges(std::move(ranges)));
}

// ---- Calls ----

TScriptValue TCallExpr::Eval(TRun& r) const
{
    const TRoutine& f = *Routine;
    if (r.Depth >= r.MaxDepth)
        Fail(Pos, QStringLiteral("Call depth limit exceeded: more than %1 nested calls").arg(r.MaxDepth));
    // Deep nesting inside deep recursion must not exhaust the thread's stack.
    r.CheckStack(Pos);
    r.Work(f.FrameElements, Pos);
    std::vector<TScriptValue> locals;
    // Slots are filled once and the vector does not grow afterwards. That matters because r.Locals
    // and references passed on to further calls point straight into its storage.
    locals.reserve(f.LocalTypes.size());
    for (const TType* t : f.LocalTypes)
        locals.push_back(DefaultValue(t));
    std::vector<TRef> refs(size_t(f.RefCount));
    for (size_t i = 0; i < f.Params.size(); ++i) {
        const TParam& p = f.Params[i];
        // A parameter by reference gets the address of the caller's variable and no conversion, so
        // the routine works on the original. The reference slots are numbered separately from the
        // local ones.
        if (p.ByRef())
            refs[size_t(p.Slot)] = Args[i]->Ref(r);
        else
            locals[size_t(p.Slot)] = Convert(Args[i]->Eval(r), p.Type, Args[i]->Pos, &r);
    }
    r.Charge(f.FrameBytes, Pos);

    // Restores the caller's frame on every way out, also when an error passes through. It is
    // declared after the two vectors and so is destroyed before them, which means r does not point
    // at freed storage. The bytes charged for the frame are returned to the budget.
    struct TFrameGuard {
        TRun& R;
        TScriptValue* Locals;
        TRef* Refs;
        int64_t Bytes;
        ~TFrameGuard()
        {
            R.Locals = Locals;
            R.Refs = Refs;
            --R.Depth;
            R.Memory += Bytes;
        }
    } guard{r, r.Locals, r.Refs, f.FrameBytes};
    r.Locals = locals.data();
    r.Refs = refs.data();
    ++r.Depth;
    // The flow the body returns is dropped here: an Exit has done its job once the body is left,
    // and the caller goes on with its next step.
    f.Body->Exec(r);
    // The result slot is moved out before the locals are destroyed. A procedure gives an Empty
    // value.
    return f.Result ? std::move(locals[size_t(f.ResultSlot)]) : TScriptValue();
}

TScriptValue TArrayCtorExpr::Eval(TRun& r) const
{
    r.CheckStack(Pos);
    auto a = std::make_shared<TScriptArray>();
    a->Items.reserve(Items.size());
    for (const auto& e : Items)
        a->Items.push_back(e->Eval(r));
    return TScriptValue(a);
}

// ---- Arrays and text ----

TScriptValue* TIndexExpr::Element(TRun& r, TScriptArrayPtr& keep) const
{
    const TScriptValue base = Base->Eval(r);
    const TScriptArrayPtr* a = base.Get<TScriptArrayPtr>();
    if (!a)
        Fail(Pos, QStringLiteral("Array expected"));
    // The index is evaluated before the bounds are looked at, because it may call a routine that
    // changes the array.
    const int64_t i = ToInt(Index->Eval(r), Index->Pos, &r);
    if (!*a)
        Fail(Index->Pos, QStringLiteral("Index %1 out of range (the array is empty)").arg(i));
    const TScriptArray& arr = **a;
    // Arrays may start at any number, and k is the distance from that start. With Low = 1 and
    // three items, index 3 gives k = 2, and index 4 gives 3 and fails with the range 1..3.
    const int64_t k = i - arr.Low;
    if (k < 0 || k >= int64_t(arr.Items.size()))
        Fail(Index->Pos, QStringLiteral("Index %1 out of range %2..%3")
                             .arg(i)
                             .arg(arr.Low)
                             .arg(arr.Low + int64_t(arr.Items.size()) - 1));
    keep = *a;
    return &keep->Items[size_t(k)];
}

TScriptValue TIndexExpr::Eval(TRun& r) const
{
    TScriptArrayPtr keep;
    return *Element(r, keep);
}

void TIndexExpr::Store(TRun& r, TScriptValue v) const
{
    TScriptArrayPtr keep;
    *Element(r, keep) = std::move(v);
}

TRef TIndexExpr::Ref(TRun& r) const
{
    TRef ref;
    // The reference takes the array along in Keep, so the item stays valid for the whole call even
    // if the variable is given another array meanwhile.
    ref.Slot = Element(r, ref.Keep);
    return ref;
}

TScriptValue TCharIndexExpr::Eval(TRun& r) const
{
    const QString s = ToStr(Base->Eval(r), Base->Pos);
    const int64_t i = ToInt(Index->Eval(r), Index->Pos, &r);
    // Positions count from 1, so an empty text has no valid index: in 'abc' position 3 reads
    // offset 2.
    if (i < 1 || i > s.size())
        Fail(Index->Pos, QStringLiteral("Index %1 out of range 1..%2").arg(i).arg(s.size()));
    return TScriptValue(QString(s[qsizetype(i - 1)]));
}

// ---- Host datasets and fields ----

namespace {

// Checks the object behind a value before use; another kind and an unset reference give the same
// error. The reference returned is kept alive only by the value, so callers hold that value in a
// local of their own while they use it. The two functions below work alike.
IScriptDataset& DatasetOf(const TScriptValue& v, const TPos& pos)
{
    const IScriptDatasetPtr* p = v.Get<IScriptDatasetPtr>();
    if (!p || !*p)
        Fail(pos, QStringLiteral("Nil object reference"));
    return **p;
}

IScriptField& FieldOf(const TScriptValue& v, const TPos& pos)
{
    const IScriptFieldPtr* p = v.Get<IScriptFieldPtr>();
    if (!p || !*p)
        Fail(pos, QStringLiteral("Nil object reference"));
    return **p;
}

TScriptStringList& ListOf(const TScriptValue& v, const TPos& pos)
{
    const TScriptStringListPtr* p = v.Get<TScriptStringListPtr>();
    if (!p || !*p)
        Fail(pos, QStringLiteral("Nil object reference"));
    return **p;
}

// A host's failure becomes the script's, at the place that called the host.
template <class F>
auto HostCall(const TPos& pos, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Exception& e) {
        Fail(pos, e.Message());
    }
}

TScriptValue FromVariant(const TVariant& v)
{
    switch (v.GetKind()) {
    case TVariant::Kind::Null: return TScriptValue::Null();
    case TVariant::Kind::Boolean: return TScriptValue(*v.Get<bool>());
    // The narrower whole numbers are widened, so scripts deal with one integer kind only.
    case TVariant::Kind::Integer: return TScriptValue(int64_t(*v.Get<int32_t>()));
    case TVariant::Kind::Int64: return TScriptValue(*v.Get<int64_t>());
    case TVariant::Kind::Currency: return TScriptValue(*v.Get<Currency>());
    case TVariant::Kind::Bcd: return TScriptValue::FromBcd(*v.Get<TBcd>());
    case TVariant::Kind::DateTime: return TScriptValue(*v.Get<TDateTime>());
    case TVariant::Kind::String: return TScriptValue(*v.Get<QString>());
    // Binary content reaches the script as text read from UTF-8, the reverse of what ToFieldValue
    // does for a Blob field.
    case TVariant::Kind::Bytes: return TScriptValue(QString::fromUtf8(*v.Get<QByteArray>()));
    }
    return TScriptValue();
}

// A script value in the kind of a field's type.
TVariant ToFieldValue(const TScriptValue& v, TScriptFieldType type, const TPos& pos, TRun& r)
{
    // Both Null and an unset value are stored as Null; a script cannot write an unset value as 0
    // or '' this way.
    if (v.IsNull() || v.IsEmpty())
        return TVariant();
    switch (type) {
    case TScriptFieldType::String: return TVariant(ToStr(v, pos));
    case TScriptFieldType::Integer:
    case TScriptFieldType::Int64:
        // ToInt by itself would turn a date into its day number, so dates are refused here first.
        if (v.Kind() == K::DateTime || v.Kind() == K::Boolean)
            CannotConvert(v, QStringLiteral("Integer"), pos);
        return TVariant(ToInt(v, pos, &r));
    case TScriptFieldType::Boolean: return TVariant(ToBool(v, pos, &r));
    case TScriptFieldType::Currency: return TVariant(*Convert(v, &Types::Currency, pos, &r).Get<Currency>());
    case TScriptFieldType::Bcd:
        switch (v.Kind()) {
        case K::Integer: return TVariant(TBcd(*v.Get<int64_t>()));
        case K::Currency: return TVariant(TBcd::FromCurrency(*v.Get<Currency>()));
        case K::Double:
        // Doubles and texts go through an exact decimal. This may fail on a text that is no
        // number, and HostCall gives that failure the script's position.
        case K::String: return HostCall(pos, [&] { return TVariant(TBcd::Parse(v.AsExact().ToString())); });
        default: CannotConvert(v, QStringLiteral("Decimal"), pos);
        }
    case TScriptFieldType::Date:
    case TScriptFieldType::DateTime: return TVariant(ToDateTime(v, pos, &r));
    case TScriptFieldType::Blob: return TVariant(ToStr(v, pos).toUtf8());
    }
    return TVariant();
}

TScriptValue ReadField(IScriptField& f, TFieldProp prop, const TPos& pos, TRun& r)
{
    // The index and the name belong to the field and not to the row, so they are answered without
    // reading a value.
    if (prop == TFieldProp::Index)
        return TScriptValue(f.GetIndex());
    if (prop == TFieldProp::FieldName)
        return TScriptValue(f.GetFieldName());
    const TVariant v = f.GetValue();
    if (prop == TFieldProp::IsNull)
        return TScriptValue(v.IsNull());
    const TScriptValue s = FromVariant(v);
    const TScriptFieldType type = f.GetDataType();
    switch (prop) {
    // Value is the only reading that passes Null on to the script. The typed properties below turn
    // it into '', 0, False or the default date.
    case TFieldProp::Value: return s;
    case TFieldProp::AsString:
        if (v.IsNull())
            return TScriptValue(QString());
        if (type == TScriptFieldType::Date)
            return TScriptValue(ScriptDateTimeToStr(v.AsDateTime().DateOnly()));
        return TScriptValue(ToStr(s, pos));
    case TFieldProp::AsInteger:
        if (v.IsNull())
            return TScriptValue(0);
        if (s.Kind() == K::DateTime || s.Kind() == K::Boolean)
            CannotConvert(s, QStringLiteral("Integer"), pos);
        if (v.GetKind() == TVariant::Kind::Bcd) // exact decimals are cut, as the platform's decimal fields do
            return TScriptValue(v.Get<TBcd>()->ToExact().ToInt64(TRoundingMode::TowardZero));
        return TScriptValue(ToInt(s, pos, &r));
    case TFieldProp::AsFloat:
        if (v.IsNull())
            return TScriptValue::FromDouble(0);
        if (s.Kind() == K::Boolean)
            CannotConvert(s, QStringLiteral("Double"), pos);
        if (v.GetKind() == TVariant::Kind::Bcd)
            return TScriptValue::FromDouble(ScriptExactToDouble(v.Get<TBcd>()->ToExact()));
        return TScriptValue::FromDouble(ToDouble(s, pos, &r));
    case TFieldProp::AsCurrency:
        if (v.IsNull())
            return TScriptValue(Currency());
        if (v.GetKind() == TVariant::Kind::Bcd)
            return HostCall(pos, [&] { return TScriptValue(v.Get<TBcd>()->ToCurrency()); });
        return Convert(s, &Types::Currency, pos, &r);
    case TFieldProp::AsBoolean:
        if (v.IsNull())
            return TScriptValue(false);
        return TScriptValue(ToBool(s, pos, &r));
    case TFieldProp::AsDateTime:
        if (v.IsNull())
            return TScriptValue(TDateTime());
        // ToDateTime would accept numbers as days, but this property takes only dates and texts.
        if (s.Kind() != K::DateTime && s.Kind() != K::String)
            CannotConvert(s, QStringLiteral("TDateTime"), pos);
        return TScriptValue(ToDateTime(s, pos, &r));
    default: return s;
    }
}

} // namespace

// Evaluates the object once, keeps it in a local for the whole operation, and then carries out the
// call. Operations without a result give an Empty value.
TScriptValue TDatasetExpr::Eval(TRun& r) const
{
    const TScriptValue object = Object->Eval(r);
    IScriptDataset& ds = DatasetOf(object, Object->Pos);
    switch (Op) {
    case TDatasetOp::FindField:
    case TDatasetOp::FieldByName: {
        const QString name = ToStr(Arg->Eval(r), Arg->Pos);
        IScriptFieldPtr f = HostCall(Pos, [&] { return ds.FindField(name); });
        // The two lookups differ only here: FindField returns an unset field that the script can
        // compare with nil, FieldByName raises an error.
        if (!f && Op == TDatasetOp::FieldByName)
            Fail(Pos, QStringLiteral("Field '%1' not found").arg(name));
        return TScriptValue(f);
    }
    case TDatasetOp::Fields: {
        const int64_t i = ToInt(Arg->Eval(r), Arg->Pos, &r);
        return HostCall(Pos, [&] {
            // The index is checked in 64 bits before it is narrowed to int; otherwise a huge index
            // could wrap to a valid one.
            if (i < 0 || i >= ds.FieldCount())
                Fail(Arg->Pos, QStringLiteral("Field index %1 out of range").arg(i));
            return TScriptValue(ds.Field(int(i)));
        });
    }
    default: break;
    }
    if (Op == TDatasetOp::Append || Op == TDatasetOp::Insert) // the row a script adds is memory it makes
        r.Charge(HostCall(Pos, [&] { return ds.RowBytes(); }), Pos);
    return HostCall(Pos, [&]() -> TScriptValue {
        switch (Op) {
        case TDatasetOp::First: ds.First(); break;
        case TDatasetOp::Next: ds.Next(); break;
        case TDatasetOp::Prior: ds.Prior(); break;
        case TDatasetOp::Last: ds.Last(); break;
        case TDatasetOp::Append: ds.Append(); break;
        case TDatasetOp::Insert: ds.Insert(); break;
        case TDatasetOp::Edit: ds.Edit(); break;
        case TDatasetOp::Post: ds.Post(); break;
        case TDatasetOp::Delete: ds.Delete(); break;
        case TDatasetOp::Eof: return TScriptValue(ds.Eof());
        case TDatasetOp::Bof: return TScriptValue(ds.Bof());
        case TDatasetOp::IsEmpty: return TScriptValue(ds.IsEmpty());
        case TDatasetOp::RecordCount: return TScriptValue(ds.RecordCount());
        case TDatasetOp::FieldCount: return TScriptValue(ds.FieldCount());
        default: break;
        }
        return TScriptValue();
    });
}

TScriptValue TFieldExpr::Eval(TRun& r) const
{
    const TScriptValue object = Object->Eval(r);
    IScriptField& f = FieldOf(object, Object->Pos);
    // The whole reading runs inside HostCall, so exceptions from the value's own conversions also
    // get the script's position.
    return HostCall(Pos, [&] { return ReadField(f, Prop, Pos, r); });
}

void TFieldExpr::Store(TRun& r, TScriptValue v) const
{
    const TScriptValue object = Object->Eval(r);
    IScriptField& f = FieldOf(object, Object->Pos);
    HostCall(Pos, [&] {
        // The field's data type decides the conversion, not the property the script named: a text
        // '5' written to an Integer field is stored as the number 5.
        const TVariant value = ToFieldValue(v, f.GetDataType(), Pos, r);
        // Text a script stores in a host's row is memory it makes (a field
        // of limited size keeps less, but the script cannot tell).
        if (value.GetKind() == TVariant::Kind::String)
            r.NewText(value.Get<QString>()->size(), Pos);
        else if (value.GetKind() == TVariant::Kind::Bytes)
            r.NewText(value.Get<QByteArray>()->size() / 2, Pos);
        // The value is set last, after conversion and charge have both succeeded, so a failure in
        // either leaves the field as it was.
        f.SetValue(value);
    });
}

// ---- String lists ----

TScriptValue TListExpr::Eval(TRun& r) const
{
    // Create has no object to work on, so it is answered before Object is evaluated.
    if (Op == TListOp::Create)
        return TScriptValue(std::make_shared<TScriptStringList>());
    const TScriptValue object = Object->Eval(r);
    TScriptStringList& list = ListOf(object, Object->Pos);
    switch (Op) {
    case TListOp::Add: {
        const QString s = ToStr(Arg->Eval(r), Arg->Pos);
        // Two bytes per character plus a flat 32 per item, so that a list of many empty texts
        // still uses up memory: a text of 10 characters costs 52.
        r.Charge(2 * int64_t(s.size()) + 32, Pos);
        r.Work(s.size(), Pos);
        list.Items.append(s);
        return TScriptValue(int64_t(list.Items.size() - 1));
    }
    case TListOp::Insert: {
        const int64_t i = ToInt(Arg->Eval(r), Arg->Pos, &r);
        const QString s = ToStr(Arg2->Eval(r), Arg2->Pos);
        // Inserting at the position just past the end is allowed and appends. The check follows
        // both arguments, as evaluating them may change the list.
        if (i < 0 || i > list.Items.size())
            Fail(Arg->Pos, QStringLiteral("List index out of bounds (%1)").arg(i));
        r.Charge(2 * int64_t(s.size()) + 32, Pos);
        r.Work(s.size() + list.Items.size() - i, Pos); // the items after it move up
        list.Items.insert(qsizetype(i), s);
        return TScriptValue();
    }
    case TListOp::Count: return TScriptValue(int64_t(list.Items.size()));
    case TListOp::IndexOf: {
        // Without regard to case, as string lists compare by default. Each
        // comparison reads as many characters as the shorter text has.
        const QString s = ToStr(Arg->Eval(r), Arg->Pos);
        int64_t read = 0;
        for (qsizetype i = 0; i < list.Items.size(); ++i) {
            // The flat 4 makes each item cost something, even when it or the text sought is empty.
            read += 4 + std::min(list.Items[i].size(), s.size());
            if (list.Items[i].compare(s, Qt::CaseInsensitive) == 0) {
                r.Work(read, Pos);
                return TScriptValue(int64_t(i));
            }
            // The work is reported in portions of about 65,536, which spares a call per item and
            // still lets a limit stop a long search midway.
            if (read >= 1 << 16) {
                r.Work(read, Pos);
                read = 0;
            }
        }
        r.Work(read, Pos);
        return TScriptValue(-1);
    }
    case TListOp::Delete: {
        const int64_t i = ToInt(Arg->Eval(r), Arg->Pos, &r);
        if (i < 0 || i >= list.Items.size())
            Fail(Arg->Pos, QStringLiteral("List index out of bounds (%1)").arg(i));
        // Deleting the first of 1000 items costs 1000, deleting the last costs 1.
        r.Work(list.Items.size() - i, Pos); // the items after it move down
        list.Items.removeAt(qsizetype(i));
        return TScriptValue();
    }
    case TListOp::Clear:
        r.Work(list.Items.size(), Pos);
        list.Items.clear();
        return TScriptValue();
    case TListOp::Sort: {
        // As string lists sort by default: without regard to case. A sort
        // compares each item about log2(n) times.
        int64_t chars = 0;
        for (const QString& item : std::as_const(list.Items))
            chars += 4 + item.size();
        // Finds the smallest power of two that covers the count, but at least one round: 1000
        // items give 10, as 1024 is the first power not below 1000. The cost is charged before
        // sorting starts.
        int64_t rounds = 1;
        while ((int64_t(1) << rounds) < list.Items.size())
            ++rounds;
        r.Work(chars * rounds, Pos);
        // A stable sort keeps texts that differ only in case in their old order: b, A, a becomes
        // A, a, b.
        std::stable_sort(list.Items.begin(), list.Items.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return TScriptValue();
    }
    default: return TScriptValue(); // Free: the list goes when nothing holds it
    }
}

TScriptValue TListItemExpr::Eval(TRun& r) const
{
    const TScriptValue object = Object->Eval(r);
    TScriptStringList& list = ListOf(object, Object->Pos);
    const int64_t i = ToInt(Index->Eval(r), Index->Pos, &r);
    if (i < 0 || i >= list.Items.size())
        Fail(Index->Pos, QStringLiteral("List index out of bounds (%1)").arg(i));
    return TScriptValue(list.Items[qsizetype(i)]);
}

void TListItemExpr::Store(TRun& r, TScriptValue v) const
{
    const TScriptValue object = Object->Eval(r);
    TScriptStringList& list = ListOf(object, Object->Pos);
    const int64_t i = ToInt(Index->Eval(r), Index->Pos, &r);
    if (i < 0 || i >= list.Items.size())
        Fail(Index->Pos, QStringLiteral("List index out of bounds (%1)").arg(i));
    const QString s = ToStr(v, Pos);
    // Charged before the item is replaced, so the old text remains if the limit is reached.
    r.NewText(s.size(), Pos);
    list.Items[qsizetype(i)] = s;
}

// ---- Statements ----

TFlow TCompoundStmt::Exec(TRun& r) const
{
    r.CheckStack(Pos);
    for (const auto& s : Body) {
        const TFlow f = s->Exec(r);
        if (f != TFlow::Normal)
            return f;
    }
    return TFlow::Normal;
}

TFlow TAssignStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    // The right side is evaluated and converted before Store runs, and Store is where a target
    // such as A[i] evaluates its index. Side effects of the right side are therefore seen by the
    // target.
    Target->Store(r, Convert(Value->Eval(r), Target->Type, Value->Pos, &r));
    return TFlow::Normal;
}

TFlow TCallStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    // The result, if there is one, is dropped; the call is made for its effects.
    Call->Eval(r);
    return TFlow::Normal;
}

TFlow TIfStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    if (ToBool(Condition->Eval(r), Condition->Pos, &r))
        return Then ? Then->Exec(r) : TFlow::Normal;
    return Else ? Else->Exec(r) : TFlow::Normal;
}

// Finds the branch number first and runs it afterwards; -1 means that no label matched. Only one
// branch runs, and its flow is handed on unchanged.
TFlow TCaseStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    const TScriptValue v = Selector->Eval(r);
    int branch = -1;
    std::optional<int64_t> ordinal;
    if (TextLabels) {
        static const QString empty;
        if (v.Kind() != K::String && v.Kind() != K::Empty) // an unset host variable reads as ''
            CannotConvert(v, QStringLiteral("String"), Selector->Pos);
        const QString& text = v.Kind() == K::String ? *v.Get<QString>() : empty;
        // One-character texts are looked up by code among the ranges, so 'm' (109) matches
        // 'a'..'z' (97..122). Longer texts and '' are looked up in the hash.
        if (text.size() == 1) {
            ordinal = text[0].unicode();
        } else {
            r.Work(text.size(), Selector->Pos); // hashing reads the text
            branch = Texts.value(text, -1);
        }
    } else {
        ordinal = v.Kind() == K::Boolean ? int64_t(*v.Get<bool>()) : ToInt(v, Selector->Pos, &r);
    }
    if (ordinal) {
        // The last range that starts at or below the selector.
        auto it = std::upper_bound(Ordinals.begin(), Ordinals.end(), *ordinal,
            [](int64_t x, const TRange& range) { return x < range.Lo; });
        // Only the range before the found position is tested, which is right as long as the ranges
        // are sorted by Lo and do not overlap. For 1..3 and 7..9 the selector 5 falls between them
        // and leaves branch at -1.
        if (it != Ordinals.begin() && *ordinal <= std::prev(it)->Hi)
            branch = std::prev(it)->Branch;
    }
    // A matching branch with an empty statement does nothing; it must not fall through to Else.
    if (branch >= 0)
        return Branches[size_t(branch)] ? Branches[size_t(branch)]->Exec(r) : TFlow::Normal;
    return Else ? Else->Exec(r) : TFlow::Normal;
}

TFlow TWhileStmt::Exec(TRun& r) const
{
    for (;;) {
        // A step is counted in each round, so a loop with an empty body still runs into the step
        // limit.
        r.Step(Pos);
        if (!ToBool(Condition->Eval(r), Condition->Pos, &r))
            return TFlow::Normal;
        const TFlow f = Body ? Body->Exec(r) : TFlow::Normal;
        // Break ends with this loop and becomes Normal for the code around it, while Exit is
        // passed on to leave the routine. Continue needs no test, as the next round begins in any
        // case.
        if (f == TFlow::Break)
            return TFlow::Normal;
        if (f == TFlow::Exit)
            return f;
    }
}

TFlow TRepeatStmt::Exec(TRun& r) const
{
    for (;;) {
        r.Step(Pos);
        for (const auto& s : Body) {
            const TFlow f = s->Exec(r);
            if (f == TFlow::Break)
                return TFlow::Normal;
            if (f == TFlow::Exit)
                return f;
            if (f == TFlow::Continue)
                break;
        }
        if (ToBool(Condition->Eval(r), Condition->Pos, &r))
            return TFlow::Normal;
    }
}

// Evaluates both bounds once before the first round, so changing variables they were computed from
// has no effect on the number of rounds. If the range is empty the counter is not touched.
TFlow TForStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    const int64_t from = ToInt(From->Eval(r), From->Pos, &r);
    const int64_t to = ToInt(To->Eval(r), To->Pos, &r);
    if (Down ? from < to : from > to)
        return TFlow::Normal;
    for (int64_t i = from;; Down ? --i : ++i) {
        // The rounds follow i and not the script's counter, so a body that changes the counter
        // does not change their number. Convert enforces the counter's type: a Byte counter
        // running to 300 fails when i reaches 256.
        Counter->Store(r, Convert(TScriptValue(i), Counter->Type, Counter->Pos, &r));
        r.Step(Pos);
        const TFlow f = Body ? Body->Exec(r) : TFlow::Normal;
        if (f == TFlow::Break)
            break;
        if (f == TFlow::Exit)
            return f;
        // The end is tested before i moves on, so a loop up to the highest int64_t does not
        // overflow. The counter is left at the last value used: after 1 to 3 it holds 3 and not 4.
        if (i == to)
            break;
    }
    return TFlow::Normal;
}

TFlow TJumpStmt::Exec(TRun& r) const
{
    r.Step(Pos);
    // The jump itself is just this return value; blocks pass it up until a loop or a call takes
    // it.
    return Flow;
}

// ---- A run ----

void RunProgram(const TProgramData& program, std::vector<TScriptValue>& host, const TScriptLimits& limits,
    const std::function<TDateTime()>& clock)
{
    TRun r;
    r.Program = &program;
    r.Host = &host;
    r.StepLimit = limits.Steps;
    r.MaxDepth = limits.CallDepth;
    // Memory starts at the limit and counts what is left; charges lower it, and the guard of a
    // call adds its frame back.
    r.Memory = r.MemoryLimit = limits.Memory;
    r.Clock = &clock;
    // Taken on the thread that runs the script, as each thread has its own stack.
    r.StackFloor = ScriptStackFloor();
    auto sourceName = [&](int source) {
        return (source >= 0 && source < int(program.SourceNames.size())) ? program.SourceNames[size_t(source)]
                                                                       : QString();
    };
    try {
        // The globals of all modules get their defaults and initial values before any Init runs,
        // so code of one module can read another's globals whatever the run order. The outer
        // vector is sized once, and each inner one is filled before script code can take
        // references into it.
        r.Globals.resize(program.Modules.size());
        for (size_t m = 0; m < program.Modules.size(); ++m) {
            const TModule& mod = *program.Modules[m];
            auto& g = r.Globals[m];
            g.reserve(mod.GlobalTypes.size());
            for (const TType* t : mod.GlobalTypes)
                g.push_back(DefaultValue(t));
            for (const auto& [slot, value] : mod.GlobalInits)
                g[size_t(slot)] = Convert(value, mod.GlobalTypes[size_t(slot)], TPos{}, &r);
        }
        // RunOrder gives the order of the modules' start code; a module without any is skipped.
        // The flow is ignored, so an Exit ends only its own module's start code.
        for (int m : program.RunOrder)
            if (const auto& init = program.Modules[size_t(m)]->Init)
                init->Exec(r);
    } catch (const ERunError& e) {
        throw EScriptError(sourceName(e.Pos.Source), e.Pos.Line, e.Pos.Column, e.Message);
    } catch (const EScriptError&) {
        throw;
    } catch (const Exception& e) {
        throw EScriptError(sourceName(r.Pos.Source), r.Pos.Line, r.Pos.Column, e.Message());
    } catch (const std::bad_alloc&) {
        throw EScriptError(sourceName(r.Pos.Source), r.Pos.Line, r.Pos.Column, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        throw EScriptError(sourceName(r.Pos.Source), r.Pos.Line, r.Pos.Column, QString::fromUtf8(e.what()));
    }
}

} // namespace ScriptEngine
