/*
 * Checks the export log, the file name reduction, the class store, the clock override and the
 * workbook writer by what they return. The log tests run writer lambdas through a log, which turns
 * field errors into status lines, and then let Finish combine name, bytes, counts and status into
 * one file. The workbook tests save to bytes and parse those with the reader, so cells are
 * addressed by zero-based row and column when written and by references such as "C2" when read
 * back.
 */
#include <gtest/gtest.h>

#include "Export.Clock.h"
#include "Export.File.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Export.Workbook.h"
#include "Export.XlsxReader.h"

namespace {

// The writers pass the entries of the shared message table; these stand in.
const TResStr kOk{"rc_Test_OK", "[%s]: OK"};
// The first number is the record total the caller hands to Finish, the second the log's error
// count, so the order of the two placeholders matters.
const TResStr kTotals{"rc_Test_Totals", "Total records: %d\r\nFailed records: %d"};

TEST(ExportLog, WrittenFileCountsAndStatus)
{
    TExportLog log(kOk, kTotals);
    QString text;
    log.Detail("ALI", [&] { text += "a"; });
    log.Failed("[BEE]: Failed (no bank)");
    log.Detail("CHONG", [&] { text += "c"; });
    // The 3 comes from the caller, while the log counts by itself: two details that ran and one
    // Failed line. Status lines follow the order of the calls, with the totals last.
    const TExportFile f = log.Finish("OUT.txt", ExportText::ToAnsi(text), 3);
    EXPECT_EQ(f.FileName, "OUT.txt");
    EXPECT_EQ(f.Data, QByteArray("ac"));
    EXPECT_EQ(f.SuccessCount, 2);
    EXPECT_EQ(f.ErrorCount, 1);
    EXPECT_EQ(f.Status, "[ALI]: OK\r\n[BEE]: Failed (no bank)\r\n[CHONG]: OK\r\nTotal records: 3\r\nFailed records: 1");

    const TExportFile empty = TExportLog(kOk, kTotals).Finish("OUT.txt", QByteArray(), 0);
    EXPECT_EQ(empty.Status, "Total records: 0\r\nFailed records: 0");
    EXPECT_EQ(empty.SuccessCount, 0);
    EXPECT_EQ(empty.ErrorCount, 0);
}

TEST(ExportLog, AFieldThatCannotBeWrittenRefusesTheWholeFile)
{
    TExportLog log(kOk, kTotals);
    QString text;
    log.Detail("ALI", [&] { text += "a"; });
    // 112.35 is 11235 sen, five digits for a field of four. The error is caught inside Detail, so
    // the next details still run and one pass reports every bad record.
    log.Detail("BEE", [&] { text += ExportText::SenZeroFilled(112.35_cur, 4, "Contribution"); });
    log.Detail("CHONG", [&] { text += ExportText::SenZeroFilled(-1_cur, 4, "Contribution"); });
    // File guards a field that belongs to no single record, so its failure line carries no name in
    // brackets.
    log.File([&] { text += ExportText::ZeroFilled(123456, 5, "Total contribution"); });
    EXPECT_TRUE(log.IsRefused());
    const TExportFile f = log.Finish("OUT.txt", ExportText::ToAnsi(text), 3);
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    // Only two details failed, but a refused file counts all 3 records as failed and none as
    // written. ALI's OK line is dropped from the status for the same reason.
    EXPECT_EQ(f.ErrorCount, 3);
    EXPECT_EQ(f.Status,
        "[BEE]: Failed (Contribution 112.35 does not fit in 4 characters)\r\n"
        "[CHONG]: Failed (Contribution -1 is negative)\r\n"
        "Failed (Total contribution 123456 does not fit in 5 characters)\r\n"
        "The file was not written. Correct the failed records and write it again.\r\n"
        "Total records: 3\r\nFailed records: 3");
    EXPECT_THROW(log.RaiseIfRefused(3), EUserError);
    // Other exceptions are not a refusal: they end the run.
    EXPECT_THROW(log.Detail("DAVID", [] { throw EConvertError("broken"); }), EConvertError);
}

TEST(ExportLog, ADetailThatCannotBeWrittenFailsAloneWhereTheLayoutSaysSo)
{
    // The first placeholder takes the detail's name, the second the message of the field error.
    const TResStr failed{"rc_Test_Failed", "[%s]: Failed (%s)"};
    TExportLog log(kOk, kTotals);
    QString text;
    int written = 0;
    for (const auto& [name, amount] : { std::pair{"ALI", 12.34_cur}, {"BEE", -5_cur}, {"CHONG", 1000000_cur}, {"DAVID", 0.01_cur} }) {
        log.DetailOrFailed(name, failed, [&] {
            // The field is built before anything is appended. When it throws, text and the counter
            // are still untouched, which is what keeps a failed detail from leaving part of a
            // record behind. 1000000 is 100000000 sen, nine digits for a width of 8.
            const QString field = ExportText::SenZeroFilled(amount, 8, "PCB");
            text += field;
            ++written;
        });
    }
    EXPECT_FALSE(log.IsRefused());
    const TExportFile f = log.Finish("OUT.txt", ExportText::ToAnsi(text), 4);
    // The failed details add nothing: no bytes, no count, an error each.
    EXPECT_EQ(f.Data, QByteArray("0000123400000001"));
    EXPECT_EQ(written, 2);
    EXPECT_EQ(f.SuccessCount, 2);
    EXPECT_EQ(f.ErrorCount, 2);
    EXPECT_EQ(f.Status,
        "[ALI]: OK\r\n"
        "[BEE]: Failed (PCB -5 is negative)\r\n"
        "[CHONG]: Failed (PCB 1000000 does not fit in 8 characters)\r\n"
        "[DAVID]: OK\r\n"
        "Total records: 4\r\nFailed records: 2");
    // A file-level field still refuses the whole file.
    log.File([] { ExportText::ZeroFilled(123456, 5, "Total PCB"); });
    // Finish reads the log's state at the time of the call, so the same log that gave a file above
    // now gives empty data.
    EXPECT_TRUE(log.Finish("OUT.txt", ExportText::ToAnsi(text), 4).Data.isEmpty());
}

TEST(ExportFileName, NamesAreReducedToBareFileNames)
{
    struct Case {
        QString name;
        QString expected;
    } cases[] = {
        { "EPFORMA2.TXT", "EPFORMA2.TXT" },
        { "[Caruman SIP] AB12C - 032024.txt", "[Caruman SIP] AB12C - 032024.txt" },
        { "../../etc/passwd_032024_L.csv", "passwd_032024_L.csv" },
        { "C:\\Windows\\x.txt", "x.txt" },
        { "a..b.csv", "a..b.csv" },
    };
    // Both slash and backslash end a folder part, and only what follows the last one stays. Dots
    // inside a name, as in "a..b.csv", are kept.
    for (const auto& c : cases)
        EXPECT_EQ(BareFileName(c.name), c.expected);
    // Refused are names with nothing left after the last separator, names that are only dots, and
    // names with a control character. The length 6 is passed explicitly so that the NUL becomes
    // part of the string instead of ending it.
    for (const QString& bad : QStringList{ "", "..", "dir/..", "folder/", ".", "a\nb.txt", QString::fromUtf16(u"x\0.txt", 6) }) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(BareFileName(bad), EUserError);
    }
    TExportLog log(kOk, kTotals);
    EXPECT_EQ(log.Finish("x/../y.txt", {}, 0).FileName, "y.txt");
    EXPECT_THROW(log.Finish("a/", {}, 0), EUserError);
}

// The message of the exception a call raises, or nothing.
template <class Fn>
QString ErrorOf(Fn fn)
{
    // Only the store's own exception is turned into text; any other type passes through and fails
    // the test.
    try {
        fn();
    } catch (const EExportClassNotFound& e) {
        return e.Message();
    }
    return QString();
}

using TTestClass = int (*)();
// The two functions differ in their result, so calling what Get returns shows which registration
// it found.
int One() { return 1; }
int Two() { return 2; }

TEST(ExportClassStore, ExactKeysAndDuplicates)
{
    TExportClassStore<TTestClass> store("Export Test class (%s) not found");
    // Keys and classes pair up by position: the second key gets Two.
    store.Register({ "EPF_0_EPF_0", "EPF_0_EPF_1" }, { &One, &Two });
    EXPECT_EQ(store.Get("EPF_0_EPF_1")(), 2);
    // Keys are case-sensitive.
    EXPECT_EQ(ErrorOf([&] { store.Get("epf_0_epf_0"); }), "Export Test class (epf_0_epf_0) not found");
    EXPECT_THROW(store.Get(" EPF_0_EPF_0"), EExportClassNotFound);
    // A duplicate fails; the pairs before it stay.
    EXPECT_THROW(store.Register({ "X_0_EPF_0", "EPF_0_EPF_0" }, { &One, &Two }), EDuplicateKey);
    EXPECT_EQ(store.Get("X_0_EPF_0")(), 1);
    EXPECT_EQ(store.Get("EPF_0_EPF_0")(), 1);
    // Removing a key that was not registered is no error. That leaves EPF_0_EPF_1 and X_0_EPF_0,
    // the two items counted below.
    store.UnRegister({ "EPF_0_EPF_0", "NEVER" });
    EXPECT_THROW(store.Get("EPF_0_EPF_0"), EExportClassNotFound);
    EXPECT_EQ(store.Items().size(), 2);
}

TEST(ExportClassStore, KeysInRegistrationOrder)
{
    TExportClassStore<TTestClass> store("Export Test class (%s) not found");
    store.Register({ "UOVBMY_0_EPF_0", "AFBQMY_0_EPF_0", "CIBBMY_0_EPF_0" }, { &One, &Two, &One });
    EXPECT_EQ(store.Keys(), QStringList({ "UOVBMY_0_EPF_0", "AFBQMY_0_EPF_0", "CIBBMY_0_EPF_0" }));
    // MBBEMY_0_EPF_0 is added before the duplicate throws, so it shows up as the last key below.
    EXPECT_THROW(store.Register({ "MBBEMY_0_EPF_0", "CIBBMY_0_EPF_0" }, { &One, &Two }), EDuplicateKey);
    store.UnRegister({ "AFBQMY_0_EPF_0", "NEVER" });
    EXPECT_EQ(store.Keys(), QStringList({ "UOVBMY_0_EPF_0", "CIBBMY_0_EPF_0", "MBBEMY_0_EPF_0" }));
    // A key registered again after removal goes to the end and does not regain its old place.
    store.Register({ "AFBQMY_0_EPF_0" }, { &Two });
    EXPECT_EQ(store.Keys().last(), "AFBQMY_0_EPF_0");
}

TEST(ExportClock, ATestFixesTheClockForAScope)
{
    const TDateTime fixed = TDateTime::EncodeDateTime(2024, 3, 15, 9, 30, 0);
    {
        // The override ends with this block, so the comparison after it sees the running clock
        // again.
        TExportClockOverride clock(fixed);
        EXPECT_EQ(TExportClock::Now(), fixed);
    }
    EXPECT_NE(TExportClock::Now(), fixed);
}

TEST(ExportWorkbook, CellsFormatsAndMergesReadBack)
{
    // The clock must stay fixed across both saves below, or their bytes could differ.
    TExportClockOverride clock(TDateTime::EncodeDate(2024, 3, 15));
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetString(1, 2, "PERTUBUHAN KESELAMATAN SOSIAL");
    s.MergeCells(1, 2, 1, 3);
    s.SetInteger(11, 0, 1);
    // The format is set before the value here and after it for column 5; both orders must keep
    // value and format.
    s.SetNumberFormat(11, 4, "000000");
    // The cell holds the number 32024; the leading zero of 032024 exists only in the format.
    s.SetInteger(11, 4, 32024);
    s.SetNumber(11, 5, 1234.5678_cur);
    s.SetNumberFormat(11, 5, "0.00");
    s.SetNumberFormat(11, 1, "@");
    s.SetString(11, 1, "0123");
    s.SetString(12, 0, "JUMLAH CARUMAN (RM)");
    s.SetHorzAlign(12, 0, THorzAlign::Right);
    s.MergeCells(12, 0, 12, 4);
    s.SetFormula(12, 5, "SUM(F12:F12)");
    s.SetString(13, 0, "陈大文 முருகன்");
    TWorksheet& second = book.AddSheet("EIS(SIP)");
    // -0.0001 is one step of the fourth decimal, which shows that the writer does not round
    // amounts to sen.
    second.SetNumber(0, 0, -0.0001_cur);
    book.SetActiveSheet(1);

    const QByteArray bytes = book.SaveToBytes();
    EXPECT_EQ(book.SaveToBytes(), bytes) << "a fixed clock gives the same bytes";

    const TXlsxReader x(bytes);
    EXPECT_EQ(x.SheetNames(), QStringList({ "Sheet1", "EIS(SIP)" }));
    EXPECT_EQ(x.ActiveSheet(), 1);
    EXPECT_EQ(x.Cell(0, "C2")->Value, "PERTUBUHAN KESELAMATAN SOSIAL");
    EXPECT_EQ(x.Cell(0, "C2")->Type, "s");
    EXPECT_EQ(x.Merges(0), QStringList({ "C2:D2", "A13:E13" }));
    EXPECT_EQ(x.Cell(0, "A12")->Value, "1");
    EXPECT_EQ(x.Cell(0, "A12")->NumberFormat, "General");
    EXPECT_EQ(x.Cell(0, "E12")->Value, "32024");
    EXPECT_EQ(x.Cell(0, "E12")->NumberFormat, "000000");
    EXPECT_EQ(x.Cell(0, "F12")->Value, "1234.5678");
    EXPECT_EQ(x.Cell(0, "F12")->NumberFormat, "0.00");
    EXPECT_EQ(x.Cell(0, "B12")->Value, "0123");
    EXPECT_EQ(x.Cell(0, "B12")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(0, "A13")->Value, "JUMLAH CARUMAN (RM)");
    EXPECT_EQ(x.Cell(0, "A13")->HorzAlign, "right");
    EXPECT_EQ(x.Cell(0, "F13")->Formula, "SUM(F12:F12)");
    EXPECT_EQ(x.Cell(0, "A14")->Value, "陈大文 முருகன்"); // workbooks keep every character
    EXPECT_FALSE(x.Cell(0, "A1").has_value());
    EXPECT_EQ(x.Cell(1, "A1")->Value, "-0.0001");
}

} // namespace

namespace {

TEST(ExportWorkbook, SheetNamesAndColumnsReadBack)
{
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetName("KWSP");
    s.SetString(0, 4, "00000020");
    s.SetString(1, 4, "12345678");
    EXPECT_EQ(s.ColumnWidth(4), TWorksheet::DefaultColumnWidth);
    // The product is taken first: 64 * 3 / 2 gives the 96 pixels read back, whereas 3 / 2 alone
    // would be 1 in integers.
    s.SetColumnWidth(4, s.ColumnWidth(4) * 3 / 2);
    // The column's cells take its alignment, and so does its style.
    s.SetColumnHorzAlign(4, THorzAlign::Right);
    s.SetString(0, 5, "F1");

    const TXlsxReader x(book.SaveToBytes());
    EXPECT_EQ(x.SheetNames(), QStringList({ "KWSP" }));
    // This must be an ASSERT, because the lines after it dereference the optional.
    ASSERT_TRUE(x.Column(0, 4).has_value());
    EXPECT_EQ(x.Column(0, 4)->WidthPixels, 96);
    EXPECT_EQ(x.Column(0, 4)->HorzAlign, "right");
    // Column 5 has a cell but no width or alignment of its own, so no column entry is read back
    // for it.
    EXPECT_FALSE(x.Column(0, 5).has_value());
    EXPECT_EQ(x.Cell(0, "E1")->HorzAlign, "right");
    EXPECT_EQ(x.Cell(0, "E2")->HorzAlign, "right");
    EXPECT_EQ(x.Cell(0, "F1")->HorzAlign, "");
    EXPECT_THROW(s.SetColumnWidth(-1, 10), EArgumentOutOfRange);
}

} // namespace
