// Pay items through the three tiers as the program reaches them by key: the
// client modules and server modules of pending and processed items,
// advances, unpaid leave, EA and run information, loaded from their packages,
// over companies made like the program makes them. Runs are seeded rows of
// PT_PROCESS and PT_INFO unless a test computes one.

#include <gtest/gtest.h>

#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.StdRules.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DSPRule.UnpaidLeave.h"
#include "Payroll.Seed.h"

// Texts printed as text when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TDateTime TransDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

class PayrollTransTierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        for (const char* code : { "E001", "E002" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Seed.Employee(e);
        }
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    // A run of the pay month holding the employees; month-end unless said.
    int64_t Run(int year, int month, const QStringList& employees, bool monthEnd = true, int cutOff = 31)
    {
        TDateTime from, to;
        from = TransDay(year, month, 1);
        to = TDateTime::EndOfMonth(year, month).DateOnly();
        const int64_t key = Db->NextValue("PT_PROCESS");
        // EPF option 1, as a computed run that calculated EPF records it.
        Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, IsMonthEnd, Frequency, ContribAttrEx, RowVer) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '----', 1, 1)",
            { key, to, year, month, from, to, cutOff, monthEnd ? 1 : 0 });
        for (const auto& e : employees)
            Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType, RowVer) VALUES (?, ?, ?, '----', 1, 1)",
                { Db->NextValue("PT_INFO"), key, e });
        return key;
    }
    IDataSnapClientPtr Client(const QString& key, const TDBParams& params, IDataSnapBrokerPtr broker = nullptr)
    {
        auto c = TDataSnapClientFactory::New(key);
        if (!c)
            throw EUserError("no client module " + key);
        c->SetBroker(broker ? broker : Broker);
        c->Open(params);
        return c;
    }
    static TDBParams Window(TDateTime from, TDateTime to)
    {
        TDBParams p;
        p.Set("DateFrom", from);
        p.Set("DateTo", to);
        return p;
    }
    static TDBParams OfRun(int64_t run)
    {
        TDBParams p;
        p.Set("PRKey", run);
        return p;
    }
    // The common columns of a new item row.
    static void NewItem(const IMemDataSetPtr& rows, const QString& employee, TDateTime post, Currency amount)
    {
        rows->Append();
        rows->SetValue("TransKey", int64_t(0));
        for (const char* f : { "EntryDate", "TransDate", "PostDate" })
            rows->SetValue(f, post);
        rows->SetValue("Employee", employee);
        for (const char* f : { "Project", "Job", "Task" })
            rows->SetValue(f, "----");
        rows->SetValue("Amount", amount);
    }
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    template <class E = EUserError>
    static QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const E& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// A pending item dated in a month-end run that holds its employee is refused
// on insert and on edit, with the English short month name; another
// employee, a mid-month run or a date outside the run passes; a delete is not
// checked. The refusal leaves nothing written.
TEST_F(PayrollTransTierTest, PendingItemsKeepOutOfClosedMonths)
{
    Run(2024, 3, { "E001" });
    Run(2024, 4, { "E001", "E002" }, false);
    auto c = Client("Payroll.Trans.Overtime.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    const struct {
        const char* employee;
        TDateTime post;
        const char* refusal;
    } cases[] = {
        { "E001", TransDay(2024, 3, 10), "Employee [E001] payroll (Mar 2024) already closed, insert is not allowed" },
        { "E001", TransDay(2024, 3, 31), "Employee [E001] payroll (Mar 2024) already closed, insert is not allowed" },
        { "E002", TransDay(2024, 3, 10), nullptr },
        { "E001", TransDay(2024, 4, 10), nullptr },
        { "E001", TransDay(2024, 2, 29), nullptr },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.post.ToString().toStdString() + k.employee);
        NewItem(rows, k.employee, k.post, 100_cur);
        rows->SetValue("Code", "----");
        rows->Post();
        const QString refusal = Refusal([&] { c->ApplyUpdates(); });
        EXPECT_EQ(refusal, k.refusal ? QString::fromUtf8(k.refusal) : QStringLiteral("(accepted)"));
        if (k.refusal)
            c->CancelUpdates();
    }
    EXPECT_EQ(Rows("SELECT Employee, PostDate, WorkUnit, Rate, PayRate FROM PT_OT ORDER BY TransKey"),
        "E002,2024-03-10,0,0,0;E001,2024-04-10,0,0,0;E001,2024-02-29,0,0,0");

    // Moving E002's row into... E001's closed month is an edit refused; its
    // delete is not checked.
    ASSERT_TRUE(rows->Locate("Employee", { TVariant("E002") }));
    rows->Edit();
    rows->SetValue("Employee", "E001");
    rows->Post();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Employee [E001] payroll (Mar 2024) already closed, edit is not allowed");
    c->CancelUpdates();
    Db->Execute("UPDATE PT_OT SET Employee = 'E001' WHERE Employee = 'E002'");
    c->Refresh();
    rows = c->GetMainDataSet();
    ASSERT_TRUE(rows->Locate("PostDate", { TVariant(TransDay(2024, 3, 10)) }));
    rows->Delete();
    c->ApplyUpdates();
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_OT")->Field(0)->AsInteger(), 2);
}

// The months a run closed are read once an apply: one apply of many days
// of an employee is refused at the first closed one and writes none of
// them, and the next apply of the same client sees a run closed between the
// two.
TEST_F(PayrollTransTierTest, ClosedMonthsAreReadForEveryApply)
{
    Run(2024, 3, { "E001" });
    auto c = Client("Payroll.Trans.Overtime.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    for (const TDateTime post : { TransDay(2024, 2, 29), TransDay(2024, 4, 1), TransDay(2024, 3, 15), TransDay(2024, 4, 2) }) {
        NewItem(rows, "E001", post, 100_cur);
        rows->SetValue("Code", "----");
        rows->Post();
    }
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Employee [E001] payroll (Mar 2024) already closed, insert is not allowed");
    c->CancelUpdates();
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_OT")->Field(0)->AsInteger(), 0);

    NewItem(rows, "E001", TransDay(2024, 4, 1), 100_cur);
    rows->SetValue("Code", "----");
    rows->Post();
    c->ApplyUpdates();
    Run(2024, 4, { "E001" });
    NewItem(rows, "E001", TransDay(2024, 4, 2), 100_cur);
    rows->SetValue("Code", "----");
    rows->Post();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Employee [E001] payroll (Apr 2024) already closed, insert is not allowed");
    c->CancelUpdates();
    EXPECT_EQ(Rows("SELECT Employee, PostDate FROM PT_OT ORDER BY TransKey"), "E001,2024-04-01");
}

// Pending director fees and bonuses keep to the year of their post date:
// a later pay year is refused naming the post date's year; an earlier one
// may be paid, but not into normal PCB.
TEST_F(PayrollTransTierTest, PendingBonusPayYearAndPCB)
{
    auto c = Client("Payroll.Trans.Bonus.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    const struct {
        int payYear;
        bool pcb;
        const char* refusal;
    } cases[] = {
        { 2023, true, "You cannot contribute the year 2023 transaction to PCB Normal." },
        { 2023, false, nullptr },
        { 2025, false, "Pay year cannot greater than 2024" },
        { 2024, true, nullptr },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.payYear);
        NewItem(rows, "E001", TransDay(2024, 5, 10), 1000_cur);
        rows->SetValue("PayYear", k.payYear);
        rows->SetValue("PCB", k.pcb);
        rows->SetValue("Arrear", false);
        rows->SetValue("Wages", 3000_cur);
        rows->SetValue("TaxCategory", "C1");
        rows->SetValue("EE_EPFRate", "11%");
        rows->Post();
        EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), k.refusal ? QString::fromUtf8(k.refusal) : QStringLiteral("(accepted)"));
        if (k.refusal)
            c->CancelUpdates();
    }
    EXPECT_EQ(Rows("SELECT PayYear, Arrear, ContribAttr FROM PT_BO ORDER BY TransKey"), "2023,0,0;2024,0,4");
}

// Pending items need the kind's right on the server, to be read and to be
// written, whatever the client: one that read them for a holder of the right
// sends nothing for a user without it.
TEST_F(PayrollTransTierTest, PendingItemsNeedTheKindsRight)
{
    const auto clerk = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> {}));
    const QString refused = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(ar_Pending_Wages)) });
    EXPECT_EQ(Refusal([&] { Client("Payroll.Trans.Wages.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)), clerk); }), refused);
    const auto holder = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { QString::fromUtf16(ar_Pending_Wages), 255 } }));
    auto allowed = Client("Payroll.Trans.Wages.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)), holder);
    NewItem(allowed->GetMainDataSet(), "E001", TransDay(2024, 5, 10), 1000_cur);
    allowed->GetMainDataSet()->SetValue("Code", "----");
    allowed->GetMainDataSet()->SetValue("AutoPost", true);
    allowed->GetMainDataSet()->Post();
    allowed->SetBroker(clerk);
    EXPECT_EQ(Refusal([&] { allowed->ApplyUpdates(); }), refused);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA"), "0");
    allowed->SetBroker(holder);
    allowed->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Employee, AutoPost, Rate, WorkUnit FROM PT_WA"), "E001,1,0,0");
}

// Codes are checked against their masters: a wages code HR_WA lacks is
// refused; an allowance without a tax code passes the tax-code check; an
// unpaid leave of a type not marked unpaid is refused.
TEST_F(PayrollTransTierTest, CodeChecksOfTheKinds)
{
    const TDBParams window = Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31));
    const struct {
        const char* key;
        const char* code;
        bool accepted;
    } cases[] = {
        { "Payroll.Trans.Wages.Pending.DSC", "NOPE", false },
        { "Payroll.Trans.Wages.Pending.DSC", "----", true },
        { "Payroll.Trans.Allowance.Pending.DSC", "----", true },
        { "Payroll.Trans.UnpaidLeave.Pending.DSC", "AL", false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.key) + k.code);
        auto c = Client(QLatin1String(k.key), window);
        auto rows = c->GetMainDataSet();
        NewItem(rows, "E001", TransDay(2024, 5, 10), 10_cur);
        rows->SetValue("Code", QString::fromLatin1(k.code));
        if (rows->FindField("AutoPost"))
            rows->SetValue("AutoPost", false);
        if (rows->FindField("LeaveDay"))
            rows->SetValue("LeaveDay", TBcd(1));
        if (rows->FindField("TaxCode"))
            rows->SetValue("TaxCode", "");
        rows->Post();
        const QString refusal = Refusal([&] { c->ApplyUpdates(); });
        EXPECT_EQ(refusal == "(accepted)", k.accepted) << refusal.toStdString();
    }
}

// Processed items: the run's acceptable dates guard every write; the
// override counts only for a user who holds its right; the acceptable
// ranges are records of "System.AllowDate.OPF".
TEST_F(PayrollTransTierTest, ProcessedItemsWithinAcceptableDates)
{
    const int64_t run = Run(2008, 3, { "E001" });
    auto ranges = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "System.AllowDate.OPF");
    ranges->Open();
    ranges->Records()->Append();
    ranges->Records()->SetValue("AutoKey", int64_t(0));
    ranges->Records()->SetValue("DateFrom", TransDay(2008, 1, 1));
    ranges->Records()->SetValue("DateTo", TransDay(2008, 2, 29));
    ranges->Records()->Post();
    ranges->Save();
    EXPECT_EQ(Rows("SELECT DateFrom, DateTo, RowVer FROM SY_ALLOWDATE"), "2008-01-01,2008-02-29,1");

    auto c = Client("Payroll.Trans.Wages.DSC", OfRun(run));
    const auto insert = [&](const IDataSnapClientPtr& client) {
        NewItem(client->GetMainDataSet(), "E001", TransDay(2008, 3, 10), 50_cur);
        client->GetMainDataSet()->SetValue("Code", "----");
        client->GetMainDataSet()->SetValue("AutoPost", false);
        client->GetMainDataSet()->SetValue("ContribAttr", 0);
        client->GetMainDataSet()->Post();
        return Refusal<EAllowDate>([&] { client->ApplyUpdates(); });
    };
    EXPECT_EQ(insert(c), "The payroll falls outside acceptable transaction date, insert is not allowed.");
    c->CancelUpdates();

    // The override without its right changes nothing.
    auto clerk = Client("Payroll.Trans.Wages.DSC", OfRun(run),
        TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { QString::fromUtf16(ar_Open_Payroll), 1 } })));
    clerk->SetOptionalParam("OverrideAllowDate", true);
    EXPECT_EQ(insert(clerk), "The payroll falls outside acceptable transaction date, insert is not allowed.");
    clerk->CancelUpdates();
    c->SetOptionalParam("OverrideAllowDate", true);
    EXPECT_EQ(insert(c), "(accepted)");
    // The accepted row is posted to the run, as one of the run's own.
    EXPECT_EQ(Rows("SELECT T.Employee, T.Amount FROM PT_TRANS T JOIN PT_WA W ON W.TransKey = T.TransKey WHERE T.PIType = 'WA' AND T.PRKey = ?", { run }),
        "E001,50");
    auto plain = Client("Payroll.Trans.Wages.DSC", OfRun(run));
    ASSERT_EQ(plain->GetMainDataSet()->RecordCount(), 1);
    plain->GetMainDataSet()->Edit();
    plain->GetMainDataSet()->SetValue("Amount", 60_cur);
    plain->GetMainDataSet()->Post();
    EXPECT_EQ(Refusal<EAllowDate>([&] { plain->ApplyUpdates(); }), "The payroll falls outside acceptable transaction date, edit is not allowed.");
    plain->CancelUpdates();
    plain->GetMainDataSet()->Delete();
    EXPECT_EQ(Refusal<EAllowDate>([&] { plain->ApplyUpdates(); }), "The payroll falls outside acceptable transaction date, delete is not allowed.");

    // Inside a range the write passes without an override.
    ranges->Records()->Edit();
    ranges->Records()->SetValue("DateTo", TransDay(2008, 3, 31));
    ranges->Records()->Post();
    ranges->Save();
    auto inside = Client("Payroll.Trans.Wages.DSC", OfRun(run));
    EXPECT_EQ(insert(inside), "(accepted)");
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_WA")->Field(0)->AsInteger(), 2);
}

// The one-type grid of a run up to 2008 is editable; from 2009 it is read
// only, told to the client and held by the server.
TEST_F(PayrollTransTierTest, OneTypeGridsReadOnlyFrom2009)
{
    for (int year : { 2008, 2009 }) {
        SCOPED_TRACE(year);
        const int64_t run = Run(year, 6, { "E001" });
        auto c = Client("Payroll.Trans.CP38.DSC", OfRun(run));
        bool readOnly = false;
        for (const auto& p : c->Properties())
            readOnly = readOnly || (p.Name == "ReadOnly" && p.Value.AsBoolean());
        EXPECT_EQ(readOnly, year >= 2009);
        NewItem(c->GetMainDataSet(), "E001", TransDay(year, 6, 10), 25_cur);
        c->GetMainDataSet()->Post();
        EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }) == "(accepted)", year < 2009);
    }
}

// An advance of 500.00 gets its partner deduction: -500.00, sign -1, the same
// group, dated at the end of the pay month by the cut-off day of the latest
// run up to that month (31 when none). Until the deduction is processed the
// two change and go together; then neither can.
TEST_F(PayrollTransTierTest, AdvancePaidAndItsPartner)
{
    auto c = Client("Payroll.Trans.AdvancePaid.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    const auto advance = [&](TDateTime post, int sign = 1) {
        NewItem(rows, "E001", post, 500_cur);
        rows->SetValue("Sign", sign);
        rows->Post();
        return Refusal([&] { c->ApplyUpdates(); });
    };
    const QString pair = "SELECT Sign, Amount, PostDate, GroupNo FROM PT_AD ORDER BY TransKey";
    ASSERT_EQ(advance(TransDay(2024, 3, 10)), "(accepted)");
    const QString group = rows->FieldByName("GroupNo")->AsString();
    EXPECT_EQ(Rows(pair), QStringLiteral("1,500,2024-03-10,%1;-1,-500,2024-03-31,%1").arg(group));

    // A run of February with cut-off day 25 is the latest up to March.
    Run(2024, 2, { "E002" }, true, 25);
    rows->Edit();
    rows->SetValue("PostDate", TransDay(2024, 3, 2));
    rows->SetValue("Description", "Moved");
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Sign, PostDate, Description FROM PT_AD ORDER BY TransKey"), "1,2024-03-02,Moved;-1,2024-03-25,Moved");

    const struct {
        TDateTime post;
        int sign;
        const char* refusal;
    } refused[] = {
        { TransDay(2008, 12, 31), 1, "Advance pay not implemented for year 2008" },
        { TransDay(2024, 3, 10), 0, "Sign must be equal to 1" },
        { TransDay(2024, 3, 10), -1, "Sign must be equal to 1" },
    };
    for (const auto& k : refused) {
        EXPECT_EQ(advance(k.post, k.sign), QString::fromUtf8(k.refusal));
        c->CancelUpdates();
    }

    // Processed: the deduction has a PT_TRANS row of type AD.
    const QString deduct = Rows("SELECT TransKey FROM PT_AD WHERE Sign = -1");
    Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) "
                "VALUES (900, 1, ?, 'AD', 'E001', '----', '----', '----', -500)",
        { deduct.toLongLong() });
    rows->Edit();
    rows->SetValue("Amount", 400_cur);
    rows->Post();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Advance deduct already processed, edit is not allowed");
    c->CancelUpdates();
    rows->Delete();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Advance deduct already processed, delete is not allowed");
    c->CancelUpdates();
    Db->Execute("DELETE FROM PT_TRANS WHERE AutoKey = 900");
    c->Refresh();
    c->GetMainDataSet()->Delete();
    c->ApplyUpdates();
    EXPECT_EQ(Rows(pair), "");
}

// No advance into a month whose month-end run holds the employee.
TEST_F(PayrollTransTierTest, AdvanceIntoAClosedRunIsRefused)
{
    const int64_t run = Run(2024, 3, { "E001" });
    auto c = Client("Payroll.Trans.AdvancePaid.DSC", OfRun(run));
    NewItem(c->GetMainDataSet(), "E001", TransDay(2024, 3, 10), 500_cur);
    c->GetMainDataSet()->SetValue("Sign", 1);
    c->GetMainDataSet()->Post();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Employee [E001] payroll (Mar 2024) already closed, insert advance pay is not allowed");
    const int64_t old = Run(2008, 3, { "E002" }, false);
    auto c2008 = Client("Payroll.Trans.AdvancePaid.DSC", OfRun(old));
    NewItem(c2008->GetMainDataSet(), "E002", TransDay(2009, 1, 10), 500_cur);
    c2008->GetMainDataSet()->SetValue("Sign", 1);
    c2008->GetMainDataSet()->Post();
    EXPECT_EQ(Refusal([&] { c2008->ApplyUpdates(); }), "Advance pay not implemented for year 2008");
}

// Advance deductions: never inserted here; a pending one may only have its
// post date moved, and shows its amount as positive.
TEST_F(PayrollTransTierTest, AdvanceDeductionsOnlyMoveTheirPostDate)
{
    auto paid = Client("Payroll.Trans.AdvancePaid.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    NewItem(paid->GetMainDataSet(), "E001", TransDay(2024, 3, 10), 500_cur);
    paid->GetMainDataSet()->SetValue("Sign", 1);
    paid->GetMainDataSet()->Post();
    paid->ApplyUpdates();
    auto c = Client("Payroll.Trans.AdvanceDeduct.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("Amount")->AsCurrency(), 500_cur);
    rows->Edit();
    rows->SetValue("PostDate", TransDay(2024, 4, 30));
    rows->Post();
    c->ApplyUpdates();
    rows->Edit();
    rows->SetValue("Description", "changed");
    rows->Post();
    EXPECT_EQ(Refusal([&] { c->ApplyUpdates(); }), "Description is read-only");
    c->CancelUpdates();
    NewItem(rows, "E001", TransDay(2024, 3, 10), 1_cur);
    rows->Post();
    EXPECT_NE(Refusal([&] { c->ApplyUpdates(); }), "(accepted)");
    EXPECT_EQ(Rows("SELECT Sign, Amount, PostDate FROM PT_AD ORDER BY TransKey"), "1,500,2024-03-10;-1,-500,2024-04-30");
}

// Unpaid leave entered in payroll is mirrored in LV_APP: the new row's leave
// document comes back to the client, an edit of a column the mirror does not
// hold writes nothing there, a delete marks the application.
TEST_F(PayrollTransTierTest, UnpaidLeaveMirror)
{
    auto c = Client("Payroll.Trans.UnpaidLeave.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    const auto add = [&](const char* days, const char* type = "UL") {
        NewItem(rows, "E001", TransDay(2024, 5, 6), 100_cur);
        rows->SetValue("Code", QString::fromLatin1(type));
        // The grid shows leave days as a time.
        rows->SetValue("LeaveDay", TBcd::Parse(QString::fromLatin1(days)));
        rows->SetValue("TimeInMinute", TBcd::Parse(u"240"));
        rows->SetValue("Description", "Away");
        rows->Post();
        return Refusal([&] { c->ApplyUpdates(); });
    };
    EXPECT_EQ(add("0"), "Leave day = 0 is not allowed");
    c->CancelUpdates();
    Db->Execute("UPDATE HR_EMP SET LeaveGroup = 'G2' WHERE Code = 'E001'");
    Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (99, 'G2', 'Other', 0, 1, 0)");
    EXPECT_EQ(add("0.5"), "Code [UL] not found in employee [E001] leave group");
    c->CancelUpdates();
    Db->Execute("UPDATE HR_EMP SET LeaveGroup = '----' WHERE Code = 'E001'");

    const int64_t next = Db->Open("SELECT GEN_ID(LV_APP, 0) FROM RDB$DATABASE")->Field(0)->AsInt64() + 1;
    ASSERT_EQ(add("0.5"), "(accepted)");
    EXPECT_EQ(rows->FieldByName("LeaveDocKey")->AsInt64(), next);
    const QString app = "SELECT DocKey, Code, LeaveDate, LeaveType, LeaveDay, TimeInMinute, Description FROM LV_APP";
    EXPECT_EQ(Rows(app), QStringLiteral("%1,E001,2024-05-06,UL,0.5,240,Away").arg(next));
    EXPECT_EQ(Rows("SELECT LeaveDocKey FROM PT_UL"), QString::number(next));

    rows->Edit();
    rows->SetValue("Amount", 120_cur);
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows(app), QStringLiteral("%1,E001,2024-05-06,UL,0.5,240,Away").arg(next));
    rows->Edit();
    rows->SetValue("Description", "Family");
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Description FROM LV_APP"), "Family");

    Db->Execute("UPDATE LV_APP SET Cloud_AutoKey = 77");
    rows->Delete();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Code, LeaveType, LeaveDay, TimeInMinute, Cloud_AutoKey FROM LV_APP"),
        QString(kPayrollDeletedMarker) + "," + kPayrollDeletedMarker + ",0,0,");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_UL"), "0");

    // The leave module's own postings bring their application: no mirror.
    auto internal = Client("Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC", TDBParams());
    NewItem(internal->GetMainDataSet(), "E002", TransDay(2024, 5, 7), 100_cur);
    internal->GetMainDataSet()->SetValue("Code", "UL");
    internal->GetMainDataSet()->SetValue("LeaveDay", TBcd(1));
    internal->GetMainDataSet()->SetValue("LeaveDocKey", int64_t(4242));
    internal->GetMainDataSet()->Post();
    internal->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_APP"), "1");
    EXPECT_EQ(Rows("SELECT Employee, LeaveDocKey FROM PT_UL"), "E002,4242");
}

// An EA row takes its employee from the Base64 parameter and keeps the form
// of its year's layout as a catalogue: a cleared text or date drops its
// entry; an entry naming no field of the layout is ignored on read.
TEST_F(PayrollTransTierTest, EARecordOfItsYearsLayout)
{
    TDBParams params;
    params.Set("Employee", "E001");
    params.Set("EAYear", 2019);
    auto c = Client("Payroll.EA.DSC", params);
    auto rows = c->GetMainDataSet();
    const TFieldDefs layout2016 = TDSPRule_EAInfo::LayoutFields(2016);
    for (const auto& def : layout2016)
        EXPECT_TRUE(rows->FindField(def.Name)) << def.Name.toStdString();
    bool encoded = false;
    for (const auto& p : c->Properties())
        encoded = encoded || (p.Name == "Employee" && p.Value.AsString() == "RTAwMQ==");
    EXPECT_TRUE(encoded);

    QString text, decimal, date;
    for (const auto& def : layout2016) {
        if (def.DataType == TFieldType::String && text.isEmpty())
            text = def.Name;
        if (def.DataType == TFieldType::Decimal && decimal.isEmpty())
            decimal = def.Name;
        if (def.DataType == TFieldType::Date && date.isEmpty())
            date = def.Name;
    }
    ASSERT_FALSE(text.isEmpty() || decimal.isEmpty() || date.isEmpty());
    rows->Append();
    rows->SetValue("TransKey", int64_t(0));
    rows->SetValue("Employee", "SOMEONE ELSE");
    rows->SetValue(text, "Clerk");
    rows->SetValue(decimal, TBcd::Parse(u"1250.5"));
    rows->SetValue(date, TransDay(2019, 12, 31));
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Employee, EAYear FROM PT_EA"), "E001,2019");
    auto stored = TPayrollCatalogXML::Load(Db->Open("SELECT EAInfo FROM PT_EA")->Field(0)->AsVariant().AsBytes());
    EXPECT_EQ(stored.Year, 2016);
    ASSERT_EQ(stored.Entries.size(), 3u);

    rows->Edit();
    rows->SetValue(text, "");
    rows->SetValue(date, TVariant());
    rows->Post();
    c->ApplyUpdates();
    stored = TPayrollCatalogXML::Load(Db->Open("SELECT EAInfo FROM PT_EA")->Field(0)->AsVariant().AsBytes());
    ASSERT_EQ(stored.Entries.size(), 1u);
    EXPECT_EQ(stored.Entries[0], (std::pair<QString, QString> { decimal, "1250.5" }));

    stored.Entries.emplace_back("NO_SUCH_BOX", "1");
    stored.Entries.emplace_back(date, "not a date");
    Db->Execute("UPDATE PT_EA SET EAInfo = ?", { TVariant(stored.Save()) });
    c->Refresh();
    EXPECT_EQ(c->GetMainDataSet()->FieldByName(decimal)->AsString(), "1250.5");
    EXPECT_TRUE(c->GetMainDataSet()->FieldByName(date)->IsNull());

    // A 2007 row shows the 2005 layout; an employee nobody has is refused.
    params.Set("EAYear", 2007);
    params.Set("Employee", "NOBODY");
    auto old = Client("Payroll.EA.DSC", params);
    for (const auto& def : TDSPRule_EAInfo::LayoutFields(2005))
        EXPECT_TRUE(old->GetMainDataSet()->FindField(def.Name)) << def.Name.toStdString();
    old->GetMainDataSet()->Append();
    old->GetMainDataSet()->SetValue("TransKey", int64_t(0));
    old->GetMainDataSet()->Post();
    EXPECT_NE(Refusal([&] { old->ApplyUpdates(); }), "(accepted)");
}

// Run information: a row version the client sends is not written; the
// server counts on from the stored one.
// An EC row is kept as the EA one, in its own table and column and by the
// EC layout of its year: a zero amount keeps its entry, a cleared text
// drops it, and a row with nothing left keeps an empty catalogue.
TEST_F(PayrollTransTierTest, ECRecordOfItsYearsLayout)
{
    TDBParams params;
    params.Set("Employee", "E001");
    params.Set("ECYear", 2008);
    auto c = Client("Payroll.EC.DSC", params);
    auto rows = c->GetMainDataSet();
    for (const auto& def : TPayrollFormCatalog::EC.LayoutFields(2008))
        EXPECT_TRUE(rows->FindField(def.Name)) << def.Name.toStdString();
    const auto entries = [&] {
        QStringList names;
        for (const auto& [name, value] : TPayrollCatalogXML::Load(Db->Open("SELECT ECInfo FROM PT_EC")->Field(0)->AsVariant().AsBytes()).Entries)
            names << name;
        return names.join(u',');
    };
    rows->Append();
    rows->SetValue("TransKey", int64_t(0));
    rows->SetValue("A_1", "Clerk");
    rows->SetValue("B_1_a", TBcd::Parse(u"9999"));
    rows->SetValue("E_1_1", 2); // a numbered row of the 2009 layout
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Employee, ECYear FROM PT_EC"), "E001,2008");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_EA"), "0");
    EXPECT_EQ(TPayrollCatalogXML::Load(Db->Open("SELECT ECInfo FROM PT_EC")->Field(0)->AsVariant().AsBytes()).Year, 2009);
    EXPECT_EQ(entries(), "A_1,B_1_a,E_1_1");
    c->Refresh();
    EXPECT_EQ(c->GetMainDataSet()->FieldByName("E_1_1")->AsInteger(), 2);

    rows = c->GetMainDataSet();
    rows->Edit();
    rows->SetValue("E_1_1", TVariant());
    rows->SetValue("A_1", "");
    rows->SetValue("B_1_a", TBcd::Parse(u"0"));
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(entries(), "B_1_a");

    rows->Edit();
    rows->SetValue("B_1_a", TVariant());
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(entries(), "");
}

TEST_F(PayrollTransTierTest, InfoRowVersionIsTheServers)
{
    const int64_t run = Run(2024, 3, { "E001" });
    TDBParams params;
    auto c = Client("Payroll.Info.DSC", params);
    auto rows = c->GetMainDataSet();
    ASSERT_TRUE(rows->Locate("PRKey", { TVariant(run) }));
    rows->Edit();
    rows->SetValue("RowVer", 99);
    rows->SetValue("Finalize", true);
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT RowVer, StateSet FROM PT_INFO"), "2,128");
}

// Compensation rows show EPF, SOCSO, HRDF, PA and EIS and keep them as bits
// 1, 2, 16, 64 and 128; there is no PCB or EA switch.
TEST_F(PayrollTransTierTest, CompensationSwitches)
{
    auto c = Client("Payroll.Trans.Compensation.Pending.DSC", Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31)));
    auto rows = c->GetMainDataSet();
    EXPECT_FALSE(rows->FindField("PCB"));
    EXPECT_FALSE(rows->FindField("EA"));
    const struct {
        const char* field;
        int bit;
    } bits[] = { { "EPF", 1 }, { "SOCSO", 2 }, { "HRDF", 16 }, { "PA", 64 }, { "EIS", 128 } };
    for (const auto& b : bits) {
        NewItem(rows, "E001", TransDay(2024, 5, 10), 10_cur);
        for (const auto& other : bits)
            rows->SetValue(QString::fromLatin1(other.field), &other == &b);
        rows->Post();
        c->ApplyUpdates();
        EXPECT_EQ(Rows("SELECT ContribAttr FROM PT_CP WHERE TransKey = ?", { rows->FieldByName("TransKey")->AsVariant() }), QString::number(b.bit));
    }
}

// The client modules format the fields of their kind: the pending overtime
// module its computed pay rate, the leave modules their days, and every
// pay-item module its amount as money.
TEST_F(PayrollTransTierTest, ClientModulesFormatTheirKindsFields)
{
    const TDBParams window = Window(TransDay(2024, 1, 1), TransDay(2024, 12, 31));
    const int64_t run = Run(2024, 3, { "E001" });
    const struct {
        const char* key;
        bool pending;
        const char* field;
        const char* metadata;
    } cases[] = {
        { "Payroll.Trans.Overtime.Pending.DSC", true, "Calc_PayRate", "RateDisplayFormat" },
        { "Payroll.Trans.Overtime.DSC", false, "Calc_PayRate", "" },
        { "Payroll.Trans.Overtime.DSC", false, "PayRate", "RateDisplayFormat" },
        { "Payroll.Trans.UnpaidLeave.Pending.DSC", true, "LeaveDay", "DayDisplayFormat" },
        // The internal module gives no pairs of its own: its days keep the
        // table's decimal format, their time beside them none.
        { "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC", true, "LeaveDay", "RateDisplayFormat" },
        { "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC", true, "LeaveDayAsTime", "" },
        { "Payroll.Trans.PaidLeave.DSC", false, "LeaveDay", "DayDisplayFormat" },
        { "Payroll.Trans.Wages.DSC", false, "WorkUnit", "WorkUnitDisplayFormat" },
        { "Payroll.Trans.Claim.Pending.DSC", true, "Amount", "PayrollValueDisplayFormat" },
        { "Payroll.Trans.Bonus.Pending.DSC", true, "Wages", "PayrollValueDisplayFormat" },
        { "Payroll.Trans.Loan.DSC", false, "Amount", "PayrollValueDisplayFormat" },
        { "Payroll.Info.DSC", false, "AutoKey", "" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.key) + "." + k.field);
        auto c = Client(QLatin1String(k.key), k.pending ? window : OfRun(run));
        ASSERT_TRUE(c->GetMainDataSet()->FindField(QLatin1String(k.field)));
        EXPECT_EQ(c->GetMainDataSet()->FieldMetadata(QLatin1String(k.field)), QLatin1String(k.metadata));
    }
}

// The bindings: each names its business object and client module; a pay
// sheet of 2019 or 2022 goes through the 2016 client module with its own
// business object, and carries the details of its layout year.
TEST_F(PayrollTransTierTest, BindingsOfTransactionsAndPaySheets)
{
    const struct {
        const char* key;
        const char* bo;
        const char* dsc;
        size_t details;
    } cases[] = {
        { "Payroll.PaySheet.2008.OPF", "Payroll.PaySheet.2008.BO", "Payroll.PaySheet.2008.DSC", 25 },
        { "Payroll.PaySheet.2009.OPF", "Payroll.PaySheet.2009.BO", "Payroll.PaySheet.2009.DSC", 37 },
        { "Payroll.PaySheet.2012.OPF", "Payroll.PaySheet.2012.BO", "Payroll.PaySheet.2012.DSC", 37 },
        { "Payroll.PaySheet.2016.OPF", "Payroll.PaySheet.2016.BO", "Payroll.PaySheet.2016.DSC", 38 },
        { "Payroll.PaySheet.2019.OPF", "Payroll.PaySheet.2019.BO", "Payroll.PaySheet.2016.DSC", 38 },
        { "Payroll.PaySheet.2022.OPF", "Payroll.PaySheet.2022.BO", "Payroll.PaySheet.2016.DSC", 38 },
        { "Payroll.Process.OPF", "Payroll.Process.BO", "Payroll.Process.Default.DSC", 0 },
        { "Payroll.LastProcess.OPF", "Payroll.Process.BO", "Payroll.LastProcess.DSC", 0 },
        { "Payroll.Trans.Wages.OPF", "Payroll.Trans.Wages.BO", "Payroll.Trans.Wages.DSC", 0 },
        { "Payroll.Trans.Wages.Pending.OPF", "Payroll.Trans.Wages.BO", "Payroll.Trans.Wages.Pending.DSC", 0 },
        { "Payroll.Trans.Allowance.OPF", "Payroll.Trans.Allowance.Open.BO", "Payroll.Trans.Allowance.DSC", 0 },
        { "Payroll.Trans.Allowance.Pending.OPF", "Payroll.Trans.Allowance.Pending.BO", "Payroll.Trans.Allowance.Pending.DSC", 0 },
        { "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.OPF", "Payroll.Trans.UnpaidLeave.SingleRecord.Internal.BO",
            "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC", 0 },
        { "Payroll.Delete.OPF", "Payroll.Delete.Payroll.BO", "Payroll.Delete.DSC", 0 },
        { "Payroll.Trans.Opening.OPF", "Payroll.Trans.Opening.BO", "Payroll.Trans.Opening.DSC", 0 },
        { "System.AllowDate.OPF", "System.AllowDate.BO", "System.AllowDate.DSC", 0 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, QLatin1String(k.key));
        ASSERT_TRUE(pf);
        EXPECT_EQ(pf->BOKey(), QLatin1String(k.bo));
        EXPECT_EQ(pf->DSCKey(), QLatin1String(k.dsc));
        EXPECT_EQ(pf->Details().size(), k.details);
    }
    auto y2008 = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "Payroll.PaySheet.2008.OPF");
    EXPECT_EQ(y2008->DetailBOKey("D_Director"), "Payroll.PaySheet.Director.2008.BO");
    EXPECT_TRUE(y2008->DetailBOKey("D_AdvancePaid").isEmpty());
    auto y2022 = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "Payroll.PaySheet.2022.OPF");
    EXPECT_EQ(y2022->DetailBOKey("D_ToDate_AutoTrans_TaxDeduction"), "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO");
    EXPECT_EQ(y2022->Details().front().first, "D_Wages");
    EXPECT_EQ(y2022->Details().back().first, "D_ToDate_Remuneration");

    // Every key the program names is served by its package.
    for (const auto& key : PayrollTransClientModuleNames())
        EXPECT_TRUE(TDataSnapClientFactory::New(key)) << key.toStdString();
    for (const auto& key : PayrollTransBindingNames())
        EXPECT_TRUE(TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, key)) << key.toStdString();
}

} // namespace
