// The banks' contribution files at the size of a large employer: the EPF
// Maybank HRPay file (a hash term per record) and the SOCSO AmAccess Biz
// workbook over 10,000 members, each beside the same output built directly
// (the records with TFixedRecord alone, the cells with TWorkbook alone). The
// two sides run in one process, interleaved round by round; the program
// prints the median of each and their ratio. The goal is a ratio of at most
// 1.5: what the writers add (the document, the log, the status text, the
// catalog) must stay small beside the work of the file itself.

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "EPFA.MBBEMY.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "SOCSO8A.ARBKMY.h"
#include "SpreadSheet.ARBKMY.h"
#include "Bench.Writer.h"

using namespace ExportText;

namespace {

constexpr int kMembers = 10000;
constexpr int kRounds = 9;

uint64_t gState = 88172645463325252ull;
uint64_t Next()
{
    gState ^= gState << 13;
    gState ^= gState >> 7;
    gState ^= gState << 17;
    return gState;
}

QString Name(int i)
{
    static const char* const first[] = { "Tan", "Nurul", "Muthu", "Lee", "Siti", "Ahmad", "Wong", "Priya" };
    static const char* const last[] = { "Ah Kow", "Aisyah binti Abdullah", "a/l Murugan", "Chong Wei", "Hajar", "bin Ismail" };
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(first[i % 8]), QLatin1String(last[i % 6])).arg(i);
}

void FillEPF(EPFA::TA& a)
{
    EPFA::TA_Header& h = a.Header();
    h.EPFNo = "EPF-0012 3456";
    h.Year = 2024;
    h.Month = 3;
    h.ProcessDate = TDateTime::EncodeDate(2024, 4, 10);
    h.ServiceType = "03";
    h.TestingMode = "N";
    h.OfficerName = "Lim Siew Lan";
    h.OfficerPhone = "+6012-345 6789";
    h.CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    h.StateCode = "10";
    h.ClientCode = "CLI00123";
    h.Confidential = "N";
    h.PIRRefNo = "PIR202404";
    h.BankAccNo = "5140-1234-5678";
    h.DebitRef = "EPF/APR/2024";
    h.DebitDesc = "EPF April 2024";
    for (int i = 0; i < kMembers; ++i) {
        EPFA::TA_Detail& d = a.NewDetail();
        d.Name = Name(i);
        d.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
        d.EPFNo = QString::number(10000000 + Next() % 90000000);
        d.NewIC = QStringLiteral("85%1-14-%2").arg(Next() % 10000, 4, 10, QLatin1Char('0')).arg(Next() % 10000, 4, 10, QLatin1Char('0'));
        d.Initial = "A";
        d.Remuneration = Currency::FromSen(int64_t(150000 + Next() % 2000000));
        d.EmployeeEPF = Currency::FromUnits(d.Remuneration.Raw() / Currency::Scale * 11 / 100);
        d.EmployerEPF = Currency::FromUnits(d.Remuneration.Raw() / Currency::Scale * 13 / 100);
    }
}

void FillSOCSO(SOCSO8A::T8A& a)
{
    a.Header().Year = 2024;
    a.Header().Month = 3;
    for (int i = 0; i < kMembers; ++i) {
        SOCSO8A::T8A_Detail& d = a.NewDetail();
        d.Name = Name(i);
        d.NewIC = QStringLiteral("85%1-14-%2").arg(Next() % 10000, 4, 10, QLatin1Char('0')).arg(Next() % 10000, 4, 10, QLatin1Char('0'));
        d.SOCSONo = QStringLiteral("A%1").arg(Next() % 100000000, 8, 10, QLatin1Char('0'));
        d.Contribution = Currency::FromSen(int64_t(1000 + Next() % 9000));
    }
}

// The HRPay file built directly: the same records, totals and hash.
QByteArray BareHRPay(const EPFA::TA& a)
{
    const EPFA::TA_Header& h = a.Header();
    QString text;
    TFixedRecord header(140);
    header.Add("H").Left("B", 3).Left(h.ServiceType, 2).Left(h.TestingMode, 1).Add(DateDigits(h.ProcessDate, u"yyyymmdd"))
        .ZeroPadded(Digits(h.EPFNo), 9).Left(h.OfficerName, 25).Left(h.OfficerPhone, 15).ZeroFilled(2024, 4, "Year")
        .ZeroFilled(4, 2, "Month").Left(h.CompanyName, 40).ZeroPadded(h.StateCode, 2).Left(h.ClientCode, 11)
        .Left(h.Confidential, 3).Left(h.PIRRefNo, 14);
    text += header.Text() + "\r\n";
    Currency employees;
    Currency employers;
    int64_t hash = 0;
    for (int i = 0; i < a.DetailCount(); ++i) {
        const EPFA::TA_Detail& d = a.Details(i);
        const QString memberNo = First(Digits(d.EPFNo), 8);
        TFixedRecord r(151);
        r.Add("D").Blanks(6).Add("N").Left(memberNo, 8).Left(UpperAlnum(d.OldIC), 12).Left(Digits(d.NewIC), 12)
            .Left(UpperAlnum(d.Passport), 12).RinggitAsSenZeroFilled(d.EmployeeEPF, 15, "Employee EPF")
            .RinggitAsSenZeroFilled(d.EmployerEPF, 15, "Employer EPF").Left(d.Initial, 3).Left(d.Name, 40).Left(d.Code, 11)
            .RinggitAsSenZeroFilled(d.Remuneration, 15, "Wages");
        text += r.Text() + "\r\n";
        const Currency employee = Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
        const Currency employer = Currency::FromUnits(WholeRinggit(d.EmployerEPF));
        employees = employees + employee;
        employers = employers + employer;
        hash += int64_t(THash_MBBEMY::HashAmount(employee + employer, i + 1)) + THash_MBBEMY::HashString(memberNo, i + 1);
    }
    TFixedRecord trailer(158);
    trailer.Add("T").ZeroFilled(a.DetailCount(), 15, "Count").RinggitAsSenZeroFilled(employees, 15, "Employee")
        .RinggitAsSenZeroFilled(employers, 15, "Employer").RinggitAsSenZeroFilled(employees + employers, 15, "Total")
        .ZeroFilled(hash, 15, "Hash").Left("MBBEMYKL", 11).Left(Digits(h.BankAccNo), 17).Left(h.DebitRef, 14)
        .Left(h.DebitDesc, 40);
    text += trailer.Text();
    return ToAnsi(text);
}

// The AmAccess Biz workbook built directly: the same template and cells.
QByteArray BareAmAccessBiz(const SOCSO8A::T8A& a)
{
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::SOCSO);
    TWorksheet& s = book->ActiveSheet();
    for (int i = 0; i < a.DetailCount(); ++i) {
        const SOCSO8A::T8A_Detail& d = a.Details(i);
        const int row = TSpreadSheet_AmAccessBiz::DataRow + i;
        s.SetNumberFormat(row, 0, "@");
        s.SetString(row, 0, First(Digits(d.NewIC), 12));
        s.SetNumberFormat(row, 1, "@");
        s.SetString(row, 1, First(UpperAlnum(d.SOCSONo), 12));
        s.SetString(row, 2, UnicodeFirst(d.Name, 40));
        s.SetNumberFormat(row, 3, "0.00");
        s.SetNumber(row, 3, d.Contribution);
    }
    return book->SaveToBytes();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TExportClockOverride clock(TDateTime::EncodeDate(2024, 4, 20));
    EPFA::TA epf;
    FillEPF(epf);
    SOCSO8A::T8A socso;
    FillSOCSO(socso);

    // Both sides give the same file, or the comparison means nothing.
    if (EPFA::TExport_MBBEMY_HRPay(epf).Execute().Data != BareHRPay(epf)) {
        std::fprintf(stderr, "The direct HRPay records differ from the writer's file.\n");
        return 2;
    }
    std::printf("%d members, %d rounds, medians:\n", kMembers, kRounds);
    BenchCompareWriter("EPF Maybank HRPay (text, hash)", kMembers, kRounds, 1.5, [&] { EPFA::TExport_MBBEMY_HRPay(epf).Execute(); },
        [&] { BareHRPay(epf); });
    BenchCompareWriter("SOCSO AmAccess Biz (workbook)", kMembers, kRounds, 1.5, [&] { SOCSO8A::TExport_ARBKMY_AmAccessBiz_Excel(socso).Execute(); },
        [&] { BareAmAccessBiz(socso); });
    // A goal not met is the table's to say; a nonzero exit is a comparison that could not run.
    return 0;
}
