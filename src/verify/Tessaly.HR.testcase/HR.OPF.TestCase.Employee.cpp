// The employee record in a company database: five employees saved together
// and read back with the tax category their data gives, the change history
// in date order, and the refusals of a claim whose yearly limit is below its
// monthly limit and of a fixed allowance or deduction with one date only.
// Business objects are read and written by field name; new records take the
// defaults of the employee's business object.

#include "HR.OPF.TestCase.Employee.h"

#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.TestCase.Frame.h"

namespace {

TDateTime HREmployeeDate(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// A fixed allowance or deduction runs from a date to a date, or has neither:
// with one date only the save is refused.
struct TFixedItemCase {
    const char* Name;
    // Differs in each row, so one case never meets the employee of another.
    const char* code;
    // The name given to Find, so one body serves both kinds of line.
    const char* detail;
    int rate;
    // A date that is false is not written at all; the field stays as the new line had it.
    bool from, to;
    // Empty when the save must succeed, otherwise the text expected of the exception. It is
    // dereferenced to tell the two apart, so it must not be null.
    const char* refusal;
};

const TFixedItemCase kFixedItemCases[] = {
    { "Test_FixedAllowance_DateFromTo_Case1", "2047327BA7E8438FB22943A1284A13", "Allowance", 300, true, true, "" },
    { "Test_FixedAllowance_DateFromTo_Case2", "E93CF0D4A0FF49EC92E74DCF6C0225", "Allowance", 300, true, false, "Date to cannot leave blank" },
    { "Test_FixedAllowance_DateFromTo_Case3", "B9E7E8422DB7420881E4E430B3EF9D", "Allowance", 300, false, true, "Date from cannot leave blank" },
    { "Test_FixedDeduction_DateFromTo_Case1", "EB61A8F93EE347E0AACA78FBD66F93", "Deduction", 150, true, true, "" },
    { "Test_FixedDeduction_DateFromTo_Case2", "5A1A1DE9679948888801016BDC1F62", "Deduction", 150, true, false, "Date to cannot leave blank" },
    { "Test_FixedDeduction_DateFromTo_Case3", "1120BF2EE5AF4DA5BA32F93CF1E977", "Deduction", 150, false, true, "Date from cannot leave blank" },
};

// The tests put the codes of their employees in FEmployee, and TearDown removes those employees
// with their lines, so a later run can save the same fixed codes again.
class TTestCase_OPF_HR_Employee : public TTestCase_OPF {
protected:
    void TearDown() override
    {
        // The deletion opens bindings of its own and skips a code it does not find. It empties
        // just the four details named; Claim is not among them, as the one test that adds a claim
        // expects its save to be refused.
        TTestCase_OPF::TearDown();
        HRDeleteEmployees(FEmployee, { "Allowance", "Deduction", "Child", "History" });
    }

    // Checks an employee through a new binding, so the values compared are those loaded by code
    // and not those still held by the binding that saved them. The tax category is then worked out
    // from the loaded record alone.
    void DoCheckOPF(const QString& code, const QString& name, const QString& gender, const QString& maritalStatus, TDateTime joinDate,
        const char* wages, Currency children, const QString& taxCategory)
    {
        auto bo = HROpenEmployee(code);
        EXPECT_EQ(bo->GetFieldValue("Code").AsString(), code);
        EXPECT_EQ(bo->GetFieldValue("Name").AsString(), name);
        EXPECT_EQ(bo->GetFieldValue("Gender").AsString(), gender);
        EXPECT_EQ(bo->GetFieldValue("MaritalStatus").AsString(), maritalStatus);
        EXPECT_EQ(bo->GetFieldValue("JoinDate").AsDateTime(), joinDate);
        // Compared as decimal text, so no rounding of a floating-point number can hide or cause a
        // difference.
        EXPECT_EQ(HRDecimalText(bo->GetFieldValue("Wages")), QLatin1String(wages));

        // Collects the child lines as the calculator takes them. Moving the rows of the detail
        // changes the line that child reads from, so each pass sees the next child.
        TChildArray list;
        auto child = bo->Find("Child");
        for (HRRows(child)->First(); !HRRows(child)->Eof(); HRRows(child)->Next())
            list.push_back(TChild::New(child->GetFieldValue("DOB").AsDateTime(), child->GetFieldValue("TaxCode").AsString(),
                child->GetFieldValue("Rate").AsCurrency(), 0));
        // The year comes from the program's clock and chooses both the factory and the calculator,
        // so the expected counts have to hold under the rules of whichever year the suite runs in.
        const int year = TAppClock::Today().Year();
        const Currency count = NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Calculator(year)->GetNumberOfChildren(list);
        // For E05, male and married with two children, the count is 2 and the category C2.KA2.
        // Test_Save never sets SpouseWorking, so the value used is the one a new employee gets.
        const QString category = TPCBCategory::GetTaxCategory(bo->GetFieldValue("Gender").AsString(), bo->GetFieldValue("MaritalStatus").AsString(),
            count, bo->GetFieldValue("SpouseWorking").AsBoolean());
        EXPECT_EQ(category, taxCategory);
        // Goes the other way, from the category back to the children: C2.KA1 must give 1 and C1
        // must give none.
        EXPECT_EQ(TPCBCategory::ChildrenOf(category), children);
    }

    void FixedItem(const TFixedItemCase& c);
    void Run(const TFixedItemCase& c) { FixedItem(c); }

    // Codes to delete after the test. A code may be listed before its employee is saved, since one
    // that is not found is passed over.
    QStringList FEmployee;
};

TEST_F(TTestCase_OPF_HR_Employee, Test_Bug_5461)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    bo->SetFieldValue("Code", TVariant(QStringLiteral("FE1CFC97E3B0441D88A17960BC330A")));
    // A yearly limit of 100 is below the monthly limit of 200, which is the one thing this claim
    // gets wrong. The code "----" comes back in the message, which tells the user which claim to
    // mend.
    HRAddLine(bo, "Claim", { { "PICode", TVariant(QStringLiteral("----")) }, { "YearlyLimit", TVariant(Currency::FromUnits(100)) },
                             { "MonthlyLimit", TVariant(Currency::FromUnits(200)) } });
    EXPECT_TRUE(Raises<Exception>([&] { binding->Save(); }, "Claim (----) yearly limit must be greater than or equal to monthly limit"));
}

TEST_F(TTestCase_OPF_HR_Employee, Test_Save)
{
    // The field children is how many child lines to add, expectedChildren what the calculator must
    // count from them once reloaded; the two agree here because each child keeps its defaults.
    const struct {
        const char* code;
        const char* name;
        const char* gender;
        TDateTime joinDate;
        const char* wages;
        const char* maritalStatus;
        int children;
        Currency expectedChildren;
        const char* category;
    } employees[] = {
        { "E01", "Employee 01", "F", HREmployeeDate(2007, 5, 2), "3000", "S", 0, Currency(), "C1" },
        { "E02", "Employee 02", "M", HREmployeeDate(2007, 3, 10), "4000", "S", 0, Currency(), "C1" },
        { "E03", "Employee 03", "F", HREmployeeDate(2005, 2, 1), "5000", "M", 1, Currency::FromUnits(1), "C2.KA1" },
        { "E04", "Employee 04", "M", HREmployeeDate(2003, 6, 15), "6000", "M", 1, Currency::FromUnits(1), "C2.KA1" },
        { "E05", "Employee 05", "M", HREmployeeDate(2002, 9, 9), "7000", "M", 2, Currency::FromUnits(2), "C2.KA2" },
    };
    // The Multi class lets one binding hold all five employees, so a single Save writes them
    // together.
    auto binding = HREmployeeBinding(TPersistenceClass::Multi);
    for (const auto& e : employees) {
        auto bo = binding->Append();
        bo->SetFieldValue("Code", TVariant(QLatin1String(e.code)));
        bo->SetFieldValue("Name", TVariant(QLatin1String(e.name)));
        bo->SetFieldValue("Gender", TVariant(QLatin1String(e.gender)));
        bo->SetFieldValue("JoinDate", TVariant(e.joinDate));
        bo->SetFieldValue("Wages", TVariant(TBcd::Parse(QString::fromLatin1(e.wages))));
        bo->SetFieldValue("MaritalStatus", TVariant(QLatin1String(e.maritalStatus)));
        // Noted before the save, so TearDown still looks for the employee if the save or a later
        // check fails.
        FEmployee << bo->GetFieldValue("Code").AsString();
        for (int c = 0; c < e.children; ++c)
            HRAddLine(bo, "Child");
    }
    binding->Save();
    for (const auto& e : employees) {
        SCOPED_TRACE(e.code);
        DoCheckOPF(QLatin1String(e.code), QLatin1String(e.name), QLatin1String(e.gender), QLatin1String(e.maritalStatus), e.joinDate, e.wages,
            e.expectedChildren, QLatin1String(e.category));
    }
}

TEST_F(TTestCase_OPF_HR_Employee, Test_BU_00595)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    bo->SetFieldValue("Code", TVariant(QStringLiteral("0C41A7A4356A4E86872BA73BEBEC70")));
    bo->SetFieldValue("Name", bo->GetFieldValue("Code"));
    // The later date is entered first, 26 May before 10 March, so the order read back below cannot
    // simply be the order of entry.
    HRAddLine(bo, "History", { { "PostDate", TVariant(HREmployeeDate(2009, 5, 26)) }, { "Description", TVariant(QStringLiteral("2nd History")) } });
    HRAddLine(bo, "History", { { "PostDate", TVariant(HREmployeeDate(2009, 3, 10)) }, { "Description", TVariant(QStringLiteral("1st History")) } });
    binding->Save();
    FEmployee << bo->GetFieldValue("Code").AsString();

    // Opened again by code, because the binding that saved still holds the lines as they were
    // entered.
    auto history = HROpenEmployee(FEmployee.last())->Find("History");
    HRRows(history)->First();
    EXPECT_EQ(history->GetFieldValue("PostDate").AsDateTime(), HREmployeeDate(2009, 3, 10));
    EXPECT_EQ(history->GetFieldValue("Description").AsString(), "1st History");
    HRRows(history)->Next();
    EXPECT_EQ(history->GetFieldValue("PostDate").AsDateTime(), HREmployeeDate(2009, 5, 26));
    EXPECT_EQ(history->GetFieldValue("Description").AsString(), "2nd History");
}

// Saves one employee with a single fixed line and expects either success or the row's refusal.
// Wages and rate are the same kind of valid data in each row, so the dates alone decide the
// outcome.
void TTestCase_OPF_HR_Employee::FixedItem(const TFixedItemCase& c)
{
    auto binding = HREmployeeBinding();
    auto bo = binding->Append();
    bo->SetFieldValue("Code", TVariant(QLatin1String(c.code)));
    bo->SetFieldValue("Name", bo->GetFieldValue("Code"));
    bo->SetFieldValue("Wages", TVariant(TBcd::Parse(u"5500")));
    auto line = bo->Find(QLatin1String(c.detail));
    // The line is built by hand because HRAddLine takes a fixed list of values and posts at once,
    // while here each date is optional.
    HRRows(line)->Append();
    line->SetFieldValue("Rate", TVariant(TBcd::Parse(QString::number(c.rate))));
    if (c.from)
        line->SetFieldValue("DateFrom", TVariant(HREmployeeDate(2013, 1, 1)));
    if (c.to)
        line->SetFieldValue("DateTo", TVariant(HREmployeeDate(2013, 12, 31)));
    // Posting stands outside the refusal check: a line with one date must still be accepted here
    // and be refused only by the save.
    HRRows(line)->Post();
    if (*c.refusal) {
        EXPECT_TRUE(Raises<Exception>([&] { binding->Save(); }, QLatin1String(c.refusal)));
        // Nothing was saved, so there is no code to leave for TearDown.
        return;
    }
    binding->Save();
    FEmployee << bo->GetFieldValue("Code").AsString();
}

// Initialising this constant registers the table's six cases before the tests run; its value is
// not used.
const bool kOPFHREmployeeRegistered [[maybe_unused]] = RegisterCases<TTestCase_OPF_HR_Employee>("TTestCase_OPF_HR_Employee", kFixedItemCases);

} // namespace
