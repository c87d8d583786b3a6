/*
 * Checks the Tabung Haji workbook by its cells, not by its raw bytes. March sets the period,
 * AddTHDeduction adds rows, and CellDump turns the workbook from Execute into text that can be
 * compared with a golden file. A negative amount makes Execute throw an EUserError in place of
 * returning a file.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "TabungHaji.Export.h"

using namespace TabungHaji;

namespace {

void AddTHDeduction(TTabungHaji& a, const QString& name, const QString& ic, const QString& account, const QString& code, Currency amount)
{
    TTabungHaji_Detail& d = a.NewDetail();
    d.Name = name;
    d.ICNo = ic;
    d.THAcc = account;
    d.EmpCode = code;
    d.Amount = amount;
}

void March(TTabungHaji& a)
{
    a.Header().Year = 2024;
    a.Header().Month = 3;
}

// The MyKad with dashes as its twelve digits, a leading zero kept as text;
// the account's first fifteen digits; 125.5 as the number 125.5 shown
// 125.50; a blank account a blank cell.
TEST(TabungHajiFile, WorkbookCellByCell)
{
    TTabungHaji a;
    March(a);
    // The account has 17 digits once dashes and the space are gone; the first fifteen are
    // 012345678901234.
    AddTHDeduction(a, "Aminah Binti Yusof", "850101-14-5566", "0123-4567 8901-23456", "B01", 125.5_cur);
    AddTHDeduction(a, "Farid Bin Hassan", "050203-10-1234", "", "B04", 50_cur);
    const TExportFile f = TExport_TabungHaji(a).Execute();
    EXPECT_EQ(f.FileName, "TabungHaji_032024.xlsx");
    EXPECT_EQ(f.SuccessCount, 2);
    EXPECT_EQ(f.ErrorCount, 0);
    EXPECT_EQ(f.Status, "[Aminah Binti Yusof]: OK\r\n[Farid Bin Hassan]: OK\r\nTotal records: 2\r\nFailed records: 0");
    const QByteArray cells = CellDump(f.Data);
    // The write goes before the read, so a run that renews the golden file compares with the new
    // cells.
    WriteGoldenIfAsked("TabungHaji_032024.cells", cells);
    EXPECT_TRUE(SameBytes(ReadGolden("TabungHaji_032024.cells"), cells));
}

TEST(TabungHajiFile, AMonthWithoutDeductionsIsTheTitleRow)
{
    TTabungHaji a;
    March(a);
    const TExportFile f = TExport_TabungHaji(a).Execute();
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
    const QByteArray cells = CellDump(f.Data);
    // The amount's title in E1 shows that the title row was written even without a deduction.
    EXPECT_TRUE(cells.contains("E1 s General |Amount (MYR)")) << cells.toStdString();
    // The space after A2 keeps the search from matching a cell such as A20.
    EXPECT_FALSE(cells.contains("A2 ")) << cells.toStdString();
}

TEST(TabungHajiFile, ANegativeAmountRefusesTheFile)
{
    TTabungHaji a;
    March(a);
    AddTHDeduction(a, "Ali", "1", "2", "E9", -20_cur);
    try {
        TExport_TabungHaji(a).Execute();
        // Reached only when Execute returns, which would otherwise let the test pass.
        ADD_FAILURE() << "a negative deduction was written";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().startsWith("[Ali]: Failed (Amount -20 is negative)")) << e.Message().toStdString();
    }
}

} // namespace
