// The leave commands through the package the program's command table names:
// each of the twelve opens what its menu item says as a document of the
// program's window, or says it is not in this build where the screen is
// not; the dashboard is refused to a user it is denied to; the
// recalculation with nothing queued changes nothing.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QWidget>

#include "App.Command.h"
#include "DataSnap.AccessRight.h"
#include "Element.h"
#include "Form.Host.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Menu.h"
#include "Report.FormSet.Screens.h"

namespace {

// The program's window as a command sees it: the documents it was asked to
// open or to take, kept until the test ends.
class TLeaveTestDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Opened << formId;
        return nullptr;
    }
    QWidget* AddDocument(const QString& formId, QWidget* form) override
    {
        Added << formId;
        Forms.emplace_back(form);
        return form;
    }
    QStringList Opened;
    QStringList Added;
    std::vector<std::unique_ptr<QWidget>> Forms;
};

class LeaveCommands : public LeaveScreens {
protected:
    TCommandResult Run(const char* guid, std::vector<TVariant> args = {})
    {
        TCommand_Package command(QLatin1String(guid), QStringLiteral("Tessaly.LeaveCommand.bpl"));
        TCommandCall call { NormalizedCommandGuid(QLatin1String(guid)), Documents, std::move(args) };
        return command.Execute(call);
    }
    std::shared_ptr<TLeaveTestDocuments> Documents = std::make_shared<TLeaveTestDocuments>();
};

TEST_F(LeaveCommands, EachCommandOpensItsScreenOrSaysItIsNotInThisBuild)
{
    // The setups open their browse-and-entry sets as documents.
    for (const auto& [guid, caption] : std::vector<std::pair<const char*, const char*>> { { "{0365F63E-E99A-47D8-8001-688E3982A35D}", "Leave Type" },
             { "{FA470994-70CA-4073-B040-CF5957FFF140}", "Leave Group" }, { "{7C7FE60D-2368-4D68-9C4A-3F118E7587AC}", "Public Holiday Calendar" } }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TLeaveTestDocuments>();
        const TCommandResult r = Run(guid);
        ASSERT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        ASSERT_EQ(Documents->Added, QStringList({ QLatin1String(guid) }));
        auto* set = qobject_cast<TClassicFormSet*>(Documents->Forms.front().get());
        ASSERT_TRUE(set);
        EXPECT_EQ(set->windowTitle(), QLatin1String(caption));
        EXPECT_TRUE(set->BrowseShown());
    }
    // The leave pages open as documents by their form IDs.
    for (const auto& [guid, form] : std::vector<std::pair<const char*, const char*>> { { "{E1B9579E-4D61-4C93-A1E1-8DDBA02FD225}", "Leave.Open.Form" },
             { "{05F5CF26-30B6-4262-88A8-3AE252F40287}", "Form.Leave.Entitlement.Processor" },
             { "{EA2AF052-099F-412F-A2FF-4DA1887E7A73}", "Dashboard.Leave.Form" } }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TLeaveTestDocuments>();
        const TCommandResult r = Run(guid);
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        EXPECT_EQ(Documents->Opened, QStringList({ QLatin1String(form) }));
    }
    // The reports open their report windows as documents under their
    // commands.
    for (const char* guid : { "{7953C7ED-8B27-4D71-922B-DD768A41003E}", "{B28ED939-9D18-4F4D-80FA-9F60BDCC8166}", "{CFE0B144-5AAB-42FA-BA4D-4041DF755C96}",
             "{2E179708-8D40-4C37-ADC6-66089E332731}" }) {
        SCOPED_TRACE(guid);
        Documents = std::make_shared<TLeaveTestDocuments>();
        const TCommandResult r = Run(guid);
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        EXPECT_EQ(Documents->Added, QStringList({ NormalizedCommandGuid(QLatin1String(guid)) }));
    }
    // A new application asks in its modal dialog.
    {
        const TCommandResult r = Run("{0C3487D3-3F47-4DDF-9279-94A4B52BED6E}");
        EXPECT_EQ(r.Outcome, TCommandOutcome::Done) << r.Message.toStdString();
        EXPECT_EQ(Dialogs->FormsShown(), QStringList({ "Leave.Application.New.Form" }));
    }
    EXPECT_EQ(Dialogs->FormsShown().size(), 1);
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
}

// A user denied the dashboard is told so unless someone grants it; granted,
// the dashboard opens.
TEST_F(LeaveCommands, TheDashboardIsRefusedToAUserItIsDeniedTo)
{
    const QString deny = QString::fromUtf16(ar_NotAllowedViewLeaveDashboard);
    const auto denied = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> { { deny, 1 } });
    ASSERT_TRUE(TAccessRight(denied).IsDenied(deny));
    TAppSession::SetCurrent(denied);
    TRightRequest asked;
    std::vector<bool> grants { false, true };
    Dialogs->OnForm(QString::fromLatin1(kGrantRightForm), [&](const IInterfacePtr& element) {
        class TSeen : public TInterfacedObject, public virtual IVisitor<TRightRequest> {
        public:
            explicit TSeen(TRightRequest& r) : FR(r) {}
            void Visit(TRightRequest& r) override { FR = r; }
            TRightRequest& FR;
        };
        IntfCast<IElement>(element)->Accept(std::make_shared<TSeen>(asked));
        const bool g = grants.front();
        grants.erase(grants.begin());
        return g;
    });
    ASSERT_EQ(Run("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}").Outcome, TCommandOutcome::Done);
    const QString refusal = FormatResString(rc_YouDoNotHavePermissionToViewDashboard, { LoadResString(rc_LeaveDashboard) });
    EXPECT_EQ(refusal, "You do not have permission to view Leave Dashboard.");
    EXPECT_EQ(Dialogs->Texts(), QStringList({ refusal }));
    EXPECT_TRUE(Documents->Opened.isEmpty());
    EXPECT_EQ(asked.Prompt, "Allow \"<<User>>\" to view Leave Dashboard?");
    EXPECT_EQ(asked.User, "CLERK");

    // Granted, it goes on to the dashboard.
    EXPECT_EQ(Run("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}").Outcome, TCommandOutcome::Done);
    EXPECT_EQ(Documents->Opened, QStringList({ "Dashboard.Leave.Form" }));
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(Dialogs->Texts().size(), 1);
}

// The recalculation works off the queue; with nothing queued the year's
// entitlements stay as they are.
TEST_F(LeaveCommands, TheRecalculationWithNothingQueuedChangesNothing)
{
    Seed->Db->Execute("DELETE FROM LV_ENTITLE_CALC");
    const QString before = Rows("SELECT Code, EntitleYear, LeaveType, Days, BFDays FROM LV_ENTITLE ORDER BY Code, EntitleYear, LeaveType");
    ASSERT_EQ(Run("{5A67A968-2D93-4D32-802E-2BB3385C19B3}").Outcome, TCommandOutcome::Done);
    EXPECT_EQ(Rows("SELECT Code, EntitleYear, LeaveType, Days, BFDays FROM LV_ENTITLE ORDER BY Code, EntitleYear, LeaveType"), before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_ENTITLE_CALC"), "0");
    // Queued: the employee's year is worked off.
    Seed->Db->Execute("INSERT INTO LV_ENTITLE_CALC (AutoKey, Employee, EntitleYear) VALUES (?, 'E1', 2024)", { Seed->Db->NextValue("LV_ENTITLE_CALC") });
    ASSERT_EQ(Run("{5A67A968-2D93-4D32-802E-2BB3385C19B3}").Outcome, TCommandOutcome::Done);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LV_ENTITLE_CALC"), "0");
}

} // namespace
