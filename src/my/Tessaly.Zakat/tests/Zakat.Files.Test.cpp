// The zakat files over the shared document: every format against its golden
// file (bytes of a text file, the cells of a workbook), and the rules each
// layout adds.

#include <gtest/gtest.h>

#include "Export.XlsxReader.h"
#include "Golden.h"
#include "Hash.MBBEMY.h"
#include "Written.Totals.h"
#include "Zakat.Factory.h"
#include "ZakatFixture.h"

using namespace Zakat;

namespace {

TExportFile WriteZakat(const TZakatFormat& doc)
{
    return TExport_ZIF_Factory::New(doc)->Execute();
}

TExportFile WriteZakatFixture(const char* id)
{
    TZakatFormat doc;
    FillZakatFixture(doc, QString::fromLatin1(id));
    return WriteZakat(doc);
}

// A document of one employee for a format.
TExportFile WriteOne(const char* id, const std::function<void(TZakatFormat_Detail&)>& fill)
{
    TZakatFormat doc;
    doc.Header().ID = QString::fromLatin1(id);
    doc.Header().PayMonth = 3;
    doc.Header().PayYear = 2024;
    TZakatFormat_Detail& d = doc.NewDetail();
    d.Name = "E";
    d.Amount = 1_cur;
    fill(d);
    return WriteZakat(doc);
}

TEST(ZakatFiles, EveryFormatToTheByte)
{
    const struct {
        const char* ID;
        const char* FileName;
        const char* Golden;
    } formats[] = {
        {"LZS", "LZS_Zakat.csv", "LZS.txt"},
        {"CIBBMY", "CIBBMY_Zakat.txt", "CIBBMY.txt"},
        {"MBBEMY", "MBBEMY_Zakat.txt", "MBBEMY.txt"},
        {"ARBKMY", "ARBKMY_AmAcessBiz_Zakat.xlsx", "ARBKMY.cells"},
        {"MFBBMY", "MFBBMY_BizSmart_Zakat.xlsx", "MFBBMY.cells"},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.ID);
        const TExportFile f = WriteZakatFixture(format.ID);
        EXPECT_EQ(f.FileName, QString::fromLatin1(format.FileName));
        EXPECT_EQ(f.SuccessCount, 6);
        EXPECT_EQ(f.ErrorCount, 0);
        EXPECT_EQ(ZakatStatusLines(f), QStringList({"[Ahmad bin Ali]: OK", "[Siti, Hajar|Binti  Ali]: OK", "[Old Timer]: OK",
                                           "[Passport Holder]: OK", "[Blank IC]: OK",
                                           QString::fromUtf8("[\u674e\u5c0f\u9f99]: OK")}));
        EXPECT_TRUE(f.Status.endsWith(QLatin1String("Total records: 6\r\nFailed records: 0")));
        // The Chinese name is told where the file cannot carry it.
        EXPECT_EQ(f.WarningCount, f.FileName.endsWith(QLatin1String(".xlsx")) ? 0 : 1) << f.Status.toStdString();
        const QByteArray content = f.FileName.endsWith(QLatin1String(".xlsx")) ? CellDump(f.Data) : f.Data;
        if (!WriteGoldenIfAsked(QString::fromLatin1(format.Golden), content)) {
            EXPECT_TRUE(SameBytes(ReadGolden(QString::fromLatin1(format.Golden)), content));
        }
    }
}

// A comma, a "|" or a line break typed into a name never adds a field or a
// record: each text file keeps its records and their fields.
TEST(ZakatFiles, StoredDelimitersNeverSplitARecord)
{
    const struct {
        const char* ID;
        char Delimiter; // 0: fixed width
        int Length;     // of a detail record
        int Fields;     // delimiters in a detail record
    } formats[] = {{"LZS", ',', 0, 5}, {"CIBBMY", 0, 104, 0}, {"MBBEMY", '|', 0, 135}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.ID);
        const QList<QByteArray> records = Records(WriteZakatFixture(format.ID).Data);
        // the heading or header, six employees, a trailer, and nothing after
        // the last line end
        ASSERT_EQ(records.size(), format.ID == QByteArray("MBBEMY") ? 9 : 8);
        EXPECT_TRUE(records.last().isEmpty());
        for (int i = 1; i <= 6; ++i) {
            if (format.Delimiter == 0) {
                EXPECT_EQ(records[i].size(), format.Length) << i;
            } else {
                EXPECT_EQ(records[i].count(format.Delimiter), format.Fields) << i;
            }
        }
    }
}

TEST(ZakatFiles, LZSDashedNewIC)
{
    const struct {
        const char* NewIC;
        const char* Field;
    } cases[] = {
        {"850101-14-5566", "850101-14-5566"},
        {"850101145566", "850101-14-5566"},
        {"8501011455667788", "850101-14-5566"},
        {"1234567", "123456-7-"},
        {"12345", "12345--"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const TExportFile f = WriteOne("LZS", [&](TZakatFormat_Detail& d) { d.NewIC = QString::fromLatin1(c.NewIC); });
        EXPECT_EQ(Records(f.Data)[1].split(',').first(), c.Field) << c.NewIC;
    }
    const TExportFile f = WriteOne("LZS", [](TZakatFormat_Detail& d) { d.Amount = 0.99_cur; });
    EXPECT_EQ(Records(f.Data)[1], ",,,,E,0");
}

TEST(ZakatFiles, CIMBIdentitiesAndHeader)
{
    const struct {
        const char* NewIC;
        const char* OldIC;
        const char* Identities; // positions 2 to 29
    } cases[] = {
        {"850101-14-5566", "a-123 4", "A1234         850101145566  "},
        {"850101-14-5566", "", "850101145566  850101145566  "},
        {"", "", "                            "},
        {"", "   ", "                            "},
    };
    for (const auto& c : cases) {
        const TExportFile f = WriteOne("CIBBMY", [&](TZakatFormat_Detail& d) {
            d.NewIC = QString::fromLatin1(c.NewIC);
            d.OldIC = QString::fromLatin1(c.OldIC);
        });
        EXPECT_EQ(Records(f.Data)[1].mid(1, 28), c.Identities) << c.NewIC << "/" << c.OldIC;
    }
    TZakatFormat doc;
    doc.Header().ID = "CIBBMY";
    doc.Header().Name = QString(51, u'x');
    doc.Header().PayMonth = 3;
    doc.Header().PayYear = 2024;
    const QByteArray header = Records(WriteZakat(doc).Data)[0];
    EXPECT_EQ(header.size(), 82);
    EXPECT_EQ(header.mid(51, 6), "032024");
    EXPECT_EQ(header.mid(57, 15), "000000000000.00");
}

TEST(ZakatFiles, MaybankIdentitiesAndTrailer)
{
    const struct {
        const char* NewIC;
        const char* OldIC;
        const char* Fields; // 9 and 10
    } cases[] = {
        {"850101-14-5566", "a-1", "850101145566|"},
        {"", "a-123", "|A123"},
        {"  ", "a-123", "|"},
        {"", "", "|"},
    };
    for (const auto& c : cases) {
        const TExportFile f = WriteOne("MBBEMY", [&](TZakatFormat_Detail& d) {
            d.NewIC = QString::fromLatin1(c.NewIC);
            d.OldIC = QString::fromLatin1(c.OldIC);
        });
        const QList<QByteArray> fields = Records(f.Data)[1].split('|');
        EXPECT_EQ(fields[8] + '|' + fields[9], c.Fields) << c.NewIC << "/" << c.OldIC;
    }
    TZakatFormat empty;
    empty.Header().ID = "MBBEMY";
    EXPECT_EQ(Records(WriteZakat(empty).Data)[1], "99|0.00|0|0|0|0|0.00|0|" + QByteArray(19, '|'));

    // The totals add the amounts as their records show them; the hash adds
    // the stand-in's term of each record number.
    const QList<QByteArray> r = Records(WriteZakatFixture("MBBEMY").Data);
    const int64_t hash = [] {
        int64_t h = 0;
        for (int k = 1; k <= 6; ++k)
            h += THash_MBBEMY::HashString(QString(), k);
        return h;
    }();
    EXPECT_EQ(r[7], "99|1173.75|0|6|0|6|1173.75|" + QByteArray::number(hash) + '|' + QByteArray(19, '|'));

    // Two half sen show as 0.01 each, so the total is 0.02, not their exact
    // sum brought to two decimals.
    TZakatFormat halves;
    halves.Header().ID = "MBBEMY";
    halves.NewDetail().Amount = 0.005_cur;
    halves.NewDetail().Amount = 0.005_cur;
    const QList<QByteArray> h = Records(WriteZakat(halves).Data);
    EXPECT_EQ(h[1].split('|')[11], "0.01");
    EXPECT_TRUE(h[3].startsWith("99|0.02|0|2|0|2|0.02|"));
}

// Every total of every format, hash totals included, adds the amounts as its
// records write them: employees whose amounts the records cannot tell apart
// give files that cannot tell them apart either. Every text file is
// checked; a workbook keeps the exact amounts in its cells.
TEST(ZakatFiles, TotalsAddTheAmountsAsWrittenInAnyFormat)
{
    for (const char* id : {"LZS", "CIBBMY", "MBBEMY", "ARBKMY", "MFBBMY"}) {
        SCOPED_TRACE(id);
        TZakatFormat filled;
        FillZakatFixture(filled, QString::fromLatin1(id));
        bool workbook = false;
        const int alike = ExpectTotalsOfWrittenAmounts([&](int count, Currency amount) {
            TZakatFormat doc;
            doc.Header() = filled.Header();
            for (int i = 0; i < count; ++i)
                doc.NewDetail() = filled.Details(0);
            for (int i = 0; i < count; ++i)
                doc.Details(i).Amount = amount;
            const TExportFile f = WriteZakat(doc);
            EXPECT_EQ(f.SuccessCount, count) << f.Status.toStdString();
            workbook = f.FileName.endsWith(QLatin1String(".xlsx"));
            return workbook ? CellDump(f.Data) : f.Data;
        });
        if (!workbook) {
            EXPECT_GT(alike, 0) << "the amount is not written to the sen or the ringgit";
        }
    }
}

// A zakat file pays the body for every employee of the document: an amount
// it cannot write refuses the whole file, naming the employee.
TEST(ZakatFiles, ANegativeAmountRefusesTheFile)
{
    for (const char* id : {"LZS", "CIBBMY", "MBBEMY", "ARBKMY", "MFBBMY"}) {
        SCOPED_TRACE(id);
        TZakatFormat doc;
        FillZakatFixture(doc, QString::fromLatin1(id));
        doc.Details(3).Amount = -1_cur;
        const TExportFile f = WriteZakat(doc);
        EXPECT_TRUE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, 6);
        EXPECT_TRUE(f.Status.contains(QLatin1String("[Passport Holder]: Failed"))) << f.Status.toStdString();
    }
}

TEST(ZakatFiles, AmBankFillsOnlyItsZakatSheet)
{
    const TXlsxReader x(WriteZakatFixture("ARBKMY").Data);
    EXPECT_EQ(x.SheetNames(), QStringList({"GUIDE", "SALARY", "EPF(KWSP)", "EPF(KWSP)-Others", "SOCSO(PERKESO)", "EIS(SIP)",
                                  "IRB(LHDN)", "ZAKAT"}));
    EXPECT_EQ(x.ActiveSheet(), 7);
    TZakatFormat none;
    FillZakatFixture(none, "ARBKMY");
    TZakatFormat empty;
    empty.Header() = none.Header();
    const TXlsxReader blank(WriteZakat(empty).Data);
    // The other seven sheets are the template's, cell for cell.
    for (int sheet = 0; sheet < 7; ++sheet) {
        EXPECT_EQ(x.Cells(sheet).size(), blank.Cells(sheet).size()) << sheet;
    }
    EXPECT_EQ(x.Cell(7, "B4")->Value, "ZK12345678");
    EXPECT_EQ(x.Cell(7, "B4")->NumberFormat, "@");
    EXPECT_EQ(x.Cell(7, "A8")->Value, "850101145566");
    EXPECT_FALSE(x.Cell(7, "A10").has_value()) << "no new IC: column A stays empty";
    EXPECT_EQ(x.Cell(7, "B10")->Value, "Old Timer");
    EXPECT_EQ(x.Cell(7, "C10")->NumberFormat, "0.00");
    EXPECT_FALSE(blank.Cell(7, "A8").has_value());
}

TEST(ZakatFiles, AllianceIdentityAndMobile)
{
    const TXlsxReader x(WriteZakatFixture("MFBBMY").Data);
    const auto cell = [&](const char* ref) { return x.Cell(0, QString::fromLatin1(ref)).value_or(TXlsxReader::TCell()).Value; };
    // New IC; old IC cut to 8; passport; a new IC of blanks takes the place.
    EXPECT_EQ(QStringList({cell("C2"), cell("D2"), cell("F2")}), QStringList({"850101145566", "", ""}));
    EXPECT_EQ(QStringList({cell("C4"), cell("D4"), cell("F4")}), QStringList({"", "A1234567", ""}));
    EXPECT_EQ(QStringList({cell("C5"), cell("D5"), cell("F5")}), QStringList({"", "", "P123456"}));
    EXPECT_EQ(QStringList({cell("C6"), cell("D6"), cell("F6")}), QStringList({"", "", ""}));
    // The same number with and without the country code.
    EXPECT_EQ(cell("M2"), "0123456789");
    EXPECT_EQ(cell("M7"), "0123456789");
    EXPECT_EQ(QStringList({cell("A2"), cell("A3"), cell("A4"), cell("A5")}), QStringList({"010", "050", "", ""}));
    EXPECT_EQ(cell("P2"), "2024");
    EXPECT_EQ(x.Cell(0, "P2")->NumberFormat, "@");
}

} // namespace
