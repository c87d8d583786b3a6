// The zakat plug-in as the zakat screens reach it: loaded by name from the
// plug-in directory, its formats listed and a file written through its plain
// exports.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "Package.h"
#include "Zakat.Factory.h"
#include "ZakatFixture.h"

using namespace Zakat;

namespace {

TEST(ZakatPlugin, ListsItsFormatsAndWritesThroughItsExports)
{
    // The name as the system writes it, in any case.
    TPackage package(QStringLiteral("tessaly.ZAKAT.bpl"));
    ASSERT_TRUE(package.IsPresent());
    EXPECT_TRUE(QFileInfo(package.ModulePath()).isAbsolute());
    EXPECT_EQ(QFileInfo(package.ModulePath()).absolutePath(), QDir(TPackage::PluginDirectory()).absolutePath());

    const auto forEach = package.Export<TZakatForEachExport>("ForEach");
    ASSERT_NE(forEach, nullptr);
    QStringList formats;
    forEach([&](const QString& id, const QString& name) { formats << id + u'=' + name; });
    EXPECT_EQ(formats, QStringList({"ARBKMY=Ambank", "CIBBMY=CIMB Bank", "LZS=Lembaga Zakat Selangor", "MBBEMY=Maybank",
                           "MFBBMY=Alliance Bank"}));
    forEach(TZakatFormatProc()); // no callable: nothing happens

    // The write dialog comes with the plug-in.
    EXPECT_NE(package.Export<TNewZakatPFExport>("NewZakatPF"), nullptr);

    const auto exportZIF = package.Export<TExportZIFExport>("ExportZIF");
    ASSERT_NE(exportZIF, nullptr);
    TZakatFormat doc;
    FillZakatFixture(doc, "LZS");
    TExportFile f;
    f.Status = "left from before";
    exportZIF(doc, f);
    EXPECT_EQ(f.FileName, "LZS_Zakat.csv");
    EXPECT_EQ(f.SuccessCount, 6);
    EXPECT_EQ(f.Data, TExport_ZIF_Factory::New(doc)->Execute().Data);

    doc.Header().ID = "lzs";
    try {
        exportZIF(doc, f);
        FAIL() << "an unknown format was written";
    } catch (const EExportClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Export ZIF class (lzs) not found");
    }
    EXPECT_EQ(TPackage::LoadCount(QStringLiteral("Tessaly.Zakat.bpl")), 1);
}

} // namespace
