#pragma once
// Lookups: the pick list behind a code field. A lookup property (".LP")
// says where the rows come from, which field is the key the field stores,
// which field is shown in the edit box, which Boolean field marks the row to
// pre-select, which lookup form (".LF") shows the rows, and which action
// makes a new entry. Screens name lookups by key and hand them parameters
// (a pay year, an employee code) before asking for the rows.
//
//   class TLP_HR_Branch : public TLookupProp_SQL {
//       QString KeyField() const override { return "Code"; }
//       ISQLSelectClausePtr NewSQLClause() override;   // every value bound
//   };
//
// Rows are read when asked, on the broker's connection, into an in-memory
// dataset the caller owns; nothing is cached here (a lookup whose rows are
// costly to make keeps its own cache). An editor that keeps the rows it
// showed reads them again once their tables have changed (ReadTables).

#include <functional>

#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "SQL.Intf.h"

// The parameters a screen hands a lookup, in order (the first one is a pay
// year for the tax lookups, an employee code for an employee's leave types).
using TLookupParams = std::vector<TVariant>;

// What makes a new entry from a lookup: the entry screen of the kind, offered
// only to a user who holds the kind's maintenance right.
class ILookupNewEntry : public virtual IInterface {
public:
    // The right (an access-right item id) that the action needs.
    virtual QString RightID() const = 0;
    // The command of the entry screen and the setup that opens it for a new
    // code ("NewBranch").
    virtual QString CommandID() const = 0;
    virtual QString Setup() const = 0;
    // Whether the session's user may use it. No session: nobody may.
    virtual bool IsAvailable(const TDataSnapSessionPtr& session) const = 0;
    // Opens the entry screen for a new code; the code saved, or empty when
    // the user gave none up. A session without the right is refused
    // (EUserError) and nothing opens.
    virtual QString Execute(const TDataSnapSessionPtr& session) = 0;
};
using ILookupNewEntryPtr = std::shared_ptr<ILookupNewEntry>;

class ILookupProp : public virtual IInterface {
public:
    // Whether a value that no row holds may be typed in (off unless a lookup
    // says so).
    virtual bool AllowNewValue() const = 0;
    // The Boolean field that marks the row to pre-select; empty: none.
    virtual QString DefaultField() const = 0;
    // The action that makes a new entry; nothing: none.
    virtual ILookupNewEntryPtr EntryAction() = 0;
    // The field whose value the lookup stores.
    virtual QString KeyField() const = 0;
    // The field shown in the edit box for the stored key.
    virtual QString ListField() const = 0;
    // The key of the lookup form that shows the rows.
    virtual QString View() const = 0;
    // Whether the rows may be kept and shown again for the same parameters.
    virtual bool CacheData() const = 0;

    virtual TLookupParams& Params() = 0;
    // The rows, read now through the broker's connection.
    virtual IMemDataSetPtr Rows(const IDataSnapBrokerPtr& broker) = 0;
    // The tables the rows are read from, so that an editor reads them again
    // once one has changed (IDBConnection::ChangeCount); nothing when the
    // lookup cannot tell, and its rows are read each time they are shown.
    virtual std::optional<QStringList> ReadTables() { return std::nullopt; }
};
using ILookupPropPtr = std::shared_ptr<ILookupProp>;

// A lookup whose rows the screen that uses it names by a read of its tier,
// asked afresh each time the list opens (the leave types a review row's
// action allows, with that employee's balances).
class ILookupProp_Rows : public virtual IInterface {
public:
    // The source reads for the broker's user, through his views.
    using TRowsSource = std::function<IDSPtr(const IDataSnapBroker& broker)>;
    virtual void SetRowsSource(TRowsSource source) = 0;
};

class TLookupProp : public TInterfacedObjectEx, public virtual ILookupProp {
public:
    bool AllowNewValue() const override { return false; }
    QString DefaultField() const override { return QString(); }
    ILookupNewEntryPtr EntryAction() override { return nullptr; }
    QString KeyField() const override { return QStringLiteral("Code"); }
    // The key itself unless a lookup shows another field.
    QString ListField() const override { return KeyField(); }
    QString View() const override { return QString(); }
    bool CacheData() const override { return FCacheData; }
    TLookupParams& Params() override { return FParams; }

    // The parameter at index; null when the screen gave none.
    TVariant Param(size_t index) const { return index < FParams.size() ? FParams[index] : TVariant(); }
    // The pre-selected row's key: the first row whose default field is true;
    // empty when the lookup has no default field or no row is marked.
    static QString DefaultKey(ILookupProp& prop, const IMemDataSetPtr& rows);

protected:
    void SetCacheData(bool on) { FCacheData = on; }

private:
    TLookupParams FParams;
    bool FCacheData = true;
};

// Rows from a select statement of the SQL builder (every outside value a
// bound parameter), read on the broker's connection through the views of the
// session's user (DataSnapReadConnection).
class TLookupProp_SQL : public TLookupProp {
public:
    IMemDataSetPtr Rows(const IDataSnapBrokerPtr& broker) override;
    std::optional<QStringList> ReadTables() override;
    virtual ISQLSelectClausePtr NewSQLClause() = 0;
};

// The rows of one table a lookup lists, as it declares them: the fields,
// the columns that must hold a value (IsActive = 1, ...), and the order.
// The statement is composed here, every value bound, so a lookup of the
// screens names what it lists and composes nothing.
using TLookupFlags = std::vector<std::pair<QString, int>>;
struct TLookupTableRows {
    QString Table;
    QStringList Fields;
    TLookupFlags Equal;
    QStringList OrderBy { QStringLiteral("Code") };
};

class TLookupProp_Table : public TLookupProp_SQL {
public:
    ISQLSelectClausePtr NewSQLClause() final;
    virtual TLookupTableRows TableRows() const = 0;
};

// Rows a lookup makes itself (banks, tax items of a year, scripts).
class TLookupProp_DS : public TLookupProp {
public:
    IMemDataSetPtr Rows(const IDataSnapBrokerPtr& broker) override { return DS(broker); }
    virtual IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) = 0;

protected:
    // A text field of the size for a lookup's own rows.
    static TFieldDef TextField(const QString& name, int size);
    // An exact decimal field of the scale.
    static TFieldDef DecimalField(const QString& name, int scale);
};

// Opens the entry screen of a new code: installed by the application (the
// command registry and its screens); a program without one offers the action
// to nobody.
using TLookupNewEntryHandler = std::function<QString(const QString& commandID, const QString& setup)>;

// The new-entry action of a kind: its maintenance right, its entry command
// and setup.
class TAction_Lookup_NewEntry : public TInterfacedObject, public virtual ILookupNewEntry {
public:
    // rightID is also the command of the entry screen, as the commands of the
    // master data are named by the right they need.
    TAction_Lookup_NewEntry(QString rightID, QString setup);
    static ILookupNewEntryPtr New(const QString& rightID, const QString& setup)
    {
        return std::make_shared<TAction_Lookup_NewEntry>(rightID, setup);
    }

    QString RightID() const override { return FRightID; }
    QString CommandID() const override { return FRightID; }
    QString Setup() const override { return FSetup; }
    bool IsAvailable(const TDataSnapSessionPtr& session) const override;
    QString Execute(const TDataSnapSessionPtr& session) override;

    // Installs the handler; gives back the previous one.
    static TLookupNewEntryHandler SetHandler(TLookupNewEntryHandler handler);

private:
    QString FRightID;
    QString FSetup;
};
