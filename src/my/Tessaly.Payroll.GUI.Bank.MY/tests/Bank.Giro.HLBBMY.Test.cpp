/*
 * Checks the three HLBBMY workbook writers by reading their first sheet back. FillHongLeong
 * appends credits to a document, RunOne runs one writer, and HongLeongCell turns cells into text
 * to compare. The three layouts differ in bank codes, identity columns and the row where credits
 * start, so several tests pass one document through more than one writer.
 */
#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// The defaults give a valid credit to another bank with a new IC; to test the other identities a
// case must empty NewIC itself.
struct THongLeongCredit {
    QString Name = "Emp";
    QString Bank = "MBBEMY";
    QString AccNo = "1122-3344-5566";
    QString NewIC = "850101-14-5566";
    QString OldIC{};
    QString Passport{};
};

void FillHongLeong(TGiroFormat& doc, std::initializer_list<THongLeongCredit> credits)
{
    doc.Header().RecipientRef = "Salary Jan";
    doc.Header().OtherPaymentDetails = "Gaji Jan";
    for (const THongLeongCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.Name;
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        // The amount has parts below one sen so that the tests can see whether a writer rounds it.
        d.Amount = 1234.5678_cur;
        d.NewIC = c.NewIC;
        d.OldIC = c.OldIC;
        d.Passport = c.Passport;
    }
}

// A missing cell reads like a default one; use has_value() to tell that a cell is absent.
QString HongLeongCell(const TXlsxReader& x, const char* ref)
{
    return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value;
}

TEST(HongLeong, ConnectFirstByPaymentMode)
{
    struct TCase {
        QString mode;
        QStringList status;
        // Transfer type, bank code and account of the first two credits. A credit within the bank
        // is FT in either mode. In DuitNow mode the account for another bank gets a D in front,
        // and 1122-3344-5566 becomes D112233445566.
        QString row2, row3;
    } cases[] = {
        {"DUITNW",
            {"[Own]: OK", "[Other]: OK", "[Rakyat]: Failed (DuitNow bank code not found)",
                "[Agro]: Failed (DuitNow bank code not found)"},
            "FT|HLBB|112233445566", "DUITNW|MBBB|D112233445566"},
        {"IBG", {"[Own]: OK", "[Other]: OK", "[Rakyat]: OK", "[Agro]: OK"}, "FT|HLBB|112233445566", "IBG|MBBB|112233445566"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        TGiroFormat doc;
        FillHongLeong(doc, {{.Name = "Own", .Bank = "HLBBMY"}, {.Name = "Other"}, {.Name = "Rakyat", .Bank = "BKRMMY"},
                      {.Name = "Agro", .Bank = "AGOBMY"}});
        doc.Header().PaymentMethod = c.mode;
        const TExportFile f = RunOne(Writer("HLBBMY_2"), doc);
        // The last two banks have an IBG code but no DuitNow code, so the mode alone decides
        // whether their credits pass.
        EXPECT_EQ(StatusLines(f), c.status);
        const TXlsxReader x(f.Data);
        EXPECT_EQ(HongLeongCell(x, "A2") + "|" + HongLeongCell(x, "B2") + "|" + HongLeongCell(x, "C2"), c.row2);
        EXPECT_EQ(HongLeongCell(x, "A3") + "|" + HongLeongCell(x, "B3") + "|" + HongLeongCell(x, "C3"), c.row3);
        // The cell keeps all four decimals; the format merely displays the amount as 1234.57.
        EXPECT_EQ(HongLeongCell(x, "F2"), "1234.5678");
        EXPECT_EQ(x.Cell(0, "F2")->NumberFormat, "0.00");
    }
}

TEST(HongLeong, IdentityColumnsOfTheConnectSheets)
{
    struct TCase {
        THongLeongCredit credit;
        // HLBBMY_1 writes a label and a number, HLBBMY_2 puts a Y or N flag before them. The first
        // filled identity wins in the order new IC, old IC, passport, each stripped of hyphens and
        // spaces.
        QString biz, first;
    } cases[] = {
        {{}, "New IC No.|850101145566", "Y|NEWIC|850101145566"},
        {{.NewIC = "", .OldIC = "a-123 45"}, "Old IC No.|A12345", "Y|OLDIC|A12345"},
        {{.NewIC = "", .Passport = "p-99"}, "Others|P99", "Y|OTHERS|P99"},
        // A field of blanks counts as filled and gives an empty number.
        {{.NewIC = "  ", .OldIC = "a-123 45"}, "New IC No.|", "Y|NEWIC|"},
        {{.NewIC = ""}, "|", "N||"},
    };
    for (const TCase& c : cases) {
        TGiroFormat doc;
        FillHongLeong(doc, {c.credit});
        doc.Header().PaymentMethod = "IBG";
        const TXlsxReader biz(RunOne(Writer("HLBBMY_1"), doc).Data);
        EXPECT_EQ(HongLeongCell(biz, "H2") + "|" + HongLeongCell(biz, "I2"), c.biz);
        const TXlsxReader first(RunOne(Writer("HLBBMY_2"), doc).Data);
        EXPECT_EQ(HongLeongCell(first, "I2") + "|" + HongLeongCell(first, "J2") + "|" + HongLeongCell(first, "K2"), c.first);
    }
}

TEST(HongLeong, ConnectBIZAccountsOfTransfersAndGiro)
{
    // A fund transfer holds an account of 11 digits, interbank GIRO one of
    // 17: a longer account fails the credit rather than pay a cut number.
    TGiroFormat doc;
    FillHongLeong(doc, {{.Name = "Own 11", .Bank = "HLIBMY", .AccNo = "123-4567-8901"}, {.Name = "Own 14", .Bank = "HLBBMY", .AccNo = "12345678901234"},
                  {.Name = "Giro 17", .AccNo = "12345678901234567"}, {.Name = "Giro 20", .AccNo = "12345678901234567890"}});
    const TExportFile f = RunOne(Writer("HLBBMY_1"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({"[Own 11]: OK",
                                  "[Own 14]: Failed (Account number 12345678901234 does not fit in 11 characters)",
                                  "[Giro 17]: OK",
                                  "[Giro 20]: Failed (Account number 12345678901234567890 does not fit in 17 characters)"}));
    const TXlsxReader x(f.Data);
    EXPECT_EQ(HongLeongCell(x, "A2") + "|" + HongLeongCell(x, "C2"), "FT|12345678901");
    // The refused 14-digit transfer takes no row, so the GIRO credit that follows it moves up to
    // row 3.
    EXPECT_EQ(HongLeongCell(x, "A3") + "|" + HongLeongCell(x, "C3"), "IBG|12345678901234567");
    // As text the 17 digits stay exact; a spreadsheet number holds about 15.
    EXPECT_EQ(x.Cell(0, "C3")->NumberFormat, "@");
}

TEST(HongLeong, ePaymentContactNumbersAndReference)
{
    struct TCase {
        QString bank, phone1, phone2, mobile;
        // The first of Phone1, Phone2 and Mobile that is not blank is used, with punctuation
        // removed. The +6 in front of a mobile number goes too: +60 12-345 6789 becomes
        // 0123456789. A transfer within the bank carries no contact, even with phones filled in.
        QString contact;
    } cases[] = {
        {"MBBEMY", "03-1234 5678", "019-111", "+60 12-345 6789", "0312345678"},
        {"MBBEMY", " ", "019-111 2222", "+60 12-345 6789", "0191112222"},
        {"MBBEMY", "", "", "+60 12-345 6789", "0123456789"},
        {"MBBEMY", "", "", "", ""},
        {"HLIBMY", "03-1234 5678", "", "+60 12-345 6789", ""},
    };
    for (const TCase& c : cases) {
        TGiroFormat doc;
        FillHongLeong(doc, {{.Bank = c.bank}});
        doc.Details(0).Phone1 = c.phone1;
        doc.Details(0).Phone2 = c.phone2;
        doc.Details(0).Mobile = c.mobile;
        const TXlsxReader x(RunOne(Writer("HLBBMY_0"), doc).Data);
        // Credits of this layout start in row 3, not in row 2 as in the other two.
        EXPECT_EQ(HongLeongCell(x, "H3"), c.contact);
    }
    TGiroFormat doc;
    FillHongLeong(doc, {{.Bank = "RJHIMY"}});
    doc.Header().RecipientRef.clear();
    const TXlsxReader ePayment(RunOne(Writer("HLBBMY_0"), doc).Data);
    // With no recipient reference the cell is left out altogether, not written as empty text.
    EXPECT_FALSE(ePayment.Cell(0, "B1").has_value());
    EXPECT_EQ(HongLeongCell(ePayment, "A3"), "ALRB");
    // One bank has different codes in the two layouts, ALRB and ARB, so their tables cannot be
    // shared.
    EXPECT_EQ(HongLeongCell(TXlsxReader(RunOne(Writer("HLBBMY_1"), doc).Data), "B2"), "ARB");
}

} // namespace
