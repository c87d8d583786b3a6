// The cessation datasets as the data forms read them: employees paid by
// real pay runs leave in March 2024 (and one in March 2014); the datasets of
// CP22A and CP22B fill the tax authority's documents by the field names the
// forms use, and the written lines carry the processors' figures. A field
// that one side lacks fails here.

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "Export.Text.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Tax.CP22A.LHDN.h"
#include "Tax.CP22B.LHDN.h"

namespace {

// Seeds a payroll database once, pays employees through real runs, then runs the cessation
// processors and compares their boxes with sums taken straight from the pay lines. For the two
// keys that write files, the datasets are copied into a document, exported, and the text is split
// back into fields to be held against the same boxes. The tests and helpers share this seed
// pointer: the suite setup fills it before the first test, and the helpers dereference it without
// a check. The tests only read the seeded rows, so they do not depend on each other's order.
TPayrollSeed* CessationSeed = nullptr;

IDataProcessorPtr CessationRun(const char* key, int year, int month)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    // An unknown key yields a null pointer here, so the exception names the key instead of letting
    // the next line dereference null.
    if (!dp)
        throw EDataProcessorError(QStringLiteral("%1 is not served").arg(QString::fromLatin1(key)));
    dp->GetParams().Set("Year", TValueInteger::New(year));
    dp->GetParams().Set("Month", TValueInteger::New(month));
    dp->Execute(TDataProcessorBroker::New(CessationSeed->Db));
    return dp;
}

QString CessationText(TDataItems& items, const char* item, const char* field)
{
    // Reads the row the dataset stands on and does not move it. An empty dataset gives an empty
    // string, so an absent profile or country row shows up later as an empty field in the file.
    const IMemDataSetPtr ds = items.Get(QString::fromLatin1(item));
    return ds->Eof() ? QString() : ds->FieldByName(QString::fromLatin1(field))->AsString();
}

// The sum of the pay lines of an employee's runs of months 1 to the month.
Currency CessationPaid(const char* employee, int year, int month, const char* types, int bits)
{
    // The type list is spliced into the text because one placeholder cannot stand for a whole IN
    // list, so callers pass quoted literals. The bits are bound twice: 0 switches the filter off,
    // otherwise a line counts when it shares at least one bit. With 4 | 64 | 8 = 76, a line whose
    // ContribAttr is 8 counts and one with 2 does not. COALESCE turns "no lines" into 0 rather
    // than null.
    return CessationSeed
        ->Value(QStringLiteral("SELECT COALESCE(SUM(B.Amount), 0) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE B.Employee = ? "
                               "AND A.PayYear = ? AND A.PayMonth <= ? AND B.PIType IN (%1) AND (? = 0 OR BIN_AND(B.ContribAttr, ?) <> 0)")
                    .arg(QString::fromLatin1(types)),
            { QString::fromLatin1(employee), year, month, bits, bits })
        .AsCurrency();
}

// A deduction as the file writes it: without its sign, nothing for 0.
Currency CessationAmount(const QByteArray& field)
{
    return field.isEmpty() ? Currency() : Currency::Parse(QString::fromLatin1(field));
}

// The header and one detail per "Main" row, as the data form fills them.
template <class TDoc>
void FillCessation(TDoc& doc, TDataItems& items)
{
    auto& h = doc.Header();
    h.CompanyName = CessationText(items, "Profile", "CompanyName");
    h.TaxNo = CessationText(items, "Profile", "Tax_EmployerNo");
    h.Email = CessationText(items, "Profile", "EMail");
    h.Address1 = CessationText(items, "Profile", "Address1");
    h.Postcode = CessationText(items, "Profile", "PostCode");
    h.CountryCode = CessationText(items, "CompanyCountry", "A3");
    // Year and month are read back from the processor's own "Parameter" dataset, so the header
    // proves that the values set before Execute reached the datasets.
    h.Year = items.Get("Parameter")->FieldByName("Year")->AsInteger();
    h.Month = items.Get("Parameter")->FieldByName("Month")->AsInteger();
    const IMemDataSetPtr main = items.Get("Main");
    // "Employee" and "Nationality" are never positioned here. The loop moves "Main" alone and
    // relies on both following its current row; if they did not, every detail would carry the same
    // person.
    const IMemDataSetPtr employee = items.Get("Employee");
    const IMemDataSetPtr nationality = items.Get("Nationality");
    for (main->First(); !main->Eof(); main->Next()) {
        auto& d = doc.NewDetail();
        // Pairs a dataset field with the address of the member it fills. The list type is spelled
        // out because nested braces alone give the compiler nothing to deduce the pair from.
        for (const auto& [field, target] : std::initializer_list<std::pair<const char*, QString*>> { { "Name", &d.Name },
                 { "Address1", &d.Address1 }, { "Email", &d.Email }, { "MaritalStatus", &d.MaritalStatus }, { "Mobile", &d.Mobile },
                 { "NewIC", &d.NewIC }, { "Passport", &d.Passport }, { "PostCode", &d.Postcode }, { "TaxNo", &d.TaxNo },
                 { "SpouseName", &d.SpouseName }, { "SpouseICNo", &d.SpouseICNo }, { "SpouseTaxNo", &d.SpouseTaxNo } })
            *target = employee->FieldByName(QString::fromLatin1(field))->AsString();
        d.DOB = employee->FieldByName("DOB")->AsDateTime();
        d.JoinDate = employee->FieldByName("JoinDate")->AsDateTime();
        d.ResignDate = employee->FieldByName("ResignDate")->AsDateTime();
        // The nationality may have no row for an employee, in which case the code stays empty
        // instead of reading past the end.
        d.CountryCode = nationality->Eof() ? QString() : nationality->FieldByName("A3")->AsString();
        d.ChildCount = main->FieldByName("9_A")->AsInteger();
        d.ChildTotal = main->FieldByName("9_B")->AsCurrency();
        for (const auto& [field, target] : std::initializer_list<std::pair<const char*, Currency*>> { { "B_1", &d.B1 }, { "B_2", &d.B2 },
                 { "B_3", &d.B3 }, { "B_5", &d.B5 }, { "B_6", &d.B6 }, { "B_8", &d.B8 }, { "B_9", &d.B9 }, { "B_10", &d.B10 }, { "D_2", &d.D2 },
                 { "D_3", &d.D3 }, { "D_4", &d.D4 } })
            *target = main->FieldByName(QString::fromLatin1(field))->AsCurrency();
        // One of the two document types may lack these members. The test depends on the template
        // parameter, so the branch is dropped at compile time for a detail without B11, and the
        // same function serves both.
        if constexpr (requires { d.B11; }) {
            d.B11 = main->FieldByName("B_11")->AsCurrency();
            d.B13 = main->FieldByName("B_13")->AsCurrency();
        }
    }
    // Back to the first row, because the caller walks "Main" again alongside the written lines.
    main->First();
}

} // namespace

// Builds the database once for the suite, since the pay runs are shared by both tests. A test that
// changed rows would change what the other one sees.
class CessationContract : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CessationSeed = new TPayrollSeed();
        TPayrollSeed& s = *CessationSeed;
        // The employer number carries a prefix on purpose: "E 0012345678" is expected as
        // "0012345678" in the file name and in the first field.
        s.Db->Execute("UPDATE SY_PROFILE SET CompanyName = 'Syarikat Maju Sdn Bhd', TAX_EmployerNo = 'E 0012345678', Email = 'hr@maju.my', "
                      "Address1 = 'Jalan Maju 1', PostCode = '47301', Country = 'MY'");
        // Code, name, wages, resigned, ResignAttr, nationality.
        const std::tuple<const char*, const char*, int, TDateTime, int, const char*> people[] = {
            { "A01", "Ali bin Abu", 9000, TDateTime::EncodeDate(2024, 3, 31), 0, "MY" },
            { "B02", "Bea Tan", 4000, TDateTime::EncodeDate(2024, 3, 15), 0, "CN" },
            { "C03", "Chen Wei", 5000, TDateTime::EncodeDate(2024, 3, 20), 1, "CN" },
            { "D04", "Dev Raj", 3000, TDateTime(), 0, "MY" },
            { "E05", "Eng Lim", 6000, TDateTime::EncodeDate(2014, 3, 31), 0, "MY" },
        };
        // The people cover the selection for March 2024: A01 and B02 are expected, C03 leaves in
        // the same month but has ResignAttr 1, D04 has no resign date, and E05 left ten years
        // earlier. Wages differ per person, which keeps the derived numbers distinct: 9000 gives
        // "850101-14-9000" and "SG 63000".
        for (const auto& [code, name, wages, resigned, attr, nation] : people) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(wages);
            e.ResignDate = resigned;
            e.MaritalStatus = QStringLiteral("M");
            // The row must exist before the UPDATE below, which sets the columns that the employee
            // record is not given here.
            s.Employee(e);
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, ResignAttr = ?, Nationality = ?, NewIC = ?, TaxNo = ?, Email = ?, SpouseName = 'Spouse' "
                          "WHERE Code = ?",
                { QString::fromLatin1(name), attr, QString::fromLatin1(nation), QStringLiteral("850101-14-%1").arg(wages),
                    QStringLiteral("SG %1").arg(wages * 7), QStringLiteral("%1@mail.my").arg(e.Code), e.Code });
        }
        s.Db->Execute("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, 'A01', 'Child', ?, 1, 'TC.1000')",
            { s.Db->NextValue("HR_EMP_CHILD"), TDateTime::EncodeDate(2015, 1, 1) });
        // Three monthly runs make the expected boxes year-to-date sums rather than the last
        // month's pay. C03 and D04 are paid as well, so their absence from the result comes from
        // the selection and not from missing pay.
        for (int month = 1; month <= 3; ++month) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.Employees = QStringList { "A01", "B02", "C03", "D04" };
            DirectRunPay(s.Db, r);
        }
        // December 2013 supplies the past-year figure, while January and March 2014 supply the
        // current one. The first element is written as a pair so that the others take its type.
        for (const auto& [year, month] : { std::pair { 2013, 12 }, { 2014, 1 }, { 2014, 3 } }) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            r.Employees = QStringList { "E05" };
            DirectRunPay(s.Db, r);
        }
    }
    static void TearDownTestSuite()
    {
        delete CessationSeed;
        // Cleared so that no dangling pointer outlives the suite.
        CessationSeed = nullptr;
    }
};

// Both forms of 2015 on: the employees who left in March and stay in the
// country, their boxes as the pay runs paid them, and the written lines.
TEST_F(CessationContract, TheCessationDatasetsFillTheTaxAuthorityFiles)
{
    for (const char* key : { "Tax.CP22A.2015.DP", "Tax.CP22B.DP" }) {
        const bool a = QByteArray(key) == "Tax.CP22A.2015.DP";
        const IDataProcessorPtr dp = CessationRun(key, 2024, 3);
        TDataItems& items = dp->GetDataItems();
        QByteArray data;
        int written = 0;
        if (a) {
            CP22A::TCP22A doc;
            FillCessation(doc, items);
            const TExportFile file = CP22A::TExport_LHDN(doc).Execute();
            EXPECT_EQ(file.FileName, "0012345678_032024.txt");
            data = file.Data;
            written = file.SuccessCount;
        } else {
            CP22B::TCP22B doc;
            FillCessation(doc, items);
            const TExportFile file = CP22B::TExport_LHDN(doc).Execute();
            data = file.Data;
            written = file.SuccessCount;
        }
        const IMemDataSetPtr main = items.Get("Main");
        // Fatal, because the loop below reads two rows of "Main".
        ASSERT_EQ(main->RecordCount(), 2) << key;
        EXPECT_EQ(written, 2) << key;
        const QList<QByteArray> lines = data.split('\n');
        int line = 0;
        // "Main" by name: Ali, then Bea.
        for (const char* code : { "A01", "B02" }) {
            // Fixes the row order before the amounts are read: the lines of the file are matched
            // to "Main" by position, so a different order would compare one person's line with
            // another's boxes.
            ASSERT_EQ(main->FieldByName("Employee")->AsString(), QString::fromLatin1(code)) << key;
            const Currency b1 = main->FieldByName("B_1")->AsCurrency();
            const Currency d2 = main->FieldByName("D_2")->AsCurrency();
            const Currency d4 = main->FieldByName("D_4")->AsCurrency();
            EXPECT_EQ(b1, CessationPaid(code, 2024, 3, "'WA', 'OT', 'UL'", 4 | 64 | 8)) << key << code;
            // Without this, two zeros would satisfy the comparison above.
            EXPECT_GT(b1, Currency()) << key << code;
            EXPECT_EQ(d2, CessationPaid(code, 2024, 3, "'PC', 'PA'", 0)) << key << code;
            EXPECT_EQ(d4, CessationPaid(code, 2024, 3, "'EW', 'EA'", 0)) << key << code;
            // Deductions are negative in the dataset, while the file is compared with their
            // absolute value further down.
            EXPECT_LT(d4, Currency()) << key << code;

            // value() gives an empty array past the last line, so a missing line fails the size
            // check below instead of indexing out of range. Trimming removes a trailing carriage
            // return, and split keeps empty fields, so the positions hold.
            const QList<QByteArray> f = lines.value(line++).trimmed().split('|');
            // The two layouts have different lengths, which is why later positions depend on the
            // form. Indexes start at 0, so 120 and 111 are the last fields. The check is fatal
            // because those positions are then read directly.
            ASSERT_EQ(f.size(), a ? 121 : 112) << key;
            EXPECT_EQ(f[0], "0012345678");
            EXPECT_EQ(f[5], items.Get("Employee")->FieldByName("Name")->AsString().toUpper().toLatin1()) << key;
            EXPECT_EQ(f[35], "MYS") << key;
            EXPECT_EQ(f[47], QByteArray(code) == "A01" ? "MYS" : "CHN") << key;
            EXPECT_EQ(f[70].toLongLong(), ExportText::WholeRinggit(b1)) << key << code;
            // This box is compared to the cent, with an empty field read as 0, whereas the first
            // and last amounts are compared in whole ringgit.
            EXPECT_EQ(CessationAmount(f[a ? 117 : 109]), d2.Abs()) << key << code;
            EXPECT_EQ(f[a ? 120 : 111].toLongLong(), ExportText::WholeRinggit(d4.Abs())) << key << code;
            // Ali's child counts: one child, 2,000.00 of relief.
            EXPECT_EQ(f[14] + "/" + f[15], QByteArray(code) == "A01" ? "1/2000" : "/") << key << code;
            // Moved last, since the name check above reads "Employee" for the row "Main" stands
            // on.
            main->Next();
        }
    }
}

// The layout before 2015 writes no file: its data form shows these columns
// of "Main" and the name of "Employee".
TEST_F(CessationContract, TheLayoutBefore2015HasTheColumnsOfItsForm)
{
    const IDataProcessorPtr dp = CessationRun("Tax.CP22A.DP", 2014, 3);
    TDataItems& items = dp->GetDataItems();
    const IMemDataSetPtr main = items.Get("Main");
    // E05 alone left in March 2014, and the reads below use that single row without moving.
    ASSERT_EQ(main->RecordCount(), 1);
    for (const char* column : { "Employee", "B1", "B2", "B3", "B5", "B6", "B8", "B9", "B10", "B11", "C3", "C4", "A14" })
        EXPECT_TRUE(main->FieldNames().contains(QString::fromLatin1(column))) << column;
    EXPECT_EQ(items.Get("Employee")->FieldByName("Name")->AsString(), "Eng Lim");
    EXPECT_EQ(main->FieldByName("B1")->AsCurrency(), CessationPaid("E05", 2014, 3, "'WA', 'OT', 'UL'", 4 | 64 | 8));
    // The pay lines of 2013 up to month 12 come to the December run alone, while the check above
    // adds January and March 2014.
    EXPECT_EQ(main->FieldByName("B1_PastYear")->AsCurrency(), CessationPaid("E05", 2013, 12, "'WA', 'OT', 'UL'", 4 | 64 | 8));
    EXPECT_EQ(main->FieldByName("C3")->AsCurrency(), CessationPaid("E05", 2014, 3, "'PC', 'PA'", 0));
    EXPECT_EQ(main->FieldByName("C4")->AsCurrency(), CessationPaid("E05", 2014, 3, "'EW', 'EA'", 0));
    EXPECT_LT(main->FieldByName("C4")->AsCurrency(), Currency());
}
