/*
 * Limits a user to certain employees and withholds columns from him. SY_USER_HELD lists the
 * employees he is held to, and SY_VIEW names the view he reads a table through. The public changes
 * run inside RestrictionChange, which gives them a transaction and marks the user changed; there
 * RestrictionHold brings the held rows to the wanted set and RestrictionPoint then does the same
 * for the view rows. Withhold changes only the view rows. FollowSchema moves users of earlier
 * views over in a transaction it starts itself.
 */
#include "App.UserEmployeeRestriction.h"

#include <set>

#include "App.AutoCreateView.h"
#include "App.EmployeeViews.h"
#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "SQL.Clauses.h"

namespace {

const QString kRestrictedTable = QStringLiteral("HR_EMP");

// The user's code as SY_USER spells it; a name nobody has is kept as given
// when allowMissing (the rows of a user deleted since are still his).
QString RestrictionUserCode(const IDBConnectionPtr& connection, const QString& user, bool allowMissing)
{
    const QString code = user.trimmed();
    // Stored as typed, nearly always: the index finds it; else any case.
    for (const QString& sql : { QStringLiteral("SELECT Code FROM SY_USER WHERE Code = ?"), QStringLiteral("SELECT Code FROM SY_USER WHERE UPPER(Code) = UPPER(?)") }) {
        const auto found = connection->Open(sql, { TVariant(code) });
        if (!found->Eof())
            return found->Field(0)->AsString().trimmed();
    }
    if (!allowMissing)
        RaiseResString(rc_UserNotFound, { user });
    return code;
}

// One SY_VIEW row of a user. Table is upper-cased as it is read, so it compares directly with
// kRestrictedTable and with the map keys used below. State combines kWithholds and kEveryEmployee;
// 0 means a restricted user with no column withheld.
struct TRestrictionRow {
    int64_t Key = 0;
    QString Table, View;
    int State = 0;
};

std::vector<TRestrictionRow> RestrictionRows(const IDBConnectionPtr& connection, const QString& code)
{
    // The rows are copied out and the dataset closed before anything is changed, because
    // RestrictionPoint deletes and updates these same rows while it walks the list.
    std::vector<TRestrictionRow> rows;
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT AutoKey, ObjectID, ViewName, StateSet FROM SY_VIEW WHERE Code = ? AND FilterKey = 0 ORDER BY AutoKey"),
        { TVariant(code) });
    for (; !ds->Eof(); ds->Next())
        rows.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->IsNull() ? QString() : ds->Field(1)->AsString().trimmed().toUpper(),
            ds->Field(2)->AsString().trimmed(), ds->Field(3)->IsNull() ? 0 : int(ds->Field(3)->AsInt64()) });
    ds->Close();
    return rows;
}

// The rows of kind 'X' and 'E' the company holds him to.
std::set<std::pair<QString, QString>> RestrictionHeld(const IDBConnectionPtr& connection, const QString& name, std::map<std::pair<QString, QString>, int64_t>* keys = nullptr)
{
    // The pair ('X', '') marks that he is restricted at all, and a pair ('E', code) names one
    // employee he may see. The marker is what tells a restricted user from a free one, so it has
    // to be written together with the 'E' rows.
    std::set<std::pair<QString, QString>> held;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT AutoKey, Kind, Item FROM SY_USER_HELD WHERE UserName = ? AND Kind IN ('X', 'E')"), { TVariant(name) });
         !ds->Eof(); ds->Next()) {
        const std::pair<QString, QString> row { ds->Field(1)->AsString().trimmed(), ds->Field(2)->AsString().trimmed() };
        held.insert(row);
        if (keys)
            (*keys)[row] = ds->Field(0)->AsInt64();
    }
    return held;
}

// Makes the held rows equal to the wanted set by writing only the difference. With X, E 001 and E
// 002 held and X, E 002 and E 003 wanted, it deletes E 001 and inserts E 003. An empty set removes
// all his 'X' and 'E' rows.
void RestrictionHold(const IDBConnectionPtr& connection, const QString& name, const std::set<std::pair<QString, QString>>& wanted)
{
    std::map<std::pair<QString, QString>, int64_t> keys;
    const std::set<std::pair<QString, QString>> held = RestrictionHeld(connection, name, &keys);
    for (const auto& [row, key] : keys)
        if (!wanted.contains(row))
            connection->Execute(QStringLiteral("DELETE FROM SY_USER_HELD WHERE AutoKey = ?"), { TVariant(key) });
    std::vector<std::pair<QString, QString>> added;
    for (const auto& row : wanted)
        if (!held.contains(row))
            added.push_back(row);
    if (added.empty())
        return;
    // The keys of the rows added in one draw.
    int64_t key = connection->Reserve(QStringLiteral("SY_USER_HELD"), int(added.size())) - 1;
    const auto inserts = std::make_shared<TSQLClauses>();
    for (const auto& [kind, item] : added) {
        auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("SY_USER_HELD"));
        // The key starts one below Reserve's answer and is raised before use: an answer of 101 for
        // three rows gives them 101, 102 and 103.
        insert->AddValue(QStringLiteral("AutoKey"), SQLParam(TVariant(++key)));
        insert->AddValue(QStringLiteral("UserName"), SQLParam(TVariant(name)));
        insert->AddValue(QStringLiteral("Kind"), SQLParam(TVariant(kind)));
        insert->AddValue(QStringLiteral("Item"), SQLParam(TVariant(item)));
        inserts->Add(insert);
    }
    connection->ExecuteAll(inserts);
}

// What the view withholds, as it says of itself; nothing of another view.
std::map<QString, QStringList> RestrictionWithheldNow(const IDBConnectionPtr& connection, const std::vector<TRestrictionRow>& rows)
{
    // SY_VIEW records only that something is withheld, by the kWithholds bit; which columns is
    // asked of the view. This must therefore be read before RestrictionPoint changes the rows and
    // drops views, as the callers do by passing the result as its argument.
    std::map<QString, QStringList> withheld;
    for (const TRestrictionRow& row : rows)
        if ((row.State & TUserEmployeeRestriction::kWithholds) && TEmployeeViews::IsViewName(row.View))
            withheld[row.Table] = TEmployeeViews::ShapeOf(connection, row.View);
    return withheld;
}

// Points his rows at the views his restriction and the columns kept from
// him want, changing only the rows that differ.
void RestrictionPoint(const IDBConnectionPtr& connection, const QString& code, bool restricted, const std::map<QString, QStringList>& withheld)
{
    std::map<QString, std::pair<QString, int>> wanted; // table -> view, state
    const auto add = [&](const QString& table, const QStringList& kept) {
        const QString t = table.toUpper();
        // A table with neither a restriction nor a withheld column wants no view, and a row he
        // still has for it is deleted below.
        if (!restricted && kept.isEmpty())
            return;
        // Restricted with nothing withheld gives 0, restricted with columns withheld gives
        // kWithholds, and unrestricted with columns withheld gives both bits.
        const int state = (kept.isEmpty() ? 0 : TUserEmployeeRestriction::kWithholds) | (restricted ? 0 : TUserEmployeeRestriction::kEveryEmployee);
        wanted[t] = { TEmployeeViews::Make(connection, t, kept, code), state };
    };
    std::set<QString> done;
    for (const TEmployeeRowsTable& t : TEmployeeViews::Tables()) {
        // A table without field definitions in this company is passed over.
        if (connection->GetFieldDefs(t.Table).empty())
            continue;
        const auto kept = withheld.find(t.Table.toUpper());
        add(t.Table, kept == withheld.end() ? QStringList() : kept->second);
        done.insert(t.Table.toUpper());
    }
    // Tables outside the list of TEmployeeViews get a view only for the columns withheld from
    // them; done keeps the listed ones from being made twice.
    for (const auto& [table, kept] : withheld)
        if (!done.contains(table.toUpper()) && !kept.isEmpty())
            add(table, kept);
    QStringList left;
    for (const TRestrictionRow& row : RestrictionRows(connection, code)) {
        const auto found = wanted.find(row.Table);
        if (found == wanted.end()) {
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { TVariant(row.Key) });
            left << row.View;
            continue;
        }
        // View names compare without case. Where only the state differs the row is updated, but
        // its view is still in use and is not put up for dropping.
        if (found->second.first.compare(row.View, Qt::CaseInsensitive) != 0 || found->second.second != row.State) {
            connection->Execute(QStringLiteral("UPDATE SY_VIEW SET ViewName = ?, StateSet = ? WHERE AutoKey = ?"),
                { TVariant(found->second.first), TVariant(found->second.second), TVariant(row.Key) });
            if (found->second.first.compare(row.View, Qt::CaseInsensitive) != 0)
                left << row.View;
        }
        // What remains in wanted after the loop is what has no row yet and is inserted below. A
        // second row for the same table finds nothing here any more and is deleted.
        wanted.erase(found);
    }
    // What he read before goes once no row names it: an earlier build's
    // views of his, his own views of a company file.
    for (const QString& view : left) {
        DropUserView(connection, view);
        TEmployeeViews::DropUnused(connection, view);
    }
    // FilterKey is 0 because RestrictionRows finds only such rows.
    for (const auto& [table, view] : wanted)
        connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, ?, 0, ?, ?, ?, 0)"),
            { TVariant(connection->NextValue(QStringLiteral("SY_VIEW"))), TVariant(code), TVariant(view.first), TVariant(table), TVariant(view.second) });
}

// A change of the user's views, in one transaction of its own or a
// savepoint of the caller's; the views an earlier build made for him alone
// go once nobody reads through them.
void RestrictionChange(const IDBConnectionPtr& connection, const QString& code, const std::function<void()>& change)
{
    // Asked before the transaction starts, since afterwards the answer would no longer tell
    // whether the caller had one open.
    const bool own = !connection->InTransaction();
    try {
        auto tx = connection->StartTransaction();
        change();
        // Marked in the same transaction, so the mark and the change are committed together.
        TDataSnapSession::MarkUsersChanged(connection, { code });
        tx->Commit();
    } catch (const EDBError& e) {
        // Only an object in use gets a message of its own, naming the user; any other database
        // error passes on unchanged.
        if (e.IsObjectInUse())
            RaiseResString(rc_RestrictionInUse, { code });
        throw;
    }
    // Inside a caller's transaction the change is not final yet, so the retired views are left for
    // a later call, such as the one at sign-in.
    if (own)
        DropRetiredViews(connection);
}

} // namespace

void TUserEmployeeRestriction::Set(const IDBConnectionPtr& connection, const QString& user, const QStringList& employees)
{
    // An empty list lifts the restriction. To hold a user to nobody, the list must contain one
    // empty code.
    if (employees.isEmpty())
        return Clear(connection, user);
    const QString code = RestrictionUserCode(connection, user, false);
    const QString name = TEmployeeViews::ReaderName(code);
    // A set, so codes that are equal once trimmed become one row: "001" and "001 " give a single E
    // 001.
    std::set<std::pair<QString, QString>> wanted { { QStringLiteral("X"), QString() } };
    for (const QString& e : employees)
        wanted.emplace(QStringLiteral("E"), e.trimmed());
    RestrictionChange(connection, code, [&] {
        RestrictionHold(connection, name, wanted);
        // The columns withheld so far are read back and passed on, so a new list of employees does
        // not give them back to him.
        RestrictionPoint(connection, code, true, RestrictionWithheldNow(connection, RestrictionRows(connection, code)));
    });
}

// The condition is evaluated once, here, and only the codes found are kept. An employee who comes
// to match it later is not added until the restriction is set again.
void TUserEmployeeRestriction::Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition)
{
    TESSALY_ASSERT(condition, "A restriction needs the condition of the employees the user may see");
    auto select = std::make_shared<TSQLSelectClause>();
    select->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(kRestrictedTable)).SetWhere(condition);
    QStringList employees;
    for (IDSPtr ds = connection->Open(select); !ds->Eof(); ds->Next())
        employees << ds->Field(0)->AsString().trimmed();
    // A condition that selects nobody keeps him to nobody, not to everyone.
    if (employees.isEmpty())
        employees << QString();
    Set(connection, user, employees);
}

void TUserEmployeeRestriction::Withhold(const IDBConnectionPtr& connection, const QString& user, const std::map<QString, QStringList>& withheld)
{
    const QString code = RestrictionUserCode(connection, user, true);
    // The restriction is taken from the held rows and passed on as it is, so changing columns
    // neither adds nor lifts a limit on employees.
    const bool restricted = RestrictionHeld(connection, TEmployeeViews::ReaderName(code)).contains({ QStringLiteral("X"), QString() });
    // Table names are upper-cased to match the keys RestrictionWithheldNow gives; otherwise the
    // comparison below would see a change where only the case differs.
    std::map<QString, QStringList> kept;
    for (const auto& [table, columns] : withheld)
        kept[table.toUpper()] = columns;
    // With nothing to change, no transaction is started and the user is not marked changed.
    if (RestrictionWithheldNow(connection, RestrictionRows(connection, code)) == kept)
        return;
    RestrictionChange(connection, code, [&] { RestrictionPoint(connection, code, restricted, kept); });
}

void TUserEmployeeRestriction::Clear(const IDBConnectionPtr& connection, const QString& user)
{
    const QString code = RestrictionUserCode(connection, user, true);
    RestrictionChange(connection, code, [&] {
        RestrictionHold(connection, TEmployeeViews::ReaderName(code), {});
        // Columns stay withheld when the restriction goes: their tables move to views of every
        // employee, and rows for the other tables are deleted.
        RestrictionPoint(connection, code, false, RestrictionWithheldNow(connection, RestrictionRows(connection, code)));
    });
}

void TUserEmployeeRestriction::Forget(const IDBConnectionPtr& connection, const QString& user)
{
    const QString code = RestrictionUserCode(connection, user, true);
    RestrictionChange(connection, code, [&] {
        RestrictionHold(connection, TEmployeeViews::ReaderName(code), {});
        // No restriction and no columns leave nothing wanted, so all his rows with FilterKey 0 are
        // deleted.
        RestrictionPoint(connection, code, false, {});
    });
}

// Empty when he reads the employee table itself. A name alone does not prove a restriction: a user
// who sees every employee also has a view here when columns of that table are withheld from him.
QString TUserEmployeeRestriction::EmployeeView(const IDBConnectionPtr& connection, const QString& user)
{
    for (const TRestrictionRow& row : RestrictionRows(connection, RestrictionUserCode(connection, user, true)))
        if (row.Table == kRestrictedTable)
            return row.View;
    return {};
}

// An empty list means he is not restricted. A user held to nobody answers one empty code instead,
// so test the size of the list and not its text. The codes come sorted, as the set keeps them.
QStringList TUserEmployeeRestriction::Employees(const IDBConnectionPtr& connection, const QString& user)
{
    QStringList employees;
    const std::set<std::pair<QString, QString>> held = RestrictionHeld(connection, TEmployeeViews::ReaderName(RestrictionUserCode(connection, user, true)));
    if (!held.contains({ QStringLiteral("X"), QString() }))
        return employees;
    for (const auto& [kind, item] : held)
        if (kind == u"E")
            employees << item;
    return employees;
}

// Answers Keep's count plus the number of users moved off earlier views, or 0 when the company
// lacks the columns or the table that the statements below need.
int TUserEmployeeRestriction::FollowSchema(const IDBConnectionPtr& connection)
{
    // A company of an earlier build keeps no views of this kind yet.
    bool kept = false, filtered = false;
    for (const TFieldDef& f : connection->GetFieldDefs(QStringLiteral("SY_VIEW"))) {
        kept = kept || f.Name.compare(QStringLiteral("ObjectID"), Qt::CaseInsensitive) == 0;
        filtered = filtered || f.Name.compare(QStringLiteral("FilterKey"), Qt::CaseInsensitive) == 0;
    }
    if (!kept || !filtered || connection->GetFieldDefs(QStringLiteral("SY_USER_HELD")).empty())
        return 0;
    const bool own = !connection->InTransaction();
    auto tx = connection->StartTransaction();
    int made = TEmployeeViews::Keep(connection);
    // Users whose rows name views an earlier build made for each of them
    // alone, of a literal list of his employees: held to the same
    // employees by rows, through the views of their shapes.
    QStringList earlier;
    // The codes are collected before any is handled, because handling one rewrites the SY_VIEW
    // rows being read here. A user with three such views is listed once.
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT Code, ViewName FROM SY_VIEW WHERE FilterKey = 0")); !ds->Eof(); ds->Next())
        if (TUniqueName::IsUnique(ds->Field(1)->AsString().trimmed(), QStringLiteral("V_")) && !earlier.contains(ds->Field(0)->AsString().trimmed()))
            earlier << ds->Field(0)->AsString().trimmed();
    int pointed = 0;
    for (const QString& code : earlier) {
        const QString name = TEmployeeViews::ReaderName(code);
        std::vector<TRestrictionRow> rows = RestrictionRows(connection, code);
        // Stays false unless his row for the employee table carries kEveryEmployee, so a user
        // without that row is treated as restricted.
        bool every = false;
        for (const TRestrictionRow& row : rows)
            if (row.Table == kRestrictedTable)
                every = (row.State & kEveryEmployee) != 0;
        // His employees: the held rows where they stand, else the setting's
        // list his views were made of.
        std::set<std::pair<QString, QString>> held = RestrictionHeld(connection, name);
        // The marker decides which source counts: with it the held rows stand, without it they are
        // replaced by the list in his settings.
        if (!every && !held.contains({ QStringLiteral("X"), QString() })) {
            held = { { QStringLiteral("X"), QString() } };
            for (const QString& e : TAppUsers::Setting(connection, code).Employees)
                held.emplace(QStringLiteral("E"), e);
            RestrictionHold(connection, name, held);
        }
        // The empty map means the new views withhold no columns. A user who sees every employee
        // then wants no view, and his rows are deleted.
        RestrictionPoint(connection, code, !every, {});
        ++pointed;
    }
    if (made + pointed > 0)
        TDataSnapSession::MarkUsersChanged(connection);
    tx->Commit();
    // Dropped only after the commit, and only when the transaction was not the caller's.
    if (own && pointed > 0)
        DropRetiredViews(connection);
    return made + pointed;
}
