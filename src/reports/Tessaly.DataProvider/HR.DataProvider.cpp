/*
 * Builds JSON texts of the employees and of the HR code tables from rows read through the broker.
 * Employees are read first, each with empty detail arrays; the detail tables are then read whole
 * and their rows are put under the employee with the same code. The code tables share one routine
 * that takes the array name, table name and row shape from virtual methods.
 */
#include "HR.DataProvider.h"

#include <QtCore/QHash>

#include "DataSnap.AccessRight.h"
#include "Payroll.AccessRight.h"

QString TDataProvider_Employee::AccessRight() const
{
    return QString::fromUtf16(ar_Maintain_Employee);
}

QString TDataProvider_Employee::Get(const IDataSnapBrokerPtr& broker)
{
    QStringList excluded { "attachments", "rowver" };
    // Without the wages' right, no wages and none of pay's own rows (fixed
    // allowances, deductions, history): empty lists, as his screen shows.
    const bool wages = TAccessRight(broker->GetSession()).HasRight(QString::fromUtf16(ar_ShowEmployeeWages));
    // The exclusion list serves both the query and the row shape, so it has to be complete before
    // either uses it.
    if (!wages)
        excluded << QStringLiteral("wages");
    const TProviderRowShape shape { excluded,
        { "ismanager", "istraveller", "isactive", "disabled", "taxresident", "spouseworking", "spousedisabled" }, {} };
    TJsonObject root = TJsonObject::object();
    TJsonObject& employees = root["employees"] = TJsonObject::array();
    // Holds positions in the array, not references, since a position stays valid while the array
    // grows: the third employee read is found at 2.
    QHash<QString, size_t> byCode;
    for (IDSPtr ds = ProviderSelectAll(broker, QStringLiteral("HR_EMP"), excluded); !ds->Eof(); ds->Next()) {
        TJsonObject e = ProviderRowJson(*ds, shape);
        for (const char* detail : { "allowance", "deduction", "child", "history", "manager" })
            e[detail] = TJsonObject::array();
        byCode.insert(ds->FieldByName(QStringLiteral("Code"))->AsString(), employees.size());
        employees.push_back(std::move(e));
    }
    struct TDetail {
        const char* Table;
        const char* Array;
        bool Contrib;
        bool Pay;
    };
    static const TDetail kDetails[] = { { "HR_EMP_AL", "allowance", true, true }, { "HR_EMP_DE", "deduction", true, true }, { "HR_EMP_CHILD", "child", false, false },
        { "HR_EMP_HISTORY", "history", false, true }, { "HR_EMP_MGR", "manager", false, false } };
    for (const TDetail& d : kDetails) {
        if (d.Pay && !wages)
            continue;
        const QStringList detailExcluded { "rowver" };
        // Code is read from the table, as the lookup below needs it, but is left out of the
        // written row, which already sits inside its employee.
        const TProviderRowShape detailShape { { "code", "rowver" }, {}, d.Contrib ? QStringList { "contribattr" } : QStringList {} };
        for (IDSPtr ds = ProviderSelectAll(broker, QString::fromLatin1(d.Table), detailExcluded); !ds->Eof(); ds->Next()) {
            const auto it = byCode.constFind(ds->FieldByName(QStringLiteral("Code"))->AsString());
            // A row of an employee the user may not see, or of none, is dropped.
            if (it != byCode.constEnd())
                employees[*it][d.Array].push_back(ProviderRowJson(*ds, detailShape));
        }
    }
    return ProviderText(root);
}

TProviderRowShape TDataProvider_HR_Common::Shape() const
{
    return { { "attachments", "rowver" }, { "isdefault", "isactive" }, {} };
}

QString TDataProvider_HR_Common::Get(const IDataSnapBrokerPtr& broker)
{
    // A subclass that overrides Shape changes the columns read and the rows written together.
    const TProviderRowShape shape = Shape();
    TJsonObject root = TJsonObject::object();
    TJsonObject& rows = root[JsonUtf8(ArrayName())] = TJsonObject::array();
    for (IDSPtr ds = ProviderSelectAll(broker, TableName(), shape.Excluded); !ds->Eof(); ds->Next())
        rows.push_back(ProviderRowJson(*ds, shape));
    return ProviderText(root);
}
