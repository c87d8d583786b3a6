#pragma once
// The base classes of the data processors.
//
// TDataProcessor runs the steps: CreateParams when it is made (through
// Create or a catalog), then, for each run, DoExecute. TDBDataProcessor's
// run is
//   DefineTables -> WriteSteps -> (one snapshot transaction) BeforeProcess
//   -> Process -> "Profile" published -> commit
// A processor with parameters publishes them as "Parameter" (PublishParams).
// so every statement of BeforeProcess and Process reads the database as it
// stood when the snapshot began: a pay run that another user commits
// meanwhile cannot make "Main" and its details disagree. Writes that the
// reads must see (the HRDF levy of the month) go in WriteSteps, before the
// snapshot.
//
// A processor run inside another's run (a nested processor, by key, on the
// same broker) shares the caller's snapshot; one whose WriteSteps commit
// what its reads must see renews it (RenewSnapshot). A run takes its work
// tables by kind (TempTable().Take, NewKeyTable; the company holds them, a
// run makes none), and they go back when the outermost run on the
// connection ends (a caller reads a nested run's tables until then), when
// the processor runs again and when it goes.
//
// Overrides of CreateParams, DefineTables, BeforeProcess and Process call
// the inherited step first.
//
// A user restricted to some employees (the broker names his view of HR_EMP)
// reports on his employees only: before the steps, a processor's employee
// list ("Employee", or the one EmployeeListParam names) left empty becomes
// his employees, a list naming others is cut to his (and "AllEmployee",
// where declared, goes off); a list that keeps nobody is refused, naming the
// employees asked for. The processors' own reads of the list and its key
// table then see only his.

#include "DB.TempTable.h"
#include "DP.Intf.h"
#include "SQL.Clauses.h"

// A date as report titles and messages show it: "dd/MM/yyyy"; the empty
// date as the day count zero, 30/12/1899.
QString DPShortDate(TDateTime date);

// The countries of the catalog, one row each in its order: "Code" (2), "A3"
// (3) and "Name" (100), positioned on the first; the forms name an
// employee's nationality through it.
IMemDataSetPtr DPNationality();

class TDataProcessor : public TInterfacedObjectEx, public virtual IDataProcessor {
public:
    TDataProcessor() = default;
    ~TDataProcessor() override = default;

    // A new processor of class T with its parameters declared.
    template <class T>
    static std::shared_ptr<T> Create()
    {
        auto p = std::make_shared<T>();
        p->AfterConstruction();
        return p;
    }
    // Declares the parameters (what a constructor cannot do through the
    // virtual CreateParams); Create and the catalogs call it once.
    void AfterConstruction();

    TDataProcessorParams& GetParams() override { return FParams; }
    TDataItems& GetDataItems() override { return FItems; }
    void Execute(const IDataProcessorBrokerPtr& broker) override;
    QString GetTitle() override { return QString(); }
    int GetGroupLevel() override;
    void AddProperty(const IInterfacePtr& property) override;

protected:
    virtual void DoExecute(const IDataProcessorBrokerPtr& broker);
    virtual void CreateParams(TDataProcessorParams& params);
    // Releases what a run made (its datasets); the next run starts anew.
    virtual void Cleanup();
    // Publishes the parameters as the one-row data item "Parameter".
    void PublishParams();

private:
    TDataProcessorParams FParams;
    TDataItems FItems;
    std::vector<IInterfacePtr> FProperties;
    bool FConstructed = false;
};

// A data source over a dataset: what a detail links to.
class IDataSource : public virtual IInterface {
public:
    virtual IDSPtr DataSet() const = 0;
};
using IDataSourcePtr = std::shared_ptr<IDataSource>;

class TDataSourceFactory {
public:
    static IDataSourcePtr New(const IDSPtr& dataset);
};

// Links a detail dataset to a master source (field names separated by ';',
// see IMemDataSet::SetMasterLink).
void LinkDetail(const IMemDataSetPtr& detail, const IDataSourcePtr& master, const QString& masterFields, const QString& detailFields);

class TDBDataProcessor : public TDataProcessor {
public:
    // Hands back the processor's work tables.
    ~TDBDataProcessor() override;

    // A data source over "Main" (raises when "Main" is not published).
    IDataSourcePtr GetMainDataSource();

    // Another data processor by key, to be run with this one's broker; a key
    // nobody serves raises "Data processor %s is not registered".
    static IDataProcessorPtr NewDataProcessor(const QString& key);
    // The reach of the processor of the key, for one that runs it inside
    // its own to say; none when nobody serves the key.
    static TDBReach ReachOf(const QString& key);

protected:
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void Cleanup() override;
    virtual void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);
    // Writes that must be done, and committed, before the reads begin.
    virtual void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);
    virtual void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);
    virtual void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);

    // The run's work tables.
    TTempTable& TempTable() { return FTempTable; }
    // Starts the run's snapshot anew (after a write the reads must see was
    // committed).
    static void RenewSnapshot(const IDBConnectionPtr& connection);
    // A key table of the list's codes, of the kind declared for the key
    // column of the source table (PRKey for PT_PROCESS, Code otherwise),
    // which holds its keys; answers its name. Codes are bound, repeats
    // dropped.
    QString NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const QStringList& codes);
    QString NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const IValuePtr& list);
    // The same over a key column named by the caller (AutoKey of a document
    // table whose Code is another table's key).
    QString NewKeyTable(const IDBConnectionPtr& connection, const QString& sourceTable, const QString& keyColumn, const QStringList& codes);
    // Deletes the rows of a work table whose column names an employee
    // outside the restriction of the run's user (the broker's view of
    // HR_EMP): for a processor whose reads are statement texts, which read
    // the tables as they stand. Nothing for a user who may see everybody.
    static void KeepEmployeesOfUser(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection, const QString& table, const QString& column);
    // The size of a text column (a work table's sized like it).
    static int ColumnSize(const IDBConnectionPtr& connection, const QString& table, const QString& column);
    // The text of a string parameter that names a table (an employee table
    // another processor filled): empty stays empty; a name of no work table
    // a run of this process holds on this connection raises
    // EDataProcessorError, so nothing else reaches a statement.
    QString TempTableParam(const IDBConnectionPtr& connection, const QString& name) const;
    // Field names separated by ';' checked against the dataset's fields (an
    // unknown name raises EDataProcessorError naming the parameter), in
    // the dataset's spelling.
    static QString CheckedFieldList(const IDS& dataset, const QString& fields, const QString& parameter);

    IDBConnectionPtr Connection() const { return FConnection; }
    // The list parameter of the employees the run covers; empty: none.
    virtual QString EmployeeListParam() const { return QStringLiteral("Employee"); }

private:
    void PublishStandardItems(const IDBConnectionPtr& connection);
    void RestrictEmployees(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection);
    TTempTable FTempTable;
    IDBConnectionPtr FConnection;
};

// The rows of a table as a data processor: its parameter "Code" (a list of
// codes, empty = every row) selects by the key field; "SortBy" orders
// "Main" by known field names. Members name their table.
class TDP_Table : public TDBDataProcessor {
public:
    virtual QString GetTableName() const = 0;
    virtual QString KeyField() const { return QStringLiteral("Code"); }
    // Its table; a member that publishes more adds it.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// A select accepting it keeps only the rows whose column is among the key
// table's values: the key table ("T_... K": a work table's name and an alias)
// is joined to the select's first relation.
class TVisitor_SQLClause_Filter : public TInterfacedObject, public virtual IVisitor_SQLClause {
public:
    TVisitor_SQLClause_Filter(const QString& keyTableWithAlias, QString column, QString keyColumn);
    static std::shared_ptr<TVisitor_SQLClause_Filter> New(const QString& keyTableWithAlias, const QString& column, const QString& keyColumn)
    {
        return std::make_shared<TVisitor_SQLClause_Filter>(keyTableWithAlias, column, keyColumn);
    }
    void VisitSQLClause(const ISQLClausePtr& clause) override;

private:
    QString FTable, FAlias, FColumn, FKeyColumn;
};

// Fills a dataset with one row, one field per parameter (lists as their
// codes joined by commas).
class TDataProcessorParamsToMemDS : public TInterfacedObject, public virtual IVisitor_DataProcessorParams {
public:
    explicit TDataProcessorParamsToMemDS(IMemDataSetPtr dataset) : FDataSet(std::move(dataset)) {}
    void VisitParam(const QString& name, const IValuePtr& value) override;
    // Creates the row from the fields visited.
    IMemDataSetPtr Finish();

private:
    IMemDataSetPtr FDataSet;
    std::vector<std::pair<QString, TVariant>> FValues;
};

class TTableToMemDS {
public:
    // Every column of the table's rows; with a key table only the rows whose
    // key field (Code) is in it. Table names are the system's own (its
    // work tables among them).
    static IMemDataSetPtr New(const IDBConnectionPtr& connection, const QString& table, const QString& keyTable = QString(),
        const QString& keyField = QStringLiteral("Code"));
    // The same without the columns left out (the employee's pay, identity
    // numbers and bank account where a report shows none of them): a report
    // hands its templates only what its reach reads.
    static IMemDataSetPtr Without(const IDBConnectionPtr& connection, const QString& table, const QStringList& leftOut, const QString& keyTable = QString(),
        const QString& keyField = QStringLiteral("Code"));
};

class TCalcGroupLevel {
public:
    // The number of grouping fields that "GroupBy" names (0 without one):
    // the group level of a summary template.
    static int ForSummary(const TDataProcessorParams& params);
};

// The company profile as the templates see it: one row of SY_PROFILE's
// columns that carry no secret.
class TDataProcessorProfile {
public:
    static IMemDataSetPtr New(const IDBConnectionPtr& connection);
    // The columns offered, in order; what is not listed never leaves.
    static const QStringList& Columns();
};
