/*
 * Installs the rules of a loan, its ledger rows and its schedule rows, and carries out what those
 * rules do. Picking a numbering set writes a previewed document number, and a thread-local counter
 * tells that write apart from a number typed by hand, which drops the set. Changed debits or
 * credits and deleted ledger rows lead to one visitor, which walks the rows, rewrites their
 * running balances and then updates the loan. Ledger code reaches its loan by finding "Main" from
 * the row, so without that object no balance is worked out.
 */
#include "HR.BO.Loan.h"

#include "App.DocNo.h"
#include "BO.Binding.h"
#include "BO.Rules.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Connections.h"
#include "DataSnap.OPF.h"

namespace {
const QString kLoanDocType = QStringLiteral("LO");
} // namespace

void TBO_HR_Loan::CreateRules(IRules& rules)
{
    // The document number is taken by the loan's server module when the loan
    // is saved, in the save's transaction.
    rules.Add(std::make_shared<TBO_HR_Loan_Rule>());
    rules.Add(QStringLiteral("DocNoSetKey"), std::make_shared<TBO_HR_Loan_Rule_DocNoSetKey>());
    rules.Add(QStringLiteral("DocNo"), std::make_shared<TBO_HR_Loan_Rule_DocNo>());
    rules.Add(QStringLiteral("Code"), std::make_shared<TBO_HR_Loan_Rule_Code>());
    rules.Add(QStringLiteral("Name"), std::make_shared<TBO_HR_Loan_Rule_Name>());
}

void TBO_HR_Loan_Trans::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("ParentKey"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TBO_HR_Loan_Trans_Rule>());
    rules.Add(QStringLiteral("TransType"), std::make_shared<TBO_HR_Loan_Trans_Rule_TransType>());
    // DR and CR share one rule class because the recalculation reads both columns of the rows
    // itself and need not know which one changed.
    rules.Add(QStringLiteral("DR"), std::make_shared<TBO_HR_Loan_Trans_Rule_Amount>());
    rules.Add(QStringLiteral("CR"), std::make_shared<TBO_HR_Loan_Trans_Rule_Amount>());
}

void TBO_HR_Loan_Schedule::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("ParentKey"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TBO_HR_Loan_Schedule_Rule>());
}

// --- Loan ----------------------------------------------------------------

void TBO_HR_Loan_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("DocDate"), TVariant(WorkingDayOf(bo)));
    bo.SetFieldValue(QStringLiteral("UTDBalance"), TVariant(Currency()));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    // Last: its rule previews the set's next number.
    if (const auto store = bo.DataStore(); store && store->Rows() && store->Rows()->FindField(QStringLiteral("DocNoSetKey")))
        if (const auto broker = BrokerOf(bo))
            bo.SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant(TDocNo_NextNo::DefaultSetKey(TDataSnapConnections::Of(*broker), kLoanDocType)));
}

namespace {
// Set while the set's rule writes its preview: not a number typed by hand.
thread_local int tLoanPreviewing = 0;
} // namespace

// Writes the set's next number into DocNo, which in turn runs the DocNo rule. The counter is
// raised around that write, or the DocNo rule would clear the set just picked.
void TBO_HR_Loan_Rule_DocNoSetKey::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A cleared set ends here with DocNo untouched. This is the path taken when a typed number
    // empties the set, so the typed number stays.
    if (value.IsNull() || value.AsInt64() == 0)
        return;
    const auto broker = BrokerOf(bo);
    if (!broker)
        return;
    TDocNo_NextNo next;
    next.SetDocKey(value.AsInt64());
    next.SetDate(broker->GetSession()->WorkingDate());
    next.SetCommit(false);
    const TVariant preview(next.Execute(TDataSnapConnections::Of(*broker)));
    // The counter has to come down on the throwing path too. Left raised, it would make later
    // typed numbers on this thread look like previews, and they would keep their set.
    ++tLoanPreviewing;
    try {
        bo.SetFieldValue(QStringLiteral("DocNo"), preview);
    } catch (...) {
        --tLoanPreviewing;
        throw;
    }
    --tLoanPreviewing;
}

void TBO_HR_Loan_Rule_DocNo::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // With set 5 chosen and a number typed, the counter is 0 and the set becomes null; the set's
    // rule then returns at once, so the two rules do not call each other in a loop.
    if (tLoanPreviewing == 0 && !bo.GetFieldValue(QStringLiteral("DocNoSetKey")).IsNull())
        bo.SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant());
}

void TBO_HR_Loan_Rule_Code::DoChange(IBO& bo, const QString&, const TVariant&)
{
    // Two different values, so the name's display changes whatever it was.
    bo.SetFieldValue(QStringLiteral("Name"), TVariant(QStringLiteral(" ")));
    // The empty value has to be the last one written, since DoGetDisplayText looks a name up when
    // the stored text is blank.
    bo.SetFieldValue(QStringLiteral("Name"), TVariant(QString()));
}

// A name held by the row is shown as it is. A blank one is looked up by Code, and the last answer
// is kept, so repainting the same loan does not query again.
void TBO_HR_Loan_Rule_Name::DoGetDisplayText(IBO& bo, const QString&, QString& text)
{
    if (!text.trimmed().isEmpty())
        return;
    const QString code = bo.GetFieldValue(QStringLiteral("Code")).AsString();
    if (code.isEmpty()) {
        text.clear();
        return;
    }
    // The code is remembered and the old name cleared before the query. An employee who is not
    // found therefore shows as blank, not under the previous name, and is not asked for again
    // until the code changes.
    if (code != FCode) {
        FCode = code;
        FName.clear();
        const IDataSnapBrokerPtr broker = bo.DataStore() ? bo.DataStore()->Broker() : nullptr;
        if (auto pf = broker ? TDataSnapOPFFactory::New(TPersistenceClass::Single, broker, QStringLiteral("HR.Employee.OPF")) : nullptr) {
            TDBParams params;
            params.Set(QStringLiteral("Code"), TVariant(code));
            pf->Open(params);
            if (auto rows = pf->Records(); rows && !rows->Eof())
                FName = rows->FieldByName(QStringLiteral("Name"))->AsString();
        }
    }
    text = FName;
}

// --- Ledger --------------------------------------------------------------

void TBO_HR_Loan_Trans_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // The loan's first line is the loan itself: of the day the loan is
    // dated. A later one (a repayment) is of the day worked on.
    TDateTime date = WorkingDayOf(bo);
    // A row count of 0 or 1 is taken to mean the loan's first line; from the second row on, the
    // working day stands.
    if (const IBOPtr loan = bo.Find(QStringLiteral("Main")); loan && !loan->IsNull(QStringLiteral("DocDate")) && bo.DataStore()->Rows()->RecordCount() <= 1)
        date = loan->GetFieldValue(QStringLiteral("DocDate")).AsDateTime();
    bo.SetFieldValue(QStringLiteral("TransDate"), TVariant(date));
    // Written while the rules are still on, so the type's rule also fills Description with "Loan
    // Amount".
    bo.SetFieldValue(QStringLiteral("TransType"), TVariant(QStringLiteral("LA")));
    // Amounts of nothing change no balance: no walk over the ledger yet.
    bo.DisableRules();
    // Rules must come back on even when a write throws, or later edits of DR and CR would no
    // longer reach the recalculation.
    try {
        bo.SetFieldValue(QStringLiteral("DR"), TVariant(Currency()));
        bo.SetFieldValue(QStringLiteral("CR"), TVariant(Currency()));
    } catch (...) {
        bo.EnableRules();
        throw;
    }
    bo.EnableRules();
}

void TBO_HR_Loan_Trans_Rule::DoAfterDelete(IBO& bo)
{
    TRule_BO::DoAfterDelete(bo);
    TVisitor_LoanTrans_Recalculate().VisitBO(bo);
}

void TBO_HR_Loan_Trans_Rule_TransType::DoChange(IBO& bo, const QString&, const TVariant& value)
{
    static const std::pair<const char*, const char*> texts[] = {
        { "LA", "Loan Amount" },
        { "LI", "Loan Interest" },
        { "PR", "Auto Repayment" },
        { "AD", "Advance Repayment" },
    };
    // Blanks around the code are ignored but case counts: " LA " matches, "la" does not.
    const QString type = value.AsString().trimmed();
    for (const auto& [code, text] : texts)
        if (type == QLatin1String(code)) {
            bo.SetFieldValue(QStringLiteral("Description"), TVariant(QString::fromLatin1(text)));
            return;
        }
}

void TBO_HR_Loan_Trans_Rule_Amount::DoChange(IBO& bo, const QString&, const TVariant&)
{
    TVisitor_LoanTrans_Recalculate().VisitBO(bo);
}

// For rows of DR 1000, CR 200 and DR 50 the balances become 1000, 800 and 850, and the loan's
// UTDBalance 850. The row object is also the cursor, so moving it changes which row GetFieldValue
// reads.
void TVisitor_LoanTrans_Recalculate::VisitBO(IBO& trans)
{
    const IBOPtr loan = trans.Find(QStringLiteral("Main"));
    if (!loan)
        return;
    const IMemDataSetPtr rows = trans.DataStore()->Rows();
    auto* cursor = dynamic_cast<IDataStoreController*>(&trans);
    if (!cursor)
        return;
    const int current = rows->RecNo();
    Currency balance;
    // Balances are worked out, not typed: no rule of the row reacts to them,
    // and posting the rows on the way runs none either.
    trans.DisableRules();
    try {
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            balance = balance + trans.GetFieldValue(QStringLiteral("DR")).AsCurrency() - trans.GetFieldValue(QStringLiteral("CR")).AsCurrency();
            // Rows that are already right are not written. The null test gives a row whose balance
            // comes to 0 a written 0 instead of leaving it null.
            if (trans.GetFieldValue(QStringLiteral("Balance")).AsCurrency() != balance || trans.IsNull(QStringLiteral("Balance")))
                trans.SetFieldValue(QStringLiteral("Balance"), TVariant(balance));
        }
        cursor->Post();
        // The bounds check covers an empty ledger and a position that no longer exists after a
        // delete.
        if (current >= 0 && current < rows->RecordCount())
            rows->SetRecNo(current);
    } catch (...) {
        trans.EnableRules();
        throw;
    }
    trans.EnableRules();
    if (loan->GetFieldValue(QStringLiteral("UTDBalance")).AsCurrency() != balance || loan->IsNull(QStringLiteral("UTDBalance")))
        loan->SetFieldValue(QStringLiteral("UTDBalance"), TVariant(balance));
}

// --- Schedule ------------------------------------------------------------

void TBO_HR_Loan_Schedule_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("SchDate"), TVariant(WorkingDayOf(bo)));
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
    bo.SetFieldValue(QStringLiteral("IsPaid"), TVariant(false));
}
