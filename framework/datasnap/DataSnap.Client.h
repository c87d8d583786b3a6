#pragma once
// A client module: the client's copy of one entity's records, read from its
// server module (named by service name) through the session's broker, edited
// in place and sent back as one delta. Its main dataset is "Main"; nested
// details are datasets bound to a field of the main dataset of the same name
// and follow the main dataset's current row. Client modules carry no business
// logic: they declare details, bind them and give fields display metadata.
//
// The datasets log their changes; ApplyUpdates sends the rows inserted,
// changed and deleted (deletes first, so a code freed by a delete can be
// taken by an insert of the same delta), with the optional parameters the
// server handed out. The values the server's rules set (a key from a series,
// a new row version) come back into the rows, so the next edit carries them;
// a refused apply leaves every change in place for the user to correct.

#include "DB.MemDataSet.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Property.h"

// A nested client dataset: the detail of the main dataset's current row.
class TNestedDataSet {
public:
    explicit TNestedDataSet(QString name)
        : FName(std::move(name))
    {
    }
    const QString& Name() const { return FName; }
    // Binds it to a nested-dataset field of its master: the main dataset,
    // or a dataset nested in it (a group of details under the main row).
    void SetDataSetField(const IMemDataSetPtr& master, const QString& field);
    bool IsBound() const { return !FMaster.expired(); }
    IMemDataSetPtr MasterDataSet() const { return FMaster.lock(); }
    const QString& DataSetField() const { return FField; }
    // The rows of the master's current row (the detail template when the
    // master has no current row); nothing while unbound.
    IMemDataSetPtr Rows() const;

private:
    QString FName, FField;
    std::weak_ptr<IMemDataSet> FMaster;
};
using TNestedDataSetPtr = std::shared_ptr<TNestedDataSet>;

class IDataSnapClient : public virtual IInterface {
public:
    virtual QString GetKey() const = 0;
    virtual QString ServiceName() const = 0;
    virtual void SetBroker(const IDataSnapBrokerPtr& broker) = 0;
    virtual IDataSnapBrokerPtr GetBroker() const = 0;

    // Reads the records the parameters select (replacing any read before).
    virtual void Open(const TDBParams& params = TDBParams()) = 0;
    virtual bool Active() const = 0;
    virtual IMemDataSetPtr GetMainDataSet() const = 0;
    // "Main" or a nested dataset's name (its rows under the current row);
    // nothing for a dataset the server withheld from the user.
    virtual IMemDataSetPtr GetDataSet(const QString& name) const = 0;
    // "Main" and the nested datasets the last read handed the user.
    virtual QStringList DataSetNames() const = 0;
    // The properties the server handed out with the data.
    virtual const std::vector<TDSPProperty>& Properties() const = 0;
    // Sets an optional parameter sent with every delta.
    virtual void SetOptionalParam(const QString& name, const TVariant& value) = 0;
    // An optional parameter as the last apply left it (a rule of the server
    // may hand one back changed: the version a save left); null when unset.
    virtual TVariant OptionalParam(const QString& name) const = 0;

    virtual bool HasChanges() const = 0;
    // Sends the changes; raises the server's refusal, the changes kept.
    virtual void ApplyUpdates() = 0;
    virtual void CancelUpdates() = 0;
    // Reads the records of the last parameters again.
    virtual void Refresh() = 0;
    // The server module's code checks forget the codes they found
    // (TDSPModule::ForgetFoundCodes).
    virtual void ForgetFoundCodes() = 0;
};

class TDataSnapClient : public TInterfacedObjectEx, public virtual IDataSnapClient {
public:
    explicit TDataSnapClient(QString key = QString());

    QString GetKey() const override { return FKey; }
    QString ServiceName() const override { return DefaultServiceName(); }
    void SetBroker(const IDataSnapBrokerPtr& broker) override { FBroker = broker; }
    IDataSnapBrokerPtr GetBroker() const override { return FBroker; }
    void Open(const TDBParams& params = TDBParams()) override;
    bool Active() const override { return FMain != nullptr; }
    IMemDataSetPtr GetMainDataSet() const override { return FMain; }
    IMemDataSetPtr GetDataSet(const QString& name) const override;
    QStringList DataSetNames() const override;
    const std::vector<TDSPProperty>& Properties() const override { return FProperties; }
    void SetOptionalParam(const QString& name, const TVariant& value) override { FOptional.Set(name, value); }
    TVariant OptionalParam(const QString& name) const override;
    bool HasChanges() const override { return FMain && FMain->HasChanges(); }
    void ApplyUpdates() override;
    void CancelUpdates() override;
    void Refresh() override { Open(FParams); }
    void ForgetFoundCodes() override;
    // The tables the last Open read the rows of (TDSPModule::ReadTables).
    std::optional<QStringList> ReadTables() const;

protected:
    // In slot order.
    // Adds the nested datasets (AddDataSet per detail); runs once, at the
    // first open.
    virtual void DoCreateDataSets() {}
    // Field properties of a dataset just read ("Main" and each nested one).
    virtual void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) {}
    // Binds each nested dataset to the main dataset's field of its name.
    virtual void SetupNestedDataSet();
    // The server module's key (".DSM").
    virtual QString DefaultServiceName() const = 0;
    // The server module; by default the one the server-module factory serves.
    virtual TDSPModulePtr NewServerModule() const;

    TNestedDataSetPtr AddDataSet(const QString& name);
    const std::vector<TNestedDataSetPtr>& NestedDataSets() const { return FNested; }

private:
    QString FKey;
    IDataSnapBrokerPtr FBroker;
    TDSPModulePtr FServer;
    IMemDataSetPtr FMain;
    TDBParams FParams, FOptional;
    std::vector<TDSPProperty> FProperties;
    std::vector<TNestedDataSetPtr> FNested;
    bool FCreated = false;
};

// Field make-up: shows a field by a display-metadata type, the name of the
// option that holds its format ("RateDisplayFormat",
// "PayrollValueDisplayFormat"). A field the dataset lacks is left alone.
class TMetadataToField {
public:
    static void Makeup(const IMemDataSetPtr& dataSet, const QString& field, const QString& metadata);
};
