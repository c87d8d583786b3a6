// The tax authority's Lampiran 2 files: master, payroll and chart against
// golden files, and how each kind of payroll row writes its values.

#include <gtest/gtest.h>

#include "Golden.h"
#include "Tax.Lampiran2.LHDN.h"

using namespace Lampiran2;

namespace {

// The record's date fields take a TVariant, so an employee whose dates are not set keeps them
// without a value, as the second one in Fill does.
TVariant DateValue(int y, int m, int d)
{
    return TVariant(TDateTime::EncodeDate(y, m, d));
}

// Returns the new row itself, so that a test sets just the months it needs and leaves the others
// without a value. The kind, passed as seq, decides how PayrollValue writes the amounts.
TLampiran2_Payroll& Row(TLampiran2& l, const char* employee, const char* code, const char* description, int seq)
{
    TLampiran2_Payroll& p = l.NewPayroll();
    p.Employee = employee;
    p.PICode = code;
    p.Description = description;
    p.PISeq = seq;
    return p;
}

// Two employees and the rows that show every kind: amounts (a tax-exempted
// allowance of kind 27 among them), the PCB category, the children, the STD
// calculator and the yes-or-no facts; a chart of an earning and a deduction.
void Fill(TLampiran2& l)
{
    // The "|" in the name is also the character between the columns of the files, so the golden
    // files fix what becomes of it inside a value.
    l.Header().CompanyName = "Syarikat Maju | Jaya Sdn. Bhd.";
    l.Header().TaxNo = "e 123-456 A";
    l.Header().Year = 2023;

    TLampiran2_Employee& a = l.NewEmployee();
    a.Code = "e001";
    a.Name = "Tan Ah Kow, Jimmy";
    a.ICNo = "850101-14-5566";
    a.Religion = "B";
    a.DOB = DateValue(1985, 1, 1);
    // The line break in the department would split the record in two if it were written as it
    // stands.
    a.Department = "Finance\r\nHQ";
    a.JoinDate = DateValue(2015, 3, 5);
    a.ResignDate = DateValue(2023, 3, 5);
    a.MaritalStatus = "m";
    a.SpouseName = "Lim Siew Lan";
    a.SpouseICNo = "870202-10-6677";
    a.SpouseWorking = true;
    a.TC_1000 = 2;
    a.TC_1500 = 9;
    a.TC_3500 = 1;
    TLampiran2_Employee& b = l.NewEmployee();
    b.Code = "E002";
    // Letters outside the Latin alphabet go in as UTF-8, and the golden master file fixes how they
    // are written.
    b.Name = QString::fromUtf8("Muthu a/l Murugan முருகன்");
    b.ICNo = "a1234567";
    b.Religion = "i";
    b.MaritalStatus = "S";

    TLampiran2_Payroll& basic = Row(l, "e001", "BASIC", "Basic | Salary", 1);
    basic.m1 = 3500_cur;
    basic.m2 = -150_cur;
    // Half a sen in the third decimal, here and in the total, brings the rounding into the golden
    // file: 3500 - 150 + 1234.565 = 4584.565.
    basic.m3 = 1234.565_cur;
    basic.m4 = 0_cur;
    basic.Total = 4584.565_cur;
    // Kind 27 turns the sign, so the 150 of m1 is written as "-150.00".
    TLampiran2_Payroll& exempt = Row(l, "e001", "TRAVEL", "Travel Allowance (TP3)", 27);
    exempt.m1 = 150_cur;
    exempt.m2 = -150_cur;
    exempt.Total = 0_cur;
    Row(l, "e001", "", "PCB Category", 101).m1 = 2_cur;
    Row(l, "e001", "", "Number of Children Eligible", 102).m1 = 2.5_cur;
    // The amounts of this kind are an index of a calculator and no money: 3 stands for
    // "Computerized Calculation".
    TLampiran2_Payroll& std = Row(l, "e001", "", "STD Calculator", 111);
    std.m1 = 3;
    std.m2 = 6;
    std.Total = 3_cur;
    TLampiran2_Payroll& resident = Row(l, "e001", "", "Resident", 112);
    resident.m1 = 1;
    resident.m2 = 0;
    // Only m12 is set, so the eleven months before it show how a deduction without a value is
    // written.
    Row(l, "E002", "OT", "Overtime", 44).m12 = -99.99_cur;

    TLampiran2_ChartAccount& earning = l.NewChartAccount();
    earning.Code = "BASIC";
    earning.Description = "Basic Salary";
    earning.Category = "Earning";
    earning.PCB = true;
    TLampiran2_ChartAccount& deduction = l.NewChartAccount();
    deduction.Code = "LOAN";
    deduction.Description = "Staff Loan";
    deduction.Category = "earning";
}

// Any change of a separator, a width or a line end in the three files fails here, since whole
// files are compared.
TEST(Lampiran2Files, MasterPayrollAndChartToTheByte)
{
    TLampiran2 l;
    Fill(l);
    const std::vector<TExportFile> files = Lampiran2::TExport_LHDN(l).Execute();
    // Must stop the test when it fails, because the lines below index three files.
    ASSERT_EQ(files.size(), 3u);
    // Only digits and capitals name the files: "e" and the blanks go.
    EXPECT_EQ(files[0].FileName, "123456A MASTER.txt");
    EXPECT_EQ(files[1].FileName, "123456A PAYROLL.txt");
    EXPECT_EQ(files[2].FileName, "123456A CHART.txt");
    for (int i = 0; i < 3; ++i) {
        // Drops the employer number up to the first blank, so "123456A MASTER.txt" is compared
        // with "Lampiran2_MASTER.txt".
        const QString golden = QStringLiteral("Lampiran2_") + files[i].FileName.section(u' ', 1);
        // When golden files are being written there is nothing to compare, so the check is
        // skipped.
        if (!WriteGoldenIfAsked(golden, files[i].Data)) {
            EXPECT_TRUE(SameBytes(ReadGolden(golden), files[i].Data)) << golden.toStdString();
        }
    }
}

// Without records the files still carry their three heading lines with a count of 0 and the column
// titles.
TEST(Lampiran2Files, AnEmptyAppendixStillGivesThreeFiles)
{
    TLampiran2 l;
    l.Header().CompanyName = "Acme";
    l.Header().Year = 2023;
    const std::vector<TExportFile> files = Lampiran2::TExport_LHDN(l).Execute();
    ASSERT_EQ(files.size(), 3u);
    // With no tax number the part before the blank is empty, and the blank stays.
    EXPECT_EQ(files[0].FileName, " MASTER.txt");
    for (const TExportFile& f : files) {
        const QList<QByteArray> lines = Records(f.Data);
        // The fifth record is the empty piece after the last line end.
        ASSERT_EQ(lines.size(), 5) << f.FileName.toStdString();
        EXPECT_EQ(lines[0], "NAMA SYARIKAT   :ACME");
        EXPECT_EQ(lines[1], "TAHUN SARAAN    :2023");
        EXPECT_EQ(lines[2], "BILANGAN REKOD  :0");
        EXPECT_TRUE(lines[4].isEmpty());
    }
    EXPECT_EQ(Records(files[2].Data)[3], "KOD ITEM PAYROLL|KETERANGAN KOD|KATEGORI ITEM|STATUS ITEM");
}

TEST(Lampiran2Files, EachKindOfRowWritesItsValues)
{
    // A variant without a value differs from zero: kind 114 writes "" for it but "False" for 2.
    const TVariant null;
    struct TCase {
        int seq;
        TVariant value;
        const char* expected;
    } cases[] = {
        { 1, 150_cur, "150.00" },
        { 44, -150_cur, "150.00" },      // a deduction without its sign
        { 100, 0.005_cur, "0.01" },      // rounded half away from zero
        { 100, 0.004_cur, "-" },         // rounds to nothing
        { 1, 0_cur, "-" },
        { 1, null, "-" },
        { 27, 150_cur, "-150.00" },      // declared on TP3: the sign turned
        { 31, -150_cur, "150.00" },
        { 27, null, "-" },
        { 101, 2_cur, "2" },
        { 101, -2_cur, "-" },
        { 102, 2_cur, "2" },
        { 102, 2.5_cur, "2.5" },
        { 102, 0_cur, "-" },
        { 103, 5_cur, "" },
        { 110, 5_cur, "" },
        { 111, 3, "Computerized Calculation" },
        { 111, 0, "" },
        { 111, 7, "" },                  // no calculator of that index
        { 111, null, "" },
        { 112, 1, "True" },
        { 113, 0, "False" },
        { 114, 2, "False" },
        { 114, null, "" },
        { 0, 5_cur, "" },
        { -1, 5_cur, "" },
        { 115, 5_cur, "" },
    };
    for (const auto& c : cases) {
        // Names the kind in a failure message, as the cases share one check.
        SCOPED_TRACE(c.seq);
        EXPECT_EQ(PayrollValue(c.seq, c.value), c.expected);
    }
}

// Callers such as Fill hold references to records while they add others, so adding must not move a
// record.
TEST(Lampiran2Document, RecordsComeBackInTheOrderAdded)
{
    TLampiran2 l;
    EXPECT_EQ(l.EmployeeCount(), 0);
    EXPECT_EQ(l.Header().Year, 0);
    TLampiran2_Employee& first = l.NewEmployee();
    first.Code = "1";
    for (int i = 2; i <= 100; ++i)
        l.NewEmployee().Code = QString::number(i);
    // A record handed out stays where it is while more are added.
    EXPECT_EQ(&l.Employees(0), &first);
    // Indexes start at 0: a hundred employees are 0 to 99, and 100 is the first to throw.
    EXPECT_EQ(l.Employees(99).Code, "100");
    EXPECT_THROW(l.Employees(100), EArgumentOutOfRange);
    EXPECT_THROW(l.Payrolls(0), EArgumentOutOfRange);
}

} // namespace
