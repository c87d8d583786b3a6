/*
 * Checks how a script is split into statements and commits, and what is left in the database when
 * one of its statements fails. The parameterised cases call only TDBScript::Parse and compare its
 * items, flattened to a list of strings, with the expected ones. The last test runs a script on a
 * throwaway database and reads back the error, the progress calls and the rows that were
 * committed.
 */
#include <gtest/gtest.h>

#include "DB.Script.h"
#include "DB.TestDatabase.h"

namespace {

struct TScriptParseCase {
    const char* checks;
    QString script;
    QStringList expected; // "COMMIT" stands for a commit
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TScriptParseCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const TScriptParseCase& c, std::ostream* os) { *os << c.checks; }

class ScriptParse : public ::testing::TestWithParam<TScriptParseCase> {};

// A commit is written as COMMIT however the script spelled it, so COMMIT RETAIN and commit work
// look the same to the cases.
QStringList ScriptItems(const QString& script)
{
    QStringList out;
    for (const auto& item : TDBScript::Parse(script))
        out << (item.Kind == TDBScript::TKind::Commit ? QStringLiteral("COMMIT") : item.Text);
    return out;
}

} // namespace

TEST_P(ScriptParse, SplitsStatementsAsTheScriptToolDoes)
{
    EXPECT_EQ(ScriptItems(GetParam().script), GetParam().expected);
}

// In the SET TERM case the semicolon inside the body no longer ends a statement, the ^ after END
// does, and the line that restores the semicolon must itself end in ^. The SET lines yield no
// item, so six lines of script give two statements.
INSTANTIATE_TEST_SUITE_P(DBScript, ScriptParse,
    ::testing::Values(
        TScriptParseCase { "statements end at semicolons; CR LF lines and blank statements vanish",
            QStringLiteral("ALTER TABLE A ADD X INTEGER;\r\n\r\nUPDATE A SET X = 1;\r\n;"), { "ALTER TABLE A ADD X INTEGER", "UPDATE A SET X = 1" } },
        TScriptParseCase { "COMMIT RETAIN and COMMIT WORK are commits, in either case",
            QStringLiteral("UPDATE A SET X = 1;\r\nCOMMIT RETAIN;\r\ncommit work;\r\nUPDATE A SET X = 2;"),
            { "UPDATE A SET X = 1", "COMMIT", "COMMIT", "UPDATE A SET X = 2" } },
        TScriptParseCase { "SET TERM keeps a procedure body whole; SET AUTODDL is no statement",
            QStringLiteral("SET AUTODDL OFF;\r\nSET TERM ^ ;\r\nCREATE PROCEDURE P AS BEGIN UPDATE A SET X = 1; END^\r\nSET TERM ; ^\r\n"
                           "SET AUTODDL ON;\r\nEXECUTE PROCEDURE P;"),
            { "CREATE PROCEDURE P AS BEGIN UPDATE A SET X = 1; END", "EXECUTE PROCEDURE P" } },
        TScriptParseCase { "comments are dropped, also holding terminators",
            QStringLiteral("/* a; comment */ UPDATE A SET X = 1; -- the rest; of the line\r\nUPDATE A SET X = 2;"),
            { "UPDATE A SET X = 1", "UPDATE A SET X = 2" } },
        TScriptParseCase { "a terminator or comment mark in a text literal or quoted name stays in the statement",
            QStringLiteral("UPDATE A SET S = 'it''s; /* no */ -- text';\r\nUPDATE \"A;B\" SET X = 1;"),
            { "UPDATE A SET S = 'it''s; /* no */ -- text'", "UPDATE \"A;B\" SET X = 1" } },
        TScriptParseCase { "a byte-order mark before the first statement is skipped",
            TDBScript::FromUtf8(QByteArray("\xEF\xBB\xBFUPDATE A SET X = 1;")), { "UPDATE A SET X = 1" } },
        TScriptParseCase { "the last statement needs no terminator", QStringLiteral("UPDATE A SET X = 1"), { "UPDATE A SET X = 1" } }));

// A script that fails keeps what it committed before the failure and
// nothing after; the error names the statement.
TEST(DBScript, AFailingStatementKeepsTheCommittedPartsOnly)
{
    TTestDatabase db;
    const auto& c = db.Connection;
    // Commits take no number, so the statements count from 0: the table is 0, the first insert 1,
    // the procedure 2, its call 3, its drop 4, the insert of 3 is 5 and the failing insert 6.
    const QString script = QStringLiteral(
        "CREATE TABLE UP_A (X INTEGER);\r\nCOMMIT RETAIN;\r\nINSERT INTO UP_A VALUES (1);\r\nCOMMIT RETAIN;\r\n"
        "SET TERM ^ ;\r\nCREATE PROCEDURE UP_P AS BEGIN INSERT INTO UP_A VALUES (2); END^\r\nSET TERM ; ^\r\nCOMMIT RETAIN;\r\n"
        "EXECUTE PROCEDURE UP_P;\r\nDROP PROCEDURE UP_P;\r\nCOMMIT RETAIN;\r\n"
        "INSERT INTO UP_A VALUES (3);\r\nINSERT INTO UP_MISSING VALUES (4);\r\n");
    std::vector<int> seen;
    try {
        TDBScript::Run(c, script, [&](int index, const QString&) { seen.push_back(index); });
        FAIL() << "the script ran past a missing table";
    } catch (const EDBScriptError& e) {
        EXPECT_EQ(e.Statement(), QStringLiteral("INSERT INTO UP_MISSING VALUES (4)"));
        EXPECT_EQ(e.Index(), 6);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("INSERT INTO UP_MISSING"))) << e.what();
    }
    // The callback is called before its statement is executed, as the failing statement 6 is in
    // the list too.
    EXPECT_EQ(seen, (std::vector<int> { 0, 1, 2, 3, 4, 5, 6 }));
    // The failed run must not leave its transaction open on the caller's connection.
    EXPECT_FALSE(c->InTransaction());
    QStringList rows;
    for (auto ds = c->Open(QStringLiteral("SELECT X FROM UP_A ORDER BY X")); !ds->Eof(); ds->Next())
        rows << ds->Field(0)->AsString();
    // Row 1 was inserted directly and row 2 by the procedure, both before a commit. Row 3 went in
    // after the last commit and is rolled back with the failure.
    EXPECT_EQ(rows, (QStringList { "1", "2" }));
    // The drop was committed before the failure, so it holds and the catalogue has no UP_P.
    EXPECT_TRUE(c->Open(QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'UP_P'"))->Eof());
}
