/*
 * Checks the Public Bank writers PBBEMY_0 to PBBEMY_4. PBBEMY_0 yields two files in one run, the
 * BIF text and a test script workbook, and so goes through RunAll; the others yield one file each
 * through RunOne. Fill sets the header and appends credits, after which the tests read text
 * records by offset and workbooks by cell. Several tests pass one document to several writers,
 * because bank tables, record counts and the handling of bad accounts differ between the files.
 */
#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

struct TCredit {
    QString Name = "Emp";
    QString Bank = "MBBEMY";
    QString AccNo = "1234-5678-90";
    Currency Amount = 100_cur;
};

// Appends to the document and sets the same header each time, so it may be called repeatedly to
// add credits one by one. An empty list sets the header alone, while {{}} adds one credit made of
// the defaults.
void Fill(TGiroFormat& doc, std::initializer_list<TCredit> credits)
{
    TGiroFormat_Header& h = doc.Header();
    h.AccNo = "3123-4567-89";
    h.CompanyCode = "ABC";
    h.ValueDate = TDateTime::EncodeDate(2024, 1, 15);
    h.SeqNo = 1;
    for (const TCredit& c : credits) {
        TGiroFormat_Detail& d = doc.NewDetail();
        d.AccName = c.Name;
        d.Bank = c.Bank;
        d.AccNo = c.AccNo;
        d.Amount = c.Amount;
    }
}

// The two credits of the bank's worked example: accounts 1234-5678-90 paid
// 100.00 and 9876-543 paid 0.05.
void FillWorkedExample(TGiroFormat& doc)
{
    Fill(doc, {{.Name = "A"}, {.Name = "B", .AccNo = "9876-543", .Amount = 0.05_cur}});
}

TEST(PublicBank, BIFRecordHashesAndTrailerOfTheWorkedExample)
{
    TGiroFormat doc;
    FillWorkedExample(doc);
    const std::vector<TExportFile> files = RunAll(Writer("PBBEMY_0"), doc);
    ASSERT_EQ(files.size(), 2u);
    const TExportFile& bif = files[0];
    EXPECT_EQ(bif.FileName, "ABCPBB15012401.BIF");
    EXPECT_EQ(bif.Status, "Create Text File\r\n[A]: OK\r\n[B]: OK\r\nTotal records: 2\r\nFailed records: 0");
    const QList<QByteArray> r = Records(bif.Data);
    ASSERT_EQ(r.size(), 4);
    for (const QByteArray& record : r)
        EXPECT_EQ(record.size(), 864);
    // A record's hash is the first four digits of its account plus the amount in sen: 1234 + 10000
    // = 11234, and 9876 + 5 = 9881 for the next.
    EXPECT_EQ(r[1].mid(651, 15), "000000000011234");
    EXPECT_EQ(r[2].mid(651, 15), "000000000009881");
    // The reference is the value date followed by the record number in eight digits.
    EXPECT_EQ(r[1].mid(566, 16), "2024011500000001");
    EXPECT_EQ(r[2].mid(566, 16), "2024011500000002");
    // The count of 4 includes the header and the trailer itself. The hash total here adds the
    // account parts alone, 1234 + 9876 = 11110, and the amount total follows as 10005 sen.
    EXPECT_EQ(r[3].left(71), "FT0001" "3123456789" "PBB       " "0000000004" "000000000011110" "00000000000000010005");
    EXPECT_FALSE(bif.Data.endsWith("\r\n"));
}

TEST(PublicBank, TXTHashTotalOfTheWorkedExample)
{
    TGiroFormat doc;
    FillWorkedExample(doc);
    const TExportFile f = RunOne(Writer("PBBEMY_1"), doc);
    EXPECT_EQ(f.FileName, "3123456789PR15012401.TXT");
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], "H3123456789" "20240115");
    EXPECT_EQ(r[1].size(), 781);
    EXPECT_EQ(r[1].mid(1, 16), "2024011500000001");
    EXPECT_EQ(r[1].mid(202, 16), QByteArray("10000").leftJustified(16, ' '));
    EXPECT_EQ(r[2].mid(202, 16), QByteArray("5").leftJustified(16, ' '));
    // This trailer counts the credits alone, so 2 rather than 4, and its hash total includes the
    // amounts: 11234 + 9881 = 21115. Numbers are aligned left and padded with blanks.
    EXPECT_EQ(r[3], "F" + QByteArray("2").leftJustified(10, ' ') + QByteArray("10005").leftJustified(20, ' ')
                        + QByteArray("21115").leftJustified(20, ' '));
}

TEST(PublicBank, EachFileRoutesBanksByItsOwnTable)
{
    // Beneficiary bank, then what the BIF file, the payment text file, the
    // test script and the three payment workbooks make of it ('-': refused).
    struct TCase {
        QString bank;
        QString bif, txt, uat, excel1, payroll;
    } cases[] = {
        {"PIBEMY", "LIP", "PBB", "PIBB", "LIP", "PBB"},
        {"PBBEMY", "LIP", "PBB", "PBB", "LIP", "PBB"},
        {"MBBEMY", "LGP", "IBG", "MBB", "LGP", "IBG"},
        {"RHBBMY", "LGP", "IBG", "RHB", "LGP", "IBG"},
        {"ICBKMY", "LGP", "-", "-", "LGP", "IBG"},
        {"SMBCMY", "-", "IBG", "-", "LGP", "IBG"},
        {"pbbemy", "-", "-", "-", "-", "-"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.bank.toStdString());
        TGiroFormat doc;
        Fill(doc, {{.Bank = c.bank}});
        const std::vector<TExportFile> bif = RunAll(Writer("PBBEMY_0"), doc);
        const TExportFile txt = RunOne(Writer("PBBEMY_1"), doc);
        // The success count is looked at first, since with the only credit refused entry 1 would
        // be no credit record.
        const auto kind = [](const TExportFile& f, int pos, int len) {
            return f.SuccessCount == 0 ? QString("-") : QString::fromLatin1(Records(f.Data)[1].mid(pos, len));
        };
        EXPECT_EQ(kind(bif[0], 582, 3), c.bif);
        EXPECT_EQ(kind(txt, 17, 3), c.txt);
        EXPECT_EQ(bif[1].SuccessCount == 0 ? QString("-") : TXlsxReader(bif[1].Data).Cell(0, "C7")->Value, c.uat);
        for (const char* key : {"PBBEMY_2", "PBBEMY_3", "PBBEMY_4"}) {
            const TExportFile f = RunOne(Writer(key), doc);
            const QString expected = QByteArray(key) == "PBBEMY_4" ? c.payroll : c.excel1;
            // Credits start at row 4 in the payment workbooks and at row 7 in the test script.
            EXPECT_EQ(f.SuccessCount == 0 ? QString("-") : TXlsxReader(f.Data).Cell(0, "A4")->Value, expected) << key;
        }
    }
}

TEST(PublicBank, AmountsIdentitiesAndRefusals)
{
    TGiroFormat doc;
    Fill(doc, {{.Name = "Zero", .Amount = 0_cur}, {.Name = "Negative", .Amount = -0.01_cur},
                  {.Name = "Fraction", .Amount = 1234.5678_cur}, {.Name = "Old IC"}});
    // A new IC of blanks counts as missing, so the old IC is used, stripped to "A12345".
    doc.Details(3).NewIC = "   ";
    doc.Details(3).OldIC = "a-123 45";
    const TExportFile bif = RunAll(Writer("PBBEMY_0"), doc)[0];
    // The status opens with the caption "Create Text File", which puts the second credit at index
    // 2.
    EXPECT_EQ(StatusLines(bif).value(2), "[Negative]: Failed (Net Pay less than 0)");
    const QList<QByteArray> r = Records(bif.Data);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[1].mid(33, 16), QByteArray(16, '0'));
    // 1234.5678 is cut to 123456 sen, not rounded to 123457.
    EXPECT_EQ(r[2].mid(33, 16), "0000000000123456");
    EXPECT_EQ(r[2].mid(566, 16), "2024011500000002") << "the refused credit takes no number";
    // The BIF puts the identity type after the number, in the last two of 20 places; the payment
    // text file below puts it in front.
    EXPECT_EQ(r[3].mid(610, 20), QByteArray("A12345").leftJustified(18, ' ') + "OI");

    const QList<QByteArray> t = Records(RunOne(Writer("PBBEMY_1"), doc).Data);
    EXPECT_EQ(t[1].mid(202, 16).trimmed(), "0");
    EXPECT_EQ(t[3].mid(171, 31).trimmed(), "OIA12345");
}

TEST(PublicBank, ABIFAccountWithoutDigitsStopsTheRun)
{
    // The bank's hash needs digits in every account written; the payment
    // text file counts such an account as 0.
    TGiroFormat doc;
    Fill(doc, {{.Name = "Fine"}, {.Name = "No digits", .AccNo = "N/A"}});
    // One bad account ends the whole run with an exception, so the valid first credit is not
    // written either.
    EXPECT_THROW(RunAll(Writer("PBBEMY_0"), doc), EConvertError);
    const TExportFile txt = RunOne(Writer("PBBEMY_1"), doc);
    EXPECT_EQ(txt.SuccessCount, 2);
    EXPECT_EQ(Records(txt.Data)[3].mid(31, 20).trimmed(), "21234") << "11234 + 10000 + 0";
}

TEST(PublicBank, FileNamesFromTypedText)
{
    struct TCase {
        QString companyCode;
        int seqNo;
        QString bif; // empty: the name is refused
    } cases[] = {
        {"ABC", 7, "ABCPBB15012407.BIF"},
        {"", 1, "PBB15012401.BIF"},
        {"../../etc/ABC", 1, "ABCPBB15012401.BIF"},
        {"C:\\Temp\\X", 1, "XPBB15012401.BIF"},
        {"AB\r\nC", 1, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.companyCode.toStdString());
        TGiroFormat doc;
        Fill(doc, {{}});
        doc.Header().CompanyCode = c.companyCode;
        doc.Header().SeqNo = c.seqNo;
        if (c.bif.isEmpty()) {
            EXPECT_THROW(RunAll(Writer("PBBEMY_0"), doc), EUserError);
            EXPECT_THROW(RunOne(Writer("PBBEMY_2"), doc), EUserError);
            continue;
        }
        const std::vector<TExportFile> files = RunAll(Writer("PBBEMY_0"), doc);
        EXPECT_EQ(files[0].FileName, c.bif);
        // The header record repeats the sequence number in two places, as the file name does: 7
        // gives "07".
        EXPECT_EQ(Records(files[0].Data)[0].mid(4, 2), QByteArray::number(c.seqNo).rightJustified(2, '0'));
        EXPECT_EQ(RunOne(Writer("PBBEMY_3"), doc).FileName, QString(c.bif).replace(".BIF", ".xlsx"));
    }
    // A sequence number wider than its two places refuses the file.
    TGiroFormat doc;
    Fill(doc, {{}});
    doc.Header().SeqNo = 100;
    // Unlike a bad name, this raises no exception: the run returns a file without data and gives
    // the reason in its status.
    const TExportFile bif = RunAll(Writer("PBBEMY_0"), doc)[0];
    EXPECT_TRUE(bif.Data.isEmpty());
    EXPECT_TRUE(bif.Status.contains("Sequence number 100 does not fit in 2 characters"));
}

TEST(PublicBank, TXTContactsByNotification)
{
    // The mobile number is set in every case but appears only with SMS chosen, and the addresses
    // only with e-mail. The list is split at the comma into two fields of 70, and an item that is
    // no address leaves its field blank.
    struct TCase {
        bool email, sms;
        QString address;
        QByteArray first, second, mobile;
    } cases[] = {
        {true, false, "a@x.com,b@y.com", "a@x.com", "b@y.com", ""},
        {true, false, "a@x.com", "a@x.com", "", ""},
        {true, false, "no address", "", "", ""},
        {false, true, "a@x.com,b@y.com", "", "", "0123456789"},
    };
    for (const TCase& c : cases) {
        TGiroFormat doc;
        Fill(doc, {{}});
        doc.Header().NotifyEmail = c.email;
        doc.Header().NotifySMS = c.sms;
        doc.Details(0).Email = c.address;
        doc.Details(0).Mobile = "+60 12-345 6789";
        const QByteArray d = Records(RunOne(Writer("PBBEMY_1"), doc).Data)[1];
        EXPECT_EQ(d.mid(258, 70).trimmed(), c.first);
        EXPECT_EQ(d.mid(328, 70).trimmed(), c.second);
        EXPECT_EQ(d.mid(398, 16).trimmed(), c.mobile);
    }
}

// The total row sits under the last credit's row and sums from the first
// credit's row down; without a credit it goes one row lower.
TEST(PublicBank, WorkbookTotalRows)
{
    struct TCase {
        std::vector<QString> banks;
        // Three credits give different totals because the test script refuses SMBCMY: it fills
        // rows 7 and 8 with the total in 9, while the payment workbooks fill rows 4 to 6 with the
        // total in 7. Without credits the first row stays blank and the formula covers that row
        // alone.
        QString uatTotal, uatFormula, paymentTotal, paymentFormula;
    } cases[] = {
        {{}, "E8", "SUM(E7:E7)", "5", "4"},
        {{"MBBEMY", "SMBCMY", "RHBBMY"}, "E9", "SUM(E7:E8)", "7", "6"},
    };
    for (const TCase& c : cases) {
        TGiroFormat doc;
        // Sets the header even when the case has no banks and the loop below does not run.
        Fill(doc, {});
        for (const QString& bank : c.banks)
            Fill(doc, {{.Bank = bank, .Amount = 1234.5_cur}});
        const TXlsxReader uat(RunAll(Writer("PBBEMY_0"), doc)[1].Data);
        EXPECT_EQ(uat.Cell(0, "D" + c.uatTotal.mid(1))->Value, "Total");
        EXPECT_EQ(uat.Cell(0, c.uatTotal)->Formula, c.uatFormula);
        EXPECT_EQ(uat.Cell(0, c.uatTotal)->NumberFormat, "0.00");
        for (const char* key : {"PBBEMY_2", "PBBEMY_3", "PBBEMY_4"}) {
            SCOPED_TRACE(key);
            const bool payroll = QByteArray(key) == "PBBEMY_4";
            const QString column = payroll ? "G" : "B";
            const TXlsxReader x(RunOne(Writer(key), doc).Data);
            EXPECT_EQ(x.Cell(0, "A" + c.paymentTotal)->Value, "TOTAL:");
            EXPECT_EQ(x.Cell(0, column + c.paymentTotal)->Formula,
                QString("SUM(%1%2:%1%3)").arg(column, "4", c.paymentFormula));
            EXPECT_EQ(x.Cell(0, column + c.paymentTotal)->NumberFormat, payroll ? "#,##0.00" : "0.00");
            // Without a credit there is no amount cell whose value could be compared.
            if (!c.banks.empty()) {
                EXPECT_EQ(x.Cell(0, column + "4")->Value, "1234.5");
            }
        }
    }
}

TEST(PublicBank, WorkbookAccountsStayText)
{
    TGiroFormat doc;
    // The leading zeros are the point: stored as a number the account would shrink to 12345678, so
    // value and text format are both checked.
    Fill(doc, {{.AccNo = "0012-3456-78"}});
    doc.Details(0).Passport = "p-99";
    doc.Details(0).Email = "a@x.com,b@y.com";
    doc.Header().NotifyEmail = false;
    const TXlsxReader uat(RunAll(Writer("PBBEMY_0"), doc)[1].Data);
    EXPECT_EQ(uat.Cell(0, "D7")->Value, "0012345678");
    EXPECT_EQ(uat.Cell(0, "D7")->NumberFormat, "@");
    EXPECT_FALSE(uat.Cell(0, "F7").has_value()) << "the test script reads the new IC only";
    const TXlsxReader excel1(RunOne(Writer("PBBEMY_2"), doc).Data);
    EXPECT_EQ(excel1.Cell(0, "E4")->Value, "0012345678");
    EXPECT_EQ(excel1.Cell(0, "E4")->NumberFormat, "@");
    EXPECT_FALSE(excel1.Cell(0, "G4").has_value()) << "no e-mail without notification";
    // The passport number is written without its dash and in capitals, with its type PP in the
    // next column.
    EXPECT_EQ(excel1.Cell(0, "H4")->Value + excel1.Cell(0, "I4")->Value, "P99PP");

    doc.Header().NotifyEmail = true;
    const TXlsxReader payroll(RunOne(Writer("PBBEMY_4"), doc).Data);
    EXPECT_EQ(payroll.Cell(0, "J4")->Value, "a@x.com,b@y.com") << "the whole text, not split";
}

} // namespace
