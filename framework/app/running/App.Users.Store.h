#pragma once
// The users and the user groups as records, through the bindings
// "System.User.OPF" and "System.Group.OPF" (opened whole, or one record by
// the parameter "Code"):
// - a user (SY_USER) with his groups ("Groups": SY_USERGROUP rows, UserGroup)
//   and his own rights ("Rights": SY_USER_RIGHT rows of class "AC", ObjectID
//   the item, Options the actions granted);
// - a group (SY_GROUP) with its users ("Users": SY_USERGROUP rows, Code) and
//   its rights ("Rights": SY_GROUP_RIGHT).
// A user's record never carries his password's stored form: it carries
// "NewPassword" (empty as read; a text given sets the password, kept to the
// sign-in's rules, and is never sent back), "ChangePassword" (asked to choose
// his own at the next sign-in) and "Employees" (the codes of the employees he
// is restricted to, one a line; empty: every employee), which the save
// applies to his views of the employees' tables in the same transaction.
//
// Only a user holding the right to maintain users (TAppUsers::MaintainRight)
// reads or writes these records, and every save of either kind is refused
// when it would leave no active user holding that right. Saves of users and
// groups take every SY_USER row first, so two of them come one after the
// other and the second checks what the first committed. A user's or a
// group's code stays what it was made with; a user cannot remove himself;
// removing a user or a group removes his memberships, rights and views.
// Rights take effect at each user's next sign-in.

#include "App.Users.Names.h"
#include "DataSnap.Client.h"
#include "DataSnap.Module.h"
#include "DataSnap.OPF.h"

class TDSM_System_User : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.User.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_System_Group : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.Group.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// Both modules' guard: the right to maintain users for every read and
// write, every SY_USER row taken before a write's rules run, and the check,
// after the write, that an active user holding that right is left.
class TDSPRule_Users_Guard : public TDSPRule_Write {
public:
    // Of the users' records, or of the groups' (whose members' rights a
    // change of a group changes).
    explicit TDSPRule_Users_Guard(bool groups = false);
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    // The users whose rights, groups or record the apply changes.
    void Involved(const IDBConnectionPtr& broker, TDSPDelta& delta);
    bool FGroups = false;
    QStringList FUsers;
};

// A user's row: what it shows in place of its password and setting, and
// what saving it writes there.
class TDSPRule_User : public TDSPRule_Read, public TDSPRule_Write {
public:
    TDSPRule_User();
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    // The views a changed restriction retired, dropped where nobody reads
    // through them.
    void DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    void WriteExtras(const IDBConnectionPtr& broker, TDSPDelta& delta);
    // The password hashed before the row is written, per row.
    std::vector<QString> FHashes;
    // A company keeping its users on the server: the passwords for it.
    std::vector<QString> FPasswords;
    bool FOnServer = false;
};

// A group's row: its code's shape, kept once made; removing it removes its
// memberships and rights.
class TDSPRule_Group : public TDSPRule_Write {
public:
    TDSPRule_Group();
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A membership row names a group (under a user) or a user (under a group)
// that exists.
class TDSPRule_Membership : public TDSPRule_Write {
public:
    TDSPRule_Membership(const QString& id, const QString& field, const QString& table);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, TDSPDelta& delta);
    QString FField, FTable;
};

// A right row is of class "AC"; only those are read.
class TDSPRule_RightRow : public TDSPRule_Read, public TDSPRule_Write {
public:
    explicit TDSPRule_RightRow(const QString& id);
    bool AcceptRecord(const IDS& source) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

class TDSC_System_User : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return SystemUser::UserDSM; }
    void DoCreateDataSets() override;
    void SetupNestedDataSet() override;

private:
    TNestedDataSetPtr FGroups, FRights;
};

class TDSC_System_Group : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return SystemUser::GroupDSM; }
    void DoCreateDataSets() override;
    void SetupNestedDataSet() override;

private:
    TNestedDataSetPtr FUsers, FRights;
};

class TOPF_System_User : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;
};

class TOPF_System_Group : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;
};
