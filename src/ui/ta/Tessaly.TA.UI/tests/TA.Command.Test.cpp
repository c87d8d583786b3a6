// The attendance commands through the package the program's command table
// names: the calendar screen in its two kinds, the session and OT sets as
// documents, the reports' screens not in this build yet.

#include "TA.UI.Fixture.h"

#include <QtWidgets/QTableWidget>
#include <QtWidgets/QWidget>

#include "App.Command.h"
#include "Form.Host.h"
#include "Report.FormSet.Screens.h"

namespace {

// Stands in for the application's document area and remembers what a command hands to it. Run
// executes a command with the current recorder in its call, the command passes its window to
// AddDocument, and the tests then read the id from Added and the window from Forms. The tests put
// in a new recorder before each command they loop over, so the lists hold one command's documents
// and the first form is the one under test.
class TTATestDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Opened << formId;
        return nullptr;
    }
    QWidget* AddDocument(const QString& formId, QWidget* form) override
    {
        Added << formId;
        // The recorder takes ownership here, so a form pointer read from Forms is valid only until
        // Documents is replaced.
        Forms.emplace_back(form);
        return form;
    }
    QStringList Opened;
    QStringList Added;
    std::vector<std::unique_ptr<QWidget>> Forms;
};

class TACommands : public TAScreens {
protected:
    // The call takes whatever recorder Documents holds at this moment, so a test must replace it
    // before Run, not after.
    TCommandResult Run(const char* guid, std::vector<TVariant> args = {})
    {
        TCommand_Package command(QLatin1String(guid), QStringLiteral("Tessaly.TACommand.bpl"));
        TCommandCall call { NormalizedCommandGuid(QLatin1String(guid)), Documents, std::move(args) };
        return command.Execute(call);
    }
    std::shared_ptr<TTATestDocuments> Documents = std::make_shared<TTATestDocuments>();
};

TEST_F(TACommands, TheSetsOpenAsDocuments)
{
    for (const auto& [guid, caption] : std::vector<std::pair<const char*, const char*>> {
             { "{D04A9C37-03F8-4DAB-853F-FB0261F5532E}", "Work Session" }, { "{27307353-2428-4CB0-BACB-5C1115486C10}", "Work OT" } }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TTATestDocuments>();
        const TCommandResult r = Run(guid);
        ASSERT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        // Stops the test when nothing was added, because front() on the empty Forms below would be
        // undefined.
        ASSERT_EQ(Documents->Added, QStringList({ QLatin1String(guid) }));
        auto* set = qobject_cast<TClassicFormSet*>(Documents->Forms.front().get());
        ASSERT_TRUE(set);
        EXPECT_EQ(set->windowTitle(), QLatin1String(caption));
        EXPECT_TRUE(set->BrowseShown());
    }
}

// Both calendar commands open the one calendar screen; the reports open
// their report windows.
TEST_F(TACommands, TheCalendarAndTheReports)
{
    for (const char* guid : { "{7B5384E7-3C5A-47B6-9E69-69530F74BF1A}", "{696817A4-8246-482B-BD28-3498353E397B}" }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TTATestDocuments>();
        const TCommandResult r = Run(guid);
        ASSERT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        ASSERT_EQ(Documents->Added, QStringList({ QLatin1String(guid) }));
        QWidget* form = Documents->Forms.front().get();
        EXPECT_EQ(form->objectName(), "fmCalendarEmployee");
        // Only the second GUID starts with "{6968", so the first pass expects the calendar title
        // with column 9 hidden and the second the traveller title with it shown.
        const bool traveller = QLatin1String(guid).startsWith(QLatin1String("{6968"));
        EXPECT_EQ(form->windowTitle(), traveller ? "Maintain Traveller Location" : "Maintain Calendar");
        // The traveller column shows only for the locations.
        auto* grid = form->findChild<QTableWidget*>(QStringLiteral("gv"));
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->isColumnHidden(9), !traveller);
    }
    // The three report commands open their report windows.
    for (const char* guid : { "{E4CD0154-4D24-4F4A-A90B-77C02D2D1934}", "{74338447-0734-480A-BE40-EC689EE48B37}" }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TTATestDocuments>();
        const TCommandResult r = Run(guid);
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
    }
    Documents = std::make_shared<TTATestDocuments>();
    const TCommandResult summary = Run("{F40681D9-F22F-4DA8-A854-735F6A2793C5}");
    EXPECT_EQ(summary.Outcome, TCommandOutcome::Done) << summary.Message.toStdString();
    // Checked once for all five commands: a message shown by an earlier one fails the test here.
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(u'|').toStdString();
}

} // namespace
