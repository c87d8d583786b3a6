// The three script settings dialogs over a company's scripts: what a script
// opens as (its settings while its stamp is intact, else the custom option
// with it chosen), what OK hands back or refuses, and the dialogs with
// modification off.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.CalcBF.h"
#include "Leave.Script.EntitlePolicy.h"
#include "Leave.Script.Editors.h"
#include "Leave.Script.h"
#include "Lookup.Edit.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.PayRun.h"

namespace {

// Makes scripts out of chosen settings, opens the three script dialogs on them, works their
// widgets by object name and checks what comes back. AmountScript, BFScript and PolicyScript turn
// settings into a generated script. A test passes that text, or a changed copy, to a dialog's
// constructor and presses OK through Ok. The resulting Script() is read back with SettingsOf, so
// each round trip runs from settings to text to widgets to text to settings. A script that must be
// found in a dialog's custom lookup is first stored in the company through Seed.
class LeaveScriptEditors : public LeaveScreens {
protected:
    template <class W>
    static W* Child(QWidget& dialog, const char* name)
    {
        // Both the object name and the widget type must match, so a widget renamed or changed to
        // another class comes back as null.
        W* w = dialog.findChild<W*>(QLatin1String(name));
        // An ASSERT cannot be used in a function that returns a value, so a miss is recorded with
        // the name and null is still returned. The tests use the pointer at once.
        EXPECT_TRUE(w) << name;
        return w;
    }
    // What OK does, the refusal's text or "(accepted)".
    static QString Ok(TfmLeaveScriptEditor& dialog)
    {
        // Confirm refuses by throwing, and the message becomes the return value, so a test can
        // compare refusal and acceptance in the same way. An exception of another type goes on to
        // the test runner.
        try {
            dialog.Confirm();
        } catch (const Exception& e) {
            return e.Message();
        }
        return dialog.result() == QDialog::Accepted ? QStringLiteral("(accepted)") : QStringLiteral("(still open)");
    }
    static QString AmountScript(bool wages, bool allowance, int option, int days)
    {
        const auto p = std::make_shared<TScriptParams_CalcAmount>();
        p->SetDefaultWages(wages);
        p->SetDefaultAllowance(allowance);
        // The option number matches the last digit of the radio buttons edDays0 to edDays2. Only
        // option 2 uses the custom days.
        p->SetWorkingDaysOption(uint8_t(option));
        p->SetCustomWorkingDays(days);
        return TLeaveCalcAmountScript::GetScript(p);
    }
    static QString BFScript(bool max, const char* days)
    {
        const auto p = std::make_shared<TScriptParams_CalcBF>();
        p->SetCFLeaveBalanceMax(max);
        // The days are parsed from text, so 7.5 reaches the settings as an exact decimal.
        p->SetCustomDays(TBcd::Parse(QString::fromLatin1(days)));
        return TLeaveCalcBFScript::GetScript(p);
    }
    static QString PolicyScript(const std::vector<TEntitlePolicy>& bands)
    {
        const auto p = std::make_shared<TScriptParams_EntitlePolicy>();
        // The bands go in as given, with no sorting, and the tests read them back by index in the
        // same order.
        for (const auto& b : bands)
            p->Add(b);
        return TLeaveEntitlePolicyScript::GetScript(p);
    }
    // A stamped script whose text was changed after it was made.
    static QString Edited(const QString& script) { return QString(script).replace(QStringLiteral("begin"), QStringLiteral("begin\n  // by hand"), Qt::CaseInsensitive); }
    static TBcd B(const char* text) { return TBcd::Parse(QString::fromLatin1(text)); }
};

// A new line opens each dialog on the standard option with blank settings.
TEST_F(LeaveScriptEditors, ANewLineOpensOnBlankSettings)
{
    // The arguments are the parent, the script's GUID, its description, its text and whether
    // modification is on, with the broker last. Three empty strings stand for a line that has no
    // script yet.
    TfmLeaveCalcAmount amount(nullptr, QString(), QString(), QString(), true, Broker);
    EXPECT_TRUE(amount.IsStandard());
    EXPECT_FALSE(Child<QCheckBox>(amount, "edDefaultWages")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(amount, "edDefaultAllowance")->isChecked());
    for (const char* b : { "edDays0", "edDays1", "edDays2" })
        EXPECT_FALSE(Child<QRadioButton>(amount, b)->isChecked()) << b;
    // The box already shows 26 while it is disabled; it becomes enabled only with edDays2.
    EXPECT_EQ(Child<QSpinBox>(amount, "edCustomDays")->value(), 26);
    EXPECT_FALSE(Child<QSpinBox>(amount, "edCustomDays")->isEnabled());
    // A refusal leaves the dialog usable, so the same instance is filled in further and tried
    // again below.
    EXPECT_EQ(Ok(amount), LoadResString(rc_PleaseConfigureStandardCalculation));
    Child<QCheckBox>(amount, "edDefaultWages")->setChecked(true);
    EXPECT_EQ(Ok(amount), LoadResString(rc_PleaseConfigureStandardCalculation)); // no divisor yet
    TOffscreenKit::SavePng(&amount, QStringLiteral("Leave.Script.Amount.Settings"), QSize(520, 360));

    TfmLeaveCalcBF bf(nullptr, QString(), QString(), QString(), true, QStringLiteral("0.00"), Broker);
    EXPECT_FALSE(Child<QCheckBox>(bf, "edCFLeaveBalanceMax")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(bf, "edCustomDays")->text(), "5");
    EXPECT_FALSE(Child<QLineEdit>(bf, "edCustomDays")->isEnabled());
    Child<QCheckBox>(bf, "edCFLeaveBalanceMax")->setChecked(true);
    EXPECT_TRUE(Child<QLineEdit>(bf, "edCustomDays")->isEnabled());
    TOffscreenKit::SavePng(&bf, QStringLiteral("Leave.Script.BF.Settings"), QSize(560, 260));

    // A policy without bands is a policy all the same: 0 days always.
    TfmLeaveEntitlePolicy policy(nullptr, QString(), QString(), QString(), true, QStringLiteral("0.0"), Broker);
    EXPECT_EQ(Child<TGridView>(policy, "gv")->Model()->RowCount(), 0);
    EXPECT_EQ(Ok(policy), "(accepted)");
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(policy.Script()));
    // An empty policy still has to carry a settings block that reads back as zero bands; without
    // one the script would open as custom next time.
    EXPECT_EQ(TScriptParams_EntitlePolicy(TfmLeaveScriptEditor::SettingsOf(policy.Script())).GetCount(), 0);
    EXPECT_TRUE(policy.Description().startsWith(LoadResString(rc_SystemGenerateScript) + QLatin1Char(' ')));
    // With no description given, OK makes one: the system text, a space and at least six more
    // characters, since the size must exceed the text's own by more than 6.
    EXPECT_GT(policy.Description().size(), LoadResString(rc_SystemGenerateScript).size() + 6);
}

// A stamped script opens on its settings and its description; what OK makes
// reads back the settings shown, the custom days only for "Custom Days",
// the carried days only under the cap.
TEST_F(LeaveScriptEditors, AStampedScriptOpensOnItsSettings)
{
    const QString guid = Seed->Script("Amount 20", AmountScript(true, true, 2, 20), "LV_CALC_AMOUNT");
    TfmLeaveCalcAmount amount(nullptr, guid, "Amount 20", AmountScript(true, true, 2, 20), true, Broker);
    EXPECT_TRUE(amount.IsStandard());
    EXPECT_FALSE(amount.IsOrigCustomScript());
    EXPECT_TRUE(Child<QCheckBox>(amount, "edDefaultWages")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(amount, "edDefaultAllowance")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(amount, "edDays2")->isChecked());
    EXPECT_EQ(Child<QSpinBox>(amount, "edCustomDays")->value(), 20);
    EXPECT_TRUE(Child<QSpinBox>(amount, "edCustomDays")->isEnabled());
    EXPECT_EQ(amount.Description(), "Amount 20");
    // The dialog opened on option 2 with 20 days. Moving to option 1 and then 0 disables the box,
    // and the 20 must not leak into the script: the custom days read back as 0.
    for (const int option : { 1, 0 }) {
        Child<QRadioButton>(amount, option == 1 ? "edDays1" : "edDays0")->setChecked(true);
        EXPECT_FALSE(Child<QSpinBox>(amount, "edCustomDays")->isEnabled());
        ASSERT_EQ(Ok(amount), "(accepted)");
        const TScriptParams_CalcAmount back(TfmLeaveScriptEditor::SettingsOf(amount.Script()));
        EXPECT_EQ(back.GetWorkingDaysOption(), option);
        EXPECT_EQ(back.GetCustomWorkingDays(), 0);
        EXPECT_FALSE(back.GetWages());
        EXPECT_EQ(amount.ScriptGUID(), guid);
        EXPECT_EQ(amount.Description(), "Amount 20");
    }

    // This GUID is not stored in the company. A script that opens on its settings needs no row in
    // the custom lookup.
    TfmLeaveCalcBF bf(nullptr, QStringLiteral("{BF}"), "Cap", BFScript(true, "7.5"), true, QStringLiteral("0.00"), Broker);
    EXPECT_TRUE(Child<QCheckBox>(bf, "edCFLeaveBalanceMax")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(bf, "edCustomDays")->text(), "7.5");
    // Unticking the cap drops the 7.5 from the result, and the days read back as 0.
    Child<QCheckBox>(bf, "edCFLeaveBalanceMax")->setChecked(false);
    ASSERT_EQ(Ok(bf), "(accepted)");
    const TScriptParams_CalcBF bfBack(TfmLeaveScriptEditor::SettingsOf(bf.Script()));
    EXPECT_FALSE(bfBack.GetCFLeaveBalanceMax());
    EXPECT_EQ(bfBack.GetCustomDays().ToString(true), "0");

    TfmLeaveEntitlePolicy policy(nullptr, QStringLiteral("{P}"), "Bands",
        PolicyScript({ { 0, 2, B("8") }, { 3, 5, B("12") }, { 6, 99, B("16.5") } }), true, QStringLiteral("0.0"), Broker);
    auto* grid = Child<TGridView>(policy, "gv");
    ASSERT_EQ(grid->Model()->RowCount(), 3);
    EXPECT_EQ(grid->Model()->Value(2, QStringLiteral("Days")).AsBcd().ToString(true), "16.5");
    TOffscreenKit::SavePng(&policy, QStringLiteral("Leave.Script.Policy.Settings"), QSize(560, 460));
    // Row 1 is the band 3 to 5. Deleting it and adding a blank one leaves 0 to 2, 6 to 99 and 0 to
    // 0, in that order: a new band goes to the end, and OK takes the bands as they stand, without
    // sorting them or closing the gap.
    grid->SelectRows({ 1 });
    policy.DeleteSelectedBands();
    policy.AddBand();
    ASSERT_EQ(Ok(policy), "(accepted)");
    const TScriptParams_EntitlePolicy bands(TfmLeaveScriptEditor::SettingsOf(policy.Script()));
    ASSERT_EQ(bands.GetCount(), 3);
    EXPECT_EQ(bands.GetItems(0).ToText(), TEntitlePolicy(0, 2, B("8")).ToText());
    EXPECT_EQ(bands.GetItems(1).ToText(), TEntitlePolicy(6, 99, B("16.5")).ToText());
    EXPECT_EQ(bands.GetItems(2).ToText(), TEntitlePolicy(0, 0, B("0")).ToText());
}

// A generated script edited by hand, or a stamped one without its settings
// block, opens as custom with itself chosen; OK hands back the script chosen
// and leaves the text alone; the standard option then makes a script while
// telling the caller the line held a custom one.
TEST_F(LeaveScriptEditors, AnEditedScriptOpensAsCustom)
{
    const QString edited = Edited(AmountScript(true, false, 1, 0));
    // The rest of the test depends on the edit having broken the stamp, so it stops here if the
    // stamp still matches.
    ASSERT_FALSE(TScriptMD5Checker::IsMatch(edited));
    const QString mine = Seed->Script("Mine", edited, "LV_CALC_AMOUNT");
    const QString other = Seed->Script("Other", QStringLiteral("begin\n  Result := 0;\nend."), "LV_CALC_AMOUNT");
    TfmLeaveCalcAmount amount(nullptr, mine, "Mine", edited, true, Broker);
    EXPECT_TRUE(amount.IsCustom());
    EXPECT_TRUE(amount.IsOrigCustomScript());
    auto* box = Child<TLookupEdit>(amount, "edScript");
    EXPECT_EQ(box->Value(), mine);
    TOffscreenKit::SavePng(&amount, QStringLiteral("Leave.Script.Amount.Custom"), QSize(520, 360));
    // The lookup accepts the other script because it was stored above.
    ASSERT_TRUE(box->SetValue(other));
    ASSERT_EQ(Ok(amount), "(accepted)");
    EXPECT_EQ(amount.ScriptGUID(), other);
    // After OK on the custom option the choice is in ScriptGUID. Script() still holds the text the
    // dialog was opened with, not that of the script chosen.
    EXPECT_EQ(amount.Script(), edited);

    TfmLeaveCalcAmount again(nullptr, mine, "Mine", edited, true, Broker);
    // The standard option starts unconfigured here, so both a wage tick and a divisor are needed
    // before OK accepts.
    Child<QRadioButton>(again, "rbStandard")->setChecked(true);
    Child<QCheckBox>(again, "edDefaultWages")->setChecked(true);
    Child<QRadioButton>(again, "edDays1")->setChecked(true);
    ASSERT_EQ(Ok(again), "(accepted)");
    EXPECT_TRUE(again.IsStandard());
    // This tells how the line was opened, not what is chosen now, so it stays true after the
    // switch to standard.
    EXPECT_TRUE(again.IsOrigCustomScript());
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(again.Script()));

    // Stamped, but no settings block: custom too.
    QString bare = BFScript(false, "0");
    // Keeps what follows the first "*)", the end of the settings comment. The search must succeed:
    // a miss gives -1, and -1 + 2 would cut just one character and leave the block in place.
    bare = bare.mid(bare.indexOf(QStringLiteral("*)")) + 2);
    const QString bareGuid = Seed->Script("Carry all, no settings", bare, "LV_CALC_BF");
    TfmLeaveCalcBF bf(nullptr, bareGuid, "x", bare, true, QStringLiteral("0.00"), Broker);
    EXPECT_TRUE(bf.IsCustom());
    // The description passed was "x", not the stored name, so the script is found by its GUID.
    EXPECT_EQ(Child<TLookupEdit>(bf, "edScript")->Value(), bareGuid);
    EXPECT_TRUE(bf.IsOrigCustomScript());
    TOffscreenKit::SavePng(&bf, QStringLiteral("Leave.Script.BF.Custom"), QSize(560, 260));

    const QString handPolicy = Edited(PolicyScript({ { 0, 99, B("14") } }));
    const QString policyGuid = Seed->Script("Fourteen days, by hand", handPolicy, "LV_ENTITLE_POLICY");
    TfmLeaveEntitlePolicy policy(nullptr, policyGuid, "y", handPolicy, true, QString(), Broker);
    EXPECT_TRUE(policy.IsCustom());
    EXPECT_EQ(Child<TLookupEdit>(policy, "edScript")->Value(), policyGuid);
    TOffscreenKit::SavePng(&policy, QStringLiteral("Leave.Script.Policy.Custom"), QSize(560, 460));
}

// The custom option needs a script chosen.
TEST_F(LeaveScriptEditors, TheCustomOptionNeedsAScript)
{
    TfmLeaveCalcBF bf(nullptr, QString(), QString(), QString(), true, QString(), Broker);
    Child<QRadioButton>(bf, "rbCustom")->setChecked(true);
    EXPECT_EQ(Ok(bf), LoadResString(rc_PleaseSelectACustomCalculation));
    // Rejected is also the result of a dialog that was never finished, so this shows that OK did
    // not accept.
    EXPECT_EQ(bf.result(), QDialog::Rejected);
    EXPECT_TRUE(bf.ScriptGUID().isEmpty());
}

// With modification off every dialog only shows: OK does nothing.
TEST_F(LeaveScriptEditors, WithModificationOffTheDialogsOnlyShow)
{
    // Option 2 would enable the custom days box if modification were on, so finding it disabled
    // below is due to the switch alone. The ticked cap in the next script does the same for its
    // days box.
    const QString script = AmountScript(true, false, 2, 22);
    TfmLeaveCalcAmount amount(nullptr, QStringLiteral("{A}"), "a", script, false, Broker);
    TfmLeaveCalcBF bf(nullptr, QStringLiteral("{B}"), "b", BFScript(true, "3"), false, QString(), Broker);
    TfmLeaveEntitlePolicy policy(nullptr, QStringLiteral("{C}"), "c", PolicyScript({ { 0, 1, B("1") } }), false, QString(), Broker);
    // The list type is spelled out because the three pointers have different types and a plain
    // braced list could not be deduced.
    for (TfmLeaveScriptEditor* d : std::initializer_list<TfmLeaveScriptEditor*> { &amount, &bf, &policy }) {
        SCOPED_TRACE(d->objectName().toStdString());
        EXPECT_FALSE(Child<QPushButton>(*d, "btnOK")->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(*d, "rbCustom")->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(*d, "edDescription")->isEnabled());
        // Ok calls Confirm directly, past the disabled button, so Confirm itself must do nothing
        // when modification is off.
        EXPECT_EQ(Ok(*d), "(still open)");
    }
    EXPECT_FALSE(Child<QSpinBox>(amount, "edCustomDays")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(bf, "edCustomDays")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(policy, "btnAdd")->isEnabled());
    // A row is selected first, so that the delete button cannot be disabled merely for want of a
    // selection.
    Child<TGridView>(policy, "gv")->SelectRows({ 0 });
    EXPECT_FALSE(Child<QPushButton>(policy, "btnDelete")->isEnabled());
    EXPECT_TRUE(Child<TGridView>(policy, "gv")->Model()->ReadOnly());
}

} // namespace
