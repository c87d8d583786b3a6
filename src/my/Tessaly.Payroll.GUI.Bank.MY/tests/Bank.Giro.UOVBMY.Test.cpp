/*
 * Checks the parts of the UOB and RHB text files that are calculated: check sums, hash totals,
 * trailer totals and padded accounts. Some checks call the static hash functions directly, others
 * run a writer and cut the value out of a record by its 0-based offset, so a shifted field fails
 * them too. The remaining tests cover runs that stop with EUserError, credits that fail alone, and
 * one writer executed several times over a changing header. Tests whose output may depend on the
 * time hold a clock override while they write.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.RHBBMY.h"
#include "Bank.Giro.UOVBMY.h"
#include "Errors.h"
#include "Export.Clock.h"
#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A fixed time keeps the output repeatable; its 14:05 shows up as 1405 in the RHBBMY_4 record
// checked below.
const TDateTime kNow = TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9);

TEST(UOB, CheckValues)
{
    // The value is a product of two weighted sums over pairs of digits: 2*02 + 4*01 + 5*45 + 6*89
    // = 767 and 9*26 + 7*23 + 6*67 = 797, and 767 * 797 = 611299. The group 000 adds nothing.
    EXPECT_EQ(TExport_UOVBMY_IBG::CheckSummary_RecType1("0226", "000", "01234567890"), 611299);
    EXPECT_EQ(TExport_UOVBMY_IBG::CheckSummary_RecType2("0227", "000", "11223344556600000", "22", "00000123456"), 805992);
    // A group that is not a number counts as nothing.
    EXPECT_EQ(TExport_UOVBMY_IBG::CheckSummary_RecType1("0226", "000", "01 34567890"), (2 * 2 + 4 * 1 + 5 * 45 + 6 * 89) * (9 * 26 + 6 * 67));
    EXPECT_THROW(TExport_UOVBMY_IBG::CheckSummary_RecType1("226", "000", "01234567890"), EUserError);

    // A file of those two records carries their sum in its first record.
    TExportClockOverride clock(kNow);
    TGiroFormat doc;
    // Header and credit are chosen to give the arguments used above: the account without hyphens,
    // the credit's account filled with zeros to seventeen digits, and 1234.56 as 123456 sen. The
    // first record must then carry 611299 + 805992 = 1417291.
    doc.Header().AccNo = "0123-4567-890";
    doc.Header().ValueDate = TDateTime::EncodeDate(2024, 1, 25);
    doc.Header().SeqNo = 7;
    AddCredit(doc, "A", 1234.56_cur, "MBBEMY").AccNo = "11-22-33-44-55-66";
    const TExportFile f = RunOne(Writer("UOVBMY_0"), doc);
    EXPECT_EQ(f.FileName, "UIBI250107.TXT");
    EXPECT_EQ(Records(f.Data)[0].mid(37, 15), "000000001417291");
    EXPECT_EQ(Records(f.Data)[0].mid(1, 10), "UIBI250107");
}

// Amounts with half a sen: the trailer adds the sen the records carry.
TEST(UOB, TotalsAddTheWrittenSen)
{
    TExportClockOverride clock(kNow);
    TGiroFormat doc;
    AddCredit(doc, "A", 0.005_cur, "MBBEMY");
    AddCredit(doc, "B", 0.005_cur, "MBBEMY");
    for (const char* key : {"UOVBMY_0", "UOVBMY_1", "UOVBMY_2"}) {
        SCOPED_TRACE(key);
        const QList<QByteArray> r = Records(RunOne(Writer(key), doc).Data);
        const QByteArray& trailer = r[4];
        EXPECT_TRUE(trailer.startsWith('9'));
        // The total starts at offset 1 in UOVBMY_2 and at 14 in the other two. Each 0.005 is
        // written as no sen, so the total is 0, where the exact sum would give 1 sen.
        EXPECT_EQ(trailer.mid(key == QLatin1String("UOVBMY_2") ? 1 : 14, 13).toLongLong(), 0) << trailer.left(50).constData();
    }
}

// The dialog's pair: the transfers within UOB, then the interbank credits,
// from one writer; a run keeps nothing for the next.
TEST(UOB, AdviceFileForTransfersAndInterbankFromOneWriter)
{
    TExportClockOverride clock(kNow);
    TGiroFormat doc;
    FillGiroFixture(doc);
    DialogSettings("UOVBMY_1", doc.Header());
    doc.Header().FIAFT = true;
    const std::unique_ptr<TExport_Giro> writer = Writer("UOVBMY_1")(doc);
    const TExportFile transfers = writer->Execute().front();
    // A credit at another bank is skipped here without being counted, so the total is 1 although
    // RHB Staff has a status line.
    EXPECT_EQ(transfers.SuccessCount, 1);
    EXPECT_EQ(transfers.ErrorCount, 0);
    EXPECT_TRUE(transfers.Status.endsWith(QLatin1String("[UOB Staff]: OK\r\n[RHB Staff]: Skip (Internal fund transfer only)\r\n"
                                                        "Total records: 1\r\nFailed records: 0")));
    if (!WriteGoldenIfAsked(QStringLiteral("UOVBMY_1_FIAFT.txt"), transfers.Data)) {
        EXPECT_TRUE(SameBytes(ReadGolden(QStringLiteral("UOVBMY_1_FIAFT.txt")), transfers.Data));
    }
    const QList<QByteArray> r = Records(transfers.Data);
    EXPECT_EQ(r[1].left(11), "1IFTINORM  ");
    EXPECT_EQ(r[2].mid(82, 22), "N" + QByteArray(21, ' '));
    // The writer reads the document it was made from at each Execute, so these changes reach its
    // next run: the sequence number ends the file name as 02, and the interbank credits are now
    // chosen.
    doc.Header().SeqNo += 1;
    doc.Header().FIAFT = false;
    const TExportFile interbank = writer->Execute().front();
    EXPECT_EQ(interbank.FileName, "UIEI050202.TXT");
    EXPECT_EQ(interbank.SuccessCount, 9);
    // Running again, or with a new writer, must give the same bytes; counts or sums left over from
    // an earlier run would show up here.
    EXPECT_EQ(writer->Execute().front().Data, interbank.Data);
    const TExportFile fresh = Writer("UOVBMY_1")(doc)->Execute().front();
    EXPECT_EQ(fresh.Data, interbank.Data);
    EXPECT_EQ(fresh.Status, interbank.Status);
}

// A payment type of more than one character would move the batch header's
// fields: every credit fails, so nothing is saved.
TEST(UOB, InstantTransferPaymentType)
{
    TExportClockOverride clock(kNow);
    TGiroFormat doc;
    AddCredit(doc, "A", 10000_cur, "UOVBMY").Nationality = "SG";
    doc.Header().PaymentType = "P";
    const QList<QByteArray> r = Records(RunOne(Writer("UOVBMY_2"), doc).Data);
    EXPECT_EQ(r[2].mid(191, 2), "24");
    EXPECT_EQ(r[2].mid(1585, 6), "N71100");
    doc.Header().PaymentType = "PR";
    const TExportFile f = RunOne(Writer("UOVBMY_2"), doc);
    EXPECT_EQ(StatusLines(f), QStringList({"[A]: Failed (Payment type PR does not fit in 1 characters)"}));
    EXPECT_EQ(f.SuccessCount, 0);
}

TEST(RHB, HashTotals)
{
    EXPECT_EQ(RHBHashTotal(0), 10);
    // The sen are dropped and only the last six digits of the account count: 2500 * 234567.
    EXPECT_EQ(TExport_RHBBMY_BulkPay::CalculateHashA("1234567", 2500.75_cur), 2500 * 234567);
    EXPECT_EQ(TExport_RHBBMY_BulkPay::CalculateHashA("12", 1000000_cur), 0);
    EXPECT_EQ(TExport_RHBBMY_BulkPay::CalculateHashA("", 5_cur), 0);

    TExportClockOverride clock(kNow);
    TGiroFormat empty;
    DialogSettings("RHBBMY_4", empty.Header());
    // With no credits the hash field holds RHBHashTotal(0), which is 10, not zero.
    EXPECT_TRUE(RunOne(Writer("RHBBMY_4"), empty).Data.endsWith("1405,0,0.00,10,,,,,,"));
    DialogSettings("RHBBMY_0", empty.Header());
    EXPECT_TRUE(RunOne(Writer("RHBBMY_0"), empty).Data.endsWith("010     10             "));
}

// Codes typed as digits, and accounts the hash reads: anything else stops
// the run with a message naming the field or the employee.
TEST(RHB, RunsThatStop)
{
    TGiroFormat doc;
    DialogSettings("RHBBMY_1", doc.Header());
    AddCredit(doc, "A", 1_cur, "RHBBMY");
    for (const char* branch : {"", "12a", "-1"}) {
        doc.Header().BranchNo = branch;
        EXPECT_THROW(RunAll(Writer("RHBBMY_1"), doc), EUserError) << branch;
    }
    // Six digits are a valid number but too wide, so this run ends with a status message instead
    // of an exception.
    doc.Header().BranchNo = "123456";
    EXPECT_TRUE(RunOne(Writer("RHBBMY_1"), doc).Status.contains(QLatin1String("Branch Code 123456 does not fit in 5 characters")));

    TGiroFormat noDigit;
    AddCredit(noDigit, "A", 1_cur, "MBBEMY").AccNo = "n/a";
    noDigit.Details(0).Code = "E5";
    // Caught by hand because the text matters: it must name the employee by Code, not by account
    // name. FAIL covers a run that does not throw.
    try {
        RunAll(Writer("RHBBMY_0"), noDigit);
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Employee E5: Bank Account Number n/a is not valid");
    }
}

// An account of more than 14 digits fails the credit alone: the records keep
// their length.
TEST(RHB, AutoCreditAccountsAndHash)
{
    TGiroFormat doc;
    DialogSettings("RHBBMY_1", doc.Header());
    AddCredit(doc, "Long", 1_cur, "RHBBMY").AccNo = "123456789012345";
    AddCredit(doc, "Twelve", 1_cur, "RHBAMY").AccNo = "1234-5678-9012";
    AddCredit(doc, "Short", 1_cur, "RHBBMY").AccNo = "12-34 567";
    AddCredit(doc, "None", 1_cur, "RHBBMY").AccNo = "-";
    const TExportFile f = RunOne(Writer("RHBBMY_1"), doc);
    EXPECT_EQ(StatusLines(f)[0], "[Long]: Failed (Account number 123456789012345 does not fit in 14 characters)");
    const QList<QByteArray> r = Records(f.Data);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[2].mid(15, 14), "00000001234567");
    // An account with no digits left is written as fourteen zeros and adds nothing to the hash.
    EXPECT_EQ(r[3].mid(15, 14), QByteArray(14, '0'));
    // Twelve adds only its last nine digits, 456789012, and Short all seven of its own. Long
    // failed, so it is not in the sum.
    EXPECT_EQ(r[4].mid(42, 12).toLongLong(), 456789012 + 1234567);
}

} // namespace
