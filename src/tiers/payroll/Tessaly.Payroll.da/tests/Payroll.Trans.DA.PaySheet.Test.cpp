// The pay-sheet items on a seeded company whose runs are written row by row:
// three runs of March 2024 (keys 11, 12, 13) and one of April (20). E001
// has a contribution set, a fixed allowance and posted rows; E002's
// contribution set does not exist; E003 has no rows in any run.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.DA.PaySheet.h"

namespace {

class PaySheetItems : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        S = new TPayrollSeed();
        S->Contribution(QStringLiteral("FLAGS"), 0);
        TPayrollSeed::TEmployee e1;
        e1.Code = QStringLiteral("E001");
        e1.Contrib = QStringLiteral("FLAGS");
        S->Employee(e1);
        S->FixedAllowance(e1.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), 1);
        TPayrollSeed::TEmployee e2;
        e2.Code = QStringLiteral("E002");
        e2.Contrib = QStringLiteral("NONE");
        S->Employee(e2);
        TPayrollSeed::TEmployee e3;
        e3.Code = QStringLiteral("E003");
        S->Employee(e3);

        for (const auto& [key, month] : { std::pair { 11, 3 }, { 12, 3 }, { 13, 3 }, { 20, 4 } })
            S->Db->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, PayYear, PayMonth) VALUES (?, ?, 2024, ?)"),
                { int64_t(key), TDateTime::EncodeDate(2024, month, 28), month });
        Trans(11, 100, "WA", "E001", "3000.00");
        Trans(11, 101, "EE", "E001", "-330.00");
        Trans(12, 102, "EE", "E001", "-50.00");
        Trans(12, 103, "EE", "E002", "-7.00");
        Trans(13, 104, "EE", "E001", "-1.00");
        Trans(20, 105, "EE", "E001", "-70.00");
        Entry("PT_WA", 100, "E001", ", AutoPost, Code", ", 1, '----'");
        // Allowances of every type, posted in run 11.
        int64_t transKey = 200;
        for (const char* type : { "1", "2", "3", "0", "NULL" }) {
            Trans(11, transKey, "AL", "E001", "10.00");
            Entry("PT_AL", transKey, "E001", ", AutoPost, Code, AllowanceType", QStringLiteral(", 0, 'A', %1").arg(QLatin1String(type)));
            ++transKey;
        }
        // Two bonuses and two director fees; one PCB row matches the first of
        // each, the other none.
        for (const auto& [table, type, pcb] : { std::tuple { "PT_BO", "BO", "PB" }, { "PT_DT", "DT", "PD" } }) {
            const int64_t first = transKey;
            for (int i = 0; i < 2; ++i, ++transKey) {
                Trans(11, transKey, type, "E001", "1000.00");
                Entry(table, transKey, "E001");
            }
            Trans(11, first, pcb, "E001", "-30.00");
            Trans(11, 999, pcb, "E001", "-5.00");
        }
        for (int i = 0; i < 2; ++i)
            S->Db->Execute(QStringLiteral("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (?, 11, 1, 'E001', ?, 'C', 1)"),
                { int64_t(300 + i), int64_t(400 + i) });
        S->Db->Execute(QStringLiteral("INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate) VALUES (310, 11, 1, 'E002', 1, 'C', 1)"));
    }
    static void TearDownTestSuite()
    {
        delete S;
        S = nullptr;
    }

    static void Trans(int64_t prKey, int64_t transKey, const char* type, const char* employee, const char* amount)
    {
        S->Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                      "VALUES (?, ?, ?, ?, 'A', ?, '----', '----', '----', ?)"),
            { ++NextAutoKey, prKey, transKey, QString::fromLatin1(type), QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)) });
    }
    static void Entry(const char* table, int64_t transKey, const char* employee, const QString& columns = {}, const QString& values = {})
    {
        const TDateTime d = TDateTime::EncodeDate(2024, 3, 10);
        S->Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task%2) "
                                      "VALUES (?, ?, ?, ?, ?, '----', '----', '----'%3)")
                           .arg(QLatin1String(table), columns, values),
            { transKey, d, d, d, QString::fromLatin1(employee) });
    }

    static IDSPtr Query(const char* name, const TDBParams& params)
    {
        const IDataItemFactoryPtr f = TDataItemFactoryCatalog::Get(QLatin1String(name));
        EXPECT_TRUE(f) << name;
        return S->Db->Open(IntfCast<IDataQuery>(f->New())->GetSelect(), params);
    }
    static IMemDataSetPtr Fill(const IDataItem_DataSetPtr& item, int64_t prKey, const char* employee)
    {
        return TDataAccess::Fill(S->Db, item, TDBParams().Set("PRKey", prKey).Set("Code", QString::fromLatin1(employee)));
    }
    static int Rows(const IDSPtr& ds)
    {
        int n = 0;
        for (ds->First(); !ds->Eof(); ds->Next())
            ++n;
        return n;
    }

    static TPayrollSeed* S;
    static inline int64_t NextAutoKey = 0;
};
TPayrollSeed* PaySheetItems::S = nullptr;

// Every name answers a fresh query over its rows: what an employee without a
// contribution set, a run without earlier runs, or a later month gives.
TEST_F(PaySheetItems, QueriesByNameAnswerTheirRows)
{
    const auto code = [](const char* e) { return TDBParams().Set("Code", QString::fromLatin1(e)); };
    const auto both = [](const char* e, int64_t k) { return TDBParams().Set("Code", QString::fromLatin1(e)).Set("PRKey", k); };
    const struct {
        const char* name;
        TDBParams params;
        int rows;
    } cases[] = {
        { "Payroll.LoadInfo.EmpInfo", code("E001"), 1 },
        { "Payroll.LoadInfo.EmpInfo", code("E002"), 0 }, // no PR_CONTRIB row
        { "Payroll.LoadInfo.FixedAllowance", code("E001"), 1 },
        { "Payroll.LoadInfo.FixedDeduction", code("E001"), 0 },
        { "Payroll.LoadInfo.FixedTaxBenefit", code("E001"), 0 },
        { "Payroll.LoadInfo.Child", code("E001"), 0 },
        { "Payroll.LoadInfo.ProcessInfo", TDBParams().Set("PRKey", int64_t(12)), 1 },
        { "Payroll.LoadInfo.PT_Info", both("E001", 11), 0 },
        { "Payroll.LoadInfo.ToDateContrib", both("E001", 11), 0 }, // the month's first run
        { "Payroll.LoadInfo.ToDateContrib", both("E001", 20), 0 }, // March is another month
        { "Payroll.Contrib.Bonus.DI", code("E001"), 1 },
        { "Payroll.Contrib.Bonus.DI", code("E002"), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(Query(c.name, c.params)), c.rows) << c.name << " " << c.params.Find("Code")->AsString().toStdString();

    const IDSPtr emp = Query("Payroll.LoadInfo.EmpInfo", code("E001"));
    const QStringList fields = emp->FieldNames();
    ASSERT_EQ(fields.size(), 30);
    EXPECT_EQ(fields.first().toUpper(), "EMPLOYEE");
    EXPECT_EQ(fields.last().toUpper(), "WA_CONTRIB");
    EXPECT_EQ(emp->FieldByName("Employee")->AsString(), "E001");

    // The flags of the contribution set, one column each.
    const struct {
        const char* name;
        int value;
    } flags[] = { { "Payroll.Contrib.Bonus.DI", 77 }, { "Payroll.Contrib.Director.DI", 8 }, { "Payroll.Contrib.PaidLeave.DI", 159 },
        { "Payroll.Contrib.UnpaidLeave.DI", 159 } };
    for (const auto& f : flags) {
        const IDSPtr ds = Query(f.name, code("E001"));
        ASSERT_EQ(ds->FieldCount(), 1) << f.name;
        EXPECT_EQ(ds->Field(0)->AsInteger(), f.value) << f.name;
    }
}

// Exactly the month's runs with a smaller key are summed, per item type and
// code, whatever the type.
TEST_F(PaySheetItems, ToDateSumsTheMonthsEarlierRuns)
{
    const struct {
        int64_t run;
        const char* employee;
        const char* ee; // summed EE, or null for no EE row
        const char* wa;
    } cases[] = {
        { 12, "E001", "-330", "3000" },
        { 13, "E001", "-380", "3000" },
        { 13, "E002", "-7", nullptr },
        { 13, "E003", nullptr, nullptr },
    };
    for (const auto& c : cases) {
        std::map<QString, Currency> sums;
        const IDSPtr ds = Query("Payroll.LoadInfo.ToDateContrib", TDBParams().Set("PRKey", c.run).Set("Code", QString::fromLatin1(c.employee)));
        for (; !ds->Eof(); ds->Next()) {
            EXPECT_EQ(ds->FieldByName("Employee")->AsString(), QLatin1String(c.employee));
            sums[ds->FieldByName("PIType")->AsString()] = ds->FieldByName("Amount")->AsCurrency();
        }
        EXPECT_EQ(sums.count("EE") ? sums["EE"].ToString().toStdString() : std::string("none"), c.ee ? c.ee : "none") << c.run << c.employee;
        EXPECT_EQ(sums.count("WA") ? sums["WA"].ToString().toStdString() : std::string("none"), c.wa ? c.wa : "none") << c.run << c.employee;
    }
}

// A detail lists the run's rows of its item type for the employee: the run
// key first, then the item table's columns; allowances split by type; an
// employee without rows gets an empty dataset.
TEST_F(PaySheetItems, DetailsListTheRunsRowsOfTheirType)
{
    const auto wages = Fill(std::make_shared<TDI_PaySheet_WA_DS>(), 11, "E001");
    ASSERT_EQ(wages->RecordCount(), 1);
    EXPECT_EQ(wages->FieldDefs().front().Name, "PRKey");
    EXPECT_EQ(int(wages->FieldDefs().size()), 1 + int(S->Db->GetFieldDefs("PT_WA").size()));
    EXPECT_EQ(wages->FieldByName("PRKey")->AsInt64(), 11);
    EXPECT_EQ(wages->FieldByName("TransKey")->AsInt64(), 100);

    const struct {
        IDataItem_DataSetPtr item;
        int64_t run;
        const char* employee;
        std::vector<int> types;
    } cases[] = {
        { std::make_shared<TDI_PaySheet_AL_DS>(), 11, "E001", { 1 } },
        { std::make_shared<TDI_PaySheet_BorneAllowance_DS>(), 11, "E001", { 2, 3 } },
        { std::make_shared<TDI_PaySheet_AL_DS>(), 12, "E001", {} },
        { std::make_shared<TDI_PaySheet_WA_DS>(), 11, "E003", {} },
        { std::make_shared<TDI_PaySheet_CL_DS>(), 11, "E001", {} },
    };
    for (const auto& c : cases) {
        const auto ds = Fill(c.item, c.run, c.employee);
        std::vector<int> types;
        for (ds->First(); !ds->Eof(); ds->Next())
            types.push_back(ds->FieldByName("AllowanceType")->AsInteger());
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, c.types) << c.run << c.employee;
    }
}

// The rows come in the order they were entered, by their keys, whatever
// order the tables keep them in.
TEST_F(PaySheetItems, DetailRowsComeInTheOrderOfTheirKeys)
{
    for (const int64_t key : { 703, 701, 702 }) {
        Trans(13, key, "WA", "E003", "10.00");
        Entry("PT_WA", key, "E003", ", AutoPost, Code", ", 1, '----'");
    }
    const auto ds = Fill(std::make_shared<TDI_PaySheet_WA_DS>(), 13, "E003");
    std::vector<int64_t> keys;
    for (ds->First(); !ds->Eof(); ds->Next())
        keys.push_back(ds->FieldByName("TransKey")->AsInt64());
    EXPECT_EQ(keys, (std::vector<int64_t> { 701, 702, 703 }));
    S->Db->Execute(QStringLiteral("DELETE FROM PT_WA WHERE TransKey BETWEEN ? AND ?"), { int64_t(701), int64_t(703) });
    S->Db->Execute(QStringLiteral("DELETE FROM PT_TRANS WHERE TransKey BETWEEN ? AND ? AND PIType = ?"), { int64_t(701), int64_t(703), QStringLiteral("WA") });
}

// A bonus or director fee carries the PCB row of its own TransKey, positive;
// one without keeps the field empty, and a PCB row of no entry changes
// nothing.
TEST_F(PaySheetItems, BonusAndDirectorFeeCarryTheirPCB)
{
    for (const auto& item : { IDataItem_DataSetPtr(std::make_shared<TDI_PaySheet_BO_DS>()), IDataItem_DataSetPtr(std::make_shared<TDI_PaySheet_DT_DS>()) }) {
        const auto ds = Fill(item, 11, "E001");
        ASSERT_EQ(ds->RecordCount(), 2);
        EXPECT_EQ(ds->FieldDefs().back().Name, "PCBAmount");
        std::map<int64_t, QString> pcb;
        for (ds->First(); !ds->Eof(); ds->Next())
            pcb[ds->FieldByName("TransKey")->AsInt64()] = ds->FieldByName("PCBAmount")->IsNull() ? QStringLiteral("null") : ds->FieldByName("PCBAmount")->AsCurrency().ToString();
        ASSERT_EQ(pcb.size(), 2u);
        EXPECT_EQ(pcb.begin()->second, "30");
        EXPECT_EQ(std::next(pcb.begin())->second, "null");
    }
}

// Info datasets hold what their query gives, fields as the query names them;
// the children of a run are the one employee's.
TEST_F(PaySheetItems, InfoDatasetsHoldTheirQuerysRows)
{
    const auto emp = Fill(std::make_shared<TDI_PaySheet_EmpInfo>(), 11, "E001");
    ASSERT_EQ(emp->RecordCount(), 1);
    EXPECT_EQ(emp->FieldNames(), Query("Payroll.LoadInfo.EmpInfo", TDBParams().Set("Code", "E001"))->FieldNames());
    EXPECT_EQ(emp->FieldByName("WA_Description")->IsNull(), false);

    EXPECT_EQ(Fill(std::make_shared<TDI_PaySheet_FixedAllowance>(), 11, "E001")->FieldByName("Rate")->AsCurrency(), Currency::FromUnits(200));
    EXPECT_EQ(Fill(std::make_shared<TDI_PaySheet_ProcessInfo>(), 13, "E009")->FieldByName("PayMonth")->AsInteger(), 3);
    // Run 11 posted WA, EE, AL, BO, DT and the PB and PD rows.
    EXPECT_EQ(Fill(std::make_shared<TDI_PaySheet_ToDateContrib>(), 12, "E001")->RecordCount(), 7);
    EXPECT_EQ(Fill(std::make_shared<TDI_PaySheet_EmpInfo>(), 11, "E002")->RecordCount(), 0);

    const auto children = Fill(std::make_shared<TDI_PaySheet_PT_Info_Child>(), 11, "E001");
    ASSERT_EQ(children->RecordCount(), 2);
    for (children->First(); !children->Eof(); children->Next())
        EXPECT_EQ(children->FieldByName("Employee")->AsString(), "E001");
}

// The group level is one row even for an employee without rows, and hands
// the run (given as text by its master) and the employee on to its details.
TEST_F(PaySheetItems, GroupLevelIsOneRowAndHandsItsKeysOn)
{
    const auto group = TDataAccess::Fill(S->Db, std::make_shared<TDI_PaySheet_QC36592>(), TDBParams().Set("PRKey", "12").Set("Code", "E003"));
    ASSERT_EQ(group->RecordCount(), 1);
    EXPECT_EQ(group->FieldByName("PRKey")->AsInt64(), 12);
    EXPECT_EQ(group->FieldByName("Employee")->AsString(), "E003");
    EXPECT_EQ(group->Params().Find("PRKey")->AsInt64(), 12);
    EXPECT_EQ(group->Params().Find("Code")->AsString(), "E003");
}

// A master without the run or the employee fails naming the parameter.
TEST_F(PaySheetItems, MissingParametersAreNamed)
{
    const struct {
        IDataItem_DataSetPtr item;
        TDBParams params;
        const char* missing;
    } cases[] = {
        { std::make_shared<TDI_PaySheet_WA_DS>(), TDBParams().Set("PRKey", int64_t(11)), "Code" },
        { std::make_shared<TDI_PaySheet_QC36592>(), TDBParams().Set("Code", "E001"), "PRKey" },
        { std::make_shared<TDI_PaySheet_PT_Info>(), TDBParams().Set("PRKey", int64_t(11)), "Code" },
        { std::make_shared<TDI_PaySheet_PT_Info_Child>(), TDBParams().Set("Code", "E001"), "PRKey" },
    };
    for (const auto& c : cases) {
        try {
            TDataAccess::Fill(S->Db, c.item, c.params);
            ADD_FAILURE() << c.missing;
        } catch (const EDBError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Parameter %1 not found").arg(QLatin1String(c.missing)));
        }
    }
}

} // namespace
