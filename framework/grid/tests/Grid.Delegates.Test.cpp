// The plain editors of grid cells: what each opens with, what it writes
// back, and that a value confirmed unchanged stays exactly as it was.

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableView>

#include "Dialog.Service.h"
#include "Grid.Delegates.h"
#include "Grid.Golden.h"
#include "Grid.Snapshot.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"

namespace {

QIcon GridTestDot(const QColor& colour)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(p);
}

enum GridTestColumn { kAmount, kRate, kJoined, kClockIn, kActive, kStatus, kRestDays };

// Amount (four decimals, shown ",0.00;(,0.00);-"), Rate (eight decimals),
// Joined (date), ClockIn (date and time), Active, Status (a choice) and
// RestDays (bits of the week).
struct TGridEditorsFixture {
    IMemDataSetPtr Rows = TMemDataSet::New(QStringLiteral("Staff"));
    TDataSetGridModel Model { Rows };
    TGridColumns Columns;

    TGridEditorsFixture()
    {
        TFieldDef amount { QStringLiteral("Amount"), TFieldType::Decimal };
        amount.Precision = 18;
        amount.Scale = 4;
        TFieldDef rate = amount;
        rate.Name = QStringLiteral("Rate");
        rate.Scale = 8;
        Rows->AddFields({ amount, rate, { QStringLiteral("Joined"), TFieldType::Date }, { QStringLiteral("ClockIn"), TFieldType::DateTime },
            { QStringLiteral("Active"), TFieldType::Boolean }, { QStringLiteral("Status"), TFieldType::Integer },
            { QStringLiteral("RestDays"), TFieldType::Integer } });
        Add(TVariant(Currency::Parse(u"1234.5")), TVariant(TBcd::Parse(u"1.5")), TDateTime::EncodeDate(2024, 3, 15), true, 0, 65);
        Add(TVariant(Currency::Parse(u"1.2345")), TVariant(TBcd::Parse(u"0.12345678")), TDateTime(), false, 1, 128 | 1);
        Add(TVariant(Currency::Parse(u"-5")), TVariant(), TDateTime::EncodeDate(2023, 12, 31), true, 7, 0);
        Add(TVariant(), TVariant(), TDateTime(), false, 2, 2);

        Columns = TDataSetGridModel::ColumnsOf(*Rows);
        Columns[kAmount].DisplayFormat = QStringLiteral(",0.00;(,0.00);-");
        Columns[kStatus].Choices = { { TVariant(0), QStringLiteral("Active"), GridTestDot(Qt::darkGreen) },
            { TVariant(1), QStringLiteral("Resigned"), GridTestDot(Qt::red) },
            { TVariant(2), QStringLiteral("Suspended"), GridTestDot(QColor(230, 160, 0)) } };
        const char* days[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
        for (int d = 0; d < 7; ++d)
            Columns[kRestDays].Choices.push_back({ TVariant(1 << d), QString::fromLatin1(days[d]), QIcon() });
        Columns[kRestDays].ChoiceBits = true;
        Columns[kRestDays].Width = 200;
        Model.SetColumns(Columns);
    }

    void Add(const TVariant& amount, const TVariant& rate, TDateTime joined, bool active, int status, int restDays)
    {
        Rows->Append();
        Rows->SetValue(kAmount, amount);
        Rows->SetValue(kRate, rate);
        if (!joined.IsNull()) {
            Rows->SetValue(kJoined, TVariant(joined));
            Rows->SetValue(kClockIn, TVariant(TDateTime::FromMs(joined.Ms() + (8 * 60 + 30) * 60000)));
        }
        Rows->SetValue(kActive, TVariant(active));
        Rows->SetValue(kStatus, TVariant(status));
        Rows->SetValue(kRestDays, TVariant(restDays));
        Rows->Post();
    }

    // Opens the column's plain editor on a cell, lets the test change it,
    // and closes it as a confirmation; answers the cells changed.
    int Edit(int row, int column, const std::function<void(QWidget*)>& change, QString* opened = nullptr)
    {
        auto factory = TGridEditors::ForColumn(Model.Column(column), Model.index(row, column));
        EXPECT_TRUE(factory);
        std::unique_ptr<QAbstractItemDelegate> d(factory->CreateDelegate(Model.Column(column), nullptr));
        QWidget parent;
        const QModelIndex cell = Model.index(row, column);
        std::unique_ptr<QWidget> editor(d->createEditor(&parent, QStyleOptionViewItem(), cell));
        d->setEditorData(editor.get(), cell);
        if (opened) {
            if (auto* e = qobject_cast<QLineEdit*>(editor.get()))
                *opened = e->text();
            else if (auto* e = qobject_cast<QDateEdit*>(editor.get()))
                *opened = e->text();
            else if (auto* e = qobject_cast<QComboBox*>(editor.get()))
                *opened = e->currentText();
        }
        if (change)
            change(editor.get());
        int changed = 0;
        auto c = QObject::connect(&Model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
        d->setModelData(editor.get(), &Model, cell);
        QObject::disconnect(c);
        return changed;
    }
};

class GridEditorsTest : public ::testing::Test, public TGridEditorsFixture {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override { FScope = std::make_unique<TDialogsOverride>(FDialogs); }
    void TearDown() override { FScope.reset(); }
    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    std::unique_ptr<TDialogsOverride> FScope;
};

TEST_F(GridEditorsTest, NumbersOpenExactlyAndOnlyWhatTheUserTypedIsWritten)
{
    struct TCase {
        int Row, Column;
        const char* Opens;
        const char* Typed; // nothing: confirmed unchanged
        TVariant Stored;
    } cases[] = {
        { 0, kAmount, "1234.50", nullptr, TVariant(Currency::Parse(u"1234.5")) },
        // The edit format would show "1.23": the editor shows the exact
        // value, and confirming it writes nothing.
        { 1, kAmount, "1.2345", nullptr, TVariant(Currency::Parse(u"1.2345")) },
        { 1, kAmount, "1.2345", "1.23", TVariant(Currency::Parse(u"1.23")) },
        { 2, kAmount, "-5.00", "1,000.10", TVariant(Currency::Parse(u"1000.1")) }, // the first section, minus and all
        { 3, kAmount, "", "7", TVariant(Currency::Parse(u"7")) },
        { 1, kRate, "0.12345678", nullptr, TVariant(TBcd::Parse(u"0.12345678")) },
        { 0, kRate, "1.50", "", TVariant() },
    };
    for (const auto& c : cases) {
        TGridEditorsFixture f;
        QString opened;
        const int changed = f.Edit(c.Row, c.Column, [&](QWidget* e) {
            if (c.Typed)
                static_cast<QLineEdit*>(e)->setText(QString::fromLatin1(c.Typed));
        }, &opened);
        EXPECT_EQ(opened, QString::fromLatin1(c.Opens)) << c.Row << "," << c.Column;
        EXPECT_EQ(f.Model.Value(c.Row, c.Column), c.Stored) << c.Row << "," << c.Column;
        EXPECT_EQ(changed > 0, c.Typed != nullptr) << c.Row << "," << c.Column;
    }
    // A typed number the field cannot hold is refused and told.
    Edit(0, kAmount, [](QWidget* e) { static_cast<QLineEdit*>(e)->setText(QStringLiteral("0.00001")); });
    EXPECT_EQ(Model.Value(0, kAmount), TVariant(Currency::Parse(u"1234.5")));
    EXPECT_EQ(FDialogs->Asked().size(), 1u);
}

TEST_F(GridEditorsTest, DatesArePickedClearedOrLeftAlone)
{
    struct TCase {
        int Row, Column;
        const char* Opens;
        QDate Picked; // invalid: confirmed unchanged
        TVariant Stored;
    } cases[] = {
        { 0, kJoined, "15/03/2024", QDate(), TVariant(TDateTime::EncodeDate(2024, 3, 15)) },
        { 0, kJoined, "15/03/2024", QDate(2024, 2, 29), TVariant(TDateTime::EncodeDate(2024, 2, 29)) },
        { 1, kJoined, " ", QDate(), TVariant() },
        { 1, kJoined, " ", QDate(2025, 1, 2), TVariant(TDateTime::EncodeDate(2025, 1, 2)) },
        { 2, kJoined, "31/12/2023", QDate(1900, 1, 1), TVariant() }, // back to blank: no date
        // A year a thousand too far is held to the editor's last day.
        { 0, kJoined, "15/03/2024", QDate(3103, 3, 15), TVariant(TDateTime::EncodeDate(2099, 12, 31)) },
        // A date and time keeps its time of day.
        { 0, kClockIn, "15/03/2024", QDate(2024, 3, 18), TVariant(TDateTime::EncodeDateTime(2024, 3, 18, 8, 30, 0)) },
    };
    for (const auto& c : cases) {
        TGridEditorsFixture f;
        f.Columns[kClockIn].DisplayFormat = QStringLiteral("dd/MM/yyyy");
        f.Model.SetColumns(f.Columns);
        QString opened;
        const int changed = f.Edit(c.Row, c.Column, [&](QWidget* e) {
            if (c.Picked.isValid())
                static_cast<QDateEdit*>(e)->setDate(c.Picked);
        }, &opened);
        EXPECT_EQ(opened, QString::fromLatin1(c.Opens)) << c.Row;
        EXPECT_EQ(f.Model.Value(c.Row, c.Column), c.Stored) << c.Row << " " << c.Picked.toString().toStdString();
        EXPECT_EQ(changed > 0, c.Picked.isValid() && !(c.Row == 1 && c.Picked == QDate(1900, 1, 1))) << c.Row;
    }
}

// A date typed into a cell, the editor opened by the first key as a clerk
// types over a cell: an empty one, and one with a date.
TEST_F(GridEditorsTest, DatesAreTypedIntoTheCell)
{
    const struct {
        int Row;
        const char* Keys;
        TVariant Stored;
        const char* Checks;
    } cases[] = {
        { 3, "19/04/2024", TVariant(TDateTime::EncodeDate(2024, 4, 19)), "an empty cell" },
        { 0, "31/03/2024", TVariant(TDateTime::EncodeDate(2024, 3, 31)), "over a date" },
        { 0, "1/3/2024", TVariant(TDateTime::EncodeDate(2024, 3, 1)), "a day and month of one digit" },
        { 2, "31/02/2024", TVariant(TDateTime::EncodeDate(2023, 12, 31)), "no such day: the cell keeps its date" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        TGridEditorsFixture f;
        TGridView grid;
        grid.SetModel(&f.Model);
        grid.resize(900, 300);
        grid.show();
        TOffscreenKit::ProcessEvents();
        QTableView* table = grid.Table();
        table->setCurrentIndex(f.Model.index(c.Row, kJoined));
        // The first key opens the editor and is its first; the others go to
        // the editor, where the focus is.
        const QString keys = QLatin1String(c.Keys);
        QTest::keyClicks(table, keys.left(1));
        ASSERT_TRUE(grid.Editing());
        auto* editor = table->findChild<QDateEdit*>(QStringLiteral("GridDateEditor"));
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor, keys.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        grid.PostEditor();
        EXPECT_EQ(f.Model.Value(c.Row, kJoined), c.Stored);
    }
}

TEST_F(GridEditorsTest, ChoicesShowTheirTextsAndTheComboWritesTheChoicesValue)
{
    struct TCase {
        int Row;
        const char* Shown;
    } shown[] = { { 0, "Active" }, { 1, "Resigned" }, { 2, "7" }, { 3, "Suspended" } };
    for (const auto& c : shown)
        EXPECT_EQ(Model.DisplayText(c.Row, kStatus), QString::fromLatin1(c.Shown));

    QString opened;
    EXPECT_EQ(Edit(0, kStatus, [](QWidget* e) { static_cast<QComboBox*>(e)->setCurrentIndex(2); }, &opened), 1);
    EXPECT_EQ(opened, "Active");
    EXPECT_EQ(Model.Value(0, kStatus), TVariant(2));
    // A value no choice names opens with nothing chosen and stays.
    EXPECT_EQ(Edit(2, kStatus, nullptr, &opened), 0);
    EXPECT_EQ(opened, "");
    EXPECT_EQ(Model.Value(2, kStatus), TVariant(7));
}

TEST_F(GridEditorsTest, CheckCombosTickBitsAndKeepBitsNoChoiceNames)
{
    struct TCase {
        int Row;
        const char* Shown;
        std::vector<int> Tick, Untick;
        int Stored;
    } cases[] = {
        { 0, "Sunday, Saturday", {}, {}, 65 },
        { 0, "Sunday, Saturday", { 1 }, { 6 }, 3 },
        { 1, "Sunday", {}, { 0 }, 128 }, // bit 128 is nobody's: kept
        { 2, "", { 5 }, {}, 32 },
    };
    for (const auto& c : cases) {
        TGridEditorsFixture f;
        EXPECT_EQ(f.Model.DisplayText(c.Row, kRestDays), QString::fromLatin1(c.Shown)) << c.Row;
        const int changed = f.Edit(c.Row, kRestDays, [&](QWidget* e) {
            auto* list = static_cast<QListWidget*>(e);
            for (int i : c.Tick)
                list->item(i)->setCheckState(Qt::Checked);
            for (int i : c.Untick)
                list->item(i)->setCheckState(Qt::Unchecked);
        });
        EXPECT_EQ(f.Model.Value(c.Row, kRestDays), TVariant(c.Stored)) << c.Row;
        EXPECT_EQ(changed > 0, !c.Tick.empty() || !c.Untick.empty()) << c.Row;
    }
}

TEST_F(GridEditorsTest, ChecksToggleByClickAndSpaceUnlessTheColumnIsReadOnly)
{
    TGridView grid;
    grid.SetModel(&Model);
    grid.resize(900, 300);
    grid.show();
    TOffscreenKit::ProcessEvents();
    auto* table = grid.Table();
    const QRect cell = table->visualRect(Model.index(1, kActive));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Model.Value(1, kActive), TVariant(true));
    table->setCurrentIndex(Model.index(1, kActive));
    QTest::keyClick(table->viewport(), Qt::Key_Space);
    EXPECT_EQ(Model.Value(1, kActive), TVariant(false));

    Columns[kActive].ReadOnly = true;
    Model.SetColumns(Columns);
    TOffscreenKit::ProcessEvents();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(Model.index(0, kActive)).center());
    EXPECT_EQ(Model.Value(0, kActive), TVariant(true));
}

TEST_F(GridEditorsTest, AGridOfEveryPlainEditorAsShownAndCaptured)
{
    TGridView grid;
    grid.SetModel(&Model);
    grid.resize(1000, 320);
    grid.show();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(GridMatchesGolden(QStringLiteral("grid-editors.txt"), GridSnapshotText(grid)));
    TOffscreenKit::SavePng(&grid, QStringLiteral("grid-editors"), QSize(1000, 320));

    // The check combo dropped open on a cell.
    grid.Table()->setCurrentIndex(Model.index(0, kRestDays));
    grid.Table()->edit(Model.index(0, kRestDays));
    TOffscreenKit::ProcessEvents();
    auto* list = grid.Table()->findChild<QListWidget*>(QStringLiteral("GridCheckComboEditor"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(6)->checkState(), Qt::Checked);
    TOffscreenKit::SavePng(&grid, QStringLiteral("grid-editor-check-combo"), QSize(1000, 320));
}

} // namespace
