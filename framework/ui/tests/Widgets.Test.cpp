// Command bindings, form catalogs and hosts, and the offscreen kit, on the
// offscreen platform.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.ResStr.h"
#include "Command.Presenter.h"
#include "Dialog.Service.h"
#include "Form.Catalog.h"
#include "Form.Host.h"
#include "Offscreen.Kit.h"
#include "UI.Icons.h"
#include "UI.Test.Forms.h"

namespace {

// Packages are asked for by a .bpl name, while the loaded file reports itself as
// Tessaly.Test.Forms.so, which the package test below checks.
const QString kFormsPackage = QStringLiteral("Tessaly.Test.Forms.bpl");
const QString kNoFormsPackage = QStringLiteral("tessaly.test.noforms.bpl");

// Replaces the dialogs for each test and registers the form IDs once for the suite. The
// registration says which package should serve an ID, not that the package really has the form.
class WidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        // Test.Form.NotInPackage and Test.Form.Main.Missing are listed on purpose although the
        // package does not offer them; the tests of missing forms need IDs that reach the package
        // and fail there.
        TFormFactoryCatalog::Register({ "Test.Form.Plain", "Test.Form.Failing", "Test.Form.Main", "Test.Form.NotInPackage", "Test.Form.Main.Missing" }, kFormsPackage);
    }
    void SetUp() override { FScope = std::make_unique<TDialogsOverride>(FDialogs); }
    // Ends the override after each test, so the next one installs its own recorder.
    void TearDown() override { FScope.reset(); }

    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    std::unique_ptr<TDialogsOverride> FScope;
};

// One command serves several controls: each runs it, and a change of its enabled state reaches
// them all. The button has no caption of its own and takes the command's.
TEST_F(WidgetsTest, ButtonsAndMenuItemsRunTheirCommandsAndFollowItsState)
{
    int runs = 0;
    auto cmd = std::make_shared<TMVPCommand_Proc>("Entry.Save", [&] { ++runs; }, "&Save");
    QPushButton button;
    QAction action(QStringLiteral("Keep"));
    ASSERT_TRUE(TCommandPresenter::New(cmd, &button));
    ASSERT_TRUE(TCommandPresenter::New(cmd, &action));
    EXPECT_EQ(button.text(), "&Save");

    button.click();
    action.trigger();
    EXPECT_EQ(runs, 2);

    // Set once on the command; both bindings pass the new state on to their controls.
    cmd->SetEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(action.isEnabled());
    action.trigger(); // a disabled action does not fire
    EXPECT_EQ(runs, 2);

    // Binding the same control again replaces the first binding.
    auto other = std::make_shared<TMVPCommand_Proc>("Entry.Cancel", [&] { runs += 10; });
    // A control has one binding at a time. The button was disabled through the first command, and
    // click() does nothing on a disabled button, so the rise from 2 to 12 also shows that it now
    // follows the enabled new command.
    TCommandPresenter::New(other, &button);
    button.click();
    EXPECT_EQ(runs, 12);
    // A binding is a child object of its control, so it goes with the control and can be counted
    // here.
    EXPECT_EQ(button.findChildren<TCommandPresenter*>().size(), 1);
}

TEST_F(WidgetsTest, NoControlNoBindingAndNoCycle)
{
    auto cmd = std::make_shared<TMVPCommand>("Entry.Edit");
    // A missing control is answered with null, not with an error, so a caller may pass on a
    // control that a form lacks.
    EXPECT_EQ(TCommandPresenter::New(cmd, nullptr), nullptr);
    QLabel label;
    EXPECT_EQ(TCommandPresenter::New(cmd, &label), nullptr); // not a control that fires

    QPushButton button;
    TCommandPresenter::New(cmd, &button);
    // Watches the command without keeping it, so that it expires on reset unless the binding holds
    // a reference.
    std::weak_ptr<IMVPCommand> weak = cmd;
    cmd.reset();
    EXPECT_TRUE(weak.expired()); // the binding does not own the command
    button.click(); // nothing to run, nothing raised
}

TEST_F(WidgetsTest, ACommandThatRaisesIsShownNotThrown)
{
    auto cmd = std::make_shared<TMVPCommand_Proc>("Entry.Save", [] { throw EUserError("Code is required."); });
    QPushButton button;
    TCommandPresenter::New(cmd, &button);
    // The exception has to be caught inside the binding, since Qt does not support exceptions
    // thrown through a signal's delivery. The test sees it as a dialog text instead.
    button.click();
    EXPECT_EQ(FDialogs->Texts(), QStringList({ "Code is required." }));
}

TEST_F(WidgetsTest, FormCatalogOfTheProgramItself)
{
    // The program carries its own copy of the catalog, as each package does.
    TFormClassCatalog::Register({ "Local.Form" }, { TFormClassOf<TUITestForm_Local>() });
    // An ID can be registered once; a second attempt raises even with the same class.
    EXPECT_THROW(TFormClassCatalog::Register({ "Local.Form" }, { TFormClassOf<TUITestForm_Local>() }), EDuplicateKey);
    try {
        TFormClassCatalog::Register({ "A", "B" }, { TFormClassOf<TUITestForm_Local>() });
        FAIL() << "unequal lists accepted";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().contains("Form.Catalog")) << e.Message().toStdString();
    }
    // The unequal lists are refused as a whole. "A" was not entered, although there was a class to
    // pair it with.
    EXPECT_EQ(TFormClassCatalog::Get("A"), nullptr);

    // Made without an owner, so the test has to delete the form itself.
    std::unique_ptr<QWidget> form(TFormClassCatalog::New("Local.Form", nullptr));
    ASSERT_TRUE(form);
    EXPECT_EQ(TIDComponent::IDOf(form.get()), "Local.Form");
    EXPECT_EQ(TFormClassCatalog::New("local.form", nullptr), nullptr); // exact text

    // Registering accepts a class that has no invokable constructor; the error comes when New
    // tries to create the form.
    TFormClassCatalog::Register({ "Local.NotCreatable" }, { TFormClassOf<TUITestForm_NotCreatable>() });
    EXPECT_THROW(TFormClassCatalog::New("Local.NotCreatable", nullptr), EUserError);
    // Unknown IDs in the list are passed over, so unregistering the same ID twice, as the next
    // line does, is harmless.
    TFormClassCatalog::UnRegister({ "Local.Form", "Never.Registered", "Local.NotCreatable" });
    TFormClassCatalog::UnRegister({ "Local.Form" });
    EXPECT_EQ(TFormClassCatalog::New("Local.Form", nullptr), nullptr);
}

TEST_F(WidgetsTest, FormsComeFromTheirPackageOnFirstRequest)
{
    // Compared with a snapshot and not with an empty list, as an earlier test may already have
    // loaded the package.
    const QStringList before = TPackage::LoadedPackages();
    EXPECT_EQ(TFormFactoryCatalog::New("Test.Form.Unknown", nullptr), nullptr);
    EXPECT_EQ(TPackage::LoadedPackages(), before); // nothing loaded for a name no package serves

    QWidget owner;
    QWidget* form = TFormFactoryCatalog::New("Test.Form.Plain", &owner);
    ASSERT_TRUE(form);
    EXPECT_EQ(TPackage::LoadCount(kFormsPackage), 1);
    EXPECT_EQ(form->parent(), &owner);
    // The class is checked by its meta-object name, so this test needs no declaration of a type
    // that lives in the package.
    EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), "TTestForm_Plain");
    EXPECT_EQ(TIDComponent::IDOf(form), "Test.Form.Plain");
    // The controller ties the form to the package its code comes from, and it is found through the
    // form.
    auto controller = TPackageControllerComponent::ControllerOf(form);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->PackageFileName(), "Tessaly.Test.Forms.so");

    // No owner: a form nobody owns, still carrying its ID and controller.
    std::unique_ptr<QWidget> loose(TFormFactoryCatalog::New("Test.Form.Plain", nullptr));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(TIDComponent::IDOf(loose.get()), "Test.Form.Plain");
    EXPECT_TRUE(TPackageControllerComponent::ControllerOf(loose.get()));
    // The second form came from the package already loaded, so the count is still 1.
    EXPECT_EQ(TPackage::LoadCount(kFormsPackage), 1);

    // The host names a form the package never registered: nothing.
    EXPECT_EQ(TFormFactoryCatalog::New("Test.Form.NotInPackage", &owner), nullptr);
    // An error of the form's constructor reaches the caller; nothing is left behind.
    const int children = owner.children().size();
    // The constructor throws after the owner was handed over. An unchanged number of children
    // shows that no half-built form is left in the owner.
    EXPECT_THROW(TFormFactoryCatalog::New("Test.Form.Failing", &owner), EUserError);
    EXPECT_EQ(owner.children().size(), children);
}

TEST_F(WidgetsTest, FormListsAppendToTheGivenList)
{
    TFormFactoryCatalog::New("Test.Form.Plain", nullptr); // loads the package (and leaks nothing: deleted below)
    // The form has no parent and is therefore a top-level widget, which this call deletes. It
    // deletes every other top-level widget as well, so none that has another owner may be alive
    // here.
    qDeleteAll(QApplication::topLevelWidgets());
    TPackage package(kFormsPackage);
    auto fn = package.Export<TGetFormListExport>("GetFormList");
    ASSERT_TRUE(fn);
    QStringList list { "kept" };
    fn(list);
    // One entry that was there before plus the package's three forms. Asserted, because the lines
    // below index into the list.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], "kept");
    QStringList ids = list.mid(1);
    // Sorted before comparing, so the test does not depend on the order in which the package lists
    // its forms.
    ids.sort();
    EXPECT_EQ(ids, QStringList({ "Test.Form.Failing", "Test.Form.Main", "Test.Form.Plain" }));
    EXPECT_EQ(TFormFactoryCatalog::FormList(kNoFormsPackage), QStringList());
}

TEST_F(WidgetsTest, OneMainForm)
{
    // A main form left behind by another test would make the checks below fail for the wrong
    // reason, so the test stops here in that case.
    ASSERT_EQ(TApplicationForms::MainForm(), nullptr);
    try {
        TFormFactoryCatalog::NewMainForm("Test.Form.Main.Missing");
        FAIL() << "no error for a missing main form";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_FormDoesNotExist, { "Test.Form.Main.Missing" }));
    }
    std::unique_ptr<QWidget> main(TFormFactoryCatalog::NewMainForm("Test.Form.Main"));
    ASSERT_TRUE(main);
    EXPECT_EQ(TApplicationForms::MainForm(), main.get());
    EXPECT_TRUE(TPackageControllerComponent::ControllerOf(main.get()));
    EXPECT_EQ(TIDComponent::IDOf(main.get()), QString()); // no ID on this path
    // A second main form fails before the ID is looked at.
    try {
        // The missing ID is used on purpose. If the ID were looked up first, EUserError would come
        // as it did above; EAssertionFailed proves that the check for an existing main form runs
        // earlier.
        TFormFactoryCatalog::NewMainForm("Test.Form.Main.Missing");
        FAIL() << "a second main form";
    } catch (const EAssertionFailed& e) {
        EXPECT_TRUE(e.Message().contains(LoadResString(rc_MainFormAlreadyExists))) << e.Message().toStdString();
    }
    // Destroying the form clears the application's record of it, so no pointer to a dead form
    // remains.
    main.reset();
    EXPECT_EQ(TApplicationForms::MainForm(), nullptr);
}

// The host shows one form in its client area: the same ID keeps the form, another ID replaces and
// deletes it, and an ID that cannot be opened leaves it standing and tells the user.
TEST_F(WidgetsTest, FormHostShowsOneFormAndTellsWhatIsMissing)
{
    QWidget client;
    auto host = new TFormHost(&client);
    QWidget* first = host->Open("Test.Form.Plain");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), &client);
    EXPECT_EQ(host->Open("Test.Form.Plain"), first); // the one shown is kept
    // Needed because first itself would dangle after the replacement and could not be tested.
    QPointer<QWidget> firstGuard = first;

    auto made = new QLabel(QStringLiteral("made elsewhere"));
    host->Show("Other", made);
    // No event loop runs between Show and this check, so the old form is deleted at once and not
    // by a deferred delete.
    EXPECT_TRUE(firstGuard.isNull()); // replaced forms go
    EXPECT_EQ(host->CurrentID(), "Other");

    EXPECT_EQ(host->Open("Payroll.Wages.Browse"), nullptr);
    EXPECT_EQ(host->Current(), made); // what was shown stays
    EXPECT_EQ(FDialogs->Texts(), QStringList({ "Payroll.Wages.Browse is not in this build." }));
}

TEST_F(WidgetsTest, MDIHostKeepsOneDocumentPerID)
{
    QMdiArea area;
    auto host = new TMDIDocumentHost(&area);
    QWidget* a = host->Open("Test.Form.Plain");
    ASSERT_TRUE(a);
    host->Add("Made.Elsewhere", new QLabel(QStringLiteral("x")));
    // Opening an ID that is already there brings its window to the front. The label was added
    // later, yet a's window is the active one below, and the count stays at 2.
    EXPECT_EQ(host->Open("Test.Form.Plain"), a);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(host->Documents(), QStringList({ "Test.Form.Plain", "Made.Elsewhere" }));
    EXPECT_EQ(area.activeSubWindow()->widget(), a);

    EXPECT_EQ(host->Open("HR.Employee.Browse"), nullptr);
    EXPECT_EQ(FDialogs->Texts(), QStringList({ "HR.Employee.Browse is not in this build." }));
    // True the first time, false once the document is gone.
    EXPECT_TRUE(host->Close("Test.Form.Plain"));
    EXPECT_FALSE(host->Close("Test.Form.Plain"));
    EXPECT_EQ(host->Documents(), QStringList({ "Made.Elsewhere" }));
}

// The program's documents closed by a test of their IDs: the host's, and a
// window Show made of its own where no host stands.
TEST_F(WidgetsTest, DocumentsAreClosedByTheirIDs)
{
    QMdiArea area;
    TMDIDocumentHost host(&area);
    // Two of the IDs each miss one half of the test below: "Payroll.Document.17" ends in "17" and
    // not in ".7", and "Payroll.Opening.7" has another prefix.
    for (const char* id : { "Payroll.Document.7", "Payroll.Document.17", "Payroll.Opening.7" })
        host.Add(QLatin1String(id), new QLabel(QLatin1String(id)));
    TAppDocuments::SetCurrent(std::make_shared<TAppDocuments_MDI>(host));
    TAppDocuments::Close([](const QString& id) { return id.endsWith(QLatin1String(".7")) && id.startsWith(QLatin1String("Payroll.Document.")); });
    EXPECT_EQ(host.Documents(), QStringList({ "Payroll.Document.17", "Payroll.Opening.7" }));
    // Takes the host's adapter out again before the host on the stack is destroyed, and sets up
    // the second half, where Show has no host and makes a window of its own.
    TAppDocuments::SetCurrent(nullptr);

    const QPointer<QWidget> alone = TAppDocuments::Show(QStringLiteral("Payroll.Document.7"), new QLabel(QStringLiteral("alone")));
    ASSERT_TRUE(alone);
    TAppDocuments::Close([](const QString& id) { return id == u"Payroll.Document.7"; });
    // A widget given to deleteLater goes when its deferred delete event is delivered, and no event
    // loop runs here. The call delivers these events by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alone.isNull());
}

// A small dialog with a long title is shown wide enough for the title on
// the window's bar, the program's name beside it; a wide one keeps its size.
TEST_F(WidgetsTest, ADialogIsShownAsWideAsItsTitle)
{
    // The display name belongs to the whole application, so it is saved here and put back at the
    // end for the tests that follow.
    const QString name = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaly"));
    // With 0 the title decides the width; with 1200 the dialog's own minimum is the larger value
    // and has to be kept.
    for (const int least : { 0, 1200 }) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Administrator's Password"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Password:"), &dialog));
        dialog.setMinimumWidth(least);
        // Fires once the dialog's own event loop is running and rejects it. Without the timer
        // ShowDialog would wait for a user, and the rejection is why it returns false.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        // Calls the real dialog service directly, past the scripted one the fixture has installed,
        // because the real one sets the width.
        EXPECT_FALSE(TWidgetDialogs().ShowDialog(dialog));
        // The title is measured in bold, which gives the wider text to make room for, and the
        // check asks for 100 pixels beyond it.
        QFont bold = dialog.font();
        bold.setBold(true);
        EXPECT_GE(dialog.minimumWidth(), QFontMetrics(bold).horizontalAdvance(QStringLiteral("Administrator's Password \u2014 Tessaly")) + 100) << least;
        EXPECT_EQ(dialog.minimumWidth(), std::max(least, TWidgetDialogs::TitleWidth(dialog))) << least;
    }
    QApplication::setApplicationDisplayName(name);
}

TEST_F(WidgetsTest, BlankCheck)
{
    QImage uniform(40, 30, QImage::Format_RGB32);
    uniform.fill(Qt::white);
    QImage marked = uniform.copy();
    // Marks just the last pixel, bottom right at (39, 29) of a 40 by 30 image, so a check that
    // samples or stops a row early would wrongly call it blank.
    marked.setPixel(39, 29, qRgb(0, 0, 0));
    // An image without any pixels counts as blank too.
    const std::pair<QImage, bool> cases[] = { { QImage(), true }, { uniform, true }, { marked, false } };
    for (const auto& [image, blank] : cases)
        EXPECT_EQ(TOffscreenKit::IsBlank(image), blank);
}

TEST_F(WidgetsTest, CapturesAreWrittenAtTheFixedSizeUnlessBlank)
{
    // The process ID in the name keeps test programs that run at the same time out of each other's
    // directories.
    const QString dir = QDir::temp().filePath("tessaly-ui-shots-" + QString::number(QCoreApplication::applicationPid()));
    qputenv("TESSALY_SCREENSHOT_DIR", dir.toLocal8Bit());
    QWidget window;
    auto layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Payroll"), &window));
    const QString path = TOffscreenKit::SavePng(&window, "kit-window");
    QImage written(path);
    ASSERT_FALSE(written.isNull());
    // The picture has the kit's fixed size, whatever the size of the window.
    EXPECT_EQ(written.size(), TOffscreenKit::CaptureSize);
    EXPECT_FALSE(TOffscreenKit::IsBlank(written));

    QWidget empty;
    // A window without content renders in one colour and counts as blank: the save raises, and no
    // file is left under that name.
    EXPECT_THROW(TOffscreenKit::SavePng(&empty, "kit-empty"), EUserError);
    EXPECT_FALSE(QFile::exists(dir + "/kit-empty.png"));
    // The environment is shared by the whole process, so the variable goes before the directory it
    // names is removed.
    qunsetenv("TESSALY_SCREENSHOT_DIR");
    QDir(dir).removeRecursively();
}

} // namespace

// The meta-object code of the test forms, compiled with this source.
#include "moc_UI.Test.Forms.cpp"

// The icons of the images screens name come from the system's icon theme
// by their meaning, whatever the case or size in the name; the theme has one
// for every name of the table. A name the table lacks, like a system
// without the theme, gets the caption's badge, never nothing.
TEST_F(WidgetsTest, IconsComeFromTheThemeByMeaning)
{
    // The trailing size is not part of the lookup: "File.Print.16" finds an entry just as
    // "File.Print" does below.
    EXPECT_EQ(TUIIcons::ThemeNames(QStringLiteral("File.Print.16")), QStringList { "document-print" });
    EXPECT_EQ(TUIIcons::ThemeNames(QStringLiteral("homescreen.pcb")), TUIIcons::ThemeNames(QStringLiteral("HOMESCREEN.PCB")));
    EXPECT_TRUE(TUIIcons::ThemeNames(QStringLiteral("No.Such.Image")).isEmpty());
    // Asserted because the checks below can say nothing useful without the theme.
    ASSERT_TRUE(TUIIcons::UseTheme()) << "the icon theme scripts/deps.sh installs is missing";
    // Goes through the whole table, so a newly added name with no icon in the theme fails here and
    // is reported along with the theme names tried.
    for (const QString& name : TUIIcons::Names())
        EXPECT_FALSE(TUIIcons::ThemeIcon(name).isNull()) << name.toStdString() << ": the theme has none of " << TUIIcons::ThemeNames(name).join(", ").toStdString();
    const QImage printIcon = TUIIcons::ThemeIcon(QStringLiteral("File.Print")).pixmap(48, 48).toImage();
    // An icon can be present and still draw nothing, so the picture itself is checked as well.
    EXPECT_FALSE(TOffscreenKit::IsBlank(printIcon));

    // ThemeIcon reports an unknown name with a null icon, while Icon falls back to a badge made
    // from the caption, so callers of Icon get something visible.
    EXPECT_TRUE(TUIIcons::ThemeIcon(QStringLiteral("No.Such.Image")).isNull());
    const QIcon badge = TUIIcons::Icon(QStringLiteral("No.Such.Image"), QStringLiteral("Payroll Summary"));
    ASSERT_FALSE(badge.isNull());
    EXPECT_FALSE(TOffscreenKit::IsBlank(badge.pixmap(48, 48).toImage()));
}
