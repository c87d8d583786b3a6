/*
 * Refuses the delete of a script object while a row of TA_OT_DTL still names it. The delete rule
 * reads the old values of the row, asks the check factory for the check kept under its ObjectID,
 * and that check looks the script's GUID up in the table and raises an error when it finds a row.
 * A registration unit ties the rule to SystemDIY::ObjectDSM.
 */
#include "TA.DIY.DSPRule.h"

#include "DIY.Store.h"
#include "Payroll.ResStr.TA.h"
#include "SQL.Clauses.h"

void TCheck_DIY_Object_TA_Calculation::Execute(const IDBConnectionPtr& broker, const QString& guid)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_OT_DTL")));
    // A column name cannot be a parameter, so it passes through CheckSQLIdentifier; the GUID is
    // bound as one.
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(CheckSQLIdentifier(GetFieldName()), SQLParam(TVariant(guid))));
    // Several codes may name the script: the message names the first by code.
    s->AddOrderBy(QStringLiteral("Code"));
    const IDSPtr rows = broker->Open(s);
    if (!rows->Eof())
        RaiseResString(rc_DIYCalculationUsedByWorkOT, { rows->Field(0)->AsString() });
}

namespace {
template <class T>
TCheck_DIY_Object_TA_CalculationPtr NewTADIYCheck()
{
    return std::make_unique<T>();
}
} // namespace

const std::map<QString, TCheck_DIY_Object_TA_Calculation_Factory::TClass>& TCheck_DIY_Object_TA_Calculation_Factory::GetCatalog()
{
    // Keys must be in upper case without outer blanks, because New trims and upper-cases the kind
    // before it searches.
    static const std::map<QString, TClass> catalog {
        { QStringLiteral("TA_OT_RULE"), &NewTADIYCheck<TCheck_DIY_Object_TA_OT_Rule> },
    };
    return catalog;
}

TCheck_DIY_Object_TA_CalculationPtr TCheck_DIY_Object_TA_Calculation_Factory::New(const QString& kind)
{
    const auto& catalog = GetCatalog();
    const auto it = catalog.find(kind.trimmed().toUpper());
    // An unknown kind gives null, which the delete rule takes as nothing to check.
    return it == catalog.end() ? nullptr : it->second();
}

TDSPRule_TA_DIY_Object::TDSPRule_TA_DIY_Object()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_TA_DIY_Object::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    const TVariant type = delta.OldValue(QStringLiteral("DIYType"));
    if (type.IsNull() || type.AsInt64() != SystemDIY::DIYType_Script)
        return;
    const auto checker = TCheck_DIY_Object_TA_Calculation_Factory::New(delta.OldValue(QStringLiteral("ObjectID")).AsString());
    if (!checker)
        return;
    checker->Execute(broker, delta.OldValue(QStringLiteral("GUID")).AsString().trimmed());
}

void TDSPRulesFactory_TA_DIY_Object::New(const QString&, const TDSPAddRule& add)
{
    add(std::make_shared<TDSPRule_TA_DIY_Object>(), -1);
}

namespace {
IDSPRulesFactoryPtr& TADIYRulesFactory()
{
    // Built on first use, so it exists whenever the registration runs. The same pointer is needed
    // again to unregister.
    static IDSPRulesFactoryPtr factory;
    return factory;
}

const TRegistrationUnit kTADIYDSPRuleUnit(
    [] {
        TADIYRulesFactory() = std::make_shared<TDSPRulesFactory_TA_DIY_Object>();
        TDSPRuleFactory::Register(SystemDIY::ObjectDSM, TADIYRulesFactory());
    },
    [] {
        TDSPRuleFactory::UnRegister(TADIYRulesFactory());
        TADIYRulesFactory().reset();
    });
} // namespace
