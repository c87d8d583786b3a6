// The employee record through the three tiers as the program reaches them by
// key: the binding "HR.Employee.OPF", the client module and the server
// module, each loaded from its package, over a company made like the program
// makes one. Today is pinned, so "this year" is 2024.

#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <atomic>
#include <thread>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Module.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.OPF.h"
#include "DataSnap.RuleFactory.h"
#include "DataSnap.StdRules.h"
#include "Host.Names.h"
#include "Integrity.Resource.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Employee.Calendar.h"
#include "Payroll.Seed.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << s.join(u' ').toStdString();
}

namespace {

const TDateTime kEmployeeTestToday = TDateTime::EncodeDate(2024, 3, 15);

TDateTime EmpDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// Rules a test plugs into the employee's server module after its own.
class TEmployeeTestRules : public TInterfacedObject, public virtual IDSPRulesFactory {
public:
    explicit TEmployeeTestRules(std::vector<TDSPRulePtr> rules)
        : FRules(std::move(rules))
    {
    }
    void New(const QString&, const TDSPAddRule& add) override
    {
        for (const auto& r : FRules)
            add(r, -1);
    }

private:
    std::vector<TDSPRulePtr> FRules;
};

// Plugs rules in for the life of the object.
class TPluggedEmployeeRules {
public:
    explicit TPluggedEmployeeRules(std::vector<TDSPRulePtr> rules)
        : FFactory(std::make_shared<TEmployeeTestRules>(std::move(rules)))
    {
        TDSPRuleFactory::Register(QStringLiteral("HR.Employee.DSM"), FFactory);
    }
    ~TPluggedEmployeeRules() { TDSPRuleFactory::UnRegister(FFactory); }

private:
    IDSPRulesFactoryPtr FFactory;
};

// A rule that refuses every update after the module's own rules ran: the
// rename has rewritten every reference by then.
class TRefuseUpdateLast : public TDSPRule_Write {
public:
    TRefuseUpdateLast()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoAfterUpdate(const IDBConnectionPtr&, TDSPDelta&, int&) override { throw EUserError(QStringLiteral("Refused after the rename")); }
};

class HREmployeeDataTier : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = NewBroker(Db);
    }
    IDataSnapBrokerPtr NewBroker(const IDBConnectionPtr& c) const { return TDataSnapBroker::New(c, TDataSnapSession::Open(c, "ADMIN")); }
    IBOPFPtr Binding(const TDBParams& params = TDBParams().Set("Code", "none"), TPersistenceClass cls = TPersistenceClass::Single,
        IDataSnapBrokerPtr broker = nullptr)
    {
        auto pf = TDataSnapOPFFactory::New(cls, broker ? broker : Broker, "HR.Employee.OPF");
        if (!pf)
            throw EUserError("no binding HR.Employee.OPF");
        pf->Open(params);
        return pf;
    }
    IBOPFPtr Employee(const QString& code) { return Binding(TDBParams().Set("Code", code)); }
    // A new employee row with every code the record needs; an empty code
    // leaves Code unset.
    static void NewEmployee(const IBOPFPtr& pf, const QString& code, const QString& calendar = QStringLiteral("----"))
    {
        auto rows = pf->Records();
        rows->Append();
        rows->SetValue("AutoKey", int64_t(0));
        if (!code.isEmpty())
            rows->SetValue("Code", code);
        rows->SetValue("Name", "Employee " + code);
        rows->SetValue("Gender", "M");
        for (const char* f : { "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task", "Race", "WagesType", "Contrib", "Frequency",
                 "PaymentMethod", "LeaveGroup", "WorkOT" })
            rows->SetValue(QLatin1String(f), "----");
        rows->SetValue("Calendar", calendar);
        rows->SetValue("Nationality", "MY");
        rows->SetValue("Religion", "I");
        rows->SetValue("JoinDate", EmpDay(2020, 1, 2));
        // A user who may not see wages has none to give.
        if (rows->FindField("Wages"))
            rows->SetValue("Wages", Currency::FromUnits(3000));
    }
    static void AddDetail(const IBOPFPtr& pf, const QString& name, std::initializer_list<std::pair<const char*, TVariant>> values)
    {
        auto rows = pf->Client()->GetDataSet(name);
        rows->Append();
        rows->SetValue("AutoKey", int64_t(0));
        for (const auto& [f, v] : values)
            rows->SetValue(QLatin1String(f), v);
        rows->Post();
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
    int64_t Count(const QString& sql, const TDBParams& params = {}) { return Seed.Count(sql, params); }
    static QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("(not refused)");
    }
    int64_t EmployeeSet() { return Seed.Value("SELECT DocKey FROM SY_DOCNO WHERE DocType = 'EE'").AsInt64(); }
    int64_t NextNumber(int64_t set) { return Seed.Value("SELECT NextNumber FROM SY_DOCNO_DTL WHERE ParentKey = ?", { set }).AsInt64(); }

    TAppClockOverride Clock { kEmployeeTestToday };
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// A new employee asks for a number: the code comes from the set in its
// format, goes back to the client, and his details are written under it; an
// employee with a code of his own keeps it and takes no number.
TEST_F(HREmployeeDataTier, ANewEmployeeIsNumberedAndSavedWithHisDetails)
{
    const int64_t set = EmployeeSet();
    auto pf = Binding();
    EXPECT_EQ(pf->Client()->DataSetNames(), QStringList({ "Main", "Allowance", "Deduction", "Child", "History", "Manager", "Claim", "TaxBenefit" }));
    NewEmployee(pf, QString());
    pf->Records()->SetValue("DocNoSetKey", set);
    for (int i = 1; i <= 3; ++i)
        AddDetail(pf, "Allowance", { { "PICode", "----" }, { "Rate", TBcd::Parse(QString::number(100 * i)) }, { "DateFrom", EmpDay(2024, 1, 1) }, { "DateTo", EmpDay(2024, 12, 31) } });
    AddDetail(pf, "Child", { { "Name", "Aina" }, { "DOB", EmpDay(2015, 5, 1) }, { "Rate", Currency::FromUnits(1) }, { "TaxCode", "TC.1000" } });
    AddDetail(pf, "Child", { { "Name", "Badri" }, { "DOB", EmpDay(2018, 7, 9) }, { "Rate", Currency::FromUnits(1) }, { "TaxCode", "TC.1000" } });
    pf->Records()->Post();
    pf->Save();

    EXPECT_EQ(pf->Records()->FieldByName("Code")->AsString(), "00001");
    EXPECT_TRUE(pf->Records()->FieldByName("DocNoSetKey")->IsNull()); // the request was served
    EXPECT_EQ(NextNumber(set), 2);
    EXPECT_EQ(Rows("SELECT Code, Name, Wages, IsActive, RowVer FROM HR_EMP"), "00001,Employee ,3000,,1");
    EXPECT_EQ(Rows("SELECT Code, Rate, RowVer FROM HR_EMP_AL ORDER BY AutoKey"), "00001,100,1;00001,200,1;00001,300,1");
    EXPECT_EQ(Rows("SELECT Code, Name FROM HR_EMP_CHILD ORDER BY AutoKey"), "00001,Aina;00001,Badri");
    EXPECT_EQ(Rows("SELECT Employee, EntitleYear FROM LV_ENTITLE_CALC"), "00001,2024");

    // Read back through the binding by its code: the computed columns.
    auto again = Employee("00001");
    auto rows = again->Records();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_FALSE(rows->FieldByName("OverrideTaxCategory")->AsBoolean());
    EXPECT_TRUE(rows->FieldByName("SysCalcTaxCategory")->IsNull());
    EXPECT_EQ(rows->FieldByName("IsActive")->DataType(), TFieldType::Boolean);
    auto children = again->Client()->GetDataSet("Child");
    ASSERT_EQ(children->RecordCount(), 2);
    EXPECT_EQ(children->FieldByName("NumOfChildren")->AsCurrency(), Currency::FromUnits(1));

    // Business objects stand on the binding's rows (the framework's plain
    // one until a package makes the employee's), its details by name.
    auto binding = TBOBinding::New(TPersistenceClass::Single, Broker, "HR.Employee.OPF");
    binding->Params().Set("Code", "00001");
    auto bo = binding->Load();
    EXPECT_EQ(bo->GetFieldValue("Name").AsString(), "Employee ");
    EXPECT_EQ(IntfCast<IDataStoreController>(bo->Find("Allowance"))->RecordCount(), 3);

    // An explicit code is kept and takes no number.
    auto other = Binding();
    NewEmployee(other, "E-OWN");
    other->Records()->Post();
    other->Save();
    EXPECT_EQ(other->Records()->FieldByName("Code")->AsString(), "E-OWN");
    EXPECT_EQ(NextNumber(set), 2);
}

// Every code of the record and of its lines is checked (looked up together)
// and refused with its own field's message; with several wrong, the first
// field in the record's order speaks; a record with all its codes valid saves.
TEST_F(HREmployeeDataTier, EveryCodeIsCheckedWithItsOwnMessage)
{
    const auto save = [&](const std::vector<std::pair<QString, QString>>& main, const QString& allowance = QStringLiteral("----"),
                          const QString& child = QStringLiteral("TC.1000")) {
        auto pf = Binding();
        NewEmployee(pf, QStringLiteral("E-%1").arg(Count("SELECT COUNT(*) FROM HR_EMP") + 1));
        for (const auto& [field, code] : main)
            pf->Records()->SetValue(field, code);
        AddDetail(pf, "Allowance", { { "PICode", "----" } });
        AddDetail(pf, "Allowance", { { "PICode", allowance } });
        AddDetail(pf, "Child", { { "Name", "Aina" }, { "DOB", EmpDay(2015, 5, 1) }, { "Rate", Currency::FromUnits(1) }, { "TaxCode", child } });
        pf->Records()->Post();
        return Refusal([&] { pf->Save(); });
    };
    for (const char* field : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Race", "Calendar", "WagesType", "Contrib",
             "Frequency", "PaymentMethod", "LeaveGroup", "WorkOT" })
        EXPECT_EQ(save({ { QLatin1String(field), QStringLiteral("NONE") } }), QStringLiteral("%1: \"NONE\" is not a valid code").arg(QLatin1String(field)));
    EXPECT_EQ(save({ { "Nationality", "ZZ" } }), "Nationality: \"ZZ\" is not a valid code");
    EXPECT_EQ(save({}, "NONE"), "PICode: \"NONE\" is not a valid code");
    EXPECT_EQ(save({}, "----", "TC.NONE"), "TaxCode: \"TC.NONE\" is not a valid code");
    EXPECT_EQ(save({ { "WorkOT", "NONE" }, { "Task", "O'NONE" }, { "Department", "NONE" } }, "NONE"), "Department: \"NONE\" is not a valid code");
    EXPECT_EQ(save({ { "WorkOT", "NONE" } }, "NONE"), "WorkOT: \"NONE\" is not a valid code");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP"), 0);
    EXPECT_EQ(save({}), "(not refused)");
    EXPECT_EQ(Rows("SELECT PICode FROM HR_EMP_AL"), "----;----");
}

// A save refused by any rule takes no number: the number is taken in the
// save's transaction, which the refusal undoes.
TEST_F(HREmployeeDataTier, ARefusedSaveTakesNoNumber)
{
    const int64_t set = EmployeeSet();
    auto pf = Binding();
    NewEmployee(pf, QString());
    pf->Records()->SetValue("DocNoSetKey", set);
    AddDetail(pf, "Allowance", { { "PICode", "----" }, { "DateTo", EmpDay(2024, 12, 31) } });
    pf->Records()->Post();
    EXPECT_EQ(Refusal([&] { pf->Save(); }), "Date from cannot leave blank");
    EXPECT_EQ(NextNumber(set), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LV_ENTITLE_CALC"), 0);

    // Corrected, the same changes save under the first number.
    auto allowance = pf->Client()->GetDataSet("Allowance");
    allowance->First();
    allowance->SetValue("DateFrom", EmpDay(2024, 1, 1));
    allowance->Post();
    pf->Save();
    EXPECT_EQ(Rows("SELECT Code FROM HR_EMP"), "00001");
    EXPECT_EQ(NextNumber(set), 2);
}

// Two clients create employees from the set at the same moment, each over
// its own connection: the second waits for the first's save and numbers
// after it. Run through the Firebird server too (the program's server run).
TEST_F(HREmployeeDataTier, TwoClientsAtOnceGetConsecutiveNumbers)
{
    const int64_t set = EmployeeSet();
    // The first save holds its transaction open, after it has numbered,
    // until the main thread lets it go.
    std::atomic<bool> firstNumbered = false, release = false;
    class THold : public TDSPRule_Write {
    public:
        THold(std::atomic<bool>& numbered, std::atomic<bool>& release)
            : TDSPRule(QString())
            , TDSPRule_Write(QString())
            , FNumbered(numbered)
            , FRelease(release)
        {
        }
        void DoAfterInsert(const IDBConnectionPtr&, TDSPDelta& delta, int&) override
        {
            if (delta.Value("Name").AsString() != "Employee first")
                return;
            FNumbered = true;
            while (!FRelease)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }

    private:
        std::atomic<bool>& FNumbered;
        std::atomic<bool>& FRelease;
    };
    TPluggedEmployeeRules plugged({ std::make_shared<THold>(firstNumbered, release) });

    auto save = [&](const IDataSnapBrokerPtr& broker, const QString& name, QString& code, std::string& failure) {
        try {
            auto pf = Binding(TDBParams().Set("Code", "none"), TPersistenceClass::Single, broker);
            NewEmployee(pf, QString());
            pf->Records()->SetValue("Name", name);
            pf->Records()->SetValue("DocNoSetKey", set);
            pf->Records()->Post();
            pf->Save();
            code = pf->Records()->FieldByName("Code")->AsString();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    auto c1 = Seed.Connect(), c2 = Seed.Connect();
    QString code1, code2;
    std::string failure1, failure2;
    std::atomic<bool> secondDone = false;
    std::thread first([&] { save(NewBroker(c1), "Employee first", code1, failure1); });
    while (!firstNumbered && failure1.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::thread second([&] {
        save(NewBroker(c2), "Employee second", code2, failure2);
        secondDone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(secondDone) << "the second save did not wait for the first";
    release = true;
    first.join();
    second.join();
    EXPECT_EQ(failure1, "");
    EXPECT_EQ(failure2, "");
    EXPECT_EQ(code1, "00001");
    EXPECT_EQ(code2, "00002");
    EXPECT_EQ(Rows("SELECT Code, Name FROM HR_EMP ORDER BY Code"), "00001,Employee first;00002,Employee second");
    EXPECT_EQ(NextNumber(set), 3);
    c1->Close();
    c2->Close();
}

// One row in each of the 41 tables that hold an employee's code, made of
// the columns each table requires.
class HREmployeeReferences : public HREmployeeDataTier {
protected:
    void SeedReferences(const QString& code)
    {
        for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References) {
            if (ref.IsMaster)
                continue;
            QStringList columns { ref.Field };
            TDBParams values;
            values.Add(code);
            for (const auto& def : Db->GetFieldDefs(ref.Table)) {
                if (!def.Required || def.Name.compare(ref.Field, Qt::CaseInsensitive) == 0)
                    continue;
                columns << def.Name;
                switch (def.DataType) {
                case TFieldType::String:
                case TFieldType::FixedChar: values.Add(QString::number(++FKey).right(def.Size)); break;
                case TFieldType::Date:
                case TFieldType::DateTime: values.Add(EmpDay(2024, 3, 1)); break;
                case TFieldType::Decimal: values.Add(Currency()); break;
                case TFieldType::BigInt: values.Add(++FKey); break;
                default: values.Add(1); break;
                }
            }
            Db->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(ref.Table, columns.join(u','), QStringList(columns.size(), "?").join(u',')), values);
        }
    }
    // Per reference (the master's included), the rows that hold the code.
    QStringList Holders(const QString& code)
    {
        QStringList out;
        for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References)
            out << QStringLiteral("%1.%2=%3").arg(ref.Table, ref.Field).arg(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(ref.Table, ref.Field), { code }));
        return out;
    }
    static QStringList Each(int count)
    {
        QStringList out;
        for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References)
            out << QStringLiteral("%1.%2=%3").arg(ref.Table, ref.Field).arg(count);
        return out;
    }
    // An employee saved through the binding, with nothing queued for him.
    void SaveEmployee(const QString& code)
    {
        auto pf = Binding();
        NewEmployee(pf, code);
        pf->Records()->Post();
        pf->Save();
        Db->Execute("DELETE FROM LV_ENTITLE_CALC WHERE Employee = ?", { code });
    }
    int64_t FKey = 900000;
};

// A rename rewrites every reference of the code in the save's transaction,
// gives the employee's pay runs new row versions and drops his leave
// applications' cloud keys; a refusal after the rename leaves every table
// with the old code and every version as it was.
TEST_F(HREmployeeReferences, ARenameRewritesEveryReferenceOrNone)
{
    SaveEmployee("E1");
    SaveEmployee("E2");
    SeedReferences("E1");
    SeedReferences("E2");
    Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Frequency, RowVer) VALUES (801, '2024-02-29', 2, 2024, '----', 4)");
    Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Frequency, RowVer) VALUES (802, '2024-02-29', 2, 2024, '----', 4)");
    Db->Execute("UPDATE PT_Info SET PRKey = 801 WHERE Employee = 'E1'");
    Db->Execute("UPDATE PT_Info SET PRKey = 802 WHERE Employee = 'E2'");
    Db->Execute("UPDATE LV_APP SET Cloud_AutoKey = 77");
    ASSERT_EQ(Holders("E1"), Each(1));
    const QString runs = "SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey";

    {
        // A module composes its rules when it is first asked: the rule is
        // plugged in before the binding opens.
        TPluggedEmployeeRules refuse({ std::make_shared<TRefuseUpdateLast>() });
        auto pf = Employee("E1");
        pf->Records()->SetValue("Code", "E9");
        EXPECT_EQ(Refusal([&] { pf->Save(); }), "Refused after the rename");
    }
    EXPECT_EQ(Holders("E1"), Each(1));
    EXPECT_EQ(Holders("E9"), Each(0));
    EXPECT_EQ(Rows(runs), "801,4;802,4");
    EXPECT_EQ(Rows("SELECT DISTINCT Cloud_AutoKey FROM LV_APP"), "77");

    auto pf = Employee("E1");
    pf->Records()->SetValue("Code", "E9");
    pf->Save();
    EXPECT_EQ(Holders("E9"), Each(1));
    EXPECT_EQ(Holders("E1"), Each(0));
    EXPECT_EQ(Holders("E2"), Each(1));
    EXPECT_EQ(Rows(runs), "801,5;802,4");
    EXPECT_EQ(Rows("SELECT Code, Cloud_AutoKey FROM LV_APP ORDER BY Code"), "E2,77;E9,");
    EXPECT_EQ(Rows("SELECT Code, RowVer FROM HR_EMP ORDER BY Code"), "E2,1;E9,2");
}

// An employee goes with his own rows (details, queue entries, attendance);
// one that payroll or leave still holds stays, whole.
TEST_F(HREmployeeReferences, DeletingAnEmployee)
{
    const QStringList owned { "HR_EMP_AL", "HR_EMP_CHILD", "HR_EMP_CL", "HR_EMP_DE", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_TB", "LV_ENTITLE_CALC",
        "TA_CALENDAR", "TA_LOCATION", "TA_LOG_PAIR", "TA_SUMMARY", "TA_TRANS" };
    const struct {
        const char* holder; // a further row that holds the employee
        const char* refusal;
    } cases[] = {
        { nullptr, nullptr },
        { "PT_Info", "is used by 1 pay run record and cannot be deleted" },
        { "PT_TRANS", "is used by 1 pay-run line and cannot be deleted" },
        { "HR_LO", "is used by 1 loan and cannot be deleted" },
        { "LV_APP", "is used by 1 leave application and cannot be deleted" },
        { "PT_OT with a source", "There are transaction associated with Payroll module, delete is not allowed." },
        { "LV_APP with a source", "There are transaction associated with Payroll module, delete is not allowed." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder ? c.holder : "none");
        const QString code = QStringLiteral("D%1").arg(&c - cases);
        SaveEmployee(code);
        SeedReferences(code);
        // Keep the owned rows and the one holder of the case.
        const QString holder = c.holder ? QString::fromLatin1(c.holder).section(u' ', 0, 0) : QString();
        for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References)
            if (!ref.IsMaster && !owned.contains(ref.Table) && ref.Table != holder)
                Db->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(ref.Table, ref.Field), { code });
        if (QString::fromLatin1(c.holder ? c.holder : "").endsWith("with a source"))
            Db->Execute(QStringLiteral("UPDATE %1 SET SourceKey = 5 WHERE %2 = ?").arg(holder, holder == "PT_OT" ? "Employee" : "Code"), { code });

        auto pf = Employee(code);
        pf->Records()->Delete();
        if (!c.refusal) {
            pf->Save();
            for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References)
                EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(ref.Table, ref.Field), { code }), 0) << ref.Table.toStdString();
            continue;
        }
        const QString refusal = Refusal([&] { pf->Save(); });
        EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << refusal.toStdString();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP WHERE Code = ?", { code }), 1);
        for (const auto& table : owned)
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, table.startsWith("HR_") ? "Code" : "Employee"), { code }), 1)
                << table.toStdString();
    }
}

// A child in a pay run's children cannot go; the refusal names the latest
// run in English whatever the user's language, and the child.
TEST_F(HREmployeeDataTier, AChildPayrollHoldsCannotBeDeleted)
{
    auto pf = Binding();
    NewEmployee(pf, "E1");
    AddDetail(pf, "Child", { { "Name", "Aina" }, { "TaxCode", "TC.1000" }, { "Rate", Currency::FromUnits(1) } });
    AddDetail(pf, "Child", { { "Name", "Badri" }, { "TaxCode", "TC.1000" }, { "Rate", Currency::FromUnits(1) } });
    pf->Records()->Post();
    pf->Save();
    const int64_t aina = Seed.Value("SELECT AutoKey FROM HR_EMP_CHILD WHERE Name = 'Aina'").AsInt64();
    struct {
        int prKey, month, year, monthEnd;
    } runs[] = { { 701, 12, 2023, 1 }, { 702, 3, 2024, 0 }, { 703, 3, 2024, 1 }, { 704, 1, 2024, 1 } };
    for (const auto& r : runs) {
        Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Frequency, IsMonthEnd) VALUES (?, '2024-03-31', ?, ?, '----', ?)",
            { r.prKey, r.month, r.year, r.monthEnd });
        Db->Execute("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey) VALUES (?, ?, 1, 'E1', ?)", { r.prKey, r.prKey, aina });
    }
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Malay, QLocale::Malaysia));
    auto children = pf->Client()->GetDataSet("Child");
    ASSERT_TRUE(children->Locate("Name", { TVariant("Aina") }));
    children->Delete();
    const QString refusal = Refusal([&] { pf->Save(); });
    QLocale::setDefault(before);
    EXPECT_EQ(refusal, "There is a record from payroll (Mar 2024) associated with child (Aina), delete is not allowed");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP_CHILD"), 2);

    // A child no run lists goes.
    pf->Client()->CancelUpdates();
    children = pf->Client()->GetDataSet("Child");
    ASSERT_TRUE(children->Locate("Name", { TVariant("Badri") }));
    children->Delete();
    pf->Save();
    EXPECT_EQ(Rows("SELECT Name FROM HR_EMP_CHILD"), "Aina");
}

// A fixed allowance, deduction or tax benefit has both dates or neither; a
// write that touches neither date is not judged.
TEST_F(HREmployeeDataTier, FixedItemsHaveBothDatesOrNeither)
{
    const TVariant from = EmpDay(2013, 1, 1), to = EmpDay(2013, 12, 31), none;
    const struct {
        const char* detail;
        TVariant from, to;
        const char* refusal;
    } cases[] = {
        { "Allowance", from, to, "" },
        { "Allowance", none, none, "" },
        { "Allowance", from, none, "Date to cannot leave blank" },
        { "Allowance", none, to, "Date from cannot leave blank" },
        { "Deduction", from, to, "" },
        { "Deduction", from, none, "Date to cannot leave blank" },
        { "Deduction", none, to, "Date from cannot leave blank" },
        { "TaxBenefit", from, none, "Date to cannot leave blank" },
        { "TaxBenefit", none, to, "Date from cannot leave blank" },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.detail) + " " + c.refusal);
        auto pf = Binding();
        NewEmployee(pf, QStringLiteral("F%1").arg(++n));
        const char* code = QString(c.detail) == "TaxBenefit" ? "TB.1000" : "----";
        AddDetail(pf, c.detail, { { "PICode", code }, { "DateFrom", c.from }, { "DateTo", c.to } });
        pf->Records()->Post();
        if (*c.refusal)
            EXPECT_EQ(Refusal([&] { pf->Save(); }), c.refusal);
        else
            EXPECT_NO_THROW(pf->Save());
    }

    // A stored half-empty pair: changing the rate alone passes, touching a
    // date is judged.
    Db->Execute("UPDATE HR_EMP_AL SET DateTo = NULL WHERE Code = 'F1'");
    auto pf = Employee("F1");
    auto allowance = pf->Client()->GetDataSet("Allowance");
    allowance->SetValue("Rate", TBcd::Parse(u"250"));
    allowance->Post();
    EXPECT_NO_THROW(pf->Save());
    allowance->SetValue("DateFrom", EmpDay(2013, 2, 1));
    allowance->Post();
    EXPECT_EQ(Refusal([&] { pf->Save(); }), "Date to cannot leave blank");
}

// The leave entitlement is queued once per employee and year of the
// session's working date, when a new employee is saved or one of his join,
// confirmation and resignation dates changes; nothing else queues him.
TEST_F(HREmployeeDataTier, EntitlementQueuedOncePerDateChange)
{
    const QString queue = "SELECT Employee, EntitleYear FROM LV_ENTITLE_CALC ORDER BY EntitleYear";
    auto pf = Binding();
    NewEmployee(pf, "E1");
    pf->Records()->Post();
    pf->Save();
    EXPECT_EQ(Rows(queue), "E1,2024");
    Db->Execute("DELETE FROM LV_ENTITLE_CALC");

    const struct {
        const char* field;
        TVariant value;
        const char* queued;
    } steps[] = {
        { "Name", TVariant("Renamed"), "" },
        { "ResignDate", EmpDay(2024, 6, 30), "E1,2024" },
        { "ResignDate", EmpDay(2024, 7, 31), "E1,2024" },
        { "ConfirmDate", EmpDay(2020, 7, 1), "E1,2024" },
        { "Wages", Currency::FromUnits(3500), "E1,2024" },
    };
    for (const auto& s : steps) {
        pf->Records()->SetValue(QLatin1String(s.field), s.value);
        pf->Records()->Post();
        pf->Save();
        EXPECT_EQ(Rows(queue), s.queued) << s.field;
    }

    // The year is the working date's of the session that saves, not today's.
    auto session = TDataSnapSession::Open(Db, "ADMIN");
    session->SetWorkingDate(EmpDay(2025, 1, 10));
    auto later = Binding(TDBParams().Set("Code", "E1"), TPersistenceClass::Single, TDataSnapBroker::New(Db, session));
    later->Records()->SetValue("JoinDate", EmpDay(2020, 2, 3));
    later->Records()->Post();
    later->Save();
    EXPECT_EQ(Rows(queue), "E1,2024;E1,2025");

    // A run that read the queue before this save removes the rows it read
    // when it ends: the change saved meanwhile stays queued.
    const QString readByRun = Rows("SELECT AutoKey FROM LV_ENTITLE_CALC WHERE EntitleYear = 2024");
    auto again = Binding(TDBParams().Set("Code", "E1"), TPersistenceClass::Single);
    again->Records()->SetValue("ResignDate", EmpDay(2024, 8, 31));
    again->Records()->Post();
    again->Save();
    Db->Execute("DELETE FROM LV_ENTITLE_CALC WHERE AutoKey = ?", { TVariant(readByRun.toLongLong()) });
    EXPECT_EQ(Rows(queue), "E1,2024;E1,2025");
}

// Writing an employee needs the right to maintain employees: a leave clerk
// reads the record his application shows, and writes nothing of it; a user
// without any right reads nothing.
TEST_F(HREmployeeDataTier, WritesNeedTheRightToMaintainEmployees)
{
    const QString right = QString::fromUtf16(ar_Maintain_Employee);
    const QString refused = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) });
    auto nobody = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("NOBODY", QHash<QString, int> {}));
    EXPECT_EQ(Refusal([&] { Binding(TDBParams().Set("Code", "none"), TPersistenceClass::Single, nobody); }), refused);
    auto clerk = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { QString::fromUtf16(ar_Leave_Application), 1 } }));
    auto pf = Binding(TDBParams().Set("Code", "none"), TPersistenceClass::Single, clerk);
    NewEmployee(pf, "E1");
    pf->Records()->Post();
    EXPECT_EQ(Refusal([&] { pf->Save(); }), refused);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP"), 0);
}

// An employee's wages (and the fixed items and history that are amounts of
// pay) go only to a holder of "Show Employee Wages", his bank account only
// to those who keep the record or pay him: a clerk who maintains employees
// without the wages right reads and saves the record without them, and a
// change of them sent anyway is refused with nothing written.
TEST_F(HREmployeeDataTier, WagesAndTheBankAccountGoOnlyToThoseWhoMaySeeThem)
{
    auto pf = Binding();
    NewEmployee(pf, "E1");
    pf->Records()->SetValue("BankAccNo", "5140-1234-5678");
    AddDetail(pf, "Allowance", { { "PICode", "----" }, { "Rate", TBcd::Parse(u"250") } });
    pf->Records()->Post();
    pf->Save();
    const auto sessionOf = [&](std::initializer_list<const char16_t*> rights) {
        QHash<QString, int> held;
        for (const char16_t* r : rights)
            held.insert(QString::fromUtf16(r), 1);
        return TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", held));
    };
    const struct {
        const char* Who;
        IDataSnapBrokerPtr Broker;
        bool Wages, Bank;
    } readers[] = {
        { "keeps employees", sessionOf({ ar_Maintain_Employee }), false, true },
        { "applies leave", sessionOf({ ar_Leave_Application }), false, false },
        { "keeps employees and sees wages", sessionOf({ ar_Maintain_Employee, ar_ShowEmployeeWages }), true, true },
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.Who);
        auto read = Binding(TDBParams().Set("Code", "E1"), TPersistenceClass::Single, r.Broker);
        const IMemDataSetPtr rows = read->Records();
        ASSERT_EQ(rows->RecordCount(), 1);
        EXPECT_EQ(bool(rows->FindField("Wages")), r.Wages);
        EXPECT_EQ(bool(rows->FindField("BankAccNo")), r.Bank);
        EXPECT_EQ(bool(rows->FindField("Bank")), r.Bank);
        EXPECT_EQ(read->Client()->DataSetNames().contains("Allowance"), r.Wages);
        EXPECT_EQ(read->Client()->DataSetNames().contains("History"), r.Wages);
        EXPECT_TRUE(read->Client()->DataSetNames().contains("Child"));
    }
    // Saved without them, the record keeps them.
    const auto clerk = readers[0].Broker;
    auto edit = Binding(TDBParams().Set("Code", "E1"), TPersistenceClass::Single, clerk);
    edit->Records()->Edit();
    edit->Records()->SetValue("Name", "Renamed");
    edit->Records()->Post();
    edit->Save();
    const QString kept = Rows("SELECT Name, Wages, Bank, BankAccNo FROM HR_EMP") + u'|' + Rows("SELECT Rate FROM HR_EMP_AL");
    EXPECT_EQ(kept.toStdString(), "Renamed,3000,,5140-1234-5678|250");
    // Sent anyway, a change of them is refused naming the right.
    const QString refused = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(ar_ShowEmployeeWages)) });
    const IDSPtr stored = Db->Open("SELECT AutoKey, Code, RowVer FROM HR_EMP");
    auto wages = TDSPDelta::New(QString(), { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 30 }, { "RowVer", TFieldType::Integer },
                                               { "Wages", TFieldType::Decimal, 0, 18, 4 } });
    wages->Append(TUpdateKind::Update);
    for (const char* f : { "AutoKey", "Code", "RowVer" })
        wages->SetOldValue(QLatin1String(f), stored->FieldByName(QLatin1String(f))->AsVariant());
    wages->SetNewValue("Wages", Currency::FromUnits(1));
    EXPECT_EQ(Refusal([&] { TDSPModuleFactory::New("HR.Employee.DSM")->ApplyUpdates(*clerk, *wages); }), refused);
    wages->SetNewValue("Wages", TVariant());
    auto fixed = TDSPDelta::New(QString(), { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 30 }, { "RowVer", TFieldType::Integer } });
    fixed->Append(TUpdateKind::Update);
    for (const char* f : { "AutoKey", "Code", "RowVer" })
        fixed->SetOldValue(QLatin1String(f), stored->FieldByName(QLatin1String(f))->AsVariant());
    auto allowance = fixed->AddDetail("Allowance", { { "AutoKey", TFieldType::BigInt } });
    allowance->Append(TUpdateKind::Delete);
    allowance->SetOldValue("AutoKey", Seed.Value("SELECT AutoKey FROM HR_EMP_AL"));
    EXPECT_EQ(Refusal([&] { TDSPModuleFactory::New("HR.Employee.DSM")->ApplyUpdates(*clerk, *fixed); }), refused);
    EXPECT_EQ((Rows("SELECT Name, Wages, Bank, BankAccNo FROM HR_EMP") + u'|' + Rows("SELECT Rate FROM HR_EMP_AL")).toStdString(), kept.toStdString());
}

// The client module: details in the order entered, the history by its post
// date; amounts, rates and work units by the program's display formats.
TEST_F(HREmployeeDataTier, TheClientModuleOrdersAndFormatsTheDetails)
{
    auto pf = Binding();
    NewEmployee(pf, "E1");
    AddDetail(pf, "History", { { "PostDate", EmpDay(2009, 5, 26) }, { "HistoryType", "----" }, { "Description", "2nd History" } });
    AddDetail(pf, "History", { { "PostDate", EmpDay(2009, 3, 10) }, { "HistoryType", "----" }, { "Description", "1st History" } });
    AddDetail(pf, "History", { { "PostDate", EmpDay(2009, 5, 26) }, { "HistoryType", "----" }, { "Description", "3rd History" } });
    for (const char* rate : { "300", "100", "200" })
        AddDetail(pf, "Allowance", { { "PICode", "----" }, { "Rate", TBcd::Parse(QString::fromLatin1(rate)) } });
    pf->Records()->Post();
    pf->Save();

    auto again = Employee("E1");
    const auto column = [&](const char* dataSet, const char* field) {
        QStringList out;
        auto rows = again->Client()->GetDataSet(QLatin1String(dataSet));
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QLatin1String(field))->AsString();
        return out.join(u',');
    };
    EXPECT_EQ(column("History", "Description"), "1st History,2nd History,3rd History");
    EXPECT_EQ(column("Allowance", "Rate"), "300,100,200");

    const struct {
        const char* dataSet;
        const char* field;
        const char* metadata;
    } formats[] = {
        { "Main", "Wages", "PayrollValueDisplayFormat" },
        { "Allowance", "Rate", "RateDisplayFormat" },
        { "Allowance", "WorkUnit", "WorkUnitDisplayFormat" },
        { "Deduction", "Rate", "RateDisplayFormat" },
        { "Deduction", "WorkUnit", "WorkUnitDisplayFormat" },
        { "Claim", "YearlyLimit", "PayrollValueDisplayFormat" },
        { "Claim", "MonthlyLimit", "PayrollValueDisplayFormat" },
        { "TaxBenefit", "Amount", "PayrollValueDisplayFormat" },
        { "Child", "Rate", "" },
    };
    for (const auto& f : formats)
        EXPECT_EQ(again->Client()->GetDataSet(QLatin1String(f.dataSet))->FieldMetadata(QLatin1String(f.field)), QLatin1String(f.metadata)) << f.field;
}

// Holiday calendars A and B (and one whose code holds a quote), with public
// holidays (day type 2) of last year and this year.
class HREmployeeCalendar : public HREmployeeDataTier {
protected:
    void SetUp() override
    {
        HREmployeeDataTier::SetUp();
        for (const char* code : { "A", "B", "O'B" })
            Db->Execute("INSERT INTO LV_CALENDAR (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { Db->NextValue("LV_CALENDAR"), code, code });
        const struct {
            const char* code;
            int type;
            TDateTime day;
            const char* name;
        } days[] = {
            { "A", 2, EmpDay(2023, 5, 1), "Labour Day" },
            { "A", 2, EmpDay(2024, 1, 1), "New Year" },
            { "A", 2, EmpDay(2024, 2, 10), "CNY A" },
            { "A", 2, EmpDay(2024, 5, 1), "Labour Day" },
            { "A", 2, EmpDay(2024, 8, 31), "Merdeka" },
            { "A", 1, EmpDay(2024, 6, 1), "Not a holiday" },
            { "B", 2, EmpDay(2024, 2, 10), "CNY B" },
            { "B", 2, EmpDay(2024, 5, 1), "Hari Pekerja" },
            { "B", 2, EmpDay(2024, 9, 16), "Malaysia Day" },
            { "O'B", 2, EmpDay(2024, 12, 25), "Christmas" },
        };
        for (const auto& d : days)
            Db->Execute("INSERT INTO LV_CALENDAR_DAYS (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (?, ?, ?, ?, ?, 0)",
                { Db->NextValue("LV_CALENDAR_DAYS"), d.code, d.type, d.day, d.name });
    }
    QString Calendar(const QString& employee)
    {
        return Rows("SELECT CalDate, DayType, Description, Session, RowVer FROM TA_CALENDAR WHERE Employee = ? ORDER BY CalDate", { employee });
    }
    void SaveOn(const QString& code, const QString& calendar)
    {
        auto pf = Binding();
        NewEmployee(pf, code, calendar);
        pf->Records()->Post();
        pf->Save();
    }
};

// A new employee gets his calendar's holidays of this year, as whole days
// of the attendance calendar without buffers.
TEST_F(HREmployeeCalendar, ANewEmployeeGetsThisYearsHolidays)
{
    SaveOn("E1", "A");
    EXPECT_EQ(Calendar("E1"), "2024-01-01,2,New Year,,0;2024-02-10,2,CNY A,,0;2024-05-01,2,Labour Day,,0;2024-08-31,2,Merdeka,,0");
    EXPECT_EQ(Rows("SELECT WorkStart, WorkEnd, WorkDuration, LateInBuffer, EarlyOutBuffer, LogClock, LogPhoto, LogGPS, SessionIn1 "
                   "FROM TA_CALENDAR WHERE CalDate = '2024-05-01'"),
        "2024-05-01,2024-05-02,0,-1,-1,1,0,0,"); // midnight to midnight
    // Keyed from the series in date order, one key each.
    EXPECT_EQ(Rows("SELECT CalDate FROM TA_CALENDAR WHERE Employee = 'E1' ORDER BY AutoKey"), "2024-01-01;2024-02-10;2024-05-01;2024-08-31");
    EXPECT_EQ(Count("SELECT MAX(AutoKey) - MIN(AutoKey) FROM TA_CALENDAR WHERE Employee = 'E1'"), 3);
    // A code that would break a statement pasted together is only a value.
    SaveOn("E2", "O'B");
    EXPECT_EQ(Calendar("E2"), "2024-12-25,2,Christmas,,0");
    SaveOn("E3", "----");
    EXPECT_EQ(Calendar("E3"), "");
}

// Moving an employee to another calendar rewrites this year's holidays:
// the old calendar's (and his own holiday rows) become work days, the new
// calendar's are written with their names; a past day with a work session
// and last year stay as they are.
TEST_F(HREmployeeCalendar, MovingToAnotherCalendar)
{
    SaveOn("E1", "A");
    Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Description, RowVer) VALUES (9001, '2023-05-01', 'E1', 2, 'Labour Day', 0)");
    Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Description, RowVer) VALUES (9002, '2024-04-10', 'E1', 2, 'Own', 0)");
    Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session, SessionIn1, LateInBuffer, RowVer) "
                "VALUES (9003, '2024-09-16', 'E1', 3, '----', '2024-09-16 09:00:00', 5, 0)");
    Db->Execute("UPDATE TA_CALENDAR SET Session = '----' WHERE Employee = 'E1' AND CalDate = '2024-01-01'");

    auto pf = Employee("E1");
    pf->Records()->SetValue("Name", "Only the name");
    pf->Records()->Post();
    pf->Save();
    const QString before = Calendar("E1");
    EXPECT_EQ(before, "2023-05-01,2,Labour Day,,0;2024-01-01,2,New Year,----,0;2024-02-10,2,CNY A,,0;2024-04-10,2,Own,,0;2024-05-01,2,Labour Day,,0;"
                      "2024-08-31,2,Merdeka,,0;2024-09-16,3,,----,0");

    pf->Records()->SetValue("Calendar", "B");
    pf->Records()->Post();
    pf->Save();
    EXPECT_EQ(Calendar("E1"), "2023-05-01,2,Labour Day,,0;"
                              "2024-01-01,2,New Year,----,0;"   // past, worked: kept
                              "2024-02-10,2,CNY B,,1;"          // past, no session: B's name
                              "2024-04-10,3,,,1;"               // his own holiday row: a work day
                              "2024-05-01,2,Hari Pekerja,,1;"   // in both: B's name
                              "2024-08-31,3,,,1;"               // A's only: a work day
                              "2024-09-16,2,Malaysia Day,,1");  // B's, over a scheduled day
    EXPECT_EQ(Rows("SELECT SessionIn1, LateInBuffer, WorkEnd FROM TA_CALENDAR WHERE AutoKey = 9003"), ",-1,2024-09-17");

    // The code and the calendar changed in one save: the rows are written
    // under the stored code and renamed with the others, none twice.
    pf->Records()->SetValue("Code", "E9");
    pf->Records()->SetValue("Calendar", "A");
    pf->Records()->Post();
    pf->Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_CALENDAR WHERE Employee = 'E1'"), 0);
    EXPECT_EQ(Rows("SELECT CalDate, DayType, Description FROM TA_CALENDAR WHERE Employee = 'E9' AND CalDate >= '2024-02-01' ORDER BY CalDate"),
        "2024-02-10,2,CNY A;2024-04-10,3,;2024-05-01,2,Labour Day;2024-08-31,2,Merdeka;2024-09-16,3,");
}

TEST(HREmployeeCalendarRule, APastDayWithASessionIsKept)
{
    const TDateTime today = EmpDay(2024, 3, 15);
    const struct {
        TDateTime day;
        TVariant session;
        bool kept;
    } cases[] = {
        { EmpDay(2024, 3, 14), TVariant("----"), true },
        { EmpDay(2024, 3, 14), TVariant(), false },
        { EmpDay(2024, 3, 14), TVariant(""), false },
        { EmpDay(2024, 3, 15), TVariant("----"), false },
        { EmpDay(2024, 3, 16), TVariant("----"), false },
        { TDateTime::EncodeDateTime(2024, 3, 14, 23, 0, 0), TVariant("----"), true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDSPRule_Employee_Calendar::IsProtectedPastDay(c.day, c.session, today), c.kept) << c.day.ToString().toStdString();
}

} // namespace
