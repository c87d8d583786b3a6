#pragma once
// A server module: the rules of one entity over the data item that describes
// its tables. It serves the entity's records (main dataset "Main" with its
// nested details) and applies the changes a client sends back.
//
// An apply is one transaction (a savepoint when the caller holds one): first
// it takes the rows its rules name to lock (TDSPRule_Write::DoLock), then the
// rules run in the order added, the framework writes the rows that no rule
// wrote, and the first refusal or failure undoes everything the apply did,
// details and the rules' own statements included.
//
// Every module declares what it guards (Access, DataSnap.Access.h): the read
// and the apply check it before anything else, and a module that declares
// nothing is served to nobody.

#include <QtCore/QSet>
#include <map>
#include <optional>

#include "DataAccess.Items.h"
#include "DataSnap.Access.h"
#include "DataSnap.Rules.h"
#include "DataSnap.Session.h"

class TDSPModule : public TInterfacedObject {
public:
    TDSPModule() = default;
    virtual ~TDSPModule() = default;

    // Composes the rules, once, in the module's order.
    virtual void DoCreateServices(IDSPRules& rules) {}
    // The key of the module's data item (".DI").
    virtual QString GetDataAccessName() const = 0;
    // The data item; by default the one the data-access catalog serves.
    virtual IDataItemPtr NewDataItem();
    // The table the main dataset's rows are written to when the data item
    // is a query (a view or a select over several tables): none by default,
    // so such a module writes only what its rules write.
    virtual QString GetUpdateTableName() const { return {}; }
    // The rights its reads and applies need and whose rows are an
    // employee's; nothing by default, which serves nobody.
    virtual TDSPAccess Access() const { return {}; }
    // The module's applies only check the changes sent (a record checked
    // before it is saved): nothing an apply of it does is kept.
    virtual bool ChecksOnly() const { return false; }

    // The key the module is served under (set by the catalog that made it):
    // rules other packages registered for that key join the module's own.
    const QString& ModuleKey() const { return FModuleKey; }
    void SetModuleKey(const QString& key) { FModuleKey = key; }

    // The module's own rules, then the plugged ones of its key; the lock of
    // the employee of each dataset the declaration names ahead of them when
    // the module takes none itself.
    const IDSPRulesPtr& Rules();
    // The code checks forget the codes they found: the next apply looks
    // each up as a module made anew would (one module serving the records
    // of a migration one by one).
    void ForgetFoundCodes();

    // The records for the request's parameters, read through the session's
    // views (DataSnapReadConnection); properties receives what the read
    // rules hand out with them. A user restricted to some employees gets only
    // their rows of the datasets the declaration names an employee for.
    IMemDataSetPtr GetRecords(const IDataSnapBroker& broker, const TDBParams& params = TDBParams(), std::vector<TDSPProperty>* properties = nullptr);
    // The tables whose rows GetRecords has read (the main table and those
    // of its details); nothing before the first read, and when the data
    // item is a query or fills its rows itself.
    std::optional<QStringList> ReadTables() const;
    // Applies the changes of the main dataset and its details, or none.
    void ApplyUpdates(const IDataSnapBroker& broker, TDSPDelta& delta);

    // Where the rows of each dataset the module may change (update or
    // delete) are kept, as an apply finds them: the main dataset, the data
    // item's details and every dataset a rule serves that is written. A
    // dataset without its table or key has every change refused; the test
    // that enumerates the registered modules names it.
    struct TStoredRows {
        QString DataSet;
        QString Table;
        QStringList Keys;
        // The dataset's own rule judges the stored rows (JudgesStoredRows).
        bool ByRules = false;
    };
    std::vector<TStoredRows> StoredRows(const IDBConnectionPtr& c);

    // What the module reaches in the company's database, in parts by who
    // reaches them: its readers (every user, for a module every user reads)
    // read the tables of its datasets and what its rules read; its writers
    // write the tables its applies write and what its rules write; an
    // employee's rows are read with his record and written holding it. A
    // dataset (DataSetOnlyFor) or a table's columns (FieldsOnlyFor) kept
    // to holders of some rights are reached by those of its readers and
    // writers only.
    struct TReachPart {
        bool Writers = false;  // of its writers; else of its readers
        QStringList AlsoAny;   // who also hold one of these (none: all of them)
        TDBReach Reach;
        // The columns of each table the part reaches that the module keeps
        // to its holders (upper case).
        std::map<QString, QStringList> Keeps;
    };
    std::vector<TReachPart> Reach(const IDBConnectionPtr& c);

private:
    // Where a dataset's rows are stored: the table, the fields whose values
    // find a row, the version field (the rules', else the table's RowVer;
    // empty where the table keeps none) and the fields a detail row shares
    // with the main row.
    struct TStoredShape {
        QString Table;
        QStringList Keys;
        QString Version;
        // The version is the table's column, which no rule of the module
        // moves: the values changed are judged too.
        bool VersionUnmoved = false;
        QStringList MasterFields;
        // A rule of the dataset judges its stored rows itself.
        bool ByRules = false;
        // The kinds of change a rule of the dataset refuses outright.
        bool RefusesUpdates = false, RefusesDeletes = false;
        bool Known() const { return !Table.isEmpty() && !Keys.isEmpty(); }
    };
    TStoredShape StoredShape(const IDBConnectionPtr& c, const QString& dataSet, const IDataTablePtr& table, const QString& updateTable);
    // Before any rule judges the delta: the row the company holds of every
    // update and delete, over the delta and its details, read by its key.
    // A row that is gone, or that is no longer the one the client read (its
    // version, or its values where the table keeps no version), or that is
    // another master's row than the detail came with, refuses the apply;
    // so does a change of a dataset whose rows are kept nowhere the apply
    // knows. Each field's old value becomes the stored one, and a column the
    // client left out is added with it, so that every rule (the employee's
    // lock, the closed month, a script's kind) judges what the company
    // holds and, for an update, what the client gives it.
    void TakeStoredRows(const IDBConnectionPtr& c, TDSPDelta& delta, const IDataTablePtr& table, TDSPDelta* master, TDSPDelta* root, const QString& updateTable);
    // How the stored rows of one delta are read: the statements, where each
    // of the table's columns lies in the delta, and how many fields the
    // client sent (the table's other columns are added after them).
    struct TStoredRead {
        TFieldDefs Columns;
        int Sent = 0;
        QString Read, Lock;
        std::vector<int> At;
        int Version = -1;
    };
    TStoredRead StoredRead(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape);
    // The key of the delta's current row as the client read it; a row it
    // does not name is refused.
    static std::vector<TVariant> StoredKey(const TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read);
    // The stored row of that key, taken (locked); a row gone is refused.
    std::vector<TVariant> ReadStoredRow(const IDBConnectionPtr& c, const TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read,
        std::vector<TVariant> key);
    // Refuses the current row unless the stored one is the row the client
    // read (its version, else the values it changes or read), then makes the
    // stored values the row's old ones.
    void JudgeStoredRow(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read, const std::vector<TVariant>& values);
    // A detail row is one of its master's: it holds the master's value of
    // the link and the main row's of the fields the rules name.
    void TakeMasterLinks(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape, const IDataTablePtr& table, TDSPDelta* master, TDSPDelta* root);
    // The details of every row, each with its own shape.
    void TakeDetailRows(const IDBConnectionPtr& c, TDSPDelta& delta, TDSPDelta* root);
    // The refusal of the delta's current row as changed since it was read,
    // in the words of the dataset's rules where one words it.
    [[noreturn]] void RefuseChangedRow(const IDBConnectionPtr& c, const TDSPDelta& delta, const QString& table, const QStringList& keys);
    // The rows every lock rule names, over the delta and its details.
    void CollectLocks(const IDBConnectionPtr& c, TDSPDelta& delta, TDSPLocks& locks);
    void ApplyDataSet(const IDBConnectionPtr& c, TDSPDelta& delta, const IDataTablePtr& table, TDSPDelta* master, const IDataTablePtr& masterTable,
        const QString& updateTable = QString());
    struct TWritePlan;
    void DefaultWrite(const IDBConnectionPtr& c, TDSPDelta& delta, const QString& table, const QStringList& keys, const QString& version, TWritePlan& plan);
    const QHash<QString, TFieldDef>& Columns(const IDBConnectionPtr& c, const QString& table);
    // The table's columns in the table's order.
    const TFieldDefs& ColumnDefs(const IDBConnectionPtr& c, const QString& table);
    TFieldDefs ReadFields(const QString& dataSet, const TFieldDefs& source);
    bool AcceptRow(const QString& dataSet, const IDS& source);
    // Whether the row is none of an employee outside the reader's
    // restriction (always, for a reader who may see every employee).
    bool AcceptEmployee(const QString& dataSet, const IDS& source) const;
    // How the module names itself in a refusal.
    QString ModuleName() const;
    void ReadRow(const QString& dataSet, const IDS& source, IMemDataSet& dest);
    // What reading a row of source into dest copies (the fields of dest that
    // source has with the same type, by position) and the dataset's read
    // rules: worked out once for a run of rows of one source.
    struct TReadPlan {
        std::vector<std::pair<int, IDSFieldPtr>> Columns;
        // A memory dataset's values are read in place by position (dest's
        // field, source's field), with no field objects made for either.
        const TMemDataSet* Source = nullptr;
        std::vector<std::pair<int, int>> Positions;
        std::vector<TDSPRule_Read*> Rules;
    };
    TReadPlan ReadPlan(const QString& dataSet, const IDS& source, const IMemDataSet& dest);
    static void ReadRow(const TReadPlan& plan, const IDS& source, IMemDataSet& dest);
    // Copies a filled dataset and its nested ones through the read rules
    // (fields defined on the first call, when dest has none).
    void ReadTree(const QString& dataSet, IMemDataSet& source, const IMemDataSetPtr& dest);

    // The read and the write rules that serve one dataset, in the module's
    // order: found once per name, for a read asks them of every row and a
    // write of every row of every delta, through the rules filed by their
    // dataset in one pass (a module opened for one request serves some
    // forty datasets of a pay sheet). Rules are only ever added; a list
    // grown since is filed again.
    struct TServingRules {
        int Count = -1;
        std::vector<TDSPRule*> All;
        std::vector<TDSPRule_Read*> Read;
        std::vector<TDSPRule_Write*> Write;
    };
    const TServingRules& ServingRules(const QString& dataSet);
    // Files the rules by dataset (again when the list has grown), and every
    // read rule of the module in order, whatever its dataset.
    void FileRules();
    struct TFiledRule {
        TDSPRule* Rule;
        TDSPRule_Read* Read;
        TDSPRule_Write* Write;
    };

    QString FModuleKey;
    IDSPRulesPtr FRules;
    std::unordered_map<QString, TServingRules> FServing;
    std::unordered_map<QString, std::vector<TFiledRule>> FRulesByDataSet; // by the rules' IDs, case folded
    std::vector<TDSPRule_Read*> FReadRules;
    int FRulesFiled = -1;
    IDataItemPtr FItem;
    QHash<QString, QHash<QString, TFieldDef>> FColumns;
    QHash<QString, TFieldDefs> FColumnDefs;
    TDSPAccess FAccess;
    // The codes of the employees a restricted reader may see, while a read
    // of his runs; none for any other reader.
    std::optional<QSet<QString>> FPermitted;
    // The read's request names an employee outside the reader's
    // restriction: no row of it is served.
    bool FOutside = false;
    // Who reads, while a read runs: the fields and datasets kept to some
    // rights are left out of what he is handed.
    TDataSnapSessionPtr FReader;
    // Refuses a delta that gives a value to a field, or rows to a dataset,
    // its sender may not read.
    void RefuseUnreadable(const TDSPDelta& delta, const TDataSnapSessionPtr& session) const;
};
using TDSPModulePtr = std::shared_ptr<TDSPModule>;
