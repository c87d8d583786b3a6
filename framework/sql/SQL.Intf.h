#pragma once
// The SQL builder: statements are composed from clause objects and rendered
// to text by the builder, never pasted together by callers.
//
// Rendering rules that keep statements safe:
// - every typed value (a value object, or a TVariant handed over through
//   SQLParam) becomes a bound parameter: the text shows "?" and the value goes
//   to the statement's parameter list, in the order of the marks;
// - table names placed into a pattern ("%s A") must be plain SQL identifiers,
//   so a generated name can never carry SQL of its own;
// - column texts, relation texts and the other literal texts are the system's
//   own code, written as they stand.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "Element.h"
#include "Values.h"
#include "Variant.h"

class ESQLError : public Exception {
public:
    using Exception::Exception;
};

// A rendered statement: its text with "?" marks and the values of the marks.
struct TSQLStatement {
    QString Text;
    std::vector<TVariant> Params;
};

class TSQLWriter;

// Every piece of a statement. Accept hands the clause to IVisitor_SQLClause.
class ISQLClause : public virtual IElement {
public:
    virtual void Render(TSQLWriter& writer) const = 0;
};
using ISQLClausePtr = std::shared_ptr<ISQLClause>;

// A visitor over a clause, which may change it.
class IVisitor_SQLClause : public virtual IInterface {
public:
    virtual void VisitSQLClause(const ISQLClausePtr& clause) = 0;
};
using IVisitor_SQLClausePtr = std::shared_ptr<IVisitor_SQLClause>;

// Relations read in place of tables (a user's views of the tables he may see
// only part of). A table is named without regard to case.
class TSQLRelationMap {
public:
    void Add(const QString& table, const QString& relation);
    // The relation read in place of the table; empty when none is.
    QString Find(const QString& table) const { return FRelations.value(table.trimmed().toUpper()); }
    bool IsEmpty() const { return FRelations.isEmpty(); }
    int Count() const { return int(FRelations.size()); }
    // The tables mapped, upper case, sorted.
    QStringList Tables() const;

private:
    QHash<QString, QString> FRelations;
};

// Collects the text and the parameters while clauses render themselves.
class TSQLWriter {
public:
    TSQLWriter& Text(const QString& text)
    {
        FStatement.Text += text;
        return *this;
    }
    TSQLWriter& Param(const TVariant& value)
    {
        FStatement.Text += u'?';
        FStatement.Params.push_back(value);
        return *this;
    }
    // A parameter whose mark the text written already holds (a statement
    // text rendered once for many statements).
    TSQLWriter& MarkedParam(const TVariant& value)
    {
        FStatement.Params.push_back(value);
        return *this;
    }
    void ReserveParams(size_t count) { FStatement.Params.reserve(FStatement.Params.size() + count); }
    TSQLWriter& Clause(const ISQLClausePtr& clause);
    // A clause that stands inside a larger expression: a sub-select is put in
    // parentheses.
    TSQLWriter& Operand(const ISQLClausePtr& clause);
    TSQLStatement Take() { return std::move(FStatement); }

    // The map the relations of the statement are written through (none: as
    // they stand); the caller keeps it alive while rendering.
    void SetRelations(const TSQLRelationMap* relations) { FRelations = relations; }
    const TSQLRelationMap* Relations() const { return FRelations; }
    // A relation text ("HR_EMP", "HR_EMP A") as the map has it read: a mapped
    // table is replaced and keeps its alias, or takes its own name as the
    // alias, so the statement's column references still hold.
    QString Relation(const QString& text) const;
    // Keeps the tables the relations written name (upper case), and
    // whether a relation was a text the writer cannot read a table from.
    void SetTableSink(QStringList* tables, bool* unknown)
    {
        FTables = tables;
        FUnknownTables = unknown;
    }

private:
    TSQLStatement FStatement;
    const TSQLRelationMap* FRelations = nullptr;
    QStringList* FTables = nullptr;
    bool* FUnknownTables = nullptr;
};

// Renders a clause to its text and parameters.
TSQLStatement RenderSQL(const ISQLClausePtr& clause);
// The tables a statement reads in its FROM and JOINs, sub-selects included
// (upper case, each once); nothing when a relation is a text of its own,
// whose tables the builder cannot tell.
std::optional<QStringList> SQLTables(const ISQLClausePtr& clause);
// A clause that renders the statement with the tables of its relations (in
// FROM and JOIN, in sub-selects too) read as the map has them; a table named
// only in a literal text stays as it stands.
ISQLClausePtr SQLWithRelations(const ISQLClausePtr& clause, TSQLRelationMap relations);
// A statement text with every table it reads named in the map read as the
// map has it, as SQLWithRelations does for a built one: a mapped table that
// stands as a relation (after FROM, JOIN or USING, in a list of them) keeps
// its alias, or takes its own name as the alias, so the statement's column
// references still hold. The table a statement writes (INSERT INTO, UPDATE,
// DELETE FROM, MERGE INTO) stays, as do a table's name used as a qualifier
// ("HR_EMP.Code"), the alias a relation of the map already took, literals,
// quoted names and comments. With writes, the table written goes through
// the map too: an update's or a delete's keeping its name as the alias, an
// insert's named plainly.
QString SQLTextWithRelations(const QString& text, const TSQLRelationMap& relations, bool writes = false);

// Plain SQL identifiers: a letter, then letters, digits, '_' or '$', at most
// 31 characters (the limit of the database).
bool IsSQLIdentifier(const QString& name);
// The name itself; anything else raises ESQLError naming it.
const QString& CheckSQLIdentifier(const QString& name);
// "%s A" with the identifier put in place of "%s".
QString FormatSQLPattern(const QString& pattern, const QStringList& identifiers);

// A typed value for the builder from a TVariant (a Currency, a TBcd, ...); the
// value objects of Values.h serve directly.
IValuePtr SQLParam(const TVariant& value);

// --- Interfaces of the clause kinds -------------------------------------------------

// A list of conditions joined by AND or OR, in the order added.
class ISQLBooleanExpr : public virtual ISQLClause {
public:
    virtual ISQLBooleanExpr& Add(const ISQLClausePtr& condition) = 0;
    virtual int Count() const = 0;
    virtual ISQLClausePtr Get(int index) const = 0;
    // "AND" or "OR".
    virtual QString Operator() const = 0;
};
using ISQLBooleanExprPtr = std::shared_ptr<ISQLBooleanExpr>;

class ISQLSelectClause : public virtual ISQLClause {
public:
    // Select list: a column text with an optional alias, a clause with an
    // alias, or all columns ("*").
    virtual ISQLSelectClause& AddField(const QString& text, const QString& alias = QString()) = 0;
    virtual ISQLSelectClause& AddField(const ISQLClausePtr& clause, const QString& alias) = 0;
    virtual ISQLSelectClause& AddAllFields() = 0;
    virtual int FieldCount() const = 0;
    virtual void SetDistinct(bool distinct) = 0;
    virtual bool GetDistinct() const = 0;
    // The table expression.
    virtual ISQLSelectClause& AddFrom(const ISQLClausePtr& relation) = 0;
    virtual int FromCount() const = 0;
    virtual ISQLClausePtr GetFrom(int index) const = 0;
    virtual void SetWhere(const ISQLClausePtr& condition) = 0;
    virtual ISQLClausePtr GetWhere() const = 0;
    virtual ISQLSelectClause& AddGroupBy(const QString& text) = 0;
    // A condition on the groups, rendered after GROUP BY; its values are bound.
    virtual void SetHaving(const ISQLClausePtr& condition) = 0;
    virtual ISQLClausePtr GetHaving() const = 0;
    virtual ISQLSelectClause& AddOrderBy(const QString& text) = 0;
    // Replaces a relation of the table expression (a filter joining a key
    // table to it).
    virtual void SetFrom(int index, const ISQLClausePtr& relation) = 0;
};
using ISQLSelectClausePtr = std::shared_ptr<ISQLSelectClause>;

class ISQLInsertClause : public virtual ISQLClause {
public:
    virtual void SetTable(const QString& table) = 0;
    virtual QString GetTable() const = 0;
    // A column with a typed value (a parameter) or an expression text.
    virtual ISQLInsertClause& AddValue(const QString& column, const IValuePtr& value) = 0;
    virtual ISQLInsertClause& AddExpr(const QString& column, const QString& expression) = 0;
    // INSERT INTO table (columns) SELECT ...: the columns named by AddColumn;
    // with none, INSERT INTO table SELECT ... fills the table's columns in
    // their order.
    virtual ISQLInsertClause& AddColumn(const QString& column) = 0;
    virtual void SetSelect(const ISQLClausePtr& select) = 0;
    // The columns in the order added.
    virtual QStringList Columns() const = 0;
    // The value object bound to a column (names compare without regard to
    // case): callers read it, or change it in place (a key numbered just
    // before execution). Nothing for an absent column or an expression.
    virtual IValuePtr GetValue(const QString& column) const = 0;
    // Binds another value object to a column already present, which keeps
    // its place in the column list; an absent column raises ESQLError.
    virtual void SetValue(const QString& column, const IValuePtr& value) = 0;
    // Gives a column already present the key: into the value object bound to
    // it, else in place of its inline value (no object made); an absent
    // column raises ESQLError.
    virtual void SetKey(const QString& column, int64_t key) = 0;
};
using ISQLInsertClausePtr = std::shared_ptr<ISQLInsertClause>;

class ISQLUpdateClause : public virtual ISQLClause {
public:
    virtual void SetTable(const QString& table) = 0;
    virtual QString GetTable() const = 0;
    virtual ISQLUpdateClause& AddValue(const QString& column, const IValuePtr& value) = 0;
    virtual ISQLUpdateClause& AddExpr(const QString& column, const QString& expression) = 0;
    virtual void SetWhere(const ISQLClausePtr& condition) = 0;
    virtual ISQLClausePtr GetWhere() const = 0;
};
using ISQLUpdateClausePtr = std::shared_ptr<ISQLUpdateClause>;

class ISQLDeleteClause : public virtual ISQLClause {
public:
    virtual void SetTable(const QString& table) = 0;
    virtual QString GetTable() const = 0;
    virtual void SetWhere(const ISQLClausePtr& condition) = 0;
    virtual ISQLClausePtr GetWhere() const = 0;
};
using ISQLDeleteClausePtr = std::shared_ptr<ISQLDeleteClause>;

// Literal texts and clauses rendered in order, separated by one space.
class ISQLTextClauses : public virtual ISQLClause {
public:
    virtual ISQLTextClauses& Add(const QString& text) = 0;
    virtual ISQLTextClauses& Add(const ISQLClausePtr& clause) = 0;
    virtual int Count() const = 0;
    virtual ISQLClausePtr Get(int index) const = 0;
};
using ISQLTextClausesPtr = std::shared_ptr<ISQLTextClauses>;

// --- Statement lists ------------------------------------------------------------------

class ISQLClauses;
using ISQLClausesPtr = std::shared_ptr<ISQLClauses>;

// A visitor over a whole statement list (keys numbered from one reserved
// block, for one).
class IVisitor_SQLClauses : public virtual IInterface {
public:
    virtual void VisitSQLClauses(const ISQLClausesPtr& list) = 0;
};
using IVisitor_SQLClausesPtr = std::shared_ptr<IVisitor_SQLClauses>;

// An ordered list of statements that its owner executes in the order added;
// builders append to it and never execute. Accept hands the list to an
// IVisitor_SQLClauses, or each statement in order to an IVisitor_SQLClause.
class ISQLClauses : public virtual IElement {
public:
    virtual ISQLClauses& Add(const ISQLClausePtr& clause) = 0;
    // Appends the statements of another list, in its order.
    virtual ISQLClauses& AddList(const ISQLClausesPtr& list) = 0;
    virtual int Count() const = 0;
    virtual ISQLClausePtr Get(int index) const = 0;
    virtual void Clear() = 0;
};
