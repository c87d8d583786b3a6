#include "DB.Catalogue.h"

#include "SQL.Intf.h"

namespace {

struct TDBStoredCodeKind {
    const char* Kind;
    const char* List;
    const char* Drop;
};

const TDBStoredCodeKind kStoredCodeKinds[] = {
    { "trigger", "SELECT RDB$TRIGGER_NAME, 0 FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "DROP TRIGGER %1" },
    { "view", "SELECT RDB$RELATION_NAME, 0 FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NOT NULL", "DROP VIEW %1" },
    { "package", "SELECT RDB$PACKAGE_NAME, 0 FROM RDB$PACKAGES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0", "DROP PACKAGE %1" },
    { "procedure", "SELECT RDB$PROCEDURE_NAME, 0 FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL",
        "DROP PROCEDURE %1" },
    { "function", "SELECT RDB$FUNCTION_NAME, COALESCE(RDB$LEGACY_FLAG, 0) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL",
        "DROP FUNCTION %1" },
};

// A name of the catalogue as a quoted identifier.
QString DBQuoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

std::vector<TDBStoredCode> DBStoredCode(const IDBConnectionPtr& connection)
{
    std::vector<TDBStoredCode> out;
    for (const TDBStoredCodeKind& kind : kStoredCodeKinds)
        for (const IDSPtr ds = connection->Open(QString::fromLatin1(kind.List)); !ds->Eof(); ds->Next())
            out.push_back({ QLatin1String(kind.Kind), ds->Field(0)->AsString().trimmed(), ds->Field(1)->AsInteger() != 0 });
    return out;
}

void DBDropStoredCode(const IDBConnectionPtr& connection, const TDBStoredCode& code)
{
    for (const TDBStoredCodeKind& kind : kStoredCodeKinds)
        if (code.Kind == QLatin1String(kind.Kind)) {
            const QString drop = code.External ? QStringLiteral("DROP EXTERNAL FUNCTION %1") : QString::fromLatin1(kind.Drop);
            connection->ExecuteDDL(drop.arg(DBQuoted(code.Name)));
            return;
        }
}

bool DBIsBaseTable(const IDBConnectionPtr& connection, const QString& table)
{
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NULL "
                                                      "AND RDB$EXTERNAL_FILE IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0"),
        { table });
    return ds->Field(0)->AsInteger() == 1;
}

IDSPtr DBTableRows(const IDBConnectionPtr& connection, const QString& table)
{
    return connection->Open(QStringLiteral("SELECT * FROM %1").arg(CheckSQLIdentifier(table)));
}
