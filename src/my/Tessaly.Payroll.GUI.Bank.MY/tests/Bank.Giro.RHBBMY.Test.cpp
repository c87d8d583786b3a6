/*
 * Runs the two RHB workbook writers, RHBBMY_2 and RHBBMY_3, over small documents and checks status
 * lines, counts and cells. Each test adds its credits with AddCredit, changes single ones by index
 * or reference, writes with RunOne and reads the bytes back through TXlsxReader. Status lines
 * follow the order of the credits, while rows hold only the written ones, so the two numberings
 * part after a failure or a skip.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.RHBBMY.h"
#include "Export.XlsxReader.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A row's cells from A to M, "|" between them; an untouched cell is empty.
QString RHBRow(const TXlsxReader& x, int row)
{
    // Thirteen columns give twelve bars, so a row without cells reads as twelve bars alone. A
    // missing cell and an empty one look alike here; the tests use has_value to tell them apart.
    QStringList cells;
    for (char col = 'A'; col <= 'M'; ++col)
        cells << x.Cell(0, QString(QChar(col)) + QString::number(row)).value_or(TXlsxReader::TCell()).Value;
    return cells.join(u'|');
}

// All three values reach the file name: December 2024 with batch 1 gives
// Smart_Payroll_December_2024_1.xlsx.
void RHBPeriod(TGiroFormat& doc, int month, int batch)
{
    doc.Header().PayYear = 2024;
    doc.Header().PayMonth = month;
    doc.Header().BatchNo = batch;
}

// Up to 1,000,000.00 another bank is paid by IBG with the IBG code, above it
// by RENTAS with RENTAS's own code; within RHB the mode is 10 and no code.
TEST(RHBSmartPayroll, ChannelByAmountAndBank)
{
    TGiroFormat doc;
    RHBPeriod(doc, 12, 1);
    const struct {
        const char* Name;
        const char* Bank;
        Currency Amount;
    } credits[] = {
        {"Unknown", "XXXXMY", -1_cur},
        {"Limit", "MBISMY", 1000000_cur},
        {"Above", "MBISMY", 1000000.01_cur},
        {"BNP small", "BNPAMY", 5000_cur},
        {"BNP large", "BNPAMY", 2000000_cur},
        {"RHB Islamic", "RHBAMY", 2000000_cur},
        {"Negative", "RHBBMY", -0.01_cur},
    };
    // Unknown has both an unknown bank and a negative amount, and the bank is the error reported.
    // BNPAMY has no IBG code, so 5,000 fails where 2,000,000 goes out by RENTAS.
    for (const auto& c : credits)
        AddCredit(doc, QString::fromLatin1(c.Name), c.Amount, QString::fromLatin1(c.Bank));
    doc.Details(2).Nationality = "my";
    TGiroFormat_Detail& old = doc.Details(4);
    // A new IC of blanks counts as none: the old IC is used instead, cleaned to A1234, and column
    // M turns from 01 to 02.
    old.NewIC = " ";
    old.OldIC = "a-1234";
    TGiroFormat_Detail& none = doc.Details(5);
    none.NewIC.clear();
    const TExportFile f = RunOne(Writer("RHBBMY_2"), doc);
    EXPECT_EQ(f.FileName, "Smart_Payroll_December_2024_1.xlsx");
    EXPECT_EQ(StatusLines(f), QStringList({"[Unknown]: Failed (IBG bank code not found)", "[Limit]: OK", "[Above]: OK",
                                  "[BNP small]: Failed (IBG bank code not found)", "[BNP large]: OK", "[RHB Islamic]: OK",
                                  "[Negative]: Failed (Net Pay less than 0)"}));
    EXPECT_EQ(f.SuccessCount, 4);
    const TXlsxReader x(f.Data);
    // Column B numbers the written credits: Limit is second in the document but gets 00001, as the
    // failed credit before it uses no number.
    EXPECT_EQ(RHBRow(x, 1), "30|20241200001|1000000|MBBEMYKL||1|Limit|11401234|880808088888||||01");
    EXPECT_EQ(RHBRow(x, 2), "20|20241200002|1000000.01|MBISMYKL||2|Above|11401234|880808088888||||01");
    EXPECT_EQ(RHBRow(x, 3), "20|20241200003|2000000|BNPAMYKL||1|BNP large|11401234|A1234||||02");
    EXPECT_EQ(RHBRow(x, 4), "10|20241200004|2000000|||1|RHB Islamic|11401234|||||");
    EXPECT_EQ(RHBRow(x, 5), "||||||||||||");
    EXPECT_EQ(x.Cell(0, "B1")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(0, "C1")->NumberFormat, "0.00");
    EXPECT_EQ(x.Cell(0, "A1")->Type, "n");
    EXPECT_FALSE(x.Cell(0, "D4").has_value());
}

TEST(RHBPayroll, RowsForRHBAccountsOnly)
{
    TGiroFormat doc;
    RHBPeriod(doc, 3, 2);
    doc.Header().DebitRef = "JAN2024";
    AddCredit(doc, "Maybank", 1_cur, "MBBEMY");
    TGiroFormat_Detail& a = AddCredit(doc, "A very long name of an employee", 1500_cur, "RHBBMY");
    a.AccNo = "012-345 6";
    a.Passport = "p 12";
    TGiroFormat_Detail& b = AddCredit(doc, "Islamic", 2_cur, "RHBAMY");
    b.NewIC.clear();
    // Without its slash this is fourteen characters, and the cell keeps the first twelve. An
    // account is not cut that way: one that is too long fails its credit.
    b.OldIC = "k/1234567890123";
    AddCredit(doc, "Long account", 3_cur, "RHBBMY").AccNo = "123456789012345";
    const TExportFile f = RunOne(Writer("RHBBMY_3"), doc);
    EXPECT_EQ(f.FileName, "Payroll_March_2024_2.xlsx");
    EXPECT_EQ(StatusLines(f), QStringList({"[Maybank]: Skip (Internal fund transfer only)", "[A very long name of an employee]: OK",
                                  "[Islamic]: OK", "[Long account]: Failed (Account number 123456789012345 does not fit in 14 characters)"}));
    EXPECT_EQ(f.SuccessCount, 2);
    EXPECT_EQ(f.ErrorCount, 2) << "a credit at another bank counts among the failed";
    const TXlsxReader x(f.Data);
    EXPECT_EQ(RHBRow(x, 1), "A very long name of |880808088888|0123456|1500||P12|JAN2024||||||");
    EXPECT_EQ(RHBRow(x, 2), "Islamic||11401234|2|K12345678901||JAN2024||||||");
    EXPECT_EQ(RHBRow(x, 3), "||||||||||||");
    EXPECT_EQ(x.Cell(0, "C1")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(0, "D1")->NumberFormat, "0.00");
    EXPECT_FALSE(x.Cell(0, "B2").has_value()) << "an empty new IC leaves its cell without value or format";
}

} // namespace
