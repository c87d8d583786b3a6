#pragma once
// The master rows the cloud's employee self-service reads: employees (with
// their pay and family details when the company publishes pay data),
// branches, who approves whom, and the leave setup. Each provider turns a
// row into one JSON text (TDataSetToJSON_SingleRecord: one member per
// column, in lower case); the packet items of Payroll.Cloud.Packet send them.
//
// Reads by key (employees, entitlements) take the keys the service asked
// for, a block of keys per statement, every key bound; an employee's detail
// rows are read by the codes of the block's employees.

#include <QtCore/QStringList>
#include <map>
#include <vector>

#include "Payroll.Cloud.Item.h"

class IDataSnapBroker;

// The name and organisation of an employee, as the cloud's claim and leave
// pages and the claim preview show them.
struct TCloudEmployee {
    QString Name, Branch, Department, HRGroup, Category, Project, Job, Task;
};
// The employees of the codes, read through the broker's read connection
// (the user's views), each once, in one statement for up to a thousand
// codes: a code that is none of the employees he may see has no entry.
std::map<QString, TCloudEmployee> ReadCloudEmployees(const IDataSnapBroker& broker, const QStringList& codes);

// The first address of an Email column (a comma-separated list) that is not
// empty once trimmed of blanks and control characters and cleared of every
// no-break space; empty when there is none.
QString CloudFirstEmail(const QString& emails);

class TJSONProvider_Employee {
public:
    TJSONProvider_Employee(std::vector<int64_t> keys, bool allowSensitiveData);
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    std::vector<int64_t> FKeys;
    bool FAllowSensitiveData;
};

// Every row of the small tables; with resync every row's version is raised
// first.
class TJSONProvider_Branch {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection, bool resync);
};

class TJSONProvider_LeaveType {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection, bool resync);
};

// A group with its details under "leavegroupdetail".
class TJSONProvider_LeaveGroup {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection, bool resync);
};

class TJSONProvider_LeaveEntitle {
public:
    explicit TJSONProvider_LeaveEntitle(std::vector<int64_t> keys);
    std::vector<QByteArray> Get(const IDBConnectionPtr& connection) const;

private:
    std::vector<int64_t> FKeys;
};

// A manager and the branch and department pairs he approves (an empty text
// matches any).
class TManager {
public:
    explicit TManager(QString code) : FCode(std::move(code)) {}
    const QString& Code() const { return FCode; }
    int GroupCount() const { return int(FGroups.size()); }
    void AddGroup(const QString& branch, const QString& department) { FGroups.emplace_back(branch, department); }
    void GetGroup(int index, QString& branch, QString& department) const
    {
        branch = FGroups.at(size_t(index)).first;
        department = FGroups.at(size_t(index)).second;
    }
    bool Approves(const QString& branch, const QString& department) const;

private:
    QString FCode;
    std::vector<std::pair<QString, QString>> FGroups;
};

// {"manager":<code>,"employee":<code>} for every manager and employee he
// approves: employees in query order, managers by code within each.
class TJSONProvider_Manager {
public:
    static std::vector<QByteArray> Get(const IDBConnectionPtr& connection);
};

// Posts the manager pairs as {"managers":[...]} (no packet wrapper).
class TCloud_Manager : public TCloud_Item {
public:
    TCloud_Manager(TCloudAddress address, int64_t companyID, std::vector<QByteArray> jsons, TCheckCancelled checkCancelled = {});
    void Sync() const;
    QByteArray Body() const;

private:
    std::vector<QByteArray> FJSONs;
};

// Refuses a synchronisation while two employees share an e-mail address
// (their first addresses, lower-cased and trimmed).
class TRule_Employee {
public:
    static void Execute(const IDBConnectionPtr& connection);
};

// An employee's name and organisation units, as the approval screens show.
struct TEmployee {
    QString Branch, Category, Department, HRGroup, Job, Name, Project, Task;
    static TEmployee Create(const QString& name, const QString& branch, const QString& department, const QString& hrGroup,
        const QString& category, const QString& project, const QString& job, const QString& task)
    {
        return TEmployee { branch, category, department, hrGroup, job, name, project, task };
    }
};

// Helpers the providers of the cloud share.
namespace CloudRows {
// Keys in blocks that one IN list takes. The engine tests every row it
// fetches against the whole list, so a row costs in proportion to the
// block: at 1,000 keys reading the rows took twice their conversion, at 100
// the statements are still few.
constexpr size_t KeyBlock = 100;
std::vector<std::vector<int64_t>> Blocks(const std::vector<int64_t>& keys);
// The company's time-zone offset (SY_PROFILE.TimeZoneBias, minutes east of
// UTC), by which stored date-times become UTC.
int TimeZoneBias(const IDBConnectionPtr& connection);
// The same of the broker's company, read through its user's views.
int TimeZoneBias(const IDataSnapBroker& broker);
// The code tables the cloud takes whole, every column of every row.
enum class TWholeTable { Branches, LeaveTypes, ClaimTypes };
// Each row of the table converted whole.
std::vector<QByteArray> All(const IDBConnectionPtr& connection, TWholeTable table);
} // namespace CloudRows
