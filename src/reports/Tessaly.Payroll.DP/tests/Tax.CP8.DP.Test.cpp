// The yearly tax-deduction statement and its monthly breakdown over the
// fixture of Tax.Returns.DP.Test.cpp. March 2024 holds, with their bits:
//   Zed  WA 3000 (EPF, PCB), TB 100 (PCB), UL -100 (PCB), a general
//        deduction -50 (PCB); PCB PC -150, PA -20, PB -125, PD -25
//   Amy  AL 200 (EA only), RC 500 (no bits), zakat -30 (PCB bit)
//   Bob  OT 60 (EPF only); PC -80 and +80
//   Eve  PB -33;  GHOST (no record) PC -999
// January holds zakat of -80 in all, February Cat's PC -10.

#include <gtest/gtest.h>

#include "Payroll.Seed.h"
#include "Tax.Returns.DP.Fixture.h"

namespace {

const QStringList kCP8Columns { "B1", "B2", "B3", "B5" };

} // namespace

// Twelve months, one row more for a month with two PCB receipts (each with
// the month's full sums and its own receipt); a CP38 receipt never shows;
// zakat counts under B5 alone whatever its bits, "TB" under B2 alone, a row
// with the EA bit alone under B1 alone, "RC" under both.
TEST_F(TaxReturnsDP, YearlyStatementMonthByMonth)
{
    Seed->Db->Execute("DELETE FROM TAX_RECEIPT");
    Receipt(2024, 3, 0, "R-B", TDateTime::EncodeDate(2024, 4, 10), "752");
    Receipt(2024, 3, 0, "R-A", TDateTime::EncodeDate(2024, 4, 11), "600");
    Receipt(2024, 3, 1, "C-1", TDateTime::EncodeDate(2024, 4, 12), "100");
    const IDataProcessorPtr dp = Run("Tax.CP8.DP", { { "Year", TValueInteger::New(2024) } });
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    main->Sort("Mth;B6");
    EXPECT_EQ(Rows(main, { "Mth", "B1", "B2", "B3", "B4", "B5", "B6" }),
        "1 0.00 0.00 0.00 0.00 -80.00 null | 2 0.00 0.00 -10.00 0.00 0.00 null | "
        "3 3550.00 3450.00 -1352.00 600.00 -30.00 R-A | 3 3550.00 3450.00 -1352.00 752.00 -30.00 R-B | "
        "4 0.00 0.00 0.00 0.00 0.00 null | 5 0.00 0.00 0.00 0.00 0.00 null | 6 0.00 0.00 0.00 0.00 0.00 null | "
        "7 0.00 0.00 0.00 0.00 0.00 null | 8 0.00 0.00 0.00 0.00 0.00 null | 9 0.00 0.00 0.00 0.00 0.00 null | "
        "10 0.00 0.00 0.00 0.00 0.00 null | 11 0.00 0.00 0.00 0.00 0.00 null | 12 0.00 0.00 0.00 0.00 0.00 null");
    EXPECT_EQ(dp->GetTitle(), "2024");
    // A year without runs: twelve rows of zeros.
    const IMemDataSetPtr empty = Run("Tax.CP8.DP", { { "Year", TValueInteger::New(0) } })->GetDataItems().Get("Main");
    EXPECT_EQ(empty->RecordCount(), 12);
    for (empty->First(); !empty->Eof(); empty->Next())
        for (const char* column : { "B1", "B2", "B3", "B4", "B5" })
            EXPECT_EQ(empty->FieldByName(column)->AsCurrency(), Currency()) << column;
    Seed->Db->Execute("DELETE FROM TAX_RECEIPT");
}

// The breakdown of each month adds up to the statement's month, but for
// employees without a record; each employee's types come in sequence, the
// equal numbers by type, zakat as "ZA" under B5.
TEST_F(TaxReturnsDP, MonthlyBreakdownReconcilesWithTheStatement)
{
    const IMemDataSetPtr year = Run("Tax.CP8.DP", { { "Year", TValueInteger::New(2024) } })->GetDataItems().Get("Main");
    const Currency ghost = Currency::FromUnits(-999);
    for (int month = 1; month <= 12; ++month) {
        const IDataProcessorPtr dp = Run("Tax.CP8.Detail.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(month) } });
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        ASSERT_TRUE(year->Locate("Mth", { month }));
        for (const QString& column : kCP8Columns) {
            Currency sum;
            for (main->First(); !main->Eof(); main->Next())
                sum += main->FieldByName(column)->AsCurrency();
            EXPECT_EQ(sum, year->FieldByName(column)->AsCurrency() - (month == 3 && column == "B3" ? ghost : Currency()))
                << month << " " << column.toStdString();
        }
        if (month > 3) {
            EXPECT_TRUE(main->IsEmpty() && dp->GetDataItems().Get("Detail")->IsEmpty() && dp->GetDataItems().Get("Employee")->IsEmpty()) << month;
        }
    }

    const IDataProcessorPtr march = Run("Tax.CP8.Detail.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(3) } });
    TDataItems& items = march->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");
    EXPECT_EQ(Rows(main, { "Employee", "Name", "B1", "B2", "B3", "B5" }),
        "E5 Amy 700.00 500.00 0.00 -30.00 | E3 Bob 0.00 0.00 0.00 0.00 | E2 Eve 0.00 0.00 -33.00 0.00 | E1 Zed 2850.00 2950.00 -320.00 0.00");
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("E1") }));
    EXPECT_EQ(Rows(items.Get("Detail"), { "Seq", "PIType", "B1", "B2", "B3" }),
        "1 WA 3000.00 3000.00 0.00 | 9 DE -50.00 -50.00 0.00 | 10 PC 0.00 0.00 -150.00 | 10 UL -100.00 -100.00 0.00 | "
        "11 PA 0.00 0.00 -20.00 | 11 TB 0.00 100.00 0.00 | 12 PB 0.00 0.00 -125.00 | 13 PD 0.00 0.00 -25.00");
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("E5") }));
    EXPECT_EQ(Rows(items.Get("Detail"), { "Seq", "PIType", "B1", "B2", "B5" }), "2 AL 200.00 0.00 0.00 | 8 RC 500.00 500.00 0.00 | 14 ZA 0.00 0.00 -30.00");
    EXPECT_EQ(Rows(items.Get("Employee"), { "Code" }), "E5");
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Parameter", "Detail", "Employee", "Profile" }));
}
