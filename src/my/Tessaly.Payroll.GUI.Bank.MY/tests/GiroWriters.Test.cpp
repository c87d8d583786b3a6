// The salary-credit files over the shared document: every registered key
// against its golden file (bytes of a text file, the cells of a workbook),
// and what every key must do whatever its layout.

#include <gtest/gtest.h>

#include "Bank.Giro.Reg.h"
#include "Export.Clock.h"
#include "Export.Text.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "GiroFixture.h"
#include "Written.Totals.h"

using namespace Bank_Giro;
using ExportText::Sen;

namespace {

// The time the files are written: AmBank's Bulk Payment names its file by it.
const TDateTime kToday = TDateTime::EncodeDateTime(2024, 2, 3, 14, 5, 9);

// One file of a key: its entry in the run, its name, its golden file, and the
// outcome of each of the fixture's eight credits: 'O' written, 'I' "IBG bank
// code not found", 'D' "DuitNow bank code not found", 'T' "Internal fund
// transfer only", 'N' "Net Pay less than 0", 'A' an account too long for
// its field; 'S' "Skip (IBG fund transfer only)" and 'K' "Skip (Internal
// fund transfer only)", neither written nor counted; 'R' "Skip (Internal
// fund transfer only)" counted as failed; '-' a credit that belongs to
// another file of the run.
struct TGiroFile {
    const char* Key;
    int Entry;
    const char* FileName;
    const char* Golden;
    const char* Outcome;
};

const TGiroFile kFiles[] = {
    {"AFBQMY_0", 0, "AFBQMY_BulkPayment.xlsx", "AFBQMY_0.cells", "OOOOIINOOOOOO"},
    {"AGOBMY_0", 0, "AGOBMY_BulkPayment.xlsx", "AGOBMY_0.cells", "OOOOIINOOOOOO"},
    {"ARBKMY_0", 0, "APASCII.DAT", "ARBKMY_0.txt", "TTTTTTTOTTTTT"},
    {"ARBKMY_1", 0, "APASCII.DAT", "ARBKMY_1.txt", "OOOOIINOOOOOO"},
    {"ARBKMY_2", 0, "NetSalary.txt", "ARBKMY_2.txt", "OOOOIINOOOOOO"},
    {"ARBKMY_3", 0, "20240203140509.txt", "ARBKMY_3.txt", "OOOOIINOOOOOO"},
    {"ARBKMY_4", 0, "ARBKMY_AmAcessBiz_Salary.xlsx", "ARBKMY_4.cells", "OOOOIINOOOOOO"},
    {"ARBKMY_5", 0, "ARBKMY_AmAccessBiz_BulkTransfer.xlsx", "ARBKMY_5.cells", "OOOOIINOOOOOO"},
    {"BIMBMY_0", 0, "SalaryCredit.txt", "BIMBMY_0.txt", "OOOOIINOOOIOO"},
    {"BKCHMY_0", 0, "BKCHMY_IGTBPayroll.dat", "BKCHMY_0.txt", "OOOOIINOOOOOO"},
    {"BMMBMY_0", 0, "MUAB20240205.txt", "BMMBMY_0.txt", "OOOOIINOOOOOO"},
    {"BOTKMY_0", 0, "IBG567-89_20240203140509.txt", "BOTKMY_0.txt", "OOOOIINOOOIOO"},
    {"BSNAMY_0", 0, "BSN_Payroll.txt", "BSNAMY_0.txt", "TTTTTTTTTOTTT"},
    {"CIBBMY_0", 0, "CIMB_ePayrollPayment.txt", "CIBBMY_0.txt", "OOOOIINOOOOOO"},
    {"CIBBMY_1", 0, "CIMB_BulkPaymentWithEmail.txt", "CIBBMY_1.txt", "OOOOIINOOOOOO"},
    {"CITIMY_0", 0, "CITIMY_CitiDirect.txt", "CITIMY_0.txt", "OOOOIINOOOOOO"},
    {"HBMBMY_0", 0, "HUB.MRI.txt", "HBMBMY_0.txt", "OOOOIINOOOOOO"},
    {"HBMBMY_1", 0, "HUB.ACH.txt", "HBMBMY_1.txt", "OOOOIINOOOOOO"},
    {"HLBBMY_0", 0, "HLBBMY_ePayment_Payroll.xlsx", "HLBBMY_0.cells", "OOOOIINOOOIOO"},
    // Hong Leong Bank's own account of twelve digits does not fit the eleven
    // of a fund transfer.
    {"HLBBMY_1", 0, "HLBBMY_ConnectBIZ_Payroll.xlsx", "HLBBMY_1.cells", "OOOAIINOOOIOO"},
    {"HLBBMY_2", 0, "HLBBMY_ConnectFirst_Payroll.xlsx", "HLBBMY_2.cells", "OOOOIINOOOIOO"},
    {"MBBEMY_0", 0, "REF.txt", "MBBEMY_0.txt", "OOOOIINOOOIOO"},
    {"MBBEMY_1", 0, "MBB_SALARY_20240205.txt", "MBBEMY_1.txt", "OOOOIINOOOOOO"},
    {"MBBEMY_2", 0, "MBB_PAYMENT_20240205.txt", "MBBEMY_2.txt", "OOOOIINOOOOOO"},
    {"MBBEMY_3", 0, "MBB_RC_UNIVERSAL_PAYMENT_20240205.txt", "MBBEMY_3.txt", "OOOOIINOOOOOO"},
    {"MBBEMY_4", 0, "MBBEMY_BULKPAY.csv", "MBBEMY_4.txt", "OOOOIINOOOOOO"},
    {"MFBBMY_0", 0, "PAYROLL.txt", "MFBBMY_0.txt", "OOOOIINOOOIOO"},
    {"MFBBMY_1", 0, "BulkPayment.xlsx", "MFBBMY_1.cells", "OOOOIINOOOIOO"},
    {"MHCBMY_0", 0, "MHCBMY_INHOUSE_20240203140509.CSV", "MHCBMY_0_INHOUSE.txt", "----------O--"},
    {"MHCBMY_0", 1, "MHCBMY_IBG_20240203140509.txt", "MHCBMY_0_IBG.txt", "OOOOIINOOO-OO"},
    // The fixture has no Merchantrade account: the heading and the digest
    // of nothing (the bank's own test writes credits).
    {"MSSHMY_0", 0, "PAY2024020501.txt", "MSSHMY_0.txt", "TTTTTTTTTTTTT"},
    {"OCBCMY_0", 0, "REF.TXT", "OCBCMY_0.txt", "OOOOIINOOOOOO"},
    {"PBBEMY_0", 0, "TSDPBB05022401.BIF", "PBBEMY_0.txt", "OOOOIINOOOIOO"},
    {"PBBEMY_0", 1, "Test Script - PB ECP File (UAT).XLSX", "PBBEMY_0_UAT.cells", "OOOOIINOOOIOO"},
    {"PBBEMY_1", 0, "3123456789PR05022401.TXT", "PBBEMY_1.txt", "OOOOIINOOOIOO"},
    {"PBBEMY_2", 0, "TSDPBB05022401.xlsx", "PBBEMY_2.cells", "OOOOIINOOOIOO"},
    {"PBBEMY_3", 0, "TSDPBB05022401.xlsx", "PBBEMY_3.cells", "OOOOIINOOOIOO"},
    {"PBBEMY_4", 0, "3123456789PR05022401.xlsx", "PBBEMY_4.cells", "OOOOIINOOOIOO"},
    {"PCBCMY_0", 0, "PCBCMY_IBG.xlsx", "PCBCMY_0.cells", "OOOOIINOOOOOO"},
    {"PHBMMY_0", 0, "AutoPayExcel.xlsx", "PHBMMY_0.cells", "OOOOIINOOOOOO"},
    {"PHBMMY_1", 0, "AffinMax_CorporateIBG.xlsx", "PHBMMY_1.cells", "OOOOIINOOOOOO"},
    {"PHBMMY_2", 0, "AutoPayText.txt", "PHBMMY_2.txt", "TTTTTTTTOTTTT"},
    {"PHBMMY_3", 0, "CIBBulkPayment.txt", "PHBMMY_3.txt", "OOOOIINOOOIOO"},
    {"PHBMMY_4", 0, "AffinMax_AutoPay.xlsx", "PHBMMY_4.cells", "OOOOIINOOOOOO"},
    {"PHBMMY_5", 0, "AutoPayText.txt", "PHBMMY_5.txt", "OOOOTTNOOOOOO"},
    {"RHBBMY_0", 0, "epay_AB1234_05022024_001.DAT", "RHBBMY_0.txt", "OOOOIINOOOIOO"},
    {"RHBBMY_1", 0, "DATAFILE.txt", "RHBBMY_1.txt", "TTTTTTNTTTTTO"},
    {"RHBBMY_2", 0, "Smart_Payroll_January_2024_1.xlsx", "RHBBMY_2.cells", "OOOOIINOOOIOO"},
    {"RHBBMY_3", 0, "Payroll_January_2024_2.xlsx", "RHBBMY_3.cells", "RRRRRRNRRRRRO"},
    {"RHBBMY_4", 0, "PAYROLL_123456_05022024_002.CSV", "RHBBMY_4.txt", "OOOOIINOOOOOO"},
    {"RJHIMY_0", 0, "Payment.txt", "RJHIMY_0.txt", "OOOOIINOOOIOO"},
    {"SCBLMY_0", 0, "SCB_Payroll.csv", "SCBLMY_0.txt", "OOOOIINOOOIOO"},
    {"SCBLMY_1", 0, "BulkPayroll.xlsx", "SCBLMY_1.cells", "OOOOIINOOOIOO"},
    {"SMBCMY_0", 0, "FTPayroll.csv", "SMBCMY_0.txt", "OOOOIINOOOOOO"},
    {"UOVBMY_0", 0, "UIBI050201.TXT", "UOVBMY_0.txt", "OOOOIINOOOOOO"},
    // The interbank run of the pair the dialog writes; the transfers within
    // UOB are the bank's own test.
    {"UOVBMY_1", 0, "UIEI050201.TXT", "UOVBMY_1.txt", "OOOOIINOOOOSO"},
    {"UOVBMY_2", 0, "PAITX0502001.txt", "UOVBMY_2.txt", "OOOODDNOOOOOO"},
};

bool IsWorkbook(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
}

std::vector<TExportFile> RunKey(const QString& key, const TGiroFormat& doc)
{
    return TExport_GiroCatalog::Get(key)(doc)->Execute();
}

// The status lines a file's outcome gives the fixture's credits; a line
// break or a tab in a name is a blank there.
QStringList ExpectedLines(const TGiroFormat& doc, const char* outcome)
{
    QStringList lines;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        QString name = doc.Details(i).AccName;
        name.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
        switch (outcome[i]) {
        case 'O': lines << QStringLiteral("[%1]: OK").arg(name); break;
        case 'I': lines << QStringLiteral("[%1]: Failed (IBG bank code not found)").arg(name); break;
        case 'D': lines << QStringLiteral("[%1]: Failed (DuitNow bank code not found)").arg(name); break;
        case 'T': lines << QStringLiteral("[%1]: Failed (Internal fund transfer only)").arg(name); break;
        case 'N': lines << QStringLiteral("[%1]: Failed (Net Pay less than 0)").arg(name); break;
        case 'S': lines << QStringLiteral("[%1]: Skip (IBG fund transfer only)").arg(name); break;
        case 'K':
        case 'R': lines << QStringLiteral("[%1]: Skip (Internal fund transfer only)").arg(name); break;
        case 'A':
            lines << QStringLiteral("[%1]: Failed (Account number %2 does not fit in 11 characters)")
                         .arg(name, QString(doc.Details(i).AccNo).remove(u'-'));
            break;
        }
    }
    return lines;
}

TEST(GiroFiles, EveryKeyToTheByte)
{
    TExportClockOverride clock(kToday);
    for (const TGiroFile& file : kFiles) {
        SCOPED_TRACE(file.Golden);
        TGiroFormat doc;
        FillGiroFixture(doc);
        DialogSettings(QString::fromLatin1(file.Key), doc.Header());
        const std::vector<TExportFile> files = RunKey(QString::fromLatin1(file.Key), doc);
        ASSERT_GT(int(files.size()), file.Entry);
        const TExportFile& f = files[size_t(file.Entry)];
        EXPECT_EQ(f.FileName, QString::fromUtf8(file.FileName));
        const QByteArray outcome(file.Outcome);
        ASSERT_EQ(outcome.size(), doc.DetailCount());
        const int written = int(outcome.count('O'));
        const int considered = int(outcome.size() - outcome.count('-') - outcome.count('S') - outcome.count('K'));
        EXPECT_EQ(f.SuccessCount, written);
        EXPECT_EQ(f.ErrorCount, considered - written);
        // A name the file cannot carry is told apart from the credit's line.
        QStringList warned;
        TExportFile unwarned = f;
        unwarned.Status = WithoutWarnings(f.Status, warned);
        for (const QString& name : warned)
            EXPECT_TRUE(BeyondCodePage(name)) << name.toStdString();
        EXPECT_EQ(f.WarningCount, warned.size());
        EXPECT_EQ(StatusLines(unwarned).filter(QStringLiteral("[")), ExpectedLines(doc, file.Outcome));
        EXPECT_TRUE(f.Status.endsWith(QStringLiteral("Total records: %1\r\nFailed records: %2")
                                          .arg(considered)
                                          .arg(considered - written)));
        const bool workbook = IsWorkbook(f.FileName);
        const QByteArray content = workbook ? CellDump(f.Data) : f.Data;
        if (!WriteGoldenIfAsked(QString::fromLatin1(file.Golden), content)) {
            EXPECT_TRUE(SameBytes(ReadGolden(QString::fromLatin1(file.Golden)), content));
        }
    }
}

TEST(GiroFiles, KeysInOrderAndNoneAfterUnload)
{
    QStringList keys;
    for (const TGiroFile& file : kFiles)
        if (keys.isEmpty() || keys.last() != QLatin1String(file.Key))
            keys << QString::fromLatin1(file.Key);
    // Every layout of the 25 banks' dialogs, by bank code and format number.
    EXPECT_EQ(keys.size(), 55);
    EXPECT_EQ(TExport_GiroCatalog::GetKeys(), keys);

    UnregisterWriters();
    EXPECT_TRUE(TExport_GiroCatalog::GetItems().isEmpty());
    EXPECT_THROW(TExport_GiroCatalog::Get("MBBEMY_0"), EExportClassNotFound);
    RegisterWriters();
    EXPECT_EQ(TExport_GiroCatalog::GetKeys(), keys);
    EXPECT_THROW(RegisterWriters(), EDuplicateKey);
    EXPECT_EQ(TExport_GiroCatalog::GetKeys(), keys);
}

// The files whose records are delimited, and by what: a line break in free
// text becomes one blank there, so their records keep their fields but not
// their lengths.
QChar DelimiterOf(const QString& key, size_t entry)
{
    if (key == u"MBBEMY_3" || key == u"MFBBMY_0" || key == u"CITIMY_0")
        return u'|';
    if (key == u"MBBEMY_4" || key == u"PHBMMY_5" || key == u"HBMBMY_1" || key == u"RHBBMY_4" || key == u"SCBLMY_0"
        || key == u"SMBCMY_0" || key == u"MSSHMY_0")
        return u',';
    if (key == u"MHCBMY_0")
        return entry == 0 ? u',' : u';';
    if (key == u"ARBKMY_3")
        return u'~';
    return QChar();
}

// The delimiters of a record outside its quoted fields.
qsizetype FieldDelimiters(const QByteArray& record, QChar delimiter)
{
    qsizetype n = 0;
    bool quoted = false;
    for (char ch : record) {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && ch == char(delimiter.unicode()))
            ++n;
    }
    return n;
}

QStringList CellRefs(const QByteArray& dump)
{
    QStringList refs;
    for (const QByteArray& line : dump.split('\n'))
        refs.append(QString::fromUtf8(line.left(line.indexOf('|'))).section(u' ', 0, 0));
    return refs;
}

// A credit whose name, code, e-mail and account, and a header whose free
// texts, hold CR LF, a tab and the delimiters of the delimited files is
// written like its twin with letters in their place: the same records, each as long as its twin's (or with as many
// fields), and no control character in a text file but the records' own line
// ends, nor in any cell of a workbook.
TEST(GiroFiles, StoredLineBreaksNeverSplitARecordOfAnyFile)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TExport_GiroCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TGiroFormat plain;
        FillGiroFixture(plain);
        DialogSettings(key, plain.Header());
        const QStringList banks = CreditBanks(key, int(RunKey(key, plain).size()));
        TGiroFormat twin;
        FillGiroFixture(twin);
        DialogSettings(key, twin.Header());
        TGiroFormat broken;
        FillGiroFixture(broken);
        DialogSettings(key, broken.Header());
        for (const QString& bank : banks) {
            AddTwin(twin, false, bank);
            AddTwin(broken, true, bank);
        }
        const std::vector<TExportFile> expected = RunKey(key, twin);
        const std::vector<TExportFile> actual = RunKey(key, broken);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t e = 0; e < actual.size(); ++e) {
            ASSERT_GT(expected[e].SuccessCount, 0);
            EXPECT_EQ(actual[e].SuccessCount, expected[e].SuccessCount);
            if (IsWorkbook(expected[e].FileName)) {
                const QByteArray dump = CellDump(actual[e].Data);
                EXPECT_EQ(CellRefs(dump), CellRefs(CellDump(expected[e].Data)));
                EXPECT_FALSE(dump.contains("\\r") || dump.contains("\\n") || dump.contains("\\t"));
                continue;
            }
            const QChar delimiter = DelimiterOf(key, e);
            const QList<QByteArray> records = Records(actual[e].Data);
            const QList<QByteArray> twins = Records(expected[e].Data);
            ASSERT_EQ(records.size(), twins.size());
            for (qsizetype i = 0; i < records.size(); ++i) {
                if (delimiter.isNull()) {
                    EXPECT_EQ(records[i].size(), twins[i].size()) << "record " << i;
                } else {
                    EXPECT_EQ(FieldDelimiters(records[i], delimiter), FieldDelimiters(twins[i], delimiter)) << "record " << i;
                }
                for (char ch : records[i])
                    EXPECT_TRUE(uchar(ch) >= 0x20 && uchar(ch) != 0x7F) << "record " << i << " holds byte " << int(uchar(ch));
            }
        }
    }
}

// A negative net pay is never written, whatever the layout: the credit fails
// alone with its line, and the other credits are written as before.
TEST(GiroFiles, ANegativeCreditFailsAloneInAnyFile)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TExport_GiroCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TGiroFormat doc;
        FillGiroFixture(doc);
        DialogSettings(key, doc.Header());
        const std::vector<TExportFile> before = RunKey(key, doc);
        for (const QString& bank : CreditBanks(key, int(before.size())))
            AddCredit(doc, QStringLiteral("Bee"), -5_cur, bank);
        const std::vector<TExportFile> after = RunKey(key, doc);
        ASSERT_EQ(after.size(), before.size());
        for (size_t e = 0; e < after.size(); ++e) {
            EXPECT_EQ(after[e].SuccessCount, before[e].SuccessCount);
            EXPECT_EQ(after[e].ErrorCount, before[e].ErrorCount + 1);
            EXPECT_TRUE(after[e].Status.contains(QLatin1String("[Bee]: Failed (Net Pay less than 0)\r\n")));
            if (!IsWorkbook(after[e].FileName)) {
                EXPECT_EQ(after[e].Data, before[e].Data);
            }
        }
    }
}

// Every total of every key, hash totals included, adds the amounts as its
// records write them: credits whose amounts the records cannot tell apart
// give files that cannot tell them apart either. Every text file is
// checked; a workbook keeps the exact amounts in its cells.
TEST(GiroFiles, TotalsAddTheAmountsAsWrittenInAnyFile)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TExport_GiroCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TGiroFormat filled;
        FillGiroFixture(filled);
        DialogSettings(key, filled.Header());
        const int entries = int(RunKey(key, filled).size());
        const QStringList banks = CreditBanks(key, entries);
        for (int e = 0; e < entries; ++e) {
            SCOPED_TRACE("entry " + std::to_string(e));
            bool workbook = false;
            const int alike = ExpectTotalsOfWrittenAmounts([&](int count, Currency amount) {
                TGiroFormat doc;
                doc.Header() = filled.Header();
                for (int i = 0; i < count; ++i)
                    for (const QString& bank : banks)
                        AddCredit(doc, QStringLiteral("Staff"), amount, bank);
                const TExportFile f = RunKey(key, doc)[size_t(e)];
                EXPECT_GT(f.SuccessCount, 0) << f.Status.toStdString();
                workbook = IsWorkbook(f.FileName);
                return workbook ? CellDump(f.Data) : f.Data;
            });
            if (!workbook) {
                EXPECT_GT(alike, 0) << "the amount is not written to the sen or the ringgit";
            }
        }
    }
}

// A document without credits: every entry of the run, with the file's own
// records (or nothing), counts of zero and nothing the dialog would save.
TEST(GiroFiles, AnEmptyDocumentGivesFilesOfNoCredit)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TExport_GiroCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TGiroFormat doc;
        FillGiroFixture(doc);
        DialogSettings(key, doc.Header());
        TGiroFormat empty;
        empty.Header() = doc.Header();
        const std::vector<TExportFile> files = RunKey(key, empty);
        EXPECT_EQ(files.size(), key == u"PBBEMY_0" || key == u"MHCBMY_0" ? 2u : 1u);
        for (const TExportFile& f : files) {
            EXPECT_EQ(f.SuccessCount, 0);
            EXPECT_EQ(f.ErrorCount, 0);
            EXPECT_TRUE(f.Status.endsWith(QLatin1String("Total records: 0\r\nFailed records: 0")));
            EXPECT_FALSE(f.Status.contains(u'['));
            if (IsWorkbook(f.FileName)) {
                EXPECT_NO_THROW(TXlsxReader{f.Data});
            }
        }
    }
}

// The widest account and amount each file's fields hold (0: the field takes
// any). One digit more fails the credit with the field's error; the file is
// still written with the others. The BIF file's record hash, the sen and the
// account's first digits, is one digit narrower than its amount.
struct TFieldWidths {
    const char* Key;
    int Entry;
    int Account;
    int AmountSen;
    const char* AmountField = "Amount";
    // The account must have exactly Account digits: another length stops
    // the run (the bank's own test shows it).
    bool ExactAccount = false;
    // The amount's field in characters when it is written with two
    // decimals (0: AmountSen).
    int AmountChars = 0;
    // The file's total holds fewer digits than one credit's amount, so the
    // widest credit refuses the file (the bank's own test shows it).
    bool AmountsInOwnTest = false;
};

const TFieldWidths kWidths[] = {
    {"AFBQMY_0", 0, 17, 0}, {"AGOBMY_0", 0, 20, 0}, {"ARBKMY_0", 0, 13, 9}, {"ARBKMY_1", 0, 18, 10},
    {"ARBKMY_2", 0, 16, 15}, {"ARBKMY_3", 0, 13, 0}, {"ARBKMY_4", 0, 19, 0}, {"ARBKMY_5", 0, 19, 0},
    {"CIBBMY_0", 0, 16, 11}, {"CIBBMY_1", 0, 16, 11}, {"HLBBMY_0", 0, 17, 0}, {"HLBBMY_1", 0, 17, 0},
    {"HLBBMY_2", 0, 0, 0}, {"BIMBMY_0", 0, 17, 11, "Amount", false, 12}, {"BKCHMY_0", 0, 35, 0, "Amount", false, 0, true},
    {"BMMBMY_0", 0, 16, 11}, {"BOTKMY_0", 0, 17, 10}, {"BSNAMY_0", 0, 16, 9, "Amount", true}, {"CITIMY_0", 0, 35, 0}, {"HBMBMY_0", 0, 20, 15, "Amount", false, 16}, {"HBMBMY_1", 0, 20, 0}, {"MBBEMY_0", 0, 20, 15}, {"MBBEMY_1", 0, 20, 15}, {"MBBEMY_2", 0, 20, 15},
    {"MBBEMY_3", 0, 35, 0}, {"MBBEMY_4", 0, 0, 0}, {"MFBBMY_0", 0, 20, 0}, {"MFBBMY_1", 0, 19, 0}, {"MHCBMY_0", 0, 10, 0},
    {"MHCBMY_0", 1, 17, 10, "Amount", false, 11}, {"MSSHMY_0", 0, 0, 0, "Amount", false, 0, true}, {"OCBCMY_0", 0, 17, 0}, {"PBBEMY_0", 0, 20, 15, "Record hash"}, {"PBBEMY_0", 1, 0, 0},
    {"PBBEMY_1", 0, 20, 16}, {"PBBEMY_2", 0, 20, 0}, {"PBBEMY_3", 0, 20, 0}, {"PBBEMY_4", 0, 20, 0},
    {"PCBCMY_0", 0, 0, 0}, {"PHBMMY_0", 0, 17, 0}, {"PHBMMY_1", 0, 35, 0}, {"PHBMMY_2", 0, 16, 10}, {"PHBMMY_3", 0, 17, 15},
    {"PHBMMY_4", 0, 0, 0}, {"PHBMMY_5", 0, 35, 0}, {"RHBBMY_0", 0, 20, 14}, {"RHBBMY_1", 0, 14, 15}, {"RHBBMY_2", 0, 0, 0},
    {"RHBBMY_3", 0, 14, 0}, {"RHBBMY_4", 0, 20, 0}, {"RJHIMY_0", 0, 20, 15}, {"SCBLMY_0", 0, 34, 0}, {"SCBLMY_1", 0, 0, 0},
    {"SMBCMY_0", 0, 17, 0},
    {"UOVBMY_0", 0, 17, 11}, {"UOVBMY_1", 0, 17, 11}, {"UOVBMY_2", 0, 34, 0},
};

TEST(GiroFiles, AnAccountOrAmountTooWideForItsFieldFailsTheCreditAlone)
{
    TExportClockOverride clock(kToday);
    ASSERT_EQ(std::size(kWidths), std::size(kFiles));
    for (const TFieldWidths& w : kWidths) {
        SCOPED_TRACE(std::string(w.Key) + " entry " + std::to_string(w.Entry));
        const QString key = QString::fromLatin1(w.Key);
        TGiroFormat doc;
        DialogSettings(key, doc.Header());
        doc.Header().AccNo = "3123456789";
        doc.Header().ValueDate = TDateTime::EncodeDate(2024, 2, 5);
        doc.Header().PayMonth = 1;
        doc.Header().PayYear = 2024;
        const int accountDigits = w.Account > 0 ? w.Account : 40;
        const QString bank = CreditBank(key, w.Entry);
        AddCredit(doc, "Fits", 0_cur, bank).AccNo = QString(accountDigits, u'7');
        if (!w.ExactAccount)
            AddCredit(doc, "Long account", 0_cur, bank).AccNo = QString(accountDigits + 1, u'7');
        // The widest amount in sen of the field, and one sen more, to an
        // account whose first digits are zeros; the totals hold the widest.
        const int amountDigits = w.AmountSen > 0 ? w.AmountSen : 16;
        const Currency widest = Currency::FromRaw((QString(amountDigits, u'9').toLongLong()) * 100);
        const QString low = bank == u"BSNAMY" ? QStringLiteral("0000-1234-0000-1233") : QStringLiteral("0000-1234");
        if (!w.AmountsInOwnTest) {
            AddCredit(doc, "Widest amount", widest, bank).AccNo = low;
            AddCredit(doc, "Large amount", widest + 0.01_cur, bank).AccNo = low;
        }
        const TExportFile f = RunKey(key, doc)[size_t(w.Entry)];
        QStringList lines = {"[Fits]: OK"};
        if (!w.ExactAccount)
            lines << (w.Account > 0 ? QStringLiteral("[Long account]: Failed (Account number %1 does not fit in %2 characters)")
                                          .arg(QString(w.Account + 1, u'7'))
                                              .arg(w.Account)
                                    : QStringLiteral("[Long account]: OK"));
        if (!w.AmountsInOwnTest)
            lines << "[Widest amount]: OK";
        const QString field = QString::fromLatin1(w.AmountField);
        const QString value = field == u"Amount" ? (widest + 0.01_cur).ToString() : QString::number(Sen(widest) + 1);
        if (!w.AmountsInOwnTest)
            lines << (w.AmountSen > 0 ? QStringLiteral("[Large amount]: Failed (%1 %2 does not fit in %3 characters)")
                                          .arg(field, value)
                                          .arg(w.AmountChars > 0 ? w.AmountChars : w.AmountSen)
                                  : QStringLiteral("[Large amount]: OK"));
        EXPECT_EQ(StatusLines(f).filter(QStringLiteral("[")), lines);
        EXPECT_EQ(f.SuccessCount, int(lines.filter(QStringLiteral(": OK")).size()));
        EXPECT_FALSE(f.Data.isEmpty());
    }
}

// The file's own records are never cut and never leave a credit out: a total
// wider than its header's or trailer's field, or the company's own account
// wider than its field, refuses the whole file (no bytes, no credit counted
// as written), where each credit alone would fit.
TEST(GiroFiles, AFileWhoseOwnRecordsDoNotFitIsRefusedWhole)
{
    TExportClockOverride clock(kToday);
    const Currency widest15 = Currency::FromRaw(999999999999999LL * 100);
    const struct {
        const char* Key;
        int Credits;
        int Fitting; // as many credits as the total holds; 0: the account refuses any
        Currency Amount;
        const char* CompanyAccount;
        const char* Refusal;
    } cases[] = {
        {"MBBEMY_0", 10, 1, widest15, "3123-4567-89", "Failed (Total amount "},
        {"MBBEMY_1", 10, 1, widest15, "3123-4567-89", "Failed (Total amount "},
        {"ARBKMY_2", 10, 1, widest15, "3123-4567-89", "Failed (Total amount "},
        {"CIBBMY_0", 101, 100, 999999999.99_cur, "3123-4567-89", "Failed (Total amount 10099999999899 does not fit in 13 characters)"},
        {"CIBBMY_1", 101, 100, 999999999.99_cur, "3123-4567-89", "Failed (Total amount 10099999999899 does not fit in 13 characters)"},
        {"MBBEMY_0", 1, 0, 1_cur, "1234-5678-9012-3", "Failed (Company account number 1234567890123 does not fit in 12 characters)"},
        {"MBBEMY_1", 1, 0, 1_cur, "1234-5678-9012-3456-7890-1", "Failed (Company account number 123456789012345678901 does not fit in 20 characters)"},
        {"MBBEMY_3", 1, 0, 1_cur, "1234-5678-9012-3456-7890-1", "Failed (Company account number 123456789012345678901 does not fit in 20 characters)"},
        {"ARBKMY_3", 1, 0, 1_cur, "1234-5678-9012-34", "Failed (Company account number 12345678901234 does not fit in 13 characters)"},
        {"AGOBMY_0", 1, 0, 1_cur, "1234-5678-9012-3456-7890-1", "Failed (Company account number 123456789012345678901 does not fit in 20 characters)"},
        {"PBBEMY_0", 1, 0, 1_cur, "3123-4567-890", "Failed (Company account number 31234567890 does not fit in 10 characters)"},
        {"PBBEMY_1", 1, 0, 1_cur, "3123-4567-890", "Failed (Company account number 31234567890 does not fit in 10 characters)"},
        {"RJHIMY_0", 1, 0, 1_cur, "12345-6789-0123-4567-8901-23", "Failed (Company account number 678901234567890123 does not fit in 17 characters)"},
        {"SCBLMY_0", 1, 0, 1_cur, "12222222222222222222222222222222222", "Failed (Company account number 12222222222222222222222222222222222 does not fit in 34 characters)"},
        {"SMBCMY_0", 1, 0, 1_cur, "12222222222222222222222222222222222222222", "Failed (Company account number 12222222222222222222222222222222222222222 does not fit in 40 characters)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Refusal);
        const QString key = QString::fromLatin1(c.Key);
        TGiroFormat doc;
        FillGiroFixture(doc);
        DialogSettings(key, doc.Header());
        TGiroFormat many;
        many.Header() = doc.Header();
        many.Header().AccNo = QString::fromLatin1(c.CompanyAccount);
        for (int i = 0; i < c.Credits; ++i)
            AddAmBankCredit(many, QStringLiteral("Emp %1").arg(i + 1), c.Amount);
        const TExportFile f = RunKey(key, many).front();
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, c.Credits);
        EXPECT_TRUE(f.Status.contains(QLatin1String(c.Refusal))) << f.Status.toStdString();
        EXPECT_TRUE(f.Status.endsWith(QStringLiteral("Total records: %1\r\nFailed records: %1").arg(c.Credits)));

        // As many credits as the total holds: the file is written.
        if (c.Fitting > 0) {
            TGiroFormat fewer;
            fewer.Header() = doc.Header();
            for (int i = 0; i < c.Fitting; ++i)
                AddAmBankCredit(fewer, QStringLiteral("Emp %1").arg(i + 1), c.Amount);
            const TExportFile written = RunKey(key, fewer).front();
            EXPECT_FALSE(written.Data.isEmpty());
            EXPECT_EQ(written.SuccessCount, fewer.DetailCount());
        }
    }
}

} // namespace
