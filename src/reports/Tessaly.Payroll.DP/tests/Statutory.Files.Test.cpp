// The monthly returns as the data forms hand them to the agencies' files:
// the documents are filled from the data processors' datasets by the field
// names the forms read, the agencies' writers write them, and what the
// files add up to is what the data processors summed, on both sides of the
// change of the SOCSO and EIS rules in September 2022. A field renamed on
// either side fails here.

#include <gtest/gtest.h>

#include "Contrib.Fill.h"
#include "EIS.Lampiran1.PERKESO.h"
#include "EPFA.KWSP.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSOEIS.PERKESO.h"
#include "Statutory.Fixture.h"

namespace {

// Reads the row the dataset currently stands on, as FileMoney and FileDate do, so the caller's
// First and Next decide which employee the value belongs to.
QString FileText(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsString();
}

Currency FileMoney(const IMemDataSetPtr& ds, const char* field)
{
    return ds->FieldByName(QLatin1String(field))->AsCurrency();
}

TDateTime FileDate(const IMemDataSetPtr& ds, const char* field)
{
    const auto f = ds->FieldByName(QLatin1String(field));
    // A null date becomes a default TDateTime, so a join date missing from the dataset matches a
    // detail only if the detail holds that default too.
    return f->IsNull() ? TDateTime() : f->AsVariant().AsDateTime();
}

// Whole sen, as the files write amounts.
int64_t FileSen(Currency c)
{
    // Raw counts hundredths of a sen: 12.34 is 123400 and gives 1234. A fraction of a sen is
    // dropped, not rounded.
    return c.Raw() / 100;
}

// The records of a text file without their line breaks.
QList<QByteArray> FileRecords(const TExportFile& f)
{
    // Splitting "A\r\nB\r\n" gives "A\r", "B\r" and an empty piece. The "\r" is cut before the
    // trimming below, so that a blank last line ending in "\r\n" counts as empty as well.
    QList<QByteArray> r = f.Data.split('\n');
    for (auto& line : r)
        if (line.endsWith('\r'))
            line.chop(1);
    // Empty records go only from the end. One in the middle stays, and then fails the record count
    // or the number read from it.
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// pos counts from 0. A field that is blank or not a number records a failure and yields 0, so the
// caller's loop runs on and its total is still compared.
int64_t FileNumber(const QByteArray& record, int pos, int len)
{
    bool ok = false;
    const int64_t n = record.mid(pos, len).trimmed().toLongLong(&ok);
    EXPECT_TRUE(ok) << record.mid(pos, len).toStdString();
    return n;
}

// The month's stored sum of the types over the employees of a return, in sen
// and positive for contributions.
int64_t StoredSen(const QStringList& employees, const char* type, int year, int month)
{
    // Added up as Currency and cut to sen once, while the tests cut row by row; the two agree as
    // long as the amounts are whole sen.
    Currency sum;
    for (const QString& e : employees)
        sum += TStatutoryCompany::Get().Sum(e, QLatin1String(type), year, month);
    // The sign is taken off the total, not off the single amounts, so amounts of opposite sign
    // cancel out first.
    return std::abs(FileSen(sum));
}

struct TFileMonth {
    int year, month;
};
// The order matters: JointSOCSOAndEIS takes entry 0 as the month before the change and entry 1 as
// the month after it.
constexpr TFileMonth kFileMonths[] = { { 2022, 8 }, { 2022, 9 } };

} // namespace

// The employee and employer shares are not compared row by row with the dataset; their totals are
// checked against the stored pay amounts and then against the trailer of the written file.
TEST(StatutoryFiles, EPFBorangA)
{
    for (const auto& m : kFileMonths) {
        const auto dp = TStatutoryCompany::Get().Run("EPF.BorangA.DP", m.year, m.month);
        const auto main = dp->GetDataItems().Get("Main");
        const auto employee = dp->GetDataItems().Get("Employee");
        const auto parameter = dp->GetDataItems().Get("Parameter");
        const auto profile = dp->GetDataItems().Get("Profile");
        EPFA::TA a;
        EPFA::FillFromDataItems(a, dp->GetDataItems(), ContribAllRows(dp->GetDataItems()));
        // Set after the fill, so that the fill cannot replace it, and before the export reads the
        // header.
        a.Header().ProcessDate = TDateTime::EncodeDate(2022, 10, 5);
        EXPECT_EQ(a.Header().Year, parameter->FieldByName("Year")->AsInteger());
        EXPECT_EQ(a.Header().Month, m.month);
        EXPECT_EQ(a.Header().CompanyName, FileText(profile, "CompanyName"));
        EXPECT_EQ(a.Header().EPFNo, FileText(profile, "EPF_EmployerNo"));
        int64_t employeeSen = 0, employerSen = 0;
        QStringList codes;
        // Detail i is compared with row i of main, so main has to start at its first row. The loop
        // never moves employee: the checks expect it to follow main's current row.
        main->First();
        for (int i = 0; i < a.DetailCount(); ++i, main->Next()) {
            const auto& d = a.Details(i);
            EXPECT_EQ(d.Total, d.EmployeeEPF + d.EmployerEPF);
            EXPECT_EQ(d.Remuneration, FileMoney(main, "NormalEPF") + FileMoney(main, "AdditionalEPF"));
            EXPECT_EQ(d.Code, FileText(main, "Employee"));
            EXPECT_EQ(d.Name, FileText(employee, "Name"));
            EXPECT_EQ(d.EPFNo, FileText(employee, "EPFNo"));
            employeeSen += FileSen(d.EmployeeEPF);
            employerSen += FileSen(d.EmployerEPF);
            codes << d.Code;
        }
        // Checked before the sums, since a return without rows would pass them as 0 = 0. A failure
        // here ends the test, later month included.
        ASSERT_EQ(codes.size(), 3) << m.month;
        EXPECT_EQ(employeeSen, StoredSen(codes, "EE", m.year, m.month));
        EXPECT_EQ(employerSen, StoredSen(codes, "ER", m.year, m.month));

        const TExportFile f = EPFA::TExport_KWSP(a).Execute();
        ASSERT_EQ(f.SuccessCount, 3) << f.Status.toStdString();
        const auto records = FileRecords(f);
        // Three employee records, the trailer, and two more records before it.
        ASSERT_EQ(records.size(), 2 + 3 + 1);
        const QByteArray trailer = records.last();
        ASSERT_TRUE(trailer.startsWith("99"));
        // Trailer from position 0: "99", the count in 7 places from 2, the employer total in 15
        // from 9 (2 + 7), the employee total in 15 from 24 (9 + 15). The employer comes first.
        EXPECT_EQ(FileNumber(trailer, 2, 7), 3);
        EXPECT_EQ(FileNumber(trailer, 9, 15), employerSen) << m.month;
        EXPECT_EQ(FileNumber(trailer, 24, 15), employeeSen) << m.month;
    }
}

TEST(StatutoryFiles, SOCSOBorang8A)
{
    for (const auto& m : kFileMonths) {
        const auto dp = TStatutoryCompany::Get().Run("SOCSO.Borang8A.DP", m.year, m.month);
        const auto main = dp->GetDataItems().Get("Main");
        const auto employee = dp->GetDataItems().Get("Employee");
        const auto parameter = dp->GetDataItems().Get("Parameter");
        SOCSO8A::T8A a;
        SOCSO8A::FillFromDataItems(a, dp->GetDataItems(), ContribAllRows(dp->GetDataItems()));
        EXPECT_EQ(a.Header().Year, parameter->FieldByName("Year")->AsInteger());
        EXPECT_EQ(a.Header().Month, m.month);
        a.Header().SOCSONo_New = QStringLiteral("E12345678901");
        int64_t sen = 0;
        QStringList codes;
        main->First();
        for (int i = 0; i < a.DetailCount(); ++i, main->Next()) {
            const auto& d = a.Details(i);
            EXPECT_EQ(d.Contribution, FileMoney(main, "Contribution"));
            EXPECT_EQ(d.Code, FileText(main, "Employee"));
            EXPECT_EQ(d.SOCSONo, FileText(employee, "SOCSONo"));
            EXPECT_EQ(d.JoinDate, FileDate(employee, "JoinDate"));
            sen += FileSen(d.Contribution);
            codes << d.Code;
        }
        ASSERT_EQ(codes.size(), 3) << m.month;
        // The form has one amount per employee for both shares, so it must equal the two stored
        // types together.
        EXPECT_EQ(sen, StoredSen(codes, "SE", m.year, m.month) + StoredSen(codes, "SR", m.year, m.month));

        const TExportFile f = SOCSO8A::TExport_PERKESO_201407(a).Execute();
        ASSERT_EQ(f.SuccessCount, 3) << f.Status.toStdString();
        int64_t written = 0;
        // No record is skipped: one without a number at position 200 would fail in FileNumber.
        for (const QByteArray& r : FileRecords(f))
            written += FileNumber(r, 200, 14);
        EXPECT_EQ(written, sen) << m.month;
    }
}

TEST(StatutoryFiles, EISLampiran1)
{
    for (const auto& m : kFileMonths) {
        const auto dp = TStatutoryCompany::Get().Run("EIS.Lampiran1.DP", m.year, m.month);
        const auto main = dp->GetDataItems().Get("Main");
        const auto employee = dp->GetDataItems().Get("Employee");
        const auto parameter = dp->GetDataItems().Get("Parameter");
        EIS_Lampiran1::TLampiran1 a;
        EIS_Lampiran1::FillFromDataItems(a, dp->GetDataItems(), ContribAllRows(dp->GetDataItems()));
        EXPECT_EQ(a.Header().Year, parameter->FieldByName("Year")->AsInteger());
        EXPECT_EQ(a.Header().Month, m.month);
        a.Header().Code = QStringLiteral("E12345678901");
        int64_t sen = 0;
        QStringList codes;
        main->First();
        for (int i = 0; i < a.DetailCount(); ++i, main->Next()) {
            const auto& d = a.Details(i);
            EXPECT_EQ(d.EmployeeAmount, FileMoney(main, "EmployeeEIS"));
            EXPECT_EQ(d.EmployerAmount, FileMoney(main, "EmployerEIS"));
            EXPECT_EQ(d.Total, FileMoney(main, "Total"));
            EXPECT_EQ(d.Code, FileText(main, "Employee"));
            EXPECT_EQ(d.NewIC, FileText(employee, "NewIC"));
            EXPECT_EQ(d.SOCSONo, FileText(employee, "SOCSONo"));
            sen += FileSen(d.Total);
            codes << d.Code;
        }
        // One employee fewer than in the other returns. The stored sums below cover just the
        // employees listed here.
        ASSERT_EQ(codes.size(), 2) << m.month;
        EXPECT_EQ(sen, StoredSen(codes, "IE", m.year, m.month) + StoredSen(codes, "IR", m.year, m.month));

        const TExportFile f = EIS_Lampiran1::TExport_PERKESO_Text(a).Execute();
        ASSERT_EQ(f.SuccessCount, 2) << f.Status.toStdString();
        int64_t written = 0;
        for (const QByteArray& r : FileRecords(f))
            written += FileNumber(r, 200, 14);
        EXPECT_EQ(written, sen) << m.month;
        // The header holds a total of its own, which must agree with the rows.
        EXPECT_EQ(FileSen(a.Header().Total), sen);
    }
}

TEST(StatutoryFiles, JointSOCSOAndEIS)
{
    int64_t employerSOCSO[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto& m = kFileMonths[i];
        const auto dp = TStatutoryCompany::Get().Run("SOCSO.EIS.Contrib.DP", m.year, m.month);
        const auto main = dp->GetDataItems().Get("Main");
        const auto employee = dp->GetDataItems().Get("Employee");
        const auto parameter = dp->GetDataItems().Get("Parameter");
        SOCSOEIS::TSOCSOEIS a;
        SOCSOEIS::FillFromDataItems(a, dp->GetDataItems(), ContribAllRows(dp->GetDataItems()));
        EXPECT_EQ(a.Header().Year, parameter->FieldByName("Year")->AsInteger());
        EXPECT_EQ(a.Header().Month, m.month);
        a.Header().SOCSONo = QStringLiteral("E12345678901");
        // In the order SR, SE, IR, IE, shared by types and by the amounts in the file; change all
        // three together.
        int64_t sums[4] = {};
        QStringList codes;
        main->First();
        for (int k = 0; k < a.DetailCount(); ++k, main->Next()) {
            const auto& d = a.Details(k);
            EXPECT_EQ(d.RemunerationEIS, FileMoney(main, "RemunerationEIS"));
            EXPECT_EQ(d.RemunerationSOCSO, FileMoney(main, "RemunerationSOCSO"));
            EXPECT_EQ(d.Name, FileText(employee, "Name"));
            // Shows directly that employee stands on the same person as main.
            EXPECT_EQ(FileText(employee, "Code"), FileText(main, "Employee"));
            sums[0] += FileSen(d.EmployerSOCSO);
            sums[1] += FileSen(d.EmployeeSOCSO);
            sums[2] += FileSen(d.EmployerEIS);
            sums[3] += FileSen(d.EmployeeEIS);
            codes << FileText(main, "Employee");
        }
        ASSERT_EQ(codes.size(), 3) << m.month;
        const char* types[] = { "SR", "SE", "IR", "IE" };
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(sums[k], StoredSen(codes, types[k], m.year, m.month)) << types[k] << " " << m.month;

        const TExportFile f = SOCSOEIS::TExport_PERKESO_Text(a).Execute();
        ASSERT_EQ(f.SuccessCount, 3) << f.Status.toStdString();
        // Four amounts of 6 places stand side by side from position 214; k = 2, the employer's
        // EIS, starts at 214 + 12 = 226.
        int64_t written[4] = {};
        for (const QByteArray& r : FileRecords(f))
            for (int k = 0; k < 4; ++k)
                written[k] += FileNumber(r, 214 + 6 * k, 6);
        // Compared type by type, because two swapped columns would leave a grand total unchanged.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(written[k], sums[k]) << types[k] << " " << m.month;
        // Index 0 is SR, the employer's SOCSO share, kept for the comparison of the two months
        // after the loop.
        employerSOCSO[i] = sums[0];
    }
    // The same wages give other SOCSO amounts under the rule of September.
    EXPECT_NE(employerSOCSO[0], employerSOCSO[1]);
}
