/*
 * Fixes the text layout of the two CIBBMY writers, CIBBMY_0 and CIBBMY_1: a 01 header, one 02
 * record per accepted credit and a 03 trailer. Doc builds the payment document, RunOne produces
 * the file, and the tests cut records at fixed offsets. Count, total and sequence numbers all come
 * from the credits that were written, so a refused credit must leave no trace in them.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// Identity fields start empty, so a test opts in to each one it needs.
struct TCIMBCredit {
    QString Bank = "MBBEMY";
    QString AccNo = "1122334455";
    Currency Amount = 100_cur;
    QString NewIC{}, OldIC{}, Passport{};
};

// Fills the caller's document and returns the same one. Names are numbered from 1 in list order,
// so a status line such as [Emp 3] points to the third credit.
TGiroFormat& Doc(TGiroFormat& doc, std::initializer_list<TCIMBCredit> credits)
{
    doc.Header().CompanyCode = "123";
    doc.Header().CompanyName = "Demo";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    doc.Header().OtherPaymentDetails = "Salary";
    int i = 0;
    for (const TCIMBCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = QStringLiteral("Emp %1").arg(++i);
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        d.Amount = c.Amount;
        d.NewIC = c.NewIC;
        d.OldIC = c.OldIC;
        d.Passport = c.Passport;
    }
    return doc;
}

TEST(CIMB, HeaderCodeAndTrailerTotals)
{
    struct TCase {
        // The header field is five characters wide: a longer code keeps its first five, a shorter
        // one is filled with zeros on the left, and an empty one becomes all zeros.
        QString code;
        QByteArray field;
    } cases[] = {{"1234567", "12345"}, {"", "00000"}, {"123", "00123"}};
    for (const auto& c : cases) {
        TGiroFormat doc;
        Doc(doc, {{}, {.Amount = 1234.5678_cur}, {.Amount = 0_cur}});
        doc.Header().CompanyCode = c.code;
        for (const char* key : {"CIBBMY_0", "CIBBMY_1"}) {
            SCOPED_TRACE(key);
            const TExportFile f = RunOne(Writer(key), doc);
            const QList<QByteArray> r = Records(f.Data);
            ASSERT_EQ(r.size(), 5);
            EXPECT_EQ(r[0].mid(2, 5), c.field);
            // Sub-sen parts are dropped per credit; the trailer adds what
            // the credits carry.
            EXPECT_EQ(r[2].mid(65, 11), "00000123456");
            EXPECT_EQ(r[3].mid(65, 11), "00000000000");
            // Three credits, the zero one included, and 10000 + 123456 + 0 = 133456 sen.
            EXPECT_EQ(r[4], "03000003" "0000000133456");
            // The trailer ends the file without a line break, which is why Records gives no empty
            // last piece here.
            EXPECT_FALSE(f.Data.endsWith("\r\n"));
            EXPECT_EQ(f.SuccessCount, 3);
        }
    }
}

TEST(CIMB, ACreditThatDoesNotFitFailsAloneAndTakesNoSequenceNumber)
{
    TGiroFormat doc;
    Doc(doc, {
        {.Amount = 1000000000_cur},                        // 12 digits of sen
        {.AccNo = "1234-5678-9012-3456-7"},                // 17 digits
        {.Bank = "XXXXMY", .Amount = -1_cur},              // the bank is looked up first
        {.Bank = "CIBBMY", .Amount = 999999999.99_cur},    // the widest amount that fits
        {.Amount = -0.01_cur},
        {.Bank = "CTBBMY"},
    });
    const TExportFile f = RunOne(Writer("CIBBMY_1"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({
                                  "[Emp 1]: Failed (Amount 1000000000 does not fit in 11 characters)",
                                  "[Emp 2]: Failed (Account number 12345678901234567 does not fit in 16 characters)",
                                  "[Emp 3]: Failed (IBG bank code not found)",
                                  "[Emp 4]: OK",
                                  "[Emp 5]: Failed (Net Pay less than 0)",
                                  "[Emp 6]: OK",
                              }));
    EXPECT_EQ(f.SuccessCount, 2);
    EXPECT_EQ(f.ErrorCount, 4);
    EXPECT_TRUE(f.Status.endsWith("Total records: 6\r\nFailed records: 4"));
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[1].left(9), "023500000");
    EXPECT_EQ(r[1].mid(65, 11), "99999999999");
    // The sequence counts written credits, so the fourth credit takes 00001 and the sixth 00002.
    EXPECT_EQ(r[1].mid(197, 5), "00001");
    EXPECT_EQ(r[2].mid(197, 5), "00002");
    // The total field has 13 digits against 11 in a credit, so the widest amount plus 100.00 still
    // fits: 99999999999 + 10000 = 100000009999 sen.
    EXPECT_EQ(r[3], "03000002" "0100000009999");
}

TEST(CIMB, IdentityNumberByLayout)
{
    struct TCase {
        TCIMBCredit credit;
        // Both layouts prefer the new IC and fall back to the passport; the old IC comes between
        // them in the bulk layout alone.
        QByteArray ePayroll, bulk;
    } cases[] = {
        {{.NewIC = "850101-14-5566", .OldIC = "A1", .Passport = "P1"}, "850101145566", "850101145566"},
        {{.OldIC = "a-123 45"}, "", "A12345"},                      // ePayroll never reads the old IC
        {{.NewIC = "   ", .OldIC = "  ", .Passport = "p-99"}, "P99", "P99"}, // blanks count as empty
        {{.NewIC = "", .OldIC = "", .Passport = ""}, "", ""},
    };
    for (const auto& c : cases) {
        TGiroFormat doc;
        Doc(doc, {c.credit});
        EXPECT_EQ(Records(RunOne(Writer("CIBBMY_0"), doc).Data)[1].mid(106, 20), c.ePayroll.leftJustified(20, ' '));
        EXPECT_EQ(Records(RunOne(Writer("CIBBMY_1"), doc).Data)[1].mid(106, 20), c.bulk.leftJustified(20, ' '));
    }
}

TEST(CIMB, NoCreditGivesHeaderAndTrailerOnly)
{
    TGiroFormat doc;
    Doc(doc, {});
    const TExportFile f = RunOne(Writer("CIBBMY_0"), doc);
    // A document without credits still gives a complete file: totals of zero, and one line break
    // between header and trailer.
    EXPECT_EQ(f.Data, "01" "00123" + QByteArray("Demo").leftJustified(40, ' ') + "05022024" "0000000000000000" "  " "\r\n"
                          "03" "000000" "0000000000000");
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.ErrorCount, 0);
}

} // namespace
