#pragma once
// The clause classes of the SQL builder. Statements are assembled from these
// objects (created with std::make_shared) and rendered with RenderSQL.
//
//   auto s = std::make_shared<TSQLSelectClause>();
//   s->AddField("B.Amount").AddFrom(std::make_shared<TSQLTableClause>("%s A", QStringList{empTable}));
//   s->SetWhere(std::make_shared<TSQLEqualsPredicate>("B.PayYear", TValueInteger::New(2024)));
//
// renders "SELECT B.Amount FROM T_RUN_1 A WHERE B.PayYear = ?" with the
// parameter 2024.

#include <array>
#include <optional>
#include <type_traits>
#include <variant>

#include "SQL.Intf.h"
#include "SQL.Memory.h"

// The right side of a comparison: a column text, a typed value (bound as a
// parameter) or a sub-select (rendered in parentheses).
class TSQLOperand {
public:
    TSQLOperand(const QString& text) : FValue(text) {}
    TSQLOperand(const char* text) : FValue(QString::fromUtf8(text)) {}
    template <class T, std::enable_if_t<std::is_base_of_v<IValue, T> || std::is_base_of_v<ISQLClause, T>, int> = 0>
    TSQLOperand(const std::shared_ptr<T>& p)
    {
        if constexpr (std::is_base_of_v<IValue, T>)
            FValue = IValuePtr(p);
        else
            FValue = ISQLClausePtr(p);
        TESSALY_ASSERT(p, "SQL operand is nil");
    }

    void Render(TSQLWriter& w) const;
    const QString* Text() const { return std::get_if<QString>(&FValue); }
    const IValuePtr* Value() const { return std::get_if<IValuePtr>(&FValue); }
    const ISQLClausePtr* Clause() const { return std::get_if<ISQLClausePtr>(&FValue); }

private:
    std::variant<QString, IValuePtr, ISQLClausePtr> FValue;
};

// Base of every clause: Accept calls the visitor's VisitSQLClause.
class TSQLClause : public TInterfacedObject, public virtual ISQLClause {
public:
    void Accept(const IInterfacePtr& visitor) override;
};

// A literal piece of SQL text.
class TSQLTextClause : public TSQLClause {
public:
    explicit TSQLTextClause(QString text) : FText(std::move(text)) {}
    void Render(TSQLWriter& w) const override { w.Text(FText); }
    const QString& GetText() const { return FText; }

private:
    QString FText;
};

class TSQLTextClauses : public TSQLClause, public virtual ISQLTextClauses {
public:
    ISQLTextClauses& Add(const QString& text) override;
    ISQLTextClauses& Add(const ISQLClausePtr& clause) override;
    int Count() const override { return int(FItems.size()); }
    ISQLClausePtr Get(int index) const override { return FItems.at(size_t(index)); }
    void Render(TSQLWriter& w) const override;

private:
    std::vector<ISQLClausePtr> FItems;
};

// A relation: a table with its alias ("HR_EMP B"), written literally, or a
// pattern with identifiers put in ("%s A" with a generated table name).
class TSQLTableClause : public TSQLClause {
public:
    explicit TSQLTableClause(const QString& relation);
    TSQLTableClause(const QString& pattern, const QStringList& identifiers);
    void Render(TSQLWriter& w) const override { w.Text(w.Relation(FText)); }
    const QString& GetText() const { return FText; }

private:
    QString FText;
};

// A view or derived relation, written literally or from a pattern.
class TSQLViewClause : public TSQLClause {
public:
    explicit TSQLViewClause(QString text) : FText(std::move(text)) {}
    TSQLViewClause(const QString& pattern, const QStringList& identifiers);
    void Render(TSQLWriter& w) const override { w.Text(w.Relation(FText)); }
    const QString& GetText() const { return FText; }

private:
    QString FText;
};

// left JOIN right ON condition; a join as the left relation continues the
// chain ("A JOIN B ON .. JOIN C ON ..").
class TSQLJoinClause : public TSQLClause {
public:
    TSQLJoinClause(QString kind, ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr condition);
    void Render(TSQLWriter& w) const override;
    ISQLClausePtr GetLeft() const { return FLeft; }
    ISQLClausePtr GetRight() const { return FRight; }
    ISQLClausePtr GetCondition() const { return FCondition; }

private:
    QString FKind;
    ISQLClausePtr FLeft, FRight, FCondition;
};

class TSQLInnerJoinClause : public TSQLJoinClause {
public:
    TSQLInnerJoinClause(ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr condition)
        : TSQLJoinClause(QStringLiteral("INNER JOIN"), std::move(left), std::move(right), std::move(condition))
    {
    }
};

class TSQLLeftOuterJoinClause : public TSQLJoinClause {
public:
    TSQLLeftOuterJoinClause(ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr condition)
        : TSQLJoinClause(QStringLiteral("LEFT OUTER JOIN"), std::move(left), std::move(right), std::move(condition))
    {
    }
};

// Comparisons: a column text against a column text, a typed value or a sub-select.
class TSQLComparisonPredicate : public TSQLClause {
public:
    TSQLComparisonPredicate(QString op, QString left, TSQLOperand right);
    // An expression clause on the left (an aggregate in HAVING).
    TSQLComparisonPredicate(QString op, ISQLClausePtr left, TSQLOperand right);
    void Render(TSQLWriter& w) const override;
    // The left column text (empty when the left side is a clause).
    const QString& GetLeft() const { return FLeft; }
    const TSQLOperand& GetRight() const { return FRight; }

private:
    QString FOperator;
    QString FLeft;
    ISQLClausePtr FLeftClause;
    TSQLOperand FRight;
};

// The comparisons differ only in their operator.
template <char... Op>
class TSQLComparisonOf : public TSQLComparisonPredicate {
public:
    TSQLComparisonOf(QString left, TSQLOperand right)
        : TSQLComparisonPredicate(OpText(), std::move(left), std::move(right))
    {
    }
    TSQLComparisonOf(const char* left, TSQLOperand right)
        : TSQLComparisonPredicate(OpText(), QString::fromUtf8(left), std::move(right))
    {
    }
    TSQLComparisonOf(ISQLClausePtr left, TSQLOperand right)
        : TSQLComparisonPredicate(OpText(), std::move(left), std::move(right))
    {
    }

private:
    static QString OpText() { return QString::fromLatin1(std::array<char, sizeof...(Op)> { Op... }.data(), sizeof...(Op)); }
};
class TSQLEqualsPredicate final : public TSQLComparisonOf<'='> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};
class TSQLNotEqualsPredicate final : public TSQLComparisonOf<'<', '>'> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};
class TSQLLessThanPredicate final : public TSQLComparisonOf<'<'> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};
class TSQLLessThanOrEqualsPredicate final : public TSQLComparisonOf<'<', '='> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};
class TSQLGreaterThanPredicate final : public TSQLComparisonOf<'>'> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};
class TSQLGreaterThanOrEqualsPredicate final : public TSQLComparisonOf<'>', '='> {
public:
    using TSQLComparisonOf::TSQLComparisonOf;
};

// column [NOT] BETWEEN low AND high, both typed values.
class TSQLBetweenPredicate : public TSQLClause {
public:
    TSQLBetweenPredicate(QString column, TSQLOperand low, TSQLOperand high, bool negate = false);
    void Render(TSQLWriter& w) const override;

private:
    QString FColumn;
    TSQLOperand FLow, FHigh;
    bool FNegate;
};

// column IS [NOT] NULL.
class TSQLNullPredicate : public TSQLClause {
public:
    explicit TSQLNullPredicate(QString column, bool negate = false)
        : FColumn(std::move(column))
        , FNegate(negate)
    {
    }
    void Render(TSQLWriter& w) const override;

private:
    QString FColumn;
    bool FNegate;
};

// column [NOT] IN (values) with every value a parameter, or IN (sub-select).
// An empty list matches nothing (NOT IN: everything). A list longer than the
// engine takes in one (kMaxValues) is written as lists of that many at most,
// in parentheses, joined by OR (NOT IN: by AND).
class TSQLINPredicate : public TSQLClause {
public:
    TSQLINPredicate(QString column, std::vector<IValuePtr> values, bool negate = false);
    TSQLINPredicate(QString column, const QStringList& texts, bool negate = false);
    TSQLINPredicate(QString column, const std::vector<int64_t>& numbers, bool negate = false);
    TSQLINPredicate(QString column, ISQLClausePtr select, bool negate = false);
    void Render(TSQLWriter& w) const override;
    // Firebird's most values in one IN list.
    static constexpr size_t kMaxValues = 1500;

private:
    QString FColumn;
    std::vector<IValuePtr> FValues;
    ISQLClausePtr FSelect;
    bool FNegate;
};

// [NOT] EXISTS (sub-select).
class TSQLExistsPredicate : public TSQLClause {
public:
    explicit TSQLExistsPredicate(ISQLClausePtr select, bool negate = false)
        : FSelect(std::move(select))
        , FNegate(negate)
    {
    }
    void Render(TSQLWriter& w) const override;

private:
    ISQLClausePtr FSelect;
    bool FNegate;
};

// Conditions joined in the order added. Two or more are put in parentheses;
// a single one renders as itself; none renders as a condition that holds
// (AND) or fails (OR), so an empty group never changes the meaning around it.
class TSQLBooleanExpr : public TSQLClause, public virtual ISQLBooleanExpr {
public:
    explicit TSQLBooleanExpr(QString op) : FOperator(std::move(op)) {}
    ISQLBooleanExpr& Add(const ISQLClausePtr& condition) override;
    int Count() const override { return int(FItems.size()); }
    ISQLClausePtr Get(int index) const override { return FItems.at(size_t(index)); }
    QString Operator() const override { return FOperator; }
    void Render(TSQLWriter& w) const override;

private:
    QString FOperator;
    std::vector<ISQLClausePtr> FItems;
};

class TSQLAndBooleanExpr : public TSQLBooleanExpr {
public:
    TSQLAndBooleanExpr() : TSQLBooleanExpr(QStringLiteral("AND")) {}
    TSQLAndBooleanExpr(std::initializer_list<ISQLClausePtr> conditions);
};

class TSQLOrBooleanExpr : public TSQLBooleanExpr {
public:
    TSQLOrBooleanExpr() : TSQLBooleanExpr(QStringLiteral("OR")) {}
    TSQLOrBooleanExpr(std::initializer_list<ISQLClausePtr> conditions);
};

// NOT (condition).
class TSQLNotBooleanExpr : public TSQLClause {
public:
    explicit TSQLNotBooleanExpr(ISQLClausePtr condition) : FCondition(std::move(condition)) {}
    void Render(TSQLWriter& w) const override;

private:
    ISQLClausePtr FCondition;
};

// SUM(x) / MAX(x) / MIN(x) / COUNT(x) over a column text or a clause;
// distinct aggregates only the distinct values (COUNT(DISTINCT x)).
class TSQLField_Aggregate : public TSQLClause {
public:
    TSQLField_Aggregate(QString function, TSQLOperand argument, bool distinct = false)
        : FFunction(std::move(function))
        , FArgument(std::move(argument))
        , FDistinct(distinct)
    {
    }
    void Render(TSQLWriter& w) const override;

private:
    QString FFunction;
    TSQLOperand FArgument;
    bool FDistinct;
};

class TSQLField_Aggregate_Sum : public TSQLField_Aggregate {
public:
    explicit TSQLField_Aggregate_Sum(TSQLOperand argument)
        : TSQLField_Aggregate(QStringLiteral("SUM"), std::move(argument))
    {
    }
};

class TSQLField_Aggregate_Max : public TSQLField_Aggregate {
public:
    explicit TSQLField_Aggregate_Max(TSQLOperand argument)
        : TSQLField_Aggregate(QStringLiteral("MAX"), std::move(argument))
    {
    }
};

class TSQLField_Aggregate_Min : public TSQLField_Aggregate {
public:
    explicit TSQLField_Aggregate_Min(TSQLOperand argument)
        : TSQLField_Aggregate(QStringLiteral("MIN"), std::move(argument))
    {
    }
};

// COUNT(x), COUNT(*) for the text "*", COUNT(DISTINCT x) when distinct.
class TSQLField_Aggregate_Count : public TSQLField_Aggregate {
public:
    explicit TSQLField_Aggregate_Count(TSQLOperand argument, bool distinct = false)
        : TSQLField_Aggregate(QStringLiteral("COUNT"), std::move(argument), distinct)
    {
    }
};

// CASE operand WHEN value THEN result [ELSE other] END, from four texts; an
// empty else text leaves the ELSE branch out.
//
// The searched form, CASE WHEN condition THEN result [ELSE other] END, is made
// from a condition clause; its results are texts or typed values (bound). A
// bound result needs a cast in the text around it when nothing else tells
// the database its type.
class TSQLSimpleCaseClause : public TSQLClause {
public:
    TSQLSimpleCaseClause(QString operand, QString when, QString then, QString otherwise)
        : FOperand(std::move(operand))
        , FWhen(std::move(when))
        , FThen(std::move(then))
        , FElse(std::move(otherwise))
    {
    }
    TSQLSimpleCaseClause(ISQLClausePtr condition, TSQLOperand then, std::optional<TSQLOperand> otherwise = std::nullopt);
    void Render(TSQLWriter& w) const override;

private:
    QString FOperand, FWhen, FThen, FElse;
    ISQLClausePtr FCondition;
    std::optional<TSQLOperand> FThenOperand, FElseOperand;
};

class TSQLSelectClause : public TSQLClause, public virtual ISQLSelectClause {
public:
    static ISQLSelectClausePtr New() { return std::make_shared<TSQLSelectClause>(); }

    ISQLSelectClause& AddField(const QString& text, const QString& alias = QString()) override;
    ISQLSelectClause& AddField(const ISQLClausePtr& clause, const QString& alias) override;
    ISQLSelectClause& AddAllFields() override;
    int FieldCount() const override { return int(FFields.size()); }
    void SetDistinct(bool distinct) override { FDistinct = distinct; }
    bool GetDistinct() const override { return FDistinct; }
    ISQLSelectClause& AddFrom(const ISQLClausePtr& relation) override;
    int FromCount() const override { return int(FFrom.size()); }
    ISQLClausePtr GetFrom(int index) const override { return FFrom.at(size_t(index)); }
    void SetWhere(const ISQLClausePtr& condition) override { FWhere = condition; }
    ISQLClausePtr GetWhere() const override { return FWhere; }
    ISQLSelectClause& AddGroupBy(const QString& text) override;
    void SetHaving(const ISQLClausePtr& condition) override { FHaving = condition; }
    ISQLClausePtr GetHaving() const override { return FHaving; }
    ISQLSelectClause& AddOrderBy(const QString& text) override;
    void SetFrom(int index, const ISQLClausePtr& relation) override;
    void Render(TSQLWriter& w) const override;

private:
    struct Field {
        TSQLOperand Expr;
        QString Alias;
    };
    std::vector<Field> FFields;
    bool FDistinct = false;
    std::vector<ISQLClausePtr> FFrom;
    ISQLClausePtr FWhere;
    ISQLClausePtr FHaving;
    QStringList FGroupBy, FOrderBy;
};

// The table and the columns of inserts that a builder makes many times over,
// every column bound to a parameter: the names are checked and the statement
// text is rendered once, and every insert of the shape shares them.
class TSQLInsertShape {
public:
    TSQLInsertShape(const QString& table, const QStringList& columns);
    const QString& GetTable() const { return FTable; }
    const QStringList& GetColumns() const { return FColumns; }
    // "INSERT INTO table (columns) VALUES (?, ...)".
    const QString& GetText() const { return FText; }

private:
    QString FTable;
    QStringList FColumns;
    QString FText;
};
using TSQLInsertShapePtr = std::shared_ptr<const TSQLInsertShape>;

class TSQLInsertClause : public TSQLClause, public virtual ISQLInsertClause {
public:
    TSQLInsertClause() = default;
    explicit TSQLInsertClause(const QString& table) { SetTable(table); }
    // An insert of a shape: its values follow with AddParam(value), one per
    // column in the shape's order. Adding a column afterwards, or replacing
    // the table, leaves the shape's text aside.
    explicit TSQLInsertClause(TSQLInsertShapePtr shape);
    // An insert of a shape in statement memory (TStatementMemory): what a
    // builder that makes thousands of rows for a run uses.
    static std::shared_ptr<TSQLInsertClause> New(TSQLInsertShapePtr shape);

    void SetTable(const QString& table) override;
    QString GetTable() const override { return FTable; }
    ISQLInsertClause& AddValue(const QString& column, const IValuePtr& value) override;
    ISQLInsertClause& AddExpr(const QString& column, const QString& expression) override;
    ISQLInsertClause& AddColumn(const QString& column) override;
    void SetSelect(const ISQLClausePtr& select) override;
    QStringList Columns() const override { return FColumns; }
    // A value bound with AddParam gets its object here, on first ask, of the
    // value's own kind (TValueInt64 for an Int64, TValueDate for a date,
    // TValueString for a text ...); the statement shares that object from then
    // on, as it shares one bound with AddValue.
    IValuePtr GetValue(const QString& column) const override;
    void SetValue(const QString& column, const IValuePtr& value) override;
    void SetKey(const QString& column, int64_t key) override;
    void Render(TSQLWriter& w) const override;

    // A column bound to a value that the statement holds itself: no value
    // object is made unless GetValue asks for one. A null or a byte string is
    // refused (ESQLError).
    TSQLInsertClause& AddParam(const QString& column, TVariant value);
    // The value of the shape's next column.
    TSQLInsertClause& AddParam(TVariant value);
    // The same, of a known kind: what a builder of many rows of one shape
    // uses, without a variant made and taken apart on the way.
    TSQLInsertClause& AddInt(int32_t value) { return AddShaped<int32_t>(value); }
    TSQLInsertClause& AddInt64(int64_t value) { return AddShaped<int64_t>(value); }
    TSQLInsertClause& AddMoney(Currency value) { return AddShaped<Currency>(value); }
    TSQLInsertClause& AddDate(TDateTime value) { return AddShaped<TDateTime>(value); }
    TSQLInsertClause& AddText(QString value) { return AddShaped<QString>(std::move(value)); }
    void Reserve(int columns);

private:
    // A column bound to a value object, or written as an expression.
    struct TBound {
        IValuePtr Object;
        QString Expression;
    };
    // A quantity packed without its 16-byte alignment.
    struct TPackedBcd {
        uint64_t Low, High;
        int32_t Scale;
    };
    // An inline value in 32 bytes, where a TVariant takes 48: the rows of a
    // run are kept until the run writes them, so their size is what a run
    // pays for in fresh memory.
    using TInline = std::variant<std::monostate, bool, int32_t, int64_t, Currency, TDateTime, QString, TPackedBcd>;
    static TInline ToInline(TVariant&& value);
    static TVariant ToVariant(const TInline& value);
    // The value made in its place among the others: a run adds a few
    // hundred thousand of them, each on the run's clock.
    template <class T>
    TSQLInsertClause& AddShaped(T value)
    {
        if (!FShape || FParams.size() >= size_t(FColumns.size())) [[unlikely]]
            NoColumnLeft();
        FParams.emplace_back(std::in_place_type<T>, std::move(value));
        if (!FBound.empty())
            FBound.emplace_back();
        return *this;
    }
    [[noreturn]] static void NoColumnLeft();
    // Makes FBound one per column.
    void NeedBound() const;
    QString FTable;
    QStringList FColumns;
    // Per column its inline value, or null where FBound has its object or
    // expression. FBound stays empty until a column is bound otherwise, so
    // the common row is one small block of values. GetValue makes the object
    // of an inline value in place (a statement is built and read by one
    // thread at a time).
    mutable std::vector<TInline, TStatementAllocator<TInline>> FParams;
    mutable std::vector<TBound> FBound;
    ISQLClausePtr FSelect;
    TSQLInsertShapePtr FShape;
};

class TSQLUpdateClause : public TSQLClause, public virtual ISQLUpdateClause {
public:
    TSQLUpdateClause() = default;
    explicit TSQLUpdateClause(const QString& table) { SetTable(table); }

    void SetTable(const QString& table) override { FTable = CheckSQLIdentifier(table); }
    QString GetTable() const override { return FTable; }
    ISQLUpdateClause& AddValue(const QString& column, const IValuePtr& value) override;
    ISQLUpdateClause& AddExpr(const QString& column, const QString& expression) override;
    void SetWhere(const ISQLClausePtr& condition) override { FWhere = condition; }
    ISQLClausePtr GetWhere() const override { return FWhere; }
    void Render(TSQLWriter& w) const override;

private:
    QString FTable;
    QStringList FColumns;
    std::vector<TSQLOperand> FValues;
    ISQLClausePtr FWhere;
};

class TSQLDeleteClause : public TSQLClause, public virtual ISQLDeleteClause {
public:
    TSQLDeleteClause() = default;
    explicit TSQLDeleteClause(const QString& table) { SetTable(table); }

    void SetTable(const QString& table) override { FTable = CheckSQLIdentifier(table); }
    QString GetTable() const override { return FTable; }
    void SetWhere(const ISQLClausePtr& condition) override { FWhere = condition; }
    ISQLClausePtr GetWhere() const override { return FWhere; }
    void Render(TSQLWriter& w) const override;

private:
    QString FTable;
    ISQLClausePtr FWhere;
};

// WITH name AS (select), ... statement: named queries that the statement
// after them reads as relations. The names are plain identifiers.
class TSQLWithClause : public TSQLClause {
public:
    TSQLWithClause() = default;
    explicit TSQLWithClause(ISQLClausePtr statement) : FStatement(std::move(statement)) {}
    TSQLWithClause& Add(const QString& name, const ISQLClausePtr& select);
    void SetStatement(const ISQLClausePtr& statement) { FStatement = statement; }
    void Render(TSQLWriter& w) const override;

private:
    std::vector<std::pair<QString, ISQLClausePtr>> FQueries;
    ISQLClausePtr FStatement;
};

// The statement list.
class TSQLClauses : public TInterfacedObject, public virtual ISQLClauses {
public:
    static ISQLClausesPtr New() { return std::make_shared<TSQLClauses>(); }
    void Accept(const IInterfacePtr& visitor) override;
    ISQLClauses& Add(const ISQLClausePtr& clause) override;
    ISQLClauses& AddList(const ISQLClausesPtr& list) override;
    int Count() const override { return int(FItems.size()); }
    ISQLClausePtr Get(int index) const override { return FItems.at(size_t(index)); }
    void Clear() override { FItems.clear(); }

private:
    std::vector<ISQLClausePtr> FItems;
};

class TSQLClauseFactory {
public:
    // The bit(s) of mask are set in the integer column: BIN_AND(column, ?) <> 0.
    static ISQLClausePtr NewPredicate_IsBitOn(const QString& column, int64_t mask);
};
