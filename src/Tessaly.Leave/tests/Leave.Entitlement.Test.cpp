/*
 * Checks the leave entitlement record, its transaction and the processor that runs visitors over a
 * list of records. The processor tests use a small visitor that logs the value it finds before
 * changing it, so the log shows both the order of the visits and what each visitor saw.
 */
#include <gtest/gtest.h>

#include "Leave.Entitlement.h"

namespace {

// A new record starts with zero days and a null join date, and the constructors hand their
// arguments through unchanged.
TEST(LVEntitlement, NewRecordsAndBalance)
{
    TLVEntitlement e;
    EXPECT_EQ(e.Days, TBcd());
    EXPECT_EQ(e.CalcDays, TBcd());
    EXPECT_TRUE(e.JoinDate.IsNull());
    e.LYBFDays = TBcd(2);
    e.LYDays = TBcd(14);
    e.LYTaken = TBcd(10);
    // Brought forward plus last year's days less those taken: 2 + 14 - 10 = 6.
    EXPECT_EQ(e.LYBalance(), TBcd(6));
    e.LYTaken = TBcd::Parse(u"17.5");
    // Leave overdrawn shows as a negative balance and is not held at 0: 2 + 14 - 17.5 = -1.5.
    EXPECT_EQ(e.LYBalance(), TBcd::Parse(u"-1.5"));

    const TLVEntitlementTran t = TLVEntitlementTran::New(2024, QStringLiteral("E01"), QStringLiteral("AL"),
        TBcd::Parse(u"12.5"), TBcd(3));
    // A new transaction carries -1 as its number until it is given another.
    EXPECT_EQ(t.TransNo, -1);
    EXPECT_EQ(t.EntitleYear, 2024);
    EXPECT_EQ(t.Employee, QStringLiteral("E01"));
    EXPECT_EQ(t.LeaveType, QStringLiteral("AL"));
    EXPECT_EQ(t.Days, TBcd::Parse(u"12.5"));
    EXPECT_EQ(t.BFDays, TBcd(3));

    const TLVEntitlementProcessor p(2024, {QStringLiteral("E01"), QStringLiteral("E02")}, true);
    EXPECT_EQ(p.Year(), 2024);
    EXPECT_EQ(p.Employees(), QStringList({QStringLiteral("E01"), QStringLiteral("E02")}));
    EXPECT_TRUE(p.CalcBF());
}

// Writes what it sees into a log, then changes the record.
class TStep : public TInterfacedObject, public virtual IVisitor<TLVEntitlement> {
public:
    TStep(QString name, QStringList& log, std::function<void(TLVEntitlement&)> change)
        : FName(std::move(name))
        , FLog(log)
        , FChange(std::move(change))
    {
    }
    void Visit(TLVEntitlement& item) override
    {
        // Logged before the change, so the entry holds the value left by the visitor before this
        // one.
        FLog << QStringLiteral("%1 %2 %3").arg(FName, item.Employee, item.CalcDays.ToString(true));
        FChange(item);
    }

private:
    QString FName;
    // Held by reference, so the log must outlive the visitor; the test declares it first.
    QStringList& FLog;
    std::function<void(TLVEntitlement&)> FChange;
};

// Two records that differ in last year's days, 0 and 8, so that a result landing on the wrong
// record shows.
std::vector<TLVEntitlement> Records()
{
    std::vector<TLVEntitlement> r(2);
    r[0].Employee = QStringLiteral("E01");
    r[1].Employee = QStringLiteral("E02");
    r[1].LYDays = TBcd(8);
    return r;
}

TEST(LVEntitlementProcessor, VisitorsRunInOrderOnEachRecord)
{
    QStringList log;
    auto calc = std::make_shared<TStep>(QStringLiteral("calc"), log, [](TLVEntitlement& e) { e.CalcDays = e.LYDays + TBcd(4); });
    auto write = std::make_shared<TStep>(QStringLiteral("write"), log, [](TLVEntitlement& e) { e.Days = e.CalcDays; });
    auto items = Records();
    // The employee list is empty and both records are still expected to change: the items passed
    // in decide what is processed. The first goes 0 + 4 = 4, the second 8 + 4 = 12.
    TLVEntitlementProcessor(2024, {}, false).Process(items, {calc, write});
    // The second visitor sees what the first wrote, and a record is finished
    // before the next one starts.
    EXPECT_EQ(log, QStringList({QStringLiteral("calc E01 0"), QStringLiteral("write E01 4"), QStringLiteral("calc E02 0"),
                       QStringLiteral("write E02 12")}));
    EXPECT_EQ(items[0].Days, TBcd(4));
    EXPECT_EQ(items[1].Days, TBcd(12));
}

TEST(LVEntitlementProcessor, NoVisitorsLeaveTheRecordsAsTheyAre)
{
    auto items = Records();
    TLVEntitlementProcessor(2024, {}, true).Process(items, {});
    EXPECT_EQ(items[1].LYDays, TBcd(8));
    EXPECT_EQ(items[1].Days, TBcd());
    EXPECT_EQ(items[1].CalcDays, TBcd());
    std::vector<TLVEntitlement> none;
    // An empty list with no visitors has nothing to compare; the test is that the call returns
    // without raising.
    TLVEntitlementProcessor(2024, {}, true).Process(none, {});
}

} // namespace
