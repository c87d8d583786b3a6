// The yearly CP8D return of a large employer: the 2023 writer over 10,000
// employees (the merge of one person's records by identity, the checks of
// the 2023 layout, the M and P files) beside the same lines written
// directly, record by record, without the merge. The two sides run in one
// process, interleaved round by round; the program prints the median of each
// and their ratio. The goal is a ratio of at most 1.5: a merge that looked
// every identity up among the records before it would grow with the square
// of the employees and show at once.
//
// Both sides run with the allocator keeping the memory it is given back.
// Otherwise it returns the big blocks of a round to the system and takes them
// again in the next, and on a virtual machine those page faults cost more
// than the work: the side that holds more memory at once (the writer, with
// its merged records and status text) would be measured by the allocator.

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Tax.CP8D.LHDN.h"
#include "Tax.Common.h"
#include "Bench.Writer.h"

using namespace ExportText;
using namespace TaxCommon;

namespace {

constexpr int kEmployees = 10000;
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

Currency Amount(int64_t maxSen)
{
    return Currency::FromSen(int64_t(Next() % uint64_t(maxSen)));
}

// Every employee once, with the particulars and dates the 2023 layout asks
// for: each one a line of the P file.
void Fill(CP8D::TCP8D_2022& doc)
{
    doc.Header().CompanyName = "Syarikat Maju Jaya Sdn. Bhd.";
    doc.Header().Employer_TaxNo = "E 0012345678";
    doc.Header().Year = 2023;
    for (int i = 0; i < kEmployees; ++i) {
        CP8D::TCP8D_Detail_2022& d = doc.NewDetail();
        d.Name = Name(i);
        d.TaxNo = QStringLiteral("SG %1").arg(10000000000ull + Next() % 90000000000ull);
        d.NewIC = QStringLiteral("85%1-14-%2").arg(i, 4, 10, QLatin1Char('0')).arg(Next() % 10000, 4, 10, QLatin1Char('0'));
        d.Classification = 1 + int(Next() % 4);
        d.RetirementDate = TDateTime::EncodeDate(2040 + int(Next() % 20), 1, 1);
        if (i % 10 == 0)
            d.ResignDate = TDateTime::EncodeDate(2023, 1 + int(Next() % 12), 1);
        d.C_E = int(Next() % 5);
        d.C_G = Amount(500000);
        d.C_H = -Amount(300000);
        d.C_I = Amount(30000000);
        d.C_J = Amount(100000);
        d.C_N = -Amount(400000);
        d.C_O = -Amount(50000);
        d.C_S = -Amount(800000);
        d.C_U = -Amount(20000);
    }
}

// The M and P files built directly: the same lines, no merge, no log.
std::vector<QByteArray> Direct(const CP8D::TCP8D_2022& doc)
{
    const CP8D::TCP8D_Header& h = doc.Header();
    const QString employer = EmployerNumber(h.Employer_TaxNo);
    TDelimitedRecord m(u'|', 3);
    m.Set(1, employer).Set(2, UpperCase(h.CompanyName), 80).Set(3, QString::number(h.Year));
    QString p;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const CP8D::TCP8D_Detail_2022& d = doc.Details(i);
        const QString taxNo = Digits(d.TaxNo);
        const TDateTime end = !d.ResignDate.IsNull() && d.ResignDate.Year() == h.Year ? d.ResignDate : d.RetirementDate;
        TDelimitedRecord r(u'|', 22);
        r.Set(1, UpperCase(d.Name), 60)
            .Set(2, taxNo.size() > 11 ? taxNo.right(11) : taxNo)
            .Set(3, Identity(d.NewIC, d.OldIC, d.Passport), 12)
            .Set(4, QString::number(d.C_E))
            .Set(5, QString::number(d.Classification))
            .Set(6, DateDigits(end, u"yyyy-mm-dd"))
            .Set(7, QStringLiteral("2"))
            .Set(8, RoundedUpOrEmpty(d.C_G))
            .Set(9, WholeOrEmpty(-d.C_H))
            .Set(10, WholeOrEmpty(d.C_I))
            .Set(11, WholeOrEmpty(d.C_J))
            .Set(12, WholeOrEmpty(d.C_K))
            .Set(13, WholeOrEmpty(d.C_L))
            .Set(14, WholeOrEmpty(d.C_M))
            .Set(15, WholeOrEmpty(-d.C_N))
            .Set(16, TwoDecimalsOrEmpty(-d.C_O))
            .Set(17, WholeOrEmpty(-d.C_P))
            .Set(18, TwoDecimalsOrEmpty(-d.C_Q))
            .Set(19, TwoDecimalsOrEmpty(-d.C_R))
            .Set(20, TwoDecimalsOrEmpty(-d.C_S))
            .Set(22, WholeOrEmpty(-d.C_U));
        p += Separated(r) + QStringLiteral("\r\n");
    }
    return { ToAnsi(Separated(m)), ToAnsi(p) };
}

std::vector<QByteArray> Writer(const CP8D::TCP8D_2022& doc)
{
    CP8D::TExport_CP8D_2023 w;
    w.SetCP8D(doc);
    std::vector<QByteArray> files;
    for (const TExportFile& f : w.Execute())
        files.push_back(f.Data);
    return files;
}


} // namespace

int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    QCoreApplication app(argc, argv);
    CP8D::TCP8D_2022 doc;
    Fill(doc);

    // Both sides give the same files, or the comparison means nothing.
    if (Writer(doc) != Direct(doc)) {
        std::fprintf(stderr, "The direct CP8D lines differ from the writer's files.\n");
        return 2;
    }
    std::printf("%d employees, %d rounds, medians:\n", kEmployees, kRounds);
    BenchCompareWriter("CP8D 2023 (merge by identity)", kEmployees, kRounds, 1.5, [&] { Writer(doc); }, [&] { Direct(doc); });
    // A goal not met is the table's to say; a nonzero exit is a comparison that could not run.
    return 0;
}
