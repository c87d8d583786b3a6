// The grid view on the offscreen platform: footer, column chooser, editors
// by column and by row, selection, and a row whose post is refused.

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Grid.Golden.h"
#include "Grid.GroupView.h"
#include "Grid.Snapshot.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"

namespace {

// Code (fixed in the grid), Name, Department, Basic and Allowance (amounts).
IMemDataSetPtr GridViewTestRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Employees"));
    rows->AddField({ QStringLiteral("Code"), TFieldType::String, 10 });
    rows->AddField({ QStringLiteral("Name"), TFieldType::String, 40 });
    rows->AddField({ QStringLiteral("Department"), TFieldType::String, 10 });
    for (const char* f : { "Basic", "Allowance" }) {
        TFieldDef d { QString::fromLatin1(f), TFieldType::Decimal };
        d.Precision = 18;
        d.Scale = 4;
        rows->AddField(d);
    }
    rows->AddField({ QStringLiteral("Active"), TFieldType::Boolean });
    struct TRow {
        const char *Code, *Name, *Department, *Basic, *Allowance;
        bool Active;
    } data[] = {
        { "E003", "Tan Mei Ling", "ACC", "4200.50", "150.25", true },
        { "E001", "Ahmad bin Ali", "HR", "3800", "-20.10", true },
        { "E002", "Siti Aminah", "ACC", "5150.75", "0.05", false },
    };
    for (const auto& r : data) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), TVariant(r.Code));
        rows->SetValue(QStringLiteral("Name"), TVariant(r.Name));
        rows->SetValue(QStringLiteral("Department"), TVariant(r.Department));
        rows->SetValue(QStringLiteral("Basic"), TVariant(Currency::Parse(QString::fromLatin1(r.Basic))));
        rows->SetValue(QStringLiteral("Allowance"), TVariant(Currency::Parse(QString::fromLatin1(r.Allowance))));
        rows->SetValue(QStringLiteral("Active"), TVariant(r.Active));
        rows->Post();
    }
    return rows;
}

TGridColumns GridViewTestColumns(const IMemDataSetPtr& rows)
{
    auto columns = TDataSetGridModel::ColumnsOf(*rows);
    columns[0].Customisable = false;
    columns[0].Footer = TGridFooterKind::Count;
    columns[0].Width = 80;
    columns[1].Width = 180;
    for (int c : { 3, 4 }) {
        columns[size_t(c)].DisplayFormat = QStringLiteral(",0.00;(,0.00);-");
        columns[size_t(c)].Footer = TGridFooterKind::Sum;
    }
    return columns;
}

class GridViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override
    {
        FScope = std::make_unique<TDialogsOverride>(FDialogs);
        Model.SetColumns(GridViewTestColumns(Rows));
        Grid.SetModel(&Model);
        Grid.resize(900, 400);
    }
    void TearDown() override { FScope.reset(); }

    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    std::unique_ptr<TDialogsOverride> FScope;
    IMemDataSetPtr Rows = GridViewTestRows();
    TDataSetGridModel Model { Rows };
    TGridView Grid;
};

TEST_F(GridViewTest, FooterAndOpenColumnChooserAsShownAndCaptured)
{
    Model.SetCellStyler([](const TGridModel& m, int row, int column, TGridCellStyle& s) {
        if (m.FieldType(column) == TFieldType::Decimal && m.Value(row, column).AsCurrency().Sign() < 0)
            s.Foreground = Qt::red;
    });
    Grid.ChooseColumn(2, false);
    Grid.Table()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    Grid.show();
    Grid.ShowColumnChooser();
    TOffscreenKit::ProcessEvents();

    EXPECT_EQ(Grid.FooterText(0), "Count = 3");
    EXPECT_EQ(Grid.FooterText(4), "130.20");
    EXPECT_EQ(Model.data(Model.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(GridMatchesGolden(QStringLiteral("grid-footer-column-chooser.txt"), GridSnapshotText(Grid)));
    TOffscreenKit::SavePng(&Grid, QStringLiteral("grid-footer-column-chooser"), QSize(900, 400));
}

// A right click on the headers opens their menu; its "Column Chooser"
// opens the chooser, and closes it again; Escape in it closes it too.
TEST_F(GridViewTest, TheHeadersMenuOpensAndClosesTheColumnChooser)
{
    Grid.show();
    TOffscreenKit::ProcessEvents();
    QHeaderView* header = Grid.Table()->horizontalHeader();
    ASSERT_EQ(header->contextMenuPolicy(), Qt::CustomContextMenu);
    const auto pick = [&] {
        QStringList items;
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                items << a->text();
            if (auto* chooser = menu->findChild<QAction*>(QStringLiteral("actColumnChooser")))
                chooser->trigger();
            menu->close();
        });
        emit header->customContextMenuRequested(QPoint(10, header->height() / 2));
        return items;
    };
    EXPECT_EQ(pick(), QStringList { "Column Chooser" });
    ASSERT_TRUE(Grid.ColumnChooser());
    EXPECT_TRUE(Grid.ColumnChooser()->isVisible());
    EXPECT_EQ(Grid.ColumnChooser()->count(), 6);
    pick();
    EXPECT_FALSE(Grid.ColumnChooser()->isVisible());
    pick();
    ASSERT_TRUE(Grid.ColumnChooser()->isVisible());
    QTest::keyClick(Grid.ColumnChooser(), Qt::Key_Escape);
    EXPECT_FALSE(Grid.ColumnChooser()->isVisible());
}

// The chooser names a column headed blank by its field and leaves out a
// hidden column the user may not show.
TEST_F(GridViewTest, TheColumnChooserNamesEveryColumnItOffers)
{
    TGridColumns columns = GridViewTestColumns(Rows);
    columns[2].Caption = QStringLiteral(" ");
    columns[4].Visible = false;
    columns[4].Customisable = false;
    Model.SetColumns(columns);
    Grid.ShowColumnChooser();
    QStringList listed;
    for (int i = 0; i < Grid.ColumnChooser()->count(); ++i)
        listed << Grid.ColumnChooser()->item(i)->text();
    EXPECT_EQ(listed, QStringList({ "Code", "Name", "Department", "Basic", "Active" }));
}

TEST_F(GridViewTest, TheColumnChooserLeavesAColumnThatIsNotCustomisableAlone)
{
    Grid.ShowColumnChooser();
    QListWidget* chooser = Grid.ColumnChooser();
    ASSERT_EQ(chooser->count(), 6);
    EXPECT_FALSE(chooser->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(chooser->item(0)->flags() & Qt::ItemIsUserCheckable);

    struct TCase {
        int Column;
        bool Visible;
        bool Accepted;
    } cases[] = {
        { 0, false, false }, // fixed
        { 1, false, true },
        { 1, true, true },
        { 3, false, true },
        { 9, false, false }, // no such column
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grid.ChooseColumn(c.Column, c.Visible), c.Accepted) << c.Column;
        if (c.Column < Model.columnCount()) {
            EXPECT_EQ(Grid.Table()->isColumnHidden(c.Column), !Model.Column(c.Column).Visible);
            EXPECT_EQ(chooser->item(c.Column)->checkState() == Qt::Checked, Model.Column(c.Column).Visible);
        }
    }
    EXPECT_TRUE(Model.Column(0).Visible);
    EXPECT_FALSE(Model.Column(3).Visible);

    // A tick forced onto the fixed column's item goes back; a customisable
    // column's tick hides it.
    chooser->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(chooser->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(Grid.Table()->isColumnHidden(0));
    chooser->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Grid.Table()->isColumnHidden(4));
    // The program itself may still hide a fixed column.
    Model.SetColumnVisible(0, false);
    EXPECT_TRUE(Grid.Table()->isColumnHidden(0));
}

// Columns set again and again, as a screen sets them while it is made: the
// header ends with the last columns' widths, hidden columns and shared
// widths, it draws again, and the chooser lists the columns as they stand
// whenever it is looked at, shown or not.
TEST_F(GridViewTest, ColumnsSetAgainEndWithTheLastWidthsAndTheChooserFollowsThem)
{
    for (bool fit : { false, true }) {
        SCOPED_TRACE(fit ? "columns fit the width" : "columns scroll");
        TDataSetGridModel model { Rows };
        TGridView grid;
        grid.SetColumnsFitWidth(fit);
        grid.SetModel(&model);
        grid.resize(900, 400);
        grid.show();
        auto columns = GridViewTestColumns(Rows);
        model.SetColumns(columns);
        columns[1].Width = 0;
        columns[2].Width = 120;
        columns[3].Visible = false;
        columns[1].Caption = QStringLiteral("Full name");
        model.SetColumns(columns);
        TOffscreenKit::ProcessEvents();

        auto* table = grid.Table();
        auto* header = table->horizontalHeader();
        EXPECT_TRUE(header->updatesEnabled());
        EXPECT_EQ(header->sectionSize(0), 80);
        EXPECT_EQ(header->sectionSize(2), 120);
        EXPECT_TRUE(table->isColumnHidden(3));
        EXPECT_FALSE(table->isColumnHidden(1));
        if (fit) {
            // The columns without a width share what the others leave.
            EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch);
            EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::Interactive);
            EXPECT_EQ(header->length(), header->viewport()->width());
        } else
            EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Interactive);

        QListWidget* chooser = grid.ColumnChooser();
        ASSERT_EQ(chooser->count(), 6);
        EXPECT_EQ(chooser->item(1)->text(), "Full name");
        EXPECT_EQ(chooser->item(3)->checkState(), Qt::Unchecked);
        EXPECT_EQ(chooser->item(4)->checkState(), Qt::Checked);
        EXPECT_FALSE(chooser->item(0)->flags() & Qt::ItemIsEnabled);
        // Open, it follows a column the program hides at once.
        grid.ShowColumnChooser();
        model.SetColumnVisible(4, false);
        EXPECT_EQ(chooser->item(4)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(table->isColumnHidden(4));
        grid.HideColumnChooser();
        model.SetColumnVisible(3, true);
        EXPECT_EQ(grid.ColumnChooser()->item(3)->checkState(), Qt::Checked);
    }
}

// Counts the header sections the style is asked to measure.
class GridViewTestCountingStyle : public QProxyStyle {
public:
    mutable int Measured = 0;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        if (type == CT_HeaderSection)
            ++Measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

TEST_F(GridViewTest, OnlyTheCaptionsOfColumnsShownAreMeasuredAndAShownOneSizesTheHeader)
{
    // Three columns shown beside two hundred a user may pick to show; each
    // reset measured all of them.
    auto columns = GridViewTestColumns(Rows);
    columns.resize(3);
    for (int i = 0; i < 200; ++i) {
        TGridColumn c;
        c.FieldName = QStringLiteral("Name");
        c.Caption = QStringLiteral("Employee Field %1\nsecond line\nthird line").arg(i);
        c.Visible = false;
        columns.push_back(c);
    }
    TDataSetGridModel model { Rows };
    TGridView grid;
    GridViewTestCountingStyle style;
    grid.Table()->horizontalHeader()->setStyle(&style);
    grid.SetModel(&model);
    grid.resize(900, 400);
    grid.show();
    TOffscreenKit::ProcessEvents();
    style.Measured = 0;
    model.SetColumns(columns);
    TOffscreenKit::ProcessEvents();
    QHeaderView* header = grid.Table()->horizontalHeader();
    const int oneLine = header->sizeHint().height();
    EXPECT_LT(style.Measured, 50);
    EXPECT_TRUE(grid.Table()->isColumnHidden(3));

    // Shown, a column's three lines make the header taller.
    model.SetColumnVisible(3, true);
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(grid.Table()->isColumnHidden(3));
    EXPECT_GT(header->sizeHint().height(), oneLine);
    grid.Table()->horizontalHeader()->setStyle(nullptr);
}

// A column that fits its text shows its longest name whole, with no
// footer shown, and never grows past kGridFitTextMax; the others keep their
// widths.
TEST_F(GridViewTest, AColumnThatFitsItsTextShowsTheLongestNameWhole)
{
    Rows->Append();
    Rows->SetValue(QStringLiteral("Code"), TVariant("E004"));
    Rows->SetValue(QStringLiteral("Name"), TVariant("Nurul Syafiqah Aisyah binti Abdul Rahman"));
    Rows->Post();
    TGridColumns columns = GridViewTestColumns(Rows);
    for (auto& c : columns)
        c.Footer = TGridFooterKind::None;
    columns[1].Width = 100;
    columns[1].FitText = true;
    columns[2].Width = 60;
    Model.SetColumns(columns);
    Grid.SetModel(&Model);
    Grid.show();
    TOffscreenKit::ProcessEvents();
    ASSERT_FALSE(Grid.FooterVisible());
    const QFontMetrics metrics(Grid.Table()->font());
    EXPECT_GT(Grid.Table()->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("Nurul Syafiqah Aisyah binti Abdul Rahman")));
    EXPECT_LE(Grid.Table()->columnWidth(1), kGridFitTextMax);
    EXPECT_EQ(Grid.Table()->columnWidth(2), 60);
    Rows->Append();
    Rows->SetValue(QStringLiteral("Name"), TVariant(QString(120, u'W')));
    Rows->Post();
    Model.SetColumns(columns);
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(Grid.Table()->columnWidth(1), kGridFitTextMax);
}

// A date with its time shows whole whatever width the screen gave its
// column, with or without a footer; a date alone keeps its width.
TEST_F(GridViewTest, ADateWithItsTimeIsNeverCutShort)
{
    auto rows = TMemDataSet::New(QStringLiteral("Posts"));
    rows->AddField({ QStringLiteral("Posted"), TFieldType::DateTime });
    rows->AddField({ QStringLiteral("Day"), TFieldType::Date });
    rows->Append();
    rows->SetValue(QStringLiteral("Posted"), TVariant(TDateTime::EncodeDateTime(2024, 3, 11, 22, 30, 0, 0)));
    rows->SetValue(QStringLiteral("Day"), TVariant(TDateTime::EncodeDate(2024, 3, 11)));
    rows->Post();
    TDataSetGridModel model(rows);
    TGridColumns columns = TDataSetGridModel::ColumnsOf(*rows);
    for (auto& c : columns) {
        c.Width = 60;
        c.Footer = TGridFooterKind::None;
    }
    model.SetColumns(columns);
    Grid.SetModel(&model);
    Grid.show();
    TOffscreenKit::ProcessEvents();
    ASSERT_FALSE(Grid.FooterVisible());
    const QFontMetrics metrics(Grid.Table()->font());
    EXPECT_EQ(model.DisplayText(0, 0), QStringLiteral("11/03/2024 10:30 PM"));
    EXPECT_GT(Grid.Table()->columnWidth(0), metrics.horizontalAdvance(model.DisplayText(0, 0)));
    EXPECT_EQ(Grid.Table()->columnWidth(1), 60);
    Grid.SetModel(&Model);
}

TEST_F(GridViewTest, SelectedRowsAreTheSourceRowsWhateverTheOrder)
{
    Grid.SetMultiSelect(true);
    Model.SortBy(0); // E001, E002, E003: dataset rows 1, 2, 0
    Grid.SelectRows({ 0, 2 });
    EXPECT_EQ(Grid.SelectedRows(), (std::vector<int> { 0, 2 }));
    EXPECT_EQ(Grid.SelectedSourceRows(), (std::vector<int> { 1, 0 }));
    Grid.SetMultiSelect(false);
    EXPECT_FALSE(Grid.MultiSelect());
}

// A delegate whose editors carry a name, to tell which factory made them.
class TGridTestNamedDelegate : public QStyledItemDelegate {
public:
    TGridTestNamedDelegate(QString name, QObject* parent) : QStyledItemDelegate(parent), FName(std::move(name)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setObjectName(FName);
        return e;
    }

private:
    QString FName;
};

IGridEditorFactoryPtr GridTestNamedEditor(const QString& name, int* made = nullptr)
{
    return TGridEditorFactory_Proc::New([name, made](const TGridColumn&, QObject* parent) {
        if (made)
            ++*made;
        return new TGridTestNamedDelegate(name, parent);
    });
}

TEST_F(GridViewTest, EachCellIsEditedWithTheEditorItsRowOrColumnNames)
{
    int made = 0;
    TGridEditors::Register(QStringLiteral("GridTest.Department"), GridTestNamedEditor(QStringLiteral("department"), &made));
    auto columns = GridViewTestColumns(Rows);
    columns[2].EditorName = QStringLiteral("gridtest.department"); // names compare without case
    columns[1].Editor = GridTestNamedEditor(QStringLiteral("name"));
    columns[5].EditorName = QStringLiteral("GridTest.NotRegistered");
    Model.SetColumns(columns);
    // The second row's allowance is a special case with its own editor.
    auto special = GridTestNamedEditor(QStringLiteral("special"));
    Grid.SetRowEditor([special](const QModelIndex& cell) { return cell.row() == 1 && cell.column() == 4 ? special : nullptr; });
    Grid.show();

    auto editorAt = [&](int row, int column) {
        QStyleOptionViewItem option;
        QWidget* e = Grid.Table()->itemDelegate()->createEditor(Grid.Table()->viewport(), option, Model.index(row, column));
        QString name = e ? (e->objectName().isEmpty() ? QString::fromLatin1(e->metaObject()->className()) : e->objectName()) : QStringLiteral("none");
        delete e;
        return name;
    };
    struct TCase {
        int Row, Column;
        const char* Editor;
    } cases[] = {
        { 0, 1, "name" },
        { 0, 2, "department" },
        { 2, 2, "department" },
        { 0, 4, "GridNumberEditor" }, // the plain editor of the field's type
        { 1, 4, "special" },
        { 1, 3, "GridNumberEditor" },
        { 0, 0, "QExpandingLineEdit" }, // a text: the grid's own editor
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorAt(c.Row, c.Column), QString::fromLatin1(c.Editor)) << c.Row << "," << c.Column;
    EXPECT_EQ(made, 1) << "one delegate per column and factory, made when first needed";
    EXPECT_THROW(TGridEditors::Register(QStringLiteral("GRIDTEST.DEPARTMENT"), GridTestNamedEditor(QStringLiteral("x"))), EDuplicateKey);
    TGridEditors::UnRegister(QStringLiteral("GridTest.Department"));
    EXPECT_FALSE(TGridEditors::Find(QStringLiteral("GridTest.Department")));
}

// A screen's action posts the editor left open: its value is written and
// the editor closes. A model deleted while shown reads as none (an editor or
// a paint after it never reaches the dead model), and the grid takes
// another.
TEST_F(GridViewTest, AnOpenEditorIsPostedAndADeletedModelReadsAsNone)
{
    auto rows = GridViewTestRows();
    auto model = std::make_unique<TDataSetGridModel>(rows);
    model->SetColumns(GridViewTestColumns(rows));
    Grid.SetModel(model.get());
    Grid.show();
    EXPECT_FALSE(Grid.Editing());
    Grid.PostEditor(); // nothing open: nothing happens
    const QModelIndex cell = model->index(1, 3);
    Grid.Table()->setCurrentIndex(cell);
    Grid.Table()->edit(cell);
    ASSERT_TRUE(Grid.Editing());
    auto* editor = qobject_cast<QLineEdit*>(Grid.Table()->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("3,900.25"));
    Grid.PostEditor();
    TOffscreenKit::ProcessEvents();
    EXPECT_FALSE(Grid.Editing());
    EXPECT_EQ(model->Value(1, 3).AsCurrency(), Currency::Parse(u"3900.25"));

    Grid.Table()->edit(model->index(0, 3));
    model.reset();
    EXPECT_EQ(Grid.Model(), nullptr);
    TOffscreenKit::ProcessEvents();
    Grid.SetModel(&Model);
    EXPECT_EQ(Grid.Model(), &Model);
    EXPECT_EQ(Model.RowCount(), 3);
}

// A text cell's editor takes no more than its field holds (typed or
// pasted), so that no save meets the database's refusal of a longer text; a
// number's editor is not cut to a text length.
TEST_F(GridViewTest, ATextCellTakesNoMoreThanItsFieldHolds)
{
    auto rows = GridViewTestRows();
    TDataSetGridModel model(rows);
    model.SetColumns(GridViewTestColumns(rows));
    Grid.SetModel(&model);
    Grid.show();
    const struct {
        int Column;
        int Most; // 0: not cut
    } cells[] = { { 0, 10 }, { 2, 10 }, { 3, 0 } };
    for (const auto& c : cells) {
        const QModelIndex cell = model.index(0, c.Column);
        Grid.Table()->setCurrentIndex(cell);
        Grid.Table()->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(Grid.Table()->indexWidget(cell));
        ASSERT_NE(editor, nullptr) << c.Column;
        editor->clear();
        QTest::keyClicks(editor, c.Most ? QStringLiteral("ABCDEFGHIJKLMNOP") : QStringLiteral("1234567890123"));
        EXPECT_EQ(editor->text().size(), c.Most ? c.Most : 13) << c.Column;
        Grid.PostEditor();
        TOffscreenKit::ProcessEvents();
    }
    EXPECT_EQ(model.Value(0, 0).AsString(), QStringLiteral("ABCDEFGHIJ"));
}

// A row without a name cannot be posted.
class TGridViewTestRule_Post : public TRule_BO {
public:
    void DoBeforePost(IBO& bo) override
    {
        if (bo.GetFieldValue(QStringLiteral("Name")).AsString().isEmpty())
            throw EUserError(QStringLiteral("The name is missing"));
    }
};
class TGridViewTestBO : public TBO {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        rules.Add(std::make_shared<TGridViewTestRule_Post>());
    }
};

TEST_F(GridViewTest, LeavingARowWhosePostIsRefusedKeepsTheUserOnItWithTheEdits)
{
    auto bo = std::make_shared<TGridViewTestBO>(TDataStore::New(GridViewTestRows()));
    TBOGridModel model(bo);
    model.SetColumns(GridViewTestColumns(bo->DataStore()->Rows()));
    Grid.SetModel(&model);
    Grid.show();
    Grid.SetCurrentRow(0);
    ASSERT_TRUE(model.setData(model.index(0, 1), QString(), Qt::EditRole));

    Grid.SetCurrentRow(2);
    EXPECT_EQ(Grid.CurrentRow(), 0);
    EXPECT_EQ(FDialogs->Texts(), QStringList { "The name is missing" });
    EXPECT_EQ(model.EditingRow(), 0);

    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("Tan M. L."), Qt::EditRole));
    Grid.SetCurrentRow(2);
    EXPECT_EQ(Grid.CurrentRow(), 2);
    EXPECT_EQ(model.EditingRow(), -1);
    EXPECT_EQ(model.Value(0, 1), TVariant("Tan M. L."));
    Grid.SetModel(nullptr);
}

// A footer or a group's sum is never cut at the width its column was given:
// a count of five or six digits under a narrow code column, the sum of many
// amounts under a column as wide as one amount, in a grid that scrolls
// sideways and in one whose columns share its width; the group view's heads
// and sums likewise.
class GridFiguresFitTest : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
};

TEST_P(GridFiguresFitTest, EveryFooterAndGroupSumSizesToItsText)
{
    const auto [count, fitWidth] = GetParam();
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    rows->AddField({ QStringLiteral("Code"), TFieldType::String, 10 });
    rows->AddField({ QStringLiteral("Department"), TFieldType::String, 10 });
    TFieldDef amount { QStringLiteral("Amount"), TFieldType::Decimal };
    amount.Precision = 18;
    amount.Scale = 4;
    rows->AddField(amount);
    // Last, so that the amounts do not stand in the group view's last
    // column, which stretches to its width.
    rows->AddField({ QStringLiteral("Note"), TFieldType::String, 10 });
    for (int i = 0; i < count; ++i) {
        rows->Append();
        rows->SetValue(0, TVariant(QStringLiteral("E%1").arg(i, 6, 10, QLatin1Char('0'))));
        rows->SetValue(1, TVariant(i % 2 ? QStringLiteral("ACC") : QStringLiteral("HR")));
        rows->SetValue(2, TVariant(Currency::Parse(QStringLiteral("98765.43"))));
        rows->Post();
    }
    TDataSetGridModel model(rows);
    auto columns = TDataSetGridModel::ColumnsOf(*rows);
    columns[0].Footer = TGridFooterKind::Count;
    columns[0].Width = 60;
    columns[2].Footer = TGridFooterKind::Sum;
    columns[2].DisplayFormat = QStringLiteral(",0.00");
    columns[2].Width = 70;
    model.SetColumns(columns);

    TGridView grid;
    grid.SetColumnsFitWidth(fitWidth);
    grid.SetModel(&model);
    grid.resize(400, 300);
    grid.show();
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(grid.FooterText(0), QStringLiteral("Count = %1").arg(count));
    const QFontMetrics metrics = grid.fontMetrics();
    for (const int c : { 0, 2 })
        EXPECT_GE(grid.Table()->columnWidth(c), metrics.horizontalAdvance(grid.FooterText(c)) + 8) << grid.FooterText(c).toStdString();

    TOffscreenKit::SavePng(&grid, QStringLiteral("grid-footer-fit-%1%2").arg(count).arg(fitWidth ? "-fit" : ""), QSize(400, 300));

    // An edit that lengthens a figure widens its column again.
    model.SetEditText(0, 2, QStringLiteral("99999999.99"));
    TOffscreenKit::ProcessEvents();
    EXPECT_GE(grid.Table()->columnWidth(2), metrics.horizontalAdvance(grid.FooterText(2)) + 8) << grid.FooterText(2).toStdString();

    TGridGroupView groups;
    groups.SetModel(&model);
    groups.SetGroupColumns({ 1 });
    groups.resize(400, 300);
    groups.show();
    TOffscreenKit::ProcessEvents();
    QFont boldFont = groups.Tree()->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const QStandardItemModel* items = qobject_cast<const QStandardItemModel*>(groups.Tree()->model());
    TOffscreenKit::SavePng(&groups, QStringLiteral("group-sums-fit-%1").arg(count), QSize(400, 300));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->rowCount(), 2);
    for (int g = 0; g < 2; ++g)
        for (int c = 0; c < items->columnCount(); ++c) {
            const QString text = items->item(g, c) ? items->item(g, c)->text() : QString();
            const int indent = c == 0 ? groups.Tree()->indentation() : 0;
            EXPECT_GE(groups.Tree()->header()->sectionSize(c), indent + bold.horizontalAdvance(text) + 8) << text.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Rows, GridFiguresFitTest, ::testing::Combine(::testing::Values(10000, 100000), ::testing::Bool()));

} // namespace
