// Columns of a referenced table added to a grid by name, from the package
// that serves the name, read from the open company.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "DB.TestDatabase.h"
#include "Grid.View.h"
#include "Lookup.TableField.h"
#include "Offscreen.Kit.h"

namespace {

const QString kTestTableFields = QStringLiteral("Tessaly.Test.TableFields.bpl");

class TableFieldColumnsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Db = std::make_unique<TTestDatabase>(QStringLiteral("tablefield.fdb"));
        auto& c = *Db->Connection;
        c.ExecuteDDL(QStringLiteral("CREATE TABLE LK_ITEM (Code VARCHAR(10), Description VARCHAR(40), PayYear INTEGER, IsDefault SMALLINT)"));
        for (const auto& [code, year] : std::vector<std::pair<const char*, int>> { { "A", 2023 }, { "B", 2024 }, { "C", 2022 } })
            c.Execute(QStringLiteral("INSERT INTO LK_ITEM VALUES (?, ?, ?, 0)"), { code, QStringLiteral("Item %1").arg(QLatin1String(code)), year });
        TAppSession::SetBroker(TDataSnapBroker::New(Db->Connection, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {})));
        TCreateColumns_TableField_Factory_Catalog::Register({ "Item", "Missing" }, kTestTableFields);
    }
    static void TearDownTestSuite()
    {
        TCreateColumns_TableField_Factory_Catalog::UnRegister({ "Item", "Missing" });
        TAppSession::SetBroker(nullptr);
        Db.reset();
    }

    // Pending lines naming an item by code, one of them unknown, one blank.
    static IMemDataSetPtr PendingLines()
    {
        auto rows = TMemDataSet::New(QStringLiteral("Lines"));
        rows->AddField({ QStringLiteral("Line"), TFieldType::Integer });
        rows->AddField({ QStringLiteral("ItemCode"), TFieldType::String, 10 });
        rows->AddField({ QStringLiteral("Qty"), TFieldType::Integer });
        int line = 0;
        for (const TVariant& code : { TVariant("B"), TVariant("Z"), TVariant("A"), TVariant() }) {
            rows->Append();
            rows->SetValue(QStringLiteral("Line"), TVariant(++line));
            rows->SetValue(QStringLiteral("ItemCode"), code);
            rows->SetValue(QStringLiteral("Qty"), TVariant(line * 10));
            rows->Post();
        }
        rows->First();
        return rows;
    }

    static inline std::unique_ptr<TTestDatabase> Db;
};

// The database names fields in its own case; grids match them in any.
QStringList ColumnNames(const TGridModel& model)
{
    QStringList names;
    for (const auto& c : model.Columns())
        names << c.FieldName.toUpper();
    return names;
}

TEST_F(TableFieldColumnsTest, TheReferencedRowsFieldsFollowTheKeyColumnHiddenAndReadOnly)
{
    TDataSetGridModel model(PendingLines());
    model.SetColumns(TDataSetGridModel::ColumnsOf(*model.Rows()));
    TGridView view;
    view.SetModel(&model);

    const ICreateColumnsPtr creator = TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Item"), QStringLiteral("ItemCode"));
    ASSERT_TRUE(creator);
    const auto controlled = Supports<IPackageControlled>(creator);
    ASSERT_TRUE(controlled && controlled->GetPackageController());
    EXPECT_EQ(QFileInfo(controlled->GetPackageController()->PackageFileName()).completeBaseName().toLower(), "tessaly.test.tablefields");
    creator->Apply(view);

    // The table's key and the field left out get no column.
    EXPECT_EQ(ColumnNames(model), QStringList({ "LINE", "ITEMCODE", "ITEM.DESCRIPTION", "ITEM.PAYYEAR", "QTY" }));
    const int description = model.ColumnOf(QStringLiteral("Item.Description"));
    const int year = model.ColumnOf(QStringLiteral("Item.PayYear"));
    EXPECT_FALSE(model.Column(description).Visible);
    EXPECT_EQ(model.Column(description).Caption.toUpper(), "ITEM DESCRIPTION");
    EXPECT_EQ(model.DisplayText(0, description), "Item B");
    EXPECT_EQ(model.Value(0, year), TVariant(2024));
    EXPECT_EQ(model.DisplayText(1, description), ""); // no item Z
    EXPECT_TRUE(model.Value(3, year).IsNull());      // no code at all
    EXPECT_FALSE(model.flags(model.index(0, description)) & Qt::ItemIsEditable);

    // The user shows a column through the chooser; adding the columns again
    // adds nothing.
    EXPECT_TRUE(view.ChooseColumn(year, true));
    creator->Apply(view);
    EXPECT_EQ(model.Columns().size(), 5u);
    EXPECT_TRUE(model.Column(model.ColumnOf(QStringLiteral("Item.PayYear"))).Visible);

    // A row read later, keyed by a code typed with trailing blanks.
    model.Rows()->SetRecNo(1);
    model.Rows()->SetValue(QStringLiteral("ItemCode"), TVariant("C  "));
    model.Refresh();
    EXPECT_EQ(model.DisplayText(1, model.ColumnOf(QStringLiteral("Item.Description"))), "Item C");
}

// A field's label is the words of its name as spelled; a creator that is
// told the spelling captions by it, one that is not capitalises the
// database's name; every caption fits its column.
TEST_F(TableFieldColumnsTest, CaptionsAreTheFieldsLabelsAndFitTheirColumns)
{
    const std::pair<const char*, const char*> labels[] = {
        { "Name", "Name" }, { "JoinDate", "Join Date" }, { "HRGroup", "HR Group" }, { "NewIC", "New IC" }, { "DOB", "DOB" },
        { "Address1", "Address 1" }, { "PassportExpiryDate", "Passport Expiry Date" }, { "SOCSONo", "SOCSO No" }, { "Shoesize", "Shoesize" },
    };
    for (const auto& [name, label] : labels)
        EXPECT_EQ(TableFieldLabel(QLatin1String(name)), QLatin1String(label)) << name;

    for (const bool spelled : { false, true }) {
        SCOPED_TRACE(spelled ? "spelled" : "as the database names it");
        TDataSetGridModel model(PendingLines());
        model.SetColumns(TDataSetGridModel::ColumnsOf(*model.Rows()));
        TGridView view;
        view.SetModel(&model);
        const TTableFieldSpelling spelling = [](const QString& table, const QString& field) {
            EXPECT_EQ(table, "LK_ITEM");
            return field.compare(QLatin1String("PayYear"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PayYear") : QString();
        };
        std::make_shared<TCreateColumns_TableField>(QStringLiteral("LK_ITEM"), QStringLiteral("Item"), QStringLiteral("Code"), QStringList(), nullptr,
            spelled ? spelling : TTableFieldSpelling())
            ->New(QStringLiteral("ItemCode"))
            ->Apply(view);
        const TGridColumn& year = model.Column(model.ColumnOf(QStringLiteral("Item.PayYear")));
        EXPECT_EQ(year.Caption, spelled ? "Item Pay Year" : "Item Payyear");
        EXPECT_EQ(model.Column(model.ColumnOf(QStringLiteral("Item.Description"))).Caption, "Item Description");
        EXPECT_GT(year.Width, view.Table()->horizontalHeader()->fontMetrics().horizontalAdvance(year.Caption));
    }
}

// Every grid of a screen offers the same table's fields: the creator spells
// and measures their columns once for all its grids, each grid still reading
// its own rows; a field added to the table comes in the next grid.
TEST_F(TableFieldColumnsTest, ColumnsAreMadeOnceForEveryGridAndFollowTheTable)
{
    int asked = 0;
    const auto creator = std::make_shared<TCreateColumns_TableField>(QStringLiteral("LK_ITEM"), QStringLiteral("Item"), QStringLiteral("Code"),
        QStringList(), nullptr, [&asked](const QString&, const QString&) {
            ++asked;
            return QString();
        });
    const auto columnsOfANewGrid = [&](std::vector<TGridColumn>& columns, QString& shown) {
        TDataSetGridModel model(PendingLines());
        model.SetColumns(TDataSetGridModel::ColumnsOf(*model.Rows()));
        TGridView view;
        view.SetModel(&model);
        creator->New(QStringLiteral("ItemCode"))->Apply(view);
        columns = model.Columns();
        shown = model.DisplayText(2, model.ColumnOf(QStringLiteral("Item.Description")));
    };
    std::vector<TGridColumn> first, second;
    QString firstShown, secondShown;
    columnsOfANewGrid(first, firstShown);
    EXPECT_EQ(asked, 3); // Description, PayYear, IsDefault
    columnsOfANewGrid(second, secondShown);
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].FieldName, second[i].FieldName);
        EXPECT_EQ(first[i].Caption, second[i].Caption);
        EXPECT_EQ(first[i].Width, second[i].Width);
        EXPECT_EQ(first[i].Visible, second[i].Visible);
    }
    EXPECT_EQ(firstShown, "Item A");
    EXPECT_EQ(secondShown, "Item A");

    Db->Connection->ExecuteDDL(QStringLiteral("ALTER TABLE LK_ITEM ADD Remark VARCHAR(20)"));
    std::vector<TGridColumn> third;
    QString thirdShown;
    columnsOfANewGrid(third, thirdShown);
    Db->Connection->ExecuteDDL(QStringLiteral("ALTER TABLE LK_ITEM DROP Remark"));
    EXPECT_EQ(third.size(), first.size() + 1);
    EXPECT_TRUE(std::any_of(third.begin(), third.end(), [](const TGridColumn& c) { return c.Caption == "Item Remark"; }));
}

// A name no package serves, and one whose package does not serve it, give
// nothing; a creator without an open company refuses rather than show
// empty columns.
TEST_F(TableFieldColumnsTest, NamesNobodyServesGiveNothingAndNoCompanyIsRefused)
{
    EXPECT_EQ(TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Nobody"), QStringLiteral("ItemCode")), nullptr);
    EXPECT_EQ(TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Missing"), QStringLiteral("ItemCode")), nullptr);
    EXPECT_EQ(TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("item"), QStringLiteral("ItemCode")), nullptr);

    TDataSetGridModel model(PendingLines());
    model.SetColumns(TDataSetGridModel::ColumnsOf(*model.Rows()));
    TGridView view;
    view.SetModel(&model);
    TCreateColumns_TableField closed(QStringLiteral("LK_ITEM"), QStringLiteral("Item"), QStringLiteral("Code"), {},
        TDataSnapBroker::New(nullptr, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {})));
    EXPECT_THROW(closed.New(QStringLiteral("ItemCode"))->Apply(view), EUserError);
    EXPECT_EQ(model.Columns().size(), 3u);
}

} // namespace
