// Document-number sets kept through their binding, as the employee and loan
// numbering reads them.

#include "HR.DataTier.Test.h"

#include "App.DocNo.h"

namespace {

TEST_F(HRTierTest, ADocumentNumberSetIsKeptThroughItsBinding)
{
    auto sets = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "System.DocNo.OPF");
    ASSERT_TRUE(sets);
    sets->Open();
    auto rows = sets->Records();
    EXPECT_EQ(rows->RecordCount(), 2); // the new company's loan and employee sets
    rows->Append();
    rows->SetValue("DocKey", TVariant(int64_t(0)));
    rows->SetValue("DocType", TVariant(QStringLiteral("EE")));
    rows->SetValue("Format", TVariant(QStringLiteral("E%.5d")));
    rows->SetValue("Description", TVariant(QStringLiteral("Staff")));
    rows->Post();
    sets->Save();
    const int64_t key = rows->FieldByName("DocKey")->AsInt64();
    EXPECT_GT(key, 0);
    EXPECT_EQ(Rows("SELECT DocType, Format, System, IsFork, StateSet, CHAR_LENGTH(GUID) FROM SY_DOCNO WHERE DocKey = ?", { TVariant(key) }),
        "EE,E%.5d,0,0,1,38");

    const auto take = [&] {
        TDocNo_NextNo next;
        next.SetDocKey(key);
        next.SetDate(TDateTime::EncodeDate(2024, 3, 15));
        next.SetCommit(true);
        return next.Execute(Db);
    };
    EXPECT_EQ(take(), "E00001");

    // One set by its key, its next number in the detail "Detail"; a next
    // number set there is the one the next record takes.
    auto one = TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, "System.DocNo.OPF");
    TDBParams params;
    params.Set("DocKey", TVariant(key));
    one->Open(params);
    ASSERT_EQ(one->Records()->RecordCount(), 1);
    auto detail = one->Client()->GetDataSet("Detail");
    ASSERT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName("NextNumber")->AsInt64(), 2);
    detail->Edit();
    detail->SetValue("NextNumber", TVariant(int64_t(9)));
    detail->Post();
    one->Save();
    EXPECT_EQ(take(), "E00009");

    // A deleted set goes with its next numbers.
    one->Open(params);
    one->Records()->Delete();
    one->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DOCNO WHERE DocKey = ?", { TVariant(key) }), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM SY_DOCNO_DTL WHERE ParentKey = ?", { TVariant(key) }), "0");
}

} // namespace
