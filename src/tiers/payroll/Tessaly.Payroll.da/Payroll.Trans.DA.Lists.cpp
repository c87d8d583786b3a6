#include "Payroll.Trans.DA.Lists.h"

#include "DB.FieldDefs.h"
#include "Errors.h"
#include "Payroll.PendingKinds.h"

namespace {

TVariant ListParam(const IMemDataSetPtr& dataSet, const char* name, bool required = true)
{
    const TVariant* v = dataSet->Params().Find(QLatin1String(name));
    if (!v && required)
        throw EUserError(QStringLiteral("Parameter %1 not found").arg(QLatin1String(name)));
    return v ? *v : TVariant();
}

// Code and Name as HR_EMP holds them, then Attr.
void ListEmployeeFields(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    for (const char* name : { "Code", "Name" })
        for (TFieldDef def : connection->GetFieldDefs(QStringLiteral("HR_EMP")))
            if (def.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                def.Name = QLatin1String(name);
                def.Required = false;
                dataSet->AddField(def);
            }
    dataSet->AddField(NewFieldDef(QStringLiteral("Attr"), TFieldType::Integer));
}

void ListCopyRows(const IDSPtr& read, const IMemDataSetPtr& dataSet)
{
    for (; !read->Eof(); read->Next()) {
        dataSet->Append();
        for (int i = 0; i < read->FieldCount(); ++i)
            dataSet->SetValue(i, read->Field(i)->AsVariant());
        dataSet->Post();
    }
}

} // namespace

namespace PayrollTransDA {

void TDI_ProcessEmployee_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListEmployeeFields(connection, dataSet);
}

void TDI_ProcessEmployee_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const IDSPtr read = connection->Open(
        QStringLiteral("SELECT DISTINCT B.Code, B.Name, CASE WHEN BIN_AND(COALESCE(C.StateSet, 0), ?) <> 0 THEN 3 ELSE 1 END AS Attr "
                       "FROM PT_TRANS A INNER JOIN HR_EMP B ON A.Employee = B.Code "
                       "INNER JOIN PT_INFO C ON A.PRKey = C.PRKey AND A.Employee = C.Employee WHERE A.PRKey = ? ORDER BY B.Code"),
        { TVariant(FinalizedBit), ListParam(dataSet, "PRKey") });
    ListCopyRows(read, dataSet);
}

void TDI_OpeningEmployee_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    ListEmployeeFields(connection, dataSet);
}

void TDI_OpeningEmployee_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const IDSPtr read = connection->Open(
        QStringLiteral("SELECT A.Code, A.Name, CASE WHEN COUNT(B.AutoKey) > 0 THEN 1 ELSE 0 END AS Attr FROM HR_EMP A "
                       "LEFT OUTER JOIN PT_TRANS_OB B ON A.Code = B.Employee AND B.PayYear = ? GROUP BY A.Code, A.Name ORDER BY A.Code"),
        { ListParam(dataSet, "PayYear") });
    ListCopyRows(read, dataSet);
}

void TDI_PendingCount_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    dataSet->AddField(NewFieldDef(QStringLiteral("PIType"), TFieldType::String, 2));
    dataSet->AddField(NewFieldDef(QStringLiteral("PYear"), TFieldType::Integer));
    dataSet->AddField(NewFieldDef(QStringLiteral("PMonth"), TFieldType::Integer));
    dataSet->AddField(NewFieldDef(QStringLiteral("TransCount"), TFieldType::Integer));
}

void TDI_PendingCount_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant piType = ListParam(dataSet, "PIType", false);
    const TVariant year = ListParam(dataSet, "PayYear", false);
    const TVariant month = ListParam(dataSet, "PayMonth", false);
    std::vector<const TPendingKind*> kinds;
    if (piType.IsNull()) {
        for (const auto& k : TPendingKinds::All())
            kinds.push_back(&k);
    } else if (const TPendingKind* k = TPendingKinds::Find(piType.AsString())) {
        kinds.push_back(k);
    } else {
        throw EUserError(QStringLiteral("Item \"%1\" not found").arg(piType.AsString()));
    }
    const QString yearOf = QStringLiteral("EXTRACT(YEAR FROM A.PostDate)");
    const QString monthOf = QStringLiteral("EXTRACT(MONTH FROM A.PostDate)");
    for (const TPendingKind* kind : kinds) {
        TDBParams params;
        QString sql = QStringLiteral("SELECT %1, %2, COUNT(A.TransKey)").arg(yearOf, monthOf) + TPendingKinds::PendingFrom(*kind, params);
        if (!year.IsNull()) {
            sql += QStringLiteral(" AND ") + yearOf + QStringLiteral(" = ?");
            params.Add(year);
        }
        if (!month.IsNull()) {
            sql += QStringLiteral(" AND ") + monthOf + QStringLiteral(" = ?");
            params.Add(month);
        }
        sql += QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
        for (const IDSPtr read = connection->Open(sql, params); !read->Eof(); read->Next()) {
            dataSet->Append();
            dataSet->SetValue(0, TVariant(QLatin1String(kind->PIType)));
            for (int i = 0; i < 3; ++i)
                dataSet->SetValue(i + 1, TVariant(int(read->Field(i)->AsInt64())));
            dataSet->Post();
        }
    }
}

} // namespace PayrollTransDA
