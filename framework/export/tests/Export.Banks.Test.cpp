// What the files of several banks share: Maybank's hash terms and AmBank's
// multi-payment workbook.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Export.Clock.h"
#include "Export.XlsxReader.h"
#include "Hash.MBBEMY.h"
#include "SpreadSheet.ARBKMY.h"

namespace {

TEST(MaybankHash, DeterministicTermsThatATrailerCanHold)
{
    // Any argument, extremes included: the same term every time, never
    // negative, never failing.
    const QString texts[] = { QString(), "12345678", "A12345678", QString::fromUtf8("陈大文"), QString(500, u'9') };
    const Currency amounts[] = { 0_cur, 273_cur, 0.0001_cur, -5_cur, Currency::Max(), Currency::Min() };
    // The outer values exercise the reduction of the record number: the largest int32_t equals the
    // modulus and becomes 0, while -1 and the smallest int32_t both become 2147483646. No distinct
    // terms are expected across these indexes, only valid ones.
    const int32_t indexes[] = { 1, 2, 10000, 0, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() };
    for (int32_t n : indexes) {
        for (const QString& t : texts) {
            const int32_t term = THash_MBBEMY::HashString(t, n);
            EXPECT_EQ(term, THash_MBBEMY::HashString(QString(t), n));
            EXPECT_GE(term, 0);
            // Strictly below the largest int32_t, because that number is the modulus itself; the
            // highest term is 2147483646.
            EXPECT_LT(term, std::numeric_limits<int32_t>::max());
        }
        for (Currency a : amounts) {
            const int32_t term = THash_MBBEMY::HashAmount(a, n);
            EXPECT_EQ(term, THash_MBBEMY::HashAmount(a, n));
            EXPECT_GE(term, 0);
            EXPECT_LT(term, std::numeric_limits<int32_t>::max());
        }
    }
}

TEST(MaybankHash, TermsTellRecordsAndValuesApart)
{
    // A member number typed with two digits swapped, another amount, or the
    // same value in another record gives another term, so the bank's check
    // catches a changed or reordered file.
    std::set<int32_t> byText;
    // Six texts under one record number: swapped digits at the end and at the start, one digit
    // fewer, one more, and no text. A set drops duplicates, so a size of 6 means that no two terms
    // collide.
    for (const char* t : { "12345678", "12345687", "21345678", "1234567", "123456789", "" })
        byText.insert(THash_MBBEMY::HashString(t, 1));
    EXPECT_EQ(byText.size(), 6u);
    std::set<int32_t> byAmount;
    for (Currency a : { 273_cur, 273.01_cur, 272_cur, 2730_cur, 0_cur })
        byAmount.insert(THash_MBBEMY::HashAmount(a, 1));
    EXPECT_EQ(byAmount.size(), 5u);
    std::set<int32_t> byRecord;
    // The text stays the same throughout, so the record number alone has to keep the 10,000 terms
    // apart.
    for (int n = 1; n <= 10000; ++n)
        byRecord.insert(THash_MBBEMY::HashString(QString(), n));
    EXPECT_EQ(byRecord.size(), 10000u);
    // Swapping two records must change the total, which rests on the product of value and record
    // number in the term. "1" and "2" hash to 49 and 50, giving 17406 + 25407 = 42813 in order and
    // 17438 + 25374 = 42812 swapped; without the product both sums would be equal. The cast makes
    // the addition 64-bit, since two terms can exceed an int32_t.
    EXPECT_NE(int64_t(THash_MBBEMY::HashString("1", 1)) + THash_MBBEMY::HashString("2", 2),
        int64_t(THash_MBBEMY::HashString("2", 1)) + THash_MBBEMY::HashString("1", 2));
}

TEST(AmAccessBizTemplate, EightSheetsInTheBanksOrderWithTheirTitles)
{
    // SaveToBytes takes the creation time from the writers' clock, so it is pinned for the test;
    // no expectation below depends on the date.
    TExportClockOverride clock(TDateTime::EncodeDate(2024, 4, 20));
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    // The template is checked through its saved bytes, so the test covers the xlsx output as well
    // as the model.
    const TXlsxReader x(book->SaveToBytes());
    EXPECT_EQ(x.SheetNames(), QStringList({ "GUIDE", "SALARY", "EPF(KWSP)", "EPF(KWSP)-Others", "SOCSO(PERKESO)",
                                  "EIS(SIP)", "IRB(LHDN)", "ZAKAT" }));
    // New leaves the last sheet it adds active. Comparing with the enum also ties TSheet to the
    // real sheet order.
    EXPECT_EQ(x.ActiveSheet(), int(TSpreadSheet_AmAccessBiz::Zakat));
    EXPECT_TRUE(x.Cells(TSpreadSheet_AmAccessBiz::Guide).empty());

    struct TSheetText {
        int Sheet;
        QString Title;
        QStringList Headings;
    };
    // The texts are spelled out again, not taken from New, so a change of spelling or blanks there
    // fails until it is made here too. ZAKAT is checked separately below because its frame
    // differs.
    const TSheetText sheets[] = {
        { TSpreadSheet_AmAccessBiz::Salary, "SALARY",
            { "Transfer Mode", "Recipient Bank Code", "Recipient Account Number", "Recipient Name", "Transfer Amount (MYR)",
                "Recipient Reference", "Other Payment Details", "Recipient Resident Status", "Administrative / Purpose Code",
                "Relationship", "FEA Approval ID" } },
        { TSpreadSheet_AmAccessBiz::EPF, "Employees Provident Fund (Kumpulan Wang Simpanan Pekerja) - Form A",
            { "Employee EPF Number", "Employee NRIC Number", "Employee Name", "Employer Contribution (MYR)",
                "Employee Contibution (MYR)", "Employee Salary Amount (MYR)", "Employee Internal Staff ID" } },
        { TSpreadSheet_AmAccessBiz::EPFOthers,
            "Employees Provident Fund (Kumpulan Wang Simpanan Pekerja) -  Form F, Dividend Loss, Late Payment Charge, Other "
            "Charges, Self Employed",
            { "Employer/Member Name", "Payment/Contribution Amount (MYR)", "Member NRIC Number", "EPF Member ID",
                "Reference Number" } },
        { TSpreadSheet_AmAccessBiz::SOCSO, "SOCSO (PERKESO)",
            { "Employee NRIC Number /Passport Number", "Employee SOCSO Number", "Employee Name", "Contribution (MYR)" } },
        { TSpreadSheet_AmAccessBiz::EIS, "Employment Insurance System (EIS)",
            { "Employee NRIC Number/ Passport Number", "Employee SOCSO Number", "Employee Name", "Contribution (MYR)" } },
        { TSpreadSheet_AmAccessBiz::IRB, "IRB (Lembaga Hasil Dalam Negeri)",
            { "Employee Tax Number", "Wife Code", "Employee Name", "Employee NRIC Number", "Passport Number", "Country Code",
                "PCB Amount (MYR)", "CP38 AMount (MYR)", "Employee ID" } },
    };
    for (const TSheetText& sheet : sheets) {
        SCOPED_TRACE(x.SheetNames()[sheet.Sheet].toStdString());
        std::map<QString, QString> expected = { { "A1", "." }, { "A2", sheet.Title }, { "A3", "." } };
        // One letter is enough for up to 26 columns; the widest sheet here has 11, so column index
        // 10 gives "K4".
        for (int col = 0; col < sheet.Headings.size(); ++col)
            expected[QString(QChar(u'A' + col)) + "4"] = sheet.Headings[col];
        std::map<QString, QString> actual;
        for (const auto& [ref, cell] : x.Cells(sheet.Sheet)) {
            actual[ref] = cell.Value;
            EXPECT_EQ(cell.Type, "s") << ref.toStdString() << " holds no number and no formula";
        }
        // Comparing whole maps catches a surplus cell as well as a missing or changed one, so the
        // rows below the titles are shown to be empty.
        EXPECT_EQ(actual, expected);
    }
    std::map<QString, QString> zakat;
    for (const auto& [ref, cell] : x.Cells(TSpreadSheet_AmAccessBiz::Zakat))
        zakat[ref] = cell.Value;
    // The column titles stand in row 7, and B4 and B5 are absent because the template leaves the
    // employer's values to the writer.
    EXPECT_EQ(zakat, (std::map<QString, QString>{ { "A1", "." }, { "A2", "ZAKAT" }, { "A3", "." },
                         { "A4", "ZAKAT Employer Reference Number" }, { "A5", "Employer Name" }, { "A6", "." },
                         { "A7", "Employee NRIC Number" }, { "B7", "Employee Name" }, { "C7", "Contribution (MYR)" } }));
}

} // namespace
