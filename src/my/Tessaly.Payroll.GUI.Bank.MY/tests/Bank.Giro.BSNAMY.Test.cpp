#include <gtest/gtest.h>

#include "Bank.Giro.BSNAMY.h"
#include "Errors.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// The check digit for the remainders at the edges of the rule (0 to 7 are
// raised by 10): the right digit passes, its neighbours do not, and neither
// does an account of another length.
TEST(BSN, CheckDigitByRemainder)
{
    const struct {
        int Remainder; // of the first fifteen digits weighted 16 down to 2
        const char* Account;
    } cases[] = {
        {0, "1000000000000097"}, {7, "1000000000000040"}, {8, "1000000000000139"}, {16, "1000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Remainder);
        const QString account = QString::fromLatin1(c.Account);
        EXPECT_TRUE(IsBSNAccount(account));
        QString other = account;
        other[15] = QChar(u'0' + (account[15].digitValue() + 1) % 10);
        EXPECT_FALSE(IsBSNAccount(other));
        EXPECT_FALSE(IsBSNAccount(account + u'0'));
        EXPECT_FALSE(IsBSNAccount(account.left(15)));
    }
}

// One account that fails the check stops the run: no file, and the message
// names the employee by code.
TEST(BSN, AnAccountThatFailsTheCheckStopsTheRun)
{
    TGiroFormat doc;
    AddCredit(doc, "Good", 1_cur, "BSNAMY").AccNo = "1000-0000-0000-0097";
    AddCredit(doc, "Bad", 1_cur, "BSNAMY").AccNo = "1000-0000-0000-0098";
    doc.Details(1).Code = "E77";
    try {
        RunAll(Writer("BSNAMY_0"), doc);
        FAIL() << "the run went on";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Employee E77: Bank Account Number 1000000000000098 is not valid");
    }
}

// The account hash adds the last four digits of each account, modulo 10000;
// the record count counts the header and the trailer.
TEST(BSN, TrailerCountTotalAndAccountHash)
{
    TGiroFormat doc;
    AddCredit(doc, "A", 1.005_cur, "BSNAMY").AccNo = "0000000000019000";
    AddCredit(doc, "M", 1_cur, "MBBEMY");
    AddCredit(doc, "B", 2_cur, "BSNAMY").AccNo = "0000000000072500";
    ASSERT_TRUE(IsBSNAccount("0000000000019000") && IsBSNAccount("0000000000072500"));
    const TExportFile f = RunOne(Writer("BSNAMY_0"), doc);
    EXPECT_EQ(StatusLines(f)[1], "[M]: Failed (Internal fund transfer only)");
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[3].left(27), "END00004" "000000000000300" "1500");
}

} // namespace
