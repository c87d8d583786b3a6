/*
 * Checks the two SOCSO 8A layouts: TExport_PERKESO for months before July 2014 and
 * TExport_PERKESO_201407 for later ones. FillBefore and FillFrom build a matching document for
 * each, and AddEmployee adds one employee to either. The test picks the layout by the class it
 * builds; the tests of an empty document run both classes on the same month. Execute returns
 * bytes, counts and status together, and a refused or empty document shows as empty bytes.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "SOCSO8A.PERKESO.h"

using namespace SOCSO8A;

namespace {

const QString kName50 = "Wan Nur Farhana binti Wan Ahmad Zulkifli Al-Hadi X";

// Returns the new detail so that the caller can add dates, which only the later layout's tests
// need. The callers here finish with the reference before they add the next employee.
T8A_Detail& AddEmployee(T8A& a, const QString& name, const QString& newIC, const QString& socsoNo, Currency contribution)
{
    T8A_Detail& d = a.NewDetail();
    d.Name = name;
    d.NewIC = newIC;
    d.SOCSONo = socsoNo;
    d.Contribution = contribution;
    d.OldIC = "A7654321"; // never written
    return d;
}

// June 2014: the layout before July 2014.
void FillBefore(T8A& a)
{
    a.Header().SOCSONo_Old = "ab-12345-67x";
    a.Header().SOCSONo_New = "E9999";
    a.Header().Year = 2014;
    a.Header().Month = 6;
    // 49.40 is 4940 sen and fills the four digits of the old layout exactly.
    AddEmployee(a, "Tan Ah Kow", "850101-14-5566", "a-123456", 49.40_cur);
    AddEmployee(a, kName50, "12345", "", 5_cur);
    AddEmployee(a, QString::fromUtf8("陈大文"), "", "B-7654321-ZZ", 12.3456_cur);
}

// March 2024: the layout from July 2014.
void FillFrom(T8A& a)
{
    a.Header().SOCSONo_New = "e-123456789012345";
    a.Header().SOCSONo_Old = "OLD1";
    a.Header().BRN = "123456-x";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    AddEmployee(a, "Tan Ah Kow", "850101-14-5566", "A-1", 49.40_cur).JoinDate = TDateTime::EncodeDate(2024, 3, 15);
    AddEmployee(a, kName50, "  ", "a-123456", 112.35_cur).JoinDate = TDateTime::EncodeDate(2024, 2, 10);
    // Both dates lie in March 2024, so the exporter has to choose one of them.
    T8A_Detail& both = AddEmployee(a, QString::fromUtf8("முருகன் Muthu"), "", "  ", 12.3456_cur);
    both.JoinDate = TDateTime::EncodeDate(2024, 3, 2);
    both.ResignDate = TDateTime::EncodeDateTime(2024, 3, 31, 23, 59, 59, 999); // the month's last moment
    T8A_Detail& outside = AddEmployee(a, "Lee", "12345", "", 0.99_cur);
    outside.JoinDate = TDateTime::EncodeDate(2020, 1, 1);
    // 1 April is the first day after the contribution month, so neither date of this employee lies
    // in March.
    outside.ResignDate = TDateTime::EncodeDate(2024, 4, 1);
}

TEST(PERKESO8A, LayoutBeforeJuly2014ToTheByte)
{
    T8A a;
    FillBefore(a);
    const TExportFile f = TExport_PERKESO(a).Execute();
    EXPECT_EQ(f.FileName, "BRG8A.txt");
    EXPECT_TRUE(SameBytes(ReadGolden("BRG8A_before_201407.txt"), f.Data));
    EXPECT_EQ(f.SuccessCount, 3);
    EXPECT_EQ(f.ErrorCount, 0);
    EXPECT_EQ(f.Status.toStdString(),
        QString::fromUtf8("[Tan Ah Kow]: OK\r\n[%1]: OK\r\n[陈大文]: OK\r\n"
                          "[陈大文]: Warning: \"陈大文\" has letters the file cannot carry and is written \"???\"\r\n"
                          "Total records: 3\r\nFailed records: 0")
            .arg(kName50)
            .toStdString());
}

TEST(PERKESO8A, LayoutFromJuly2014ToTheByte)
{
    T8A a;
    FillFrom(a);
    const TExportFile f = TExport_PERKESO_201407(a).Execute();
    EXPECT_EQ(f.FileName, "BRG8A.txt");
    EXPECT_TRUE(SameBytes(ReadGolden("BRG8A_from_201407.txt"), f.Data));
    EXPECT_EQ(f.SuccessCount, 4);
    // The four employees' records alone are measured.
    for (const QByteArray& record : Records(f.Data).mid(0, 4))
        EXPECT_EQ(record.size(), 223);
}

TEST(PERKESO8A, EmploymentDateOfTheContributionMonth)
{
    const auto d = [](int y, int m, int day) { return TDateTime::EncodeDate(y, m, day); };
    // A date is written as ddmmyyyy when it lies in March 2024, and eight blanks when none does.
    // With both dates in the month the resignation wins: joined on 2 March and left on 31 March
    // gives 31032024. An empty TDateTime stands for an employee who has not left.
    struct Case {
        TDateTime join, resign;
        QByteArray expected;
    } cases[] = {
        { d(2024, 3, 15), TDateTime(), "15032024" },
        { d(2024, 2, 29), TDateTime(), "        " },
        { d(2024, 3, 2), d(2024, 3, 31), "31032024" },
        { d(2024, 3, 1), d(2024, 4, 1), "01032024" },            // leaves after the month
        { d(2023, 1, 1), d(2024, 3, 1), "01032024" },            // the month's first moment counts
        { d(2023, 1, 1), d(2024, 2, 29), "        " },
    };
    for (const auto& c : cases) {
        T8A a;
        a.Header().Year = 2024;
        a.Header().Month = 3;
        T8A_Detail& e = AddEmployee(a, "X", "1", "", 1_cur);
        e.JoinDate = c.join;
        e.ResignDate = c.resign;
        // The date takes offsets 214 to 221 of the 223-character record. With a single employee,
        // offsets in the data are also offsets in the record.
        EXPECT_EQ(TExport_PERKESO_201407(a).Execute().Data.mid(214, 8), c.expected);
    }
}

TEST(PERKESO8A, RegistrationNumberFallsBackOnlyWhenEmpty)
{
    T8A a;
    a.Header().Year = 2024;
    a.Header().Month = 3;
    a.Header().BRN = "123456-x";
    a.Header().BRN2 = "   "; // not empty: BRN is not used
    AddEmployee(a, "X", "1", "", 1_cur);
    // Blanks alone leave the field at 20 spaces, since they hold no digit and still keep BRN from
    // being used.
    EXPECT_EQ(TExport_PERKESO_201407(a).Execute().Data.mid(12, 20), QByteArray(20, ' '));
    a.Header().BRN2 = "2019-0100-0005";
    // The dashes go and twelve digits remain, padded on the right with eight spaces to the field's
    // 20.
    EXPECT_EQ(TExport_PERKESO_201407(a).Execute().Data.mid(12, 20), QByteArray("201901000005        "));
}

TEST(PERKESO8A, AContributionTooWideForTheOldLayoutRefusesTheFile)
{
    // 112.35 needs five digits where the layout has four: the record would be
    // 84 characters long and the agency would reject the upload.
    T8A a;
    FillBefore(a);
    AddEmployee(a, "Ali", "1", "", 112.35_cur);
    AddEmployee(a, "Bee", "2", "", -3_cur);
    const TExportFile f = TExport_PERKESO(a).Execute();
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    // The three good employees of FillBefore count as failed too, because one bad record withholds
    // the whole file.
    EXPECT_EQ(f.ErrorCount, 5);
    EXPECT_EQ(f.Status,
        "[Ali]: Failed (Contribution 112.35 does not fit in 4 characters)\r\n"
        "[Bee]: Failed (Contribution -3 is negative)\r\n"
        "The file was not written. Correct the failed records and write it again.\r\n"
        "Total records: 5\r\nFailed records: 5");
    T8A b;
    // FillFrom already holds a contribution of 112.35, which the later layout has room for, so
    // Bee's negative amount is what refuses this file.
    FillFrom(b);
    AddEmployee(b, "Bee", "2", "", -3_cur);
    EXPECT_TRUE(TExport_PERKESO_201407(b).Execute().Data.isEmpty());
}

TEST(PERKESO8A, EmptyDocumentGivesNoBytes)
{
    T8A a;
    a.Header().Year = 2024;
    a.Header().Month = 3;
    for (const TExportFile& f : { TExport_PERKESO(a).Execute(), TExport_PERKESO_201407(a).Execute() }) {
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
    }
}

// The name differs from the base class's BRG8A.txt in the case of two letters, which matters to a
// case-sensitive comparison or file system.
class TExport_Brg8A : public TExport_PERKESO_201407 {
public:
    using TExport_PERKESO_201407::TExport_PERKESO_201407;
    QString GetFileName() const override { return "Brg8A.txt"; }
};

TEST(PERKESO8A, ASubclassNamesTheSameContent)
{
    T8A a;
    FillFrom(a);
    const TExportFile f = TExport_Brg8A(a).Execute();
    EXPECT_EQ(f.FileName, "Brg8A.txt");
    EXPECT_EQ(f.Data, TExport_PERKESO_201407(a).Execute().Data);
}

} // namespace
