// Lampiran 2 printed by batches of employees: the master-only run lists the
// employees a whole run lists, in its order, without their pay; runs of a
// few of them at a time give each exactly his rows of a whole run; a user
// restricted to some employees sees only his, whatever the list names.
//
// Five employees with a category in 2019, each with lines of many kinds in
// March and June (wages, an exempt allowance, overtime, bonus, deductions,
// zakat, a relief, benefits, EPF and PCB), amounts of his own; Dan (E2)
// declared openings. Fay (E6) is paid but has no category; GHOST has no
// record. The names sort E3, E5, E4, E2, E1.

#include <deque>

#include <gtest/gtest.h>

#include "Batch.Rows.h"
#include "DP.Catalog.h"
#include "Errors.h"
#include "TaxForm.Lines.h"

namespace {

constexpr int kL2Year = 2019;
const std::vector<TBatchDataset> kL2Datasets = { { "Main", "Code" }, { "Payroll", "Employee" }, { "Detail", "Employee" } };

class Lampiran2Batches : public ::testing::Test, protected TTaxFormLines<Lampiran2Batches> {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        const std::pair<const char*, const char*> people[] = { { "E1", "Eve" }, { "E2", "Dan" }, { "E3", "Amy" }, { "E4", "Cal" }, { "E5", "Bob" },
            { "E6", "Fay" } };
        for (const auto& [code, name] : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed->Employee(e);
            Seed->Db->Execute("UPDATE HR_EMP SET Name = ? WHERE Code = ?", { QString::fromLatin1(name), e.Code });
        }
        const int64_t m = TTaxFormLines::Run(kL2Year, 3), j = TTaxFormLines::Run(kL2Year, 6);
        const char* categories[] = { "C1", "C3.KA2", "C2.KA1", "C1", "C3.KA3" };
        for (int i = 1; i <= 5; ++i) {
            const QByteArray code = "E" + QByteArray::number(i);
            const char* e = code.constData();
            std::deque<QByteArray> texts;
            const auto amount = [&](int units) { return texts.emplace_back(QByteArray::number(units * i)).constData(); };
            Trans(m, "WA", e, amount(1000), 4);
            Trans(j, "WA", e, amount(900), 4);
            Trans(j, "OT", e, amount(50), 64);
            Trans(j, "BO", e, amount(200), 64);
            if (i % 2)
                Allowance(m, e, amount(100), 4, "TA.7000");
            Deduction(m, e, amount(-10), 1, 4);
            if (i % 2 == 0) {
                Deduction(j, e, amount(-5), 2, 4);
                Trans(m, "TB", e, amount(60), 4, "TB.6000");
            }
            if (i != 3)
                Trans(m, "TD", e, amount(-100), 0, "TD.1000");
            Trans(m, "EW", e, amount(-110), 0);
            Trans(m, "PC", e, amount(-20), 0);
            Trans(j, "PA", e, amount(-5), 0);
            Info(m, e, "C1", 0);
            Info(j, e, categories[i - 1], i % 3);
        }
        Trans(j, "TD", "E5", "-15", 0, "ZAKAT");
        for (const auto& [type, amount] : { std::pair { "WP", "8000" }, std::pair { "EW", "900" }, std::pair { "PC", "300" } })
            Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, 'E2', ?, '', ?)",
                { Seed->Db->NextValue("PT_TRANS_OB"), kL2Year, QString::fromLatin1(type), Currency::Parse(QString::fromLatin1(amount)) });
        // The year before: none of it is the year's.
        const int64_t before = TTaxFormLines::Run(kL2Year - 1, 12);
        for (const char* e : { "E1", "E2" }) {
            Trans(before, "WA", e, "3000", 4);
            Allowance(before, e, "400", 4, "TA.7000");
            Deduction(before, e, "-30", 1, 4);
            Trans(before, "TD", e, "-70", 0, "TD.1000");
            Trans(before, "EW", e, "-330", 0);
            Info(before, e, "C2.K", 0);
        }
        Seed->Db->Execute("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, 'E2', 'WP', '', 5000)",
            { Seed->Db->NextValue("PT_TRANS_OB"), kL2Year - 1 });
        Trans(m, "WA", "E6", "700", 4);
        Trans(m, "PC", "GHOST", "-999", 0);
        Seed->Db->ExecuteDDL(QStringLiteral("CREATE VIEW V_L2_MINE AS SELECT * FROM HR_EMP WHERE Code IN ('E2', 'E4')"));
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }

    static IDataProcessorPtr Lampiran2(const QStringList& employees = {}, bool masterOnly = false, const QString& view = QString())
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.Lampiran2.DP"));
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kL2Year));
        dp->GetParams().Set(kDPEmployeeListParam, Codes(employees));
        dp->GetParams().Set(kDPMasterOnlyParam, TValueBoolean::New(masterOnly));
        dp->Execute(TDataProcessorBroker::New(Seed->Db, view));
        return dp;
    }
};

// The master-only run: the whole run's "Main", row for row, and neither a
// pay row nor the chart; the page band's profile and parameters are there.
TEST_F(Lampiran2Batches, MasterOnlyListsTheWholeRunsEmployeesWithoutTheirPay)
{
    const IDataProcessorPtr whole = Lampiran2();
    const IDataProcessorPtr master = Lampiran2({}, true);
    EXPECT_EQ(BatchCodes(*master), (QStringList { "E3", "E5", "E4", "E2", "E1" }));
    EXPECT_EQ(BatchCodes(*master), BatchCodes(*whole));
    EXPECT_EQ(BatchRowsByEmployee(*master, { { "Main", "Code" } }), BatchRowsByEmployee(*whole, { { "Main", "Code" } }));
    EXPECT_EQ(master->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Profile" }));
    EXPECT_EQ(master->GetTitle(), "2019");
}

// Batches of each size, taken in the whole run's order, give every
// employee his rows of every dataset exactly, and nobody else's.
class Lampiran2BatchSizes : public Lampiran2Batches, public ::testing::WithParamInterface<int> {};

TEST_P(Lampiran2BatchSizes, EachEmployeeGetsHisRowsOfAWholeRun)
{
    ExpectBatchesGiveEachHisRows(*Lampiran2(), [](const QStringList& batch) { return Lampiran2(batch); }, kL2Datasets, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Lampiran2BatchSizes, ::testing::Values(1, 2, 3), [](const auto& info) { return "Of" + std::to_string(info.param); });

// A user who may see Cal (E4) and Dan (E2) only.
struct TL2Restricted {
    const char* Checks;
    QStringList Asked;
    QStringList Seen; // empty: the run stops
};
void PrintTo(const TL2Restricted& c, std::ostream* os) { *os << c.Checks; }

class Lampiran2Restricted : public Lampiran2Batches, public ::testing::WithParamInterface<TL2Restricted> {};

TEST_P(Lampiran2Restricted, SeesOnlyHisEmployees)
{
    const TL2Restricted& c = GetParam();
    if (c.Seen.isEmpty()) {
        EXPECT_THROW(Lampiran2(c.Asked, false, QStringLiteral("V_L2_MINE")), EUserError);
        return;
    }
    const auto expected = BatchRowsByEmployee(*Lampiran2(), kL2Datasets);
    for (const bool masterOnly : { false, true }) {
        SCOPED_TRACE(masterOnly);
        const IDataProcessorPtr dp = Lampiran2(c.Asked, masterOnly, QStringLiteral("V_L2_MINE"));
        EXPECT_EQ(BatchCodes(*dp), c.Seen);
        if (masterOnly)
            continue;
        const auto rows = BatchRowsByEmployee(*dp, kL2Datasets);
        QStringList employees;
        for (const auto& [employee, his] : rows) {
            employees << employee;
            EXPECT_EQ(his, expected.at(employee)) << employee.toStdString();
        }
        employees.sort();
        QStringList seen = c.Seen;
        seen.sort();
        EXPECT_EQ(employees, seen);
    }
}

INSTANTIATE_TEST_SUITE_P(, Lampiran2Restricted,
    ::testing::Values(TL2Restricted { "ListEmpty", {}, { "E4", "E2" } }, TL2Restricted { "ListOfHisAndOthers", { "E1", "E2", "E5" }, { "E2" } },
        TL2Restricted { "ListOfOthersOnly", { "E1", "E3" }, {} }),
    [](const auto& info) { return std::string(info.param.Checks); });

} // namespace
