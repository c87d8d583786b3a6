/*
 * Tests yearly leave entitlement: the plain records, the processor that passes each record through
 * a list of visitors, and the calculator that gets its figures by running scripts. The processor
 * changes the caller's records in place, so a later visitor reads what an earlier one wrote, and
 * the calculator has to stand before the visitor that creates transactions. Scripts reach the
 * calculator through a callback keyed by GUID, which lets the test serve them from memory and log
 * each request. The expected figures come from the shipped templates, so a change to a template's
 * bands shows up here as well.
 */
#include <gtest/gtest.h>

#include "Leave.Entitlement.DB.h"
#include "Leave.Entitlement.h"
#include "Script.Error.h"
#include "Script.Resource.h"

namespace {

TEST(LVEntitlement, NewRecordsAndBalance)
{
    TLVEntitlement e;
    EXPECT_EQ(e.Days, TBcd());
    EXPECT_EQ(e.CalcDays, TBcd());
    EXPECT_TRUE(e.JoinDate.IsNull());
    e.LYBFDays = TBcd(2);
    e.LYDays = TBcd(14);
    e.LYTaken = TBcd(10);
    // Last year's balance is brought forward plus entitled less taken: 2 + 14 - 10 = 6. With 17.5
    // taken it is -1.5, so an overdrawn year stays negative and is not cut to zero.
    EXPECT_EQ(e.LYBalance(), TBcd(6));
    e.LYTaken = TBcd::Parse(u"17.5");
    EXPECT_EQ(e.LYBalance(), TBcd::Parse(u"-1.5"));

    const TLVEntitlementTran t = TLVEntitlementTran::New(2024, QStringLiteral("E01"), QStringLiteral("AL"),
        TBcd::Parse(u"12.5"), TBcd(3));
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
        // The figure is logged before FChange runs, so the line shows what the previous visitor
        // left and not this step's own result.
        FLog << QStringLiteral("%1 %2 %3").arg(FName, item.Employee, item.CalcDays.ToString(true));
        FChange(item);
    }

private:
    QString FName;
    // Held by reference so that several steps append to one log in call order; the log must
    // outlive the steps.
    QStringList& FLog;
    std::function<void(TLVEntitlement&)> FChange;
};

std::vector<TLVEntitlement> Records()
{
    std::vector<TLVEntitlement> r(2);
    r[0].Employee = QStringLiteral("E01");
    r[1].Employee = QStringLiteral("E02");
    // Only E02 has days from last year, so the two records end with different figures: 0 + 4 = 4
    // and 8 + 4 = 12.
    r[1].LYDays = TBcd(8);
    return r;
}

TEST(LVEntitlementProcessor, VisitorsRunInOrderOnEachRecord)
{
    QStringList log;
    auto calc = std::make_shared<TStep>(QStringLiteral("calc"), log, [](TLVEntitlement& e) { e.CalcDays = e.LYDays + TBcd(4); });
    auto write = std::make_shared<TStep>(QStringLiteral("write"), log, [](TLVEntitlement& e) { e.Days = e.CalcDays; });
    auto items = Records();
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
    // CalcBF is on, yet no figure may change: the arithmetic belongs to the visitors, not to the
    // processor.
    TLVEntitlementProcessor(2024, {}, true).Process(items, {});
    EXPECT_EQ(items[1].LYDays, TBcd(8));
    EXPECT_EQ(items[1].Days, TBcd());
    EXPECT_EQ(items[1].CalcDays, TBcd());
    std::vector<TLVEntitlement> none;
    TLVEntitlementProcessor(2024, {}, true).Process(none, {});
}

// The calculator over scripts held in memory: which figures each group line
// gives, and each script read once however many records use it.
TEST(LVEntitlementCalculator, RunsTheGroupLinesScriptsReadingEachOnce)
{
    const QHash<QString, QString> texts {
        { QStringLiteral("P"), TScriptResource::Text(QStringLiteral("Leave.Entitlement.Processor.pas")) },
        { QStringLiteral("A"), TScriptResource::Text(QStringLiteral("Leave.Entitlement.Policy.Annual.pas")) },
        { QStringLiteral("M"), TScriptResource::Text(QStringLiteral("Leave.Entitlement.Policy.Medical.pas")) },
        { QStringLiteral("B"), TScriptResource::Text(QStringLiteral("Leave.CalcBF.pas")) },
        { QStringLiteral("X"), QStringLiteral("begin Amount := Foo; end.") },
    };
    QStringList asked;
    // Logs the GUID on each call, so the log shows how often and in what spelling the calculator
    // asks. A GUID that is not in the table would give an empty text.
    auto source = [&](const QString& guid) {
        asked << guid;
        TScriptSource s;
        s.GUID = guid;
        s.Name = guid + QStringLiteral(".pas");
        s.Text = texts.value(guid);
        return s;
    };
    // For 2024, joining on 1 January 2022 means the third year of service (12 days annual, 18
    // medical) and joining in 2023 the second (8 and 14). Where the carry-forward script runs it
    // gives last year's balance, 2 + 8 - 1 = 9.
    struct TCase {
        const char* employee;
        const char* policy;
        const char* processor;
        const char* bf;
        bool isBF;
        int joinYear;
        const char* days;   // stored this year
        const char* bfDays; // stored this year
        const char* calcDays;
        const char* calcBF;
    } cases[] = {
        { "E1", " A ", "P", "B", true, 2022, "0", "0", "12", "9" },  // blanks around a GUID do not count
        { "E2", "A", "P", "B", true, 2023, "3", "1", "8", "9" },     // stored figures replaced
        { "E3", "M", "P", "", true, 2022, "0", "2", "18", "2" },     // no carry-forward script: stored
        { "E4", "M", "P", "B", false, 2023, "0", "2", "14", "2" },   // the type brings nothing forward
        { "E5", "", "P", "B", true, 2022, "5", "0", "5", "9" },      // no policy: the stored days
        { "E6", " ", "", "", true, 2022, "0", "0", "0", "0" },       // nothing at all
        { "E7", "A", "P", "B", true, 0, "0", "0", "0", "9" },        // no join date
    };
    std::vector<TLVEntitlement> items;
    for (const TCase& c : cases) {
        TLVEntitlement e;
        e.Employee = QString::fromLatin1(c.employee);
        e.LeaveType = QStringLiteral("AL");
        // The policy's GUID belongs in ScriptProcessor and the processor's in ScriptCalcEntitle.
        // Swapping them to suit the names would hand the calculator the wrong kind of script.
        e.ScriptProcessor = QString::fromLatin1(c.policy);
        e.ScriptCalcEntitle = QString::fromLatin1(c.processor);
        e.ScriptCalcBF = QString::fromLatin1(c.bf);
        e.IsBF = c.isBF;
        // Year 0 in the table means a null join date, for which the processor script gives 0 days.
        e.JoinDate = c.joinYear ? TDateTime::EncodeDate(c.joinYear, 1, 1) : TDateTime();
        e.Days = TBcd::Parse(QString::fromLatin1(c.days));
        e.BFDays = TBcd::Parse(QString::fromLatin1(c.bfDays));
        e.LYDays = TBcd(8);
        e.LYBFDays = TBcd(2);
        e.LYTaken = TBcd::Parse(u"1");
        items.push_back(e);
    }
    std::vector<TLVEntitlementTran> rows;
    const TLVEntitlementProcessor p(2024, {}, true);
    // The calculator comes first because the rows are made from CalcDays and CalcBFDays, which it
    // fills.
    p.Process(items, { std::make_shared<TLVEntitlement_Calculator>(source, p.Year(), p.CalcBF()),
                         std::make_shared<TLVEntitlement_CreateTran>(p.Year(), [&](TLVEntitlementTran t) { rows.push_back(t); }) });
    QStringList written;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].employee);
        EXPECT_EQ(items[i].CalcDays.ToString(true), QString::fromLatin1(cases[i].calcDays));
        EXPECT_EQ(items[i].CalcBFDays.ToString(true), QString::fromLatin1(cases[i].calcBF));
    }
    // E6 has 0 in both figures and yields no row, while E7 has 0 days but 9 carried and yields
    // one.
    for (const TLVEntitlementTran& t : rows)
        written << QStringLiteral("%1 %2 %3 %4").arg(t.EntitleYear).arg(t.Employee, t.Days.ToString(true), t.BFDays.ToString(true));
    // Nothing to write for a record with nothing in either figure.
    EXPECT_EQ(written, QStringList({ "2024 E1 12 9", "2024 E2 8 9", "2024 E3 18 2", "2024 E4 14 2", "2024 E5 5 9", "2024 E7 0 9" }));
    // Sorted because the order of requests does not matter, only their number. Seven records ask
    // for four scripts, the blanks around A are gone, and an empty GUID is not asked for at all.
    asked.sort();
    EXPECT_EQ(asked, QStringList({ "A", "B", "M", "P" }));

    // Carry-forward off: the stored figure stays, the script is not run.
    std::vector<TLVEntitlement> one { items[1] };
    // The copy is of E2, whose CalcBFDays is already 9 from the run above. Getting the stored 1
    // back shows that Visit overwrites the figure, and X would throw if it were run.
    one[0].ScriptCalcBF = QStringLiteral("X");
    TLVEntitlement_Calculator off(source, 2024, false);
    off.Visit(one[0]);
    EXPECT_EQ(one[0].CalcBFDays, TBcd(1));
    // Carry-forward on: the script's failure, as its engine tells it.
    TLVEntitlement_Calculator on(source, 2024, true);
    try {
        // The script name in the message is the Name given by the source, and column 17 is where
        // Foo starts in the text of X.
        on.Visit(one[0]);
        ADD_FAILURE() << "the script should fail";
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("X.pas, line 1, column 17: Unknown identifier 'Foo'"));
    }
}

} // namespace
