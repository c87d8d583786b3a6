/*
 * Checks the Merchantrade top-up file MSSHMY_0, whose last line is a SHA-256 digest of a weighted
 * total. Each written credit adds its amount times a weight taken from the end of its account
 * number, and TopUpDigest hashes the total a test worked out by hand. One test compares the whole
 * file with a stored golden, one varies the credits behind the digest, and one covers an account
 * that has no weight.
 */
#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>

#include "Bank.Giro.MSSHMY.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// The text is hashed as given, so it must have the form the writer uses: two decimals and no
// thousands separator, as "400.50".
QByteArray TopUpDigest(const char* total)
{
    return QCryptographicHash::hash(QByteArray(total), QCryptographicHash::Sha256).toHex();
}

TGiroFormat_Detail& TopUpCredit(TGiroFormat& doc, const char* name, Currency amount, const char* account)
{
    TGiroFormat_Detail& d = AddCredit(doc, QString::fromLatin1(name), amount, QStringLiteral("MSSHMY"));
    d.AccNo = QString::fromLatin1(account);
    return d;
}

void TopUpHeader(TGiroFormat& doc)
{
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 1, 25);
    // Value date and sequence number together make the file name: 2024-01-25 and 1 give
    // PAY2024012501.txt.
    doc.Header().SeqNo = 1;
    doc.Header().OtherPaymentDetails = "Salary, January";
}

// Two top-ups weighted 3 and 2, a credit at another bank, one in lower case
// and a negative one; identities from the new IC, the old IC or nothing.
TEST(Merchantrade, TopUpFileToTheByte)
{
    TGiroFormat doc;
    TopUpHeader(doc);
    TGiroFormat_Detail& a = TopUpCredit(doc, "Siti, Hajar", 100_cur, "5312-0000-0003");
    a.Code = "E0000000001XYZ";
    a.Mobile = "+60 12-345 6789";
    TGiroFormat_Detail& b = TopUpCredit(doc, "Raju", 50.25_cur, "0002");
    b.NewIC.clear();
    b.OldIC = "a 12345-6";
    AddCredit(doc, "Elsewhere", 10_cur, "MBBEMY");
    TopUpCredit(doc, "Lower", 10_cur, "1111").Bank = "msshmy";
    TopUpCredit(doc, "Negative", -1_cur, "1111");
    // An amount of zero is accepted, unlike the negative one above, and adds nothing to the total
    // despite its weight of 123.
    TGiroFormat_Detail& none = TopUpCredit(doc, "No Identity", 0_cur, "123");
    none.NewIC.clear();
    const TExportFile f = RunOne(Writer("MSSHMY_0"), doc);
    EXPECT_EQ(f.FileName, "PAY2024012501.txt");
    EXPECT_EQ(StatusLines(f), QStringList({"[Siti, Hajar]: OK", "[Raju]: OK", "[Elsewhere]: Failed (Internal fund transfer only)",
                                  "[Lower]: Failed (Internal fund transfer only)", "[Negative]: Failed (Net Pay less than 0)",
                                  "[No Identity]: OK"}));
    // 3 x 100.00 + 2 x 50.25 + 123 x 0.00
    EXPECT_TRUE(f.Data.endsWith("\r\n" + TopUpDigest("400.50")));
    const QByteArray golden = "MSSHMY_0_TopUp.txt";
    // When the golden is being written there is nothing to compare it with, so the comparison is
    // skipped.
    if (!WriteGoldenIfAsked(QString::fromLatin1(golden), f.Data)) {
        EXPECT_TRUE(SameBytes(ReadGolden(QString::fromLatin1(golden)), f.Data));
    }
}

TEST(Merchantrade, DigestWeighsEachAmountByItsAccount)
{
    const auto digest = [](const std::vector<std::pair<Currency, const char*>>& credits) {
        TGiroFormat doc;
        TopUpHeader(doc);
        for (const auto& [amount, account] : credits)
            TopUpCredit(doc, "E", amount, account);
        return Records(RunOne(Writer("MSSHMY_0"), doc).Data).last();
    };
    const QByteArray base = digest({{100_cur, "0003"}, {50.25_cur, "0002"}});
    EXPECT_EQ(digest({{50.25_cur, "0002"}, {100_cur, "0003"}}), base) << "the order of the lines does not matter";
    // The swap gives 3 x 50.25 + 2 x 100.00 = 350.75 instead of 400.50, although the plain sum of
    // the amounts stays the same.
    EXPECT_NE(digest({{50.25_cur, "0003"}, {100_cur, "0002"}}), base) << "amounts swapped between accounts do";
    // Each amount weighs as its line shows it, to the sen.
    EXPECT_EQ(digest({{0.005_cur, "0100"}}), TopUpDigest("1.00"));
    EXPECT_EQ(digest({}), TopUpDigest("0.00"));
}

// An account without a digit cannot be weighed: the run stops and names the
// employee; no file is written.
TEST(Merchantrade, AnAccountWithoutADigitStopsTheRun)
{
    TGiroFormat doc;
    TopUpHeader(doc);
    TopUpCredit(doc, "A", 1_cur, "0001");
    TopUpCredit(doc, "B", 1_cur, "n/a").Code = "E042";
    // Caught by hand because the message matters too: it must name the employee by code, not by
    // account name. The valid credit before it does not save the run.
    try {
        RunOne(Writer("MSSHMY_0"), doc);
        FAIL() << "the run went on";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Employee E042: Bank Account Number n/a is not valid");
    }
}

} // namespace
