/*
 * Checks the writer catalogs and the documents behind them: keys lead to the expected writer
 * classes, wrong keys raise the catalog's own message, and registration keeps its rules on
 * duplicates and unequal lists. The catalogs are shared by all tests of the process, so a test
 * that adds or removes a key has to restore the list for the others. The document tests work on
 * objects of their own.
 */
#include <gtest/gtest.h>

#include "EIS.Lampiran1.PERKESO.h"
#include "EPFA.KWSP.h"
#include "Package.h"
#include "SOCSO8A.PERKESO.h"
#include "SOCSOEIS.PERKESO.h"

namespace {

// The not-found message of a catalog lookup, or nothing.
template <class Fn>
QString NotFound(Fn fn)
{
    // An empty result means the lookup succeeded; an exception of another type is not caught here
    // and fails the calling test.
    try {
        fn();
    } catch (const EExportClassNotFound& e) {
        return e.Message();
    }
    return QString();
}

template <class Writer, class Class, class Doc>
bool Makes(Class c, const Doc& doc)
{
    // The writer is a temporary that lives to the end of this expression, long enough for the
    // cast. A class derived from Writer would pass as well.
    return dynamic_cast<Writer*>(c(doc).get()) != nullptr;
}

// The test registers nothing itself, so the writers' own registrations must have run before it
// starts.
TEST(ExportCatalogs, AgencyKeysGiveTheirWriters)
{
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
    // The trailing space is part of the key: it is not trimmed, and the message repeats it before
    // the closing bracket.
    EXPECT_EQ(NotFound([] { EPFA::TExport_ACatalog::Get("EPF_0_EPF_0 "); }), "Export A class (EPF_0_EPF_0 ) not found");
    EXPECT_EQ(NotFound([] { SOCSO8A::TExport_8ACatalog::Get("socso_0_socso_0"); }), "Export 8A class (socso_0_socso_0) not found");
    EXPECT_EQ(NotFound([] { EIS_Lampiran1::TExport_Lampiran1Catalog::Get("eis_0_eis_0"); }),
        "Export Lampiran1 class (eis_0_eis_0) not found");
    // A well-formed key that has no writer fails in the same way as one in the wrong case.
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
    TA a;
    EXPECT_TRUE(Makes<TExport_KWSP_CSV>(TExport_ACatalog::Get("TEST_0_EPF_0"), a));
    EXPECT_TRUE(Makes<TExport_KWSP>(TExport_ACatalog::Get("EPF_0_EPF_0"), a)) << "the duplicate replaced nothing";
    // Unequal lists register nothing.
    EXPECT_THROW(TExport_ACatalog::Register({ "TEST_1_EPF_0", "TEST_1_EPF_1" }, { ExportAClassOf<TExport_KWSP>() }),
        EAssertionFailed);
    // The first key did have a class to pair with, so its absence shows that the lengths are
    // checked before any pair is stored.
    EXPECT_FALSE(TExport_ACatalog::GetItems().contains("TEST_1_EPF_0"));
    // Removing a key that was never registered does nothing.
    TExport_ACatalog::Unregister({ "TEST_0_EPF_0", "NEVER_0_EPF_0" });
    EXPECT_EQ(TExport_ACatalog::GetItems().size(), 23);

    SOCSO8A::TExport_8ACatalog::Unregister({ "SOCSO_0_SOCSO_1" });
    EXPECT_FALSE(NotFound([] { SOCSO8A::TExport_8ACatalog::Get("SOCSO_0_SOCSO_1"); }).isEmpty());
    // The key is put back because the catalog outlives this test; without it a later lookup of
    // SOCSO_0_SOCSO_1 would fail.
    SOCSO8A::TExport_8ACatalog::Register({ "SOCSO_0_SOCSO_1" }, { SOCSO8A::Export8AClassOf<SOCSO8A::TExport_PERKESO_201407>() });
}

TEST(ExportDocuments, NewDocumentsAreEmptyAndKeepTheirOrder)
{
    EPFA::TA a;
    EXPECT_EQ(a.DetailCount(), 0);
    EXPECT_TRUE(a.Header().EPFNo.isEmpty());
    EXPECT_EQ(a.Header().Month, 0);
    EXPECT_TRUE(a.Header().ProcessDate.IsNull());
    EXPECT_TRUE(a.Header().ValueDate.IsNull());
    EXPECT_EQ(a.Header().EE_EPFRate, 0_cur);
    a.NewDetail().Name = "first";
    a.NewDetail().Name = "last";
    EXPECT_EQ(a.Details(0).Name, "first");
    EXPECT_EQ(a.Details(1).Name, "last");
    // With two details the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(a.Details(2), EArgumentOutOfRange);

    EIS_Lampiran1::TLampiran1 e;
    EXPECT_EQ(e.DetailCount(), 0);
    EXPECT_TRUE(e.Header().ValueDate.IsNull());
    EXPECT_EQ(e.Header().Total, 0_cur);
    EXPECT_TRUE(e.NewDetail().ResignDate.IsNull());

    SOCSO8A::T8A s;
    EXPECT_TRUE(s.Header().ValueDate.IsNull());
    s.Header().SOCSONo_Old = "OLD";
    EXPECT_EQ(s.Header().GetSOCSONo(true), "") << "no fall-back to the old number";
    EXPECT_EQ(s.Header().GetSOCSONo(false), "OLD");
    // The number by period follows the document's own contribution month.
    using ExportText::TSOCSONoForm;
    s.Header().SOCSONo_New = "NEW";
    s.Header().Year = 2014;
    // June 2014 is the last month that takes the old number and July 2014 the first that takes the
    // new one, so the two checks stand on either side of the change.
    s.Header().Month = 6;
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::ByPeriod), "OLD");
    s.Header().Month = 7;
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::ByPeriod), "NEW");
    // A form named outright ignores the period: the month is still July 2014, yet the old number
    // is returned.
    EXPECT_EQ(s.Header().EmployerSOCSONo(TSOCSONoForm::Old), "OLD");
}

// The writers register while the plug-in loads, so an exception from Load fails here.
TEST(ExportPackage, ThePlugInLoadsWithItsRegistrations)
{
    TPackage package("Tessaly.Payroll.GUI.Gov.MY.bpl");
    EXPECT_NO_THROW(package.Load());
    EXPECT_TRUE(package.IsLoaded());
}

} // namespace
