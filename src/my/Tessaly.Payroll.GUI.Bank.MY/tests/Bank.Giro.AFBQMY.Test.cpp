/*
 * Runs two workbook writers, AFBQMY_0 and AGOBMY_0, over small payment documents and reads the
 * result back. Each test fills a TGiroFormat, hands it to RunOne, then compares status lines or
 * cells of the first sheet with fixed text. Passing one document through both writers shows where
 * their bank tables and identity columns differ.
 */
#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A missing cell reads like a default one, so a check that a cell is absent has to ask has_value()
// instead.
QString Cell(const TXlsxReader& x, const QString& ref)
{
    return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value;
}

TGiroFormat_Detail& Credit(TGiroFormat& doc, const QString& name, const QString& bank, Currency amount)
{
    TGiroFormat_Detail& d = doc.NewDetail();
    d.AccName = name;
    d.Bank = bank;
    d.AccNo = "1234-5678-9012-3456";
    d.Amount = amount;
    return d;
}

TEST(MBSBAndAgrobank, BanksEachTableKnows)
{
    TGiroFormat doc;
    Credit(doc, "MUFG", "BOTKMY", 1_cur);
    Credit(doc, "MBSB", "AFBQMY", 1_cur);
    const TExportFile mbsb = RunOne(Writer("AFBQMY_0"), doc);
    EXPECT_EQ(StatusLines(mbsb), QStringList({"[MUFG]: OK", "[MBSB]: OK"}));
    const TXlsxReader x(mbsb.Data);
    // Within MBSB an account of 16 digits, to another bank one of 17.
    EXPECT_EQ(Cell(x, "A2") + "|" + Cell(x, "B2") + "|" + Cell(x, "C2"), "IBG|BOTK1|1234567890123456");
    EXPECT_EQ(Cell(x, "A3") + "|" + Cell(x, "B3") + "|" + Cell(x, "C3"), "FT|MBSB|1234567890123456");
    const TExportFile agro = RunOne(Writer("AGOBMY_0"), doc);
    EXPECT_EQ(StatusLines(agro), QStringList({"[MUFG]: Failed (IBG bank code not found)", "[MBSB]: Failed (IBG bank code not found)"}));

    // Both accounts now have 17 digits without their hyphens. The limit follows the receiving
    // bank, so the same number passes for the first credit and fails for the second.
    doc.Details(1).AccNo += "7";
    doc.Details(0).AccNo += "7";
    EXPECT_EQ(StatusLines(RunOne(Writer("AFBQMY_0"), doc)),
        QStringList({"[MUFG]: OK", "[MBSB]: Failed (Account number 12345678901234567 does not fit in 16 characters)"}));
}

TEST(MBSBAndAgrobank, AgrobankBatchHeaderCountsWrittenCredits)
{
    TGiroFormat doc;
    doc.Header().AccNo = "1002-3004-5006";
    doc.Header().CompanyCode = "tess-01";
    doc.Header().CompanyName = "Tessaly Demo";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    Credit(doc, "One", "MBBEMY", 100_cur);
    Credit(doc, "Negative", "MBBEMY", -0.01_cur);
    Credit(doc, "Two", "CIBBMY", 200.50_cur);
    Credit(doc, "Zero", "PBBEMY", 0_cur);
    const TXlsxReader x(RunOne(Writer("AGOBMY_0"), doc).Data);
    EXPECT_EQ(Cell(x, "A2") + "|" + Cell(x, "B2") + "|" + Cell(x, "C2") + "|" + Cell(x, "D2") + "|" + Cell(x, "E2") + "|" + Cell(x, "F2"),
        "00|02|100230045006|TESS01|TESSALY DEMO|05022024");
    // The negative credit is refused but the zero one is written, so three count and the total is
    // 100 + 200.50 + 0 = 300.5. The second decimal comes from the cell format alone.
    EXPECT_EQ(Cell(x, "M2"), "3");
    EXPECT_EQ(Cell(x, "N2"), "300.5");
    EXPECT_EQ(x.Cell(0, "N2")->NumberFormat, "0.00");
    // Row 3 stays empty between the batch header and the column titles in row 4; credits start in
    // row 5, and a refused one leaves no gap.
    EXPECT_FALSE(x.Cell(0, "A3").has_value());
    EXPECT_EQ(Cell(x, "A4"), "Debit_Acct");
    EXPECT_EQ(Cell(x, "G5") + "|" + Cell(x, "G6") + "|" + Cell(x, "G7"), "One|Two|Zero");
    EXPECT_EQ(Cell(x, "E6"), "CIBBMYKL");
}

TEST(MBSBAndAgrobank, IdentitiesAreCutBeforeTheyAreFiltered)
{
    struct TCase {
        QString newIC, oldIC, passport;
        // The first writer cuts at 12 characters with the hyphens still in: 850101-14-5566 becomes
        // 850101-14-55, then 8501011455. The second keeps all 12 digits.
        QString mbsb, agro;
    } cases[] = {
        {"850101-14-5566", "", "", "New IC No.|8501011455", "NI|850101145566"},
        {"", "a-123 45", "", "Old IC No.|A12345", "OI|A12345"},
        {"", "", "p-1234567", "Others|P1234567", "OT|P1234567"},
        {"", "", "", "|", "|"},
    };
    for (const TCase& c : cases) {
        TGiroFormat doc;
        TGiroFormat_Detail& d = Credit(doc, "A", "MBBEMY", 1_cur);
        d.NewIC = c.newIC;
        d.OldIC = c.oldIC;
        d.Passport = c.passport;
        const TXlsxReader mbsb(RunOne(Writer("AFBQMY_0"), doc).Data);
        EXPECT_EQ(Cell(mbsb, "H2") + "|" + Cell(mbsb, "I2"), c.mbsb);
        const TXlsxReader agro(RunOne(Writer("AGOBMY_0"), doc).Data);
        EXPECT_EQ(Cell(agro, "J5") + "|" + Cell(agro, "K5"), c.agro);
    }
}

} // namespace
