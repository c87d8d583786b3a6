// The resource store: resources are found by type and name in any letter
// case, images carry their format, the option defaults are those the options
// ship, and a missing resource is an error naming it.

#include <gtest/gtest.h>

#include "App.Resource.h"
#include "Options.h"

namespace {

TEST(AppResource, FindsTypeAndNameWithoutRegardToCase)
{
    struct Case {
        QString Type;
        QString Name;
    };
    for (const auto& c : std::vector<Case> { { "VESK_TEST", "GREETING.TEXT" }, { "vesk_test", "Greeting.Text" }, { " Vesk_Test", "greeting.text " } }) {
        SCOPED_TRACE((c.Type + "/" + c.Name).toStdString());
        EXPECT_TRUE(TAppResource::Exists(c.Type, c.Name));
        EXPECT_EQ(TAppResource::Text(c.Type, c.Name), "Hello");
    }
    EXPECT_EQ(TAppResource::Names("Vesk_Test"), QStringList { "GREETING.TEXT" });
}

TEST(AppResource, AMissingResourceIsAnErrorNamingIt)
{
    EXPECT_FALSE(TAppResource::Find("VESK_TEST", "GREETING").has_value());
    EXPECT_FALSE(TAppResource::Exists("VESK_NOTHING", "GREETING.TEXT"));
    try {
        TAppResource::Data("VESK_TEST", "Farewell.Text");
        FAIL() << "no error";
    } catch (const EResourceNotFound& e) {
        EXPECT_STREQ(e.what(), "Resource Farewell.Text of type VESK_TEST not found");
    }
    EXPECT_THROW(TAppResource::Image("Report.Missing"), EResourceNotFound);
}

TEST(AppResource, ImagesAreNamedWithoutTheirFormatAndKeepIt)
{
    EXPECT_EQ(TAppResource::Names(AppResourceType::Images), (QStringList { "EDIT.SAMPLE.16", "REPORT.SAMPLE" }));

    const TAppImage png = TAppResource::Image("Edit.Sample.16");
    EXPECT_EQ(png.Format, "png");
    EXPECT_TRUE(png.Data.startsWith("\x89PNG"));
    const TAppImage svg = TAppResource::Image("REPORT.SAMPLE");
    EXPECT_EQ(svg.Format, "svg");
    EXPECT_TRUE(svg.Data.startsWith("<svg"));
    // The extension is not part of the name.
    EXPECT_THROW(TAppResource::Image("Report.Sample.svg"), EResourceNotFound);
}

TEST(AppResource, OptionDefaultsAreTheOptionsOwnDefaultsAsText)
{
    EXPECT_EQ(TAppResource::Text(AppResourceType::Option, "Rate.RoundingPrecision"), "-8");
    EXPECT_EQ(TAppResource::Text(AppResourceType::Option, "FINALIZEPAYSHEET"), "0");
    EXPECT_EQ(TAppResource::Text(AppResourceType::Option, "PAYROLLVALUEDISPLAYFORMAT"), ",0.00;-,0.00;-");

    const QStringList keys = TAppOptions::DefaultKeys();
    ASSERT_FALSE(keys.isEmpty());
    QStringList upper;
    for (const QString& key : keys) {
        upper << key.toUpper();
        EXPECT_EQ(TAppResource::Text(AppResourceType::Option, key), TAppOptions::DefaultOf(key)) << key.toStdString();
    }
    upper.sort();
    EXPECT_EQ(TAppResource::Names(AppResourceType::Option), upper);
    EXPECT_FALSE(TAppResource::Exists(AppResourceType::Option, "NoSuchOption"));
}

TEST(AppResource, ATypeAnsweredByCodeHidesFilesAndGoesWhenRemoved)
{
    TAppResource::RegisterType("vesk_test", [] { return QStringList { "B", "A" }; },
        [](const QString& name) -> std::optional<QByteArray> {
            if (name == "A")
                return QByteArray("from code");
            return std::nullopt;
        });
    EXPECT_EQ(TAppResource::Names("VESK_TEST"), (QStringList { "A", "B" }));
    EXPECT_EQ(TAppResource::Text("VESK_TEST", "a"), "from code");
    EXPECT_FALSE(TAppResource::Exists("VESK_TEST", "GREETING.TEXT"));

    TAppResource::UnRegisterType("VESK_TEST");
    EXPECT_EQ(TAppResource::Text("VESK_TEST", "greeting.text"), "Hello");
}

} // namespace
