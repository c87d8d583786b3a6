/*
 * Checks the document that the writers read and the catalog that maps a key to the function making
 * its writer. NotFound and Makes turn a lookup into a message or a yes/no, so each test states the
 * outcome for a key in one line. The catalog is shared by all tests and must already hold the bank
 * writers; a test that adds keys has to take them out again.
 */
#include <gtest/gtest.h>

#include "Bank.Giro.CIBBMY.h"
#include "Bank.Giro.MBBEMY.h"
#include "Bank.Giro.SCBLMY.h"
#include "GiroFixture.h"

using namespace Bank_Giro;

namespace {

// Gives an empty string when the key is found, so comparing with the expected message also fails
// for a key that exists.
QString NotFound(const QString& key)
{
    try {
        TExport_GiroCatalog::Get(key);
    } catch (const EExportClassNotFound& e) {
        return e.Message();
    }
    return QString();
}

template <class T>
bool Makes(TExport_GiroClass c)
{
    // The document is declared first so that it outlives the temporary writer made over it.
    TGiroFormat doc;
    return dynamic_cast<T*>(c(doc).get()) != nullptr;
}

TEST(GiroDocument, ANewDocumentHasAnEmptyHeaderAndNoCredit)
{
    TGiroFormat doc;
    EXPECT_EQ(doc.DetailCount(), 0);
    EXPECT_TRUE(doc.Header().CompanyName.isEmpty());
    EXPECT_EQ(doc.Header().SeqNo, 0);
    EXPECT_FALSE(doc.Header().NotifyEmail);
    EXPECT_TRUE(doc.Header().ValueDate.IsNull());
    EXPECT_THROW(doc.Details(0), EArgumentOutOfRange);

    // This reference is used again after the next NewDetail, so the document must not move its
    // credits as it grows.
    TGiroFormat_Detail& first = doc.NewDetail();
    first.AccName = "A";
    doc.NewDetail().AccName = "B";
    EXPECT_EQ(doc.DetailCount(), 2);
    EXPECT_EQ(&doc.Details(0), &first) << "a credit stays where it is while more are appended";
    EXPECT_EQ(doc.Details(1).AccName, "B");
}

TEST(GiroCatalog, KeysAreExactAndAnUnknownKeyIsNamed)
{
    EXPECT_TRUE(Makes<TExport_CIBBMY_ePayrollPayment>(TExport_GiroCatalog::Get("CIBBMY_0")));
    EXPECT_TRUE(Makes<TExport_CIBBMY_BulkPayment>(TExport_GiroCatalog::Get("CIBBMY_1")));
    EXPECT_EQ(NotFound("cibbmy_0"), "Export Giro class (cibbmy_0) not found");
    EXPECT_EQ(NotFound("CIBBMY_0 "), "Export Giro class (CIBBMY_0 ) not found");
    EXPECT_EQ(NotFound(""), "Export Giro class () not found");
    EXPECT_TRUE(Makes<TExport_SCBLMY_BulkPayroll>(TExport_GiroCatalog::Get("SCBLMY_1")));
    EXPECT_TRUE(Makes<TExport_MBBEMY_AncillaryPay>(TExport_GiroCatalog::Get("MBBEMY_2")));
    EXPECT_EQ(NotFound("RJHIMY_1"), "Export Giro class (RJHIMY_1) not found");
    EXPECT_EQ(NotFound("rjhimy_0"), "Export Giro class (rjhimy_0) not found");
}

TEST(GiroCatalog, RegistrationRules)
{
    const auto ePayroll = ExportGiroClassOf<TExport_CIBBMY_ePayrollPayment>();
    const auto bulk = ExportGiroClassOf<TExport_CIBBMY_BulkPayment>();
    // Compared at the end to show that the catalog is left as it was found. Without the Unregister
    // below, TEST_0 would stay in it for later tests.
    const auto before = TExport_GiroCatalog::GetItems().size();

    // Two keys and one class: nothing is registered.
    EXPECT_THROW(TExport_GiroCatalog::Register({"TEST_0", "TEST_1"}, {ePayroll}), EAssertionFailed);
    EXPECT_FALSE(TExport_GiroCatalog::GetItems().contains("TEST_0"));

    // A key registered twice fails; the pairs before it stay and the
    // duplicate replaces nothing.
    EXPECT_THROW(TExport_GiroCatalog::Register({"TEST_0", "CIBBMY_0"}, {bulk, bulk}), EDuplicateKey);
    EXPECT_TRUE(Makes<TExport_CIBBMY_BulkPayment>(TExport_GiroCatalog::Get("TEST_0")));
    EXPECT_TRUE(Makes<TExport_CIBBMY_ePayrollPayment>(TExport_GiroCatalog::Get("CIBBMY_0")));

    // Registered and then removed: not found again; removing an absent key
    // does nothing.
    TExport_GiroCatalog::Unregister({"TEST_0", "NEVER_0"});
    EXPECT_EQ(NotFound("TEST_0"), "Export Giro class (TEST_0) not found");
    EXPECT_EQ(TExport_GiroCatalog::GetItems().size(), before);
}

} // namespace
