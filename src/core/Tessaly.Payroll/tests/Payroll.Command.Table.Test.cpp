// The one table of commands and rights: what a new row must say for the
// menu, the tree, the tiles, the registry and the rights tree to take it,
// checked over every row, so that a row left half written fails here rather
// than as an entry missing from a menu or a command refused for a right
// nobody can grant.

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include "DataSnap.ProcessorRights.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Command.Table.h"

namespace {

QString RowGuid(const char16_t* guid)
{
    return guid ? QString::fromUtf16(guid) : QString();
}

TEST(PayrollCommandRows, EveryRowIsWholeAndNamesOnlyRowsOfTheTable)
{
    const QRegularExpression registryForm("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    QHash<QString, const TPayrollCommandRow*> byGuid;
    for (const auto& row : PayrollCommandRows()) {
        const QString guid = RowGuid(row.Guid);
        EXPECT_TRUE(registryForm.match(guid).hasMatch()) << guid.toStdString();
        EXPECT_FALSE(byGuid.contains(guid)) << guid.toStdString() << " twice";
        byGuid.insert(guid, &row);
    }
    for (const auto& row : PayrollCommandRows()) {
        const QString guid = RowGuid(row.Guid);
        SCOPED_TRACE(guid.toStdString());
        EXPECT_TRUE(row.IsCommand() || row.IsRight()) << "neither a command nor a right";
        if (row.IsCommand()) {
            const bool runsPackage = *row.Kind != TCommandKind::Group && *row.Kind != TCommandKind::Action;
            EXPECT_EQ(row.Package != nullptr, runsPackage);
            if (*row.Kind == TCommandKind::Group) {
                EXPECT_NE(row.Caption, nullptr) << "a group names its menu";
            }
        } else {
            EXPECT_TRUE(row.Package == nullptr && row.GuardedBy == nullptr && row.Menu.In == TPayrollMenuIn::None
                && row.Node.In == TPayrollNodeIn::None && row.Tile.In == TPayrollTileIn::None)
                << "a right alone is placed nowhere";
        }
        if (row.IsRight()) {
            EXPECT_NE(row.Right.Group, nullptr);
            EXPECT_NE(row.RightCaption(), nullptr);
        }
        // A command is guarded by a right someone can grant.
        if (row.GuardedBy) {
            const auto* right = byGuid.value(RowGuid(row.GuardedBy));
            EXPECT_TRUE(right && right->IsRight()) << "guarded by " << RowGuid(row.GuardedBy).toStdString();
            EXPECT_FALSE(row.IsRight()) << "a right of its own and another's";
        }
        if (row.Menu.In != TPayrollMenuIn::None) {
            EXPECT_TRUE(row.IsCommand());
            EXPECT_TRUE(row.Caption || row.Menu.NamedByNewestYear) << "a menu entry without a caption";
        }
        if (row.Node.In != TPayrollNodeIn::None) {
            EXPECT_TRUE(row.Caption || row.Node.Caption) << "a node without a caption";
        }
        if (row.Tile.In != TPayrollTileIn::None) {
            EXPECT_NE(row.Tile.Caption, nullptr) << "a tile without a caption";
            if (row.Tile.In == TPayrollTileIn::Node) {
                EXPECT_NE(row.Node.In, TPayrollNodeIn::None) << "the tile of a node the row does not place";
            }
        }
    }
}

// The rights of the data processors run by key are the rows': a key is the
// row's of one right someone can grant (a processor run only inside
// another's report passes for anyone), and the report service's check
// answers what the rows say, a family's prefix guarding every key it
// begins, the longest prefix first.
TEST(PayrollCommandRows, EachReportKeyIsOneRowsAndTheReportServiceGuardsItSo)
{
    QHash<QString, QString> rowOf;
    QHash<QString, const TPayrollCommandRow*> byGuid;
    for (const auto& row : PayrollCommandRows())
        byGuid.insert(RowGuid(row.Guid), &row);
    for (const auto& row : PayrollCommandRows())
        for (const TPayrollReportKey& r : row.Reports) {
            const QString key = QLatin1String(r.Key);
            SCOPED_TRACE(key.toStdString());
            EXPECT_FALSE(rowOf.contains(key)) << "in two rows";
            rowOf.insert(key, RowGuid(row.Guid));
            EXPECT_EQ(key.endsWith(QLatin1String(".DP")), r.Guard != TReportGuard::Family) << "a key names a processor, a family's prefix none";
            if (r.Guard == TReportGuard::Inside) {
                EXPECT_TRUE(TDataProcessorRights::IsNested(key));
                continue;
            }
            const auto* right = byGuid.value(RowGuid(row.NeedsRight()));
            ASSERT_TRUE(right && right->IsRight()) << "guarded by no right of the rights tree";
            EXPECT_FALSE(row.IsCommand() && (*row.Kind == TCommandKind::Group || *row.Kind == TCommandKind::Action)) << "a group or action opens no report";
            EXPECT_EQ(TDataProcessorRights::RightOf(r.Guard == TReportGuard::Family ? key + QStringLiteral("Any.DP") : key), RowGuid(row.NeedsRight()));
        }
    const struct {
        const char* Checks;
        const char* Key;
        const char16_t* Right;
    } cases[] = {
        { "a layout year of a form, by the form's prefix", "Tax.BorangEA.2024.DP", ar_Print_Income_Tax_EA_Form },
        { "the longer of two prefixes", "SOCSO.Borang8A.2016.DP", ar_Print_SOCSO_Borang_8A },
        { "the shorter where the longer does not begin it", "SOCSO.Borang2.2010.DP", ar_Print_SOCSO_Borang_2_Joined },
        { "a key of its own before a family it begins", "Payroll.Yearly.Individual.DP", ar_Print_Yearly_Individual_Report },
        { "the family it begins otherwise", "Payroll.Yearly.Wages.DP", ar_Print_Yearly_Payroll_Report },
        { "an unknown key: nobody", "Nobody.Knows.DP", nullptr },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDataProcessorRights::RightOf(QLatin1String(c.Key)), RowGuid(c.Right)) << c.Checks;
}

// Menus, nodes and tiles are each made in the order of their place numbers:
// two rows of one number would come out in no fixed order, and an entry
// whose group comes after it would find no menu to go into.
TEST(PayrollCommandRows, EachPlaceNumberIsTakenOnceAndAGroupComesBeforeWhatItHolds)
{
    QHash<QString, const TPayrollCommandRow*> byGuid;
    for (const auto& row : PayrollCommandRows())
        byGuid.insert(RowGuid(row.Guid), &row);
    QSet<int> menu, node, tile;
    for (const auto& row : PayrollCommandRows()) {
        SCOPED_TRACE(RowGuid(row.Guid).toStdString());
        if (row.Menu.In != TPayrollMenuIn::None) {
            EXPECT_GT(row.Menu.Order, 0);
            EXPECT_FALSE(menu.contains(row.Menu.Order)) << "menu place " << row.Menu.Order << " twice";
            menu.insert(row.Menu.Order);
            EXPECT_EQ(row.Menu.In == TPayrollMenuIn::Group, row.Menu.Group != nullptr);
            if (row.Menu.Group) {
                const auto* group = byGuid.value(RowGuid(row.Menu.Group));
                ASSERT_TRUE(group && group->Kind == TCommandKind::Group) << "in no group row";
                EXPECT_NE(group->Menu.In, TPayrollMenuIn::None);
                EXPECT_LT(group->Menu.Order, row.Menu.Order) << "its group's menu comes after it";
            }
        }
        if (row.Node.In != TPayrollNodeIn::None) {
            EXPECT_GT(row.Node.Order, 0);
            EXPECT_FALSE(node.contains(row.Node.Order)) << "node place " << row.Node.Order << " twice";
            node.insert(row.Node.Order);
            EXPECT_EQ(row.Node.In == TPayrollNodeIn::Group, row.Node.Group != nullptr);
            if (row.Node.Group) {
                const auto* group = byGuid.value(RowGuid(row.Node.Group));
                ASSERT_TRUE(group && group->Kind == TCommandKind::Group) << "under no group row";
                EXPECT_NE(group->Node.In, TPayrollNodeIn::None);
                EXPECT_LT(group->Node.Order, row.Node.Order) << "its group's node comes after it";
            }
        }
        if (row.Tile.In != TPayrollTileIn::None) {
            EXPECT_GT(row.Tile.Order, 0);
            EXPECT_FALSE(tile.contains(row.Tile.Order)) << "tile place " << row.Tile.Order << " twice";
            tile.insert(row.Tile.Order);
        }
    }
}

} // namespace
