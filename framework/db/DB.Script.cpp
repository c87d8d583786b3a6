/*
 * Splits a script into statements and commit marks and runs them on a connection. Parse drops
 * comments, keeps quoted text whole and obeys the script tool's SET lines, so these do not reach
 * the server. Run opens its own transactions and ends one at each commit mark, while
 * RunInTransaction works within the caller's and passes over the marks. Both send statements
 * through ScriptExecute, which turns a database error into one that names the statement.
 */
#include "DB.Script.h"

#include <QtCore/QRegularExpression>

#include "Errors.h"

namespace {

// "SET TERM ^ ;", "SET AUTODDL OFF": lines of the script tool itself.
bool ScriptSetCommand(const QString& text, QString* newTerminator)
{
    // The text arrives without its terminator, so "SET TERM ^ ;" is matched as "SET TERM ^" and
    // yields ^.
    static const QRegularExpression term(QStringLiteral(R"(^SET\s+TERM\s+(\S+)\s*$)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression autoddl(QStringLiteral(R"(^SET\s+AUTODDL(\s+\S+)?\s*$)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = term.match(text);
    if (m.hasMatch()) {
        *newTerminator = m.captured(1);
        return true;
    }
    // newTerminator stays empty here, which tells flush to keep the current one.
    return autoddl.match(text).hasMatch();
}

bool ScriptCommitCommand(const QString& text)
{
    static const QRegularExpression commit(QStringLiteral(R"(^COMMIT(\s+WORK)?(\s+RETAIN)?$)"), QRegularExpression::CaseInsensitiveOption);
    return commit.match(text).hasMatch();
}

} // namespace

QString TDBScript::FromUtf8(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

std::vector<TDBScript::TItem> TDBScript::Parse(const QString& script)
{
    std::vector<TItem> items;
    QString terminator = QStringLiteral(";");
    QString current;
    const auto flush = [&](QString text) {
        text = text.trimmed();
        if (text.isEmpty())
            return;
        QString newTerminator;
        if (ScriptSetCommand(text, &newTerminator)) {
            if (!newTerminator.isEmpty())
                terminator = newTerminator;
            return;
        }
        if (ScriptCommitCommand(text))
            items.push_back({ TKind::Commit, QString() });
        else
            items.push_back({ TKind::Statement, text });
    };
    const int n = int(script.size());
    int i = script.startsWith(QChar(0xFEFF)) ? 1 : 0;
    while (i < n) {
        const QChar c = script[i];
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const int end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            current += u' ';
            continue;
        }
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            const int end = script.indexOf(u'\n', i);
            // The line break itself is left for the next turn, so it still parts the words around
            // the comment.
            i = end < 0 ? n : end;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // A quoted text or name runs to its closing quote; doubled quotes stay inside.
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // A quote that is not closed runs to the end of the script; min keeps the end within
            // it.
            const int end = std::min(j + 1, n);
            current += script.mid(i, end - i);
            i = end;
            continue;
        }
        // Tested after comments and quotes, so a terminator inside either does not end the
        // statement.
        if (script.mid(i, terminator.size()) == terminator) {
            flush(current);
            current.clear();
            i += int(terminator.size());
            continue;
        }
        current += c;
        ++i;
    }
    // The last statement may lack a terminator.
    flush(current);
    return items;
}

namespace {

// Runs one statement of a script, told to the observer first; a failure
// names the statement and its place.
void ScriptExecute(const IDBConnectionPtr& connection, const TDBScript::TItem& item, int index, const TDBScript::TObserver& observer)
{
    if (observer)
        observer(index, item.Text);
    try {
        connection->Execute(item.Text);
    } catch (const EDBError& e) {
        // The message counts from 1 for the reader, while the error carries the index from 0.
        throw EDBScriptError(QStringLiteral("%1\nStatement %2: %3").arg(e.Message()).arg(index + 1).arg(item.Text), item.Text, index);
    }
}

} // namespace

int TDBScript::RunInTransaction(const IDBConnectionPtr& connection, const QString& script, const TObserver& observer)
{
    TESSALY_ASSERT(connection->InTransaction(), "A script run in the caller's transaction needs one");
    int index = 0;
    for (const TItem& item : Parse(script)) {
        // The caller decides when to commit, and a mark does not count as a statement.
        if (item.Kind == TKind::Commit)
            continue;
        ScriptExecute(connection, item, index, observer);
        ++index;
    }
    return index;
}

int TDBScript::Run(const IDBConnectionPtr& connection, const QString& script, const TObserver& observer)
{
    const std::vector<TItem> items = Parse(script);
    IDBTransactionPtr tx = connection->StartTransaction();
    int index = 0, run = 0;
    for (const TItem& item : items) {
        if (item.Kind == TKind::Commit) {
            // What is committed here stays. In A; COMMIT; B; C a failure of C undoes B but not A.
            tx->Commit();
            tx = connection->StartTransaction();
            continue;
        }
        try {
            ScriptExecute(connection, item, index, observer);
        } catch (const EDBScriptError&) {
            tx->Rollback();
            throw;
        }
        ++index;
        ++run;
    }
    tx->Commit();
    return run;
}
