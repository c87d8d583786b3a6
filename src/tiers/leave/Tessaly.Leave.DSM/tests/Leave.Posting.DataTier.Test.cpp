// Unpaid leave posted to payroll by the application modules: the pending
// item made, kept in step and removed with its application through the
// payroll's own binding, and the refusals of a closed month-end payroll and
// of an item a pay run has processed.

#include "Leave.App.DataTier.Test.h"

#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.Trans.h"

namespace {

class LeavePosting : public LeaveAppTier {
protected:
    LeavePosting()
    {
        // The month-end run of March 2024 holds E01 only.
        const int64_t run = S.Db->NextValue(QStringLiteral("PT_PROCESS"));
        S.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, IsMonthEnd, Frequency, "
                                     "RowVer) VALUES (?, ?, 2024, 3, ?, ?, 31, 1, '----', 1)"),
            { run, LvDay(2024, 3, 31), LvDay(2024, 3, 1), LvDay(2024, 3, 31) });
        S.Db->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType, RowVer) VALUES (?, ?, 'E01', '----', 1, 1)"),
            { S.Db->NextValue(QStringLiteral("PT_INFO")), run });
        Data = Open(Single, QStringLiteral("E01"), 2024, Properties);
    }
    static TLeaveAppValues App(TDateTime date, const char* type, TDateTime post, const char* days = "1", const char* minutes = "480")
    {
        return { { "DocKey", TVariant(int64_t(0)) }, { "LeaveDate", TVariant(date) }, { "PostDate", TVariant(post) },
            { "LeaveType", TVariant(QString::fromLatin1(type)) }, { "LeaveDay", Days(days) }, { "TimeInMinute", Days(minutes) },
            { "Description", TVariant(QStringLiteral("sick child")) } };
    }
    // A new application of E01 (or of another employee through his own
    // screen); the outcome.
    QString Insert(const TLeaveAppValues& values, const QString& employee = QStringLiteral("E01"))
    {
        std::vector<TDSPProperty> properties;
        const IMemDataSetPtr ds = employee == u"E01" ? Data : Open(Single, employee, 2024, properties);
        return Apply(Single, *Change(ds, TUpdateKind::Insert, {}, values, employee == u"E01" ? Properties : properties));
    }
    // The stored application as a client read it.
    TLeaveAppValues AsRead(int64_t key)
    {
        const IDSPtr r = S.Db->Open(QStringLiteral("SELECT DocKey, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, Description, RowVer FROM LV_APP "
                                                   "WHERE DocKey = ?"),
            { key });
        TLeaveAppValues v;
        for (const char* f : { "DocKey", "LeaveDate", "PostDate", "LeaveType", "LeaveDay", "TimeInMinute", "Description", "RowVer" })
            v.emplace_back(f, r->FieldByName(QLatin1String(f))->AsVariant());
        return v;
    }
    QString Edit(int64_t key, const TLeaveAppValues& changes) { return Apply(Single, *Change(Data, TUpdateKind::Update, AsRead(key), changes, Properties)); }
    QString Delete(int64_t key) { return Apply(Single, *Change(Data, TUpdateKind::Delete, AsRead(key), {}, Properties)); }
    int64_t LastApp() { return S.Value(QStringLiteral("SELECT MAX(DocKey) FROM LV_APP")).AsInt64(); }
    // "TransKey Employee Code TransDate PostDate LeaveDay TimeInMinute
    // Description LeaveDocKey" of every pending item.
    QString Items()
    {
        QStringList out;
        for (auto r = S.Db->Open(QStringLiteral("SELECT TransKey, Employee, Code, TransDate, PostDate, LeaveDay, TimeInMinute, Description, LeaveDocKey "
                                                "FROM PT_UL ORDER BY TransKey"));
             !r->Eof(); r->Next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(r->Field(0)->AsString(), r->Field(1)->AsString(), r->Field(2)->AsString(),
                           r->Field(3)->AsDateTime().ToDate().toString(Qt::ISODate), r->Field(4)->AsDateTime().ToDate().toString(Qt::ISODate),
                           r->Field(5)->AsBcd().ToString(true), r->Field(6)->AsBcd().ToString(true), r->Field(7)->AsString(), r->Field(8)->AsString());
        return out.join(u';');
    }
    int64_t ItemKey() { return S.Value(QStringLiteral("SELECT MAX(TransKey) FROM PT_UL")).AsInt64(); }
    static QString Closed(const char* employee, const char* date)
    {
        return FormatResString(rc_EmployeePayrollClosed_ApplyUnpaidLeaveIsNotAllowed, { employee, "Mar", 2024, date });
    }

    TDSM_LeaveApp Single;
    TDSM_LeaveApp_Batch Batch;
    std::vector<TDSPProperty> Properties;
    IMemDataSetPtr Data;
};

// An unpaid application gets one pending item carrying its values and its
// key; paid leave gets none, and is never held against a closed payroll.
TEST_F(LeavePosting, AnUnpaidApplicationGetsItsPendingItem)
{
    EXPECT_EQ(Insert(App(LvDay(2024, 3, 12), "AL", LvDay(2024, 3, 12))), "(accepted)");
    EXPECT_EQ(Insert(App(LvDay(2024, 4, 11), "MC", LvDay(2024, 4, 11))), "(accepted)");
    EXPECT_EQ(Items(), QString());
    EXPECT_EQ(Insert(App(LvDay(2024, 4, 10), "UL", LvDay(2024, 4, 30), "0.5", "240")), "(accepted)");
    const int64_t app = LastApp();
    EXPECT_EQ(Items(), QStringLiteral("%1 E01 UL 2024-04-10 2024-04-30 0.5 240 sick child %2").arg(ItemKey()).arg(app));
}

// A post date in the month-end payroll that holds the employee refuses the
// application; another employee, not in that run, posts into the month.
TEST_F(LeavePosting, AClosedPayrollRefusesUnpaidLeavePostedIntoIt)
{
    EXPECT_EQ(Insert(App(LvDay(2024, 3, 18), "UL", LvDay(2024, 3, 20))), Closed("E01", "20/03/2024"));
    EXPECT_EQ(Rows(), QString());
    EXPECT_EQ(Items(), QString());

    EXPECT_EQ(Insert(App(LvDay(2024, 3, 18), "UL", LvDay(2024, 3, 20)), QStringLiteral("E02")), "(accepted)");
    EXPECT_EQ(Items(), QStringLiteral("%1 E02 UL 2024-03-18 2024-03-20 1 480 sick child %2").arg(ItemKey()).arg(LastApp()));
}

// Edits follow the application: the item changes with it, goes when the
// type becomes paid, comes back (a new item) when it is unpaid again, and
// goes with the application's deletion.
TEST_F(LeavePosting, TheItemFollowsTheApplication)
{
    ASSERT_EQ(Insert(App(LvDay(2024, 4, 10), "UL", LvDay(2024, 4, 30))), "(accepted)");
    const int64_t app = LastApp(), first = ItemKey();

    EXPECT_EQ(Edit(app, { { "LeaveDay", Days("0.25") }, { "TimeInMinute", Days("120") }, { "LeaveDate", TVariant(LvDay(2024, 4, 11)) },
                            { "Description", TVariant(QStringLiteral("half")) } }),
        "(accepted)");
    EXPECT_EQ(Items(), QStringLiteral("%1 E01 UL 2024-04-11 2024-04-30 0.25 120 half %2").arg(first).arg(app));

    EXPECT_EQ(Edit(app, { { "LeaveType", TVariant(QStringLiteral("AL")) } }), "(accepted)");
    EXPECT_EQ(Items(), QString());

    EXPECT_EQ(Edit(app, { { "LeaveType", TVariant(QStringLiteral("UL")) } }), "(accepted)");
    EXPECT_GT(ItemKey(), first);
    EXPECT_EQ(Items(), QStringLiteral("%1 E01 UL 2024-04-11 2024-04-30 0.25 120 half %2").arg(ItemKey()).arg(app));

    EXPECT_EQ(Delete(app), "(accepted)");
    EXPECT_EQ(Items(), QString());
    EXPECT_EQ(S.Value("SELECT LeaveDay FROM LV_APP").AsBcd().ToString(true), "0");
}

// Once a pay run has written the item into its transactions, the
// application can be neither edited nor deleted.
TEST_F(LeavePosting, AProcessedItemHoldsItsApplication)
{
    ASSERT_EQ(Insert(App(LvDay(2024, 4, 10), "UL", LvDay(2024, 4, 30))), "(accepted)");
    const int64_t app = LastApp();
    const QString before = Items();
    S.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                 "VALUES (?, 1, ?, 'UL', 'UL', 'E01', '----', '----', '----', -100, 0)"),
        { S.Db->NextValue(QStringLiteral("PT_TRANS")), ItemKey() });
    const struct {
        const char* Name;
        TLeaveAppValues Changes;
        bool Delete;
        QString Expected;
    } cases[] = {
        { "edit", { { "LeaveDay", Days("0.5") } }, false,
            FormatResString(rc_UnpaidLeaveAlreadyProcessed_EditIsNotAllowed, { "10/04/2024", "E01" }) },
        { "to paid", { { "LeaveType", TVariant(QStringLiteral("AL")) } }, false,
            FormatResString(rc_UnpaidLeaveAlreadyProcessed_EditIsNotAllowed, { "10/04/2024", "E01" }) },
        { "delete", {}, true, FormatResString(rc_UnpaidLeaveAlreadyProcessed_DeleteIsNotAllowed, { "30/04/2024", "E01" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Delete ? Delete(app) : Edit(app, c.Changes), c.Expected);
        EXPECT_EQ(Items(), before);
        EXPECT_EQ(Rows(), "E01 2024-04-10 UL 1 480");
    }
    // A processed item of another application holds nothing else.
    ASSERT_EQ(Insert(App(LvDay(2024, 4, 17), "UL", LvDay(2024, 4, 30))), "(accepted)");
    EXPECT_EQ(Delete(LastApp()), "(accepted)");
}

// An edit that moves the post date into the closed month is refused, naming
// the leave date; one that keeps its post date is not tested against the
// month, but the item it would then create is the payroll's to refuse.
TEST_F(LeavePosting, EditsIntoAClosedMonthAreRefused)
{
    ASSERT_EQ(Insert(App(LvDay(2024, 4, 2), "UL", LvDay(2024, 4, 30))), "(accepted)");
    const int64_t unpaid = LastApp();
    const QString items = Items();
    EXPECT_EQ(Edit(unpaid, { { "PostDate", TVariant(LvDay(2024, 3, 29)) } }), Closed("E01", "02/04/2024"));
    EXPECT_EQ(Items(), items);

    ASSERT_EQ(Insert(App(LvDay(2024, 3, 5), "AL", LvDay(2024, 3, 5))), "(accepted)");
    const QString switched = Edit(LastApp(), { { "LeaveType", TVariant(QStringLiteral("UL")) } });
    EXPECT_EQ(switched, FormatResString(rc_EmployeePayrollClosed_InsertIsNotAllowed, { "E01", "Mar", 2024 }));
    EXPECT_EQ(Items(), items);
    EXPECT_EQ(Rows(), "E01 2024-04-02 UL 1 480;E01 2024-03-05 AL 1 480");
}

// The batch grid posts for the employee of each row.
TEST_F(LeavePosting, TheBatchGridPostsForEachRowsEmployee)
{
    const IMemDataSetPtr ds = Batch.GetRecords(*Broker, TDBParams().Set("DateFrom", LvDay(2024, 1, 1)).Set("DateTo", LvDay(2024, 12, 31)));
    auto rowOf = [](const char* code, TLeaveAppValues values) {
        values.emplace_back("Code", TVariant(QString::fromLatin1(code)));
        return values;
    };
    EXPECT_EQ(Apply(Batch, *Change(ds, TUpdateKind::Insert, {}, rowOf("E01", App(LvDay(2024, 3, 4), "UL", LvDay(2024, 3, 4))), {})),
        Closed("E01", "04/03/2024"));
    EXPECT_EQ(Apply(Batch, *Change(ds, TUpdateKind::Insert, {}, rowOf("E02", App(LvDay(2024, 3, 4), "UL", LvDay(2024, 3, 4))), {})), "(accepted)");
    EXPECT_EQ(Items(), QStringLiteral("%1 E02 UL 2024-03-04 2024-03-04 1 480 sick child %2").arg(ItemKey()).arg(LastApp()));
}

} // namespace
