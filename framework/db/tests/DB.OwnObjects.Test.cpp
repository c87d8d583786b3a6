// The program's own objects judged by what the catalogue holds of them,
// never by their names: each case makes an object of a name a maker
// registers, as the maker's statement makes it or otherwise, and reads the
// verdict back.

#include <gtest/gtest.h>

#include "DB.OwnObjects.h"
#include "DB.TestDatabase.h"

namespace {

using TVerdict = TDBOwnObjects::TVerdict;

// Runs a table of DDL statements against a fresh test database and compares the verdict on each
// resulting trigger or procedure with the expected one. A maker registered under "test" supplies
// the reference texts. Each round then clears any trigger of that name, runs its own statement,
// asks for the registered objects and has the named one judged. Rounds share one database, so what
// one creates stays there until a later round drops or alters it. Verdicts are compared as words,
// so a mismatch prints "kept" or "foreign" instead of a bare enum value.
const char* OwnObjectsVerdictText(TVerdict v)
{
    switch (v) {
    case TVerdict::None: return "none";
    case TVerdict::Kept: return "kept";
    case TVerdict::Retired: return "retired";
    case TVerdict::Foreign: return "foreign";
    }
    // Reached only by a value outside the four cases; with no default label, compilers that check
    // enum switches can point out an enumerator added later.
    return "?";
}

constexpr const char* kKeep = "CREATE TRIGGER \"TS_KEEP\" FOR \"T_ROWS\" ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
                              "DECLARE N INTEGER;\nBEGIN\n  IF (NOT DELETING AND NEW.A = 2) THEN NEW.A = 3;\nEND";
// Differs from kKeep in its events (no DELETE) as well as its body, and is handed to the maker as
// an earlier text of the same trigger, which is why it is expected as Retired and not Foreign.
constexpr const char* kKeepEarlier = "CREATE TRIGGER \"TS_KEEP\" FOR \"T_ROWS\" ACTIVE BEFORE INSERT OR UPDATE POSITION 32000 AS\nBEGIN\n  NEW.A = NEW.A;\nEND";
constexpr const char* kAfter = "CREATE TRIGGER TS_AFTER FOR T_ROWS ACTIVE AFTER DELETE OR UPDATE POSITION 5 AS\nBEGIN\nEND";
// Written with CRLF line ends on purpose: one case creates it with plain LF and still expects a
// match.
constexpr const char* kGuard = "CREATE OR ALTER PROCEDURE P_GUARD (X INTEGER, S VARCHAR(100))\r\nAS\r\nDECLARE V INTEGER;\r\nBEGIN\r\n"
                               "  /* the guard's own text */\r\n  V = X;\r\nEND";

TEST(OwnObjects, AnObjectOfTheProgramsNameIsJudgedByWhatTheCatalogueHolds)
{
    TTestDatabase db;
    // T_OTHER is there for the case that puts kKeep's body on a different table.
    db.Connection->ExecuteDDL({ QStringLiteral("CREATE TABLE T_ROWS (A INTEGER)"), QStringLiteral("CREATE TABLE T_OTHER (A INTEGER)") });
    // The last field decides what an exact match means: with true the current text is expected as
    // Kept, with false, as for P_GUARD, the same match is expected as Retired.
    TDBOwnObjects::Register(QStringLiteral("test"), [](const IDBConnectionPtr&) {
        return std::vector<TDBOwnObject> {
            { "trigger", "TS_KEEP", "T_ROWS", kKeep, { kKeepEarlier }, true },
            { "trigger", "TS_AFTER", "T_ROWS", kAfter, {}, true },
            { "procedure", "P_GUARD", "", kGuard, {}, false },
        };
    });
    // The cases edit copies of this, since QString::replace changes the string it is called on.
    // Each pattern occurs once in kKeep, so every variant departs from it in a single respect.
    const QString keep = QString::fromLatin1(kKeep);
    const struct {
        const char* Checks;
        const char* Kind;
        const char* Name;
        QString Ddl;
        TVerdict Verdict;
    } cases[] = {
        { "the statement's trigger, several events before", "trigger", "TS_KEEP", keep, TVerdict::Kept },
        { "the statement's trigger, other events after, another position", "trigger", "TS_AFTER", QString::fromLatin1(kAfter), TVerdict::Kept },
        { "the text the maker made before", "trigger", "TS_KEEP", QString::fromLatin1(kKeepEarlier), TVerdict::Retired },
        { "the name, a body of its own", "trigger", "TS_KEEP",
            QStringLiteral("CREATE TRIGGER TS_KEEP FOR T_ROWS ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\nBEGIN\n  NEW.A = 9;\nEND"),
            TVerdict::Foreign },
        { "the body, on fewer events", "trigger", "TS_KEEP", QString(keep).replace(QStringLiteral("INSERT OR UPDATE OR DELETE"), QStringLiteral("INSERT")),
            TVerdict::Foreign },
        { "the body, switched off", "trigger", "TS_KEEP", QString(keep).replace(QStringLiteral(" ACTIVE "), QStringLiteral(" INACTIVE ")), TVerdict::Foreign },
        { "the body, on another table", "trigger", "TS_KEEP", QString(keep).replace(QStringLiteral("\"T_ROWS\""), QStringLiteral("T_OTHER")),
            TVerdict::Foreign },
        { "the body, at another position", "trigger", "TS_KEEP", QString(keep).replace(QStringLiteral("32000"), QStringLiteral("1")), TVerdict::Foreign },
        { "the body with a line more", "trigger", "TS_KEEP", QString(keep).replace(QStringLiteral("END"), QStringLiteral("  N = 1;\nEND")),
            TVerdict::Foreign },
        { "the procedure the maker makes only while it runs, its lines ended otherwise", "procedure", "P_GUARD",
            QString::fromLatin1(kGuard).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), TVerdict::Retired },
        { "the procedure's name, a body of its own", "procedure", "P_GUARD",
            QStringLiteral("CREATE OR ALTER PROCEDURE P_GUARD (X INTEGER, S VARCHAR(100))\nAS\nBEGIN\n  EXECUTE STATEMENT S;\nEND"), TVerdict::Foreign },
        { "a name of nobody's", "trigger", "T_NOBODYS", QStringLiteral("CREATE TRIGGER T_NOBODYS FOR T_ROWS BEFORE INSERT AS\nBEGIN\nEND"),
            TVerdict::None },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        if (QLatin1String(c.Kind) == u"trigger")
            try {
                // CREATE TRIGGER fails on a name already in use, and TS_KEEP comes up in several
                // rounds. The drop itself fails when the trigger does not exist yet, as in the
                // first round, so that error is swallowed. Procedures skip this because their
                // statements say CREATE OR ALTER.
                db.Connection->ExecuteDDL(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(c.Name)));
            } catch (const EDBError&) {
            }
        db.Connection->ExecuteDDL(c.Ddl);
        const std::vector<TDBOwnObject> own = TDBOwnObjects::Of(db.Connection);
        EXPECT_STREQ(OwnObjectsVerdictText(TDBOwnObjects::Judge(db.Connection, own, QLatin1String(c.Kind), QLatin1String(c.Name))),
            OwnObjectsVerdictText(c.Verdict));
    }
    // Registers a maker with no objects under the same key; a failed EXPECT_STREQ does not leave
    // the test, so this runs after a mismatch too.
    TDBOwnObjects::Register(QStringLiteral("test"), [](const IDBConnectionPtr&) { return std::vector<TDBOwnObject>(); });
}

} // namespace
