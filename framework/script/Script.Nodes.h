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

// ---- Calls ----

class TCallExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    const TRoutine* Routine = nullptr;
    std::vector<TExprPtr> Args;
};

enum class TBuiltin : uint8_t {
    Trunc, Round, Int, Frac, Abs, Min, Max, Power, SimpleRoundTo, SimpleRoundToEx,
    IntToStr, FloatToStr, StrToInt, StrToFloat, Format, Trim, UpperCase, LowerCase, Copy, Pos, Length,
    DaysInAMonth, DaysInAYear, IsLeapYear, EncodeDate, EncodeTime, DecodeDate, DecodeTime, DateOf, TimeOf,
    YearOf, MonthOf, DayOf, IncDay, IncMinute, IncMonth, MinutesBetween, DaysBetween, YearsBetween,
    IsValidDate, Now, Date, Inc, Dec, SetLength, High, Low, Assigned
};

struct TBuiltinInfo {
    const char* Name;
    TBuiltin Id;
    int MinArgs;
    int MaxArgs;
    // One letter per parameter: n number, i integer, s text, a any value,
    // r variable (by reference), A array or text, F array constructor, o object.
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

// [a, b, c]: the argument list of Format.
class TArrayCtorExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    std::vector<TExprPtr> Items;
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

enum class TListOp : uint8_t { Create, Add, Count, IndexOf, Delete, Clear, Free };

class TListExpr : public TExpr {
public:
    TScriptValue Eval(TRun& r) const override;
    TListOp Op = TListOp::Create;
    TExprPtr Object;
    TExprPtr Arg;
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

class TCaseStmt : public TStmt {
public:
    struct TBranch {
        std::vector<std::pair<int64_t, int64_t>> Ranges;
        TStmtPtr Body;
    };
    TFlow Exec(TRun& r) const override;
    TExprPtr Selector;
    std::vector<TBranch> Branches;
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
