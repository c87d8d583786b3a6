// The cloud pending-claim preview over a throwaway company: the claims'
// employees read through the broker, the ticks by status, the selection in
// load order whatever the sort, an empty list, a read that fails.

#include <gtest/gtest.h>

#include <QtWidgets/QTableView>

#include "Cloud.Pending.Claim.Preview.fm.h"
#include "DataSnap.Session.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

namespace {

// Every claim is posted in March 2024, so the day alone decides its place in a grid sorted by post
// date. The amount comes as text and is parsed to Currency, without passing through a
// floating-point literal.
TClaimTran PreviewClaim(const char* employee, const char* code, const char* amount, int status, int day, int64_t key)
{
    TClaimTran c;
    c.AutoKey = key;
    c.Employee = QLatin1String(employee);
    c.PICode = TVariant(QLatin1String(code));
    c.Description = TVariant(QStringLiteral("%1 receipt").arg(QLatin1String(code)));
    c.Amount = Currency::Parse(QString::fromLatin1(amount));
    c.Status = status;
    c.PostDate = TDateTime::EncodeDate(2024, 3, day);
    return c;
}

// The seeded company is built once and shared by the tests. Each Preview call makes a new form
// with a new broker and session over that database, so ticks and sorting from one test do not
// reach the next.
class CloudPendingClaimPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Company = new TPayrollSeed();
        for (const char* code : { "C01", "C02" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Company->Employee(e);
        }
        // The seed is given only the codes, so the names and branches the grid must show are
        // written straight to HR_EMP.
        Company->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Nurul Huda binti Ahmad', Branch = 'KL' WHERE Code = 'C01'"));
        Company->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Tan Mei Ling', Branch = 'PG' WHERE Code = 'C02'"));
    }
    static void TearDownTestSuite()
    {
        delete Company;
        Company = nullptr;
    }
    std::unique_ptr<TfmCloudPendingClaimPreview> Preview()
    {
        const auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> {}, true);
        return std::make_unique<TfmCloudPendingClaimPreview>(nullptr, TDataSnapBroker::New(Company->Db, session));
    }
    static TPayrollSeed* Company;
};
TPayrollSeed* CloudPendingClaimPreview::Company = nullptr;

// Five claims cover three statuses: 5 is ticked and locked, 0 is unticked and open to the user, 4
// is unticked and locked. By post date, newest first, the rows hold the keys 14, 12, 15, 11, 13.
TEST_F(CloudPendingClaimPreview, EachClaimShowsItsEmployeeAndTheTicksFollowTheStatus)
{
    auto form = Preview();
    form->Load({ PreviewClaim("C01", "MEDICAL", "80.00", 5, 4, 11), PreviewClaim("C01", "TRAVEL", "45.50", 0, 9, 12),
        PreviewClaim("C02", "MEDICAL", "120.00", 5, 2, 13), PreviewClaim("C01", "PARKING", "12.00", 4, 11, 14),
        PreviewClaim("X99", "MEDICAL", "30.00", 0, 6, 15) });
    TGridModel* m = form->Model();
    ASSERT_EQ(m->RowCount(), 5);
    // Sorted by post date, newest first.
    EXPECT_EQ(m->Value(0, QStringLiteral("Code")).AsString(), "PARKING");
    EXPECT_EQ(m->Value(4, QStringLiteral("Employee")).AsString(), "C02");
    EXPECT_EQ(m->Value(4, QStringLiteral("Name")).AsString(), "Tan Mei Ling");
    EXPECT_EQ(m->Value(4, QStringLiteral("Branch")).AsString(), "PG");
    const int unknown = 2; // X99, the 6th
    EXPECT_EQ(m->Value(unknown, QStringLiteral("Employee")).AsString(), "X99");
    // The fixture adds only C01 and C02, so this claim must keep its row and code with an empty
    // name instead of being dropped.
    EXPECT_EQ(m->Value(unknown, QStringLiteral("Name")).AsString(), "");
    const int tick = m->ColumnOf(QStringLiteral("Checked"));
    for (int row = 0; row < m->RowCount(); ++row) {
        const int status = m->Value(row, QStringLiteral("Status")).AsInteger();
        EXPECT_EQ(m->Value(row, tick).AsBoolean(), status == 5) << row;
        EXPECT_EQ(bool(m->flags(m->index(row, tick)) & Qt::ItemIsUserCheckable), status == 0) << row;
        EXPECT_EQ(m->setData(m->index(row, tick), Qt::Checked, Qt::CheckStateRole), status == 0) << row;
        // The setData call above succeeded and ticked this row, so it is unticked again; otherwise
        // claim 15 would also turn up in the selection below.
        if (status == 0)
            m->SetValue(row, tick, TVariant(false));
        EXPECT_FALSE(m->flags(m->index(row, m->ColumnOf(QStringLiteral("Amount")))) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(form->Grid()->FooterText(m->ColumnOf(QStringLiteral("PostDate"))), "Count = 5");
    // 80.00 + 45.50 + 120.00 + 12.00 + 30.00: the footer sums all rows, ticked or not.
    EXPECT_EQ(form->Grid()->FooterText(m->ColumnOf(QStringLiteral("Amount"))), "287.50");

    // The pending TRAVEL claim ticked; sorted anew, the selection keeps the
    // load order.
    EXPECT_TRUE(m->SetValue(1, tick, TVariant(true)));
    m->SortBy(m->ColumnOf(QStringLiteral("Amount")));
    QList<int64_t> keys;
    for (const auto& c : form->GetSelectedClaimTrans())
        keys << c.AutoKey;
    // Claims 11 and 13 are ticked by their status and 12 by hand. In ascending order of amount
    // they would come as 12 (45.50), 11 (80.00), 13 (120.00), so this list tells load order from
    // grid order.
    EXPECT_EQ(keys, (QList<int64_t> { 11, 12, 13 }));
    form->show();
    TOffscreenKit::SavePng(form.get(), QStringLiteral("Cloud.Pending.Claim.Preview"), form->size());
}

TEST_F(CloudPendingClaimPreview, AnEmptyListReadsNothingAndSelectsNothing)
{
    auto form = Preview();
    form->Load({});
    EXPECT_EQ(form->Model()->RowCount(), 0);
    EXPECT_TRUE(form->GetSelectedClaimTrans().empty());
}

// A broker whose company is gone.
class TGoneBroker : public TInterfacedObject, public virtual IDataSnapBroker {
public:
    // The session still answers, so the error comes at the moment a connection is asked for.
    IDBConnectionPtr GetConnection() const override { throw EDBError(QStringLiteral("server gone")); }
    TDataSnapSessionPtr GetSession() const override { return std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> {}, true); }
};

TEST_F(CloudPendingClaimPreview, AFailedReadFailsTheLoadAndLeavesTheGridEmpty)
{
    // The form is built outside EXPECT_THROW, so construction must not throw and the error has to
    // come out of Load.
    TfmCloudPendingClaimPreview form(nullptr, std::make_shared<TGoneBroker>());
    EXPECT_THROW(form.Load({ PreviewClaim("C01", "MEDICAL", "10.00", 0, 1, 1) }), EDBError);
    EXPECT_EQ(form.Model()->RowCount(), 0);
}

} // namespace
