/*
 * Turns trees of clause objects into SQL text and its parameters in a single walk. Each Render
 * writes its own keywords and passes its children to the same TSQLWriter, so values are bound in
 * the order their places have in the text. Insert and update columns are checked when added, but a
 * statement's completeness only at Render, so callers can build it in steps. Table names can be
 * swapped for other relations, by the writer or by a scanner for finished SQL text. An insert may
 * also carry a ready-made text, dropped when its table, columns or select change.
 */
#include "SQL.Clauses.h"

#include <QtCore/QSet>


// --- Writer and helpers -------------------------------------------------------------

namespace {

bool IsSelect(const ISQLClausePtr& clause)
{
    return Supports<ISQLSelectClause>(clause) != nullptr;
}

// A relation text: a table name, optionally followed by an alias.
bool IsRelationText(const QString& text)
{
    // Only blanks separate the words and runs of them count as one, so "EMP  E" has two words and
    // passes, while "EMP AS E" has three and is refused.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    for (const auto& p : parts)
        if (!IsSQLIdentifier(p))
            return false;
    return true;
}

// Carries a variant of whatever kind it is given, so SQLParam can also hold the nulls and byte
// strings that the inline values of an insert refuse.
class TSQLParamValue : public TInterfacedObject, public virtual IValue {
public:
    explicit TSQLParamValue(TVariant v) : FValue(std::move(v)) {}
    TVariant AsVariant() const override { return FValue; }

private:
    TVariant FValue;
};

} // namespace

// The clause writes into this same writer, so its text and parameters continue where the caller
// stopped. Returning the writer lets calls be chained.
TSQLWriter& TSQLWriter::Clause(const ISQLClausePtr& clause)
{
    TESSALY_ASSERT(clause, "SQL clause is nil");
    clause->Render(*this);
    return *this;
}

// A select used inside another expression has to stand in parentheses. Other clauses are written
// as they are and must bring the grouping they need, as TSQLBooleanExpr does. Use Clause where the
// caller has already written the parentheses.
TSQLWriter& TSQLWriter::Operand(const ISQLClausePtr& clause)
{
    if (IsSelect(clause)) {
        Text(QStringLiteral("("));
        Clause(clause);
        return Text(QStringLiteral(")"));
    }
    return Clause(clause);
}

TSQLStatement RenderSQL(const ISQLClausePtr& clause)
{
    TSQLWriter w;
    w.Clause(clause);
    return w.Take();
}

// The table is kept in upper case as the lookup key, while the relation keeps its spelling. Both
// must be single plain identifiers, so an alias can later be put after the relation. A bad name
// raises before anything is stored.
void TSQLRelationMap::Add(const QString& table, const QString& relation)
{
    FRelations.insert(CheckSQLIdentifier(table.trimmed()).toUpper(), CheckSQLIdentifier(relation.trimmed()));
}

QStringList TSQLRelationMap::Tables() const
{
    QStringList tables = FRelations.keys();
    tables.sort();
    return tables;
}

// Does two jobs in a fixed order: it first notes the table the text names, then swaps in the
// mapped relation. The noted tables are therefore those of the statement as built, not the
// relations they are mapped to.
QString TSQLWriter::Relation(const QString& text) const
{
    // Each table is noted once, in upper case. A text that is not a table with an optional alias
    // cannot be noted, so it raises the unknown flag instead, and SQLTables then gives no list.
    if (FTables && IsRelationText(text)) {
        const QString table = text.split(u' ', Qt::SkipEmptyParts)[0].toUpper();
        if (!FTables->contains(table))
            FTables->append(table);
    } else if (FUnknownTables) {
        *FUnknownTables = true;
    }
    if (!FRelations || FRelations->IsEmpty() || !IsRelationText(text))
        return text;
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    const QString relation = FRelations->Find(parts[0]);
    if (relation.isEmpty())
        return text;
    // The table's own name becomes the alias when the text has none, so columns qualified with it
    // still resolve: with EMP mapped to V_EMP, "EMP" gives "V_EMP EMP" and "EMP E" gives "V_EMP
    // E".
    return relation + u' ' + parts.value(1, parts[0]);
}

namespace {

// Renders its statement through a relation map, and the statement's
// clauses, sub-selects included, with it.
class TSQLRelationsClause : public TSQLClause {
public:
    TSQLRelationsClause(ISQLClausePtr clause, TSQLRelationMap relations)
        : FClause(std::move(clause))
        , FRelations(std::move(relations))
    {
        TESSALY_ASSERT(FClause, "SQL clause is nil");
    }
    void Render(TSQLWriter& w) const override
    {
        // This map replaces the writer's current one while the clause renders; the two are not
        // merged. The writer keeps only a pointer to it, so the outer map is put back on an
        // exception too, or the writer would go on pointing into this clause.
        const TSQLRelationMap* outer = w.Relations();
        w.SetRelations(&FRelations);
        try {
            w.Clause(FClause);
        } catch (...) {
            w.SetRelations(outer);
            throw;
        }
        w.SetRelations(outer);
    }

private:
    ISQLClausePtr FClause;
    TSQLRelationMap FRelations;
};

} // namespace

// Renders the statement only for the tables noted on the way and drops the text. No value means
// that some relation could not be read as a table, which callers must tell apart from an empty
// list. An incomplete statement raises here just as it does in RenderSQL.
std::optional<QStringList> SQLTables(const ISQLClausePtr& clause)
{
    QStringList tables;
    bool unknown = false;
    TSQLWriter w;
    w.SetTableSink(&tables, &unknown);
    w.Clause(clause);
    if (unknown)
        return std::nullopt;
    return tables;
}

// With nothing to map the clause itself comes back, without a wrapper, so the caller may then hold
// the very object it passed in.
ISQLClausePtr SQLWithRelations(const ISQLClausePtr& clause, TSQLRelationMap relations)
{
    if (relations.IsEmpty())
        return clause;
    return std::make_shared<TSQLRelationsClause>(clause, std::move(relations));
}

namespace {

// The words after a relation that are not its alias.
bool SQLTextEndsRelation(const QString& word)
{
    // Words are compared in upper case, so the caller converts first. A keyword missing here would
    // be taken for an alias, and the table before it would then lose its own name as the alias.
    static const QSet<QString> words { "WHERE", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "ON", "USING", "GROUP",
        "ORDER", "UNION", "HAVING", "PLAN", "ROWS", "FOR", "WITH", "WINDOW", "RETURNING", "SET", "VALUES", "FETCH", "OFFSET", "EXCEPT",
        "INTERSECT", "MATCHING", "WHEN", "THEN", "ELSE", "END", "AND", "OR", "NOT", "SELECT", "INTO", "DEFAULT" };
    return words.contains(word);
}

} // namespace

// Scans the text once, word by word, and replaces mapped table names where they stand unqualified,
// leaving the rest as written. With EMP mapped to V_EMP, "SELECT EMP.ID FROM EMP WHERE ..."
// becomes "SELECT EMP.ID FROM V_EMP EMP WHERE ...". The tables an INSERT, UPDATE or DELETE writes
// to are replaced only when writes is set.
QString SQLTextWithRelations(const QString& text, const TSQLRelationMap& relations, bool writes)
{
    if (relations.IsEmpty())
        return text;
    // The relations' own names are collected to recognise an alias that follows one: in "FROM
    // V_EMP EMP" the word EMP is already the alias and must stay, so this text comes through a
    // second pass unchanged.
    QSet<QString> mapped;
    for (const QString& table : relations.Tables())
        mapped.insert(relations.Find(table).toUpper());
    const auto isStart = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    const auto isPart = [&](QChar c) { return isStart(c) || (c >= u'0' && c <= u'9') || c == u'$'; };
    const qsizetype n = text.size();
    QString out;
    out.reserve(n + 64);
    // The two words before the one read, upper case; a mark between them
    // (other than blanks) breaks the chain.
    QString before, beforeThat;
    // The source before this index is already in out. Text is copied only when a name is replaced,
    // and the remainder at the end.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        // Names inside quotes are skipped, so they are never replaced. In 'it''s' the doubled mark
        // is stepped over as a pair and does not end the literal. Without a closing mark the scan
        // runs to the end and the text is still copied whole.
        if (c == u'\'' || c == u'"') {
            // A literal or a quoted name, its doubled marks inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            before.clear();
            beforeThat.clear();
            continue;
        }
        // Comments are skipped without clearing the words before them, so in "DELETE FROM -- note"
        // with the table on the next line, the table still counts as written to.
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (!isStart(c)) {
            if (!c.isSpace()) {
                before.clear();
                beforeThat.clear();
            }
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isPart(text[j]))
            ++j;
        // The upper-case copy serves for comparing only; what is written to out is taken from the
        // source in its own spelling.
        const QString word = text.mid(i, j - i).toUpper();
        qsizetype next = j;
        while (next < n && text[next].isSpace())
            ++next;
        // The neighbouring words decide what this one is. A following dot makes it a qualifier, as
        // in EMP.ID. FROM alone also introduces tables that are read, so the word before it must
        // be DELETE for the table to count as written to. After AS or a mapped relation the word
        // is an alias.
        const QString relation = relations.Find(word);
        const bool qualifier = next < n && text[next] == u'.';
        const bool into = before == QLatin1String("INTO");
        const bool written = into || before == QLatin1String("UPDATE") || (before == QLatin1String("FROM") && beforeThat == QLatin1String("DELETE"));
        const bool alias = mapped.contains(before) || before == QLatin1String("AS");
        if (!relation.isEmpty() && !qualifier && written && writes && into) {
            // An insert's table takes no alias.
            out += QStringView(text).mid(copied, i - copied);
            out += relation;
            copied = j;
        } else if (!relation.isEmpty() && !qualifier && (!written || writes) && !alias) {
            // Followed by an alias of its own, or by AS: the view takes it.
            qsizetype end = next;
            // The next word is read ahead without moving i, because the loop must still visit it
            // as a word of its own.
            while (end < n && isPart(text[end]))
                ++end;
            // When a mark or the end of the text follows, after stays empty and the table counts
            // as having no alias: "(SELECT ID FROM EMP)" gives "FROM V_EMP EMP)".
            const QString after = next < n && isStart(text[next]) ? text.mid(next, end - next).toUpper() : QString();
            const bool aliased = !after.isEmpty() && (after == QLatin1String("AS") || !SQLTextEndsRelation(after));
            out += QStringView(text).mid(copied, i - copied);
            // For "EMP E" only the relation is written, since " E" follows when the source is next
            // copied. For "EMP WHERE" the old name is added behind the relation as its alias.
            out += aliased ? relation : relation + u' ' + text.mid(i, j - i);
            copied = j;
        }
        beforeThat = before;
        before = word;
        i = j;
    }
    // A replacement sets copied to the end of a word, which is above zero, so zero means that
    // nothing changed and the text can go back as it came.
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// Accepts 1 to 31 characters, an ASCII letter first, then letters, digits, "_" or "$": "EMP$1"
// passes, "1EMP" and "_EMP" do not. Blanks, quotes and marks are refused, which is what lets
// callers write a name into SQL unquoted. Reserved words are not looked for, so "SELECT" passes.
bool IsSQLIdentifier(const QString& name)
{
    if (name.isEmpty() || name.size() > 31)
        return false;
    const auto isLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (!isLetter(name[0]))
        return false;
    for (QChar c : name)
        if (!isLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'$')
            return false;
    return true;
}

// Hands back the very reference it was given, so that a check fits inside an expression. When the
// argument is a temporary, the result must be used or copied within that same expression.
const QString& CheckSQLIdentifier(const QString& name)
{
    if (!IsSQLIdentifier(name))
        throw ESQLError(QStringLiteral("'%1' is not a valid SQL identifier").arg(name));
    return name;
}

// Fills the "%s" places from left to right with checked names: "%s E" with EMP gives "EMP E".
// Places and names must match in number, or it raises. Any other "%" is copied as it stands, and
// the names put in are not searched for places.
QString FormatSQLPattern(const QString& pattern, const QStringList& identifiers)
{
    QString out;
    int next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's') {
            if (next >= identifiers.size())
                throw ESQLError(QStringLiteral("Pattern '%1' has more places than names").arg(pattern));
            out += CheckSQLIdentifier(identifiers[next++]);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    if (next != identifiers.size())
        throw ESQLError(QStringLiteral("Pattern '%1' has fewer places than names").arg(pattern));
    return out;
}

IValuePtr SQLParam(const TVariant& value)
{
    return std::make_shared<TSQLParamValue>(value);
}

// A text goes into the SQL exactly as given, while a value is bound as a parameter. Data therefore
// has to come in as a value. What is neither is taken to be a clause, which gets parentheses when
// it is a select.
void TSQLOperand::Render(TSQLWriter& w) const
{
    if (auto t = Text())
        w.Text(*t);
    else if (auto v = Value())
        w.Param((*v)->AsVariant());
    else
        w.Operand(*Clause());
}

void TSQLClause::Accept(const IInterfacePtr& visitor)
{
    VisitorOf<IVisitor_SQLClause>(visitor)->VisitSQLClause(Self<ISQLClause>(this));
}

// --- Texts and relations ------------------------------------------------------------

ISQLTextClauses& TSQLTextClauses::Add(const QString& text)
{
    FItems.push_back(std::make_shared<TSQLTextClause>(text));
    return *this;
}

ISQLTextClauses& TSQLTextClauses::Add(const ISQLClausePtr& clause)
{
    TESSALY_ASSERT(clause, "SQL clause is nil");
    FItems.push_back(clause);
    return *this;
}

// One blank goes between the items, so they need no separators of their own. An empty list writes
// nothing.
void TSQLTextClauses::Render(TSQLWriter& w) const
{
    bool first = true;
    for (const auto& c : FItems) {
        if (!first)
            w.Text(QStringLiteral(" "));
        first = false;
        w.Clause(c);
    }
}

TSQLTableClause::TSQLTableClause(const QString& relation)
    : FText(relation)
{
    if (!IsRelationText(relation))
        throw ESQLError(QStringLiteral("'%1' is not a table with an alias").arg(relation));
}

// Only the names put into the pattern are checked. Unlike the constructor above, this one does not
// require the result to be a table with an alias.
TSQLTableClause::TSQLTableClause(const QString& pattern, const QStringList& identifiers)
    : FText(FormatSQLPattern(pattern, identifiers))
{
}

TSQLViewClause::TSQLViewClause(const QString& pattern, const QStringList& identifiers)
    : FText(FormatSQLPattern(pattern, identifiers))
{
}

TSQLJoinClause::TSQLJoinClause(QString kind, ISQLClausePtr left, ISQLClausePtr right, ISQLClausePtr condition)
    : FKind(std::move(kind))
    , FLeft(std::move(left))
    , FRight(std::move(right))
    , FCondition(std::move(condition))
{
    TESSALY_ASSERT(FLeft && FRight && FCondition, "Join needs two relations and a condition");
}

// Joins chain from the left, so a join on the left side is written without parentheses: A joined
// to B and then to C gives "A JOIN B ON ... JOIN C ON ...". Parameters follow the same order: left
// side, right side, condition.
void TSQLJoinClause::Render(TSQLWriter& w) const
{
    w.Clause(FLeft).Text(u' ' + FKind + u' ');
    // A join on the right side must keep its own grouping.
    if (Supports<TSQLJoinClause>(FRight))
        w.Text(QStringLiteral("(")).Clause(FRight).Text(QStringLiteral(")"));
    else
        w.Operand(FRight);
    w.Text(QStringLiteral(" ON ")).Clause(FCondition);
}

// --- Predicates ---------------------------------------------------------------------

TSQLComparisonPredicate::TSQLComparisonPredicate(QString op, QString left, TSQLOperand right)
    : FOperator(std::move(op))
    , FLeft(std::move(left))
    , FRight(std::move(right))
{
}

TSQLComparisonPredicate::TSQLComparisonPredicate(QString op, ISQLClausePtr left, TSQLOperand right)
    : FOperator(std::move(op))
    , FLeftClause(std::move(left))
    , FRight(std::move(right))
{
    TESSALY_ASSERT(FLeftClause, "SQL operand is nil");
}

// The left side is either a text written as given or a clause. The clause form allows a sub-select
// there, which Operand puts in parentheses before the operator.
void TSQLComparisonPredicate::Render(TSQLWriter& w) const
{
    if (FLeftClause)
        w.Operand(FLeftClause).Text(u' ' + FOperator + u' ');
    else
        w.Text(FLeft + u' ' + FOperator + u' ');
    FRight.Render(w);
}

TSQLBetweenPredicate::TSQLBetweenPredicate(QString column, TSQLOperand low, TSQLOperand high, bool negate)
    : FColumn(std::move(column))
    , FLow(std::move(low))
    , FHigh(std::move(high))
    , FNegate(negate)
{
}

void TSQLBetweenPredicate::Render(TSQLWriter& w) const
{
    // Low is rendered before high so that their parameters are bound in the order of the text.
    // Both bounds belong to the range, as SQL defines BETWEEN.
    w.Text(FColumn + (FNegate ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")));
    FLow.Render(w);
    w.Text(QStringLiteral(" AND "));
    FHigh.Render(w);
}

void TSQLNullPredicate::Render(TSQLWriter& w) const
{
    w.Text(FColumn + (FNegate ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL")));
}

TSQLINPredicate::TSQLINPredicate(QString column, std::vector<IValuePtr> values, bool negate)
    : FColumn(std::move(column))
    , FValues(std::move(values))
    , FNegate(negate)
{
    // Checked here once, because Render reads through each of these pointers without looking
    // again.
    for (const auto& v : FValues)
        TESSALY_ASSERT(v, "IN value is nil");
}

TSQLINPredicate::TSQLINPredicate(QString column, const QStringList& texts, bool negate)
    : FColumn(std::move(column))
    , FNegate(negate)
{
    // The texts become value objects and so are bound as parameters at Render, never quoted into
    // the SQL.
    for (const auto& t : texts)
        FValues.push_back(TValueString::New(t));
}

TSQLINPredicate::TSQLINPredicate(QString column, const std::vector<int64_t>& numbers, bool negate)
    : FColumn(std::move(column))
    , FNegate(negate)
{
    for (int64_t n : numbers)
        FValues.push_back(TValueInt64::New(n));
}

TSQLINPredicate::TSQLINPredicate(QString column, ISQLClausePtr select, bool negate)
    : FColumn(std::move(column))
    , FSelect(std::move(select))
    , FNegate(negate)
{
    TESSALY_ASSERT(FSelect, "IN sub-select is nil");
}

void TSQLINPredicate::Render(TSQLWriter& w) const
{
    // SQL has no empty IN list, so a constant condition takes its place: nothing is in an empty
    // list, which makes IN false for every row and NOT IN true.
    if (!FSelect && FValues.empty()) {
        w.Text(FNegate ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
        return;
    }
    const QString in = FColumn + (FNegate ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
    if (FSelect) {
        // The parentheses are already part of the text, so the select goes through Clause; Operand
        // would add a second pair.
        w.Text(in).Clause(FSelect).Text(QStringLiteral(")"));
        return;
    }
    // Longer lists are cut into groups of at most kMaxValues: one value above the limit gives a
    // full group and a group of one. The outer parentheses keep the groups together, since an AND
    // beside the predicate would otherwise bind tighter than the OR between them.
    const bool split = FValues.size() > kMaxValues;
    if (split)
        w.Text(QStringLiteral("("));
    for (size_t from = 0; from < FValues.size(); from += kMaxValues) {
        // A value is in the list when it is in one of the groups, but outside it only when it is
        // outside all of them, hence OR for IN and AND for NOT IN.
        if (from > 0)
            w.Text(FNegate ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
        w.Text(in);
        for (size_t i = from; i < std::min(FValues.size(), from + kMaxValues); ++i) {
            if (i > from)
                w.Text(QStringLiteral(", "));
            w.Param(FValues[i]->AsVariant());
        }
        w.Text(QStringLiteral(")"));
    }
    if (split)
        w.Text(QStringLiteral(")"));
}

void TSQLExistsPredicate::Render(TSQLWriter& w) const
{
    w.Text(FNegate ? QStringLiteral("NOT EXISTS (") : QStringLiteral("EXISTS ("));
    w.Clause(FSelect).Text(QStringLiteral(")"));
}

ISQLBooleanExpr& TSQLBooleanExpr::Add(const ISQLClausePtr& condition)
{
    TESSALY_ASSERT(condition, "Condition is nil");
    FItems.push_back(condition);
    return *this;
}

// An empty AND is true and an empty OR is false, so an empty group inside a larger one of the
// other kind can change its outcome. Two or more conditions get parentheses, which lets groups
// nest: a AND-ed with the group b OR c gives "(a AND (b OR c))". A single condition is written
// without them.
void TSQLBooleanExpr::Render(TSQLWriter& w) const
{
    if (FItems.empty()) {
        w.Text(FOperator == u"AND" ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
        return;
    }
    if (FItems.size() == 1) {
        w.Clause(FItems.front());
        return;
    }
    w.Text(QStringLiteral("("));
    bool first = true;
    for (const auto& c : FItems) {
        if (!first)
            w.Text(u' ' + FOperator + u' ');
        first = false;
        w.Clause(c);
    }
    w.Text(QStringLiteral(")"));
}

TSQLAndBooleanExpr::TSQLAndBooleanExpr(std::initializer_list<ISQLClausePtr> conditions)
    : TSQLBooleanExpr(QStringLiteral("AND"))
{
    for (const auto& c : conditions)
        Add(c);
}

TSQLOrBooleanExpr::TSQLOrBooleanExpr(std::initializer_list<ISQLClausePtr> conditions)
    : TSQLBooleanExpr(QStringLiteral("OR"))
{
    for (const auto& c : conditions)
        Add(c);
}

void TSQLNotBooleanExpr::Render(TSQLWriter& w) const
{
    // NOT binds tighter than AND and OR, so the parentheses are needed to make it cover the whole
    // condition.
    w.Text(QStringLiteral("NOT (")).Clause(FCondition).Text(QStringLiteral(")"));
}

void TSQLField_Aggregate::Render(TSQLWriter& w) const
{
    w.Text(FFunction + (FDistinct ? QStringLiteral("(DISTINCT ") : QStringLiteral("(")));
    FArgument.Render(w);
    w.Text(QStringLiteral(")"));
}

TSQLSimpleCaseClause::TSQLSimpleCaseClause(ISQLClausePtr condition, TSQLOperand then, std::optional<TSQLOperand> otherwise)
    : FCondition(std::move(condition))
    , FThenOperand(std::move(then))
    , FElseOperand(std::move(otherwise))
{
    TESSALY_ASSERT(FCondition, "CASE needs a condition");
}

// Writes one of two forms. With a condition object it is "CASE WHEN condition THEN ...", whose
// operands may bind parameters. Otherwise it compares an operand with one value, all parts being
// texts written as given. Without an ELSE, SQL yields null when nothing matches.
void TSQLSimpleCaseClause::Render(TSQLWriter& w) const
{
    if (FCondition) {
        w.Text(QStringLiteral("CASE WHEN ")).Clause(FCondition).Text(QStringLiteral(" THEN "));
        FThenOperand->Render(w);
        if (FElseOperand) {
            w.Text(QStringLiteral(" ELSE "));
            FElseOperand->Render(w);
        }
        w.Text(QStringLiteral(" END"));
        return;
    }
    // The three texts are put in by one arg call, so a "%2" that happens to be in the operand is
    // not taken for a place.
    QString t = QStringLiteral("CASE %1 WHEN %2 THEN %3").arg(FOperand, FWhen, FThen);
    if (!FElse.isEmpty())
        t += QStringLiteral(" ELSE ") + FElse;
    w.Text(t + QStringLiteral(" END"));
}

namespace {
// True when at least one bit of the mask is set in the column, not necessarily all of them: with
// mask 6, a column value of 4 matches and 1 does not. A mask of 0 matches no row.
class TSQLBitOnPredicate : public TSQLClause {
public:
    TSQLBitOnPredicate(QString column, int64_t mask)
        : FColumn(std::move(column))
        , FMask(mask)
    {
    }
    void Render(TSQLWriter& w) const override
    {
        w.Text(QStringLiteral("BIN_AND(%1, ").arg(FColumn)).Param(TVariant(FMask)).Text(QStringLiteral(") <> 0"));
    }

private:
    QString FColumn;
    int64_t FMask;
};
} // namespace

ISQLClausePtr TSQLClauseFactory::NewPredicate_IsBitOn(const QString& column, int64_t mask)
{
    return std::make_shared<TSQLBitOnPredicate>(column, mask);
}

// --- Statements ---------------------------------------------------------------------

ISQLSelectClause& TSQLSelectClause::AddField(const QString& text, const QString& alias)
{
    // The alias is written unquoted and so must be a plain identifier; the column text itself is
    // an expression and is not checked. An empty alias means no AS.
    if (!alias.isEmpty())
        CheckSQLIdentifier(alias);
    FFields.push_back({ TSQLOperand(text), alias });
    return *this;
}

ISQLSelectClause& TSQLSelectClause::AddField(const ISQLClausePtr& clause, const QString& alias)
{
    if (!alias.isEmpty())
        CheckSQLIdentifier(alias);
    FFields.push_back({ TSQLOperand(clause), alias });
    return *this;
}

ISQLSelectClause& TSQLSelectClause::AddAllFields()
{
    FFields.push_back({ TSQLOperand(QStringLiteral("*")), QString() });
    return *this;
}

ISQLSelectClause& TSQLSelectClause::AddFrom(const ISQLClausePtr& relation)
{
    TESSALY_ASSERT(relation, "Relation is nil");
    FFrom.push_back(relation);
    return *this;
}

ISQLSelectClause& TSQLSelectClause::AddGroupBy(const QString& text)
{
    FGroupBy << text;
    return *this;
}

ISQLSelectClause& TSQLSelectClause::AddOrderBy(const QString& text)
{
    FOrderBy << text;
    return *this;
}

namespace {
// Only an empty AND group counts as no condition. An empty OR group is kept and renders as "1 =
// 0", so a filter built from no alternatives selects nothing and not everything.
bool IsEmptyGroup(const ISQLClausePtr& c)
{
    auto g = Supports<ISQLBooleanExpr>(c);
    return g && g->Count() == 0 && g->Operator() == u"AND";
}

// Shared by select, update and delete. A null condition or an empty AND group leaves WHERE out, so
// the statement then covers every row of its table; callers of update and delete must take care
// that their conditions were really added.
void RenderWhere(TSQLWriter& w, const ISQLClausePtr& where)
{
    if (where && !IsEmptyGroup(where)) {
        w.Text(QStringLiteral(" WHERE "));
        w.Clause(where);
    }
}
} // namespace

// The parts are rendered in the order SQL prescribes, which also fixes the parameter order:
// columns, relations, WHERE, HAVING. Sub-selects among columns and relations get parentheses from
// Operand. Group and order texts are written as given and bind nothing.
void TSQLSelectClause::Render(TSQLWriter& w) const
{
    if (FFields.empty())
        throw ESQLError(QStringLiteral("Select statement has no columns"));
    if (FFrom.empty())
        throw ESQLError(QStringLiteral("Select statement has no relation"));
    w.Text(FDistinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT "));
    bool first = true;
    for (const auto& f : FFields) {
        if (!first)
            w.Text(QStringLiteral(", "));
        first = false;
        f.Expr.Render(w);
        if (!f.Alias.isEmpty())
            w.Text(QStringLiteral(" AS ") + f.Alias);
    }
    w.Text(QStringLiteral(" FROM "));
    first = true;
    for (const auto& r : FFrom) {
        if (!first)
            w.Text(QStringLiteral(", "));
        first = false;
        w.Operand(r);
    }
    RenderWhere(w, FWhere);
    if (!FGroupBy.isEmpty())
        w.Text(QStringLiteral(" GROUP BY ") + FGroupBy.join(QStringLiteral(", ")));
    // An empty AND group is ignored even without GROUP BY. The check below comes after part of the
    // text has been written, so a writer whose Render raised holds an unfinished statement.
    if (FHaving && !IsEmptyGroup(FHaving)) {
        if (FGroupBy.isEmpty())
            throw ESQLError(QStringLiteral("HAVING needs a GROUP BY"));
        w.Text(QStringLiteral(" HAVING ")).Clause(FHaving);
    }
    if (!FOrderBy.isEmpty())
        w.Text(QStringLiteral(" ORDER BY ") + FOrderBy.join(QStringLiteral(", ")));
}

namespace {

// The value object of an inline value, of the value's own kind.
IValuePtr ValueObjectOf(const TVariant& v)
{
    // Used when an inline value has to become an object. Null and byte strings leave the switch
    // and raise; AddParam has already refused them, so stored inline values do not get there.
    switch (v.GetKind()) {
    case TVariant::Kind::Boolean: return TValueBoolean::New(*v.Get<bool>());
    case TVariant::Kind::Integer: return TValueInteger::New(*v.Get<int32_t>());
    case TVariant::Kind::Int64: return TValueInt64::New(*v.Get<int64_t>());
    case TVariant::Kind::Currency: return TValueCurrency::New(*v.Get<Currency>());
    case TVariant::Kind::Bcd: return TValueBCD::New(*v.Get<TBcd>());
    case TVariant::Kind::DateTime: return TValueDate::New(*v.Get<TDateTime>());
    case TVariant::Kind::String: return TValueString::New(*v.Get<QString>());
    case TVariant::Kind::Null:
    case TVariant::Kind::Bytes: break;
    }
    throw ESQLError(QStringLiteral("An insert binds no null or byte string inline"));
}

QString InsertHead(const QString& table, const QStringList& columns)
{
    return QStringLiteral("INSERT INTO %1 (%2) ").arg(table, columns.join(QStringLiteral(", ")));
}

} // namespace

// Inline values are stored by kind in the statement itself, without a value object for each. Null
// has no inline form because the empty alternative, index 0, already means that the column's value
// is in FBound.
TSQLInsertClause::TInline TSQLInsertClause::ToInline(TVariant&& v)
{
    switch (v.GetKind()) {
    case TVariant::Kind::Boolean: return *v.Get<bool>();
    case TVariant::Kind::Integer: return *v.Get<int32_t>();
    case TVariant::Kind::Int64: return *v.Get<int64_t>();
    case TVariant::Kind::Currency: return *v.Get<Currency>();
    case TVariant::Kind::DateTime: return *v.Get<TDateTime>();
    case TVariant::Kind::String: return *v.Get<QString>();
    case TVariant::Kind::Bcd: {
        const TBcd& b = *v.Get<TBcd>();
        // Going through the unsigned type keeps the bits of a negative number: -5 is split into a
        // low half of 2^64 - 5 and a high half with all bits set, and ToVariant joins them to -5
        // again.
        const auto unscaled = static_cast<unsigned __int128>(b.Unscaled());
        return TPackedBcd { uint64_t(unscaled), uint64_t(unscaled >> 64), int32_t(b.Scale()) };
    }
    case TVariant::Kind::Null:
    case TVariant::Kind::Bytes: break;
    }
    throw ESQLError(QStringLiteral("An insert binds no null or byte string inline"));
}

// The empty alternative comes out as a null variant, though its column may hold an object or an
// expression. Callers therefore test index() first and look in FBound when it is 0.
TVariant TSQLInsertClause::ToVariant(const TInline& v)
{
    return std::visit(
        [](const auto& x) -> TVariant {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::monostate>)
                return TVariant();
            else if constexpr (std::is_same_v<X, TPackedBcd>)
                return TBcd::FromUnscaled(static_cast<int128_t>((static_cast<unsigned __int128>(x.High) << 64) | x.Low), x.Scale);
            else
                return TVariant(x);
        },
        v);
}

// Checks the names and builds the whole statement text once, so that many inserts into the same
// columns can share it. Columns A, B and C of T give "INSERT INTO T (A, B, C) VALUES (?, ?, ?)".
TSQLInsertShape::TSQLInsertShape(const QString& table, const QStringList& columns)
    : FTable(CheckSQLIdentifier(table))
    , FColumns(columns)
{
    if (FColumns.isEmpty())
        throw ESQLError(QStringLiteral("Insert statement needs a table and columns"));
    for (const QString& c : FColumns)
        CheckSQLIdentifier(c);
    QString marks = QStringLiteral("?");
    for (qsizetype i = 1; i < FColumns.size(); ++i)
        marks += QStringLiteral(", ?");
    FText = InsertHead(FTable, FColumns) + QStringLiteral("VALUES (") + marks + u')';
}

// Table and columns need no new check, as the shape has made it. They are read from the shape
// before the pointer is moved into FShape; members are initialised in the order of their
// declaration, so FShape must stay declared after the other two.
TSQLInsertClause::TSQLInsertClause(TSQLInsertShapePtr shape)
    : FTable(shape->GetTable())
    , FColumns(shape->GetColumns())
    , FShape(std::move(shape))
{
    FParams.reserve(size_t(FColumns.size()));
}

std::shared_ptr<TSQLInsertClause> TSQLInsertClause::New(TSQLInsertShapePtr shape)
{
    return std::allocate_shared<TSQLInsertClause>(TStatementAllocator<TSQLInsertClause>(), std::move(shape));
}

void TSQLInsertClause::SetTable(const QString& table)
{
    FTable = CheckSQLIdentifier(table);
    // The shape's text names the old table. The same rule holds for the other methods here:
    // whatever alters table, columns or select must drop the shape, or Render would write an
    // outdated text.
    FShape.reset();
}

void TSQLInsertClause::SetSelect(const ISQLClausePtr& select)
{
    FSelect = select;
    FShape.reset();
}

void TSQLInsertClause::Reserve(int columns)
{
    FColumns.reserve(columns);
    FParams.reserve(size_t(columns));
}

// FBound runs parallel to FParams but is filled only once a column needs an object or an
// expression. It is either empty or as long as FParams, and blank entries stand for inline values.
// It can grow in const methods because GetValue needs it.
void TSQLInsertClause::NeedBound() const
{
    if (FBound.size() < FParams.size())
        FBound.resize(FParams.size());
}

ISQLInsertClause& TSQLInsertClause::AddValue(const QString& column, const IValuePtr& value)
{
    TESSALY_ASSERT(value, "Value is nil");
    FColumns << CheckSQLIdentifier(column);
    // Has to come before FParams grows. With two inline values FBound is first brought to two
    // entries, and then both lists gain their third; called later, it would add that entry itself
    // and the push would land one place too far.
    NeedBound();
    FParams.emplace_back();
    FBound.push_back({ value, QString() });
    FShape.reset();
    return *this;
}

ISQLInsertClause& TSQLInsertClause::AddExpr(const QString& column, const QString& expression)
{
    FColumns << CheckSQLIdentifier(column);
    NeedBound();
    FParams.emplace_back();
    // An entry without an object, beside an empty inline value, is what marks an expression; its
    // text goes into the SQL as given.
    FBound.push_back({ nullptr, expression });
    FShape.reset();
    return *this;
}

// Adds a column without a value, for use with SetSelect. Values are matched to columns by
// position, so Render refuses a VALUES insert whose columns and values differ in number.
ISQLInsertClause& TSQLInsertClause::AddColumn(const QString& column)
{
    FColumns << CheckSQLIdentifier(column);
    FShape.reset();
    return *this;
}

TSQLInsertClause& TSQLInsertClause::AddParam(const QString& column, TVariant value)
{
    // ToInline would refuse these kinds too, but only after the column had been added. Checking
    // first leaves the insert unchanged when this raises.
    if (value.IsNull() || value.GetKind() == TVariant::Kind::Bytes)
        throw ESQLError(QStringLiteral("Column %1: an insert binds no null or byte string inline").arg(column));
    FColumns << CheckSQLIdentifier(column);
    FParams.push_back(ToInline(std::move(value)));
    if (!FBound.empty())
        FBound.emplace_back();
    FShape.reset();
    return *this;
}

// Gives a value to the next column of the shape, so values must arrive in the shape's column
// order. The column list stays the same and the shape is kept. It raises when there is no shape or
// when all columns have values.
TSQLInsertClause& TSQLInsertClause::AddParam(TVariant value)
{
    if (!FShape || FParams.size() >= size_t(FColumns.size()))
        throw ESQLError(QStringLiteral("Insert statement has no column left for a value"));
    if (value.IsNull() || value.GetKind() == TVariant::Kind::Bytes)
        throw ESQLError(QStringLiteral("Column %1: an insert binds no null or byte string inline").arg(FColumns[qsizetype(FParams.size())]));
    FParams.push_back(ToInline(std::move(value)));
    if (!FBound.empty())
        FBound.emplace_back();
    return *this;
}

void TSQLInsertClause::NoColumnLeft()
{
    throw ESQLError(QStringLiteral("Insert statement has no column left for a value"));
}

// An inline value is turned into an object on first request and its slot emptied, so that the
// statement and the caller share one object and a later change to it reaches Render. The shape
// stays valid, as the column is still a mark. An unknown column and an expression both give null.
IValuePtr TSQLInsertClause::GetValue(const QString& column) const
{
    for (qsizetype i = 0; i < FColumns.size() && size_t(i) < FParams.size(); ++i)
        if (FColumns[i].compare(column, Qt::CaseInsensitive) == 0) {
            TInline& inlineValue = FParams[size_t(i)];
            if (inlineValue.index() == 0) // an object, or an expression
                return FBound[size_t(i)].Object;
            NeedBound();
            FBound[size_t(i)].Object = ValueObjectOf(ToVariant(inlineValue));
            inlineValue = TInline();
            return FBound[size_t(i)].Object;
        }
    return nullptr;
}

void TSQLInsertClause::SetValue(const QString& column, const IValuePtr& value)
{
    TESSALY_ASSERT(value, "Value is nil");
    for (qsizetype i = 0; i < FColumns.size() && size_t(i) < FParams.size(); ++i)
        if (FColumns[i].compare(column, Qt::CaseInsensitive) == 0) {
            // FBound may still be empty when only inline values were added, so it is filled up
            // before an entry is taken from it.
            NeedBound();
            TBound& bound = FBound[size_t(i)];
            // An expression column becomes a parameter: the shape's text
            // (all marks) never had the expression anyway.
            if (FParams[size_t(i)].index() == 0 && !bound.Object)
                FShape.reset();
            bound = { value, QString() };
            FParams[size_t(i)] = TInline();
            return;
        }
    throw ESQLError(QStringLiteral("Insert statement has no column %1").arg(column));
}

// Puts a key into an existing column, whichever way its value is held. An inline value is
// overwritten and becomes a 64-bit integer whatever its kind was. An unknown column, or one that
// has no value yet, raises.
void TSQLInsertClause::SetKey(const QString& column, int64_t key)
{
    for (qsizetype i = 0; i < FColumns.size() && size_t(i) < FParams.size(); ++i)
        if (FColumns[i].compare(column, Qt::CaseInsensitive) == 0) {
            TInline& inlineValue = FParams[size_t(i)];
            if (inlineValue.index() != 0) {
                inlineValue = key;
                return;
            }
            if (const IValuePtr& object = FBound[size_t(i)].Object) {
                // The object is changed in place and not exchanged, so others who hold it see the
                // new key as well. It has to be an IValueInt64.
                IntfCast<IValueInt64>(object)->SetValue(key);
                return;
            }
            // An expression column becomes a parameter.
            FBound[size_t(i)] = { TValueInt64::New(key), QString() };
            FShape.reset();
            return;
        }
    throw ESQLError(QStringLiteral("Insert statement has no column %1").arg(column));
}

// Tries the forms in turn: a select without a column list, the shape's ready text, a column list
// with a select, and last a column list with values. The shaped form must come before the general
// ones, since it writes the complete text at once.
void TSQLInsertClause::Render(TSQLWriter& w) const
{
    if (!FTable.isEmpty() && FColumns.isEmpty() && FSelect) {
        // The select's columns go in the table's column order.
        w.Text(QStringLiteral("INSERT INTO %1 ").arg(FTable));
        w.Clause(FSelect);
        return;
    }
    if (FTable.isEmpty() || FColumns.isEmpty())
        throw ESQLError(QStringLiteral("Insert statement needs a table and columns"));
    // A shaped insert has no expression: every column is inline or an object.
    if (FShape && !FSelect && FParams.size() == size_t(FColumns.size())) {
        w.Text(FShape->GetText());
        w.ReserveParams(FParams.size());
        // The marks are already in the shape's text, so only the values are handed over here, in
        // column order.
        for (size_t i = 0; i < FParams.size(); ++i)
            w.MarkedParam(FParams[i].index() == 0 ? FBound[i].Object->AsVariant() : ToVariant(FParams[i]));
        return;
    }
    w.Text(InsertHead(FTable, FColumns));
    if (FSelect) {
        // Values and a select would both supply the rows, so having the two together is refused
        // and neither is dropped silently.
        if (!FParams.empty())
            throw ESQLError(QStringLiteral("Insert statement has both values and a select"));
        w.Clause(FSelect);
        return;
    }
    if (FParams.size() != size_t(FColumns.size()))
        throw ESQLError(QStringLiteral("Insert statement has columns without values"));
    w.Text(QStringLiteral("VALUES ("));
    for (size_t i = 0; i < FParams.size(); ++i) {
        if (i)
            w.Text(QStringLiteral(", "));
        // Each column gives a parameter or an expression's text: an inline value, an object and
        // CURRENT_TIMESTAMP make two parameters and one piece of SQL. The index is tested first
        // because FBound may be empty when all values are inline.
        if (FParams[i].index() != 0)
            w.Param(ToVariant(FParams[i]));
        else if (FBound[i].Object)
            w.Param(FBound[i].Object->AsVariant());
        else
            w.Text(FBound[i].Expression);
    }
    w.Text(QStringLiteral(")"));
}

ISQLUpdateClause& TSQLUpdateClause::AddValue(const QString& column, const IValuePtr& value)
{
    TESSALY_ASSERT(value, "Value is nil");
    // The name is checked before either list grows, so a bad one leaves FColumns and FValues
    // equally long, which Render relies on when it reads both by the same index.
    FColumns << CheckSQLIdentifier(column);
    FValues.emplace_back(value);
    return *this;
}

ISQLUpdateClause& TSQLUpdateClause::AddExpr(const QString& column, const QString& expression)
{
    FColumns << CheckSQLIdentifier(column);
    // The expression goes into the SQL as given, so it can refer to columns, as "QTY + 1" does.
    FValues.emplace_back(expression);
    return *this;
}

// The parameters of the new values come first and those of the condition after them.
void TSQLUpdateClause::Render(TSQLWriter& w) const
{
    if (FTable.isEmpty() || FColumns.isEmpty())
        throw ESQLError(QStringLiteral("Update statement needs a table and columns"));
    w.Text(QStringLiteral("UPDATE %1 SET ").arg(FTable));
    for (qsizetype i = 0; i < FColumns.size(); ++i) {
        if (i)
            w.Text(QStringLiteral(", "));
        w.Text(FColumns[i] + QStringLiteral(" = "));
        FValues[size_t(i)].Render(w);
    }
    RenderWhere(w, FWhere);
}

void TSQLDeleteClause::Render(TSQLWriter& w) const
{
    if (FTable.isEmpty())
        throw ESQLError(QStringLiteral("Delete statement needs a table"));
    w.Text(QStringLiteral("DELETE FROM ") + FTable);
    RenderWhere(w, FWhere);
}

// --- Statement lists ------------------------------------------------------------------

void TSQLClauses::Accept(const IInterfacePtr& visitor)
{
    // A visitor that knows lists receives the list as a whole and decides for itself how to walk
    // it. Any other visitor is shown the statements one by one.
    if (const auto lists = Supports<IVisitor_SQLClauses>(visitor)) {
        lists->VisitSQLClauses(Self<ISQLClauses>(this));
        return;
    }
    const auto clauses = VisitorOf<IVisitor_SQLClause>(visitor);
    // A visitor may append to the list it walks; it sees the statements that
    // were there when the walk began.
    const std::vector<ISQLClausePtr> items = FItems;
    for (const ISQLClausePtr& clause : items)
        clause->Accept(clauses);
}

ISQLClauses& TSQLClauses::Add(const ISQLClausePtr& clause)
{
    TESSALY_ASSERT(clause, "Statement is nil");
    FItems.push_back(clause);
    return *this;
}

ISQLClauses& TSQLClauses::AddList(const ISQLClausesPtr& list)
{
    TESSALY_ASSERT(list, "Statement list is nil");
    // The count is read once before the loop, so adding a list of three to itself gives six
    // statements and ends. The statements are shared with the other list, not copied.
    const int n = list->Count();
    for (int i = 0; i < n; ++i)
        FItems.push_back(list->Get(i));
    return *this;
}

void TSQLSelectClause::SetFrom(int index, const ISQLClausePtr& relation)
{
    TESSALY_ASSERT(relation, "Relation is nil");
    // The checked access raises for an index outside the list; a negative one turns into a very
    // large number and raises as well.
    FFrom.at(size_t(index)) = relation;
}

// Queries keep the order in which they are added, so one that refers to another should be added
// after it.
TSQLWithClause& TSQLWithClause::Add(const QString& name, const ISQLClausePtr& select)
{
    TESSALY_ASSERT(select, "WITH needs a select");
    FQueries.emplace_back(CheckSQLIdentifier(name), select);
    return *this;
}

// The queries' parameters are bound before those of the statement that follows them. Each query
// already stands in parentheses here, so it is written through Clause.
void TSQLWithClause::Render(TSQLWriter& w) const
{
    if (FQueries.empty() || !FStatement)
        throw ESQLError(QStringLiteral("WITH needs its queries and a statement"));
    w.Text(QStringLiteral("WITH "));
    for (size_t i = 0; i < FQueries.size(); ++i) {
        if (i)
            w.Text(QStringLiteral(", "));
        w.Text(FQueries[i].first + QStringLiteral(" AS (")).Clause(FQueries[i].second).Text(QStringLiteral(")"));
    }
    w.Text(QStringLiteral(" ")).Clause(FStatement);
}
