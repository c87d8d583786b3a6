#pragma once
// The entitlement policy generated from its bands: entitled days by year of
// service. The policy is a unit (it has no main block) that the entitlement
// processor imports as "EntitlePolicy".

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <memory>

#include "Bcd.h"
#include "Intf.h"

// One band: Days in each year of service from FromYear to ToYear. Its text
// form is "FromYear,ToYear,Days" ("1,2,8").
struct TEntitlePolicy {
    int32_t FromYear = 0;
    int32_t ToYear = 0;
    TBcd Days;

    TEntitlePolicy() = default;
    TEntitlePolicy(int32_t aFromYear, int32_t aToYear, const TBcd& aDays)
        : FromYear(aFromYear)
        , ToYear(aToYear)
        , Days(aDays)
    {
    }
    // Reads a band line; a missing or unreadable field reads as 0.
    static TEntitlePolicy FromText(const QString& text);
    QString ToText() const;
};

class IScriptParams_EntitlePolicy : public virtual IInterface {
public:
    virtual void Add(const TEntitlePolicy& band) = 0;
    virtual int GetCount() const = 0;
    // Raises EArgumentOutOfRange for an index outside 0 .. GetCount() - 1.
    virtual TEntitlePolicy GetItems(int index) const = 0;
    virtual QString GetText() const = 0;
};
using IScriptParams_EntitlePolicyPtr = std::shared_ptr<IScriptParams_EntitlePolicy>;

class TScriptParams_EntitlePolicy : public TInterfacedObject, public virtual IScriptParams_EntitlePolicy {
public:
    // aParams: one band per line, kept as given.
    explicit TScriptParams_EntitlePolicy(const QString& aParams = QString());

    void Add(const TEntitlePolicy& band) override;
    int GetCount() const override;
    TEntitlePolicy GetItems(int index) const override;
    QString GetText() const override;

private:
    QStringList FLines;
};

class TLeaveEntitlePolicyScript {
public:
    // The policy unit with its bands comment and its "//" stamp. Years of
    // service that no band covers give 0 days.
    static QString GetScript(const IScriptParams_EntitlePolicyPtr& params);
};
