// The holiday picker on its own: states listed by name, a state's holidays
// ticked by exact code (a code that is only part of another is not it),
// ticks by hand kept until the next state, the chosen ones in tick order.

#include <gtest/gtest.h>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Holiday.Picker.h"
#include "Offscreen.Kit.h"

namespace {

class LeaveHolidayPicker : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override
    {
        Picker.SetStates({ { "PJY", "W.P. Putrajaya" }, { "PJ", "Petaling Jaya" }, { "SGR", "Selangor" }, { "JHR", "Johor" } });
        Picker.SetHolidays({
            { QDate(2024, 1, 1), "New Year", { "All" } },
            { QDate(2024, 2, 1), "Federal Territory Day", { "KUL", "LBN", "PJY" } },
            { QDate(2024, 3, 5), "City Day", { "PJ" } },
            { QDate(2024, 3, 23), "Sultan of Johor's Birthday", { "JHR" } },
            { QDate(2024, 4, 1), "Not everywhere", { "All", "SGR" } },
        });
    }
    QString Chosen() const
    {
        QStringList names;
        for (const THoliday& h : Picker.SelectedHolidays())
            names << h.Name;
        return names.join(u',');
    }
    TfmHoliday Picker;
};

TEST_F(LeaveHolidayPicker, StatesAreListedByName)
{
    QStringList names;
    auto* model = Picker.StateGrid()->Model();
    for (int r = 0; r < model->RowCount(); ++r)
        names << model->Value(r, QStringLiteral("State")).AsString();
    EXPECT_EQ(names.join(u','), "Johor,Petaling Jaya,Selangor,W.P. Putrajaya");
    EXPECT_FALSE(Picker.ChooseState(QStringLiteral("KUL")));
    EXPECT_EQ(Chosen(), "");
}

TEST_F(LeaveHolidayPicker, AStateTicksItsHolidaysByExactCode)
{
    const struct {
        const char* State;
        const char* Ticked;
    } cases[] = {
        { "PJ", "New Year,City Day" },               // not Putrajaya's, though "PJY" holds "PJ"
        { "PJY", "New Year,Federal Territory Day" }, // not Petaling Jaya's
        { "SGR", "New Year,Not everywhere" },        // "All" with others is a list like any
        { "JHR", "New Year,Sultan of Johor's Birthday" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        ASSERT_TRUE(Picker.ChooseState(QLatin1String(c.State)));
        EXPECT_EQ(Chosen(), QLatin1String(c.Ticked));
    }
    EXPECT_TRUE(TfmHoliday::KeptIn({ "All" }, QStringLiteral("XYZ")));
    EXPECT_FALSE(TfmHoliday::KeptIn({ "KUL, PJY" }, QStringLiteral("PJ")));
    EXPECT_FALSE(TfmHoliday::KeptIn({}, QStringLiteral("PJ")));
}

TEST_F(LeaveHolidayPicker, TicksByHandLastUntilTheNextStateAndComeBackInTickOrder)
{
    ASSERT_TRUE(Picker.ChooseState(QStringLiteral("JHR")));
    Picker.SetTicked(2, true);  // City Day
    Picker.SetTicked(0, false); // New Year off
    Picker.SetTicked(0, true);  // and on again, after the others
    EXPECT_EQ(Chosen(), "Sultan of Johor's Birthday,City Day,New Year");
    ASSERT_TRUE(Picker.ChooseState(QStringLiteral("PJY")));
    EXPECT_EQ(Chosen(), "New Year,Federal Territory Day");
    // A tick through the grid's check box counts the same.
    auto* model = Picker.HolidayGrid()->Model();
    ASSERT_TRUE(model->setData(model->index(3, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Chosen(), "New Year,Federal Territory Day,Sultan of Johor's Birthday");
}

} // namespace
