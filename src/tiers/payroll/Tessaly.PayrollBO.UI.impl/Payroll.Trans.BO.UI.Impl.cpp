/*
 * Guards two edits with a question: a claim amount on a pay sheet that passes a limit, and opening
 * balances of a year already run. A change of a claim's code or amount reaches CheckLimit through
 * its rule; Tally then gathers limits, paid amounts and the sheet's cached rows into one TClaim,
 * and the answer decides whether the amount stays. Opening balances are checked once, just before
 * their updates are applied, and a refusal aborts the save. Both paths read through the connection
 * of the object's broker and skip their question when there is none.
 */
#include "Payroll.Trans.BO.UI.Impl.h"

#include "BO.Binding.h"
#include "BO.Question.h"
#include "BO.Rules.h"
#include "DataSnap.Connections.h"
#include "Format.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"
#include "SQL.Clauses.h"

namespace {

// The user's reads: a user restricted to some employees reads through his
// views, so the statements below are the builder's.
IDBConnectionPtr UIConnectionOf(IBO& bo)
{
    // Null when the object has no broker; both callers test for it before they query.
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    return broker ? DataSnapReadConnection(*broker) : nullptr;
}

// SELECT fields FROM relation WHERE the column of each pair holds its value.
IDSPtr UIOpen(const IDBConnectionPtr& conn, const QStringList& fields, const ISQLClausePtr& from, const std::vector<std::pair<QString, TVariant>>& equal,
    const QString& groupBy = QString())
{
    auto s = TSQLSelectClause::New();
    for (const QString& f : fields)
        s->AddField(f);
    s->AddFrom(from);
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    // The conditions are joined by AND. Values travel as parameters, but column names go into the
    // statement as written, so they must come from code and not from input.
    for (const auto& [column, value] : equal)
        where->Add(std::make_shared<TSQLEqualsPredicate>(column, SQLParam(value)));
    s->SetWhere(where);
    if (!groupBy.isEmpty())
        s->AddGroupBy(groupBy);
    return conn->Open(s);
}

// A limit column: null is no limit.
void UISetLimits(TClaim& claim, const IDSPtr& row)
{
    const auto yearly = row->FieldByName(QStringLiteral("YearlyLimit"));
    const auto monthly = row->FieldByName(QStringLiteral("MonthlyLimit"));
    // Flag and amount are both set on every call, so a second call replaces the first completely.
    // With 1,000 and 300 from the claim type, then 850 and null from the employee, the year ends
    // at 850 and the month has no limit.
    claim.SetYearlyUnlimited(yearly->IsNull()).SetYearlyLimit(yearly->IsNull() ? Currency() : yearly->AsCurrency());
    claim.SetMonthlyUnlimited(monthly->IsNull()).SetMonthlyLimit(monthly->IsNull() ? Currency() : monthly->AsCurrency());
}

// What earlier runs paid the employee under the code: the runs of the pay
// year before the month, or the runs of the month before the run.
Currency UIClaimPaid(const IDBConnectionPtr& conn, const QString& employee, const QString& code, int year, int month, int64_t beforeRun)
{
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("SUM(B.Amount)"), QStringLiteral("Amount"));
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), SQLParam(TVariant(year))));
    // A beforeRun of 0 selects the months before this one; otherwise it is a run key, and only
    // runs of the same month with a lower key count. The two ranges never overlap, so the caller
    // can add their sums.
    if (beforeRun) {
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), SQLParam(TVariant(month))));
        where->Add(std::make_shared<TSQLLessThanPredicate>(QStringLiteral("A.PRKey"), SQLParam(TVariant(beforeRun))));
    } else
        where->Add(std::make_shared<TSQLLessThanPredicate>(QStringLiteral("A.PayMonth"), SQLParam(TVariant(month))));
    for (const auto& [column, value] : { std::pair { "B.PIType", QStringLiteral("CL") }, { "B.PICode", code }, { "B.Employee", employee } })
        where->Add(std::make_shared<TSQLEqualsPredicate>(QLatin1String(column), SQLParam(TVariant(value))));
    s->SetWhere(where);
    const IDSPtr sum = conn->Open(s);
    // A SUM without grouping yields null when no row matches, so a null amount means nothing was
    // paid and counts as 0, as does an empty result.
    if (sum->Eof())
        return Currency();
    const auto amount = sum->FieldByName(QStringLiteral("Amount"));
    return amount->IsNull() ? Currency() : amount->AsCurrency();
}

} // namespace

// --- Pay-sheet claim rows ---------------------------------------------------------------

std::unique_ptr<TClaim> TBO_PSD_Claim_UI::Tally()
{
    const Currency amount = GetFieldValue(QStringLiteral("Amount")).AsCurrency();
    // This also ends the round trip from CheckLimit: the 0 it writes after a refusal changes
    // Amount, and the check that follows stops here without asking again.
    if (amount == Currency())
        return nullptr;
    const IBO_PSPtr sheet = PaySheetOfRow(*this);
    const IPayrollFrequencyItemPtr period = sheet ? PaySheetFrequency(*sheet) : nullptr;
    const IDBConnectionPtr conn = UIConnectionOf(*this);
    if (!period || !conn)
        return nullptr;
    const QString employee = GetFieldValue(QStringLiteral("Employee")).AsString();
    const QString code = GetFieldValue(QStringLiteral("Code")).AsString();
    const QString guid = GetFieldValue(QStringLiteral("GUID")).AsString();
    const int year = period->GetPayrollYear();
    const int month = period->GetPayrollMonth();
    const int64_t prKey = sheet->GetPRKey();

    auto claim = std::make_unique<TClaim>(employee, code);
    const auto table = [](const char* name) { return std::make_shared<TSQLTableClause>(QLatin1String(name)); };
    const IDSPtr company = UIOpen(conn, { "Code", "YearlyLimit", "MonthlyLimit" }, table("PR_CL"), { { "Code", TVariant(code) } });
    // A code with no row in PR_CL has no limit of its own; the employee's row below can still set
    // one.
    if (company->Eof())
        claim->SetYearlyUnlimited(true).SetMonthlyUnlimited(true);
    else
        UISetLimits(*claim, company);
    // In HR_EMP_CL the column Code holds the employee and PICode the claim code. This must follow
    // the type's limits, because the later call wins.
    const IDSPtr personal
        = UIOpen(conn, { "PICode", "YearlyLimit", "MonthlyLimit" }, table("HR_EMP_CL"), { { "Code", TVariant(employee) }, { "PICode", TVariant(code) } });
    if (!personal->Eof())
        UISetLimits(*claim, personal);
    const IDSPtr joined = UIOpen(conn, { "Code", "JoinDate" }, table("HR_EMP"), { { "Code", TVariant(employee) } });
    if (!joined->Eof() && !joined->FieldByName(QStringLiteral("JoinDate"))->IsNull())
        claim->SetJoinDate(TVariant(joined->FieldByName(QStringLiteral("JoinDate"))->AsDateTime()));

    // Set before the month's sum, which is added to it below. For a March month-end run with 600
    // paid in February and 200 in an earlier March run, this gives 600, then the month becomes 200
    // and the year 800.
    claim->SetYTD(UIClaimPaid(conn, employee, code, year, month, 0));
    // Earlier runs of the month count for the month as well; later ones and
    // this run do not.
    const Currency month_ = UIClaimPaid(conn, employee, code, year, month, prKey);
    claim->SetMTD(month_);
    claim->SetYTD(claim->YTD() + month_);

    const TDateTime postDate = GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    // The row being edited is skipped by its GUID because it is added below with its current
    // amount; otherwise it could count twice. Cached items get this row's post date, so they fall
    // into the same month and year as the row.
    sheet->ForEachCacheItem([&](const QString& key, const IPayrollItemPtr& item) {
        if (key == guid || !Supports<IPI_Claims>(item))
            return;
        const auto itemCode = Supports<IPICode>(item);
        if (!itemCode || itemCode->GetCode() != code)
            return;
        claim->AddTran(std::make_unique<TTran>(0, postDate, postDate, postDate, QString(), QString(), QString(), QString(), QString(), QString(),
            item->GetSignValue()));
    });
    claim->AddTran(std::make_unique<TTran>(GetFieldValue(QStringLiteral("TransKey")).AsInt64(), GetFieldValue(QStringLiteral("EntryDate")).AsDateTime(),
        GetFieldValue(QStringLiteral("TransDate")).AsDateTime(), postDate, QString(), QString(), QString(), QString(), QString(), QString(), amount));
    // Calculate comes last, as it works on the limits, join date, paid totals and transactions
    // collected above. With 200 paid, cached rows of 50 and 50 and a new 30, the month totals 330
    // against a limit of 300.
    TClaimCalculator(year, period->GetCalcDateTo()).Calculate(*claim);
    return claim;
}

void TBO_PSD_Claim_UI::CheckLimit()
{
    TBO_PSD_ClaimBase::CheckLimit();
    const std::unique_ptr<TClaim> claim = Tally();
    if (!claim || (!claim->_ExceedYearlyLimit() && !claim->_ExceedMonthlyLimit()))
        return;
    // Tally returns a claim only after it has found both the sheet and its period, so neither is
    // tested again here.
    const IPayrollFrequencyItemPtr period = PaySheetFrequency(*PaySheetOfRow(*this));
    const int year = period->GetPayrollYear();
    // The year takes precedence when both limits are passed, so one change brings up a single
    // question. With limits of 850 and 250, 600 + 200 + 60 makes 860 for the year and 260 for the
    // month, and only the 860 is reported.
    const QString text = claim->_ExceedYearlyLimit()
        ? FormatResString(rc_TotalClaimExceedYearlyLimit, { claim->Code(), claim->TotalAmountOfYear(), year, claim->_YearlyLimit() })
        : FormatResString(rc_TotalClaimExceedMonthlyLimit,
              { claim->Code(), claim->TotalAmountOfMonth(), TPayrollClosedMonth::ShortMonthName(period->GetPayrollMonth()), year, claim->MonthlyLimit() });
    const int choice = TQuestions::Current()->Choose(LoadResString(rc_Claim), text, { LoadResString(rc_Allow), LoadResString(rc_NotAllow) });
    // Choice 0 is the first button, Allow; any other result clears the amount.
    if (choice != 0)
        SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
}

void TBO_PSD_Claim_UI_Rule_Check_Limit::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The new value has already gone through the inherited change; only the limit check is left
    // out while the object reports an update in progress.
    if (bo.IsUpdating())
        return;
    if (const auto row = dynamic_cast<IBO_PSD_Claim*>(&bo))
        row->CheckLimit();
}

void TRule_PSD_Claim_UI::Setup(IRules& rules)
{
    TRule_PSD::Setup(rules);
    rules.Add(std::make_shared<TBO_Claim_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Claim_Rule>());
    rules.Add(std::make_shared<TBO_PSD_Post_Rule>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_Claim_Rule_Code>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Rule_Code>());
    // The check hangs on Code as well as Amount because Tally reads both: another code brings
    // other limits and other paid sums, even when the amount stays the same. On each field it is
    // added after the row's other rules.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Claim_UI_Rule_Check_Limit>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Claim_Rule_Amount>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Claim_UI_Rule_Check_Limit>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// Unlike the opening balances below, this does not call the base class's CreateRules; the rule set
// above lists the claim row's rules itself, so a rule added only to the base method would not
// arrive here.
void TBO_PSD_Claim_UI::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Claim_UI>(rules); }

// --- Opening balances ---------------------------------------------------------------------

void TBO_OpeningPayrollTrans_UI_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    // Saving without changed rows needs neither the query nor the question.
    if (!bo.DataStore()->Rows()->HasChanges())
        return;
    const IDBConnectionPtr conn = UIConnectionOf(bo);
    // Year and employee are read from properties of the data set, not from fields of a row. If
    // either is missing, the save goes on without a question.
    const TVariant year = DataSetPropertyOf(bo, QStringLiteral("PayYear"));
    const TVariant encoded = DataSetPropertyOf(bo, QStringLiteral("Employee"));
    if (!conn || year.IsNull() || encoded.IsNull())
        return;
    // The Employee property holds the code as Base64 of its UTF-8 bytes. It must be decoded before
    // it can match PT_INFO or be shown in the question.
    const QString employee = QString::fromUtf8(QByteArray::fromBase64(encoded.AsString().toLatin1()));
    // One run of that year that includes the employee is enough, whatever its month; only the
    // presence of a row is tested.
    const IDSPtr run = UIOpen(conn, { QStringLiteral("A.PRKey") },
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))),
        { { QStringLiteral("A.PayYear"), TVariant(year.AsInteger()) }, { QStringLiteral("B.Employee"), TVariant(employee) } });
    if (run->Eof())
        return;
    if (!TQuestions::Confirm(TQuestionKind::Warning, FormatResString(rc_TaxOpeningProcessed, { employee, year.AsInteger() })))
        throw EAbort();
}

void TBO_OpeningPayrollTrans_UI::CreateRules(IRules& rules)
{
    TBO_OpeningPayrollTrans::CreateRules(rules);
    rules.Add(std::make_shared<TBO_OpeningPayrollTrans_UI_Rule>());
}
