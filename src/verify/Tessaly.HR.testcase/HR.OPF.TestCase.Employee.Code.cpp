// Employee codes numbered from a document-number set when the employee is
// saved: the default set of a new company, a set of the suite's own
// ("E%.5d") and its next number changed before the save, and employees
// numbered together keeping their own lines, an explicit code kept.

#include "HR.OPF.TestCase.Employee.h"

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

namespace {

// Employee codes from a document-number set of its own ("E%.5d"), made
// through its binding for each check and deleted after it.
class TTestCase_OPF_HR_Employee_Code : public TTestCase_OPF {
protected:
    void SetUp() override
    {
        TTestCase_OPF::SetUp();
        auto set = TDataSnapOPFFactory::New(TPersistenceClass::Single, GetBroker(), QStringLiteral("System.DocNo.OPF"));
        ASSERT_TRUE(set);
        set->Open(TDBParams().Set(QStringLiteral("DocKey"), TVariant(int64_t(0))));
        auto rows = set->Records();
        rows->Append();
        rows->SetValue("DocKey", TVariant(int64_t(0)));
        rows->SetValue("DocType", TVariant(QStringLiteral("EE")));
        rows->SetValue("Format", TVariant(QStringLiteral("E%.5d")));
        rows->Post();
        set->Save();
        FDocKey = rows->FieldByName("DocKey")->AsInt64();
    }
    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        HRDeleteEmployees(FEmployee, { "Allowance" });
        auto set = OpenSet();
        set->Records()->Delete();
        set->Save();
    }
    IBOPFPtr OpenSet()
    {
        auto set = TDataSnapOPFFactory::New(TPersistenceClass::Single, GetBroker(), QStringLiteral("System.DocNo.OPF"));
        set->Open(TDBParams().Set(QStringLiteral("DocKey"), TVariant(FDocKey)));
        return set;
    }
    // The codes of the binding's records, in record order.
    void Collect(const IBOPtr& bo)
    {
        for (HRRows(bo)->First(); !HRRows(bo)->Eof(); HRRows(bo)->Next())
            FEmployee << bo->GetFieldValue("Code").AsString();
    }
    // Per employee code, the decimal texts of a detail's rates or its tax codes.
    QString Lines(const QString& code, const char* detail, const char* field)
    {
        QStringList out;
        auto bo = HROpenEmployee(code)->Find(QLatin1String(detail));
        for (HRRows(bo)->First(); !HRRows(bo)->Eof(); HRRows(bo)->Next()) {
            const TVariant v = bo->GetFieldValue(QLatin1String(field));
            out << (QLatin1String(field) == QLatin1String("Rate") ? HRDecimalText(v) : v.AsString());
        }
        return QString::number(out.size()) + u':' + out.join(u',');
    }

    int64_t FDocKey = 0;
    QStringList FEmployee;
};

TEST_F(TTestCase_OPF_HR_Employee_Code, Test_Feature_1825_Case1)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    binding->Save();
    Collect(bo);
    ASSERT_EQ(FEmployee.size(), 1);
    EXPECT_EQ(FEmployee[0], "00001");
}

TEST_F(TTestCase_OPF_HR_Employee_Code, Test_Feature_1825_Case2)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    bo->SetFieldValue("DocNoSetKey", TVariant(FDocKey));
    binding->Save();
    Collect(bo);
    ASSERT_EQ(FEmployee.size(), 1);
    EXPECT_EQ(FEmployee[0], "E00001");
}

// The number is drawn when the employee is saved, not when the set is chosen.
TEST_F(TTestCase_OPF_HR_Employee_Code, Test_Feature_1825_Case3)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    bo->SetFieldValue("DocNoSetKey", TVariant(FDocKey));
    auto set = OpenSet();
    auto next = set->Client()->GetDataSet("Detail");
    // A set that has numbered nothing yet has no next-number row.
    if (next->RecordCount() == 0) {
        next->Append();
        next->SetValue("AutoKey", TVariant(int64_t(0)));
    } else {
        next->Edit();
    }
    next->SetValue("NextNumber", TVariant(int64_t(9)));
    next->Post();
    set->Save();
    binding->Save();
    Collect(bo);
    ASSERT_EQ(FEmployee.size(), 1);
    EXPECT_EQ(FEmployee[0], "E00009");
}

TEST_F(TTestCase_OPF_HR_Employee_Code, Test_Feature_1825_Case4)
{
    auto binding = HREmployeeBinding(TPersistenceClass::Multi);
    IBOPtr bo;
    for (const auto& rates : { std::vector<int> { 100, 200 }, std::vector<int> { 300, 400, 500 } }) {
        bo = binding->Append();
        bo->SetFieldValue("DocNoSetKey", TVariant(FDocKey));
        for (int rate : rates)
            HRAddLine(bo, "Allowance", { { "Rate", TVariant(TBcd::Parse(QString::number(rate))) } });
    }
    binding->Save();
    Collect(bo);
    ASSERT_EQ(FEmployee.size(), 2);
    EXPECT_EQ(Lines(FEmployee[0], "Allowance", "Rate"), "2:100,200");
    EXPECT_EQ(Lines(FEmployee[1], "Allowance", "Rate"), "3:300,400,500");
}

TEST_F(TTestCase_OPF_HR_Employee_Code, Test_Feature_1825_Case5)
{
    auto binding = HREmployeeBinding(TPersistenceClass::Multi);
    const struct {
        const char* code; // none: numbered from the set
        std::vector<int> allowances, deductions;
        int children;
        const char* childTaxCode; // none: the child's default
    } employees[] = {
        { nullptr, { 10 }, { 1 }, 1, "" },
        { "686486ED42384E5C97BC732BB86CE3", { 20, 30 }, { 2, 3 }, 2, nullptr },
        { nullptr, { 40, 50, 60 }, { 4, 5, 6 }, 3, "TC.1500" },
    };
    IBOPtr bo;
    for (const auto& e : employees) {
        bo = binding->Append();
        if (e.code)
            bo->SetFieldValue("Code", TVariant(QLatin1String(e.code)));
        else
            bo->SetFieldValue("DocNoSetKey", TVariant(FDocKey));
        for (int rate : e.allowances)
            HRAddLine(bo, "Allowance", { { "Rate", TVariant(TBcd::Parse(QString::number(rate))) } });
        for (int rate : e.deductions)
            HRAddLine(bo, "Deduction", { { "Rate", TVariant(TBcd::Parse(QString::number(rate))) } });
        for (int c = 0; c < e.children; ++c)
            if (e.childTaxCode)
                HRAddLine(bo, "Child", { { "TaxCode", TVariant(QLatin1String(e.childTaxCode)) } });
            else
                HRAddLine(bo, "Child");
    }
    binding->Save();
    Collect(bo);
    ASSERT_EQ(FEmployee.size(), 3);
    const struct {
        const char* allowances;
        const char* deductions;
        const char* children;
    } expected[] = {
        { "1:10", "1:1", "1:" },
        { "2:20,30", "2:2,3", "2:TC.1000,TC.1000" },
        { "3:40,50,60", "3:4,5,6", "3:TC.1500,TC.1500,TC.1500" },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(FEmployee[i].toStdString());
        EXPECT_EQ(Lines(FEmployee[i], "Allowance", "Rate"), QLatin1String(expected[i].allowances));
        EXPECT_EQ(Lines(FEmployee[i], "Deduction", "Rate"), QLatin1String(expected[i].deductions));
        EXPECT_EQ(Lines(FEmployee[i], "Child", "TaxCode"), QLatin1String(expected[i].children));
    }
}

} // namespace
