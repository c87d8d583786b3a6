#include "App.Users.Store.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include "App.AutoCreateView.h"
#include "App.Shell.ResStr.h"
#include "App.SignIn.h"
#include "App.UserEmployeeRestriction.h"
#include "App.ServerGrants.h"
#include "App.Users.h"
#include "Format.h"
#include "DB.ServerUsers.h"
#include "DB.FieldDefs.h"
#include "DB.RowLock.h"
#include "DataAccess.Items.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "DataSnap.StdRules.h"
#include "Password.h"

namespace {

// The user's row's columns no client sees.
const char* const kUserHiddenColumns[] = { "Passwd", "PasswdHistory", "Setting", "Signature", "ChangePassword" };

// The code without surrounding blanks, the form in which the rules below test it, bind it into SQL
// and name it in messages.
QString UsersCode(const TDSPDelta& delta)
{
    return delta.Value(QStringLiteral("Code")).AsString().trimmed();
}

// The codes of a list typed one a line (or split by commas or blanks), each
// once, in the order typed.
QStringList UsersCodeList(const QString& text)
{
    // Repeats are found without regard to case and the first spelling stays: "a1, B2;A1" gives a1
    // and B2. Text of separators alone gives an empty list.
    QStringList codes;
    QSet<QString> seen;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts))
        if (const QString code = part.trimmed(); !seen.contains(code.toUpper())) {
            seen.insert(code.toUpper());
            codes << code;
        }
    return codes;
}

// The employees of the list as HR_EMP spells them; a code the company does
// not have is refused, naming it. The codes are read once, whatever the
// number chosen: a lookup a code would make the save of a restriction to
// most of a large company's employees take minutes.
QStringList UsersEmployees(const IDBConnectionPtr& broker, const QStringList& typed)
{
    // An empty list asks for no restriction, so HR_EMP need not be read.
    if (typed.isEmpty())
        return {};
    // The list names the codes as stored; one typed by hand in another case
    // is the code of that spelling.
    QHash<QString, QString> stored, anyCase;
    for (IDSPtr ds = broker->Open(QStringLiteral("SELECT Code FROM HR_EMP")); !ds->Eof(); ds->Next()) {
        const QString code = ds->Field(0)->AsString().trimmed();
        stored.insert(code, code);
        // Where two stored codes differ in case alone, the one read last takes this entry, which
        // is why the exact spelling is looked up first.
        anyCase.insert(code.toUpper(), code);
    }
    QStringList found;
    found.reserve(typed.size());
    for (const QString& code : typed) {
        QString spelt = stored.value(code);
        // With ab1 and AB1 both stored, a typed ab1 finds itself above. Where just AB1 is stored,
        // a typed ab1 is found here and saved as AB1.
        if (spelt.isEmpty())
            spelt = anyCase.value(code.toUpper());
        if (spelt.isEmpty())
            RaiseResString(rc_UsersUnknownEmployee, { code });
        found << spelt;
    }
    // The result keeps the order typed, which WriteExtras relies on when it compares it with the
    // stored list.
    return found;
}

// Refuses a new code for an existing record. Membership and right rows refer to the record by its
// code, so another code would leave them behind. A change of case or of outer blanks is not taken
// for a new code: "anna" to "Anna" passes, "anna" to "anne" raises the caller's message with the
// old code.
void UsersRefuseCodeChange(const TDSPDelta& delta, const TResStr& message)
{
    if (delta.IsChanged(QStringLiteral("Code"))
        && delta.OldValue(QStringLiteral("Code")).AsString().trimmed().compare(delta.NewValue(QStringLiteral("Code")).AsString().trimmed(),
               Qt::CaseInsensitive)
            != 0)
        RaiseResString(message, { delta.OldValue(QStringLiteral("Code")).AsString().trimmed() });
}

// The rules a user's and a group's records share: the guard, the record's
// key and version, its
// members (memberField naming the other side, in memberTable) and its
// rights (in rightTable).
void UsersAddRecordRules(IDSPRules& rules, const QString& table, const QString& members, const QString& memberField,
    const QString& memberTable, const QString& rightTable)
{
    const QString key = QStringLiteral("AutoKey");
    // The guard is told whether it watches groups, because a group's save concerns its members,
    // while a user's save concerns that user.
    rules.Add(std::make_shared<TDSPRule_Users_Guard>(table == QLatin1String("SY_GROUP")));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(key));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, key));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), key, table));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(members, key));
    // Both records keep their members in SY_USERGROUP, a user's groups and a group's users being
    // the same rows seen from two sides. The table is therefore fixed here, while the table of
    // rights differs and is passed in.
    rules.Add(std::make_shared<TDSPRule_AutoInc>(members, QStringLiteral("SY_USERGROUP"), key));
    rules.Add(std::make_shared<TDSPRule_Membership>(members, memberField, memberTable));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(SystemUser::Rights, key));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(SystemUser::Rights, rightTable, key));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(SystemUser::Rights, key, rightTable));
    rules.Add(std::make_shared<TDSPRule_RightRow>(SystemUser::Rights));
}

// A detail whose rows belong to the master when their link column equals its Code. The link
// differs by side: in SY_USERGROUP it is Code under a user and UserGroup under a group.
std::shared_ptr<TDataTable> UsersDetail(const QString& name, const QString& table, const QString& link, const QString& order)
{
    auto detail = std::make_shared<TDataTable>(name, table, link, QStringLiteral("Code"), TFieldType::String);
    // AutoKey settles the order of rows that are equal in the first column, so that it stays the
    // same from one read to the next.
    detail->SetOrderBy({ order, QStringLiteral("AutoKey") });
    return detail;
}

} // namespace

// ---------------------------------------------------------------- modules

namespace {
// Only a maintainer of users reads or writes users and groups.
TDSPAccess UsersAccess()
{
    return TDSPAccess::Rights({ TAppUsers::MaintainRight() }, { TAppUsers::MaintainRight() })
        .NoEmployeeRows(QStringLiteral("the office's users and groups; a user's restriction names employees but holds none of their data"));
}
} // namespace

TDSPAccess TDSM_System_User::Access() const
{
    return UsersAccess();
}

TDSPAccess TDSM_System_Group::Access() const
{
    return UsersAccess();
}

IDataItemPtr TDSM_System_User::NewDataItem()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("SY_USER"));
    item->SetOrderBy({ QStringLiteral("Code") });
    // Memberships seen from the user: rows that carry his code, listed by group.
    item->Add(UsersDetail(SystemUser::Groups, QStringLiteral("SY_USERGROUP"), QStringLiteral("Code"), QStringLiteral("UserGroup")));
    item->Add(UsersDetail(SystemUser::Rights, QStringLiteral("SY_USER_RIGHT"), QStringLiteral("Code"), QStringLiteral("ObjectID")));
    return item;
}

void TDSM_System_User::DoCreateServices(IDSPRules& rules)
{
    // What the user's side sets in a membership is UserGroup, so that is the field checked,
    // against SY_GROUP. The group's module passes the opposite pair.
    UsersAddRecordRules(rules, QStringLiteral("SY_USER"), SystemUser::Groups, QStringLiteral("UserGroup"), QStringLiteral("SY_GROUP"),
        QStringLiteral("SY_USER_RIGHT"));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
    rules.Add(std::make_shared<TDSPRule_User>());
}

IDataItemPtr TDSM_System_Group::NewDataItem()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("SY_GROUP"));
    item->SetOrderBy({ QStringLiteral("Code") });
    // The same table as the user's Groups, turned round: rows whose UserGroup is this group's
    // code, listed by user.
    item->Add(UsersDetail(SystemUser::Users, QStringLiteral("SY_USERGROUP"), QStringLiteral("UserGroup"), QStringLiteral("Code")));
    item->Add(UsersDetail(SystemUser::Rights, QStringLiteral("SY_GROUP_RIGHT"), QStringLiteral("Code"), QStringLiteral("ObjectID")));
    return item;
}

void TDSM_System_Group::DoCreateServices(IDSPRules& rules)
{
    UsersAddRecordRules(rules, QStringLiteral("SY_GROUP"), SystemUser::Users, QStringLiteral("Code"), QStringLiteral("SY_USER"),
        QStringLiteral("SY_GROUP_RIGHT"));
    rules.Add(std::make_shared<TDSPRule_Group>());
}

// ---------------------------------------------------------------- the guard

TDSPRule_Users_Guard::TDSPRule_Users_Guard(bool groups)
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
    , FGroups(groups)
{
}

// Gathers into FUsers the codes of the users whose rights the save may touch. It runs before and
// after the rows are written and adds to the same list, so the result is the union of both states.
void TDSPRule_Users_Guard::Involved(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    const auto add = [&](const TVariant& code) {
        // Blank codes, as from a row with no old value, are passed over, and a user met twice in
        // any case is kept once.
        if (const QString c = code.AsString().trimmed(); !c.isEmpty() && !FUsers.contains(c, Qt::CaseInsensitive))
            FUsers << c;
    };
    const QString code = QStringLiteral("Code");
    delta.EachRow([&] {
        if (!FGroups) {
            // Both the old and the present code are taken, so the user is found under either.
            add(delta.OldValue(code));
            add(delta.Value(code));
            return;
        }
        // A group's members as they stand, and those its save adds or takes.
        for (const TVariant& group : { delta.OldValue(code), delta.Value(code) })
            for (IDSPtr ds = broker->Open(QStringLiteral("SELECT Code FROM SY_USERGROUP WHERE UserGroup = ?"), { TVariant(group.AsString().trimmed()) }); !ds->Eof();
                 ds->Next())
                add(ds->Field(0)->AsVariant());
        // The save's own member rows count too. If the group holds A and B and the save takes out
        // B and adds C, the list becomes A, B and C.
        if (const TDSPDeltaPtr members = delta.Detail(SystemUser::Users))
            members->EachRow([&] {
                add(members->OldValue(code));
                add(members->Value(code));
            });
    });
}

void TDSPRule_Users_Guard::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    // The right is asked for again at the save itself, before any lock is taken. A save without a
    // session is refused as well.
    if (!delta.Session() || !delta.Session()->HasRight(TAppUsers::MaintainRight()))
        RaiseAccessDenied(TAppUsers::MaintainRight());
    // Who holds the right is a fact about every user: one save of users or
    // groups at a time decides it.
    TDBRowLock::TakeAll(broker, QStringLiteral("SY_USER"), QStringLiteral("AutoKey"));
    // Codes left from an earlier save with this rule must not be announced again.
    FUsers.clear();
    // This pass has to come before the writing: removing a group deletes its SY_USERGROUP rows,
    // after which its members could no longer be read.
    Involved(broker, delta);
}

void TDSPRule_Users_Guard::DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    // Asked after the rows are written, so that it judges the users as this save leaves them. With
    // the locks held since the start, two saves cannot each take the right from a different
    // maintainer, both counting on the other one.
    TAppUsers::CheckMaintainerLeft(broker);
    // Adds the members as they now stand to those noted before the writing.
    Involved(broker, delta);
    // Every session of the company reads its user's rights again at its
    // next request; the database's grants follow the users it changed.
    TDataSnapSession::MarkUsersChanged(broker, FUsers);
}

// ---------------------------------------------------------------- a user

TDSPRule_User::TDSPRule_User()
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_User::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    for (const char* hidden : kUserHiddenColumns)
        std::erase_if(fields, [hidden](const TFieldDef& f) { return f.Name.compare(QLatin1String(hidden), Qt::CaseInsensitive) == 0; });
    AddFieldDefOnce(fields, SystemUser::NewPassword, TFieldType::String, 128);
    AddFieldDefOnce(fields, SystemUser::ChangePassword, TFieldType::Boolean);
    // A memo, since the list of employees has no fixed length.
    AddFieldDefOnce(fields, SystemUser::Employees, TFieldType::Memo);
}

void TDSPRule_User::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto stored = source.FindField(QStringLiteral("Setting"));
    // A user whose setting is null, or a source without that column, gets a default setting.
    const TUserSetting setting = stored && !stored->IsNull() ? TUserSetting::FromBytes(stored->AsBytes()) : TUserSetting();
    const auto change = source.FindField(QStringLiteral("ChangePassword"));
    // Sent empty on every read, so the screen has a field to fill and nothing of the stored
    // password reaches it.
    dest.SetValue(SystemUser::NewPassword, TVariant(QString()));
    // Read from the row's own column instead of the setting; null or zero is false, any other
    // number true.
    dest.SetValue(SystemUser::ChangePassword, TVariant(change && !change->IsNull() && change->AsInteger() != 0));
    // One code a line, a form that UsersCodeList splits again when the record is saved.
    dest.SetValue(SystemUser::Employees, TVariant(setting.Employees.join(u'\n')));
}

void TDSPRule_User::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    // One entry for each row of the delta, found by its row number in the later steps. Both lists
    // are filled anew for each save, so a password of the last one cannot be applied to a row of
    // this one. An empty entry means that no password was given.
    FHashes.assign(size_t(delta.RowCount()), QString());
    FPasswords.assign(size_t(delta.RowCount()), QString());
    // Settled once for the whole save: it decides below which list takes the password, and on a
    // delete whether the server's user has to go too.
    FOnServer = TAppSignIn::OnServer(broker);
    delta.EachRow([&] {
        // These fields stand in for values that WriteExtras stores itself, so they are kept out of
        // the ordinary write of the row.
        for (const QString& field : { SystemUser::NewPassword, SystemUser::ChangePassword, SystemUser::Employees })
            if (delta.HasField(field))
                delta.ClearProviderFlags(field);
        // The password typed does not travel back to the client with the saved record.
        if (delta.HasField(SystemUser::NewPassword))
            delta.SetNotReturned(SystemUser::NewPassword);
        if (delta.Kind() == TUpdateKind::Delete || !delta.IsAssigned(SystemUser::NewPassword))
            return;
        const QString password = delta.NewValue(SystemUser::NewPassword).AsString();
        // An empty password means no change. For a new user DoBeforeInsert then refuses the row.
        if (password.isEmpty())
            return;
        // Checked in the clear, whichever way it is kept afterwards; a hash could no longer be
        // judged.
        TAppSignIn::CheckPassword(password);
        // The server keeps the password of a user of its own: no hash here.
        if (FOnServer)
            FPasswords[size_t(delta.Row())] = password;
        else
            // Hashed before any row is written: it takes a noticeable moment.
            FHashes[size_t(delta.Row())] = TPasswordHash::Make(password);
    });
}

void TDSPRule_User::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    const QString code = UsersCode(delta);
    TAppSignIn::CheckUserCode(code);
    // OnUpdateData fills one list or the other, depending on where passwords are kept, so both
    // entries being empty means that none was given.
    if (FHashes.at(size_t(delta.Row())).isEmpty() && FPasswords.at(size_t(delta.Row())).isEmpty())
        RaiseResString(rc_UsersNewNeedsPassword, { code });
    // A new user is active unless the client says otherwise. The option sends the value set here
    // back to the client, whose record would otherwise still show none.
    if (delta.NewValue(QStringLiteral("IsActive")).IsNull()) {
        delta.SetNewValue(QStringLiteral("IsActive"), TVariant(1));
        options |= kDSPPropagateChanges;
    }
}

void TDSPRule_User::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    UsersRefuseCodeChange(delta, rc_UsersCodeChanged);
}

void TDSPRule_User::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    const QString code = delta.OldValue(QStringLiteral("Code")).AsString().trimmed();
    // Compared without regard to case, so a user signed in as "anna" cannot remove the record
    // "Anna".
    if (delta.Session() && delta.Session()->User().compare(code, Qt::CaseInsensitive) == 0)
        RaiseResString(rc_UsersRemoveSelf, { code });
    // What holds him to employees, rows and views alike, is found by his code and goes before his
    // record does.
    TUserEmployeeRestriction::Forget(broker, code);
    // The table names come from this fixed list and are put into the text, as a table cannot be a
    // parameter; the code is bound.
    for (const char* table : { "SY_USERGROUP", "SY_USER_RIGHT", "SY_USER_DF" })
        broker->Execute(QStringLiteral("DELETE FROM %1 WHERE Code = ?").arg(QLatin1String(table)), { TVariant(code) });
    // His grants go with him, and so does he on the server.
    if (FOnServer && TFBServerUsers::Exists(broker, code)) {
        // The order matters. His row still stands at this point and is made inactive first, then
        // the grants follow that state while the server still knows him, and he is dropped last.
        broker->Execute(QStringLiteral("UPDATE SY_USER SET IsActive = 0 WHERE Code = ?"), { TVariant(code) });
        TAppServerGrants::Follow(broker, { code });
        TFBServerUsers::Drop(broker, code);
    }
}

void TDSPRule_User::DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    // Done after the insert, because WriteExtras finds the row by its code; earlier, its updates
    // would match no row.
    WriteExtras(broker, delta);
}

void TDSPRule_User::DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int&)
{
    WriteExtras(broker, delta);
}

void TDSPRule_User::DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta&)
{
    // Left until the save is committed, apart from the transaction in which his restriction
    // changes.
    DropRetiredViews(broker);
}

void TDSPRule_User::WriteExtras(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    const QString code = UsersCode(delta);
    // The stored password stays as it is when the entry is empty.
    if (const QString& hash = FHashes.at(size_t(delta.Row())); !hash.isEmpty())
        broker->Execute(QStringLiteral("UPDATE SY_USER SET Passwd = ? WHERE Code = ?"), { TVariant(hash), TVariant(code) });
    // An update can also meet a user the server does not have yet, so his presence decides between
    // setting the password and creating him, not the kind of change.
    if (const QString& password = FPasswords.at(size_t(delta.Row())); !password.isEmpty()) {
        if (TFBServerUsers::Exists(broker, code))
            TFBServerUsers::SetPassword(broker, code, password);
        else
            TFBServerUsers::Create(broker, code, password, false);
    }
    const bool inserted = delta.Kind() == TUpdateKind::Insert;
    const bool change = delta.IsAssigned(SystemUser::ChangePassword);
    const bool employees = delta.IsAssigned(SystemUser::Employees);
    // A save of other fields, or of the password alone, leaves the setting unread and unwritten.
    if (!change && !employees)
        return;
    // Starts from the stored setting, so that the parts the client did not assign are written back
    // unchanged.
    TUserSetting setting = TAppUsers::Setting(broker, code);
    if (change)
        setting.ChangePassword = delta.NewValue(SystemUser::ChangePassword).AsBoolean();
    bool restrict = false;
    if (employees) {
        const QStringList now = UsersEmployees(broker, UsersCodeList(delta.NewValue(SystemUser::Employees).AsString()));
        // The restriction is made again just when the list differs, order included: A, B against a
        // stored B, A counts as a change, while the same list sent back does not. A new user goes
        // through it even with an empty list, whatever his code may have been held to before.
        restrict = inserted || now != setting.Employees;
        setting.Employees = now;
    }
    // The employees go into his setting first: the grants that follow the
    // restriction read them there.
    TAppUsers::WriteSetting(broker, code, setting, true);
    if (restrict)
        TAppUsers::Restrict(broker, code, setting.Employees);
}

// ---------------------------------------------------------------- a group

TDSPRule_Group::TDSPRule_Group()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_Group::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    // From 1 to 20 letters without accents, digits, underscores, dots or hyphens. The code is
    // trimmed before the test, so " OPS " passes as OPS, while "OPS 1" and an empty code are
    // refused.
    static const QRegularExpression codeShape(QStringLiteral("^[A-Za-z0-9_.-]{1,20}$"));
    if (!codeShape.match(UsersCode(delta)).hasMatch())
        RaiseResString(rc_UsersGroupBadCode, { UsersCode(delta) });
}

void TDSPRule_Group::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    UsersRefuseCodeChange(delta, rc_UsersGroupCodeChanged);
}

void TDSPRule_Group::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // Bound by the old code, the one under which the dependent rows are stored.
    const TVariant code(delta.OldValue(QStringLiteral("Code")).AsString().trimmed());
    // In SY_USERGROUP the group stands in UserGroup, Code being the member's; the two tables below
    // hold the group's code in Code itself.
    broker->Execute(QStringLiteral("DELETE FROM SY_USERGROUP WHERE UserGroup = ?"), { code });
    broker->Execute(QStringLiteral("DELETE FROM SY_GROUP_RIGHT WHERE Code = ?"), { code });
    broker->Execute(QStringLiteral("DELETE FROM SY_GROUP_DF WHERE Code = ?"), { code });
}

// ---------------------------------------------------------------- details

TDSPRule_Membership::TDSPRule_Membership(const QString& id, const QString& field, const QString& table)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
    , FTable(table)
{
}

void TDSPRule_Membership::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Check(broker, delta);
}

void TDSPRule_Membership::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // A membership whose other side did not change is not looked up again.
    if (delta.IsChanged(FField))
        Check(broker, delta);
}

// Looks up the other side of a membership in its master table without regard to case and puts the
// stored spelling into the row: "ops" typed where the table holds "OPS" is saved as OPS. A code
// not found stops the save with the message for a user or for a group, as FTable tells.
void TDSPRule_Membership::Check(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    const QString code = delta.Value(FField).AsString().trimmed();
    const IDSPtr row = broker->Open(QStringLiteral("SELECT Code FROM %1 WHERE UPPER(Code) = UPPER(?)").arg(FTable), { TVariant(code) });
    if (row->Eof())
        RaiseResString(FTable == QLatin1String("SY_USER") ? rc_UsersUnknownUser : rc_UsersUnknownGroup, { code });
    // Kept as the master table spells it, as signing in joins it.
    delta.SetNewValue(FField, TVariant(row->Field(0)->AsString().trimmed()));
}

TDSPRule_RightRow::TDSPRule_RightRow(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
    , TDSPRule_Write(id)
{
}

// Lets through the right rows of type AC and hides the others from the client. A source without
// the ClassType column is not filtered.
bool TDSPRule_RightRow::AcceptRecord(const IDS& source)
{
    const auto type = source.FindField(QStringLiteral("ClassType"));
    return !type || type->AsString().trimmed() == QLatin1String("AC");
}

void TDSPRule_RightRow::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    // A new row without a type becomes AC; left blank, it would be stored but turned away by
    // AcceptRecord at the next read. A type the client gave is kept.
    if (delta.NewValue(QStringLiteral("ClassType")).AsString().trimmed().isEmpty())
        delta.SetNewValue(QStringLiteral("ClassType"), TVariant(QStringLiteral("AC")));
}

// ---------------------------------------------------------------- clients

void TDSC_System_User::DoCreateDataSets()
{
    // The inherited call comes first and the details are added after it, under the names the
    // server module gives them.
    TDataSnapClient::DoCreateDataSets();
    FGroups = AddDataSet(SystemUser::Groups);
    FRights = AddDataSet(SystemUser::Rights);
}

void TDSC_System_User::SetupNestedDataSet()
{
    // Each detail takes its rows from the main data set's field of the same name, so master and
    // details travel as one record and are saved together.
    FGroups->SetDataSetField(GetMainDataSet(), SystemUser::Groups);
    FRights->SetDataSetField(GetMainDataSet(), SystemUser::Rights);
}

void TDSC_System_Group::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    FUsers = AddDataSet(SystemUser::Users);
    FRights = AddDataSet(SystemUser::Rights);
}

void TDSC_System_Group::SetupNestedDataSet()
{
    // A group nests its users where a user nests his groups; the rights are nested alike in both.
    FUsers->SetDataSetField(GetMainDataSet(), SystemUser::Users);
    FRights->SetDataSetField(GetMainDataSet(), SystemUser::Rights);
}

IBOPFPtr TOPF_System_User::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    // The object reads and saves through the client module named by its key, and each detail is
    // registered under its data set's name with the class of its rows. A detail renamed in one
    // place must be renamed in all.
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, QStringLiteral("System.User.BO"), SystemUser::UserDSC);
    pf->RegisterDetail(SystemUser::Groups, QStringLiteral("System.User.Group.BO"));
    pf->RegisterDetail(SystemUser::Rights, QStringLiteral("System.User.Right.BO"));
    return pf;
}

IBOPFPtr TOPF_System_Group::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, QStringLiteral("System.Group.BO"), SystemUser::GroupDSC);
    pf->RegisterDetail(SystemUser::Users, QStringLiteral("System.Group.User.BO"));
    pf->RegisterDetail(SystemUser::Rights, QStringLiteral("System.Group.Right.BO"));
    return pf;
}
