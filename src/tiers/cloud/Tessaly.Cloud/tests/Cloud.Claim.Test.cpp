// Claims between the stand-in and a company database: the downloads and
// what each leaves out, the write-back, the reservation, posting through
// payroll's pending-claim binding (twice while unpaid, after payment), and
// the report of paid and deleted pending claims.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Cloud.StandIn.h"
#include "Cloud.Test.Support.h"
#include "DataSnap.Session.h"
#include "Payroll.Cloud.Claim.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.Items.h"

namespace {

using TCJ = nlohmann::ordered_json;
using TCKind = TCloudStandIn::TKind;

TDateTime ClDay(int d) { return TDateTime::EncodeDate(2024, 3, d); }

class CloudClaimTest : public ::testing::Test {
protected:
    CloudClaimTest()
        : Clock(ClDay(15))
    {
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = 42, APIVer = 1, URL_Quarvel = 'https://files.acme.test/s/k1'"));
        if (Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PR_CL WHERE Code = 'MED'")) == 0)
            Seed.Db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, IsDefault, IsActive, YearlyLimit, MonthlyLimit, RowVer) "
                                            "VALUES (?, 'MED', 'Medical', 1, 1, 0, 0, 0)"),
                { Seed.Db->NextValue(QStringLiteral("PR_CL")) });
        StandIn.AddCompany(1, 42, "{}");
    }
    TCloudAddress At() const { return CloudTestAddress(StandIn); }
    static TCJ Claim(int64_t key, const char* employee, int status, const char* amount = "120.50", int day = 4)
    {
        return TCJ { { "autokey", key }, { "status", status }, { "postdate", QStringLiteral("2024-03-%1").arg(day, 2, 10, QLatin1Char('0')).toStdString() },
            { "entrydate", nullptr }, { "transdate", nullptr }, { "employee", employee }, { "picode", "MED" }, { "description", "Clinic" },
            { "ref1", "R-1" }, { "ref2", nullptr }, { "amount", amount }, { "note", nullptr }, { "attachments", nullptr }, { "lastmodified", 7 } };
    }
    void Put(const TCJ& c) { StandIn.Put(TCKind::Claim, 42, QByteArray::fromStdString(c.dump())); }
    QByteArray Member(int64_t key, const char* member) const { return StandIn.Member(TCKind::Claim, 42, key, member); }
    TClaimTrans Approval(QStringList* refusals = nullptr) const
    {
        TClaimTrans out;
        const TCloud_ClaimTran_Get item(At(), 42);
        item.Sync(Seed.Db, ClDay(1), ClDay(31), out);
        if (refusals)
            *refusals = item.Refusals();
        return out;
    }
    TClaimTrans ForPayRun() const
    {
        TClaimTrans out;
        TCloud_ClaimTran_Get_By_Employees(At(), 42).Sync(Seed.Db, ClDay(1), ClDay(31), { QStringLiteral("E1"), QStringLiteral("E2") }, out);
        return out;
    }
    std::string Rows(const QString& sql) const { return CloudTestRows(Seed.Db, sql); }
    void Pay(int64_t transKey)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task) "
                                        "SELECT ?, 1, TransKey, 'CL', Employee, Project, Job, Task FROM PT_CL WHERE TransKey = ?"),
            { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), transKey });
    }
    IDataSnapBrokerPtr Broker() const
    {
        return TDataSnapBroker::New(Seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true));
    }

    TAppClockOverride Clock;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
};

// What each download leaves out, and what a claim of it holds.
TEST_F(CloudClaimTest, EachDownloadLeavesOutItsStatuses)
{
    for (int status = 0; status <= 5; ++status)
        Put(Claim(10 + status, "E1", status));
    TCJ full = Claim(20, "E2", 1);
    full["entrydate"] = "2024-03-02";
    full["note"] = QByteArray("See me").toBase64().toStdString();
    full["attachments"] = QByteArray("a.pdf\nb.pdf").toBase64().toStdString();
    Put(full);
    QStringList statuses;
    for (const TClaimTran& c : Approval())
        statuses << QString::number(c.Status);
    EXPECT_EQ(statuses.join(u','), "0,1,2,4,1");
    statuses.clear();
    for (const TClaimTran& c : ForPayRun())
        statuses << QString::number(c.Status);
    EXPECT_EQ(statuses.join(u','), "0,1,4,5,1");

    const TClaimTran c = Approval().back();
    EXPECT_EQ(c.Amount, Currency::Parse(u"120.50"));
    EXPECT_EQ(c.EntryDate.AsDateTime(), ClDay(2));
    EXPECT_TRUE(c.TransDate.IsNull());
    EXPECT_EQ(c.Note, "See me");
    EXPECT_TRUE(c.Ref2.IsNull());
    EXPECT_EQ(c.AttachmentURLs.size(), 2);
    EXPECT_EQ(c.LastModified.AsInt64(), 7);
    EXPECT_TRUE(ForPayRun().back().AttachmentURLs.isEmpty());
}

TEST_F(CloudClaimTest, HostileClaimsAreRefusedOneByOne)
{
    const struct {
        const char* Member;
        TCJ Value;
        const char* Why;
    } cases[] = {
        { "amount", "12,50", "its amount is not a number" },
        { "amount", "99999999999999999999", "its amount is not a number" },
        { "employee", "E9", "employee E9 is not in this company" },
        { "postdate", "2024-03-30T25:99:00", "its postdate is not an ISO 8601 date and time" },
        { "autokey", 1.5, "its autokey is not a whole number" },
    };
    int64_t key = 30;
    for (const auto& c : cases) {
        TCJ claim = Claim(++key, "E1", 1);
        claim[c.Member] = c.Value;
        Put(claim);
    }
    Put(Claim(++key, "E1", 1, "0.05"));
    QStringList refusals;
    const TClaimTrans claims = Approval(&refusals);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Amount, Currency::Parse(u"0.05"));
    ASSERT_EQ(refusals.size(), 5) << refusals.join(u'\n').toStdString();
    EXPECT_TRUE(refusals.contains(QStringLiteral("Claim 31 of the cloud service was not taken: its amount is not a number")));
    EXPECT_TRUE(refusals.contains(QStringLiteral("Claim 1.5 of the cloud service was not taken: its autokey is not a whole number")));
    EXPECT_TRUE(refusals.contains(QStringLiteral("Claim 34 of the cloud service was not taken: its postdate is not an ISO 8601 date and time")));
}

TEST_F(CloudClaimTest, TheWriteBackKeepsTheNewStampOrTheError)
{
    Put(Claim(41, "E1", 0));
    TClaimTran c = Approval().at(0);
    c.Status = 2;
    c.RejectReason = TVariant(QStringLiteral("No receipt"));
    const TCloud_ClaimTran_Put put(At(), 42);
    EXPECT_FALSE(TCJ::parse(put.Body(c).toStdString()).contains("attachments"));
    EXPECT_FALSE(TCJ::parse(put.Body(c).toStdString()).contains("entrydate"));
    put.Sync(c, QStringLiteral("boss@acme.test"));
    EXPECT_EQ(c.LastModified.AsInt64(), 8);
    EXPECT_EQ(Member(41, "status"), "2");
    EXPECT_EQ(Member(41, "username"), "\"boss@acme.test\"");
    // A stale stamp is refused; its message stays with the claim.
    c.LastModified = TVariant(int64_t(7));
    EXPECT_THROW(put.Sync(c, QStringLiteral("boss@acme.test")), ECloudError);
    EXPECT_EQ(c.Error, "the claim was changed by someone else");
}

// Reserved, downloaded by employee, posted: one PT_CL row per claim with
// the claim's date as its three dates, reported committed. Posted again
// while unpaid it replaces its row; once paid it is not posted again.
TEST_F(CloudClaimTest, APostedClaimIsOneRowUntilPaid)
{
    Put(Claim(51, "E1", 1, "88.80", 6));
    Put(Claim(52, "E2", 0));
    TCloud_ClaimTran_Put_Status_PendingCommit(At(), 42).Sync(ClDay(1), ClDay(31), { QStringLiteral("E1") });
    EXPECT_EQ(Member(51, "status"), "5");
    EXPECT_EQ(Member(52, "status"), "0");

    const TCloud_ClaimTran_Post_From_Array post(At(), 42);
    TClaimTrans chosen;
    for (const TClaimTran& c : ForPayRun())
        if (c.Status == 5)
            chosen.push_back(c);
    ASSERT_EQ(chosen.size(), 1u);
    post.Sync(Seed.Db, chosen);
    post.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Code, Amount, EntryDate, TransDate, PostDate, Description, Ref1, Cloud_AutoKey FROM PT_CL")),
        "E1,MED,88.8,2024-03-06,2024-03-06,2024-03-06,Clinic,R-1,51");
    EXPECT_EQ(Member(51, "status"), "4");
    const int64_t transKey = Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL"));
    EXPECT_EQ(chosen[0].Source_TransKey.AsInt64(), transKey);

    Pay(transKey);
    const TCloud_ClaimTran_Post_From_Array paid(At(), 42);
    paid.Sync(Seed.Db, chosen);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_CL")), 1);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL")), transKey);
    EXPECT_TRUE(paid.Refusals().isEmpty());
    // The cloud's new amount for a paid claim is not paid by it, and says so.
    chosen[0].Amount = Currency::Parse(u"99.90");
    const TCloud_ClaimTran_Post_From_Array changed(At(), 42);
    changed.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT TransKey, Amount FROM PT_CL")), std::to_string(transKey) + ",88.8");
    EXPECT_EQ(changed.Refusals().join(u'|').toStdString(),
        "Claim 51 of the cloud service (E1) was paid at 88.80 by an earlier pay run; its new amount of 99.90 is not posted. "
        "Pay the difference as a claim of its own.");

    // An empty choice touches nothing.
    const size_t requests = StandIn.Requests().size();
    TClaimTrans none;
    post.Sync(Seed.Db, none);
    EXPECT_EQ(StandIn.Requests().size(), requests);
}

// A claim the service sends twice in one download is one claim, in each
// download and in the posting (a list naming it twice too): one pending
// row, reported once, the repeat named every time.
TEST_F(CloudClaimTest, AClaimSentTwiceIsOneClaimAndNamed)
{
    StandIn.ClaimRepeats = 2;
    Put(Claim(35, "E1", 1, "120.00", 4));
    Put(Claim(36, "E2", 1, "40.00", 5));
    const std::string repeated = "Claim 35 of the cloud service (E1, 120.00) came 2 times in one download; it is taken once.|"
                                 "Claim 36 of the cloud service (E2, 40.00) came 2 times in one download; it is taken once.";
    QStringList refusals;
    EXPECT_EQ(Approval(&refusals).size(), 2u);
    EXPECT_EQ(refusals.join(u'|').toStdString(), repeated);
    TClaimTrans chosen;
    const TCloud_ClaimTran_Get_By_Employees get(At(), 42);
    get.Sync(Seed.Db, ClDay(1), ClDay(31), { QStringLiteral("E1"), QStringLiteral("E2") }, chosen);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(get.Refusals().join(u'|').toStdString(), repeated);

    chosen.push_back(chosen[0]);
    const TCloud_ClaimTran_Post_From_Array post(At(), 42);
    post.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Amount, Cloud_AutoKey FROM PT_CL ORDER BY Cloud_AutoKey")), "E1,120,35;E2,40,36");
    EXPECT_EQ(post.Refusals().join(u'|').toStdString(), "Claim 35 of the cloud service (E1, 120.00) came 2 times in one download; it is taken once.");
    const TCJ reported = TCJ::parse(StandIn.Requests().back().Body.toStdString())["claimtrans"];
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0]["autokey"], 35);
    EXPECT_EQ(reported[1]["autokey"], 36);
}

// A desktop claim paid by a run is reported once and learns its key; one
// deleted on the desktop goes with rowver -1 and is then gone.
TEST_F(CloudClaimTest, PaidAndDeletedClaimsAreReported)
{
    auto binding = TBOBinding::New(TPersistenceClass::Multi, Broker(), QStringLiteral("Payroll.Trans.Claim.Pending.OPF"));
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(ClDay(1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(ClDay(31)));
    for (const char* employee : { "E1", "E2" }) {
        auto row = IntfCast<IBO_PayrollItem>(binding->Append());
        row->SetEntryDate(ClDay(8));
        row->SetTransDate(ClDay(8));
        row->SetPostDate(ClDay(8));
        row->SetEmployee(QString::fromLatin1(employee));
        row->SetPayrollCode(QStringLiteral("MED"));
        row->SetAmount(Currency::Parse(u"10"));
    }
    binding->Save();
    const int64_t paid = Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL WHERE Employee = 'E1'"));
    const int64_t deleted = Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL WHERE Employee = 'E2'"));
    Pay(paid);
    // Deleted on the desktop through the pending claims: marked, not
    // removed, so that the report can tell the service.
    {
        auto pending = TBOBinding::New(TPersistenceClass::Multi, Broker(), QStringLiteral("Payroll.Trans.Claim.Pending.OPF"));
        pending->Params().Set(QStringLiteral("DateFrom"), TVariant(ClDay(1)));
        pending->Params().Set(QStringLiteral("DateTo"), TVariant(ClDay(31)));
        const IBOPtr bo = pending->Load();
        const auto rows = IntfCast<IDataStoreController>(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (bo->GetFieldValue("TransKey").AsInt64() == deleted)
                break;
        ASSERT_FALSE(rows->Eof());
        pending->Delete();
        pending->Save();
    }
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT RowVer FROM PT_CL WHERE TransKey = ?"), { deleted }), -1);

    const TCloud_ClaimTran_Post report(At(), 42);
    report.Sync(Seed.Db, false);
    const TCJ sent = TCJ::parse(StandIn.Requests().back().Body.toStdString())["claimtrans"];
    ASSERT_EQ(sent.size(), 2u);
    // The report is a set of claims, each by its key, in no order of its own.
    const auto sentOf = [&](int64_t key) {
        for (const auto& row : sent)
            if (row["source_transkey"] == key)
                return row;
        return TCJ();
    };
    EXPECT_EQ(sentOf(paid)["status"], 4);
    EXPECT_EQ(sentOf(deleted)["rowver"], -1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT TransKey FROM PT_CL")), std::to_string(paid));
    const int64_t key = Seed.Count(QStringLiteral("SELECT Cloud_AutoKey FROM PT_CL"));
    EXPECT_EQ(Member(key, "status"), "4");
    report.Sync(Seed.Db, false);
    EXPECT_EQ(TCJ::parse(StandIn.Requests().back().Body.toStdString())["claimtrans"].size(), 0u);
    // A resync reports every paid claim again.
    report.Sync(Seed.Db, true);
    EXPECT_EQ(TCJ::parse(StandIn.Requests().back().Body.toStdString())["claimtrans"].size(), 1u);
}

// The report after the posting fails: the rows stay; posted again, the
// claim replaces its unpaid row rather than doubling it. A dropped download
// writes nothing.
TEST_F(CloudClaimTest, ARetryAfterAFailedReportAddsNothing)
{
    Put(Claim(61, "E1", 5));
    StandIn.DropRequest(int(StandIn.Requests().size()) + 1);
    EXPECT_THROW(ForPayRun(), ECloudError);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_CL")), 0);
    TClaimTrans chosen = ForPayRun();
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "POST" && route == u"claimtrans/packets")
            return TLoopbackHttpServer::Json("{\"error\":\"try later\"}", 503, "Service Unavailable");
        return std::nullopt;
    });
    const TCloud_ClaimTran_Post_From_Array post(At(), 42);
    EXPECT_THROW(post.Sync(Seed.Db, chosen), ECloudError);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Cloud_AutoKey FROM PT_CL")), "E1,61");
    EXPECT_EQ(Member(61, "status"), "5");
    StandIn.Answer({});
    chosen = ForPayRun();
    post.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Cloud_AutoKey FROM PT_CL")), "E1,61");
    EXPECT_EQ(Member(61, "status"), "4");
}

// The report of the posted claims is taken by the service, which then goes
// away without a byte of an answer: it reached the service once, never a
// second time behind the clerk's back; the posting fails saying so, its
// rows stay, and posted again the claim keeps one row.
TEST_F(CloudClaimTest, AReportTheServiceDropsUnansweredReachesItOnce)
{
    Put(Claim(66, "E1", 5));
    TClaimTrans chosen = ForPayRun();
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb != "POST" || route != u"claimtrans/packets")
            return std::nullopt;
        TCloudStandIn::TReply gone;
        gone.CloseUnanswered = true;
        return gone;
    });
    const TCloud_ClaimTran_Post_From_Array post(At(), 42);
    try {
        post.Sync(Seed.Db, chosen);
        ADD_FAILURE() << "the posting went through";
    } catch (const ECloudError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The cloud service did not answer while POST claimtrans/packets: "))) << e.Message().toStdString();
    }
    EXPECT_EQ(StandIn.Log().filter(QStringLiteral("POST /api/1/claimtrans/packets")).size(), 1) << StandIn.Log().join(u'|').toStdString();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Cloud_AutoKey FROM PT_CL")), "E1,66");
    StandIn.Answer({});
    chosen = ForPayRun();
    post.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Cloud_AutoKey FROM PT_CL")), "E1,66");
    EXPECT_EQ(Member(66, "status"), "4");
}

// Posted, then March closed for E1 by a month end that did not pay the
// claim, then posted again (as the service sent it, or changed): E1's claim
// is refused by the closed month and keeps its pending row, named in the
// run's refusals; E2's, in an open month, replaces its row. Only E2's is
// reported committed.
struct TClaimRepost {
    const char* Name;
    const char* Amount; // of E1's claim when posted again
};
void PrintTo(const TClaimRepost& c, std::ostream* os) { *os << c.Name; }

class CloudClaimRepost : public CloudClaimTest, public ::testing::WithParamInterface<TClaimRepost> {};

TEST_P(CloudClaimRepost, IntoAClosedMonthKeepsTheEarlierRow)
{
    Put(Claim(71, "E1", 5, "120.50", 4));
    Put(Claim(72, "E2", 5, "30.00", 5));
    TClaimTrans chosen = ForPayRun();
    ASSERT_EQ(chosen.size(), 2u);
    TCloud_ClaimTran_Post_From_Array(At(), 42).Sync(Seed.Db, chosen);
    const int64_t e2Row = Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL WHERE Employee = 'E2'"));
    const int64_t pr = Seed.Db->NextValue(QStringLiteral("PT_PROCESS"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, DateFrom, DateTo, IsMonthEnd, RowVer) "
                                    "VALUES (?, '2024-03-31', 3, 2024, '2024-03-01', '2024-03-31', 1, 1)"),
        { pr });
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (?, ?, 'E1', '----', 1)"),
        { Seed.Db->NextValue(QStringLiteral("PT_INFO")), pr });

    chosen[0].Amount = Currency::Parse(QString::fromLatin1(GetParam().Amount));
    chosen[1].Amount = Currency::Parse(u"35.00");
    const size_t requests = StandIn.Requests().size();
    const TCloud_ClaimTran_Post_From_Array again(At(), 42);
    again.Sync(Seed.Db, chosen);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Amount, PostDate, Cloud_AutoKey FROM PT_CL ORDER BY Employee")),
        "E1,120.5,2024-03-04,71;E2,35,2024-03-05,72");
    EXPECT_NE(Seed.Count(QStringLiteral("SELECT TransKey FROM PT_CL WHERE Employee = 'E2'")), e2Row);
    EXPECT_EQ(again.Refusals().join(u'|').toStdString(),
        "Claim 71 of the cloud service was not taken: Employee [E1] payroll (Mar 2024) already closed, insert is not allowed. "
        "Its earlier pending claim stays as it was.");
    EXPECT_EQ(chosen[0].Error.toStdString(), "Employee [E1] payroll (Mar 2024) already closed, insert is not allowed");
    EXPECT_TRUE(chosen[0].Source_TransKey.IsNull());
    ASSERT_EQ(StandIn.Requests().size(), requests + 1);
    const TCJ reported = TCJ::parse(StandIn.Requests().back().Body.toStdString())["claimtrans"];
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["autokey"], 72);
}

INSTANTIATE_TEST_SUITE_P(Claims, CloudClaimRepost,
    ::testing::Values(TClaimRepost { "Unchanged", "120.50" }, TClaimRepost { "Changed", "99.90" }));

// A refused report leaves no key and no deletion behind.
TEST_F(CloudClaimTest, AFailedReportChangesNothing)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount, RowVer) "
                                    "VALUES (7, '2024-03-01', '2024-03-01', '2024-03-01', 'E1', '----', '----', '----', 'MED', 5, -1)"));
    StandIn.Answer([](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route == u"claimtrans/packets")
            return TLoopbackHttpServer::Json("{\"error\":\"unauthorized\"}", 401, "Unauthorized");
        return std::nullopt;
    });
    EXPECT_THROW(TCloud_ClaimTran_Post(At(), 42).Sync(Seed.Db, true), ECloudError);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_CL")), 1);
}

} // namespace
