/*
 * Pins down the six ARBKMY writers: delimited text, fixed-width text and workbooks. Each test
 * fills a document through FillAmBank, changes the few fields it is about, runs a writer through
 * RunOne and checks status lines, record fields or cells. Which product a credit gets depends on
 * its bank, its amount and the header's payment settings, and the product in turn decides the bank
 * table and the field widths. Tests of output that carries the current time put a
 * TExportClockOverride in place before the writer runs.
 */
#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>

#include "Export.Clock.h"
#include "Export.Text.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// The bulk payment file is named after this moment, as 20240203140509.txt, so the clock must be
// overridden before the run for the name to be predictable.
const TDateTime kAmBankToday = TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9);

// The defaults describe a valid credit of a resident to another bank, so a test spells out just
// the fields that matter to it.
struct TAmBankCredit {
    QString Name = "Emp";
    QString Bank = "CIBBMY";
    QString AccNo = "8001234567";
    Currency Amount = 100_cur;
    QString Nationality = "MY";
};

// Appends to the document and sets the header. Value date and processing date differ on purpose of
// comparison: 20240205 in a record can come from the first alone, 20240131 from the second.
void FillAmBank(TGiroFormat& doc, std::initializer_list<TAmBankCredit> credits)
{
    TGiroFormat_Header& h = doc.Header();
    h.AccNo = "8881-0001-2345";
    h.ValueDate = TDateTime::EncodeDate(2024, 2, 5);
    h.ProcDate = TDateTime::EncodeDate(2024, 1, 31);
    h.CustomerRefNo = "TESSALY";
    for (const TAmBankCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.Name;
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        d.Amount = c.Amount;
        d.Nationality = c.Nationality;
        d.NewIC = "850101-14-5566";
    }
}

// Splits at every tilde, so empty fields keep their place and the indexes used below count from 0.
QList<QByteArray> Fields(const QByteArray& record)
{
    return record.split('~');
}

TEST(AmBank, BulkPaymentRoutesAmountsAboveOneMillionByRentas)
{
    TExportClockOverride clock(kAmBankToday);
    const QString longName = QString(30, u'N');
    const QString account20 = QString(20, u'3');
    TGiroFormat doc;
    // The amounts sit on both sides of the limit: exactly 1000000 still goes by GIRO, 1000000.01
    // goes by RENTAS. A credit within the bank is a fund transfer even above the limit.
    FillAmBank(doc, {
                  {.Name = longName, .Amount = 1000000_cur},                            // interbank GIRO
                  {.Name = longName, .AccNo = account20, .Amount = 1000000.01_cur},     // RENTAS
                  {.Name = "ABN", .Bank = "ABNAMY", .Amount = 1000000.01_cur},          // only RENTAS knows ABNAMY
                  {.Name = "ABN small", .Bank = "ABNAMY", .Amount = 999_cur},
                  {.Name = longName, .Bank = "AISLMY", .AccNo = "1234567890123", .Amount = 1000000.01_cur},
                  {.Name = "Unknown", .Bank = "XXXXMY", .Amount = 1000000.01_cur},
                  {.Name = "Unknown negative", .Bank = "XXXXMY", .Amount = -1_cur},
                  {.Name = "GIRO account", .AccNo = account20, .Amount = 1000000_cur},
              });
    const TExportFile f = RunOne(Writer("ARBKMY_3"), doc);
    EXPECT_EQ(f.FileName, "20240203140509.txt");
    // The message names the table that the amount selected. The negative credit to an unknown bank
    // reports the missing IBG code and not its amount, because the bank is looked up first. The
    // 20-digit account fails by GIRO, which takes 17, while RENTAS accepts it.
    EXPECT_EQ(StatusLines(f), QStringList({
                                  "[" + longName + "]: OK",
                                  "[" + longName + "]: OK",
                                  "[ABN]: OK",
                                  "[ABN small]: Failed (IBG bank code not found)",
                                  "[" + longName + "]: OK",
                                  "[Unknown]: Failed (Rentas bank code not found)",
                                  "[Unknown negative]: Failed (IBG bank code not found)",
                                  "[GIRO account]: Failed (Account number 33333333333333333333 does not fit in 17 characters)",
                              }));
    const QList<QByteArray> r = Records(f.Data);
    // Four of the eight credits are written; with the header and the empty piece after the last
    // line break that makes six.
    ASSERT_EQ(r.size(), 6);
    // The 5 is the four written credits plus the header itself.
    EXPECT_EQ(r[0], "H~20240203140509.txt~TESSALY~5~Y");
    // Rows follow the written credits, so the refused small credit to ABNAMY has none. A 30-letter
    // name is cut to 22 by GIRO but kept whole by the other two products.
    struct TExpected {
        QByteArray product, name, code, account, intra;
    } expected[] = {
        {"PROPAY_GIRO", QByteArray(22, 'N'), "BCBB", "8001234567", "N"},
        {"PROPAY_RTS", QByteArray(30, 'N'), "BCBB", QByteArray(20, '3'), "N"},
        {"PROPAY_RTS", "ABN", "ABN", "8001234567", "N"},
        {"PROPAY_IFT", QByteArray(30, 'N'), "AMISLAMIC", "1234567890123", ""},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QList<QByteArray> fl = Fields(r[i + 1]);
        // The count includes empty fields and the closing digest; a lost separator would shift the
        // indexes checked below.
        ASSERT_EQ(fl.size(), 80);
        EXPECT_EQ(fl[2], expected[i].product);
        EXPECT_EQ(fl[3], "888100012345");
        EXPECT_EQ(fl[5], expected[i].name);
        // The reference joins the value date and a running number of five digits, so the first
        // record has 20240205-00001.
        EXPECT_EQ(fl[6], "20240205-0000" + QByteArray::number(i + 1));
        EXPECT_EQ(fl[10], expected[i].code);
        EXPECT_EQ(fl[12], expected[i].account);
        EXPECT_EQ(fl[50], expected[i].intra);
    }
    EXPECT_TRUE(r[5].isEmpty());

    // A payroll run names the GIRO and in-house products for payroll; RENTAS
    // has one product.
    doc.Header().PaymentType = "R";
    // The same credits run again, so records 1, 2 and 4 are still the GIRO, RENTAS and in-house
    // ones.
    const QList<QByteArray> payroll = Records(RunOne(Writer("ARBKMY_3"), doc).Data);
    EXPECT_EQ(Fields(payroll[1])[2], "PROPAY_HRGIRO");
    EXPECT_EQ(Fields(payroll[2])[2], "PROPAY_RTS");
    EXPECT_EQ(Fields(payroll[4])[2], "PROPAY_HR_IFT");
}

// Each record ends with the MD5 digest of its text before the last "~",
// taken of the UTF-8 bytes of that text. The file itself is in the Windows
// code page, so a record with an accented letter carries the digest of bytes
// the file does not hold; the bank checks it that way.
TEST(AmBank, BulkPaymentDigestsEachRecordAsUTF8)
{
    TExportClockOverride clock(kAmBankToday);
    TGiroFormat doc;
    // One name is plain ASCII, one has a letter that the code page holds, and one has characters
    // it lacks.
    FillAmBank(doc, {{.Name = "Ali"}, {.Name = "Jos\u00e9"}, {.Name = "\u674e\u5c0f\u9f99"}});
    const QList<QByteArray> r = Records(RunOne(Writer("ARBKMY_3"), doc).Data);
    ASSERT_EQ(r.size(), 5);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const QByteArray record = r[i];
        const qsizetype cut = record.lastIndexOf('~');
        const QByteArray fileBytes = record.left(cut);
        // Decoding the file's own bytes gives the text as written. For the third name that is
        // three question marks, so the digest covers the replacements and not the original
        // characters.
        const QByteArray utf8 = ExportText::FromAnsi(fileBytes).toUtf8();
        EXPECT_EQ(record.mid(cut + 1), QCryptographicHash::hash(utf8, QCryptographicHash::Md5).toHex());
        const bool sameBytes = utf8 == fileBytes;
        // The two digests must differ exactly when the encodings do: the accented letter is one
        // byte in the file and two in UTF-8, while the other two records are the same in both.
        EXPECT_EQ(record.mid(cut + 1) == QCryptographicHash::hash(fileBytes, QCryptographicHash::Md5).toHex(), sameBytes);
    }
    EXPECT_EQ(Fields(r[2])[5], "Jos\xe9");
    EXPECT_EQ(Fields(r[3])[5], "???");
}

TEST(AmBank, NetSalaryNumbersWrittenCreditsAndNamesForeignPurposes)
{
    TGiroFormat doc;
    // The first two credits fail and the next four are written. The foreign ones lie at and just
    // above 5000, plus one within the bank.
    FillAmBank(doc, {
                  {.Name = "Unknown", .Bank = "XXXXMY"},
                  {.Name = "Negative", .Amount = -0.01_cur},
                  {.Name = "Foreign 5000", .Amount = 5000_cur, .Nationality = "PH"},
                  {.Name = "Foreign 5000.01", .Amount = 5000.01_cur, .Nationality = "PH"},
                  {.Name = "Foreign at AmBank", .Bank = "AISLMY", .Amount = 9000_cur, .Nationality = "PH"},
                  {.Name = "Resident", .Amount = 9000_cur},
              });
    const TExportFile f = RunOne(Writer("ARBKMY_2"), doc);
    EXPECT_EQ(f.SuccessCount, 4);
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 6);
    // Value date, count of written credits and total in sen, run together: 5000 + 5000.01 + 9000 +
    // 9000 = 28000.01, which is 2800001 sen.
    EXPECT_EQ(r[0], "05022024" "0000000000004" "000000002800001");
    // Columns are product, bank, residence flag and purpose. A foreign credit to another bank gets
    // 71030 up to 5000 and 14300 above it; the in-house transfer and the resident's credit leave
    // the purpose blank, though both are 9000.
    const QByteArray expected[][4] = {
        {"GIRO      ", "CIMB        ", "N", "71030"},
        {"GIRO      ", "CIMB        ", "N", "14300"},
        {"IFT       ", "            ", "N", "     "},
        {"GIRO      ", "CIMB        ", "R", "     "},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Fields are padded to fixed widths, so the offsets below hold for each record whatever
        // its contents.
        EXPECT_EQ(r[i + 1].size(), 712);
        EXPECT_EQ(r[i + 1].left(10), expected[i][0]);
        EXPECT_EQ(r[i + 1].mid(10, 12), expected[i][1]);
        EXPECT_EQ(r[i + 1].mid(103, 1), expected[i][2]);
        // The processing date is followed by a number that counts written credits: the two refused
        // ones before it use none, and the third credit gets 00000001.
        EXPECT_EQ(r[i + 1].mid(104, 16), "20240131" + QByteArray::number(i + 1).rightJustified(8, '0'));
        EXPECT_EQ(r[i + 1].mid(627, 5), expected[i][3]);
    }
}

TEST(AmBank, AutoPayLinesByBeneficiary)
{
    TGiroFormat doc;
    FillAmBank(doc, {{.Name = "At AmBank Islamic", .Bank = "AISLMY", .AccNo = "12-345"}, {.Name = "Elsewhere"}});
    doc.Details(0).MaritalStatus = "M";
    doc.Details(1).MaritalStatus = "m";
    // A blank new IC counts as empty here, which lets the old IC be used.
    doc.Details(1).NewIC = " ";
    doc.Details(1).OldIC = "a-123 45";

    const TExportFile apascii = RunOne(Writer("ARBKMY_0"), doc);
    EXPECT_EQ(StatusLines(apascii), QStringList({"[At AmBank Islamic]: OK", "[Elsewhere]: Failed (Internal fund transfer only)"}));
    // After the D come the account 12345 without its hyphen and the amount of 10000 sen, both
    // filled with zeros on the left.
    EXPECT_EQ(Records(apascii.Data)[0].left(23), "D0000000012345000010000");

    const QList<QByteArray> payroll = Records(RunOne(Writer("ARBKMY_1"), doc).Data);
    ASSERT_EQ(payroll.size(), 3);
    EXPECT_EQ(payroll[0].left(5), "SAMBB");
    // The digit before the number tells the kind of identity, 0 for the new IC and 1 for the old;
    // the digit after it is 1 for married.
    EXPECT_EQ(payroll[0].mid(100, 1) + payroll[0].mid(101, 20).trimmed() + payroll[0].mid(123, 1), "0850101145566" "1");
    EXPECT_EQ(payroll[1].left(5), "SCIMB");
    EXPECT_EQ(payroll[1].mid(100, 1) + payroll[1].mid(101, 20).trimmed() + payroll[1].mid(123, 1), "1A12345" "0")
        << "only \"M\" is married";
    EXPECT_EQ(payroll[1].right(20), "0000010000" "0000000000");
}

TEST(AmBank, AmAccessBizPayrollFillsTheSalarySheet)
{
    TGiroFormat doc;
    FillAmBank(doc, {{.Name = "In house", .Bank = "AISLMY"}, {.Name = "DuitNow", .Nationality = "SG"}, {.Name = "Chase", .Bank = "CHASMY"}});
    // Both texts are longer than the widest limits, 40 and 140, so the cell sizes below show where
    // each mode cuts them.
    doc.Header().RecipientRef = QString(45, u'R');
    doc.Header().OtherPaymentDetails = QString(150, u'O');
    const TExportFile f = RunOne(Writer("ARBKMY_4"), doc);
    EXPECT_EQ(StatusLines(f).last(), "[Chase]: Failed (IBG bank code not found)");
    const TXlsxReader x(f.Data);
    EXPECT_EQ(x.SheetNames(), QStringList({"GUIDE", "SALARY", "EPF(KWSP)", "EPF(KWSP)-Others", "SOCSO(PERKESO)", "EIS(SIP)",
                                  "IRB(LHDN)", "ZAKAT"}));
    // Sheets count from 0, so the salary sheet is the one that opens, and the cell helper reads
    // that sheet.
    EXPECT_EQ(x.ActiveSheet(), 1);
    const auto cell = [&](const char* ref) { return x.Cell(1, ref).value_or(TXlsxReader::TCell()).Value; };
    EXPECT_EQ(cell("A4"), "Transfer Mode");
    // The last value follows nationality: Y for MY, and N in the next row for SG.
    EXPECT_EQ(cell("A5") + "|" + cell("B5") + "|" + cell("C5") + "|" + cell("H5"), "IFT|AMBB|8001234567|Y");
    EXPECT_EQ(cell("F5").size(), 20);
    EXPECT_EQ(cell("G5").size(), 20);
    EXPECT_EQ(cell("A6") + "|" + cell("B6") + "|" + cell("H6"), "DuitNowAccount|CIMB|N");
    EXPECT_EQ(cell("F6").size(), 40);
    EXPECT_EQ(cell("G6").size(), 140);
    // Text format keeps a spreadsheet from treating the account as a number, which would drop
    // leading zeros and round long accounts.
    EXPECT_EQ(x.Cell(1, "C5")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(1, "E5")->NumberFormat, "0.00");
    // The refused credit leaves no row behind.
    EXPECT_FALSE(x.Cell(1, "A7").has_value());
}

TEST(AmBank, AmAccessBizBulkTransferByMode)
{
    struct TCase {
        QString mode;
        QString unknownLine;
        int reference, details;
        QString validation;
    } cases[] = {
        {"IBG", "[Unknown]: Failed (IBG bank code not found)", 20, 20, "Old IC No.|A12345"},
        {"DuitNow", "[Unknown]: Failed (DuitNow bank code not found)", 40, 140, "|"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        TGiroFormat doc;
        // Bank codes are matched by case, so the lower-case cibbmy is unknown although CIBBMY is
        // valid.
        FillAmBank(doc, {{.Name = "Other bank"}, {.Name = "In house", .Bank = "ARBKMY"}, {.Name = "Unknown", .Bank = "cibbmy"}});
        doc.Header().PaymentMethod = c.mode;
        doc.Header().RecipientRef = QString(45, u'R');
        doc.Header().OtherPaymentDetails = QString(150, u'O');
        // With the new IC gone the old one fills the validation columns in IBG mode; in DuitNow
        // mode both columns stay empty.
        doc.Details(0).NewIC.clear();
        doc.Details(0).OldIC = "a-123 45";
        // Just the first of several addresses is written, and text that is no address leaves the
        // cell empty.
        doc.Details(0).Email = "first@example.com,second@example.com";
        doc.Details(1).Email = "not an address";
        const TExportFile f = RunOne(Writer("ARBKMY_5"), doc);
        EXPECT_EQ(StatusLines(f).last(), c.unknownLine);
        const TXlsxReader x(f.Data);
        EXPECT_EQ(x.SheetNames(), QStringList({"Data"}));
        const auto cell = [&](const char* ref) { return x.Cell(0, ref).value_or(TXlsxReader::TCell()).Value; };
        EXPECT_EQ(cell("A2") + "|" + cell("B2"), c.mode + "|CIMB");
        EXPECT_EQ(cell("F2").size(), c.reference);
        EXPECT_EQ(cell("G2").size(), c.details);
        EXPECT_EQ(cell("H2") + "|" + cell("I2"), c.validation);
        EXPECT_EQ(cell("J2"), "first@example.com");
        EXPECT_EQ(cell("K2"), "Y");
        // Within AmBank: no validation, references of 20.
        EXPECT_EQ(cell("A3") + "|" + cell("B3") + "|" + cell("H3") + "|" + cell("J3"), "IFT|AMBB||");
        EXPECT_EQ(cell("F3").size(), 20);
    }
}

} // namespace
