#pragma once
// The delete check of the attendance scripts: an overtime-rule script that a
// work-OT row still names cannot be deleted; the refusal names the work-OT
// code. The check is a rule the package plugs into the store's module of
// customisation objects while it is loaded. Leave-rule and reward scripts
// are not checked.

#include <map>

#include "DataSnap.RuleFactory.h"

// A check of one kind of attendance script, by the column of TA_OT_DTL that
// names scripts of the kind.
class TCheck_DIY_Object_TA_Calculation {
public:
    virtual ~TCheck_DIY_Object_TA_Calculation() = default;
    // Raises when a work-OT row names the script of that GUID.
    void Execute(const IDBConnectionPtr& broker, const QString& guid);

protected:
    virtual QString GetFieldName() const = 0;
};
using TCheck_DIY_Object_TA_CalculationPtr = std::unique_ptr<TCheck_DIY_Object_TA_Calculation>;

class TCheck_DIY_Object_TA_OT_Rule : public TCheck_DIY_Object_TA_Calculation {
protected:
    QString GetFieldName() const override { return QStringLiteral("OTRule"); }
};

class TCheck_DIY_Object_TA_Calculation_Factory {
public:
    using TClass = TCheck_DIY_Object_TA_CalculationPtr (*)();
    // Script kind (upper case) to checker class, made on first use.
    static const std::map<QString, TClass>& GetCatalog();
    // A checker of the kind, or nothing when the kind has none.
    static TCheck_DIY_Object_TA_CalculationPtr New(const QString& kind);
};

// The delete rule: for a deleted script object (DIYType 4) of a checked
// kind, the kind's checker judges the script's GUID.
class TDSPRule_TA_DIY_Object : public TDSPRule_Write {
public:
    TDSPRule_TA_DIY_Object();
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Gives the module of customisation objects one delete rule on its main
// dataset.
class TDSPRulesFactory_TA_DIY_Object : public TInterfacedObject, public virtual IDSPRulesFactory {
public:
    void New(const QString& moduleKey, const TDSPAddRule& add) override;
};
