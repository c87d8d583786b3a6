#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

QString AffinCell(const TXlsxReader& x, const QString& ref)
{
    return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value;
}

TGiroFormat_Detail& Credit(TGiroFormat& doc, const QString& name, const QString& bank, Currency amount)
{
    TGiroFormat_Detail& d = doc.NewDetail();
    d.AccName = name;
    d.Bank = bank;
    d.AccNo = "12-345 6";
    d.Amount = amount;
    return d;
}

// Amounts with half a sen: each record shows its amount brought to sen once,
// and the totals add what the records show, never the exact sum.
TEST(Affin, TotalsAddTheWrittenAmounts)
{
    TGiroFormat doc;
    doc.Header().BatchNo = 7;
    Credit(doc, "A", "PHBMMY", 100.005_cur);
    Credit(doc, "B", "AIBBMY", 100.005_cur);
    Credit(doc, "C", "MBBEMY", 1_cur);
    const QList<QByteArray> corporate = Records(RunOne(Writer("PHBMMY_2"), doc).Data);
    ASSERT_EQ(corporate.size(), 4);
    EXPECT_EQ(corporate[1].mid(13, 16), "0000000000123456");
    EXPECT_EQ(corporate[1].mid(59, 10), "0000010000");
    EXPECT_EQ(corporate[3].mid(13, 20), "00000200000000020000");
    const QList<QByteArray> autoPay = Records(RunOne(Writer("PHBMMY_5"), doc).Data);
    ASSERT_EQ(autoPay.size(), 5);
    EXPECT_EQ(autoPay[1].split(',')[9], "100.01");
    EXPECT_EQ(autoPay[4], "99,3,201.02" + QByteArray(21, ','));
    EXPECT_EQ(autoPay[0].count(','), 22);
    EXPECT_EQ(autoPay[1].count(','), 89);
    // The bulk records number the written credits within the batch.
    const QList<QByteArray> bulk = Records(RunOne(Writer("PHBMMY_3"), doc).Data);
    EXPECT_EQ(bulk[2].left(38), "0000000007" "00000000000003" "000000007" "00003");
}

// Each file pays the banks of its own table, with its own failure line.
TEST(Affin, BanksOfEachTable)
{
    const struct {
        const char* Bank;
        const char* Outcomes; // PHBMMY_0 .. PHBMMY_5: 'O' written, 'I' IBG code, 'T' internal only
    } cases[] = {
        {"MHCBMY", "OOTIOO"},
        {"AFBQMY", "IOTIIT"},
        {"AIBBMY", "OOOOOO"},
        {"mbbemy", "IITIIT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bank);
        TGiroFormat doc;
        Credit(doc, "E", c.Bank, 1_cur);
        for (int k = 0; k < 6; ++k) {
            const TExportFile f = RunOne(Writer(QStringLiteral("PHBMMY_%1").arg(k).toLatin1()), doc);
            const char expected = c.Outcomes[k];
            EXPECT_EQ(StatusLines(f).value(0),
                expected == 'O'   ? QStringLiteral("[E]: OK")
                    : expected == 'I' ? QStringLiteral("[E]: Failed (IBG bank code not found)")
                                      : QStringLiteral("[E]: Failed (Internal fund transfer only)"))
                << "PHBMMY_" << k;
        }
    }
}

// The Corporate IBG sheet: an advice row under each payment to an e-mail
// address, to the first item that is one; the trailer counts payments only.
TEST(Affin, AffinMaxAdviceRowsAndTrailer)
{
    TGiroFormat doc;
    doc.Header().RecipientRef = "Salary Jan";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 1, 31);
    Credit(doc, "Mail", "MBISMY", 100.005_cur).Email = "no address,second@x.com";
    Credit(doc, "Plain", "PHBMMY", 100.005_cur).Nationality = "SG";
    const TXlsxReader corporate(RunOne(Writer("PHBMMY_1"), doc).Data);
    EXPECT_EQ(AffinCell(corporate, "G3"), "MBBEMYKL");
    EXPECT_EQ(AffinCell(corporate, "A4") + "|" + AffinCell(corporate, "B4") + "|" + AffinCell(corporate, "C4") + "|" + AffinCell(corporate, "D4"),
        "02|100.005|Salary Jan|second@x.com");
    EXPECT_EQ(AffinCell(corporate, "B5") + "|" + AffinCell(corporate, "D5") + "|" + AffinCell(corporate, "G5"), "AFF|2024013100002|");
    EXPECT_EQ(AffinCell(corporate, "M5") + "|" + AffinCell(corporate, "N5"), "N|SG");
    EXPECT_EQ(AffinCell(corporate, "A6") + "|" + AffinCell(corporate, "B6") + "|" + AffinCell(corporate, "C6"), "99|2|200.01");
    const TXlsxReader autoPay(RunOne(Writer("PHBMMY_4"), doc).Data);
    EXPECT_EQ(AffinCell(autoPay, "G3"), "MBISMYKL");
    EXPECT_EQ(AffinCell(autoPay, "A5") + "|" + AffinCell(autoPay, "B5"), "99|2");
}

// The CIB sheet takes identity fields as stored (blanks count) and names
// its reference row by the layout's own word.
TEST(Affin, CIBSheetIdentityAsStored)
{
    TGiroFormat doc;
    doc.Header().RecipientRef = "Mine";
    TGiroFormat_Detail& d = Credit(doc, "Blank IC", "PHBMMY", 1_cur);
    d.NewIC = "  ";
    d.OldIC = "A 1";
    const TXlsxReader cib(RunOne(Writer("PHBMMY_0"), doc).Data);
    EXPECT_EQ(AffinCell(cib, "B1") + "|" + AffinCell(cib, "G3"), "PAYROLL|Mine");
    EXPECT_EQ(AffinCell(cib, "D3") + "|" + AffinCell(cib, "E3"), "NEW IC NUMBER|");
    const TXlsxReader affinMax(RunOne(Writer("PHBMMY_4"), doc).Data);
    EXPECT_EQ(AffinCell(affinMax, "K3") + "|" + AffinCell(affinMax, "L3"), "Old IC Number|A1");
}

} // namespace
