/*
 * Checks the joint SOCSO and EIS text file on a document of three employees. Fill sets the header
 * and adds them through AddEmployee; a test may append bad ones before TExport_PERKESO_Text runs.
 * Execute then returns either records of one fixed length or, if any amount cannot be written, no
 * bytes and a status that says why.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "SOCSOEIS.PERKESO.h"

using namespace SOCSOEIS;

namespace {

void AddEmployee(TSOCSOEIS& a, const QString& name, const QString& newIC, const QString& socsoNo, Currency wagesSOCSO,
    Currency wagesEIS, Currency erSOCSO, Currency eeSOCSO, Currency erEIS, Currency eeEIS)
{
    TSOCSOEIS_Detail& d = a.NewDetail();
    d.Name = name;
    d.NewIC = newIC;
    d.SOCSONo = socsoNo;
    d.RemunerationSOCSO = wagesSOCSO;
    d.RemunerationEIS = wagesEIS;
    d.EmployerSOCSO = erSOCSO;
    d.EmployeeSOCSO = eeSOCSO;
    d.EmployerEIS = erEIS;
    d.EmployeeEIS = eeEIS;
}

void Fill(TSOCSOEIS& a)
{
    a.Header().SOCSONo = "e-1234 5678 9012";
    a.Header().BRN = "123456-X";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    // The EIS wage above the SOCSO ceiling is the one written.
    AddEmployee(a, "Tan Ah Kow", "850101-14-5566", "", 5000_cur, 5500_cur, 86.65_cur, 24.75_cur, 10.90_cur, 12.35_cur);
    // A blank identity card beside a SOCSO number; the two wages are equal, so neither has to be
    // chosen.
    AddEmployee(a, QString::fromUtf8("陈大文"), " ", "a-99", 3000_cur, 3000_cur, 52.35_cur, 14.75_cur, 5.90_cur, 5.90_cur);
    // An employee without numbers, wages or contributions still gets a record and counts as a
    // success.
    AddEmployee(a, "Lee", "", "", 0_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur);
}

TEST(PERKESOSOCSOEIS, JointFileToTheByte)
{
    TSOCSOEIS a;
    Fill(a);
    const TExportFile f = SOCSOEIS::TExport_PERKESO_Text(a).Execute();
    EXPECT_EQ(f.FileName, "SOCSOEIS_PERKESO.txt");
    EXPECT_TRUE(SameBytes(ReadGolden("SOCSOEIS_PERKESO.txt"), f.Data));
    EXPECT_EQ(f.SuccessCount, 3);
    EXPECT_EQ(f.ErrorCount, 0);
    for (const QByteArray& record : Records(f.Data).mid(0, 3))
        EXPECT_EQ(record.size(), 278);
}

TEST(PERKESOSOCSOEIS, AContributionOfSevenDigitsIsNeverCut)
{
    // 10000.00 is 1000000 sen: cut to six digits it would read 100000.
    TSOCSOEIS a;
    Fill(a);
    // The widest amount six digits can hold is 9999.99, or 999999 sen. A cut 10000.00 would turn
    // into 1000.00 without any sign of it.
    AddEmployee(a, "Ali", "1", "", 1_cur, 1_cur, 10000_cur, 0_cur, 0_cur, 0_cur);
    AddEmployee(a, "Bee", "2", "", 1_cur, 1_cur, 0_cur, 0_cur, 0_cur, -0.5_cur);
    const TExportFile f = SOCSOEIS::TExport_PERKESO_Text(a).Execute();
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.ErrorCount, 5);
    EXPECT_EQ(f.Status,
        "[Ali]: Failed (Employer SOCSO 10000 does not fit in 6 characters)\r\n"
        "[Bee]: Failed (Employee EIS -0.5 is negative)\r\n"
        "The file was not written. Correct the failed records and write it again.\r\n"
        "Total records: 5\r\nFailed records: 5");
}

TEST(PERKESOSOCSOEIS, EmptyDocumentGivesNoBytes)
{
    // The header is left as constructed: with no employees, the export needs neither a period nor
    // an employer number.
    TSOCSOEIS a;
    const TExportFile f = SOCSOEIS::TExport_PERKESO_Text(a).Execute();
    EXPECT_TRUE(f.Data.isEmpty());
    EXPECT_EQ(f.SuccessCount, 0);
    EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
}

} // namespace
