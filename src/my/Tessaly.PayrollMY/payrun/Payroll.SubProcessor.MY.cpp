/*
 * Computes the pay of one employee at a time: each sub-processor visits his payroll, adds items to
 * its item list and appends the matching SQL to lists that its owner passed in. Order matters,
 * because later visitors read what earlier ones added: the codes noted from pending rows hold back
 * the fixed items, and overtime and leave are priced from the items already present. The datasets
 * are shared by all employees and read through a bucket of row numbers per employee, with the
 * cursor moved along. The classes at the end frame the run itself: they fill the work table of
 * employees, queue the run's own record and keep the month's PT_HRDF row, the first and the last
 * by executing at once rather than queueing.
 */
#include "Payroll.SubProcessor.MY.h"

#include <QtCore/QSet>
#include <algorithm>

#include "Exact.h"
#include "Options.h"
#include "DB.TempTable.h"
#include "Payroll.Claim.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.h"
#include "Payroll.MY.SQL.h"
#include "Payroll.MY.Script.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

constexpr int AutoPost = 1;

// The visitors use the result without a null test, so a payroll visited here has to carry the MY
// attributes.
IMY_PayrollAttributePtr Attr(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

// Takes the payroll's own frequency as the item of the run. The fixed sub-processors go through
// RunItem instead, which looks the item up by its sequence in the processor's frequency.
IMY_PayrollFrequencyItemPtr ItemOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
}

// An item without MY attributes counts as having no bits set, so 0 is written to its row.
int ContribAttrOf(const IPayrollItemPtr& item)
{
    const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
    return attributes ? attributes->GetContribAttr() : 0;
}

// Does nothing for an item without MY attributes; ContribAttrOf then still reads 0 from it. Set
// the bits before building a row that takes them from the item.
void SetContribAttr(const IPayrollItemPtr& item, int bits)
{
    if (const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes()))
        attributes->SetContribAttr(bits);
}

// Decides which items enter the overtime base. An item without MY attributes never does.
bool CarriesOT(const IPayrollItemPtr& item)
{
    const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
    return attributes && attributes->GetContribToOvertime();
}

// An item that has no code gives an empty string, which compares equal to any other empty code.
QString CodeOf(const IPayrollItemPtr& item)
{
    const auto code = Supports<IPICode>(item);
    return code ? code->GetCode() : QString();
}

// Work units in minutes, kept as the DECIMAL(18,8) columns keep them.
TBcd Minutes(const TBcd& workUnit, const TBcd& perUnit)
{
    // Wages pass the hours of a working day times 60, the other items 60: 2 units at 8 hours a day
    // make 2 x 480 = 960 minutes, 2.5 units at 60 make 150.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(workUnit * perUnit);
}

TBcd ToBcd(Currency c)
{
    return TBcd::FromCurrency(c);
}

QString Field(const IDS& ds, const QString& name)
{
    return ds.FieldByName(name)->AsString();
}

// The rows of a dataset, cursor moved to each in turn.
template <class Fn>
void ForEachRow(const IDSPtr& ds, const QString& employee, Fn fn)
{
    // The row numbers are held by reference while fn runs, so fn must not add, delete or change
    // rows of this dataset. A return inside fn ends the work on that row only, and the loop goes
    // on with the next.
    const auto& rows = TPayroll_Sub_Processor::EmployeeRows(ds, employee);
    if (rows.empty())
        return;
    const auto mem = IntfCast<IMemDataSet>(ds);
    // fn is handed the dataset itself, not a copy of a row: what it reads depends on the cursor,
    // which stays on the employee's last row after the loop.
    for (int row : rows) {
        mem->SetRecNo(row);
        fn(*mem);
    }
}

} // namespace

// ---- The frame ----

const std::vector<int>& TPayroll_Sub_Processor::EmployeeRows(const IDSPtr& aDataSet, const QString& aEmployee)
{
    // Static, because the function returns a reference: a local empty list would be gone by the
    // time the caller reads it.
    static const std::vector<int> none;
    if (!aDataSet || aDataSet->IsEmpty())
        return none;
    // The bucket groups the row numbers by the Employee field, so the rows of one employee are
    // found without walking those of all the others.
    return IntfCast<IMemDataSet>(aDataSet)->Bucket(QStringLiteral("Employee"), aEmployee);
}

// Rounds to two decimals with halves going away from zero on both sides: 10.0050 becomes 10.01 and
// -10.0050 becomes -10.01.
Currency TPayroll_Sub_Processor::ToSen(Currency aAmount)
{
    return Exact(aAmount).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

TPayroll_Sub_Processor_Fixed::TPayroll_Sub_Processor_Fixed(IPayrollProcessorPtr aProcessor, ISQLClausesPtr aSQLs,
    QStringList aPendingCodeList)
    : FPendingCodeList(aPendingCodeList.begin(), aPendingCodeList.end())
    , FProcessor(std::move(aProcessor))
    , FSQLs(std::move(aSQLs))
{
    // IsPending searches this list by bisection and must compare exactly as the sort does. The
    // list is a copy taken at construction, so codes noted in the caller's list afterwards are not
    // seen: the pending rows have to be visited before this object is made.
    std::sort(FPendingCodeList.begin(), FPendingCodeList.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

// Tells whether a fixed item is left out because a pending row of the same code is already being
// paid. With GetCalcAutoTrans_If_HasPending set no code counts as pending, and the fixed item is
// paid beside the pending one. Codes differing only in case are different codes.
bool TPayroll_Sub_Processor_Fixed::IsPending(const QString& aCode) const
{
    if (FProcessor->GetCalcAutoTrans_If_HasPending())
        return false;
    return std::binary_search(FPendingCodeList.begin(), FPendingCodeList.end(), aCode,
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

// The processor's frequency holds several items; the sequence picks the one being run, with its
// dates and its selection of fixed items.
IMY_PayrollFrequencyItemPtr TPayroll_Sub_Processor_Fixed::RunItem() const
{
    return IntfCast<IMY_PayrollFrequencyItem>(FProcessor->GetFrequency()->FindItem(FProcessor->GetFrequencySeq()));
}

// Runs two visitors over the payroll from the same master amount: one gives the amount for the
// whole month, the other what this run should pay of it. Both are rounded to sen before anyone
// compares them, so that a fraction of a sen cannot make a share look larger than what is left of
// the month.
void TPayroll_Sub_Processor_Fixed::MonthAndShare(const IPayrollPtr& aPayroll, Currency aAmount, Currency& aMonth, Currency& aShare)
{
    auto month = std::make_shared<TVisitor_CalcMonthlySalary>(aAmount);
    aPayroll->Accept(month);
    auto share = std::make_shared<TVisitor_CalcUTDContribSalary>(aAmount);
    aPayroll->Accept(share);
    aMonth = ToSen(month->GetAmount());
    aShare = ToSen(share->GetCurrency());
}

// Pays the share of the fixed wages that falls to this run, but never more than the month still
// owes, and records it both as an item and as a new row. Wages whose code is pending are skipped
// altogether, so neither is made.
void TPayroll_Sub_Processor_Wages::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const IPI_WagesPtr master = IntfCast<IPI_Wages>(attribute->GetWages());
    const QString code = CodeOf(master);
    if (IsPending(code))
        return;
    Currency month, pay;
    MonthAndShare(aPayroll, master->GetValue(), month, pay);
    // What earlier runs paid limits this one. With a month of 3000.00 and a share of 1500.00,
    // 1500.00 already paid leaves the share as it is, while 2000.00 already paid cuts it to
    // 1000.00.
    const Currency paid = master->GetToDateContrib()->GetValue();
    if (!(month >= paid + pay))
        pay = month - paid;
    // Remembered before pay is reset, since the work unit below depends on it. With a month of
    // 3000.00 and 3200.00 already paid, pay comes to -200.00: the item is still added, at 0.00 and
    // with no units, and nothing is taken back.
    const bool negative = pay.Sign() < 0;
    if (negative)
        pay = Currency();

    auto item = std::make_shared<TPI_Wages>(pay);
    SetContribAttr(item, ContribAttrOf(master));
    item->SetCode(code);
    item->SetUOM(master->GetUOM());
    item->SetRate(master->GetRate());
    // The units follow the amount actually paid, cut off at eight decimals: 1000.00 at a rate of
    // 3000 gives 0.33333333. A master without a rate would mean a division by zero, so its item
    // keeps the unit it was created with.
    if (negative)
        item->SetWorkUnit(TBcd());
    else if (!master->GetRate().IsZero())
        item->SetWorkUnit(TBcd::FromExact(Exact(pay) / Exact(master->GetRate()), 8, TRoundingMode::TowardZero));
    // Needs the work unit set just above, and counts it in working days of the employee's own
    // hours.
    item->SetTimeInMinute(Minutes(item->GetWorkUnit(), TBcd::FromCurrency(attribute->GetWorkingHourPerDay()) * TBcd(60)));
    aPayroll->GetPayrollItems()->Add(item);

    const IMY_PayrollFrequencyItemPtr run = RunItem();
    // The row repeats what was put on the item, so units, minutes, rate and amount agree between
    // the payroll in memory and the database. It is only queued here.
    FSQLs->Add(TMYPayroll_SQL::NewWages(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), AutoPost,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), code,
        master->GetDescription(), item->GetWorkUnit(), item->GetTimeInMinute(), item->GetUOM(), item->GetRate(),
        item->GetValue(), ContribAttrOf(master)));
}

namespace {
// The master items of a run, in the order paid: with a selection, the first
// item of each selected code; without one, every item. Pending codes left out.
template <class I, class Pending>
std::vector<std::shared_ptr<I>> ItemsToPay(const IPayrollItemsPtr& masters, bool hasSelection, const QStringList& selection, Pending isPending)
{
    // A selection also sets the order of payment, which is that of its codes and not of the
    // masters. A selected code without a master gives nothing, and an empty selection pays nothing
    // at all, unlike no selection, which pays everything.
    std::vector<std::shared_ptr<I>> result;
    if (hasSelection) {
        for (const QString& code : selection) {
            if (isPending(code))
                continue;
            for (int i = 0; i < masters->Count(); ++i)
                if (CodeOf(masters->GetItem(i)) == code) {
                    result.push_back(IntfCast<I>(masters->GetItem(i)));
                    // Stops at the first match, so a second master of the same code is not paid
                    // under a selection. Without a selection both are.
                    break;
                }
        }
        return result;
    }
    for (int i = 0; i < masters->Count(); ++i)
        if (!isPending(CodeOf(masters->GetItem(i))))
            result.push_back(IntfCast<I>(masters->GetItem(i)));
    return result;
}

// The work unit of a fixed item: 0 when the amount was negative; the
// master's own, replaced by amount / rate (8 decimals) when something is
// paid. A paid item whose master has no rate has no units to show: 0, and
// the run goes on.
TBcd WorkUnitOf(bool negative, Currency pay, const TBcd& rate, const TBcd& masterUnit)
{
    if (negative)
        return TBcd();
    // Cut off, not rounded: 50.00 at a rate of 12 gives 4.16666666, so units times rate never
    // exceeds the amount paid.
    if (pay.Sign() > 0)
        return rate.IsZero() ? TBcd() : TBcd::FromExact(Exact(pay) / Exact(rate), 8, TRoundingMode::TowardZero);
    // Reached when pay is exactly 0.00 without having been negative, for instance when earlier
    // runs paid the month in full. The item then shows the master's units beside an amount of
    // nothing.
    return masterUnit;
}
} // namespace

// Settles the list of masters first and then computes each one, so the items added on the way have
// no influence on which allowances are paid.
void TPayroll_Sub_Processor_Allowance::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollFrequencyItemPtr run = RunItem();
    const auto masters = ItemsToPay<IPI_Allowance>(Attr(aPayroll)->GetFixedAllowance(), run->HasFixedAllowances(),
        run->GetFixedAllowances(), [this](const QString& c) { return IsPending(c); });
    for (const auto& master : masters)
        CalcAllowance(aPayroll, master);
}

// Pays one fixed allowance as the wages are paid: the run's share, limited by what is left of the
// month, never below zero, as an item and a queued row.
void TPayroll_Sub_Processor_Allowance::CalcAllowance(const IPayrollPtr& aPayroll, const IPI_AllowancePtr& aMaster)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const QString code = CodeOf(aMaster);
    Currency month, pay;
    MonthAndShare(aPayroll, aMaster->GetValue(), month, pay);
    const IPayrollItemsPtr fixed = attribute->GetFixedAllowance();
    // Goes through every master of this code, not only the one being paid, and each may lower pay
    // further. Each is tested alone, their paid amounts are not summed: with a month of 300.00 and
    // a share of 150.00, a first one with 100.00 paid changes nothing (250.00), a second with
    // 250.00 paid cuts pay to 50.00.
    for (int i = 0; i < fixed->Count(); ++i) {
        if (CodeOf(fixed->GetItem(i)) != code)
            continue;
        const Currency paid = IntfCast<IPI_Allowance>(fixed->GetItem(i))->GetToDateContrib()->GetValue();
        if (month < paid + pay)
            pay = month - paid;
    }
    // Kept apart from pay, because WorkUnitOf treats an overpaid month (no units) differently from
    // an amount that is simply 0.00 (the master's units).
    const bool negative = pay.Sign() < 0;
    if (negative)
        pay = Currency();

    auto item = std::make_shared<TPI_Allowance>(pay);
    item->SetCode(code);
    SetContribAttr(item, ContribAttrOf(aMaster));
    item->SetDescription(aMaster->GetDescription());
    item->SetRate(aMaster->GetRate());
    item->SetAllowanceType(aMaster->GetAllowanceType());
    item->SetTaxCode(aMaster->GetTaxCode());
    // Units come before minutes, which are computed from the item's own unit: 4.5 units give 270
    // minutes.
    item->SetWorkUnit(WorkUnitOf(negative, pay, aMaster->GetRate(), aMaster->GetWorkUnit()));
    item->SetTimeInMinute(Minutes(item->GetWorkUnit(), TBcd(60)));
    aPayroll->GetPayrollItems()->Add(item);

    const IMY_PayrollFrequencyItemPtr run = RunItem();
    // Bits, description and tax code are read back from the item, so they have to be set on it
    // before this point.
    FSQLs->Add(TMYPayroll_SQL::NewAllowance(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), AutoPost,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), code,
        item->GetDescription(), int(item->GetAllowanceType()), item->GetWorkUnit(), item->GetTimeInMinute(),
        item->GetRate(), item->GetValue(), ContribAttrOf(item), item->GetTaxCode()));
}

// Chooses the masters exactly as allowances do, but from the run's own selection of deductions: a
// run may select the one and leave the other unrestricted.
void TPayroll_Sub_Processor_Deduction::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollFrequencyItemPtr run = RunItem();
    const auto masters = ItemsToPay<IPI_Deduction>(Attr(aPayroll)->GetFixedDeduction(), run->HasFixedDeductions(),
        run->GetFixedDeductions(), [this](const QString& c) { return IsPending(c); });
    for (const auto& master : masters)
        CalcDeduction(aPayroll, master);
}

// Works like CalcAllowance except for masters that share a code, where only the first one's paid
// amount limits the share. With a month of 100.00, a share of 50.00 and 80.00 already paid on that
// first one, pay becomes 20.00.
void TPayroll_Sub_Processor_Deduction::CalcDeduction(const IPayrollPtr& aPayroll, const IPI_DeductionPtr& aMaster)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const QString code = CodeOf(aMaster);
    Currency month, pay;
    MonthAndShare(aPayroll, aMaster->GetValue(), month, pay);
    const IPayrollItemsPtr fixed = attribute->GetFixedDeduction();
    for (int i = 0; i < fixed->Count(); ++i) {
        if (CodeOf(fixed->GetItem(i)) != code)
            continue;
        // Only the first deduction of the code counts against the month.
        const Currency paid = IntfCast<IPI_Deduction>(fixed->GetItem(i))->GetToDateContrib()->GetValue();
        if (month < paid + pay)
            pay = month - paid;
        break;
    }
    const bool negative = pay.Sign() < 0;
    if (negative)
        pay = Currency();

    // The amount goes in as computed, and the deduction type and attribute are carried over from
    // the master. The row takes both from the item, so they must be set before it is built.
    auto item = std::make_shared<TPI_Deduction>(pay);
    item->SetCode(code);
    SetContribAttr(item, ContribAttrOf(aMaster));
    item->SetDescription(aMaster->GetDescription());
    item->SetRate(aMaster->GetRate());
    item->SetDeductionType(aMaster->GetDeductionType());
    item->SetDeductionAttr(aMaster->GetDeductionAttr());
    item->SetWorkUnit(WorkUnitOf(negative, pay, aMaster->GetRate(), aMaster->GetWorkUnit()));
    item->SetTimeInMinute(Minutes(item->GetWorkUnit(), TBcd(60)));
    aPayroll->GetPayrollItems()->Add(item);

    const IMY_PayrollFrequencyItemPtr run = RunItem();
    FSQLs->Add(TMYPayroll_SQL::NewDeduction(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(), AutoPost,
        attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), code,
        item->GetDescription(), int(item->GetDeductionType()), int(item->GetDeductionAttr()), item->GetWorkUnit(),
        item->GetTimeInMinute(), item->GetRate(), item->GetValue(), ContribAttrOf(item)));
}

// Pays each fixed tax benefit that is not pending. The run has no selection for these, so all
// masters are considered, and they carry no rate or units: an overpaid month just gives an item of
// 0.00.
void TPayroll_Sub_Processor_TaxBenefit::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const IMY_PayrollFrequencyItemPtr run = RunItem();
    const IPayrollItemsPtr fixed = attribute->GetFixedTaxBenefit();
    for (int n = 0; n < fixed->Count(); ++n) {
        const IPI_Tax_BenefitPtr master = IntfCast<IPI_Tax_Benefit>(fixed->GetItem(n));
        const QString code = CodeOf(master);
        if (IsPending(code))
            continue;
        Currency month, pay;
        MonthAndShare(aPayroll, master->GetValue(), month, pay);
        // As with allowances, every master of the same code can lower pay, each by its own paid
        // amount: with 1200.00 for the month, a share of 100.00 and 1150.00 paid, 50.00 is left.
        for (int i = 0; i < fixed->Count(); ++i) {
            if (CodeOf(fixed->GetItem(i)) != code)
                continue;
            const Currency paid = IntfCast<IPI_Tax_Benefit>(fixed->GetItem(i))->GetToDateContrib()->GetValue();
            if (pay + paid > month)
                pay = month - paid;
        }
        if (pay.Sign() < 0)
            pay = Currency();
        auto item = std::make_shared<TPI_Tax_Benefit>(pay);
        item->SetCode(code);
        item->SetDescription(master->GetDescription());
        item->SetRef1(master->GetRef1());
        item->SetRef2(master->GetRef2());
        SetContribAttr(item, ContribAttrOf(master));
        aPayroll->GetPayrollItems()->Add(item);
        FSQLs->Add(TMYPayroll_SQL::NewTaxBenefit(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(),
            AutoPost, attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(), code,
            item->GetDescription(), item->GetRef1(), item->GetRef2(), item->GetValue(), ContribAttrOf(master)));
    }
}

// ---- Claims ----

std::shared_ptr<const TPayroll_Sub_Processor_Claim::TEmployeeClaims> TPayroll_Sub_Processor_Claim::ByEmployee(
    const std::vector<std::shared_ptr<TClaim>>& aClaimTrans)
{
    // Groups the claims once, keeping their order within each employee, so that a visit finds its
    // own by a look-up instead of a pass over all claims. The result is shared and read-only, so
    // several processors can use the same one.
    auto claims = std::make_shared<TEmployeeClaims>();
    for (const auto& claim : aClaimTrans)
        (*claims)[claim->Employee()].push_back(claim);
    return claims;
}

TPayroll_Sub_Processor_Claim::TPayroll_Sub_Processor_Claim(int64_t aPRKey, const std::vector<std::shared_ptr<TClaim>>& aClaimTrans,
    ISQLClausesPtr aSQLList, ISQLClausesPtr aPT_Trans_SQLList)
    : TPayroll_Sub_Processor_Claim(aPRKey, ByEmployee(aClaimTrans), std::move(aSQLList), std::move(aPT_Trans_SQLList))
{
}

// Takes a grouping made beforehand by ByEmployee, which saves grouping the claims again for each
// processor. The map is dereferenced without a test and must not be null.
TPayroll_Sub_Processor_Claim::TPayroll_Sub_Processor_Claim(int64_t aPRKey, std::shared_ptr<const TEmployeeClaims> aEmployeeClaims,
    ISQLClausesPtr aSQLList, ISQLClausesPtr aPT_Trans_SQLList)
    : FEmployeeClaims(std::move(aEmployeeClaims))
    , FPRKey(aPRKey)
    , FPT_Trans_SQLList(std::move(aPT_Trans_SQLList))
    , FSQLList(std::move(aSQLList))
{
}

// Pays the selected lines of the employee's claims. The lines already exist in the database, so no
// new claim rows are made: each is linked to the run, and corrected where its amount was changed.
void TPayroll_Sub_Processor_Claim::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const auto it = FEmployeeClaims->constFind(Attr(aPayroll)->GetEmployee());
    if (it == FEmployeeClaims->constEnd())
        return;
    for (const auto& claim : *it) {
        for (int i = 0; i < claim->TranCount(); ++i) {
            const TTran& tran = claim->Trans(i);
            // Lines left unselected get no item, no link and no update, and so stay as they were.
            if (!tran.Selected())
                continue;
            auto item = std::make_shared<TPI_Claims>(tran.Amount());
            item->SetCode(claim->Code());
            aPayroll->GetPayrollItems()->Add(item);
            // Ties the line to this run through its own TransKey. The last argument, the
            // contribution bits, is 0 for claims, so a claim is linked without any.
            FPT_Trans_SQLList->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, FPRKey, tran.TransKey(), QStringLiteral("CL"),
                claim->Code(), claim->Employee(), tran.Project(), tran.Job(), tran.Task(), item->GetSignValue(), 0));
            // Written back only when the amount to pay differs from the one loaded: a line loaded
            // at 100.00 and paid at 80.00 updates PT_CL, an unchanged one costs no statement. The
            // update also clears Cloud_Autokey.
            if (tran.OAmount() != tran.Amount())
                FSQLList->Add(TMYPayroll_SQL::NewUpdateByTransKey(QStringLiteral("PT_CL"),
                    { { QStringLiteral("Amount"), TValueCurrency::New(tran.Amount()) }, { QStringLiteral("Cloud_Autokey"), nullptr } },
                    tran.TransKey()));
        }
    }
}

// ---- SOCSO ----

TPayroll_Sub_Processor_SOCSO::TPayroll_Sub_Processor_SOCSO(IDBBrokerPtr aDBBroker, IDSPtr aAllowanceMasterDS,
    ISQLClausesPtr aSOCSO_SQLs, ISQLClausesPtr aAllowance_SQLs)
    : FAllowanceMasterDS(std::move(aAllowanceMasterDS))
    , FAllowance_SQLs(std::move(aAllowance_SQLs))
    , FDBBroker(std::move(aDBBroker))
    , FSOCSO_SQLs(std::move(aSOCSO_SQLs))
{
}

namespace {
// Moves the master's cursor to the first allowance of the type, and AddBorneAllowance reads the
// row found there. A missing or empty master counts as not found.
bool LocateAllowanceType(const IDSPtr& master, int type)
{
    const auto mem = Supports<IMemDataSet>(master);
    return mem && !mem->IsEmpty() && mem->Locate(QStringLiteral("AllowanceType"), { TVariant(type) });
}
} // namespace

// Pays the employee, as an allowance, a contribution that his employer bears for him. The
// allowance takes its code, description and contribution bits from the master row of the given
// type; without such a row the call raises an error before anything is added.
void AddBorneAllowance(const IPayrollPtr& aPayroll, const IDSPtr& aAllowanceMasterDS, int aAllowanceType,
    const QString& aTypeName, Currency aAmount, const ISQLClausesPtr& aAllowance_SQLs)
{
    // The test also positions the cursor, so the fields read below belong to the row of this type.
    // Nothing may move the master in between.
    if (!LocateAllowanceType(aAllowanceMasterDS, aAllowanceType))
        RaiseResString(rc_AtLeastOneAllowanceTypeRecord, { aTypeName });
    const IDS& row = *aAllowanceMasterDS;
    auto item = std::make_shared<TPI_Allowance>(aAmount);
    item->SetCode(Field(row, QStringLiteral("Code")));
    item->SetDescription(Field(row, QStringLiteral("Description")));
    item->SetAllowanceType(TAllowanceType(row.FieldByName(QStringLiteral("AllowanceType"))->AsInteger()));
    // One unit at a rate equal to the amount, so that units times rate gives the amount itself:
    // 19.75 is shown as 1 x 19.75, with 60 minutes.
    item->SetWorkUnit(TBcd(1));
    item->SetTimeInMinute(Minutes(item->GetWorkUnit(), TBcd(60)));
    item->SetRate(ToBcd(aAmount));
    SetContribAttr(item, row.FieldByName(QStringLiteral("ContribAttr"))->AsInteger());
    aPayroll->GetPayrollItems()->Add(item);

    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const IMY_PayrollFrequencyItemPtr run = ItemOf(aPayroll);
    // Built from the item after all its fields are set. The tax code is left empty, since the item
    // is not given one here.
    aAllowance_SQLs->Add(TMYPayroll_SQL::NewAllowance(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(),
        AutoPost, attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(),
        item->GetCode(), item->GetDescription(), int(item->GetAllowanceType()), item->GetWorkUnit(),
        item->GetTimeInMinute(), item->GetRate(), item->GetValue(), ContribAttrOf(item), QString()));
}

// Computes both shares of SOCSO, queues a row for each, and pays the employee's share back to him
// as an allowance when the employer bears it.
void TPayroll_Sub_Processor_SOCSO::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    // A share borne by the employer needs an allowance type to be paid as:
    // refused before anything of the employee is added or appended.
    if (attribute->GetEmployeeSOCSOBorneByEmployer() && !LocateAllowanceType(FAllowanceMasterDS, at_SOCSO))
        RaiseResString(rc_AtLeastOneAllowanceTypeRecord, { LoadResString(rc_SOCSO) });

    // These two visitors work out the shares that are read from the payroll just below, so the
    // items that should count for SOCSO have to be on the payroll by now.
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>());
    aPayroll->Accept(std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>());
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(aPayroll);
    const IMY_PayrollFrequencyItemPtr run = ItemOf(aPayroll);
    // Two rows per employee, SE with his own share and SR with the employer's. They are queued
    // even when a share is 0.00.
    for (const auto& [code, item] : { std::pair { "SE", my->GetSOCSO_Employee() }, std::pair { "SR", my->GetSOCSO_Employer() } })
        FSOCSO_SQLs->Add(TMYPayroll_SQL::NewSOCSO(0, run->GetProcessDate(), run->GetProcessDate(), run->GetCalcDateTo(),
            AutoPost, attribute->GetEmployee(), attribute->GetProject(), attribute->GetJob(), attribute->GetTask(),
            QString::fromLatin1(code), QStringLiteral("SOCSO"), attribute->GetSOCSOCategory(), item->GetValue()));
    // Comes last, after both shares are computed: the allowance added here therefore cannot raise
    // the contribution it pays for.
    if (attribute->GetEmployeeSOCSOBorneByEmployer())
        AddBorneAllowance(aPayroll, FAllowanceMasterDS, at_SOCSO, LoadResString(rc_SOCSO), my->GetSOCSO_Employee()->GetValue(),
            FAllowance_SQLs);
}

// ---- Overtime ----

TPayroll_Sub_Processor_Overtime::TPayroll_Sub_Processor_Overtime(IDBBrokerPtr aDBBroker, int64_t aPRKey, IDSPtr aOvertimeDS,
    IDSPtr aOvertimeScriptDS, int aPayrollYear, int aPayrollMonth, int aCutOffDay, ISQLClausesPtr aSQLs,
    ISQLClausesPtr aPT_Trans_SQLs)
    : FCutOffDay(aCutOffDay)
    , FDBBroker(std::move(aDBBroker))
    , FOvertimeDS(std::move(aOvertimeDS))
    , FOvertimeScriptDS(std::move(aOvertimeScriptDS))
    , FPayrollMonth(aPayrollMonth)
    , FPayrollYear(aPayrollYear)
    , FPRKey(aPRKey)
    , FPT_Trans_SQLs(std::move(aPT_Trans_SQLs))
    , FSQLs(std::move(aSQLs))
{
}

// Makes the empty table in which OvertimeBase notes the parts of the base for pay-rate scripts.
// Without a broker, the definitions given here are used as they stand.
IMemDataSetPtr TPayroll_Sub_Processor_Overtime::NewOTContribDS(const IDBBrokerPtr& aDBBroker)
{
    // The fields take the types of PT_TRANS as the database reports them.
    TFieldDef piType { QStringLiteral("PIType"), TFieldType::FixedChar, 2 };
    TFieldDef piCode { QStringLiteral("PICode"), TFieldType::String, 20 };
    TFieldDef amount { QStringLiteral("Amount"), TFieldType::Decimal, 0, 18, 2 };
    if (aDBBroker)
        for (const TFieldDef& d : aDBBroker->GetFieldDefs(QStringLiteral("PT_TRANS"))) {
            TFieldDef* target = d.Name.compare(u"PIType", Qt::CaseInsensitive) == 0 ? &piType
                : d.Name.compare(u"PICode", Qt::CaseInsensitive) == 0             ? &piCode
                : d.Name.compare(u"Amount", Qt::CaseInsensitive) == 0             ? &amount
                                                                                  : nullptr;
            if (target) {
                // The copy would also bring the database's spelling of the name, so the table's
                // own is saved and put back.
                const QString name = target->Name;
                *target = d;
                target->Name = name;
                // Paid leave is noted with a null PICode, which a required field would not take.
                target->Required = false;
            }
        }
    auto ds = TMemDataSet::New(QStringLiteral("OTContribDS"));
    ds->AddFields({ piType, piCode, amount, TFieldDef { QStringLiteral("IsDefault"), TFieldType::Boolean } });
    return ds;
}

// Gives the amount overtime is priced from and, if a table is passed, notes its possible parts
// there. The master sum takes wages, fixed allowances and fixed deductions that count for
// overtime, by signed value: 2600.00 wages, 300.00 allowance and a 100.00 deduction give 2800.00.
// Items already on the payroll are noted but not added to that sum.
Currency TPayroll_Sub_Processor_Overtime::OvertimeBase(const IPayrollPtr& aPayroll, const IMemDataSetPtr& aOTContribDS)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    // Does nothing without a table, so the sums come out the same whether or not the parts are
    // noted. IsDefault tells the masters (true) from the items of this payroll (false), which may
    // share a code.
    auto add = [&](const char* type, const QString& code, bool nullCode, Currency amount, bool isDefault) {
        if (!aOTContribDS)
            return;
        aOTContribDS->Append();
        aOTContribDS->SetValue(QStringLiteral("PIType"), QString::fromLatin1(type));
        aOTContribDS->SetValue(QStringLiteral("PICode"), nullCode ? TVariant() : TVariant(code));
        aOTContribDS->SetValue(QStringLiteral("Amount"), amount);
        aOTContribDS->SetValue(QStringLiteral("IsDefault"), isDefault);
    };
    Currency master;
    const IPayrollItemPtr wages = attribute->GetWages();
    if (CarriesOT(wages)) {
        master += wages->GetSignValue();
        add("WA", CodeOf(wages), false, wages->GetSignValue(), true);
    }
    for (const auto& [type, list] : { std::pair { "AL", attribute->GetFixedAllowance() }, std::pair { "DE", attribute->GetFixedDeduction() } })
        for (int i = 0; i < list->Count(); ++i)
            if (CarriesOT(list->GetItem(i))) {
                master += list->GetItem(i)->GetSignValue();
                add(type, CodeOf(list->GetItem(i)), false, list->GetItem(i)->GetSignValue(), true);
            }
    const IPayrollItemsPtr items = aPayroll->GetPayrollItems();
    // Adds no amount to the master sum; it notes what the payroll holds at this moment. Visitors
    // that should be reflected here must have run before overtime.
    for (int i = 0; i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        if (!CarriesOT(item))
            continue;
        const char* type = Supports<IPI_Wages>(item) ? "WA"
            : Supports<IPI_Allowance>(item)          ? "AL"
            : Supports<IPI_Commission>(item)         ? "CO"
            : Supports<IPI_PaidLeave>(item)          ? "PL"
            : Supports<IPI_Deduction>(item)          ? "DE"
            : Supports<IPI_UnpaidLeave>(item)        ? "UL"
                                                     : nullptr;
        // An item that counts for overtime has to be one of these six kinds. A new kind that can
        // carry the overtime attribute needs its own two letters above, as the next line cannot
        // work with a null type.
        TESSALY_ASSERT(type, "Assertion failure");
        add(type, CodeOf(item), std::string_view(type) == "PL", item->GetSignValue(), false);
    }
    // The employee's setting picks the source: with 1 the master sum, otherwise the total the
    // payroll keeps of its own items. A negative result becomes zero, so large deductions never
    // give a negative pay rate.
    Currency base = attribute->GetWagesAsOTContrib() == 1 ? master : IntfCast<IMY_Payroll>(aPayroll)->GetRE_OT();
    return base.Sign() < 0 ? Currency() : base;
}

namespace {
// The fields of the overtime rows, each asked for by name the first time an
// employee's row reads it (and refused then, as a read by name refuses it),
// then read for his next rows without a look-up: a field reads the row the
// cursor is on.
class TOvertimeFields {
public:
    // The order must match that of the names in operator[], because the value is used as index
    // into both arrays. Count stays last: it gives their size.
    enum TField { Amount, Code, UnitType, PayRate, WorkUnit, Rate, TransKey, ContribAttr, Employee, Project, Job, Task, Count };
    explicit TOvertimeFields(const IDS& ds) : FDS(ds) {}
    const IDSField& operator[](TField f)
    {
        static const char* const names[Count] = { "Amount", "Code", "UnitType", "PayRate", "WorkUnit", "Rate", "TransKey",
            "ContribAttr", "Employee", "Project", "Job", "Task" };
        IDSFieldPtr& field = FFields[f];
        // Looked up once per employee, since the object lives for one visit. The field found
        // follows the cursor, so the same pointer serves each next row.
        if (!field)
            field = FDS.FieldByName(QString::fromLatin1(names[f]));
        return *field;
    }

private:
    // A reference, not a share in ownership: the dataset has to outlive this object.
    const IDS& FDS;
    IDSFieldPtr FFields[Count];
};

// The company's rounding of rates: a precision of -n keeps n decimals.
TBcd RoundRate(const TBcd& rate)
{
    // A setting of -4 keeps four decimals and -2 turns 12.345 into 12.35. Zero or a positive
    // setting gives whole numbers, because max keeps the decimals from going below 0.
    const int precision = TAppOptions::Current()->GetRoundingPrecision(QStringLiteral("Rate.RoundingPrecision"));
    return rate.RoundTo(std::max(0, -precision), TRoundingMode::HalfAwayFromZero);
}
} // namespace

// Pays the employee's overtime rows. A row with an amount or a pay rate is taken as it stands;
// others are priced first, by a script for their code or else by the default rule, and the price
// is written back to PT_OT. Each row paid gets an item and a link to the run.
void TPayroll_Sub_Processor_Overtime::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    // Leaves before the base and the date range are computed, which employees without overtime
    // would pay for in vain.
    const auto& rows = EmployeeRows(FOvertimeDS, attribute->GetEmployee());
    if (rows.empty())
        return;
    // The length of the payroll month depends on the cut-off day, and only the pay-rate scripts
    // are given it.
    const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(FPayrollYear, FPayrollMonth);
    range->Calculate(FCutOffDay);
    const int days = range->GetTotalDays();
    const bool calcAll = ItemOf(aPayroll)->GetCalcOTAmount();
    const auto scripts = Supports<IMemDataSet>(FOvertimeScriptDS);
    // The base is taken before the first row adds its item. What it is made
    // of is only ever read by a pay-rate script, so without scripts it is
    // not written down.
    const IMemDataSetPtr contrib = scripts && !scripts->IsEmpty() ? NewOTContribDS(FDBBroker) : nullptr;
    const Currency base = OvertimeBase(aPayroll, contrib);

    // Made anew for each visit, after the check for rows, so that fields are asked for only when
    // there is a row to read.
    TOvertimeFields field(*FOvertimeDS);
    using F = TOvertimeFields;
    ForEachRow(FOvertimeDS, attribute->GetEmployee(), [&](IMemDataSet&) {
        Currency amount = field[F::Amount].AsCurrency();
        const IDSField& codeField = field[F::Code];
        const QString code = codeField.IsNull() ? QString() : codeField.AsString();
        const QString unitType = field[F::UnitType].AsString();
        // Both must be zero: a row with a pay rate of 12.50 and an amount of 0.00 is left at 0.00
        // unless the run recalculates everything. With calcAll, amounts entered by hand are
        // replaced too.
        const bool recalc = (field[F::PayRate].AsCurrency().IsZero() && amount.IsZero()) || calcAll;
        if (recalc) {
            bool calculated = false;
            TBcd payRate;
            // A script for the code takes precedence over the default rule. A row without a code
            // cannot have one. Locate moves the script table's cursor, and the formula is then
            // read from the row it found.
            if (!codeField.IsNull() && scripts && !scripts->IsEmpty()
                && scripts->Locate(QStringLiteral("Code"), { TVariant(code) })) {
                calculated = true;
                payRate = TMY_Payroll_CalcOvertime::GetPayRateByScript(FDBBroker ? FDBBroker->GetConnection() : nullptr,
                    scripts->FieldByName(QStringLiteral("PayRate"))->AsString(), unitType, base, contrib,
                    attribute->GetWorkingDayPerMonth(), attribute->GetWorkingHourPerDay(), FPayrollYear, FPayrollMonth, days);
            } else if (unitType == u"D" || unitType == u"H") {
                calculated = true;
                payRate = TMY_Payroll_CalcOvertime::GetPayRateByDefault(base, unitType, attribute->GetWorkingDayPerMonth(),
                    attribute->GetWorkingHourPerDay());
            }
            // A row with no script and a unit type other than D or H was not calculated: it keeps
            // its stored amount, gets no update and is still paid below.
            if (calculated) {
                // Rounded before the amount is computed, so that the amount follows from the very
                // rate that is stored beside it in PT_OT.
                payRate = RoundRate(payRate);
                amount = TMY_Payroll_CalcOvertime::GetAmount(field[F::WorkUnit].AsBcd(), field[F::Rate].AsBcd(), payRate);
                // Overtime priced from a base of nothing is never paid at
                // 0.00: it stays pending until the base is set (the wizards
                // say so before the run).
                if (base.IsZero() && amount.IsZero())
                    return;
                // Queued only for rows that were priced here and will be paid, so a row left
                // pending above also keeps its old pay rate and amount.
                FSQLs->Add(TMYPayroll_SQL::NewUpdateByTransKey(QStringLiteral("PT_OT"),
                    { { QStringLiteral("PayRate"), TValueBCD::New(payRate) }, { QStringLiteral("Amount"), TValueCurrency::New(amount) } },
                    field[F::TransKey].AsInt64()));
            }
        }
        auto item = std::make_shared<TPI_Overtime>(amount);
        item->SetCode(code);
        SetContribAttr(item, field[F::ContribAttr].AsInteger());
        aPayroll->GetPayrollItems()->Add(item);
        // The link is what marks the row as belonging to this run. Project, job and task come from
        // the overtime row, not from the employee's own settings.
        FPT_Trans_SQLs->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, FPRKey, field[F::TransKey].AsInt64(), QStringLiteral("OT"), code,
            field[F::Employee].AsString(), field[F::Project].AsString(), field[F::Job].AsString(), field[F::Task].AsString(),
            item->GetSignValue(), ContribAttrOf(item)));
    });
}

// ---- Leave ----

TPayroll_Sub_Processor_Leave::TPayroll_Sub_Processor_Leave(IDBBrokerPtr aDBBroker, int64_t aPRKey, IDSPtr aLeaveDS,
    IDSPtr aLeaveScriptDS, ISQLClausesPtr aSQLs, ISQLClausesPtr aPT_Trans_SQLs)
    : FDBBroker(std::move(aDBBroker))
    , FPRKey(aPRKey)
    , FLeaveDS(std::move(aLeaveDS))
    , FLeaveScriptDS(std::move(aLeaveScriptDS))
    , FSQLs(std::move(aSQLs))
    , FPT_Trans_SQLs(std::move(aPT_Trans_SQLs))
{
}

// The shared VisitPayroll calls this for each leave row, so the two kinds of leave share all of
// the pricing and differ in the class of item made. OvertimeBase later tells them apart by that
// class.
IPayrollItemPtr TPayroll_Sub_Processor_UnpaidLeave::NewItem(Currency aAmount) const
{
    return std::make_shared<TPI_UnpaidLeave>(aAmount);
}

IPayrollItemPtr TPayroll_Sub_Processor_PaidLeave::NewItem(Currency aAmount) const
{
    return std::make_shared<TPI_PaidLeave>(aAmount);
}

// Pays the leave rows of one kind. A row without an amount is priced by the script for the
// employee's leave group and the row's leave type; without such a script it is paid at the amount
// it holds, even 0.00. Wages and allowances must already be on the payroll, as the script reads
// them there.
void TPayroll_Sub_Processor_Leave::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    if (EmployeeRows(FLeaveDS, attribute->GetEmployee()).empty())
        return;
    const IMY_PayrollFrequencyItemPtr run = ItemOf(aPayroll);
    // The days of the month between cut-offs are the same for all rows, so they are counted once
    // and passed to each script.
    const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(run->GetPayrollYear(), run->GetPayrollMonth());
    range->Calculate(run->GetCutOffDay());
    const int days = range->GetTotalDays();
    const auto scripts = Supports<IMemDataSet>(FLeaveScriptDS);

    ForEachRow(FLeaveDS, attribute->GetEmployee(), [&](IMemDataSet& row) {
        Currency amount = row.FieldByName(QStringLiteral("Amount"))->AsCurrency();
        const QString code = Field(row, QStringLiteral("Code"));
        // An amount already present is kept unless this kind of leave forces its recalculation for
        // the run. The look-up comes last because it moves the cursor of the script table, from
        // which CalcAmount is read below.
        if ((amount.IsZero() || ForceRecalculation(run)) && scripts && !scripts->IsEmpty()
            && scripts->Locate(QStringLiteral("LeaveGroup;LeaveType"), { TVariant(attribute->GetLeaveGroup()), TVariant(code) })) {
            Currency wages;
            const IPayrollItemsPtr items = aPayroll->GetPayrollItems();
            // Built anew for every row that is priced, so a script always starts from a fresh
            // table. An allowance can appear in it twice, once as paid in this run and once as a
            // master, told apart by IsDefault.
            auto allowances = TMemDataSet::New(QStringLiteral("AllowanceDS"));
            allowances->AddFields({ TFieldDef { QStringLiteral("PICode"), TFieldType::String, 20 },
                TFieldDef { QStringLiteral("Amount"), TFieldType::Decimal, 0, 18, 2 },
                TFieldDef { QStringLiteral("IsDefault"), TFieldType::Boolean } });
            // Fills the columns by position, so the order here must stay that of AddFields above:
            // code, amount, default flag.
            auto addAllowance = [&](const IPayrollItemPtr& item, bool isDefault) {
                allowances->Append();
                allowances->SetValue(0, CodeOf(item));
                allowances->SetValue(1, item->GetSignValue());
                allowances->SetValue(2, isDefault);
            };
            // Only wages and allowances are picked out, so the leave items that this loop's
            // earlier rows added do not change the price of later ones.
            for (int i = 0; i < items->Count(); ++i) {
                if (Supports<IPI_Wages>(items->GetItem(i)))
                    wages += items->GetItem(i)->GetSignValue();
                if (Supports<IPI_Allowance>(items->GetItem(i)))
                    addAllowance(items->GetItem(i), false);
            }
            // All fixed allowances are offered, including any that this run does not pay. The
            // script has to choose by IsDefault, or it would count an allowance that is present in
            // both forms twice.
            const IPayrollItemsPtr fixed = attribute->GetFixedAllowance();
            for (int i = 0; i < fixed->Count(); ++i)
                addAllowance(fixed->GetItem(i), true);
            // The script gets two wage figures: the employee's master wages and the sum of the
            // wages items on this payroll, which is lower when the run pays part of a month.
            const TBcd rate = TMY_Payroll_CalcLeave::GetRate(FDBBroker ? FDBBroker->GetConnection() : nullptr,
                scripts->FieldByName(QStringLiteral("CalcAmount"))->AsString(), row.FieldByName(QStringLiteral("TransDate"))->AsDateTime(),
                run->GetPayrollYear(), run->GetPayrollMonth(), days, attribute->GetWorkingDayPerMonth(),
                attribute->GetWages()->GetValue(), wages, allowances);
            amount = TMY_Payroll_CalcLeave::GetAmount(row.FieldByName(QStringLiteral("LeaveDay"))->AsBcd(), rate);
            // Writes rate and amount back to the table of this kind of leave, whose name the
            // derived class supplies. Rows not priced here are not touched.
            FSQLs->Add(TMYPayroll_SQL::NewUpdateByTransKey(QString::fromLatin1(Table()),
                { { QStringLiteral("Rate"), TValueBCD::New(rate) }, { QStringLiteral("Amount"), TValueCurrency::New(amount) } },
                row.FieldByName(QStringLiteral("TransKey"))->AsInt64()));
        }
        // Reached by every row, priced or not. The item takes its contribution bits from the row,
        // and the link below reads them back from the item.
        const IPayrollItemPtr item = NewItem(amount);
        IntfCast<IPICode>(item)->SetCode(code);
        SetContribAttr(item, row.FieldByName(QStringLiteral("ContribAttr"))->AsInteger());
        aPayroll->GetPayrollItems()->Add(item);
        FPT_Trans_SQLs->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, FPRKey, row.FieldByName(QStringLiteral("TransKey"))->AsInt64(),
            QString::fromLatin1(PIType()), code, Field(row, QStringLiteral("Employee")), Field(row, QStringLiteral("Project")), Field(row, QStringLiteral("Job")),
            Field(row, QStringLiteral("Task")), item->GetSignValue(), ContribAttrOf(item)));
    });
}

// ---- Employee information ----

TPayroll_Sub_Processor_PT_Info::TPayroll_Sub_Processor_PT_Info(int64_t aPRKey, ISQLClausesPtr aPT_Info_SQLs,
    QString aPaymentMethod, int aPayType, TDateTime aProcessDate)
    : FPaymentMethod(std::move(aPaymentMethod))
    , FPayType(aPayType)
    , FPRKey(aPRKey)
    , FProcessDate(aProcessDate)
    , FPT_Info_SQLs(std::move(aPT_Info_SQLs))
{
}

// Queues one row per employee with the settings his pay was computed under. The rates in force are
// stored as text through GetEPFText, the counterpart of the GetEPFValue used when pending rows are
// read; the default rates are passed unchanged.
void TPayroll_Sub_Processor_PT_Info::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    const IMY_PayrollInfoPtr info = IntfCast<IMY_PayrollInfo>(aPayroll->GetPayrollInfo());
    // The estimates are held at four decimals; the columns keep two.
    FPT_Info_SQLs->Add(TMYPayroll_SQL::NewInfo(0, FPRKey, attribute->GetEmployee(), attribute->GetJoinDate(),
        attribute->GetDefaultEmployeeEPFRate(), attribute->GetDefaultEmployerEPFRate(), TMY_Payroll::GetEPFText(attribute->GetEmployeeEPFRate()),
        TMY_Payroll::GetEPFText(attribute->GetEmployerEPFRate()), attribute->GetSOCSOCategory(), int(attribute->GetSTD2009()),
        attribute->GetTaxCategory(), attribute->GetEISType(), attribute->GetEISCategory(), attribute->GetTaxResident() ? 1 : 0,
        ToSen(info->GetRE_Normal_EPF()), ToSen(info->GetRE_Normal_PCB()), FPaymentMethod, FPayType, FProcessDate));
}

TPayroll_Sub_Processor_PT_Info_Child::TPayroll_Sub_Processor_PT_Info_Child(int64_t aPRKey, ISQLClausesPtr aSQLs)
    : FPRKey(aPRKey)
    , FSQLs(std::move(aSQLs))
{
}

// Queues one row for each qualifying child with its tax code and rate. An employee without such
// children adds nothing.
void TPayroll_Sub_Processor_PT_Info_Child::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = Attr(aPayroll);
    for (const IChildPtr& child : attribute->GetQualifyChildren()) {
        FSQLs->Add(TMYPayroll_SQL::NewInfoChild(0, FPRKey, AutoPost, attribute->GetEmployee(), child->GetRefKey(),
            child->GetTaxCode(), child->GetRate()));
    }
}

// ---- Pending items ----

TPayroll_Sub_Processor_Pending_2009::TPayroll_Sub_Processor_Pending_2009(IDSPtr aPendingDS, int64_t aPRKey,
    ISQLClausesPtr aPT_Trans_SQLs, QStringList* aPendingCodeList_Wages, QStringList* aPendingCodeList_Allowance,
    QStringList* aPendingCodeList_Deduction, QStringList* aPendingCodeList_TaxBenefit)
    : FPendingCodeList_Allowance(aPendingCodeList_Allowance)
    , FPendingCodeList_Deduction(aPendingCodeList_Deduction)
    , FPendingCodeList_TaxBenefit(aPendingCodeList_TaxBenefit)
    , FPendingCodeList_Wages(aPendingCodeList_Wages)
    , FPendingDS(std::move(aPendingDS))
    , FPRKey(aPRKey)
    , FPT_Trans_SQLs(std::move(aPT_Trans_SQLs))
{
}

// Passes no list for tax benefits. VisitPayroll tests the list before noting a code, so pending
// benefits are still paid and linked, only their codes are not noted.
TPayroll_Sub_Processor_Pending_2008::TPayroll_Sub_Processor_Pending_2008(IDSPtr aPendingDS, int64_t aPRKey,
    ISQLClausesPtr aPT_Trans_SQLs, QStringList* aPendingCodeList_Wages, QStringList* aPendingCodeList_Allowance,
    QStringList* aPendingCodeList_Deduction)
    : TPayroll_Sub_Processor_Pending_2009(std::move(aPendingDS), aPRKey, std::move(aPT_Trans_SQLs), aPendingCodeList_Wages,
        aPendingCodeList_Allowance, aPendingCodeList_Deduction, nullptr)
{
}

// Turns each pending row of the employee into an item of the class its PIType names, links the row
// to the run, and notes wages, allowance, deduction and tax benefit codes so that the fixed
// sub-processors can leave them out. Nothing here empties those lists: codes stay until their
// owner clears them. The lists are held by plain pointer and must outlive this object.
void TPayroll_Sub_Processor_Pending_2009::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const QString employee = Attr(aPayroll)->GetEmployee();
    ForEachRow(FPendingDS, employee, [&](IMemDataSet& row) {
        const QString piType = Field(row, QStringLiteral("PIType"));
        TPayrollItemClass itemClass;
        // The catalog maps the two letters to a factory. A type it does not know leaves itemClass
        // without one, so the assertion has to stand before Create.
        const bool known = TMY_Payroll::GetPayrollItemCatalog()->TryGetValue(piType, itemClass);
        TESSALY_ASSERT(known, "Assertion failure");
        const IPayrollItemPtr item = itemClass.Create(row.FieldByName(QStringLiteral("Amount"))->AsCurrency());
        const int contribAttr = row.FieldByName(QStringLiteral("ContribAttr"))->AsInteger();
        SetContribAttr(item, contribAttr);
        const IDSFieldPtr codeField = row.FieldByName(QStringLiteral("Code"));
        const QString code = codeField->IsNull() ? QString() : codeField->AsString();
        if (const auto withCode = Supports<IPICode>(item))
            withCode->SetCode(code);
        // The 2008 form does not ask for TaxCode, DeductionType or, further down, Arrear, so its
        // dataset need not have those fields.
        if (!Is2008()) {
            if (const auto allowance = Supports<IPI_Allowance>(item))
                allowance->SetTaxCode(Field(row, QStringLiteral("TaxCode")));
            if (const auto deduction = Supports<IPI_Deduction>(item))
                deduction->SetDeductionType(TDeductionType(row.FieldByName(QStringLiteral("DeductionType"))->AsInteger()));
        }
        const int64_t transKey = row.FieldByName(QStringLiteral("TransKey"))->AsInt64();
        // The row exists already, so it is only linked, at the signed value of the item and with
        // the bits of the row itself.
        FPT_Trans_SQLs->Add(TMYPayroll_SQL::NewPayrollTrans_Insert(0, FPRKey, transKey, piType, code, employee,
            Field(row, QStringLiteral("Project")), Field(row, QStringLiteral("Job")), Field(row, QStringLiteral("Task")), item->GetSignValue(), contribAttr));
        // These two types also need the circumstances they were earned under: wages, EPF rate, tax
        // category and year come from the row, not from the employee's present settings.
        if (piType.compare(u"BO", Qt::CaseInsensitive) == 0 || piType.compare(u"DT", Qt::CaseInsensitive) == 0) {
            const auto info = IntfCast<IPI_Remuneration_Info>(item);
            info->SetTransKey(Field(row, QStringLiteral("TransKey")).toLongLong());
            info->SetWages(row.FieldByName(QStringLiteral("Wages"))->AsCurrency());
            // The rate is stored as text and has to be converted to a value before it can be used.
            info->SetEE_EPFRate(TMY_Payroll::GetEPFValue(Field(row, QStringLiteral("EE_EPFRate"))));
            info->SetTaxCategory(Field(row, QStringLiteral("TaxCategory")));
            info->SetPayYear(row.FieldByName(QStringLiteral("PayYear"))->AsInteger());
            if (!Is2008())
                info->SetArrear(row.FieldByName(QStringLiteral("Arrear"))->AsInteger() == 1);
        }
        // The comparison is by exact case here, unlike the one for BO and DT above. Other types
        // give null, as no fixed sub-processor waits for their codes.
        QStringList* noted = piType == u"WA" ? FPendingCodeList_Wages
            : piType == u"AL"                ? FPendingCodeList_Allowance
            : piType == u"DE"                ? FPendingCodeList_Deduction
            : piType == u"TB"                ? FPendingCodeList_TaxBenefit
                                             : nullptr;
        // Each code is noted once, however many pending rows carry it. A row without a code notes
        // the empty string.
        if (noted && !noted->contains(code))
            noted->append(code);
        aPayroll->GetPayrollItems()->Add(item);
    });
}

// ---- Remuneration summary ----

TPayroll_Sub_Processor_Remuneration_2009::TPayroll_Sub_Processor_Remuneration_2009(int64_t aPRKey, ISQLClausesPtr aWF_SQLs,
    ISQLClausesPtr aAF_SQLs, ISQLClausesPtr aWS_SQLs, ISQLClausesPtr aWP_SQLs, ISQLClausesPtr aAP_SQLs, ISQLClausesPtr aWI_SQLs,
    ISQLClausesPtr aGP_SQLs, ISQLClausesPtr aGD_SQLs, ISQLClausesPtr aGN_SQLs, ISQLClausesPtr aAJ_SQLs, ISQLClausesPtr aNP_SQLs)
    : FPRKey(aPRKey)
    , FLists { { "WF", aWF_SQLs }, { "AF", aAF_SQLs }, { "WS", aWS_SQLs }, { "WP", aWP_SQLs }, { "AP", aAP_SQLs },
        { "WI", aWI_SQLs }, { "GP", aGP_SQLs }, { "GD", aGD_SQLs }, { "GN", aGN_SQLs }, { "AJ", aAJ_SQLs }, { "NP", aNP_SQLs } }
{
}

// Each list receives the insert of its own type, built from the payroll handed in at this visit.
// It should therefore come after the visitors that add items or compute contributions.
void TPayroll_Sub_Processor_Remuneration_2009::VisitPayroll(const IPayrollPtr& aPayroll)
{
    for (const auto& [type, list] : FLists)
        list->Add(TPayroll_Postings_2009::GetInsertSQL(type, FPRKey, aPayroll));
}

// All list arguments have the same type, so two of them swapped would compile and send rows to the
// wrong list. Against the 2009 form, BF and DF take the place of AF and AP.
TPayroll_Sub_Processor_Remuneration_2008::TPayroll_Sub_Processor_Remuneration_2008(int64_t aPRKey, ISQLClausesPtr aWF_SQLs,
    ISQLClausesPtr aBF_SQLs, ISQLClausesPtr aDF_SQLs, ISQLClausesPtr aWS_SQLs, ISQLClausesPtr aWP_SQLs, ISQLClausesPtr aWI_SQLs,
    ISQLClausesPtr aGP_SQLs, ISQLClausesPtr aGD_SQLs, ISQLClausesPtr aGN_SQLs, ISQLClausesPtr aAJ_SQLs, ISQLClausesPtr aNP_SQLs)
    : FPRKey(aPRKey)
    , FLists { { "WF", aWF_SQLs }, { "BF", aBF_SQLs }, { "DF", aDF_SQLs }, { "WS", aWS_SQLs }, { "WP", aWP_SQLs },
        { "WI", aWI_SQLs }, { "GP", aGP_SQLs }, { "GD", aGD_SQLs }, { "GN", aGN_SQLs }, { "AJ", aAJ_SQLs }, { "NP", aNP_SQLs } }
{
}

// The same pass as in the 2009 class, but the statements come from the 2008 postings, which must
// know each of the types listed in the constructor.
void TPayroll_Sub_Processor_Remuneration_2008::VisitPayroll(const IPayrollPtr& aPayroll)
{
    for (const auto& [type, list] : FLists)
        list->Add(TPayroll_Postings_2008::GetInsertSQL(type, FPRKey, aPayroll));
}

// Gives derived visitors the employee's rows one by one. The leading :: is needed: without it the
// call would find this method and not the free function. The row passed to fn is the shared
// dataset at its cursor, so fn must not keep it for later.
void TVisitor_DS_To_Payroll::ForEachRow(const IPayrollPtr& aPayroll, const std::function<void(const IDS&)>& fn) const
{
    ::ForEachRow(FDS, Attr(aPayroll)->GetEmployee(), [&](IMemDataSet& row) { fn(row); });
}

// ---- The frame of a run ----

TPayroll_Loader::TPayroll_Loader(IDBBrokerPtr aBroker, const TTempTable& aTempTables, IPayrollProcessorPtr aProcessor)
    : FBroker(std::move(aBroker))
    , FProcessor(std::move(aProcessor))
    , FTempTables(std::make_unique<TTempTable>(aTempTables))
{
}

// Defined here because the unique_ptr needs the complete TTempTable to delete it.
TPayroll_Loader::~TPayroll_Loader() = default;

// Has to run before Load, which inserts into the table taken here.
void TPayroll_Loader::DefineTables()
{
    T_Employee = FTempTables->Take(FBroker->GetConnection(), PayrollWork::CodeKeys);
}

// Fills the work table with the employees of the run: the codes the processor names, or else all
// active ones. Named employees are not checked for being active, so a run can be made for someone
// who has left.
void TPayroll_Loader::Load()
{
    // Tests whether a selection was made, not whether it holds anyone: an empty selection inserts
    // nothing, and the run then has no employees instead of all.
    if (FProcessor->HasEmployees()) {
        // Each code once: the table's key would refuse a code named twice.
        // One list, sent in the blocks the run writes its rows in: a clerk's
        // thousands of employees are not a statement each.
        QSet<QString> seen;
        const ISQLClausesPtr inserts = TSQLClauses::New();
        for (const QString& code : FProcessor->GetEmployees()) {
            if (seen.contains(code))
                continue;
            seen.insert(code);
            auto insert = std::make_shared<TSQLInsertClause>(T_Employee);
            insert->AddValue(QStringLiteral("Code"), TValueString::New(code));
            inserts->Add(insert);
        }
        // Skipped for an empty list, so nothing is sent to the database when no code was named.
        if (inserts->Count() > 0)
            FBroker->Execute(inserts);
        return;
    }
    // Without a selection the database copies the codes itself in one INSERT from SELECT, and they
    // never pass through this process.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), TValueInteger::New(1)));
    auto insert = std::make_shared<TSQLInsertClause>(T_Employee);
    insert->AddColumn(QStringLiteral("Code"));
    insert->SetSelect(select);
    FBroker->Execute(insert);
}

// The id picks a factory in the catalog, which builds the statement from the arguments; adding a
// statement means registering a factory, not changing this method.
ISQLClausePtr TPayroll_Loader::GetSQL(const QString& aId, const TLoaderArgs& aArgs) const
{
    return TPayroll_Loader_SQL_FactoryCatalog::Get(aId)->New(aArgs);
}

namespace {
QString& SessionUser()
{
    static QString user;
    return user;
}
} // namespace

// One name for the whole process, empty until SetUserName is called.
QString TPayRunSession::UserName()
{
    return SessionUser();
}

void TPayRunSession::SetUserName(const QString& aUserName)
{
    SessionUser() = aUserName;
}

TPayroll_Process_PT_Process::TPayroll_Process_PT_Process(IDBBrokerPtr aDBBroker, int64_t aPRKey, QString aUser, ISQLClausesPtr aSQLs)
    : FDBBroker(std::move(aDBBroker))
    , FPRKey(aPRKey)
    , FSQLs(std::move(aSQLs))
    , FUser(std::move(aUser))
{
}

namespace {
// Asks the database at once, so a run whose insert is merely queued does not count as existing
// yet.
bool RunExists(const IDBBrokerPtr& broker, int64_t prKey)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("PRKey")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(prKey)));
    return !broker->Open(select)->IsEmpty();
}
} // namespace

// Queues the run's own record. A key not yet in PT_PROCESS gets a full insert; when employees are
// added to or recomputed in an existing run, only RowVer is raised by one, and the dates,
// references and user of the first time stay.
void TPayroll_Process_PT_Process::VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor)
{
    if (!RunExists(FDBBroker, FPRKey)) {
        FSQLs->Add(Get_SQL_PT_Process(aProcessor, FPRKey, FUser));
        return;
    }
    auto update = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_PROCESS"));
    update->AddExpr(QStringLiteral("RowVer"), QStringLiteral("RowVer + 1"));
    update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(FPRKey)));
    FSQLs->Add(update);
}

// Builds the insert from the processor and from the frequency item its sequence points to, whose
// dates, cut-off day and options describe the run.
ISQLClausePtr TPayroll_Process_PT_Process::Get_SQL_PT_Process(const IPayrollProcessorPtr& aProcessor, int64_t aPRKey, const QString& aUser)
{
    const IPayrollFrequencyPtr frequency = aProcessor->GetFrequency();
    const auto item = IntfCast<IMY_PayrollFrequencyItem>(frequency->FindItem(aProcessor->GetFrequencySeq()));
    // Sums one or more bits per contribution computed in the run. EPF and PCB together give 1 + 4
    // + 64 = 69, all four give 1 + 2 + 68 + 128 = 199.
    int contribAttr = 0;
    if (item->GetCalcEPF())
        contribAttr += 1;
    if (item->GetCalcSOCSO())
        contribAttr += 2;
    if (item->GetCalcPCB())
        contribAttr += 4 + 64;
    if (item->GetCalcEIS())
        contribAttr += 128;
    // The EPF option is stored as 0 when the run does not compute EPF, so an option left over in
    // the settings is not recorded.
    return TMYPayroll_SQL::NewProcess(aPRKey, item->GetProcessDate(), aProcessor->GetDescription1(), aProcessor->GetDescription2(),
        aProcessor->GetRef1(), aProcessor->GetRef2(), frequency->GetCode(), aProcessor->GetFrequencySeq(), item->GetCalcDateFrom(),
        item->GetCalcDateTo(), item->GetCutOffDay(), aProcessor->GetPayrollMonth(), aProcessor->GetPayrollYear(),
        item->GetUTDContrib()->GetValue(), contribAttr, item->GetCalcEPF() ? item->GetEPFOption() : 0, item->GetIsMonthEnd() ? 1 : 0, aUser);
}

// Makes sure the payroll month has its PT_HRDF row with status 1. It executes its statements at
// once, and should do so before the record of a new run reaches PT_PROCESS, because the check
// below tells a new run from an existing one by that record.
void TPayroll_HRDF::VisitPayrollProcessor(const IPayrollProcessorPtr& aProcessor)
{
    auto month = std::make_shared<TSQLSelectClause>();
    month->AddField(QStringLiteral("AutoKey")).AddField(QStringLiteral("Status")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_HRDF")));
    month->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PayMonth"), TValueInteger::New(aProcessor->GetPayrollMonth())),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PayYear"), TValueInteger::New(aProcessor->GetPayrollYear())) }));
    const IDSPtr row = FDBBroker->Open(month);
    auto profile = std::make_shared<TSQLSelectClause>();
    profile->AddField(QStringLiteral("HRDFRate")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("V_SY_PROFILE")));
    const IDSPtr profileRow = FDBBroker->Open(profile);
    // A company without a profile row gets a rate of 0.
    const Currency rate = profileRow->IsEmpty() ? Currency() : profileRow->FieldByName(QStringLiteral("HRDFRate"))->AsCurrency();
    if (row->IsEmpty()) {
        auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("PT_HRDF"));
        // The key is drawn only when a row is really inserted, so runs in a month that has its row
        // use up no key.
        insert->AddValue(QStringLiteral("AutoKey"), TValueInt64::New(FDBBroker->NextValue(QStringLiteral("PT_HRDF"))));
        insert->AddValue(QStringLiteral("PayMonth"), TValueInteger::New(aProcessor->GetPayrollMonth()));
        insert->AddValue(QStringLiteral("PayYear"), TValueInteger::New(aProcessor->GetPayrollYear()));
        insert->AddValue(QStringLiteral("Rate"), TValueCurrency::New(rate));
        insert->AddValue(QStringLiteral("Status"), TValueInteger::New(1));
        FDBBroker->Execute(insert);
        return;
    }
    auto update = std::make_shared<TSQLUpdateClause>(QStringLiteral("PT_HRDF"));
    update->AddValue(QStringLiteral("Status"), TValueInteger::New(1));
    // A new run brings the month's rate up to the present profile, while working on an existing
    // run again keeps the rate stored: at 1.00 stored and 0.50 in the profile, a new run writes
    // 0.50 and a repeated one leaves 1.00.
    if (!RunExists(FDBBroker, aProcessor->GetPRKey()))
        update->AddValue(QStringLiteral("Rate"), TValueCurrency::New(rate));
    // Addresses the row by the key read above, so just the one found for this month and year is
    // changed.
    update->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoKey"),
        TValueInt64::New(row->FieldByName(QStringLiteral("AutoKey"))->AsInt64())));
    FDBBroker->Execute(update);
}
