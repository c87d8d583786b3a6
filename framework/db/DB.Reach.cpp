/*
 * Builds up, table by table, the privileges and limits a unit of work declares, and answers
 * questions about them. The declaring methods go through At(), which makes the table's entry if it
 * is new, and merge into what is already there, so repeated declarations widen an entry and never
 * narrow it. Lists are kept sorted and without duplicates, so reaches declared in a different
 * order can still compare equal.
 */
#include "DB.Reach.h"

#include "Errors.h"

namespace {

const QString kReachOrder = QStringLiteral("SIUDL");

// Rebuilds the letters in the order of kReachOrder, each once: "SL" merged with "DS" gives "SDL".
void ReachMerge(QString& into, const QString& privileges)
{
    QString merged;
    for (const QChar p : kReachOrder)
        if (into.contains(p) || privileges.contains(p))
            merged += p;
    into = merged;
}

void ReachMergeNames(QStringList& into, const QStringList& names)
{
    for (const QString& n : names)
        if (!into.contains(n.toUpper()))
            into << n.toUpper();
    into.sort();
}

} // namespace

TDBReach::TTable& TDBReach::At(const QString& table)
{
    // Trimmed and upper-cased as in Find(), so " hr_emp" and "HR_EMP" share one entry.
    return FTables[table.trimmed().toUpper()];
}

TDBReach& TDBReach::Writes(const QStringList& tables, const QString& privileges)
{
    for (const QChar p : privileges)
        TESSALY_ASSERT(kReachOrder.contains(p), "a reach's privileges are of SIUDL");
    for (const QString& t : tables) {
        TTable& table = At(t);
        ReachMerge(table.Privileges, privileges);
        // Any privilege given here, a plain read included, ends a keys-only entry.
        table.KeysOnly = false;
    }
    return *this;
}

TDBReach& TDBReach::Reads(const QStringList& tables)
{
    return Writes(tables, QStringLiteral("S"));
}

TDBReach& TDBReach::ReadsKeys(const QStringList& tables)
{
    for (const QString& t : tables) {
        // Asked before At(), which would create the entry. Only a new table becomes keys-only;
        // after Reads() the flag stays false.
        const bool known = Find(t) != nullptr;
        TTable& table = At(t);
        ReachMerge(table.Privileges, QStringLiteral("S"));
        if (!known)
            table.KeysOnly = true;
    }
    return *this;
}

TDBReach& TDBReach::Keeps(const QStringList& tables)
{
    return Writes(tables, QStringLiteral("SIUD"));
}

TDBReach& TDBReach::Removes(const QStringList& tables)
{
    return Writes(tables, QStringLiteral("SD"));
}

TDBReach& TDBReach::Holds(const QStringList& tables)
{
    return Writes(tables, QStringLiteral("SL"));
}

TDBReach& TDBReach::Updates(const QString& table, const QStringList& columns)
{
    TTable& t = At(table);
    // Only S is added: the column change is recorded in Updates, so Has(table, 'U') stays false
    // unless something else gives U.
    ReachMerge(t.Privileges, QStringLiteral("S"));
    t.KeysOnly = false;
    ReachMergeNames(t.Updates, columns);
    return *this;
}

TDBReach& TDBReach::Columns(const QString& table, const QStringList& columns)
{
    TTable& t = At(table);
    ReachMerge(t.Privileges, QStringLiteral("S"));
    t.KeysOnly = false;
    ReachMergeNames(t.Columns, columns);
    return *this;
}

TDBReach& TDBReach::Rows(const QString& table, const QStringList& names)
{
    TTable& t = At(table);
    ReachMerge(t.Privileges, QStringLiteral("SIUD"));
    t.KeysOnly = false;
    // Row names keep their case, unlike column names, so "Abc" and "ABC" are two entries.
    for (const QString& n : names)
        if (!t.Rows.contains(n))
            t.Rows << n;
    t.Rows.sort();
    return *this;
}

TDBReach& TDBReach::Add(const TDBReach& other)
{
    for (const auto& [name, table] : other.FTables) {
        const bool known = Find(name) != nullptr;
        TTable& t = At(name);
        // Keys-only survives only if both sides have it. A new entry starts with the flag false,
        // so it takes the other side's value instead of being combined with its own.
        t.KeysOnly = known ? t.KeysOnly && table.KeysOnly : table.KeysOnly;
        ReachMerge(t.Privileges, table.Privileges);
        ReachMergeNames(t.Updates, table.Updates);
        ReachMergeNames(t.Columns, table.Columns);
        for (const QString& n : table.Rows)
            if (!t.Rows.contains(n))
                t.Rows << n;
        t.Rows.sort();
    }
    return *this;
}

const TDBReach::TTable* TDBReach::Find(const QString& table) const
{
    const auto found = FTables.find(table.trimmed().toUpper());
    return found == FTables.end() ? nullptr : &found->second;
}

bool TDBReach::Has(const QString& table, QChar privilege) const
{
    const TTable* t = Find(table);
    return t && t->Privileges.contains(privilege);
}

QStringList TDBReach::Text() const
{
    QStringList lines;
    for (const auto& [name, t] : FTables) {
        QString line = name + u' ' + t.Privileges;
        if (t.KeysOnly)
            line += QStringLiteral(" keys");
        if (!t.Updates.isEmpty())
            line += QStringLiteral(" changes ") + t.Updates.join(u',');
        if (!t.Columns.isEmpty())
            line += QStringLiteral(" with ") + t.Columns.join(u',');
        if (!t.Rows.isEmpty())
            line += QStringLiteral(" rows ") + t.Rows.join(u',');
        lines << line;
    }
    return lines;
}
