// Dock sites, splitters, property bindings, widget-tree snapshots, form-set
// documents and the customisation decorators, on the offscreen platform.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include "App.ResStr.h"
#include "DIY.Decorator.Catalog.h"
#include "Dialog.Service.h"
#include "Dock.Site.h"
#include "MVP.Services.h"
#include "Offscreen.Kit.h"
#include "Property.Binder.h"
#include "Splitter.h"
#include "Widget.Snapshot.h"

// The customisation exports of this program's own catalog copy.
TESSALY_EXPORT_C void Decorate(QObject* form, const QString& formId);
TESSALY_EXPORT_C void DecorateDatamap(const QString& datamapId, QDomElement& map);

namespace {

// Each test runs with scripted dialogs in place of the real ones, so a message raised by the code
// under test ends up in FDialogs->Texts(), where the test can compare it, and nobody has to press
// a button.
class ScreensTest : public ::testing::Test {
protected:
    // Qt requires the application object before the first widget is constructed, so it is fetched
    // once ahead of the suite's tests.
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    void SetUp() override { FScope = std::make_unique<TDialogsOverride>(FDialogs); }
    void TearDown() override { FScope.reset(); }

    // GoogleTest builds a new fixture object for each test, so the recorded texts start empty. The
    // exact list comparisons on Texts() depend on that.
    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    // Declared after FDialogs and therefore destroyed before it, should TearDown not have ended
    // the override already.
    std::unique_ptr<TDialogsOverride> FScope;
};

// Makes the closing of a presenter countable. The counter belongs to the test and must outlive the
// presenter, because it is read after the presenter is gone.
class TScreensTestPresenter : public TMVPPresenter {
public:
    TScreensTestPresenter(QWidget* view, int& closed)
        : TMVPPresenter(TMVPModel::New(), TMVPView::New(view))
        , FClosed(closed)
    {
    }

protected:
    void BeforeDestruction() override { ++FClosed; }

private:
    int& FClosed;
};

// An ID that is not empty stands for one page: docking it again returns the first widget and
// disposes of the new one. Pages docked with an empty ID are not matched with each other, so two
// of them stand side by side in Pages().
TEST_F(ScreensTest, DockSiteKeepsOnePagePerIDAndAddsPagesWithout)
{
    // Declared before the site, so the tabs still exist when the site is reset at the end of the
    // test.
    QTabWidget tabs;
    auto site = TDockSitePresenter::New(&tabs);
    auto wa = site->DockForm("WA", new QLabel("wages"), "Wages");
    // A QPointer turns null when its widget is deleted, which is how the test sees that the site
    // got rid of the surplus label.
    QPointer<QWidget> again = new QLabel("wages again");
    EXPECT_EQ(site->DockForm("WA", again, "Wages"), wa); // running the command again activates the page
    EXPECT_TRUE(again.isNull());
    site->DockForm("", new QLabel("worksheet 1"), "PCB");
    site->DockForm("", new QLabel("worksheet 2"), "PCB"); // worksheets add a page each
    int closed = 0;
    auto presenter = std::make_shared<TScreensTestPresenter>(new QLabel("info"), closed);
    site->DockPresenter("Open.Payroll.Info", presenter, "Information");
    std::weak_ptr<TScreensTestPresenter> weak = presenter;
    presenter.reset(); // the site keeps it

    EXPECT_EQ(site->Pages(), QStringList({ "WA", "", "", "Open.Payroll.Info" }));
    EXPECT_EQ(site->ActivePage(), "Open.Payroll.Info");
    EXPECT_TRUE(site->Activate("WA"));
    EXPECT_EQ(tabs.currentWidget(), wa);
    EXPECT_FALSE(site->Activate("AL"));
    EXPECT_EQ(site->Find("AL"), nullptr);
    // Checked before the comparison below, since an expired pointer would lock to null and a
    // FindPresenter that found nothing would then pass as equal.
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(site->FindPresenter("Open.Payroll.Info"), weak.lock());

    EXPECT_TRUE(site->ClosePage("Open.Payroll.Info"));
    // One closed page gives exactly one BeforeDestruction call, and the expired weak pointer shows
    // that the site held the last reference.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(site->ClosePage("Open.Payroll.Info"));

    // The site's end closes the presenters it still holds.
    auto second = std::make_shared<TScreensTestPresenter>(new QLabel("bonus"), closed);
    site->DockPresenter("BO", second, "Bonus");
    second.reset();
    // With the test's own reference dropped, the site alone holds the second presenter, so ending
    // the site takes the count from 1 to 2.
    site.reset();
    EXPECT_EQ(closed, 2);
}

// A page docked or activated under an activation hold is not shown in
// passing (each shown page is laid out and polished): the tabs keep their
// order, and the last page asked for is the current one once the hold ends,
// a page activated again included; a page asked for and closed within the
// hold leaves the current page alone.
TEST_F(ScreensTest, PagesDockedUnderAHoldShowOnlyTheLastAskedFor)
{
    // Counts the times each page is shown.
    struct TShown : QObject {
        // A page that was not shown has no entry at all, so comparing the whole map also proves
        // which pages stayed hidden.
        std::map<QString, int> Count;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                ++Count[o->objectName()];
            // False lets the event go on to the page; the filter just watches.
            return false;
        }
    } shown;
    const auto page = [&shown](const char* name) {
        auto* w = new QLabel(QLatin1String(name));
        w->setObjectName(QLatin1String(name));
        // Installed before the page is docked, because docking without a hold shows it immediately
        // and that first show has to be counted.
        w->installEventFilter(&shown);
        return w;
    };
    QTabWidget tabs;
    tabs.resize(400, 300);
    // A child widget receives its Show event only when its window is visible too. With the tabs
    // left hidden, the counts would stay empty.
    tabs.show();
    const auto site = std::make_shared<TDockSitePresenter>(&tabs);
    TDockSitePresenter& dock = *site;
    site->DockForm("INFO", page("INFO"), "Information");
    {
        TDockSitePresenter::TActivationHold hold(dock);
        for (const char* id : { "WA", "AL", "OT" })
            site->DockForm(QLatin1String(id), page(id), QLatin1String(id));
        EXPECT_EQ(site->ActivePage(), "INFO");
        // Under a hold Activate still answers whether the page exists, but the switch itself
        // waits: INFO stays current until the hold's scope ends.
        EXPECT_TRUE(site->Activate("AL"));
        EXPECT_EQ(site->ActivePage(), "INFO");
    }
    EXPECT_EQ(site->Pages(), QStringList({ "INFO", "WA", "AL", "OT" }));
    EXPECT_EQ(site->ActivePage(), "AL");
    // INFO was shown when it was docked and AL when the hold ended. WA and OT have no entry,
    // although OT was docked last, because the later Activate of AL outranks it.
    EXPECT_EQ(shown.Count, (std::map<QString, int> { { "INFO", 1 }, { "AL", 1 } }));

    // Unheld, docking shows the new page at once, as before.
    site->DockForm("CO", page("CO"), "CO");
    EXPECT_EQ(site->ActivePage(), "CO");
    {
        TDockSitePresenter::TActivationHold hold(dock);
        site->DockForm("BO", page("BO"), "BO");
        // BO was the last page asked for but no longer exists when the hold ends, so there is
        // nothing to switch to and CO stays in front.
        EXPECT_TRUE(site->ClosePage("BO"));
    }
    EXPECT_EQ(site->ActivePage(), "CO");
}

// A page's build runs once, when the page first comes forward: docked
// unheld, the page a hold ends on, a tab the clerk turns to, a page asked
// for by its ID; never for a page docked behind and closed unseen.
TEST_F(ScreensTest, DockedPagesAreBuiltWhenFirstBroughtForward)
{
    std::map<QString, int> built;
    const auto page = [&built](const char* name) {
        auto* w = new QLabel(QLatin1String(name));
        // The build is attached before docking, as an unheld DockForm brings the page forward and
        // runs it at once. The lambda copies the pointer in name, which is sound because the
        // callers pass string literals.
        SetDockPageBuild(w, [&built, name] { ++built[QLatin1String(name)]; });
        return w;
    };
    QTabWidget tabs;
    tabs.resize(400, 300);
    tabs.show();
    const auto site = std::make_shared<TDockSitePresenter>(&tabs);
    site->DockForm("INFO", page("INFO"), "Information");
    EXPECT_EQ(built, (std::map<QString, int> { { "INFO", 1 } }));
    {
        TDockSitePresenter::TActivationHold hold(*site);
        for (const char* id : { "WA", "AL", "OT", "CO" })
            site->DockForm(QLatin1String(id), page(id), QLatin1String(id));
        // Asked for after CO was docked, so OT and not CO is the page the hold ends on.
        site->Activate("OT");
        EXPECT_EQ(built.size(), 1u) << "nothing is built under the hold";
    }
    EXPECT_EQ(built, (std::map<QString, int> { { "INFO", 1 }, { "OT", 1 } }));
    // The tabs stand as INFO 0, WA 1, AL 2, OT 3, CO 4: index 1 is the unbuilt WA and index 3 the
    // OT just built.
    EXPECT_TRUE(DockPageAwaitsBuild(tabs.widget(1)));
    EXPECT_FALSE(DockPageAwaitsBuild(tabs.widget(3)));

    tabs.setCurrentIndex(1); // the clerk's click on the tab
    EXPECT_EQ(built["WA"], 1);
    // Leaving WA and coming back must not run its build a second time.
    tabs.setCurrentIndex(3);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(built["WA"], 1) << "once";
    EXPECT_EQ(built["OT"], 1);
    // Find hands out a page that is ready for use, so it runs the pending build, yet it does not
    // switch to the page: WA is still the active one below.
    ASSERT_TRUE(site->Find("AL"));
    EXPECT_EQ(built["AL"], 1) << "asked for by its ID";
    EXPECT_EQ(site->ActivePage(), "WA");
    EXPECT_TRUE(site->ClosePage("CO"));
    // Uses count because operator[] would insert an entry for CO and spoil the size check that
    // follows. The four entries are INFO, OT, WA and AL.
    EXPECT_EQ(built.count("CO"), 0u) << "closed unseen";
    EXPECT_EQ(built.size(), 4u);

    {
        TDockSitePresenter::TActivationHold hold(*site);
        for (const char* id : { "DE", "TP", "UL" })
            site->DockForm(QLatin1String(id), page(id), QLatin1String(id));
        // Keeps OT in front, so DE, TP and UL are docked behind it and remain unbuilt.
        site->Activate("OT");
    }
    // OT stands directly before DE in the tab order, so closing it brings DE forward. That counts
    // as a first showing and runs DE's build.
    EXPECT_TRUE(site->ClosePage("OT"));
    EXPECT_EQ(site->ActivePage(), "DE");
    EXPECT_EQ(built["DE"], 1) << "the page that comes forward as the front one closes";
    {
        // A screen closing all its pages builds none on the way.
        TDockSitePresenter::TActivationHold hold { IDockSitePresenterPtr(site) };
        // Pages go from the front of the list while DE is current. Without the hold, closing DE
        // would bring TP forward and build it just before it is closed in turn. The ASSERT also
        // ends the loop if a close fails, as the list would then not become empty.
        while (!site->Pages().isEmpty())
            ASSERT_TRUE(site->ClosePage(site->Pages().front()));
    }
    EXPECT_EQ(built.count("TP") + built.count("UL"), 0u);
}

TEST_F(ScreensTest, SplitterKeepsTheNavigatorOnTheLeft)
{
    auto nav = new QLabel("navigator");
    auto client = new QLabel("client");
    TSplitterPresenter splitter(nav, client, nullptr, 200);
    splitter.resize(1000, 600);
    // The widths compared below mean something only after the splitter has been laid out, so it is
    // rendered first at its full size.
    TOffscreenKit::Capture(&splitter, QSize(1000, 600));
    EXPECT_EQ(splitter.Navigator(), nav);
    EXPECT_EQ(splitter.Client(), client);
    EXPECT_FALSE(splitter.isCollapsible(0));
    EXPECT_LT(nav->width(), client->width());
}

// Covers both directions of a binding: an edit reaches the model through the setter, while a
// change made directly to the model reaches the widgets when Refresh reads the getters again.
TEST_F(ScreensTest, BinderKeepsWidgetsAndModelInStep)
{
    QString name = "Ali";
    bool active = true;
    QLineEdit edit;
    QCheckBox check;
    QLabel shown;
    TPropertyBinder binder;
    // With an empty property name the binder picks the property itself, here the text of the edit
    // and below the checked state of the box. The setter refuses a value by throwing before it
    // assigns, so the model keeps its old name.
    binder.Bind(&edit, "", [&] { return QVariant(name); }, [&](const QVariant& v) {
        if (v.toString().size() > 10)
            throw EUserError("Name is too long.");
        name = v.toString();
    });
    binder.Bind(&check, "", [&] { return QVariant(active); }, [&](const QVariant& v) { active = v.toBool(); });
    // Bound without a setter, so it is for display only: the getter derives "ALI" from "Ali" and
    // nothing is written back.
    binder.Bind(&shown, "text", [&] { return QVariant(name.toUpper()); });
    EXPECT_EQ(edit.text(), "Ali");
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(shown.text(), "ALI");

    edit.setText("Siti");
    check.setChecked(false);
    EXPECT_EQ(name, "Siti");
    EXPECT_FALSE(active);

    // The text has 19 characters against the limit of 10, so the setter throws EUserError.
    edit.setText("A name far too long"); // refused: shown, and the model's value comes back
    EXPECT_EQ(name, "Siti");
    EXPECT_EQ(edit.text(), "Siti");
    EXPECT_EQ(FDialogs->Texts(), QStringList({ "Name is too long." }));

    name = "Ravi";
    // Plain variables announce no change, so the widgets keep showing the old name until this
    // call.
    binder.Refresh();
    EXPECT_EQ(edit.text(), "Ravi");
    EXPECT_EQ(shown.text(), "RAVI");
    // A wrong property name fails at the Bind call itself, not at a later refresh.
    EXPECT_THROW(binder.Bind(&edit, "noSuchProperty", [] { return QVariant(); }), EAssertionFailed);
}

// Each level is indented by two spaces, and a widget's line gives its class, its object name and
// quoted text where it has them, then its state marks. Menu entries follow under the bar with
// their ampersands kept.
TEST_F(ScreensTest, WidgetTreeAsText)
{
    QWidget window;
    window.setWindowTitle("Company A");
    window.setObjectName("MainWindow");
    auto layout = new QVBoxLayout(&window);
    auto bar = new QMenuBar(&window);
    auto file = bar->addMenu("&File");
    file->addAction("&Open");
    file->addSeparator();
    file->addAction("E&xit")->setEnabled(false);
    layout->setMenuBar(bar);
    auto save = new QPushButton("Save", &window);
    save->setObjectName("btnSave");
    save->setEnabled(false);
    layout->addWidget(save);
    // The line break has to come out escaped, or one widget would take up two lines of the text.
    auto hint = new QLabel("line one\nline two", &window);
    hint->hide();
    layout->addWidget(hint);

    // The window was not shown, yet the button is not marked [hidden] while the window and the
    // hint are. A widget is thus not marked merely because its window is invisible.
    EXPECT_EQ(WidgetTreeText(&window).toStdString(),
        "QWidget MainWindow \"Company A\" [hidden]\n"
        "  QMenuBar\n"
        "    - &File\n"
        "      - &Open\n"
        "      - ---\n"
        "      - E&xit [disabled]\n"
        "  QPushButton btnSave \"Save\" [disabled]\n"
        "  QLabel \"line one\\nline two\" [hidden]\n");
    EXPECT_EQ(WidgetTreeText(nullptr), QString());
}

TEST_F(ScreensTest, FormSetDocumentCarriesItsSelectionValuesAndPages)
{
    auto selection = std::make_shared<TInterfacedObject>();
    auto values = TCatalog_Values::New();
    values->Add("PRKey", TValueInteger::New(42)).Add("Code", TValueString::New("E001"));
    auto setup = TMVPFormSetDocument::NewSetup("Pay sheet E001", "PaySheet.Master.NotInThisBuild", selection);
    auto doc = TMVPFormSetDocument::New(setup, values);
    // The test takes ownership of the view's widget, which is why it can outlive the document that
    // is closed and reset further down.
    std::unique_ptr<QWidget> view(doc->GetView()->GetWidget());
    EXPECT_EQ(view->windowTitle(), "Pay sheet E001");
    EXPECT_EQ(doc->GetModel()->GetSelection(), selection);
    // The value was added as an integer and is read back as text.
    EXPECT_EQ(doc->Values()->AsString("PRKey"), "42");
    EXPECT_EQ(doc->Values()->AsString("Code"), "E001");
    EXPECT_EQ(doc->Values()->Get("Missing"), nullptr);
    EXPECT_EQ(doc->DockSite().Pages(), QStringList()); // no package serves the master form here
    doc->DockSite().DockForm("WA", new QLabel("wages"), "Wages");
    EXPECT_EQ(doc->DockSite().Pages(), QStringList({ "WA" }));

    // The visitors place and find a presenter's form.
    {
        QWidget parent;
        TPresenterElement element(doc);
        // Kept in a variable because the visitor carries the result; the one that sets the parent
        // is used for its effect alone and can be a temporary.
        auto getForm = std::make_shared<TVisitor_GetForm>();
        element.Accept(getForm);
        EXPECT_EQ(getForm->Form(), view.get());
        element.Accept(std::make_shared<TVisitor_SetAsChildren>(&parent));
        EXPECT_EQ(view->parentWidget(), &parent);
        // The view must leave its parent before the scope ends. The parent would otherwise delete
        // it as a child, and the unique_ptr would delete it a second time.
        view->setParent(nullptr);
    }

    // An interface held by a widget lives as long as the widget.
    std::weak_ptr<TInterfacedObject> weak = selection;
    auto holder = new QWidget;
    // The component is owned by holder as its child and keeps a reference to the selection, so no
    // pointer to it is needed here.
    new TInterfaceComponent(holder, selection);
    // The setup, the document and the local variable could each keep the selection alive. All
    // three are let go, so what remains is the widget's reference alone.
    setup.reset();
    doc->Close();
    doc.reset();
    selection.reset();
    EXPECT_FALSE(weak.expired());
    delete holder;
    EXPECT_TRUE(weak.expired());
}

// A customisation item that records the forms it visited.
class TDIYTestItem : public TInterfacedObject, public virtual IVisitor_Form {
public:
    TDIYTestItem(QString name, QStringList& log)
        : FName(std::move(name))
        , FLog(log)
    {
    }
    // Each entry joins the item and the form, as in "grid:BF_Employee", so one list shows both the
    // order of the visits and what was visited.
    void VisitForm(QWidget* form) override { FLog << FName + ":" + form->objectName(); }

private:
    QString FName;
    // Shared by the test, the provider and its items. The list must outlive them, as a decorated
    // form can keep items after the provider is unregistered.
    QStringList& FLog;
};

class TDIYTestProvider : public TDIYDecoratorItemsProvider {
public:
    TDIYTestProvider(QStringList names, QStringList& log)
        : FNames(std::move(names))
        , FLog(log)
    {
    }

protected:
    // Makes new items on each call and keeps none itself, so their lifetime depends on the list
    // they are added to. With no names it adds nothing.
    void DoAddItems(IInterfaceList& items) override
    {
        for (const auto& n : FNames)
            items.Add(std::make_shared<TDIYTestItem>(n, FLog));
    }

private:
    QStringList FNames;
    QStringList& FLog;
};

TEST_F(ScreensTest, FormDecoratorsApplyTheirItemsInOrderAndKeepThem)
{
    QStringList log;
    // IDs and providers are paired by position: Browse gets the items grid and extra, Entry a
    // provider that has none. Lists of unequal length are refused, as the next check shows.
    TDIYDecoratorFactory_Form_Catalog::Register({ "HR.Employee.Browse", "HR.Employee.Entry" },
        { std::make_shared<TDIYTestProvider>(QStringList { "grid", "extra" }, log), std::make_shared<TDIYTestProvider>(QStringList {}, log) });
    EXPECT_THROW(TDIYDecoratorFactory_Form_Catalog::Register({ "A", "B" }, { nullptr }), EAssertionFailed);

    auto form = std::make_unique<QWidget>();
    form->setObjectName("BF_Employee");
    Decorate(form.get(), "HR.Employee.Browse");
    EXPECT_EQ(log, QStringList({ "grid:BF_Employee", "extra:BF_Employee" }));
    auto list = TInterfaceListComponent::Of(form.get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items().Count(), 2);
    EXPECT_TRUE(TPackageControllerComponent::ControllerOf(form.get()));
    // A weak reference, so that watching the item does not itself keep it alive.
    std::weak_ptr<IInterface> item = list->Items().Get(0);
    TDIYDecoratorFactory_Form_Catalog::UnRegister({ "HR.Employee.Browse" });
    EXPECT_FALSE(item.expired()); // kept by the form, not only by the provider
    form.reset();
    EXPECT_TRUE(item.expired());

    // A provider without items: the form gets only the empty list, no controller.
    QWidget entry;
    Decorate(&entry, "HR.Employee.Entry");
    ASSERT_TRUE(TInterfaceListComponent::Of(&entry));
    EXPECT_EQ(TInterfaceListComponent::Of(&entry)->Items().Count(), 0);
    EXPECT_FALSE(TPackageControllerComponent::ControllerOf(&entry));

    // No provider: refused before the form is touched. Not a form: a cast error.
    QWidget other;
    // Written as try and catch because the message is compared too, which EXPECT_THROW alone does
    // not allow.
    try {
        Decorate(&other, "HR.Employee.Browse");
        FAIL() << "decorated without a provider";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_NoDIYFormDecoratorClassFound, { "HR.Employee.Browse" }));
    }
    EXPECT_FALSE(TInterfaceListComponent::Of(&other));
    QObject notAForm;
    // The Entry provider is still registered at this point, so the error comes from the object's
    // type and not from a missing provider.
    EXPECT_THROW(Decorate(&notAForm, "HR.Employee.Entry"), EIntfCastError);
    // The catalog outlives the test, so the remaining entry is taken out again.
    TDIYDecoratorFactory_Form_Catalog::UnRegister({ "HR.Employee.Entry" });
}

TEST_F(ScreensTest, DatamapDecoratorsAddTheTableOfTheMap)
{
    const QString report = "{114685A7-6CE8-4D5F-9025-D486F17D4F33}";
    // The key joins the report and the map name, so an entry applies to that one map of that one
    // report.
    TDIYDecoratorFactory_Datamap_Catalog::Register({ TDIYDecoratorFactory_Datamap_Catalog::Key(report, "Main") }, { "HR_EMP" });
    EXPECT_EQ(TDIYDecoratorFactory_Datamap_Catalog::Get(report, "Main"), "HR_EMP");

    QDomDocument doc;
    QDomElement main = doc.createElement("Map");
    main.setAttribute("Name", "Main");
    DecorateDatamap(report, main);
    // A QDomElement refers to a shared node, so both calls work on the same map, and the second
    // finds the table already there.
    DecorateDatamap(report, main); // once per table
    EXPECT_EQ(TVisitor_XMLMapType::TablesOf(main), QStringList({ "HR_EMP" }));

    QDomElement other = doc.createElement("Map");
    other.setAttribute("Name", "main"); // differs in the case of a letter
    try {
        // Map names are compared exactly: "main" does not find the entry for "Main", and the
        // refused map is left without tables.
        DecorateDatamap(report, other);
        FAIL() << "decorated a map nobody registered";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_NoDIYDatamapDecoratorClassFound, { report, "main" }));
    }
    EXPECT_TRUE(TVisitor_XMLMapType::TablesOf(other).isEmpty());
    TDIYDecoratorFactory_Datamap_Catalog::UnRegister({ TDIYDecoratorFactory_Datamap_Catalog::Key(report, "Main") });
    // An unregistered key reads as an empty string; Get does not raise.
    EXPECT_EQ(TDIYDecoratorFactory_Datamap_Catalog::Get(report, "Main"), QString());
}

} // namespace
