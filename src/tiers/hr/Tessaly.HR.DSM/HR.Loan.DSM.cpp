/*
 * Assembles the rules of the loan, its ledger and its repayment schedule, and implements those
 * particular to loans. On read they add balances, the employee's name and a schedule reference;
 * some are worked out row by row, others need a second pass over the loaded details. On write,
 * computed columns are dropped from the statements, and changes that clash with repayments posted
 * by payroll are refused. Two links carry these checks: TransKey marks a posted ledger row, and
 * HR_LO_ScheduleNo ties a ledger row to the schedule row it pays.
 */
#include "HR.Loan.DSM.h"

#include "DataSnap.StdRules.h"
#include "DB.FieldDefs.h"
#include "HR.DocNoSet.DSPRule.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.DSPRule.h"
#include "Payroll.ResStr.HR.h"
#include "SQL.Clauses.h"

namespace {

// These names serve twice: as the id that attaches a rule to a detail, and as the field of the
// main dataset under which the detail's rows are found.
const QString kLoanTransaction = QStringLiteral("Transaction");
const QString kLoanSchedule = QStringLiteral("Schedule");

// Size matters to text columns. A Decimal gets 18 digits with 2 after the point whatever the
// caller passes.
void LoanAddField(TFieldDefs& fields, const QString& name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Size = size;
    if (type == TFieldType::Decimal) { // money, as the ledger's amounts
        d.Precision = 18;
        d.Scale = 2;
    }
    AddFieldDefOnce(fields, std::move(d));
}

// The statement must take exactly one parameter, the key, and return its count in the first
// column. A result without rows counts as 0.
int64_t LoanCount(const IDBConnectionPtr& broker, const QString& sql, int64_t key)
{
    auto r = broker->Open(sql, { TVariant(key) });
    return r->Eof() ? 0 : r->Field(0)->AsInt64();
}

// Sets the field of every main row from a walk over one of its details.
template <class F>
void LoanEachMainRow(const IMemDataSetPtr& main, F f)
{
    // The callback gets no row: it reads and writes through the cursor of main, so it must not
    // move that cursor. Afterwards the cursor is put back on the first row, where the next reader
    // can start.
    for (main->First(); !main->Eof(); main->Next())
        f();
    main->First();
}

} // namespace

TDSPAccess TDSM_Loan::Access() const
{
    const QString right = QString::fromUtf16(ar_Maintain_Loan);
    // The same right fills both lists, so there is no lesser right that opens loans. EmployeeRows
    // ties the main dataset, named by the empty id, to its Code column.
    return TDSPAccess::Rights({ right }, { right }).EmployeeRows(QString(), QStringLiteral("Code"));
}

// Registers the rules in an order that matters: the employee's lock first, then numbering, then
// the required-field check. An empty id means the loan itself; the ledger and schedule rules carry
// the name of their detail.
void TDSM_Loan::DoCreateServices(IDSPRules& rules)
{
    // The employee first: a pay run repays his loans and marks their
    // schedules, so a save of them waits for his run and then checks what
    // it paid.
    rules.Add(TPayrollLocks::Employee(QString(), QStringLiteral("Code")));
    // Main: the loan. Its number is drawn before the required texts are
    // checked, so a loan keyed without one is numbered rather than refused.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    // A set the clerk picked numbers the loan whatever number it previews;
    // without one, a loan keyed without a number takes the type's default.
    rules.Add(TDSPRule_DocNoSetKey::New(QString(), QStringLiteral("DocNo")));
    // This stands after the number-set rule so that a set the clerk picked has its turn before the
    // default numbering of type LO.
    rules.Add(std::make_shared<TDSPRule_DocNo>(QString(), QStringLiteral("LO"), QStringLiteral("DocNo")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), QStringLiteral("HR_LO")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("HR_LO"), QStringLiteral("AutoKey")));
    rules.Add(TDSPRule_EmployeeName::New());
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("HR_LO")));
    // Adds the loan's own balance, which is summed from the ledger rows and so needs the
    // Transaction detail in the same read.
    rules.Add(TDSPRule_UTD_Balance::New());
    rules.Add(std::make_shared<TDSPRule_Loan_Write>());

    // The ledger.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(kLoanTransaction, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(kLoanTransaction, QStringLiteral("HR_LO_TRANS"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(kLoanTransaction, QStringLiteral("AutoKey"), QStringLiteral("HR_LO_TRANS")));
    // Adds the running balance of each ledger row. It is worked out separately from the loan's
    // UTDBalance, so a change of sign or column in one must be made in the other.
    rules.Add(TDSPRule_Balance::New(kLoanTransaction));
    rules.Add(std::make_shared<TDSPRule_LoanTrans_CheckTransKey>(kLoanTransaction));
    rules.Add(std::make_shared<TDSPRule_LoanTrans_CheckTransType>(kLoanTransaction));
    rules.Add(std::make_shared<TDSPRule_NullToZero>(kLoanTransaction, QStringList { QStringLiteral("CR"), QStringLiteral("DR") }));

    // The schedule.
    rules.Add(std::make_shared<TDSPRule_DSPKeyField>(kLoanSchedule, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(kLoanSchedule, QStringLiteral("HR_LO_SCHEDULE"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(kLoanSchedule, QStringLiteral("IsPaid")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(kLoanSchedule, QStringLiteral("AutoKey"), QStringLiteral("HR_LO_SCHEDULE")));
    rules.Add(std::make_shared<TDSPRule_LoanSchedule_CheckIsPaid>(kLoanSchedule));
    rules.Add(std::make_shared<TDSPRule_NullToZero>(kLoanSchedule, QStringList { QStringLiteral("Amount") }));
    // Although given the schedule's name, this also adds a rule on the main dataset, which fills
    // the reference after the rows are loaded.
    rules.Add(TDSPRule_Schedule_Ref::New(kLoanSchedule));
}

// --- The loan ------------------------------------------------------------

TDSPRule_Loan_Write::TDSPRule_Loan_Write()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

// Counts the ledger rows that carry a TransKey. Rows keyed by hand have none and do not hold a
// loan back.
int64_t TDSPRule_Loan_Write::PostedCount(const IDBConnectionPtr& broker, int64_t loanKey)
{
    return LoanCount(broker, QStringLiteral("SELECT COUNT(AutoKey) FROM HR_LO_TRANS WHERE ParentKey = ? AND TransKey IS NOT NULL"), loanKey);
}

// The posted count comes before the deletes, so a refused loan keeps its rows. What is then
// removed is found by ParentKey in the tables, whether or not the client had loaded those rows.
void TDSPRule_Loan_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    const int64_t key = delta.OldValue(QStringLiteral("AutoKey")).AsInt64();
    if (PostedCount(broker, key) != 0)
        RaiseResString(rc_ThereAreTransactionAssociateWithPayrollModule_DeleteIsNotAllowed);
    broker->Execute(QStringLiteral("DELETE FROM HR_LO_TRANS WHERE ParentKey = ?"), { TVariant(key) });
    broker->Execute(QStringLiteral("DELETE FROM HR_LO_SCHEDULE WHERE ParentKey = ?"), { TVariant(key) });
}

// Code says whose loan it is. Once payroll has posted a repayment, the loan cannot move to another
// employee; changes to its other columns are not checked here.
void TDSPRule_Loan_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    if (!delta.IsChanged(QStringLiteral("Code")))
        return;
    if (PostedCount(broker, delta.OldValue(QStringLiteral("AutoKey")).AsInt64()) != 0)
        RaiseResString(rc_ThereAreTransactionAssociateWithPayrollModule_EditIsNotAllowed);
}

// --- Running balance of the ledger ---------------------------------------

IDSPRulesPtr TDSPRule_Balance::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_Balance_Read>(id));
    rules->Add(std::make_shared<TDSPRule_Balance_Write>(id));
    return rules;
}

TDSPRule_Balance_Read::TDSPRule_Balance_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_Balance_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    LoanAddField(fields, QStringLiteral("Balance"), TFieldType::Decimal);
}

// Carries the balance from one call to the next, so the rows of a loan must arrive together and in
// ledger order. A loan with DR 1000, then CR 200, then CR 300 shows 1000, 800 and 500; the next
// ParentKey starts again from zero.
void TDSPRule_Balance_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    const int64_t parent = source.FieldByName(QStringLiteral("ParentKey"))->AsInt64();
    // FStarted covers the very first row, whose parent key could happen to equal the initial value
    // of FLastParentKey.
    if (!FStarted || parent != FLastParentKey) {
        FStarted = true;
        FLastParentKey = parent;
        FValue = Currency();
    }
    FValue = FValue + source.FieldByName(QStringLiteral("DR"))->AsCurrency() - source.FieldByName(QStringLiteral("CR"))->AsCurrency();
    dest.SetValue(QStringLiteral("Balance"), TVariant(FValue));
}

TDSPRule_Balance_Write::TDSPRule_Balance_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_Balance_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The balance is worked out at each read and has no place in a statement; a delta that comes
    // without the column needs nothing done.
    if (delta.HasField(QStringLiteral("Balance")))
        delta.ClearProviderFlags(QStringLiteral("Balance"));
}

// --- Balance to date of the loan -----------------------------------------

IDSPRulesPtr TDSPRule_UTD_Balance::New()
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_UTD_Balance_Read>());
    rules->Add(std::make_shared<TDSPRule_UTD_Balance_Write>());
    return rules;
}

TDSPRule_UTD_Balance_Read::TDSPRule_UTD_Balance_Read()
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
{
}

void TDSPRule_UTD_Balance_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    LoanAddField(fields, QStringLiteral("UTDBalance"), TFieldType::Decimal);
}

void TDSPRule_UTD_Balance_Read::OnRead(const IDS&, IMemDataSet& dest)
{
    // The ledger of the row is read after the row itself: its sum is
    // written in OnGetDataSetProperties, once every row and ledger is in.
    dest.SetValue(QStringLiteral("UTDBalance"), TVariant(Currency()));
}

// Runs when all rows are in and replaces the zero set by OnRead. A ledger of DR 1000, CR 200 and
// CR 300 gives 500, the same figure as the running balance of its last row.
void TDSPRule_UTD_Balance_Read::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams&, std::vector<TDSPProperty>&)
{
    // A read that did not bring the ledger has nothing to add up, and UTDBalance then stays zero.
    if (!dataSet->FindField(kLoanTransaction))
        return;
    LoanEachMainRow(dataSet, [&] {
        Currency sum;
        // The detail follows the current main row, so this is the ledger of one loan only.
        const auto ledger = dataSet->Detail(kLoanTransaction);
        // The walk moves the ledger's cursor, so its position is remembered and restored. An empty
        // ledger has no position to return to and goes to First instead.
        const int keep = ledger->RecNo();
        for (ledger->First(); !ledger->Eof(); ledger->Next())
            sum = sum + ledger->FieldByName(QStringLiteral("DR"))->AsCurrency() - ledger->FieldByName(QStringLiteral("CR"))->AsCurrency();
        if (keep >= 0 && keep < ledger->RecordCount())
            ledger->SetRecNo(keep);
        else
            ledger->First();
        dataSet->SetValue(QStringLiteral("UTDBalance"), TVariant(sum));
    });
}

TDSPRule_UTD_Balance_Write::TDSPRule_UTD_Balance_Write()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_UTD_Balance_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    if (delta.HasField(QStringLiteral("UTDBalance")))
        delta.ClearProviderFlags(QStringLiteral("UTDBalance"));
}

// --- Ledger rows the pay run posted --------------------------------------

TDSPRule_LoanTrans_CheckTransKey::TDSPRule_LoanTrans_CheckTransKey(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// The stored TransKey decides, as a deleted row has no new values to go by. Ledger rows without
// one can be deleted.
void TDSPRule_LoanTrans_CheckTransKey::DoBeforeDelete(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    if (!delta.OldValue(QStringLiteral("TransKey")).IsNull())
        RaiseResString(rc_AutoRepaymentPostedFromPayrollModule_DeleteIsNotAllowed);
}

// Judges the row by its stored TransKey, so a save that blanks the key along with other columns is
// still treated as a change to a posted row.
void TDSPRule_LoanTrans_CheckTransKey::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    if (delta.OldValue(QStringLiteral("TransKey")).IsNull())
        return;
    // These are the columns of the posted repayment that must stay as payroll wrote them. A change
    // confined to columns outside the list is let through.
    for (const char* field : { "TransDate", "TransType", "Description", "Ref1", "Ref2", "DR", "CR" })
        if (delta.IsChanged(QString::fromLatin1(field)))
            RaiseResString(rc_AutoRepaymentPostedFromPayrollModule_EditIsNotAllowed);
}

// --- Side of each kind of ledger row -------------------------------------

TDSPRule_LoanTrans_CheckTransType::TDSPRule_LoanTrans_CheckTransType(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Ties the kind of row to one side of the ledger: LA and LI may not carry a credit, PR and AD may
// not carry a debit. As the balances add DR and subtract CR, positive amounts of the first pair
// raise the loan and those of the second lower it. A PR row with DR 50 is refused; one with CR 50
// passes.
void TDSPRule_LoanTrans_CheckTransType::Check(const TDSPDelta& delta) const
{
    // Trimming lets a padded "LA " match. The comparison is case-sensitive, and a type outside the
    // four is not tested at all.
    const QString type = GetFieldValue(delta, QStringLiteral("TransType")).AsString().trimmed();
    const Currency dr = GetFieldValue(delta, QStringLiteral("DR")).AsCurrency();
    const Currency cr = GetFieldValue(delta, QStringLiteral("CR")).AsCurrency();
    if ((type == QLatin1String("LA") || type == QLatin1String("LI")) && cr != Currency())
        RaiseResString(rc_LoanAndInterestCreditMustBeZero);
    if ((type == QLatin1String("PR") || type == QLatin1String("AD")) && dr != Currency())
        RaiseResString(rc_LoanRepaymentDebitMustBeZero);
}

void TDSPRule_LoanTrans_CheckTransType::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    Check(delta);
}

// The check is repeated at every update, since a new type can clash with an amount that was
// already there, and the other way round.
void TDSPRule_LoanTrans_CheckTransType::DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&)
{
    Check(delta);
}

// --- Schedule rows a posted repayment pays -------------------------------

TDSPRule_LoanSchedule_CheckIsPaid::TDSPRule_LoanSchedule_CheckIsPaid(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

// Asks the ledger whether some row names this schedule row, and does not look at IsPaid. A
// schedule row ticked as paid, with no ledger row behind it, therefore counts as not auto-paid.
bool TDSPRule_LoanSchedule_CheckIsPaid::IsAutoPaid(const IDBConnectionPtr& broker, int64_t scheduleKey)
{
    return LoanCount(broker, QStringLiteral("SELECT COUNT(AutoKey) FROM HR_LO_TRANS WHERE HR_LO_ScheduleNo = ?"), scheduleKey) > 0;
}

void TDSPRule_LoanSchedule_CheckIsPaid::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    if (IsAutoPaid(broker, delta.OldValue(QStringLiteral("AutoKey")).AsInt64()))
        RaiseResString(rc_ThereAreAutoRepaymentAssociateWithIt_DeleteIsNotAllowed);
}

// Unlike the ledger's check, no list of columns applies: once a ledger row pays this schedule row,
// every update of it is refused.
void TDSPRule_LoanSchedule_CheckIsPaid::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    if (IsAutoPaid(broker, delta.OldValue(QStringLiteral("AutoKey")).AsInt64()))
        RaiseResString(rc_ThereAreAutoRepaymentAssociateWithIt_EditIsNotAllowed);
}

// --- Name of the employee ------------------------------------------------

IDSPRulesPtr TDSPRule_EmployeeName::New()
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_EmployeeName_Read>());
    rules->Add(std::make_shared<TDSPRule_EmployeeName_Write>());
    return rules;
}

TDSPRule_EmployeeName_Read::TDSPRule_EmployeeName_Read()
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
{
}

// Keeps the connection because OnRead is not given one, and empties the names so that a name
// changed since the last read is looked up again.
void TDSPRule_EmployeeName_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&)
{
    FBroker = broker;
    FNames.clear();
}

void TDSPRule_EmployeeName_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    LoanAddField(fields, QStringLiteral("Name"), TFieldType::String, 160);
}

// Looks each code up once per read and answers repeats from FNames: 40 loans of 5 employees cost 5
// queries.
void TDSPRule_EmployeeName_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    const QString code = source.FieldByName(QStringLiteral("Code"))->AsString();
    auto it = FNames.find(code);
    if (it == FNames.end()) {
        QString name;
        if (FBroker)
            if (auto r = FBroker->Open(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = ?"), { TVariant(code) }); !r->Eof())
                name = r->Field(0)->AsString();
        // An empty name is stored too, so a code without an employee, or a read without a
        // connection, is not tried again for every loan.
        it = FNames.insert(code, name);
    }
    dest.SetValue(QStringLiteral("Name"), TVariant(it.value()));
}

TDSPRule_EmployeeName_Write::TDSPRule_EmployeeName_Write()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_EmployeeName_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The name belongs to HR_EMP and is only shown with the loan, so a client's edit of it must
    // not reach the loan's statement.
    if (delta.HasField(QStringLiteral("Name")))
        delta.ClearProviderFlags(QStringLiteral("Name"));
}

// --- Reference of a schedule row -----------------------------------------

namespace {

// The schedule's reference is filled once every loan and its schedule are
// read, on the main dataset, where the read's connection is at hand.
class TDSPRule_Schedule_Ref_Fill : public TDSPRule_Read {
public:
    // Takes the detail's name as an argument but registers under the empty id, so that its hooks
    // run for the main dataset.
    explicit TDSPRule_Schedule_Ref_Fill(QString detail)
        : TDSPRule(QString())
        , TDSPRule_Read(QString())
        , FDetail(std::move(detail))
    {
    }
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&) override { FBroker = broker; }
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams&, std::vector<TDSPProperty>&) override
    {
        // Without a connection, or when the read left the schedule out, there is nothing to fill.
        if (!FBroker || !dataSet->FindField(FDetail))
            return;
        LoanEachMainRow(dataSet, [&] {
            const auto schedule = dataSet->Detail(FDetail);
            // Returning here leaves only the lambda: the current loan is skipped and the walk goes
            // on to the next one.
            if (!schedule->FindField(QStringLiteral("Ref")))
                return;
            for (schedule->First(); !schedule->Eof(); schedule->Next()) {
                // One query runs for each schedule row. When several ledger rows name it, the one
                // with the lowest AutoKey supplies the reference.
                auto r = FBroker->Open(QStringLiteral("SELECT AutoKey, Description FROM HR_LO_TRANS WHERE HR_LO_ScheduleNo = ? ORDER BY AutoKey"),
                    { schedule->FieldByName(QStringLiteral("AutoKey"))->AsVariant() });
                // A schedule row that no ledger row pays gets a null reference, not an empty text.
                schedule->SetValue(QStringLiteral("Ref"), r->Eof() ? TVariant() : r->FieldByName(QStringLiteral("Description"))->AsVariant());
            }
            schedule->First();
        });
    }

private:
    QString FDetail;
    IDBConnectionPtr FBroker;
};

} // namespace

IDSPRulesPtr TDSPRule_Schedule_Ref::New(const QString& id)
{
    auto rules = TDSPRules::New();
    // Three rules share the work: the first declares Ref on the schedule, the second fills it from
    // the main dataset, and the third keeps it out of the statements. The fill looks for the
    // declared column and skips a loan whose schedule lacks it.
    rules->Add(std::make_shared<TDSPRule_Schedule_Ref_Read>(id));
    rules->Add(std::make_shared<TDSPRule_Schedule_Ref_Fill>(id));
    rules->Add(std::make_shared<TDSPRule_Schedule_Ref_Write>(id));
    return rules;
}

TDSPRule_Schedule_Ref_Read::TDSPRule_Schedule_Ref_Read(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Read(id)
{
}

void TDSPRule_Schedule_Ref_Read::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    // As wide as the ledger's description it shows.
    LoanAddField(fields, QStringLiteral("Ref"), TFieldType::String, 160);
}

TDSPRule_Schedule_Ref_Write::TDSPRule_Schedule_Ref_Write(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

void TDSPRule_Schedule_Ref_Write::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // Ref is copied from the ledger's Description at each read, so an edit of it in the schedule
    // is not stored.
    if (delta.HasField(QStringLiteral("Ref")))
        delta.ClearProviderFlags(QStringLiteral("Ref"));
}
