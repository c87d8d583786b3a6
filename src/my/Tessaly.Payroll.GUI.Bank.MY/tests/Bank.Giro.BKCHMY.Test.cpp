#include <gtest/gtest.h>

#include "Export.Clock.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// Three decimals of amounts brought to sen once; the header's total holds
// one digit less than a credit's amount, and a total that does not fit
// refuses the file.
TEST(BankOfChina, AmountsAndTheirTotal)
{
    TGiroFormat doc;
    AddCredit(doc, "A", 1234.5_cur, "BKCHMY").Passport = "p 1";
    doc.Details(0).NewIC.clear();
    AddCredit(doc, "B", 1234.5_cur, "MBBEMY");
    const TExportFile f = RunOne(Writer("BKCHMY_0"), doc);
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 4);
    EXPECT_TRUE(r[3].isEmpty()) << "every record ends with a line break";
    EXPECT_EQ(r[0].mid(349, 29), "0000000002469.000" "02          ");
    EXPECT_EQ(r[1].mid(381, 18), "00000000001234.500");
    EXPECT_EQ(r[1].mid(508, 5) + r[1].mid(772, 1), "103P1" "A");
    EXPECT_EQ(r[2].mid(772, 1), "G");

    TGiroFormat wide;
    AddCredit(wide, "Widest", Currency::FromSen(9999999999999999LL), "MBBEMY");
    const TExportFile refused = RunOne(Writer("BKCHMY_0"), wide);
    EXPECT_TRUE(refused.Data.isEmpty());
    EXPECT_TRUE(refused.Status.contains(QLatin1String("Failed (Total amount 99999999999999.99 does not fit in 17 characters)")))
        << refused.Status.toStdString();
    TGiroFormat wider;
    AddCredit(wider, "Wider", Currency::FromSen(10000000000000000LL), "MBBEMY");
    EXPECT_EQ(StatusLines(RunOne(Writer("BKCHMY_0"), wider)),
        QStringList({"[Wider]: Failed (Amount 100000000000000 does not fit in 18 characters)"}));
}

// A credit to an e-mail address takes three records, one without two; the
// file ends with its end line and no line break; ICBC's prefix is dropped.
TEST(MUFG, RecordsOfACredit)
{
    TExportClockOverride clock(TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9));
    TGiroFormat doc;
    doc.Header().AccNo = "1234-567890";
    AddCredit(doc, "Mail", 1_cur, "MBBEMY").Email = "a@x.com,b@x.com";
    AddCredit(doc, "ICBC", 2_cur, "ICBKMY").AccNo = "AB-1234";
    doc.Details(1).NewIC.clear();
    doc.Details(1).Passport = "x9";
    const TExportFile f = RunOne(Writer("BOTKMY_0"), doc);
    EXPECT_EQ(f.FileName, "IBG567890_20240203140509.txt");
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[0].mid(70), "000002" "0000000000300");
    EXPECT_EQ(r[3].mid(152).trimmed(), "a@x.com;b@x.com");
    EXPECT_EQ(r[4].mid(13, 17), "1234             ");
    EXPECT_EQ(r[5], "03" + QByteArray(40, ' ') + "X9" + QByteArray(18, ' '));
    EXPECT_EQ(r[6], "9999999");
    EXPECT_TRUE(f.Data.endsWith("\r\n9999999"));
}

} // namespace
