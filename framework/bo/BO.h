#pragma once
// Business objects: the records of one entity read and written by field name
// (matched without regard to letter case), with rules that fill defaults,
// check values before they are taken, follow changes and guard posts.
//
// A business object stands on a data store: the rows of an in-memory dataset
// (a client module's main dataset, or the nested detail of its master's
// current row). The object is also the row cursor of its store
// (IDataStoreController): first, next, end test, count, append, edit, post,
// cancel, delete.
//
// Edits are bracketed. Setting a field of a row that is not being edited
// starts an edit; Post (or the outermost EndUpdate) runs the "before post"
// rules and keeps the row; a rule that raises aborts the post with its
// message and leaves the row in edit for the user to correct. Moving to
// another row posts the current one first. A master posts its details' open
// edits before its own.

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <functional>
#include <vector>

#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Values.h"

class IBO;
using IBOPtr = std::shared_ptr<IBO>;
class IDataStore;
using IDataStorePtr = std::shared_ptr<IDataStore>;

// A blob field's value.
class IValueBlob : public virtual IValueOf<QByteArray> {};
using TValueBlob = TValueImpl<IValueBlob>;
using IValueBlobPtr = std::shared_ptr<IValueBlob>;

// The rows a business object stands on. A detail store reads, on each use,
// the nested dataset of its master's current row, so a detail object
// follows its master from row to row.
class IDataStore : public virtual IInterface {
public:
    // The rows (for a detail: of the master's current row; the detail's
    // template while the master has no current row).
    virtual IMemDataSetPtr Rows() const = 0;
    // The master store of a detail; nothing for a main store.
    virtual IDataStorePtr Master() const = 0;
    // The nested details the rows carry (fields holding datasets).
    virtual QStringList DetailNames() const = 0;
    // The store of a nested detail (name matched without regard to case),
    // or of one kept inside a group (a nested dataset whose row carries the
    // detail); nothing when the rows carry no such detail.
    virtual IDataStorePtr Detail(const QString& name) = 0;
    // The business-object key a detail's rows are made with (empty: none
    // registered, a plain business object).
    virtual QString DetailBOKey(const QString& name) const = 0;
    virtual void SetDetailBOKey(const QString& name, const QString& boKey) = 0;
    // The broker the rows were read through (a detail's: its master's), so
    // rules can read other records in the same session; nothing for rows
    // made without one.
    virtual IDataSnapBrokerPtr Broker() const = 0;
    virtual void SetBroker(const IDataSnapBrokerPtr& broker) = 0;
};

class TDataStore : public TInterfacedObject, public virtual IDataStore {
public:
    // A main store over fixed rows.
    static IDataStorePtr New(const IMemDataSetPtr& rows);

    explicit TDataStore(IMemDataSetPtr rows);
    TDataStore(const IDataStorePtr& master, QString field);

    IMemDataSetPtr Rows() const override;
    IDataStorePtr Master() const override { return FMaster; }
    QStringList DetailNames() const override;
    IDataStorePtr Detail(const QString& name) override;
    QString DetailBOKey(const QString& name) const override;
    void SetDetailBOKey(const QString& name, const QString& boKey) override;
    IDataSnapBrokerPtr Broker() const override { return FMaster ? FMaster->Broker() : FBroker; }
    void SetBroker(const IDataSnapBrokerPtr& broker) override { FBroker = broker; }

private:
    IMemDataSetPtr FRows; // main store
    IDataSnapBrokerPtr FBroker;
    // A detail store keeps its master's alive; the master only remembers
    // its details' stores while they are used.
    IDataStorePtr FMaster;
    QString FField;
    QHash<QString, std::weak_ptr<IDataStore>> FDetails; // by upper-case name
    QHash<QString, QString> FDetailKeys; // by upper-case name
};

// The row cursor of a business object's store.
class IDataStoreController : public virtual IInterface {
public:
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual int RecordCount() const = 0;
    // Adds a row with the defaults of a new record and makes it current; the
    // row is being inserted until it is posted.
    virtual void Append() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    // Deletes the current row; the row after it becomes current.
    virtual void Delete() = 0;
    virtual void DeleteAll() = 0;
    // The current row is being inserted (appended and not yet posted), or
    // being edited (an edit of a row that was posted before).
    virtual bool IsInserting() const = 0;
    virtual bool IsEditing() const = 0;
};
using IDataStoreControllerPtr = std::shared_ptr<IDataStoreController>;

class IBO : public virtual IInterface {
public:
    // An interface kept for the object's lifetime (a package's controller,
    // the broker of the binding that loaded it), in the order added.
    virtual void AddProperty(const IInterfacePtr& property) = 0;
    virtual const std::vector<IInterfacePtr>& Properties() const = 0;
    // The update bracket: the outermost BeginUpdate starts an edit of the
    // current row, the outermost EndUpdate posts it.
    virtual void BeginUpdate() = 0;
    virtual void DisableRules() = 0;
    virtual void EnableRules() = 0;
    virtual void EndUpdate() = 0;
    // No rows at all / a current row to read.
    virtual bool IsEmpty() const = 0;
    virtual bool IsFilled() const = 0;
    virtual bool IsUpdating() const = 0;
    // "Main": a detail's master object; a detail's name: the detail object
    // (the same object on every call). Nothing for other names.
    virtual IBOPtr Find(const QString& name) = 0;
    // The field's value as a value object of its kind (string, currency,
    // decimal, Boolean, integers, date-time, blob); a null field gives a
    // value object that answers null.
    virtual IValuePtr GetValues(const QString& field) = 0;
    virtual bool GetVisible(const QString& field) const = 0;
    virtual void Hide(const QString& field) = 0;
    virtual bool IsNull(const QString& field) const = 0;
    // Unsaved changes: an open edit or changes not yet sent.
    virtual bool Modified() const = 0;
    virtual bool RulesDisabled() const = 0;
    virtual void SetValues(const QString& field, const IValuePtr& value) = 0;
    virtual void SetVisible(const QString& field, bool visible) = 0;
    virtual void Show(const QString& field) = 0;

    // What rules and bindings use besides: a field's value as it is kept,
    // setting one through the rules, and the texts the rules may shape.
    virtual TVariant GetFieldValue(const QString& field) const = 0;
    virtual void SetFieldValue(const QString& field, const TVariant& value) = 0;
    virtual QString GetDisplayText(const QString& field) = 0;
    virtual QString GetEditingText(const QString& field) = 0;
    virtual IDataStorePtr DataStore() const = 0;
    // Runs the rules of a store just opened and of the changes about to be
    // sent (bindings call them).
    virtual void AfterOpen() = 0;
    virtual void BeforeApplyUpdates() = 0;
    // Runs the rules once the changes were sent, or failed to be (the
    // "before apply" rules included): what a rule began for the save (a
    // transaction around it) it ends here.
    virtual void AfterApplyUpdates(bool applied) = 0;
};

// A field's value as a screen shows it before the field's rules have their
// say (GetDisplayText starts from it): a date as dd/MM/yyyy, money in its
// field's format (the payroll's money format), the rest as it is kept.
QString BOValueText(IBO& bo, const QString& field, const TVariant& value);

// The first property of the object of that interface; a detail object
// asks its master when it holds none itself.
template <class I>
std::shared_ptr<I> FindBOProperty(IBO& bo)
{
    for (const auto& p : bo.Properties())
        if (auto found = Supports<I>(p))
            return found;
    const IBOPtr master = bo.Find(QStringLiteral("Main"));
    return master && master.get() != &bo ? FindBOProperty<I>(*master) : nullptr;
}

// A rule on the whole record. Each event gets the business object; an
// exception aborts the operation and its message reaches the user. An
// override first calls the inherited event.
class TRule_BO : public TInterfacedObject {
public:
    // In slot order.
    virtual void DoAfterCancel(IBO&) {}
    virtual void DoAfterDelete(IBO&) {}
    virtual void DoAfterInsert(IBO&) {}
    virtual void DoAfterPost(IBO&) {}
    virtual void DoAfterOpen(IBO&) {}
    // After the changes were sent (applied) or failed to be.
    virtual void DoAfterApplyUpdates(IBO&, bool applied) {}
    virtual void DoBeforeApplyUpdates(IBO&) {}
    virtual void DoBeforeCancel(IBO&) {}
    virtual void DoBeforeDelete(IBO&) {}
    virtual void DoBeforeEdit(IBO&) {}
    virtual void DoBeforeInsert(IBO&) {}
    virtual void DoBeforePost(IBO&) {}
    // The defaults of a new record.
    virtual void DoNewBO(IBO&) {}
};
using TRule_BOPtr = std::shared_ptr<TRule_BO>;

// A rule on one field.
class TRule_Value : public TInterfacedObject {
public:
    // In slot order.
    // After the value was taken; raising puts the previous value back.
    virtual void DoChange(IBO&, const QString& field, const TVariant& value) {}
    // Before the value is taken: raise to refuse it, or adjust it.
    virtual void DoValidate(IBO&, const QString& field, TVariant& value) {}
    virtual void DoGetDisplayText(IBO&, const QString& field, QString& text) {}
    virtual void DoGetEditingText(IBO&, const QString& field, QString& text) {}
};
using TRule_ValuePtr = std::shared_ptr<TRule_Value>;

// The rules of a business object; each kind acts in the order added.
class IRules {
public:
    virtual ~IRules() = default;
    virtual void Add(const TRule_BOPtr& rule) = 0;
    virtual void Add(const QString& field, const TRule_ValuePtr& rule) = 0;
};

class TBO : public TInterfacedObjectEx, public virtual IBO, public virtual IDataStoreController {
public:
    explicit TBO(IDataStorePtr store);

    // IBO
    void AddProperty(const IInterfacePtr& property) override;
    const std::vector<IInterfacePtr>& Properties() const override { return FProperties; }
    void BeginUpdate() override;
    void DisableRules() override { ++FRulesDisabled; }
    void EnableRules() override;
    void EndUpdate() override;
    bool IsEmpty() const override;
    bool IsFilled() const override;
    bool IsUpdating() const override { return FUpdating > 0; }
    IBOPtr Find(const QString& name) override;
    IValuePtr GetValues(const QString& field) override;
    bool GetVisible(const QString& field) const override;
    void Hide(const QString& field) override { SetVisible(field, false); }
    bool IsNull(const QString& field) const override;
    bool Modified() const override;
    bool RulesDisabled() const override { return FRulesDisabled > 0; }
    void SetValues(const QString& field, const IValuePtr& value) override;
    void SetVisible(const QString& field, bool visible) override;
    void Show(const QString& field) override { SetVisible(field, true); }
    TVariant GetFieldValue(const QString& field) const override;
    void SetFieldValue(const QString& field, const TVariant& value) override;
    QString GetDisplayText(const QString& field) override;
    QString GetEditingText(const QString& field) override;
    IDataStorePtr DataStore() const override { return FStore; }
    void AfterOpen() override;
    void BeforeApplyUpdates() override;
    void AfterApplyUpdates(bool applied) override;

    // IDataStoreController
    void First() override;
    void Next() override;
    bool Eof() const override;
    int RecordCount() const override;
    void Append() override;
    void Edit() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void DeleteAll() override;
    bool IsInserting() const override { return FState == TState::Insert; }
    bool IsEditing() const override { return FState == TState::Edit; }

    // Typed field access by name.
    QString GetString(const QString& field) const { return GetFieldValue(field).AsString(); }
    int32_t GetInteger(const QString& field) const { return GetFieldValue(field).AsInteger(); }
    int64_t GetInt64(const QString& field) const { return GetFieldValue(field).AsInt64(); }
    bool GetBoolean(const QString& field) const { return GetFieldValue(field).AsBoolean(); }
    Currency GetCurrency(const QString& field) const { return GetFieldValue(field).AsCurrency(); }
    TBcd GetBcd(const QString& field) const { return GetFieldValue(field).AsBcd(); }
    TDateTime GetDateTime(const QString& field) const { return GetFieldValue(field).AsDateTime(); }
    IValueBlobPtr GetBlob(const QString& field) const { return TValueBlob::New(GetFieldValue(field).AsBytes()); }
    void SetString(const QString& field, const QString& v) { SetFieldValue(field, TVariant(v)); }
    void SetInteger(const QString& field, int32_t v) { SetFieldValue(field, TVariant(int(v))); }
    void SetInt64(const QString& field, int64_t v) { SetFieldValue(field, TVariant(v)); }
    void SetBoolean(const QString& field, bool v) { SetFieldValue(field, TVariant(v)); }
    void SetCurrency(const QString& field, Currency v) { SetFieldValue(field, TVariant(v)); }
    void SetBcd(const QString& field, const TBcd& v) { SetFieldValue(field, TVariant(v)); }
    void SetDateTime(const QString& field, TDateTime v) { SetFieldValue(field, TVariant(v)); }
    void SetBlob(const QString& field, const IValueBlobPtr& v) { SetFieldValue(field, v ? TVariant(v->GetValue()) : TVariant()); }

    // The rules of a field, in their order (a screen reads what they mark).
    std::vector<TRule_ValuePtr> FieldRules(const QString& field);

protected:
    // The rules of the class, added once, before the object's first use of
    // them. The base adds none.
    virtual void CreateRules(IRules& rules) {}
    // The business object of a nested detail: by default the one the detail
    // store's key names, through the factory (a plain object when none).
    virtual IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store);

private:
    friend class TBOUpdateHold;
    enum class TState { Browse, Edit, Insert };
    class TRuleList;
    TRuleList& Rules();
    IMemDataSetPtr Rows() const { return FStore->Rows(); }
    // The dataset's name of a field (any case); an unknown field raises.
    QString FieldName(const QString& field) const;
    bool HasRow() const;
    void ForEachRule(const std::function<void(TRule_BO&)>& fn);
    void PostDetails();
    void CancelDetails();
    void Browse(); // posts an open edit before the cursor moves
    void EditMaster();

    IDataStorePtr FStore;
    std::weak_ptr<IBO> FMasterBO;
    std::shared_ptr<TRuleList> FRules;
    std::vector<IInterfacePtr> FProperties;
    std::vector<std::pair<QString, IBOPtr>> FDetails;
    QSet<QString> FHidden; // upper-case names
    TState FState = TState::Browse;
    int FUpdating = 0;
    int FRulesDisabled = 0;
};

// An update bracket that leaves the row as it is: while it lasts the object
// IsUpdating, so its own rules and its master's hold back as inside
// BeginUpdate, but it neither starts an edit nor posts the row at its end
// (an outermost EndUpdate would post a new row before the user typed
// anything). For rules that write another record on a row's behalf while
// the row is still being entered. An object that is no TBO is left alone.
class TBOUpdateHold {
public:
    explicit TBOUpdateHold(IBO& bo);
    ~TBOUpdateHold();
    TBOUpdateHold(const TBOUpdateHold&) = delete;
    TBOUpdateHold& operator=(const TBOUpdateHold&) = delete;

private:
    TBO* FBO;
};

// The shape every code table shares (HR branches, leave types, calendars):
// each property reads and writes the field of its own name. I is the
// entity's interface, which declares these accessors.
template <class I>
class TBO_CodeTableOf : public TBO, public virtual I {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
};

// A visitor of business objects: made for one visit of one record (the
// current row of the object handed to it) and dropped after it.
class IVisitor_BO : public virtual IInterface {
public:
    virtual void VisitBO(IBO& bo) = 0;
};
using IVisitor_BOPtr = std::shared_ptr<IVisitor_BO>;

// Fresh provisional keys for new rows whose key the server gives on save:
// negative, so a provisional key is never taken for one the series gave.
class TAutoKey {
public:
    static int64_t New();
    static bool IsProvisional(int64_t key) { return key < 0; }
};
