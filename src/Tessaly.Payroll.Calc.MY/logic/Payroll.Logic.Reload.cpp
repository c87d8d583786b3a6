/*
 * Reads one employee's part of one pay run back from the database into a payroll object, so that
 * the run can be calculated again. The load-info visitors share a base that opens catalogued
 * queries by name and lets a small visitor per query carry the rows into the payroll; the 2009 and
 * 2012 variants then add their own to-date and year-to-date queries. Some of those take the
 * payroll's year and month, which are asked for only after the common load. A separate visitor
 * turns the run's stored entry rows into payroll items.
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

namespace {

const QString& ReloadCodeName()
{
    static const QString name = QStringLiteral("Code");
    return name;
}

std::shared_ptr<TSQLTableClause> ReloadTable(const QString& text)
{
    return std::make_shared<TSQLTableClause>(text);
}

// The right side is a column when callers pass a bare string such as "B.Code", and data when they
// wrap it in a TValueString, TValueInteger or TValueInt64.
ISQLClausePtr ReloadEquals(const QString& left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(left, std::move(right));
}

// A column that is missing from the row and one that is null both read as an empty string, so
// callers cannot tell the two apart.
QString ReloadText(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Missing and null both give 0, so a null Arrear counts as no arrear and a null PayYear as year 0.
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

// Opens the query catalogued under aName, has aVisitor build a visitor around the open dataset,
// and sends that visitor through the payroll. The dataset is closed right after Accept, so a
// visitor must finish reading during the visit and must not keep the dataset for later.
void TVisitor_MY_Payroll_LoadInfo_OneEmployee::Step(const IPayrollPtr& aPayroll, const QString& aName, const TDBParams& aParams,
    const std::function<IVisitor_PayrollPtr(const IDSPtr&)>& aVisitor) const
{
    const IDataQueryPtr query = Supports<IDataQuery>(TDataAccessFactory::NewDataItem(aName));
    if (!query)
        throw EKeyNotFound(aName);
    const IDSPtr ds = FBroker->Open(query->GetSelect(), aParams);
    aPayroll->Accept(aVisitor(ds));
    ds->Close();
}

// Runs the queries both variants need. The parameter set follows the data: the run's own record is
// found by PRKey alone, the employee's standing records by code alone, and PT_Info needs both.
void TVisitor_MY_Payroll_LoadInfo_OneEmployee::LoadCommon(const IPayrollPtr& aPayroll) const
{
    IntfCast<IMY_Payroll_2009>(aPayroll);
    const TDBParams run = TDBParams().Set(QStringLiteral("PRKey"), FPRKey);
    const TDBParams code = TDBParams().Set(ReloadCodeName(), FEmployee);
    const TDBParams both = TDBParams().Set(ReloadCodeName(), FEmployee).Set(QStringLiteral("PRKey"), FPRKey);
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

// Adds the contribution set's EPF rates and the to-date and year-to-date figures to the common
// load. The rates are written after LoadCommon, so they replace whatever rates that load left in
// the attribute.
void TVisitor_MY_Payroll_LoadInfo_2012::VisitPayroll(const IPayrollPtr& aPayroll)
{
    LoadCommon(aPayroll);
    const IPayrollFrequencyItemPtr item = aPayroll->GetFrequency();
    const int year = item->GetPayrollYear(), month = item->GetPayrollMonth();

    // The contribution set's rates, an "A" as the statutory rate of the month.
    auto s = TSQLSelectClause::New();
    s->AddField("B.EE_EPFRate").AddField("B.ER_EPFRate").AddField("B.Attr");
    // With an inner join, an employee whose Contrib matches no PR_CONTRIB code gives no row; the
    // block below is then skipped and the rates stay as they were.
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(ReloadTable(QStringLiteral("HR_EMP A")), ReloadTable(QStringLiteral("PR_CONTRIB B")),
        ReloadEquals(QStringLiteral("A.Contrib"), "B.Code")));
    s->SetWhere(ReloadEquals(QStringLiteral("A.Code"), TValueString::New(FEmployee)));
    if (const IDSPtr rates = FBroker->Open(s); !rates->Eof()) {
        const IMY_PayrollAttributePtr a = IntfCast<IMY_PayrollAttribute>(aPayroll->GetPayrollAttr());
        const bool pension = TMY_Payroll_ContributionAttr(ReloadInt(*rates, "Attr")).PensionPublicSector;
        // The provider settles the rate as text and GetEPFValue turns it into a value object; the
        // EPF visitors later ask whether that object is a percentage or a fixed amount.
        a->SetEmployeeEPFRate(TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployeeRate(year, month, ReloadText(*rates, "EE_EPFRate"), pension)));
        a->SetEmployerEPFRate(TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployerRate(year, month, ReloadText(*rates, "ER_EPFRate"), pension)));
        rates->Close();
    }

    // Two kinds of key are needed: the to-date queries are tied to this pay run by PRKey, while
    // the YTD ones are given the payroll year and month instead.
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

// Takes the same path as the 2012 visitor but does not read PR_CONTRIB, the to-date remuneration
// or the automatic tax deductions, so the EPF rates stay as LoadCommon left them. The two query
// lists are separate: a query meant for both has to be added to both.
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

// One row of the table that drives the item reload. A new item type needs a row here, and code in
// VisitPayroll only if it has extra columns to carry.
struct TReloadType {
    // Compared with PT_TRANS.PIType, which also keeps apart types that share a table: "AA" and
    // "AD" both read PT_AD.
    const char* Type;
    // Joined as B, so the table or view must have TransKey and Amount columns.
    const char* Table;
    // Chooses both the additional columns selected and the setters called on the item; for
    // NotAutoRelief it narrows the rows instead.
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

// Runs one query per item type and appends an item for each row. The payroll's list is not emptied
// first, so a second visit would add the same rows again.
void TVisitor_MY_Payroll_LoadItem_Of::VisitPayroll(const IPayrollPtr& aPayroll)
{
    for (const TReloadType& t : ReloadTypes) {
        const QString type = QLatin1String(t.Type);
        auto s = TSQLSelectClause::New();
        s->AddField("A.PIType").AddField("A.PICode").AddField("B.Amount").AddField("A.ContribAttr");
        if (t.Extra == TReloadExtra::TaxCode)
            s->AddField("B.TaxCode");
        if (t.Extra == TReloadExtra::DeductionType)
            s->AddField("B.DeductionType");
        // These columns are read back below under the same test, so the two lists must change
        // together.
        if (t.Extra == TReloadExtra::Remuneration)
            for (const char* column : { "B.TransKey", "B.PayYear", "B.Arrear", "B.TaxCategory", "B.EE_EPFRate", "B.Wages" })
                s->AddField(QLatin1String(column));
        s->AddFrom(std::make_shared<TSQLInnerJoinClause>(ReloadTable(QStringLiteral("PT_TRANS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { QLatin1String(t.Table) }),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { ReloadEquals(QStringLiteral("A.TransKey"), "B.TransKey"),
                ReloadEquals(QStringLiteral("A.PIType"), TValueString::New(type)),
                ReloadEquals(QStringLiteral("A.PRKey"), TValueInt64::New(FPRKey)) })));
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(ReloadEquals(QStringLiteral("A.Employee"), TValueString::New(FEmployee)));
        // Both conditions must hold for a row to be left out. A TD.8000 row with AutoPost 1 is
        // dropped, because the SOCSO relief step adds that item anew; a TD.8000 row with AutoPost
        // 0, or an automatic row of another code, is still read.
        if (t.Extra == TReloadExtra::NotAutoRelief)
            where->Add(std::make_shared<TSQLNotBooleanExpr>(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                ReloadEquals(QStringLiteral("B.AutoPost"), TValueInteger::New(1)),
                ReloadEquals(QStringLiteral("B.Code"), TValueString::New(c_AutoTaxDeductionCode)) })));
        s->SetWhere(where);
        s->AddOrderBy(QStringLiteral("A.AutoKey"));

        const IDSPtr ds = FBroker->Open(s);
        for (; !ds->Eof(); ds->Next()) {
            const IDS& row = *ds;
            // PIType is trimmed so that blanks padding the column do not reach the type lookup. A
            // null amount becomes a zero item rather than a skipped row.
            const IPayrollItemPtr item = TMY_Payroll::NewPayrollItem(ReloadText(row, "PIType").trimmed(),
                row.FieldByName(QStringLiteral("Amount"))->IsNull() ? Currency() : row.FieldByName(QStringLiteral("Amount"))->AsCurrency(),
                ReloadInt(row, "ContribAttr"), ReloadText(row, "PICode"));
            if (t.Extra == TReloadExtra::TaxCode)
                IntfCast<IPI_Allowance>(item)->SetTaxCode(ReloadText(row, "TaxCode"));
            if (t.Extra == TReloadExtra::DeductionType)
                IntfCast<IPI_Deduction>(item)->SetDeductionType(TDeductionType(ReloadInt(row, "DeductionType")));
            if (t.Extra == TReloadExtra::Remuneration) {
                const auto info = IntfCast<IPI_Remuneration_Info>(item);
                // Read as 64 bits, not through ReloadInt, and needed later: PricePayments finds
                // the payment's PCB item by this key.
                info->SetTransKey(row.FieldByName(QStringLiteral("TransKey"))->AsInt64());
                info->SetPayYear(ReloadInt(row, "PayYear"));
                // Only 1 means an arrear; null, 0 and other numbers do not.
                info->SetArrear(ReloadInt(row, "Arrear") == 1);
                info->SetTaxCategory(ReloadText(row, "TaxCategory"));
                info->SetEE_EPFRate(TMY_Payroll::GetEPFValue(ReloadText(row, "EE_EPFRate")));
                // Wages and the EPF rate feed the bonus formula in PriceBonusItem; null wages go
                // in as zero.
                const IDSFieldPtr wages = row.FindField(QStringLiteral("Wages"));
                info->SetWages(wages && !wages->IsNull() ? wages->AsCurrency() : Currency());
            }
            aPayroll->GetPayrollItems()->Add(item);
        }
        ds->Close();
    }
}
