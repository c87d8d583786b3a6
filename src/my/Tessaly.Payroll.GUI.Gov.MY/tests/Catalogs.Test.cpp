/*
 * Checks the four export catalogs, which map a text key to a class that builds a writer for a
 * document. It looks at lookups, registration and unloading, then at freshly made documents and at
 * the loading of the package. The catalogs are reached through static calls, so the tests share
 * their contents: a test that changes one has to put back both the keys and their order before it
 * ends. The table tests depend on this, because they compare the whole key list in sequence. A
 * lookup gives a callable, which takes the document and returns the writer through a pointer that
 * owns it.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "EIS.Lampiran1.AFBQMY.h"
#include "EIS.Lampiran1.ARBKMY.h"
#include "EIS.Lampiran1.CIBBMY.h"
#include "EIS.Lampiran1.HBMBMY.h"
#include "EIS.Lampiran1.HLBBMY.h"
#include "EIS.Lampiran1.MBBEMY.h"
#include "EIS.Lampiran1.MFBBMY.h"
#include "EIS.Lampiran1.OCBCMY.h"
#include "EIS.Lampiran1.PBBEMY.h"
#include "EIS.Lampiran1.PERKESO.h"
#include "EIS.Lampiran1.PHBMMY.h"
#include "EIS.Lampiran1.RHBBMY.h"
#include "EIS.Lampiran1.Reg.h"
#include "EIS.Lampiran1.UOVBMY.h"
#include "EPFA.AFBQMY.h"
#include "EPFA.ARBKMY.h"
#include "EPFA.CIBBMY.h"
#include "EPFA.HBMBMY.h"
#include "EPFA.HLBBMY.h"
#include "EPFA.KWSP.h"
#include "EPFA.MBBEMY.h"
#include "EPFA.MFBBMY.h"
#include "EPFA.OCBCMY.h"
#include "EPFA.PBBEMY.h"
#include "EPFA.PHBMMY.h"
#include "EPFA.RHBBMY.h"
#include "EPFA.Reg.h"
#include "EPFA.UOVBMY.h"
#include "Package.h"
#include "SOCSO8A.AFBQMY.h"
#include "SOCSO8A.ARBKMY.h"
#include "SOCSO8A.CIBBMY.h"
#include "SOCSO8A.HBMBMY.h"
#include "SOCSO8A.HLBBMY.h"
#include "SOCSO8A.MBBEMY.h"
#include "SOCSO8A.MFBBMY.h"
#include "SOCSO8A.OCBCMY.h"
#include "SOCSO8A.PBBEMY.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSO8A.PHBMMY.h"
#include "SOCSO8A.RHBBMY.h"
#include "SOCSO8A.Reg.h"
#include "SOCSO8A.UOVBMY.h"
#include "SOCSOEIS.PERKESO.h"

namespace {

// The not-found message of a catalog lookup, or nothing.
template <class Fn>
QString NotFound(Fn fn)
{
    // Only EExportClassNotFound is caught. Another exception leaves this helper and fails the test
    // that called it, so it can't pass for a key that was not found.
    try {
        fn();
    } catch (const EExportClassNotFound& e) {
        return e.Message();
    }
    // An empty string means that the lookup succeeded, which is why callers check isEmpty() as
    // well as the exact text.
    return QString();
}

// Builds the writer for doc and tells whether it is a Writer. The dynamic_cast also accepts a
// class derived from Writer, so this is a looser check than the typeid comparison in
// ExpectRegistration. Writer is named by the caller; the other two parameters are deduced.
template <class Writer, class Class, class Doc>
bool Makes(Class c, const Doc& doc)
{
    // The temporary that owns the writer lives to the end of the full expression, so the raw
    // pointer is still valid while it is cast and compared.
    return dynamic_cast<Writer*>(c(doc).get()) != nullptr;
}

TEST(ExportCatalogs, AgencyKeysGiveTheirWriters)
{
    // A default document is enough here: the writers are constructed but never executed.
    EPFA::TA a;
    EXPECT_TRUE(Makes<EPFA::TExport_KWSP>(EPFA::TExport_ACatalog::Get("EPF_0_EPF_0"), a));
    EXPECT_TRUE(Makes<EPFA::TExport_KWSP_CSV>(EPFA::TExport_ACatalog::Get("EPF_0_EPF_1"), a));
    SOCSO8A::T8A s;
    EXPECT_TRUE(Makes<SOCSO8A::TExport_PERKESO>(SOCSO8A::TExport_8ACatalog::Get("SOCSO_0_SOCSO_0"), s));
    EXPECT_TRUE(Makes<SOCSO8A::TExport_PERKESO_201407>(SOCSO8A::TExport_8ACatalog::Get("SOCSO_0_SOCSO_1"), s));
    EIS_Lampiran1::TLampiran1 e;
    EXPECT_TRUE(Makes<EIS_Lampiran1::TExport_PERKESO_Text>(EIS_Lampiran1::TExport_Lampiran1Catalog::Get("EIS_0_EIS_0"), e));
    EXPECT_TRUE(Makes<EIS_Lampiran1::TExport_PERKESO_Excel>(EIS_Lampiran1::TExport_Lampiran1Catalog::Get("EIS_0_EIS_1"), e));
    SOCSOEIS::TSOCSOEIS j;
    EXPECT_TRUE(Makes<SOCSOEIS::TExport_PERKESO_Text>(SOCSOEIS::TExport_SOCSOEISCatalog::Get("SOCSOEIS_0_SOCSOEIS_0"), j));
}

TEST(ExportCatalogs, KeysAreExactAndCaseSensitive)
{
    EXPECT_EQ(NotFound([] { EPFA::TExport_ACatalog::Get("epf_0_epf_0"); }), "Export A class (epf_0_epf_0) not found");
    // The trailing blank is part of the key. It is not trimmed for the lookup, and it shows up in
    // the message before the closing bracket.
    EXPECT_EQ(NotFound([] { EPFA::TExport_ACatalog::Get("EPF_0_EPF_0 "); }), "Export A class (EPF_0_EPF_0 ) not found");
    EXPECT_EQ(NotFound([] { SOCSO8A::TExport_8ACatalog::Get("socso_0_socso_0"); }), "Export 8A class (socso_0_socso_0) not found");
    EXPECT_EQ(NotFound([] { EIS_Lampiran1::TExport_Lampiran1Catalog::Get("eis_0_eis_0"); }),
        "Export Lampiran1 class (eis_0_eis_0) not found");
    // A well-formed key with a bank's prefix is still unknown in this family, although
    // "MBBEMY_0_EPF_0" and its SOCSO and EIS counterparts exist in the other three.
    EXPECT_EQ(NotFound([] { SOCSOEIS::TExport_SOCSOEISCatalog::Get("MBBEMY_0_SOCSOEIS_0"); }),
        "Export SOCSOEIS class (MBBEMY_0_SOCSOEIS_0) not found");
}

TEST(ExportCatalogs, RegistrationRules)
{
    using namespace EPFA;
    // A key registered twice fails; the pairs before it stay.
    EXPECT_THROW(TExport_ACatalog::Register({ "TEST_0_EPF_0", "EPF_0_EPF_0" },
                     { ExportAClassOf<TExport_KWSP_CSV>(), ExportAClassOf<TExport_KWSP_CSV>() }),
        EDuplicateKey);
    // Register works through the pairs in order and stops at the duplicate, with no rollback.
    // "TEST_0_EPF_0" came first, so it is now in the catalog and must be removed again below.
    TA a;
    EXPECT_TRUE(Makes<TExport_KWSP_CSV>(TExport_ACatalog::Get("TEST_0_EPF_0"), a));
    // The failed call offered TExport_KWSP_CSV for this key, so finding TExport_KWSP shows that
    // the earlier entry won.
    EXPECT_TRUE(Makes<TExport_KWSP>(TExport_ACatalog::Get("EPF_0_EPF_0"), a)) << "the duplicate replaced nothing";
    // Unequal lists register nothing.
    EXPECT_THROW(TExport_ACatalog::Register({ "TEST_1_EPF_0", "TEST_1_EPF_1" }, { ExportAClassOf<TExport_KWSP>() }),
        EAssertionFailed);
    // The first key did have a class to go with it, so its absence shows that the lengths are
    // compared before anything is inserted.
    EXPECT_FALSE(TExport_ACatalog::GetItems().contains("TEST_1_EPF_0"));
    // Removing a key that was never registered does nothing.
    TExport_ACatalog::Unregister({ "TEST_0_EPF_0", "NEVER_0_EPF_0" });
    // 23 is the number of rows in the EPF table further down. One more would mean that
    // "TEST_0_EPF_0" was left behind, one fewer that Unregister took something it was not asked
    // to. Adding an EPF writer changes this number as well as the table.
    EXPECT_EQ(TExport_ACatalog::GetItems().size(), 23);

    // Unregister takes out the one key it is given; the missing key is then seen through a lookup
    // that fails.
    SOCSO8A::TExport_8ACatalog::Unregister({ "SOCSO_0_SOCSO_1" });
    EXPECT_FALSE(NotFound([] { SOCSO8A::TExport_8ACatalog::Get("SOCSO_0_SOCSO_1"); }).isEmpty());
    // Registered again, the writer is found again (at the end of the order).
    SOCSO8A::TExport_8ACatalog::Register({ "SOCSO_0_SOCSO_1" }, { SOCSO8A::Export8AClassOf<SOCSO8A::TExport_PERKESO_201407>() });
    // A key that returns goes to the end and not to its former second place, so the order is now
    // different from the one the package registers.
    EXPECT_EQ(SOCSO8A::TExport_8ACatalog::GetKeys().last(), "SOCSO_0_SOCSO_1");
    // Dropping the whole family and registering it afresh restores the original order. Without
    // these two calls "SOCSO_0_SOCSO_1" would stay last, and the SOCSO table test, which expects
    // it second, would fail when run after this one.
    SOCSO8A::UnregisterWriters();
    SOCSO8A::RegisterWriters();
}

using TKeyClass = std::pair<const char*, std::type_index>;

// The package's registration: the family's keys in the order of its formats,
// each giving its writer; after the package unloads none of them, and
// registering twice fails.
template <class TCatalog, class TDoc>
void ExpectRegistration(const std::vector<TKeyClass>& expected, void (*registerWriters)(), void (*unregisterWriters)())
{
    // The expected keys are kept as a list because the sequence matters: two lists with the same
    // keys in another order are unequal.
    QStringList keys;
    for (const auto& [key, type] : expected)
        keys.append(QString::fromLatin1(key));
    EXPECT_EQ(TCatalog::GetKeys(), keys);
    TDoc doc;
    for (const auto& [key, type] : expected) {
        // The pointer is held in a variable so that the writer outlives the typeid on the next
        // line. Applied to the dereferenced pointer, typeid gives the class of the object itself,
        // so neither a base nor a derived class of the expected one is accepted.
        const auto writer = TCatalog::Get(QString::fromLatin1(key))(doc);
        EXPECT_EQ(std::type_index(typeid(*writer)), type) << key;
    }

    // From here on the shared catalog is changed. It stays empty until registerWriters() below, so
    // nothing between the two calls may leave the function early.
    unregisterWriters();
    // Items and keys are checked separately, so that a key left in the ordered list after its
    // entry has gone is noticed too.
    EXPECT_TRUE(TCatalog::GetItems().isEmpty());
    EXPECT_TRUE(TCatalog::GetKeys().isEmpty());
    for (const QString& key : keys)
        EXPECT_FALSE(NotFound([&] { TCatalog::Get(key); }).isEmpty()) << key.toStdString();

    // Puts the family back for the tests that follow and shows that a reload gives the same order
    // as the first registration.
    registerWriters();
    EXPECT_EQ(TCatalog::GetKeys(), keys);
    // The repeated call must throw and, as the next line checks, must leave the keys as they were,
    // with nothing appended or moved. The catalog therefore ends this function with one complete
    // registration.
    EXPECT_THROW(registerWriters(), EDuplicateKey);
    EXPECT_EQ(TCatalog::GetKeys(), keys);
}

// The rows are in registration order, so a new writer has to be entered at the place where the
// package registers it. The number at the end of a key tells apart writers with the same
// beginning: "RHBBMY_0_EPF_0" gives the Excel writer and "RHBBMY_0_EPF_1" the text writer.
TEST(ExportCatalogs, EPFKeysInOrderAndNoneAfterUnload)
{
    using namespace EPFA;
    // Class names such as TExport_ARBKMY_NetPayroll, and RegisterWriters itself, occur in several
    // family namespaces. The using directive stays inside the test so that they resolve to this
    // family without clashing.
    ExpectRegistration<TExport_ACatalog, TA>(
        {
            { "EPF_0_EPF_0", typeid(TExport_KWSP) },
            { "EPF_0_EPF_1", typeid(TExport_KWSP_CSV) },
            { "PHBMMY_0_EPF_0", typeid(TExport_PHBMMY_Text) },
            { "PHBMMY_1_EPF_0", typeid(TExport_PHBMMY_AffinMax_EPF_Text) },
            { "MFBBMY_0_EPF_0", typeid(TExport_MFBBMY_Text) },
            { "ARBKMY_0_EPF_0", typeid(TExport_ARBKMY_NetPayroll) },
            { "ARBKMY_1_EPF_0", typeid(TExport_ARBKMY_AutoPayPayroll) },
            { "ARBKMY_2_EPF_0", typeid(TExport_ARBKMY_AmAccessBiz_Excel) },
            { "CIBBMY_0_EPF_0", typeid(TExport_CIBBMY_Text) },
            { "HLBBMY_0_EPF_0", typeid(TExport_HLBBMY_ConnectBIZ) },
            { "HLBBMY_1_EPF_0", typeid(TExport_HLBBMY_ConnectFirst) },
            { "HLBBMY_2_EPF_0", typeid(TExport_HLBBMY_ePayment) },
            { "HBMBMY_0_EPF_0", typeid(TExport_HBMBMY_Text) },
            { "MBBEMY_0_EPF_0", typeid(TExport_MBBEMY_UniversalPayment) },
            { "MBBEMY_1_EPF_0", typeid(TExport_MBBEMY_HRPay) },
            { "OCBCMY_0_EPF_0", typeid(TExport_OCBCMY_Text) },
            { "PBBEMY_0_EPF_0", typeid(TExport_PBBEMY_Text) },
            { "PBBEMY_1_EPF_0", typeid(TExport_PBBEMY_Excel) },
            { "RHBBMY_0_EPF_0", typeid(TExport_RHBBMY_Reflex_Excel) },
            { "RHBBMY_0_EPF_1", typeid(TExport_RHBBMY_Reflex_Text) },
            { "RHBBMY_1_EPF_0", typeid(TExport_RHBBMY_BulkPay) },
            { "UOVBMY_0_EPF_0", typeid(TExport_UOVBMY_Text) },
            { "AFBQMY_0_EPF_0", typeid(TExport_AFBQMY_Excel) },
        },
        RegisterWriters, UnregisterWriters);
}

// The same check for the SOCSO family, with 26 rows. Three writers share the beginning "RHBBMY_0"
// and differ in the last number, 0 to 2. This is the test that needs the registration order
// restored at the end of RegistrationRules.
TEST(ExportCatalogs, SOCSOKeysInOrderAndNoneAfterUnload)
{
    using namespace SOCSO8A;
    ExpectRegistration<TExport_8ACatalog, T8A>(
        {
            { "SOCSO_0_SOCSO_0", typeid(TExport_PERKESO) },
            { "SOCSO_0_SOCSO_1", typeid(TExport_PERKESO_201407) },
            { "PHBMMY_0_SOCSO_0", typeid(TExport_PHBMMY_201407) },
            { "PHBMMY_1_SOCSO_0", typeid(TExport_PHBMMY_AffinMax_SOCSO_Text) },
            { "MFBBMY_0_SOCSO_0", typeid(TExport_MFBBMY_12A) },
            { "MFBBMY_0_SOCSO_1", typeid(TExport_MFBBMY_8A) },
            { "ARBKMY_0_SOCSO_0", typeid(TExport_ARBKMY_NetPayroll) },
            { "ARBKMY_1_SOCSO_0", typeid(TExport_ARBKMY_AutoPay) },
            { "ARBKMY_2_SOCSO_0", typeid(TExport_ARBKMY_AmAccessBiz_Excel) },
            { "CIBBMY_0_SOCSO_0", typeid(TExport_CIBBMY_201407) },
            { "CIBBMY_0_SOCSO_1", typeid(TExport_CIBBMY_Text) },
            { "HLBBMY_0_SOCSO_0", typeid(TExport_HLBBMY_ConnectBIZ) },
            { "HLBBMY_1_SOCSO_0", typeid(TExport_HLBBMY_ConnectFirst) },
            { "HLBBMY_2_SOCSO_0", typeid(TExport_HLBBMY_ePayment) },
            { "HBMBMY_0_SOCSO_0", typeid(TExport_HBMBMY_201407) },
            { "MBBEMY_0_SOCSO_0", typeid(TExport_MBBEMY_UniversalPayment) },
            { "MBBEMY_1_SOCSO_0", typeid(TExport_MBBEMY_HRPay) },
            { "OCBCMY_0_SOCSO_0", typeid(TExport_OCBCMY_Text) },
            { "PBBEMY_0_SOCSO_0", typeid(TExport_PBBEMY_201407) },
            { "PBBEMY_1_SOCSO_0", typeid(TExport_PBBEMY_Excel) },
            { "RHBBMY_0_SOCSO_0", typeid(TExport_RHBBMY_Reflex_Excel) },
            { "RHBBMY_0_SOCSO_1", typeid(TExport_RHBBMY_Reflex_Text1) },
            { "RHBBMY_0_SOCSO_2", typeid(TExport_RHBBMY_Reflex_Text2) },
            { "RHBBMY_1_SOCSO_0", typeid(TExport_RHBBMY_BulkPay) },
            { "UOVBMY_0_SOCSO_0", typeid(TExport_UOVBMY_Text) },
            { "AFBQMY_0_SOCSO_0", typeid(TExport_AFBQMY_Excel) },
        },
        RegisterWriters, UnregisterWriters);
}

// This family doesn't mirror the other two tables. It has 19 rows, with no "HLBBMY_2", "MBBEMY_1"
// or "RHBBMY_1", its PBBEMY Excel writer is "PBBEMY_0_EIS_1" instead of a "PBBEMY_1" key, and
// UOVBMY comes after AFBQMY. Rows can't be copied across by changing the suffix.
TEST(ExportCatalogs, EISKeysInOrderAndNoneAfterUnload)
{
    using namespace EIS_Lampiran1;
    ExpectRegistration<TExport_Lampiran1Catalog, TLampiran1>(
        {
            { "EIS_0_EIS_0", typeid(TExport_PERKESO_Text) },
            { "EIS_0_EIS_1", typeid(TExport_PERKESO_Excel) },
            { "PHBMMY_0_EIS_0", typeid(TExport_PHBBMY_Text) },
            { "PHBMMY_1_EIS_0", typeid(TExport_PHBBMY_AffinMax_Text) },
            { "MFBBMY_0_EIS_0", typeid(TExport_MFBBMY_Text) },
            { "ARBKMY_0_EIS_0", typeid(TExport_ARBKMY_NetPayroll) },
            { "ARBKMY_1_EIS_0", typeid(TExport_ARBKMY_AutoPay) },
            { "ARBKMY_2_EIS_0", typeid(TExport_ARBKMY_AmAccessBiz_Excel) },
            { "CIBBMY_0_EIS_0", typeid(TExport_CIBBMY_Text) },
            { "HLBBMY_0_EIS_0", typeid(TExport_HLBBMY_ConnectBIZ) },
            { "HLBBMY_1_EIS_0", typeid(TExport_HLBBMY_ConnectFirst) },
            { "HBMBMY_0_EIS_0", typeid(TExport_HBMBMY_Text) },
            { "MBBEMY_0_EIS_0", typeid(TExport_MBBEMY_UniversalPayment) },
            { "OCBCMY_0_EIS_0", typeid(TExport_OCBCMY_Text) },
            { "PBBEMY_0_EIS_0", typeid(TExport_PBBEMY_Text) },
            { "PBBEMY_0_EIS_1", typeid(TExport_PBBEMY_Excel) },
            { "RHBBMY_0_EIS_0", typeid(TExport_RHBBMY_Excel) },
            { "AFBQMY_0_EIS_0", typeid(TExport_AFBQMY_Excel) },
            { "UOVBMY_0_EIS_0", typeid(TExport_UOVBMY_Text) },
        },
        RegisterWriters, UnregisterWriters);
}

TEST(ExportDocuments, NewDocumentsAreEmptyAndKeepTheirOrder)
{
    EPFA::TA a;
    EXPECT_EQ(a.DetailCount(), 0);
    EXPECT_TRUE(a.Header().EPFNo.isEmpty());
    EXPECT_EQ(a.Header().Month, 0);
    // An unset date is a null date, which writers can tell from a real one; an unset month is
    // plain 0.
    EXPECT_TRUE(a.Header().ProcessDate.IsNull());
    EXPECT_TRUE(a.Header().ValueDate.IsNull());
    EXPECT_EQ(a.Header().EE_EPFRate, 0_cur);
    // NewDetail() appends a member and returns a reference to it, so the assignment writes into
    // the document itself.
    a.NewDetail().Name = "first";
    a.NewDetail().Name = "last";
    EXPECT_EQ(a.Details(0).Name, "first");
    EXPECT_EQ(a.Details(1).Name, "last");
    // Indexes start at 0. With two members, 2 is the first index past the end, and it throws
    // instead of giving an empty member.
    EXPECT_THROW(a.Details(2), EArgumentOutOfRange);

    EIS_Lampiran1::TLampiran1 e;
    EXPECT_EQ(e.DetailCount(), 0);
    EXPECT_TRUE(e.Header().ValueDate.IsNull());
    EXPECT_EQ(e.Header().Total, 0_cur);
    EXPECT_TRUE(e.NewDetail().ResignDate.IsNull());

    SOCSO8A::T8A s;
    EXPECT_TRUE(s.Header().ValueDate.IsNull());
    s.Header().SOCSONo_Old = "OLD";
    // With true the new number alone is asked for, so the result is empty while just the old one
    // is set. With false the old number is returned.
    EXPECT_EQ(s.Header().GetSOCSONo(true), "") << "no fall-back to the old number";
    EXPECT_EQ(s.Header().GetSOCSONo(false), "OLD");
    // The number by period follows the document's own contribution month.
    using ExportText::TSOCSONoForm;
    s.Header().SOCSONo_New = "NEW";
    // The change of number falls between June and July 2014: month 6 still gives "OLD" and month 7
    // gives "NEW". The year and month are read from the header at the time of the call, so
    // changing Month is enough.
    s.Header().Year = 2014;
    s.Header().Month = 6;
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::ByPeriod), "OLD");
    s.Header().Month = 7;
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::ByPeriod), "NEW");
    // The month is still July 2014 here, so this shows that asking for the old form overrides the
    // period.
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::Old), "OLD");
}

// Loading must neither throw nor leave the package marked as not loaded. Which keys belong to each
// family is compared in the table tests above.
TEST(ExportPackage, ThePlugInLoadsWithItsRegistrations)
{
    TPackage package("Tessaly.Payroll.GUI.Gov.MY.bpl");
    EXPECT_NO_THROW(package.Load());
    EXPECT_TRUE(package.IsLoaded());
}

} // namespace
