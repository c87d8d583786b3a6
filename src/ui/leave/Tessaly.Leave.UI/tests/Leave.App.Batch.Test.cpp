// The batch leave application grid over the company: the applications of
// every employee in the period as the setup's main form shows them, with
// their footers, the employee's further fields offered beside his code, an
// application keyed in for another employee saved through the batch
// binding, and the attachments of a row with their cloud addresses.

#include "Leave.UI.Fixture.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.App.Batch.fm.h"
#include "Leave.BO.Intf.h"
#include "Leave.Setup.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Leave.h"
#include "Report.FormSet.Screens.h"

namespace {

class LeaveAppBatch : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate >= ?", { D(2026, 1, 1) });
        Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = 'https://cloud.example.my/s/AbC'");
        for (const auto& [code, date, files] : std::vector<std::tuple<const char*, TDateTime, const char*>> {
                 { "E1", D(2026, 2, 2), "mc slip.pdf\r\nscan.jpg\r\nz.png" }, { "E2", D(2026, 2, 3), "" } })
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, Attachments, RowVer) "
                              "VALUES (?, ?, ?, ?, 'Medical Leave', 'MC', 1, 480, ?, 1)",
                { Seed->Db->NextValue("LV_APP"), QString::fromLatin1(code), date, date,
                    *files ? TVariant(QByteArray(files)) : TVariant() });
        Set = std::make_unique<TGridFormSet>(TSetup_LV::NewLeaveAppBatch(), Broker);
        Set->resize(TOffscreenKit::CaptureSize);
        Set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(D(2026, 1, 1)) },
            { QStringLiteral("DateTo"), TValueDate::New(TDateTime::EncodeDateTime(2026, 12, 31, 23, 59, 59, 999)) } });
        Form = dynamic_cast<TLeave_App_Batch_fm*>(Set->MainForm());
    }
    void TearDown() override
    {
        Set.reset();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate >= ?", { D(2026, 1, 1) });
        Seed->Db->Execute("DELETE FROM TA_CALENDAR WHERE CalDate >= ?", { D(2026, 1, 1) });
        Seed->Db->Execute("UPDATE SY_PROFILE SET URL_Quarvel = NULL");
        LeaveScreens::TearDown();
    }
    std::unique_ptr<TGridFormSet> Set;
    TLeave_App_Batch_fm* Form = nullptr;
};

TEST_F(LeaveAppBatch, TheGridListsThePeriodsApplicationsWithTheirFooters)
{
    ASSERT_TRUE(Form);
    EXPECT_EQ(Set->Grid(), Form->FormSetGrid());
    TGridModel* m = Set->Model();
    ASSERT_EQ(m->RowCount(), 2);
    const int code = m->ColumnOf(QStringLiteral("Code")), day = m->ColumnOf(QStringLiteral("LeaveDay")),
              minutes = m->ColumnOf(QStringLiteral("TimeInMinute"));
    EXPECT_EQ(m->Column(code).Caption, "Code");
    EXPECT_EQ(m->FooterText(code), "Count = 2");
    EXPECT_EQ(m->FooterText(day), "2.00");
    EXPECT_EQ(m->FooterText(minutes), "16:00");
    EXPECT_FALSE(m->Column(m->ColumnOf(QStringLiteral("PostDate"))).Visible);
    EXPECT_FALSE(m->Column(m->ColumnOf(QStringLiteral("AttachmentCount"))).Visible);
    // The employee's own fields are offered, hidden, beside his code.
    const int name = m->ColumnOf(QStringLiteral("Employee.Name"));
    ASSERT_GE(name, 0);
    EXPECT_FALSE(m->Column(name).Visible);
    m->SetColumnVisible(name, true);
    EXPECT_EQ(m->DisplayText(0, name), "Person E1");
    EXPECT_EQ(m->Column(name).Caption, "Employee Name");
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("Leave.App.Batch"));
}

// Three names in the field: three attachments in the stored order, each
// with its address in the company's share (the name percent-encoded).
TEST_F(LeaveAppBatch, ARowsAttachmentsComeInTheirStoredOrder)
{
    ASSERT_TRUE(Form);
    Set->Grid()->SetCurrentRow(0);
    const std::vector<TAttachment> items = Form->GetAttachments();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].FileName, "mc slip.pdf");
    EXPECT_EQ(items[0].URL, "https://cloud.example.my/s/AbC/download?path=%2F&files=mc%20slip.pdf");
    EXPECT_EQ(items[2].FileName, "z.png");
    Set->Grid()->SetCurrentRow(1);
    EXPECT_TRUE(Form->GetAttachments().empty());
}

// A row keyed in for another employee is saved through the batch binding.
TEST_F(LeaveAppBatch, ARowKeyedInForAnotherEmployeeIsSaved)
{
    ASSERT_TRUE(Form);
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Insert)));
    const auto app = IntfCast<IBO_LV_App_Batch>(Set->BO());
    app->SetCode(QStringLiteral("E3"));
    app->SetLeaveDate(D(2026, 2, 4));
    app->SetLeaveType(QStringLiteral("T/O"));
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Rows("SELECT Code, LeaveType, LeaveDay FROM LV_APP WHERE LeaveDate = ?", { D(2026, 2, 4) }), "E3,T/O,1");
    EXPECT_EQ(Set->Model()->RowCount(), 3);
}

// A code typed into a new row's Code cell, as a clerk types it, is the
// row's employee: the keys open the cell's edit rather than move the grid
// to another employee's row.
TEST_F(LeaveAppBatch, ACodeTypedIntoANewRowsCodeCellIsTaken)
{
    ASSERT_TRUE(Form);
    Set->show();
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Insert)));
    TGridModel* m = Set->Model();
    QTableView* table = Set->Grid()->Table();
    const int row = m->RowCount() - 1;
    const QModelIndex cell = m->index(row, m->ColumnOf(QStringLiteral("Code")));
    table->setFocus();
    table->setCurrentIndex(cell);
    TOffscreenKit::ProcessEvents();
    const auto type = [](QWidget* to, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
    };
    type(table, Qt::Key_E, QStringLiteral("E"));
    auto* edit = qobject_cast<TLookupEdit*>(table->indexWidget(cell));
    ASSERT_TRUE(edit) << "the key opens the cell's edit";
    type(edit->Combo(), Qt::Key_3, QStringLiteral("3"));
    type(edit->Combo(), Qt::Key_Return, QString());
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(m->Value(row, QStringLiteral("Code")).AsString(), QStringLiteral("E3"));
    EXPECT_EQ(table->currentIndex().row(), row);
}

// Delete asks before a row goes: "No" keeps it, "Yes" withdraws it.
TEST_F(LeaveAppBatch, DeleteAsksBeforeARowGoes)
{
    ASSERT_TRUE(Form);
    QAction* del = Set->ToolBar()->findChild<QAction*>(QLatin1String(TEntryFormSet::Delete));
    ASSERT_TRUE(del);
    const auto held = [&] { return Rows("SELECT COUNT(*) FROM V_LV_APP WHERE LeaveDate >= ?", { D(2026, 1, 1) }); };
    Set->Grid()->SetCurrentRow(0);
    Dialogs->Answer(qb_No);
    del->trigger();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "Delete this record?" }));
    EXPECT_EQ(held(), "2");
    Dialogs->Answer(qb_Yes);
    del->trigger();
    EXPECT_EQ(held(), "1");
    EXPECT_EQ(Set->Model()->RowCount(), 1);
}

// Leave keyed in on days that are not working days of the employees'
// calendars (E3's Saturday, E2's public holiday) is asked about once when
// saved, listing them: "No" saves nothing and keeps the rows to mend, "Yes"
// saves them; a working day asks nothing.
TEST_F(LeaveAppBatch, LeaveOnRestDaysAndHolidaysIsAskedAboutOnceWhenSaved)
{
    ASSERT_TRUE(Form);
    for (const auto& [code, day, type] : { std::tuple { "E3", D(2026, 2, 7), 1 }, std::tuple { "E2", D(2026, 2, 9), 2 },
             std::tuple { "E2", D(2026, 2, 10), 3 } })
        Seed->Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, DayType, RowVer) VALUES (?, ?, ?, ?, 1)",
            { Seed->Db->NextValue("TA_CALENDAR"), QString::fromLatin1(code), day, type });
    const auto add = [&](const char* code, TDateTime day) {
        if (Set->Mode() == TFormSetMode::Browse)
            ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Insert)));
        else
            IntfCast<IDataStoreController>(Set->BO())->Append();
        const auto app = IntfCast<IBO_LV_App_Batch>(Set->BO());
        app->SetCode(QLatin1String(code));
        app->SetLeaveDate(day);
        app->SetLeaveType(QStringLiteral("AL"));
    };
    add("E3", D(2026, 2, 7));
    add("E2", D(2026, 2, 9));
    add("E2", D(2026, 2, 10));
    const QString asked = FormatResString(rc_LeaveDaysOffSaved, { QStringLiteral("E2 on 09/02/2026, a public holiday\r\nE3 on 07/02/2026, a rest day") });
    Dialogs->Answer(qb_No);
    EXPECT_FALSE(Set->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Dialogs->Texts(), QStringList({ asked }));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_APP WHERE LeaveDate >= ?", { D(2026, 2, 6) }), "0");
    EXPECT_NE(Set->Mode(), TFormSetMode::Browse);
    Dialogs->Answer(qb_Yes);
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ asked, asked }));
    EXPECT_EQ(Rows("SELECT Code, LeaveDate FROM LV_APP WHERE LeaveDate >= ? ORDER BY LeaveDate", { D(2026, 2, 6) }),
        "E3,2026-02-07;E2,2026-02-09;E2,2026-02-10");
}

// A second day for E1 on 2 February is asked about when saved, once for
// the two rows: answered No, nothing is saved and the rows stay to mend;
// gone ahead with, both are stored. Another user's day for E2 saved meanwhile
// on the date E2's new row takes was never seen here: the save of it is
// refused and the stored total stays one day.
TEST_F(LeaveAppBatch, MoreThanADayOnAnEmployeesDateIsAskedAboutAndStoredOnlyWhenSeen)
{
    ASSERT_TRUE(Form);
    const QString warning = FormatResString(rc_TotalDaysTakenOnDateAlreadyExceedOneDay, { QStringLiteral("02/02/2026") });
    // The first row through the set's Insert, the next ones appended as the
    // grid's new rows are.
    const auto add = [&](const char* code, TDateTime day, const char* type) {
        if (Set->Mode() == TFormSetMode::Browse)
            ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Insert)));
        else
            IntfCast<IDataStoreController>(Set->BO())->Append();
        const auto app = IntfCast<IBO_LV_App_Batch>(Set->BO());
        app->SetCode(QLatin1String(code));
        app->SetLeaveDate(day);
        app->SetLeaveType(QLatin1String(type));
    };
    add("E1", D(2026, 2, 2), "T/O");
    add("E1", D(2026, 2, 2), "AL");
    add("E3", D(2026, 2, 2), "AL"); // another employee's day on the date asks nothing
    Dialogs->Answer(qb_No);
    EXPECT_FALSE(Set->Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Dialogs->Texts(), QStringList({ warning }));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_APP WHERE LeaveDate = ?", { D(2026, 2, 2) }), "1");
    EXPECT_EQ(Set->BO()->DataStore()->Rows()->RecordCount(), 5);
    EXPECT_NE(Set->Mode(), TFormSetMode::Browse);

    Dialogs->Answer(qb_Yes);
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Dialogs->Texts(), QStringList({ warning, warning }));
    EXPECT_EQ(Rows("SELECT Code, LeaveType, LeaveDay FROM LV_APP WHERE LeaveDate = ? ORDER BY Code, LeaveType", { D(2026, 2, 2) }),
        "E1,AL,1;E1,MC,1;E1,T/O,1;E3,AL,1");

    // Saved again unchanged: nothing more to ask.
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Edit)));
    ASSERT_TRUE(Set->Execute(QLatin1String(TEntryFormSet::Save))) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(Dialogs->Texts().size(), 2);

    Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                      "VALUES (?, 'E2', ?, ?, 'Medical Leave', 'MC', 1, 480, 1)",
        { Seed->Db->NextValue("LV_APP"), D(2026, 2, 5), D(2026, 2, 5) });
    add("E2", D(2026, 2, 5), "AL");
    EXPECT_FALSE(Set->Execute(QLatin1String(TEntryFormSet::Save)));
    ASSERT_EQ(Dialogs->Texts().size(), 3);
    EXPECT_EQ(Dialogs->Texts().back(), LoadResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate));
    EXPECT_EQ(Rows("SELECT SUM(LeaveDay) FROM LV_APP WHERE Code = 'E2' AND LeaveDate = ?", { D(2026, 2, 5) }), "1");
}

} // namespace
