/*
 * Keeps a process-wide list of named provider factories and serves a provider's text on request. A
 * request makes a fresh provider, fills in its default parameters, checks the user's right,
 * applies the caller's values and only then reads the data. Nothing is shared between two requests
 * except the list itself.
 */
#include "App.Dataprovider.h"

#include "App.ResStr.h"
#include "DataSnap.AccessRight.h"
#include "ResourceString.h"

void TDataProvider::CreateParams(std::vector<TDataProviderParam>&) {}

TDataProviderParam* TDataProvider::FindParam(const QString& name)
{
    // The pointer returned leads into FParams, so it holds only until InitParams rebuilds the
    // list.
    for (auto& p : FParams)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

void TDataProvider::SetParam(const QString& name, const TVariant& value)
{
    TDataProviderParam* p = FindParam(name);
    TESSALY_ASSERT(p, "A data provider parameter it does not declare");
    p->Value = value;
}

void TDataProvider::InitParams()
{
    // Clearing first lets a second call restore the defaults instead of adding every parameter
    // twice.
    FParams.clear();
    CreateParams(FParams);
}

namespace {

std::vector<std::pair<QString, TDataProviderFactory::TFactory>>& DataProviderEntries()
{
    static std::vector<std::pair<QString, TDataProviderFactory::TFactory>> entries;
    return entries;
}

} // namespace

void TDataProviderFactory::Register(const QString& name, TFactory factory)
{
    DataProviderEntries().push_back({ name, std::move(factory) });
}

void TDataProviderFactory::UnRegister(const QString& name)
{
    std::erase_if(DataProviderEntries(), [&](const auto& e) { return e.first == name; });
}

QStringList TDataProviderFactory::Names()
{
    QStringList names;
    for (const auto& e : DataProviderEntries())
        names << e.first;
    return names;
}

std::unique_ptr<TDataProvider> TDataProviderFactory::New(const QString& name)
{
    // Names match exactly here, case included, unlike parameter names. If a name was registered
    // twice, the first entry wins, while UnRegister removes both.
    for (const auto& [n, factory] : DataProviderEntries())
        if (n == name) {
            auto p = factory();
            // CreateParams is virtual, so it runs here, once the provider is fully constructed.
            p->InitParams();
            return p;
        }
    return nullptr;
}

QString TDataProviderFactory::Get(const QString& name, const IDataSnapBrokerPtr& broker, const std::vector<TDataProviderParam>& params)
{
    const auto provider = New(name);
    TESSALY_ASSERT(provider, "No data provider of that name");
    const QString right = provider->AccessRight();
    if (!right.isEmpty() && !TAccessRight(broker->GetSession()).HasRight(right))
        RaiseResString(rc_DataProviderNoRight, { name });
    for (const auto& p : params)
        provider->SetParam(p.Name, p.Value);
    return provider->Get(broker);
}
