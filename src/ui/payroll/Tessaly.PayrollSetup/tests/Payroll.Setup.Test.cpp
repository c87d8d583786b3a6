// The payroll's report setups as data, and the access check over every data
// processor key the program registers.

#include <gtest/gtest.h>

#include <set>

#include "DataSnap.AccessRight.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.Template.h"

namespace {
// Flattens a setup into one string, so that two setups, or a setup and a literal, compare in a
// single step. As the cases below show, the parts stand in a fixed order with bars between them:
// parameter form, data form, data processor, report ID. The pointer is dereferenced unchecked, so
// it must not be null.
QString SetupText(const IReportSetupPtr& s)
{
    return TReportSetup::Text(*s);
}
} // namespace

TEST(PayrollReportSetups, TheSetupsBelongTogetherAsTheReportsNeed)
{
    const auto& rows = TSetup_Payroll::ReportSetups();
    // An exact count: adding or removing a setup means changing this number too. It is an EXPECT,
    // so the name check below still runs when the count is off.
    EXPECT_EQ(rows.size(), 77u);
    // Names must be unique because NewReport looks a setup up by name. insert() returns false in
    // its second member for a name already present, and the message then prints the duplicate.
    std::set<QString> names;
    for (const auto& r : rows)
        EXPECT_TRUE(names.insert(QLatin1String(r.Name)).second) << r.Name;

    // The texts are compared, not the pointers, since each call builds a new object and the
    // pointers would differ even for equal setups.
    EXPECT_EQ(SetupText(TSetup_Payroll::NewReport_Tax_BorangEA()), SetupText(TSetup_Payroll::NewReport_Tax_BorangEA_2005()));
    const IReportSetupPtr ea2016 = TSetup_Payroll::NewReport_Tax_BorangEA_2016();
    const IReportSetupPtr ea2019 = TSetup_Payroll::NewReport_Tax_BorangEA_2019();
    // The two layouts share both forms and the report ID; the data processor alone tells them
    // apart.
    EXPECT_EQ(ea2016->ParamFormID(), ea2019->ParamFormID());
    EXPECT_EQ(ea2016->DataFormID(), ea2019->DataFormID());
    EXPECT_EQ(ea2016->ReportID(), ea2019->ReportID());
    EXPECT_EQ(ea2016->DataProcessorID(), "Tax.BorangEA.2016.DP");
    EXPECT_EQ(ea2019->DataProcessorID(), "Tax.BorangEA.2019.DP");

    // An empty stretch between bars means the setup has no such part. "Payroll.Summary.PF|||" has
    // a parameter form and nothing else, while a text that starts with a bar has no parameter
    // form.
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
    // This has to hold for the next comparison to mean anything: with no parameter form the text
    // starts with its bar, and mid(1) drops just that. On the other side, size() + 1 drops the
    // form's name and the bar after it, so what remains on both sides is data form, processor and
    // report ID.
    EXPECT_TRUE(credit->ParamFormID().isEmpty());
    EXPECT_EQ(SetupText(credit).mid(1), SetupText(creditBank).mid(creditBank->ParamFormID().size() + 1));
    EXPECT_NE(TSetup_Payroll::NewReport_Payroll_PaySlip(), TSetup_Payroll::NewReport_Payroll_PaySlip()); // a new one each call
    // An unknown name throws instead of returning null, so callers that build a name at run time
    // need no null check but must expect the exception.
    EXPECT_THROW(TSetup_Payroll::NewReport(QStringLiteral("NewReport_Nothing")), EKeyNotFound);
}

// Each year of the EA form has one setup among the forms' (its processor's,
// filed under the group of its layout), where its templates are; every EA
// setup of the forms is a year's. A year added to the list without its
// setup, or a setup left to a year the list moved on from, fails here.
TEST(PayrollReportSetups, EachYearOfTheEAFormHasItsSetupAndTemplates)
{
    // Filled while going from years to setups, then read in the second loop, which goes from
    // setups back to years. Both directions are needed: the first finds a year without a setup,
    // the second a setup without a year.
    std::set<QString> yearsSetups;
    for (const TEAFormYear& year : EAFormYears()) {
        // Adds the processor's key to each failure in this pass; the count check below would
        // otherwise not say which year it was about.
        SCOPED_TRACE(year.DataProcessor);
        // Only rows whose Users holds the letter G are counted. Without that test, a second row
        // naming the same processor would raise the count to 2 and fail the check.
        int found = 0;
        for (const TPayrollReportSetupRow& r : TSetup_Payroll::ReportSetups())
            if (QLatin1String(r.DataProcessor) == QLatin1String(year.DataProcessor) && QLatin1String(r.Users).contains(u'G')) {
                ++found;
                yearsSetups.insert(QLatin1String(r.Name));
                // STREQ compares the characters. Both sides are C strings, and a plain EQ would
                // compare their addresses.
                EXPECT_STREQ(r.ReportGroup, year.ReportGroup);
            }
        EXPECT_EQ(found, 1);
        EXPECT_TRUE(TReportTemplates::Contains(QLatin1String(year.ReportGroup))) << "no template of the year's layout";
    }
    // Rows are picked here by parameter form and not by processor, so a setup whose processor has
    // dropped out of the year list is still seen and reported.
    for (const TPayrollReportSetupRow& r : TSetup_Payroll::ReportSetups())
        if (QLatin1String(r.ParamForm) == QLatin1String("Tax.BorangEA.PF") && QLatin1String(r.Users).contains(u'G')) {
            EXPECT_TRUE(yearsSetups.count(QLatin1String(r.Name))) << r.Name << " is no year's of the form";
        }
}

// Every key the program registers, run by key as a user with no rights, is
// refused unless it only ever runs inside another processor; with only the
// right that guards it, it runs.
TEST(PayrollReportRights, EveryRegisteredProcessorIsGuarded)
{
    std::vector<QString> keys;
    // The braces hold pointers to the four lists, so the lists themselves are not copied on the
    // way into keys.
    for (const auto* list : { &PayrollDataProcessorNames(), &HRDataProcessorNames(), &LeaveDataProcessorNames(), &TADataProcessorNames() })
        keys.insert(keys.end(), list->begin(), list->end());
    // A lower bound, so new processors need no change here. It stops the test because the loop
    // below would pass without checking anything if the lists came back empty.
    ASSERT_GT(keys.size(), 80u);
    const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
    // Has the same user name as the holder built in the loop but an empty rights table, so the
    // difference in rights is all that can explain a different answer from MayRun.
    const TAccessRight nobody(std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>()), items);
    int nested = 0;
    for (const QString& key : keys) {
        // A nested key may run even without rights, because the processor around it is the one
        // that gets checked. The rest of the loop does not apply to it.
        if (TDataProcessorRights::IsNested(key)) {
            ++nested;
            EXPECT_TRUE(TDataProcessorRights::MayRun(key, nobody)) << key.toStdString();
            continue;
        }
        EXPECT_FALSE(TDataProcessorRights::MayRun(key, nobody)) << key.toStdString();
        const QString right = TDataProcessorRights::RightOf(key);
        // ASSERT leaves the whole test at the first key without a right, so later keys go
        // unchecked until that one is settled. Going on would build a holder around an empty right
        // name.
        ASSERT_FALSE(right.isEmpty()) << key.toStdString();
        // A right the Access Rights screen does not offer is one no clerk
        // can be given: the report would be the administrator's alone.
        EXPECT_NE(items.Find(right), nullptr) << key.toStdString() << " runs under " << right.toStdString();
        // Holds exactly one right, the one RightOf named. If MayRun asked for a second right, or
        // for a different one, the next check would fail.
        const TAccessRight holder(std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> { { right, 255 } }), items);
        EXPECT_TRUE(TDataProcessorRights::MayRun(key, holder)) << key.toStdString();
    }
    // Nested keys skip the refusal check above, so the count is exact: marking another processor
    // as nested fails here until the number is changed as well.
    EXPECT_EQ(nested, 5); // the sections of the payslip and the yearly reports
    // The families of processors not in this build are guarded the same way.
    for (const char* key : { "Tax.BorangEA.2024.DP", "Tax.CP8D.2022.DP", "EPF.BorangA.DP", "PT.Yearly.Wages.DP", "Payroll.Zakat.DP" })
        EXPECT_FALSE(TDataProcessorRights::RightOf(QLatin1String(key)).isEmpty()) << key;
    // A key of no known family gets an empty right, not some default. That is what gives the
    // checks for a non-empty right their meaning.
    EXPECT_TRUE(TDataProcessorRights::RightOf(QStringLiteral("Nobody.Knows.DP")).isEmpty());
}

// A notification runs under the right of the command that opens its report:
// CP22B has its own command, both CP22A layouts share theirs.
TEST(PayrollReportRights, TheNotificationsTakeTheRightsOfTheirCommands)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        { "Tax.CP22.DP", ar_Print_Income_Tax_CP_22 },
        { "Tax.CP22A.DP", ar_Print_Income_Tax_CP_22A },
        { "Tax.CP22A.2015.DP", ar_Print_Income_Tax_CP_22A },
        { "Tax.CP22B.DP", ar_Print_Income_Tax_CP_22B },
        { "Tax.CP21.2015.DP", ar_Print_Income_Tax_CP21 },
    };
    for (const auto& [key, right] : cases)
        EXPECT_EQ(TDataProcessorRights::RightOf(QLatin1String(key)), QString::fromUtf16(right)) << key;
}

TEST(PayrollFormSetSetups, PaySheetErasCarryTheirDatasetsInOrder)
{
    // One parameter object goes into every setup below, and the loop checks that each hands it on
    // to its print settings.
    const auto params = TCatalog_Values::New();
    // The business object, client module and entry form change in different years. 2017 and 2018
    // differ only in the form, while 2018, 2021 and 2024 differ only in the business object. 2005
    // lies before the first era and gets the 2008 setup.
    const struct {
        TFormSetDocumentSetup Setup;
        // Counts the main data set too: 26 entries are Main and 25 details.
        int Entries;
        const char* Main;
        const char* ClientModule;
        const char* Form;
    } eras[] = {
        { TSetup_PaySheet::NewPaySheet_2008(params), 26, "Payroll.PaySheet.2008.BO", "Payroll.PaySheet.2008.DSC", "PaySheet.Classic.Payroll.2008.Form" },
        { TSetup_PaySheet::NewPaySheet_2009(params), 38, "Payroll.PaySheet.2009.BO", "Payroll.PaySheet.2009.DSC", "PaySheet.Classic.Payroll.2009.Form" },
        { TSetup_PaySheet::NewPaySheet_2012(params), 38, "Payroll.PaySheet.2012.BO", "Payroll.PaySheet.2012.DSC", "PaySheet.Classic.Payroll.2009.Form" },
        { TSetup_PaySheet::NewPaySheet(2017, params), 39, "Payroll.PaySheet.2016.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2009.Form" },
        { TSetup_PaySheet::NewPaySheet(2018, params), 39, "Payroll.PaySheet.2016.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form" },
        { TSetup_PaySheet::NewPaySheet(2021, params), 39, "Payroll.PaySheet.2019.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form" },
        { TSetup_PaySheet::NewPaySheet(2024, params), 39, "Payroll.PaySheet.2022.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form" },
        { TSetup_PaySheet::NewPaySheet(2005, params), 26, "Payroll.PaySheet.2008.BO", "Payroll.PaySheet.2008.DSC", "PaySheet.Classic.Payroll.2008.Form" },
    };
    for (const auto& e : eras) {
        const TFormSetDocumentSetup& s = e.Setup;
        EXPECT_EQ(int(s.DataSets.size()), e.Entries) << e.Main;
        // The extra parentheses are needed: braces do not shield commas from the preprocessor,
        // which would otherwise split the pair into further macro arguments.
        EXPECT_EQ(s.DataSets.front(), (std::pair<QString, QString> { "Main", QLatin1String(e.Main) }));
        EXPECT_EQ(s.ClientModule, QLatin1String(e.ClientModule));
        EXPECT_EQ(s.EntryFormID, QLatin1String(e.Form));
        EXPECT_EQ(s.Title, "Payroll.PaySheet");
        EXPECT_EQ(s.BusinessObjectOf("D_Claim"), "Payroll.PaySheet.Claim.UI.BO");
        EXPECT_EQ(s.Print.DataProcessorID, "Payroll.Payslip.DP");
        // Ties printing from the pay sheet to the payslip report, so a new report ID there must
        // reach the pay sheet as well.
        EXPECT_EQ(s.Print.ReportID, TSetup_Payroll::NewReport_Payroll_PaySlip()->ReportID());
        EXPECT_EQ(s.Print.Params, params);
        // The details keep the table's order.
        QStringList order;
        for (const auto& r : PaySheetDetailRows())
            if (!s.BusinessObjectOf(QLatin1String(r.DataSet)).isEmpty())
                order << QLatin1String(r.DataSet);
        // mid(1) leaves out Main, which comes first and is no detail.
        EXPECT_EQ(s.DataSetNames().mid(1), order);
    }
    const TFormSetDocumentSetup y2008 = TSetup_PaySheet::NewPaySheet_2008(params);
    for (const QString& name : y2008.DataSetNames())
        EXPECT_FALSE(name.startsWith(QLatin1String("D_YTD_")) || name.startsWith(QLatin1String("D_ToDate_"))) << name.toStdString();
    for (const char* absent : { "D_AdvancePaid", "D_Compensation", "D_AdvanceDeduct", "D_TaxBenefit", "D_TaxDeduction", "D_FixedTB" })
        EXPECT_TRUE(y2008.BusinessObjectOf(QLatin1String(absent)).isEmpty()) << absent;
    // Business object names cannot be derived from the data set's name alone: D_Claim maps to a
    // name with ".UI" in it, D_Deduction to one without, and D_PT_Info loses its inner underscore.
    EXPECT_EQ(y2008.BusinessObjectOf("D_Deduction"), "Payroll.PaySheet.Deduction.BO");
    EXPECT_EQ(y2008.BusinessObjectOf("D_PT_Info"), "Payroll.PaySheet.PTInfo.BO");
    // Absent in 2012 and present in 2016, in keeping with the 38 and 39 entries expected above.
    EXPECT_TRUE(TSetup_PaySheet::NewPaySheet_2012(params).BusinessObjectOf("D_ToDate_AutoTrans_TaxDeduction").isEmpty());
    EXPECT_EQ(TSetup_PaySheet::NewPaySheet_2016(params).BusinessObjectOf("D_ToDate_AutoTrans_TaxDeduction"),
        "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO");
}

TEST(PayrollFormSetSetups, PendingGridsFollowTheirOpenGrid)
{
    const auto open = TSetup_Trans::OpenGrids();
    const auto pending = TSetup_Trans::PendingGrids();
    // Both sizes are asserted because the loop pairs the lists by index and would read past the
    // end of a shorter open list.
    ASSERT_EQ(open.size(), 18u);
    ASSERT_EQ(pending.size(), 17u);
    // The open grid without a pending partner has to stay last. Placed anywhere earlier, it would
    // shift every later pair by one.
    EXPECT_EQ(open.back().Caption, "Tax Receipt");
    for (size_t i = 0; i < pending.size(); ++i) {
        const TGridFormSetSetup& o = open[i];
        const TGridFormSetSetup& p = pending[i];
        EXPECT_EQ(p.Caption.left(8), "Pending ");
        EXPECT_EQ(p.DataProcessor, o.DataProcessor);
        EXPECT_EQ(p.ReportGroup, o.ReportGroup);
        EXPECT_TRUE(p.ClientModule.endsWith(QLatin1String(".Pending.DSC"))) << p.ClientModule.toStdString();
        // Compares two yes/no answers: the pending business object has its own ".Pending.BO" name
        // exactly when the open one ends in ".Open.BO". Kinds with one object for both, such as
        // Compensation and CP38, pass with false on each side.
        EXPECT_EQ(p.BusinessObject.endsWith(QLatin1String(".Pending.BO")), o.BusinessObject.endsWith(QLatin1String(".Open.BO")))
            << o.BusinessObject.toStdString();
        // The kind's yearly listing files its templates under the same group.
        const QString kind = o.DataProcessor.mid(3, o.DataProcessor.size() - 6);
        // NewReport throws for an unknown name, so a kind without a yearly setup ends the test
        // here and the remaining pairs are not checked.
        EXPECT_EQ(TSetup_Payroll::NewReport(QStringLiteral("NewReport_Yearly") + kind)->ReportID(), o.ReportGroup) << kind.toStdString();
    }
    // Form and business object vary independently. CP38 has a pending form but a plain business
    // object, Overtime has both pending, and PaidLeave has only the business object pending.
    const struct {
        TGridFormSetSetup Setup;
        const char* Caption;
        const char* Form;
        const char* BO;
    } cases[] = {
        { TSetup_Trans::NewPendingTaxDeduction(), "Pending Optional Tax Relief", "TaxDeduction.Payroll.Form", "Payroll.Trans.TaxDeduction.Pending.BO" },
        { TSetup_Trans::NewPendingCompensation(), "Pending Employment Loss Compensation", "Compensation.Payroll.Form", "Payroll.Trans.Compensation.BO" },
        { TSetup_Trans::NewPendingCP38(), "Pending CP38", "CP38.Payroll.Pending.Form", "Payroll.Trans.CP38.BO" },
        { TSetup_Trans::NewPendingOvertime(), "Pending Overtime", "Overtime.Payroll.Pending.Form", "Payroll.Trans.Overtime.Pending.BO" },
        { TSetup_Trans::NewPendingPaidLeave(), "Pending Paid Leave", "PaidLeave.Payroll.Form", "Payroll.Trans.PaidLeave.Pending.BO" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Setup.Caption, QLatin1String(c.Caption));
        EXPECT_EQ(c.Setup.FormID, QLatin1String(c.Form));
        EXPECT_EQ(c.Setup.BusinessObject, QLatin1String(c.BO));
    }
    const TFormSetDocumentSetup process = TSetup_Trans::NewProcess(QStringLiteral("March 2024"));
    EXPECT_EQ(process.Title, "March 2024");
    // The process document has no details, unlike the pay sheets.
    EXPECT_EQ(process.DataSetNames(), QStringList { "Main" });
    EXPECT_EQ(process.Print.DataProcessorID, "Payroll.Process.DP");
}

TEST(PayrollFormSetSetups, MasterDataSetsNameTheirTable)
{
    const auto all = TSetup_PR::MasterData();
    ASSERT_EQ(all.size(), 9u);
    for (const auto& s : all) {
        // Frequency is the one master with a second data set; giving another master one means
        // changing this condition.
        EXPECT_EQ(s.DataSets.size(), s.Caption == QLatin1String("Frequency") ? 2u : 1u) << s.Caption.toStdString();
        EXPECT_TRUE(s.DataProcessor.startsWith(QLatin1String("Payroll."))) << s.DataProcessor.toStdString();
        // The two providers differ only in the Browse or Entry part of the suffix, so these checks
        // catch a setup that has them swapped.
        EXPECT_TRUE(s.BrowseParamsProvider.endsWith(QLatin1String(".Browse.Params.Report")));
        EXPECT_TRUE(s.EntryParamsProvider.endsWith(QLatin1String(".Entry.Params.Report")));
    }
    EXPECT_EQ(TSetup_PR::NewWages().BrowseTable, "HR_WA");
    const TClassicFormSetSetup pm = TSetup_PR::NewPaymentMethod();
    EXPECT_EQ(pm.Caption, "Payment Method");
    EXPECT_EQ(pm.ClientModule, "Payroll.PaymentMethod.DSC");
    EXPECT_EQ(pm.EntryFormID, "Payroll.PaymentMethod.Entry");
    // Each data set is a pair of name and business object, so second is the business object.
    EXPECT_EQ(TSetup_PR::NewContribution().DataSets.front().second, "Payroll.Contribution.UI.BO");
    // The profile is a document setup and not one of the nine masters. Its processor starts with
    // "System.", which the prefix check in the loop above would reject.
    const TFormSetDocumentSetup profile = TSetup_PR::NewProfile();
    EXPECT_EQ(profile.Print.DataProcessorID, "System.Profile.DP");
    EXPECT_EQ(profile.EntryFormID, "Payroll.Profile.Entry");
}
