// The HR bindings as the package registers them: one for every key the
// program's tables name for it.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

namespace {

// This program carries the package's registration unit and catalog.
TEST(HROPFRegTest, ThePackageServesEveryBindingTheProgramNames)
{
    ASSERT_EQ(HRBindingNames().size(), 11u);
    for (const QString& key : HRBindingNames())
        EXPECT_TRUE(TDataSnapOPFCatalog::Contains(key)) << key.toStdString();
    EXPECT_FALSE(TDataSnapOPFCatalog::Contains(QStringLiteral("HR.Employee.DSC")));
}

// Each keyed binding's client module is one the HR client package serves (the
// program's name table of it):
// a binding named over a module nobody serves would fail only when a screen
// opens it.
TEST(HROPFRegTest, EachBindingsClientModuleIsOneThePackageServes)
{
#define TESSALY_NAME(key, cls, ...) { QStringLiteral(key), QStringLiteral(#__VA_ARGS__) },
    const std::pair<QString, QString> bindings[] = {
#include "../HR.OPF.Names.inc"
    };
#undef TESSALY_NAME
    const std::vector<QString>& served = HRClientModuleNames();
    static const QRegularExpression client(QStringLiteral("\"([A-Za-z.]+\\.DSC)\""));
    int keyed = 0;
    for (const auto& [key, parts] : bindings)
        if (const QRegularExpressionMatch m = client.match(parts); m.hasMatch()) {
            ++keyed;
            EXPECT_NE(std::find(served.begin(), served.end(), m.captured(1)), served.end()) << key.toStdString() << " names " << m.captured(1).toStdString();
        }
    EXPECT_EQ(keyed, 10);
}

} // namespace
