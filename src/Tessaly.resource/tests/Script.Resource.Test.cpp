/*
 * Checks the lookup against the scripts really built into the program, so Payroll.Rounding.pas
 * must be among the linked resources.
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
    // Equal texts show that both spellings reach the same file.
    EXPECT_EQ(TScriptResource::Text(QStringLiteral("payroll.ROUNDING.pas")), text);
    EXPECT_TRUE(TScriptResource::Exists(QStringLiteral("PAYROLL.Rounding.PAS")));

    // The extension is part of the name; the stem alone finds nothing.
    EXPECT_FALSE(TScriptResource::Exists(QStringLiteral("Payroll.Rounding")));
    try {
        TScriptResource::Text(QStringLiteral("No.Such.Script.pas"));
        // Reached only when Text returns instead of throwing.
        FAIL();
    } catch (const EScriptResourceNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Script resource No.Such.Script.pas not found"));
    }
}

} // namespace
