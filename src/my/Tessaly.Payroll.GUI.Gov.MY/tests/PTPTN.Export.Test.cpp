/*
 * Checks the PTPTN deduction file: its CSV bytes, its file name and its refusal of negative
 * amounts. Fill sets a header and four deductions, and each test adjusts the document before it
 * builds the exporter and calls Execute. A good document comes back as a TExportFile, but a
 * refused one leaves Execute as an EUserError whose message carries the status text.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "PTPTN.Export.h"

using namespace PTPTN;

namespace {

// Four times 17 characters make 68, cut to exactly 60.
const QString kName60 = QString("Lim Mei Ling Tan ").repeated(4).left(60);

void AddDeduction(TPTPTN& a, const QString& newIC, const QString& code, Currency amount, const QString& name)
{
    TPTPTN_Detail& d = a.NewDetail();
    d.NewIC = newIC;
    d.Code = code;
    d.Amount = amount;
    d.Name = name;
}

void Fill(TPTPTN& a)
{
    a.Header().BRN = "12345678";
    a.Header().Year = 2024;
    a.Header().Month = 1;
    AddDeduction(a, "850101-14-5566", "E001", 1234.56_cur, "Tan Ah Kow");
    AddDeduction(a, "", "E002-EXTRA-LONG", 100_cur, kName60);
    AddDeduction(a, "A85-01x01", "E003", 0.05_cur, "Lim, Mei Ling");
    AddDeduction(a, "", "E004", 150.50_cur, QString::fromUtf8("陈大文"));
}

TEST(PTPTNFile, CsvToTheByte)
{
    TPTPTN a;
    Fill(a);
    const TExportFile f = TExport_PTPTN(a).Execute();
    EXPECT_EQ(f.FileName, "12345678_012024_L.csv");
    // The comma of "Lim, Mei Ling" is dropped, so the line keeps its fields.
    EXPECT_TRUE(SameBytes(ReadGolden("PTPTN_012024.csv"), f.Data));
    // The title and the four deductions make five lines. Each has six fields and a comma after the
    // last one too, hence six commas.
    for (const QByteArray& line : Records(f.Data).mid(0, 5))
        EXPECT_EQ(line.count(','), 6);
}

TEST(PTPTNFile, EmployerNumberAndFileName)
{
    TPTPTN a;
    Fill(a);
    a.Header().BRN2 = "202001012345";
    const TExportFile f = TExport_PTPTN(a).Execute();
    EXPECT_EQ(f.FileName, "202001012345_012024_L.csv");
    // BRN2 goes before BRN when it is filled. Thirteen bytes are the twelve digits and the comma
    // that ends the field.
    EXPECT_EQ(Records(f.Data)[1].mid(34, 13), "202001012345,");

    // A registration number with a folder in it cannot lead the file elsewhere.
    a.Header().BRN2 = "../../12/34";
    EXPECT_EQ(TExport_PTPTN(a).Execute().FileName, "34_012024_L.csv");
}

TEST(PTPTNFile, EmptyMonthGivesTheTitleLine)
{
    TPTPTN a;
    a.Header().BRN = "12345678";
    a.Header().Year = 2024;
    a.Header().Month = 1;
    EXPECT_EQ(TExport_PTPTN(a).Execute().Data, "IC Number,Salary Number,Amount,Employer Code,Name,End Date Deduction,\r\n");
}

TEST(PTPTNFile, NegativeAmountRefusesTheFile)
{
    TPTPTN a;
    Fill(a);
    AddDeduction(a, "1", "E009", -20_cur, "Ali");
    try {
        TExport_PTPTN(a).Execute();
        // Without this line the test would pass when Execute does not throw.
        ADD_FAILURE() << "a negative deduction was written";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().startsWith("[Ali]: Failed (Amount -20 is negative)\r\n")) << e.Message().toStdString();
    }
}

} // namespace
