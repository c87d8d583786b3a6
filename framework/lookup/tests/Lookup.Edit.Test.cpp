// The lookup editors on the offscreen platform: the default row, keys no
// row holds, the new-entry button by right, several keys at once, forms by
// key from a lookup package, and a picture of an open drop-down.

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Delegate.h"
#include "Lookup.Catalog.h"
#include "Lookup.CheckList.h"
#include "Lookup.Edit.h"
#include "Lookup.Texts.h"
#include "Offscreen.Kit.h"

namespace {

const QString kPickRight = QStringLiteral("{0CDCD1BC-2B08-4882-977D-866396587636}");

// Rows kept by the test, so that a new entry shows on the next read.
struct TPickRow {
    QString Code;
    QString Description;
    bool IsDefault = false;
};
std::vector<TPickRow>& PickRows()
{
    static std::vector<TPickRow> rows;
    return rows;
}

class TLP_Test_Pick : public TLookupProp_DS {
public:
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    QString ListField() const override { return QStringLiteral("Description"); }
    ILookupNewEntryPtr EntryAction() override { return TAction_Lookup_NewEntry::New(kPickRight, QStringLiteral("NewDepartment")); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr&) override
    {
        auto rows = TMemDataSet::New();
        rows->AddField(TextField(QStringLiteral("Code"), 10));
        rows->AddField(TextField(QStringLiteral("Description"), 40));
        TFieldDef mark;
        mark.Name = QStringLiteral("IsDefault");
        mark.DataType = TFieldType::Boolean;
        rows->AddField(mark);
        for (const auto& r : PickRows()) {
            rows->Append();
            rows->SetValue(QStringLiteral("Code"), r.Code);
            rows->SetValue(QStringLiteral("Description"), r.Description);
            rows->SetValue(QStringLiteral("IsDefault"), r.IsDefault);
            rows->Post();
        }
        return rows;
    }
};

IDataSnapBrokerPtr PickBroker(QHash<QString, int> rights)
{
    return TDataSnapBroker::New(nullptr, std::make_shared<TDataSnapSession>(QStringLiteral("U"), std::move(rights)));
}

class LookupEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override
    {
        PickRows() = { { "FIN", "Finance" }, { "HQ", "Head Office", true }, { "OPS", "Operations" } };
        FPrevious = TAction_Lookup_NewEntry::SetHandler([](const QString&, const QString&) {
            PickRows().push_back({ "NEW", "New Department" });
            return QStringLiteral("NEW");
        });
    }
    void TearDown() override { TAction_Lookup_NewEntry::SetHandler(FPrevious); }
    static TLookupForm* PickForm() { return new TLookupForm(nullptr, QStringLiteral("Department"), LookupCodeColumns()); }
    TLookupNewEntryHandler FPrevious;
};

// The form shows its rows over the grid: the hidden default mark stays
// hidden, the current key follows a sort, and the column chooser keeps a
// column that is not customisable.
TEST_F(LookupEditTest, TheFormShowsItsRowsOverTheGrid)
{
    TLookupColumns columns = LookupCodeColumns();
    columns[0].Customisable = false;
    TLookupForm form(nullptr, QStringLiteral("Department"), columns);
    TLP_Test_Pick prop;
    form.Bind(prop.Rows(nullptr), QStringLiteral("Code"));
    TGridView* grid = form.GridView();
    ASSERT_TRUE(grid->Model());
    EXPECT_EQ(grid->Model()->RowCount(), 3);
    EXPECT_FALSE(grid->Table()->isColumnHidden(1));
    EXPECT_TRUE(grid->Table()->isColumnHidden(2));
    EXPECT_EQ(grid->Model()->headerData(1, Qt::Horizontal).toString(), "Description");

    ASSERT_TRUE(form.SetCurrentKey(QStringLiteral("OPS")));
    EXPECT_EQ(form.CurrentKey(), "OPS");
    grid->Model()->SortBy(1, Qt::DescendingOrder); // Operations, Head Office, Finance
    grid->SetCurrentRow(2);
    EXPECT_EQ(form.CurrentKey(), "FIN");
    ASSERT_TRUE(form.SetCurrentKey(QStringLiteral("HQ")));
    EXPECT_EQ(grid->CurrentRow(), 1);
    EXPECT_FALSE(form.SetCurrentKey(QStringLiteral("XYZ")));
    EXPECT_FALSE(grid->ChooseColumn(0, false));
    EXPECT_TRUE(grid->ChooseColumn(1, false));

    // Rows read again replace the grid's.
    PickRows().push_back({ "IT", "Information Technology" });
    form.Bind(prop.Rows(nullptr), QStringLiteral("Code"));
    EXPECT_EQ(form.GridView()->Model()->RowCount(), 4);
    EXPECT_TRUE(form.SetCurrentKey(QStringLiteral("IT")));
}

TEST_F(LookupEditTest, StoresTheKeyShowsTheListFieldAndStartsOnTheDefault)
{
    TLookupEdit edit;
    edit.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({}), PickForm());
    EXPECT_EQ(edit.Value(), "HQ");
    EXPECT_EQ(edit.DisplayText(), "Head Office");
    EXPECT_EQ(edit.Combo()->currentText(), "Head Office");

    QStringList heard;
    QObject::connect(&edit, &TLookupEdit::ValueChanged, [&](const QString& key) { heard.append(key); });
    EXPECT_TRUE(edit.SetValue(QStringLiteral("ops ")) == false); // codes compare with their case
    EXPECT_TRUE(edit.SetValue(QStringLiteral("OPS ")));
    EXPECT_EQ(edit.Value(), "OPS");
    EXPECT_FALSE(edit.SetValue(QStringLiteral("XYZ")));
    EXPECT_EQ(edit.Value(), "OPS");
    EXPECT_TRUE(edit.SetValue(QString()));
    EXPECT_EQ(edit.Value(), "");
    EXPECT_EQ(heard, QStringList({ "OPS", "" }));

    // A chosen key survives a new read; a key gone from the rows gives way
    // to the default.
    edit.SetValue(QStringLiteral("FIN"));
    edit.Refresh();
    EXPECT_EQ(edit.Value(), "FIN");
    PickRows().erase(PickRows().begin());
    edit.Refresh();
    EXPECT_EQ(edit.Value(), "HQ");

    // The drop-down is the form's grid: its hidden columns stay hidden.
    auto* view = qobject_cast<QTableView*>(edit.Combo()->view());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isColumnHidden(0));
    EXPECT_TRUE(view->isColumnHidden(2));
}

// The new-entry button only for a user holding the right; the code saved
// becomes the value of the single lookup and joins the multi-lookup's keys.
TEST_F(LookupEditTest, NewEntriesByRight)
{
    const struct {
        QHash<QString, int> Rights;
        bool Offered;
    } cases[] = { { {}, false }, { { { kPickRight, 2 } }, false }, { { { kPickRight, 1 } }, true } };
    for (const auto& c : cases) {
        TLookupEdit edit;
        edit.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker(c.Rights), PickForm());
        EXPECT_EQ(edit.NewEntryAvailable(), c.Offered);
        EXPECT_EQ(edit.NewEntryButton()->isVisibleTo(&edit), c.Offered);
        TMultiLookupEdit multi;
        multi.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker(c.Rights), PickForm());
        EXPECT_EQ(multi.NewEntryButton()->isVisibleTo(&multi), c.Offered);
    }

    TLookupEdit edit;
    edit.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({ { kPickRight, 1 } }), PickForm());
    edit.NewEntry();
    EXPECT_EQ(edit.Value(), "NEW");
    EXPECT_EQ(edit.DisplayText(), "New Department");

    TMultiLookupEdit multi;
    multi.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({ { kPickRight, 1 } }), PickForm());
    multi.SetValues({ "FIN" });
    multi.NewEntry();
    EXPECT_EQ(multi.Values(), QStringList({ "FIN", "NEW" }));

    TLookupEdit refused;
    refused.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({}), PickForm());
    EXPECT_THROW(refused.NewEntry(), EUserError);
}

TEST_F(LookupEditTest, MultiLookupKeepsKeysTheRowsHoldInRowOrder)
{
    TMultiLookupEdit multi;
    multi.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({}), PickForm());
    EXPECT_TRUE(multi.Values().isEmpty()); // no default for several keys
    QList<QStringList> heard;
    QObject::connect(&multi, &TMultiLookupEdit::ValuesChanged, [&](const QStringList& keys) { heard.append(keys); });
    multi.SetValues({ "OPS", "XYZ", "FIN" });
    EXPECT_EQ(multi.Values(), QStringList({ "FIN", "OPS" }));
    // The box names the rows by their words, never by their keys.
    EXPECT_EQ(multi.Text(), "Finance, Operations");

    // Ticking a row in the grid adds its key.
    auto* model = multi.Form()->Model();
    EXPECT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(multi.Values(), QStringList({ "FIN", "HQ", "OPS" }));
    EXPECT_EQ(heard.last(), QStringList({ "FIN", "HQ", "OPS" }));
}

// The check list of many rows: the find box narrows it by code or by the
// words shown, ticking what is shown or selected leaves the other ticks as
// they were, and the rows' order is the keys' order whatever the order of
// ticking.
TEST_F(LookupEditTest, TheCheckListTicksWhatIsShownOrSelectedAndKeepsTheRest)
{
    PickRows().clear();
    for (int i = 1; i <= 3000; ++i)
        PickRows().push_back({ QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')), i % 3 == 0 ? QStringLiteral("Kerani %1").arg(i) : QStringLiteral("Pekerja %1").arg(i) });
    TLookupCheckList list;
    list.SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({}), PickForm());
    int heard = 0;
    QObject::connect(&list, &TLookupCheckList::ValuesChanged, [&] { ++heard; });
    EXPECT_EQ(list.ShownCount(), 3000);
    EXPECT_TRUE(list.Values().isEmpty());

    list.SetFind(QStringLiteral("kerani"));
    EXPECT_EQ(list.ShownCount(), 1000) << "by the words shown, in any case";
    list.TickShown(true);
    EXPECT_GT(heard, 0);
    EXPECT_EQ(list.Values().size(), 1000);
    EXPECT_EQ(list.Values().front(), "E0003");
    list.SetFind(QStringLiteral("E00"));
    EXPECT_EQ(list.ShownCount(), 99) << "by the code";
    list.TickShown(false);
    EXPECT_EQ(list.Values().size(), 1000 - 33) << "only the shown unticked";
    EXPECT_EQ(list.Values().front(), "E0102");

    // Rows selected, of those shown, ticked at once: the first five shown.
    list.SetFind(QStringLiteral("E000"));
    ASSERT_EQ(list.ShownKeys().mid(0, 5), QStringList({ "E0001", "E0002", "E0003", "E0004", "E0005" }));
    const QAbstractItemModel* shown = list.View()->model();
    list.View()->selectionModel()->select(QItemSelection(shown->index(0, 0), shown->index(4, 0)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list.TickSelected(true);
    list.SetFind(QString());
    const QStringList ticked = list.Values();
    ASSERT_EQ(ticked.size(), 1000 - 33 + 5);
    EXPECT_EQ(ticked.mid(0, 6), QStringList({ "E0001", "E0002", "E0003", "E0004", "E0005", "E0102" }));
    EXPECT_EQ(list.CountLabel()->text(), "972 of 3,000 ticked, 3,000 shown");
    // A tick by hand, and the keys set whole.
    QAbstractItemModel* model = const_cast<QAbstractItemModel*>(shown);
    model->setData(model->index(5, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(list.Values().mid(0, 6), QStringList({ "E0001", "E0002", "E0003", "E0004", "E0005", "E0006" }));
    list.SetValues({ "E2999", "X", "E0010" });
    EXPECT_EQ(list.Values(), QStringList({ "E0010", "E2999" }));
}

// Forms by key from the lookup package; a key it does not serve raises.
TEST_F(LookupEditTest, FormsComeFromTheirPackage)
{
    TLookupFactory::Register(QStringLiteral("Tessaly.Test.Lookups.bpl"), { "Colour.LF", "Colour.LP", "Nothing.LF" });
    std::unique_ptr<TLookupForm> form(TLookupFactory::NewLF(QStringLiteral("Colour.LF"), nullptr));
    EXPECT_EQ(form->Caption(), "Colour");
    EXPECT_TRUE(TPackageControllerComponent::ControllerOf(form.get()));
    for (const char* key : { "Colour.LP", "Nothing.LF", "Nobody.LF" }) {
        try {
            delete TLookupFactory::NewLF(QString::fromLatin1(key), nullptr);
            ADD_FAILURE() << key;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Lookup form %1 not found.").arg(QLatin1String(key)));
        }
    }
    TLookupEdit edit; // the form of the lookup's view, made by key
    edit.SetLookup(TLookupFactory::NewLP(QStringLiteral("Colour.LP")), nullptr, nullptr);
    edit.SetValue(QStringLiteral("BLUE"));
    EXPECT_EQ(edit.Value(), "BLUE");
    TLookupFactory::UnRegister({ "Colour.LF", "Colour.LP", "Nothing.LF" });
}

// A grid column edited with the lookup combo through the column editor
// hook: the editor opens on the cell's key with the row's parameters, and
// writes back only a key the lookup lists.
TEST_F(LookupEditTest, GridCellsEditedWithTheLookupCombo)
{
    TLookupFactory::Register(QStringLiteral("Tessaly.Test.Lookups.bpl"), { "Colour.LF", "Colour.LP" });
    auto rows = TMemDataSet::New();
    TFieldDef colour;
    colour.Name = QStringLiteral("Colour");
    colour.DataType = TFieldType::String;
    colour.Size = 10;
    rows->AddField(colour);
    for (const char* c : { "RED", "BLUE" }) {
        rows->Append();
        rows->SetValue(QStringLiteral("Colour"), QString::fromLatin1(c));
        rows->Post();
    }
    TDataSetGridModel model(rows);
    TGridColumn column;
    column.FieldName = QStringLiteral("Colour");
    QStringList paramsFor;
    column.Editor = NewLookupEditorFactory(QStringLiteral("Colour.LP"), nullptr, [&](ILookupProp& prop, const QModelIndex& cell) {
        paramsFor.append(cell.data(TGridRole::Value).value<TVariant>().AsString());
        prop.Params() = { cell.row() };
    });
    model.SetColumns({ column });
    EXPECT_EQ(TGridEditors::ForColumn(model.Column(0), model.index(0, 0)), column.Editor);

    QWidget host;
    std::unique_ptr<QAbstractItemDelegate> delegate(column.Editor->CreateDelegate(column, nullptr));
    const QModelIndex cell = model.index(0, 0);
    QWidget* editor = delegate->createEditor(&host, QStyleOptionViewItem(), cell);
    auto* edit = dynamic_cast<TLookupEdit*>(editor);
    ASSERT_TRUE(edit);
    delegate->setEditorData(editor, cell);
    EXPECT_EQ(edit->Value(), "RED");
    EXPECT_EQ(paramsFor, QStringList({ "RED" }));
    EXPECT_FALSE(edit->SetValue(QStringLiteral("GREEN")));
    delegate->setModelData(editor, &model, cell);
    EXPECT_EQ(model.Value(0, 0).AsString(), "RED");
    edit->SetValue(QStringLiteral("BLUE"));
    delegate->setModelData(editor, &model, cell);
    EXPECT_EQ(model.Value(0, 0).AsString(), "BLUE");
    rows->SetRecNo(0);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Colour"))->AsString(), "BLUE");

    // The same editor by name, for columns that name theirs.
    const QString name = RegisterLookupEditor(QStringLiteral("Colour.LP"), nullptr);
    TGridColumn named;
    named.FieldName = QStringLiteral("Colour");
    named.EditorName = name;
    EXPECT_TRUE(TGridEditors::ForColumn(named, cell));
    UnRegisterLookupEditor(QStringLiteral("Colour.LP"));
    EXPECT_FALSE(TGridEditors::Find(name));
    TLookupFactory::UnRegister({ "Colour.LF", "Colour.LP" });
}

TEST_F(LookupEditTest, PictureOfAnOpenDropDown)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lookup"));
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TLookupEdit(&window);
    edit->SetLookup(std::make_shared<TLP_Test_Pick>(), PickBroker({ { kPickRight, 1 } }), PickForm());
    layout->addWidget(edit);
    layout->addStretch();
    window.resize(420, 260);
    window.show();
    edit->ShowPopup();
    TOffscreenKit::ProcessEvents();
    QWidget* popup = edit->Combo()->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(edit->Combo()->view()->model()->rowCount(), 3);
    EXPECT_FALSE(TOffscreenKit::SavePng(popup, QStringLiteral("lookup-dropdown"), popup->size()).isEmpty());
    edit->Combo()->hidePopup();
}

} // namespace

// What a lookup shows for a code: its list field where it shows another,
// the code itself for a code it does not list; the countries the framework
// serves itself, by name.
TEST_F(LookupEditTest, TextsShowWhatTheLookupShowsForACode)
{
    TLP_Test_Pick pick;
    const TLookupTexts texts(pick, PickBroker({}));
    EXPECT_EQ(texts.Count(), 3u);
    EXPECT_EQ(texts.Text(QStringLiteral("HQ")), "Head Office");
    EXPECT_EQ(texts.Text(QStringLiteral("HQ  ")), "Head Office") << "stored with trailing blanks";
    EXPECT_EQ(texts.Text(QStringLiteral("GONE")), "GONE");
    EXPECT_FALSE(texts.Contains(QStringLiteral("GONE")));

    ASSERT_TRUE(TLookupFactory::IsRegistered(QStringLiteral("Country.LP")));
    const ILookupPropPtr countries = TLookupFactory::NewLP(QStringLiteral("Country.LP"));
    EXPECT_EQ(TLookupTexts::TextField(*countries, std::unique_ptr<TLookupForm>(NewLookupFormFor(*countries, nullptr))->Columns()), "Description");
    const TLookupTexts names(*countries, PickBroker({}));
    EXPECT_EQ(names.Text(QStringLiteral("MY")), "Malaysia");
    EXPECT_EQ(names.Text(QStringLiteral("SG")), "Singapore");
    EXPECT_GT(names.Count(), 200u);

    // A column of codes shows the texts, read only.
    TGridColumn column;
    column.FieldName = QStringLiteral("Nationality");
    LookupTextColumn(column, std::make_shared<const TLookupTexts>(*countries, PickBroker({})));
    ASSERT_TRUE(column.IsLookup());
    EXPECT_EQ(column.KeyField, "Nationality");
    EXPECT_EQ(column.Lookup(TVariant(QStringLiteral("MY"))).AsString(), "Malaysia");
    EXPECT_TRUE(column.Lookup(TVariant()).IsNull());
}
