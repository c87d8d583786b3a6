#pragma once
// Persistence bindings: for one key (".OPF"), which business object (".BO")
// is loaded and saved through which client module (".DSC"), and which nested
// datasets carry detail business objects. A binding makes a persistence
// object for one way of opening (single record, many, the default record)
// over a broker; the persistence object opens the client module, saves its
// changes and reads back the keys the server gave.

#include "DataSnap.Client.h"

class IBOPF : public virtual IInterface {
public:
    virtual TPersistenceClass GetPersistenceClass() const = 0;
    virtual QString BOKey() const = 0;
    virtual QString DSCKey() const = 0;
    // The nested details: dataset name and business-object key, in order.
    virtual const std::vector<std::pair<QString, QString>>& Details() const = 0;
    // The business-object key of a nested dataset (empty when none).
    virtual QString DetailBOKey(const QString& dataSetName) const = 0;

    // Opens the records: Single takes the key parameters ("Code") and finds
    // at most one record; Multi every record the parameters select; Default
    // the record marked IsDefault (none when no record is marked).
    virtual void Open(const TDBParams& params = TDBParams()) = 0;
    virtual IDataSnapClientPtr Client() const = 0;
    // The rows opened (the current row is the record of Single and Default).
    virtual IMemDataSetPtr Records() const = 0;
    // Sends the changes; keys and row versions the server set are read back
    // into the records.
    virtual void Save() = 0;
};

class TCustom_BOPF_DSC : public TInterfacedObjectEx, public virtual IBOPF {
public:
    TCustom_BOPF_DSC(TPersistenceClass cls, IDataSnapBrokerPtr broker, QString boKey, QString dscKey);

    TPersistenceClass GetPersistenceClass() const override { return FClass; }
    QString BOKey() const override { return FBOKey; }
    QString DSCKey() const override { return FDSCKey; }
    const std::vector<std::pair<QString, QString>>& Details() const override { return FDetails; }
    QString DetailBOKey(const QString& dataSetName) const override;
    void RegisterDetail(const QString& dataSetName, const QString& boKey);

    void Open(const TDBParams& params = TDBParams()) override;
    IDataSnapClientPtr Client() const override { return FClient; }
    IMemDataSetPtr Records() const override;
    void Save() override;

private:
    TPersistenceClass FClass;
    IDataSnapBrokerPtr FBroker;
    QString FBOKey, FDSCKey;
    std::vector<std::pair<QString, QString>> FDetails;
    IDataSnapClientPtr FClient;
};

class IDataSnapOPF : public virtual IInterface {
public:
    virtual IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) = 0;
};

// A binding with no state of its own: New makes the persistence object.
class TDataSnapOPF : public TInterfacedObject, public virtual IDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override = 0;
};

// The nested details of a keyed binding, in order: each dataset name with the
// business-object key of its rows.
using TOPFDetails = std::vector<std::pair<QString, QString>>;

// A binding named by its keys: the business object, the client module and
// the nested details.
class TKeyedDataSnapOPF : public TDataSnapOPF {
public:
    TKeyedDataSnapOPF(QString boKey, QString dscKey, TOPFDetails details = {})
        : FBOKey(std::move(boKey))
        , FDSCKey(std::move(dscKey))
        , FDetails(std::move(details))
    {
    }
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override { return Make(cls, broker, FBOKey, FDSCKey, FDetails); }
    static IBOPFPtr Make(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& boKey, const QString& dscKey,
        const TOPFDetails& details);

private:
    QString FBOKey, FDSCKey;
    TOPFDetails FDetails;
};
