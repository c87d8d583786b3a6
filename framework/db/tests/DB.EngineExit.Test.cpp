// The in-process engine shut down once a program's work is done, as its exit
// handlers shut it down: the engine's own modules stay mapped, so that none
// of its threads still returning through their code (the thread that carries
// out the shutdown, one winding a backup or restore service down) runs into
// memory that is gone. A program of its own: the engine is not started again
// in a process that shut it down.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <link.h>
#include <string>
#include <vector>

#include <ibase.h>

#include "DB.Firebird.h"

namespace {

// The engine's modules now mapped: its provider and character sets.
std::vector<std::string> EngineModules()
{
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("/libEngine12.so") || name.ends_with("/libfbintl.so"))
                static_cast<std::vector<std::string>*>(data)->emplace_back(name);
            return 0;
        },
        &found);
    return found;
}

TEST(FBEngineExit, TheEnginesModulesOutliveItsShutdown)
{
    QTemporaryDir folder;
    const auto local = [&](const char* name) { return TDBConnectionParams::FromSettings(folder.filePath(QLatin1String(name))); };
    IDBConnectionPtr db = TFBDatabase::Create(local("company.fdb"));
    db->ExecuteDDL(QStringLiteral("CREATE TABLE T (Name VARCHAR(20) CHARACTER SET UTF8 COLLATE UNICODE)"));
    db->Execute(QStringLiteral("INSERT INTO T (Name) VALUES (?)"), { QStringLiteral("Siti") });
    db->Close();
    // The services start threads of the engine's own.
    const QString backup = folder.filePath(QStringLiteral("company.fbk"));
    TFBDatabase::Backup(local("company.fdb"), backup);
    TFBDatabase::Restore(backup, local("copy.fdb"));
    const std::vector<std::string> loaded = EngineModules();
    ASSERT_FALSE(loaded.empty());

    ASSERT_EQ(fb_shutdown(0, fb_shutrsn_app_stopped), 0);
    EXPECT_EQ(EngineModules(), loaded);
}

} // namespace
