// The drag-and-drop action catalog of a package and its actions, without a
// QApplication.

#include <gtest/gtest.h>

#include <QtCore/QObject>

#include "DragAndDrop.Action.Catalog.h"

namespace {

// Records what a drop hands over. Rows grows with each call, so a drop that wrongly reached the
// grid would show in its count.
class TDropTestGrid : public QObject, public IDropTarget_AppendByKeyField {
public:
    void AppendByKeyField(const QString& keyField, const QStringList& values) override
    {
        Field = keyField;
        Rows += values;
    }
    QString Field;
    QStringList Rows;
};

// Keeps the values under the lookup's name; a second drop for the same name replaces the first.
class TDropTestReportForm : public QObject, public IDropTarget_SetLookupValue {
public:
    void SetLookupValue(const QString& lookupName, const QStringList& values) override { Lookups[lookupName] = values; }
    std::map<QString, QStringList> Lookups;
};

// Three rows, the middle one with an empty code, so a drop that reads gvCode should hand over two
// values: E001 and E007.
const TDragDropRows kDropRows { { { "gvCode", "E001" }, { "gvName", "Ali" } }, { { "gvCode", "" } }, { { "gvCode", "E007" } } };

TEST(DragDropTest, ActionsActThroughWhatTheTargetOffers)
{
    // The first argument names the column read from the dropped rows, the second the field or
    // lookup filled in the target.
    auto append = TDragDropAction_AppendByKeyField_Factory("gvCode", "Employee").New();
    auto lookup = TDragDropAction_SetLookupValue_Factory("gvCode", "HR_Branch").New();
    TDropTestGrid grid;
    TDropTestReportForm report;
    QObject notYetBuilt; // a target screen that takes no drop

    EXPECT_TRUE(append->Drop(&grid, kDropRows));
    EXPECT_EQ(grid.Field, "Employee");
    EXPECT_EQ(grid.Rows, QStringList({ "E001", "E007" })); // rows without a code add nothing
    EXPECT_TRUE(lookup->Drop(&report, kDropRows));
    EXPECT_EQ(report.Lookups["HR_Branch"], QStringList({ "E001", "E007" }));

    // Each action needs its own interface on the target. Without it, or with no target, Drop
    // answers false and changes nothing, so the grid still has its two rows.
    EXPECT_FALSE(append->Drop(&report, kDropRows));
    EXPECT_FALSE(lookup->Drop(&grid, kDropRows));
    EXPECT_FALSE(append->Drop(&notYetBuilt, kDropRows));
    EXPECT_FALSE(lookup->Drop(nullptr, kDropRows));
    EXPECT_EQ(grid.Rows.size(), 2);
}

TEST(DragDropTest, PackageCatalogRegistersListsAndMakesNewActions)
{
    // The catalog is shared by the whole program. This test has to remove what it registers, and
    // its last count holds only if nothing else is registered.
    auto& catalog = TDragDropActionCatalog::Instance();
    EXPECT_EQ(&catalog, &TDragDropActionCatalog::Instance());
    auto factory = std::make_shared<TDragDropAction_SetLookupValue_Factory>("gvCode", "HR_Job");
    const std::vector<QString> names { "TBF_Job.gv,TPF_A.PF_A", "TBF_Job.gv,TPF_B.PF_B" };
    catalog.Register(names, factory);

    IDragDropActionFactoryPtr found;
    ASSERT_TRUE(catalog.Get(names[1], found));
    EXPECT_EQ(found, factory); // one factory serves the whole list
    auto first = catalog.New(names[0]);
    auto second = catalog.New(names[0]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // every drop its own action

    // Filled beforehand so that the null check below proves a failed Get clears the variable
    // instead of leaving the old factory in it.
    found = factory;
    EXPECT_FALSE(catalog.Get("TPF_A.PF_A,TBF_Job.gv", found)); // target before source
    EXPECT_EQ(found, nullptr); // cleared first
    EXPECT_EQ(catalog.New("tbf_job.gv,tpf_a.pf_a"), nullptr); // exact text

    // A repeated name refuses the rest of its list; the names before it stay.
    EXPECT_THROW(catalog.Register({ "TBF_Job.gv,TPF_C.PF_C", names[0], "TBF_Job.gv,TPF_D.PF_D" }, factory), EDuplicateKey);
    EXPECT_TRUE(catalog.New("TBF_Job.gv,TPF_C.PF_C"));
    EXPECT_FALSE(catalog.New("TBF_Job.gv,TPF_D.PF_D"));
    // Two names against one factory: the lengths are compared before anything is stored, so not
    // even "x" is registered.
    EXPECT_THROW(catalog.Register(std::vector<QString> { "x", "y" }, std::vector<IDragDropActionFactoryPtr> { factory }), EAssertionFailed);
    EXPECT_FALSE(catalog.New("x"));

    int seen = 0;
    catalog.Iterate([&](const QString&, const IDragDropActionFactoryPtr& f) { seen += f == factory; });
    // The three are names[0], names[1] and the PF_C name that went in before the repeated one was
    // refused.
    EXPECT_EQ(seen, 3);

    // Names that were never registered, or are already removed, are passed over without an error.
    catalog.UnRegister({ names[0], names[1], "TBF_Job.gv,TPF_C.PF_C", "never" });
    catalog.UnRegister({ names[0] });
    EXPECT_EQ(catalog.Count(), 0);
}

TEST(DragDropTest, HostNamesTheActionByItsFourParts)
{
    // The parts join as source.part,target.part. The text must match a registered name exactly,
    // and a name nobody registered gives a null action.
    EXPECT_EQ(TDragDropActionFactory::ActionName("TBF_Branch", "gv", "TPF_PayrollPayslip", "PF_PayrollPayslip"),
        "TBF_Branch.gv,TPF_PayrollPayslip.PF_PayrollPayslip");
    EXPECT_EQ(TDragDropActionFactory::New("TBF_Branch.gv,Nowhere.gv"), nullptr);
}

} // namespace
