// The tax authority's CP22A and CP22B files: the lines of three employees
// against golden files, and the rules of their fields.

#include <gtest/gtest.h>

#include <functional>

#include "Golden.h"
#include "Tax.CP22A.LHDN.h"
#include "Tax.CP22B.LHDN.h"

namespace {

TDateTime Day(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// A template because the two forms have separate header types with the same field names; a name
// missing from either one stops the build.
template <class THeader>
void FillHeader(THeader& h)
{
    // The line break has to become a space in the file, or it would split the employee's line in
    // two.
    h.Address1 = "No. 12, Jalan Maju\r\nTaman Jaya";
    h.CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    h.CountryCode = "MYS";
    h.Email = "hr@majujaya.com.my, boss@majujaya.com.my";
    h.Month = 1;
    h.Postcode = "47301";
    // The digits alone, 0012345678, are field 1 and also the start of the file name.
    h.TaxNo = "E 0012345678";
    h.Year = 2024;
}

// Three employees who left in January 2024:
//   1. married, an identity card, a mobile number, two e-mail addresses,
//      children, boxes under a ringgit, negative and whole, deductions with
//      fractions, an address with "|";
//   2. a widow with a passport only, no date of birth, a relief without
//      children, every box empty;
//   3. married without the spouse's card, a telephone in international form,
//      two children without relief, addresses separated by ";", no country.
template <class TDoc>
void Fill(TDoc& doc)
{
    FillHeader(doc.Header());
    auto& a = doc.NewDetail();
    a.Name = "Tan Ah Kow, Jimmy";
    a.NewIC = "850101-14-5566";
    a.Passport = "A1234567";
    a.TaxNo = "SG 12345678090";
    a.Email = "tan@mail.com, ahkow@work.com";
    a.JoinDate = Day(2015, 3, 1);
    a.ResignDate = Day(2024, 1, 15);
    a.DOB = Day(1985, 1, 1);
    a.MaritalStatus = "M";
    a.ChildCount = 2;
    // Cut to 4000 and not rounded to 4001.
    a.ChildTotal = 4000.99_cur;
    a.SpouseName = "Lim Siew Lan";
    a.SpouseICNo = "870202-10-6677";
    a.SpouseTaxNo = "OG 9876543210";
    a.Mobile = "012-345 6789";
    a.Address1 = "Lot 5, Kampung | Baru";
    a.Postcode = "43000";
    a.CountryCode = "MYS";
    // Each box is cut to whole ringgit before the total is made: 1234 - 50 + 0 + 500 + 100 = 1784.
    // Adding first and cutting afterwards would give 1785, so these fractions tell the two orders
    // apart.
    a.B1 = 1234.99_cur;
    a.B2 = -50.40_cur;
    a.B3 = 0.99_cur;
    a.B5 = 500_cur;
    a.B8 = 100_cur;
    a.D2 = 1500.5_cur;
    a.D3 = -20.25_cur;
    a.D4 = 99.99_cur;
    auto& b = doc.NewDetail();
    b.Name = "Siti Nurhaliza";
    b.Passport = "k 12-34 56";
    b.TaxNo = "";
    b.Email = "none";
    b.JoinDate = Day(2020, 7, 1);
    b.ResignDate = Day(2024, 1, 31);
    b.MaritalStatus = "W";
    // A relief without a child count: field 16 stays empty, while the third employee's children
    // without relief give "0" there.
    b.ChildTotal = 2000_cur;
    b.Mobile = "";
    b.Address1 = "Jalan 1";
    b.CountryCode = "IDN";
    b.D2 = 1500_cur;
    // Under a ringgit but not zero, so D4 is written as "0"; a D4 that was not set is written
    // empty.
    b.D4 = 0.40_cur;
    auto& c = doc.NewDetail();
    c.Name = QString::fromUtf8("Muthu a/l Murugan முருகன்");
    c.NewIC = "900909-09-9999";
    c.TaxNo = "IG 1";
    c.Email = "a@b.com; c@d.com";
    c.ResignDate = Day(2024, 1, 2);
    c.MaritalStatus = "M";
    c.ChildCount = 2;
    c.SpouseName = "Devi";
    c.SpouseTaxNo = "12";
    // The country code 60 gives way to a leading 0: 0377281234, split into prefix 03 and number
    // 77281234.
    c.Mobile = "+60 3-7728 1234";
    c.B1 = 3000_cur;
    c.B6 = 10.5_cur;
    c.B10 = 20_cur;
}

// Adds the boxes only the CP22A form is given here. It picks employees by their position, so Fill
// has to run first and keep its order.
void FillA(CP22A::TCP22A& doc)
{
    Fill(doc);
    doc.Details(0).B11 = 200_cur;
    doc.Details(0).B13 = 500_cur;
    // Cut to nothing: the third employee's total stays 3000 + 10 + 20 = 3030.
    doc.Details(2).B13 = 0.5_cur;
}

TEST(CP22Files, BothFormsToTheByte)
{
    CP22A::TCP22A a;
    FillA(a);
    CP22B::TCP22B b;
    Fill(b);
    const TExportFile fa = CP22A::TExport_LHDN(a).Execute();
    const TExportFile fb = CP22B::TExport_LHDN(b).Execute();
    // The same name for both: a later save replaces the earlier file.
    EXPECT_EQ(fa.FileName, "0012345678_012024.txt");
    EXPECT_EQ(fb.FileName, "0012345678_012024.txt");
    EXPECT_EQ(fa.SuccessCount, 3);
    for (const auto& [golden, data] : { std::pair{ "CP22A.txt", fa.Data }, { "CP22B.txt", fb.Data } }) {
        // True means the golden file was just written from this data, so there is nothing to
        // compare it with.
        if (!WriteGoldenIfAsked(golden, data)) {
            EXPECT_TRUE(SameBytes(ReadGolden(golden), data)) << golden;
        }
    }
    const QList<QByteArray> lines = Records(fa.Data);
    const QList<QByteArray> twins = Records(fb.Data);
    // Three lines and the empty piece after the last CR LF. The assertion stops the test before
    // the loop could index a line that is not there.
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i) {
        // 120 separators make 121 fields in CP22A, and 111 make 112 in CP22B.
        EXPECT_EQ(lines[i].count('|'), 120);
        EXPECT_EQ(twins[i].count('|'), 111);
        // Fields 1 to 99 are the same in both forms.
        EXPECT_EQ(lines[i].split('|').mid(0, 99), twins[i].split('|').mid(0, 99));
    }
    EXPECT_TRUE(lines[3].isEmpty()) << "the last line ends with CR LF too";
}

// Field n (from 1) of employee i's CP22A line.
QByteArray Field(const QList<QByteArray>& lines, int i, int n)
{
    // The separator is dropped from the texts themselves, so splitting at it gives the true
    // fields. QList::value returns an empty array for a position past the end; the number of
    // fields is checked in BothFormsToTheByte.
    return lines[i].split('|').value(n - 1);
}

TEST(CP22Files, TheRulesOfTheFields)
{
    CP22A::TCP22A a;
    FillA(a);
    const QList<QByteArray> lines = Records(CP22A::TExport_LHDN(a).Execute().Data);
    // Employees count from 0 and fields from 1, as the form numbers them. A row with an empty
    // "what" carries on the subject of the row above it.
    struct TCase {
        const char* what;
        int employee;
        int field;
        QByteArray expected;
    } cases[] = {
        { "employer's digits", 0, 1, "0012345678" },
        { "identity card: type, digits, no passport", 0, 3, "C" },
        { "", 0, 4, "850101145566" },
        { "", 0, 5, "" },
        { "passport only: type, no card, capitals", 1, 3, "S" },
        { "", 1, 4, "" },
        { "", 1, 5, "K123456" },
        { "the first of two addresses", 0, 8, "tan@mail.com" },
        { "no @, no address", 1, 8, "" },
        { "a ; is no separator", 2, 8, "a@b.com; c@d.com" },
        { "dates dd-mm-yyyy", 0, 12, "01-01-1985" },
        { "no date of birth: empty, not 30-12-1899", 1, 12, "" },
        { "no join date: empty", 2, 9, "" },
        { "W is written D", 1, 14, "D" },
        { "children and their relief", 0, 15, "2" },
        { "", 0, 16, "4000" },
        { "no children, no relief", 1, 16, "" },
        { "children without relief", 2, 16, "0" },
        { "spouse of a married employee", 0, 17, "LIM SIEW LAN" },
        { "", 0, 18, "C" },
        { "", 0, 19, "870202106677" },
        { "", 0, 21, "9876543210" },
        { "no spouse's card: no type", 2, 18, "" },
        { "... but the tax number", 2, 21, "12" },
        { "no spouse unless married", 1, 17, "" },
        { "mobile: prefix and number", 0, 22, "012" },
        { "", 0, 23, "3456789" },
        { "international form", 2, 22, "03" },
        { "", 2, 23, "77281234" },
        { "no mobile", 1, 22, "" },
        { "employer's first address", 0, 25, "hr@majujaya.com.my" },
        { "a line break in an address stays in its field", 0, 27, "NO. 12, JALAN MAJU TAMAN JAYA" },
        { "a | in an address is dropped", 0, 39, "Lot 5, Kampung  Baru" },
        { "Malaysia", 0, 49, "0" },
        { "another country", 1, 49, "1" },
        { "no country", 2, 49, "1" },
        { "B1: 1 January of the year left, the day left, whole ringgit", 0, 69, "01-01-2024" },
        { "", 0, 70, "15-01-2024" },
        { "", 0, 71, "1234" },
        { "B2 negative", 0, 74, "-50" },
        { "B3 under a ringgit: nothing", 0, 75, "" },
        { "", 0, 77, "" },
        { "B11", 0, 102, "200" },
        { "B13 without dates", 0, 112, "500" },
        { "B13 under a ringgit", 2, 112, "" },
        { "total of the cut amounts", 0, 113, "2484" },
        { "total of nothing", 1, 113, "0" },
        { "", 2, 113, "3030" },
        { "D2 with a fraction", 0, 118, "1500.50" },
        { "D2 whole", 1, 118, "1500" },
        { "D3 without its sign", 0, 120, "20.25" },
        { "D4 cut", 0, 121, "99" },
        { "D4 under a ringgit", 1, 121, "0" },
        { "D4 of nothing", 2, 121, "" },
    };
    for (const auto& c : cases) {
        // Adds the row's subject to a failure message, with the employee counted from 1 as in the
        // comment on Fill.
        SCOPED_TRACE(QStringLiteral("%1 (employee %2, field %3)").arg(c.what).arg(c.employee + 1).arg(c.field).toStdString());
        EXPECT_EQ(Field(lines, c.employee, c.field), c.expected);
    }
}

TEST(CP22Files, CP22BEndsWithoutB11AndB13)
{
    CP22B::TCP22B b;
    Fill(b);
    const QList<QByteArray> lines = Records(CP22B::TExport_LHDN(b).Execute().Data);
    const QList<QByteArray> first = lines[0].split('|');
    // Guards the fixed indexes below, the last of which is 111.
    ASSERT_EQ(first.size(), 112);
    EXPECT_EQ(first.mid(99, 4), (QList<QByteArray>{ "", "", "", "" }));
    // Index 103 is field 104; in CP22A the total is field 113. It is 2484 less the 200 of B11 and
    // the 500 of B13.
    EXPECT_EQ(first[103], "1784");
    // D2 lies eight fields earlier than in CP22A (110 against 118), but D3 and D4 lie nine
    // earlier, so one shift does not serve for all of them.
    EXPECT_EQ(first[109], "1500.50");
    EXPECT_EQ(first[110], "20.25");
    EXPECT_EQ(first[111], "99");
}

TEST(CP22Files, AMonthWithoutResignationsGivesAnEmptyFile)
{
    CP22A::TCP22A a;
    FillHeader(a.Header());
    // Without a tax number the file name begins with the underscore, and the export still raises
    // no error.
    a.Header().TaxNo = "";
    const TExportFile f = CP22A::TExport_LHDN(a).Execute();
    EXPECT_EQ(f.FileName, "_012024.txt");
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.ErrorCount, 0);
}

} // namespace
