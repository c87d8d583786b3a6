/*
 * Rebuilds one employee's payroll from the database so that a finished run can be calculated for
 * him again. The information visitors open named queries one after another, each read by a visitor
 * of its own; the run's header comes first because the year-to-date queries take their year and
 * month from it. The item visitor then finds the employee's rows in PT_TRANS, fetches the matching
 * entry rows by TransKey and adds one pay item for each match. The queries only read, and what
 * they find is kept in the payroll passed to VisitPayroll.
 */
#include "Payroll.Logic.Reload.h"

#include "DataAccess.Catalog.h"
#include "DataAccess.Items.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.Logic2016.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.Visitor.h"
#include "Values.h"
#include <algorithm>

namespace {

// The parameter under which the queries receive the employee's code, kept in one static so that
// every parameter set built here spells it alike.
const QString& ReloadCodeName()
{
    static const QString name = QStringLiteral("Code");
    return name;
}

// The text is passed on as it stands, so a caller may put an alias behind the table name, as the
// rates query does with "HR_EMP A".
std::shared_ptr<TSQLTableClause> ReloadTable(const QString& text)
{
    return std::make_shared<TSQLTableClause>(text);
}

// The right side can be a column, as "B.Code" in the join of the rates query, or a value object
// such as TValueString for a filter.
ISQLClausePtr ReloadEquals(const QString& left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(left, std::move(right));
}

// A column the result lacks and a column that is null both come out as an empty string, so a
// caller cannot tell the two apart.
QString ReloadText(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A missing column, a null and a stored 0 all give 0 here.
int ReloadInt(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

TVisitor_MY_Payroll_LoadInfo_OneEmployee::TVisitor_MY_Payroll_LoadInfo_OneEmployee(IDBBrokerPtr aBroker, QString aEmployee, int64_t aPRKey)
    : FEmployee(std::move(aEmployee))
    , FPRKey(aPRKey)
    , FBroker(std::move(aBroker))
{
}

// The visitor is made only after the query is open, since it is built over the live rows, and the
// payroll has accepted it before the rows are closed. A visitor must therefore take what it needs
// during the visit and keep no hold on the dataset.
void TVisitor_MY_Payroll_LoadInfo_OneEmployee::Step(const IPayrollPtr& aPayroll, const QString& aName, const TDBParams& aParams,
    const std::function<IVisitor_PayrollPtr(const IDSPtr&)>& aVisitor) const
{
    // The name is looked up at run time, so a misspelt one shows only when this step runs. An item
    // that is found but offers no IDataQuery ends in the same exception.
    const IDataQueryPtr query = Supports<IDataQuery>(TDataAccessFactory::NewDataItem(aName));
    if (!query)
        throw EKeyNotFound(aName);
    const IDSPtr ds = FBroker->Open(query->GetSelect(), aParams);
    aPayroll->Accept(aVisitor(ds));
    ds->Close();
}

void TVisitor_MY_Payroll_LoadInfo_OneEmployee::LoadCommon(const IPayrollPtr& aPayroll) const
{
    // The result is dropped: the cast is here as a check, before any query is opened, that the
    // payroll is of the 2009 kind.
    IntfCast<IMY_Payroll_2009>(aPayroll);
    // Three parameter sets for three kinds of query: the header belongs to the run alone, the
    // master data to the employee alone, and the snapshot row needs both keys.
    const TDBParams run = TDBParams().Set(QStringLiteral("PRKey"), FPRKey);
    const TDBParams code = TDBParams().Set(ReloadCodeName(), FEmployee);
    const TDBParams both = TDBParams().Set(ReloadCodeName(), FEmployee).Set(QStringLiteral("PRKey"), FPRKey);
    // This step has to stay ahead of the year-to-date steps of the derived visitors, which ask
    // GetFrequency for the payroll year and month it brings.
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ProcessInfo"), run,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.EmpInfo"), code,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.FixedAllowance"), code,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.FixedDeduction"), code,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedDeduction>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.FixedTaxBenefit"), code,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.Child"), code,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.PT_Info"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(ds); });
}

// The order matters twice. LoadCommon must come first, as it supplies the period used below, and
// the rates query must follow it, so that the resolved rates replace whatever the employee's row
// had set.
void TVisitor_MY_Payroll_LoadInfo_2012::VisitPayroll(const IPayrollPtr& aPayroll)
{
    LoadCommon(aPayroll);
    const IPayrollFrequencyItemPtr item = aPayroll->GetFrequency();
    const int year = item->GetPayrollYear(), month = item->GetPayrollMonth();

    // The contribution set's rates, an "A" as the statutory rate of the month.
    auto s = TSQLSelectClause::New();
    s->AddField("B.EE_EPFRate").AddField("B.ER_EPFRate").AddField("B.Attr");
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(ReloadTable(QStringLiteral("HR_EMP A")), ReloadTable(QStringLiteral("PR_CONTRIB B")),
        ReloadEquals(QStringLiteral("A.Contrib"), "B.Code")));
    s->SetWhere(ReloadEquals(QStringLiteral("A.Code"), TValueString::New(FEmployee)));
    // An employee whose contribution set is not found gives no row, and the rates then stay as
    // LoadCommon left them.
    if (const IDSPtr rates = FBroker->Open(s); !rates->Eof()) {
        const IMY_PayrollAttributePtr a = IntfCast<IMY_PayrollAttribute>(aPayroll->GetPayrollAttr());
        const bool pension = TMY_Payroll_ContributionAttr(ReloadInt(*rates, "Attr")).PensionPublicSector;
        // The provider turns the set's text into the rate text for this month and pension flag,
        // and GetEPFValue turns that text into the value object the calculations use. A percentage
        // and a fixed amount thus both fit in the same attribute.
        a->SetEmployeeEPFRate(TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployeeRate(year, month, ReloadText(*rates, "EE_EPFRate"), pension)));
        a->SetEmployerEPFRate(TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployerRate(year, month, ReloadText(*rates, "ER_EPFRate"), pension)));
        rates->Close();
    }

    // The to-date queries are bound to the run by its key, while the year-to-date queries get the
    // period instead. For a run of March 2014 the window carries PayYear 2014 and PayMonth 3.
    const TDBParams both = TDBParams().Set(ReloadCodeName(), FEmployee).Set(QStringLiteral("PRKey"), FPRKey);
    const TDBParams window
        = TDBParams().Set(ReloadCodeName(), FEmployee).Set(QStringLiteral("PayYear"), year).Set(QStringLiteral("PayMonth"), month);
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDateContrib"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Tax"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.TaxDeduction"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Opening.Balance"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Allowance.TaxCode"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDate.Allowance.TaxCode"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDate.Remuneration"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_Remuneration>(ds); });
    // The pay run of 2016 on reads these too: without them a month-end
    // recalculation would grant the month's automatic reliefs twice.
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDate.AutoTrans.TaxDeduction"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_AutoTrans_TaxDeduction>(ds); });
}

// Differs from the 2012 loader in what it omits: the contribution set is not queried again, so the
// rates of LoadCommon stand, and neither the to-date remuneration nor the automatic reliefs are
// read.
void TVisitor_MY_Payroll_LoadInfo_2009::VisitPayroll(const IPayrollPtr& aPayroll)
{
    LoadCommon(aPayroll);
    const IPayrollFrequencyItemPtr item = aPayroll->GetFrequency();
    const TDBParams both = TDBParams().Set(ReloadCodeName(), FEmployee).Set(QStringLiteral("PRKey"), FPRKey);
    const TDBParams window = TDBParams()
                                 .Set(ReloadCodeName(), FEmployee)
                                 .Set(QStringLiteral("PayYear"), item->GetPayrollYear())
                                 .Set(QStringLiteral("PayMonth"), item->GetPayrollMonth());
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDateContrib"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Tax"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.TaxDeduction"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Opening.Balance"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.YTD.Allowance.TaxCode"), window,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode>(ds); });
    Step(aPayroll, QStringLiteral("Payroll.LoadInfo.ToDate.Allowance.TaxCode"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode>(ds); });
}

TVisitor_MY_Payroll_LoadItem_Of::TVisitor_MY_Payroll_LoadItem_Of(IDBBrokerPtr aBroker, QString aEmployee, int64_t aPRKey)
    : FEmployee(std::move(aEmployee))
    , FPRKey(aPRKey)
    , FBroker(std::move(aBroker))
{
}

namespace {

// What each item type adds from its entry row.
enum class TReloadExtra { None, TaxCode, Remuneration, DeductionType, NotAutoRelief };

// Ties an item type to the table or view holding its entries and to the extra columns to read. Two
// types may share a table, as "AA" and "AD" do with PT_AD; the TransKeys, gathered by type, keep
// their entries apart.
struct TReloadType {
    const char* Type;
    const char* Table;
    TReloadExtra Extra;
};

// Compensation ("CP") is read back too: left out, a recalculation would tax
// the run without the employee's compensation.
constexpr TReloadType ReloadTypes[] = {
    { "WA", "PT_WA", TReloadExtra::None },
    { "AL", "PT_AL", TReloadExtra::TaxCode },
    { "OT", "PT_OT", TReloadExtra::None },
    { "CO", "PT_CO", TReloadExtra::None },
    { "CL", "V_PT_CL", TReloadExtra::None },
    { "PL", "PT_PL", TReloadExtra::None },
    { "DT", "PT_DT", TReloadExtra::Remuneration },
    { "BO", "PT_BO", TReloadExtra::Remuneration },
    { "AA", "PT_AD", TReloadExtra::None },
    { "LO", "PT_LO", TReloadExtra::None },
    { "DE", "PT_DE", TReloadExtra::DeductionType },
    { "TP", "PT_TP", TReloadExtra::None },
    { "UL", "PT_UL", TReloadExtra::None },
    { "AD", "PT_AD", TReloadExtra::None },
    { "CP", "PT_CP", TReloadExtra::None },
    { "TB", "PT_TB", TReloadExtra::None },
    { "TD", "PT_TD", TReloadExtra::NotAutoRelief },
};

} // namespace

// The run's rows of the employee are found through the (PRKey, Employee)
// index first and their entry rows then by key: joined in one statement the
// database walks the entry table, whose rows are every employee's.
void TVisitor_MY_Payroll_LoadItem_Of::VisitPayroll(const IPayrollPtr& aPayroll)
{
    // The part of a PT_TRANS row needed later: AutoKey for the order, TransKey for finding the
    // entry, and the type, code and contribution attributes for building the item.
    struct TTransRow {
        int64_t AutoKey;
        int64_t TransKey;
        QString PIType, PICode;
        int ContribAttr;
    };
    // The filter is built from the same table that drives the loop below, so a type added to
    // ReloadTypes is queried and loaded without a second list to maintain. Computed rows such as
    // EPF or PCB are not in it and stay out.
    QStringList types;
    for (const TReloadType& t : ReloadTypes)
        types << QLatin1String(t.Type);
    auto s = TSQLSelectClause::New();
    for (const char* column : { "AutoKey", "TransKey", "PIType", "PICode", "ContribAttr" })
        s->AddField(QLatin1String(column));
    s->AddFrom(ReloadTable(QStringLiteral("PT_TRANS")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        ReloadEquals(QStringLiteral("PRKey"), TValueInt64::New(FPRKey)), ReloadEquals(QStringLiteral("Employee"), TValueString::New(FEmployee)),
        std::make_shared<TSQLINPredicate>(QStringLiteral("PIType"), types) }));
    std::vector<TTransRow> trans;
    // The type is trimmed because it is later compared as a whole with the two-letter names of
    // ReloadTypes, where trailing blanks would make the row match none of them.
    for (const IDSPtr ds = FBroker->Open(s); !ds->Eof(); ds->Next())
        trans.push_back({ ds->FieldByName(QStringLiteral("AutoKey"))->AsInt64(), ds->FieldByName(QStringLiteral("TransKey"))->AsInt64(),
            ReloadText(*ds, "PIType").trimmed(), ReloadText(*ds, "PICode"), ReloadInt(*ds, "ContribAttr") });
    // Posting order, sorted here: an ORDER BY AutoKey lets the database walk
    // the whole table along its primary key instead of the (PRKey, Employee)
    // index, which costs in proportion to the company's history.
    std::sort(trans.begin(), trans.end(), [](const TTransRow& a, const TTransRow& b) { return a.AutoKey < b.AutoKey; });

    // Items enter the payroll by type in the order of ReloadTypes, and within a type by AutoKey.
    // With AutoKeys 10 (AL), 11 (WA) and 12 (AL) the payroll receives 11, 10, 12.
    for (const TReloadType& t : ReloadTypes) {
        const QString type = QLatin1String(t.Type);
        std::vector<int64_t> keys;
        for (const TTransRow& row : trans)
            if (row.PIType.compare(type, Qt::CaseInsensitive) == 0)
                keys.push_back(row.TransKey);
        // Without this an unused type would still cost a query, and one with an empty key list.
        if (keys.empty())
            continue;
        // The entry rows by key, a bounded list at a time.
        std::unordered_map<int64_t, std::vector<TVariant>> entries;
        // The positions are fixed here and used as bare indexes below: 0 is TransKey, 1 is Amount,
        // and the extra columns start at 2. A new column belongs at the end of its group, or the
        // indexes below must move with it.
        QStringList columns { QStringLiteral("TransKey"), QStringLiteral("Amount") };
        if (t.Extra == TReloadExtra::TaxCode)
            columns << QStringLiteral("TaxCode");
        if (t.Extra == TReloadExtra::DeductionType)
            columns << QStringLiteral("DeductionType");
        if (t.Extra == TReloadExtra::Remuneration)
            columns << QStringLiteral("PayYear") << QStringLiteral("Arrear") << QStringLiteral("TaxCategory") << QStringLiteral("EE_EPFRate")
                    << QStringLiteral("Wages");
        // Keeps each IN list to 500 keys at most. With 1200 keys the loop runs for 0, 500 and 1000
        // and asks for 500, 500 and 200 keys, the last range being cut by std::min.
        constexpr size_t Chunk = 500;
        for (size_t from = 0; from < keys.size(); from += Chunk) {
            auto e = TSQLSelectClause::New();
            for (const QString& column : columns)
                e->AddField(column);
            e->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { QLatin1String(t.Table) }));
            auto where = std::make_shared<TSQLAndBooleanExpr>();
            where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("TransKey"),
                std::vector<int64_t>(keys.begin() + from, keys.begin() + std::min(keys.size(), from + Chunk))));
            // A relief is left out only if both conditions hold. One the user keyed under the same
            // code with AutoPost 0 is still loaded.
            if (t.Extra == TReloadExtra::NotAutoRelief)
                where->Add(std::make_shared<TSQLNotBooleanExpr>(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                    ReloadEquals(QStringLiteral("AutoPost"), TValueInteger::New(1)),
                    ReloadEquals(QStringLiteral("Code"), TValueString::New(c_AutoTaxDeductionCode)) })));
            e->SetWhere(where);
            for (const IDSPtr ds = FBroker->Open(e); !ds->Eof(); ds->Next()) {
                // The values are copied out because the items are built after the dataset has
                // gone. A null becomes an empty TVariant, which the readers below test for.
                std::vector<TVariant> values;
                for (int i = 0; i < ds->FieldCount(); ++i)
                    values.push_back(ds->Field(i)->IsNull() ? TVariant() : ds->Field(i)->AsVariant());
                // emplace keeps the first row of a TransKey, so a second one with the same key
                // would be ignored.
                entries.emplace(ds->Field(0)->AsInt64(), std::move(values));
            }
        }

        // Walks the sorted PT_TRANS rows again and not the map, whose order is unspecified; this
        // is what carries the posting order into the payroll.
        for (const TTransRow& row : trans) {
            if (row.PIType.compare(type, Qt::CaseInsensitive) != 0)
                continue;
            const auto found = entries.find(row.TransKey);
            // Reached by the automatic reliefs the query filtered out, and by any other row whose
            // entry was not returned. Such a row adds no item.
            if (found == entries.end())
                continue;
            const std::vector<TVariant>& v = found->second;
            // These readers take a column index and replace a null by an empty string, 0 or a zero
            // amount, so an incomplete entry row still gives an item.
            const auto text = [&](int i) { return v[size_t(i)].IsNull() ? QString() : v[size_t(i)].AsString(); };
            const auto integer = [&](int i) { return v[size_t(i)].IsNull() ? 0 : v[size_t(i)].AsInteger(); };
            const auto money = [&](int i) { return v[size_t(i)].IsNull() ? Currency() : v[size_t(i)].AsCurrency(); };
            // Two sources meet here: the amount comes from the entry row, while the contribution
            // attributes and the code come from the PT_TRANS row.
            const IPayrollItemPtr item = TMY_Payroll::NewPayrollItem(type, money(1), row.ContribAttr, row.PICode);
            if (t.Extra == TReloadExtra::TaxCode)
                IntfCast<IPI_Allowance>(item)->SetTaxCode(text(2));
            if (t.Extra == TReloadExtra::DeductionType)
                IntfCast<IPI_Deduction>(item)->SetDeductionType(TDeductionType(integer(2)));
            if (t.Extra == TReloadExtra::Remuneration) {
                const auto info = IntfCast<IPI_Remuneration_Info>(item);
                // The key stays with the bonus or director's fee so that a PCB computed for it can
                // refer back to this payment.
                info->SetTransKey(row.TransKey);
                info->SetPayYear(integer(2));
                // Only a stored 1 marks an arrear; a null reads as 0 and so counts as none.
                info->SetArrear(integer(3) == 1);
                info->SetTaxCategory(text(4));
                info->SetEE_EPFRate(TMY_Payroll::GetEPFValue(text(5)));
                info->SetWages(money(6));
            }
            aPayroll->GetPayrollItems()->Add(item);
        }
    }
}
