#pragma once
// The nodes of a compiled script: expressions evaluate to values, statements
// run and tell how control leaves them. The compiler builds them with names
// already resolved to slots, routines and members.

#include "Script.Internal.h"

namespace ScriptEngine {

// ---- Values and variables ----

class TLiteral : public TExpr {
public:
    explicit TLiteral(TScriptValue v) : Value(std::move(v)) {}
    TScriptValue Eval(TRun&) const override { return Value; }
    bool IsConstant() const override { return true; }
    TScriptValue Value;
};

class TGlobalVar : public TExpr {
public:
    TGlobalVar(int module, int slot) : Module(module), Slot(slot) {}
    TScriptValue Eval(TRun& r) const override { return r.Globals[size_t(Module)][size_t(Slot)]; }
    bool IsAssignable() const override { return true; }
    void Store(TRun& r, TScriptValue v) const override { r.Globals[size_t(Module)][size_t(Slot)] = std::move(v); }
    bool IsVariable() const override { return true; }
    TRef Ref(TRun& r) const override { return TRef{&r.Globals[size_t(Module)][size_t(Slot)], nullptr}; }
    int Module;
    int Slot;
};

class TLocalVar : public TExpr {
public:
    TLocalVar(int slot, bool readOnly) : Slot(slot), ReadOnly(readOnly) {}
    TScriptValue Eval(TRun& r) const override { return r.Locals[Slot]; }
    bool IsAssignable() const override { return !ReadOnly; }
    void Store(TRun& r, TScriptValue v) const override { r.Locals[Slot] = std::move(v); }
    bool IsVariable() const override { return !ReadOnly; }
    TRef Ref(TRun& r) const override { return TRef{&r.Locals[Slot], nullptr}; }
    int Slot;
    bool ReadOnly;
};

class TRefVar : public TExpr {
public:
    explicit TRefVar(int slot) : Slot(slot) {}
    TScriptValue Eval(TRun& r) const override { return *r.Refs[Slot].Slot; }
    bool IsAssignable() const override { return true; }
    void Store(TRun& r, TScriptValue v) const override { *r.Refs[Slot].Slot = std::move(v); }
    bool IsVariable() const override { return true; }
    TRef Ref(TRun& r) const override { return r.Refs[Slot]; }
    int Slot;
};

class THostVar : public TExpr {
public:
    THostVar(int index, bool assignable) : Index(index), Assignable(assignable) {}
    TScriptValue Eval(TRun& r) const override { return (*r.Host)[size_t(Index)]; }
    bool IsAssignable() const override { return Assignable; }
    void Store(TRun& r, TScriptValue v) const override { (*r.Host)[size_t(Index)] = std::move(v); }
    bool IsVariable() const override { return Assignable; }
    TRef Ref(TRun& r) const override { return TRef{&(*r.Host)[size_t(Index)], nullptr}; }
    int Index;
    bool Assignable;
};

// ---- Operators ----

class TUnaryExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TOp Op = TOp::Neg;
    TExprPtr A;
};

// Arithmetic and logic; and/or on Booleans stop as soon as the result is known.
class TBinaryExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TOp Op = TOp::Add;
    TExprPtr A, B;
};

class TCompareExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TOp Op = TOp::Eq;
    TExprPtr A, B;
};

// x in S: an ordinal in a set. A text of other than one character is in no
// set of characters.
class TInExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TExprPtr Element, Set;
};

// ---- Calls ----

class TCallExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    const TRoutine* Routine = nullptr;
    std::vector<TExprPtr> Args;
};

enum class TBuiltin : uint8_t {
    // System
    Abs, Sqr, Sqrt, Int, Frac, Trunc, Round, Odd, Ord, Chr, Succ, Pred, Length, Copy, Pos, Insert, Delete,
    StringOfChar, Inc, Dec, Include, Exclude, SetLength, High, Low, Assigned,
    // SysUtils
    IntToStr, IntToHex, StrToInt, StrToIntDef, TryStrToInt, FloatToStr, StrToFloat, StrToFloatDef, TryStrToFloat,
    StrToCurr, StrToCurrDef, BoolToStr, Format, FormatFloat, Trim, TrimLeft, TrimRight, UpperCase, LowerCase,
    AnsiUpperCase, AnsiLowerCase, CompareText, SameText, QuotedStr, StringReplace, IsLeapYear, EncodeDate,
    EncodeTime, DecodeDate, DecodeTime, Now, Date, Time, DayOfWeek, IncMonth,
    // Math
    Min, Max, Power, Ceil, Floor, RoundTo, SimpleRoundTo, SimpleRoundToEx, Sign, InRange, EnsureRange,
    CompareValue, IfThen,
    // DateUtils
    DateOf, TimeOf, YearOf, MonthOf, DayOf, HourOf, MinuteOf, SecondOf, DayOfTheWeek, DaysInAMonth, DaysInAYear,
    DaysInMonth, IsValidDate, EncodeDateTime, DecodeDateTime, StartOfTheMonth, EndOfTheMonth, StartOfAMonth,
    EndOfAMonth, IncYear, IncDay, IncHour, IncMinute, YearsBetween, MonthsBetween, DaysBetween, HoursBetween,
    MinutesBetween, CompareDate, SameDate,
    // StrUtils
    LeftStr, RightStr, MidStr, ReverseString, PosEx, ContainsStr, ContainsText, StartsStr, StartsText, EndsStr,
    EndsText
};

struct TBuiltinInfo {
    const char* Name;
    TBuiltin Id;
    int MinArgs;
    int MaxArgs;
    // One letter per parameter: n number (dates too), i integer, s text,
    // b Boolean, O ordinal (whole number, character, Boolean), a any value,
    // r variable (by reference), A array or text, F array constructor,
    // S set, o object.
    const char* Params;
};
const TBuiltinInfo* FindBuiltin(const QString& lowerName);
// The static type of a built-in call, given its arguments' types.
const TType* BuiltinType(TBuiltin id, const std::vector<TExprPtr>& args);

class TBuiltinExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TBuiltin Id = TBuiltin::Trunc;
    std::vector<TExprPtr> Args;
};

// [a, b, c]: the argument list of Format (or a set, where one is expected).
class TArrayCtorExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    std::vector<TExprPtr> Items;
};

// [a, b..c]: a set of ordinals.
class TSetCtorExpr : public TExpr {
public:
    struct TItem {
        TExprPtr Lo, Hi; // Hi: nothing for a single element
    };
    TScriptValue Eval(TRun& r) const override;
    std::vector<TItem> Items;
};

// ---- Arrays and text ----

class TIndexExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    bool IsAssignable() const override { return Base->IsAssignable(); }
    void Store(TRun& r, TScriptValue v) const override;
    bool IsVariable() const override { return Base->IsVariable(); }
    TRef Ref(TRun& r) const override;
    TExprPtr Base, Index;

private:
    TScriptValue* Element(TRun& r, TScriptArrayPtr& keep) const;
};

// S[i]: the i-th character (from 1) of a text.
class TCharIndexExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TExprPtr Base, Index;
};

// ---- Host datasets and fields ----

enum class TDatasetOp : uint8_t {
    First, Next, Prior, Last, Append, Insert, Edit, Post, Delete,
    Eof, Bof, IsEmpty, RecordCount, FieldCount, FindField, FieldByName, Fields
};

class TDatasetExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TDatasetOp Op = TDatasetOp::First;
    TExprPtr Object;
    TExprPtr Arg;
};

enum class TFieldProp : uint8_t { AsString, AsInteger, AsFloat, AsCurrency, AsBoolean, AsDateTime, Value, IsNull, Index, FieldName };

class TFieldExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    bool IsAssignable() const override { return Prop <= TFieldProp::Value; }
    void Store(TRun& r, TScriptValue v) const override;
    TFieldProp Prop = TFieldProp::Value;
    TExprPtr Object;
};

// ---- String lists ----

enum class TListOp : uint8_t { Create, Add, Insert, Count, IndexOf, Delete, Clear, Sort, Free };

class TListExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TListOp Op = TListOp::Create;
    TExprPtr Object;
    TExprPtr Arg, Arg2;
};

// L[i] and L.Strings[i].
class TListItemExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    bool IsAssignable() const override { return true; }
    void Store(TRun& r, TScriptValue v) const override;
    TExprPtr Object, Index;
};

// ---- Statements ----

class TCompoundStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    std::vector<TStmtPtr> Body;
};

class TAssignStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TExprPtr Target, Value;
};

class TCallStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TExprPtr Call;
};

class TIfStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TExprPtr Condition;
    TStmtPtr Then, Else;
};

// case over whole numbers, Booleans, characters or texts. Ordinal labels
// (characters by their codes) are ranges kept sorted, so a selector finds its
// branch by a binary search; texts of other than one character are labels
// of their own, found by a hash.
class TCaseStmt : public TStmt {
public:
    struct TRange {
        int64_t Lo = 0;
        int64_t Hi = 0;
        int Branch = 0;
    };
    TFlow Exec(TRun& r) const override;
    TExprPtr Selector;
    bool TextLabels = false; // the labels are characters or texts
    std::vector<TRange> Ordinals;
    QHash<QString, int> Texts;
    std::vector<TStmtPtr> Branches;
    TStmtPtr Else;
};

class TWhileStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TExprPtr Condition;
    TStmtPtr Body;
};

class TRepeatStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    std::vector<TStmtPtr> Body;
    TExprPtr Condition;
};

class TForStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TExprPtr Counter, From, To;
    bool Down = false;
    TStmtPtr Body;
};

// Break, Continue and Exit.
class TJumpStmt : public TStmt {
public:
    TFlow Exec(TRun& r) const override;
    TFlow Flow = TFlow::Exit;
};

} // namespace ScriptEngine
