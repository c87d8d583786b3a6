/*
 * Runs the five Maybank writers, MBBEMY_0 to MBBEMY_4, over small documents and compares single
 * fields of what they write. FillMaybank sets the header and appends credits; RunOne passes the
 * document to a writer, and Records cuts the data into lines that the tests address by index,
 * offset or separator. A file that ends with a line break yields an empty last entry, which the
 * expected counts include. Amounts differ by file: MBBEMY_1 truncates to sen, while MBBEMY_3 and
 * MBBEMY_4 round to two decimals.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.MBBEMY.h"
#include "Golden.h"
#include "GiroFixture.h"
#include "Hash.MBBEMY.h"

using namespace Bank_Giro;

namespace {

// Each test names just the fields it cares about and takes the rest from these defaults.
// Designated initializers must follow the order of declaration, so moving a member breaks the
// calls below.
struct TMaybankCredit {
    QString Name = "Emp";
    QString Bank = "CIBBMY";
    QString AccNo = "8001-2345-67";
    Currency Amount = 100_cur;
    QString Nationality = "MY";
};

void FillMaybank(TGiroFormat& doc, std::initializer_list<TMaybankCredit> credits)
{
    TGiroFormat_Header& h = doc.Header();
    h.AccNo = "5140-1234-5678";
    // The value date lies in February while the pay month is January, so a field that took its
    // month from the wrong one would show: the file names carry 20240205, the payment text "Jan
    // 2024".
    h.ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    h.PayMonth = 1;
    h.PayYear = 2024;
    h.PaymentMethod = "015";
    h.RecipientRef = "%.5d";
    for (const TMaybankCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.Name;
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        d.Amount = c.Amount;
        d.Nationality = c.Nationality;
    }
}

TEST(Maybank, PurposeCodeOfAForeignBeneficiaryByAmount)
{
    // Three characters are compared: a Y for a nationality other than "MY", then a two-letter code
    // by amount. OA runs up to 5000.49 and BC from 5000.50 to 50000.49. The amount is compared
    // unrounded, so 5000.4950 falls between the bands and 50000.4901 above them, and both keep the
    // flag but get no code.
    struct TCase {
        Currency amount;
        QString nationality;
        QByteArray flagAndCode;
    } cases[] = {
        {5000.49_cur, "PH", "YOA"},
        {5000.4950_cur, "PH", "Y  "}, // between the bands
        {5000.50_cur, "PH", "YBC"},
        {50000.49_cur, "PH", "YBC"},
        {50000.4901_cur, "PH", "Y  "},
        {50000.50_cur, "PH", "Y  "},
        {0_cur, "PH", "YOA"},
        {5000.49_cur, "my", "YOA"}, // only "MY" exactly is resident
        {5000.49_cur, "", "YOA"},
        {5000.49_cur, "MY", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.ToString().toStdString() + " " + c.nationality.toStdString());
        TGiroFormat doc;
        FillMaybank(doc, {{.Amount = c.amount, .Nationality = c.nationality}});
        const QList<QByteArray> r = Records(RunOne(Writer("MBBEMY_1"), doc).Data);
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(r[1].mid(281, 3), c.flagAndCode);
    }
}

TEST(Maybank, RecordsAreNumberedByWrittenCreditsOnly)
{
    // The first credit is refused; the second is record 1 in the customer
    // reference and in the hash terms of both files, whose amount terms are
    // the amounts as each file writes them.
    TGiroFormat doc;
    FillMaybank(doc, {{.Name = "Refused", .Bank = "XXXXMY"}, {.Name = "First", .AccNo = "8001-2345-67", .Amount = 1234.5678_cur},
                  {.Name = "Second", .Bank = "MBISMY", .AccNo = "1122 3344 5566", .Amount = 0_cur}});
    // Builds the expected hash from one amount term and one account term per written credit, each
    // with its record number. The accounts are given as bare digits, without the dashes or blanks
    // typed. The cast on the first term makes the whole sum 64 bits wide.
    const auto hash = [](Currency written) {
        return int64_t(THash_MBBEMY::HashAmount(written, 1)) + THash_MBBEMY::HashString("8001234567", 1)
            + THash_MBBEMY::HashAmount(0_cur, 2) + THash_MBBEMY::HashString("112233445566", 2);
    };

    const QList<QByteArray> up = Records(RunOne(Writer("MBBEMY_3"), doc).Data);
    // Header, two credits and trailer; this file has no line break after its trailer, so no empty
    // entry follows.
    ASSERT_EQ(up.size(), 4);
    EXPECT_EQ(up[1].split('|').value(7), "00001");
    EXPECT_EQ(up[2].split('|').value(7), "00002");
    EXPECT_EQ(up[1].split('|').value(11), "1234.57") << "two decimals, rounded";
    EXPECT_EQ(up[3], "99|2|1234.57|" + QByteArray::number(hash(1234.57_cur)) + QByteArray(25, '|'));

    const QList<QByteArray> hrPay = Records(RunOne(Writer("MBBEMY_1"), doc).Data);
    ASSERT_EQ(hrPay.size(), 5);
    EXPECT_EQ(hrPay[1].mid(41, 15), "000000000123456") << "sen, truncated";
    // The trailer is T, the count in 5 digits, the total in 15 digits of sen and the hash in 15.
    // Its amount term uses 1234.56, the truncated amount, so the hash differs from that of the
    // other file for the same credits.
    EXPECT_EQ(hrPay[3], "T00002000000000123456" + QByteArray::number(hash(1234.56_cur)).rightJustified(15, '0'));
}

TEST(Maybank, AutoCreditPaysMaybankAccountsByThePaymentMode)
{
    TGiroFormat doc;
    FillMaybank(doc, {{.Bank = "MBISMY"}, {.Bank = "MBBEMY"}, {.Bank = "AGOBMY"}, {.Bank = "HLIBMY"}});
    const QList<QByteArray> r = Records(RunOne(Writer("MBBEMY_0"), doc).Data);
    ASSERT_EQ(r.size(), 7);
    // Payment mode and bank code, then a flag. MBISMY and MBBEMY both take the header's mode 015
    // with code 001; the other two banks get 012 whatever the header says, and the flag Y.
    const QByteArray expected[][2] = {{"015001", "N"}, {"015001", "N"}, {"012025", "Y"}, {"012008", "Y"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i + 1].mid(85, 6), expected[i][0]);
        EXPECT_EQ(r[i + 1].mid(378, 1), expected[i][1]);
        EXPECT_EQ(r[i + 1].mid(166, 20), QByteArray("Jan 2024").leftJustified(20, ' '));
    }
    // Four credits of 100.00 make 40000 sen. Count and total take 15 digits each, and the zeros
    // and blanks after them bring the line to 380 characters.
    EXPECT_EQ(r[5], "T" "000000000000004" "000000000040000" + QByteArray(150, '0') + QByteArray(199, ' '));
}

TEST(Maybank, FilesOfNoCredit)
{
    TGiroFormat doc;
    FillMaybank(doc, {});
    doc.Header().CompanyCode = "TESSALYCORP";
    doc.Header().ClientBatchID = "B1";
    const TExportFile up = RunOne(Writer("MBBEMY_3"), doc);
    // Without credits the header and trailer are still written, with a total of 0.00 and a hash of
    // 0.
    EXPECT_EQ(up.Data, "00|TESSALYCORP|B1" + QByteArray(26, '|') + "\r\n" "99|0|0.00|0" + QByteArray(25, '|'));
    EXPECT_EQ(up.Status, "Total records: 0\r\nFailed records: 0");
    const QList<QByteArray> autoCredit = Records(RunOne(Writer("MBBEMY_0"), doc).Data);
    ASSERT_EQ(autoCredit.size(), 3);
    EXPECT_EQ(autoCredit[0].mid(114, 15), QByteArray(15, '0'));
    EXPECT_EQ(autoCredit[1].left(31), "T" + QByteArray(30, '0'));
    EXPECT_TRUE(autoCredit[2].isEmpty()) << "the trailer ends with a line break";
}

TEST(Maybank, AncillaryPayIsHRPayUnderItsOwnName)
{
    TGiroFormat doc;
    FillGiroFixture(doc);
    // The settings are applied once, for MBBEMY_1, and the same document then goes through both
    // writers, so the file name is all that may differ.
    DialogSettings("MBBEMY_1", doc.Header());
    const TExportFile hrPay = RunOne(Writer("MBBEMY_1"), doc);
    const TExportFile ancillary = RunOne(Writer("MBBEMY_2"), doc);
    EXPECT_EQ(hrPay.FileName, "MBB_SALARY_20240205.txt");
    EXPECT_EQ(ancillary.FileName, "MBB_PAYMENT_20240205.txt");
    EXPECT_EQ(ancillary.Data, hrPay.Data);
    EXPECT_EQ(ancillary.Status, hrPay.Status);
}

// The customer reference pattern the user types is read by the system's
// formatter with the record number as its one integer argument; a pattern
// that wants anything else stops the run, before any record.
TEST(Maybank, CustomerReferencePatterns)
{
    // A null result means that the pattern must be accepted but its text is not compared here; the
    // length is checked after the loop. An argument index may repeat, as "%0:d/%0:.3d" gives
    // "1/001", and a pattern without a number is taken as it is.
    const struct {
        const char* pattern;
        const char* first;
    } accepted[] = {
        {"%.5d", "00001"},
        {"SAL-%d", "SAL-1"},
        {"%0:d/%0:.3d", "1/001"},
        {"100%%-%4d", "100%-   1"},
        {"%.64d", nullptr},
        {"no number", "no number"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.pattern);
        EXPECT_NO_THROW(CustomerReference(c.pattern, 1));
        if (c.first) {
            EXPECT_EQ(CustomerReference(c.pattern, 1), c.first);
        }
    }
    EXPECT_EQ(CustomerReference("%.64d", 7).size(), 64);

    // Width and precision are both refused from 65 up, while a precision of 64 passes above. The
    // others want text, a second argument or a width taken from an argument, or break off after
    // the percent sign.
    for (const char* pattern : {"%s", "%d%d", "%.999999999d", "%999999999d", "%65d", "%.65d", "%*d", "%.*d", "%1:d", "%"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(CustomerReference(pattern, 1), EConvertError);
        TGiroFormat doc;
        FillMaybank(doc, {});
        doc.Header().RecipientRef = pattern;
        EXPECT_THROW(RunOne(Writer("MBBEMY_3"), doc), EConvertError) << "no file, even without credits";
    }
}

// "%.2f" of an amount rounds half away from zero on its exact value, where a
// double would have rounded 2.345 down.
TEST(Maybank, TwoDecimalsRoundHalfAwayFromZeroOnTheExactValue)
{
    const struct {
        Currency amount;
        // 0.0049 must give 0.00: rounding it first to 0.005 would turn it into 0.01. 1000000.995
        // carries through to the whole units.
        QByteArray text;
    } cases[] = {{1234.5678_cur, "1234.57"}, {2.345_cur, "2.35"}, {0.005_cur, "0.01"}, {0.0049_cur, "0.00"},
        {1000000.995_cur, "1000001.00"}, {0_cur, "0.00"}};
    for (const auto& c : cases) {
        TGiroFormat doc;
        FillMaybank(doc, {{.Amount = c.amount}});
        // Seven lines come before the first credit in this file, so that credit is entry 7.
        EXPECT_EQ(Records(RunOne(Writer("MBBEMY_4"), doc).Data)[7].split(',').value(5), c.text);
        EXPECT_EQ(Records(RunOne(Writer("MBBEMY_3"), doc).Data)[1].split('|').value(11), c.text);
    }
}

TEST(Maybank, BulkPaymentNamesAndIdentities)
{
    TGiroFormat doc;
    // Names are put in capitals and lose punctuation and letters outside plain A to Z, but keep
    // blanks: the second becomes "JOS " with its trailing blank. A comma left in would shift the
    // columns.
    FillMaybank(doc, {{.Name = "Tan, Mei-Ling (Ms) 2"}, {.Name = "Jos\u00e9 \u674e"}});
    doc.Details(0).NewIC = " 850101-14-5566 ";
    doc.Details(0).OldIC = "A1";
    // A new IC of blanks counts as missing, so the passport is used; the first credit has both ICs
    // and the new one wins.
    doc.Details(1).NewIC = "  ";
    doc.Details(1).Passport = "p-99";
    doc.Header().DebitRef = "Ref, with comma";
    const QList<QByteArray> r = Records(RunOne(Writer("MBBEMY_4"), doc).Data);
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(r[2], "Payment Reference,Ref with comma,,,,,,");
    EXPECT_EQ(r[7], "TAN MEILING MS 2,CIMB,8001234567,NRIC,850101145566,100.00,Ref with comma,");
    EXPECT_EQ(r[8], "JOS ,CIMB,8001234567,Passport,P99,100.00,Ref with comma,");
    EXPECT_TRUE(r[9].isEmpty());
}

} // namespace
