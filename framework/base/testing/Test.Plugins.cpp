// A test program is held to the plug-ins it says it loads: once its tests
// have run, every plug-in loaded in the process is one its DEPENDS names
// (tessaly_add_test passes them as TESSALY_TEST_DEPENDS), so that building
// what a test names builds all it needs, and a plug-in it loads unnamed
// fails it even where a full build made that plug-in anyway.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include "Package.h"

#ifndef TESSALY_TEST_DEPENDS
#error "the plug-ins the test loads come from tessaly_add_test (TESSALY_TEST_DEPENDS)"
#endif

namespace {

class TTestPluginsHeld final : public ::testing::Environment {
public:
    void TearDown() override
    {
        const QStringList named = QString::fromLatin1(TESSALY_TEST_DEPENDS).toLower().split(u',', Qt::SkipEmptyParts);
        for (const QString& file : TPackage::LoadedPackages()) {
            const QString plugin = QFileInfo(file).completeBaseName();
            EXPECT_TRUE(named.contains(plugin.toLower())) << "the test program loads " << plugin.toStdString()
                                                          << ", which its DEPENDS does not name (tessaly_add_test)";
        }
    }
};

[[maybe_unused]] ::testing::Environment* const kTestPluginsHeld = ::testing::AddGlobalTestEnvironment(new TTestPluginsHeld);

} // namespace
