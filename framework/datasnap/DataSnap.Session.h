#pragma once
// Who works on a company and with what: the user, the working date, the
// company options and the user's access rights. The session's broker hands
// the server modules the company's connection.
//
// Rights are read from SY_USER_RIGHT (the user's own) and SY_GROUP_RIGHT (the
// rights of every group the user belongs to through SY_USERGROUP), rows of
// class "AC": the item's id and the actions granted as bits of Options. A
// user's rights are the union of the two.
//
// A user the administrator restricted to some employees reads views in place
// of the tables: his SY_VIEW rows with FilterKey 0 name, per table
// (ObjectID), the view he reads it through (ViewName): one of HR_EMP, the
// employees he may see, and one of each table of employees' rows.
//
// A session opened from the company follows what the administrator changes
// while it stands: every change of users, groups, rights or restrictions
// marks the company (MarkUsersChanged), and the next request of the session
// (Refresh, which the server modules call before they check a right) reads
// the user's rights and views again; a user made inactive or removed is
// refused from that request on.

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <functional>
#include <optional>

#include "DB.Intf.h"
#include "DateTime.h"
#include "Options.h"
#include "SQL.Intf.h"

// Action 1: the basic right (run, open, view, maintain) every check asks.
constexpr int kAccessActionBasic = 1;

class TDataSnapSession {
public:
    // Opens a session for a user of the company. The user must have a row in
    // SY_USER; a company that has no user at all yet opens for anybody with
    // every right (nobody has been set up to refuse anything to), so the
    // first user can be created. An unknown user raises EUserError.
    static std::shared_ptr<TDataSnapSession> Open(const IDBConnectionPtr& connection, const QString& user);
    // A session with rights given by the caller (tools and tests).
    TDataSnapSession(QString user, QHash<QString, int> rights, bool allRights = false);

    const QString& User() const { return FUser; }
    // Reads the user's rights, views and whether he is still active again
    // when the company's users changed since the session last read them;
    // EUserError (rc_UserNoLongerActive) for a user made inactive or
    // removed. A session given its rights by the caller stays as it is.
    void Refresh(const IDBConnectionPtr& connection);
    // Marks the company's users, groups, rights or restrictions changed,
    // in the caller's transaction: of every user, or of the users named.
    static void MarkUsersChanged(const IDBConnectionPtr& connection);
    static void MarkUsersChanged(const IDBConnectionPtr& connection, const QStringList& users);
    // What follows every such change in its transaction, after the mark,
    // with the users it named (none: every user) (the users' grants on a
    // server, App.ServerGrants.h): one, process-wide.
    static void SetUsersChangedFollower(std::function<void(const IDBConnectionPtr&, const QStringList*)> follower);
    // The working date: the day the clock gives, unless the user set one.
    TDateTime WorkingDate() const;
    void SetWorkingDate(const TDateTime& date) { FWorkingDate = date; }
    bool HasWorkingDate() const { return !FWorkingDate.IsNull(); }
    IAppOptionsPtr Options() const;

    // Whether the user holds action (a bit) on the item (an id in braces,
    // compared without regard to case).
    bool HasRight(const QString& itemID, int action = kAccessActionBasic) const;
    bool HasAllRights() const { return FAllRights; }

    // The views the user reads in place of tables; none for a user who may
    // see everything.
    const TSQLRelationMap& Views() const { return FViews; }
    void SetViews(TSQLRelationMap views, bool everyEmployee = false)
    {
        FViews = std::move(views);
        FEveryEmployee = everyEmployee;
    }
    // The user's view of HR_EMP: the employees he may see. Empty when he may
    // see every employee.
    QString EmployeeView() const;
    // Whether he may work with some employees only; a user whose view of
    // HR_EMP only withholds columns of every employee's record is not.
    bool IsRestricted() const { return !EmployeeView().isEmpty() && !FEveryEmployee; }
    // Whether his writes go through his views too: the database of a
    // served company holds him to them (he holds nothing on the tables).
    bool WritesThroughViews() const { return FWritesViews; }

private:
    // The user's rights and views as the company holds them now.
    void Read(const IDBConnectionPtr& connection);
    QString FUser;
    bool FStored = false; // opened from the company's users
    QString FStamp;       // the mark of the users' last change it read
    QHash<QString, int> FRights;
    bool FAllRights = false;
    TDateTime FWorkingDate;
    TSQLRelationMap FViews;
    bool FEveryEmployee = false;
    bool FWritesViews = false;
};
using TDataSnapSessionPtr = std::shared_ptr<TDataSnapSession>;

class TDataSnapConnections;

// What client modules and bindings reach the server side through: the
// session of its user, and the company's connection, which only the data
// side reaches (TDataSnapConnections, DataSnap.Connections.h): a screen hands
// the broker to its module, never a connection of its own making.
class IDataSnapBroker : public virtual IInterface {
public:
    virtual TDataSnapSessionPtr GetSession() const = 0;

protected:
    virtual IDBConnectionPtr GetConnection() const = 0;
    friend class TDataSnapConnections;
};
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// The codes of the employees the broker's user may see (trimmed), for
// rows that come from elsewhere than the company (a download) and are
// handed to him or taken from him: nothing when he may see every employee.
std::optional<QSet<QString>> DataSnapEmployeesOf(const IDataSnapBroker& broker);

class TDataSnapBroker : public TInterfacedObject, public virtual IDataSnapBroker {
public:
    TDataSnapBroker(IDBConnectionPtr connection, TDataSnapSessionPtr session)
        : FConnection(std::move(connection))
        , FSession(std::move(session))
    {
    }
    static IDataSnapBrokerPtr New(const IDBConnectionPtr& c, const TDataSnapSessionPtr& s) { return std::make_shared<TDataSnapBroker>(c, s); }
    TDataSnapSessionPtr GetSession() const override { return FSession; }

protected:
    IDBConnectionPtr GetConnection() const override { return FConnection; }

private:
    IDBConnectionPtr FConnection;
    TDataSnapSessionPtr FSession;
};
