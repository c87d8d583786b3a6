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
    if (!TAccessRight(broker->GetSession()).HasRight(QString::fromUtf16(ar_ShowEmployeeWages)))
        excluded << QStringLiteral("wages");
    const TProviderRowShape shape { excluded,
        { "ismanager", "istraveller", "isactive", "disabled", "taxresident", "spouseworking", "spousedisabled" }, {} };
    TJsonObject root = TJsonObject::object();
    TJsonObject& employees = root["employees"] = TJsonObject::array();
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
    };
    static const TDetail kDetails[] = { { "HR_EMP_AL", "allowance", true }, { "HR_EMP_DE", "deduction", true }, { "HR_EMP_CHILD", "child", false },
        { "HR_EMP_HISTORY", "history", false }, { "HR_EMP_MGR", "manager", false } };
    for (const TDetail& d : kDetails) {
        const QStringList detailExcluded { "rowver" };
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
    const TProviderRowShape shape = Shape();
    TJsonObject root = TJsonObject::object();
    TJsonObject& rows = root[JsonUtf8(ArrayName())] = TJsonObject::array();
    for (IDSPtr ds = ProviderSelectAll(broker, TableName(), shape.Excluded); !ds->Eof(); ds->Next())
        rows.push_back(ProviderRowJson(*ds, shape));
    return ProviderText(root);
}
