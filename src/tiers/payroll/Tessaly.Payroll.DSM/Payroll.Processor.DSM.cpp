#include "Payroll.Processor.DSM.h"

#include "DB.TempTable.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Claim.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.ResStr.PayRun.h"

QStringList PayRunRequestList(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

namespace {

QString PayRunShortMonth(int month)
{
    return QLocale(QLocale::English).monthName(month, QLocale::ShortFormat);
}

QString PayRunRequestText(const TDSPDelta& delta, const char* field)
{
    return delta.Value(QLatin1String(field)).AsString();
}

bool PayRunRequestFlag(const TDSPDelta& delta, const char* field)
{
    const TVariant v = delta.Value(QLatin1String(field));
    return !v.IsNull() && v.AsBoolean();
}

int PayRunRequestInt(const TDSPDelta& delta, const char* field)
{
    const TVariant v = delta.Value(QLatin1String(field));
    return v.IsNull() ? 0 : v.AsInteger();
}

QStringList PayRunRequestCodes(const TDSPDelta& delta, const char* field)
{
    return PayRunRequestList(delta.Value(QLatin1String(field)).AsBytes());
}

// The run's key when the request carries one.
bool PayRunCarriedKey(const TDSPDelta& delta, int64_t& key)
{
    if (!delta.IsAssigned(QStringLiteral("PRKey")) || delta.NewValue(QStringLiteral("PRKey")).IsNull())
        return false;
    key = delta.NewValue(QStringLiteral("PRKey")).AsInt64();
    return true;
}

IMY_PayrollFrequencyItemPtr PayRunItemOf(const TDSPDelta& d, const TClaimArray& claims)
{
    const IMY_PayrollFrequencyItemPtr item = TMY_PayrollFrequencyItem::New();
    item->SetPayrollYear(PayRunRequestInt(d, "PayrollYear"));
    item->SetPayrollMonth(PayRunRequestInt(d, "PayrollMonth"));
    item->SetProcessDate(d.Value(QStringLiteral("FreqProcessDate")).AsDateTime());
    item->SetCalcDateFrom(d.Value(QStringLiteral("FreqCalcDateFrom")).AsDateTime());
    item->SetCalcDateTo(d.Value(QStringLiteral("FreqCalcDateTo")).AsDateTime());
    item->SetDayFrom(PayRunRequestInt(d, "FreqDayFrom"));
    item->SetDayTo(PayRunRequestInt(d, "FreqDayTo"));
    item->SetCutOffDay(PayRunRequestInt(d, "CutOffDay"));
    item->SetSeq(PayRunRequestInt(d, "FreqSeq"));
    const TVariant utd = d.Value(QStringLiteral("FreqUTDContrib"));
    item->GetUTDContrib()->SetValue(utd.IsNull() ? Currency() : utd.AsCurrency());
    item->SetIsMonthEnd(PayRunRequestFlag(d, "FreqIsMonthEnd"));
    item->SetCalcFixedWages(PayRunRequestFlag(d, "FreqCalcFixedWages"));
    item->SetCalcFixedAllowance(PayRunRequestFlag(d, "FreqCalcFixedAllowance"));
    item->SetFixedAllowances(PayRunRequestCodes(d, "FreqFixedAllowanceList"));
    item->SetCalcFixedDeduction(PayRunRequestFlag(d, "FreqCalcFixedDeduction"));
    item->SetFixedDeductions(PayRunRequestCodes(d, "FreqFixedDeductionList"));
    item->SetCalcFixedTaxBenefit(PayRunRequestFlag(d, "FreqCalcFixedTaxBenefit"));
    item->SetCalcEPF(PayRunRequestFlag(d, "FreqCalcEPF"));
    item->SetEPFOption(PayRunRequestInt(d, "FreqEPFOption"));
    item->SetCalcSOCSO(PayRunRequestFlag(d, "FreqCalcSOCSO"));
    item->SetCalcPCB(PayRunRequestFlag(d, "FreqCalcPCB"));
    item->SetCalcEIS(PayRunRequestFlag(d, "FreqCalcEIS"));
    item->SetCalcWages(PayRunRequestFlag(d, "FreqCalcWages"));
    item->SetCalcAllowance(PayRunRequestFlag(d, "FreqCalcAllowance"));
    item->SetAllowances(PayRunRequestCodes(d, "FreqAllowanceList"));
    item->SetCalcOT(PayRunRequestFlag(d, "FreqCalcOT"));
    item->SetCalcOTAmount(PayRunRequestFlag(d, "FreqCalcOTAmount"));
    item->SetCalcCommission(PayRunRequestFlag(d, "FreqCalcCommission"));
    item->SetCalcClaim(PayRunRequestFlag(d, "FreqCalcClaim"));
    item->SetClaimTrans(claims);
    item->SetCalcPaidLeave(PayRunRequestFlag(d, "FreqCalcPaidLeave"));
    item->SetCalcPaidLeaveAmount(PayRunRequestFlag(d, "FreqCalcPaidLeaveAmount"));
    item->SetCalcDirector(PayRunRequestFlag(d, "FreqCalcDirector"));
    item->SetCalcBonus(PayRunRequestFlag(d, "FreqCalcBonus"));
    item->SetCalcCompensation(PayRunRequestFlag(d, "FreqCalcCompensation"));
    item->SetCalcAdvancePaid(PayRunRequestFlag(d, "FreqCalcAdvancePaid"));
    item->SetCalcLoan(PayRunRequestFlag(d, "FreqCalcLoan"));
    item->SetCalcDeduction(PayRunRequestFlag(d, "FreqCalcDeduction"));
    item->SetDeductions(PayRunRequestCodes(d, "FreqDeductionList"));
    item->SetCalcTaxCP38(PayRunRequestFlag(d, "FreqCalcTaxCP38"));
    item->SetCalcUnpaidLeave(PayRunRequestFlag(d, "FreqCalcUnpaidLeave"));
    item->SetCalcUnpaidLeaveAmount(PayRunRequestFlag(d, "FreqCalcUnpaidLeaveAmount"));
    item->SetCalcAdvanceDeduct(PayRunRequestFlag(d, "FreqCalcAdvanceDeduct"));
    item->SetCalcTaxBenefit(PayRunRequestFlag(d, "FreqCalcTaxBenefit"));
    item->SetCalcTaxDeduction(PayRunRequestFlag(d, "FreqCalcTaxDeduction"));
    item->SetAttr(PayRunRequestInt(d, "Attr"));
    return item;
}

} // namespace

void TDSM_PayrollProcessor::DoCreateServices(IDSPRules& rules)
{
    // Starting a run is a write of every employee's pay: the user needs the
    // right to process payroll, whatever screen sends the request.
    rules.Add(std::make_shared<TDSPRule_AccessRight_Entry>(QString(), QString::fromUtf16(ar_New_Payroll)));
    rules.Add(std::make_shared<TDSPRule_EnablePropogateChanges>());
    rules.Add(std::make_shared<TDSPRule_AllowDate_Read>());
    AddAllowDateCheck(rules);
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_PayYear>());
    AddDateFromToCheck(rules);
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckRequest>());
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_Reset>());
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_Write>());
}

void TDSM_PayrollProcessor::AddAllowDateCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckAllowDate>());
}

void TDSM_PayrollProcessor::AddDateFromToCheck(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_PayrollProcessor_CheckDateFromTo>());
}

void TDSM_Process::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_AccessRight_Entry>(QString(), QString::fromUtf16(ar_Open_Payroll)));
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("PRKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("PT_Process"), QStringLiteral("PRKey")));
    const std::pair<const char*, int> options[] = { { "EPF", 1 }, { "SOCSO", 2 }, { "PCB", 4 }, { "PA", 64 }, { "EIS", 128 } };
    for (const auto& [name, bit] : options)
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("ContribAttr"), QLatin1String(name), bit));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsMonthEnd")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("PRKey"), QStringLiteral("PT_Process")));
}

void TDSPRule_PayrollProcessor_PayYear::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const int year = PayRunRequestInt(delta, "PayrollYear");
    if (year < 2000)
        RaiseResString(rc_YearPayrollNotSupported, { year });
}

void TDSPRule_PayrollProcessor_CheckRequest::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const QString frequency = PayRunRequestText(delta, "FreqCode").trimmed();
    if (!frequency.isEmpty() && broker->Open(QStringLiteral("SELECT 1 FROM PR_FR WHERE Code = ?"), { frequency })->Eof())
        RaiseResString(rc_PayRunFrequencyNotFound, { frequency });
    for (const QString& code : PayRunRequestCodes(delta, "EmployeeList"))
        if (!code.trimmed().isEmpty() && broker->Open(QStringLiteral("SELECT 1 FROM HR_EMP WHERE Code = ?"), { code })->Eof())
            RaiseResString(rc_PayRunEmployeeNotFound, { code });
    int64_t key = 0;
    if (PayRunCarriedKey(delta, key)) {
        const int year = PayRunRequestInt(delta, "PayrollYear"), month = PayRunRequestInt(delta, "PayrollMonth");
        if (broker->Open(QStringLiteral("SELECT 1 FROM PT_PROCESS WHERE PRKey = ? AND PayYear = ? AND PayMonth = ?"), { key, year, month })->Eof())
            RaiseResString(rc_PayRunNotFound, { QString::number(key), PayRunShortMonth(month), year });
    }
}

void TDSPRule_PayrollProcessor_Reset::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    int64_t key = 0;
    if (!PayRunCarriedKey(delta, key))
        return;
    for (const QString& code : PayRunRequestCodes(delta, "EmployeeList"))
        if (!code.trimmed().isEmpty())
            RemovePayRunRows(broker, key, code);
}

void TDSPRule_PayrollProcessor_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const TClaimArray claims = TJSON2Claim::Execute(delta.Value(QStringLiteral("FreqClaimTrans")).AsBytes());
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(PayRunRequestText(delta, "FreqCode"));
    const IMY_PayrollFrequencyItemPtr item = PayRunItemOf(delta, claims);
    frequency->Add(item);
    int64_t key = 0;
    if (!PayRunCarriedKey(delta, key))
        key = broker->NextValue(QStringLiteral("PT_PROCESS"));
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(item->GetPayrollYear());
    const auto session = delta.Session() ? std::make_shared<TDataSnapSession>(*delta.Session()) : nullptr;

    // The run takes its month first and holds it to the end of the apply: a
    // second request of the month waits here for the first apply to end, and
    // then meets the rows of the first run (or the month's row the first one
    // made). Its savepoint was rolled back by then, so it starts again on what
    // the first one committed.
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        TTempTable temp(QStringLiteral("TDSPRule_PayrollProcessor_Write"));
        const IPayrollProcessorPtr processor = factory->New(frequency, TDBBroker::New(broker), temp);
        processor->SetFrequencySeq(item->GetSeq());
        processor->SetPRKey(key);
        processor->SetPayrollYear(PayRunRequestInt(delta, "PayrollYear"));
        processor->SetPayrollMonth(PayRunRequestInt(delta, "PayrollMonth"));
        processor->SetAutoCalc(PayRunRequestFlag(delta, "AutoCalc"));
        processor->SetCalcAutoTrans_If_HasPending(PayRunRequestFlag(delta, "CalcAuto_IfHasPending"));
        processor->SetAppendPendingTrans(PayRunRequestFlag(delta, "AppendPendingTrans"));
        processor->SetEmployees(PayRunRequestCodes(delta, "EmployeeList"));
        processor->SetDescription1(PayRunRequestText(delta, "Description1"));
        processor->SetDescription2(PayRunRequestText(delta, "Description2"));
        processor->SetRef1(PayRunRequestText(delta, "Ref1"));
        processor->SetRef2(PayRunRequestText(delta, "Ref2"));
        if (const auto requester = Supports<IPayrollProcessor_Requester>(processor); requester && session)
            requester->SetRequester(TDataSnapBroker::New(broker, session));
        try {
            processor->Execute();
        } catch (const EDBError& e) {
            if (attempt < kAttempts && (e.IsLockConflict() || e.IsUniqueViolation()))
                continue;
            throw;
        }
        delta.SetNewValue(QStringLiteral("PRKey"), TVariant(processor->GetPRKey()));
        applied = true;
        FRan = true;
        return;
    }
}

void TDSPRule_PayrollProcessor_Write::DoAfterCommit(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoAfterCommit(broker, delta);
    if (FRan)
        MeasurePayRunIndexes(broker);
    FRan = false;
}
