/*
 * Runs data processors from parameter declaration to published datasets. Execute empties the
 * former results and hands over to DoExecute, which for a database processor narrows the employee
 * list, prepares work tables, opens a read snapshot and then processes. Runs on one connection
 * share an entry in a process-wide map, so a nested run reads in its caller's snapshot and the
 * work tables stay until the outermost run ends. Key tables carry lists of codes into SQL, where a
 * join to them filters a select. The remaining helpers copy tables, parameters, the company
 * profile and the country list into memory datasets that are published by name.
 */
#include "DP.Base.h"

#include <QtCore/QSet>

#include "App.ResStr.h"
#include "Country.Catalog.h"
#include "DB.FieldDefs.h"
#include "DP.Catalog.h"
#include "Options.h"

#include <map>
#include <mutex>

// --- TDataProcessor -----------------------------------------------------------------

void TDataProcessor::AfterConstruction()
{
    // A second call does nothing; declaring the parameters again would raise EDuplicateKey in
    // TDataProcessorParams::Add.
    if (FConstructed)
        return;
    FConstructed = true;
    CreateParams(FParams);
}

void TDataProcessor::CreateParams(TDataProcessorParams&) {}

void TDataProcessor::Cleanup() { FItems = TDataItems(); }

void TDataProcessor::DoExecute(const IDataProcessorBrokerPtr&) {}

void TDataProcessor::Execute(const IDataProcessorBrokerPtr& broker)
{
    // Without AfterConstruction no parameter is declared, so a processor built directly with
    // make_shared must not get as far as a run.
    TESSALY_ASSERT(FConstructed, "A data processor is made through Create or a catalog");
    if (!broker)
        throw EDataProcessorError(QStringLiteral("A data processor runs with a broker"));
    // The former run's items go before the new run starts, so a run that fails cannot leave them
    // to be read as its own.
    Cleanup();
    DoExecute(broker);
}

int TDataProcessor::GetGroupLevel() { return TCalcGroupLevel::ForSummary(FParams); }

void TDataProcessor::AddProperty(const IInterfacePtr& property)
{
    if (!property)
        return;
    // A package controller is handed to SetPackageController and then also kept in FProperties
    // like any other property.
    if (auto c = Supports<IPackageController>(property))
        SetPackageController(c);
    FProperties.push_back(property);
}

// --- Data sources and links -------------------------------------------------------------

namespace {
class TDataSource : public TInterfacedObject, public virtual IDataSource {
public:
    explicit TDataSource(IDSPtr dataset) : FDataSet(std::move(dataset)) {}
    IDSPtr DataSet() const override { return FDataSet; }

private:
    IDSPtr FDataSet;
};
} // namespace

IDataSourcePtr TDataSourceFactory::New(const IDSPtr& dataset)
{
    TESSALY_ASSERT(dataset, "A data source needs a dataset");
    return std::make_shared<TDataSource>(dataset);
}

void LinkDetail(const IMemDataSetPtr& detail, const IDataSourcePtr& master, const QString& masterFields, const QString& detailFields)
{
    TESSALY_ASSERT(detail && master, "A link needs a detail and a master");
    // The link is made to the dataset behind the source, not to the IDataSource object itself.
    detail->SetMasterLink(master->DataSet(), masterFields, detailFields);
}

// --- TDBDataProcessor -----------------------------------------------------------------

TDBDataProcessor::~TDBDataProcessor()
{
    // An exception that left a destructor would end the program, so a failing release is swallowed
    // here.
    try {
        FTempTable.ReleaseAll();
    } catch (...) {
        // The next run on the connection empties what it takes.
    }
}

// Execute calls this before each run, so the work tables of this processor's former run go back
// before new ones are taken.
void TDBDataProcessor::Cleanup()
{
    TDataProcessor::Cleanup();
    FTempTable.ReleaseAll();
}

namespace {
// The runs on one connection: a processor run inside another's (a nested
// processor) shares the caller's snapshot, and the work tables of every run
// go back when the outermost run ends (its caller may read a nested run's
// tables until then).
struct TReadSnapshot {
    // The map is keyed by address, and a new connection can get the address of a destroyed one.
    // The weak pointer tells the two apart without keeping the connection alive.
    std::weak_ptr<IDBConnection> Connection;
    // Null until a run on the connection has passed its WriteSteps; a null here makes a further
    // run open the snapshot itself.
    IDBTransactionPtr Transaction;
    // How many runs are open on the connection: 1 in an outermost run, 2 in a run inside it. The
    // entry goes when it falls to 0.
    int Depth = 0;
    std::vector<TTempTable> Tables;
};

std::mutex& SnapshotLock()
{
    static std::mutex m;
    return m;
}

std::map<const IDBConnection*, TReadSnapshot>& Snapshots()
{
    static std::map<const IDBConnection*, TReadSnapshot> snapshots;
    return snapshots;
}

// The pointer is used after the lock is released. A std::map keeps its elements in place when
// others come and go, so it stays valid until this connection's own entry is erased by the
// outermost LeaveRun.
TReadSnapshot* SnapshotOf(const IDBConnectionPtr& c)
{
    std::lock_guard lock(SnapshotLock());
    const auto it = Snapshots().find(c.get());
    return it != Snapshots().end() && it->second.Connection.lock() == c ? &it->second : nullptr;
}

void EnterRun(const IDBConnectionPtr& c, const TTempTable& tables)
{
    std::lock_guard lock(SnapshotLock());
    // Entries of dead connections go first; otherwise the lookup below could pick up the depth and
    // transaction of an earlier connection at the same address.
    std::erase_if(Snapshots(), [](const auto& e) { return e.second.Connection.expired(); });
    TReadSnapshot& s = Snapshots()[c.get()];
    s.Connection = c;
    ++s.Depth;
    s.Tables.push_back(tables);
}

// Ends a run: the outermost run commits the snapshot (or, failing, rolls it
// back by releasing it) and hands back every run's work tables.
void LeaveRun(const IDBConnectionPtr& c, bool commit)
{
    // Both are moved out of the map under the lock and dealt with after it, so no database call
    // runs while the mutex is held.
    IDBTransactionPtr last;
    std::vector<TTempTable> tables;
    {
        std::lock_guard lock(SnapshotLock());
        const auto it = Snapshots().find(c.get());
        // An inner run only lowers the depth, whatever its commit flag: from 2 to 1 the
        // transaction and the tables stay for the caller. From 1 to 0 the code goes on and removes
        // the entry.
        if (it == Snapshots().end() || --it->second.Depth > 0)
            return;
        last = std::move(it->second.Transaction);
        tables = std::move(it->second.Tables);
        Snapshots().erase(it);
    }
    if (last && commit && last->IsActive())
        last->Commit();
    last.reset();
    for (TTempTable& t : tables)
        t.ReleaseAll();
}
} // namespace

// Commits the current snapshot and starts another, so later reads see what was committed in
// between. Outside a run it does nothing. Called from a nested run it replaces the caller's
// snapshot too, since both use the same entry.
void TDBDataProcessor::RenewSnapshot(const IDBConnectionPtr& connection)
{
    TReadSnapshot* s = SnapshotOf(connection);
    if (!s || s->Depth == 0)
        return;
    if (s->Transaction && s->Transaction->IsActive())
        s->Transaction->Commit();
    s->Transaction = connection->StartSnapshot();
}

void TDBDataProcessor::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    // The hooks run in a fixed order: DefineTables and WriteSteps before the snapshot,
    // BeforeProcess and Process within it.
    const IDBConnectionPtr connection = broker->GetConnection();
    if (!connection)
        throw EDataProcessorError(QStringLiteral("A data processor runs on a connection"));
    FConnection = connection;
    const TReadSnapshot* caller = SnapshotOf(connection);
    // What counts is an open snapshot, not merely an open run. A processor run from its caller's
    // WriteSteps finds no transaction yet and opens one; the caller then renews it when its own
    // WriteSteps is done.
    const bool nested = caller && caller->Transaction;
    // This comes before EnterRun, so a refusal leaves no entry to undo, and before the hooks, so
    // they read the narrowed list.
    RestrictEmployees(broker, connection);
    EnterRun(connection, FTempTable);
    try {
        DefineTables(broker, connection);
        // A snapshot shows the data as committed when it started, so steps that write come before
        // it for Process to see their result.
        WriteSteps(broker, connection);
        // A nested run reads in its caller's snapshot.
        if (!nested)
            RenewSnapshot(connection);
        BeforeProcess(broker, connection);
        Process(broker, connection);
        // Publishing a name again replaces its dataset, so this "Profile" wins over one that
        // Process added.
        PublishStandardItems(connection);
    } catch (...) {
        // The entry must be left on failure as well; otherwise the depth would never return to 0
        // and the connection would keep the snapshot and the work tables.
        LeaveRun(connection, false);
        throw;
    }
    LeaveRun(connection, true);
}

// Rewrites the processor's employee parameter to the codes that are both asked for and in the
// user's view. The parameter stays rewritten after the run, so a second Execute starts from the
// narrowed list.
void TDBDataProcessor::RestrictEmployees(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    const QString view = broker->GetEmployeeView();
    const QString list = EmployeeListParam();
    // No view means the user may see everyone; a processor that names no list parameter, or has
    // not declared it, is left as it is.
    if (view.isEmpty() || list.isEmpty() || !GetParams().Contains(list))
        return;
    QStringList mine;
    // Codes are trimmed because AsCodes cuts the blanks of the asked ones, and the comparison
    // below is exact.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT Code FROM %1 ORDER BY Code").arg(CheckSQLIdentifier(view))); !ds->Eof(); ds->Next())
        mine << ds->Field(0)->AsString().trimmed();
    const QStringList asked = GetParams().AsCodes(list);
    QStringList kept;
    // An empty list asks for everyone, which for this user means everyone in the view. With E1 and
    // E2 in the view, an empty list becomes E1, E2, while a list of E9, E2 becomes E2: a code
    // outside the view is dropped silently as long as another one remains.
    if (asked.isEmpty()) {
        kept = mine;
    } else {
        const QSet<QString> his(mine.begin(), mine.end());
        for (const QString& code : asked)
            if (his.contains(code))
                kept << code;
    }
    // An empty result must not be stored, because an empty list would again mean everyone. The two
    // messages tell a user with no employees from one who asked only for others.
    if (kept.isEmpty()) {
        if (asked.isEmpty())
            RaiseResString(rc_ReportNoEmployeeOfYours, {});
        RaiseResString(rc_ReportEmployeesNotYours, { asked.join(QStringLiteral(", ")) });
    }
    const IValueListPtr codes = TValueList::New();
    for (const QString& code : kept)
        codes->Add(TValueString::New(code));
    GetParams().Set(list, codes);
    // The flag is cleared so that it does not contradict the explicit list just set.
    if (GetParams().Contains(QStringLiteral("AllEmployee")))
        GetParams().Set(QStringLiteral("AllEmployee"), TValueBoolean::New(false));
}

// Deletes from a table already filled the rows whose column holds no code of the user's view;
// without a view all rows stay.
void TDBDataProcessor::KeepEmployeesOfUser(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection, const QString& table,
    const QString& column)
{
    const QString view = broker->GetEmployeeView();
    if (view.isEmpty())
        return;
    // Names of tables and columns cannot be bound as statement values, so each is checked before
    // it goes into the text.
    connection->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN (SELECT Code FROM %3)")
                            .arg(CheckSQLIdentifier(table), CheckSQLIdentifier(column), CheckSQLIdentifier(view)));
}

// The four hooks do nothing by default; a derived processor overrides those it needs.
void TDBDataProcessor::DefineTables(const IDataProcessorBrokerPtr&, const IDBConnectionPtr&) {}
void TDBDataProcessor::WriteSteps(const IDataProcessorBrokerPtr&, const IDBConnectionPtr&) {}
void TDBDataProcessor::BeforeProcess(const IDataProcessorBrokerPtr&, const IDBConnectionPtr&) {}
void TDBDataProcessor::Process(const IDataProcessorBrokerPtr&, const IDBConnectionPtr&) {}

void TDBDataProcessor::PublishStandardItems(const IDBConnectionPtr& connection)
{
    GetDataItems().Add(QStringLiteral("Profile"), TDataProcessorProfile::New(connection));
}

void TDataProcessor::PublishParams()
{
    // The dataset holds the values as they stand at this call, a narrowed employee list included;
    // a parameter set later does not change it.
    TDataProcessorParamsToMemDS toDS(TMemDataSet::New(QStringLiteral("Parameter")));
    GetParams().Accept(toDS);
    GetDataItems().Add(QStringLiteral("Parameter"), toDS.Finish());
}

// Raises EDataProcessorError when no "Main" has been published, so it is called after a run.
IDataSourcePtr TDBDataProcessor::GetMainDataSource() { return TDataSourceFactory::New(GetDataItems().Get(QStringLiteral("Main"))); }

IDataProcessorPtr TDBDataProcessor::NewDataProcessor(const QString& key)
{
    if (auto p = TDataProcessorFactoryCatalog::New(key, QString()))
        return p;
    throw EDataProcessorError(QStringLiteral("Data processor %1 is not registered").arg(key));
}

// Makes a processor only to ask for its reach, without running it. Unlike NewDataProcessor, it
// answers an unregistered key with an empty reach instead of an error.
TDBReach TDBDataProcessor::ReachOf(const QString& key)
{
    const IDataProcessorPtr p = TDataProcessorFactoryCatalog::New(key, QString());
    return p ? p->Reach() : TDBReach();
}

namespace {
TFieldDef ColumnDefOf(const IDBConnectionPtr& connection, const QString& table, const QString& column)
{
    // Names are compared without regard to case, and the definition is returned by value, since
    // the list it comes from lasts only for the loop.
    for (const auto& d : connection->GetFieldDefs(table))
        if (d.Name.compare(column, Qt::CaseInsensitive) == 0)
            return d;
    throw EDataProcessorError(QStringLiteral("Table %1 has no column %2").arg(table, column));
}
} // namespace

int TDBDataProcessor::ColumnSize(const IDBConnectionPtr& connection, const QString& table, const QString& column)
{
    return ColumnDefOf(connection, table, column).Size;
}

QString TDBDataProcessor::NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const IValuePtr& list)
{
    // A local parameter set is used just for AsCodes, which trims the codes and drops empty ones
    // and repeats. A null list counts as an empty one and gives an empty key table.
    TDataProcessorParams p;
    p.Add(QStringLiteral("List"), list ? list : IValuePtr(TValueList::New()));
    return NewKeyTable(connection, sourceTable, p.AsCodes(QStringLiteral("List")));
}

QString TDBDataProcessor::NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const QStringList& codes)
{
    // PT_PROCESS, in any case, is keyed by PRKey; every other table given here is taken to be
    // keyed by Code.
    const QString key = sourceTable.compare(QStringLiteral("PT_PROCESS"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PRKey") : QStringLiteral("Code");
    return NewKeyTable(connection, sourceTable, key, codes);
}

// Takes a work table of the kind declared for the key column, fills it with the codes and returns
// its name. With no codes the table is empty, and a join to it selects no rows.
QString TDBDataProcessor::NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const QString& keyColumn, const QStringList& codes)
{
    const QString& key = CheckSQLIdentifier(keyColumn);
    const TFieldDef def = ColumnDefOf(connection, sourceTable, key);
    const TWorkTableKind* kind = TWorkTableList::Keys(key);
    TESSALY_ASSERT(kind, "The key tables of a column are of a declared kind");
    const QString table = FTempTable.Take(connection, *kind);
    // Source keys of the three integer types are all held as BigInt, so one kind of key table
    // serves each of them.
    const bool number = def.DataType == TFieldType::BigInt || def.DataType == TFieldType::Integer || def.DataType == TFieldType::SmallInt;
    const TFieldDef held = ColumnDefOf(connection, table, key);
    // A text key must fit whole: for a source column of size 12 the held column needs 12 or more,
    // as a narrower one could not take every code.
    TESSALY_ASSERT(number ? held.DataType == TFieldType::BigInt : held.DataType == TFieldType::String && held.Size >= def.Size,
        "A key table holds its source's keys");

    // Each code once, in the order given (removeDuplicates hashes: a batch
    // of thousands of codes is not compared with every code before it).
    QStringList unique;
    // Trimming comes before the removal of repeats, so " A1", "A1" and a blank code end as the
    // single row A1. A repeated key would repeat the joined rows.
    for (const auto& c : codes)
        if (const QString code = c.trimmed(); !code.isEmpty())
            unique << code;
    unique.removeDuplicates();
    if (!unique.isEmpty()) {
        // All codes go in within one transaction: a text that is not a number throws before the
        // commit, so no part of the list is kept.
        const IDBTransactionPtr t = connection->StartTransaction();
        const IDBStatementPtr insert = connection->Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, key));
        for (const auto& c : unique) {
            if (number) {
                bool ok = false;
                const qlonglong n = c.toLongLong(&ok);
                if (!ok)
                    throw EDataProcessorError(QStringLiteral("%1 is not a key of %2").arg(c, sourceTable));
                insert->Execute({ TVariant(int64_t(n)) });
            } else {
                insert->Execute({ TVariant(c) });
            }
        }
        t->Commit();
    }
    return table;
}

// Checks a work table name that arrives as parameter text before it is used in SQL. An empty name
// passes through and means no table; any other must be a plain identifier issued on this
// connection.
QString TDBDataProcessor::TempTableParam(const IDBConnectionPtr& connection, const QString& name) const
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return t;
    if (!IsSQLIdentifier(t) || !TTempTable::IsIssued(connection, t))
        throw EDataProcessorError(QStringLiteral("Table %1 is not a work table of a run on this connection").arg(t));
    return t;
}

// Turns a list typed by a caller into the dataset's own field names. With fields Code and Name, "
// code;NAME;" gives "Code;Name". A part must be a field name and nothing else, so an added sort
// direction is refused as unknown.
QString TDBDataProcessor::CheckedFieldList(const IDS& dataset, const QString& fields, const QString& parameter)
{
    const QStringList known = dataset.FieldNames();
    QStringList checked;
    for (const auto& raw : fields.split(u';', Qt::SkipEmptyParts)) {
        const QString f = raw.trimmed();
        if (f.isEmpty())
            continue;
        const auto it = std::find_if(known.begin(), known.end(), [&](const QString& k) { return k.compare(f, Qt::CaseInsensitive) == 0; });
        if (it == known.end())
            throw EDataProcessorError(QStringLiteral("Unknown field %1 in %2").arg(f, parameter));
        checked << *it;
    }
    return checked.join(u';');
}

// --- TDP_Table -----------------------------------------------------------------------

TDBReach TDP_Table::Reach() const
{
    // The table name alone decides the reach, so a derived processor only has to name its table.
    return TDBReach().Reads({ GetTableName() });
}

void TDP_Table::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // An empty list, the default, means the whole table.
    params.Add(QStringLiteral("Code"), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New());
}

void TDP_Table::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Code"));
    // No codes leaves the key table name empty, which switches the filter off. An empty key table
    // would do the opposite and select nothing.
    const QString keys = codes.isEmpty() ? QString() : NewKeyTable(connection, GetTableName(), codes);
    const IMemDataSetPtr main = TTableToMemDS::New(connection, GetTableName(), keys, KeyField());
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // Without a sort order the rows keep the order of the select, which is by key where the table
    // has the key column.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
}

// --- TVisitor_SQLClause_Filter -------------------------------------------------------------

TVisitor_SQLClause_Filter::TVisitor_SQLClause_Filter(const QString& keyTableWithAlias, QString column, QString keyColumn)
    : FColumn(std::move(column))
    , FKeyColumn(std::move(keyColumn))
{
    // The text is the table and its alias parted by blanks: "T1 K" gives table T1 and alias K. A
    // missing alias or a third word is refused.
    const QStringList parts = keyTableWithAlias.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        throw ESQLError(QStringLiteral("A key table is given with its alias: %1").arg(keyTableWithAlias));
    FTable = CheckSQLIdentifier(parts[0]);
    FAlias = CheckSQLIdentifier(parts[1]);
    // FColumn is not checked here because it comes qualified, as "A.Code", which is no plain
    // identifier; the code that builds it checks the column part.
    CheckSQLIdentifier(FKeyColumn);
}

void TVisitor_SQLClause_Filter::VisitSQLClause(const ISQLClausePtr& clause)
{
    const auto select = Supports<ISQLSelectClause>(clause);
    if (!select || select->FromCount() == 0)
        throw ESQLError(QStringLiteral("A key-table filter applies to a select with a relation"));
    // Replaces the first relation by its join to the key table: "T A" becomes "T A" joined to "T1
    // K" on A.Code = K.Code. Further relations of the select stay as they are, and rows without a
    // matching key drop out.
    select->SetFrom(0,
        std::make_shared<TSQLInnerJoinClause>(select->GetFrom(0), std::make_shared<TSQLTableClause>(QStringLiteral("%s ") + FAlias, QStringList { FTable }),
            std::make_shared<TSQLEqualsPredicate>(FColumn, FAlias + u'.' + FKeyColumn)));
}

// --- TDataProcessorParamsToMemDS -----------------------------------------------------------

void TDataProcessorParamsToMemDS::VisitParam(const QString& name, const IValuePtr& value)
{
    // Values are only gathered here, since Finish must declare every field before it can write the
    // row. A list becomes one text, such as "E1,E2".
    if (auto list = Supports<IValueList>(value))
        FValues.emplace_back(name, TVariant(list->AsStrings().join(u',')));
    else
        FValues.emplace_back(name, value->AsVariant());
}

// Builds a dataset of one row with a field for each parameter visited, typed by the kind of its
// value.
IMemDataSetPtr TDataProcessorParamsToMemDS::Finish()
{
    for (const auto& [name, v] : FValues) {
        TFieldDef d;
        d.Name = name;
        switch (v.GetKind()) {
        case TVariant::Kind::Boolean: d.DataType = TFieldType::Boolean; break;
        case TVariant::Kind::Integer: d.DataType = TFieldType::Integer; break;
        case TVariant::Kind::Int64: d.DataType = TFieldType::BigInt; break;
        case TVariant::Kind::Currency:
            d.DataType = TFieldType::Decimal;
            d.Precision = 18;
            d.Scale = 4;
            break;
        case TVariant::Kind::DateTime: d.DataType = TFieldType::Date; break;
        default:
            d.DataType = TFieldType::String;
            // The width is that of the value itself, but at least 1, so an empty text still gets a
            // usable field.
            d.Size = std::max(1, int(v.AsString().size()));
            break;
        }
        FDataSet->AddField(d);
    }
    FDataSet->Append();
    for (const auto& [name, v] : FValues) {
        const auto k = v.GetKind();
        // Any other kind was declared as a text field above, so its value is stored as text to
        // match. A dataset parameter, which reads as null, goes this way.
        const bool plain = k == TVariant::Kind::Boolean || k == TVariant::Kind::Integer || k == TVariant::Kind::Int64 || k == TVariant::Kind::Currency
            || k == TVariant::Kind::DateTime || k == TVariant::Kind::String;
        FDataSet->SetValue(name, plain ? v : TVariant(v.AsString()));
    }
    FDataSet->Post();
    FDataSet->First();
    return FDataSet;
}

// --- TTableToMemDS -----------------------------------------------------------------------

IMemDataSetPtr TTableToMemDS::New(const IDBConnectionPtr& connection, const QString& table, const QString& keyTable, const QString& keyField)
{
    // Copies the table with all its columns, since nothing is left out.
    return Without(connection, table, {}, keyTable, keyField);
}

IMemDataSetPtr TTableToMemDS::Without(const IDBConnectionPtr& connection, const QString& table, const QStringList& leftOut, const QString& keyTable,
    const QString& keyField)
{
    CheckSQLIdentifier(table);
    const TFieldDefs defs = connection->GetFieldDefs(table);
    // An empty list of field definitions is taken as the sign that the table is absent.
    if (defs.empty())
        throw EDataProcessorError(QStringLiteral("Table %1 does not exist").arg(table));
    // The key column is needed only for filtering. A table without it can still be copied whole,
    // but then its rows come in no set order.
    const bool hasKey = std::any_of(defs.begin(), defs.end(), [&](const TFieldDef& d) { return d.Name.compare(keyField, Qt::CaseInsensitive) == 0; });
    const auto select = TSQLSelectClause::New();
    // Fields are taken from alias A alone, so the key table's column never appears in the result.
    if (leftOut.isEmpty())
        select->AddField(QStringLiteral("A.*"));
    else
        for (const TFieldDef& d : defs)
            if (!leftOut.contains(d.Name, Qt::CaseInsensitive))
                select->AddField(QStringLiteral("A.") + CheckSQLIdentifier(d.Name));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { table }));
    if (!keyTable.isEmpty()) {
        if (!hasKey)
            throw EDataProcessorError(QStringLiteral("Table %1 has no column %2").arg(table, keyField));
        // The filter rewrites the first relation, so it can be applied only after AddFrom.
        select->Accept(TVisitor_SQLClause_Filter::New(keyTable + QStringLiteral(" K"), QStringLiteral("A.") + CheckSQLIdentifier(keyField), keyField));
    }
    if (hasKey)
        select->AddOrderBy(QStringLiteral("A.") + CheckSQLIdentifier(keyField));
    const IMemDataSetPtr ds = TMemDataSet::New(table);
    const IDSPtr rows = connection->Open(select);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}

// --- Group level -------------------------------------------------------------------------

int TCalcGroupLevel::ForSummary(const TDataProcessorParams& params)
{
    const IValuePtr v = params.Find(QStringLiteral("GroupBy"));
    // Counts the non-empty parts of "GroupBy": "Dept;Branch" gives 2, an empty text gives 0, and
    // so does a processor without the parameter.
    return v ? int(v->AsString().split(u';', Qt::SkipEmptyParts).size()) : 0;
}

// --- Profile ---------------------------------------------------------------------------

const QStringList& TDataProcessorProfile::Columns()
{
    // GoogleMapsAPIKey and SMTP_URI hold secrets, and the URL_ columns the
    // addresses of the cloud services with their keys: templates, exports
    // and the cloud upload read "Profile", so they never enter it.
    static const QStringList columns {
        "CompanyID", "CompanyName", "CompanyAlias", "BRN", "BRN2", "Remark", "Attention", "RAddress1", "RAddress2", "RAddress3", "RAddress4",
        "Address1", "Address2", "Address3", "Address4", "PostCode", "City", "State", "Phone1", "Phone2", "Fax1", "Email", "BizNature", "SIC",
        "Country", "TimeZone", "TimeZoneBias", "EPF_Branch", "EPF_EmployerNo", "EPF_Code", "EPF_Addr1", "EPF_Addr2", "EPF_Addr3", "EPF_Addr4",
        "EPF_Phone", "EPF_Fax", "TAX_Branch", "TAX_EmployerNo", "TAX_Addr1", "TAX_Addr2", "TAX_Addr3", "TAX_Addr4", "TAX_Phone", "TAX_Fax",
        "SOC_Branch", "SOC_EmployerNo", "SOC_EmployerNo_201407", "SOC_Addr1", "SOC_Addr2", "SOC_Addr3", "SOC_Addr4", "SOC_Phone", "SOC_Fax",
        "HRDFRate", "ZAKAT_EmployerNo", "TH_EmployerNo", "Officer_Name", "Officer_IC", "Officer_JobTitle", "Officer_Phone", "Officer_Email",
        "DealerCompany", "DealerName", "DealerPhone1", "DealerPhone2", "DealerFax", "DealerEmail", "Logo",
    };
    return columns;
}

IMemDataSetPtr TDataProcessorProfile::New(const IDBConnectionPtr& connection)
{
    QStringList present;
    // Every user reads the profile without its secrets; a database of
    // another maker's (a tool's, a test's) may hold the table alone.
    QString relation = QStringLiteral("V_SY_PROFILE");
    TFieldDefs defs = connection->GetFieldDefs(relation);
    if (defs.empty()) {
        relation = QStringLiteral("SY_PROFILE");
        defs = connection->GetFieldDefs(relation);
    }
    // Only columns that the relation really has are selected, so a database lacking some of them
    // still gives a profile.
    for (const auto& c : Columns())
        if (std::any_of(defs.begin(), defs.end(), [&](const TFieldDef& d) { return d.Name.compare(c, Qt::CaseInsensitive) == 0; }))
            present << c;
    const IMemDataSetPtr ds = TMemDataSet::New(QStringLiteral("Profile"));
    if (!present.isEmpty()) {
        // One row is read, that with the lowest AutoKey.
        const IDSPtr row = connection->Open(QStringLiteral("SELECT FIRST 1 %1 FROM %2 ORDER BY AutoKey").arg(present.join(QStringLiteral(", ")), relation));
        ds->CopyFrom(*row);
    }
    // An empty relation yields one blank record, so a reader finds a row with every field. With no
    // known column there are no fields, and the dataset stays without a row.
    if (ds->FieldCount() > 0 && ds->RecordCount() == 0) {
        ds->Append();
        ds->Post();
    }
    ds->First();
    return ds;
}

IMemDataSetPtr DPNationality()
{
    const IMemDataSetPtr nationality = TMemDataSet::New(QStringLiteral("Nationality"));
    nationality->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 2));
    nationality->AddField(NewFieldDef(QStringLiteral("A3"), TFieldType::String, 3));
    nationality->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100));
    for (const TCountry& c : TCountryCatalog::GetInstance().ToArray()) {
        nationality->Append();
        // The positions 0, 1 and 2 follow the order of the AddField calls above; both must change
        // together.
        nationality->SetValue(0, c.Code);
        nationality->SetValue(1, c.A3);
        nationality->SetValue(2, c.Name);
        nationality->Post();
    }
    nationality->First();
    return nationality;
}

QString DPShortDate(TDateTime date)
{
    // A null date is shown as 30 December 1899; an invalid QDate would give an empty text.
    const QDate d = date.IsNull() ? QDate(1899, 12, 30) : date.ToDate();
    return d.toString(TDisplayFormat::Date());
}
