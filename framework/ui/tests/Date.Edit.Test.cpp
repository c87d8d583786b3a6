// Dates typed into the program's date editors as a clerk types them, key
// by key, on the offscreen platform.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "Date.Edit.h"
#include "Offscreen.Kit.h"

namespace {

struct TDateTypingCase {
    const char* Shown;   // the date the box holds ("": none, a cleared box)
    const char* Where;   // "all": the text selected; "start", "end", "year": the cursor
    const char* Keys;    // "\b": backspace
    const char* Holds;   // the date the box holds after Enter ("": none)
    const char* Reads;   // the text it shows then
    const char* Checks;
    const char* Told = ""; // the refusal of a text that is no date
};

void PrintTo(const TDateTypingCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class DateTyping : public ::testing::TestWithParam<TDateTypingCase> {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
};

QDate DateTypingDate(const char* text)
{
    return *text ? QDate::fromString(QLatin1String(text), QStringLiteral("dd/MM/yyyy")) : DateEdit::NoDate;
}

void DateTypingKeys(QWidget* edit, const char* keys)
{
    for (const char* k = keys; *k; ++k)
        if (*k == '\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(QLatin1Char(*k)));
}

TEST_P(DateTyping, ABoxTakesTheDateAsTyped)
{
    const TDateTypingCase& c = GetParam();
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    TDateEdit edit;
    DateEdit::AddClearAndToday(&edit);
    edit.setDate(DateTypingDate(c.Shown));
    edit.show();
    auto* line = edit.findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    const QString where = QLatin1String(c.Where);
    if (where == QLatin1String("all"))
        line->selectAll();
    else
        line->setCursorPosition(where == QLatin1String("start") ? 0 : where == QLatin1String("year") ? 6 : int(line->text().size()));
    DateTypingKeys(&edit, c.Keys);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), DateTypingDate(c.Holds));
    EXPECT_EQ(edit.text(), QLatin1String(*c.Reads ? c.Reads : " "));
    EXPECT_EQ(dialogs->Texts().join(u'|').toStdString(), c.Told);
}

const TDateTypingCase kDateTypingCases[] = {
    { "12/12/2026", "all", "31/03/2024", "31/03/2024", "31/03/2024", "the whole text selected: typed afresh" },
    { "12/12/2026", "start", "31032024", "31/03/2024", "31/03/2024", "digits only: the separators are skipped" },
    { "12/12/2026", "end", "1/3/2024", "01/03/2024", "01/03/2024", "a day and month of one digit closed by their separators, afresh from the end" },
    { "", "start", "19/04/2024", "19/04/2024", "19/04/2024", "a box with no date" },
    { "12/12/2026", "year", "2024", "12/12/2024", "12/12/2024", "the part at the cursor overwritten, the others kept" },
    { "15/03/2024", "all", "31/02/2024", "15/03/2024", "15/03/2024", "no such day: refused, the box goes back to its date",
        "\"31/02/2024\" is not a date: type it as day/month/year, as 01/04/2024." },
    { "15/03/2024", "all", "31/03/3103", "15/03/2024", "15/03/2024", "a year past the last a box takes: refused, back to its date",
        "\"31/03/3103\" is not a date: type it as day/month/year, as 01/04/2024." },
    { "15/03/2024", "all", "31/03/24", "15/03/2024", "15/03/2024", "a year of two digits is refused",
        "\"31/03/24\" is not a date: type it as day/month/year, as 01/04/2024." },
    { "15/03/2024", "all", "01/06/2024\b", "15/03/2024", "15/03/2024",
        "a date taken on the way (01/06/2024), then its year's last digit erased: refused, back to the date held before the typing",
        "\"01/06/202\" is not a date: type it as day/month/year, as 01/04/2024." },
    { "15/03/2024", "all", "\b", "", "", "the text erased: no date" },
    { "15/03/2024", "end", "\b\b\b\b2025", "15/03/2025", "15/03/2025", "the year erased and typed again" },
};

INSTANTIATE_TEST_SUITE_P(Keys, DateTyping, ::testing::ValuesIn(kDateTypingCases));

TEST_F(DateTyping, ADateAndTimeBoxTakesBoth)
{
    TDateTimeEdit edit(QDateTime(QDate(2024, 1, 5), QTime(8, 0)));
    edit.show();
    edit.findChild<QLineEdit*>()->selectAll();
    DateTypingKeys(&edit, "31/03/2024 14:05");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.dateTime(), QDateTime(QDate(2024, 3, 31), QTime(14, 5)));
}

// Where a box is held to some years (the working date to the pay years), a
// date outside them is not taken; one inside is, the day a box has no
// calendar for.
TEST_F(DateTyping, ABoxHeldToSomeYearsTakesOnlyTheirDates)
{
    TDateEdit edit(QDate(2024, 4, 1));
    edit.setDateRange(QDate(2008, 1, 1), QDate(2030, 12, 31));
    edit.show();
    auto* line = edit.findChild<QLineEdit*>();
    line->selectAll();
    DateTypingKeys(&edit, "31/12/2031");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(2024, 4, 1));
    line->selectAll();
    DateTypingKeys(&edit, "31/03/2024");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.date(), QDate(2024, 3, 31));
    EXPECT_EQ(edit.text(), "31/03/2024");
}

// A format with a part of no fixed places is typed as Qt types it.
TEST_F(DateTyping, OnlyFormatsOfNumbersArePlaced)
{
    EXPECT_TRUE(TDateTyping(QStringLiteral("dd/MM/yyyy")).Works());
    EXPECT_TRUE(TDateTyping(QStringLiteral("MM/yyyy")).Works());
    EXPECT_TRUE(TDateTyping(QStringLiteral("dd/MM/yyyy HH:mm")).Works());
    for (const char* format : { "d/M/yy", "dd MMM yyyy", "dddd", "'Day' dd" })
        EXPECT_FALSE(TDateTyping(QLatin1String(format)).Works()) << format;
    EXPECT_EQ(TDateTyping(QStringLiteral("MM/yyyy")).Read(QStringLiteral("3 /2024")).date(), QDate(2024, 3, 1));
}

// Tab leaves a box from whatever part the cursor stands in, as it leaves
// every box, so that the next date goes into the next box; a text that is
// no date keeps the clerk in the box, told, with the date it held before.
TEST_F(DateTyping, TabLeavesTheBoxUnlessItsTextIsNoDate)
{
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scripted(dialogs);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* from = new TDateEdit(QDate(2024, 7, 1), &window);
    auto* to = new TDateEdit(QDate(2024, 7, 30), &window);
    layout->addWidget(from);
    layout->addWidget(to);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    from->setFocus(Qt::TabFocusReason);
    from->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(from, QStringLiteral("01/06/2024"));
    QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), to) << "Tab leaves the box whose cursor ends in its year";
    QTest::keyClicks(to, QStringLiteral("20/06/2024"));
    QTest::keyClick(to, Qt::Key_Backtab);
    EXPECT_EQ(from->date(), QDate(2024, 6, 1));
    EXPECT_EQ(to->date(), QDate(2024, 6, 20));
    EXPECT_EQ(dialogs->Texts(), QStringList());

    // From a box's day, and back: still the box left.
    ASSERT_EQ(QApplication::focusWidget(), from);
    from->findChild<QLineEdit*>()->setCursorPosition(1);
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), to);

    // "20/24/" is no date: refused, the box keeps the clerk and its date.
    to->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(to, QStringLiteral("20/24/"));
    QTest::keyClick(to, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), to);
    EXPECT_EQ(to->date(), QDate(2024, 6, 20));
    EXPECT_EQ(to->text(), "20/06/2024");
    EXPECT_EQ(dialogs->Texts(), QStringList { "\"20/24/\" is not a date: type it as day/month/year, as 01/04/2024." });
}

} // namespace
