/*
 * Writes the Firebird triggers and procedures through which the database itself judges what a
 * user's connection may change, whatever program sends the change. The Register calls fill one
 * process-wide set of declarations; Objects reads it together with the connected company's
 * catalogue and returns objects, each with the statements that make it. Builders add PSQL text to
 * a body per table, which GuardTrigger turns into a single trigger; checks of what a writer holds
 * look in SY_USER_HELD by CURRENT_USER. Keep runs the statements in list order where the stored
 * source differs, then drops stale triggers and procedures, so registrations have to come before
 * it.
 */
#include "App.ServerGuards.h"

#include <algorithm>
#include <map>

#include "App.AutoCreateView.h"
#include "App.DocType.h"
#include "App.ServerGrants.h"
#include "App.ServerWork.h"
#include "App.Users.h"
#include "DB.OwnObjects.h"
#include "DB.Schema.h"
#include "DB.ServerUsers.h"
#include "DIY.Catalog.h"

namespace {

// Describes a pay run's header table and its lines. The order of the members matters, because
// RegisterRunRows fills them by position; Free names the header columns a restricted writer may
// still change while the run holds lines of employees outside his reach.
struct TGuardRun {
    QString Table, Key, Lines, LinesKey, LinesEmployee;
    QStringList Free;
};

// MayBecome and InsertedWhen are SQL expressions that go into the trigger as they stand, so they
// may refer to NEW. A table such an expression queries has to be in Reads, from which the trigger
// gets its SELECT grants.
struct TGuardCompanyRows {
    QString Table, MayChange, MayBecome, InsertedWhen;
    QStringList Reads;
};

// Condition is the inside of a WHERE clause, pasted as it stands; when it is empty the highest key
// is sought over the whole table.
struct TGuardSeries {
    QString Series, Table, Column, Condition;
};

// Rows holds pairs of table and column whose rows carry a code of Master's Field. They are deleted
// only once that code has left the master.
struct TGuardGoneRows {
    QString Master, Field;
    std::vector<std::pair<QString, QString>> Rows;
};

struct TGuardDeclarations {
    std::vector<TGuardCompanyRows> CompanyRows;
    std::vector<TGuardSeries> Series;
    std::vector<TGuardRun> Runs;
    std::vector<TGuardGoneRows> GoneRows;
    std::function<std::vector<TAppServerGuards::TCodeHolders>()> CodeHolders;
};

// The static is built on the first call, so a Register call made while another file's globals are
// being initialised still finds it constructed.
TGuardDeclarations& GuardDeclarations()
{
    static TGuardDeclarations d;
    return d;
}

// Names taken from variables go through here, text values through GuardLiteral. A quoted name is
// case-sensitive in Firebird, so callers pass it in upper case, as the catalogue stores names that
// were made without quotes.
QString GuardQuoted(const QString& name)
{
    return TFBServerUsers::QuotedName(name);
}

QString GuardLiteral(const QString& text)
{
    return TFBServerUsers::Literal(text);
}

// What the database holds the writer to, by kind and item (an expression).
QString GuardHeld(const QString& kind, const QString& item)
{
    // The item goes in as SQL, not as text: a quoted literal, a column such as TRIM(NEW.X), or a
    // PSQL variable. A variable needs its colon (:R), since inside a SELECT a bare R would be read
    // as a column. A NULL item equals no row, so the test is false, and a caller that puts NOT
    // before it refuses.
    return QStringLiteral("EXISTS (SELECT 1 FROM SY_USER_HELD WHERE UserName = CURRENT_USER AND Kind = '%1' AND Item = %2)").arg(kind, item);
}

// Whether the writer holds one of the rights (none: false).
QString GuardHoldsAny(const QStringList& rights)
{
    // An empty list would give IN (), which Firebird does not parse.
    if (rights.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList items;
    for (const QString& r : rights)
        if (!items.contains(GuardLiteral(r.toUpper())))
            items << GuardLiteral(r.toUpper());
    // Upper-casing, dropping duplicates and sorting give the same text for the same set of rights.
    // Keep compares sources as text, so a changed order alone would rebuild the trigger.
    items.sort();
    return QStringLiteral("EXISTS (SELECT 1 FROM SY_USER_HELD WHERE UserName = CURRENT_USER AND Kind = 'R' AND Item IN (%1))").arg(items.join(QStringLiteral(", ")));
}

// True for a writer who has a row of kind X. The tests of held employees, company rows and pay
// runs apply to such a writer; refusals written without this condition bind the other writers too.
const QString kGuardRestricted = GuardHeld(QStringLiteral("X"), QStringLiteral("''"));

QString GuardRefuse(const QString& what)
{
    // The argument is an SQL expression: either a GuardLiteral or a concatenation that names the
    // row. Concatenating a NULL makes the whole message NULL, hence the COALESCE in some of them.
    return QStringLiteral("EXCEPTION %1 %2").arg(GuardQuoted(TAppServerGuards::RefusedException()), what);
}

// The right of each value of an expression (a CASE over the map; NULL for
// a value it lacks).
QString GuardRightOf(const QString& value, const std::map<QString, QString>& rights, const QString& otherwise = QString())
{
    // A NULL value matches no WHEN and takes the ELSE, or yields NULL where there is none. A map
    // of A to r1 and B to r2 gives CASE K WHEN 'A' THEN 'R1' WHEN 'B' THEN 'R2' END. The std::map
    // keeps its keys sorted, which keeps the generated text steady between runs.
    QString out = QStringLiteral("CASE %1").arg(value);
    for (const auto& [key, right] : rights)
        out += QStringLiteral(" WHEN %1 THEN %2").arg(GuardLiteral(key), GuardLiteral(right.toUpper()));
    out += otherwise.isEmpty() ? QStringLiteral(" END") : QStringLiteral(" ELSE %1 END").arg(GuardLiteral(otherwise.toUpper()));
    return out;
}

// One table's guard: its parts, the variables they use, what it reads.
struct TGuardBody {
    // Several builders may add to one table's body. The parts run in the order they were added,
    // and the first refusal ends the trigger.
    QStringList Parts;
    // PSQL rejects a second declaration of a name, and two builders may ask for the same variable,
    // so an identical declaration is dropped. The whole text is compared: a name shared by
    // builders has to keep the same type in each.
    QStringList Variables;
    // Becomes SELECT grants to the trigger, so the writer needs no right of his own on these
    // tables.
    QStringList Reads;
    QStringList Inserts; // tables it makes rows of
    void Insert(const QString& table)
    {
        if (!Inserts.contains(table.toUpper()))
            Inserts << table.toUpper();
    }
    void Variable(const QString& declaration)
    {
        if (!Variables.contains(declaration))
            Variables << declaration;
    }
    void Read(const QString& table)
    {
        if (!Reads.contains(table.toUpper()))
            Reads << table.toUpper();
    }
};

// Handles two shapes of table. One with the employee's code in a column is judged by that column;
// a table of lines is judged by the employee of its master row, found through the link. The tests
// of held employees bind restricted writers, while the tests that the employee or the master
// exists bind the others too.
void GuardEmployee(TGuardBody& body, const TEmployeeRowsTable& t)
{
    const QString outside = GuardQuoted(TFBServerUsers::OutsideException());
    // A NULL employee passes; one the writer does not hold raises the outside exception with the
    // employee's code as its message.
    const auto check = [&](const QString& value) {
        return QStringLiteral("IF (%1 IS NOT NULL AND NOT %2) THEN EXCEPTION %3 %1;").arg(value, GuardHeld(QStringLiteral("E"), value), outside);
    };
    body.Read(QStringLiteral("SY_USER_HELD"));
    if (!t.IsLines()) {
        const QString c = GuardQuoted(t.EmployeeColumn.toUpper());
        // An update that leaves the employee alone is judged once, by NEW; a delete or a change of
        // employee judges OLD as well. Moving a row from employee A to B therefore takes both, so
        // a restricted writer can neither pull a row out of a record he does not hold nor push one
        // into it.
        body.Parts << QStringLiteral("  IF (%1) THEN BEGIN\n"
                                     "    IF (NOT DELETING) THEN %2\n"
                                     "    IF (NOT INSERTING AND (DELETING OR OLD.%3 IS DISTINCT FROM NEW.%3)) THEN %4\n"
                                     "  END")
                          .arg(kGuardRestricted, check(QStringLiteral("TRIM(NEW.%1)").arg(c)), c, check(QStringLiteral("TRIM(OLD.%1)").arg(c)));
        // A row of an employee the company does not hold would be his who
        // takes that code next.
        if (t.Table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) != 0) {
            // Not asked of HR_EMP itself: the trigger fires before the insert, when the new code
            // is not yet in the table, so each new employee would be refused.
            body.Read(QStringLiteral("HR_EMP"));
            body.Parts << QStringLiteral("  IF ((INSERTING OR NEW.%1 IS DISTINCT FROM OLD.%1) AND NEW.%1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM HR_EMP WHERE Code = NEW.%1)) "
                                         "THEN %2;")
                              .arg(c, GuardRefuse(QStringLiteral("'a row of the employee ' || TRIM(NEW.%1) || ', whom the company does not hold'").arg(c)));
        }
        return;
    }
    // E takes the master's employee and F whether a master was found. This tells a master without
    // an employee (E NULL, F 1) from a missing master (E NULL, F 0).
    body.Variable(QStringLiteral("DECLARE E VARCHAR(63);"));
    body.Variable(QStringLiteral("DECLARE F SMALLINT;"));
    body.Read(t.MasterTable);
    const QString link = GuardQuoted(t.MasterLink.toUpper());
    // The master's employee; a line whose master is not found is nobody's
    // the program writes: it would be his whose row takes that key next.
    const auto master = [&](const QString& row, bool fresh) {
        // A SELECT INTO that finds no row leaves its variables as they were, and one firing may
        // look up NEW and then OLD, so without the reset the second lookup could keep the first's
        // answer. More than one row found is an error in Firebird, so MasterKey has to be unique.
        QString found = QStringLiteral("E = NULL; F = 0; SELECT TRIM(%1), 1 FROM %2 WHERE %3 = %4.%5 INTO E, F;")
                            .arg(GuardQuoted(t.EmployeeColumn.toUpper()), GuardQuoted(t.MasterTable.toUpper()), GuardQuoted(t.MasterKey.toUpper()), row, link);
        // Asked for NEW only. A line whose master is already gone can still be deleted: E stays
        // NULL and the employee test passes.
        if (fresh)
            found += QStringLiteral(" IF (F = 0) THEN %1;").arg(GuardRefuse(QStringLiteral("'a line of the row ' || COALESCE(%1.%2, 0) || ' of %3, which the company does not hold'")
                                                                  .arg(row, link, t.MasterTable.toUpper())));
        return found;
    };
    // The lookup of NEW stands outside the restricted test because the refusal of a missing master
    // is part of it and binds the other writers too. OLD is looked up only for a restricted writer
    // who deletes the line or links it to another master.
    body.Parts << QStringLiteral("  IF (NOT DELETING) THEN BEGIN %1 IF (%2) THEN %3 END\n"
                                 "  IF (NOT INSERTING AND %2 AND (DELETING OR OLD.%4 IS DISTINCT FROM NEW.%4)) THEN BEGIN %5 %6 END")
                      .arg(master(QStringLiteral("NEW"), true), kGuardRestricted, check(QStringLiteral(":E")), link, master(QStringLiteral("OLD"), false),
                          check(QStringLiteral(":E")));
}

// Judges restricted writers only: a delete is refused, an insert passes where InsertedWhen holds,
// and an update passes if it touches nothing but MayChange and sets that to MayBecome.
void GuardCompanyRows(TGuardBody& body, const TGuardCompanyRows& rows, const TFieldDefs& columns)
{
    body.Read(QStringLiteral("SY_USER_HELD"));
    for (const QString& t : rows.Reads)
        body.Read(t);
    // Built from the columns the table has at this moment. A column added later changes the text
    // the next time the guards are generated, and Keep then rebuilds the trigger to cover it.
    QStringList moved;
    for (const TFieldDef& f : columns)
        if (f.Name.compare(rows.MayChange, Qt::CaseInsensitive) != 0)
            moved << QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1").arg(GuardQuoted(f.Name.toUpper()));
    // IS DISTINCT FROM treats NULL as a value, so a change to or from NULL counts; with <> it
    // would compare as unknown and go unnoticed. With MayBecome at 1, a change from 0 to 1 passes
    // and one from 1 to 0 is refused.
    if (!rows.MayChange.isEmpty())
        moved << QStringLiteral("(NEW.%1 IS DISTINCT FROM OLD.%1 AND NEW.%1 IS DISTINCT FROM %2)").arg(GuardQuoted(rows.MayChange.toUpper()), rows.MayBecome);
    const QString refuse = GuardRefuse(GuardLiteral(QStringLiteral("a row of %1, which stands for every employee").arg(rows.Table)));
    // 1 = 0 fills in for a missing InsertedWhen, where NOT (1 = 0) is true and each insert is
    // refused, and for an empty column list, where no update is refused.
    body.Parts << QStringLiteral("  IF (%1 AND (DELETING OR (INSERTING AND NOT (%2)) OR (UPDATING AND (%3)))) THEN %4;")
                      .arg(kGuardRestricted, rows.InsertedWhen.isEmpty() ? QStringLiteral("1 = 0") : rows.InsertedWhen,
                          moved.isEmpty() ? QStringLiteral("1 = 0") : moved.join(QStringLiteral(" OR ")), refuse);
}

// A restricted writer may not delete the header, or change a column outside Free, while the run
// has a line of an employee he does not hold. A run with lines of A, B and C is closed to a writer
// who holds A and B; a header without lines passes.
void GuardRun(TGuardBody& body, const TGuardRun& run, const TFieldDefs& columns)
{
    QStringList moved;
    for (const TFieldDef& f : columns)
        if (!run.Free.contains(f.Name, Qt::CaseInsensitive))
            moved << QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1").arg(GuardQuoted(f.Name.toUpper()));
    body.Read(QStringLiteral("SY_USER_HELD"));
    body.Read(run.Lines);
    // The lines are found by OLD's key, because the key may itself be what the update changes. A
    // line without an employee counts as not held, since TRIM(NULL) equals no item.
    body.Parts << QStringLiteral("  IF (NOT INSERTING AND %1 AND (DELETING OR %2) AND EXISTS (SELECT 1 FROM %3 L WHERE L.%4 = OLD.%5 AND NOT EXISTS "
                                 "(SELECT 1 FROM SY_USER_HELD H WHERE H.UserName = CURRENT_USER AND H.Kind = 'E' AND H.Item = TRIM(L.%6)))) THEN %7;")
                      .arg(kGuardRestricted, moved.isEmpty() ? QStringLiteral("1 = 0") : moved.join(QStringLiteral(" OR ")), GuardQuoted(run.Lines.toUpper()),
                          GuardQuoted(run.LinesKey.toUpper()), GuardQuoted(run.Key.toUpper()), GuardQuoted(run.LinesEmployee.toUpper()),
                          GuardRefuse(GuardLiteral(QStringLiteral("a pay run that holds employees you may not work with"))));
    // Whether the header holds lines is judged as the transaction commits.
    body.Insert(TAppServerGuards::NewRunsTable());
    // A new header is inserted before its lines, so it cannot be judged yet. Its key is noted
    // here, and the commit trigger built in Objects reads it.
    body.Parts << QStringLiteral("  IF (INSERTING) THEN INSERT INTO %1 (RUN_TABLE, RUN_KEY) VALUES (%2, NEW.%3);")
                      .arg(GuardQuoted(TAppServerGuards::NewRunsTable()), GuardLiteral(run.Table.toUpper()), GuardQuoted(run.Key.toUpper()));
}

std::map<QString, QString> GuardScriptKinds()
{
    // The keys are upper-cased because the triggers look them up by UPPER(TRIM(ObjectID)).
    std::map<QString, QString> kinds;
    for (const auto& [kind, right] : TDIYScriptRights::Kinds())
        kinds[kind.toUpper()] = right;
    return kinds;
}

// An insert is not judged here: a script gets its kind from its SY_DIY_OBJECT rows, which
// GuardScriptObjects judges. A writer without the right to maintain all has to change or delete
// the script while those rows still stand; once they are gone N stays 0 and he is refused.
void GuardScripts(TGuardBody& body)
{
    const QString all = TDIYScriptRights::MaintainAll();
    // K is the kind in hand, R the right it takes and N the count of kinds found. A script filed
    // under two kinds, with the writer holding the right of one, is refused at the other. A kind
    // the map lacks gives R NULL and is refused. When the GUID changes, the kinds filed under the
    // new one count too.
    body.Variable(QStringLiteral("DECLARE K VARCHAR(100);"));
    body.Variable(QStringLiteral("DECLARE R VARCHAR(40);"));
    body.Variable(QStringLiteral("DECLARE N INTEGER;"));
    body.Read(QStringLiteral("SY_USER_HELD"));
    body.Read(QStringLiteral("SY_DIY_OBJECT"));
    // A script is changed by the rights of every kind it is filed under;
    // one filed under none by the right that keeps them all only.
    body.Parts << QStringLiteral("  IF (NOT INSERTING AND NOT %1) THEN BEGIN\n"
                                 "    N = 0;\n"
                                 "    FOR SELECT DISTINCT UPPER(TRIM(ObjectID)) FROM SY_DIY_OBJECT WHERE GUID = OLD.GUID OR (UPDATING AND GUID = NEW.GUID) INTO :K DO BEGIN\n"
                                 "      N = N + 1;\n"
                                 "      R = %2;\n"
                                 "      IF (R IS NULL OR NOT %3) THEN %4;\n"
                                 "    END\n"
                                 "    IF (N = 0) THEN %5;\n"
                                 "  END")
                      .arg(GuardHoldsAny({ all }), GuardRightOf(QStringLiteral("K"), GuardScriptKinds()), GuardHeld(QStringLiteral("R"), QStringLiteral(":R")),
                          GuardRefuse(QStringLiteral("'the script ' || TRIM(OLD.GUID) || ' of the kind ' || K")),
                          GuardRefuse(QStringLiteral("'the script ' || TRIM(OLD.GUID) || ', which no screen files'")));
}

// Filing a script, unfiling it and moving it are judged by the kind on the row: a move takes the
// rights of the old kind and the new. A kind the map lacks is open only to a holder of the right
// to maintain all.
void GuardScriptObjects(TGuardBody& body)
{
    const QString all = TDIYScriptRights::MaintainAll();
    body.Variable(QStringLiteral("DECLARE R VARCHAR(40);"));
    body.Read(QStringLiteral("SY_USER_HELD"));
    const auto check = [&](const QString& row) {
        // BEGIN and END make this one statement, as it is put after an IF. Without them the IF
        // would govern the assignment alone, and the test would run on inserts and deletes it is
        // not meant for.
        return QStringLiteral("BEGIN R = %1; IF (R IS NULL OR NOT %2) THEN %3; END")
            .arg(GuardRightOf(QStringLiteral("UPPER(TRIM(%1.ObjectID))").arg(row), GuardScriptKinds()), GuardHeld(QStringLiteral("R"), QStringLiteral(":R")),
                GuardRefuse(QStringLiteral("'a script of the kind ' || TRIM(%1.ObjectID)").arg(row)));
    };
    body.Parts << QStringLiteral("  IF (NOT %1) THEN BEGIN\n"
                                 "    IF (NOT INSERTING) THEN %2\n"
                                 "    IF (NOT DELETING) THEN %3\n"
                                 "  END")
                      .arg(GuardHoldsAny({ all }), check(QStringLiteral("OLD")), check(QStringLiteral("NEW")));
}

std::map<QString, QString> GuardDocTypes()
{
    std::map<QString, QString> types;
    // The provider is asked each time the guards are built, so a document type added there changes
    // the trigger's text and gets a WHEN of its own.
    for (const TDocumentType& type : TDocumentType_Provider::Items())
        types[type.Code.trimmed().toUpper()] = TDocumentType_Provider::RightOf(type.Code);
    return types;
}

// Serves the numbering header and its lines; for lines the document type comes from the SY_DOCNO
// row that ParentKey points to. It binds restricted and other writers alike, and changing a
// header's type takes the rights of both types.
void GuardNumbering(TGuardBody& body, bool lines)
{
    body.Variable(QStringLiteral("DECLARE R VARCHAR(40);"));
    body.Variable(QStringLiteral("DECLARE T VARCHAR(10);"));
    body.Read(QStringLiteral("SY_USER_HELD"));
    if (lines)
        body.Read(QStringLiteral("SY_DOCNO"));
    // The right for a type without an entry of its own, and for a line whose header is not found,
    // where T is NULL.
    const QString otherwise = TDocumentType_Provider::RightOf(QString());
    const auto check = [&](const QString& row) {
        // An update runs the check for OLD and then for NEW in one firing. Without clearing T, a
        // header not found the second time would be judged by the type found the first.
        const QString type = lines ? QStringLiteral("T = NULL; SELECT UPPER(TRIM(DocType)) FROM SY_DOCNO WHERE DocKey = %1.ParentKey INTO T;").arg(row)
                                   : QStringLiteral("T = UPPER(TRIM(%1.DocType));").arg(row);
        return QStringLiteral("BEGIN %1 R = %2; IF (NOT %3) THEN %4; END")
            .arg(type, GuardRightOf(QStringLiteral("T"), GuardDocTypes(), otherwise), GuardHeld(QStringLiteral("R"), QStringLiteral(":R")),
                GuardRefuse(QStringLiteral("'the numbering of ' || COALESCE(T, '?')")));
    };
    body.Parts << QStringLiteral("  IF (NOT INSERTING) THEN %1\n  IF (NOT DELETING) THEN %2").arg(check(QStringLiteral("OLD")), check(QStringLiteral("NEW")));
}

void GuardRegistry(TGuardBody& body)
{
    body.Read(QStringLiteral("SY_USER_HELD"));
    // A row the writer's work names (TDBReach::Rows): by its name, or a
    // prefix ending in '*'.
    const auto may = [&](const QString& row) {
        // LIKE '%*' means ending in a star, as only % and _ are wildcards. An item ABC* has four
        // characters, so its first three are compared: ABC.X passes and ABX does not. arg() leaves
        // the %* alone, since a place marker needs a digit after the percent sign.
        return QStringLiteral("EXISTS (SELECT 1 FROM SY_USER_HELD H WHERE H.UserName = CURRENT_USER AND H.Kind = 'N' AND (H.Item = TRIM(%1.RName) "
                              "OR (H.Item LIKE '%*' AND TRIM(%1.RName) STARTING WITH SUBSTRING(H.Item FROM 1 FOR CHAR_LENGTH(H.Item) - 1))))")
            .arg(row);
    };
    // A rename is judged under both names, so a writer can neither take over a row outside his
    // work nor move one of his out of it.
    body.Parts << QStringLiteral("  IF (NOT INSERTING AND NOT %1) THEN %2;\n  IF (NOT DELETING AND NOT %3) THEN %4;")
                      .arg(may(QStringLiteral("OLD")), GuardRefuse(QStringLiteral("'the registry row ' || TRIM(OLD.RName)")), may(QStringLiteral("NEW")),
                          GuardRefuse(QStringLiteral("'the registry row ' || TRIM(NEW.RName)")));
}

void GuardUsers(TGuardBody& body)
{
    // What passes is an update of the writer's own row that keeps its Code and leaves
    // ChangePassword at 0 or NULL. Inserts and deletes are refused outright, even of a row with
    // his own name.
    body.Parts << QStringLiteral("  IF (INSERTING OR DELETING OR UPPER(TRIM(OLD.Code)) <> CURRENT_USER OR NEW.Code IS DISTINCT FROM OLD.Code "
                                 "OR COALESCE(NEW.ChangePassword, 0) <> 0) THEN %1;")
                      .arg(GuardRefuse(QStringLiteral("'the row of the user ' || TRIM(COALESCE(OLD.Code, NEW.Code))")));
}

// A writer whose work only holds the table's rows, or changes some of its
// columns (his rows of kind 'C': "TABLE." and "TABLE.COLUMN"), changes no
// other column: he holds the table's whole update, a column's grant being
// no grant the server keeps for every user.
void GuardColumns(TGuardBody& body, const QString& table, const TFieldDefs& columns)
{
    body.Read(QStringLiteral("SY_USER_HELD"));
    const QString t = table.toUpper();
    QStringList changed;
    for (const TFieldDef& f : columns) {
        const QString c = GuardQuoted(f.Name.toUpper());
        // The item is cut to 40 characters, so the held row has to be cut the same way for the two
        // to match.
        changed << QStringLiteral("    IF (NEW.%1 IS DISTINCT FROM OLD.%1 AND NOT %2) THEN %3;")
                       .arg(c, GuardHeld(QStringLiteral("C"), GuardLiteral((t + u'.' + f.Name.toUpper()).left(40))),
                           GuardRefuse(GuardLiteral(QStringLiteral("the %1 of a row of %2").arg(f.Name.toUpper(), t))));
    }
    // The row "TABLE." switches this part on; a writer without it is not limited by column here.
    // With "T." and "T.NAME" he may change NAME alone. With "T." only, an update that changes a
    // value is refused, while one that leaves the values as they were passes.
    body.Parts << QStringLiteral("  IF (UPDATING AND %1) THEN BEGIN\n%2\n  END").arg(GuardHeld(QStringLiteral("C"), GuardLiteral(t + u'.')), changed.join(u'\n'));
}

// The column of the table's primary key (one column), as the catalogue
// names it; empty when it has none of one column.
QString GuardPrimaryKey(const IDBConnectionPtr& c, const QString& table)
{
    // The column goes into MAX(), which takes one, so a series whose table has a key of several
    // columns is left out unless it is registered with a column.
    const QStringList columns = TSchemaReader::ReadPrimaryKey(c, table);
    return columns.size() == 1 ? columns.front() : QString();
}

// The tables the company has, as the catalogue names them.
QStringList GuardTables(const IDBConnectionPtr& c)
{
    // Relation type 0 leaves out views, external tables and temporary tables, so the temporary
    // table of new runs is not listed.
    QStringList tables;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_TYPE = 0 AND RDB$VIEW_BLR IS NULL "
                                            "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
         !ds->Eof(); ds->Next())
        tables << ds->Field(0)->AsString();
    return tables;
}

// Joins a table's parts into one trigger. The creating statement has to stay first in Statements:
// the grants name the trigger, which must exist by then, and kServerGuardsOwn takes the front
// statement as the object's definition.
TAppServerGuards::TObject GuardTrigger(const QString& table, const TGuardBody& body)
{
    TAppServerGuards::TObject o;
    o.Kind = QStringLiteral("trigger");
    o.Name = QStringLiteral("TS$G_") + table.toUpper();
    o.Table = table.toUpper();
    // Source starts at AS because Firebird stores a trigger's source from that word on, and a
    // procedure's from after it. Keep compares Source with the stored text, so a different start
    // would rebuild the object on each run.
    QString source = QStringLiteral("AS\n");
    for (const QString& v : body.Variables)
        source += v + u'\n';
    source += QStringLiteral("BEGIN\n  IF (CURRENT_ROLE = 'RDB$ADMIN') THEN EXIT;\n") + body.Parts.join(u'\n') + QStringLiteral("\nEND");
    o.Source = source;
    // Position 32000 puts the guard behind BEFORE triggers of lower positions, so it judges the
    // values they have set and not just those the writer sent.
    o.Statements << QStringLiteral("CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 %3")
                        .arg(GuardQuoted(o.Name), GuardQuoted(o.Table), source);
    for (const QString& read : body.Reads)
        o.Statements << QStringLiteral("GRANT SELECT ON TABLE %1 TO TRIGGER %2").arg(GuardQuoted(read), GuardQuoted(o.Name));
    for (const QString& made : body.Inserts)
        o.Statements << QStringLiteral("GRANT INSERT ON TABLE %1 TO TRIGGER %2").arg(GuardQuoted(made), GuardQuoted(o.Name));
    for (const QString& e : { TAppServerGuards::RefusedException(), TFBServerUsers::OutsideException() })
        o.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO TRIGGER %2").arg(GuardQuoted(e), GuardQuoted(o.Name));
    return o;
}

} // namespace

void TAppServerGuards::RegisterSeries(const QString& series, const QString& table, const QString& column, const QString& condition)
{
    auto& all = GuardDeclarations().Series;
    // A second registration of a series replaces the first. The name is stored in upper case
    // because Objects compares it exactly with the generator's name in the catalogue.
    std::erase_if(all, [&](const TGuardSeries& g) { return g.Series.compare(series, Qt::CaseInsensitive) == 0; });
    all.push_back({ series.toUpper(), table.toUpper(), column.toUpper(), condition });
}

void TAppServerGuards::RegisterCompanyRows(const QString& table, const QString& mayChange, const QString& mayBecome, const QString& insertedWhen,
    const QStringList& reads)
{
    auto& rows = GuardDeclarations().CompanyRows;
    // A later declaration replaces the earlier one for the table, it does not add to it. The
    // upper-cased table name is also the key to the bodies in Objects, where another spelling
    // would open a second body and produce two triggers of one name.
    std::erase_if(rows, [&](const TGuardCompanyRows& r) { return r.Table.compare(table, Qt::CaseInsensitive) == 0; });
    rows.push_back({ table.toUpper(), mayChange, mayBecome, insertedWhen, reads });
}

void TAppServerGuards::RegisterRunRows(const QString& table, const QString& key, const QString& lines, const QString& linesKey, const QString& linesEmployee,
    const QStringList& freeColumns)
{
    auto& runs = GuardDeclarations().Runs;
    std::erase_if(runs, [&](const TGuardRun& r) { return r.Table.compare(table, Qt::CaseInsensitive) == 0; });
    runs.push_back({ table.toUpper(), key, lines, linesKey, linesEmployee, freeColumns });
}

void TAppServerGuards::RegisterGoneRows(const QString& master, const QString& field, const std::vector<std::pair<QString, QString>>& rows)
{
    auto& all = GuardDeclarations().GoneRows;
    // The master's whole list is replaced, so one call has to name all its pairs.
    std::erase_if(all, [&](const TGuardGoneRows& g) { return g.Master.compare(master, Qt::CaseInsensitive) == 0; });
    all.push_back({ master.toUpper(), field.toUpper(), rows });
}

void TAppServerGuards::RegisterCodeHolders(std::function<std::vector<TCodeHolders>()> source)
{
    // The function is stored and called each time the objects are built, so it answers with what
    // is known by then. Whatever it refers to has to live that long.
    GuardDeclarations().CodeHolders = std::move(source);
}

std::vector<TAppServerGuards::TCodeHolders> TAppServerGuards::CodeHolders()
{
    // Calling an empty std::function throws, so without a source the answer is an empty list.
    return GuardDeclarations().CodeHolders ? GuardDeclarations().CodeHolders() : std::vector<TCodeHolders>();
}

void TAppServerGuards::UnRegisterAll()
{
    // The source of code holders goes too. Objects still gives the guards that need no
    // declaration, such as those of SY_USER and SY_REGISTRY where these tables exist.
    GuardDeclarations() = TGuardDeclarations();
}

std::vector<TAppServerGuards::TObject> TAppServerGuards::Objects(const IDBConnectionPtr& connection)
{
    std::vector<TObject> out;
    // Keep executes the list in this order, so an object has to come after those it names. The
    // exceptions lead because triggers and procedures raise them.
    for (const QString& e : { RefusedException(), TFBServerUsers::OutsideException() })
        out.push_back({ QStringLiteral("exception"), e, QString(),
            { QStringLiteral("CREATE EXCEPTION %1 %2").arg(GuardQuoted(e), GuardLiteral(e == RefusedException() ? QStringLiteral("The database refuses the change")
                                                                                                                 : QStringLiteral("The row is of an employee the user may not work with"))) },
            QString() });

    const QStringList tables = GuardTables(connection);
    const auto has = [&](const QString& t) { return tables.contains(t, Qt::CaseInsensitive); };
    // Builders that meet on one table share its body, so the table gets one trigger holding the
    // parts of each.
    std::map<QString, TGuardBody> bodies;
    // The employee's record and every table of employees' rows.
    std::vector<TEmployeeRowsTable> employees { { QStringLiteral("HR_EMP"), QStringLiteral("Code"), {}, {}, {} } };
    // Without a maker only HR_EMP is guarded by employee.
    if (const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New())
        for (const TEmployeeRowsTable& t : maker->EmployeeTables())
            employees.push_back(t);
    for (const TEmployeeRowsTable& t : employees)
        if (has(t.Table))
            GuardEmployee(bodies[t.Table.toUpper()], t);
    for (const TGuardCompanyRows& rows : GuardDeclarations().CompanyRows)
        if (has(rows.Table))
            GuardCompanyRows(bodies[rows.Table], rows, connection->GetFieldDefs(rows.Table));
    for (const TGuardRun& run : GuardDeclarations().Runs)
        if (has(run.Table))
            GuardRun(bodies[run.Table], run, connection->GetFieldDefs(run.Table));
    if (has(QStringLiteral("SY_DIY")))
        GuardScripts(bodies[QStringLiteral("SY_DIY")]);
    if (has(QStringLiteral("SY_DIY_OBJECT")))
        GuardScriptObjects(bodies[QStringLiteral("SY_DIY_OBJECT")]);
    if (has(QStringLiteral("SY_DOCNO")))
        GuardNumbering(bodies[QStringLiteral("SY_DOCNO")], false);
    if (has(QStringLiteral("SY_DOCNO_DTL")))
        GuardNumbering(bodies[QStringLiteral("SY_DOCNO_DTL")], true);
    if (has(QStringLiteral("SY_REGISTRY")))
        GuardRegistry(bodies[QStringLiteral("SY_REGISTRY")]);
    if (has(QStringLiteral("SY_USER")))
        GuardUsers(bodies[QStringLiteral("SY_USER")]);
    for (const QString& t : tables)
        if (!TAppServerWork::LockColumn(t).isEmpty())
            GuardColumns(bodies[t.toUpper()], t, connection->GetFieldDefs(t));
    // The runs' headers made in a transaction (written by the runs' guards,
    // so made before them), each judged as it commits: one that holds no
    // line is a run of nobody.
    {
        TObject made;
        made.Kind = QStringLiteral("table");
        made.Name = NewRunsTable();
        // Each transaction sees only its own rows in this table, and they vanish when it ends, so
        // a run noted by one save is not judged at another's commit.
        made.Statements << QStringLiteral("CREATE GLOBAL TEMPORARY TABLE %1 (RUN_TABLE VARCHAR(63) NOT NULL, RUN_KEY BIGINT NOT NULL) ON COMMIT DELETE ROWS")
                               .arg(GuardQuoted(made.Name));
        out.push_back(made);
    }
    for (const auto& [table, body] : bodies)
        out.push_back(GuardTrigger(table, body));
    {
        TObject held;
        held.Kind = QStringLiteral("trigger");
        held.Name = NewRunsTrigger();
        QString checks;
        QStringList reads { NewRunsTable() };
        for (const TGuardRun& run : GuardDeclarations().Runs) {
            // The check reads both tables, and a trigger that names a missing table could not be
            // created.
            if (!has(run.Table) || !has(run.Lines))
                continue;
            // Refuses when a noted header still exists and has no line. A header of key 7 that was
            // inserted and deleted again in the same transaction passes, because the EXISTS on the
            // header table finds nothing.
            checks += QStringLiteral("  IF (EXISTS (SELECT 1 FROM %1 R WHERE R.RUN_TABLE = %2 AND EXISTS (SELECT 1 FROM %3 H WHERE H.%4 = R.RUN_KEY) "
                                     "AND NOT EXISTS (SELECT 1 FROM %5 L WHERE L.%6 = R.RUN_KEY))) THEN %7;\n")
                          .arg(GuardQuoted(NewRunsTable()), GuardLiteral(run.Table.toUpper()), GuardQuoted(run.Table.toUpper()), GuardQuoted(run.Key.toUpper()),
                              GuardQuoted(run.Lines.toUpper()), GuardQuoted(run.LinesKey.toUpper()),
                              GuardRefuse(GuardLiteral(QStringLiteral("a pay run that pays nobody"))));
            reads << run.Table.toUpper() << run.Lines.toUpper();
        }
        held.Source = QStringLiteral("AS\nBEGIN\n  IF (CURRENT_ROLE = 'RDB$ADMIN') THEN EXIT;\n%1END").arg(checks);
        // An exception raised here stops the commit. Judging this late lets the header go in first
        // and its lines follow within the same transaction.
        held.Statements << QStringLiteral("CREATE OR ALTER TRIGGER %1 ACTIVE ON TRANSACTION COMMIT POSITION 0 %2").arg(GuardQuoted(held.Name), held.Source);
        reads.removeDuplicates();
        for (const QString& t : reads)
            held.Statements << QStringLiteral("GRANT SELECT ON TABLE %1 TO TRIGGER %2").arg(GuardQuoted(t), GuardQuoted(held.Name));
        held.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO TRIGGER %2").arg(GuardQuoted(RefusedException()), GuardQuoted(held.Name));
        out.push_back(held);
    }

    // Keys forwards, through the program's own code, as many as a save
    // takes: a series is never moved past the highest key its table holds
    // by more than the most one draw takes. The highest key is read again
    // only when a draw passes the mark the last reading set
    // (TS$KEY_MARKS, which the procedure alone reaches).
    {
        TObject marks;
        marks.Kind = QStringLiteral("table");
        marks.Name = KeyMarksTable();
        marks.Statements << QStringLiteral("CREATE TABLE %1 (SERIES VARCHAR(63) NOT NULL PRIMARY KEY, MARK BIGINT NOT NULL)").arg(GuardQuoted(marks.Name));
        out.push_back(marks);

        QStringList generators;
        // Sorted so that the series fall into the same groups each time; a shifting order would
        // change the text of the procedures and rebuild them.
        for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
             !ds->Eof(); ds->Next())
            generators << ds->Field(0)->AsString();
        // The highest key of each series' table, in procedures of a few
        // series each (the engine takes only so many tables in one).
        constexpr int kSeriesATop = 40;
        QStringList keyed, tops;
        TObject top;
        QStringList topReads;
        // Finishes the procedure being filled, if one is open, and clears top and topReads for the
        // next. The name goes into tops, whose size numbers the one that follows.
        const auto closeTop = [&] {
            if (top.Name.isEmpty())
                return;
            top.Source += QStringLiteral("  SUSPEND;\nEND");
            top.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 (SERIES VARCHAR(63)) RETURNS (TOP BIGINT) AS\n%2").arg(GuardQuoted(top.Name), top.Source);
            topReads.removeDuplicates();
            for (const QString& t : topReads)
                top.Statements << QStringLiteral("GRANT SELECT ON TABLE %1 TO PROCEDURE %2").arg(GuardQuoted(t), GuardQuoted(top.Name));
            out.push_back(top);
            tops << top.Name;
            top = TObject();
            topReads.clear();
        };
        QString topCalls;
        QStringList chunk;
        for (const QString& g : generators) {
            // The table and column the series keys, as registered; else the
            // table of its name by its key.
            QString table, column, condition;
            for (const TGuardSeries& s : GuardDeclarations().Series)
                if (s.Series == g) {
                    table = s.Table;
                    column = s.Column;
                    condition = s.Condition;
                }
            if (table.isEmpty() && has(g)) {
                table = g;
                column = GuardPrimaryKey(connection, g);
            }
            // A series of no table's is none of a user's to draw.
            if (table.isEmpty() || column.isEmpty() || !has(table))
                continue;
            if (top.Name.isEmpty()) {
                top.Kind = QStringLiteral("procedure");
                top.Name = QStringLiteral("%1_TOP_%2").arg(KeysProcedure()).arg(tops.size() + 1);
                top.Source = QStringLiteral("BEGIN\n  TOP = NULL;\n");
            }
            // One IF for each series, since a table name cannot be a parameter. An empty table
            // gives 0, while a series this procedure does not know leaves TOP NULL.
            top.Source += QStringLiteral("  IF (SERIES = %1) THEN TOP = (SELECT COALESCE(MAX(%2), 0) FROM %3%4);\n")
                              .arg(GuardLiteral(g), GuardQuoted(column), GuardQuoted(table), condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
            topReads << table;
            keyed << g;
            chunk << GuardLiteral(g);
            if (chunk.size() == kSeriesATop) {
                // Written while top still has its name, which closeTop clears. With 41 series the
                // first procedure takes 40 and the second takes the last.
                topCalls += QStringLiteral("      IF (SERIES IN (%1)) THEN SELECT TOP FROM %2(:SERIES) INTO :TOP;\n").arg(chunk.join(QStringLiteral(", ")), GuardQuoted(top.Name));
                chunk.clear();
                closeTop();
            }
        }
        // The remainder below forty. After an exact multiple of forty nothing is left, and the
        // closeTop that follows finds no open procedure.
        if (!chunk.isEmpty())
            topCalls += QStringLiteral("      IF (SERIES IN (%1)) THEN SELECT TOP FROM %2(:SERIES) INTO :TOP;\n").arg(chunk.join(QStringLiteral(", ")), GuardQuoted(top.Name));
        closeTop();

        TObject o;
        o.Kind = QStringLiteral("procedure");
        o.Name = KeysProcedure();
        // Both go into the body below. Its first arg() fills the three places of %1, and the
        // second then takes the markers left, %2 to %8, in order.
        QString current, draw;
        for (const QString& g : keyed) {
            // GEN_ID with 0 reads the series without moving it. A series not listed leaves CUR
            // NULL, which the body refuses before it draws.
            current += QStringLiteral("  IF (SERIES = %1) THEN CUR = GEN_ID(%2, 0);\n").arg(GuardLiteral(g), GuardQuoted(g));
            // Moves the series by N and returns the last key, so the caller's keys run from
            // LAST_KEY - N + 1 to LAST_KEY. A generator does not go back on a rollback, so the
            // draw has to stand after the refusals.
            draw += QStringLiteral("  IF (SERIES = %1) THEN LAST_KEY = GEN_ID(%2, :N);\n").arg(GuardLiteral(g), GuardQuoted(g));
        }
        // Say kMostKeys is 500 and the highest key 1000, so the mark is 1500. Drawing 5 at CUR
        // 1000 returns 1005 without reading the table. Drawing 10 at CUR 1495 passes the mark, so
        // the top is read again: if it is now 1490, the mark becomes 1990 and the draw goes on; if
        // it is still 1000, the draw is refused, as 1505 is over 1500. An N below 1 is refused
        // because it would turn the series back or leave it where it is.
        QString body = QStringLiteral("DECLARE CUR BIGINT;\nDECLARE MARK BIGINT;\nDECLARE TOP BIGINT;\nBEGIN\n  IF (N IS NULL OR N < 1 OR N > %1) THEN %2;\n"
                                      "  CUR = NULL;\n%3  IF (CUR IS NULL) THEN %4;\n"
                                      "  MARK = NULL;\n  SELECT MARK FROM %5 WHERE SERIES = :SERIES INTO MARK;\n"
                                      "  IF (MARK IS NULL OR CUR + N > MARK) THEN BEGIN\n      TOP = NULL;\n%6"
                                      "      IF (CUR + N > COALESCE(TOP, 0) + %1) THEN %7;\n"
                                      "      UPDATE OR INSERT INTO %5 (SERIES, MARK) VALUES (:SERIES, COALESCE(:TOP, 0) + %1) MATCHING (SERIES);\n  END\n"
                                      "%8  SUSPEND;\nEND")
                           .arg(kMostKeys)
                           .arg(GuardRefuse(GuardLiteral(QStringLiteral("keys drawn other than forwards"))), current,
                               GuardRefuse(QStringLiteral("'the key series ' || SERIES")), GuardQuoted(KeyMarksTable()), topCalls,
                               GuardRefuse(QStringLiteral("'more keys of ' || SERIES || ' than a save takes'")), draw);
        o.Source = body;
        o.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 (SERIES VARCHAR(63), N INTEGER) RETURNS (LAST_KEY BIGINT) AS\n%2").arg(GuardQuoted(o.Name), body);
        // The procedure holds the usage itself, so a caller with EXECUTE on it needs no right to
        // the generators.
        for (const QString& g : keyed)
            o.Statements << QStringLiteral("GRANT USAGE ON GENERATOR %1 TO PROCEDURE %2").arg(GuardQuoted(g), GuardQuoted(o.Name));
        for (const QString& t : tops)
            o.Statements << QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO PROCEDURE %2").arg(GuardQuoted(t), GuardQuoted(o.Name));
        o.Statements << QStringLiteral("GRANT SELECT, INSERT, UPDATE ON TABLE %1 TO PROCEDURE %2").arg(GuardQuoted(KeyMarksTable()), GuardQuoted(o.Name));
        o.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO PROCEDURE %2").arg(GuardQuoted(RefusedException()), GuardQuoted(o.Name));
        out.push_back(o);
    }

    // A user reads the digest of his own grants, and nothing else of what
    // the database holds anyone to.
    {
        TObject o;
        o.Kind = QStringLiteral("procedure");
        o.Name = GrantsDigestProcedure();
        // SUSPEND stands outside the SELECT, so the caller gets one row either way, with DIGEST
        // NULL when he has no row of kind G.
        o.Source = QStringLiteral("BEGIN\n  DIGEST = NULL;\n  SELECT FIRST 1 TRIM(Item) FROM SY_USER_HELD WHERE UserName = CURRENT_USER AND Kind = 'G' INTO DIGEST;\n  SUSPEND;\nEND");
        o.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 RETURNS (DIGEST VARCHAR(40)) AS\n%2").arg(GuardQuoted(o.Name), o.Source)
                     << QStringLiteral("GRANT SELECT ON TABLE SY_USER_HELD TO PROCEDURE %1").arg(GuardQuoted(o.Name));
        out.push_back(o);
    }

    // A user marks his own password chosen, and changes nothing else of
    // his row or of anyone's (TS$G_SY_USER judges the change too).
    if (has(QStringLiteral("SY_USER"))) {
        TObject o;
        o.Kind = QStringLiteral("procedure");
        o.Name = PasswordChosenProcedure();
        // The test of ChangePassword makes a repeated call do nothing, so RowVer rises only with a
        // real change; a NULL RowVer counts as 0 and becomes 1.
        o.Source = QStringLiteral("BEGIN\n  UPDATE SY_USER SET ChangePassword = 0, RowVer = COALESCE(RowVer, 0) + 1 WHERE UPPER(TRIM(Code)) = CURRENT_USER AND ChangePassword <> 0;\nEND");
        o.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 AS\n%2").arg(GuardQuoted(o.Name), o.Source)
                     << QStringLiteral("GRANT SELECT, UPDATE ON TABLE SY_USER TO PROCEDURE %1").arg(GuardQuoted(o.Name));
        out.push_back(o);
    }

    // A master's own rows of a code it no longer holds, removed through the
    // program's own code by whoever removed the code (an employee's fixed
    // allowances, which his record's keeper without their right does not
    // reach): of no code that stands, of no table not declared.
    {
        TObject o;
        o.Kind = QStringLiteral("procedure");
        o.Name = GoneRowsProcedure();
        // Table and field arrive as text and are compared with the declared pairs, so the DELETE
        // statements name only tables written in here. N stays NULL until a pair matches, and the
        // test after the loop refuses a call that matched none. The pairs are in upper case, and a
        // caller has to send them so.
        QString body = QStringLiteral("BEGIN\n  N = NULL;\n");
        QStringList reads, removes;
        for (const TGuardGoneRows& g : GuardDeclarations().GoneRows) {
            if (!has(g.Master))
                continue;
            for (const auto& [table, column] : g.Rows) {
                if (!has(table))
                    continue;
                // The code has to be gone from the master, as the calling transaction sees it,
                // before the call. While the master still holds X the call is refused and nothing
                // is deleted; afterwards the rows with X go, and a table that has none of them
                // passes quietly.
                body += QStringLiteral("  IF (TABLE_NAME = %1 AND FIELD = %2) THEN BEGIN\n"
                                       "    IF (EXISTS (SELECT 1 FROM %3 WHERE %4 = :CODE)) THEN %5;\n"
                                       "    DELETE FROM %6 WHERE %7 = :CODE;\n    N = 1;\n  END\n")
                            .arg(GuardLiteral(table.toUpper()), GuardLiteral(column.toUpper()), GuardQuoted(g.Master), GuardQuoted(g.Field),
                                GuardRefuse(QStringLiteral("'the rows of ' || CODE || ', which ' || TABLE_NAME || ' still names'")), GuardQuoted(table.toUpper()),
                                GuardQuoted(column.toUpper()));
                reads << g.Master;
                removes << table.toUpper();
            }
        }
        body += QStringLiteral("  IF (N IS NULL) THEN %1;\nEND").arg(GuardRefuse(QStringLiteral("'the rows of ' || TABLE_NAME")));
        o.Source = QStringLiteral("DECLARE N SMALLINT;\n") + body;
        o.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 (TABLE_NAME VARCHAR(63), FIELD VARCHAR(63), CODE VARCHAR(255)) AS\n%2").arg(GuardQuoted(o.Name), o.Source);
        reads.removeDuplicates();
        removes.removeDuplicates();
        for (const QString& t : reads)
            o.Statements << QStringLiteral("GRANT SELECT ON TABLE %1 TO PROCEDURE %2").arg(GuardQuoted(t), GuardQuoted(o.Name));
        // SELECT is granted with DELETE because the WHERE clause reads the column.
        for (const QString& t : removes)
            o.Statements << QStringLiteral("GRANT SELECT, DELETE ON TABLE %1 TO PROCEDURE %2").arg(GuardQuoted(t), GuardQuoted(o.Name));
        o.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO PROCEDURE %2").arg(GuardQuoted(RefusedException()), GuardQuoted(o.Name));
        out.push_back(o);
    }

    // The rows holding a code gone from its master, counted through the
    // program's own code: a procedure of each master (the engine takes only
    // so many tables in one), the users reaching them through one.
    {
        // Entries for the same master are merged: their holders are joined, and the last Field
        // given applies to them all. One procedure is then made for each master, in the map's
        // sorted order.
        std::map<QString, TCodeHolders> masters;
        if (GuardDeclarations().CodeHolders)
            for (const TCodeHolders& m : GuardDeclarations().CodeHolders()) {
                TCodeHolders& into = masters[m.Master.toUpper()];
                into.Master = m.Master.toUpper();
                into.Field = m.Field.toUpper();
                for (const auto& [table, column] : m.Holders)
                    if (has(table))
                        into.Holders.emplace_back(table.toUpper(), column.toUpper());
            }
        TObject uses;
        uses.Kind = QStringLiteral("procedure");
        uses.Name = CodeUsesProcedure();
        QString body = QStringLiteral("BEGIN\n  N = NULL;\n");
        QStringList called;
        for (const auto& [name, m] : masters) {
            if (!has(m.Master))
                continue;
            TObject o;
            o.Kind = QStringLiteral("procedure");
            o.Name = CodeUsesProcedure() + u'_' + m.Master;
            QString own = QStringLiteral("BEGIN\n  N = NULL;\n  IF (EXISTS (SELECT 1 FROM %1 WHERE %2 = :CODE)) THEN %3;\n")
                              .arg(GuardQuoted(m.Master), GuardQuoted(m.Field),
                                  GuardRefuse(GuardLiteral(QStringLiteral("the uses of a code its master table holds"))));
            QStringList reads { m.Master };
            for (const auto& [table, column] : m.Holders) {
                // A declared pair gives a count of 0 or more, and an undeclared one leaves N NULL.
                // The outer procedure relies on the difference: it returns 0 as an answer and
                // refuses NULL.
                own += QStringLiteral("  IF (HOLDER = %1 AND FIELD = %2) THEN N = (SELECT COUNT(*) FROM %3 WHERE %4 = :CODE);\n")
                           .arg(GuardLiteral(table), GuardLiteral(column), GuardQuoted(table), GuardQuoted(column));
                reads << table;
            }
            own += QStringLiteral("  SUSPEND;\nEND");
            o.Source = own;
            o.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 (HOLDER VARCHAR(63), FIELD VARCHAR(63), CODE VARCHAR(255)) RETURNS (N BIGINT) AS\n%2")
                                .arg(GuardQuoted(o.Name), own);
            reads.removeDuplicates();
            reads.sort();
            for (const QString& t : reads)
                o.Statements << QStringLiteral("GRANT SELECT ON TABLE %1 TO PROCEDURE %2").arg(GuardQuoted(t), GuardQuoted(o.Name));
            o.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO PROCEDURE %2").arg(GuardQuoted(RefusedException()), GuardQuoted(o.Name));
            // Listed before the procedure that calls it, which Firebird could not create while
            // this one is missing.
            out.push_back(o);
            body += QStringLiteral("  IF (MASTER = %1) THEN SELECT N FROM %2(:HOLDER, :FIELD, :CODE) INTO :N;\n").arg(GuardLiteral(m.Master), GuardQuoted(o.Name));
            called << o.Name;
        }
        body += QStringLiteral("  IF (N IS NULL) THEN %1;\n  SUSPEND;\nEND").arg(GuardRefuse(QStringLiteral("'the uses of ' || MASTER || ' in ' || HOLDER")));
        uses.Source = body;
        uses.Statements << QStringLiteral("CREATE OR ALTER PROCEDURE %1 (MASTER VARCHAR(63), HOLDER VARCHAR(63), FIELD VARCHAR(63), CODE VARCHAR(255)) RETURNS (N BIGINT) AS\n%2")
                               .arg(GuardQuoted(uses.Name), body);
        for (const QString& c : called)
            uses.Statements << QStringLiteral("GRANT EXECUTE ON PROCEDURE %1 TO PROCEDURE %2").arg(GuardQuoted(c), GuardQuoted(uses.Name));
        uses.Statements << QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO PROCEDURE %2").arg(GuardQuoted(RefusedException()), GuardQuoted(uses.Name));
        out.push_back(uses);
    }
    return out;
}

void TAppServerGuards::Keep(const IDBConnectionPtr& connection)
{
    // Where OwnUsers says no, this call neither makes nor drops anything.
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    // What the database has now under the prefix TS$, read before a statement changes it. The
    // prefix marks an object as the program's own: a trigger or procedure that carries it and is
    // not in the generated list is dropped below.
    std::map<std::pair<QString, QString>, QString> stood; // (kind, name) -> source
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH 'TS$'"));
         !ds->Eof(); ds->Next())
        stood[{ QStringLiteral("trigger"), ds->Field(0)->AsString() }] = ds->Field(1)->AsString().trimmed();
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME STARTING WITH 'TS$'"));
         !ds->Eof(); ds->Next())
        stood[{ QStringLiteral("procedure"), ds->Field(0)->AsString() }] = ds->Field(1)->AsString().trimmed();
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME STARTING WITH 'TS$'"));
         !ds->Eof(); ds->Next())
        stood[{ QStringLiteral("exception"), ds->Field(0)->AsString() }] = QString();
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'TS$' AND RDB$VIEW_BLR IS NULL"));
         !ds->Eof(); ds->Next())
        stood[{ QStringLiteral("table"), ds->Field(0)->AsString() }] = QString();
    const std::vector<TObject> objects = Objects(connection);
    for (const TObject& o : objects) {
        const auto found = stood.find({ o.Kind, o.Name });
        // Equal sources skip the object's grants as well. Tables and exceptions have no source on
        // either side, so one that exists is left as it is, and a change to its definition in
        // Objects does not reach a company that already has it.
        if (found != stood.end() && found->second == o.Source.trimmed())
            continue;
        for (const QString& s : o.Statements)
            connection->Execute(s);
    }
    // What an earlier build made under other names, or what the program no
    // longer makes, goes.
    for (const auto& [key, source] : stood) {
        // The drops come after the new versions are made. By then a caller has been rebuilt
        // without its call to a procedure that goes, a dependency that would otherwise block the
        // drop. Tables and exceptions stay.
        const auto& [kind, name] = key;
        if (std::any_of(objects.begin(), objects.end(), [&](const TObject& o) { return o.Kind == kind && o.Name == name; }))
            continue;
        if (kind == u"trigger")
            connection->Execute(QStringLiteral("DROP TRIGGER %1").arg(GuardQuoted(name)));
        else if (kind == u"procedure")
            connection->Execute(QStringLiteral("DROP PROCEDURE %1").arg(GuardQuoted(name)));
    }
}

namespace {

// The restricting trigger an earlier build made on each table of
// employees' rows: what the program made, retired now, gone quietly.
QString GuardEarlierRestricting(const QString& table, const QString& column)
{
    // Nothing here executes this text; it is listed with the kept flag false in the registration
    // below.
    const QString trigger = GuardQuoted(QStringLiteral("TS$R_") + table.toUpper());
    const QString c = GuardQuoted(column.toUpper());
    // The view's name is read from a row and becomes part of a statement, so it is quoted and the
    // quotes inside it are doubled; the employee's code is passed as a parameter.
    const QString check = QStringLiteral(
        "    EXECUTE STATEMENT ('SELECT COUNT(*) FROM \"' || REPLACE(V, '\"', '\"\"') || '\" WHERE Code = ?') (%1.%2) INTO N;\n"
        "    IF (N = 0) THEN EXCEPTION %3 TRIM(%1.%2);\n");
    const QString exception = GuardQuoted(TFBServerUsers::OutsideException());
    return QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
                          "DECLARE V VARCHAR(63);\n"
                          "DECLARE N INTEGER;\n"
                          "BEGIN\n"
                          "  SELECT FIRST 1 TRIM(ViewName) FROM SY_VIEW WHERE UPPER(Code) = CURRENT_USER AND ObjectID = 'HR_EMP' AND FilterKey = 0 INTO V;\n"
                          "  IF (V IS NULL) THEN EXIT;\n"
                          "  IF (NOT DELETING AND NEW.%3 IS NOT NULL) THEN BEGIN\n%4  END\n"
                          "  IF (NOT INSERTING AND OLD.%3 IS NOT NULL AND (DELETING OR OLD.%3 IS DISTINCT FROM NEW.%3)) THEN BEGIN\n%5  END\n"
                          "END")
        .arg(trigger, GuardQuoted(table.toUpper()), c, check.arg(QStringLiteral("NEW"), c, exception), check.arg(QStringLiteral("OLD"), c, exception));
}

// The guards are the program's own objects: a company that keeps its users
// keeps those of exactly the text the program makes for it now, and any
// other company none of them.
const bool kServerGuardsOwn = [] {
    // The initialiser of kServerGuardsOwn makes this registration as the program starts, so no
    // other code has to call it.
    TDBOwnObjects::Register(QStringLiteral("served guards"), [](const IDBConnectionPtr& connection) {
        const bool kept = TFBServerUsers::OwnUsers(connection);
        std::vector<TDBOwnObject> own;
        // Objects does not ask OwnUsers, so the guards are listed for a company that keeps no
        // users as well, and the kept flag alone tells the two cases apart.
        for (const TAppServerGuards::TObject& o : TAppServerGuards::Objects(connection))
            if (o.Kind == u"trigger" || o.Kind == u"procedure")
                own.push_back({ o.Kind, o.Name, o.Table, o.Statements.front(), {}, kept });
        // Tables of lines are passed over: the old trigger tested an employee column on the row
        // itself, which they do not have.
        std::vector<TEmployeeRowsTable> employees { { QStringLiteral("HR_EMP"), QStringLiteral("Code"), {}, {}, {} } };
        if (const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New())
            for (const TEmployeeRowsTable& t : maker->EmployeeTables())
                if (!t.IsLines())
                    employees.push_back(t);
        for (const TEmployeeRowsTable& t : employees)
            own.push_back({ QStringLiteral("trigger"), QStringLiteral("TS$R_") + t.Table.toUpper(), t.Table.toUpper(), GuardEarlierRestricting(t.Table, t.EmployeeColumn), {},
                false });
        return own;
    });
    return true;
}();

} // namespace
