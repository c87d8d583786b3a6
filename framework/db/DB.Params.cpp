/*
 * Turns SQL with ":name" and "?" parameters into text with "?" marks alone, finds the column
 * behind a mark where the statement shows one, and pairs the marks with their values. Parse
 * rewrites the text and records the marks in order; TMarkColumns then tokenizes the rewritten text
 * and fills in relation and field by mark number, so both walks must skip the same quotes and
 * comments. Resolve later looks the values up in a TDBParams. Apart from that, EDBError sorts the
 * engine's error codes into kinds and into messages a user can read.
 */
#include "DB.Params.h"

#include <QtCore/QRegularExpression>
#include <algorithm>

#include "DB.ResStr.h"
#include "DB.ServerUsers.h"

namespace {
bool IsNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool IsNameChar(QChar c)
{
    return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

// Procedure bodies use ":name" for their own variables; their text is passed on
// as it stands.
bool HasProcedureBody(const QString& sql)
{
    // Line breaks and runs of spaces are folded, so "execute", a new line and "block" still read
    // as EXECUTE BLOCK. The first 40 characters are enough, and spare a long text the conversion.
    const QString head = sql.trimmed().left(40).toUpper().simplified();
    return head.startsWith(QStringLiteral("EXECUTE BLOCK")) || head.startsWith(QStringLiteral("CREATE"))
        || head.startsWith(QStringLiteral("ALTER")) || head.startsWith(QStringLiteral("RECREATE"));
}
// --- The columns of parameter marks -------------------------------------------------

struct TToken {
    enum Kind { Name, Mark, Literal, Op, End };
    Kind K = End;
    // A name as the database keeps it (upper case unless quoted), or the operator.
    QString S;
    bool Quoted = false;
    // The mark's place among the marks of the statement, from 0; -1 on other tokens.
    int MarkIndex = -1;

    // A quoted name is not taken for a keyword: a column written "ORDER" in quotes is a column.
    bool Is(const char* word) const { return K == Name && !Quoted && S == QLatin1String(word); }
    bool IsOp(const char* op) const { return K == Op && S == QLatin1String(op); }
};

// Splits the statement into names, marks, literals and operators, dropping spaces and comments.
// The list ends with an End token, on which TMarkColumns relies when it looks past the end. An
// unclosed quote or comment runs to the end of the text.
std::vector<TToken> Tokenize(const QString& sql)
{
    std::vector<TToken> t;
    int marks = 0;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Reading past the end gives a null character, which equals none of those tested for.
    const auto at = [&](qsizetype k) { return k < n ? sql[k] : QChar(); };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && at(i + 1) == u'-') {
            const qsizetype j = sql.indexOf(u'\n', i);
            i = j < 0 ? n : j + 1;
        } else if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == u'\'' || c == u'"') {
            QString text;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                // A doubled quote stands for one inside the text: the first is skipped and the
                // second added. A single one closes it.
                if (sql[j] == c) {
                    if (at(j + 1) != c)
                        break;
                    ++j;
                }
                text += sql[j];
            }
            // A text literal keeps no content, since the column search needs to know just that a
            // literal stands there.
            if (c == u'"')
                t.push_back({ TToken::Name, text, true });
            else
                t.push_back({ TToken::Literal, QString() });
            i = j + 1;
        } else if (IsNameStart(c)) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            t.push_back({ TToken::Name, sql.mid(i, j - i).toUpper() });
            i = j;
        } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            // A sign belongs to the number only right after an E, so 1.5E-3 is one literal while
            // 1-3 is a literal, an operator and a literal.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isDigit() || sql[j] == u'.' || sql[j].toUpper() == u'E'
                       || ((sql[j] == u'+' || sql[j] == u'-') && sql[j - 1].toUpper() == u'E')))
                ++j;
            t.push_back({ TToken::Literal, QString() });
            i = j;
        } else if (c == u'?') {
            TToken m { TToken::Mark, QStringLiteral("?") };
            // Counts as Parse does: the rewritten text has one "?" for each recorded mark, so this
            // number is an index into its Marks.
            m.MarkIndex = marks++;
            t.push_back(m);
            ++i;
        } else {
            // A pair is taken whole, so that "A<=?" gives A, "<=" and the mark rather than two
            // operators in a row.
            static const char* const pairs[] = { "<=", ">=", "<>", "!=", "^=", "~=", "||" };
            QString op(c);
            for (const char* p : pairs)
                if (c == QLatin1Char(p[0]) && at(i + 1) == QLatin1Char(p[1]))
                    op = QString::fromLatin1(p);
            t.push_back({ TToken::Op, op });
            i += op.size();
        }
    }
    t.push_back({ TToken::End, QString() });
    return t;
}

// Words that follow a table where an alias could stand.
bool EndsTableReference(const TToken& t)
{
    static const char* const words[] = { "WHERE", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "ON", "SET",
        "ORDER", "GROUP", "HAVING", "UNION", "PLAN", "ROWS", "FOR", "WITH", "VALUES", "RETURNING", "DEFAULT", "USING", "MATCHING",
        "FETCH", "OFFSET", "FIRST", "SKIP", "SELECT", "WHEN", "AND", "OR", "INTO" };
    // An operator, literal, mark or the end cannot be an alias either. Assignments also uses this
    // to see that a value is over.
    if (t.K != TToken::Name)
        return true;
    // A quoted name can be an alias whatever word it spells.
    if (t.Quoted)
        return false;
    for (const char* w : words)
        if (t.S == QLatin1String(w))
            return true;
    return false;
}

// BETWEEN and IN are not among these, as their marks stand elsewhere; Comparisons handles them
// itself.
bool IsComparison(const TToken& t)
{
    static const char* const ops[] = { "=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">=" };
    if (t.K == TToken::Op) {
        for (const char* o : ops)
            if (t.S == QLatin1String(o))
                return true;
        return false;
    }
    return t.Is("LIKE") || t.Is("CONTAINING") || t.Is("STARTING");
}

// A token before a column or mark that makes it part of a larger expression.
bool ExtendsBack(const TToken& t)
{
    // In "A + B = ?" the mark is compared with the sum, not with B. The dot is here so that NAME
    // in "Q.NAME" is not read again as a column without its qualifier.
    return t.IsOp("+") || t.IsOp("-") || t.IsOp("*") || t.IsOp("/") || t.IsOp("||") || t.IsOp(".");
}

// A token after a column or mark that makes it part of a larger expression
// (or a column name a function's).
bool ExtendsForward(const TToken& t)
{
    return ExtendsBack(t) || t.IsOp("(") || t.IsOp("[");
}

// An empty Field means that no column was found; an empty Qualifier that the column was written
// alone.
struct TColumnRef {
    QString Qualifier;
    QString Field;
    bool Valid() const { return !Field.isEmpty(); }
};

// Works on the tokens alone, without asking the database, and writes its findings into the
// TSQLParamMarks it was given, which must outlive it. A mark whose column cannot be told from the
// text stays without one.
class TMarkColumns {
public:
    TMarkColumns(const QString& text, TSQLParamMarks& marks)
        : T(Tokenize(text))
        , M(marks)
    {
    }

    void Run()
    {
        // The tables come first, since the later passes need Aliases, Ordered and Target.
        // Assignments must run before Comparisons: "SET A = ?" looks like a comparison too, and
        // the first column given to a mark stays. In "UPDATE T SET A = ? WHERE EXISTS (SELECT 1
        // FROM U)" the former knows the table is T, while the latter would see two candidates.
        Relations();
        InsertValues();
        Assignments();
        Comparisons();
        for (const auto& [alias, table] : Aliases)
            if (!M.Relations.contains(table))
                M.Relations << table;
    }

private:
    // Past the end this gives the End token, so the passes can look ahead without testing the
    // size.
    const TToken& At(size_t i) const { return i < T.size() ? T[i] : T.back(); }

    // Tables named after FROM, JOIN, INTO, UPDATE and DELETE FROM, with their aliases.
    void Relations()
    {
        for (size_t i = 0; i < T.size(); ++i) {
            const TToken& k = T[i];
            const bool from = k.Is("FROM");
            if (!(from || k.Is("JOIN") || k.Is("INTO") || k.Is("UPDATE")))
                continue;
            // EXTRACT(YEAR FROM D), SUBSTRING(S FROM 2), TRIM(LEADING FROM S)
            if (from && !FromOfQuery(i))
                continue;
            // "UPDATE OR INSERT INTO", "FOR UPDATE OF"
            if (k.Is("UPDATE") && (At(i + 1).Is("OR") || At(i + 1).Is("OF")))
                continue;
            size_t j = i + 1;
            for (;;) {
                // A subquery in brackets is no name and ends the list here; its own FROM is met
                // later by the outer loop. The "UPDATE SET" of a MERGE stops here as well.
                if (At(j).K != TToken::Name || EndsTableReference(At(j)))
                    break;
                const QString table = At(j).S;
                ++j;
                // Without an alias the table answers to its own name. "FROM PT_AL P" records P for
                // PT_AL, and "FROM PT_AL" records PT_AL for itself.
                QString alias = table;
                if (At(j).Is("AS"))
                    ++j;
                if (!EndsTableReference(At(j))) {
                    alias = At(j).S;
                    ++j;
                }
                // The first INTO or UPDATE names the table written to; a later one does not change
                // it.
                if (Target.isEmpty() && (k.Is("INTO") || k.Is("UPDATE")))
                    Target = table;
                Ordered << table;
                Aliases.push_back({ alias, table });
                // Only a FROM list goes on after a comma. After INTO, UPDATE or JOIN a comma
                // belongs to something else.
                if (!(from && At(j).IsOp(",")))
                    break;
                ++j;
            }
        }
    }

    // The FROM at i belongs to a SELECT or DELETE of its own level.
    bool FromOfQuery(size_t i) const
    {
        int depth = 0;
        // Walks back, stepping over closed brackets. In "SELECT F(X) FROM T" the ")" raises the
        // depth to 1, the "(" brings it back to 0, and SELECT is met: a query. In "EXTRACT(YEAR
        // FROM D)" the "(" is met at depth 0, so the FROM belongs to the function.
        for (size_t k = i; k-- > 0;) {
            if (T[k].IsOp(")"))
                ++depth;
            else if (T[k].IsOp("(") && depth-- == 0)
                return false;
            else if (depth == 0 && (T[k].Is("SELECT") || T[k].Is("DELETE")))
                return true;
        }
        return false;
    }

    // Gives an empty string for a qualifier that names no table found here. Plain equality is
    // enough, as the tokenizer has already put unquoted names in capitals.
    QString TableOf(const QString& qualifier) const
    {
        for (const auto& [alias, table] : Aliases)
            if (alias == qualifier)
                return table;
        return QString();
    }

    void Assign(const TToken& mark, const QString& relation, const QString& field)
    {
        if (mark.MarkIndex < 0 || size_t(mark.MarkIndex) >= M.Marks.size())
            return;
        auto& m = M.Marks[size_t(mark.MarkIndex)];
        // The first finding stands, which is what makes the order of the passes in Run matter.
        if (!m.Field.isEmpty())
            return;
        m.Relation = relation;
        m.Field = field;
    }

    void Assign(const TToken& mark, const TColumnRef& c)
    {
        if (mark.MarkIndex < 0 || size_t(mark.MarkIndex) >= M.Marks.size() || !c.Valid())
            return;
        // An unknown qualifier leaves the mark without a column rather than guessing a table.
        if (!c.Qualifier.isEmpty()) {
            const QString table = TableOf(c.Qualifier);
            if (!table.isEmpty())
                Assign(mark, table, c.Field);
            return;
        }
        // An unqualified column belongs to the only relation, or to the one
        // of several that has it (the caller finds out).
        QStringList distinct;
        for (const auto& r : Ordered)
            if (!distinct.contains(r))
                distinct << r;
        Assign(mark, distinct.size() == 1 ? distinct.first() : QString(), c.Field);
    }

    // A column reference "NAME" or "Q.NAME" starting at i; j is left after it.
    TColumnRef ColumnAt(size_t i, size_t& j) const
    {
        // With no name at i, j stays at i and the returned reference is not valid.
        j = i;
        if (At(i).K != TToken::Name)
            return {};
        if (At(i + 1).IsOp(".") && At(i + 2).K == TToken::Name) {
            j = i + 3;
            return { At(i).S, At(i + 2).S };
        }
        j = i + 1;
        return { QString(), At(i).S };
    }

    // Whether the mark at i stands alone in its expression on the side away from the column.
    bool BareMarkAfter(size_t i) const { return At(i).K == TToken::Mark && !ExtendsForward(At(i + 1)); }

    // INSERT INTO T [alias] (A, B, ...) VALUES (x, y, ...): a value that is a
    // bare mark goes into its column.
    void InsertValues()
    {
        // UPDATE OR INSERT has the same list of columns and values as INSERT.
        if (!(At(0).Is("INSERT") || (At(0).Is("UPDATE") && At(1).Is("OR"))))
            return;
        size_t i = 0;
        while (i < T.size() && !T[i].Is("INTO"))
            ++i;
        while (i < T.size() && !T[i].IsOp("("))
            ++i;
        QStringList columns;
        // Of "T.A" just the A is kept, as a name followed by a dot is the qualifier.
        for (++i; i < T.size() && !T[i].IsOp(")"); ++i)
            if (T[i].K == TToken::Name && !At(i + 1).IsOp("."))
                columns << T[i].S;
        // Without a column list, the first bracket after INTO is that of VALUES itself. No VALUES
        // is then found after it, and the pass ends with no column given.
        while (i < T.size() && !T[i].Is("VALUES"))
            ++i;
        if (!At(i + 1).IsOp("("))
            return;
        // The depth keeps commas inside a function from counting as the next value. For "(A, B)
        // VALUES (?, UPPER(?))" item 0 is one token, a mark, and gets A; item 1 has four tokens,
        // so its mark gets nothing here.
        int depth = 0, item = 0;
        size_t start = i + 2;
        for (size_t k = i + 2; k < T.size(); ++k) {
            const TToken& t = T[k];
            if (t.IsOp("("))
                ++depth;
            const bool close = t.IsOp(")") && depth == 0;
            if ((t.IsOp(",") && depth == 0) || close || t.K == TToken::End) {
                // The value spans the tokens from start up to k, so it is a bare mark only when it
                // is a single token.
                if (k == start + 1 && T[start].K == TToken::Mark && item < columns.size())
                    Assign(T[start], Target, columns[item]);
                ++item;
                start = k + 1;
                if (close || t.K == TToken::End)
                    break;
            } else if (t.IsOp(")")) {
                --depth;
            }
        }
    }

    // SET A = x, T.B = y: a value that is a bare mark goes into its column of
    // the updated table.
    void Assignments()
    {
        for (size_t i = 0; i < T.size(); ++i) {
            if (!T[i].Is("SET"))
                continue;
            size_t k = i + 1;
            for (;;) {
                size_t after = 0;
                const TColumnRef c = ColumnAt(k, after);
                if (!c.Valid() || !At(after).IsOp("="))
                    break;
                // The value must end right after the mark, at a comma, a closing bracket, a
                // following clause or the end of the text.
                if (BareMarkAfter(after + 1) && (At(after + 2).IsOp(",") || EndsTableReference(At(after + 2)) || At(after + 2).IsOp(")")))
                    Assign(T[after + 1], c.Qualifier.isEmpty() ? Target : TableOf(c.Qualifier), c.Field);
                // On to the next assignment at this depth.
                int depth = 0;
                k = after + 1;
                // In "SET A = F(?, 1), B = ?" the comma inside F is at depth 1 and passed over,
                // and the next one leads to B. A closing bracket that was not opened here ends the
                // list.
                for (; k < T.size() && T[k].K != TToken::End; ++k) {
                    if (T[k].IsOp("("))
                        ++depth;
                    else if (T[k].IsOp(")") && --depth < 0)
                        break;
                    else if (depth == 0 && (T[k].IsOp(",") || T[k].Is("WHERE") || T[k].Is("RETURNING") || T[k].Is("PLAN") || T[k].Is("ORDER")
                                 || T[k].Is("ROWS") || T[k].Is("WHEN")))
                        break;
                }
                // The loop above stops at the End token at the latest, so k is still a valid
                // index.
                if (!T[k].IsOp(","))
                    break;
                ++k;
            }
        }
    }

    // "col op ?", "? op col", "col BETWEEN ? AND ?", "col IN (?, ...)".
    void Comparisons()
    {
        for (size_t i = 0; i < T.size(); ++i) {
            // A name after an operator or a dot is the tail of something larger and was
            // considered, if at all, from its beginning.
            if (T[i].K != TToken::Name || (i > 0 && ExtendsBack(T[i - 1])))
                continue;
            size_t j = 0;
            const TColumnRef c = ColumnAt(i, j);
            // A name before "(" is a function, and one before an operator is part of an
            // expression; neither is a column compared on its own.
            if (ExtendsForward(At(j)))
                continue;
            size_t op = j;
            // NOT LIKE, NOT BETWEEN and NOT IN tell the same column as their plain forms.
            if (At(op).Is("NOT"))
                ++op;
            if (IsComparison(At(op))) {
                size_t m = op + 1;
                if (At(op).Is("STARTING") && At(m).Is("WITH"))
                    ++m;
                if (BareMarkAfter(m))
                    Assign(T[m], c);
            } else if (At(op).Is("BETWEEN")) {
                // For "C BETWEEN ? AND ?" the marks stand at op + 1 and op + 3. The bounds are
                // judged apart, so "C BETWEEN 1 AND ?" still gives the second its column.
                if (BareMarkAfter(op + 1) && At(op + 2).Is("AND"))
                    Assign(T[op + 1], c);
                if (At(op + 2).Is("AND") && BareMarkAfter(op + 3))
                    Assign(T[op + 3], c);
            } else if (At(op).Is("IN") && At(op + 1).IsOp("(")) {
                // Steps over a mark and its comma at a time and stops at the first item that is no
                // bare mark: in "C IN (?, 5, ?)" the first mark gets C and the last gets nothing.
                for (size_t m = op + 2; At(m).K == TToken::Mark && (At(m + 1).IsOp(",") || At(m + 1).IsOp(")")); m += 2)
                    Assign(T[m], c);
            }
        }
        // The mark first: "? = col".
        for (size_t i = 0; i < T.size(); ++i) {
            // STARTING is left out, because the WITH after it would be read as the column.
            if (T[i].K != TToken::Mark || (i > 0 && ExtendsBack(T[i - 1])) || !IsComparison(At(i + 1)) || At(i + 1).Is("STARTING"))
                continue;
            size_t j = 0;
            const TColumnRef c = ColumnAt(i + 2, j);
            if (c.Valid() && !ExtendsForward(At(j)))
                Assign(T[i], c);
        }
    }

    std::vector<TToken> T;
    TSQLParamMarks& M;
    // Pairs of alias and table in the order they were met, one for each reference.
    std::vector<std::pair<QString, QString>> Aliases;
    // The tables as they were met, repeats included.
    QStringList Ordered;
    // The table an INSERT or UPDATE writes to, empty for a plain query.
    QString Target;
};
} // namespace

namespace {

// "PT_AL"."AUTOPOST" or AUTOPOST as the user reads it: "Autopost".
QString DBErrorFieldCaption(QString name)
{
    name.remove(u'"');
    // What stands before the last dot is dropped. Underscores stay, so CREATE_DATE reads
    // "Create_date".
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name = name.mid(dot + 1);
    name = name.toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// The key of "Problematic key value is ("CODE" = 'E001', "YEAR" = 2024)"
// as the user reads it: Code "E001" and Year 2024.
QString DBErrorKeyCaption(const QString& engineText)
{
    // The inner match is greedy and runs to the last bracket of the line, so that a value with a
    // bracket in it is not cut short.
    static const QRegularExpression keyText(QStringLiteral("Problematic key value is \\((.*)\\)\\s*$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch key = keyText.match(engineText);
    if (!key.hasMatch())
        return QString();
    // Captures: 1 the column, 2 the value as written, 3 the content of a quoted value, where a
    // doubled quote or a comma may stand. An unquoted value runs to the next comma.
    static const QRegularExpression part(QStringLiteral("\"([^\"]+)\"\\s*=\\s*('((?:[^']|'')*)'|[^,]+)"));
    QStringList parts;
    for (auto it = part.globalMatch(key.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 3 is null for an unquoted value such as 2024, which is shown bare. 'it''s' is
        // shown in double quotes as "it's".
        const QString value = m.captured(3).isNull() ? m.captured(2).trimmed() : QLatin1Char('"') + m.captured(3).replace(QStringLiteral("''"), QStringLiteral("'")) + QLatin1Char('"');
        parts << DBErrorFieldCaption(m.captured(1)) + QLatin1Char(' ') + value;
    }
    return parts.join(QStringLiteral(" and "));
}

bool DBErrorHas(const std::vector<int64_t>& codes, int64_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

// Goes by the error codes first and reads names and values out of the engine's text. The first
// kind that fits decides, so the order of the tests matters. An empty result means that there is
// no plain wording for this error.
QString EDBError::PlainMessage(const QString& engineText, const std::vector<int64_t>& codes)
{
    constexpr int64_t kUniqueKey = 335544665, kNoDuplicate = 335544349, kNotValid = 335544347, kForeignKey = 335544466,
                      kForeignTargetMissing = 335544838, kForeignReferencesPresent = 335544839, kCheckConstraint = 335544558;
    // A temporary error is built from the codes just to share the list kept in IsLockConflict.
    if (EDBError(QString(), 0, codes).IsLockConflict())
        return LoadResString(rc_DBLockConflict);
    if (DBErrorHas(codes, kUniqueKey) || DBErrorHas(codes, kNoDuplicate)) {
        const QString key = DBErrorKeyCaption(engineText);
        return FormatResString(rc_DBDuplicateValue, { key.isEmpty() ? QStringLiteral("the same key") : key });
    }
    if (DBErrorHas(codes, kNotValid)) {
        static const QRegularExpression column(QStringLiteral("validation error for column (\"[^\"]+\"(?:\\.\"[^\"]+\")?), value \"\\*\\*\\* null \\*\\*\\*\""));
        const QRegularExpressionMatch m = column.match(engineText);
        if (m.hasMatch())
            return FormatResString(rc_DBValueRequired, { DBErrorFieldCaption(m.captured(1)) });
        // Another failed validation than a missing value gets no wording, and the later tests are
        // not tried.
        return QString();
    }
    if (DBErrorHas(codes, kForeignKey)) {
        // The general foreign key code does not tell which side failed, so the more specific code
        // or the wording of the text decides between a record still in use and a missing target.
        if (DBErrorHas(codes, kForeignReferencesPresent) || engineText.contains(QLatin1String("references are present"))) {
            static const QRegularExpression table(QStringLiteral("on table \"([^\"]+)\""));
            const QRegularExpressionMatch m = table.match(engineText);
            return FormatResString(rc_DBRecordInUse, { m.hasMatch() ? m.captured(1) : QStringLiteral("?") });
        }
        if (DBErrorHas(codes, kForeignTargetMissing) || engineText.contains(QLatin1String("target does not exist"))) {
            const QString key = DBErrorKeyCaption(engineText);
            // Without a readable key the message would name nothing, so the search goes on to the
            // tests below.
            if (!key.isEmpty())
                return FormatResString(rc_DBReferenceMissing, { key });
        }
    }
    if (DBErrorHas(codes, kCheckConstraint)) {
        static const QRegularExpression table(QStringLiteral("on view or table \"?([A-Za-z0-9_$]+)"));
        const QRegularExpressionMatch m = table.match(engineText);
        return FormatResString(rc_DBRuleRefused, { m.hasMatch() ? m.captured(1) : QStringLiteral("?") });
    }
    // no_priv: on a server the company's database holds each user to what
    // his rights give, whatever a program asks of it.
    constexpr int64_t kNoPermission = 335544352;
    if (DBErrorHas(codes, kNoPermission)) {
        static const QRegularExpression object(QStringLiteral("access to (?:TABLE|VIEW|PROCEDURE|GENERATOR|COLUMN) ([A-Za-z0-9_$.\"]+)"));
        const QRegularExpressionMatch m = object.match(engineText);
        return FormatResString(rc_DBNoPermission, { m.hasMatch() ? m.captured(1).remove(u'"') : QStringLiteral("?") });
    }
    // except: the database's own refusal of another employee's row.
    constexpr int64_t kException = 335544517;
    // The code is common to all exceptions raised in the database, so the exception's name in the
    // text must tell this one apart.
    if (DBErrorHas(codes, kException) && engineText.contains(TFBServerUsers::OutsideException())) {
        // Takes the rest of the line after the hyphen that follows the exception's name. The name
        // is escaped, as it may hold characters with a meaning in a pattern, such as "$".
        static const QRegularExpression employee(QStringLiteral("%1\\s*-([^\\n]*)").arg(QRegularExpression::escape(TFBServerUsers::OutsideException())));
        const QRegularExpressionMatch m = employee.match(engineText);
        return FormatResString(rc_DBEmployeeOutside, { m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("?") });
    }
    // att_shutdown: the connection was ended, as one whose grants were
    // taken away is; the others: the link to the server is gone.
    constexpr int64_t kConnectionEnded = 335544856;
    // This code is also in the list of IsConnectionEnded, so it must be tested first; otherwise an
    // ended connection would be reported as a lost one.
    if (DBErrorHas(codes, kConnectionEnded))
        return LoadResString(rc_DBConnectionEnded);
    if (EDBError(QString(), 0, codes).IsConnectionEnded())
        return LoadResString(rc_DBConnectionLost);
    return QString();
}

// Like the tests below, it searches the whole list, as the engine may report several codes for one
// failure and the telling one need not be first.
bool EDBError::IsUniqueViolation() const
{
    // unique_key_violation, no_dup
    for (int64_t c : FErrorCodes)
        if (c == 335544665 || c == 335544349)
            return true;
    return false;
}

bool EDBError::IsObjectInUse() const
{
    // obj_in_use
    return std::find(FErrorCodes.begin(), FErrorCodes.end(), int64_t(335544453)) != FErrorCodes.end();
}

bool EDBError::IsNoPermission() const
{
    // no_priv
    return std::find(FErrorCodes.begin(), FErrorCodes.end(), int64_t(335544352)) != FErrorCodes.end();
}

// Covers both a connection ended by the server and a broken link; PlainMessage tells the two
// apart.
bool EDBError::IsConnectionEnded() const
{
    // att_shutdown, shutdown, conn_lost, network_error, net_read_err,
    // net_write_err, lost_db_connection
    for (int64_t c : FErrorCodes)
        if (c == 335544856 || c == 335544528 || c == 335544648 || c == 335544721 || c == 335544726 || c == 335544727 || c == 335544741)
            return true;
    return false;
}

bool EDBError::IsLockConflict() const
{
    // deadlock, lock_conflict, update_conflict, lock_timeout
    for (int64_t c : FErrorCodes)
        if (c == 335544336 || c == 335544345 || c == 335544451 || c == 335544510)
            return true;
    return false;
}

QString FieldTypeName(TFieldType type)
{
    // Without a default label a compiler can warn when a new type has no name here. A value
    // outside the enumeration falls through to the empty string.
    switch (type) {
    case TFieldType::Unknown: return QStringLiteral("Unknown");
    case TFieldType::SmallInt: return QStringLiteral("SmallInt");
    case TFieldType::Integer: return QStringLiteral("Integer");
    case TFieldType::BigInt: return QStringLiteral("BigInt");
    case TFieldType::Boolean: return QStringLiteral("Boolean");
    case TFieldType::Decimal: return QStringLiteral("Decimal");
    case TFieldType::Float: return QStringLiteral("Float");
    case TFieldType::Date: return QStringLiteral("Date");
    case TFieldType::Time: return QStringLiteral("Time");
    case TFieldType::DateTime: return QStringLiteral("DateTime");
    case TFieldType::String: return QStringLiteral("String");
    case TFieldType::FixedChar: return QStringLiteral("FixedChar");
    case TFieldType::Blob: return QStringLiteral("Blob");
    case TFieldType::Memo: return QStringLiteral("Memo");
    case TFieldType::DataSet: return QStringLiteral("DataSet");
    }
    return QString();
}

// Names are compared without regard to case. Setting one again replaces its value but keeps its
// first spelling and place. Returning the object lets calls be chained.
TDBParams& TDBParams::Set(const QString& name, const TVariant& value)
{
    for (auto& [n, v] : FNamed)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return *this;
        }
    FNamed.emplace_back(name, value);
    return *this;
}

const TVariant* TDBParams::Find(const QString& name) const
{
    // Bound by reference, since the address of the value is returned. The pointer leads into
    // FNamed, so do not hold it across a Set, which may move the entries.
    for (const auto& [n, v] : FNamed)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// The names come in the order they were first set.
QStringList TDBParams::Names() const
{
    QStringList r;
    for (const auto& p : FNamed)
        r << p.first;
    return r;
}

// "A = :X AND B = ?" becomes "A = ? AND B = ?" with two marks, the first named X with index -1,
// the second nameless with index 0, and a PositionalCount of 1. Quoted texts and comments are
// copied unchanged, so a "?" or ":name" inside them is no mark.
TSQLParamMarks TSQLParamMarks::Parse(const QString& sql)
{
    TSQLParamMarks r;
    // No marks are recorded here, not even for a "?" in the text.
    if (HasProcedureBody(sql)) {
        r.Text = sql;
        return r;
    }
    r.Text.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text or identifier; a doubled quote stays inside it.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // With an unclosed quote j has reached n, so the copy is held to the last character.
            r.Text += QStringView(sql).mid(i, std::min(j, n - 1) - i + 1);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n - 1;
            r.Text += QStringView(sql).mid(i, j - i + 1);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            // Ends on the closing slash, or on the last character when the comment is not closed.
            j = j < 0 ? n - 1 : j + 1;
            r.Text += QStringView(sql).mid(i, j - i + 1);
            i = j;
        } else if (c == u'?') {
            // The count before the increase becomes the mark's index, so positional values are
            // numbered from 0 apart from the named ones.
            r.Marks.push_back({ r.PositionalCount++, QString(), QString(), QString() });
            r.Text += c;
        } else if (c == u':' && i + 1 < n && IsNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            // A name used twice gives two marks, and Resolve finds the same value for both.
            r.Marks.push_back({ -1, sql.mid(i + 1, j - i - 1), QString(), QString() });
            r.Text += u'?';
            // The loop's own step then moves on to the character after the name.
            i = j - 1;
        } else {
            r.Text += c;
        }
    }
    // Must be given the rewritten text: the tokenizer knows no ":name", and its count of "?" has
    // to agree with Marks.
    if (!r.Marks.empty())
        TMarkColumns(r.Text, r).Run();
    return r;
}

// Gives one pointer for each mark, in the order of the marks in the text. The values are not
// copied, so params must outlive the result and stay unchanged meanwhile.
std::vector<const TVariant*> TSQLParamMarks::Resolve(const TDBParams& params) const
{
    // Too many values are refused as well as too few, and the indexing below relies on this test.
    // A named value that the statement does not use is passed over without an error.
    if (int(params.Positional().size()) != PositionalCount)
        throw EDBError(QStringLiteral("The statement has %1 positional parameter(s) but %2 value(s) were given")
                           .arg(PositionalCount)
                           .arg(params.Positional().size()));
    std::vector<const TVariant*> values;
    values.reserve(Marks.size());
    for (const auto& m : Marks) {
        // An empty name tells a positional mark, as Parse records a named one with at least one
        // character.
        if (m.Name.isEmpty()) {
            values.push_back(&params.Positional()[size_t(m.Index)]);
        } else {
            const TVariant* v = params.Find(m.Name);
            if (!v)
                throw EDBError(QStringLiteral("No value was given for the parameter :%1").arg(m.Name));
            values.push_back(v);
        }
    }
    return values;
}
