// The fields a company added to its employee table, shown by the employee
// forms and taken into the employee report's data map through the HR
// customisation package.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include "App.ResStr.h"
#include "App.Session.h"
#include "DIY.Decorator.Catalog.h"
#include "DataSnap.Session.h"
#include "Entry.Binder.h"
#include "Grid.DIY.h"
#include "Grid.View.h"
#include "HR.DIY.Reg.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

namespace {

const QString kHRDIYPackage = QStringLiteral("Tessaly.HR.DIY.bpl");

// The entry form's record comes from its binding; the page only needs one
// to bind to.
class THRDIYTestBinding : public TInterfacedObject, public virtual IBOBinding {
public:
    TDBParams& Params() override { return FParams; }
    IBOPtr Load() override { return nullptr; }
    IBOPtr Append() override { return nullptr; }
    void Save() override {}
    void Delete() override {}
    IBOPFPtr Persistence() const override { return nullptr; }

private:
    TDBParams FParams;
};

class THRDIYTestEmployee : public TBO {
public:
    using TBO::TBO;
};

class HRDIYTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = std::make_unique<TPayrollSeed>();
        for (const char* code : { "E1", "E2" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QLatin1String(code);
            Seed->Employee(e);
        }
        // The company's own fields.
        Seed->Db->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP ADD SHOESIZE INTEGER, ADD BLOODTYPE VARCHAR(3)"));
        Seed->Db->Execute(QStringLiteral("UPDATE HR_EMP SET SHOESIZE = ?, BLOODTYPE = ? WHERE Code = ?"), { 42, QStringLiteral("O+"), QStringLiteral("E2") });
        TAppSession::SetBroker(TDataSnapBroker::New(Seed->Db, TDataSnapSession::Open(Seed->Db, QStringLiteral("ADMIN"))));
    }
    static void TearDownTestSuite()
    {
        TAppSession::SetBroker(nullptr);
        Seed.reset();
    }

    static void Decorate(QWidget* form, const QString& formId)
    {
        auto decorate = reinterpret_cast<TDecorateExport>(TPackage(kHRDIYPackage).GetProcAddress("Decorate"));
        ASSERT_TRUE(decorate);
        decorate(form, formId);
    }

    static inline std::unique_ptr<TPayrollSeed> Seed;
};

TEST_F(HRDIYTest, AddedFieldsAreThoseTheProgramsSchemaDoesNotDescribe)
{
    EXPECT_EQ(HRDIY::AddedFields(Seed->Db, "HR_EMP"), QStringList({ "SHOESIZE", "BLOODTYPE" }));
    EXPECT_EQ(HRDIY::AddedFields(Seed->Db, "hr_emp"), QStringList({ "SHOESIZE", "BLOODTYPE" }));
    EXPECT_EQ(HRDIY::AddedFields(Seed->Db, "HR_BRANCH"), QStringList());
    EXPECT_EQ(HRDIY::AddedFields(Seed->Db, "NO_SUCH_TABLE"), QStringList());
    EXPECT_EQ(HRDIY::AddedFields(nullptr, "HR_EMP"), QStringList());
}

// The employee browse grid: the added fields become columns the user may
// show, with the rows' values; the grid's own columns stay as they were.
TEST_F(HRDIYTest, TheBrowseGridGetsAColumnPerAddedField)
{
    auto rows = TMemDataSet::New(QStringLiteral("HR_EMP"));
    rows->CopyFrom(*Seed->Db->Open(QStringLiteral("SELECT * FROM HR_EMP ORDER BY Code")));
    TDataSetGridModel model(rows);
    TGridColumns own(2);
    own[0].FieldName = QStringLiteral("Code");
    own[1].FieldName = QStringLiteral("Name");
    model.SetColumns(own);
    QWidget form;
    form.setObjectName(QStringLiteral("BF_Employee"));
    auto view = new TGridView(&form);
    view->SetModel(&model);

    Decorate(&form, QStringLiteral("HR.Employee.Browse"));
    ASSERT_EQ(model.Columns().size(), 4u);
    EXPECT_EQ(model.Column(0).FieldName, "Code");
    EXPECT_EQ(model.Column(1).FieldName, "Name");
    const int shoe = model.ColumnOf(QStringLiteral("SHOESIZE"));
    const int blood = model.ColumnOf(QStringLiteral("BLOODTYPE"));
    ASSERT_EQ(shoe, 2);
    ASSERT_EQ(blood, 3);
    EXPECT_FALSE(model.Column(shoe).Visible);
    EXPECT_TRUE(model.Column(shoe).Customisable);
    EXPECT_EQ(model.Column(blood).Caption, "BLOODTYPE");
    EXPECT_EQ(model.DisplayText(1, shoe), "42");
    EXPECT_EQ(model.DisplayText(1, blood), "O+");
    EXPECT_EQ(model.DisplayText(0, blood), "");
    EXPECT_TRUE(view->ChooseColumn(shoe, true));

    // Visiting again adds nothing.
    TDIYVisitor_GridTableView(HRDIY::EmployeeTable, &HRDIY::AddedFieldsOfOpenCompany).VisitForm(&form);
    EXPECT_EQ(model.Columns().size(), 4u);
    // A table without added fields leaves a grid as it is.
    TDIYVisitor_GridTableView(QStringLiteral("HR_BRANCH"), &HRDIY::AddedFieldsOfOpenCompany).VisitForm(&form);
    EXPECT_EQ(model.Columns().size(), 4u);
}

// The employee entry form: the added fields go on a page of their own, one
// edit each; a form without pages is left alone.
TEST_F(HRDIYTest, TheEntryFormGetsAPageOfAddedFields)
{
    QWidget form;
    auto pages = new QTabWidget(&form);
    pages->addTab(new QWidget, QStringLiteral("General"));
    Decorate(&form, QStringLiteral("HR.Employee.Entry"));
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "Custom Fields");
    QWidget* page = pages->widget(1);
    EXPECT_EQ(page->objectName(), "DIYPage");
    QStringList edits;
    for (auto e : page->findChildren<QLineEdit*>())
        edits << e->objectName();
    EXPECT_EQ(edits, QStringList({ "SHOESIZE", "BLOODTYPE" }));

    TDIYVisitor_PageControl(HRDIY::EmployeeTable, &HRDIY::AddedFieldsOfOpenCompany).VisitForm(&form);
    EXPECT_EQ(pages->count(), 2);

    QWidget plain;
    Decorate(&plain, QStringLiteral("HR.Employee.Entry"));
    EXPECT_TRUE(plain.findChildren<QWidget*>(QStringLiteral("DIYPage")).isEmpty());
}

// Where the form binds its record, the added fields' edits show and change
// the record's values as the form's own edits do.
TEST_F(HRDIYTest, TheAddedFieldsPageEditsTheFormsRecord)
{
    auto rows = TMemDataSet::New(QStringLiteral("Main"));
    rows->CopyFrom(*Seed->Db->Open(QStringLiteral("SELECT * FROM HR_EMP WHERE Code = ?"), { QStringLiteral("E2") }));
    const IBOPtr record = std::make_shared<THRDIYTestEmployee>(TDataStore::New(rows));
    IntfCast<IDataStoreController>(record)->First();
    QWidget form;
    auto pages = new QTabWidget(&form);
    pages->addTab(new QWidget, QStringLiteral("General"));
    auto binder = new TEntryFormBinder(&form);
    binder->SetRecord(std::make_shared<THRDIYTestBinding>(), record);

    Decorate(&form, QStringLiteral("HR.Employee.Entry"));
    EXPECT_EQ(binder->Fields(), QStringList({ "SHOESIZE", "BLOODTYPE" }));
    auto shoe = qobject_cast<QLineEdit*>(binder->WidgetOf(QStringLiteral("SHOESIZE")));
    ASSERT_TRUE(shoe);
    EXPECT_EQ(shoe->parentWidget()->objectName(), "DIYPage");
    EXPECT_EQ(shoe->text(), "42");
    shoe->setText(QStringLiteral("44"));
    emit shoe->editingFinished();
    EXPECT_EQ(record->GetFieldValue(QStringLiteral("SHOESIZE")).AsInteger(), 44);
}

// The employee report's main map takes the employee table's added fields;
// another map of the same data map is none of the package's.
TEST_F(HRDIYTest, TheEmployeeReportsMainMapTakesTheEmployeeTable)
{
    auto decorate = reinterpret_cast<TDecorateDatamapExport>(TPackage(kHRDIYPackage).GetProcAddress("DecorateDatamap"));
    ASSERT_TRUE(decorate);
    QDomDocument doc;
    QDomElement main = doc.createElement(QStringLiteral("Map"));
    main.setAttribute(QStringLiteral("Name"), QStringLiteral("Main"));
    decorate(HRDIY::EmployeeDatamap, main);
    EXPECT_EQ(TVisitor_XMLMapType::TablesOf(main), QStringList({ "HR_EMP" }));

    QDomElement child = doc.createElement(QStringLiteral("Map"));
    child.setAttribute(QStringLiteral("Name"), QStringLiteral("Child"));
    EXPECT_THROW(decorate(HRDIY::EmployeeDatamap, child), EUserError);
    QDomElement branch = doc.createElement(QStringLiteral("Map"));
    branch.setAttribute(QStringLiteral("Name"), QStringLiteral("Main"));
    EXPECT_THROW(decorate(QStringLiteral("{4D7FDBE6-7C04-4A39-A425-25726901BE92}"), branch), EUserError);
}

// What the package registers at load, here in this program's own copy of
// the catalogs, and that unloading removes exactly that.
TEST_F(HRDIYTest, RegistrationAndItsRemoval)
{
    const auto browse = std::dynamic_pointer_cast<TDIYFormProvider_HR_EMP_Browse>(TDIYDecoratorFactory_Form_Catalog::Get("HR.Employee.Browse"));
    const auto entry = std::dynamic_pointer_cast<TDIYFormProvider_HR_EMP_Entry>(TDIYDecoratorFactory_Form_Catalog::Get("HR.Employee.Entry"));
    ASSERT_TRUE(browse && entry);
    ASSERT_EQ(browse->GetItems()->Count(), 1);
    ASSERT_EQ(entry->GetItems()->Count(), 1);
    const auto grid = std::dynamic_pointer_cast<TDIYVisitor_GridTableView>(browse->GetItems()->Get(0));
    const auto page = std::dynamic_pointer_cast<TDIYVisitor_PageControl>(entry->GetItems()->Get(0));
    ASSERT_TRUE(grid && page);
    EXPECT_EQ(grid->TableName(), "HR_EMP");
    EXPECT_EQ(page->TableName(), "HR_EMP");
    EXPECT_EQ(TDIYDecoratorFactory_Datamap_Catalog::Get(HRDIY::EmployeeDatamap, "Main"), "HR_EMP");
    EXPECT_EQ(TDIYDecoratorFactory_Form_Catalog::Get("HR.Branch.Browse"), nullptr);

    HRDIY::UnRegister();
    EXPECT_EQ(TDIYDecoratorFactory_Form_Catalog::Get("HR.Employee.Browse"), nullptr);
    EXPECT_EQ(TDIYDecoratorFactory_Form_Catalog::Get("HR.Employee.Entry"), nullptr);
    EXPECT_EQ(TDIYDecoratorFactory_Datamap_Catalog::Get(HRDIY::EmployeeDatamap, "Main"), QString());
    HRDIY::Register();
    EXPECT_TRUE(TDIYDecoratorFactory_Form_Catalog::Get("HR.Employee.Browse"));
    EXPECT_EQ(TDIYDecoratorFactory_Datamap_Catalog::Get(HRDIY::EmployeeDatamap, "Main"), "HR_EMP");
}

} // namespace
