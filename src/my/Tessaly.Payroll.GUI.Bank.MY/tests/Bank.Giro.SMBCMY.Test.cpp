#include <gtest/gtest.h>

#include "Bank.Giro.SMBCMY.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

TEST(SMBC, EnvelopeAndInstructionLines)
{
    TGiroFormat doc;
    FillGiroFixture(doc); // registers the fixture's bank list
    TGiroFormat smbc;
    smbc.Header().AccNo = "01-234 567";
    smbc.Header().RecipientRef = "Ref, twenty-one chars";
    smbc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    TGiroFormat_Detail& maybank = AddCredit(smbc, "Lee, Ah Kow", 0.5_cur, "MBISMY");
    maybank.OldIC = "k-123456";
    maybank.Passport = "A 123 456";
    AddCredit(smbc, "Mizuho", 1_cur, "MHCBMY");
    AddCredit(smbc, "Bank of Tokyo", 1_cur, "BOTKMY");
    AddCredit(smbc, "Nowhere", 1_cur, "XXXXMY");
    const TExportFile f = RunOne(Writer("SMBCMY_0"), smbc);
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 5);
    EXPECT_TRUE(r[4].isEmpty()) << "the last line ends with CR LF too";
    EXPECT_EQ(r[0], "ENV,,,,PR,PR,8897,,,CA,00,01234567,XX,MYR,CA,00,01234567,XX,MYR,TA,Ref twenty-one chars,20240205,,MYR,,,,");
    const QList<QByteArray> ins = r[1].split(',');
    ASSERT_EQ(ins.size(), 88);
    EXPECT_EQ(ins[3], "Lee Ah Kow");
    // MBISMY is in the bank list under its own alias only when the list has
    // it; the fixture's list does not.
    EXPECT_EQ(ins[16], "");
    EXPECT_EQ(ins[18], "MBBEMYKL");
    EXPECT_EQ(ins[21], "MALAYSIA");
    EXPECT_EQ(ins[22], "11401234");
    EXPECT_EQ(ins[28], "0.50");
    EXPECT_EQ(ins[66], "880808088888");
    EXPECT_EQ(ins[67], "K123456");
    EXPECT_EQ(ins[69], "A123456");
    EXPECT_EQ(r[2].split(',')[18], "MHCBMYKA");
    EXPECT_EQ(r[3].split(',')[18], "BOTKMYKX");
    EXPECT_EQ(StatusLines(f).last(), "[Nowhere]: Failed (IBG bank code not found)");
}

// The beneficiary's bank is named by its alias in the system's bank list.
TEST(SMBC, BankAliasFromTheBankList)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    TGiroFormat smbc;
    AddCredit(smbc, "A", 1_cur, "MBBEMY");
    EXPECT_EQ(Records(RunOne(Writer("SMBCMY_0"), smbc).Data)[1].split(',')[16], "Maybank");
}

} // namespace
