// The tax authority's CP8D files: the M and P files of the four writers
// against their golden files, the writer of each year, the merge of one
// person's records from 2022, the records the 2023 writer leaves out, and
// the forms of the amounts.

#include <gtest/gtest.h>

#include <typeinfo>

#include "Golden.h"
#include "Tax.CP8D.LHDN.h"

using namespace CP8D;

namespace {

// The name runs past a hundred characters and holds "|", the sign that parts the fields of a
// record, so the golden M files pin what the writers make of both.
const QString kLongCompany = QStringLiteral("Syarikat Perdagangan dan Pembinaan Maju Jaya Bersatu Antarabangsa | "
                                            "Holdings Berhad (Cawangan Kuala Lumpur)");

TDateTime Date(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// The blanks, the dashes and the leading zeros are there to be taken out: "E 00-1234 5678 9"
// becomes 123456789 in the names of both files, as in M123456789_2015.txt.
void Header(TCP8D_Header& h, int year)
{
    h.CompanyName = kLongCompany;
    h.Employer_TaxNo = "E 00-1234 5678 9";
    h.Year = year;
}

// A template, so that the caller gets back its own layout's type. The reference is to the detail
// passed in, which lets a caller go on to set the amounts of the employee inside the document.
template <class TDetail>
TDetail& Person(TDetail& d, const QString& name, const QString& taxNo, const QString& newIC, const QString& oldIC,
    const QString& passport)
{
    d.Name = name;
    d.TaxNo = taxNo;
    d.NewIC = newIC;
    d.OldIC = oldIC;
    d.Passport = passport;
    d.Nationality = "MY";
    return d;
}

// The order matters: the year picks the writer, SetCP8D throws on a document of another layout,
// and Execute throws when no document was set. The result holds the M file at index 0 and the P
// file at index 1.
std::vector<TExportFile> Write(int year, const TCP8D& doc)
{
    const std::unique_ptr<TExport_CP8D> writer = TExport_CP8D_Factory::New(year);
    writer->SetCP8D(doc);
    return writer->Execute();
}

void ExpectGolden(const QString& name, const QByteArray& data)
{
    // When the helper answers true the comparison is skipped, so a run that writes golden files
    // proves nothing about the bytes.
    if (!WriteGoldenIfAsked(name, data)) {
        EXPECT_TRUE(SameBytes(ReadGolden(name), data)) << name.toStdString();
    }
}

// Two of the 2015 layout: amounts of nothing still printed, a deduction of
// RM 1,234.50 printed positive.
void Fill2015(TCP8D_2015& doc)
{
    Header(doc.Header(), 2015);
    TCP8D_Detail_2015& a = Person(doc.NewDetail(), "Tan Ah Kow, Jimmy", "SG 1234567809-0", "850101-14-5566", "", "");
    a.C1 = 45000.99_cur;
    a.C2 = 1200_cur;
    a.C3 = -1234.5_cur;
    // Half a sen, so that the golden file settles how the third decimal is treated.
    a.C4 = -88.005_cur;
    // No tax number, no new card and no amounts: the record must still come out with its fields in
    // place.
    Person(doc.NewDetail(), "Lee Chong Wei", "", "", "a123", "");
}

// The 2016 layout's columns over three employees.
void Fill2016(TCP8D_2016& doc)
{
    // 2021 is the last year this layout serves; the factory turns to the next writer at 2022.
    Header(doc.Header(), 2021);
    TCP8D_Detail_2016& a = Person(doc.NewDetail(), "Tan Ah Kow, Jimmy", "SG 1234567809-0", "850101-14-5566", "", "");
    a.C_E = 3;
    a.C_G = 1.5_cur;
    a.C_H = -2000_cur;
    a.C_I = 345.67_cur;
    a.C_J = 1000_cur;
    a.C_K = 250.5_cur;
    a.C_L = 0.99_cur;
    a.C_M = 12_cur;
    a.C_N = -5500_cur;
    a.C_O = -12.5_cur;
    a.C_P = -250_cur;
    a.C_Q = -1.005_cur;
    a.C_R = -300_cur;
    a.C_S = -4321.10_cur;
    // 35 "n" and 35 "M" make 70 characters, ten more than the name field takes, so 35 "N" and 25
    // "M" should remain. The tax number has twelve digits, of which the last eleven, 09876543211,
    // are kept.
    TCP8D_Detail_2016& b = Person(doc.NewDetail(), QString(35, u'n') + QString(35, u'M'), "OG-1098765432-11", "", "", "k 12-34");
    b.C_I = 36000_cur;
    // The new card holds two blanks, which is not the same as empty: the writer settles on it and
    // gives an empty identity instead of going on to the passport.
    Person(doc.NewDetail(), QString::fromUtf8("Muthu a/l Murugan | முருகன்"), "12345", "  ", "A765", "P998");
}

// The 2022 layout: the same person twice (the identity card written two
// ways), two people without identity, a resignation in the year, one in the
// year before, and the 2023 writer's two refusals.
void Fill2022(TCP8D_2022& doc, int year)
{
    // The dates below are reckoned from year, so the same cases arise for the 2022 and the 2023
    // writer, which share this document type.
    Header(doc.Header(), year);
    // The return type must be spelled out as a reference. A deduced one would be a copy, and the
    // amounts set on the result of add would not reach the document. The tax number is the same
    // for everybody here, so a merge by tax number instead of identity would show at once.
    const auto add = [&](const QString& name, const QString& newIC, int classification, TDateTime resign,
                         TDateTime retire, TDateTime contract) -> TCP8D_Detail_2022& {
        TCP8D_Detail_2022& d = Person(doc.NewDetail(), name, "SG 1234567809-0", newIC, "", "");
        d.Classification = classification;
        d.ResignDate = resign;
        d.RetirementDate = retire;
        d.ContractExpiryDate = contract;
        return d;
    };
    TCP8D_Detail_2022& first = add("Tan Ah Kow", "850101-14-5566", 1, TDateTime(), Date(2045, 1, 1), TDateTime());
    first.C_E = 2;
    first.C_G = 1.5_cur;
    first.C_H = -1000_cur;
    first.C_I = 30000.60_cur;
    first.C_O = -5_cur;
    first.C_S = -1200.25_cur;
    first.C_U = -100_cur;
    // She has no identity document either, so three records in all must stay unmerged.
    add("Siti Hajar", "", 2, Date(year, 6, 30), TDateTime(), Date(year + 1, 12, 31)).C_I = 20000_cur;
    // The card without dashes has the same digits as the first record's, which is what joins the
    // two. Name, classification, resignation date and the columns E and G differ, to show which
    // record wins.
    TCP8D_Detail_2022& again = add("Tan Ah Kow, Jimmy", "850101145566", 3, Date(year, 9, 1), Date(2045, 1, 1), TDateTime());
    again.C_E = 1;
    again.C_G = 0.2_cur;
    again.C_H = -2000_cur;
    again.C_I = 10000.50_cur;
    again.C_O = -7.5_cur;
    again.C_S = -800_cur;
    again.C_U = -50_cur;
    // The last day before the year begins, the nearest date that must not count as a resignation
    // in the year.
    add("No Identity One", "", 1, Date(year - 1, 12, 31), Date(2050, 5, 1), Date(year + 2, 3, 31)).C_I = 1000_cur;
    add("No Identity Two", "", 1, Date(year - 1, 12, 31), Date(2050, 5, 1), TDateTime()).C_I = 2000_cur;
    // Classification 0 stands for none entered. The retirement date is set, so the classification
    // is the one reason for refusal.
    add("Without Class", "700101-10-7777", 0, TDateTime(), Date(2030, 1, 1), TDateTime()).C_I = 500_cur;
    // The opposite case: a classification but no date of any kind, so no end of service can be
    // found.
    add("Without Dates", "710101-10-8888", 4, TDateTime(), TDateTime(), TDateTime()).C_I = 600_cur;
}

TEST(CP8DFiles, TheFourWritersToTheByte)
{
    TCP8D_2015 d2015;
    Fill2015(d2015);
    TCP8D_2016 d2016;
    Fill2016(d2016);
    TCP8D_2022 d2022;
    Fill2022(d2022, 2022);
    TCP8D_2022 d2023;
    Fill2022(d2023, 2023);
    struct TCase {
        const char* writer;
        int year;
        // A reference to the base lets one table hold documents of three layouts; a member by
        // value would cut them down to the base.
        const TCP8D& doc;
        const char* mName;
        const char* pName;
        const char* status;
        int written, failed;
    } cases[] = {
        { "2015", 2015, d2015, "M123456789_2015.txt", "P123456789_2015.txt",
            "Tan Ah Kow, Jimmy: OK\r\nLee Chong Wei: OK\r\nTotal records: 2\r\nFailed records: 0", 2, 0 },
        { "2016", 2021, d2016, "M123456789_2021.txt", "P123456789_2021.txt", nullptr, 3, 0 },
        // Seven records, six people: the two of one identity card merged.
        { "2022", 2022, d2022, "M123456789_2022.txt", "P123456789_2022.txt",
            "Tan Ah Kow, Jimmy: OK\r\nSiti Hajar: OK\r\nNo Identity One: OK\r\nNo Identity Two: OK\r\n"
            "Without Class: OK\r\nWithout Dates: OK\r\nTotal records: 6\r\nFailed records: 0",
            6, 1 },
        { "2023", 2023, d2023, "M123456789_2023.txt", "P123456789_2023.txt",
            "Tan Ah Kow, Jimmy: OK\r\nSiti Hajar: OK\r\nNo Identity One: OK\r\nNo Identity Two: OK\r\n"
            "Without Class: Failed (Please enter Classification under Maintain Employee > More tab)\r\n"
            "Without Dates: Failed (Please enter Retirement Date or Contract Expiry Date under Maintain Employee > More tab)\r\n"
            "Total records: 6\r\nFailed records: 2",
            4, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const std::vector<TExportFile> files = Write(c.year, c.doc);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0].FileName, c.mName);
        EXPECT_EQ(files[0].Status, "");
        EXPECT_EQ(files[0].SuccessCount, 1);
        EXPECT_EQ(files[0].ErrorCount, 0);
        EXPECT_EQ(files[1].FileName, c.pName);
        // The 2016 case gives no status text, so its status goes unchecked while its counts and
        // bytes are still compared.
        if (c.status) {
            EXPECT_EQ(files[1].Status, c.status);
        }
        // The counts go by records and the status by people. Of seven records the 2022 writer
        // writes 6 and ErrorCount takes the merged one; the 2023 writer writes 4 and ErrorCount is
        // 3, the merged one and the two refused, while the status tells of 2.
        EXPECT_EQ(files[1].SuccessCount, c.written);
        EXPECT_EQ(files[1].ErrorCount, c.failed);
        ExpectGolden(QStringLiteral("CP8D_%1_M.txt").arg(c.writer), files[0].Data);
        ExpectGolden(QStringLiteral("CP8D_%1_P.txt").arg(c.writer), files[1].Data);
    }
}

TEST(CP8DFiles, TheWriterOfEachYear)
{
    struct TCase {
        int year;
        const std::type_info& writer;
    } cases[] = {
        { 2008, typeid(TExport_CP8D_2015) }, { 2015, typeid(TExport_CP8D_2015) }, { 2016, typeid(TExport_CP8D_2016) },
        { 2021, typeid(TExport_CP8D_2016) }, { 2022, typeid(TExport_CP8D_2022) }, { 2023, typeid(TExport_CP8D_2023) },
        { 2030, typeid(TExport_CP8D_2023) },
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TExport_CP8D> w = TExport_CP8D_Factory::New(c.year);
        // Compares the exact type of the object; a dynamic_cast would also accept a writer derived
        // from the expected one.
        EXPECT_TRUE(typeid(*w) == c.writer) << c.year;
    }
    // A document of another layout is a fault of the caller.
    TCP8D_2016 d2016;
    EXPECT_THROW(TExport_CP8D_Factory::New(2023)->SetCP8D(d2016), EAssertionFailed);
    TCP8D_2022 d2022;
    EXPECT_THROW(TExport_CP8D_Factory::New(2015)->SetCP8D(d2022), EAssertionFailed);
    EXPECT_THROW(TExport_CP8D_Factory::New(2015)->Execute(), EAssertionFailed);
}

TEST(CP8DFiles, EmployerNumberAndAnEmptyReturn)
{
    struct TCase {
        const char* taxNo;
        const char* mName;
    } cases[] = {
        { "E 00-1234 5678 9", "M123456789_2023.txt" },
        { "00 12345678901", "M1234567890_2023.txt" }, // eleven significant digits lose the last
        { "E", "M_2023.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxNo);
        TCP8D_2022 doc;
        doc.Header().Employer_TaxNo = c.taxNo;
        doc.Header().CompanyName = "Acme";
        doc.Header().Year = 2023;
        const std::vector<TExportFile> files = Write(2023, doc);
        EXPECT_EQ(files[0].FileName, c.mName);
        // The expected number is taken from the file name: "M123456789_2023.txt" without its first
        // letter and up to "_" gives 123456789. For "E" nothing is left and the record begins with
        // "|".
        EXPECT_EQ(files[0].Data, QByteArray(c.mName).mid(1).split('_')[0] + "|ACME|2023");
        // No records: the M file all the same, an empty P file of nothing
        // written and nothing failed.
        EXPECT_TRUE(files[1].Data.isEmpty());
        EXPECT_EQ(files[1].SuccessCount, 0);
        EXPECT_EQ(files[1].ErrorCount, 0);
        EXPECT_EQ(files[1].Status, "Total records: 0\r\nFailed records: 0");
    }
    // Without the employer's number no writer writes: the tax office would
    // credit the return to nobody.
    for (const int year : { 2015, 2020, 2022, 2023 }) {
        TCP8D_2022 blank22;
        TCP8D_2016 blank16;
        TCP8D_2015 blank15;
        const std::unique_ptr<TExport_CP8D> writer = TExport_CP8D_Factory::New(year);
        // Each year needs the document of its own layout, or SetCP8D would throw before Execute is
        // reached. The casts give the branches the common type that a conditional expression
        // requires.
        writer->SetCP8D(year < 2016 ? static_cast<const TCP8D&>(blank15) : year < 2022 ? static_cast<const TCP8D&>(blank16) : blank22);
        EXPECT_THROW(writer->Execute(), EUserError) << year;
    }
    // The 2015 writer prints the year in four digits.
    TCP8D_2015 old;
    old.Header().Employer_TaxNo = "E 5";
    old.Header().Year = 999;
    // The missing company name keeps its place as an empty field between the two separators.
    EXPECT_EQ(Write(2015, old)[0].Data, "5||0999");
}

// The fields of one 2016-layout line.
QList<QByteArray> Fields2016(const std::function<void(TCP8D_Detail_2016&)>& set)
{
    TCP8D_2016 doc;
    doc.Header().Year = 2020;
    doc.Header().Employer_TaxNo = "E 1";
    TCP8D_Detail_2016& d = doc.NewDetail();
    set(d);
    const QByteArray p = Write(2020, doc)[1].Data;
    EXPECT_TRUE(p.endsWith("\r\n"));
    // The line end is taken off first, or the last field, S, would carry it and "-50.00" would not
    // match.
    return p.chopped(2).split('|');
}

TEST(CP8DFiles, TheFormsOfTheAmounts)
{
    struct TCase {
        const char* what;
        std::function<void(TCP8D_Detail_2016&)> set;
        int field; // from 1, as the layout counts
        QByteArray expected;
    } cases[] = {
        { "G rounded up", [](TCP8D_Detail_2016& d) { d.C_G = 1.5_cur; }, 6, "2" },
        { "G of a whole number", [](TCP8D_Detail_2016& d) { d.C_G = 3_cur; }, 6, "3" },
        { "G of nothing is empty", [](TCP8D_Detail_2016& d) { d.C_G = 0_cur; }, 6, "" },
        { "G below nothing is cut", [](TCP8D_Detail_2016& d) { d.C_G = -1.5_cur; }, 6, "-1" },
        { "H turned and cut", [](TCP8D_Detail_2016& d) { d.C_H = -2000.99_cur; }, 7, "2000" },
        { "I cut", [](TCP8D_Detail_2016& d) { d.C_I = 345.67_cur; }, 8, "345" },
        { "I under a ringgit is empty", [](TCP8D_Detail_2016& d) { d.C_I = 0.99_cur; }, 8, "" },
        { "O turned, two decimals", [](TCP8D_Detail_2016& d) { d.C_O = -12.5_cur; }, 14, "12.50" },
        { "O of nothing is empty", [](TCP8D_Detail_2016& d) { d.C_O = 0_cur; }, 14, "" },
        { "O of a sen is written", [](TCP8D_Detail_2016& d) { d.C_O = -0.01_cur; }, 14, "0.01" },
        { "Q rounded half away from zero", [](TCP8D_Detail_2016& d) { d.C_Q = -1.005_cur; }, 16, "1.01" },
        { "S given back stays negative", [](TCP8D_Detail_2016& d) { d.C_S = 50_cur; }, 18, "-50.00" },
        { "E always", [](TCP8D_Detail_2016& d) { d.C_E = 0; }, 4, "0" },
        { "the constant", [](TCP8D_Detail_2016&) {}, 5, "2" },
        { "tax number: the last eleven digits", [](TCP8D_Detail_2016& d) { d.TaxNo = "SG-123456789012"; }, 2, "23456789012" },
        { "identity: new card digits", [](TCP8D_Detail_2016& d) { d.NewIC = "850101-14-5566"; }, 3, "850101145566" },
        { "identity: old card", [](TCP8D_Detail_2016& d) { d.OldIC = "a123"; }, 3, "A123" },
        { "identity: passport", [](TCP8D_Detail_2016& d) { d.Passport = "k 12-34"; }, 3, "K1234" },
        { "identity: blanks do not fall through", [](TCP8D_Detail_2016& d) { d.NewIC = "  "; d.Passport = "K1"; }, 3, "" },
        { "a name of 70 characters", [](TCP8D_Detail_2016& d) { d.Name = QString(70, u'a'); }, 1, QByteArray(60, 'A') },
        { "a | in a name is dropped", [](TCP8D_Detail_2016& d) { d.Name = "a|b"; }, 1, "AB" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QByteArray> fields = Fields2016(c.set);
        // Stops here if the count is wrong, since the next line reads by index.
        ASSERT_EQ(fields.size(), 18);
        EXPECT_EQ(fields[c.field - 1], c.expected);
    }
}

TEST(CP8DFiles, OnePersonsRecordsMergeFrom2022)
{
    TCP8D_2022 doc;
    Fill2022(doc, 2022);
    const QList<QByteArray> lines = Records(Write(2022, doc)[1].Data);
    // Six lines and the empty text after the last line end.
    ASSERT_EQ(lines.size(), 7);
    // The merged person stands where the first of the two records stood, at the head of the file.
    const QList<QByteArray> merged = lines[0].split('|');
    ASSERT_EQ(merged.size(), 20);
    // The later record's particulars, E, G and H; the sums of I to U.
    EXPECT_EQ(merged[0], "TAN AH KOW, JIMMY");
    EXPECT_EQ(merged[3], "1");
    EXPECT_EQ(merged[5], "1");
    EXPECT_EQ(merged[6], "2000");
    // The sum is cut, not its parts: 30000.60 and 10000.50 make 40001.10 and so 40001, where
    // cutting both first would give 40000.
    EXPECT_EQ(merged[7], "40001");
    EXPECT_EQ(merged[13], "12.50");
    EXPECT_EQ(merged[17], "2000.25");
    EXPECT_EQ(merged[18], "");
    EXPECT_EQ(merged[19], "150");
    // People without identity stay apart.
    EXPECT_TRUE(lines[2].startsWith("NO IDENTITY ONE|"));
    EXPECT_TRUE(lines[3].startsWith("NO IDENTITY TWO|"));
}

TEST(CP8DFiles, The2023LineCarriesClassificationAndEndOfService)
{
    TCP8D_2022 doc;
    Fill2022(doc, 2023);
    const QList<QByteArray> lines = Records(Write(2023, doc)[1].Data);
    // Six people less the two refused leave four lines, and the split adds an empty one after the
    // last line end.
    ASSERT_EQ(lines.size(), 5);
    struct TCase {
        int line;
        QByteArray classification;
        QByteArray endOfService;
    } cases[] = {
        { 0, "3", "2023-09-01" }, // resigned in the year (the later record)
        { 1, "2", "2023-06-30" }, // resigned in the year, although a contract end is set
        { 2, "1", "2025-03-31" }, // resigned the year before: the contract's end
        { 3, "1", "2050-05-01" }, // ... or, without one, retirement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QList<QByteArray> fields = lines[c.line].split('|');
        // Two fields more than in 2022. They come in after E, at indexes 4 and 5, and push the
        // constant "2" from index 4 to 6.
        ASSERT_EQ(fields.size(), 22);
        EXPECT_EQ(fields[4], c.classification);
        EXPECT_EQ(fields[5], c.endOfService);
        EXPECT_EQ(fields[6], "2");
    }
}

} // namespace
