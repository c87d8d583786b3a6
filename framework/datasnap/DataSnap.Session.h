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
// employees he may see, and one of each table of employees' rows. They are
// read once, when the session opens; a restriction set or cleared later
// takes effect at his next sign-in.

#include <QtCore/QHash>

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
    void SetViews(TSQLRelationMap views) { FViews = std::move(views); }
    // The user's view of HR_EMP: the employees he may see. Empty when he may
    // see every employee.
    QString EmployeeView() const;
    bool IsRestricted() const { return !EmployeeView().isEmpty(); }

private:
    QString FUser;
    QHash<QString, int> FRights;
    bool FAllRights = false;
    TDateTime FWorkingDate;
    TSQLRelationMap FViews;
};
using TDataSnapSessionPtr = std::shared_ptr<TDataSnapSession>;

// What client modules and bindings reach the server side through.
class IDataSnapBroker : public virtual IInterface {
public:
    virtual IDBConnectionPtr GetConnection() const = 0;
    virtual TDataSnapSessionPtr GetSession() const = 0;
};
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// The connection a broker's reads go through: the broker's own, which in the
// statements of the SQL builder (not in statement texts) reads the views of
// the session's user in place of the tables they restrict. Writes go to the
// tables as they stand. The broker's connection itself when the user has no
// views.
IDBConnectionPtr DataSnapReadConnection(const IDataSnapBroker& broker);
// The connection a data processor run on the user's behalf goes through:
// as the read connection, but the statements of the builder it executes
// (the reads into its temporary tables) read through the views as well.
// A processor writes only its temporary tables, which no view replaces.
IDBConnectionPtr DataSnapReportConnection(const IDataSnapBroker& broker);

class TDataSnapBroker : public TInterfacedObject, public virtual IDataSnapBroker {
public:
    TDataSnapBroker(IDBConnectionPtr connection, TDataSnapSessionPtr session)
        : FConnection(std::move(connection))
        , FSession(std::move(session))
    {
    }
    static IDataSnapBrokerPtr New(const IDBConnectionPtr& c, const TDataSnapSessionPtr& s) { return std::make_shared<TDataSnapBroker>(c, s); }
    IDBConnectionPtr GetConnection() const override { return FConnection; }
    TDataSnapSessionPtr GetSession() const override { return FSession; }

private:
    IDBConnectionPtr FConnection;
    TDataSnapSessionPtr FSession;
};
