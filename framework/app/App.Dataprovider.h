#pragma once
// Named providers of company data as one JSON text each (the employees,
// the code tables, a month's pay sheets, a period's leave). The registry
// makes a provider by name with its parameters at their defaults; the
// caller changes them and asks for the text with the broker of the user it
// serves, whose rights a provider checks and whose employee restriction its
// reads go through.

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "DataSnap.Session.h"

struct TDataProviderParam {
    QString Name;
    TVariant Value;
};

class TDataProvider {
public:
    virtual ~TDataProvider() = default;
    // Declares the parameters with their defaults; an override first calls
    // the inherited one.
    virtual void CreateParams(std::vector<TDataProviderParam>& params);
    // The JSON text (compact, UTF-8 as a QString).
    virtual QString Get(const IDataSnapBrokerPtr& broker) = 0;
    // The access right the user needs for this data; empty: none.
    virtual QString AccessRight() const { return QString(); }

    // Nothing for a name it does not have.
    TDataProviderParam* FindParam(const QString& name);
    void SetParam(const QString& name, const TVariant& value);
    const std::vector<TDataProviderParam>& Params() const { return FParams; }
    void InitParams();

private:
    std::vector<TDataProviderParam> FParams;
};

class TDataProviderFactory {
public:
    using TFactory = std::function<std::unique_ptr<TDataProvider>()>;
    static void Register(const QString& name, TFactory factory);
    static void UnRegister(const QString& name);
    static QStringList Names();
    // The provider with its parameters at their defaults; nothing for a name
    // without one.
    static std::unique_ptr<TDataProvider> New(const QString& name);
    // The provider's text for the broker's user: refused with the
    // provider's name when the user lacks its right.
    static QString Get(const QString& name, const IDataSnapBrokerPtr& broker, const std::vector<TDataProviderParam>& params = {});
};
