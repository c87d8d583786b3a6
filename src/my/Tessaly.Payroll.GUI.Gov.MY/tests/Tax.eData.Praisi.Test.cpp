// The tax authority's e-Data Praisi files: the three layouts against golden
// files, the writer of each year, and the employer number of the names.

#include <gtest/gtest.h>

#include <typeinfo>

#include "Golden.h"
#include "Tax.eData.Praisi.LHDN.h"

using namespace Praisi;

namespace {

// Three employees: an identity card with dashes and a tax number of 13
// digits; only an old card with a dash; only a passport with a blank and
// dashes. The amounts of each column of the year's layout, deductions and
// reliefs negative as the data give them, some under a ringgit.
void Fill(TPraisi& p, int year)
{
    p.Header().CompanyName = "Syarikat Maju Jaya | Perdagangan Antarabangsa dan Pembinaan Bersatu Holdings Berhad (KL)";
    p.Header().Employer_TaxNo = "E 00123-45";
    p.Header().Year = year;
    const auto add = [&](const char* name, const char* taxNo, const char* newIC, const char* oldIC, const char* passport) -> TPraisi_Detail& {
        TPraisi_Detail& d = p.NewDetail();
        d.Name = name;
        d.TaxNo = taxNo;
        d.NewIC = newIC;
        d.OldIC = oldIC;
        d.Passport = passport;
        d.Nationality = "MY";
        return d;
    };
    TPraisi_Detail& a = add("Tan Ah Kow, Jimmy", "SG 1234567890123", "850101-14-5566", "", "");
    TPraisi_Detail& b = add("Siti Hajar", "OG 98765", "", "a123-45", "");
    TPraisi_Detail& c = add("Muthu a/l Murugan", "", "", "", "k 123-456");
    if (year <= 2016) {
        a.C4 = 48000.99_cur;  // gross, without cents
        a.C5 = 0.99_cur;      // tax exempt under a ringgit: empty
        a.C6 = -150.45_cur;   // PCB
        a.C7 = -100_cur;      // CP38
        a.C8 = -30_cur;       // zakat
        a.C9 = -1234.99_cur;  // EPF
        a.C10 = -0.50_cur;    // medical insurance under a ringgit: empty
        a.C11 = -300_cur;     // SOCSO
        b.C4 = 36000_cur;
        return;
    }
    a.C4 = 1_cur;            // category
    a.C6 = 2_cur;            // children
    a.C7 = -4000_cur;        // their relief
    a.C8 = 48000.75_cur;     // gross, without cents
    a.C9 = 1200_cur;         // benefits in kind
    a.C11 = 500.5_cur;       // share options
    a.C12 = 2500_cur;        // tax exempt
    a.C13 = -9000_cur;       // reliefs claimed on TP1
    a.C14 = -12.5_cur;       // zakat claimed on TP1
    a.C15 = -5280_cur;       // EPF
    a.C16 = -30_cur;         // zakat deducted from pay
    a.C17 = -1500.25_cur;    // PCB
    a.C18 = -100_cur;        // CP38
    a.C19 = -800_cur;        // medical insurance
    a.C20 = -250.60_cur;     // SOCSO
    a.C21 = -1000_cur;       // donation (2021)
    b.C4 = 2_cur;
    b.C8 = 36000_cur;
    c.C4 = 3_cur;
}

TEST(PraisiFiles, TheThreeLayoutsToTheByte)
{
    for (const int year : { 2016, 2017, 2021 }) {
        SCOPED_TRACE(year);
        TPraisi p;
        Fill(p, year);
        const std::unique_ptr<TExport_Praisi> w = TExport_Praisi_Factory::New(year);
        w->SetPraisi(p);
        const std::vector<TExportFile> files = w->Execute();
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0].FileName, QStringLiteral("M12345_%1.txt").arg(year));
        EXPECT_EQ(files[1].FileName, QStringLiteral("P12345_%1.txt").arg(year));
        EXPECT_FALSE(files[0].Data.contains("\r\n")) << "the employer file has no line end";
        for (int i = 0; i < 2; ++i) {
            const QString golden = QStringLiteral("Praisi_%1_%2.txt").arg(year).arg(i == 0 ? "M" : "P");
            if (!WriteGoldenIfAsked(golden, files[i].Data)) {
                EXPECT_TRUE(SameBytes(ReadGolden(golden), files[i].Data)) << golden.toStdString();
            }
        }
    }
}

TEST(PraisiFiles, TheWriterOfEachYear)
{
    struct TCase {
        int year;
        const std::type_info& writer;
    } cases[] = {
        { 2008, typeid(TExport_Praisi_2016) }, { 2016, typeid(TExport_Praisi_2016) }, { 2017, typeid(TExport_Praisi_2017) },
        { 2019, typeid(TExport_Praisi_2017) }, { 2020, typeid(TExport_Praisi_2017) }, { 2021, typeid(TExport_Praisi_2021) },
        { 2022, typeid(TExport_Praisi_2021) }, { 2030, typeid(TExport_Praisi_2021) },
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TExport_Praisi> w = TExport_Praisi_Factory::New(c.year);
        EXPECT_TRUE(typeid(*w) == c.writer) << c.year;
    }
    EXPECT_THROW(TExport_Praisi_Factory::New(2021)->Execute(), EAssertionFailed);
    // Without the employer's number nothing is written.
    TPraisi blank;
    Fill(blank, 2021);
    blank.Header().Employer_TaxNo = " ";
    const std::unique_ptr<TExport_Praisi> w = TExport_Praisi_Factory::New(2021);
    w->SetPraisi(blank);
    EXPECT_THROW(w->Execute(), EUserError);
}

TEST(PraisiFiles, EmployerNumberAndAReturnWithoutEmployees)
{
    TPraisi p;
    p.Header().Employer_TaxNo = "E 0001234567890123";
    p.Header().CompanyName = "Acme";
    p.Header().Year = 2021;
    const std::unique_ptr<TExport_Praisi> w = TExport_Praisi_Factory::New(2021);
    w->SetPraisi(p);
    const std::vector<TExportFile> files = w->Execute();
    // More than ten digits after the leading zeros: the first ten.
    EXPECT_EQ(files[0].FileName, "M1234567890_2021.txt");
    EXPECT_EQ(files[0].Data, "1234567890|ACME|2021");
    EXPECT_TRUE(files[1].Data.isEmpty());
}

} // namespace
