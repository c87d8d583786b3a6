#pragma once
// The delete check of the leave scripts: a script that a leave group's line
// still names, in the column of its kind, cannot be deleted; the refusal
// names the group. The check is a rule the package plugs into the store's
// module of customisation objects while it is loaded.

#include <map>

#include "DataSnap.RuleFactory.h"

// A check of one kind of leave script, by the column of LV_GROUP_DTL that
// names scripts of the kind.
class TCheck_DIY_Object_Leave_Calculation {
public:
    virtual ~TCheck_DIY_Object_Leave_Calculation() = default;
    // Raises when a leave group's line names the script of that GUID.
    void Execute(const IDBConnectionPtr& broker, const QString& guid);

protected:
    virtual QString GetFieldName() const = 0;
};
using TCheck_DIY_Object_Leave_CalculationPtr = std::unique_ptr<TCheck_DIY_Object_Leave_Calculation>;

class TCheck_DIY_Object_Leave_Entitlement_Policy : public TCheck_DIY_Object_Leave_Calculation {
protected:
    QString GetFieldName() const override { return QStringLiteral("GetEntitlePolicy"); }
};

class TCheck_DIY_Object_Leave_Entitlement_Processor : public TCheck_DIY_Object_Leave_Calculation {
protected:
    QString GetFieldName() const override { return QStringLiteral("CalcEntitle"); }
};

class TCheck_DIY_Object_Leave_Calculate_Amount : public TCheck_DIY_Object_Leave_Calculation {
protected:
    QString GetFieldName() const override { return QStringLiteral("CalcAmount"); }
};

class TCheck_DIY_Object_Leave_Calculate_BF : public TCheck_DIY_Object_Leave_Calculation {
protected:
    QString GetFieldName() const override { return QStringLiteral("CalcBF"); }
};

class TCheck_DIY_Object_Leave_Calculation_Factory {
public:
    using TClass = TCheck_DIY_Object_Leave_CalculationPtr (*)();
    // Script kind (upper case) to checker class, made on first use.
    static const std::map<QString, TClass>& GetCatalog();
    // A checker of the kind, or nothing when the kind is not a leave script.
    static TCheck_DIY_Object_Leave_CalculationPtr New(const QString& kind);
};

// The delete rule: for a deleted script object (DIYType 4) of a leave kind,
// the kind's checker judges the script's GUID.
class TDSPRule_Leave_DIY_Object : public TDSPRule_Write {
public:
    TDSPRule_Leave_DIY_Object();
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Gives the module of customisation objects one delete rule on its main
// dataset.
class TDSPRulesFactory_Leave_DIY_Object : public TInterfacedObject, public virtual IDSPRulesFactory {
public:
    void New(const QString& moduleKey, const TDSPAddRule& add) override;
};
