// The leave tier packages as the program loads them, and the key lists the
// packages serve against the program's tables.

#include "Leave.DataTier.Test.h"

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Leave.DSM.Reg.h"

namespace {

TEST(LeaveDataTierTest, EachTierPackageLoadsAndOffersItsCreator)
{
    for (const char* file : { "Tessaly.Leave.da.bpl", "Tessaly.Leave.DSM.bpl", "Tessaly.Leave.DSC.bpl", "Tessaly.Leave.OPF.bpl", "Tessaly.LeaveBO.impl.bpl" }) {
        TPackage package(QString::fromLatin1(file));
        ASSERT_TRUE(package.IsPresent()) << file;
        EXPECT_NE(package.GetProcAddress("New"), nullptr) << file;
    }
}

// Every leave key the program names is served by the package it names: a
// client module, binding or business object the program registers but no
// package makes would fail only when a screen first opens it.
TEST(LeaveDataTierTest, EveryKeyTheProgramNamesIsServed)
{
    for (const auto& key : LeaveClientModuleNames())
        EXPECT_TRUE(TDataSnapClientFactory::New(key)) << key.toStdString();
    for (const auto& key : LeaveBONames())
        EXPECT_TRUE(TBOFactory::New(key, TDataStore::New(TMemDataSet::New("Main")))) << key.toStdString();
    EXPECT_EQ(LeaveBindingNames().size(), 7u);
    // The data items the server modules read are named for their package in
    // the order of the server modules.
    EXPECT_EQ(LeaveDSMDataItemKeys().size(), LeaveDSMKeys().size());
    for (size_t i = 0; i < LeaveDSMKeys().size(); ++i)
        EXPECT_EQ(QString(LeaveDSMKeys()[i]).replace(".DSM", ".DI"), LeaveDSMDataItemKeys()[i]);
}

} // namespace
