#pragma once
// Business objects through a persistence binding: the binding's client
// module reads and saves the rows, its business object (the binding's ".BO"
// key, through the business-object factory; a plain TBO when the binding
// names none) stands on the client module's main dataset, and each nested
// detail the binding lists gives the detail objects that Find answers by the
// detail's business-object key (a plain TBO for a detail without one).

#include <functional>

#include "BO.h"
#include "DataSnap.OPF.h"

class IBOBinding : public virtual IInterface {
public:
    // Parameters that select what Load reads ("Code", "PRKey", "DateFrom").
    virtual TDBParams& Params() = 0;
    // Reads the records and gives their business object on the first (for a
    // default binding, on the default record).
    virtual IBOPtr Load() = 0;
    // Adds a new record with its defaults and gives the business object on
    // it; reads the records the parameters select first when nothing was
    // loaded yet.
    virtual IBOPtr Append() = 0;
    // Posts what is being edited (the rules may refuse) and sends every
    // change in one apply; the keys the server gave come back into the rows.
    // The object's "after apply" rules then hear whether it was applied, a
    // refusal of a "before apply" rule counting as not applied.
    virtual void Save() = 0;
    // Deletes the current record (its details go with it on save).
    virtual void Delete() = 0;
    virtual IBOPFPtr Persistence() const = 0;
};
using IBOBindingPtr = std::shared_ptr<IBOBinding>;

// The broker of the company a business object came from: the one its
// binding gave it as a property, else the one its rows were read through.
// Nothing for an object that came through neither.
IDataSnapBrokerPtr BrokerOf(IBO& bo);
// The day a new row's date takes: the working date of the user of that
// company (the month he works on, not the computer's), today for an object
// without one.
TDateTime WorkingDayOf(IBO& bo);

// A value handed out with the object's rows (a property of its dataset, such
// as the employee a document was opened for), by name without regard to
// case: from the client module the rows were read through, else from the
// rows' own parameters (rows made without a client). Null when neither has it.
TVariant DataSetPropertyOf(IBO& bo, const QString& name);

// The code of the record an entity's master data marks as its default,
// read through the entity's binding over the object's broker; empty when
// none is marked, the object has no broker or no package serves the key.
// What it read is kept while the tables it read stand still (a write
// through the connection, a rollback or a definition makes it read again),
// and for a short while at most.
QString DefaultCodeOf(IBO& bo, const QString& bindingKey);

// The values of the fields, in their order, of the record with that code
// among the rows an entity's binding reads for the code, through the
// binding's business object over the object's broker; kept as DefaultCodeOf
// keeps its answer. Nothing when no record has the code, the object has no
// broker or no package serves the key.
std::optional<std::vector<TVariant>> RecordValuesOf(IBO& bo, const QString& bindingKey, const QString& code, const QStringList& fields);

// What read answers through the read connection of the object's broker
// (nothing when the object has none), kept under the question as DefaultCodeOf keeps its
// answer, while none of the tables named changes: for a read of tables that
// has no binding. The tables must be all that read reads.
using TKeptValuesReader = std::function<std::optional<std::vector<TVariant>>(const IDBConnectionPtr& connection)>;
std::optional<std::vector<TVariant>> KeptValuesOf(IBO& bo, const QString& question, const QStringList& tables, const TKeptValuesReader& read);

// Reads other records of the company a business object came from: a select
// built from query clauses (every outside value bound), run on the read
// connection of the object's broker (DataSnapReadConnection: a user
// restricted to some employees reads his own only). An object that came
// through no broker has no company to read: nothing comes back.
class TDataSnapClient_BO {
public:
    static IDSPtr Open(IBO& bo, const ISQLClausePtr& select);
};

class TBOBinding : public TInterfacedObject, public virtual IBOBinding {
public:
    // The binding of a key (without regard to case); nothing when no package
    // serves it.
    static IBOBindingPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key);
    explicit TBOBinding(IBOPFPtr persistence);

    TDBParams& Params() override { return FParams; }
    IBOPtr Load() override;
    IBOPtr Append() override;
    void Save() override;
    void Delete() override;
    IBOPFPtr Persistence() const override { return FPersistence; }

private:
    IBOPtr Open();
    IBOPFPtr FPersistence;
    TDBParams FParams;
    IBOPtr FBO;
};

// The default-key service: the record an entity's master data marks as its
// default (IsDefault), read through the entity's binding over the broker of
// the business object being made. The object given stands on no row when
// no record is marked; nothing comes back when the business object came
// through no binding or no package serves the key.
class TDataSnapOPFDefaultKeyFactory {
public:
    static IBOPtr New(IBO& bo, const QString& bindingKey);
};
