// The leave inquiry of a year over the company: Apply marks the days with
// leave, a picked day lists its applications, its month's or the year's as
// the view says, a filter box narrows the result, and nothing changes before
// the first Apply.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.YearNavigator.h"
#include "Leave.App.Inquiry.fm.h"
#include "Lookup.Edit.h"

namespace {

class LeaveInquiry : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate >= ?", { D(2025, 1, 1) });
        for (const auto& [code, date, type] : std::vector<std::tuple<const char*, TDateTime, const char*>> {
                 { "E1", D(2025, 2, 14), "AL" }, { "E2", D(2025, 2, 14), "MC" }, { "E1", D(2025, 2, 20), "AL" }, { "E3", D(2025, 3, 4), "AL" } })
            Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute, RowVer) "
                              "VALUES (?, ?, ?, ?, 'Leave', ?, 1, 480, 1)",
                { Seed->Db->NextValue("LV_APP"), QString::fromLatin1(code), date, date, QString::fromLatin1(type) });
        Form.reset(TFormFactoryCatalog::New(QStringLiteral("Leave.Application.Inquiry.Form"), nullptr));
        ASSERT_TRUE(Form);
        Form->resize(TOffscreenKit::CaptureSize);
        // The Open Leave page sets the year by its property.
        Form->setProperty("Year", 2025);
        Inquiry = dynamic_cast<TLeave_App_Inquiry_fm*>(Form.get());
        ASSERT_TRUE(Inquiry);
    }
    void TearDown() override
    {
        Form.reset();
        Seed->Db->Execute("DELETE FROM LV_APP WHERE LeaveDate >= ?", { D(2025, 1, 1) });
        LeaveScreens::TearDown();
    }
    // "code date" of the rows listed.
    QString Listed() const
    {
        QStringList out;
        if (TGridModel* m = Inquiry->Rows())
            for (int r = 0; r < m->RowCount(); ++r)
                out << m->Value(r, QStringLiteral("Code")).AsString() + u' ' + m->Value(r, QStringLiteral("LeaveDate")).AsDateTime().ToDate().toString(u"MM-dd");
        return out.join(u',');
    }
    void Pick(TDateTime day, const char* view)
    {
        Inquiry->View()->setCurrentText(QLatin1String(view));
        Inquiry->Navigator()->SelectDays({ day });
        Inquiry->RefreshGrid();
    }
    std::unique_ptr<QWidget> Form;
    TLeave_App_Inquiry_fm* Inquiry = nullptr;
};

TEST_F(LeaveInquiry, ApplyMarksTheDaysAndTheViewChoosesTheRows)
{
    EXPECT_EQ(Inquiry->Title()->text(), "2025");
    EXPECT_EQ(Inquiry->Navigator()->Year(), 2025);
    EXPECT_EQ(Inquiry->View()->currentText(), "Year");
    // Nothing before the first Apply.
    Pick(D(2025, 2, 14), "Day");
    EXPECT_EQ(Inquiry->Rows(), nullptr);
    EXPECT_TRUE(Inquiry->LeaveDates().empty());

    Inquiry->btnApplyClick();
    // A day of one employee is marked as a day of many.
    EXPECT_EQ(Inquiry->LeaveDates(), (std::map<QDate, int> { { QDate(2025, 2, 14), 2 }, { QDate(2025, 2, 20), 1 }, { QDate(2025, 3, 4), 1 } }));
    EXPECT_EQ(Listed(), "E1 02-14,E2 02-14");
    Pick(D(2025, 2, 14), "Month");
    EXPECT_EQ(Listed(), "E1 02-14,E2 02-14,E1 02-20");
    TOffscreenKit::SavePng(Form.get(), QStringLiteral("Leave.App.Inquiry"));
    Pick(D(2025, 2, 14), "Year");
    EXPECT_EQ(Listed(), "E1 02-14,E2 02-14,E1 02-20,E3 03-04");
    // Changing the view lists again; several days picked leave the list
    // as it was.
    Inquiry->View()->setCurrentText(QStringLiteral("Day"));
    EXPECT_EQ(Listed(), "E1 02-14,E2 02-14");
    Inquiry->Navigator()->SelectDays({ D(2025, 2, 20), D(2025, 3, 4) });
    Inquiry->RefreshGrid();
    EXPECT_EQ(Listed(), "E1 02-14,E2 02-14");
}

// A box with codes narrows; the others, empty, do not.
TEST_F(LeaveInquiry, AFilterBoxNarrowsTheResult)
{
    Inquiry->Filter(QStringLiteral("LeaveType"))->Refresh();
    Inquiry->Filter(QStringLiteral("LeaveType"))->SetValues({ QStringLiteral("MC") });
    Inquiry->btnApplyClick();
    EXPECT_EQ(Inquiry->LeaveDates(), (std::map<QDate, int> { { QDate(2025, 2, 14), 1 } }));
    Pick(D(2025, 2, 14), "Year");
    EXPECT_EQ(Listed(), "E2 02-14");
}

} // namespace
