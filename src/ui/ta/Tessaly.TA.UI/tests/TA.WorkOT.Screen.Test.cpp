// The overtime-rule editor and the work-OT entry as a clerk uses them,
// through the program's name tables and the real bindings: the editor's
// refusals, a stamped rule reopened on its settings and an edited one as
// custom, a row's rule written with the code in one transaction (rewritten
// in place next time, a custom one never overwritten, Cancel writing
// nothing), and the OT periods a row's day type offers.

#include "TA.UI.Fixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QTest>
#include <QtWidgets/QTableView>

#include "DIY.Scripts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Script.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"
#include "Report.FormSet.Screens.h"
#include "TA.OTRule.fm.h"
#include "TA.Time.Box.h"
#include "TA.OTRule.h"
#include "TA.Session.h"
#include "TA.Setup.h"
#include "TA.WorkOT.EF.h"

namespace {

// Builds a tier rule as the program itself writes it, stamp included, so the editor takes it for a
// standard one. The start is fixed at 18:00 with ad hoc allowed; the tests below rely on those
// values and on the text holding the maximum as MaxOT1=60.
QString TierScript(int maxOT1, int maxOT2 = 0)
{
    const auto p = std::make_shared<TScriptParams_OTRule_Tier>();
    p->SetOTStart(TASession::TimeOfDay(18, 0));
    p->SetMaxOT1(maxOT1);
    p->SetMaxOT2(maxOT2);
    p->SetAllowAdHoc(true);
    p->SetOTRuleOption(or_Tier);
    return TWorkOTRule_Script::GetScript(IScriptParams_OTRule_TierPtr(p));
}

class OTRuleEditor : public TAScreens {
protected:
    // What OK says: the refusal told, or "accepted".
    static QString Confirmed(TfmOTRule& editor)
    {
        // A refusal arrives as an exception and its text becomes the answer. Confirm can also
        // return without accepting, as it does in a read-only editor, and that reads as "open".
        try {
            editor.Confirm();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return editor.result() == QDialog::Accepted ? QStringLiteral("accepted") : QStringLiteral("open");
    }
    template <class T>
    static T* W(QWidget& parent, const char* name)
    {
        auto* w = parent.findChild<T*>(QLatin1String(name));
        // The helper returns a value, so a fatal ASSERT cannot be used here: a missing widget is
        // reported by name and null is still returned to the caller.
        EXPECT_TRUE(w) << name;
        return w;
    }
};

// One refusal: the rule type to choose, the boxes to fill and the exact message expected. Checks
// names the case in test output and is also compared as text to pick the cases that save a
// picture, so rewording it there must be done in both places.
struct TOTRuleCase {
    const char* Checks;
    int Type;
    std::function<void(QWidget&)> Fill;
    const char* Expected;
};
// GoogleTest finds this overload by the argument's type and prints the case's description instead
// of its raw bytes.
void PrintTo(const TOTRuleCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class OTRuleRefusals : public OTRuleEditor, public ::testing::WithParamInterface<TOTRuleCase> {};

// These helpers find a box by its object name below the settings widget and do not test for null,
// so a name must exist for the rule type of the case. QSpinBox clamps to its range, so a value
// meant to be refused must lie inside that range to reach the check.
const auto kSpin = [](QWidget& w, const char* name, int value) { w.findChild<QSpinBox*>(QLatin1String(name))->setValue(value); };
const auto kText = [](QWidget& w, const char* name, const char* value) { w.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(value)); };
// SetValue is expected to succeed, so a code the lookup does not offer fails here and not later as
// a puzzling refusal.
const auto kCode = [](QWidget& w, const char* name, const char* code) { EXPECT_TRUE(w.findChild<TLookupEdit*>(QLatin1String(name))->SetValue(QLatin1String(code))); };

TEST_P(OTRuleRefusals, FirstRefusalIsRaisedAndTheDialogStays)
{
    const TOTRuleCase& c = GetParam();
    // A new rule: no GUID, description or script. The fifth argument makes the editor editable;
    // the last two before the broker's place are a third code text and the Min OT, here 0.
    TfmOTRule editor(nullptr, QString(), QString(), QString(), true, QString(), QString(), QString(), 0, Broker);
    // The type is chosen before the boxes are filled, because the names differ by type: clock-time
    // cases use edMaxOT and edOTStart1, tier cases edMaxOT1 and edOTStart.
    editor.SetRuleType(c.Type);
    c.Fill(*editor.Settings());
    EXPECT_EQ(Confirmed(editor), QLatin1String(c.Expected));
    // A refusal must leave the dialog unaccepted and without a script, so a caller cannot pick up
    // a half-checked rule.
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(editor.Script().isEmpty()) << "no script before the settings pass";
    if (QLatin1String(c.Checks) == QLatin1String("clock time without a maximum")) {
        editor.resize(640, 360);
        TOffscreenKit::SavePng(&editor, QStringLiteral("TA.OTRule.ClockTime.MaxOTRefused"), editor.size());
    }
    if (QLatin1String(c.Checks) == QLatin1String("tier used without a code")) {
        editor.resize(640, 360);
        TOffscreenKit::SavePng(&editor, QStringLiteral("TA.OTRule.Tier.OTCodeRefused"), editor.size());
    }
}

// The cases also pin the order of the checks. With Min OT at -1 and the maximum still 0 both are
// wrong, yet the Min OT message comes first. The other cases fill just enough to get past the
// earlier checks. Tests are named by index, 0 to 6, since the descriptions contain spaces, which
// GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(OTRule, OTRuleRefusals,
    ::testing::Values(
        TOTRuleCase { "clock time without a maximum", or_ClockTime, [](QWidget&) {}, "MaxOT cannot be less than equal 0" },
        TOTRuleCase { "min OT below zero first", or_ClockTime, [](QWidget& w) { kSpin(w, "edMinOT", -1); }, "MinOT cannot be less than 0" },
        TOTRuleCase { "a code without its start", or_ClockTime,
            [](QWidget& w) {
                // A maximum of 120 gets past the MaxOT check, so the code left without a start is
                // what is refused.
                kSpin(w, "edMaxOT", 120);
                kCode(w, "edOT1", "----");
            },
            "OTStart1 cannot be empty" },
        TOTRuleCase { "a start without its code", or_ClockTime,
            [](QWidget& w) {
                // The first code and start are complete, which lets the check go on to the second
                // pair, where 20:00 stands without a code.
                kSpin(w, "edMaxOT", 120);
                kText(w, "edOTStart1", "18:00");
                kCode(w, "edOT1", "----");
                kText(w, "edOTStart2", "20:00");
            },
            "OT2 cannot be empty" },
        TOTRuleCase { "tier used without a code", or_Tier,
            [](QWidget& w) {
                kText(w, "edOTStart", "18:00");
                kSpin(w, "edMaxOT1", 60);
            },
            "OT1 cannot be empty" },
        TOTRuleCase { "tier code without a maximum", or_Tier,
            [](QWidget& w) {
                // Only tier 3 is touched: tiers 1 and 2, with neither code nor maximum, count as
                // unused and pass, and the message names tier 3.
                kText(w, "edOTStart", "18:00");
                kCode(w, "edOT3", "----");
            },
            "MaxOT3 cannot be less than equal 0" },
        TOTRuleCase { "tier without its start", or_Tier,
            [](QWidget& w) {
                // Tier 1 is complete with 60 and a code, so the missing common start is the one
                // thing left to refuse.
                kSpin(w, "edMaxOT1", 60);
                kCode(w, "edOT1", "----");
            },
            "OTStart cannot be empty" }),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(OTRuleEditor, ANewRowOpensOnClockTimeAndFillsTheDescriptionOnOK)
{
    // With no script to read, the editor starts from the row's own code and Min OT, here "----"
    // and 15.
    TfmOTRule editor(nullptr, QString(), QString(), QString(), true, QStringLiteral("----"), QString(), QString(), 15, Broker);
    EXPECT_TRUE(editor.IsStandard());
    EXPECT_EQ(editor.RuleType(), or_ClockTime);
    EXPECT_TRUE(editor.Description().isEmpty());
    ASSERT_TRUE(editor.ClockTime());
    EXPECT_EQ(editor.ClockTime()->MinOT(), 15);
    EXPECT_EQ(editor.ClockTime()->OT(1), "----");
    // A maximum above 0 and a start for the code are the least a clock-time rule needs to pass, as
    // the refusals above show.
    editor.ClockTime()->SetMaxOT(180);
    editor.ClockTime()->SetOTStart(1, TASession::TimeOfDay(17, 30));
    // Changed from the 15 passed in, so the 30 read back after OK must come from the box and not
    // from the constructor.
    editor.ClockTime()->SetMinOT(30);
    EXPECT_EQ(Confirmed(editor), "accepted");
    EXPECT_TRUE(editor.Description().startsWith(LoadResString(rc_SystemGenerateScript) + u' ')) << editor.Description().toStdString();
    // The generated script must carry a matching stamp, or it would open as a custom rule the next
    // time.
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(editor.Script()));
    EXPECT_EQ(editor.MinOT(), 30);
    EXPECT_EQ(editor.OT1(), "----");
    EXPECT_TRUE(editor.OT2().isEmpty());
}

// A stamped tier script opens on its settings; one character changed opens
// it as the custom rule it now is.
TEST_F(OTRuleEditor, AStampedRuleOpensAsTierAndAnEditedOneAsCustom)
{
    const QString script = TierScript(60, 120);
    QString edited = script;
    // One digit is enough: the text no longer matches its stamp. The assertion after it catches a
    // replace that found nothing, which would leave two equal scripts and prove nothing.
    edited.replace(QStringLiteral("MaxOT1=60"), QStringLiteral("MaxOT1=61"));
    ASSERT_NE(edited, script);
    // Stored as somebody edited it: the custom rules offer it.
    const QString guid = TDIYScripts::Create(Broker, QStringLiteral("TA_OT_RULE"), QStringLiteral("Evening"), edited);
    // The GUID given here is that of the edited script, but the text passed is the untouched one.
    // The editor opens as standard, so it judges the text it is handed and not what is stored
    // under the GUID.
    TfmOTRule tier(nullptr, guid, QStringLiteral("Evening"), script, true, QStringLiteral("----"), QString(), QString(), 10, Broker);
    EXPECT_TRUE(tier.IsStandard());
    EXPECT_FALSE(tier.IsOrigCustomScript());
    ASSERT_EQ(tier.RuleType(), or_Tier);
    EXPECT_EQ(tier.Tier()->OTStart(), TASession::TimeOfDay(18, 0));
    EXPECT_EQ(tier.Tier()->MaxOT(1), 60);
    EXPECT_EQ(tier.Tier()->MaxOT(2), 120);
    EXPECT_TRUE(tier.Tier()->AllowAdHoc());
    EXPECT_EQ(tier.Tier()->MinOT(), 10);
    EXPECT_EQ(tier.Tier()->OT(1), "----");
    // Tier 2 has the maximum 120 but no code, while tier 3 has neither, so only the second shows
    // its reset.
    EXPECT_TRUE(tier.Tier()->ResetShown(2)) << "a maximum alone shows the reset";
    EXPECT_FALSE(tier.Tier()->ResetShown(3));
    EXPECT_EQ(tier.Description(), "Evening");
    tier.resize(640, 360);
    TOffscreenKit::SavePng(&tier, QStringLiteral("TA.OTRule.Tier"), tier.size());
    // Each overtime code offered with the rate it pays.
    auto* codes = tier.findChild<TLookupEdit*>(QStringLiteral("edOT1"));
    ASSERT_TRUE(codes);
    QStringList offered;
    // Column 0 holds the code and column 2 the rate; joined by a space they give texts such as
    // "---- 1.00 x".
    for (int r = 0; r < codes->Form()->Model()->rowCount(); ++r) {
        const auto* m = codes->Form()->Model();
        offered << m->data(m->index(r, 0), Qt::DisplayRole).toString() + u' ' + m->data(m->index(r, 2), Qt::DisplayRole).toString();
    }
    EXPECT_TRUE(offered.contains(QStringLiteral("---- 1.00 x"))) << offered.join(u'|').toStdString();
    // The dialog has to be visible before its drop-down can open. The list is a window of its own,
    // which is why the picture is taken of the view's window and not of the editor.
    tier.show();
    codes->Combo()->showPopup();
    TOffscreenKit::ProcessEvents();
    TOffscreenKit::SavePng(codes->Combo()->view()->window(), QStringLiteral("TA.OTRule.Codes"), codes->Combo()->view()->window()->size());
    codes->Combo()->hidePopup();

    // The same GUID and description with the edited text: now the failed stamp makes it custom,
    // and the GUID preselects the rule in the custom box.
    TfmOTRule custom(nullptr, guid, QStringLiteral("Evening"), edited, true, QString(), QString(), QString(), 0, Broker);
    EXPECT_TRUE(custom.IsCustom());
    EXPECT_TRUE(custom.IsOrigCustomScript());
    EXPECT_EQ(W<TLookupEdit>(custom, "edCustomRule")->Value(), guid);
    EXPECT_TRUE(W<QComboBox>(custom, "edRuleType")->isHidden());
    // The width matches the tier editor's, so only the height is compared, taken from what the
    // layout asks for once the standard settings are hidden.
    custom.resize(640, custom.sizeHint().height());
    EXPECT_LT(custom.height(), tier.height()) << "no standard rule's room kept under the one box";
    TOffscreenKit::SavePng(&custom, QStringLiteral("TA.OTRule.Custom"), custom.size());
    // Custom without a choice is refused.
    W<TLookupEdit>(custom, "edCustomRule")->SetValue(QString());
    EXPECT_EQ(Confirmed(custom), LoadResString(rc_PleaseSelectACustomRule));
    TDIYScripts::Delete(Broker, guid);
}

TEST_F(OTRuleEditor, ReadOnlyWhileTheCodeIsOnlyBrowsed)
{
    // The fifth argument is false here, which opens the editor for viewing only.
    TfmOTRule editor(nullptr, QString(), QString(), QString(), false, QString(), QString(), QString(), 0, Broker);
    EXPECT_FALSE(W<QPushButton>(editor, "btnOK")->isEnabled());
    EXPECT_FALSE(W<QRadioButton>(editor, "rbCustom")->isEnabled());
    EXPECT_FALSE(W<QSpinBox>(editor, "edMaxOT")->isEnabled());
    // These are the same empty clock-time settings that are refused for their maximum when
    // editable. Read only, Confirm neither raises that refusal nor accepts.
    EXPECT_EQ(Confirmed(editor), "open");
}

// A clock time is read in the forms a clerk types it, with or without a
// colon or a space before AM/PM; any other text is refused with the forms
// it takes.
TEST(TATimeBox, ReadsTheFormsAClerkTypesAndNamesThemWhenNot)
{
    // Each typed form stands beside the 24-hour time it must give. The last two digits are the
    // minutes, so 600PM is 6:00 in the evening and 930 is 09:30; 12:15 AM falls just after
    // midnight, at 00:15.
    const std::pair<const char*, const char*> read[] = { { "6:00 pm", "18:00" }, { "0600PM", "18:00" }, { "0600 pm", "18:00" },
        { "600PM", "18:00" }, { "9:30am", "09:30" }, { "12:15 AM", "00:15" }, { "18:00", "18:00" }, { "1800", "18:00" }, { "930", "09:30" } };
    for (const auto& [typed, time] : read) {
        const std::optional<TDateTime> t = TTATimeBox::Parse(QLatin1String(typed));
        ASSERT_TRUE(t) << typed;
        EXPECT_EQ(t->ToDateTime().time().toString(QStringLiteral("HH:mm")), QLatin1String(time)) << typed;
    }
    // Blank text is no error: it gives an empty optional, while text that cannot be read throws.
    EXPECT_FALSE(TTATimeBox::Parse(QStringLiteral("  ")));
    try {
        // Only EUserError is caught, so any other exception type fails the test.
        TTATimeBox::Parse(QStringLiteral("6 o'clock"));
        ADD_FAILURE() << "read";
    } catch (const EUserError& e) {
        EXPECT_STREQ(e.what(), "6 o'clock is not a time of day: type it as 06:00 PM, 0600PM or 18:00.");
    }
}

TEST(WorkOTPeriods, AWorkDayOffersThreePeriodsAnyOtherDayAllDay)
{
    // Puts each choice as its stored number and its text, comma separated, so one comparison
    // covers values, wording and order.
    const auto texts = [](int dayType) {
        QStringList out;
        for (const auto& c : TEF_WorkOT::OTPeriodChoices(dayType))
            out << QStringLiteral("%1 %2").arg(c.Value.AsInteger()).arg(c.Text);
        return out.join(u',');
    };
    // Day type 3 is the work day; the other values from 0 to 6 get the single period 1.
    EXPECT_EQ(texts(3), "2 Before Work,4 Break Time,3 After Work");
    for (int other : { 0, 1, 2, 4, 5, 6 })
        EXPECT_EQ(texts(other), "1 All Day") << other;
    // The position in this list is not the stored day type: index 3 is a rest day, although the
    // value 3 means a work day.
    ASSERT_EQ(TEF_WorkOT::DayTypeChoices().size(), 6u);
    EXPECT_EQ(TEF_WorkOT::DayTypeChoices()[3].Text, "Rest Day (Special Rate 1)");
}

// Opens the work-OT code "----" in the real form set, browsed and with no detail rows, and drives
// it through its commands and buttons. Each test then goes Edit, change a row, Save or Cancel, and
// looks at the database for what was written.
class WorkOTScreen : public TAScreens {
protected:
    void SetUp() override
    {
        TAScreens::SetUp();
        // Starting without rows makes the row a test adds the only one, so row 0 and the one-line
        // query results are certain to be that row.
        Seed->Db->Execute("DELETE FROM TA_OT_DTL WHERE Code = '----'");
        // The tables may already hold scripts, so the tests compare against these counts and not
        // against fixed numbers.
        Scripts = Count("SELECT COUNT(*) FROM SY_DIY");
        Filed = Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'TA_OT_RULE'");
        Set = std::make_unique<TClassicFormSet>(TSetup_TA::NewWorkOT(), Broker);
        Set->resize(TOffscreenKit::CaptureSize);
        Set->OpenBrowse();
        Set->OpenEntry(QStringLiteral("----"));
        Form = Set->EntryForm();
        // A fatal failure during SetUp keeps the test body from running, so the tests can use Form
        // and Grid without checking them.
        ASSERT_TRUE(Form);
        Grid = Form->findChild<TGridView*>(QStringLiteral("gvDetail"));
        ASSERT_TRUE(Grid);
        Set->show();
        TOffscreenKit::ProcessEvents();
    }
    void TearDown() override
    {
        // The form set is destroyed before the base fixture takes down what it was built on. Form
        // and Grid point into it and must not be used afterwards.
        Set.reset();
        TAScreens::TearDown();
    }
    // Gives back whether the command succeeded; a Save that is refused returns false and leaves
    // its message in Dialogs.
    bool Run(const char* command) { return Set->Entry().Execute(QLatin1String(command)); }
    TGridModel* Model() { return Grid->Model(); }
    void Press(const char* button)
    {
        auto* b = Form->findChild<QPushButton*>(QLatin1String(button));
        // This ASSERT leaves only Press: the calling test goes on after a missing button, with the
        // failure recorded.
        ASSERT_TRUE(b) << button;
        b->click();
    }
    void EditRule() { Press("btnOTRule"); }
    // A new row of the code: a work day's overtime after work under S08.
    void AddAfterWork()
    {
        Press("btnAdd");
        // The Add button appends, so the new row is the last one: with one row its index is 0.
        const int r = Model()->RowCount() - 1;
        // The day type goes in first, because period 3, After Work, is offered for a work day
        // only.
        ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("DayType")), TVariant(3)));
        ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("OTPeriod")), TVariant(3)));
        ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("Session")), TVariant(QStringLiteral("S08"))));
        // The rule button works on the grid's current row, so the new row is made current before
        // EditRule.
        Grid->SetCurrentRow(r);
    }
    // The editor answered as the user would: a tier rule of the maximum,
    // or the custom script of the GUID.
    void AnswerTier(int maxOT1, const QString& custom = QString(), bool* openedCustom = nullptr)
    {
        // Only registers the answer, so it must be called before EditRule opens the dialog. The
        // values are captured by copy because the handler runs after this method has returned;
        // openedCustom is a plain pointer, and its variable must still be alive then.
        Dialogs->OnDialog(QStringLiteral("fmOTRule"), [=](QDialog& d) {
            auto& editor = static_cast<TfmOTRule&>(d);
            if (openedCustom)
                *openedCustom = editor.IsOrigCustomScript();
            if (custom.isEmpty()) {
                // Needed when the row already has a custom rule: the editor then opens on the
                // custom choice, and the tier settings apply only after switching.
                editor.findChild<QRadioButton*>("rbStandard")->setChecked(true);
                editor.SetRuleType(or_Tier);
                editor.Tier()->SetOTStart(TASession::TimeOfDay(17, 0));
                editor.Tier()->SetMaxOT(1, maxOT1);
                editor.Tier()->SetOT(1, QStringLiteral("----"));
                // The 20 given here is what the saved row must show as its Min OT.
                editor.Tier()->SetMinOT(20);
            } else {
                editor.findChild<QRadioButton*>("rbCustom")->setChecked(true);
                EXPECT_TRUE(editor.findChild<TLookupEdit*>("edCustomRule")->SetValue(custom));
            }
            // OK is clicked as a user would, and the result tells whether the editor accepted, so
            // a refused rule is not reported as an accepted dialog.
            editor.findChild<QPushButton*>("btnOK")->click();
            return d.result() == QDialog::Accepted;
        });
    }
    // A row without a rule reads as "-" here, not as empty text.
    static QString RowRule() { return Rows("SELECT OTRule FROM TA_OT_DTL WHERE Code = '----'").trimmed(); }
    static QString StoredText(const QString& guid)
    {
        // Reads the script back as UTF-8 text; an unknown GUID gives an empty string.
        const IDSPtr ds = Seed->Db->Open("SELECT Data FROM SY_DIY WHERE GUID = ?", { guid });
        return ds->Eof() ? QString() : QString::fromUtf8(ds->FieldByName("Data")->AsBytes());
    }

    // Counts of all scripts and of those filed under TA_OT_RULE, taken before the test changes
    // anything.
    int Scripts = 0;
    int Filed = 0;
    std::unique_ptr<TClassicFormSet> Set;
    QWidget* Form = nullptr;
    TGridView* Grid = nullptr;
};

// A row's rule is written and filed only when the code is saved; the next
// change rewrites that script in place, its GUID kept.
TEST_F(WorkOTScreen, ARowsRuleIsWrittenWithTheCodeAndRewrittenInPlace)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    AddAfterWork();
    AnswerTier(60);
    EditRule();
    // The editor has been accepted, yet no script exists: the rule waits in the entry and goes in
    // with the row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY"), Scripts) << "held until the code is saved";
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("TA.WorkOT.Entry"));
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    const QString guid = RowRule();
    ASSERT_FALSE(guid.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY"), Scripts + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE ObjectID = 'TA_OT_RULE'"), Filed + 1);
    // Day type, period and session come from AddAfterWork; the code and the 20 come from the rule
    // editor, so its OK also fills the row's own columns.
    EXPECT_EQ(Rows("SELECT DayType, OTPeriod, Session, OT1, MinOT FROM TA_OT_DTL WHERE Code = '----'"), "3,3,S08,----,20");
    EXPECT_TRUE(StoredText(guid).contains(QStringLiteral("MaxOT1=60")));

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    // The saved row is selected again so that the rule button finds it in the new edit.
    Grid->SetCurrentRow(0);
    AnswerTier(90);
    EditRule();
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    // A new maximum of 90 under the same GUID, with the count still one above the start: the
    // script was updated, not replaced by a second one.
    EXPECT_EQ(RowRule(), guid);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY"), Scripts + 1);
    EXPECT_TRUE(StoredText(guid).contains(QStringLiteral("MaxOT1=90")));
    EXPECT_TRUE(Dialogs->Texts().isEmpty());
}

// The standard rule chosen over a custom one is a new script: the custom
// one stays as it was; Cancel writes nothing at all.
TEST_F(WorkOTScreen, ACustomRuleIsNeverOverwrittenAndCancelWritesNothing)
{
    // Text without a stamp, so the editor treats it as custom. Its line ends matter, since the
    // whole text is compared again at the end.
    const QString customText = QStringLiteral("begin\r\nend.\r\n");
    const QString custom = TDIYScripts::Create(Broker, QStringLiteral("TA_OT_RULE"), QStringLiteral("Hand written"), customText);
    // Counted again after the custom script is stored, so that later only a generated script
    // raises the number.
    Scripts = Count("SELECT COUNT(*) FROM SY_DIY");
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    AddAfterWork();
    AnswerTier(0, custom);
    EditRule();
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(RowRule(), custom);
    // A custom rule changes only the rule: the codes and Min OT stay.
    EXPECT_EQ(Rows("SELECT OT1, MinOT FROM TA_OT_DTL WHERE Code = '----'"), "-,0");

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Grid->SetCurrentRow(0);
    // Starts false and is set by the dialog handler, so the check on it also proves that the
    // editor opened.
    bool openedCustom = false;
    AnswerTier(45, QString(), &openedCustom);
    EditRule();
    EXPECT_TRUE(openedCustom);
    // A tier rule had been accepted in the editor, but the cancelled entry must keep the old GUID
    // on the row and add no script.
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(RowRule(), custom);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY"), Scripts) << "Cancel writes nothing";

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Grid->SetCurrentRow(0);
    AnswerTier(45);
    EditRule();
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    const QString generated = RowRule();
    // The replacement gets a GUID of its own. Rewriting in place, as a generated rule would be,
    // would destroy text that somebody wrote by hand and that other rows may use.
    EXPECT_NE(generated, custom);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY"), Scripts + 1);
    EXPECT_EQ(StoredText(custom), customText);
    EXPECT_TRUE(StoredText(generated).contains(QStringLiteral("MaxOT1=45")));
}

// A work day's row without its session would never apply: Save refuses
// it and says why, nothing is stored; a rest day's row needs none.
TEST_F(WorkOTScreen, AWorkDayRowWithoutASessionIsRefused)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Press("btnAdd");
    const int r = Model()->RowCount() - 1;
    // Only the day type is given; the session stays empty, which is what Save must refuse.
    ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("DayType")), TVariant(3)));
    EXPECT_FALSE(Run(TEntryFormSet::Save));
    EXPECT_EQ(Dialogs->Texts(), QStringList { QStringLiteral("A Work Day row needs the work session it is for: a work day's overtime is found by its "
                                                             "work session, so a row without one would never apply. Choose its Work Session, then "
                                                             "save again.") });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TA_OT_DTL WHERE Code = '----'"), 0);
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("TA.WorkOT.WorkDayWithoutSession"));
    // The refusal leaves the entry in edit with its row, so changing that row to day type 1 is
    // enough for the next Save to pass.
    ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("DayType")), TVariant(1)));
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    // The period was never set by the test: the 1 stored is All Day, the one choice a rest day
    // has. COALESCE turns a null session into empty text, hence the trailing comma.
    EXPECT_EQ(Rows("SELECT DayType, OTPeriod, COALESCE(Session, '') FROM TA_OT_DTL WHERE Code = '----'"), "1,1,");
}

// While the code is only browsed the rule opens read only and the row is
// left as it is.
TEST_F(WorkOTScreen, BrowsedTheRuleOnlyShows)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    AddAfterWork();
    // A successful Save ends the edit, so the rule button pressed below finds the code only
    // browsed.
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    // Starts true so that the later check fails if the dialog never opened. The handler captures
    // by reference, which holds because the dialog is answered before EditRule returns.
    bool okEnabled = true;
    Dialogs->OnDialog(QStringLiteral("fmOTRule"), [&](QDialog& d) {
        okEnabled = d.findChild<QPushButton*>("btnOK")->isEnabled();
        return false;
    });
    EditRule();
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList { "fmOTRule" });
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(RowRule(), "-");
}

} // namespace

// A work session chosen in the row's drop-down as a clerk chooses it, by
// one click on its row or by Down and Return, is the row's at once: Save
// pressed with the cell still open writes it.
TEST_F(WorkOTScreen, ASessionChosenInTheDropDownIsTheRowsAtOnce)
{
    for (const bool byKeys : { false, true }) {
        SCOPED_TRACE(byKeys ? "Down and Return" : "one click");
        // Both ways of choosing start from a code without rows; the entry is opened again so that
        // the grid drops the row saved by the pass before.
        Seed->Db->Execute("DELETE FROM TA_OT_DTL WHERE Code = '----'");
        Set->OpenEntry(QStringLiteral("----"));
        ASSERT_TRUE(Run(TEntryFormSet::Edit));
        Press("btnAdd");
        const int r = Model()->RowCount() - 1;
        ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("DayType")), TVariant(3)));
        ASSERT_TRUE(Model()->SetValue(r, Model()->ColumnOf(QStringLiteral("OTPeriod")), TVariant(3)));
        const QModelIndex cell = Model()->index(r, Model()->ColumnOf(QStringLiteral("Session")));
        Grid->Table()->setCurrentIndex(cell);
        // Opens the cell's editor, which the view then gives out as the cell's index widget once
        // events have run.
        Grid->Table()->edit(cell);
        TOffscreenKit::ProcessEvents();
        auto* edit = qobject_cast<TLookupEdit*>(Grid->Table()->indexWidget(cell));
        ASSERT_TRUE(edit);
        QComboBox* combo = edit->Combo();
        const int row = combo->findText(QStringLiteral("S08"));
        ASSERT_GE(row, 0);
        combo->showPopup();
        TOffscreenKit::ProcessEvents();
        QAbstractItemView* view = combo->view();
        if (byKeys) {
            // Stands one row above the wanted one so that Down lands on it: with S08 at row 2 it
            // starts at 1. At row 0 there is nothing above, so it starts there and Down is left
            // out.
            view->setCurrentIndex(view->model()->index(row - 1 < 0 ? 0 : row - 1, combo->modelColumn()));
            if (row > 0)
                QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            const QModelIndex item = view->model()->index(row, combo->modelColumn());
            view->setCurrentIndex(item);
            // Item views take mouse events on their viewport, and visualRect is in viewport
            // coordinates, so the click goes there.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        }
        TOffscreenKit::ProcessEvents();
        ASSERT_EQ(edit->Value(), QStringLiteral("S08"));
        // The cell editor has not been closed, yet the model already has the session. Without
        // that, the Save below would refuse the row as a work day without one.
        EXPECT_EQ(Model()->Value(r, Model()->ColumnOf(QStringLiteral("Session"))).AsString(), QStringLiteral("S08")) << "taken as chosen";
        ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
        EXPECT_EQ(Rows("SELECT DayType, OTPeriod, Session FROM TA_OT_DTL WHERE Code = '----'"), "3,3,S08");
    }
}
