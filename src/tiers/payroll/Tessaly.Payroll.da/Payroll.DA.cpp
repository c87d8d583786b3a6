/*
 * Makes the data items of the payroll master tables and builds the tree of pay-item types in
 * memory. The table factories return a new item on each call and differ only in the table they
 * name, while frequencies also carry a detail table. The tree has no table of its own:
 * DefineFieldDefs lays out five columns, and DefineData fills them from the list GetTypes returns
 * and from the code tables that list names.
 */
#include "Payroll.DA.h"

#include "Payroll.ResStr.Trans.h"
#include "Values.h"

namespace {

// The width of a text column as the connection reports it.
int MasterColumnSize(const TFieldDefs& defs, const char* column)
{
    // Names are compared without regard to case, since databases differ in how they report them. A
    // missing column throws, because a made-up width would only show later as cut or refused text.
    for (const auto& d : defs)
        if (d.Name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return d.Size;
    throw EDBError(QStringLiteral("Column HR_WA.%1 not found").arg(QLatin1String(column)));
}

// Size matters for text columns only; the 64-bit keys leave it at 0.
TFieldDef MasterField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QLatin1String(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

} // namespace

namespace PayrollDA {

// A subclass gives only the table name. Each call makes a new item, so two callers never share
// one.
IDataItemPtr TDI_MasterTable::New()
{
    return std::make_shared<TDataTable>(QString(), GetTableName());
}

IDataItemPtr TDI_Frequency::New()
{
    auto item = std::make_shared<TDataTable>(QString(), QStringLiteral("PR_FR"));
    // The periods hang under their frequency by Code, a text key that has the same name in both
    // tables.
    auto periods = std::make_shared<TDataTable>(
        QStringLiteral("FrequencyDetail"), QStringLiteral("PR_FR_DTL"), QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String);
    // A frequency's periods are read and shown first to last.
    periods->SetOrderBy({ QStringLiteral("Seq") });
    item->Add(periods);
    return item;
}

void TDI_Type_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // The widths come from the connected database, so a company with wider HR_WA columns gets a
    // wider tree. Codes of the other tables go into the same two columns, so HR_WA's widths have
    // to hold them too.
    const TFieldDefs wages = connection->GetFieldDefs(QStringLiteral("HR_WA"));
    dataSet->AddField(MasterField("AutoKey", TFieldType::BigInt));
    dataSet->AddField(MasterField("ParentKey", TFieldType::BigInt));
    dataSet->AddField(MasterField("Type", TFieldType::String, 2));
    dataSet->AddField(MasterField("Code", TFieldType::String, MasterColumnSize(wages, "Code")));
    dataSet->AddField(MasterField("Description", TFieldType::String, MasterColumnSize(wages, "Description")));
}

void TDI_Type_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    int64_t key = 0;
    // The counter is captured by reference and raised before use, so the first row gets 1 and the
    // numbering runs on through types and codes alike. ParentKey 0 is therefore never the key of a
    // row.
    const auto row = [&](int64_t parent, const QString& type, const TVariant& code, const TVariant& description) {
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("AutoKey"), TVariant(++key));
        dataSet->SetValue(QStringLiteral("ParentKey"), TVariant(parent));
        dataSet->SetValue(QStringLiteral("Type"), TVariant(type));
        dataSet->SetValue(QStringLiteral("Code"), code);
        dataSet->SetValue(QStringLiteral("Description"), description);
    };
    // If WA has two active codes, its type row gets key 1 and the codes get 2 and 3 with parent 1;
    // the next type, AL, then gets key 4, and its codes have parent 4.
    for (const TType& t : GetTypes()) {
        // The type's own row comes first, with an empty code, and is there even when the type has
        // no table or no active codes.
        row(0, t.Name, TVariant(QString()), TVariant(t.Description));
        if (t.TableName.isEmpty())
            continue;
        // Copied before the loop, because key moves on with each code row; using key itself would
        // hang every code under the one before it.
        const int64_t parent = key;
        auto s = TSQLSelectClause::New();
        s->AddField("Code").AddField("Description");
        // A table name cannot be a bound parameter in SQL, so it fills the placeholder of the
        // clause.
        s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { t.TableName }));
        s->SetWhere(std::make_shared<TSQLEqualsPredicate>("IsActive", TValueInteger::New(1)));
        // The statement sets no order, so codes come as the database returns them, and a code's
        // AutoKey may differ from one read to the next. Don't store it as a lasting reference.
        const IDSPtr codes = connection->Open(s);
        for (; !codes->Eof(); codes->Next())
            row(parent, t.Name, codes->FieldByName(QStringLiteral("Code"))->AsVariant(), codes->FieldByName(QStringLiteral("Description"))->AsVariant());
    }
}

// The order of this list is the order of the type rows, and so decides their keys. Types that
// share PR_CONTRIB repeat its rows: two active sets make fourteen code rows, told apart by Type
// and ParentKey.
std::vector<TType> TDI_Type_MY_DataSet::GetTypes() const
{
    const QString contrib = QStringLiteral("PR_CONTRIB");
    return {
        TType::Create(QStringLiteral("WA"), LoadResString(rc_Wages), QStringLiteral("HR_WA")),
        TType::Create(QStringLiteral("AL"), LoadResString(rc_Allowance), QStringLiteral("PR_AL")),
        TType::Create(QStringLiteral("OT"), LoadResString(rc_Overtime), QStringLiteral("PR_OT")),
        TType::Create(QStringLiteral("CO"), LoadResString(rc_Commission), QStringLiteral("PR_CO")),
        TType::Create(QStringLiteral("CL"), LoadResString(rc_Claim), QStringLiteral("PR_CL")),
        TType::Create(QStringLiteral("PL"), LoadResString(rc_PaidLeave), QString()),
        TType::Create(QStringLiteral("DT"), LoadResString(rc_DirectorFees), QString()),
        TType::Create(QStringLiteral("BO"), LoadResString(rc_Bonus), QString()),
        TType::Create(QStringLiteral("AA"), LoadResString(rc_AdvancePaid), QString()),
        TType::Create(QStringLiteral("CP"), LoadResString(rc_Compensation), QString()),
        TType::Create(QStringLiteral("LO"), LoadResString(rc_Loan), QString()),
        TType::Create(QStringLiteral("DE"), LoadResString(rc_Deduction), QStringLiteral("PR_DE")),
        TType::Create(QStringLiteral("TP"), LoadResString(rc_CP38), QString()),
        TType::Create(QStringLiteral("UL"), LoadResString(rc_UnpaidLeave), QString()),
        TType::Create(QStringLiteral("AD"), LoadResString(rc_AdvanceDeduct), QString()),
        TType::Create(QStringLiteral("EE"), LoadResString(rc_EmployeeEPFAccrual), contrib),
        TType::Create(QStringLiteral("ER"), LoadResString(rc_EmployerEPFJE), contrib),
        TType::Create(QStringLiteral("SE"), LoadResString(rc_EmployeeSOCSOAccrual), contrib),
        TType::Create(QStringLiteral("SR"), LoadResString(rc_EmployerSOCSOJE), contrib),
        TType::Create(QStringLiteral("PE"), LoadResString(rc_PCB), contrib),
        TType::Create(QStringLiteral("IE"), LoadResString(rc_EmployeeEISAccrual), contrib),
        TType::Create(QStringLiteral("IR"), LoadResString(rc_EmployerEISJE), contrib),
        TType::Create(QStringLiteral("AJ"), LoadResString(rc_Adjustment), QString()),
        TType::Create(QStringLiteral("HA"), LoadResString(rc_HRDFAccrual), QString()),
        TType::Create(QStringLiteral("HR"), LoadResString(rc_HRDFJE), QString()),
        TType::Create(QStringLiteral("PM"), LoadResString(rc_PaymentMethod), QStringLiteral("PR_PM")),
    };
}

IDataItemPtr TDI_Type_MY::New()
{
    // Returns the computed dataset rather than a TDataTable, as its rows come from several tables.
    return std::make_shared<TDI_Type_MY_DataSet>();
}

} // namespace PayrollDA
