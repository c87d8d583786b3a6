/*
 * Builds the employee item as one master table with a nested table for each entry of a fixed list,
 * so a detail added to that list becomes part of each item made afterwards.
 */
#include "HR.Employee.DA.h"

const std::vector<std::pair<QString, QString>>& TDI_Employee::Details()
{
    static const std::vector<std::pair<QString, QString>> details {
        { QStringLiteral("Allowance"), QStringLiteral("HR_EMP_AL") },
        { QStringLiteral("Deduction"), QStringLiteral("HR_EMP_DE") },
        { QStringLiteral("Child"), QStringLiteral("HR_EMP_CHILD") },
        { QStringLiteral("History"), QStringLiteral("HR_EMP_HISTORY") },
        { QStringLiteral("Manager"), QStringLiteral("HR_EMP_MGR") },
        { QStringLiteral("Claim"), QStringLiteral("HR_EMP_CL") },
        { QStringLiteral("TaxBenefit"), QStringLiteral("HR_EMP_TB") },
    };
    return details;
}

IDataItemPtr TDI_Employee::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("HR_EMP"));
    item->SetFilterFields({ QStringLiteral("Code"), QStringLiteral("AutoKey") });
    // Code is a string on both sides of the link, unlike the loan's numeric parent key.
    for (const auto& [name, table] : Details())
        item->Add(std::make_shared<TDataTable>(name, table, QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String));
    return item;
}
