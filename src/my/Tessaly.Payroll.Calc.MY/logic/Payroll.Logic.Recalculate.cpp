/*
 * Recalculates one employee inside an existing payroll run and queues the SQL that swaps the
 * stored rows for new ones. VisitPayroll drives the work: it collects deletes, loads the payroll
 * from the database, lets Calculate run the calculators of the payroll year, then builds inserts
 * from the results. Queries run at once through the broker, while deletes and inserts are only
 * gathered in FSQLList, where their order matters. The classes at the end vary the base flow by
 * choosing which deleter and which loading visitors suit their year.
 */
#include "Payroll.Logic.Recalculate.h"

#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Logic2016.h"
#include "Payroll.Logic2022.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.MY.Script.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.ResStr.PayRun.h"
#include "SQL.Clauses.h"
#include "Values.h"

using namespace PayrollLogic;

namespace {

// Builds a column = value predicate. The value goes in as a typed operand object, not as text
// joined into the statement; the column name is taken as Latin-1, so callers pass plain literals.
ISQLClausePtr RecalcEquals(const char* column, TSQLOperand value)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(column), std::move(value));
}

// The first year whose runs post the automatic EIS relief.
constexpr int FirstEISReliefYear = 2022;

} // namespace

// ---- Deleters ----

TSQL_Delete_Single_Emp_AutoTaxDeduction::TSQL_Delete_Single_Emp_AutoTaxDeduction(IDBBrokerPtr aBroker, int64_t aPRKey, const QString& aEmployee)
    : FBroker(std::move(aBroker))
    , FPRKey(aPRKey)
    , FEmployee(RequireDeleteEmployee(aEmployee))
{
}

// The employee's relief rows of the run through the (PRKey, Employee) index,
// then which of them the run posted by itself, by key: one join would walk
// every employee's PT_TD rows.
ISQLClausesPtr TSQL_Delete_Single_Emp_AutoTaxDeduction::GetSQLs()
{
    // This query runs as soon as GetSQLs is called, so the key list reflects the rows stored
    // before any queued delete takes effect.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("TransKey")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS")));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { RecalcEquals("PRKey", TValueInt64::New(FPRKey)),
        RecalcEquals("Employee", TValueString::New(FEmployee)), RecalcEquals("PIType", TValueString::New(QStringLiteral("TD"))) }));
    std::vector<int64_t> reliefs;
    for (const IDSPtr ds = FBroker->Open(s); !ds->Eof(); ds->Next())
        reliefs.push_back(ds->Field(0)->AsInt64());
    std::vector<int64_t> keys;
    // Limits how many keys go into one IN list. With 1200 relief rows the loop runs three times,
    // over 500, 500 and 200 keys; with none it does not run and keys stays empty.
    constexpr size_t Chunk = 500;
    for (size_t from = 0; from < reliefs.size(); from += Chunk) {
        auto auto_ = TSQLSelectClause::New();
        auto_->AddField(QStringLiteral("TransKey")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TD")));
        // Both conditions must hold: a relief row with another code, or one without AutoPost set
        // to 1, is not collected and so survives the recalculation.
        auto_->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLINPredicate>(QStringLiteral("TransKey"),
                std::vector<int64_t>(reliefs.begin() + from, reliefs.begin() + std::min(reliefs.size(), from + Chunk))),
            RecalcEquals("AutoPost", TValueInteger::New(1)), RecalcEquals("Code", TValueString::New(c_AutoTaxDeductionCode)) }));
        for (const IDSPtr ds = FBroker->Open(auto_); !ds->Eof(); ds->Next())
            keys.push_back(ds->Field(0)->AsInt64());
    }
    const ISQLClausesPtr list = TSQLClauses::New();
    // With nothing posted automatically the caller gets an empty list rather than deletes built on
    // an IN predicate without keys.
    if (keys.empty())
        return list;
    // Both deletes work from the key list fetched above, so removing the PT_TD rows first does not
    // lose track of which PT_TRANS rows belong to them.
    auto entries = std::make_shared<TSQLDeleteClause>(QStringLiteral("PT_TD"));
    entries->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("TransKey"), keys));
    list->Add(entries);
    auto trans = std::make_shared<TSQLDeleteClause>(QStringLiteral("PT_TRANS"));
    // The run key and the TD type repeat the conditions under which the keys were found, which
    // keeps this delete within the run's relief rows.
    trans->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        RecalcEquals("PRKey", TValueInt64::New(FPRKey)), RecalcEquals("PIType", TValueString::New(QStringLiteral("TD"))),
        std::make_shared<TSQLINPredicate>(QStringLiteral("TransKey"), keys) }));
    list->Add(trans);
    return list;
}

// ---- The posting ----

TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee)
    : TPayroll_Posting(aPRKey)
    , FEmployee(std::move(aEmployee))
    , FBroker(std::move(aBroker))
{
}

// Default choice of deleter; the 2008 and 2018 classes below supply their own.
ISQL_Delete_TransPtr TPayroll_Posting_Recalculate::NewDeleter() const
{
    return std::make_shared<TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009>(FBroker, FPRKey, FEmployee);
}

// Builds the insert for one item type from the calculated payroll, then has a visitor fill
// TransKey from the key series named by aAutoKeyID. AutoKey is not set here: VisitPayroll numbers
// it once over the complete list.
ISQLClausePtr TPayroll_Posting_Recalculate::GetPayrollTransSQL(const IPayrollPtr& aPayroll, const QString& aPIType, int64_t aPRKey,
    const QString& aAutoKeyID) const
{
    const ISQLClausePtr sql = Is2008() ? TPayroll_Postings_2008::GetInsertSQL(aPIType, aPRKey, aPayroll)
                                       : TPayroll_Postings_2009::GetInsertSQL(aPIType, aPRKey, aPayroll);
    sql->Accept(std::make_shared<TSQL_AutoKey>(FBroker, QStringLiteral("TransKey"), aAutoKeyID));
    return sql;
}

// Each call creates a separate payroll and reads it again through Load, so the caller can
// calculate on it without touching the payroll being visited.
IPayrollPtr TPayroll_Posting_Recalculate::NewLoadedPayroll(int aYear) const
{
    const IPayrollPtr payroll = TMY_Payroll_Factory::New(aYear, nullptr, nullptr);
    Load(payroll);
    return payroll;
}

// Works out the automatic reliefs on a scratch payroll. The calculators run first because the
// reliefs follow from the calculated contributions. The number paired with each item, 1 for SOCSO
// and 2 for EIS, later selects the description and is passed on to the relief row. A null item
// means no relief of that kind.
std::vector<std::pair<IPayrollItemPtr, int>> TPayroll_Posting_Recalculate::AutoReliefs(int aYear) const
{
    const IPayrollPtr scratch = NewLoadedPayroll(aYear);
    scratch->Accept(NewPayrollProcessorFactory_MY(aYear)->NewPayrollCalculators());
    std::vector<std::pair<IPayrollItemPtr, int>> reliefs;
    if (const IPayrollItemPtr socso = TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(scratch))
        reliefs.emplace_back(socso, 1);
    // A 2021 run can therefore return at most the SOCSO relief, while a 2022 run can return both.
    if (aYear >= FirstEISReliefYear)
        if (const IPayrollItemPtr eis = TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(scratch))
            reliefs.emplace_back(eis, 2);
    return reliefs;
}

// Calculates aPayroll in place and fills aReliefs with the reliefs that were added to it. The
// payroll must already be loaded, since the year and the calculation switches are read from it.
void TPayroll_Posting_Recalculate::Calculate(const IPayrollPtr& aPayroll, std::vector<std::pair<IPayrollItemPtr, int>>& aReliefs) const
{
    const IMY_PayrollFrequencyItemPtr run = FrequencyItemOf(aPayroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(aPayroll);
    const int year = run->GetPayrollYear();
    // The run adds the reliefs after SOCSO and EIS and before PCB; the chain
    // has no place for them, so they are worked out on a payroll of their
    // own and enter this one before the chain (SOCSO and EIS do not read
    // them, PCB does).
    if (HasAutoReliefs() && run->GetCalcPCB()
        && (attribute->GetCalcAutoTaxDeductionSOCSO() || (year >= FirstEISReliefYear && attribute->GetCalcAutoTaxDeductionEIS())))
        for (auto& [relief, attr] : AutoReliefs(year)) {
            // Only the amount is carried over from the scratch payroll. The same new item goes
            // into both the payroll and aReliefs, so the amount posted later is the one the PCB
            // calculation had before it.
            auto item = std::make_shared<TPI_Tax_Deduction>(relief->GetValue());
            item->SetCode(c_AutoTaxDeductionCode);
            aPayroll->GetPayrollItems()->Add(item);
            aReliefs.emplace_back(item, attr);
        }
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(year);
    // Must come after the relief items are added, or PCB would be worked out without them.
    aPayroll->Accept(factory->NewPayrollCalculators());
    if (HasPastYearPCB())
        aPayroll->Accept(factory->NewPayrollCalculator_PCB_PastYear(std::make_shared<TDSFactory_DBBroker>(FBroker)));

    // A payment method that rounds the net pay adjusts it as the run did.
    auto s = TSQLSelectClause::New();
    // The inner join yields no row when the employee has no matching payment method. In that case,
    // or when NetPay is null or blank, the adjustment is left as it is.
    s->AddField(QStringLiteral("B.NetPay"));
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PR_PM B")), RecalcEquals("A.PaymentMethod", "B.Code")));
    s->SetWhere(RecalcEquals("A.Code", TValueString::New(FEmployee)));
    if (const IDSPtr pm = FBroker->Open(s); !pm->Eof() && !pm->Field(0)->IsNull() && !pm->Field(0)->AsString().trimmed().isEmpty()) {
        // Read after the calculators have run, because the adjustment is the gap between this
        // amount and the one the payment method gives. If the gross net is 1234.56 and GetAmount
        // returns 1234.55, the adjustment becomes -0.01.
        const Currency grossNet = aPayroll->GetGrossNetPay();
        aPayroll->GetAdjustment()->SetValue(TMY_Payroll_CalcNetPay::GetAmount(FBroker->GetConnection(), pm->Field(0)->AsString(), grossNet) - grossNet);
    }
}

// Rows for PT_TRANS are held back in trans and appended at the very end, after the deletes and the
// entry rows.
void TPayroll_Posting_Recalculate::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const int64_t prKey = GetPRKey();
    const ISQLClausesPtr trans = TSQLClauses::New();

    std::vector<ISQL_Delete_TransPtr> deleters { NewDeleter(), std::make_shared<TSQL_Delete_Single_Emp_GP_GD_NP>(FBroker, prKey, FEmployee),
        std::make_shared<TSQL_Delete_Single_Emp_GN_AJ>(FBroker, prKey, FEmployee) };
    // Depends only on HasAutoReliefs, not on the run's PCB switch, so earlier automatic reliefs
    // are removed even when this recalculation posts none.
    if (HasAutoReliefs())
        deleters.push_back(std::make_shared<TSQL_Delete_Single_Emp_AutoTaxDeduction>(FBroker, prKey, FEmployee));
    // Deletes are queued ahead of the inserts; in the opposite order they could remove the rows
    // just written.
    for (const ISQL_Delete_TransPtr& deleter : deleters)
        FSQLList->AddList(deleter->GetSQLs());

    Load(aPayroll);
    std::vector<std::pair<IPayrollItemPtr, int>> reliefs;
    Calculate(aPayroll, reliefs);

    const IMY_PayrollFrequencyItemPtr run = FrequencyItemOf(aPayroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(aPayroll);
    // Entry rows take their keys first: their PT_TRANS rows carry them.
    const auto entries = [&](const ISQLClausesPtr& list, const char* series, const char* postedAs) {
        // The range visitor must number the list before PostEntrySQL reads its clauses, as each
        // PT_TRANS row is built from an entry that already has its TransKey.
        list->Accept(std::make_shared<TSQL_AutoKey_Range>(FBroker, QStringLiteral("TransKey"), QLatin1String(series)));
        FSQLList->AddList(list);
        for (int i = 0; i < list->Count(); ++i)
            trans->Add(PostEntrySQL(QLatin1String(postedAs), prKey, list->Get(i)));
    };
    // Posts types that have no entry table here, one PT_TRANS row per type, each with its own key
    // series: "EW" draws from PT_TRANS_EW.
    const auto computed = [&](std::initializer_list<const char*> types) {
        for (const char* type : types)
            trans->Add(GetPayrollTransSQL(aPayroll, QLatin1String(type), prKey, QStringLiteral("PT_TRANS_") + QLatin1String(type)));
    };
    // Null for 2008, so it may be used only in branches that have ruled Is2008 out.
    const IMY_Payroll_2009Ptr my = Is2008() ? nullptr : IntfCast<IMY_Payroll_2009>(aPayroll);

    if (run->GetCalcEPF()) {
        const ISQLClausesPtr epf = TSQLClauses::New();
        AppendEPFRows(aPayroll, epf);
        entries(epf, "PT_EP", "EE");
        // For 2008, EB and ED are single computed rows. Later years post them through
        // AppendRefKeyRows instead, and only when HasArrearRows holds.
        if (Is2008()) {
            computed({ "EW", "EB", "ED" });
        } else {
            computed({ "EW", "EA" });
            if (HasArrearRows()) {
                AppendRefKeyRows(prKey, aPayroll, my->GetEPF_Employee_Bonus(), "EB", trans);
                AppendRefKeyRows(prKey, aPayroll, my->GetEPF_Employee_Director(), "ED", trans);
            }
        }
    }
    if (run->GetCalcSOCSO()) {
        const IMY_PayrollPtr p = IntfCast<IMY_Payroll>(aPayroll);
        const ISQLClausesPtr socso = TSQLClauses::New();
        // Employee and employer shares become two entry rows that differ only in code and amount,
        // and are numbered together as one batch.
        for (const auto& [code, item] : { std::pair { "SE", p->GetSOCSO_Employee() }, std::pair { "SR", p->GetSOCSO_Employer() } })
            socso->Add(TMYPayroll_SQL::NewSOCSO(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
                attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), QLatin1String(code),
                QStringLiteral("SOCSO"), attribute->GetSOCSOCategory(), item->GetValue()));
        entries(socso, "PT_SO", "SE");
    }
    if (HasEIS() && run->GetCalcEIS())
        computed({ "IE", "IR" });
    // Depends on no calculation switch of the run, only on the year variant.
    if (!Is2008())
        computed({ "ZA" });
    if (run->GetCalcPCB()) {
        // Calculate adds reliefs only when the PCB switch is on, so posting them inside this block
        // leaves none behind.
        if (!reliefs.empty()) {
            const ISQLClausesPtr td = TSQLClauses::New();
            for (const auto& [item, attr] : reliefs)
                td->Add(TMYPayroll_SQL::NewTaxDeduction(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), 1,
                    attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), c_AutoTaxDeductionCode,
                    LoadResString(attr == 1 ? rc_SOCSOContribution : rc_EISContribution), item->GetValue(), attr));
            entries(td, "PT_TD", "TD");
        }
        const ISQLClausesPtr pcb = TSQLClauses::New();
        AppendPCBRow(aPayroll, IntfCast<IMY_Payroll>(aPayroll)->GetPCB_Normal()->GetValue(), pcb);
        entries(pcb, "PT_PC", "PC");
        if (!Is2008()) {
            computed({ "PA", "TX", "XC", "RC" });
            if (HasArrearRows()) {
                AppendRefKeyRows(prKey, aPayroll, my->GetPCB_Bonus(), "PB", trans);
                AppendRefKeyRows(prKey, aPayroll, my->GetPCB_Director(), "PD", trans);
            }
        }
    }
    // These types are posted whatever the switches say. 2008 splits out BF and DF, where later
    // years have AF and AP.
    if (Is2008())
        computed({ "WF", "BF", "DF", "WS", "WP", "WI" });
    else
        computed({ "WF", "AF", "WS", "WP", "AP", "WI" });
    computed({ "GP", "GD", "GN", "AJ", "NP" });

    // Runs once every row is in trans, so that AutoKey is numbered across the whole list; a row
    // added after this would miss its number.
    trans->Accept(std::make_shared<TSQL_AutoKey_Range>(FBroker, QStringLiteral("AutoKey"), QStringLiteral("PT_TRANS")));
    FSQLList->AddList(trans);
}

// ---- The members ----

ISQL_Delete_TransPtr TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_EIS_2018::NewDeleter() const
{
    return std::make_shared<TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_EIS_2018>(FBroker, FPRKey, FEmployee);
}

// Loads exactly as the 2016 class does; the difference between the two here is the deleter.
void TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_EIS_2018::Load(const IPayrollPtr& aPayroll) const
{
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2012>(FBroker, FEmployee, FPRKey));
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2016>(FBroker, FEmployee, FPRKey));
}

void TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2016::Load(const IPayrollPtr& aPayroll) const
{
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2012>(FBroker, FEmployee, FPRKey));
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2016>(FBroker, FEmployee, FPRKey));
}

// Shares the info visitor with 2016 and 2018 but reads the items with its own 2012 visitor.
void TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2012::Load(const IPayrollPtr& aPayroll) const
{
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2012>(FBroker, FEmployee, FPRKey));
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2012>(FBroker, FEmployee, FPRKey));
}

void TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2009::Load(const IPayrollPtr& aPayroll) const
{
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2009>(FBroker, FEmployee, FPRKey));
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2009>(FBroker, FEmployee, FPRKey));
}

ISQL_Delete_TransPtr TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2008::NewDeleter() const
{
    return std::make_shared<TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2008>(FBroker, FPRKey, FEmployee);
}

// These two visitors take the run key before the employee, the reverse of the later ones, so the
// arguments cannot be copied across from another Load.
void TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2008::Load(const IPayrollPtr& aPayroll) const
{
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo>(FBroker, FPRKey, FEmployee));
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem>(FBroker, FPRKey, FEmployee));
}
