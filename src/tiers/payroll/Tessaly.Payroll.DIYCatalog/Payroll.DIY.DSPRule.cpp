/*
 * Stops the deletion of a customisation script while a payroll row still names it. Before a
 * delete, the rule reads the deleted row's old values, looks up a checker by object ID and hands
 * it the GUID. The checker supplies only a table, a column and a message; the shared query does
 * the rest and raises when it finds a row. A registration unit at the end ties the rule to the
 * module of customisation objects.
 */
#include "Payroll.DIY.DSPRule.h"

#include "DIY.Store.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"

void TCheck_DIY_Object_Payroll_Calculation::RefuseWhenUsed(
    const IDBConnectionPtr& broker, const QString& table, const QString& column, const QString& guid, const TResStr& message)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(table));
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(column, SQLParam(TVariant(guid))));
    // Ordering by code settles which user the message names: with rows B and A both using the
    // script, it names A.
    s->AddOrderBy(QStringLiteral("Code"));
    const IDSPtr rows = broker->Open(s);
    if (!rows->Eof())
        RaiseResString(message, { rows->Field(0)->AsString() });
}

void TCheck_DIY_Object_Payroll_Overtime_PayRate::DoExecute(const IDBConnectionPtr& broker, const QString& guid)
{
    RefuseWhenUsed(broker, QStringLiteral("PR_OT"), QStringLiteral("PayRate"), guid, rc_DIYCalculationUsedByOvertime);
}

void TCheck_DIY_Object_Payroll_Rounding::DoExecute(const IDBConnectionPtr& broker, const QString& guid)
{
    RefuseWhenUsed(broker, QStringLiteral("PR_PM"), QStringLiteral("NetPay"), guid, rc_DIYCalculationUsedByPaymentMethod);
}

namespace {
template <class T>
TCheck_DIY_Object_Payroll_CalculationPtr NewPayrollDIYCheck()
{
    return std::make_unique<T>();
}
} // namespace

const std::map<QString, TCheck_DIY_Object_Payroll_Calculation_Factory::TClass>& TCheck_DIY_Object_Payroll_Calculation_Factory::GetCatalog()
{
    // Bonus-wages scripts (PR_BO_WAGES) have no checker: one can always go.
    static const std::map<QString, TClass> catalog {
        { QStringLiteral("PR_OT_PAYRATE"), &NewPayrollDIYCheck<TCheck_DIY_Object_Payroll_Overtime_PayRate> },
        { QStringLiteral("PR_ROUNDING"), &NewPayrollDIYCheck<TCheck_DIY_Object_Payroll_Rounding> },
    };
    return catalog;
}

TCheck_DIY_Object_Payroll_CalculationPtr TCheck_DIY_Object_Payroll_Calculation_Factory::New(const QString& objectID)
{
    const auto& catalog = GetCatalog();
    // The keys are upper case and the search is exact, so " pr_rounding " must first become
    // PR_ROUNDING to be found. A new key in lower case would never match.
    const auto it = catalog.find(objectID.trimmed().toUpper());
    return it == catalog.end() ? nullptr : it->second();
}

TDSPRule_Payroll_DIY_Object::TDSPRule_Payroll_DIY_Object()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_Payroll_DIY_Object::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TVariant type = delta.OldValue(QStringLiteral("DIYType"));
    // The null test comes first, so a row without a type is left alone rather than converted to a
    // number.
    if (type.IsNull() || type.AsInt64() != SystemDIY::DIYType_Script)
        return;
    const auto checker = TCheck_DIY_Object_Payroll_Calculation_Factory::New(delta.OldValue(QStringLiteral("ObjectID")).AsString());
    // PR_BO_WAGES ends here, as does any ID outside the catalog.
    if (!checker)
        return;
    checker->Execute(broker, delta.OldValue(QStringLiteral("GUID")).AsString().trimmed());
}

void TDSPRulesFactory_Payroll_DIY_Object::New(const QString&, const TDSPAddRule& add)
{
    add(std::make_shared<TDSPRule_Payroll_DIY_Object>(), -1);
}

namespace {
IDSPRulesFactoryPtr& PayrollDIYRulesFactory()
{
    // Both registration callbacks need the same pointer: the one registered is the one later
    // withdrawn, so it is emptied only after UnRegister.
    static IDSPRulesFactoryPtr factory;
    return factory;
}

const TRegistrationUnit kPayrollDIYDSPRuleUnit(
    [] {
        PayrollDIYRulesFactory() = std::make_shared<TDSPRulesFactory_Payroll_DIY_Object>();
        TDSPRuleFactory::Register(SystemDIY::ObjectDSM, PayrollDIYRulesFactory());
    },
    [] {
        TDSPRuleFactory::UnRegister(PayrollDIYRulesFactory());
        PayrollDIYRulesFactory().reset();
    });
} // namespace
