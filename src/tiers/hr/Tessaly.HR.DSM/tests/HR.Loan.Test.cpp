// Employee loans through their business objects, binding, client and server
// modules: running balances, numbering, and the guards over what the pay
// run posted.

#include "HR.DataTier.Test.h"

#include <functional>
#include <tuple>

#include "App.Clock.h"
#include "HR.BO.Intf.h"

namespace {

// Amounts in sen, so no amount passes through a binary fraction.
Currency Sen(int64_t sen)
{
    return Currency::FromSen(sen);
}

class HRLoanTest : public HRTierTest {
protected:
    void SetUp() override
    {
        HRTierTest::SetUp();
        Employee("E1");
        Employee("E2");
    }
    // A new loan of E1 in the binding, with ledger rows (type, debit, credit).
    IBO_HR_LoanPtr NewLoan(const IBOBindingPtr& binding, std::initializer_list<std::tuple<const char*, int64_t, int64_t>> rows = {})
    {
        auto loan = IntfCast<IBO_HR_Loan>(binding->Append());
        loan->SetCode("E1");
        auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
        for (const auto& [type, dr, cr] : rows) {
            IntfCast<IDataStoreController>(trans)->Append();
            trans->SetTransDate(TDateTime::EncodeDate(2024, 1, 1));
            trans->SetTransType(QString::fromLatin1(type));
            trans->SetDR(Sen(dr));
            trans->SetCR(Sen(cr));
        }
        return loan;
    }
    // The balances of the ledger's rows, in row order.
    static QStringList Balances(const IBOPtr& loan)
    {
        auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
        auto rows = IntfCast<IDataStoreController>(trans);
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out << trans->GetBalance().ToString();
        return out;
    }
    int64_t SavedLoan(std::initializer_list<std::tuple<const char*, int64_t, int64_t>> rows)
    {
        auto binding = Binding("HR.Loan.OPF");
        auto loan = NewLoan(binding, rows);
        binding->Save();
        return loan->GetAutoKey();
    }
    // A single-loan binding on the loan of the key; Load reads it.
    IBOBindingPtr Open(int64_t key)
    {
        auto binding = Binding("HR.Loan.OPF", TPersistenceClass::Single);
        binding->Params().Set("AutoKey", TVariant(key));
        return binding;
    }
};

// New records take their defaults; a row's type gives its description.
TEST_F(HRLoanTest, NewRecordsAndTransactionTypes)
{
    TAppClockOverride today(TDateTime::EncodeDate(2024, 3, 15));
    auto binding = Binding("HR.Loan.OPF");
    auto loan = IntfCast<IBO_HR_Loan>(binding->Append());
    EXPECT_EQ(loan->GetAutoKey(), 0);
    EXPECT_EQ(loan->GetDocDate(), TDateTime::EncodeDate(2024, 3, 15));
    EXPECT_EQ(loan->GetUTDBalance(), Currency());
    EXPECT_TRUE(loan->GetIsActive());

    auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
    IntfCast<IDataStoreController>(trans)->Append();
    EXPECT_LT(trans->GetAutoKey(), 0);
    EXPECT_EQ(trans->GetTransDate(), TDateTime::EncodeDate(2024, 3, 15));
    EXPECT_EQ(trans->GetTransType(), "LA");
    EXPECT_EQ(trans->GetDescription(), "Loan Amount");
    EXPECT_EQ(trans->GetDR(), Currency());
    EXPECT_EQ(trans->GetCR(), Currency());
    const std::pair<const char*, const char*> types[] = {
        { "LI", "Loan Interest" }, { "PR", "Auto Repayment" }, { "AD", "Advance Repayment" }, { "ZZ", "Advance Repayment" }, { "LA", "Loan Amount" },
    };
    for (const auto& [type, description] : types) {
        trans->SetTransType(QString::fromLatin1(type));
        EXPECT_EQ(trans->GetDescription(), QString::fromLatin1(description)) << type;
    }

    auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan->Find("Schedule"));
    IntfCast<IDataStoreController>(schedule)->Append();
    EXPECT_LT(schedule->GetAutoKey(), 0);
    EXPECT_EQ(schedule->GetSchDate(), TDateTime::EncodeDate(2024, 3, 15));
    EXPECT_EQ(schedule->GetAmount(), Currency());
    EXPECT_FALSE(schedule->GetIsPaid());
}

// The running balances follow every change of an amount and every deleted
// row, in row order, and the loan's balance to date is the last of them.
TEST_F(HRLoanTest, RunningBalancesFollowTheLedger)
{
    auto binding = Binding("HR.Loan.OPF");
    auto loan = NewLoan(binding, { { "LA", 100000, 0 }, { "LI", 5000, 0 }, { "PR", 0, 10000 } });
    EXPECT_EQ(Balances(loan), QStringList({ "1000", "1050", "950" }));
    EXPECT_EQ(loan->GetUTDBalance(), Sen(95000));

    auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
    auto rows = IntfCast<IDataStoreController>(trans);
    rows->First();
    rows->Next();
    EXPECT_EQ(trans->GetTransType(), "LI");
    rows->Delete();
    EXPECT_EQ(Balances(loan), QStringList({ "1000", "900" }));
    EXPECT_EQ(loan->GetUTDBalance(), Sen(90000));

    // An amount changed on a row in the middle keeps the cursor on it.
    rows->First();
    trans->SetDR(Sen(120050));
    EXPECT_EQ(trans->GetTransType(), "LA");
    EXPECT_EQ(loan->GetUTDBalance(), Sen(110050));

    rows->DeleteAll();
    EXPECT_EQ(loan->GetUTDBalance(), Currency());
}

// A saved loan takes the next number of the loan set and reads back with its
// ledger and schedule in order, the balances and the employee's name worked
// out by the server.
TEST_F(HRLoanTest, ALoanReadsBackNumberedWithItsLedgerAndSchedule)
{
    auto binding = Binding("HR.Loan.OPF");
    auto loan = NewLoan(binding, { { "LA", 100000, 0 }, { "PR", 0, 20000 }, { "PR", 0, 20000 } });
    auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan->Find("Schedule"));
    for (int i = 0; i < 3; ++i) {
        IntfCast<IDataStoreController>(schedule)->Append();
        schedule->SetSchDate(TDateTime::EncodeDate(2024, 2 + i, 1));
        schedule->SetAmount(Sen(20000));
    }
    binding->Save();
    const int64_t key = loan->GetAutoKey();
    EXPECT_GT(key, 0);
    EXPECT_EQ(loan->GetFieldValue("DocNo").AsString(), "LO-00001");
    EXPECT_EQ(Rows("SELECT DocNo, Code, IsActive FROM HR_LO"), "LO-00001,E1,1");
    EXPECT_EQ(Rows("SELECT TransType, DR, CR FROM HR_LO_TRANS WHERE ParentKey = ? ORDER BY AutoKey", { TVariant(key) }),
        "LA,1000,0;PR,0,200;PR,0,200");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE ParentKey = ? AND IsPaid = 0", { TVariant(key) }), "3");

    auto opened = Open(key);
    auto read = IntfCast<IBO_HR_Loan>(opened->Load());
    // Every amount shows in the payroll's money format.
    const auto client = opened->Persistence()->Client();
    EXPECT_EQ(client->GetMainDataSet()->FieldMetadata("UTDBalance"), "PayrollValueDisplayFormat");
    for (const char* field : { "DR", "CR", "Balance" })
        EXPECT_EQ(client->GetDataSet("Transaction")->FieldMetadata(QString::fromLatin1(field)), "PayrollValueDisplayFormat") << field;
    EXPECT_EQ(client->GetDataSet("Schedule")->FieldMetadata("Amount"), "PayrollValueDisplayFormat");
    EXPECT_EQ(read->GetCode(), "E1");
    EXPECT_EQ(read->GetUTDBalance(), Sen(60000));
    EXPECT_EQ(Balances(read), QStringList({ "1000", "800", "600" }));
    EXPECT_FALSE(read->GetFieldValue("Name").AsString().isEmpty());
    auto dates = IntfCast<IBO_HR_Loan_Schedule>(read->Find("Schedule"));
    auto rows = IntfCast<IDataStoreController>(dates);
    QStringList seen;
    for (rows->First(); !rows->Eof(); rows->Next())
        seen << dates->GetSchDate().ToString();
    EXPECT_EQ(seen, QStringList({ "2024-02-01", "2024-03-01", "2024-04-01" }));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO"), "1");
    EXPECT_EQ(SavedLoan({}), key + 1);
    EXPECT_EQ(Rows("SELECT DocNo FROM HR_LO ORDER BY AutoKey"), "LO-00001;LO-00002");
}

// The number is taken in the save's transaction: a refused save gives it
// back, and a loan that brings its own number keeps it and takes none.
TEST_F(HRLoanTest, ALoanIsNumberedOnlyWhenItIsSaved)
{
    auto refused = Binding("HR.Loan.OPF");
    NewLoan(refused, { { "LA", 0, 100 } });
    EXPECT_THROW(refused->Save(), EUserError);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO"), "0");

    auto own = Binding("HR.Loan.OPF");
    NewLoan(own)->SetFieldValue("DocNo", TVariant(QStringLiteral("MANUAL-1")));
    own->Save();
    SavedLoan({ { "LA", 100000, 0 } });
    EXPECT_EQ(Rows("SELECT DocNo FROM HR_LO ORDER BY AutoKey"), "MANUAL-1;LO-00001");
}

// A set picked for a new loan shows its next number at once and numbers the
// loan on save, the default set left untouched; the request is served.
TEST_F(HRLoanTest, ALoanPickedForAnotherSetIsNumberedFromIt)
{
    auto sets = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "System.DocNo.OPF");
    sets->Open();
    auto rows = sets->Records();
    rows->Append();
    rows->SetValue("DocKey", TVariant(int64_t(0)));
    rows->SetValue("DocType", TVariant(QStringLiteral("LO")));
    rows->SetValue("Format", TVariant(QStringLiteral("SL%.3d")));
    rows->SetValue("Description", TVariant(QStringLiteral("Staff loans")));
    rows->Post();
    sets->Save();
    const int64_t staff = rows->FieldByName("DocKey")->AsInt64();

    auto binding = Binding("HR.Loan.OPF");
    auto loan = NewLoan(binding, { { "LA", 50000, 0 } });
    EXPECT_FALSE(loan->GetFieldValue("DocNoSetKey").IsNull()) << "the default set of loans";
    EXPECT_EQ(loan->GetFieldValue("DocNo").AsString(), "LO-00001") << "previewed";
    loan->SetFieldValue("DocNoSetKey", TVariant(staff));
    EXPECT_EQ(loan->GetFieldValue("DocNo").AsString(), "SL001");
    loan->SetFieldValue("DocNoSetKey", TVariant(staff));
    EXPECT_EQ(loan->GetFieldValue("DocNo").AsString(), "SL001") << "a preview takes nothing";
    binding->Save();
    EXPECT_EQ(loan->GetFieldValue("DocNo").AsString(), "SL001");
    EXPECT_TRUE(loan->GetFieldValue("DocNoSetKey").IsNull()) << "the request was served";
    EXPECT_EQ(Rows("SELECT DocNo FROM HR_LO"), "SL001");

    // The next loan of that set gets the next number even though its
    // preview was taken meanwhile; one on the default set its first.
    auto second = Binding("HR.Loan.OPF");
    auto other = NewLoan(second, { { "LA", 50000, 0 } });
    other->SetFieldValue("DocNoSetKey", TVariant(staff));
    auto third = Binding("HR.Loan.OPF");
    NewLoan(third, { { "LA", 50000, 0 } });
    auto fourth = Binding("HR.Loan.OPF");
    auto raced = NewLoan(fourth, { { "LA", 50000, 0 } });
    raced->SetFieldValue("DocNoSetKey", TVariant(staff));
    EXPECT_EQ(raced->GetFieldValue("DocNo").AsString(), "SL002");
    fourth->Save();
    second->Save();
    third->Save();
    EXPECT_EQ(Rows("SELECT DocNo FROM HR_LO ORDER BY AutoKey"), "SL001;SL002;SL003;LO-00001");
    // Typed by hand: the loan keeps its number and takes none.
    auto typed = Binding("HR.Loan.OPF");
    NewLoan(typed, { { "LA", 50000, 0 } })->SetFieldValue("DocNo", TVariant(QStringLiteral("OWN-1")));
    typed->Save();
    EXPECT_GT(SavedLoan({ { "LA", 100, 0 } }), 0);
    EXPECT_EQ(Rows("SELECT DocNo FROM HR_LO ORDER BY AutoKey"), "SL001;SL002;SL003;LO-00001;OWN-1;LO-00002");
}

// Loan amounts and interest are debits only, repayments credits only; other
// types are left alone.
TEST_F(HRLoanTest, EachKindOfRowKeepsToItsSide)
{
    struct {
        const char* Type;
        int64_t DR, CR; // sen
        const char* Refusal; // empty: saved
    } cases[] = {
        { "LA", 0, 1, "Loan amount and interest credit amount must be zero." },
        { "LI", 1000, 500, "Loan amount and interest credit amount must be zero." },
        { "PR", 0, 50000, "" },
        { "AD", 200000, 0, "Loan repayment debit amount must be zero." },
        { "PR", 1, 1000, "Loan repayment debit amount must be zero." },
        { "XX", 30000, 4000, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        const QString before = Rows("SELECT COUNT(*) FROM HR_LO");
        auto binding = Binding("HR.Loan.OPF");
        NewLoan(binding, { { c.Type, c.DR, c.CR } });
        if (*c.Refusal) {
            try {
                binding->Save();
                ADD_FAILURE() << "saved";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message(), QString::fromLatin1(c.Refusal));
            }
            EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO"), before);
        } else {
            binding->Save();
            EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO"), QString::number(before.toInt() + 1));
        }
    }
}

// What the pay run posted stays as it posted it: the posted row's dates,
// type, texts and amounts, the schedule row it paid, and the loan's employee;
// the rest may change, and a loan without posted rows goes with its ledger.
TEST_F(HRLoanTest, WhatThePayRunPostedIsGuarded)
{
    const int64_t key = SavedLoan({ { "LA", 100000, 0 }, { "PR", 0, 10000 } });
    Db->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid, RowVer) VALUES (900, ?, '2024-02-01', 100, 1, 1)",
        { TVariant(key) });
    Db->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid, RowVer) VALUES (901, ?, '2024-03-01', 100, 0, 1)",
        { TVariant(key) });
    Db->Execute("UPDATE HR_LO_TRANS SET TransKey = 77, HR_LO_ScheduleNo = 900 WHERE ParentKey = ? AND TransType = 'PR'", { TVariant(key) });

    // Moves a detail to its row whose field holds the value.
    const auto at = [](const IBOPtr& detail, const char* field, const char* value) {
        auto rows = IntfCast<IDataStoreController>(detail);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (detail->GetFieldValue(QString::fromLatin1(field)).AsString() == QLatin1String(value))
                return detail;
        throw EUserError("no such row");
    };
    const std::pair<std::function<void(const IBOPtr&)>, const char*> refusals[] = {
        { [&](const IBOPtr& loan) { at(loan->Find("Transaction"), "TransType", "PR")->SetFieldValue("CR", TVariant(Sen(9000))); },
            "This auto repayment was posted from Payroll module, edit is not allowed." },
        { [&](const IBOPtr& loan) { at(loan->Find("Transaction"), "TransType", "PR")->SetFieldValue("Ref1", TVariant("x")); },
            "This auto repayment was posted from Payroll module, edit is not allowed." },
        { [&](const IBOPtr& loan) { IntfCast<IDataStoreController>(at(loan->Find("Transaction"), "TransType", "PR"))->Delete(); },
            "This auto repayment was posted from Payroll module, delete is not allowed." },
        { [&](const IBOPtr& loan) { at(loan->Find("Schedule"), "AutoKey", "900")->SetFieldValue("IsPaid", TVariant(false)); },
            "There are auto repayment associate with it, edit is not allowed." },
        { [&](const IBOPtr& loan) { IntfCast<IDataStoreController>(at(loan->Find("Schedule"), "AutoKey", "900"))->Delete(); },
            "There are auto repayment associate with it, delete is not allowed." },
        { [&](const IBOPtr& loan) { loan->SetFieldValue("Code", TVariant("E2")); },
            "There are transaction associated with Payroll module, edit is not allowed." },
        { [&](const IBOPtr& loan) { IntfCast<IDataStoreController>(loan)->Delete(); },
            "There are transaction associated with Payroll module, delete is not allowed." },
    };
    const QString ledger = "SELECT AutoKey, TransType, DR, CR, Ref1, TransKey FROM HR_LO_TRANS ORDER BY AutoKey";
    const QString before = Rows(ledger);
    for (const auto& [change, message] : refusals) {
        SCOPED_TRACE(message);
        auto binding = Open(key);
        change(binding->Load());
        try {
            binding->Save();
            ADD_FAILURE() << "saved";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(message));
        }
        EXPECT_EQ(Rows(ledger), before);
        EXPECT_EQ(Rows("SELECT Code FROM HR_LO"), "E1");
        EXPECT_EQ(Rows("SELECT AutoKey, IsPaid FROM HR_LO_SCHEDULE ORDER BY AutoKey"), "900,1;901,0");
    }

    // Outside the guarded columns and rows, changes go through.
    auto binding = Open(key);
    auto loan = binding->Load();
    loan->SetFieldValue("Description", TVariant("Car loan"));
    at(loan->Find("Transaction"), "TransType", "PR")->SetFieldValue("HR_LO_ScheduleNo", TVariant(int64_t(901)));
    at(loan->Find("Schedule"), "AutoKey", "900")->SetFieldValue("IsPaid", TVariant(false));
    binding->Save();
    EXPECT_EQ(Rows("SELECT Description FROM HR_LO"), "Car loan");
    EXPECT_EQ(Rows("SELECT HR_LO_ScheduleNo FROM HR_LO_TRANS WHERE TransType = 'PR'"), "901");
    // The schedule row a posted repayment names now is guarded in its turn.
    auto again = Open(key);
    at(again->Load()->Find("Schedule"), "AutoKey", "901")->SetFieldValue("Amount", TVariant(Sen(12000)));
    EXPECT_THROW(again->Save(), EUserError);

    // A loan without posted rows is deleted with its ledger and schedule.
    const int64_t other = SavedLoan({ { "LA", 50000, 0 } });
    Db->Execute("INSERT INTO HR_LO_SCHEDULE (AutoKey, ParentKey, SchDate, Amount, IsPaid, RowVer) VALUES (950, ?, '2024-02-01', 100, 0, 1)",
        { TVariant(other) });
    auto gone = Open(other);
    IntfCast<IDataStoreController>(gone->Load())->Delete();
    gone->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO WHERE AutoKey = ?", { TVariant(other) }), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO_TRANS WHERE ParentKey = ?", { TVariant(other) }), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE ParentKey = ?", { TVariant(other) }), "0");
}

} // namespace
