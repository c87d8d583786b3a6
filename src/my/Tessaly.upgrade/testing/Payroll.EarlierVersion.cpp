/*
 * Builds database files of chosen versions by taking one working database through the upgrade
 * chain. MakeEarlierVersions creates it at version 1, applies the steps one by one, writes the
 * rows belonging to each version right after its step, and copies the file whenever the version
 * was asked for. Rows must go in before the next step runs, since that step may reshape their
 * tables. Once rows are written, the key series are moved past them, so later steps that draw keys
 * do not collide.
 */
#include "Payroll.EarlierVersion.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "DB.Firebird.h"
#include "DB.Script.h"
#include "Payroll.Upgrade.h"

namespace {

QString EarlierBaseSchema()
{
    QFile f(QStringLiteral(TESSALY_UPGRADE_TESTING_DIR "/Payroll.EarlierVersion.Base.sql"));
    TESSALY_ASSERT(f.open(QIODevice::ReadOnly), "The schema of version 1 is not beside the generator");
    return TDBScript::FromUtf8(f.readAll());
}

// A script step cut off before its last transaction: everything up to its
// last commit but one has run.
void EarlierRunUpToLastTransaction(const IDBConnectionPtr& c, const QString& script)
{
    const auto items = TDBScript::Parse(script);
    // With commits at items 3, 7 and 9, last ends as 9 and before as 7, so items 0 to 7 run. A
    // script with a single commit leaves before at -1, and none of its items run.
    int last = -1, before = -1;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].Kind == TDBScript::TKind::Commit) {
            before = last;
            last = i;
        }
    // The caret ends each statement, so semicolons inside a procedure or trigger body do not split
    // it.
    QString text = QStringLiteral("SET TERM ^ ;\n");
    for (int i = 0; i <= before; ++i)
        text += (items[i].Kind == TDBScript::TKind::Commit ? QStringLiteral("COMMIT") : items[i].Text) + QStringLiteral("^\n");
    TDBScript::Run(c, text);
}

// Keys written by the rows keep their series ahead: before version 34 the
// series of SY_DBKEY, from then on the generators named after the tables.
void EarlierKeepSeries(const IDBConnectionPtr& c, int version)
{
    struct TKeyed {
        QString Table, Key;
    };
    std::vector<TKeyed> keyed;
    // HAVING COUNT(*) = 1 leaves only single-column keys, so MIN merely picks that one column's
    // name.
    for (IDSPtr ds = c->Open(QStringLiteral(
             "SELECT TRIM(RC.RDB$RELATION_NAME), TRIM(MIN(S.RDB$FIELD_NAME)) FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
             "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND F.RDB$FIELD_TYPE = 16 GROUP BY RC.RDB$RELATION_NAME HAVING COUNT(*) = 1"));
         !ds->Eof(); ds->Next())
        keyed.push_back({ ds->Field(0)->AsString(), ds->Field(1)->AsString() });
    auto tx = c->StartTransaction();
    for (const TKeyed& k : keyed) {
        const int64_t highest = c->Open(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(k.Key, k.Table))->Field(0)->AsInt64();
        if (highest == 0)
            continue;
        // SY_DBKEY holds the next key, a generator the last one used: a highest key of 7 asks for
        // NextKey 8 but generator value 7. MAXVALUE keeps a series that is already further on.
        if (version < 34) {
            c->Execute(QStringLiteral("UPDATE OR INSERT INTO SY_DBKEY (ID, NextKey) VALUES (?, MAXVALUE(?, COALESCE((SELECT NextKey FROM SY_DBKEY "
                                      "WHERE ID = ?), 0))) MATCHING (ID)"),
                { k.Table, highest + 1, k.Table });
        } else if (c->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), { k.Table })->Field(0)->AsInteger()) {
            const int64_t at = c->Open(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(k.Table))->Field(0)->AsInt64();
            // With the generator at 3 and a highest key of 10 it moves by 7; one already ahead is
            // never set back.
            if (at < highest)
                c->Open(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(k.Table).arg(highest - at))->Field(0)->AsInt64();
        }
    }
    tx->Commit();
}

void EarlierWriteRows(const IDBConnectionPtr& c, int version)
{
    bool wrote = false;
    for (const TEarlierRows& rows : EarlierVersionRows()) {
        if (rows.Version != version)
            continue;
        auto tx = c->StartTransaction();
        for (const QString& statement : rows.Statements) {
            try {
                c->Execute(statement);
            } catch (const EDBError& e) {
                throw EDBError(QStringLiteral("Rows of version %1 (%2): %3\n%4").arg(version).arg(QLatin1String(rows.Checks), e.Message(), statement));
            }
        }
        tx->Commit();
        wrote = true;
    }
    if (wrote)
        EarlierKeepSeries(c, version);
}

} // namespace

std::map<int, QString> MakeEarlierVersions(const QString& folder, const std::set<int>& versions, const TEarlierVersionOptions& options)
{
    TESSALY_ASSERT(!versions.empty() && *versions.begin() >= 1 && *versions.rbegin() < 130, "Earlier versions are 1 to 129");
    const QString work = QDir(folder).filePath(QStringLiteral("earlier.fdb"));
    QFile::remove(work);
    TDBConnectionParams params = TDBConnectionParams::FromSettings(work);
    params.ForcedWrites = false;
    TFBDatabase::Create(params)->ExecuteDDL(QStringLiteral("ALTER DATABASE SET DEFAULT CHARACTER SET WIN1252"));
    IDBConnectionPtr c = TFBDatabase::Open(params);
    TDBScript::Run(c, EarlierBaseSchema());
    c->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES ('db.version', 3, '1', 0)"));
    std::map<int, QString> made;
    const auto keep = [&](int v) {
        if (!versions.count(v))
            return;
        // The working file is closed while it is copied and reopened for the next step, so the
        // captured connection c is a new one after each kept version.
        c->Close();
        const QString file = QDir(folder).filePath(QStringLiteral("v%1.fdb").arg(v));
        QFile::remove(file);
        TESSALY_ASSERT(QFile::copy(work, file), "The earlier version's file cannot be written");
        made[v] = file;
        c = TFBDatabase::Open(params);
    };
    if (options.Rows)
        EarlierWriteRows(c, 1);
    keep(1);
    const auto& steps = TPayrollUpgrade::Steps();
    for (int v = 2; v <= *versions.rbegin(); ++v) {
        // The chain starts with the step to version 2, so that step is at index 0 and version v at
        // v - 2.
        const TUpgradeStep& step = steps[v - 2];
        TESSALY_ASSERT(step.Version.Major == v && step.Version.Minor == 0, "The chain has a step of every version");
        if (options.StopAndRerun && !step.Script.isEmpty())
            EarlierRunUpToLastTransaction(c, step.Script);
        TPayrollUpgrade::Apply(c, { step }, params);
        if (options.Rows)
            EarlierWriteRows(c, v);
        keep(v);
    }
    c->Close();
    QFile::remove(work);
    return made;
}
