/*
 * Runs the same four employees through six agency writers and checks the status text, the counts
 * and, where the record carries it, the passport field. Each Write function builds its own
 * document, lets Filled add one detail per person and returns the finished file. The cases at the
 * end pair such a function with the warnings expected, matched to People by position. A last test
 * calls Execute directly to show which warnings remain without Write.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EIS.Lampiran1.PERKESO.h"
#include "EPFA.KWSP.h"
#include "Export.Text.h"
#include "Golden.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSOEIS.PERKESO.h"
#include "Tax.CP39.LHDN.h"

// What the agency needs and a record lacks or its file cannot carry: every
// writer of a family warns of it per employee, and writes what its layout
// allows.

namespace {

// A Malaysian with every number, a foreign worker with his passport alone,
// an employee whose name the code page cannot carry, and one with no
// number at all.
struct TPerson {
    // The pointers are borrowed: whatever they point to must outlive the person.
    const char* Name;
    const char* NewIC;
    const char* Passport;
    const char* MemberNo; // EPF and SOCSO number
    const char* TaxNo;
};
const QString kWarnedChinese = QString::fromUtf8("陳大文");
const QString kWarnedTamil = QString::fromUtf8("முத்து");

// The order is part of the contract: the warnings of each case are indexed by it, and the passport
// checks count on the foreign worker being second.
std::vector<TPerson> People()
{
    // Static, because the returned persons point into these bytes; local arrays would be gone by
    // the time a caller reads the names.
    static const QByteArray chinese = kWarnedChinese.toUtf8();
    static const QByteArray tamil = kWarnedTamil.toUtf8();
    return {
        { "Tan Ah Kow", "800101-14-5555", "", "12345678", "SG1234567" },
        { "Rahim Uddin", "", "A1234567", "", "SG7654321" },
        { chinese.constData(), "810202-10-6666", "", "23456789", "SG2345678" },
        { tamil.constData(), "", "", "", "" },
    };
}

// Adds to the document one detail per person, in the order of People, and leaves it to the fill
// function which fields the family has. The header is the caller's to set.
template <class TDoc, class TFill>
TDoc& Filled(TDoc& doc, TFill fill)
{
    for (const TPerson& p : People())
        fill(doc.NewDetail(), p);
    return doc;
}

// Both KWSP layouts get the same document, so a difference in their warnings comes from the writer
// and not from the data.
TExportFile WriteKWSP(bool csv)
{
    EPFA::TA a;
    a.Header().EPFNo = "1234";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    a.Header().ProcessDate = TDateTime::EncodeDate(2024, 4, 10);
    Filled(a, [](EPFA::TA_Detail& d, const TPerson& p) {
        d.Name = QString::fromUtf8(p.Name);
        d.NewIC = p.NewIC;
        d.Passport = p.Passport;
        d.EPFNo = p.MemberNo;
        d.EmployeeEPF = 99_cur;
        d.EmployerEPF = 117_cur;
        d.Remuneration = 900_cur;
    });
    return csv ? EPFA::TExport_KWSP_CSV(a).Write() : EPFA::TExport_KWSP(a).Write();
}

// The foreign worker has no member number here either, yet the expected warnings for this file do
// not mention it, unlike those of KWSP.
TExportFile Write8A()
{
    SOCSO8A::T8A a;
    a.Header().SOCSONo_New = "E1234";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    Filled(a, [](SOCSO8A::T8A_Detail& d, const TPerson& p) {
        d.Name = QString::fromUtf8(p.Name);
        d.NewIC = p.NewIC;
        d.Passport = p.Passport;
        d.SOCSONo = p.MemberNo;
        d.Contribution = 29.75_cur;
    });
    return SOCSO8A::TExport_PERKESO_201407(a).Write();
}

TExportFile WriteSOCSOEIS()
{
    SOCSOEIS::TSOCSOEIS a;
    a.Header().SOCSONo = "E1234";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    Filled(a, [](SOCSOEIS::TSOCSOEIS_Detail& d, const TPerson& p) {
        d.Name = QString::fromUtf8(p.Name);
        d.NewIC = p.NewIC;
        d.Passport = p.Passport;
        d.SOCSONo = p.MemberNo;
        d.RemunerationSOCSO = 900_cur;
        d.EmployerSOCSO = 15.75_cur;
    });
    return SOCSOEIS::TExport_PERKESO_Text(a).Write();
}

// The detail is given no member number, only name, identity and amount.
TExportFile WriteEIS()
{
    EIS_Lampiran1::TLampiran1 a;
    a.Header().Code = "E1234";
    a.Header().Year = 2024;
    a.Header().Month = 3;
    Filled(a, [](EIS_Lampiran1::TLampiran1_Detail& d, const TPerson& p) {
        d.Name = QString::fromUtf8(p.Name);
        d.NewIC = p.NewIC;
        d.Passport = p.Passport;
        d.Total = 3.60_cur;
    });
    return EIS_Lampiran1::TExport_PERKESO_Text(a).Write();
}

TExportFile WriteCP39()
{
    CP39::TCP39 doc;
    doc.Header().ID = "CP39";
    doc.Header().TaxNo = "E1234567890";
    doc.Header().Year = 2024;
    doc.Header().Month = 3;
    Filled(doc, [](CP39::TCP39_Detail& d, const TPerson& p) {
        d.Code = "E1";
        d.Name = QString::fromUtf8(p.Name);
        d.NewIC = p.NewIC;
        d.Passport = p.Passport;
        d.TaxNo = p.TaxNo;
        // Only the foreign worker has a passport and becomes "BD"; the employee with no number at
        // all counts as "MY".
        d.Nationality = *p.Passport ? "BD" : "MY";
        d.PCBAmount = 100_cur;
    });
    return CP39::TExport_LHDN(doc).Write();
}

struct TWarningCase {
    // Names the case in failure messages, through PrintTo.
    const char* checks;
    std::function<TExportFile()> write;
    // The foreign worker's identity where the record carries one: its
    // record (counted from 0 among the file's lines), position and width.
    int passportRecord = -1;
    // Position and width are in bytes and are used only when passportRecord is 0 or more.
    int passportPos = 0;
    int passportLen = 0;
    // What each of the four is warned of, "" for nothing.
    std::vector<QString> warnings;
    // What the foreign worker's identity field holds.
    const char* written = "A1234567";
};

// GoogleTest finds this overload by the argument's type and prints the case by its description
// instead of dumping its bytes.
void PrintTo(const TWarningCase& c, std::ostream* os)
{
    *os << c.checks;
}

// These texts are compared letter for letter with the writers' status, so a change of wording
// there has to be made here too.
const QString kNoIdentity = "no identity card or passport number";
const QString kPassportNotCarried = "no identity card number (the file carries no passport)";
const QString kOnlyNewIC = "no new identity card number (the file carries no other identity)";
QString Lost(const QString& text, const QString& written)
{
    return QString("\"%1\" has letters the file cannot carry and is written \"%2\"").arg(text, written);
}

class AgencyWarnings : public ::testing::TestWithParam<TWarningCase> {};

// Builds the whole expected status and compares it as one text, so a missing, extra or misplaced
// line fails as surely as a wrong word.
TEST_P(AgencyWarnings, EachEmployeeIsWarnedOfWhatTheAgencyNeedsAndTheFileIsStillWritten)
{
    const TWarningCase& c = GetParam();
    const TExportFile f = c.write();
    // Everyone is written as far as the layout allows: a warning is no failure.
    EXPECT_EQ(f.SuccessCount, 4) << f.Status.toStdString();
    EXPECT_EQ(f.ErrorCount, 0);
    EXPECT_FALSE(f.Data.isEmpty());

    const std::vector<TPerson> people = People();
    QStringList expected;
    // The OK lines of all four come first, the warnings after them; someone who is warned of still
    // has an OK line.
    for (const TPerson& p : people)
        expected << QString("[%1]: OK").arg(QString::fromUtf8(p.Name));
    int warned = 0;
    for (size_t i = 0; i < people.size(); ++i)
        if (!c.warnings[i].isEmpty()) {
            expected << QString("[%1]: Warning: %2").arg(QString::fromUtf8(people[i].Name), c.warnings[i]);
            // Counts once per employee, however many complaints "; " joins on the line. In the
            // KWSP text case three employees are warned of, so 3 is expected, although the last of
            // them has three complaints.
            ++warned;
        }
    expected << "Total records: 4" << "Failed records: 0";
    EXPECT_EQ(f.Status.toStdString(), expected.join("\r\n").toStdString());
    EXPECT_EQ(f.WarningCount, warned);

    if (c.passportRecord >= 0) {
        const QList<QByteArray> records = Records(f.Data);
        // Stops the test here if the file has too few lines, before the index below is used.
        ASSERT_LT(c.passportRecord, records.size());
        // The field must be filled to its full width: "A1234567" is followed by 4 blanks in a
        // field of 12, and an empty text means 15 blanks in the KWSP one.
        EXPECT_EQ(records[c.passportRecord].mid(c.passportPos, c.passportLen), QByteArray(c.written).leftJustified(c.passportLen, ' '));
    }
}

// One "?" stands for each UTF-16 unit: three for the Chinese name, six for the Tamil one, whose
// vowel signs count separately. These constants must stay below the names they are built from,
// since they are initialised in order of definition.
const QString kChineseLost = Lost(kWarnedChinese, "???");
const QString kTamilLost = Lost(kWarnedTamil, "??????");
const QString kTamilUpperLost = Lost(kWarnedTamil, "??????");

// The foreign worker is the second detail, hence record 1 in files that start with the employees
// and record 3 in the KWSP text, which has two records before them. The CSV and CP39 cases pass -1
// and skip the field check. Each case needs four warnings, one per person, as the test indexes
// them without a check.
INSTANTIATE_TEST_SUITE_P(Families, AgencyWarnings,
    ::testing::Values(
        TWarningCase { "KWSP text: no member number, no identity, the name cut to ???; the IC field blank for a passport, warned of",
            [] { return WriteKWSP(false); }, 3, 21, 15,
            { "", "no EPF member number; " + kPassportNotCarried, kChineseLost, "no EPF member number; " + kNoIdentity + "; " + kTamilUpperLost }, "" },
        TWarningCase { "KWSP CSV: the same warnings; the IC field empty for a passport, warned of", [] { return WriteKWSP(true); }, -1, 0, 0,
            { "", "no EPF member number; " + kOnlyNewIC, kChineseLost, "no EPF member number; " + kNoIdentity + "; " + kTamilLost } },
        TWarningCase { "Borang 8A from July 2014: the passport as Staff IC No", Write8A, 1, 32, 12,
            { "", "", kChineseLost, kNoIdentity + "; " + kTamilLost } },
        TWarningCase { "SOCSO and EIS: the passport as the IC", WriteSOCSOEIS, 1, 32, 12,
            { "", "", kChineseLost, kNoIdentity + "; " + kTamilLost } },
        TWarningCase { "EIS Lampiran 1: the passport as the IC", WriteEIS, 1, 32, 12,
            { "", "", kChineseLost, kNoIdentity + "; " + kTamilLost } },
        TWarningCase { "CP39: no tax number, no identity", WriteCP39, -1, 0, 0,
            { "", "", kChineseLost, "no income tax number; " + kNoIdentity + "; " + kTamilUpperLost } }));

TEST(AgencyWarnings, AWriterRunOutsideADialogStillTellsTheLettersItLoses)
{
    // Execute alone, as a bank's layout run by another writer: the family's
    // checks are Write's, the code page's any run's.
    SOCSO8A::T8A a;
    a.Header().Year = 2024;
    a.Header().Month = 3;
    // The detail has no identity on purpose: Write would warn of that, and the status expected
    // below has only the warning about letters.
    auto& d = a.NewDetail();
    d.Name = kWarnedChinese;
    d.Contribution = 1_cur;
    const TExportFile f = SOCSO8A::TExport_PERKESO_201407(a).Execute();
    EXPECT_EQ(f.Status.toStdString(),
        QStringList({ "[" + kWarnedChinese + "]: OK", "[" + kWarnedChinese + "]: Warning: " + kChineseLost, "Total records: 1", "Failed records: 0" })
            .join("\r\n")
            .toStdString());
    EXPECT_EQ(f.WarningCount, 1);
    // The record keeps its width: one "?" a letter.
    EXPECT_EQ(Records(f.Data).value(0).mid(44, 3), QByteArray("???"));
}

} // namespace
