/*
 * Checks the Alliance writers: MFBBMY_1, a workbook read back cell by cell, and MFBBMY_0, a text
 * file split at its pipes. BizSmartIndicator is tested directly first, then through the workbook,
 * where the advice asked for in the header meets the contacts of each credit. The payroll test
 * follows refused credits through the status lines, the numbering and the trailer.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.MFBBMY.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A cell that is absent reads as empty text, so a comparison through this helper cannot tell a
// missing cell from an empty one.
QString AllianceCell(const TXlsxReader& x, const QString& ref)
{
    return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value;
}

// The advice a credit gets: what the employee has no address for is dropped.
TEST(Alliance, BizSmartIndicator)
{
    // "B" falls back to whichever contact exists, and to "N" when there is none. A value outside
    // N, S, E and B comes back unchanged, even without contacts.
    const struct {
        const char* Indicator;
        bool Mobile, Email;
        const char* Result;
    } cases[] = {
        {"N", true, true, "N"}, {"S", true, false, "S"}, {"S", false, true, "N"}, {"E", false, true, "E"},
        {"E", true, false, "N"}, {"B", true, true, "B"}, {"B", false, true, "E"}, {"B", true, false, "S"},
        {"B", false, false, "N"}, {"X", false, false, "X"}, {"", true, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BizSmartIndicator(c.Indicator, c.Mobile, c.Email), QString::fromLatin1(c.Result))
            << c.Indicator << c.Mobile << c.Email;
}

TEST(Alliance, BizSmartModeAddressAndContacts)
{
    TGiroFormat doc;
    doc.Header().PaymentIndicator = "B";
    doc.Header().OtherPaymentDetails = "Subject";
    // The first two amounts sit on either side of the limit: 500000 still goes as LGP, 500000.01
    // as LSP. ALSRMY gets LIP although 900000 is above it.
    const struct {
        const char* Bank;
        Currency Amount;
        const char* Mobile;
        const char* Email;
    } credits[] = {
        {"MBBEMY", 500000_cur, "", "a@x.com,b@x.com"},
        {"MBBEMY", 500000.01_cur, "+60 12-345 6789", ""},
        {"ALSRMY", 900000_cur, "+60 12-345 6789", "c@x.com"},
    };
    for (const auto& c : credits) {
        TGiroFormat_Detail& d = AddCredit(doc, "E", c.Amount, c.Bank);
        d.Mobile = c.Mobile;
        d.Email = c.Email;
        d.Address1 = "1 Jalan";
        // Address2 stays unset, yet its separator is written, which gives the two blanks in "1
        // Jalan  Kuala Lumpur ". The LGP row leaves the address cell empty.
        d.Address3 = "Kuala Lumpur";
    }
    const TXlsxReader x(RunOne(Writer("MFBBMY_1"), doc).Data);
    EXPECT_EQ(QStringList({AllianceCell(x, "A2"), AllianceCell(x, "L2"), AllianceCell(x, "M2"), AllianceCell(x, "N2"), AllianceCell(x, "O2"), AllianceCell(x, "P2"), AllianceCell(x, "BG2")}),
        QStringList({"LGP", "E", "", "a@x.com", "b@x.com", "Subject", ""}));
    EXPECT_EQ(QStringList({AllianceCell(x, "A3"), AllianceCell(x, "L3"), AllianceCell(x, "M3"), AllianceCell(x, "N3"), AllianceCell(x, "BG3")}),
        QStringList({"LSP", "S", "0123456789", "", "1 Jalan  Kuala Lumpur "}));
    EXPECT_EQ(QStringList({AllianceCell(x, "A4"), AllianceCell(x, "L4"), AllianceCell(x, "D4")}), QStringList({"LIP", "B", "ALSRMYKL"}));
}

// Own-bank accounts hold 15 digits, others 20; refused credits take no
// record number; a credit without identity has single blanks.
TEST(Alliance, PayrollRecordsNumberTheWrittenCredits)
{
    TGiroFormat doc;
    doc.Header().PayYear = 2024;
    doc.Header().PayMonth = 3;
    // Sixteen digits are one too many here, while the same account passes at MBBEMY below.
    AddCredit(doc, "A", 1_cur, "MFBBMY").AccNo = "1234567890123456";
    AddCredit(doc, "B", 1_cur, "ICBKMY");
    AddCredit(doc, "C", 1.005_cur, "MBBEMY").AccNo = "1234567890123456";
    // Details counts all credits of the document, refused ones included, so index 2 is "C"
    // although it is written as record 1.
    doc.Details(2).NewIC.clear();
    const TExportFile f = RunOne(Writer("MFBBMY_0"), doc);
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].split('|')[4], "202403");
    EXPECT_EQ(StatusLines(f)[0], "[A]: Failed (Account number 1234567890123456 does not fit in 15 characters)");
    EXPECT_EQ(StatusLines(f)[1], "[B]: Failed (IBG bank code not found)");
    const QList<QByteArray> d = r[1].split('|');
    EXPECT_EQ(QList<QByteArray>({d[2], d[4], d[5], d[7], d[9], d[10]}),
        QList<QByteArray>({" ", "1234567890123456", "1.01", "Set 1", " ", " "}));
    // Count and total cover the one written credit, with 1.005 taken as the 1.01 its record shows.
    EXPECT_EQ(r[2], "T|1|1.01|");
}

} // namespace
