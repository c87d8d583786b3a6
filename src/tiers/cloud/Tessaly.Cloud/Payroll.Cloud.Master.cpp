/*
 * Reads the master rows that go to the cloud and turns each into one JSON text, and holds two
 * lookups that serve the cloud's pages and rules. The providers share the CloudRows helpers: keys
 * are cut into blocks, a converter is built once with the company's time-zone bias, and each row
 * passes through it. Where a row carries details, the parents are read first and remembered by
 * code, the details are attached afterwards, and only then is anything written out as text.
 * TCloud_Manager is the one sender here and posts the pairs TJSONProvider_Manager has worked out.
 * TRule_Employee reads the same employee table but yields nothing except a refusal.
 */
#include "Payroll.Cloud.Master.h"

#include <QtCore/QHash>

#include "DB.JSON.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Payroll.ResStr.HR.h"
#include "SQL.Clauses.h"

namespace {

// Trims blanks and control characters, as the addresses are compared.
QString MasterTrim(const QString& text)
{
    // The range is half open, so a text of nothing but blanks ends with both bounds equal and
    // gives an empty string. Everything up to and including U+0020 goes, but a no-break space
    // (U+00A0) lies above that and stays.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 0x20)
        ++from;
    while (to > from && text[to - 1].unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

// Field list and table are put in as plain SQL text, so they must be fixed strings of this code;
// the keys go through the IN predicate. Callers pass blocks from CloudRows::Blocks, which are
// never empty, so no empty IN list is built.
ISQLClausePtr MasterSelectByKeys(const QString& fields, const QString& from, const QString& keyColumn, const std::vector<int64_t>& keys)
{
    auto s = std::make_shared<TSQLSelectClause>();
    s->AddField(fields);
    s->AddFrom(std::make_shared<TSQLTextClause>(from));
    s->SetWhere(std::make_shared<TSQLINPredicate>(keyColumn, keys));
    return s;
}

// The tables read for an employee beyond his own row. Array is the JSON member the rows are
// collected under, and Sensitive marks the tables that are read only when pay data is allowed. A
// table added here is picked up by both loops of TJSONProvider_Employee::Get without further
// change.
const struct TEmployeeDetail {
    const char* Table;
    const char* Array;
    bool Sensitive;
} kEmployeeDetails[] = {
    { "HR_EMP_AL", "allowance", true },
    { "HR_EMP_DE", "deduction", true },
    { "HR_EMP_CHILD", "child", false },
    { "HR_EMP_CL", "claim", false },
};

// Kept apart from the reading because a row can only become text once its detail arrays are
// filled.
std::vector<QByteArray> MasterDump(const std::vector<TJsonObject>& rows)
{
    std::vector<QByteArray> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back(QByteArray::fromStdString(r.dump()));
    return out;
}

} // namespace

// 250 keys give blocks of 100, 100 and 50: the upper bound is cut to the number of keys, so the
// last block never runs past the end. No keys give no blocks, and the callers' loops then open no
// statement. The order of the keys is kept.
std::vector<std::vector<int64_t>> CloudRows::Blocks(const std::vector<int64_t>& keys)
{
    std::vector<std::vector<int64_t>> out;
    for (size_t i = 0; i < keys.size(); i += KeyBlock)
        out.emplace_back(keys.begin() + qsizetype(i), keys.begin() + qsizetype(std::min(keys.size(), i + KeyBlock)));
    return out;
}

int CloudRows::TimeZoneBias(const IDBConnectionPtr& connection)
{
    const IDSPtr row = connection->Open(QStringLiteral("SELECT TimeZoneBias FROM V_SY_PROFILE"));
    // A profile without a row counts as no offset, which leaves the bias at 0.
    return row->Eof() ? 0 : row->Field(0)->AsInteger();
}

int CloudRows::TimeZoneBias(const IDataSnapBroker& broker)
{
    return TimeZoneBias(DataSnapReadConnection(broker));
}

std::vector<QByteArray> CloudRows::All(const IDBConnectionPtr& connection, TWholeTable table)
{
    QString sql;
    switch (table) {
    case TWholeTable::Branches: sql = QStringLiteral("SELECT * FROM HR_BRANCH"); break;
    case TWholeTable::LeaveTypes: sql = QStringLiteral("SELECT * FROM LV_TYPE"); break;
    case TWholeTable::ClaimTypes: sql = QStringLiteral("SELECT * FROM PR_CL"); break;
    }
    // The bias is read once, ahead of the table, and serves every row.
    const TDataSetToJSON_SingleRecord convert(TimeZoneBias(connection));
    std::vector<QByteArray> out;
    for (const IDSPtr ds = connection->Open(sql); !ds->Eof(); ds->Next())
        out.push_back(QByteArray::fromStdString(convert.ConvertText(*ds)));
    return out;
}

QString CloudFirstEmail(const QString& emails)
{
    // The parts are tried from the left, and one that comes out empty is passed over. In a list of
    // a blank, a no-break space and an address, the first part is emptied by the trim, the second
    // by the removal, and the third is returned.
    for (const QString& part : emails.split(u',')) {
        QString address = MasterTrim(part);
        address.remove(QChar(0x00A0));
        if (!address.isEmpty())
            return address;
    }
    return QString();
}

TJSONProvider_Employee::TJSONProvider_Employee(std::vector<int64_t> keys, bool allowSensitiveData)
    : FKeys(std::move(keys))
    , FAllowSensitiveData(allowSensitiveData)
{
}

// Works in two passes. The first reads the employees block by block and notes where each code
// landed; the second reads each detail table by those codes and appends its rows to the right
// employee. Employees therefore come out in the order the blocks returned them, and a key without
// a row simply yields nothing.
std::vector<QByteArray> TJSONProvider_Employee::Get(const IDBConnectionPtr& connection) const
{
    if (FKeys.empty())
        return {};
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<TJsonObject> rows;
    rows.reserve(FKeys.size());
    // Holds positions in rows rather than pointers, since they stay right even if the vector moves
    // its elements.
    QHash<QString, size_t> byCode;
    // The codes of each block's employees: the detail rows are read by code
    // through the detail tables' own index.
    std::vector<QStringList> blockCodes;
    for (const auto& block : CloudRows::Blocks(FKeys)) {
        QStringList codes;
        for (const IDSPtr ds = connection->Open(MasterSelectByKeys(QStringLiteral("*"), QStringLiteral("HR_EMP"), QStringLiteral("AutoKey"), block));
             !ds->Eof(); ds->Next()) {
            TJsonObject o = convert.Convert(*ds);
            const QString email = CloudFirstEmail(ds->FieldByName(QStringLiteral("Email"))->AsString());
            // Replaces the converted column, which may be a whole list, with the single address
            // chosen, or with a JSON null when there is none.
            o["email"] = email.isEmpty() ? TJsonObject(nullptr) : TJsonObject(JsonUtf8(email));
            // Overwrites whatever the converter put under this member, before the row is stored,
            // so the figure read from the table is not written out.
            if (!FAllowSensitiveData)
                o["wages"] = "0";
            // Every employee gets all four arrays, even those whose tables are skipped below.
            // Without pay data "allowance" and "deduction" are thus sent empty rather than left
            // out, and the second pass finds an array to append to.
            for (const auto& d : kEmployeeDetails)
                o[d.Array] = TJsonObject::array();
            o["allowsensitivedata"] = FAllowSensitiveData;
            const QString code = ds->FieldByName(QStringLiteral("Code"))->AsString();
            // The size before push_back is the position this row is about to take: the first
            // employee is 0. Taken afterwards, it would point one row too far.
            byCode.insert(code, rows.size());
            codes << code;
            rows.push_back(std::move(o));
        }
        blockCodes.push_back(std::move(codes));
    }
    for (const auto& d : kEmployeeDetails) {
        // Skipped before any statement is opened, so withheld details are not even read.
        if (d.Sensitive && !FAllowSensitiveData)
            continue;
        for (const QStringList& codes : blockCodes) {
            // A block whose keys matched no employee has no codes, and would otherwise make an IN
            // list without values.
            if (codes.isEmpty())
                continue;
            auto select = std::make_shared<TSQLSelectClause>();
            select->AddField(QStringLiteral("*"));
            select->AddFrom(std::make_shared<TSQLTableClause>(QLatin1String(d.Table)));
            select->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), codes));
            for (const IDSPtr ds = connection->Open(select); !ds->Eof(); ds->Next()) {
                // The code must match the employee's exactly; a detail row whose code is not in
                // the map is dropped.
                const auto it = byCode.constFind(ds->FieldByName(QStringLiteral("Code"))->AsString());
                if (it != byCode.cend())
                    rows[*it][d.Array].push_back(convert.Convert(*ds));
            }
        }
    }
    return MasterDump(rows);
}

std::vector<QByteArray> TJSONProvider_Branch::Get(const IDBConnectionPtr& connection, bool resync)
{
    // Raised before the read, so the rows returned already carry the new version. COALESCE is
    // needed because NULL + 1 stays NULL in SQL: a row without a version becomes 1.
    if (resync)
        connection->Execute(QStringLiteral("UPDATE HR_BRANCH SET RowVer = COALESCE(RowVer, 0) + 1"));
    return CloudRows::All(connection, CloudRows::TWholeTable::Branches);
}

std::vector<QByteArray> TJSONProvider_LeaveType::Get(const IDBConnectionPtr& connection, bool resync)
{
    if (resync)
        connection->Execute(QStringLiteral("UPDATE LV_TYPE SET RowVer = COALESCE(RowVer, 0) + 1"));
    return CloudRows::All(connection, CloudRows::TWholeTable::LeaveTypes);
}

std::vector<QByteArray> TJSONProvider_LeaveGroup::Get(const IDBConnectionPtr& connection, bool resync)
{
    // Only the groups have their version raised; the detail rows are sent as they stand.
    if (resync)
        connection->Execute(QStringLiteral("UPDATE LV_GROUP SET RowVer = COALESCE(RowVer, 0) + 1"));
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<TJsonObject> groups;
    QHash<QString, size_t> byCode;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT * FROM LV_GROUP")); !ds->Eof(); ds->Next()) {
        TJsonObject o = convert.Convert(*ds);
        // Set for every group, so one without details is sent with an empty array.
        o["leavegroupdetail"] = TJsonObject::array();
        byCode.insert(ds->FieldByName(QStringLiteral("Code"))->AsString(), groups.size());
        groups.push_back(std::move(o));
    }
    // The whole detail table is read in one statement and sorted to its groups in memory, instead
    // of one statement per group.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT * FROM LV_GROUP_DTL")); !ds->Eof(); ds->Next()) {
        const auto it = byCode.constFind(ds->FieldByName(QStringLiteral("Code"))->AsString());
        if (it != byCode.cend())
            groups[*it]["leavegroupdetail"].push_back(convert.Convert(*ds));
    }
    return MasterDump(groups);
}

TJSONProvider_LeaveEntitle::TJSONProvider_LeaveEntitle(std::vector<int64_t> keys) : FKeys(std::move(keys)) {}

std::vector<QByteArray> TJSONProvider_LeaveEntitle::Get(const IDBConnectionPtr& connection) const
{
    if (FKeys.empty())
        return {};
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<QByteArray> out;
    for (const auto& block : CloudRows::Blocks(FKeys))
        for (const IDSPtr ds = connection->Open(MasterSelectByKeys(QStringLiteral("TransNo, EntitleYear, Code AS Employee, LeaveType, BFDays, Days, RowVer"),
                 QStringLiteral("LV_ENTITLE"), QStringLiteral("TransNo"), block));
             !ds->Eof(); ds->Next())
            out.push_back(QByteArray::fromStdString(convert.ConvertText(*ds)));
    return out;
}

bool TManager::Approves(const QString& branch, const QString& department) const
{
    // One matching pair is enough, and both halves of it must match. A pair of branch "HQ" and an
    // empty department covers everyone in HQ; a pair of two empty texts covers everyone; a manager
    // without pairs approves nobody.
    for (const auto& [b, d] : FGroups)
        if ((b.isEmpty() || b == branch) && (d.isEmpty() || d == department))
            return true;
    return false;
}

std::vector<QByteArray> TJSONProvider_Manager::Get(const IDBConnectionPtr& connection)
{
    std::vector<TManager> managers;
    // Rows of one manager must follow each other, because the loop only compares with the last
    // manager added. Without the ORDER BY a manager could be listed twice and his pairs sent
    // twice. The outer join keeps managers who have no row in HR_EMP_MGR.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT A.Code, B.Branch, B.Department FROM HR_EMP A LEFT OUTER JOIN HR_EMP_MGR B "
                                                           "ON (A.Code=B.Code) WHERE A.IsManager=1 ORDER BY A.Code"));
         !ds->Eof(); ds->Next()) {
        const QString code = ds->Field(0)->AsString();
        if (managers.empty() || managers.back().Code() != code)
            managers.emplace_back(code);
        managers.back().AddGroup(ds->Field(1)->AsString(), ds->Field(2)->AsString());
    }
    std::vector<QByteArray> out;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT Code, Branch, Department FROM HR_EMP")); !ds->Eof(); ds->Next()) {
        const QString code = ds->Field(0)->AsString(), branch = ds->Field(1)->AsString(), department = ds->Field(2)->AsString();
        for (const TManager& m : managers)
            if (m.Code() != code && m.Approves(branch, department))
                out.push_back(QByteArray::fromStdString(TJsonObject { { "manager", JsonUtf8(m.Code()) }, { "employee", JsonUtf8(code) } }.dump()));
    }
    return out;
}

TCloud_Manager::TCloud_Manager(TCloudAddress address, int64_t companyID, std::vector<QByteArray> jsons, TCheckCancelled checkCancelled)
    : TCloud_Item(std::move(address), companyID, std::move(checkCancelled))
    , FJSONs(std::move(jsons))
{
}

QByteArray TCloud_Manager::Body() const
{
    QByteArray out = "{\"managers\":[";
    for (size_t i = 0; i < FJSONs.size(); ++i) {
        if (i > 0)
            out += ',';
        out += FJSONs[i];
    }
    return out + "]}";
}

void TCloud_Manager::Sync() const
{
    // Cancellation is checked before the request is built. An empty list is posted as well, as
    // {"managers":[]}.
    CheckCancelled();
    THttpRequest request = NewCompanyEndPoint("POST", QStringLiteral("managers/packets"));
    SetJsonBody(request, Body());
    CheckResponse(Execute(request));
}

void TRule_Employee::Execute(const IDBConnectionPtr& connection)
{
    // Maps each address to the name of the first employee found with it. If Ann (code 001) and Ben
    // (code 002) share one, the refusal is raised at Ben's row and given Ben, Ann and the address,
    // in that order.
    QHash<QString, QString> taken;
    // By code, so the refusal names the same two people however the rows are stored.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT Name, Email FROM HR_EMP ORDER BY Code")); !ds->Eof(); ds->Next()) {
        QString address;
        for (const QString& part : ds->Field(1)->AsString().split(u',')) {
            address = MasterTrim(part.toLower());
            if (!address.isEmpty())
                break;
        }
        // Employees without an address are passed over, so they do not clash with one another.
        if (address.isEmpty())
            continue;
        const QString name = ds->Field(0)->AsString();
        const auto it = taken.constFind(address);
        if (it != taken.cend())
            RaiseResString(rc_EmployeesCannotHaveSameEmail, { name, *it, address });
        taken.insert(address, name);
    }
}

std::map<QString, TCloudEmployee> ReadCloudEmployees(const IDataSnapBroker& broker, const QStringList& codes)
{
    // Well below the engine's limit on the values of one IN list.
    constexpr qsizetype kCodesPerRead = 1000;
    std::map<QString, TCloudEmployee> employees;
    const IDBConnectionPtr connection = DataSnapReadConnection(broker);
    QStringList distinct = codes;
    // Done before the list is cut, so a code cannot be asked for in two statements. 2,500 distinct
    // codes are read as 1,000, 1,000 and 500.
    distinct.removeDuplicates();
    for (qsizetype first = 0; first < distinct.size(); first += kCodesPerRead) {
        auto select = TSQLSelectClause::New();
        // The order matters twice: text(i) below reads the fields by position, and the braces fill
        // TCloudEmployee in the order of its members. A field added or moved here must be moved in
        // both.
        for (const char* field : { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
            select->AddField(QLatin1String(field));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
        select->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), distinct.mid(first, kCodesPerRead)));
        for (const IDSPtr row = connection->Open(select); !row->Eof(); row->Next()) {
            // A null column becomes an empty text, so callers need not tell the two apart.
            auto text = [&](int i) { return row->Field(i)->IsNull() ? QString() : row->Field(i)->AsString(); };
            employees[text(0)] = { text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8) };
        }
    }
    return employees;
}
