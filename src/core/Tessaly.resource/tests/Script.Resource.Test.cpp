/*
 * Checks the shipped scripts and their index against each other. The first test looks scripts up
 * by file name and reads the error for an unknown one; the second reaches one index entry by GUID
 * and by name, compares its fields, then walks the index to see that the payroll templates have a
 * text.
 */
#include <gtest/gtest.h>

#include "Script.Resource.h"

namespace {

TEST(ScriptResource, ShippedScriptsAreFoundByNameWhateverTheCase)
{
    EXPECT_TRUE(TScriptResource::Names().contains(QStringLiteral("Payroll.Rounding.pas")));
    const QString text = TScriptResource::Text(QStringLiteral("Payroll.Rounding.pas"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("(*"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Amount := ")));
    EXPECT_EQ(TScriptResource::Text(QStringLiteral("payroll.ROUNDING.pas")), text);
    EXPECT_TRUE(TScriptResource::Exists(QStringLiteral("PAYROLL.Rounding.PAS")));

    // The extension is part of the name, so the name without it finds nothing.
    EXPECT_FALSE(TScriptResource::Exists(QStringLiteral("Payroll.Rounding")));
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared; the name
    // appears in it as the caller spelt it.
    try {
        TScriptResource::Text(QStringLiteral("No.Such.Script.pas"));
        FAIL();
    } catch (const EScriptResourceNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Script resource No.Such.Script.pas not found"));
    }
}

// The net-pay rounding template is indexed under the GUID companies keep it
// under, with the kind and the two variables its hook hands it; every
// payroll template in the index is shipped.
TEST(ScriptResource, TheRoundingTemplateIsIndexed)
{
    // Asked in lower case, while the entry keeps its GUID in capitals, as compared below.
    const TScriptTemplateInfo* byGuid = TScriptResource::FindByGuid(QStringLiteral("{ee04828f-da0d-45f0-bbbc-d170908bab49}"));
    ASSERT_NE(byGuid, nullptr);
    // Compares pointers: both searches must return the same entry, not merely an equal one.
    EXPECT_EQ(TScriptResource::FindByName(QStringLiteral("payroll.rounding.pas")), byGuid);
    EXPECT_EQ(byGuid->Guid, QStringLiteral("{EE04828F-DA0D-45F0-BBBC-D170908BAB49}"));
    EXPECT_EQ(byGuid->ScriptType, QStringLiteral("PR_ROUNDING"));
    EXPECT_EQ(byGuid->Name, QStringLiteral("Payroll.Rounding.pas"));
    EXPECT_EQ(byGuid->Description, QStringLiteral("Payroll Rounding"));
    EXPECT_EQ(byGuid->Variables, (QStringList { QStringLiteral("Amount"), QStringLiteral("Value") }));
    EXPECT_TRUE(byGuid->Imports.empty());
    for (const auto& t : TScriptResource::Index())
        if (t.ScriptType.startsWith(QLatin1String("PR_"))) {
            EXPECT_TRUE(TScriptResource::Exists(t.Name)) << t.Name.toStdString();
        }
}

} // namespace
