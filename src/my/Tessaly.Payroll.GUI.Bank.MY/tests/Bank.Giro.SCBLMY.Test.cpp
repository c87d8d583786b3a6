/*
 * Checks the two Standard Chartered writers: SCBLMY_0, a comma-separated iPayment text, and
 * SCBLMY_1, a payroll workbook. The text is cut into records and then split at its commas, so a
 * field is checked by its 0-based index; the workbook is read back and checked by cell reference.
 * Both leave failed credits out, so lines and rows close up behind them.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.SCBLMY.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// Returns an optional so that a test can tell a cell that was never written from one that holds a
// value.
std::optional<TXlsxReader::TCell> ScbCell(const TXlsxReader& x, const char* ref)
{
    return x.Cell(0, QString::fromLatin1(ref));
}

// Each bank's code as the iPayment file writes it, or its failure: a few
// banks are paid through a parent, three are not in the bank's table.
TEST(StandardChartered, IPaymentRoutingAndFields)
{
    TGiroFormat doc;
    doc.Header().AccNo = "01-234 567";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    doc.Header().PaymentDetails1 = "Gaji, Feb";
    AddCredit(doc, "Hong Leong Islamic", 1234.5_cur, "HLIBMY").AccNo = "12-34 56";
    AddCredit(doc, "HSBC Amanah", 1_cur, "HMABMY");
    for (const char* bank : {"RJHIMY", "BKCHMY", "SMBCMY"})
        AddCredit(doc, QString::fromLatin1(bank), 1_cur, QString::fromLatin1(bank));
    const TExportFile f = RunOne(Writer("SCBLMY_0"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({"[Hong Leong Islamic]: OK", "[HSBC Amanah]: OK", "[RJHIMY]: Failed (IBG bank code not found)",
                                  "[BKCHMY]: Failed (IBG bank code not found)", "[SMBCMY]: Failed (IBG bank code not found)"}));
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0], "H,P,");
    const QList<QByteArray> fields = r[1].split(',');
    ASSERT_EQ(fields.size(), 41) << "forty fields, each followed by a comma";
    EXPECT_EQ(fields[8], "01234567");
    EXPECT_EQ(fields[9], "05/02/2024");
    EXPECT_EQ(fields[10], "HONG LEONG ISLAMIC");
    EXPECT_EQ(fields[15], "HLIBMYKLXXX");
    EXPECT_EQ(fields[19], "123456");
    EXPECT_EQ(fields[20], "Gaji Feb") << "a comma typed into free text never adds a field";
    EXPECT_EQ(fields[37], "MYR");
    EXPECT_EQ(fields[38], "1234.50");
    EXPECT_EQ(r[2].split(',')[15], "HBMBMYKLXXX");
    // Only the two written credits count: 1234.50 + 1.00 = 1235.50. The three without a bank code
    // add nothing.
    EXPECT_EQ(r[3], "T,2,1235.50,");
}

// The trailer adds each amount as its line shows it, not the exact sum.
TEST(StandardChartered, IPaymentTotalAddsTheWrittenAmounts)
{
    TGiroFormat doc;
    AddCredit(doc, "A", 0.005_cur, "MBBEMY");
    AddCredit(doc, "B", 0.005_cur, "MBBEMY");
    const QList<QByteArray> r = Records(RunOne(Writer("SCBLMY_0"), doc).Data);
    // Half a sen is written as 0.01, so two such lines must total 0.02; the exact sum would show
    // 0.01.
    EXPECT_EQ(r[1].split(',')[38], "0.01");
    EXPECT_EQ(r[3], "T,2,0.02,");

    // Without credits the header and trailer are still written, with a count of 0 and a total of
    // 0.00.
    TGiroFormat empty;
    EXPECT_EQ(RunOne(Writer("SCBLMY_0"), empty).Data, "H,P,\r\nT,0,0.00,\r\n");
}

TEST(StandardChartered, BulkPayrollRowsAndIdentities)
{
    TGiroFormat doc;
    doc.Header().AccNo = "0123-456";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    TGiroFormat_Detail& both = AddCredit(doc, QString(36, u'n'), 10_cur, "MBBEMY");
    // With both documents present the new IC wins: J2 reads 01 and K2 holds the IC, not this
    // passport.
    both.Passport = "A 123";
    AddCredit(doc, "ICBC", 1_cur, "ICBKMY");
    TGiroFormat_Detail& passport = AddCredit(doc, "Passport", 2_cur, "CTBBMY");
    // Blanks count as no IC, so the passport is used with code 04 and cleaned to A12345.
    passport.NewIC = "   ";
    passport.Passport = "a-123 45";
    TGiroFormat_Detail& none = AddCredit(doc, "None", 3_cur, "HLIBMY");
    none.NewIC.clear();
    const TExportFile f = RunOne(Writer("SCBLMY_1"), doc);
    EXPECT_EQ(StatusLines(f)[1], "[ICBC]: Failed (IBG bank code not found)");
    const TXlsxReader x(f.Data);
    EXPECT_EQ(ScbCell(x, "B1")->Value, "Payment Date [DD-MMM-YY]");
    EXPECT_EQ(ScbCell(x, "A2")->Value, "0123456");
    EXPECT_EQ(ScbCell(x, "A2")->NumberFormat, "@");
    EXPECT_EQ(ScbCell(x, "B2")->Value, "45327") << "5 February 2024 as a spreadsheet date";
    EXPECT_EQ(ScbCell(x, "B2")->NumberFormat, "DD-MMM-YY");
    // The name has 36 letters and is cut to 35 instead of failing the credit.
    EXPECT_EQ(ScbCell(x, "C2")->Value, QString(35, u'n'));
    EXPECT_FALSE(ScbCell(x, "D2").has_value());
    EXPECT_EQ(ScbCell(x, "E2")->Value, "MBBEMYKLXXX");
    EXPECT_EQ(ScbCell(x, "G2")->Value, "10");
    EXPECT_EQ(ScbCell(x, "J2")->Value, "01");
    EXPECT_EQ(ScbCell(x, "K2")->Value, "880808088888");
    // The failed credit leaves no row: the next one takes row 3.
    EXPECT_EQ(ScbCell(x, "E3")->Value, "CTBBMYKLXXX");
    EXPECT_EQ(ScbCell(x, "J3")->Value, "04");
    EXPECT_EQ(ScbCell(x, "K3")->Value, "A12345");
    // HLIBMY goes out here under HLBBMYKLXXX, while the iPayment file writes HLIBMYKLXXX for the
    // same bank. The two writers route differently, so a change to one must not be copied to the
    // other unchecked.
    EXPECT_EQ(ScbCell(x, "E4")->Value, "HLBBMYKLXXX");
    EXPECT_FALSE(ScbCell(x, "J4").has_value());
    EXPECT_FALSE(ScbCell(x, "K4").has_value());
    EXPECT_FALSE(ScbCell(x, "A5").has_value());
}

} // namespace
