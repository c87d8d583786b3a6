#pragma once
// Inside the script engine: static types, the compiled tree of a script and
// the state of one run. Only the engine's own sources include this header.

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Script.Scripter.h"

// Objects a script makes itself.
class TScriptStringList {
public:
    QStringList Items;
};

class TScriptArray {
public:
    int64_t Low = 0;
    std::vector<TScriptValue> Items;
};

// A set of ordinal values: whole numbers, characters by their codes, False
// and True as 0 and 1. Held as closed ranges in ascending order that neither
// overlap nor touch, so ['a'..'z'] costs one range, and two sets are equal
// exactly when their ranges are.
class TScriptSet {
public:
    using TRange = std::pair<int64_t, int64_t>;
    std::vector<TRange> Ranges;

    bool Contains(int64_t v) const;
    // Ranges in any order, overlapping or not.
    static TScriptSetPtr FromRanges(std::vector<TRange> ranges);
    static TScriptSetPtr Union(const TScriptSet& a, const TScriptSet& b);
    static TScriptSetPtr Difference(const TScriptSet& a, const TScriptSet& b);
    static TScriptSetPtr Intersection(const TScriptSet& a, const TScriptSet& b);
    bool IsSubsetOf(const TScriptSet& other) const;
};

namespace ScriptEngine {

// A place in a script's source: line and column from 1, and which text
// (0 the script itself, then its units).
struct TPos {
    int Line = 0;
    int Column = 0;
    int Source = 0;
};

// ---- Static types ----

enum class TK : uint8_t {
    Variant,
    Integer,
    Double,
    Currency,
    Boolean,
    String,
    Char,
    DateTime,
    Dataset,
    Field,
    StringList,
    Array,
    Nil,
    Set,
    Void
};

struct TType {
    TK Kind = TK::Variant;
    QString Name;
    int64_t Lo = std::numeric_limits<int64_t>::min(); // Integer kinds: the range a variable holds
    int64_t Hi = std::numeric_limits<int64_t>::max();
    const TType* Element = nullptr; // Array; Set: Integer, Char or Boolean (Variant: the empty set [])
    bool Dynamic = false;
    int64_t Low = 0;
    int64_t High = -1;

    bool IsNumeric() const
    {
        return Kind == TK::Integer || Kind == TK::Double || Kind == TK::Currency || Kind == TK::DateTime;
    }
    bool IsObject() const { return Kind == TK::Dataset || Kind == TK::Field || Kind == TK::StringList; }
    bool IsText() const { return Kind == TK::String || Kind == TK::Char; }
    // May stand where a set element or a case label is expected.
    bool IsOrdinal() const { return Kind == TK::Integer || Kind == TK::Char || Kind == TK::Boolean; }
};

namespace Types {
extern const TType Variant, Integer, Int64, Cardinal, Word, Byte, SmallInt, ShortInt, Double, Currency, Boolean,
    String, Char, DateTime, Dataset, Field, StringList, Nil, Void, IntegerSet, CharSet, BooleanSet, EmptySet;
} // namespace Types

// The standard type of a lower-case name ("integer", "tdatetime" ...), or nothing.
const TType* FindStandardType(const QString& lowerName);
// May a value of static type from be stored where to is declared?
bool Assignable(const TType* from, const TType* to);

// ---- Run-time failures ----

// A failure inside a run, with the place that caused it.
struct ERunError {
    TPos Pos;
    QString Message;
};
[[noreturn]] void Fail(const TPos& pos, const QString& message);

// ---- One run ----

struct TProgramData;

// A variable passed by reference (var and out parameters): the slot, and the
// array that holds it when it is an array element (kept alive meanwhile).
struct TRef {
    TScriptValue* Slot = nullptr;
    TScriptArrayPtr Keep;
};

struct TRun {
    const TProgramData* Program = nullptr;
    std::vector<std::vector<TScriptValue>> Globals; // per module
    std::vector<TScriptValue>* Host = nullptr;
    TScriptValue* Locals = nullptr;
    TRef* Refs = nullptr;
    int64_t Steps = 0;
    int64_t StepLimit = 0;
    int Depth = 0;
    int MaxDepth = 0;
    int64_t Memory = 0; // bytes the run may still create
    int64_t MemoryLimit = 0;
    TPos Pos; // the statement being run
    const std::function<TDateTime()>* Clock = nullptr;
    // The lowest stack address nested statements, operators and calls may
    // reach: the running thread's own stack, less a reserve for the host's
    // calls and for raising the error.
    std::uintptr_t StackFloor = 0;

    void Step(const TPos& pos)
    {
        Pos = pos;
        if (++Steps > StepLimit)
            StepLimitExceeded();
        CheckStack(pos);
    }
    void Charge(int64_t bytes, const TPos& pos)
    {
        Memory -= bytes;
        if (Memory < 0)
            MemoryExceeded(pos);
    }
    // Work inside one step counts against the step limit in proportion to
    // what it walks: one step per 4 characters, list items or array elements.
    void Work(int64_t units, const TPos& pos)
    {
        Steps += units >> 2;
        if (Steps > StepLimit) {
            Pos = pos;
            StepLimitExceeded();
        }
    }
    // A text of chars characters the run makes: its memory and the work of
    // writing it.
    void NewText(int64_t chars, const TPos& pos)
    {
        Charge(2 * chars, pos);
        Work(chars, pos);
    }
    void CheckStack(const TPos& pos) const
    {
        if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < StackFloor) [[unlikely]]
            StackExhausted(pos);
    }
    [[noreturn]] void StepLimitExceeded() const;
    [[noreturn]] void MemoryExceeded(const TPos& pos) const;
    [[noreturn]] void StackExhausted(const TPos& pos) const;
};

// The lowest stack address the calling thread may use for a script, below
// which the compiler and a run stop with an error (read once per thread).
std::uintptr_t ScriptStackFloor();

// ---- Values at run time ----

enum class TOp : uint8_t { Add, Sub, Mul, Div, IntDiv, Mod, And, Or, Xor, Eq, Ne, Lt, Le, Gt, Ge, Neg, Not };

// The run, when one is given, is charged the work of texts that are read
// (a number in a text is read character by character) or copied; constants
// worked out while compiling pass none.
TScriptValue Arith(TOp op, const TScriptValue& a, const TScriptValue& b, const TPos& pos, TRun* run);
bool Compare(TOp op, const TScriptValue& a, const TScriptValue& b, const TPos& pos, TRun* run);
TScriptValue Unary(TOp op, const TScriptValue& a, const TPos& pos);
// The value as a variable of type t holds it (static arrays are copied).
TScriptValue Convert(const TScriptValue& v, const TType* t, const TPos& pos, TRun* run);
TScriptValue DefaultValue(const TType* t);
bool ToBool(const TScriptValue& v, const TPos& pos, TRun* run);
int64_t ToInt(const TScriptValue& v, const TPos& pos, TRun* run);
double ToDouble(const TScriptValue& v, const TPos& pos, TRun* run);
QString ToStr(const TScriptValue& v, const TPos& pos);
TDateTime ToDateTime(const TScriptValue& v, const TPos& pos, TRun* run);
// The ordinal of a value (a whole number, the code of a one-character text,
// 0 or 1 for a Boolean); nothing for a text of another length. Raises for a
// value that is no ordinal.
std::optional<int64_t> OrdinalOf(const TScriptValue& v, const TPos& pos, TRun* run);
// A text as a whole number as the language reads one: blanks around it,
// an optional sign, decimal digits or '$' and hexadecimal digits.
bool ParseScriptInteger(QStringView text, int64_t& out);
// The static type of a binary operation, or nothing when it does not apply.
const TType* BinaryType(TOp op, const TType* a, const TType* b);

// ---- The compiled tree ----

enum class TFlow : uint8_t { Normal, Break, Continue, Exit };

class TExpr {
public:
    virtual ~TExpr() = default;
    virtual TScriptValue Eval(TRun& r) const = 0;
    virtual bool IsConstant() const { return false; }
    // Assignment targets.
    virtual bool IsAssignable() const { return false; }
    virtual void Store(TRun& r, TScriptValue v) const;
    // Variables that can be passed by reference.
    virtual bool IsVariable() const { return false; }
    virtual TRef Ref(TRun& r) const;

    TPos Pos;
    const TType* Type = &Types::Variant;
    int Height = 1; // of the tree below: evaluation recurses this deep
};
using TExprPtr = std::unique_ptr<TExpr>;

class TStmt {
public:
    virtual ~TStmt() = default;
    virtual TFlow Exec(TRun& r) const = 0;
    TPos Pos;
};
using TStmtPtr = std::unique_ptr<TStmt>;

struct TParam {
    enum class TMode : uint8_t { Value, Const, Var, Out };
    QString Name;
    const TType* Type = nullptr;
    TMode Mode = TMode::Value;
    int Slot = 0; // local slot (by value) or reference slot (var, out)
    bool ByRef() const { return Mode == TMode::Var || Mode == TMode::Out; }
};

struct TRoutine {
    QString Name;
    TPos Pos;
    std::vector<TParam> Params;
    const TType* Result = nullptr; // nothing for a procedure
    int ResultSlot = -1;
    std::vector<const TType*> LocalTypes;
    int RefCount = 0;
    int64_t FrameBytes = 0; // what a call's locals cost the memory budget
    int64_t FrameElements = 0; // array elements a call sets up
    TStmtPtr Body;
    bool Defined = false;
};

struct TSymbol {
    enum class TKind : uint8_t { Const, GlobalVar, LocalVar, RefParam, Routine, Type, Host };
    TKind Kind = TKind::Const;
    const TType* Type = nullptr;
    TScriptValue Value; // Const
    int Module = 0;
    int Slot = 0;
    TRoutine* Routine = nullptr;
    bool ReadOnly = false; // const parameters, for-loop counters are not
};

struct TModule {
    QString Name;
    int Source = 0;
    QHash<QString, TSymbol> Symbols; // by lower-case name
    std::vector<int> Uses;           // modules whose symbols this one sees, in uses order
    std::vector<const TType*> GlobalTypes;
    std::vector<std::pair<int, TScriptValue>> GlobalInits;
    TStmtPtr Init; // the main block, or a unit's initialization
};

struct TProgramData {
    std::vector<QString> SourceNames;
    std::vector<std::unique_ptr<TModule>> Modules; // the script first, then its units
    std::vector<int> RunOrder;                     // units before the modules that use them
    std::deque<TType> Types;
    std::vector<std::unique_ptr<TRoutine>> Routines;
    std::vector<TScriptHostName> Host;
};

// Compiles a script with its units (raises EScriptError).
std::unique_ptr<TProgramData> CompileProgram(const QString& text, const QString& name,
    const std::vector<TScriptHostName>& host, const std::map<QString, QString>& units);

// Runs a compiled program over the host's values (raises EScriptError).
void RunProgram(const TProgramData& program, std::vector<TScriptValue>& host, const TScriptLimits& limits,
    const std::function<TDateTime()>& clock);

} // namespace ScriptEngine
