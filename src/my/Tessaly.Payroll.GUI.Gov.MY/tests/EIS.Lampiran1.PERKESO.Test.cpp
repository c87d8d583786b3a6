/*
 * Tests the text and the Excel writer for the EIS contribution on a small document of their own.
 * Fill and AddEmployee build it and keep the header's total in step with the members. The text
 * file is compared byte for byte with a stored file, and the workbook is read back and compared
 * cell by cell. A probe class at the end reaches the cell operations of the Excel base class
 * directly.
 */
#include <gtest/gtest.h>

#include "EIS.Lampiran1.PERKESO.h"
#include "Export.Clock.h"
#include "Export.XlsxReader.h"
#include "Golden.h"

using namespace EIS_Lampiran1;

namespace {

// The phrase has 26 characters, so seven copies give 182 to cut from. The result is longer than
// the 150 characters that the workbook keeps of a name.
const QString kName160 = QString("Nur Aisyah binti Abdullah ").repeated(7).left(160);

// Puts the whole amount on the employee's side, leaves the employer's share unset and adds the
// amount to the header's total, which the document doesn't do by itself.
TLampiran1_Detail& AddEmployee(TLampiran1& a, const QString& name, const QString& newIC, Currency total)
{
    TLampiran1_Detail& d = a.NewDetail();
    d.Name = name;
    d.NewIC = newIC;
    d.Total = total;
    d.EmployeeAmount = total;
    a.Header().Total += total;
    return d;
}

// March 2024: a code with a dash and a slash, a name of 160 characters, a
// total with fractions of a sen, an employee with old numbers only.
void Fill(TLampiran1& a)
{
    a.Header().Code = "ab-12/c";
    a.Header().CompanyName = "syarikat maju jaya sdn. bhd.";
    a.Header().RegisterNo = "201901000005 (1234567-A)";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    AddEmployee(a, "Tan Ah Kow", "850101-14-5566", 12.345_cur);
    // The member has no new identity card, but both an old one and a SOCSO number. The workbook
    // shows "A1234", so the old card is taken before the SOCSO number, in upper case and without
    // its dash.
    TLampiran1_Detail& old = AddEmployee(a, kName160, "", 7.90_cur);
    old.OldIC = "a12-34";
    old.SOCSONo = "X1";
    AddEmployee(a, QString::fromUtf8("陈大文"), "901231-01-2345", 0.40_cur);
}

TEST(PERKESOEIS, TextFileToTheByte)
{
    TLampiran1 a;
    Fill(a);
    const TExportFile f = TExport_PERKESO_Text(a).Execute();
    // The code "ab-12/c" loses its dash and slash and is put in upper case; the month and year
    // follow as six digits.
    EXPECT_EQ(f.FileName, "[Caruman SIP] AB12C - 032024.txt");
    EXPECT_TRUE(SameBytes(ReadGolden("EIS_Lampiran1_032024.txt"), f.Data));
    EXPECT_EQ(f.SuccessCount, 3);
    EXPECT_EQ(f.ErrorCount, 0);
    // Letters that can't be written are a warning and not a failure: the member is reported OK and
    // counted among the three successes, with one question mark for each of its three characters.
    EXPECT_TRUE(f.Status.endsWith(QString::fromUtf8("[陈大文]: OK\r\n"
                                                    "[陈大文]: Warning: \"陈大文\" has letters the file cannot carry and is written \"???\"\r\n"
                                                    "Total records: 3\r\nFailed records: 0")))
        << f.Status.toStdString();

    // Without the dash the code has 17 characters and is cut to 12. In the data the register
    // number, "201901...", follows directly after them.
    a.Header().Code = "x-1234567890123456";
    EXPECT_EQ(TExport_PERKESO_Text(a).Execute().FileName, "[Caruman SIP] X12345678901 - 032024.txt");
    EXPECT_TRUE(TExport_PERKESO_Text(a).Execute().Data.startsWith("X12345678901201901"));
}

TEST(PERKESOEIS, EmptyDocumentGivesNoBytes)
{
    TLampiran1 a;
    a.Header().Code = "ab-12/c";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    const TExportFile f = TExport_PERKESO_Text(a).Execute();
    // No members means no data at all, not even a line for the employer, and this is not counted
    // as an error.
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
}

TEST(PERKESOEIS, NegativeTotalRefusesTheFile)
{
    TLampiran1 a;
    Fill(a);
    // The header's total is still positive, 20.645 - 1 = 19.645, so it is the member's own total
    // that stops the file. The three valid members don't save it: no data is written and no
    // success is counted.
    AddEmployee(a, "Ali", "1", -1_cur);
    for (const TExportFile& f : { TExport_PERKESO_Text(a).Execute(), TExport_PERKESO_Excel(a).Execute() }) {
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_TRUE(f.Status.startsWith("[Ali]: Failed (Total EIS -1 is negative)\r\n")) << f.Status.toStdString();
    }
}

// What the workbook shows, cell by cell.
void ExpectCell(const TXlsxReader& x, const QString& ref, const QString& value, const QString& format = "General",
    const QString& align = "")
{
    // Adds the cell's name to failure messages, which would otherwise all point to the same lines
    // in this helper.
    SCOPED_TRACE(ref.toStdString());
    const auto c = x.Cell(0, ref);
    // ASSERT leaves the helper when the cell is missing, so the empty optional is not dereferenced
    // below. The calling test goes on with its next cell.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Value, value);
    EXPECT_EQ(c->NumberFormat, format);
    EXPECT_EQ(c->HorzAlign, align);
}

TEST(PERKESOEIS, WorkbookCellByCell)
{
    // The clock stands in April 2024, yet the file name and column E show March: both follow the
    // document's month.
    TExportClockOverride clock(TDateTime::EncodeDate(2024, 4, 2));
    TLampiran1 a;
    Fill(a);
    // The blanks in both identity cards count as empty, and there is no SOCSO number to fall back
    // on, so this row has no identity.
    TLampiran1_Detail& none = AddEmployee(a, "lee", " ", 1_cur);
    none.OldIC = " ";
    none.SOCSONo = "";
    const TExportFile f = TExport_PERKESO_Excel(a).Execute();
    EXPECT_EQ(f.FileName, "[Caruman SIP] AB12C - 032024.xlsx");
    EXPECT_EQ(f.SuccessCount, 4);
    EXPECT_EQ(f.ErrorCount, 0);

    const TXlsxReader x(f.Data);
    EXPECT_EQ(x.SheetNames(), QStringList({ "Sheet1" }));
    // The last range is the total row. Its number depends on the members: they start at row 12,
    // and four of them put it at 16.
    EXPECT_EQ(x.Merges(0), QStringList({ "C2:D2", "C3:D3", "C8:E8", "C9:E9", "A16:E16" }));
    ExpectCell(x, "C2", "PERTUBUHAN KESELAMATAN SOSIAL");
    ExpectCell(x, "F2", "Lampiran 1");
    ExpectCell(x, "C3", "JADUAL CARUMAN BAGI SISTEM INSURANS PEKERJAAN (SIP)");
    ExpectCell(x, "B8", "NAMA MAJIKAN");
    ExpectCell(x, "C8", "SYARIKAT MAJU JAYA SDN. BHD.");
    ExpectCell(x, "B9", "KOD MAJIKAN");
    ExpectCell(x, "C9", "AB12C");
    const char* headings[] = { "BIL.", "KOD MAJIKAN", "NAMA PEKERJA (Mengikut Kad Pengenalan)", "NAMA PEKERJA",
        "BULAN CARUM", "JUMLAH CARUMAN" };
    for (int col = 0; col < 6; ++col)
        ExpectCell(x, QString(QChar('A' + col)) + "11", headings[col]);

    // Amounts are expected unrounded: 12.345 stays the cell's value, and the format "0.00" affects
    // the display alone. Names are in upper case and cut to 150 characters.
    struct Row {
        QString identity, name, total;
    } rows[] = {
        { "850101145566", "TAN AH KOW", "12.345" },
        { "A1234", kName160.toUpper().left(150), "7.9" },
        { "901231012345", QString::fromUtf8("陈大文"), "0.4" },
        { "", "LEE", "1" },
    };
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(12 + i);
        ExpectCell(x, "A" + n, QString::number(i + 1));
        ExpectCell(x, "B" + n, "AB12C");
        if (rows[i].identity.isEmpty())
            EXPECT_FALSE(x.Cell(0, "C" + n).has_value()) << "an empty identity leaves its cell untouched";
        else
            ExpectCell(x, "C" + n, rows[i].identity);
        ExpectCell(x, "D" + n, rows[i].name);
        // The period is stored as the number month * 10000 + year, here 3 * 10000 + 2024 = 32024.
        // The format "000000" brings back the leading zero, so it reads 032024.
        ExpectCell(x, "E" + n, "32024", "000000");
        ExpectCell(x, "F" + n, rows[i].total, "0.00");
    }
    ExpectCell(x, "A16", "JUMLAH CARUMAN (RM)", "General", "right");
    // The 20.645 from Fill plus 1 for the fourth member.
    ExpectCell(x, "F16", "21.645", "0.00");
    EXPECT_FALSE(x.Cell(0, "A1").has_value());
    EXPECT_FALSE(x.Cell(0, "G12").has_value());
}

TEST(PERKESOEIS, EmptyWorkbookHasTheTotalRowAt12)
{
    TLampiran1 a;
    a.Header().Code = "E1";
    a.Header().Year = 2023;
    a.Header().Month = 11;
    const TExportFile f = TExport_PERKESO_Excel(a).Execute();
    EXPECT_EQ(f.FileName, "[Caruman SIP] E1 - 112023.xlsx");
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
    const TXlsxReader x(f.Data);
    ExpectCell(x, "A12", "JUMLAH CARUMAN (RM)", "General", "right");
    ExpectCell(x, "F12", "0", "0.00");
    EXPECT_FALSE(x.Cell(0, "C8").has_value()) << "no company name, no text";
    // The cells are merged whether or not there is a company name to put in them.
    EXPECT_TRUE(x.Merges(0).contains("C8:E8"));

    // With one member, row 12 holds that member instead of the total. A month of two digits fills
    // the six places without padding: 11 * 10000 + 2023 = 112023.
    AddEmployee(a, "X", "1", 1_cur);
    ExpectCell(TXlsxReader(TExport_PERKESO_Excel(a).Execute().Data), "E12", "112023", "000000");
}

// The cell operations of the spreadsheet writers, seen from a writer.
class TExport_CellProbe : public TExport_Lampiran1_Excel {
public:
    using TExport_Lampiran1_Excel::TExport_Lampiran1_Excel;
    // Calls the inherited cell operations with one case per column of row 1 and returns the saved
    // workbook. It reads nothing from the document, which is needed just for the constructor.
    TExportFile Execute() override
    {
        TWorkbook book;
        TWorksheet& s = book.ActiveSheet();
        SetCellValueAsString(s, 0, 0, "", "@");          // A1: untouched, format too
        SetCellValueAsString(s, 0, 1, "00123", "@");     // B1
        SetCellValueAsString(s, 0, 2, "plain");          // C1
        SetCellValueAsInteger(s, 0, 3, 32024, "000000"); // D1
        SetCellValueAsInteger(s, 0, 4, 7);               // E1
        SetCellValueAsFloat(s, 0, 5, 1234.5678_cur);     // F1
        TExportFile f;
        f.Data = book.SaveToBytes();
        return f;
    }
};

TEST(PERKESOEIS, CellOperationsOfTheSpreadsheetBase)
{
    // An empty document will do, since the probe writes fixed values.
    TLampiran1 a;
    const TXlsxReader x(TExport_CellProbe(a).Execute().Data);
    EXPECT_FALSE(x.Cell(0, "A1").has_value());
    // The zeros survive because the value is stored as text.
    ExpectCell(x, "B1", "00123", "@");
    ExpectCell(x, "C1", "plain");
    ExpectCell(x, "D1", "32024", "000000");
    ExpectCell(x, "E1", "7");
    // Without a format of its own an amount gets "0.00", while an integer and a string get
    // "General". All four decimals stay in the value.
    ExpectCell(x, "F1", "1234.5678", "0.00");
}

} // namespace
