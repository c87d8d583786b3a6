// The leave objects of the entry screens in a company: the month's limit
// of an entitled type with its dialog and the access right, the warning of
// more than a day on a date, and the holiday calendar's notice, answered by
// script.

#include "Leave.BO.App.Fixture.h"

#include <QtCore/QLocale>
#include <tuple>

#include "Element.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Leave.h"

namespace {

using namespace LeaveAppTest;

// --- The entry screen's applications ----------------------------------------

class LeaveAppUITest : public LeaveAppBOTest {
protected:
    // The message of a day over the limit (the first request of February,
    // entitlement 12 a year: 2 days by February).
    static QString LimitText(const char* taken, const char* limit)
    {
        return FormatResString(rc_YouHaveTakenNumDaysOfLeaveType_ButLeaveTypeLimitForMonthYearIsNumDays,
            { QString::fromLatin1(taken), "Annual Leave", "Annual Leave", QLocale().monthName(2, QLocale::LongFormat), 2024, B(limit) });
    }
    // Two days of AL in February, then a third: over February's 2 days.
    IBO_LV_App_GUIPtr OverTheLimit(IDataSnapBrokerPtr broker = nullptr)
    {
        auto app = Open<IBO_LV_App_GUI>("E8", "LV.LeaveApp.UI.BO", broker);
        Request(app, D(2024, 2, 5), "AL");
        Request(app, D(2024, 2, 6), "AL");
        EXPECT_TRUE(Questions->Texts().isEmpty());
        return app;
    }
    static IDataSnapBrokerPtr Clerk()
    {
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> {}));
    }
    static int RowCount(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo)->RecordCount(); }
    // A day requested as the screen enters it: a new row kept unposted
    // while its type, days and then its date are entered (the date sets the
    // checks off once), posted when the checks leave it.
    static void Request(const IBO_LV_AppPtr& app, TDateTime date, const char* type, const char* day = nullptr)
    {
        app->SetAutoPost(false);
        IntfCast<IDataStoreController>(app)->Append();
        app->SetLeaveType(QString::fromLatin1(type));
        if (day)
            app->SetLeaveDay(B(day));
        app->SetLeaveDate(date);
        IntfCast<IDataStoreController>(app)->Post();
        app->SetAutoPost(true);
    }
};

TEST_F(LeaveAppUITest, TheScreensObjectsAreMadeByKey)
{
    EXPECT_EQ(LeaveBOUINames(), std::vector<QString>({ "LV.LeaveApp.UI.BO", "LV.Calendar.UI.BO" }));
    auto store = TDataStore::New(TMemDataSet::New("Main"));
    EXPECT_TRUE(Supports<IBO_LV_App_GUI>(TBOFactory::New("LV.LeaveApp.UI.BO", store)));
    EXPECT_TRUE(Supports<IBO_LV_Calendar>(TBOFactory::New("LV.Calendar.UI.BO", store)));
}

// No dialog for a day within the month's limit, of a type without
// entitlement, or outside the document's year.
TEST_F(LeaveAppUITest, NoLimitForADayWithinItOrOutsideTheCheck)
{
    auto app = Open<IBO_LV_App_GUI>("E8", "LV.LeaveApp.UI.BO");
    Request(app, D(2024, 2, 5), "AL");
    Request(app, D(2024, 2, 6), "AL");    // 2 of February's 2 days
    Request(app, D(2024, 2, 7), "T/O");   // no entitlement
    Request(app, D(2024, 2, 8), "T/O");
    Request(app, D(2023, 12, 29), "AL");  // another year
    EXPECT_TRUE(Questions->Texts().isEmpty());
    EXPECT_EQ(RowCount(app), 5);
}

// The three answers of the dialog, and closing it: the row stays, goes, or
// moves to the group's first active unpaid type.
TEST_F(LeaveAppUITest, TheLimitDialogsAnswers)
{
    const struct {
        const char* Name;
        int Choice;
        int RowsAfter;
        const char *Type, *Description;
    } cases[] = {
        { "allow (all rights)", 0, 3, "AL", "Annual Leave" },
        { "not allow", 1, 2, "AL", "Annual Leave" },
        { "closed", -1, 2, "AL", "Annual Leave" },
        { "transfer", 2, 3, "UL", "Unpaid Leave" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Questions = std::make_shared<TScriptedQuestions>();
        TQuestionsOverride scope(Questions);
        auto app = OverTheLimit();
        Questions->Answer(c.Choice);
        Request(app, D(2024, 2, 20), "AL");
        EXPECT_EQ(Questions->Texts(), QStringList({ LimitText("3", "2") }));
        ASSERT_EQ(Questions->Choices().size(), 1u);
        EXPECT_EQ(Questions->Choices()[0], QStringList({ "Allow", "Not Allow", "Transfer to Unpaid Leave" }));
        EXPECT_EQ(RowCount(app), c.RowsAfter);
        IntfCast<IDataStoreController>(app)->First();
        while (app->GetLeaveDate() != D(2024, 2, 20) && !IntfCast<IDataStoreController>(app)->Eof())
            IntfCast<IDataStoreController>(app)->Next();
        if (c.RowsAfter == 3) {
            EXPECT_EQ(app->GetLeaveType(), QString::fromLatin1(c.Type));
            EXPECT_EQ(app->GetDescription(), QString::fromLatin1(c.Description));
        }
    }
}

// "Allow" by a user without the right: the grant form is asked with what is
// being allowed; refused, the dialog comes back; granted, the day stays.
// Without the prompt the right alone decides.
TEST_F(LeaveAppUITest, AllowNeedsTheRightOrItsGrant)
{
    class TSeen : public TInterfacedObject, public virtual IVisitor<TRightRequest> {
    public:
        void Visit(TRightRequest& r) override { Requests.push_back(r); }
        std::vector<TRightRequest> Requests;
    };
    auto seen = std::make_shared<TSeen>();
    std::vector<bool> grants { false, true };
    Questions->OnForm(kGrantRightForm, [&](const IInterfacePtr& element) {
        IntfCast<IElement>(element)->Accept(seen);
        const bool g = grants.front();
        grants.erase(grants.begin());
        return g;
    });
    auto app = OverTheLimit(Clerk());
    Questions->Answer(0);
    Questions->Answer(0);
    Request(app, D(2024, 2, 20), "AL");
    EXPECT_EQ(Questions->Choices().size(), 2u); // refused once, asked again
    EXPECT_EQ(RowCount(app), 3);
    ASSERT_EQ(seen->Requests.size(), 2u);
    const TRightRequest& r = seen->Requests[0];
    EXPECT_EQ(r.ID, QString::fromUtf16(ar_ApplyLeaveExceedLeaveEntitleLimit));
    EXPECT_EQ(r.User, QStringLiteral("CLERK"));
    EXPECT_EQ(r.Message, QStringLiteral("You do not have permission to apply leave exceed leave entitle limit."));
    EXPECT_EQ(r.Prompt, QStringLiteral("Allow \"<<User>>\" to apply leave exceed leave entitle limit?"));
    EXPECT_EQ(r.Details, QStringList({ "Employee=E8", "Leave Type=Annual Leave", "Leave Taken=3",
                             QStringLiteral("Leave Entitle (%1)=2.0").arg(QLocale().monthName(2, QLocale::LongFormat)) }));

    // No prompt: refused without the dialog; with the right, kept.
    for (const auto& [broker, kept] : std::vector<std::pair<IDataSnapBrokerPtr, int>> { { Clerk(), 2 }, { Admin, 3 } }) {
        Questions = std::make_shared<TScriptedQuestions>();
        TQuestionsOverride scope(Questions);
        auto quiet = OverTheLimit(broker);
        quiet->SetPromptExceedLimit(false);
        Request(quiet, D(2024, 2, 20), "AL");
        EXPECT_TRUE(Questions->Choices().empty());
        EXPECT_EQ(RowCount(quiet), kept);
    }
}

// More than a day on one date: a warning; any answer but Yes cancels the row.
TEST_F(LeaveAppUITest, MoreThanADayOnADateIsConfirmed)
{
    for (const int answer : { int(qb_No), int(qb_Yes) }) {
        Questions = std::make_shared<TScriptedQuestions>();
        TQuestionsOverride scope(Questions);
        auto app = Open<IBO_LV_App_GUI>("E8", "LV.LeaveApp.UI.BO");
        Request(app, D(2024, 3, 20), "T/O", "0.5");
        Request(app, D(2024, 3, 20), "T/O", "0.5");
        ASSERT_TRUE(Questions->Texts().isEmpty());
        IntfCast<IDataStoreController>(app)->Append();
        Questions->Answer(answer);
        app->SetLeaveType("T/O");
        app->SetLeaveDay(B("0.5"));
        app->SetLeaveDate(D(2024, 3, 20));
        EXPECT_EQ(Questions->Texts().back(), FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { "20/03/2024" }));
        EXPECT_EQ(Questions->Asked().back().Kind, TQuestionKind::Warning);
        // No: the edit went.
        EXPECT_EQ(app->GetLeaveDate(), answer == qb_No ? D(2024, 3, 15) : D(2024, 3, 20));
    }
}

// Saving a holiday calendar whose days changed tells the user it may take
// a while, when employees use the calendar; otherwise nothing is said.
TEST_F(LeaveAppUITest, AChangedCalendarInUseGivesANotice)
{
    Company->Db->Execute(QStringLiteral("UPDATE HR_EMP SET Calendar = '----' WHERE Code = 'E8'"));
    for (const auto& [changeDays, calendar, told] :
        std::vector<std::tuple<bool, const char*, bool>> { { true, "----", true }, { false, "----", false }, { true, "NOBODY", false } }) {
        Questions = std::make_shared<TScriptedQuestions>();
        TQuestionsOverride scope(Questions);
        auto rows = TMemDataSet::New("Main");
        rows->AddField(Def("Code", TFieldType::String, 20));
        auto detail = rows->AddDetail(QStringLiteral("CalendarDays"));
        detail->AddField(Def("AutoKey", TFieldType::BigInt));
        detail->AddField(Def("CalDay", TFieldType::Date));
        detail->AddField(Def("Code", TFieldType::String, 20));
        rows->SetLogChanges(true);
        rows->Append();
        rows->SetValue("Code", TVariant(QString::fromLatin1(calendar)));
        rows->Post();
        rows->MergeChangeLog();
        auto store = TDataStore::New(rows);
        store->SetBroker(Admin);
        auto bo = TBOFactory::New("LV.Calendar.UI.BO", store);
        IntfCast<IDataStoreController>(bo)->First();
        if (changeDays) {
            auto d = bo->Find("CalendarDays");
            IntfCast<IDataStoreController>(d)->Append();
            d->SetFieldValue("CalDay", TVariant(D(2024, 5, 1)));
        }
        bo->BeforeApplyUpdates();
        EXPECT_EQ(Questions->Texts(), told ? QStringList({ LoadResString(rc_ThisOperationMayTakeSomeTime) }) : QStringList()) << calendar << changeDays;
    }
}

} // namespace
