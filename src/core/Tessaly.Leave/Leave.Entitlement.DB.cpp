#include "Leave.Entitlement.DB.h"

#include <algorithm>
#include <set>

#include "App.Clock.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DB.MemDataSet.h"
#include "Payroll.ResStr.Leave.h"
#include "Script.Scripter.h"

namespace {

// Employee lists go into IN lists of bound marks, a block at a time: the
// database takes no more than 1,500 items in one list.
constexpr int kEntitleListBlock = 1000;

QString EntitleMarks(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The list without repeats, in its order, cut into blocks.
std::vector<QStringList> EntitleBlocks(const QStringList& list)
{
    std::vector<QStringList> blocks;
    QSet<QString> seen;
    for (const QString& code : list) {
        if (seen.contains(code))
            continue;
        seen.insert(code);
        if (blocks.empty() || blocks.back().size() == kEntitleListBlock)
            blocks.emplace_back();
        blocks.back() << code;
    }
    return blocks;
}

TDateTime StartOfYear(int32_t year)
{
    return TDateTime::EncodeDate(year, 1, 1);
}

TScriptValue EntitleDateValue(TDateTime d)
{
    // The scripts test an empty date as 0.
    return d.IsNull() ? TScriptValue(0) : TScriptValue(d);
}

// The broker's connection for the run's writes: a user who reaches the
// employees' rows through his views on a server writes through them.
IDBConnectionPtr EntitleConnectionOf(const IDataSnapBrokerPtr& broker)
{
    IDBConnectionPtr c = broker ? TDataSnapConnections::Of(*broker) : nullptr;
    TESSALY_ASSERT(c != nullptr, "The broker offers no database connection for the entitlement run");
    return DataSnapWriteConnection(*broker);
}

// The broker's read connection: a user restricted to some employees reads
// his employees' rows only.
IDBConnectionPtr EntitleReadConnectionOf(const IDataSnapBrokerPtr& broker)
{
    EntitleConnectionOf(broker);
    return DataSnapReadConnection(*broker);
}

// The view of HR_EMP of the broker's user when he is restricted to some
// employees; empty when he may see every employee.
QString EntitleEmployeeView(const IDataSnapBrokerPtr& broker)
{
    const TDataSnapSessionPtr session = broker ? broker->GetSession() : nullptr;
    return session ? session->EmployeeView() : QString();
}

// A leave group's paid leave types with their scripts.
struct TEntitleLine {
    QString LeaveType;
    QString ScriptProcessor;
    QString ScriptCalcEntitle;
    QString ScriptCalcBF;
    bool IsBF = false;
};

// Every group's paid leave types, each group's in leave type order. Read
// apart from the employees and joined here: the lines are few and the same
// for every employee of a group, where the database would join and send
// them (three GUIDs each) once per employee.
QHash<QString, std::vector<TEntitleLine>> LoadLines(IDBConnection& c)
{
    QHash<QString, std::vector<TEntitleLine>> groups;
    const IDSPtr ds = c.Open(QStringLiteral("SELECT B.Code, B.LeaveType, B.GetEntitlePolicy, B.CalcEntitle, B.CalcBF, C.IsBF FROM LV_GROUP_DTL B "
                                            "INNER JOIN LV_TYPE C ON B.LeaveType = C.Code WHERE (C.IsUnpaid = 0 OR C.IsUnpaid IS NULL)"));
    for (; !ds->Eof(); ds->Next()) {
        TEntitleLine line;
        line.LeaveType = ds->Field(1)->AsString();
        line.ScriptProcessor = ds->Field(2)->AsString();
        line.ScriptCalcEntitle = ds->Field(3)->AsString();
        line.ScriptCalcBF = ds->Field(4)->AsString();
        line.IsBF = ds->Field(5)->AsInteger() == 1;
        groups[WithoutTrailingBlanks(ds->Field(0)->AsString()).toString()].push_back(std::move(line));
    }
    for (auto& lines : groups)
        std::sort(lines.begin(), lines.end(), [](const TEntitleLine& a, const TEntitleLine& b) { return QString::compare(a.LeaveType, b.LeaveType) < 0; });
    return groups;
}

void LoadBlock(IDBConnection& c, int32_t year, const QStringList* employees, const QHash<QString, std::vector<TEntitleLine>>& groups,
    std::vector<TLVEntitlement>& items, QHash<QString, size_t>& index)
{
    QString where;
    TDBParams params;
    if (employees) {
        where = QStringLiteral("A.Code IN (%1)").arg(EntitleMarks(employees->size()));
        for (const QString& code : *employees)
            params.Add(code);
    } else if (year >= TAppClock::Today().Year()) {
        where = QStringLiteral("A.IsActive = 1 AND (A.ResignDate IS NULL OR A.ResignDate >= ?)");
        params.Add(StartOfYear(year));
    } else {
        // A past year: whoever worked in it, whether he is still here or not.
        where = QStringLiteral("(A.JoinDate IS NULL OR A.JoinDate < ?) AND (A.ResignDate IS NULL OR A.ResignDate >= ?)");
        params.Add(StartOfYear(year + 1)).Add(StartOfYear(year));
    }
    struct TEmployeeRow {
        QString Code;
        QString Group;
        TDateTime JoinDate, ConfirmDate, ResignDate;
        const std::vector<TEntitleLine>* Lines;
    };
    std::vector<TEmployeeRow> found;
    const IDSPtr ds = c.Open(QStringLiteral("SELECT A.Code, A.JoinDate, A.ConfirmDate, A.ResignDate, A.LeaveGroup FROM HR_EMP A WHERE %1").arg(where), params);
    // Fields taken once per read: each follows its cursor from row to row.
    const IDSFieldPtr employee = ds->Field(0), joined = ds->Field(1), confirmed = ds->Field(2), resigned = ds->Field(3), group = ds->Field(4);
    for (; !ds->Eof(); ds->Next()) {
        const QString groupCode = WithoutTrailingBlanks(group->AsString()).toString();
        const auto lines = groups.constFind(groupCode);
        if (lines == groups.constEnd())
            continue;
        found.push_back({ employee->AsString(), groupCode, joined->AsDateTime(), confirmed->AsDateTime(), resigned->AsDateTime(), &*lines });
    }
    if (found.empty())
        return;
    // Ordered here rather than by the database, which would sort the rows
    // on disk first.
    std::sort(found.begin(), found.end(), [](const TEmployeeRow& a, const TEmployeeRow& b) { return QString::compare(a.Code, b.Code) < 0; });
    size_t records = items.size();
    for (const TEmployeeRow& row : found)
        records += row.Lines->size();
    items.reserve(records);
    for (const TEmployeeRow& row : found) {
        index.insert(row.Code, items.size());
        for (const TEntitleLine& line : *row.Lines) {
            TLVEntitlement e;
            e.Employee = row.Code;
            e.LeaveGroup = row.Group;
            e.JoinDate = row.JoinDate;
            e.ConfirmDate = row.ConfirmDate;
            e.ResignDate = row.ResignDate;
            e.LeaveType = line.LeaveType;
            e.ScriptProcessor = line.ScriptProcessor;
            e.ScriptCalcEntitle = line.ScriptCalcEntitle;
            e.ScriptCalcBF = line.ScriptCalcBF;
            e.IsBF = line.IsBF;
            items.push_back(std::move(e));
        }
    }

    QString codes;
    TDBParams codeParams;
    if (employees) {
        codes = QStringLiteral(" AND Code IN (%1)").arg(EntitleMarks(employees->size()));
        for (const QString& code : *employees)
            codeParams.Add(code);
    }
    auto withCodes = [&](TDBParams p) {
        for (const TVariant& v : codeParams.Positional())
            p.Add(v);
        return p;
    };
    // An employee's records follow one another from the first one the index
    // names.
    auto each = [&](const IDSPtr& rows, const std::function<void(TLVEntitlement&)>& set) {
        const IDSFieldPtr codeField = rows->Field(0), typeField = rows->Field(1);
        for (; !rows->Eof(); rows->Next()) {
            const QString code = codeField->AsString();
            const auto it = index.constFind(code);
            if (it == index.constEnd())
                continue;
            const QString type = typeField->AsString();
            for (size_t i = *it; i < items.size() && items[i].Employee == code; ++i)
                if (items[i].LeaveType == type) {
                    set(items[i]);
                    break;
                }
        }
    };
    // This year's and last year's rows in one read.
    {
        const IDSPtr rows = c.Open(
            QStringLiteral("SELECT Code, LeaveType, Days, BFDays, EntitleYear FROM LV_ENTITLE WHERE (EntitleYear = ? OR EntitleYear = ?)") + codes,
            withCodes({ year, year - 1 }));
        const IDSFieldPtr days = rows->Field(2), bfDays = rows->Field(3), rowYear = rows->Field(4);
        each(rows, [&](TLVEntitlement& e) {
            if (rowYear->AsInteger() == year) {
                e.Days = days->AsBcd();
                e.BFDays = bfDays->AsBcd();
            } else {
                e.LYDays = days->AsBcd();
                e.LYBFDays = bfDays->AsBcd();
            }
        });
    }
    // Leave belongs to the year it is posted in, as in every balance: a day
    // taken on 31 December and posted in January counts in January's year.
    {
        const IDSPtr rows = c.Open(QStringLiteral("SELECT Code, LeaveType, SUM(LeaveDay) FROM LV_APP WHERE PostDate >= ? AND PostDate < ?") + codes
                + QStringLiteral(" GROUP BY Code, LeaveType"),
            withCodes({ StartOfYear(year - 1), StartOfYear(year) }));
        const IDSFieldPtr taken = rows->Field(2);
        each(rows, [&](TLVEntitlement& e) {
            if (!taken->IsNull())
                e.LYTaken = taken->AsBcd();
        });
    }
}

// Serialises the runs of a year across connections: a registry row per year
// that every run changes first, inside its transaction. A second run of the
// year waits here until the first one ends; when the first one committed,
// the database refuses the second, which then says so.
void HoldEntitleYear(IDBConnection& c, int32_t year)
{
    try {
        c.Execute(QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, ?, ?, ?) MATCHING (RName)"),
            { QStringLiteral("Leave.Entitlement.Run.%1").arg(year), 1, QString::number(year), 0 });
    } catch (const EDBError& e) {
        if (e.IsLockConflict() || e.IsUniqueViolation())
            RaiseResString(rc_LeaveEntitlementInProcessByAnotherUser, { year });
        throw;
    }
}

std::vector<int64_t> QueuedKeys(IDBConnection& c, int32_t year)
{
    std::vector<int64_t> keys;
    for (IDSPtr ds = c.Open(QStringLiteral("SELECT AutoKey FROM LV_ENTITLE_CALC WHERE EntitleYear = ?"), { year }); !ds->Eof(); ds->Next())
        keys.push_back(ds->Field(0)->AsInt64());
    return keys;
}

void DeleteQueued(IDBConnection& c, const std::vector<int64_t>& keys)
{
    for (size_t from = 0; from < keys.size(); from += kEntitleListBlock) {
        const size_t n = std::min(keys.size() - from, size_t(kEntitleListBlock));
        TDBParams p;
        for (size_t i = 0; i < n; ++i)
            p.Add(keys[from + i]);
        c.Execute(QStringLiteral("DELETE FROM LV_ENTITLE_CALC WHERE AutoKey IN (%1)").arg(EntitleMarks(qsizetype(n))), p);
    }
}

// One run of a year in one transaction: hold the year, note the queue,
// load, clear what is rewritten, calculate, write, clear the queue, commit.
void RunEntitleYear(IDBConnection& c, const TLVEntitlementProcessor& p, const std::function<void()>& beforeLoad,
    const std::function<void()>& afterLoad, const std::function<void()>& afterWrite)
{
    const IDBTransactionPtr t = c.StartTransaction();
    HoldEntitleYear(c, p.Year());
    try {
        beforeLoad();
        std::vector<TLVEntitlement> items = TLVEntitlementLoader::Execute(c, p.Year(), p.Employees());
        afterLoad();
        std::vector<TLVEntitlementTran> trans;
        // Scripts are read through the run's connection, so inside its transaction.
        auto calculator = std::make_shared<TLVEntitlement_Calculator>(
            [&c](const QString& guid) { return TScriptProvider::Get(c, guid); }, p.Year(), p.CalcBF());
        auto maker = std::make_shared<TLVEntitlement_CreateTran>(p.Year(), [&trans](TLVEntitlementTran r) { trans.push_back(std::move(r)); });
        p.Process(items, { calculator, maker });
        TLVEntitlementTran_Insert::Execute(c, trans);
        afterWrite();
        t->Commit();
    } catch (const EDBError& e) {
        // Rows of the year written or held by another user since this run
        // started (an edit of the entitlement grid): refused as a whole.
        if (e.IsUniqueViolation() || e.IsLockConflict())
            RaiseResString(rc_LeaveEntitlementChangedWhileProcessing, { p.Year() });
        throw;
    }
}

} // namespace

std::vector<TLVEntitlement> TLVEntitlementLoader::Execute(IDBConnection& aConnection, int32_t aYear, const QStringList& aEmployees)
{
    std::vector<TLVEntitlement> items;
    QHash<QString, size_t> index;
    const auto groups = LoadLines(aConnection);
    if (aEmployees.isEmpty()) {
        LoadBlock(aConnection, aYear, nullptr, groups, items, index);
        return items;
    }
    // Each block's records come in code order; the blocks follow the list.
    for (const QStringList& block : EntitleBlocks(aEmployees))
        LoadBlock(aConnection, aYear, &block, groups, items, index);
    return items;
}

std::vector<TLVEntitlement> TLVEntitlementLoader::Execute(const IDataSnapBrokerPtr& aBroker, int32_t aYear, const QStringList& aEmployees)
{
    return Execute(*EntitleReadConnectionOf(aBroker), aYear, aEmployees);
}

std::vector<TLVEntitlementGap> TLVEntitlementGaps::Find(IDBConnection& aConnection, int32_t aYear, const QStringList& aEmployees)
{
    // The entitled types of each group whose line lacks a script.
    QHash<QString, QStringList> unscripted;
    QSet<QString> entitledGroups;
    for (IDSPtr ds = aConnection.Open(QStringLiteral("SELECT B.Code, B.LeaveType, B.GetEntitlePolicy, B.CalcEntitle FROM LV_GROUP_DTL B "
                                                     "INNER JOIN LV_TYPE C ON B.LeaveType = C.Code WHERE C.IsEntitle = 1 "
                                                     "AND (C.IsUnpaid = 0 OR C.IsUnpaid IS NULL) ORDER BY B.Code, B.LeaveType"));
         !ds->Eof(); ds->Next()) {
        const QString group = WithoutTrailingBlanks(ds->Field(0)->AsString()).toString();
        entitledGroups.insert(group);
        if (ds->Field(2)->AsString().trimmed().isEmpty() || ds->Field(3)->AsString().trimmed().isEmpty())
            unscripted[group] << ds->Field(1)->AsString().trimmed();
    }
    struct TFound {
        bool Active;
        QString Group;
    };
    QHash<QString, TFound> found;
    for (const QStringList& block : EntitleBlocks(aEmployees)) {
        TDBParams params;
        for (const QString& code : block)
            params.Add(code);
        const IDSPtr ds = aConnection.Open(QStringLiteral("SELECT A.Code, A.IsActive, A.ResignDate, A.LeaveGroup, "
                                                          "(SELECT COUNT(*) FROM LV_GROUP G WHERE G.Code = A.LeaveGroup) FROM HR_EMP A "
                                                          "WHERE A.Code IN (%1)")
                                               .arg(EntitleMarks(block.size())),
            params);
        const TDateTime start = StartOfYear(aYear);
        for (; !ds->Eof(); ds->Next()) {
            const QString code = ds->Field(0)->AsString();
            const bool resigned = !ds->Field(2)->IsNull() && ds->Field(2)->AsDateTime() < start;
            const QString group = WithoutTrailingBlanks(ds->Field(3)->AsString()).toString();
            found.insert(code, { ds->Field(1)->AsInteger() == 1 && !resigned, ds->Field(4)->AsInteger() > 0 ? group : QString() });
        }
    }
    std::vector<TLVEntitlementGap> gaps;
    QSet<QString> seen;
    for (const QString& code : aEmployees) {
        if (seen.contains(code))
            continue;
        seen.insert(code);
        const auto it = found.constFind(code);
        if (it == found.constEnd() || !it->Active) {
            gaps.push_back({ code, TLVEntitlementGap::NotActive, {}, {} });
        } else if (it->Group.isEmpty() || !entitledGroups.contains(it->Group)) {
            gaps.push_back({ code, TLVEntitlementGap::NoLeaveGroup, it->Group, {} });
        } else if (const auto types = unscripted.constFind(it->Group); types != unscripted.constEnd()) {
            gaps.push_back({ code, TLVEntitlementGap::NoScript, it->Group, *types });
        }
    }
    return gaps;
}

std::vector<TLVEntitlementGap> TLVEntitlementGaps::Find(const IDataSnapBrokerPtr& aBroker, int32_t aYear, const QStringList& aEmployees)
{
    return Find(*EntitleReadConnectionOf(aBroker), aYear, aEmployees);
}

TLVEntitlement_Calculator::TLVEntitlement_Calculator(TLVScriptSourceFunc aSource, int32_t aYear, bool aCalcBF)
    : FSource(std::move(aSource))
    , FYear(aYear)
    , FCalcBF(aCalcBF)
{
}

TLVEntitlement_Calculator::TLVEntitlement_Calculator(const IDBConnectionPtr& aConnection, int32_t aYear, bool aCalcBF)
    : TLVEntitlement_Calculator([aConnection](const QString& guid) { return TScriptProvider::Get(*aConnection, guid); }, aYear, aCalcBF)
{
    TESSALY_ASSERT(aConnection != nullptr, "The entitlement calculator needs a database connection");
}

TLVEntitlement_Calculator::TLVEntitlement_Calculator(const IDataSnapBrokerPtr& aBroker, int32_t aYear, bool aCalcBF)
    : TLVEntitlement_Calculator(EntitleConnectionOf(aBroker), aYear, aCalcBF)
{
}

TLVEntitlement_Calculator::~TLVEntitlement_Calculator() = default;

const TScriptSource& TLVEntitlement_Calculator::Source(const TLVEntitlement& item, const QString& guid, const TResStr& purpose)
{
    auto it = FSources.find(guid);
    if (it == FSources.end()) {
        try {
            it = FSources.insert(guid, FSource(guid));
        } catch (const EScriptNotFound&) {
            RaiseResString(rc_LeaveGroupLineNamesAMissingScript, { item.LeaveGroup, item.LeaveType, LoadResString(purpose) });
        }
    }
    return *it;
}

TScripter& TLVEntitlement_Calculator::Scripter(const QString& key)
{
    std::unique_ptr<TScripter>& s = FScripters[key];
    if (!s)
        s = std::make_unique<TScripter>();
    return *s;
}

void TLVEntitlement_Calculator::Visit(TLVEntitlement& item)
{
    item.CalcDays = item.Days;
    const QString policy = item.ScriptProcessor.trimmed();
    const QString processor = item.ScriptCalcEntitle.trimmed();
    if (!policy.isEmpty() && !processor.isEmpty()) {
        // One scripter per pair: the policy is compiled into the processor
        // as its unit, so each pair is compiled once and run for every record.
        TScripter& s = Scripter(QStringLiteral("E:") + processor + u'|' + policy);
        if (s.Script().isEmpty()) {
            const TScriptSource& main = Source(item, processor, rc_LeaveScriptPurposeEntitlement);
            const TScriptSource& unit = Source(item, policy, rc_LeaveScriptPurposePolicy);
            s.AddUnit(QStringLiteral("EntitlePolicy"), unit.Text);
            s.SetScript(main.Text, QStringLiteral("%1, %2").arg(unit.Name, main.Name));
        }
        s.SetVariable(QStringLiteral("lYear"), int(FYear));
        s.SetVariable(QStringLiteral("lJoinDate"), EntitleDateValue(item.JoinDate));
        s.SetVariable(QStringLiteral("lConfirmDate"), EntitleDateValue(item.ConfirmDate));
        s.SetVariable(QStringLiteral("lResignDate"), EntitleDateValue(item.ResignDate));
        s.SetVariable(QStringLiteral("EntitleDays"), 0);
        s.Run();
        item.CalcDays = s.Variable(QStringLiteral("EntitleDays")).AsBcd(8, TRoundingMode::HalfEven);
    }

    item.CalcBFDays = item.BFDays;
    const QString bf = item.ScriptCalcBF.trimmed();
    if (FCalcBF && item.IsBF && !bf.isEmpty()) {
        TScripter& s = Scripter(QStringLiteral("B:") + bf);
        if (s.Script().isEmpty()) {
            const TScriptSource& source = Source(item, bf, rc_LeaveScriptPurposeCarryForward);
            s.SetScript(source.Text, source.Name);
        }
        s.SetVariable(QStringLiteral("Entitle"), TScriptValue::FromBcd(item.LYDays));
        s.SetVariable(QStringLiteral("LeaveBalance"), TScriptValue::FromBcd(item.LYBalance()));
        s.SetVariable(QStringLiteral("Amount"), 0);
        s.Run();
        item.CalcBFDays = s.Variable(QStringLiteral("Amount")).AsBcd(8, TRoundingMode::HalfEven);
    }
}

TLVEntitlement_CreateTran::TLVEntitlement_CreateTran(int32_t aYear, std::function<void(TLVEntitlementTran)> aAdd)
    : FYear(aYear)
    , FAdd(std::move(aAdd))
{
}

void TLVEntitlement_CreateTran::Visit(TLVEntitlement& item)
{
    if (item.CalcDays.IsZero() && item.CalcBFDays.IsZero())
        return;
    FAdd(TLVEntitlementTran::New(FYear, item.Employee, item.LeaveType, item.CalcDays, item.CalcBFDays));
}

void TLVEntitlementTran_Insert::Execute(IDBConnection& aConnection, std::vector<TLVEntitlementTran>& aTrans)
{
    if (aTrans.empty())
        return;
    const int count = int(aTrans.size());
    const int64_t first = aConnection.Reserve(QStringLiteral("LV_ENTITLE"), count);
    const int64_t last = first + count - 1;
    // One prepared statement for every row. (Several rows per statement were
    // tried: the engine's work per row is what costs, not the statement.)
    const IDBStatementPtr insert = aConnection.Prepare(
        QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, Days, BFDays, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0)"));
    for (int i = 0; i < count; ++i) {
        TLVEntitlementTran& t = aTrans[size_t(i)];
        t.TransNo = first + i;
        TESSALY_ASSERT(t.TransNo <= last, "The block of entitlement keys is shorter than the rows");
        insert->Execute({ t.TransNo, int(t.EntitleYear), t.Employee, t.LeaveType, t.Days, t.BFDays });
    }
}

namespace {

// A whole year's run on the connection, the rows of the employees the view
// holds replaced (every employee's without one).
void ProcessEntitleYear(IDBConnection& c, const TLVEntitlementProcessor& p, const QString& employeeView, const std::function<void()>& written)
{
    const int32_t year = p.Year();
    std::vector<int64_t> queued;
    RunEntitleYear(
        c, p,
        // Read before the employees are: an entry queued after this was
        // perhaps not seen by the load, so it stays for the next recalculation.
        [&] { queued = QueuedKeys(c, year); },
        [&] { TLVEntitlementProcessor_DB::DeleteYear(c, year, employeeView); },
        [&] {
            DeleteQueued(c, queued);
            if (written)
                written();
        });
}

} // namespace

void TLVEntitlementProcessor_DB::Process(IDBConnection& aConnection, const TLVEntitlementProcessor& aProcessor, const std::function<void()>& aWritten)
{
    ProcessEntitleYear(aConnection, aProcessor, QString(), aWritten);
}

void TLVEntitlementProcessor_DB::Process(const IDataSnapBrokerPtr& aBroker, const TLVEntitlementProcessor& aProcessor, const std::function<void()>& aWritten)
{
    // The read connection loads the user's employees and the queue entries
    // of theirs; the delete keeps to them in its own words.
    ProcessEntitleYear(*EntitleReadConnectionOf(aBroker), aProcessor, EntitleEmployeeView(aBroker), aWritten);
}

void TLVEntitlementProcessor_DB::DeleteYear(IDBConnection& aConnection, int32_t aYear, const QString& aEmployeeView)
{
    if (aEmployeeView.isEmpty())
        aConnection.Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ?"), { aYear });
    else
        aConnection.Execute(
            QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ? AND Code IN (SELECT V.Code FROM %1 V)").arg(CheckSQLIdentifier(aEmployeeView)), { aYear });
}

bool TLVEntitlementProcessor_DB::Processed(const IDataSnapBrokerPtr& aBroker, int32_t aYear)
{
    return !EntitleReadConnectionOf(aBroker)
                ->Open(QStringLiteral("SELECT FIRST 1 1 FROM LV_ENTITLE WHERE EntitleYear = ? ORDER BY EntitleYear, Code, LeaveType"), { TVariant(aYear) })
                ->Eof();
}

void TLVEntitlementProcessor_DB::Recalculate(IDBConnection& aConnection)
{
    std::set<int32_t> processed;
    for (IDSPtr ds = aConnection.Open(QStringLiteral("SELECT DISTINCT EntitleYear FROM LV_ENTITLE")); !ds->Eof(); ds->Next())
        processed.insert(ds->Field(0)->AsInteger());

    struct TQueuedYear {
        QStringList Employees;
        QSet<QString> Seen;
        std::vector<int64_t> Keys;
    };
    std::map<int32_t, TQueuedYear> queue; // oldest year first
    for (IDSPtr ds = aConnection.Open(QStringLiteral("SELECT AutoKey, Employee, EntitleYear FROM LV_ENTITLE_CALC ORDER BY EntitleYear, AutoKey"));
         !ds->Eof(); ds->Next()) {
        TQueuedYear& y = queue[ds->Field(2)->AsInteger()];
        y.Keys.push_back(ds->Field(0)->AsInt64());
        const QString employee = ds->Field(1)->AsString();
        if (!y.Seen.contains(employee)) {
            y.Seen.insert(employee);
            y.Employees << employee;
        }
    }

    for (const auto& [year, queued] : queue) {
        if (!processed.count(year)) {
            Process(aConnection, TLVEntitlementProcessor(year, {}, true));
            continue;
        }
        // Carried-forward days as stored: they may have been entered by hand.
        const TLVEntitlementProcessor p(year, queued.Employees, false);
        RunEntitleYear(
            aConnection, p, [] {},
            [&] {
                for (const QStringList& block : EntitleBlocks(queued.Employees)) {
                    TDBParams params { year };
                    for (const QString& code : block)
                        params.Add(code);
                    aConnection.Execute(
                        QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ? AND Code IN (%1)").arg(EntitleMarks(block.size())), params);
                }
            },
            [&] { DeleteQueued(aConnection, queued.Keys); });
    }
}

void TLVEntitlementProcessor_DB::Recalculate(const IDataSnapBrokerPtr& aBroker)
{
    Recalculate(*EntitleConnectionOf(aBroker));
}
