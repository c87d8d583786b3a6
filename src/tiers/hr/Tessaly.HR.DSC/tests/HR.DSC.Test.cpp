// The HR client modules' keys against the server modules they name.

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "HR.DSC.Reg.h"

namespace {

// Every client module has a server module of the same entity; the
// change-history check is the one server module without a client module.
TEST(HRDSCRegTest, EveryClientModuleHasItsServerModule)
{
    std::vector<QString> servers;
    for (const auto& key : HRDSCKeys())
        servers.push_back(key.chopped(4) + ".DSM");
    auto expected = HRDSMServiceNames();
    expected.erase(std::find(expected.begin(), expected.end(), QStringLiteral("HR.Employee.CheckField.DSM")));
    // As text, so that a module missing from one list is read by its name.
    const auto names = [](const std::vector<QString>& keys) { return QStringList(keys.begin(), keys.end()).join(QStringLiteral(", ")).toStdString(); };
    EXPECT_EQ(names(servers), names(expected));
    EXPECT_TRUE(TDSPModuleFactory::IsRegistered("hr.loan.dsm"));
}

} // namespace
