// The tax authority's and the banks' CP39 files over one document: every
// registered key against its golden file (bytes of a text file, the cells of
// a workbook), what every key must do whatever its layout, and the worked
// values of the layouts' own rules.

#include <gtest/gtest.h>

#include <functional>

#include "Export.Clock.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "Written.Totals.h"
#include "Tax.CP39.ARBKMY.h"
#include "Tax.CP39.Fixture.h"
#include "Tax.CP39.LHDN.h"
#include "Tax.CP39.MBBEMY.h"
#include "Tax.CP39.Reg.h"

using namespace CP39;

namespace {

const TDateTime kCP39Today = TDateTime::EncodeDateTime(2024, 4, 20, 9, 15, 0);

struct TKey {
    const char* Key;
    const char* FileName;
    bool EightDigitAmounts; // PCB and CP38 in sen in fields of eight digits
};

const TKey kKeys[] = {
    { "TAX_0_TAX_0", "001234567803_2024.txt", true },
    { "PHBMMY_0_TAX_0", "PHBMMY_IRB_CP39.txt", true },
    { "PHBMMY_1_TAX_0", "AffinMax_LHDN.txt", false },
    { "MFBBMY_0_TAX_0", "MFBBMY_IRB_CP39.txt", true },
    { "ARBKMY_0_TAX_0", "NetPayroll_IRB.txt", true },
    { "ARBKMY_1_TAX_0", "APASCII_IRB.DAT", false },
    { "ARBKMY_2_TAX_0", "ARBKMY_AmAcessBiz_IRB.xlsx", false },
    { "CIBBMY_0_TAX_0", "CIBBMY_IRB_CP39.txt", true },
    { "HLBBMY_0_TAX_0", "HLBBMY_ConnectBIZ_IRB_CP39.xlsx", false },
    { "HLBBMY_1_TAX_0", "HLBB_ConnectFirst_IRB_CP39.xlsx", false },
    { "HLBBMY_2_TAX_0", "HLBBMY_ePayment_IRB_CP39.txt", true },
    { "HLBBMY_2_TAX_1", "HLBBMY_ePayment_IRB_CP39.csv", false },
    { "HBMBMY_0_TAX_0", "0012345678_2024.txt", true },
    { "MBBEMY_0_TAX_0", "MBBEMY_UniversalPayment_IRB_20240415.txt", false },
    { "MBBEMY_1_TAX_0", "MBBEMY_HRPay_IRB_20240412.txt", true },
    { "OCBCMY_0_TAX_0", "OCBCMY_IRB_CP39.txt", true },
    { "PBBEMY_0_TAX_0", "PBBEMY_IRB_CP39.txt", true },
    { "PBBEMY_1_TAX_0", "PBBEMYIRB.xlsx", false },
    { "RHBBMY_0_TAX_0", "001234567803_2024.txt", true },
    { "RHBBMY_1_TAX_0", "LHDN_880123_15042024_001.CSV", false },
    { "AFBQMY_0_TAX_0", "AFBQMY_IRB.xlsx", false },
};

bool IsWorkbook(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".xlsx"));
}

TExportFile RunKey(const QString& key, const TCP39& doc)
{
    TExportClockOverride clock(kCP39Today);
    return TExport_CP39Catalog::Get(key)(doc)->Execute();
}

// What a spreadsheet shows of a workbook, or the bytes of a text file.
QByteArray Content(const TExportFile& f)
{
    return IsWorkbook(f.FileName) ? CellDump(f.Data) : f.Data;
}

// A document of the parts given, in their order.
void Build(TCP39& doc, const std::vector<std::function<void(TCP39&)>>& parts)
{
    for (const auto& part : parts)
        part(doc);
}

// The fixture's employees, appended to a document (the header comes along).
void FixtureEmployees(TCP39& doc)
{
    TCP39 a;
    FillCP39(a);
    doc.Header() = a.Header();
    for (int i = 0; i < a.DetailCount(); ++i)
        doc.NewDetail() = a.Details(i);
}

QString OkLines(const TCP39& doc, int first = 0)
{
    QString lines;
    for (int i = first; i < doc.DetailCount(); ++i)
        lines += QStringLiteral("[%1]: OK\r\n").arg(doc.Details(i).Name);
    return lines;
}

// AutoPay leaves out the employee whose bank is in small letters and the one
// without an account, and says why.
QString AutoPayStatus(const TCP39& a)
{
    return QStringLiteral("[%1]: OK\r\n[%2]: Bank code not found\r\n[%3]: Bank and bank account number cannot leave blank\r\n"
                          "[%4]: OK\r\nTotal records: 4\r\nFailed records: 2")
        .arg(a.Details(0).Name, a.Details(1).Name, a.Details(2).Name, a.Details(3).Name);
}

TEST(CP39Files, EveryKeyToTheByte)
{
    TCP39 a;
    FillCP39(a);
    for (const TKey& k : kKeys) {
        SCOPED_TRACE(k.Key);
        const TExportFile f = RunKey(k.Key, a);
        EXPECT_EQ(f.FileName, QString::fromLatin1(k.FileName));
        // The names a file cannot carry are told; a workbook carries them.
        QStringList warned;
        const QString status = WithoutWarnings(f.Status, warned);
        for (const QString& name : warned)
            EXPECT_TRUE(BeyondCodePage(name)) << name.toStdString();
        if (!IsWorkbook(f.FileName)) {
            EXPECT_FALSE(warned.isEmpty());
        }
        if (QLatin1String(k.Key) == QLatin1String("ARBKMY_1_TAX_0")) {
            EXPECT_EQ(status, AutoPayStatus(a));
            EXPECT_EQ(f.SuccessCount, 2);
            EXPECT_EQ(f.ErrorCount, 2);
        } else {
            EXPECT_EQ(status, OkLines(a) + "Total records: 4\r\nFailed records: 0");
            EXPECT_EQ(f.SuccessCount, 4);
            EXPECT_EQ(f.ErrorCount, 0);
        }
        const QString golden = QString::fromLatin1(k.Key) + (IsWorkbook(f.FileName) ? ".cells" : ".txt");
        if (!WriteGoldenIfAsked(golden, Content(f))) {
            EXPECT_TRUE(SameBytes(ReadGolden(golden), Content(f)));
        }
    }
}

// An employee whose amount cannot be paid as written is left out with its
// reason, and the file is the file of the others to the byte: no record,
// total, count, record number or hash of its own.
void ExpectFailedAlone(const char* key, void (*add)(TCP39&), const QString& failure)
{
    SCOPED_TRACE(key);
    TCP39 plain;
    Build(plain, { FixtureEmployees });
    TCP39 doc;
    Build(doc, { add, FixtureEmployees });
    const TExportFile expected = RunKey(key, plain);
    const TExportFile f = RunKey(key, doc);
    EXPECT_EQ(Content(f), Content(expected));
    EXPECT_EQ(f.SuccessCount, expected.SuccessCount);
    EXPECT_EQ(f.ErrorCount, expected.ErrorCount + 1);
    EXPECT_TRUE(f.Status.startsWith(failure + "\r\n")) << f.Status.toStdString();
    EXPECT_TRUE(f.Status.endsWith(QStringLiteral("Total records: 5\r\nFailed records: %1").arg(expected.ErrorCount + 1)));
}

TEST(CP39Files, APCBGivenBackFailsThatEmployeeAloneInEveryFile)
{
    for (const TKey& k : kKeys)
        ExpectFailedAlone(k.Key, AddGivenBackCP39, "[Bee]: Failed (PCB -5 is negative)");
}

TEST(CP39Files, AMillionRinggitFailsWhereTheFieldHasEightDigitsAndIsPaidElsewhere)
{
    for (const TKey& k : kKeys) {
        if (k.EightDigitAmounts) {
            ExpectFailedAlone(k.Key, AddMillionCP39, "[Big]: Failed (PCB 1000000 does not fit in 8 characters)");
            continue;
        }
        SCOPED_TRACE(k.Key);
        TCP39 doc;
        Build(doc, { AddMillionCP39, FixtureEmployees });
        const TExportFile f = RunKey(k.Key, doc);
        EXPECT_TRUE(f.Status.startsWith("[Big]: OK\r\n")) << f.Status.toStdString();
        EXPECT_EQ(f.SuccessCount, QLatin1String(k.Key) == QLatin1String("ARBKMY_1_TAX_0") ? 3 : 5);
    }
}

TEST(CP39Files, TotalsTooWideForTheirFieldRefuseTheFile)
{
    // 101 employees of RM 999,999.99 each: 10,099,999,899 sen of PCB, one
    // digit more than a total of ten digits takes.
    TCP39 doc;
    FillCP39(doc);
    for (int i = 0; i < 101; ++i) {
        TCP39_Detail& d = doc.NewDetail();
        d.Name = QStringLiteral("Staff %1").arg(i);
        d.TaxNo = "SG 12345678090";
        d.NewIC = "850101-14-5566";
        d.PCBAmount = 999999.99_cur;
    }
    struct TCase {
        const char* key;
        int width;
    } cases[] = {
        { "TAX_0_TAX_0", 10 }, { "PHBMMY_0_TAX_0", 10 }, { "ARBKMY_0_TAX_0", 10 }, { "CIBBMY_0_TAX_0", 10 },
        { "OCBCMY_0_TAX_0", 10 },
        // HRPay's header has eight digits for the total of PCB.
        { "MBBEMY_1_TAX_0", 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const TExportFile f = RunKey(c.key, doc);
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, 105);
        EXPECT_TRUE(f.Status.contains(
            QStringLiteral("Failed (Total PCB 101101356.99 does not fit in %1 characters)\r\nThe file was not written.").arg(c.width)))
            << f.Status.toStdString();
    }
}

TEST(CP39Files, TapeAndBatchNumbersOfMoreThanThreeDigitsRefuseTheFile)
{
    struct TCase {
        const char* key;
        std::function<void(TCP39_Header&)> set;
        const char* failure;
    } cases[] = {
        { "OCBCMY_0_TAX_0", [](TCP39_Header& h) { h.TapeID = 1000; }, "Failed (Tape ID 1000 does not fit in 3 characters)" },
        { "OCBCMY_0_TAX_0", [](TCP39_Header& h) { h.TapeID = -1; }, "Failed (Tape ID -1 is negative)" },
        { "RHBBMY_1_TAX_0", [](TCP39_Header& h) { h.RecordNo = 1000; }, "Failed (Batch No 1000 does not fit in 3 characters)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        TCP39 doc;
        FillCP39(doc);
        c.set(doc.Header());
        const TExportFile f = RunKey(c.key, doc);
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_TRUE(f.Status.startsWith(QString::fromLatin1(c.failure) + "\r\nThe file was not written.")) << f.Status.toStdString();
    }
}

QStringList CellRefs(const QByteArray& xlsx)
{
    QStringList refs;
    for (const QByteArray& line : CellDump(xlsx).split('\n'))
        refs.append(QString::fromUtf8(line.left(line.indexOf('|'))).section(u' ', 0, 0));
    return refs;
}

// An employee whose name, code and account hold CR LF and a tab is written
// like its twin with letters in their place: the same records, each as long
// as its twin's (or with as many fields), no control character in the file
// but the records' own line ends, and the twin's status with the name on one
// line, each control character a blank.
TEST(CP39Files, StoredLineBreaksNeverSplitARecordOfAnyFile)
{
    const QString twinName = QStringLiteral("AliXY BaZba");
    const QString brokenName = QStringLiteral("Ali   Ba ba");
    for (const TKey& k : kKeys) {
        SCOPED_TRACE(k.Key);
        TCP39 twin;
        FillCP39(twin);
        AddTwinCP39(twin, false);
        TCP39 broken;
        FillCP39(broken);
        AddTwinCP39(broken, true);
        const TExportFile expected = RunKey(k.Key, twin);
        const TExportFile actual = RunKey(k.Key, broken);
        EXPECT_EQ(actual.SuccessCount, expected.SuccessCount);
        ASSERT_TRUE(expected.Status.contains(twinName));
        EXPECT_EQ(actual.Status, QString(expected.Status).replace(twinName, brokenName));
        if (IsWorkbook(expected.FileName)) {
            EXPECT_EQ(CellRefs(actual.Data), CellRefs(expected.Data));
            continue;
        }
        const QList<QByteArray> records = Records(actual.Data);
        const QList<QByteArray> twins = Records(expected.Data);
        ASSERT_EQ(records.size(), twins.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (!k.EightDigitAmounts && QLatin1String(k.Key) != QLatin1String("ARBKMY_1_TAX_0")) {
                EXPECT_EQ(records[i].count(','), twins[i].count(',')) << "record " << i;
                EXPECT_EQ(records[i].count('|'), twins[i].count('|')) << "record " << i;
            } else {
                EXPECT_EQ(records[i].size(), twins[i].size()) << "record " << i;
            }
            for (char ch : records[i])
                EXPECT_TRUE(uchar(ch) >= 0x20 && uchar(ch) != 0x7F) << "record " << i << " holds byte " << int(uchar(ch));
        }
    }
}

// Every total of every key, hash totals included, adds the amounts as its
// records write them: of PCB and of CP38, employees whose amounts the
// records cannot tell apart give files that cannot tell them apart either.
// Both amounts of every text file are checked; a workbook keeps the exact
// amounts.
TEST(CP39Files, TotalsAddTheAmountsAsWrittenInAnyFile)
{
    TCP39 filled;
    FillCP39(filled);
    for (const TKey& k : kKeys) {
        SCOPED_TRACE(k.Key);
        for (int field = 0; field < 2; ++field) {
            SCOPED_TRACE(field == 0 ? "PCB" : "CP38");
            const int alike = ExpectTotalsOfWrittenAmounts([&](int count, Currency amount) {
                TCP39 doc;
                doc.Header() = filled.Header();
                for (int i = 0; i < count; ++i)
                    AddAmountsCP39(doc, field, amount);
                const TExportFile f = RunKey(k.Key, doc);
                EXPECT_EQ(f.SuccessCount, count) << f.Status.toStdString();
                return Content(f);
            });
            if (!IsWorkbook(QString::fromLatin1(k.FileName))) {
                EXPECT_GT(alike, 0) << "the amount is not written to the sen or the ringgit";
            }
        }
    }
}

// A document without employees: the file's own records (or nothing), counts
// of zero, and nothing the dialog would save.
TEST(CP39Files, AnEmptyDocumentGivesAFileOfNoEmployees)
{
    TCP39 a;
    FillCP39(a);
    TCP39 empty;
    empty.Header() = a.Header();
    for (const TKey& k : kKeys) {
        SCOPED_TRACE(k.Key);
        const TExportFile f = RunKey(k.Key, empty);
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, 0);
        EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
        if (IsWorkbook(f.FileName)) {
            EXPECT_NO_THROW(TXlsxReader{ f.Data });
        }
    }
    EXPECT_EQ(RunKey("TAX_0_TAX_0", empty).Data, "H" "0012345678" "0012345678" "2024" "03" + QByteArray(30, '0') + "\r\n");
    EXPECT_EQ(RunKey("MBBEMY_1_TAX_0", empty).Data.right(44), "T" + QByteArray(43, '0'));
    EXPECT_TRUE(RunKey("HLBBMY_2_TAX_1", empty).Data.isEmpty());
}

TEST(CP39Catalog, TwentyOneKeysInTheOrderOfTheFormats)
{
    QStringList keys;
    for (const TKey& k : kKeys)
        keys.append(QString::fromLatin1(k.Key));
    EXPECT_EQ(TExport_CP39Catalog::GetKeys(), keys);
    // The five banks that take the authority's layout are its writer.
    TCP39 a;
    for (const char* key : { "PHBMMY_0_TAX_0", "MFBBMY_0_TAX_0", "HBMBMY_0_TAX_0", "PBBEMY_0_TAX_0", "RHBBMY_0_TAX_0" })
        EXPECT_NE(dynamic_cast<TExport_LHDN*>(TExport_CP39Catalog::Get(key)(a).get()), nullptr) << key;
    try {
        TExport_CP39Catalog::Get("tax_0_tax_0");
        FAIL() << "a key in small letters was found";
    } catch (const EExportClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Export CP39 class (tax_0_tax_0) not found");
    }
    // Unloading removes every key; loading brings them back in order.
    UnregisterWriters();
    EXPECT_TRUE(TExport_CP39Catalog::GetKeys().isEmpty());
    RegisterWriters();
    EXPECT_EQ(TExport_CP39Catalog::GetKeys(), keys);
}

// The authority's detail record of one employee.
QByteArray LHDNDetail(const std::function<void(TCP39_Detail&)>& set)
{
    TCP39 a;
    a.Header().TaxNo = "E 1";
    TCP39_Detail& d = a.NewDetail();
    d.Name = "Ali";
    set(d);
    const QList<QByteArray> records = Records(TExport_LHDN(a).Execute().Data);
    return records.value(1);
}

TEST(LHDNFile, FieldsOfTheDetailRecord)
{
    struct TCase {
        const char* what;
        std::function<void(TCP39_Detail&)> set;
        int pos, len;
        QByteArray expected;
    } cases[] = {
        { "tax number with letters, blanks, dashes", [](TCP39_Detail& d) { d.TaxNo = "SG 1234-5678 909"; }, 1, 11, "12345678909" },
        { "twelve digits keep the last eleven", [](TCP39_Detail& d) { d.TaxNo = "109876543211"; }, 1, 11, "09876543211" },
        { "five digits after six zeros", [](TCP39_Detail& d) { d.TaxNo = "12345"; }, 1, 11, "00000012345" },
        { "61 characters cut to 60", [](TCP39_Detail& d) { d.Name = QString(60, u'a') + "Z"; }, 12, 61, QByteArray(60, 'A') + " " },
        { "old identity card", [](TCP39_Detail& d) { d.OldIC = "a123-45 b"; }, 72, 12, "A12345B     " },
        { "new identity card", [](TCP39_Detail& d) { d.NewIC = "850101-14-5566"; }, 84, 12, "850101145566" },
        { "passport", [](TCP39_Detail& d) { d.Passport = "k 12-34"; }, 96, 12, "K1234       " },
        { "only MY is blanked", [](TCP39_Detail& d) { d.Nationality = "MY"; }, 108, 2, "  " },
        { "my stays", [](TCP39_Detail& d) { d.Nationality = "my"; }, 108, 2, "my" },
        { "a longer nationality is cut", [](TCP39_Detail& d) { d.Nationality = "MYS"; }, 108, 2, "MY" },
        { "PCB of none, CP38 of RM 150", [](TCP39_Detail& d) { d.CP38Amount = 150_cur; }, 110, 16, "0000000000015000" },
        { "fractions of a sen are cut", [](TCP39_Detail& d) { d.PCBAmount = 10.0099_cur; }, 110, 8, "00001000" },
        { "code in capitals, letters and digits", [](TCP39_Detail& d) { d.Code = "e-001/a"; }, 126, 10, "E001A     " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray record = LHDNDetail(c.set);
        EXPECT_EQ(record.size(), 136);
        EXPECT_EQ(record.mid(c.pos, c.len), c.expected);
    }
}

TEST(LHDNFile, HeaderCountsAndTotals)
{
    TCP39 a;
    a.Header().TaxNo = "E 123-456";
    a.Header().Year = 2024;
    a.Header().Month = 5;
    const auto add = [&](Currency pcb, Currency cp38) {
        TCP39_Detail& d = a.NewDetail();
        d.Name = "X";
        d.PCBAmount = pcb;
        d.CP38Amount = cp38;
    };
    add(0_cur, 150_cur);
    add(100.004_cur, 0_cur);
    add(0.006_cur, 0.50_cur);
    const TExportFile f = TExport_LHDN(a).Execute();
    EXPECT_EQ(f.FileName, "000012345605_2024.txt");
    // The totals add the amounts the details write, cut to the sen: 100.00 of
    // PCB over one employee (the other's 0.006 is written as none), 150.50
    // of CP38 over two.
    EXPECT_EQ(Records(f.Data)[0], "H" "0000123456" "0000123456" "2024" "05" "0000010000" "00001" "0000015050" "00002");
}

TEST(CP39BankFiles, WorkedValuesOfTheLayoutsRules)
{
    TCP39 a;
    FillCP39(a);
    // Universal Payment: the letters of the group, then the employer's
    // digits without leading zeros; a number of zeros alone gives the letters.
    EXPECT_EQ(Records(RunKey("MBBEMY_0_TAX_0", a).Data)[0].split('|')[4], "E12345678");
    TCP39 zeros;
    FillCP39(zeros);
    zeros.Header().TaxNo = "E 0000";
    EXPECT_EQ(Records(RunKey("MBBEMY_0_TAX_0", zeros).Data)[0].split('|')[4], "E");
    // HRPay: "SG" or "OG" in front of the eleven digits, blanks otherwise.
    const QList<QByteArray> hrpay = Records(RunKey("MBBEMY_1_TAX_0", a).Data);
    EXPECT_EQ(hrpay[1].mid(21, 13), "SG12345678090");
    EXPECT_EQ(hrpay[2].mid(21, 13), "OG09876543211");
    EXPECT_EQ(hrpay[3].mid(21, 13), "  01234567890");
    // Its hash terms: sen; the first eight digits plus the ninth and tenth;
    // the last digit.
    EXPECT_EQ(TExport_MBBEMY_HRPay::Hash_Amount(123.4599_cur), 12345);
    EXPECT_EQ(TExport_MBBEMY_HRPay::Hash_TaxNo("12345678090"), 12345678 + 9);
    EXPECT_EQ(TExport_MBBEMY_HRPay::Hash_WifeCode("12345678090"), 0);
    EXPECT_EQ(TExport_MBBEMY_HRPay::Hash_TaxNo("1234567X9"), 9);
    // RHB Bulk Pay: digits 1 to 9, 0, 1 give the first ten, the wife code 1,
    // the last ten and a hash of 8901 times the amounts.
    TCP39 rhb;
    rhb.Header() = a.Header();
    TCP39_Detail& d = rhb.NewDetail();
    d.Name = "Lee";
    d.TaxNo = "12345678901";
    d.PCBAmount = 2_cur;
    d.CP38Amount = 0.5_cur;
    const QList<QByteArray> bulk = Records(RunKey("RHBBMY_1_TAX_0", rhb).Data);
    const QList<QByteArray> fields = bulk[1].split(',');
    EXPECT_EQ(fields[1], "1234567890");
    EXPECT_EQ(fields[9], "1");
    EXPECT_EQ(fields[14], "2345678901");
    EXPECT_EQ(bulk[2].split(',')[4], "22252.5");
    // A corporate code typed with a folder names no other folder: the name
    // is cut to what follows the last separator.
    rhb.Header().CorporateCode = "..\\..\\880123";
    EXPECT_EQ(RunKey("RHBBMY_1_TAX_0", rhb).FileName, "880123_15042024_001.CSV");
}

} // namespace
