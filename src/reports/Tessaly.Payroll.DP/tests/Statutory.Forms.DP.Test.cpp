// The SOCSO Borang 2 and 3 and EIS Borang 2 lists of March 2024 over the
// employee master: who joined, who left, who is in service at the month's
// end, the age window by calendar month, the wages that count (a wage type
// with the bit, plus fixed allowances with the bit that have no dates or
// start or end in the month) and the eight lists that narrow them.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Payroll.Seed.h"
#include "Statutory.Fixture.h"

namespace {

TDateTime FormDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

class TFormCompany {
public:
    static TFormCompany& Get()
    {
        static TFormCompany company;
        return company;
    }

    IDataProcessorPtr Run(const QString& key, int year, int month, const std::map<QString, QStringList>& lists = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        dp->GetParams().Set("Year", TValueInteger::New(year));
        dp->GetParams().Set("Month", TValueInteger::New(month));
        for (const auto& [name, codes] : lists) {
            const auto list = TValueList::New();
            for (const auto& c : codes)
                list->Add(TValueString::New(c));
            dp->GetParams().Set(name, list);
        }
        dp->Execute(TDataProcessorBroker::New(Seed.Db));
        return dp;
    }

    TPayrollSeed Seed;

private:
    TFormCompany()
    {
        TPayrollSeed& s = Seed;
        s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'PG', 'PG', 0, 1, 0)",
            { s.Db->NextValue("HR_BRANCH") });
        // A wage type that counts for neither SOCSO nor EIS.
        s.Db->Execute("INSERT INTO HR_WA (AutoKey, Code, Description, IsDefault, IsActive, RowVer, ContribAttr) VALUES (?, 'NONE', 'NONE', 0, 1, 0, 1)",
            { s.Db->NextValue("HR_WA") });
        const struct {
            const char* code;
            TDateTime join, resign, dob;
            int wages;
            const char* wagesType;
            int socso, eis;
            bool active;
        } employees[] = {
            { "J0", FormDay(2024, 2, 29), {}, FormDay(1985, 6, 15), 2000, "----", 1, 1, true },
            { "J1", FormDay(2024, 3, 1), {}, FormDay(1985, 6, 15), 2000, "----", 1, 1, true },
            { "J2", FormDay(2024, 3, 31), {}, FormDay(1985, 6, 15), 2000, "NONE", 0, 1, true },
            { "J4", FormDay(2024, 4, 1), {}, FormDay(1985, 6, 15), 2000, "----", 1, 1, true },
            { "L1", FormDay(2010, 1, 4), FormDay(2024, 3, 31), FormDay(1985, 6, 15), 2000, "----", 1, 1, true },
            { "L2", FormDay(2010, 1, 4), FormDay(2024, 3, 15), FormDay(1985, 6, 15), 2000, "----", 0, 1, true },
            { "L3", FormDay(2010, 1, 4), FormDay(2024, 2, 29), FormDay(1985, 6, 15), 2000, "----", 1, 1, true },
            { "E18", FormDay(2010, 1, 4), {}, FormDay(2006, 3, 20), 1000, "----", 1, 1, true },
            { "E60", FormDay(2010, 1, 4), {}, FormDay(1964, 3, 1), 3000, "----", 1, 1, true },
            { "I1", FormDay(2010, 1, 4), {}, FormDay(1985, 6, 15), 2000, "----", 1, 1, false },
            { "N1", FormDay(2010, 1, 4), {}, FormDay(1985, 6, 15), 2000, "----", 1, 0, true },
            { "W1", FormDay(2010, 1, 4), {}, FormDay(1985, 6, 15), 3900, "----", 1, 1, true },
            { "W2", FormDay(2010, 1, 4), {}, FormDay(1985, 6, 15), 3900, "----", 1, 1, true },
            { "W3", FormDay(2010, 1, 4), {}, FormDay(1985, 6, 15), 5000, "NONE", 1, 1, true },
        };
        for (const auto& e : employees) {
            TPayrollSeed::TEmployee emp;
            emp.Code = QString::fromLatin1(e.code);
            emp.JoinDate = e.join;
            emp.ResignDate = e.resign;
            emp.DOB = e.dob;
            emp.Wages = Currency::FromUnits(e.wages);
            emp.WagesType = QString::fromLatin1(e.wagesType);
            emp.SOCSOType = e.socso;
            emp.EISType = e.eis;
            emp.Active = e.active;
            s.Employee(emp);
        }
        s.Db->Execute("UPDATE HR_EMP SET Name = 'Name ' || Code, Nationality = 'MY'");
        s.Db->Execute("UPDATE HR_EMP SET Branch = 'PG', Nationality = 'SG' WHERE Code = 'J2'");
        constexpr int socsoAndEIS = 2 | 128;
        // J1: one without dates and one that starts in the month count; one
        // running across the month and one started before without an end
        // do not; one without the bits does not.
        s.FixedAllowance("J1", "A1", Currency::FromUnits(100), socsoAndEIS);
        s.FixedAllowance("J1", "A2", Currency::FromUnits(50), socsoAndEIS, FormDay(2024, 3, 10));
        s.Db->Execute("UPDATE HR_EMP_AL SET WorkUnit = 2 WHERE Code = 'J1' AND PICode = 'A2'");
        s.FixedAllowance("J1", "A3", Currency::FromUnits(300), socsoAndEIS, FormDay(2024, 2, 1), FormDay(2024, 4, 30));
        s.FixedAllowance("J1", "A4", Currency::FromUnits(400), socsoAndEIS, FormDay(2024, 1, 1));
        s.FixedAllowance("J1", "A5", Currency::FromUnits(500), 1);
        s.FixedAllowance("J2", "A1", Currency::FromUnits(100), socsoAndEIS, {}, FormDay(2024, 3, 31));
        s.FixedAllowance("W1", "A1", Currency::FromUnits(100), 128);
        s.FixedAllowance("W2", "A1", Currency::Parse(u"100.01"), 128);
        s.FixedAllowance("W3", "A1", Currency::FromUnits(50), 128);
    }
};

QStringList FormCodes(const IMemDataSetPtr& ds, const char* field = "Code")
{
    ds->Sort(QLatin1String(field));
    return StatutoryColumn(ds, field);
}

} // namespace

// Joiners of the month, their SOCSO wages, and the lists that narrow them.
TEST(StatutoryForms, SOCSOBorang2)
{
    auto& c = TFormCompany::Get();
    const auto dp = c.Run("SOCSO.Borang2.DP", 2024, 3);
    const auto main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(FormCodes(main), (QStringList { "J1", "J2" }));
    // J1: 2,000.00 + 100.00 x 1 + 50.00 x 2; J2's wage type does not count.
    const struct {
        const char* code;
        const char* wages;
        const char* country;
    } rows[] = { { "J1", "2200.00", "Malaysia" }, { "J2", "100.00", "Singapore" } };
    for (const auto& r : rows) {
        ASSERT_TRUE(main->Locate("Code", { QString::fromLatin1(r.code) }));
        EXPECT_EQ(main->FieldByName("RE_Wages")->AsCurrency().ToString(2), r.wages) << r.code;
        EXPECT_EQ(dp->GetDataItems().Get("Nationality")->FieldByName("Name")->AsString(), r.country) << r.code;
    }
    EXPECT_NE(main->FindField("NewIC"), nullptr);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Nationality", "Profile" }));

    const struct {
        const char* list;
        QStringList codes, employees;
    } lists[] = {
        { "Branch", { "PG" }, { "J2" } },
        { "Employee", { "J1", "L1" }, { "J1" } },
        { "Department", { "----" }, { "J1", "J2" } },
        { "Task", { "NONE" }, {} },
    };
    for (const auto& l : lists)
        EXPECT_EQ(FormCodes(c.Run("SOCSO.Borang2.DP", 2024, 3, { { l.list, l.codes } })->GetDataItems().Get("Main")), l.employees) << l.list;
}

// Leavers of the month who are covered by SOCSO.
TEST(StatutoryForms, SOCSOBorang3)
{
    auto& c = TFormCompany::Get();
    EXPECT_EQ(FormCodes(c.Run("SOCSO.Borang3.DP", 2024, 3)->GetDataItems().Get("Main")), (QStringList { "L1" }));
    EXPECT_EQ(FormCodes(c.Run("SOCSO.Borang3.DP", 2024, 2)->GetDataItems().Get("Main")), (QStringList { "L3" }));
    EXPECT_EQ(FormCodes(c.Run("SOCSO.Borang3.DP", 2024, 3, { { "Branch", { "PG" } } })->GetDataItems().Get("Main")), QStringList());
}

// The joiners and those in service at the month's end, within the age
// window, each with whether the wages that count exceed 4,000.00.
TEST(StatutoryForms, EISBorang2)
{
    auto& c = TFormCompany::Get();
    const struct {
        int month;
        QStringList joiners, inService;
    } cases[] = {
        // E18 turns 18 by calendar month in March (202403 - 200603 = 1800),
        // E60 passes 60 after it (6001 in April).
        { 2, { "J0" }, { "E60", "J0", "L1", "L2", "L3", "W1", "W2", "W3" } },
        { 3, { "J1", "J2" }, { "E18", "E60", "J0", "J1", "J2", "L1", "W1", "W2", "W3" } },
        { 4, { "J4" }, { "E18", "J0", "J1", "J2", "J4", "W1", "W2", "W3" } },
    };
    for (const auto& t : cases) {
        const auto dp = c.Run("EIS.Borang2.DP", 2024, t.month);
        EXPECT_EQ(FormCodes(dp->GetDataItems().Get("Main_2"), "Employee"), t.joiners) << t.month;
        EXPECT_EQ(FormCodes(dp->GetDataItems().Get("Main_2A"), "Employee"), t.inService) << t.month;
    }
    const auto dp = c.Run("EIS.Borang2.DP", 2024, 3);
    const auto main = dp->GetDataItems().Get("Main_2A");
    const struct {
        const char* code;
        bool over;
    } flags[] = { { "W1", false }, { "W2", true }, { "W3", false }, { "J1", false }, { "E60", false } };
    for (const auto& f : flags) {
        ASSERT_TRUE(main->Locate("Employee", { QString::fromLatin1(f.code) }));
        EXPECT_EQ(main->FieldByName("WagesGreaterThan")->AsBoolean(), f.over) << f.code;
        EXPECT_EQ(dp->GetDataItems().Get("Employee_2A")->FieldByName("Code")->AsString(), QString::fromLatin1(f.code));
    }
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main_2", "Employee_2", "Main_2A", "Employee_2A", "Parameter", "Profile" }));
}

// A month that names no calendar month is refused before anything is read.
TEST(StatutoryForms, MonthOutsideTheYearIsRefused)
{
    auto& c = TFormCompany::Get();
    for (const char* key : { "SOCSO.Borang2.DP", "SOCSO.Borang3.DP", "EIS.Borang2.DP" })
        for (const int month : { 0, 13 })
            EXPECT_THROW(c.Run(QString::fromLatin1(key), 2024, month), EDataProcessorError) << key << " " << month;
}
