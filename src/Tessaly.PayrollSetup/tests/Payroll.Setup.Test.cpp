// The payroll's report setups as data, and the access check over every data
// processor key the program registers.

#include <gtest/gtest.h>

#include <set>

#include "DataSnap.AccessRight.h"
#include "Host.Names.h"
#include "Payroll.Report.Rights.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"

namespace {
QString SetupText(const IReportSetupPtr& s)
{
    return TReportSetup::Text(*s);
}
} // namespace

TEST(PayrollReportSetups, TheSetupsBelongTogetherAsTheReportsNeed)
{
    const auto& rows = TSetup_Payroll::ReportSetups();
    EXPECT_EQ(rows.size(), 77u);
    std::set<QString> names;
    for (const auto& r : rows)
        EXPECT_TRUE(names.insert(QLatin1String(r.Name)).second) << r.Name;

    EXPECT_EQ(SetupText(TSetup_Payroll::NewReport_Tax_BorangEA()), SetupText(TSetup_Payroll::NewReport_Tax_BorangEA_2005()));
    const IReportSetupPtr ea2016 = TSetup_Payroll::NewReport_Tax_BorangEA_2016();
    const IReportSetupPtr ea2019 = TSetup_Payroll::NewReport_Tax_BorangEA_2019();
    EXPECT_EQ(ea2016->ParamFormID(), ea2019->ParamFormID());
    EXPECT_EQ(ea2016->DataFormID(), ea2019->DataFormID());
    EXPECT_EQ(ea2016->ReportID(), ea2019->ReportID());
    EXPECT_EQ(ea2016->DataProcessorID(), "Tax.BorangEA.2016.DP");
    EXPECT_EQ(ea2019->DataProcessorID(), "Tax.BorangEA.2019.DP");

    const struct {
        IReportSetupPtr Setup;
        const char* Text;
    } cases[] = {
        { TSetup_Payroll::NewReport_Payroll_PaySlip(),
            "Payroll.Payslip.PF|Payroll.Payslip.DF|Payroll.Payslip.DP|{CE5F27EE-7BD9-432D-8CE9-1E21305D021F}" },
        { TSetup_Payroll::NewReport_Tax_CP21(), "Tax.CP21.PF|Tax.CP21.2015.DF|Tax.CP21.2015.DP|{34E278AA-2C76-49D9-9C08-01EBE1859264}" },
        { TSetup_Payroll::NewReport_Tax_LampiranB(),
            "Tax.LampiranB.PF|Tax.LampiranB.2019.DF|Tax.LampiranB.2019.DP|{31D07EB1-EBB6-4365-9419-ECD1CEBA9DDA}" },
        { TSetup_Payroll::NewReport_Payroll_Summary(), "Payroll.Summary.PF|||" },
        { TSetup_Payroll::NewReport_PendingPayrollListing(), "PendingPayrollListing.PF|||" },
        { TSetup_Payroll::NewReport_EIS_Borang2(), "EIS.Borang2.PF||EIS.Borang2.DP|{E9FC5297-430A-4A8F-B2ED-5F8B4D57CE89}" },
        { TSetup_Payroll::NewReport_Tax_PCB2(), "Tax.PCB2.PF|Tax.PCB2.DF||{C59F8A4A-5912-4E3D-B9B3-F1687A95451B}" },
        { TSetup_Payroll::NewReport_YearlyAllowance(),
            "|Payroll.Trans.Yearly.Allowance.DF|PT.Yearly.Allowance.DP|{2C465DFB-4CE8-4FF2-9714-77AE04875D68}" },
        { TSetup_Payroll::NewReport_YearlyCP38(), "|Payroll.Trans.Yearly.CP38.DF|PT.Yearly.CP38.DP|{992FD4D9-5C7F-46EB-96C8-B7844119F81D}" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetupText(c.Setup), QLatin1String(c.Text));

    // The credit report opened from the report screens differs from the
    // command's only in having no parameter form.
    const IReportSetupPtr credit = TSetup_Payroll::NewReport_Payroll_Credit();
    const IReportSetupPtr creditBank = TSetup_Payroll::NewReport_Payroll_CreditBank();
    EXPECT_TRUE(credit->ParamFormID().isEmpty());
    EXPECT_EQ(SetupText(credit).mid(1), SetupText(creditBank).mid(creditBank->ParamFormID().size() + 1));
    EXPECT_NE(TSetup_Payroll::NewReport_Payroll_PaySlip(), TSetup_Payroll::NewReport_Payroll_PaySlip()); // a new one each call
    EXPECT_THROW(TSetup_Payroll::NewReport(QStringLiteral("NewReport_Nothing")), EKeyNotFound);
}

// Every key the program registers, run by key as a user with no rights, is
// refused unless it only ever runs inside another processor; with only the
// right that guards it, it runs.
TEST(PayrollReportRights, EveryRegisteredProcessorIsGuarded)
{
    std::vector<QString> keys;
    for (const auto* list : { &PayrollDataProcessorNames(), &HRDataProcessorNames(), &LeaveDataProcessorNames(), &TADataProcessorNames() })
        keys.insert(keys.end(), list->begin(), list->end());
    ASSERT_GT(keys.size(), 80u);
    const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
    const TAccessRight nobody(std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>()), items);
    int nested = 0;
    for (const QString& key : keys) {
        if (TDataProcessorRights::IsNested(key)) {
            ++nested;
            EXPECT_TRUE(TDataProcessorRights::MayRun(key, nobody)) << key.toStdString();
            continue;
        }
        EXPECT_FALSE(TDataProcessorRights::MayRun(key, nobody)) << key.toStdString();
        const QString right = TDataProcessorRights::RightOf(key);
        ASSERT_FALSE(right.isEmpty()) << key.toStdString();
        const TAccessRight holder(std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> { { right, 255 } }), items);
        EXPECT_TRUE(TDataProcessorRights::MayRun(key, holder)) << key.toStdString();
    }
    EXPECT_EQ(nested, 4); // the sections of the payslip and the yearly reports
    // The families of processors not in this build are guarded the same way.
    for (const char* key : { "Tax.BorangEA.2024.DP", "Tax.CP8D.2022.DP", "EPF.BorangA.DP", "PT.Yearly.Wages.DP", "Payroll.Zakat.DP" })
        EXPECT_FALSE(TDataProcessorRights::RightOf(QLatin1String(key)).isEmpty()) << key;
    EXPECT_TRUE(TDataProcessorRights::RightOf(QStringLiteral("Nobody.Knows.DP")).isEmpty());
}
