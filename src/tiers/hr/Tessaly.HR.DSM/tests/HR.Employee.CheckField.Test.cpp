// The employee's change-history check: an employee's pending changes run
// through the module as the employee object of the screens runs them, and
// the lines it proposes in the list lent by handle. Nothing is written.

#include <gtest/gtest.h>

#include "DataSnap.Client.Delta.h"
#include "Handle.Registry.h"
#include "HR.Employee.CheckField.DSM.h"
#include "Payroll.Seed.h"

namespace {

// Rebuilds one saved employee in memory for each test, changes it, and compares the history lines
// proposed for those changes as "group|description" texts. Check carries the pending changes in a
// delta to the server module, together with a handle to a list, and the module fills that list.
// The change log decides what counts as pending, so a test that checks twice merges the log in
// between. The company and broker are shared by the whole suite, while the rows are made afresh.
TFieldDef CheckDef(const QString& name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Scale = scale;
    // Precision applies to decimals and size to strings: "Wages" with scale 8 gets precision 18
    // and size 0, while a string field gets size 60 and precision 0.
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 60 : 0;
    return d;
}

class HREmployeeCheckFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
    }
    static void TearDownTestSuite()
    {
        // The broker was made over the company's connection, so it is let go before the company is
        // deleted.
        Broker.reset();
        delete Company;
        Company = nullptr;
    }

    void SetUp() override
    {
        Rows = TMemDataSet::New("Main");
        Rows->AddField(CheckDef("AutoKey", TFieldType::BigInt));
        // Wages is left out of this loop because it is added below as a decimal; the other watched
        // fields are plain strings.
        for (const auto& [field, label] : EmployeeWatchedFields())
            if (field != u"Wages")
                Rows->AddField(CheckDef(field, TFieldType::String));
        for (const char* f : { "Code", "Name", "Gender" })
            Rows->AddField(CheckDef(QString::fromLatin1(f), TFieldType::String));
        Rows->AddField(CheckDef("Wages", TFieldType::Decimal, 8));
        for (const char* detail : { "Allowance", "Deduction", "Child" }) {
            auto d = Rows->AddDetail(QString::fromLatin1(detail));
            d->AddFields({ CheckDef("AutoKey", TFieldType::BigInt), CheckDef("Code", TFieldType::String), CheckDef("PICode", TFieldType::String),
                CheckDef("Rate", TFieldType::Decimal, 8) });
        }
        // A saved employee: E01 at HQ, wages 3,500, allowance TRAVEL at 150,
        // the other codes the defaults, no job title.
        Rows->Append();
        // JobTitle stays unset, which is why a first title is later reported as "from  to Officer"
        // with nothing between the words.
        for (const auto& [field, label] : EmployeeWatchedFields())
            if (field != u"Wages" && field != u"JobTitle")
                Rows->SetValue(field, TVariant("----"));
        Set("AutoKey", TVariant(int64_t(41)));
        Set("Code", TVariant("E01"));
        Set("Name", TVariant("Aminah"));
        Set("Gender", TVariant("F"));
        Set("Branch", TVariant("HQ"));
        Set("Wages", TVariant(TBcd::Parse(u"3500")));
        auto al = Rows->Detail("Allowance");
        al->Append();
        al->SetValue("PICode", TVariant("TRAVEL"));
        al->SetValue("Rate", TVariant(TBcd::Parse(u"150")));
        Rows->Post();
        // The posted row becomes the baseline here, so only what a test changes afterwards is
        // pending. Left in the log as an insert, it would count as a new employee, for whom no
        // lines are proposed.
        Rows->SetLogChanges(true);
        Rows->MergeChangeLog();
    }
    void Set(const char* field, const TVariant& v) { Rows->SetValue(QString::fromLatin1(field), v); }
    void Edit(const char* field, const TVariant& v)
    {
        Rows->Edit();
        Set(field, v);
        Rows->Post();
    }

    // The lines the check proposes for the pending changes.
    std::vector<THistory> Check()
    {
        auto list = std::make_shared<THistoryList>();
        // The handle leads to the list only while the lease lives, so the lease must outlast
        // ApplyUpdates. A refusal by the module leaves this method as an exception.
        THandleLease lease(list);
        auto delta = ClientChangesOf(Rows);
        delta->OptionalParams().Set("HistoryList", TVariant(lease.Handle()));
        TDSM_Employee_CheckField module;
        module.ApplyUpdates(*Broker, *delta);
        return list->Items;
    }
    static QStringList Texts(const std::vector<THistory>& lines)
    {
        // The expected texts use group 0 for the employee's own fields, 1 for allowances and 2 for
        // deductions.
        QStringList out;
        for (const auto& l : lines)
            out << QStringLiteral("%1|%2").arg(l.GroupIndex).arg(l.Description);
        return out;
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
    IMemDataSetPtr Rows;
};

TEST_F(HREmployeeCheckFieldTest, WatchedFieldsGiveOneLineEachInTheirOrder)
{
    // The edits run from JobTitle back to Branch, yet the lines come out as Branch, Job, Job
    // Title: their order does not follow the edits. Name and Code change too but add no line.
    Rows->Edit();
    Set("JobTitle", TVariant("Officer"));
    Set("Job", TVariant("CLERK"));
    Set("Branch", TVariant("KL"));
    Set("Name", TVariant("Aminah Binti Ali"));
    Set("Code", TVariant("E01A"));
    Rows->Post();
    const auto lines = Check();
    // A value that was empty is written as nothing; the default code ("----")
    // by its row's description.
    EXPECT_EQ(Texts(lines), QStringList({ "0|Revise Branch from HQ to KL", "0|Revise Job from Default Job to CLERK", "0|Revise Job Title from  to Officer" }));
    ASSERT_EQ(lines.size(), 3u);
    // The employee's key as read; the name as it is now.
    EXPECT_EQ(lines[0].Key, 41);
    EXPECT_EQ(lines[0].Name, "Aminah Binti Ali");
    EXPECT_FALSE(lines[0].Selected);
    // Nothing reached the database.
    EXPECT_TRUE(Company->Db->Open("SELECT Code FROM HR_EMP WHERE Code IN ('E01', 'E01A')")->Eof());
}

TEST_F(HREmployeeCheckFieldTest, WagesAreWrittenInThePayrollValueFormat)
{
    Edit("Wages", TVariant(TBcd::Parse(u"12345.5")));
    EXPECT_EQ(Texts(Check()), QStringList({ "0|Revise Wages from 3,500.00 to 12,345.50" }));
    // Without this merge the wages change would still be pending and the last check would not come
    // back empty.
    Rows->MergeChangeLog();
    // Name and code alone make no line.
    Edit("Name", TVariant("Other"));
    Edit("Code", TVariant("E09"));
    EXPECT_TRUE(Check().empty());
}

TEST_F(HREmployeeCheckFieldTest, FixedItemsAreEntitledRevisedAndRemoved)
{
    // The saved TRAVEL row changes both code and rate, giving two lines, and the rate line already
    // names the new code MEAL. Rates are shown with two decimals, so 175.456 reads 175.46, and
    // LOAN, which has no rate, shows empty brackets.
    auto al = Rows->Detail("Allowance");
    al->First();
    al->Edit();
    al->SetValue("PICode", TVariant("MEAL"));
    al->SetValue("Rate", TVariant(TBcd::Parse(u"175.456")));
    al->Post();
    al->Append();
    al->SetValue("PICode", TVariant("PHONE"));
    al->SetValue("Rate", TVariant(TBcd::Parse(u"80")));
    al->Post();
    auto de = Rows->Detail("Deduction");
    de->Append();
    de->SetValue("PICode", TVariant("LOAN"));
    de->Post();
    // Children are no fixed items.
    auto child = Rows->Detail("Child");
    child->Append();
    child->SetValue("PICode", TVariant("X"));
    child->Post();
    EXPECT_EQ(Texts(Check()), QStringList({ "1|Revise Allowance from TRAVEL to MEAL", "1|Revise Allowance (MEAL) Rate from 150.00 to 175.46",
                                  "1|Entitle Allowance (PHONE) with Rate (80.00)", "2|Entitle Deduction (LOAN) with Rate ()" }));
    // Merging turns LOAN into a saved row, so deleting it below is a removal and not the undoing
    // of a pending insert.
    Rows->MergeChangeLog();

    de->First();
    de->Delete();
    EXPECT_EQ(Texts(Check()), QStringList({ "2|Remove Deduction (LOAN)" }));
}

TEST_F(HREmployeeCheckFieldTest, ANewEmployeeProposesNothing)
{
    // The employee and his allowance are both inserts here, and neither the filled codes nor the
    // TRAVEL item yields a line.
    Rows->Append();
    Set("AutoKey", TVariant(int64_t(-5)));
    Set("Code", TVariant("E02"));
    Set("Name", TVariant("Baru"));
    Set("Gender", TVariant("M"));
    for (const auto& [field, label] : EmployeeWatchedFields())
        if (field != u"Wages" && field != u"JobTitle")
            Rows->SetValue(field, TVariant("----"));
    Set("Branch", TVariant("KL"));
    auto al = Rows->Detail("Allowance");
    al->Append();
    al->SetValue("PICode", TVariant("TRAVEL"));
    al->Post();
    Rows->Post();
    EXPECT_TRUE(Check().empty());
}

// The module's checks still run: a change it would refuse is refused.
TEST_F(HREmployeeCheckFieldTest, ARequiredTextLeftBlankIsRefused)
{
    Edit("Gender", TVariant(""));
    try {
        Check();
        // Reached only if the module accepts the blank gender; otherwise the exception has already
        // left Check.
        FAIL() << "accepted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Please enter a gender");
    }
}

TEST_F(HREmployeeCheckFieldTest, AHandleWhoseLeaseEndedReachesNoList)
{
    // This change would propose a line if the list were reached, so an empty list at the end means
    // something.
    Edit("Branch", TVariant("KL"));
    auto list = std::make_shared<THistoryList>();
    int64_t ended = 0;
    {
        // The lease ends with this block while the list itself lives on in the outer pointer. The
        // empty result therefore shows that the handle no longer leads to it, not that the list is
        // gone.
        THandleLease lease(list);
        ended = lease.Handle();
    }
    auto delta = ClientChangesOf(Rows);
    delta->OptionalParams().Set("HistoryList", TVariant(ended));
    TDSM_Employee_CheckField module;
    EXPECT_NO_THROW(module.ApplyUpdates(*Broker, *delta));
    EXPECT_TRUE(list->Items.empty());
}

} // namespace
