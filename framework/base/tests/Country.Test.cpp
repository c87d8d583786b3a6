// The built-in country list, the reading of the iso-codes text and the
// states of a country.

#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "Country.Catalog.h"
#include "Country.State.h"
#include "Errors.h"

TEST(CountryCatalog, BuiltInListHasEveryCountryOnceWithItsCodes)
{
    const TCountryCatalog& c = TCountryCatalog::GetInstance();
    EXPECT_EQ(&c, &TCountryCatalog::GetInstance());
    // ISO 3166-1 has held 249 entries for years; a much shorter list is not it.
    EXPECT_GE(c.Count(), 240);
    QSet<QString> codes, a3;
    for (const TCountry& country : c.ToArray()) {
        codes.insert(country.Code);
        a3.insert(country.A3);
        EXPECT_EQ(country.Code, country.Code.toUpper());
        // Fits the nationality datasets' name column.
        EXPECT_LE(country.Name.size(), 100) << country.Name.toStdString();
    }
    EXPECT_EQ(codes.size(), c.Count());
    EXPECT_EQ(a3.size(), c.Count());

    TCountry my;
    ASSERT_TRUE(c.Get(QStringLiteral("MY"), my));
    EXPECT_EQ(my.A3, QStringLiteral("MYS"));
    EXPECT_EQ(my.Name, QStringLiteral("Malaysia"));
    TCountry none;
    EXPECT_FALSE(c.Get(QStringLiteral("my"), none)); // codes are stored upper case
    EXPECT_FALSE(c.Get(QStringLiteral("XX"), none));
    EXPECT_FALSE(c.Get(QString(), none));
}

TEST(CountryCatalog, ReadsTheIsoCodesTextAndRefusesAnythingElse)
{
    const TCountryCatalog two = TCountryCatalog::FromJSON(R"({"3166-1": [
        {"alpha_2": "SG", "alpha_3": "SGP", "name": "Singapore", "numeric": "702"},
        {"alpha_2": "BN", "alpha_3": "BRN", "name": "Brunei Darussalam", "common_name": "Brunei"}]})");
    ASSERT_EQ(two.Count(), 2);
    EXPECT_EQ(two.ToArray()[0].Code, QStringLiteral("SG")); // the file's order
    EXPECT_EQ(two.ToArray()[1].Name, QStringLiteral("Brunei Darussalam"));

    for (const char* bad : { "", "{", "[]", R"({"3166-2": []})", R"({"3166-1": [{"alpha_2": "SG", "name": "Singapore"}]})",
             R"({"3166-1": [{"alpha_2": "SGP", "alpha_3": "SGP", "name": "Singapore"}]})", R"({"3166-1": [{"alpha_2": "SG", "alpha_3": "SGP"}]})" })
        EXPECT_THROW(TCountryCatalog::FromJSON(bad), EConvertError) << bad;
}

// Malaysia's sixteen states and territories, each code three letters and
// once; the holiday service's codes, so a holiday's list matches them.
TEST(CountryStates, MalaysiaHasItsSixteenStatesByServiceCode)
{
    const auto states = TCountryStates::Of(QStringLiteral("MY"));
    ASSERT_EQ(states.size(), 16u);
    QSet<QString> codes;
    for (const auto& s : states) {
        EXPECT_EQ(s.Code.size(), 3) << s.Code.toStdString();
        EXPECT_FALSE(s.Name.isEmpty());
        codes.insert(s.Code);
    }
    EXPECT_EQ(codes.size(), 16);
    for (const char* code : { "JHR", "KDH", "SGR", "KUL", "PJY", "LBN", "SBH", "SWK" })
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    EXPECT_EQ(TCountryStates::Of(QStringLiteral("my")).size(), 16u);
    EXPECT_TRUE(TCountryStates::Of(QStringLiteral("SG")).empty());
}
