#pragma once
// The delete check of payroll's calculation scripts: a script that an
// overtime code (PR_OT.PayRate) or a payment method (PR_PM.NetPay) still
// names cannot be deleted; a bonus-wages script always can. The check is a
// rule the package plugs into the store's module of customisation objects
// while it is loaded.

#include <map>

#include "DataSnap.RuleFactory.h"
#include "ResourceString.h"

// A check of one kind of script, by the kind's object ID.
class TCheck_DIY_Object_Payroll_Calculation {
public:
    virtual ~TCheck_DIY_Object_Payroll_Calculation() = default;
    // Raises when the script of that GUID is still used.
    void Execute(const IDBConnectionPtr& broker, const QString& guid) { DoExecute(broker, guid); }

protected:
    virtual void DoExecute(const IDBConnectionPtr& broker, const QString& guid) = 0;
    // Raises the message, formatted with the code of the first row of the
    // table naming the GUID in the column.
    static void RefuseWhenUsed(const IDBConnectionPtr& broker, const QString& table, const QString& column, const QString& guid,
        const TResStr& message);
};
using TCheck_DIY_Object_Payroll_CalculationPtr = std::unique_ptr<TCheck_DIY_Object_Payroll_Calculation>;

class TCheck_DIY_Object_Payroll_Overtime_PayRate : public TCheck_DIY_Object_Payroll_Calculation {
protected:
    void DoExecute(const IDBConnectionPtr& broker, const QString& guid) override;
};

class TCheck_DIY_Object_Payroll_Rounding : public TCheck_DIY_Object_Payroll_Calculation {
protected:
    void DoExecute(const IDBConnectionPtr& broker, const QString& guid) override;
};

class TCheck_DIY_Object_Payroll_Calculation_Factory {
public:
    using TClass = TCheck_DIY_Object_Payroll_CalculationPtr (*)();
    // Object ID (upper case) to checker class, made on first use.
    static const std::map<QString, TClass>& GetCatalog();
    // A checker of the object ID, or nothing when the ID has none.
    static TCheck_DIY_Object_Payroll_CalculationPtr New(const QString& objectID);
};

// The delete rule: for a deleted script object (DIYType 4) whose kind has a
// checker, the checker judges the script's GUID.
class TDSPRule_Payroll_DIY_Object : public TDSPRule_Write {
public:
    TDSPRule_Payroll_DIY_Object();
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Gives the module of customisation objects one delete rule on its main
// dataset.
class TDSPRulesFactory_Payroll_DIY_Object : public TInterfacedObject, public virtual IDSPRulesFactory {
public:
    void New(const QString& moduleKey, const TDSPAddRule& add) override;
};
