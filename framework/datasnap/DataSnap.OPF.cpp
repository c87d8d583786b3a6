/*
 * Wraps a DataSnap client as a persistence object. Make builds it together with its detail
 * mappings, Open creates the client on first use and reads the rows, and Records and Save then
 * work on that same client. The persistence class decides what Open checks or positions after
 * reading.
 */
#include "DataSnap.OPF.h"

#include "DataSnap.ResStr.h"

TCustom_BOPF_DSC::TCustom_BOPF_DSC(TPersistenceClass cls, IDataSnapBrokerPtr broker, QString boKey, QString dscKey)
    : FClass(cls)
    , FBroker(std::move(broker))
    , FBOKey(std::move(boKey))
    , FDSCKey(std::move(dscKey))
{
}

QString TCustom_BOPF_DSC::DetailBOKey(const QString& dataSetName) const
{
    // The first match wins: after registering "Items" and then "ITEMS", either spelling yields the
    // key given first. An unknown name yields a null string.
    for (const auto& [name, bo] : FDetails)
        if (name.compare(dataSetName, Qt::CaseInsensitive) == 0)
            return bo;
    return QString();
}

void TCustom_BOPF_DSC::RegisterDetail(const QString& dataSetName, const QString& boKey)
{
    FDetails.emplace_back(dataSetName, boKey);
}

void TCustom_BOPF_DSC::Open(const TDBParams& params)
{
    // The client is kept, so a later Open reuses it with new parameters.
    if (!FClient) {
        FClient = TDataSnapClientFactory::New(FDSCKey);
        if (!FClient)
            RaiseResString(rc_ServiceNotFound, { FDSCKey });
        FClient->SetBroker(FBroker);
    }
    FClient->Open(params);
    auto rows = FClient->GetMainDataSet();
    switch (FClass) {
    // With a key, 0 or 1 rows pass and 2 throw.
    case TPersistenceClass::Single:
        // Opened without key parameters (to append a record) it holds what
        // it read; asked for a key, it must find one record at most.
        if (!params.Names().isEmpty() && rows->RecordCount() > 1)
            throw EUserError(QStringLiteral("%1 found %2 records where one was asked for").arg(FBOKey).arg(rows->RecordCount()));
        break;
    // The field test comes first, so Locate is skipped when the column is absent.
    case TPersistenceClass::Default:
        // No record marked: the binding stands after the last row.
        if (!rows->FindField(QStringLiteral("IsDefault")) || !rows->Locate(QStringLiteral("IsDefault"), { TVariant(true) }))
            rows->SetRecNo(rows->RecordCount());
        break;
    case TPersistenceClass::Multi: break;
    }
}

IMemDataSetPtr TCustom_BOPF_DSC::Records() const
{
    // Null until Open has created the client.
    return FClient ? FClient->GetMainDataSet() : nullptr;
}

void TCustom_BOPF_DSC::Save()
{
    // Before the first Open this does nothing.
    if (FClient)
        FClient->ApplyUpdates();
}

IBOPFPtr TKeyedDataSnapOPF::Make(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& boKey, const QString& dscKey,
    const TOPFDetails& details)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, boKey, dscKey);
    for (const auto& [dataSet, bo] : details)
        pf->RegisterDetail(dataSet, bo);
    return pf;
}
