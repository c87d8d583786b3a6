/*
 * Runs each listed writer over the shared fixture and compares the file name and bytes it returns
 * with a stored golden file. The table pairs a writer key with the header settings it needs, and
 * one test walks through all of its rows.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "Golden.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// A text file written from the shared fixture, with the settings its bank's
// dialog copies into the header. When TESSALY_GOLDEN_OUT names a folder, the
// bytes a writer returned are left there for review.
struct TGoldenCase {
    const char* key;
    // Index of the file to compare within the list the writer returns.
    int entry;
    const char* fileName;
    const char* golden;
    void (*settings)(TGiroFormat_Header&);
};

void KeepForReview(const char* golden, const QByteArray& data)
{
    const QByteArray dir = qgetenv("TESSALY_GOLDEN_OUT");
    if (dir.isEmpty())
        return;
    // Opening for writing replaces an earlier file of that name; if it cannot be opened, nothing
    // is kept and the test goes on.
    QFile f(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(golden)));
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

const TGoldenCase kGoldens[] = {
    {"CIBBMY_0", 0, "CIMB_ePayrollPayment.txt", "CIBBMY_0.txt",
        [](TGiroFormat_Header& h) {
            h.CompanyCode = "712";
            h.OtherPaymentDetails = "Gaji Jan 2024";
        }},
    {"CIBBMY_1", 0, "CIMB_BulkPaymentWithEmail.txt", "CIBBMY_1.txt",
        [](TGiroFormat_Header& h) {
            h.CompanyCode = "712";
            h.OtherPaymentDetails = "Gaji Jan 2024";
        }},
};

TEST(GiroGoldens, TheFixtureGivesTheBanksBytes)
{
    for (const TGoldenCase& c : kGoldens) {
        SCOPED_TRACE(c.golden);
        // Each case gets a new document, so one bank's settings never reach the next.
        TGiroFormat doc;
        FillGiroFixture(doc);
        c.settings(doc.Header());
        const std::vector<TExportFile> files = RunAll(Writer(c.key), doc);
        // Guards the index below; a failure here ends the whole test, including the cases still to
        // come.
        ASSERT_GT(int(files.size()), c.entry);
        const TExportFile& f = files[size_t(c.entry)];
        // Done before the comparison, so the bytes are kept even when they differ.
        KeepForReview(c.golden, f.Data);
        EXPECT_EQ(f.FileName, QString::fromUtf8(c.fileName));
        try {
            // An exception while reading or comparing becomes a failure of this case alone, and
            // the loop continues.
            EXPECT_TRUE(SameBytes(ReadGolden(c.golden), f.Data));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

} // namespace
