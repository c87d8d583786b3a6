/*
 * Checks the list of name and value pairs that the contribution export catalogue keeps: their
 * order, how pairs are removed, and the refusal of arrays of different lengths. The tests read a
 * catalogue through its Iterate callback, so they compare the pairs in the order a caller would
 * meet them. Most work on a catalogue of their own, but the last uses the shared lists and has to
 * leave them as it found them.
 */
#include <gtest/gtest.h>

#include "Payroll.Contrib.MY.Catalog.h"

namespace {

using TPairs = std::vector<std::pair<QString, QString>>;

TPairs Pairs(const IExport_Contrib_CatalogPtr& c)
{
    TPairs r;
    c->Iterate([&](const QString& k, const QString& v) { r.emplace_back(k, v); });
    return r;
}

TEST(ExportContribCatalog, KeepsRegistrationOrderAndDuplicates)
{
    auto c = std::make_shared<TExport_Contrib_Catalog>();
    c->Register({ "SOCSO", "Affin Bank", "Public Bank", "RHB Bank", "OCBC Bank" },
        { "SOCSO.Borang8A.WF", "SOCSO.Borang8A.PHBMMY.WF", "SOCSO.Borang8A.PBBEMY.WF", "SOCSO.Borang8A.RHBBMY.WF",
            "SOCSO.Borang8A.OCBCMY.WF" });
    c->Register({ "Affin Bank" }, { "SOCSO.Borang8A.PHBMMY.WF" });
    const TPairs expected = { { "SOCSO", "SOCSO.Borang8A.WF" }, { "Affin Bank", "SOCSO.Borang8A.PHBMMY.WF" },
        { "Public Bank", "SOCSO.Borang8A.PBBEMY.WF" }, { "RHB Bank", "SOCSO.Borang8A.RHBBMY.WF" },
        { "OCBC Bank", "SOCSO.Borang8A.OCBCMY.WF" }, { "Affin Bank", "SOCSO.Borang8A.PHBMMY.WF" } };
    EXPECT_EQ(Pairs(c), expected);

    // One UnRegister removes the first of two; another case removes nothing.
    c->UnRegister({ "Affin Bank", "rhb bank", "Maybank" });
    const TPairs after = { { "SOCSO", "SOCSO.Borang8A.WF" }, { "Public Bank", "SOCSO.Borang8A.PBBEMY.WF" },
        { "RHB Bank", "SOCSO.Borang8A.RHBBMY.WF" }, { "OCBC Bank", "SOCSO.Borang8A.OCBCMY.WF" },
        { "Affin Bank", "SOCSO.Borang8A.PHBMMY.WF" } };
    EXPECT_EQ(Pairs(c), after);
}

TEST(ExportContribCatalog, UnequalArraysAppendNothing)
{
    auto c = std::make_shared<TExport_Contrib_Catalog>();
    EXPECT_THROW(c->Register({ "KWSP", "Maybank" }, { "EPF.BorangA.WF" }), EAssertionFailed);
    // The lengths are checked before anything is appended, so even the KWSP pair that has a
    // partner is absent.
    EXPECT_TRUE(Pairs(c).empty());
}

TEST(ExportContribCatalog, OneListPerKindForTheProcess)
{
    const auto epf = TExport_Contrib_Catalog::EPF();
    EXPECT_EQ(epf, TExport_Contrib_Catalog::EPF());
    EXPECT_NE(epf, TExport_Contrib_Catalog::SOCSO());
    EXPECT_NE(TExport_Contrib_Catalog::EIS(), TExport_Contrib_Catalog::CP39());
    epf->Register({ "KWSP" }, { "EPF.BorangA.WF" });
    EXPECT_EQ(Pairs(TExport_Contrib_Catalog::EPF()), TPairs({ { "KWSP", "EPF.BorangA.WF" } }));
    EXPECT_TRUE(Pairs(TExport_Contrib_Catalog::CP39()).empty());
    // The list outlives this test, so the entry is taken out again to keep it from showing up in
    // later users of the same list.
    epf->UnRegister({ "KWSP" });
    EXPECT_TRUE(Pairs(epf).empty());
}

} // namespace
