#include <gtest/gtest.h>

#include "Bank.Giro.RJHIMY.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A field of a fixed-width record by its 1-based position.
QByteArray RajhiField(const QByteArray& record, int position, int length)
{
    return record.mid(position - 1, length);
}

TEST(AlRajhi, HashTermsOfARecord)
{
    const struct {
        int64_t Sen;
        const char* Account;
        int K;
        int64_t Terms;
    } cases[] = {
        {123456, "12890123", 1, 1456 + 1 + 2 * 23 + 1},
        // Fewer than six characters: the first stands in for the others.
        {0, "123", 1, 1 + 2 * (3 + 2 + 1 + 1 + 1 + 1) + 1},
        {0, "", 3, 3 + 3},
        {2000, "000123", 2, 2 + 2 * 6 + 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TExport_RJHIMY_Payment::HashTerms(c.Sen, QString::fromLatin1(c.Account), c.K), c.Terms) << c.Account;
}

// Within Al Rajhi Bank a credit is a fund transfer to the account without
// its branch digits; to another bank a GIRO payment by the routing table,
// parents standing in for their subsidiaries.
TEST(AlRajhi, InHouseAndInterbankCredits)
{
    TGiroFormat doc;
    doc.Header().AccNo = "12345-678-9012";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    AddCredit(doc, "Own", 1_cur, "RJHIMY").AccNo = "12345-678-9012";
    AddCredit(doc, "Other", 2_cur, "MBBEMY").AccNo = "12345-678-9012";
    AddCredit(doc, "Islamic", 3_cur, "AIBBMY");
    AddCredit(doc, "Lower", 4_cur, "rjhimy");
    AddCredit(doc, "Unknown", 5_cur, "MHCBMY");
    const TExportFile f = RunOne(Writer("RJHIMY_0"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({"[Own]: OK", "[Other]: OK", "[Islamic]: OK", "[Lower]: Failed (IBG bank code not found)",
                                  "[Unknown]: Failed (IBG bank code not found)"}));
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[1].size(), 1009);
    EXPECT_EQ(RajhiField(r[1], 32, 10), "IFT       ");
    EXPECT_EQ(RajhiField(r[1], 57, 20), "0006789012          ");
    EXPECT_EQ(RajhiField(r[1], 148, 11), "0350       ");
    EXPECT_EQ(RajhiField(r[1], 159, 20), "0006789012          ");
    EXPECT_EQ(RajhiField(r[2], 32, 10), "GIRO      ");
    EXPECT_EQ(RajhiField(r[2], 148, 11), "MBBEMYKL   ");
    EXPECT_EQ(RajhiField(r[2], 159, 20), "123456789012        ");
    EXPECT_EQ(RajhiField(r[3], 148, 11), "PHBMMYKL   ");
    EXPECT_EQ(r[4], "T00003000000000000600" + RajhiField(r[4], 22, 15));
}

// The trailer's total adds the sen the records show; its hash total adds
// both terms of every written record.
TEST(AlRajhi, TrailerTotalsWhatTheRecordsShow)
{
    TGiroFormat hashed;
    AddCredit(hashed, "A", 1234.56_cur, "MBBEMY").AccNo = "12-890123";
    EXPECT_EQ(Records(RunOne(Writer("RJHIMY_0"), hashed).Data)[2], "T00001000000000123456000000000001504");

    TGiroFormat halves;
    AddCredit(halves, "A", 0.005_cur, "MBBEMY");
    AddCredit(halves, "B", 0.005_cur, "MBBEMY");
    const QList<QByteArray> r = Records(RunOne(Writer("RJHIMY_0"), halves).Data);
    EXPECT_EQ(RajhiField(r[1], 42, 15), "000000000000000");
    EXPECT_EQ(RajhiField(r[3], 1, 21), "T00002000000000000000");
}

TEST(AlRajhi, AnEmptyDocumentGivesHeaderAndTrailer)
{
    TGiroFormat doc;
    const TExportFile f = RunOne(Writer("RJHIMY_0"), doc);
    EXPECT_EQ(f.Data, QByteArray("H") + QByteArray(42 + 9, ' ') + "18991230" + QByteArray(40, ' ') + "\r\nT"
            + QByteArray(35, '0') + "\r\n");
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.ErrorCount, 0);
}

} // namespace
