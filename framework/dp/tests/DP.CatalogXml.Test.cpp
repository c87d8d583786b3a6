// Catalog documents: what is written is read back, in order, whatever the
// texts hold; what is no catalog is refused.

#include <gtest/gtest.h>

#include "DP.CatalogXml.h"

TEST(CatalogXml, RoundTripAndRefusals)
{
    const auto catalog = TCatalog_String::New();
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>> {
             { "B1", "1200.00" }, { "Nama", "陈美玲 <a/o> & \"sons\"" }, { "Empty", "" }, { "Lines", "one\ntwo" }, { "B1", "again" } })
        catalog->Add(name, value);
    const ICatalog_StringPtr back = TCatalogXml::Read(TCatalogXml::Write(*catalog));
    ASSERT_EQ(back->Count(), catalog->Count());
    for (int i = 0; i < catalog->Count(); ++i) {
        EXPECT_EQ(back->Get(i).Name, catalog->Get(i).Name) << i;
        EXPECT_EQ(back->Get(i).Value, catalog->Get(i).Value) << i;
    }
    EXPECT_EQ(TCatalogXml::Read("")->Count(), 0);
    for (const char* bad : { "<catalog><item name=\"A\">1</item>", "<other/>", "<catalog><row name=\"A\">1</row></catalog>",
             "<catalog><item name=\"A\"><b>1</b></item></catalog>", "plain text" })
        EXPECT_THROW(TCatalogXml::Read(bad), EDataProcessorError) << bad;
}
