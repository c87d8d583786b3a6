// The provider registry: a provider is made by its identifier, exactly as
// registered; a refused registration adds nothing.

#include <gtest/gtest.h>

#include "Dashboard.h"
#include "Errors.h"

namespace {
class TProviderA : public TDashboardDataProvider {
};
class TProviderB : public TDashboardDataProvider {
};

class DashboardRegistry : public ::testing::Test {
protected:
    void TearDown() override { TDashboardDataProviderFactoryCatalog::UnRegister({ "A", "B", "C" }); }
};

QString RefusalOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TEST_F(DashboardRegistry, MakesANewProviderOfTheRegisteredClassByItsExactIdentifier)
{
    TDashboardDataProviderFactoryCatalog::Register({ "A", "B" },
        { DashboardDataProviderClassOf<TProviderA>(), DashboardDataProviderClassOf<TProviderB>() });
    const auto a = TDashboardDataProviderFactoryCatalog::New(QStringLiteral("A"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TProviderA>(a));
    EXPECT_TRUE(std::dynamic_pointer_cast<TProviderB>(TDashboardDataProviderFactoryCatalog::New(QStringLiteral("B"))));
    EXPECT_NE(TDashboardDataProviderFactoryCatalog::New(QStringLiteral("A")), a); // a new instance each time
    EXPECT_EQ(RefusalOf([] { TDashboardDataProviderFactoryCatalog::New(QStringLiteral("a")); }), "Dashboard data provider (a) not found");

    TDashboardDataProviderFactoryCatalog::UnRegister({ "A", "Z" }); // Z was never there
    EXPECT_EQ(RefusalOf([] { TDashboardDataProviderFactoryCatalog::New(QStringLiteral("A")); }), "Dashboard data provider (A) not found");
    EXPECT_TRUE(TDashboardDataProviderFactoryCatalog::New(QStringLiteral("B")));
}

TEST_F(DashboardRegistry, ARefusedRegistrationAddsNothing)
{
    TDashboardDataProviderFactoryCatalog::Register({ "A" }, { DashboardDataProviderClassOf<TProviderA>() });
    const struct {
        const char* Name;
        QStringList Ids;
        size_t Classes;
    } cases[] = {
        { "lists of different lengths", { "B", "C" }, 1 },
        { "an identifier present already", { "C", "A" }, 2 },
        { "an identifier twice in one call", { "C", "C" }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<TDashboardDataProviderClass> classes(c.Classes, DashboardDataProviderClassOf<TProviderB>());
        EXPECT_FALSE(RefusalOf([&] { TDashboardDataProviderFactoryCatalog::Register(c.Ids, classes); }).isEmpty());
        for (const char* id : { "B", "C" })
            EXPECT_FALSE(RefusalOf([&] { TDashboardDataProviderFactoryCatalog::New(QLatin1String(id)); }).isEmpty()) << id;
        EXPECT_TRUE(std::dynamic_pointer_cast<TProviderA>(TDashboardDataProviderFactoryCatalog::New(QStringLiteral("A"))));
    }
}
} // namespace
