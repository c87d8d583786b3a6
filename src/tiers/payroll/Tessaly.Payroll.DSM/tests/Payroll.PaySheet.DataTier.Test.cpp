// Pay sheets through the client and server modules of each layout year,
// loaded from their packages by key, over a seeded run of March 2024: E001
// has one PT_TRANS row of every summary type (two EW rows), E002 the same
// rows, which no edit of E001's sheet may touch.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <future>
#include <latch>
#include <thread>

#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Finalize.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Seed.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The summary rows of a run, type and amount as PT_TRANS stores them.
const std::pair<const char*, const char*> kSummaryRows[] = {
    { "GP", "4000" }, { "GD", "-300" }, { "NP", "3700" }, { "GN", "3700" }, { "AJ", "0" }, { "WF", "3000" }, { "AF", "0" }, { "BF", "600" },
    { "DF", "700" }, { "WS", "3000" }, { "WP", "3000" }, { "AP", "0" }, { "WI", "3000" }, { "EW", "-300" }, { "EW", "-30" }, { "EA", "-20" },
    { "EB", "-50" }, { "ED", "-10" }, { "PA", "-12" }, { "ZA", "-5" }, { "TX", "-6" }, { "XC", "-7" }, { "RC", "88" }, { "IE", "-9.9" },
    { "IR", "-9.95" },
};

struct TPosting {
    int64_t AutoKey;
    QString Amount;
};

class PaySheetTier : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        for (const char* code : { "E001", "E002" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        Run = Db->NextValue("PT_PROCESS");
        Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, IsMonthEnd, Frequency, RowVer) "
                    "VALUES (?, ?, 2024, 3, ?, ?, 31, 1, '----', 1)",
            { Run, TDateTime::EncodeDate(2024, 3, 31), TDateTime::EncodeDate(2024, 3, 1), TDateTime::EncodeDate(2024, 3, 31) });
        for (const char* e : { "E001", "E002" }) {
            Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType, RowVer) VALUES (?, ?, ?, '----', 1, 1)",
                { Db->NextValue("PT_INFO"), Run, QString::fromLatin1(e) });
            for (const auto& [type, amount] : kSummaryRows)
                Trans(++NextTransKey, type, e, amount);
        }
    }
    void Trans(int64_t transKey, const char* type, const char* employee, const char* amount)
    {
        Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                    "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, 0)",
            { Db->NextValue("PT_TRANS"), Run, transKey, QString::fromLatin1(type), QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)) });
    }
    IDataSnapClientPtr Sheet(const char* key, const char* employee = "E001", IDataSnapBrokerPtr broker = nullptr)
    {
        auto c = TDataSnapClientFactory::New(QString::fromLatin1(key));
        if (!c)
            throw EUserError(QStringLiteral("no client module %1").arg(QString::fromLatin1(key)));
        c->SetBroker(broker ? broker : Broker);
        c->Open(TDBParams().Set("PRKey", Run).Set("Code", QString::fromLatin1(employee)).Set("UserName", "ADMIN"));
        return c;
    }
    // E001's postings of the run by type: AutoKey and amount of each row.
    std::multimap<QString, TPosting> Postings(const char* employee = "E001")
    {
        std::multimap<QString, TPosting> out;
        for (auto r = Db->Open("SELECT PIType, AutoKey, Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? ORDER BY PIType, Amount",
                 { Run, QString::fromLatin1(employee) });
             !r->Eof(); r->Next())
            out.emplace(r->Field(0)->AsString(), TPosting { r->Field(1)->AsInt64(), r->Field(2)->AsCurrency().ToString() });
        return out;
    }
    static QString Amounts(const std::multimap<QString, TPosting>& p, const char* type)
    {
        QStringList out;
        auto [from, to] = p.equal_range(QString::fromLatin1(type));
        for (auto it = from; it != to; ++it)
            out << it->second.Amount;
        return out.join(u',');
    }
    static bool SameRows(const std::multimap<QString, TPosting>& a, const std::multimap<QString, TPosting>& b, const char* type)
    {
        QList<int64_t> ka, kb;
        for (auto [f, t] = a.equal_range(QString::fromLatin1(type)); f != t; ++f)
            ka << f->second.AutoKey;
        for (auto [f, t] = b.equal_range(QString::fromLatin1(type)); f != t; ++f)
            kb << f->second.AutoKey;
        return ka == kb;
    }
    static void EditMain(const IDataSnapClientPtr& c, std::initializer_list<std::pair<const char*, Currency>> values)
    {
        auto main = c->GetMainDataSet();
        main->Edit();
        for (const auto& [field, value] : values)
            main->SetValue(QString::fromLatin1(field), value);
        main->Post();
        c->ApplyUpdates();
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
    int64_t Run = 0;
    int64_t NextTransKey = 5000;
};

// A main-row edit that changes only WF: the gross, net and adjustment
// postings are replaced (GD negated), every remuneration base of the layout
// is posted again, the zakat of 2009 on too; the contribution, exempt and
// compensation rows the edit does not carry keep their rows. 2012 and 2016
// write what 2009 writes.
TEST_F(PaySheetTier, MainRowEditRepostsTheBases)
{
    const struct {
        const char* key;
        QStringList reposted;
        QStringList kept;
    } cases[] = {
        { "Payroll.PaySheet.2009.DSC", { "GP", "GD", "NP", "GN", "AJ", "WF", "AF", "WS", "WP", "AP", "WI", "ZA" },
            { "EW", "EA", "PA", "TX", "XC", "RC", "IE", "IR", "EB", "ED" } },
        { "Payroll.PaySheet.2012.DSC", { "GP", "GD", "NP", "GN", "AJ", "WF", "AF", "WS", "WP", "AP", "WI", "ZA" },
            { "EW", "EA", "PA", "TX", "XC", "RC", "IE", "IR", "EB", "ED" } },
        { "Payroll.PaySheet.2016.DSC", { "GP", "GD", "NP", "GN", "AJ", "WF", "AF", "WS", "WP", "AP", "WI", "ZA" },
            { "EW", "EA", "PA", "TX", "XC", "RC", "IE", "IR", "EB", "ED" } },
        // 2008 has no AF and AP: they go with the bases and are not posted.
        { "Payroll.PaySheet.2008.DSC", { "GP", "GD", "NP", "GN", "AJ", "WF", "BF", "DF", "WS", "WP", "WI" },
            { "EW", "EA", "EB", "ED", "IE", "IR", "ZA", "TX", "XC", "RC", "PA" } },
    };
    for (const auto& c : cases) {
        const auto before = Postings();
        const auto other = Postings("E002");
        auto sheet = Sheet(c.key);
        EditMain(sheet, { { "WF", 3100_cur } });
        const auto after = Postings();
        for (const auto& t : c.reposted)
            EXPECT_FALSE(SameRows(before, after, t.toLatin1().constData())) << c.key << " " << t.toStdString();
        for (const auto& t : c.kept) {
            EXPECT_TRUE(SameRows(before, after, t.toLatin1().constData())) << c.key << " " << t.toStdString();
            EXPECT_EQ(Amounts(before, t.toLatin1().constData()), Amounts(after, t.toLatin1().constData())) << c.key << " " << t.toStdString();
        }
        EXPECT_EQ(Amounts(after, "WF"), "3100") << c.key;
        EXPECT_EQ(Amounts(after, "GD"), "-300") << c.key; // shown 300, posted negated
        EXPECT_EQ(Amounts(after, "GP"), "4000") << c.key;
        EXPECT_EQ(Amounts(after, "WS"), "3000") << c.key;
        EXPECT_EQ(Amounts(after, "AF"), QString::fromLatin1(QByteArray(c.key).contains("2008") ? "" : "0")) << c.key;
        for (const auto& [type, amount] : kSummaryRows)
            EXPECT_TRUE(SameRows(other, Postings("E002"), type)) << c.key << " E002 " << type;
        // Back for the next layout.
        EditMain(sheet, { { "WF", 3000_cur } });
    }
}

// Columns the edit carries are posted again with the sign of their item
// (EW 0 deletes both EW rows and posts one 0 row; RC +1, TX and XC -1);
// the zakat is posted from the row whatever the edit carries.
TEST_F(PaySheetTier, CarriedColumnsWithTheirSigns)
{
    auto sheet = Sheet("Payroll.PaySheet.2009.DSC");
    EXPECT_EQ(sheet->GetMainDataSet()->FieldByName("EW")->AsCurrency(), 330_cur);
    EditMain(sheet, { { "EW", Currency() }, { "RC", 90_cur }, { "TX", 8_cur }, { "XC", 9_cur }, { "IE", 10_cur }, { "PA", 13_cur } });
    const auto p = Postings();
    const struct {
        const char* type;
        const char* amounts;
    } cases[] = {
        { "EW", "0" }, { "RC", "90" }, { "TX", "-8" }, { "XC", "-9" }, { "IE", "-10" }, { "PA", "-13" }, { "ZA", "-5" }, { "IR", "-9.95" }, { "EA", "-20" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Amounts(p, c.type), QString::fromLatin1(c.amounts)) << c.type;

    // The 2008 layout carries EB and ED and no zakat.
    auto y2008 = Sheet("Payroll.PaySheet.2008.DSC");
    EditMain(y2008, { { "EB", 70_cur }, { "ED", Currency() } });
    const auto q = Postings();
    EXPECT_EQ(Amounts(q, "EB"), "-70");
    EXPECT_EQ(Amounts(q, "ED"), "0");
    EXPECT_TRUE(SameRows(p, q, "ZA"));
}

// Reading a sheet: the recalculation flags read false, the run's pay year
// and the user go back with every delta.
TEST_F(PaySheetTier, ReadingHandsOutThePayYear)
{
    for (const char* key : { "Payroll.PaySheet.2008.DSC", "Payroll.PaySheet.2009.DSC", "Payroll.PaySheet.2016.DSC" }) {
        auto sheet = Sheet(key);
        const auto main = sheet->GetMainDataSet();
        ASSERT_EQ(main->RecordCount(), 1) << key;
        EXPECT_FALSE(main->FieldByName("Dirty")->AsBoolean()) << key;
        EXPECT_FALSE(main->FieldByName("TaxDirty")->AsBoolean()) << key;
        std::map<QString, QString> properties;
        for (const auto& p : sheet->Properties())
            properties[p.Name] = p.Value.AsString();
        EXPECT_EQ(properties["PayYear"], "2024") << key;
        EXPECT_EQ(properties["UserName"], QString::fromLatin1(QByteArray("ADMIN").toBase64())) << key;
        EXPECT_EQ(sheet->GetDataSet("D_PT_Info")->RecordCount(), 1) << key;
    }
}

// A director fee's PCB in the 2008 layout: none for 0, one row of -120.00
// once set, kept when only the amount changes, gone with the row. A 2009
// bonus with EPF 50 and no PCB posts one EB row of -50.00 and no PB.
TEST_F(PaySheetTier, PaymentContributionsFollowTheRow)
{
    const auto newPayment = [&](const IDataSnapClientPtr& c, const char* detail, Currency epf, Currency pcb) {
        auto rows = c->GetDataSet(QString::fromLatin1(detail));
        rows->Append();
        rows->SetValue("TransKey", int64_t(0));
        rows->SetValue("PRKey", Run);
        for (const char* f : { "EntryDate", "TransDate", "PostDate" })
            rows->SetValue(f, TDateTime::EncodeDate(2024, 3, 31));
        rows->SetValue("Employee", "E001");
        for (const char* f : { "Project", "Job", "Task" })
            rows->SetValue(f, "----");
        rows->SetValue("PayYear", 2024);
        rows->SetValue("ContribAttr", 0);
        rows->SetValue("Amount", 1000_cur);
        if (rows->FindField("EPFAmount"))
            rows->SetValue("EPFAmount", epf);
        rows->SetValue("PCBAmount", pcb);
        rows->Post();
        c->ApplyUpdates();
        return rows->FieldByName("TransKey")->AsInt64();
    };
    // A payment's rows: keys are drawn per type, so the payment's kind
    // tells them from the summary rows of the same number.
    const auto ofKey = [&](int64_t key, bool director) {
        QStringList out;
        for (auto r = Db->Open(director ? "SELECT PIType, Amount FROM PT_TRANS WHERE TransKey = ? AND PIType IN ('DT', 'ED', 'PD') ORDER BY PIType"
                                        : "SELECT PIType, Amount FROM PT_TRANS WHERE TransKey = ? AND PIType IN ('BO', 'EB', 'PB') ORDER BY PIType",
                 { key });
             !r->Eof(); r->Next())
            out << r->Field(0)->AsString() + ":" + r->Field(1)->AsCurrency().ToString();
        return out.join(u',');
    };

    auto y2008 = Sheet("Payroll.PaySheet.2008.DSC");
    const int64_t fee = newPayment(y2008, "D_Director", Currency(), Currency());
    ASSERT_GT(fee, 0);
    EXPECT_EQ(ofKey(fee, true), "DT:1000");
    auto fees = y2008->GetDataSet("D_Director");
    ASSERT_TRUE(fees->Locate("TransKey", { TVariant(fee) }));
    fees->Edit();
    fees->SetValue("PCBAmount", 120_cur);
    fees->Post();
    y2008->ApplyUpdates();
    EXPECT_EQ(ofKey(fee, true), "DT:1000,PD:-120");
    y2008 = Sheet("Payroll.PaySheet.2008.DSC"); // read again: the PCB comes from its row
    fees = y2008->GetDataSet("D_Director");
    ASSERT_TRUE(fees->Locate("TransKey", { TVariant(fee) }));
    EXPECT_EQ(fees->FieldByName("PCBAmount")->AsCurrency(), 120_cur);
    fees->Edit();
    fees->SetValue("Amount", 1500_cur);
    fees->Post();
    y2008->ApplyUpdates();
    EXPECT_EQ(ofKey(fee, true), "DT:1500,PD:-120");

    const int64_t bonus = newPayment(y2008, "D_Bonus", Currency(), 30_cur);
    EXPECT_EQ(ofKey(bonus, false), "BO:1000,PB:-30");
    auto bonuses = y2008->GetDataSet("D_Bonus");
    ASSERT_TRUE(bonuses->Locate("TransKey", { TVariant(bonus) }));
    bonuses->SetValue("PCBAmount", Currency()); // what it holds does not matter
    bonuses->Delete();
    y2008->ApplyUpdates();
    EXPECT_EQ(ofKey(bonus, false), "");
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_BO WHERE TransKey = ?", { bonus })->Field(0)->AsInteger(), 0);

    auto y2009 = Sheet("Payroll.PaySheet.2009.DSC");
    const int64_t b2009 = newPayment(y2009, "D_Bonus", 50_cur, Currency());
    EXPECT_EQ(ofKey(b2009, false), "BO:1000,EB:-50");
    y2009 = Sheet("Payroll.PaySheet.2009.DSC");
    bonuses = y2009->GetDataSet("D_Bonus");
    ASSERT_TRUE(bonuses->Locate("TransKey", { TVariant(b2009) }));
    EXPECT_EQ(bonuses->FieldByName("EPFAmount")->AsCurrency(), 50_cur);
    EXPECT_EQ(bonuses->FieldByName("PCBAmount")->AsCurrency(), Currency());
}

// 2016 shows a payment's EPF and PCB as two-decimal fields and never writes
// them: changing PCBAmount leaves the PD and ED rows as they are.
TEST_F(PaySheetTier, Y2016PaymentContributionsAreShownOnly)
{
    const int64_t fee = 9001;
    const TDateTime d = TDateTime::EncodeDate(2024, 3, 31);
    Db->Execute("INSERT INTO PT_DT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, PayYear, Amount, ContribAttr, RowVer) "
                "VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', 2024, 1000, 0, 1)",
        { fee, d, d, d });
    Trans(fee, "DT", "E001", "1000");
    Trans(fee, "PD", "E001", "-120");
    Trans(fee, "ED", "E001", "-11");
    const auto before = Postings();
    auto sheet = Sheet("Payroll.PaySheet.2016.DSC");
    auto fees = sheet->GetDataSet("D_Director");
    ASSERT_TRUE(fees->Locate("TransKey", { TVariant(fee) }));
    for (const char* f : { "EPFAmount", "PCBAmount" }) {
        const auto def = fees->FieldByName(QString::fromLatin1(f));
        EXPECT_EQ(def->DataType(), TFieldType::Decimal) << f;
    }
    fees->Edit();
    fees->SetValue("PCBAmount", 99_cur);
    fees->Post();
    sheet->ApplyUpdates();
    const auto after = Postings();
    EXPECT_TRUE(SameRows(before, after, "PD"));
    EXPECT_TRUE(SameRows(before, after, "ED"));
    EXPECT_EQ(Amounts(after, "PD"), "-120");
}

// The client modules: their details by layout, the same for 2009 and 2012
// but for the service, the display formats by dataset.
TEST_F(PaySheetTier, ClientModulesByLayout)
{
    const struct {
        const char* key;
        const char* service;
        int details;
    } cases[] = {
        { "Payroll.PaySheet.2008.DSC", "Payroll.PaySheet.2008.DSM", 25 },
        { "Payroll.PaySheet.2009.DSC", "Payroll.PaySheet.2009.DSM", 37 },
        { "Payroll.PaySheet.2012.DSC", "Payroll.PaySheet.2012.DSM", 37 },
        { "Payroll.PaySheet.2016.DSC", "Payroll.PaySheet.2016.DSM", 38 },
    };
    std::map<QString, IDataSnapClientPtr> sheets;
    for (const auto& c : cases) {
        auto sheet = Sheet(c.key);
        sheets[QString::fromLatin1(c.key)] = sheet;
        EXPECT_EQ(sheet->ServiceName(), QString::fromLatin1(c.service));
        const QStringList names = sheet->DataSetNames();
        EXPECT_EQ(names.size(), c.details + 1) << c.key;
        for (const auto& n : names)
            EXPECT_TRUE(sheet->GetDataSet(n)) << c.key << " " << n.toStdString();
    }
    EXPECT_EQ(sheets["Payroll.PaySheet.2012.DSC"]->DataSetNames(), sheets["Payroll.PaySheet.2009.DSC"]->DataSetNames());
    EXPECT_FALSE(sheets["Payroll.PaySheet.2008.DSC"]->DataSetNames().contains("D_AdvancePaid"));
    EXPECT_FALSE(sheets["Payroll.PaySheet.2008.DSC"]->DataSetNames().contains("D_FixedTB"));
    EXPECT_TRUE(sheets["Payroll.PaySheet.2016.DSC"]->DataSetNames().contains("D_ToDate_AutoTrans_TaxDeduction"));

    const struct {
        const char* key;
        const char* dataSet;
        const char* field;
        const char* metadata;
    } formats[] = {
        { "Payroll.PaySheet.2009.DSC", "Main", "NP", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "Main", "EB", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2012.DSC", "Main", "PD", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "Main", "WF", "" }, // bases are not formatted
        { "Payroll.PaySheet.2016.DSC", "Main", "TotalPCB", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2008.DSC", "Main", "PB", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_Overtime", "PayRate", "RateDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_Wages", "WorkUnit", "WorkUnitDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_Bonus", "Rate", "RateDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_Bonus", "Wages", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_Bonus", "EPFAmount", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2016.DSC", "D_Director", "EPFAmount", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2008.DSC", "D_Director", "PCBAmount", "PayrollValueDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_UnpaidLeave", "LeaveDay", "DayDisplayFormat" },
        { "Payroll.PaySheet.2009.DSC", "D_EE", "Amount", "" }, // statutory details have no entry
        { "Payroll.PaySheet.2009.DSC", "D_TaxBenefit", "Amount", "PayrollValueDisplayFormat" },
    };
    for (const auto& f : formats) {
        const auto ds = sheets[QString::fromLatin1(f.key)]->GetDataSet(QString::fromLatin1(f.dataSet));
        ASSERT_TRUE(ds) << f.key << " " << f.dataSet;
        EXPECT_EQ(ds->FieldMetadata(QString::fromLatin1(f.field)), QString::fromLatin1(f.metadata)) << f.key << " " << f.dataSet << "." << f.field;
    }
    // The 2016 record has no EB, ED, PB or PD to format.
    for (const char* f : { "EB", "ED", "PB", "PD" })
        EXPECT_FALSE(sheets["Payroll.PaySheet.2016.DSC"]->GetMainDataSet()->FindField(QString::fromLatin1(f))) << f;
}

// An edit of a row of a detail reaches its table through the group it is
// nested in, and a refusal leaves every posting of the apply undone.
TEST_F(PaySheetTier, RefusedApplyLeavesNothing)
{
    const auto before = Postings();
    auto sheet = Sheet("Payroll.PaySheet.2009.DSC");
    auto main = sheet->GetMainDataSet();
    main->Edit();
    main->SetValue("WF", 5000_cur);
    main->Post();
    // Another user saves the employee's run row in between.
    Db->Execute("UPDATE PT_INFO SET RowVer = RowVer + 1 WHERE PRKey = ? AND Employee = 'E001'", { Run });
    auto info = sheet->GetDataSet("D_PT_Info");
    info->Edit();
    info->SetValue("Ref1", "mine");
    info->Post();
    EXPECT_EQ(Refusal([&] { sheet->ApplyUpdates(); }),
        FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E001"), QStringLiteral("03/2024") }));
    const auto after = Postings();
    for (const auto& [type, amount] : kSummaryRows)
        EXPECT_TRUE(SameRows(before, after, type)) << type;
    EXPECT_EQ(Db->Open("SELECT Ref1 FROM PT_INFO WHERE PRKey = ? AND Employee = 'E001'", { Run })->Field(0)->AsString(), "");
}

// Benefits in kind and tax reliefs keyed in as items of their own: a code
// of the statute's lists is taken, with the benefit's PCB switch kept in its
// attribute bits; another code is refused. A run's benefits hand out the run.
TEST_F(PaySheetTier, TaxItemModules)
{
    const TDateTime day = TDateTime::EncodeDate(2024, 4, 10);
    const auto add = [&](const char* key, const char* code, bool pcb) {
        auto c = TDataSnapClientFactory::New(QString::fromLatin1(key));
        c->SetBroker(Broker);
        c->Open(TDBParams().Set("DateFrom", TDateTime::EncodeDate(2024, 4, 1)).Set("DateTo", TDateTime::EncodeDate(2024, 4, 30)));
        auto rows = c->GetMainDataSet();
        rows->Append();
        rows->SetValue("TransKey", int64_t(0));
        for (const char* f : { "EntryDate", "TransDate", "PostDate" })
            rows->SetValue(f, day);
        rows->SetValue("Employee", "E001");
        for (const char* f : { "Project", "Job", "Task" })
            rows->SetValue(f, "----");
        rows->SetValue("Code", QString::fromLatin1(code));
        rows->SetValue("AutoPost", false);
        rows->SetValue("Amount", 100_cur);
        if (rows->FindField("PCB"))
            rows->SetValue("PCB", pcb);
        rows->Post();
        return Refusal([&] { c->ApplyUpdates(); });
    };
    EXPECT_EQ(add("Payroll.Trans.TaxBenefit.Pending.DSC", "TB.1000", true), "(accepted)");
    EXPECT_EQ(Db->Open("SELECT Code, ContribAttr, AutoPost FROM PT_TB")->Field(1)->AsInteger() & 4, 4);
    EXPECT_EQ(add("Payroll.Trans.TaxBenefit.Pending.DSC", "BOGUS", false), "Code: \"BOGUS\" is not a valid code");
    EXPECT_EQ(add("Payroll.Trans.TaxDeduction.Pending.DSC", "BOGUS", false), "Code: \"BOGUS\" is not a valid code");
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_TB")->Field(0)->AsInteger(), 1);
    EXPECT_EQ(Db->Open("SELECT COUNT(*) FROM PT_TD")->Field(0)->AsInteger(), 0);

    auto processed = TDataSnapClientFactory::New("Payroll.Trans.TaxBenefit.DSC");
    processed->SetBroker(Broker);
    processed->Open(TDBParams().Set("PRKey", Run));
    std::map<QString, QString> properties;
    for (const auto& p : processed->Properties())
        properties[p.Name] = p.Value.AsString();
    EXPECT_EQ(properties["PayYear"], "2024");
}

// Two clients, each on its own connection (through the Firebird server in
// the suite's server run), open E001's sheet and change its adjustment, net
// pay and run row. The first save stands whole; the second, made on the
// reading the first has overtaken, is refused with a message and writes
// nothing: one after the other, and both at the same moment.
TEST_F(PaySheetTier, SecondSaveOfOneSheetIsRefused)
{
    const QString refused = FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E001"), QStringLiteral("03/2024") });
    const auto edit = [](const IDataSnapClientPtr& c, Currency aj, const char* ref) {
        auto main = c->GetMainDataSet();
        main->Edit();
        main->SetValue("AJ", aj);
        main->SetValue("NP", 3700_cur + aj);
        main->Post();
        auto info = c->GetDataSet("D_PT_Info");
        info->Edit();
        info->SetValue("Ref1", QString::fromLatin1(ref));
        info->Post();
    };
    const auto saved = [&] {
        const auto p = Postings();
        return Amounts(p, "AJ") + ";" + Amounts(p, "NP") + ";" + Amounts(p, "GP") + ";" +
            Db->Open("SELECT Ref1 FROM PT_INFO WHERE PRKey = ? AND Employee = 'E001'", { Run })->Field(0)->AsString();
    };
    const IDBConnectionPtr other = Seed.Connect();
    const auto otherBroker = TDataSnapBroker::New(other, TDataSnapSession::Open(other, "ADMIN"));

    // One after the other.
    auto a = Sheet("Payroll.PaySheet.2016.DSC");
    auto b = Sheet("Payroll.PaySheet.2016.DSC", "E001", otherBroker);
    edit(a, Currency::Parse(u"0.40"), "A");
    edit(b, Currency::Parse(u"0.70"), "B");
    a->ApplyUpdates();
    EXPECT_EQ(Refusal([&] { b->ApplyUpdates(); }), refused);
    EXPECT_EQ(saved(), "0.4;3700.4;4000;A");
    EXPECT_TRUE(b->HasChanges()); // kept for the user to redo

    // At the same moment: one of them wins, whichever; the other is refused.
    a = Sheet("Payroll.PaySheet.2016.DSC");
    b = Sheet("Payroll.PaySheet.2016.DSC", "E001", otherBroker);
    edit(a, Currency::Parse(u"0.10"), "A2");
    edit(b, Currency::Parse(u"0.20"), "B2");
    std::latch start(2);
    QString outcome[2];
    std::thread threads[2];
    const IDataSnapClientPtr clients[2] = { a, b };
    for (int i = 0; i < 2; ++i)
        threads[i] = std::thread([&, i] {
            start.arrive_and_wait();
            outcome[i] = Refusal([&] { clients[i]->ApplyUpdates(); });
        });
    for (auto& t : threads)
        t.join();
    const int winner = outcome[0] == "(accepted)" ? 0 : 1;
    EXPECT_EQ(outcome[winner], "(accepted)");
    EXPECT_EQ(outcome[1 - winner], refused);
    EXPECT_EQ(saved(), winner == 0 ? "0.1;3700.1;4000;A2" : "0.2;3700.2;4000;B2");
    // Every summary posting exactly once.
    const auto p = Postings();
    for (const char* type : { "GP", "GD", "NP", "GN", "AJ", "WF", "WS", "WP", "WI", "ZA" })
        EXPECT_EQ(p.count(QString::fromLatin1(type)), 1u) << type;
}

// One user finalizes E001 while another edits his sheet, on connections of
// their own. Whichever comes first, nothing is lost and no one is told a
// raw error: a sheet read before the finalize is refused as changed by
// another user (its edit kept on screen, nothing written); a save still in
// its transaction makes the finalize wait for it, and both stand; a save
// that meets a finalize in its transaction waits for it and is refused.
// The finalized bit is set once, the other bits of the state kept.
TEST_F(PaySheetTier, FinalizingWhileTheSheetIsEditedLosesNothing)
{
    const QString refused = FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E001"), QStringLiteral("03/2024") });
    const IDBConnectionPtr other = Seed.Connect();
    const auto otherBroker = TDataSnapBroker::New(other, TDataSnapSession::Open(other, "ADMIN"));
    // As the sheet's object saves: the run row it was read with goes along.
    const auto edit = [](const IDataSnapClientPtr& c, const char* aj) {
        auto main = c->GetMainDataSet();
        main->Edit();
        main->SetValue("AJ", Currency::Parse(QString::fromLatin1(aj)));
        main->Post();
        const auto info = c->GetDataSet("D_PT_Info");
        c->SetOptionalParam("PT_InfoKey", info->FieldByName("AutoKey")->AsVariant());
        c->SetOptionalParam("PT_InfoRowVer", info->FieldByName("RowVer")->AsVariant());
    };
    const auto state = [&] { return Db->Open("SELECT StateSet FROM PT_INFO WHERE PRKey = ? AND Employee = 'E001'", { Run })->Field(0)->AsInteger(); };
    const auto aj = [&] { return Amounts(Postings(), "AJ"); };
    const auto reset = [&] { Db->Execute("UPDATE PT_INFO SET StateSet = 3 WHERE PRKey = ? AND Employee = 'E001'", { Run }); };

    enum TOrder { FinalizeThenSave, SaveOpenThenFinalize, FinalizeOpenThenSave };
    const struct {
        const char* Name;
        TOrder Order;
        const char* Refusal; // of the save; "" accepted
        const char* AJ;      // E001's adjustment afterwards
    } cases[] = {
        { "finalized after the sheet was read", FinalizeThenSave, "refused", "0" },
        { "finalized while the save is open", SaveOpenThenFinalize, "", "0.5" },
        { "saved while the finalize is open", FinalizeOpenThenSave, "refused", "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        reset();
        EditMain(Sheet("Payroll.PaySheet.2016.DSC"), { { "AJ", 0_cur } });
        const auto sheet = Sheet("Payroll.PaySheet.2016.DSC", "E001", otherBroker);
        edit(sheet, "0.5");
        QString refusal = QStringLiteral("(accepted)");
        qint64 waited = 0;
        QElapsedTimer t;
        if (c.Order == FinalizeThenSave) {
            TPayrollFinalize::Execute(*Broker, Run, { QStringLiteral("E001") }, true);
            refusal = Refusal([&] { sheet->ApplyUpdates(); });
        } else if (c.Order == SaveOpenThenFinalize) {
            const auto tx = other->StartTransaction();
            sheet->ApplyUpdates();
            t.start();
            auto finalize = std::async(std::launch::async, [&] { TPayrollFinalize::Execute(*Broker, Run, { QStringLiteral("E001") }, true); });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            EXPECT_EQ(finalize.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the finalize did not wait for the save";
            tx->Commit();
            finalize.get();
            waited = t.elapsed();
            EXPECT_GE(waited, 400);
        } else {
            const auto tx = Db->StartTransaction();
            TPayrollFinalize::Execute(*Broker, Run, { QStringLiteral("E001") }, true);
            t.start();
            auto save = std::async(std::launch::async, [&] { return Refusal([&] { sheet->ApplyUpdates(); }); });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            EXPECT_EQ(save.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the save did not wait for the finalize";
            tx->Commit();
            refusal = save.get();
            waited = t.elapsed();
            EXPECT_GE(waited, 400);
        }
        EXPECT_LT(waited, 30000);
        EXPECT_EQ(refusal, *c.Refusal ? refused : QStringLiteral("(accepted)"));
        if (*c.Refusal) {
            EXPECT_TRUE(sheet->HasChanges());
        } // kept for the user to redo
        EXPECT_EQ(state(), 3 | TPayrollFinalize::FinalizedBit);
        EXPECT_EQ(aj(), QString::fromLatin1(c.AJ));
        EXPECT_EQ(Amounts(Postings(), "GP"), "4000");
    }
}

// The finalized mark is judged as a save of the sheets is, on what the
// company holds: the user's right to open payroll, the employees he may work
// with (one outside refuses all, naming nobody, whether the company has him
// or not), the run's dates acceptable, every employee in the run. A refused
// request marks nobody.
TEST_F(PaySheetTier, FinalizeIsJudgedForTheUserAndTheRun)
{
    Db->ExecuteDDL("CREATE VIEW V_FINALIZE_E001 AS SELECT * FROM HR_EMP WHERE Code = 'E001'");
    const QString openPayroll = QString::fromUtf16(ar_Open_Payroll);
    const auto clerk = [&](QHash<QString, int> rights, bool restricted) {
        auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), std::move(rights));
        if (restricted) {
            TSQLRelationMap views;
            views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_FINALIZE_E001"));
            session->SetViews(views);
        }
        return TDataSnapBroker::New(Db, session);
    };
    const auto admin = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    const auto state = [&](const char* e) {
        return Db->Open("SELECT StateSet FROM PT_INFO WHERE PRKey = ? AND Employee = ?", { Run, QString::fromLatin1(e) })->Field(0)->AsInteger();
    };
    const QString outside = QStringLiteral("Some of the employees chosen are not employees you may work with: no employee's finalized mark was changed.");
    const struct {
        const char* Checks;
        IDataSnapBrokerPtr Broker;
        QStringList Employees;
        bool ClosedDates; // the run's dates outside the acceptable ones
        QString Refusal;  // empty: accepted
        int E001, E002;   // StateSet afterwards
    } cases[] = {
        { "no right to open payroll", clerk({}, false), { "E001" }, false, QStringLiteral("You have no right to Open Payroll"), 0, 0 },
        { "the right, every employee", clerk({ { openPayroll, 1 } }, false), { "E001", "E002" }, false, QString(), 128, 128 },
        { "restricted, his own", clerk({ { openPayroll, 1 } }, true), { "E001" }, false, QString(), 128, 0 },
        { "restricted, another's", clerk({ { openPayroll, 1 } }, true), { "E002" }, false, outside, 0, 0 },
        { "restricted, his own and another's", clerk({ { openPayroll, 1 } }, true), { "E001", "E002" }, false, outside, 0, 0 },
        { "restricted, a code the company lacks", clerk({ { openPayroll, 1 } }, true), { "E999" }, false, outside, 0, 0 },
        { "administrator, a run outside the acceptable dates", admin, { "E001" }, true,
            QStringLiteral("The payroll falls outside acceptable transaction date, edit is not allowed."), 0, 0 },
        { "administrator, one not in the run", admin, { "E001", "E999" }, false,
            QStringLiteral("Employee E999 is not in this pay run: no employee's finalized mark was changed."), 0, 0 },
        { "administrator", admin, { "E001", "E002" }, false, QString(), 128, 128 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        Db->Execute("UPDATE PT_INFO SET StateSet = 0 WHERE PRKey = ?", { Run });
        Db->Execute("DELETE FROM SY_ALLOWDATE");
        if (c.ClosedDates)
            Db->Execute("INSERT INTO SY_ALLOWDATE (AutoKey, DateFrom, DateTo) VALUES (1, ?, NULL)", { TDateTime::EncodeDate(2024, 4, 1) });
        const QString refusal = Refusal([&] { TPayrollFinalize::Execute(*c.Broker, Run, c.Employees, true); });
        EXPECT_EQ(refusal, c.Refusal.isEmpty() ? QStringLiteral("(accepted)") : c.Refusal);
        EXPECT_EQ(state("E001"), c.E001);
        EXPECT_EQ(state("E002"), c.E002);
    }
    Db->Execute("DELETE FROM SY_ALLOWDATE");
    EXPECT_EQ(Refusal([&] { TPayrollFinalize::Execute(*admin, Run + 1000, { QStringLiteral("E001") }, true); }),
        LoadResString(rc_PayRunDeletedByAnotherUser));
}

} // namespace

namespace {

// The run's row as the run-deletion screen deletes it.
void DeletePayRun(const IDataSnapBrokerPtr& broker, int64_t prKey)
{
    auto c = TDataSnapClientFactory::New(QStringLiteral("Payroll.Delete.DSC"));
    ASSERT_TRUE(c);
    c->SetBroker(broker);
    c->Open(TDBParams().Set("PRKEY", prKey));
    ASSERT_TRUE(c->GetMainDataSet()->Locate("PRKey", { TVariant(prKey) })) << prKey;
    c->GetMainDataSet()->Delete();
    c->ApplyUpdates();
}

} // namespace

// One user deletes the run while another, on a connection of his own, has
// E001's sheet open and changes it: the sheet's save is refused as changed
// by another user and brings back none of the run's rows.
TEST_F(PaySheetTier, ASheetOfARunDeletedMeanwhileIsRefused)
{
    const IDBConnectionPtr other = Seed.Connect();
    const auto otherBroker = TDataSnapBroker::New(other, TDataSnapSession::Open(other, "ADMIN"));
    const auto sheet = Sheet("Payroll.PaySheet.2016.DSC", "E001", otherBroker);
    auto main = sheet->GetMainDataSet();
    main->Edit();
    main->SetValue("AJ", 12_cur);
    main->Post();
    const auto info = sheet->GetDataSet("D_PT_Info");
    sheet->SetOptionalParam("PT_InfoKey", info->FieldByName("AutoKey")->AsVariant());
    sheet->SetOptionalParam("PT_InfoRowVer", info->FieldByName("RowVer")->AsVariant());

    DeletePayRun(Broker, Run);
    ASSERT_EQ(Db->Open("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?", { Run })->Field(0)->AsInteger(), 0);
    const QString refusal = Refusal([&] { sheet->ApplyUpdates(); });
    EXPECT_NE(refusal, "(accepted)");
    EXPECT_TRUE(refusal.contains(QLatin1String("another user"))) << refusal.toStdString();
    EXPECT_TRUE(sheet->HasChanges());
    for (const char* table : { "PT_PROCESS", "PT_INFO", "PT_TRANS" })
        EXPECT_EQ(Db->Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRKey = ?").arg(QLatin1String(table)), { Run })->Field(0)->AsInteger(), 0)
            << table;
}

// Two users retitle one run, each on his own connection: the first title
// stands, the second is refused by the row's version and kept on screen.
TEST_F(PaySheetTier, TwoRetitlesOfOneRunTheSecondIsRefused)
{
    const IDBConnectionPtr other = Seed.Connect();
    const auto otherBroker = TDataSnapBroker::New(other, TDataSnapSession::Open(other, "ADMIN"));
    const auto open = [&](const IDataSnapBrokerPtr& broker) {
        auto c = TDataSnapClientFactory::New(QStringLiteral("Payroll.Process.DSC"));
        c->SetBroker(broker);
        c->Open(TDBParams().Set("PRKey", Run));
        EXPECT_TRUE(c->GetMainDataSet()->Locate("PRKey", { TVariant(Run) }));
        return c;
    };
    const auto retitle = [](const IDataSnapClientPtr& c, const char* title) {
        auto rows = c->GetMainDataSet();
        rows->Edit();
        rows->SetValue("Description1", QString::fromLatin1(title));
        rows->Post();
        return Refusal([&] { c->ApplyUpdates(); });
    };
    const auto a = open(Broker);
    const auto b = open(otherBroker);
    EXPECT_EQ(retitle(a, "March, first"), "(accepted)");
    const QString second = retitle(b, "March, second");
    EXPECT_NE(second, "(accepted)");
    EXPECT_TRUE(second.contains(QLatin1String("another user"))) << second.toStdString();
    EXPECT_TRUE(b->HasChanges());
    EXPECT_EQ(Db->Open("SELECT Description1 FROM PT_PROCESS WHERE PRKey = ?", { Run })->Field(0)->AsString(), "March, first");
}
