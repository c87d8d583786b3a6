/*
 * Runs the KWSP text and CSV exports on hand-made documents and compares the resulting TExportFile
 * with golden files, counts and status text. FillHeader sets the period and Fill puts four members
 * on top of it; a test then changes what it needs, builds the exporter on the document and calls
 * Execute. The document has to be complete before Execute runs. Each test fills its own documents,
 * so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "EPFA.KWSP.h"
#include "Golden.h"

using namespace EPFA;

namespace {

const QString kName45 = "Nurul Aisyah binti Abdullah Muhammad Rashidin";

void AddMember(TA& a, const QString& name, const QString& code, const QString& epfNo, const QString& newIC,
    const QString& oldIC, Currency employer, Currency employee, Currency wages)
{
    TA_Detail& d = a.NewDetail();
    d.Name = name;
    d.Code = code;
    d.EPFNo = epfNo;
    d.NewIC = newIC;
    d.OldIC = oldIC;
    d.EmployerEPF = employer;
    d.EmployeeEPF = employee;
    // The shares are added as given, before any rounding: 12.3456 and 10.999 make 23.3446 for the
    // second member of Fill.
    d.Total = employer + employee;
    d.Remuneration = wages;
}

// Wages of December 2023, written on 15 January 2024.
void FillHeader(TA& a)
{
    a.Header().EPFNo = "EPF-0012 3456";
    a.Header().Year = 2023;
    a.Header().Month = 12;
    a.Header().Media = "CDR";
    a.Header().ProcessDate = TDateTime::EncodeDateTime(2024, 1, 15, 10, 30, 0);
}

// Four members: both identity numbers, an old number in lower case with a
// dash, no numbers at all, a Chinese and a Tamil name, a name of 45
// characters, shares with fractions of a sen and a code longer than its field.
void Fill(TA& a)
{
    FillHeader(a);
    AddMember(a, "Tan Ah Kow, Jimmy", "E001", "1234", "850101-14-5566", "A1234567", 391_cur, 330_cur, 3500_cur);
    AddMember(a, kName45, "E002", "20", "", "a123-456", 12.3456_cur, 10.999_cur, 100.005_cur);
    AddMember(a, QString::fromUtf8("陈大文"), "E003", "", "", "", 0.5050_cur, 0_cur, 4.55_cur);
    AddMember(a, QString::fromUtf8("முருகன் Muthu"), "E004-LONGCODE-1234567890", "0098765", "900202-10-1234 ", "",
        1100_cur, 900_cur, 10000_cur);
}

TEST(KWSP, TextFileToTheByte)
{
    TA a;
    Fill(a);
    const TExportFile f = TExport_KWSP(a).Execute();
    EXPECT_EQ(f.FileName, "EPFORMA2.TXT");
    EXPECT_TRUE(SameBytes(ReadGolden("EPFORMA2.TXT"), f.Data));
    EXPECT_EQ(f.SuccessCount, 4);
    EXPECT_EQ(f.ErrorCount, 0);
    // The names the code page cannot carry are written as far as it can,
    // and told; so is the member without any number.
    EXPECT_EQ(f.Status.toStdString(),
        QString::fromUtf8("[Tan Ah Kow, Jimmy]: OK\r\n[%1]: OK\r\n[陈大文]: OK\r\n[முருகன் Muthu]: OK\r\n"
                          "[陈大文]: Warning: \"陈大文\" has letters the file cannot carry and is written \"???\"\r\n"
                          "[முருகன் Muthu]: Warning: \"முருகன் Muthu\" has letters the file cannot carry and is written \"??????? MUTHU\"\r\n"
                          "Total records: 4\r\nFailed records: 0")
            .arg(kName45)
            .toStdString());
    // A member with a warning still counts as a success. The status gives the OK lines first, then
    // the warnings, then the totals. Each code point that cannot be carried becomes one "?", vowel
    // signs included, so the Tamil word of seven code points becomes seven marks.
    EXPECT_EQ(f.WarningCount, 2);
    // Headers, members and trailer share one length, so a field can be found by its offset alone.
    for (const QByteArray& record : Records(f.Data))
        EXPECT_EQ(record.size(), 129);
    EXPECT_FALSE(f.Data.endsWith("\r\n")) << "no line break after the trailer";
}

TEST(KWSP, EmptyDocumentStillHasHeadersAndTrailer)
{
    TA a;
    FillHeader(a);
    const TExportFile f = TExport_KWSP(a).Execute();
    EXPECT_TRUE(SameBytes(ReadGolden("EPFORMA2_empty.TXT"), f.Data));
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");

    // Without members the CSV has no bytes at all, while the text file above still has its frame
    // records.
    const TExportFile csv = TExport_KWSP_CSV(a).Execute();
    EXPECT_TRUE(csv.Data.isEmpty());
    EXPECT_EQ(csv.SuccessCount, 0);
    EXPECT_EQ(csv.Status, "Total records: 0\r\nFailed records: 0");
}

TEST(KWSP, ContributionMonthFollowsTheWageMonth)
{
    // Contributions belong to the month after the wages. December 2023 gives 012024, so the year
    // has to move with the month; March 2024 gives 042024 and keeps its year.
    struct Case {
        int year, month;
        QByteArray expected; // month then year, as record "01" writes them
    } cases[] = { { 2023, 12, "012024" }, { 2024, 3, "042024" }, { 2024, 1, "022024" } };
    for (const auto& c : cases) {
        TA a;
        FillHeader(a);
        a.Header().Year = c.year;
        a.Header().Month = c.month;
        // Index 1 is the second record, and the six bytes from offset 21 hold the month and year.
        EXPECT_EQ(Records(TExport_KWSP(a).Execute().Data)[1].mid(21, 6), c.expected);
    }
    TA bad;
    FillHeader(bad);
    // Month 0 is no calendar month: Execute throws here instead of reporting a failed record.
    bad.Header().Month = 0;
    EXPECT_THROW(TExport_KWSP(bad).Execute(), EArgumentOutOfRange);
}

TEST(KWSP, CsvFileToTheByte)
{
    TA a;
    Fill(a);
    const TExportFile f = TExport_KWSP_CSV(a).Execute();
    EXPECT_EQ(f.FileName, "EPFORMA2.csv");
    // The comma in the first name is dropped: the record keeps its six fields.
    EXPECT_TRUE(SameBytes(ReadGolden("EPFORMA2.csv"), f.Data));
    EXPECT_EQ(f.SuccessCount, 4);
    EXPECT_EQ(f.ErrorCount, 0);
    for (const QByteArray& record : Records(f.Data).mid(1))
        EXPECT_EQ(record.count(','), 5);
}

TEST(KWSP, AnAmountThatDoesNotFitRefusesTheWholeFile)
{
    TA a;
    Fill(a);
    // 10000000.00 is 1000000000 sen. The largest amount nine digits can hold is 9999999.99.
    AddMember(a, "Ali", "E005", "55", "", "", 10000000_cur, 1_cur, 1_cur); // ten digits of sen in nine
    AddMember(a, "Bee", "E006", "56", "", "", 1_cur, -0.01_cur, 1_cur);
    const TExportFile f = TExport_KWSP(a).Execute();
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    // All six members count as failed although two are at fault, because nothing was written. The
    // status names just those two.
    EXPECT_EQ(f.ErrorCount, 6);
    EXPECT_EQ(f.Status,
        "[Ali]: Failed (Employer EPF 10000000 does not fit in 9 characters)\r\n"
        "[Bee]: Failed (Employee EPF -0.01 is negative)\r\n"
        "The file was not written. Correct the failed records and write it again.\r\n"
        "Total records: 6\r\nFailed records: 6");

    const TExportFile csv = TExport_KWSP_CSV(a).Execute();
    EXPECT_TRUE(csv.Data.isEmpty());
    EXPECT_EQ(csv.SuccessCount, 0);
    // Ali stands before Bee in the document, yet Bee opens the status: the CSV has no nine-digit
    // field for Ali's amount to overflow.
    EXPECT_TRUE(csv.Status.startsWith("[Bee]: Failed (Employee EPF -0.01 is negative)\r\n"));
}

// Overrides the file name alone. Execute has to ask the virtual GetFileName for it, and the bytes
// must stay those of the base class.
class TExport_OtherName : public TExport_KWSP {
public:
    using TExport_KWSP::TExport_KWSP;
    QString GetFileName() const override { return "K123456.txt"; }
};

TEST(KWSP, ASubclassNamesTheSameContent)
{
    TA a;
    Fill(a);
    const TExportFile f = TExport_OtherName(a).Execute();
    EXPECT_EQ(f.FileName, "K123456.txt");
    EXPECT_EQ(f.Data, TExport_KWSP(a).Execute().Data);
}

} // namespace
