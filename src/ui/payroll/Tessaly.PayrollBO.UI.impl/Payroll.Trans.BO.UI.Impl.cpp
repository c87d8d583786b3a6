/*
 * Checks pay-sheet claim rows against yearly and monthly limits, and asks before opening balances
 * are saved for a year already processed. A change of a claim's code or amount runs a rule that
 * calls CheckLimit, which has Tally gather limits, earlier payments and the open sheet's rows into
 * a TClaim and calculate it. If a limit is exceeded, the user either allows the amount or has it
 * set to zero. The opening-balance rule runs before updates are applied and can abort them.
 * Without a connection, both checks pass without a question.
 */
#include "Payroll.Trans.BO.UI.Impl.h"

#include "BO.Binding.h"
#include "BO.Question.h"
#include "BO.Rules.h"
#include "Format.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// Gives null when the object has no broker; both callers take that as nothing to check against.
IDBConnectionPtr UIConnectionOf(IBO& bo)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    return broker ? broker->GetConnection() : nullptr;
}

// A limit column: null is no limit.
void UISetLimits(TClaim& claim, const IDSPtr& row)
{
    const auto yearly = row->FieldByName(QStringLiteral("YearlyLimit"));
    const auto monthly = row->FieldByName(QStringLiteral("MonthlyLimit"));
    // Flag and limit are set together, so a second call replaces everything the first one set. A
    // stored 0 is not null: it leaves the unlimited flag false with a limit of 0.
    claim.SetYearlyUnlimited(yearly->IsNull()).SetYearlyLimit(yearly->IsNull() ? Currency() : yearly->AsCurrency());
    claim.SetMonthlyUnlimited(monthly->IsNull()).SetMonthlyLimit(monthly->IsNull() ? Currency() : monthly->AsCurrency());
}

// What runs of the pay year already paid the employee under the code; the
// condition on the runs is the caller's.
Currency UIClaimPaid(const IDBConnectionPtr& conn, const QString& runs, TDBParams params)
{
    // The runs text is joined into the SQL as it stands, so it must refer to PT_PROCESS by the
    // alias A and leave its values to params. Params must also hold Code and Employee, which the
    // fixed part binds.
    const IDSPtr sum = conn->Open(QStringLiteral("SELECT B.PICode, SUM(B.Amount) AS Amount FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                                 "WHERE ") + runs
            + QStringLiteral(" AND B.PIType = 'CL' AND B.PICode = :Code AND B.Employee = :Employee GROUP BY B.PICode"),
        params);
    // Because of the GROUP BY, no matching rows gives an empty result rather than one row with a
    // null sum.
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
    // A zero amount ends here before any query, and CheckLimit reads the null as no question to
    // ask.
    if (amount == Currency())
        return nullptr;
    const IBO_PSPtr sheet = PaySheetOfRow(*this);
    const IPayrollFrequencyItemPtr period = sheet ? PaySheetFrequency(*sheet) : nullptr;
    const IDBConnectionPtr conn = UIConnectionOf(*this);
    // A period is looked up only through a sheet, so passing this test also means sheet is not
    // null below.
    if (!period || !conn)
        return nullptr;
    const QString employee = GetFieldValue(QStringLiteral("Employee")).AsString();
    const QString code = GetFieldValue(QStringLiteral("Code")).AsString();
    const QString guid = GetFieldValue(QStringLiteral("GUID")).AsString();
    const int year = period->GetPayrollYear();
    const int month = period->GetPayrollMonth();
    const int64_t prKey = sheet->GetPRKey();

    auto claim = std::make_unique<TClaim>(employee, code);
    TDBParams byCode;
    byCode.Set(QStringLiteral("Code"), TVariant(code));
    const IDSPtr company = conn->Open(QStringLiteral("SELECT Code, YearlyLimit, MonthlyLimit FROM PR_CL WHERE Code = :Code"), byCode);
    // A code with no company row counts as unlimited both ways until a personal row says
    // otherwise.
    if (company->Eof())
        claim->SetYearlyUnlimited(true).SetMonthlyUnlimited(true);
    else
        UISetLimits(*claim, company);
    TDBParams own;
    own.Set(QStringLiteral("Employee"), TVariant(employee));
    own.Set(QStringLiteral("Code"), TVariant(code));
    const IDSPtr personal = conn->Open(QStringLiteral("SELECT PICode, YearlyLimit, MonthlyLimit FROM HR_EMP_CL WHERE Code = :Employee AND PICode = :Code"), own);
    // The employee's row overrides both company limits, its nulls included. With a company limit
    // of 200 a month and a personal row of 1000 a year and a null month, the claim ends with 1000
    // a year and no monthly limit.
    if (!personal->Eof())
        UISetLimits(*claim, personal);
    TDBParams byEmployee;
    byEmployee.Set(QStringLiteral("Employee"), TVariant(employee));
    const IDSPtr joined = conn->Open(QStringLiteral("SELECT Code, JoinDate FROM HR_EMP WHERE Code = :Employee"), byEmployee);
    if (!joined->Eof() && !joined->FieldByName(QStringLiteral("JoinDate"))->IsNull())
        claim->SetJoinDate(TVariant(joined->FieldByName(QStringLiteral("JoinDate"))->AsDateTime()));

    TDBParams paid = own;
    paid.Set(QStringLiteral("PayYear"), TVariant(year));
    paid.Set(QStringLiteral("PayMonth"), TVariant(month));
    // Stops before the current month: for a March run this sums January and February of the pay
    // year.
    claim->SetYTD(UIClaimPaid(conn, QStringLiteral("A.PayYear = :PayYear AND A.PayMonth < :PayMonth"), paid));
    // Earlier runs of the month count for the month as well; later ones and
    // this run do not.
    paid.Set(QStringLiteral("PRKey"), TVariant(prKey));
    const Currency month_ = UIClaimPaid(conn, QStringLiteral("A.PRKey < :PRKey AND A.PayYear = :PayYear AND A.PayMonth = :PayMonth"), paid);
    claim->SetMTD(month_);
    // The first sum left this month out, so it is added here: 300 from earlier months and 50 from
    // earlier runs this month give 350 for the year.
    claim->SetYTD(claim->YTD() + month_);

    const TDateTime postDate = GetFieldValue(QStringLiteral("PostDate")).AsDateTime();
    sheet->ForEachCacheItem([&](const QString& key, const IPayrollItemPtr& item) {
        // The row being edited is skipped by its GUID and added after the loop from its current
        // field values; otherwise it would count twice.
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
    // Runs last, once limits, paid totals and transactions are all in the claim; CheckLimit then
    // reads the outcome from it.
    TClaimCalculator(year, period->GetCalcDateTo()).Calculate(*claim);
    return claim;
}

void TBO_PSD_Claim_UI::CheckLimit()
{
    TBO_PSD_ClaimBase::CheckLimit();
    const std::unique_ptr<TClaim> claim = Tally();
    if (!claim || (!claim->_ExceedYearlyLimit() && !claim->_ExceedMonthlyLimit()))
        return;
    // A non-null tally means the sheet and its frequency were both found, so neither is tested
    // again.
    const IPayrollFrequencyItemPtr period = PaySheetFrequency(*PaySheetOfRow(*this));
    const int year = period->GetPayrollYear();
    // When both limits are exceeded, only the yearly one is reported.
    const QString text = claim->_ExceedYearlyLimit()
        ? FormatResString(rc_TotalClaimExceedYearlyLimit, { claim->Code(), claim->TotalAmountOfYear(), year, claim->_YearlyLimit() })
        : FormatResString(rc_TotalClaimExceedMonthlyLimit,
              { claim->Code(), claim->TotalAmountOfMonth(), TPayrollClosedMonth::ShortMonthName(period->GetPayrollMonth()), year, claim->MonthlyLimit() });
    const int choice = TQuestions::Current()->Choose(LoadResString(rc_Claim), text, { LoadResString(rc_Allow), LoadResString(rc_NotAllow) });
    // Only the first choice, Allow, keeps the amount. If setting zero triggers the Amount rules
    // again, Tally returns null and the question is not repeated.
    if (choice != 0)
        SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
}

void TBO_PSD_Claim_UI_Rule_Check_Limit::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The value has already gone through the base rule; only the limit question is skipped while
    // the object is updating.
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
    // The limit check hangs on Code as well as Amount, since another code brings other limits and
    // other paid totals for the same amount.
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_PSD_Claim_UI_Rule_Check_Limit>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Claim_Rule_Amount>());
    rules.Add(QStringLiteral("Amount"), std::make_shared<TBO_PSD_Claim_UI_Rule_Check_Limit>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

void TBO_PSD_Claim_UI::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Claim_UI>(rules); }

// --- Opening balances ---------------------------------------------------------------------

void TBO_OpeningPayrollTrans_UI_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    // A save with no changed rows needs neither the query nor the question.
    if (!bo.DataStore()->Rows()->HasChanges())
        return;
    const IDBConnectionPtr conn = UIConnectionOf(bo);
    const TVariant year = DataSetPropertyOf(bo, QStringLiteral("PayYear"));
    const TVariant encoded = DataSetPropertyOf(bo, QStringLiteral("Employee"));
    if (!conn || year.IsNull() || encoded.IsNull())
        return;
    // The Employee property holds the code as Base64 of its UTF-8 bytes, while the query and the
    // message need the plain code: QTAx becomes A01.
    const QString employee = QString::fromUtf8(QByteArray::fromBase64(encoded.AsString().toLatin1()));
    TDBParams params;
    params.Set(QStringLiteral("PayYear"), TVariant(year.AsInteger()));
    params.Set(QStringLiteral("Employee"), TVariant(employee));
    const IDSPtr run = conn->Open(
        QStringLiteral("SELECT A.PRKey FROM PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey WHERE A.PayYear = :PayYear AND B.Employee = :Employee"), params);
    if (run->Eof())
        return;
    // Declining leaves by exception because a plain return is how this method lets the updates go
    // ahead.
    if (!TQuestions::Confirm(TQuestionKind::Warning, FormatResString(rc_TaxOpeningProcessed, { employee, year.AsInteger() })))
        throw EAbort();
}

void TBO_OpeningPayrollTrans_UI::CreateRules(IRules& rules)
{
    TBO_OpeningPayrollTrans::CreateRules(rules);
    rules.Add(std::make_shared<TBO_OpeningPayrollTrans_UI_Rule>());
}
