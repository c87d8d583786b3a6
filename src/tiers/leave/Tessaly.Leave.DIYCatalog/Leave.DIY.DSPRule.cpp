/*
 * Stops a script from being deleted while a leave group's line still uses it. At package load a
 * rules factory is registered for the customisation objects, and it adds one delete rule. That
 * rule picks a checker by the deleted object's script kind, and the checker searches LV_GROUP_DTL
 * for the script's GUID and raises if a line has it.
 */
#include "Leave.DIY.DSPRule.h"

#include "DIY.Store.h"
#include "Payroll.ResStr.Leave.h"
#include "SQL.Clauses.h"

void TCheck_DIY_Object_Leave_Calculation::Execute(const IDBConnectionPtr& broker, const QString& guid)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL")));
    // A column name cannot travel as an SQL parameter, so it goes into the text through
    // CheckSQLIdentifier; the GUID is bound as a parameter.
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(CheckSQLIdentifier(GetFieldName()), SQLParam(TVariant(guid))));
    // The refusal names the first row read, so the order decides which group that is: with lines
    // in G2 and G1 it names G1.
    s->AddOrderBy(QStringLiteral("Code"));
    const IDSPtr rows = broker->Open(s);
    if (!rows->Eof())
        RaiseResString(rc_DIYCalculationUsedByLeaveGroup, { rows->Field(0)->AsString() });
}

namespace {
template <class T>
TCheck_DIY_Object_Leave_CalculationPtr NewLeaveDIYCheck()
{
    return std::make_unique<T>();
}
} // namespace

const std::map<QString, TCheck_DIY_Object_Leave_Calculation_Factory::TClass>& TCheck_DIY_Object_Leave_Calculation_Factory::GetCatalog()
{
    static const std::map<QString, TClass> catalog {
        { QStringLiteral("LV_ENTITLE_POLICY"), &NewLeaveDIYCheck<TCheck_DIY_Object_Leave_Entitlement_Policy> },
        { QStringLiteral("LV_ENTITLE_PROCESSOR"), &NewLeaveDIYCheck<TCheck_DIY_Object_Leave_Entitlement_Processor> },
        { QStringLiteral("LV_CALC_AMOUNT"), &NewLeaveDIYCheck<TCheck_DIY_Object_Leave_Calculate_Amount> },
        { QStringLiteral("LV_CALC_BF"), &NewLeaveDIYCheck<TCheck_DIY_Object_Leave_Calculate_BF> },
    };
    return catalog;
}

TCheck_DIY_Object_Leave_CalculationPtr TCheck_DIY_Object_Leave_Calculation_Factory::New(const QString& kind)
{
    const auto& catalog = GetCatalog();
    // The catalog's keys are upper case and the map compares exactly, so " lv_calc_bf " must be
    // trimmed and raised to match LV_CALC_BF.
    const auto it = catalog.find(kind.trimmed().toUpper());
    return it == catalog.end() ? nullptr : it->second();
}

TDSPRule_Leave_DIY_Object::TDSPRule_Leave_DIY_Object()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_Leave_DIY_Object::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TVariant type = delta.OldValue(QStringLiteral("DIYType"));
    if (type.IsNull() || type.AsInt64() != SystemDIY::DIYType_Script)
        return;
    const auto checker = TCheck_DIY_Object_Leave_Calculation_Factory::New(delta.OldValue(QStringLiteral("ObjectID")).AsString());
    if (!checker)
        return;
    checker->Execute(broker, delta.OldValue(QStringLiteral("GUID")).AsString().trimmed());
}

void TDSPRulesFactory_Leave_DIY_Object::New(const QString&, const TDSPAddRule& add)
{
    add(std::make_shared<TDSPRule_Leave_DIY_Object>(), -1);
}

namespace {
IDSPRulesFactoryPtr& LeaveDIYRulesFactory()
{
    // Kept between load and unload because UnRegister is given the same factory that was
    // registered; it must run before the reset empties the pointer.
    static IDSPRulesFactoryPtr factory;
    return factory;
}

const TRegistrationUnit kLeaveDIYDSPRuleUnit(
    [] {
        LeaveDIYRulesFactory() = std::make_shared<TDSPRulesFactory_Leave_DIY_Object>();
        TDSPRuleFactory::Register(SystemDIY::ObjectDSM, LeaveDIYRulesFactory());
    },
    [] {
        TDSPRuleFactory::UnRegister(LeaveDIYRulesFactory());
        LeaveDIYRulesFactory().reset();
    });
} // namespace
