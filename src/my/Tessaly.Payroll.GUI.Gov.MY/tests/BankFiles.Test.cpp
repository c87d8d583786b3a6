// The banks' EPF, SOCSO and EIS files over one document per contribution:
// every registered key against its golden file (bytes of a text file, the
// cells of a workbook), and what every key must do whatever its layout.

#include <gtest/gtest.h>

#include <functional>

#include "Contrib.Fixture.h"
#include "EIS.Lampiran1.h"
#include "EPFA.h"
#include "Export.Clock.h"
#include "Export.XlsxReader.h"
#include "Golden.h"
#include "Written.Totals.h"
#include "SOCSO8A.h"

namespace {

// The day the files are written: RHB BulkPay and UOB name EPF files by it.
const TDateTime kToday = TDateTime::EncodeDateTime(2024, 4, 20, 9, 15, 0);

struct TBankFile {
    const char* Key;
    const char* FileName;
};

const TBankFile kEPFFiles[] = {
    { "PHBMMY_0_EPF_0", "PHBMMY_EPF.txt" },
    { "PHBMMY_1_EPF_0", "AffinMax_EPF.txt" },
    { "MFBBMY_0_EPF_0", "ALZB_FormA.txt" },
    { "ARBKMY_0_EPF_0", "NetPayroll_EPF.txt" },
    { "ARBKMY_1_EPF_0", "APASCII_EPF.DAT" },
    { "ARBKMY_2_EPF_0", "ARBKMY_AmAcessBiz_EPF.xlsx" },
    { "CIBBMY_0_EPF_0", "CIMB_FormA20240410_N_01.txt" },
    { "HLBBMY_0_EPF_0", "HLBBMY_ConnectBIZ_KWSP.xlsx" },
    { "HLBBMY_1_EPF_0", "HLBB_ConnectFirst.xlsx" },
    { "HLBBMY_2_EPF_0", "HLBBMY_ePayment_KWSP.xlsx" },
    { "HBMBMY_0_EPF_0", "K00123456.txt" },
    { "MBBEMY_0_EPF_0", "MBB_EPF_20240412.txt" },
    { "MBBEMY_1_EPF_0", "MBB_EPF_20240410.txt" },
    { "OCBCMY_0_EPF_0", "OCBC_FormA.txt" },
    { "PBBEMY_0_EPF_0", "PBB_FormA20240410_N_01.txt" },
    { "PBBEMY_1_EPF_0", "PBBEMY_EPF.xlsx" },
    { "RHBBMY_0_EPF_0", "EPF_March_2024_01.xlsx" },
    { "RHBBMY_0_EPF_1", "EPF_March_2024_01.txt" },
    { "RHBBMY_1_EPF_0", "EPF_880123_20042024_001.CSV" },
    { "UOVBMY_0_EPF_0", "UEPI200401.txt" },
    { "AFBQMY_0_EPF_0", "AFBQMY_EPF.xlsx" },
};

const TBankFile kSOCSOFiles[] = {
    { "PHBMMY_0_SOCSO_0", "PHBMMY_SOCSO.txt" },
    { "PHBMMY_1_SOCSO_0", "AffinMax_SOSCO.txt" },
    { "MFBBMY_0_SOCSO_0", "SCEF_Syarikat.txt" },
    { "MFBBMY_0_SOCSO_1", "SOCSO8A.txt" },
    { "ARBKMY_0_SOCSO_0", "NetPayroll_SOCSO.txt" },
    { "ARBKMY_1_SOCSO_0", "APASCII_SOCSO.DAT" },
    { "ARBKMY_2_SOCSO_0", "ARBKMY_AmAcessBiz_SOSCO.xlsx" },
    { "CIBBMY_0_SOCSO_0", "CIBBMY_SOCSO202403.txt" },
    { "CIBBMY_0_SOCSO_1", "CIBBMY_SOCSO202403.txt" },
    { "HLBBMY_0_SOCSO_0", "HLBBMY_ConnectBIZ_SOCSO.xlsx" },
    { "HLBBMY_1_SOCSO_0", "HLBBMY_ConnectFirst_SOCSO.xlsx" },
    { "HLBBMY_2_SOCSO_0", "HLBBMY_ePayment_SOCSO.xlsx" },
    { "HBMBMY_0_SOCSO_0", "PE1000012345Z_032024.txt" },
    { "MBBEMY_0_SOCSO_0", "MBBEMY_UniversalPayment_SOCSO_20240412.txt" },
    { "MBBEMY_1_SOCSO_0", "MBBEMY_HRPay_SOCSO_20240412.txt" },
    { "OCBCMY_0_SOCSO_0", "SOCSO0424007.txt" },
    { "PBBEMY_0_SOCSO_0", "Brg8A.txt" },
    { "PBBEMY_1_SOCSO_0", "Brg8A.xlsx" },
    { "RHBBMY_0_SOCSO_0", "SOCSO_March_2024_01.xlsx" },
    { "RHBBMY_0_SOCSO_1", "SOCSO_March_2024_01.txt" },
    { "RHBBMY_0_SOCSO_2", "SOCSO_March_2024_01.txt" },
    { "RHBBMY_1_SOCSO_0", "SOCSO_880123_12042024_001.CSV" },
    { "UOVBMY_0_SOCSO_0", "USOI120401.txt" },
    { "AFBQMY_0_SOCSO_0", "AFBQMY_SOCSO.xlsx" },
};

const TBankFile kEISFiles[] = {
    { "PHBMMY_0_EIS_0", "PHBBMY_EIS_032024.txt" },
    { "PHBMMY_1_EIS_0", "AffinMax_EIS.txt" },
    { "MFBBMY_0_EIS_0", "SEIS_Acme.txt" },
    { "ARBKMY_0_EIS_0", "NetPayroll_EIS.txt" },
    { "ARBKMY_1_EIS_0", "APASCII_EIS.DAT" },
    { "ARBKMY_2_EIS_0", "ARBKMY_AmAcessBiz_EIS.xlsx" },
    { "CIBBMY_0_EIS_0", "CIBBMY_EIS_032024.txt" },
    { "HLBBMY_0_EIS_0", "HLBBMY_ConnectBIZ_EIS_202403.xlsx" },
    { "HLBBMY_1_EIS_0", "HLBB_ConnectFirst_EIS_202403.xlsx" },
    { "HBMBMY_0_EIS_0", "E_032024.txt" },
    { "MBBEMY_0_EIS_0", "MBBEMY_UniversalPayment_EIS_202403.txt" },
    { "OCBCMY_0_EIS_0", "OCBCMY_EIS_202403.txt" },
    { "PBBEMY_0_EIS_0", "PBBEMY_EIS_032024.txt" },
    { "PBBEMY_0_EIS_1", "PBBEMY_EIS_032024.xlsx" },
    { "RHBBMY_0_EIS_0", "RHBBMY_EIS_032024.xlsx" },
    { "AFBQMY_0_EIS_0", "AFBQMY_EIS.xlsx" },
    { "UOVBMY_0_EIS_0", "USOI150401.txt" },
};

bool IsWorkbook(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".xlsx"));
}

// The status of a run that wrote every detail.
template <class TDoc>
QString AllWritten(const TDoc& doc)
{
    QString status;
    for (int i = 0; i < doc.DetailCount(); ++i)
        status += QStringLiteral("[%1]: OK\r\n").arg(doc.Details(i).Name);
    return status + QStringLiteral("Total records: %1\r\nFailed records: 0").arg(doc.DetailCount());
}

// The employees whose name has a letter outside the files' code page.
template <class TDoc>
QStringList BeyondCodePage(const TDoc& doc)
{
    QStringList names;
    for (int i = 0; i < doc.DetailCount(); ++i)
        if (BeyondCodePage(doc.Details(i).Name))
            names << doc.Details(i).Name;
    return names;
}

template <class TCatalog, class TDoc>
TExportFile Run(const QString& key, const TDoc& doc)
{
    return TCatalog::Get(key)(doc)->Execute();
}

// The file of every key against its golden file: "<key>.txt" holds the bytes
// of a text file, "<key>.cells" the cells of a workbook.
template <class TCatalog, class TDoc, size_t N>
void ExpectGoldenFiles(const TDoc& doc, const TBankFile (&files)[N], const std::map<QString, QString>& statuses = {})
{
    TExportClockOverride clock(kToday);
    for (const TBankFile& file : files) {
        SCOPED_TRACE(file.Key);
        const TExportFile f = Run<TCatalog>(QString::fromLatin1(file.Key), doc);
        EXPECT_EQ(f.FileName, QString::fromLatin1(file.FileName));
        const auto special = statuses.find(QString::fromLatin1(file.Key));
        if (special == statuses.end()) {
            // A text file warns of every name it cannot carry; a workbook
            // carries any letter, but for a field the bank takes in the
            // code page.
            QStringList warned;
            EXPECT_EQ(WithoutWarnings(f.Status, warned).toStdString(), AllWritten(doc).toStdString());
            if (IsWorkbook(f.FileName)) {
                for (const QString& name : warned)
                    EXPECT_TRUE(BeyondCodePage(doc).contains(name)) << name.toStdString();
            } else {
                EXPECT_EQ(warned, BeyondCodePage(doc));
            }
            EXPECT_EQ(f.WarningCount, warned.size());
            EXPECT_EQ(f.SuccessCount, doc.DetailCount());
            EXPECT_EQ(f.ErrorCount, 0);
        } else {
            EXPECT_EQ(f.Status, special->second);
        }
        const bool workbook = IsWorkbook(f.FileName);
        const QString golden = QString::fromLatin1(file.Key) + (workbook ? ".cells" : ".txt");
        const QByteArray content = workbook ? CellDump(f.Data) : f.Data;
        if (!WriteGoldenIfAsked(golden, content)) {
            EXPECT_TRUE(SameBytes(ReadGolden(golden), content));
        }
    }
}

TEST(BankFiles, EPFFilesToTheByte)
{
    EPFA::TA a;
    FillEPF(a);
    ExpectGoldenFiles<EPFA::TExport_ACatalog>(a, kEPFFiles);
}

TEST(BankFiles, SOCSOFilesToTheByte)
{
    SOCSO8A::T8A a;
    FillSOCSO(a);
    ExpectGoldenFiles<SOCSO8A::TExport_8ACatalog>(a, kSOCSOFiles);
}

TEST(BankFiles, EISFilesToTheByte)
{
    EIS_Lampiran1::TLampiran1 a;
    FillEIS(a);
    // AutoPay leaves out the member whose bank is in lower case and the one
    // without an account, and says why.
    const QString autoPay = QStringLiteral("[Tan Ah Kow, Jimmy]: OK\r\n[%1]: OK\r\n[%2]: Bank code not found\r\n"
                                           "[%3]: Bank and bank account number cannot leave blank\r\n"
                                           "Total records: 4\r\nFailed records: 2")
                                .arg(kLongName, a.Details(2).Name, a.Details(3).Name);
    ExpectGoldenFiles<EIS_Lampiran1::TExport_Lampiran1Catalog>(a, kEISFiles, { { "ARBKMY_1_EIS_0", autoPay } });
}

// A family as the tests below run it: its catalog's keys, a filled document,
// and the members added to it.
template <class TCatalog, class TDoc>
struct TFamily {
    std::function<void(TDoc&)> Fill;
    std::function<void(TDoc&, bool)> AddTwin;
    std::function<void(TDoc&)> AddNegative;
    std::function<void(TDoc&, int, Currency)> AddAmounts;
    std::vector<const char*> AmountFields;
};

const TFamily<EPFA::TExport_ACatalog, EPFA::TA> kEPF{ FillEPF, AddTwinEPF, AddNegativeEPF, AddAmountsEPF,
    { "employer", "employee", "wages" } };
const TFamily<SOCSO8A::TExport_8ACatalog, SOCSO8A::T8A> kSOCSO{ FillSOCSO, AddTwinSOCSO, AddNegativeSOCSO, AddAmountsSOCSO,
    { "employee", "employer" } };
const TFamily<EIS_Lampiran1::TExport_Lampiran1Catalog, EIS_Lampiran1::TLampiran1> kEIS{ FillEIS, AddTwinEIS, AddNegativeEIS,
    AddAmountsEIS, { "employee", "employer" } };

// Files whose records are delimited: a line break in a free text becomes one
// blank there, so their records keep their fields but not their lengths.
bool IsDelimited(const QString& key)
{
    return key.startsWith(u"MBBEMY_0_") || key.startsWith(u"PHBMMY_1_") || key.startsWith(u"RHBBMY_1_") || key == u"EPF_0_EPF_1";
}

QStringList CellRefs(const QByteArray& xlsx)
{
    QStringList refs;
    for (const QByteArray& line : CellDump(xlsx).split('\n'))
        refs.append(QString::fromUtf8(line.left(line.indexOf('|'))).section(u' ', 0, 0));
    return refs;
}

// A member whose name, code and account hold CR LF and a tab is written like
// its twin with letters in their place: the same records, each as long as
// its twin's (or with as many fields), no control character in the file but
// the records' own line ends, and the twin's status with the name on one
// line, each control character a blank.
const QString kTwinName = QStringLiteral("AliXY BaZba");
const QString kBrokenTwinName = QStringLiteral("Ali   Ba ba");

template <class TCatalog, class TDoc>
void ExpectNoRecordSplits(const TFamily<TCatalog, TDoc>& family)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TDoc twin;
        family.Fill(twin);
        family.AddTwin(twin, false);
        TDoc broken;
        family.Fill(broken);
        family.AddTwin(broken, true);
        const TExportFile expected = Run<TCatalog>(key, twin);
        const TExportFile actual = Run<TCatalog>(key, broken);
        ASSERT_GT(expected.SuccessCount, 0);
        EXPECT_EQ(actual.SuccessCount, expected.SuccessCount);
        ASSERT_TRUE(expected.Status.contains(kTwinName));
        EXPECT_EQ(actual.Status, QString(expected.Status).replace(kTwinName, kBrokenTwinName));
        if (IsWorkbook(expected.FileName)) {
            EXPECT_EQ(CellRefs(actual.Data), CellRefs(expected.Data));
            continue;
        }
        const QList<QByteArray> records = Records(actual.Data);
        const QList<QByteArray> twins = Records(expected.Data);
        ASSERT_EQ(records.size(), twins.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (!IsDelimited(key)) {
                EXPECT_EQ(records[i].size(), twins[i].size()) << "record " << i;
            }
            EXPECT_EQ(records[i].count(','), twins[i].count(',')) << "record " << i;
            EXPECT_EQ(records[i].count('|'), twins[i].count('|')) << "record " << i;
            for (char ch : records[i])
                EXPECT_TRUE(uchar(ch) >= 0x20 && uchar(ch) != 0x7F) << "record " << i << " holds byte " << int(uchar(ch));
        }
    }
}

TEST(BankFiles, StoredLineBreaksNeverSplitARecordOfAnyFile)
{
    ExpectNoRecordSplits(kEPF);
    ExpectNoRecordSplits(kSOCSO);
    ExpectNoRecordSplits(kEIS);
}

// A negative amount is never written, whatever the layout: the whole file is
// refused, so that no dialog saves it.
template <class TCatalog, class TDoc>
void ExpectNegativeAmountsRefused(const TFamily<TCatalog, TDoc>& family)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TDoc doc;
        family.Fill(doc);
        family.AddNegative(doc);
        const TExportFile f = Run<TCatalog>(key, doc);
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, doc.DetailCount());
        EXPECT_TRUE(f.Status.contains(QLatin1String("[Bee]: Failed (")) && f.Status.contains(QLatin1String(" is negative)")))
            << f.Status.toStdString();
        EXPECT_TRUE(f.Status.contains(QLatin1String("The file was not written.")));
    }
}

TEST(BankFiles, ANegativeAmountRefusesTheFileOfAnyKey)
{
    ExpectNegativeAmountsRefused(kEPF);
    ExpectNegativeAmountsRefused(kSOCSO);
    ExpectNegativeAmountsRefused(kEIS);
}

// A document without members: the file's own records (or nothing), counts of
// zero, and nothing the dialog would save.
template <class TCatalog, class TDoc>
void ExpectEmptyDocumentsWritten(const TFamily<TCatalog, TDoc>& family)
{
    TExportClockOverride clock(kToday);
    for (const QString& key : TCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        TDoc doc;
        family.Fill(doc);
        TDoc empty;
        empty.Header() = doc.Header();
        const TExportFile f = Run<TCatalog>(key, empty);
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, 0);
        EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
        if (IsWorkbook(f.FileName)) {
            EXPECT_NO_THROW(TXlsxReader{ f.Data });
        }
    }
}

// Every total of every key, hash totals included, adds the amounts as its
// records write them: of each amount field, members whose amounts the
// records cannot tell apart give files that cannot tell them apart either.
// Every field of every text file is checked; a workbook keeps the exact
// amounts in its cells.
template <class TCatalog, class TDoc>
void ExpectFamilyTotalsOfWrittenAmounts(const TFamily<TCatalog, TDoc>& family)
{
    TExportClockOverride clock(kToday);
    TDoc filled;
    family.Fill(filled);
    for (const QString& key : TCatalog::GetKeys()) {
        SCOPED_TRACE(key.toStdString());
        for (int field = 0; field < int(family.AmountFields.size()); ++field) {
            SCOPED_TRACE(family.AmountFields[size_t(field)]);
            QString fileName;
            const int alike = ExpectTotalsOfWrittenAmounts([&](int count, Currency amount) {
                TDoc doc;
                doc.Header() = filled.Header();
                for (int i = 0; i < count; ++i)
                    family.AddAmounts(doc, field, amount);
                const TExportFile f = Run<TCatalog>(key, doc);
                EXPECT_EQ(f.SuccessCount, count) << f.Status.toStdString();
                fileName = f.FileName;
                return IsWorkbook(f.FileName) ? CellDump(f.Data) : f.Data;
            });
            if (!IsWorkbook(fileName)) {
                EXPECT_GT(alike, 0) << "the amount is not written to the sen or the ringgit";
            }
        }
    }
}

TEST(BankFiles, TotalsAddTheAmountsAsWrittenInAnyFile)
{
    ExpectFamilyTotalsOfWrittenAmounts(kEPF);
    ExpectFamilyTotalsOfWrittenAmounts(kSOCSO);
    ExpectFamilyTotalsOfWrittenAmounts(kEIS);
}

TEST(BankFiles, AnEmptyDocumentGivesAFileOfNoMembers)
{
    ExpectEmptyDocumentsWritten(kEPF);
    ExpectEmptyDocumentsWritten(kSOCSO);
    ExpectEmptyDocumentsWritten(kEIS);
}

} // namespace
