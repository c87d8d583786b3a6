// The company options in the company database: what a save writes is what
// the next load reads, keys never saved answer their defaults, and of two
// users who read the same version the second save is refused whole.

#include <gtest/gtest.h>

#include "App.OptionStore.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Errors.h"

namespace {

class OptionStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db.Connection->ExecuteDDL(QStringList {
            "CREATE TABLE SY_OPTION (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20), RowVer INTEGER)",
            "CREATE TABLE SY_OPTION_DTL (AutoKey BIGINT NOT NULL PRIMARY KEY, ParentKey BIGINT NOT NULL, OName VARCHAR(80) NOT NULL, "
            "OType INTEGER, OValue VARCHAR(255), OData BLOB SUB_TYPE 0, RowVer INTEGER)",
            "CREATE SEQUENCE SY_OPTION",
            "CREATE SEQUENCE SY_OPTION_DTL",
        });
    }
    void AddCompanySet() { Db.Connection->Execute(QStringLiteral("INSERT INTO SY_OPTION (AutoKey, Code, RowVer) VALUES (1, '', 0)")); }
    int Rows(const char* sql) { return Db.Connection->Open(QString::fromLatin1(sql))->Field(0)->AsInteger(); }

    TTestDatabase Db;
};

TEST_F(OptionStore, WhatIsSavedIsReadBackAndUnsavedKeysKeepTheirDefaults)
{
    AddCompanySet();
    TAppOptionSet first = TAppOptionStore::Load(Db.Connection);
    EXPECT_EQ(first.RowVer, 0);
    EXPECT_EQ(first.Options->GetDisplayFormat("PayrollValueDisplayFormat"), ",0.00;-,0.00;-");
    EXPECT_EQ(first.Options->GetRoundingPrecision("Rate.RoundingPrecision"), -8);

    first.Options->SetDisplayFormat("PayrollValueDisplayFormat", ",0.00;(,0.00)");
    first.Options->SetRoundingPrecision("Rate.RoundingPrecision", -2);
    first.Options->SetText("FinalizePaySheet", "1");
    EXPECT_EQ(TAppOptionStore::Save(Db.Connection, *first.Options, first.RowVer), 1);

    // A second save changes one key again and adds none twice.
    first.Options->SetText("FinalizePaySheet", "0");
    EXPECT_EQ(TAppOptionStore::Save(Db.Connection, *first.Options, 1), 2);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_OPTION_DTL"), 3);

    const auto other = TFBDatabase::Open(Db.Params());
    const TAppOptionSet back = TAppOptionStore::Load(other);
    EXPECT_EQ(back.RowVer, 2);
    EXPECT_EQ(back.Options->GetDisplayFormat("PayrollValueDisplayFormat"), ",0.00;(,0.00)");
    EXPECT_EQ(back.Options->GetRoundingPrecision("Rate.RoundingPrecision"), -2);
    EXPECT_EQ(back.Options->GetText("FinalizePaySheet"), "0");
    EXPECT_EQ(back.Options->GetDisplayFormat("DayDisplayFormat"), "0.00");
}

TEST_F(OptionStore, TheSecondOfTwoUsersWhoReadTheSameVersionIsRefusedAndWritesNothing)
{
    AddCompanySet();
    const auto otherConnection = TFBDatabase::Open(Db.Params());
    TAppOptionSet mine = TAppOptionStore::Load(Db.Connection);
    TAppOptionSet theirs = TAppOptionStore::Load(otherConnection);

    mine.Options->SetDisplayFormat("DayDisplayFormat", "0.0");
    TAppOptionStore::Save(Db.Connection, *mine.Options, mine.RowVer);

    theirs.Options->SetDisplayFormat("DayDisplayFormat", "0.0000");
    theirs.Options->SetText("FinalizePaySheet", "1"); // a key the first save never touched
    EXPECT_THROW(TAppOptionStore::Save(otherConnection, *theirs.Options, theirs.RowVer), ERecordChanged);

    const TAppOptionSet stored = TAppOptionStore::Load(Db.Connection);
    EXPECT_EQ(stored.RowVer, 1);
    EXPECT_EQ(stored.Options->GetDisplayFormat("DayDisplayFormat"), "0.0");
    EXPECT_EQ(stored.Options->GetText("FinalizePaySheet"), "0");
    // Their edits are still theirs to save again once read afresh.
    EXPECT_EQ(theirs.Options->GetDisplayFormat("DayDisplayFormat"), "0.0000");
}

TEST_F(OptionStore, ASaveThatCannotBeWrittenLeavesTheSetAsItWas)
{
    AddCompanySet();
    TAppOptionSet set = TAppOptionStore::Load(Db.Connection);
    set.Options->SetText("DayDisplayFormat", "0.0");
    set.Options->SetText("Remark", QString(256, u'x'));
    EXPECT_THROW(TAppOptionStore::Save(Db.Connection, *set.Options, set.RowVer), EUserError);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_OPTION_DTL"), 0);
    EXPECT_EQ(Rows("SELECT RowVer FROM SY_OPTION"), 0);
}

TEST_F(OptionStore, ACompanyWithoutItsOptionSetGetsOneAtTheFirstSave)
{
    TAppOptionSet set = TAppOptionStore::Load(Db.Connection);
    EXPECT_EQ(set.RowVer, 0);
    set.Options->SetText("FinalizePaySheet", "1");
    EXPECT_EQ(TAppOptionStore::Save(Db.Connection, *set.Options, set.RowVer), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_OPTION WHERE Code = ''"), 1);
    EXPECT_EQ(TAppOptionStore::Load(Db.Connection).Options->GetText("FinalizePaySheet"), "1");
}

} // namespace
