// What the library tells the application layer when it is loaded: the 23
// master-data documents in the form-mode repository, and the two document
// types that new employees and loans are numbered under.

#include <gtest/gtest.h>

#include "App.DocType.h"
#include "App.FormMode.h"
#include "Payroll.DocType.h"
#include "Payroll.FormMode.h"

namespace {

// The documents by the ids their rights are stored under, in order.
const char* const kFormModeIDs[] = {
    "{A98810CD-9158-4128-9356-0A209D7F2C34}", // employee
    "{827A4FA9-85AF-4B0A-87F2-529D641306C2}", // branch
    "{0CDCD1BC-2B08-4882-977D-866396587636}", // department
    "{4A0149AB-BEC6-4658-B026-AECC61744A05}", // group
    "{9BC53C4C-4558-4C79-AB35-09D6A189C1B4}", // category
    "{77DCF1DE-89F5-4324-9159-644DB29252B8}", // project
    "{0EEEFFA0-BC31-4D90-AE34-40D8D545A1E7}", // job
    "{969AD945-B646-4EC2-9867-6AA0EDC47529}", // task
    "{6DBD461A-37D1-4725-8287-8DA21CD4C35B}", // race
    "{E33D0314-DE04-4622-A217-CC9DB3065958}", // history type
    "{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}", // loan
    "{1B2D68A1-4489-4070-9FB7-B709CD7F1DCA}", // wages
    "{FC1CD87D-2ACE-4BC3-99CD-B15E52A0F234}", // frequency
    "{5F46249E-50D7-4863-A056-42759AE14D17}", // contribution
    "{4C45A1CC-98FE-4A2B-92AA-AE03EE182ED9}", // allowance
    "{29C21A47-E9EF-431C-8B78-883461151B8D}", // deduction
    "{CA30F683-151B-41E5-AD2C-F00FCA566417}", // overtime
    "{32CED1B3-BFC7-407D-A4CB-8592C0AC7F17}", // claim
    "{EB389647-D63B-4E5C-ABB8-D97E6A2576D9}", // commission
    "{80638CA0-E54E-4024-9583-7BCF383FD6B1}", // payment method
    "{7C7FE60D-2368-4D68-9C4A-3F118E7587AC}", // public holiday
    "{0365F63E-E99A-47D8-8001-688E3982A35D}", // leave type
    "{FA470994-70CA-4073-B040-CF5957FFF140}", // leave group
};

TEST(PayrollFormModes, TheMasterDataDocumentsAreRegisteredOffInOrder)
{
    const auto& items = TFormModeItem_Repository::Instance().Items();
    ASSERT_EQ(items.size(), std::size(kFormModeIDs));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].ID, QString::fromLatin1(kFormModeIDs[i])) << i;
        EXPECT_FALSE(items[i].Flag) << i;
    }

    // Removed at unload and put back as they were.
    UnRegisterPayrollFormModes();
    EXPECT_TRUE(TFormModeItem_Repository::Instance().Items().empty());
    RegisterPayrollFormModes();
    EXPECT_EQ(TFormModeItem_Repository::Instance().Items().size(), std::size(kFormModeIDs));
}

TEST(PayrollDocTypes, EmployeesAndLoansAreNumberedUnderTheirCodes)
{
    const auto& types = TDocumentType_Provider::Items();
    ASSERT_EQ(types.size(), 2u);
    const struct {
        const char* code;
        const char* id;
        const char* caption;
    } expected[] = {
        { "EE", "{27A11077-F58F-4430-A9D4-7B10F50C0B33}", "Maintain Employee" },
        { "LO", "{8A04A737-F0BF-4836-A322-390B718C4A6C}", "Maintain Loan" },
    };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(types[i].Code, QString::fromLatin1(expected[i].code));
        EXPECT_EQ(types[i].ID, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(types[i].Group, "Human Resource");
        EXPECT_EQ(types[i].Caption, QString::fromLatin1(expected[i].caption));
    }
    UnRegisterPayrollDocTypes();
    EXPECT_EQ(TDocumentType_Provider::Find("EE"), nullptr);
    EXPECT_EQ(TDocumentType_Provider::Find("LO"), nullptr);
    RegisterPayrollDocTypes();
    EXPECT_NE(TDocumentType_Provider::Find("ee"), nullptr);
}

} // namespace
