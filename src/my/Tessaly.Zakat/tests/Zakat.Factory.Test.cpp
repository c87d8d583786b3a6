/*
 * Checks the catalog that turns a document's format ID into its writer: which IDs it holds, how it
 * refuses bad registrations, and what the writers give for a document without employees. The
 * catalog is shared by the tests, so a test that changes it must put it back before it ends.
 */
#include <gtest/gtest.h>

#include "Zakat.LZS.h"
#include "Zakat.Reg.h"
#include "ZakatFixture.h"

using namespace Zakat;

namespace {

// Gives the message of the failed lookup, or a null string when a writer was found, so a test can
// compare the text directly.
QString ZakatNotFound(const QString& id)
{
    TZakatFormat doc;
    doc.Header().ID = id;
    try {
        TExport_ZIF_Factory::New(doc);
    } catch (const EExportClassNotFound& e) {
        return e.Message();
    }
    return QString();
}

TEST(ZakatCatalog, TheFiveFormatsInTheirOrder)
{
    EXPECT_EQ(TExport_ZIF_Factory::GetKeys(), QStringList({"LZS", "CIBBMY", "MBBEMY", "ARBKMY", "MFBBMY"}));
    EXPECT_TRUE(TExport_ZIF_Factory::Contains("LZS"));
    EXPECT_FALSE(TExport_ZIF_Factory::Contains("lzs"));
    EXPECT_FALSE(TExport_ZIF_Factory::Contains("LZS "));
    EXPECT_EQ(ZakatNotFound("lzs"), "Export ZIF class (lzs) not found");
    EXPECT_EQ(ZakatNotFound(""), "Export ZIF class () not found");
    TZakatFormat doc;
    doc.Header().ID = "LZS";
    EXPECT_NE(dynamic_cast<TExport_LZS*>(TExport_ZIF_Factory::New(doc).get()), nullptr);
}

TEST(ZakatCatalog, RegistrationRules)
{
    const TExport_ZIFClass lzs = ExportZIFClassOf<TExport_LZS>();
    const QStringList keys = TExport_ZIF_Factory::GetKeys();
    try {
        // Two IDs against one class: the assertion must come before anything is added, as the
        // check for TEST below shows.
        TExport_ZIF_Factory::Register({"TEST", "TEST2"}, {lzs});
        FAIL() << "unequal lists were registered";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("Zakat.Factory"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(TExport_ZIF_Factory::Contains("TEST"));
    // A second registration of an ID fails; the first stays.
    EXPECT_THROW(TExport_ZIF_Factory::Register({"TEST", "CIBBMY"}, {lzs, lzs}), EDuplicateKey);
    // The pairs are taken in order: TEST was already in when CIBBMY failed, and it is not rolled
    // back.
    EXPECT_TRUE(TExport_ZIF_Factory::Contains("TEST"));
    // Removes what the failed call left; NEVER was not registered, and an unknown ID is passed
    // over.
    TExport_ZIF_Factory::UnRegister({"TEST", "NEVER"});
    EXPECT_EQ(TExport_ZIF_Factory::GetKeys(), keys);

    UnregisterZakatWriters();
    EXPECT_TRUE(TExport_ZIF_Factory::GetCatalog().isEmpty());
    RegisterZakatWriters();
    EXPECT_EQ(TExport_ZIF_Factory::GetKeys(), keys);
}

// A document without employees: the fixed parts of each format, counts of 0
// and a status of the totals alone.
TEST(ZakatCatalog, AnEmptyDocumentGivesTheFixedPartsOfEveryFormat)
{
    for (const QString& id : TExport_ZIF_Factory::GetKeys()) {
        SCOPED_TRACE(id.toStdString());
        TZakatFormat doc;
        FillZakatFixture(doc, id);
        TZakatFormat empty;
        // Only the header is copied: its ID still finds the writer while the employee count stays
        // 0.
        empty.Header() = doc.Header();
        const TExportFile f = TExport_ZIF_Factory::New(empty)->Execute();
        EXPECT_FALSE(f.Data.isEmpty());
        EXPECT_EQ(f.SuccessCount, 0);
        EXPECT_EQ(f.ErrorCount, 0);
        EXPECT_EQ(f.Status, "Total records: 0\r\nFailed records: 0");
    }
}

} // namespace
