// The posting input of pay runs written by real pay runs: which lines reach
// it, under which type and sign, the runs in order, and the journal built
// from it.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Payroll.Accounting.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Posting.Batches.h"
#include "Payroll.Seed.h"

using namespace Accounting;

class AccountingDP : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        for (const char* code : { "X", "Y", "Z" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            s.Employee(e);
        }
        s.Allowance("MEAL", 1, 5);
        s.Allowance("CAR", 1, 5);
        s.FixedAllowance("X", "MEAL", Currency::FromUnits(100), 5);
        s.FixedAllowance("Y", "CAR", Currency::FromUnits(40), 5);
        s.Db->Execute("UPDATE PR_AL SET Description = 'Meal allowance' WHERE Code = 'MEAL'");
        const auto run = [&](int month, const QStringList& who, const char* description) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.Employees = who;
            r.Description = QString::fromLatin1(description);
            return DirectRunPay(s.Db, r);
        };
        // March is run before February: the posting puts February first.
        March = run(3, { "X", "Y", "Z" }, "March 2024");
        February = run(2, { "X" }, "February 2024");

        // X's tax deduction of March as two kinds, normal and bonus; his net
        // pay follows.
        const Currency before = s.Value("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'X' AND PIType IN "
                                        "('PC', 'PA', 'PB', 'PD')",
                                     { March })
                                    .AsCurrency();
        s.Db->Execute("UPDATE PT_TRANS SET Amount = Amount + ? WHERE PRKey = ? AND Employee = 'X' AND PIType = 'NP'",
            { Currency::FromUnits(-150) - before, March });
        s.Db->Execute("DELETE FROM PT_TRANS WHERE PRKey = ? AND Employee = 'X' AND PIType IN ('PC', 'PA', 'PB', 'PD')", { March });
        for (const auto& [type, amount] : { std::pair { "PC", -100 }, std::pair { "PB", -50 } })
            s.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr, RowVer) "
                          "VALUES (?, ?, ?, ?, '', 'X', '----', '----', '----', ?, 0, 0)",
                { s.Db->NextValue("PT_TRANS"), March, s.Db->NextValue("PT_TRANS"), QString::fromLatin1(type), Currency::FromUnits(amount) });
        // What the code tables, setup tables and payment methods have lost
        // since the run: Y's department, the car allowance, Z's method.
        s.Db->Execute("UPDATE HR_EMP SET Department = 'GONE' WHERE Code = 'Y'");
        s.Db->Execute("DELETE FROM PR_AL WHERE Code = 'CAR'");
        s.Db->Execute("UPDATE PT_INFO SET PaymentMethod = 'NOPM' WHERE Employee = 'Z'");
        // Z's net-pay row of March is gone too.
        s.Db->Execute("DELETE FROM PT_TRANS WHERE PRKey = ? AND Employee = 'Z' AND PIType = 'NP'", { March });
    }
    static void TearDownTestSuite()
    {
        delete Seed;
    }

    static IDataProcessorPtr Run(const QStringList& runs, const QStringList& employees = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.Accounting.MY.DP");
        if (!dp)
            throw EDataProcessorError("Payroll.Accounting.MY.DP is not served");
        for (const auto& [name, codes] : { std::pair { "PRKey", runs }, std::pair { "Employee", employees } }) {
            const auto list = TValueList::New();
            for (const auto& c : codes)
                list->Add(TValueString::New(c));
            dp->GetParams().Set(name, list);
        }
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }

    static std::vector<TPayrollProcessPtr> Processes(const IDataProcessorPtr& dp)
    {
        const auto e = IntfCast<IEnumerable_PayrollProcess>(dp)->GetGenericEnumerator();
        std::vector<TPayrollProcessPtr> r;
        while (e->MoveNext())
            r.push_back(e->GetCurrent());
        return r;
    }

    static const TEmployeePayroll* Find(const TPayrollProcess& p, const char* code)
    {
        for (const auto& e : p.EmployeePayrolls)
            if (e.Employee == QLatin1String(code))
                return &e;
        return nullptr;
    }

    // The stored sum of an employee's rows of some types in a run.
    static Currency Stored(int64_t run, const char* employee, const QStringList& types)
    {
        const TVariant v = Seed->Value(QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType IN ('%1')")
                                           .arg(types.join(QStringLiteral("', '"))),
            { run, QString::fromLatin1(employee) });
        return v.IsNull() ? Currency() : v.AsCurrency();
    }

    static TPayrollSeed* Seed;
    static int64_t February, March;
};
TPayrollSeed* AccountingDP::Seed = nullptr;
int64_t AccountingDP::February = 0;
int64_t AccountingDP::March = 0;

// Every run by pay year and month whatever the order of their keys; the
// enumerator stops after the last and leaves "Main" there.
TEST_F(AccountingDP, RunsInPayOrder)
{
    const auto dp = Run({});
    const auto main = dp->GetDataItems().Get("Main");
    const auto e = IntfCast<IEnumerable_PayrollProcess>(dp)->GetGenericEnumerator();
    QStringList seen;
    while (e->MoveNext()) {
        const auto p = e->GetCurrent();
        seen << QStringLiteral("%1/%2 %3 (%4)").arg(p->PayMonth).arg(p->PayYear).arg(p->Description).arg(p->EmployeePayrolls.size());
    }
    EXPECT_EQ(seen, (QStringList { "2/2024 February 2024 (1)", "3/2024 March 2024 (3)" }));
    EXPECT_FALSE(e->MoveNext());
    EXPECT_EQ(main->FieldByName("PRKey")->AsInt64(), March);
    // Reset starts again from the first run.
    e->Reset();
    ASSERT_TRUE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent()->PayMonth, 2);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "EmployeeInfo", "EmployeeTrans", "EmployerTrans", "Profile" }));

    // The runs and employees asked for.
    const auto only = Processes(Run({ QString::number(March) }, { "Y", "Z" }));
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0]->PayMonth, 3);
    ASSERT_EQ(only[0]->EmployeePayrolls.size(), 2u);
    EXPECT_EQ(only[0]->EmployeePayrolls[0].Employee, "Y");
    EXPECT_EQ(only[0]->EmployeePayrolls[1].Employee, "Z");
}

// The tax deductions of every kind are one line of type PE; the employer's
// EPF, SOCSO and EIS change sign; the lines come in posting order.
TEST_F(AccountingDP, TypesSignsAndOrder)
{
    const auto processes = Processes(Run({ QString::number(March) }));
    ASSERT_EQ(processes.size(), 1u);
    const TEmployeePayroll* x = Find(*processes[0], "X");
    ASSERT_TRUE(x);
    QStringList types;
    int lastSeq = 0;
    for (const TTran& t : x->EmployeeTrans) {
        types << t.PIType;
        EXPECT_LE(lastSeq, t.PISeq) << t.PIType.toStdString();
        lastSeq = t.PISeq;
    }
    EXPECT_EQ(types.count("PE"), 1) << types.join(',').toStdString();
    EXPECT_FALSE(types.contains("PC") || types.contains("PB") || types.contains("NP") || types.contains("GP"));
    for (const TTran& t : x->EmployeeTrans)
        if (t.PIType == "PE") {
            EXPECT_EQ(t.Amount, Currency::FromUnits(-150));
            EXPECT_EQ(t.PISeq, 19);
            EXPECT_EQ(t.DefaultDesc, "PCB");
        }

    struct TCase {
        const char* type;
        int sign;
    };
    const TCase employer[] = { { "ER", -1 }, { "SR", -1 }, { "IR", -1 }, { "HR", 1 } };
    // The levy of the month was computed before the posting read it.
    ASSERT_GT(Stored(March, "X", { "HR" }), Currency());
    for (const char* code : { "X", "Y", "Z" }) {
        const TEmployeePayroll* e = Find(*processes[0], code);
        ASSERT_TRUE(e) << code;
        for (const auto& c : employer) {
            Currency posted;
            for (const TTran& t : e->EmployerTrans) {
                EXPECT_NE(t.PIType, "EE");
                if (t.PIType == QLatin1String(c.type))
                    posted += t.Amount;
            }
            EXPECT_EQ(posted, Stored(March, code, { c.type }) * c.sign) << code << " " << c.type;
        }
        // The employer's EPF is a cost once posted.
        Currency er;
        for (const TTran& t : e->EmployerTrans)
            if (t.PIType == "ER")
                er += t.Amount;
        EXPECT_GT(er, Currency()) << code;
    }
}

// An employee whose department has no code row, an item whose setup row
// is gone, a payment method without its row and a missing net-pay row: all
// amounts still reach the posting, and the journal of each employee
// balances.
TEST_F(AccountingDP, EveryStoredAmountIsPosted)
{
    const auto processes = Processes(Run({ QString::number(March) }));
    ASSERT_EQ(processes.size(), 1u);
    const TPayrollProcess& p = *processes[0];
    ASSERT_EQ(p.EmployeePayrolls.size(), 3u);

    const TEmployeePayroll* x = Find(p, "X");
    const TEmployeePayroll* y = Find(p, "Y");
    const TEmployeePayroll* z = Find(p, "Z");
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(y->Department, "GONE");
    EXPECT_TRUE(y->DepartmentDesc.isEmpty());
    EXPECT_EQ(z->PaymentMethod, "NOPM");
    EXPECT_TRUE(z->PaymentMethodDesc.isEmpty());
    EXPECT_EQ(z->NetPay, Currency());
    EXPECT_EQ(x->NetPay, Stored(March, "X", { "NP" }));

    const auto line = [](const TEmployeePayroll& e, const char* type) -> const TTran* {
        for (const TTran& t : e.EmployeeTrans)
            if (t.PIType == QLatin1String(type))
                return &t;
        return nullptr;
    };
    const TTran* meal = line(*x, "AL");
    ASSERT_TRUE(meal);
    EXPECT_EQ(meal->PICode, "MEAL");
    EXPECT_EQ(meal->PIDesc, "Meal allowance");
    EXPECT_EQ(meal->DefaultDesc, "Allowance");
    EXPECT_EQ(meal->Amount, Currency::FromUnits(100));
    const TTran* car = line(*y, "AL");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Amount, Currency::FromUnits(40));
    EXPECT_TRUE(car->PIDesc.isEmpty());

    // Every stored amount of a posted type is in the employees' lines.
    const QStringList employeeTypes { "WA", "AL", "OT", "CO", "CL", "PL", "DT", "BO", "AA", "CP", "LO", "DE", "TP", "UL", "AD", "AJ", "EE", "SE",
        "PC", "PA", "PB", "PD", "IE" };
    for (const auto* e : { x, y, z }) {
        Currency sum;
        for (const TTran& t : e->EmployeeTrans)
            sum += t.Amount;
        EXPECT_EQ(sum, Stored(March, e->Employee.toLatin1().constData(), employeeTypes)) << e->Employee.toStdString();
    }

    // The employees' journal: each entry balances, net pay on the credit side.
    TTemplate tpl;
    tpl.AddMap("Map1", { { "WA", "5000" }, { "AL", "5100" }, { "EE", "2100" }, { "SE", "2200" }, { "IE", "2300" }, { "PE", "2400" }, { "PM", "1000" } });
    tpl.AddTasks({ { "TemplateTask1", "Map1", "JE", "", "", "", false, false } });
    TEmployeePayroll_To_Docs docs("MY", TDateTime::EncodeDate(2024, 3, 31), p.EmployeePayrolls, tpl, QByteArray());
    docs.Process();
    ASSERT_EQ(docs.GetDocs().size(), 3u);
    for (const TDocPtr& d : docs.GetDocs()) {
        const auto& je = dynamic_cast<const TJE&>(*d);
        Currency dr, cr;
        for (const auto& l : je.sdsdocdetail) {
            dr += l.localdr;
            cr += l.localcr;
        }
        if (je.description.startsWith(QLatin1String("Z ")))
            EXPECT_GT(dr, cr) << "Z has no net pay to credit"; // the lines are there all the same
        else
            EXPECT_EQ(dr, cr) << je.description.toStdString();
    }
}

// A run posted by batches of its employees makes the documents of the run
// posted at once, in every shape a template gives them and whatever the
// size of the batches; the run's employees come in the posting's order.
TEST_F(AccountingDP, PostedByBatchesAsAtOnce)
{
    const auto newProcessor = [] { return TDataProcessorFactoryCatalog::New("Payroll.Accounting.MY.DP"); };
    const IDataProcessorBrokerPtr broker = TDataProcessorBroker::New(Seed->Db);
    const TPostingRun run = PostingRunOf(newProcessor, broker, March);
    ASSERT_TRUE(run.Found);
    EXPECT_EQ(run.Head.Description, QStringLiteral("March 2024"));
    EXPECT_EQ(run.Head.PayMonth, 3);
    EXPECT_TRUE(run.Head.EmployeePayrolls.empty());
    EXPECT_EQ(run.Employees, (QStringList { "X", "Y", "Z" }));
    EXPECT_FALSE(PostingRunOf(newProcessor, broker, March + February + 1000).Found);

    const auto atOnce = Processes(Run({ QString::number(March) }));
    ASSERT_EQ(atOnce.size(), 1u);
    const TDateTime date = TDateTime::EncodeDate(2024, 3, 31);
    const auto texts = [](const std::vector<TDocPtr>& docs) {
        QStringList r;
        for (const TDocPtr& d : docs)
            r << QString::fromUtf8(DocToJson(*d));
        return r;
    };
    struct TShape {
        const char* Checks;
        TTemplateTask Task;
    };
    const TShape shapes[] = {
        { "an entry per employee, lines apart", { "T", "Map1", "JE", "", "", "", false, false } },
        { "an entry per department, merged by code, with the employer's", { "T", "Map1", "JE", "Department", "PICode", "", true, false } },
        { "vouchers per department, merged by type, an employer's entry per department", { "T", "Map1", "PV", "Department", "PIType", "", true, true } },
    };
    for (const TShape& shape : shapes) {
        TTemplate tpl;
        tpl.AddMap("Map1", { { "WA", "5000" }, { "AL", "5100" }, { "AL.MEAL", "5110" }, { "EE", "2100" }, { "SE", "2200" }, { "IE", "2300" },
                               { "PE", "2400" }, { "ER", "6100" }, { "SR", "6200" }, { "IR", "6300" }, { "PM", "1000" } });
        tpl.AddTasks({ shape.Task });
        TEmployeePayroll_To_Docs once("MY", date, atOnce.front()->EmployeePayrolls, tpl, QByteArray());
        once.Process();
        ASSERT_FALSE(once.GetDocs().empty()) << shape.Checks;
        for (const auto& [size, parts] : { std::pair { 1, std::vector<size_t> { 1, 1, 1 } }, std::pair { 2, std::vector<size_t> { 2, 1 } },
                 std::pair { 3, std::vector<size_t> { 3 } }, std::pair { kPostingBatchEmployees, std::vector<size_t> { 3 } } }) {
            const TPostingRun batches = PostingRunOf(newProcessor, broker, March, size);
            EXPECT_EQ(bool(batches.Whole), size >= 3) << "read whole where it fits in one batch";
            EXPECT_EQ(batches.Employees, run.Employees);
            TEmployeePayroll_To_Docs batched("MY", date, tpl, QByteArray());
            std::vector<size_t> seen;
            ForEachPostingBatch(newProcessor, broker, batches, [&](const TPayrollProcess& batch) {
                seen.push_back(batch.EmployeePayrolls.size());
                batched.Add(batch.EmployeePayrolls);
            });
            batched.Finish();
            EXPECT_EQ(seen, parts) << shape.Checks << ", batches of " << size;
            EXPECT_EQ(texts(batched.GetDocs()), texts(once.GetDocs())) << shape.Checks << ", batches of " << size;
        }
    }

    // A run another user changes while it is posted by batches is refused,
    // not posted half before and half after.
    const TPostingRun batches = PostingRunOf(newProcessor, broker, March, 1);
    Seed->Db->Execute("UPDATE PT_PROCESS SET RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ?", { March });
    size_t handed = 0;
    EXPECT_THROW(ForEachPostingBatch(newProcessor, broker, batches, [&](const TPayrollProcess&) { ++handed; }), EUserError);
    EXPECT_EQ(handed, 0u);
}
