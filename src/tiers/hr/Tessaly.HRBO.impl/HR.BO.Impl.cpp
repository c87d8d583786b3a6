/*
 * Supplies the starting values of new HR code-table rows and attaches them to their business
 * objects. Each CreateRules runs the TBO version first, then adds one shared rule object for its
 * own table. The rule's DoNewBO then writes the defaults into the row by field name, so the
 * business objects hold no defaults themselves.
 */
#include "HR.BO.Impl.h"

void TBO_HR_Code_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    // Adding a row therefore does not by itself put a second default beside one already marked.
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
}

void TBO_HR_Branch_Rule::DoNewBO(IBO& bo)
{
    TBO_HR_Code_Rule::DoNewBO(bo);
    // Set after the common defaults; a new branch ends with AutoKey 0, active, not default and
    // Radius 60.
    bo.SetFieldValue(QStringLiteral("Radius"), TVariant(60));
}

void TBO_HR_Branch::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Branch_Rule>());
}

void TBO_HR_Department::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Department_Rule>());
}

void TBO_HR_Group::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Group_Rule>());
}

void TBO_HR_Category::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Category_Rule>());
}

void TBO_HR_Job::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Job_Rule>());
}

void TBO_HR_Task::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Task_Rule>());
}

void TBO_HR_Race::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Race_Rule>());
}

void TBO_HR_Project::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Project_Rule>());
}

void TBO_HR_History_Type::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_History_Type_Rule>());
}
