// The leave group and leave type entries as a clerk uses them, through the
// program's name tables and the real bindings: a line's scripts chosen in
// the settings dialogs and written with the group in one transaction (a
// save the server refuses leaves the scripts there were in force, Cancel
// writes nothing), a custom script never overwritten, a leave type's
// colour picked while it is edited, and the lists of types and groups.

#include "Leave.UI.Fixture.h"

#include <QtWidgets/QComboBox>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Script.CalcAmount.h"
#include "Leave.Script.h"
#include "Leave.Setup.h"
#include "Lookup.Edit.h"
#include "Report.FormSet.Screens.h"

namespace {

class LeaveGroupScreen : public LeaveScreens {
protected:
    void SetUp() override
    {
        LeaveScreens::SetUp();
        Seed->Db->Execute("UPDATE LV_GROUP_DTL SET CalcAmount = NULL, CalcBF = NULL, GetEntitlePolicy = NULL WHERE Code = '----'");
        Seed->Db->Execute("DELETE FROM LV_GROUP_DTL WHERE Code = '----' AND LeaveType NOT IN ('AL', 'UL', 'MC', 'T/O')");
        Scripts = Count("SY_DIY");
        Filed = Count("SY_DIY_OBJECT");
        Set = std::make_unique<TClassicFormSet>(TSetup_LV::NewLeaveGroup(), Broker);
        Set->resize(TOffscreenKit::CaptureSize);
        Set->OpenBrowse();
        Set->OpenEntry(QStringLiteral("----"));
        Form = Set->EntryForm();
        ASSERT_TRUE(Form);
        Grid = Form->findChild<TGridView*>(QStringLiteral("gvDetail"));
        ASSERT_TRUE(Grid);
        Set->show();
        TOffscreenKit::ProcessEvents();
    }
    void TearDown() override
    {
        Set.reset();
        LeaveScreens::TearDown();
    }
    static int Count(const char* table) { return Rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }
    static QString LineScript(const char* type, const char* field = "CalcAmount")
    {
        return Rows(QStringLiteral("SELECT %1 FROM LV_GROUP_DTL WHERE Code = '----' AND LeaveType = ?").arg(QLatin1String(field)), { QString::fromLatin1(type) })
            .trimmed();
    }
    static QString StoredText(const QString& guid)
    {
        const IDSPtr ds = Seed->Db->Open("SELECT Data FROM SY_DIY WHERE GUID = ?", { guid });
        return ds->Eof() ? QString() : QString::fromUtf8(ds->FieldByName("Data")->AsBytes());
    }
    bool Run(const char* command) { return Set->Entry().Execute(QLatin1String(command)); }
    int Focus(const char* type)
    {
        for (int r = 0; r < Grid->Model()->RowCount(); ++r)
            if (Grid->Model()->Value(r, QStringLiteral("LeaveType")).AsString() == QLatin1String(type)) {
                Grid->SetCurrentRow(r);
                return r;
            }
        ADD_FAILURE() << "no line " << type;
        return 0;
    }
    void Press(const char* button)
    {
        auto* b = Form->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
    // The amount dialog answered as the user would: the standard settings
    // (wages, allowance, the days of the month), or a custom script.
    void AnswerAmount(bool wages, bool allowance, const QString& custom = QString(), QString* seenGuid = nullptr)
    {
        Dialogs->OnDialog(QStringLiteral("fmLeaveCalcAmount"), [=](QDialog& d) {
            if (seenGuid)
                *seenGuid = d.findChild<QRadioButton*>("rbCustom")->isChecked() ? d.findChild<TLookupEdit*>("edScript")->Value() : QString();
            if (custom.isEmpty()) {
                d.findChild<QRadioButton*>("rbStandard")->setChecked(true);
                d.findChild<QCheckBox*>("edDefaultWages")->setChecked(wages);
                d.findChild<QCheckBox*>("edDefaultAllowance")->setChecked(allowance);
                d.findChild<QRadioButton*>("edDays1")->setChecked(true);
            } else {
                d.findChild<QRadioButton*>("rbCustom")->setChecked(true);
                EXPECT_TRUE(d.findChild<TLookupEdit*>("edScript")->SetValue(custom));
            }
            d.findChild<QPushButton*>("btnOK")->click();
            return d.result() == QDialog::Accepted;
        });
    }
    static TScriptParams_CalcAmount SettingsOf(const QString& script)
    {
        const int from = script.indexOf(QStringLiteral("(*"));
        const int to = script.indexOf(QStringLiteral("*)"));
        return TScriptParams_CalcAmount(script.mid(from + 2, to - from - 2).trimmed());
    }

    int Scripts = 0;
    int Filed = 0;
    std::unique_ptr<TClassicFormSet> Set;
    QWidget* Form = nullptr;
    TGridView* Grid = nullptr;
};

// A line without a script gets a new one, written and filed under its kind
// only when the group is saved; the next change rewrites that script in
// place, its GUID kept.
TEST_F(LeaveGroupScreen, ALinesScriptIsWrittenWithTheGroupAndRewrittenInPlace)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("UL");
    AnswerAmount(true, false);
    Press("btnCalcAmount");
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmLeaveCalcAmount" }));
    EXPECT_EQ(Count("SY_DIY"), Scripts); // nothing written before the save
    TOffscreenKit::SavePng(Set.get(), QStringLiteral("Leave.Group.Edit"));
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const QString guid = LineScript("UL");
    ASSERT_FALSE(guid.isEmpty());
    EXPECT_EQ(Count("SY_DIY"), Scripts + 1);
    EXPECT_EQ(Rows("SELECT ObjectID, DIYType FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), "LV_CALC_AMOUNT,4");
    const QString first = StoredText(guid);
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(first));
    EXPECT_TRUE(SettingsOf(first).GetDefaultWages());
    EXPECT_FALSE(SettingsOf(first).GetDefaultAllowance());
    EXPECT_TRUE(Rows("SELECT Description FROM SY_DIY WHERE GUID = ?", { guid }).startsWith("System Generated Script "));

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("UL");
    AnswerAmount(true, true);
    Press("btnCalcAmount");
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    EXPECT_EQ(LineScript("UL"), guid);
    EXPECT_EQ(Count("SY_DIY"), Scripts + 1);
    EXPECT_EQ(Count("SY_DIY_OBJECT"), Filed + 1);
    EXPECT_TRUE(SettingsOf(StoredText(guid)).GetDefaultAllowance());
}

// The server refuses the group (a line of a leave type there is none of)
// after the scripts were written in the same transaction: the script in
// force stays as it was and no new script is left behind; the save goes
// through once the line is gone.
TEST_F(LeaveGroupScreen, ARefusedSaveLeavesTheScriptsThereWereInForce)
{
    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("UL");
    AnswerAmount(true, false);
    Press("btnCalcAmount");
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const QString guid = LineScript("UL");
    const QString before = StoredText(guid);
    const int scripts = Count("SY_DIY");

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("UL");
    AnswerAmount(false, true); // rewrites the script in place
    Press("btnCalcAmount");
    Focus("MC");
    AnswerAmount(true, true); // a new script for MC
    Press("btnCalcAmount");
    Press("btnAdd");
    auto* model = Grid->Model();
    const int added = Grid->CurrentRow();
    ASSERT_TRUE(model->SetEditText(added, model->ColumnOf(QStringLiteral("LeaveType")), QStringLiteral("NOPE")));
    const int told = Dialogs->Texts().size();
    EXPECT_FALSE(Run(TEntryFormSet::Save));
    ASSERT_EQ(Dialogs->Texts().size(), told + 1);
    EXPECT_EQ(Set->Entry().Mode(), TFormSetMode::Edit);
    EXPECT_EQ(StoredText(guid), before);
    EXPECT_EQ(Count("SY_DIY"), scripts);
    EXPECT_EQ(Count("SY_DIY_OBJECT"), Filed + 1);
    EXPECT_EQ(LineScript("MC"), "-");

    Grid->SelectRows({ added });
    Press("btnDelete");
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    EXPECT_NE(StoredText(guid), before);
    EXPECT_FALSE(SettingsOf(StoredText(guid)).GetDefaultWages());
    EXPECT_EQ(Count("SY_DIY"), scripts + 1);
    EXPECT_TRUE(TScriptMD5Checker::IsMatch(StoredText(LineScript("MC"))));
}

// A generated script another group's line names too: the settings changed
// on this line go to a copy of its own, the other group's rule untouched.
TEST_F(LeaveGroupScreen, ASharedGeneratedScriptIsCopiedNotRewritten)
{
    auto p = std::make_shared<TScriptParams_CalcAmount>();
    p->SetDefaultWages(true);
    p->SetWorkingDaysOption(1);
    const QString text = TLeaveCalcAmountScript::GetScript(p);
    const QString shared = Seed->Script("Shared", text, "LV_CALC_AMOUNT");
    Seed->Db->Execute("UPDATE LV_GROUP_DTL SET CalcAmount = ? WHERE Code = '----' AND LeaveType = 'UL'", { shared });
    Seed->Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'G2', 'Other', 0, 1, 0)",
        { Seed->Db->NextValue("LV_GROUP") });
    Seed->Db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcAmount, RowVer) VALUES (?, 'G2', 'UL', ?, 0)",
        { Seed->Db->NextValue("LV_GROUP_DTL"), shared });
    Set->OpenEntry(QStringLiteral("----"));

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("UL");
    AnswerAmount(true, true);
    Press("btnCalcAmount");
    ASSERT_TRUE(Run(TEntryFormSet::Save)) << Dialogs->Texts().join(u'|').toStdString();
    const QString own = LineScript("UL");
    EXPECT_NE(own, shared);
    EXPECT_EQ(StoredText(shared), text);
    EXPECT_TRUE(SettingsOf(StoredText(own)).GetDefaultAllowance());
    EXPECT_EQ(Rows("SELECT CalcAmount FROM LV_GROUP_DTL WHERE Code = 'G2'").trimmed(), shared);
    Seed->Db->Execute("DELETE FROM LV_GROUP_DTL WHERE Code = 'G2'");
    Seed->Db->Execute("DELETE FROM LV_GROUP WHERE Code = 'G2'");
}

// A hand-edited script opens as custom; choosing another custom script
// changes only the line's GUID; the standard settings on it store a new
// script and leave both custom ones in the store.
TEST_F(LeaveGroupScreen, ACustomScriptIsNeverOverwritten)
{
    auto p = std::make_shared<TScriptParams_CalcAmount>();
    p->SetDefaultWages(true);
    p->SetWorkingDaysOption(1);
    const QString edited = TLeaveCalcAmountScript::GetScript(p).replace(QStringLiteral("begin"), QStringLiteral("begin\n  // by hand"));
    const QString mine = Seed->Script("By hand", edited, "LV_CALC_AMOUNT");
    const QString other = Seed->Script("Flat", QStringLiteral("begin\n  Result := 10;\nend."), "LV_CALC_AMOUNT");
    Seed->Db->Execute("UPDATE LV_GROUP_DTL SET CalcAmount = ? WHERE Code = '----' AND LeaveType = 'MC'", { mine });
    Set->OpenEntry(QStringLiteral("----")); // read the line again
    const int scripts = Count("SY_DIY");

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("MC");
    QString seen;
    AnswerAmount(false, false, other, &seen);
    Press("btnCalcAmount");
    EXPECT_EQ(seen, mine);
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    EXPECT_EQ(LineScript("MC"), other);
    EXPECT_EQ(Count("SY_DIY"), scripts);

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    Focus("MC");
    AnswerAmount(true, false);
    Press("btnCalcAmount");
    ASSERT_TRUE(Run(TEntryFormSet::Save));
    const QString made = LineScript("MC");
    EXPECT_NE(made, other);
    EXPECT_EQ(Count("SY_DIY"), scripts + 1);
    EXPECT_EQ(StoredText(mine), edited);
    EXPECT_EQ(StoredText(other), "begin\n  Result := 10;\nend.");
}

// A line naming a shipped script opens on it as a custom calculation, and
// the picker offers the company's scripts of the line's kind: the shipped
// one a new company keeps among them, nothing of another kind.
TEST_F(LeaveGroupScreen, TheCustomPickerOffersTheCompanysScriptsOfTheKind)
{
    const QString shipped = QStringLiteral("{B03AD403-74DE-4358-9875-21887DB58FA8}");
    Seed->Db->Execute("UPDATE LV_GROUP_DTL SET CalcBF = ? WHERE Code = '----' AND LeaveType = 'AL'", { shipped });
    Set->OpenEntry(QStringLiteral("----"));
    Form = Set->EntryForm();
    Grid = Form->findChild<TGridView*>(QStringLiteral("gvDetail"));
    QStringList offered;
    QString chosen, shown;
    Dialogs->OnDialog(QStringLiteral("fmLeaveCalcBF"), [&](QDialog& d) {
        auto* picker = d.findChild<TLookupEdit*>("edScript");
        EXPECT_TRUE(d.findChild<QRadioButton*>("rbCustom")->isChecked());
        chosen = picker->Value();
        shown = picker->DisplayText();
        for (int i = 0; i < picker->Combo()->count(); ++i)
            offered << picker->Combo()->itemText(i);
        d.resize(560, 260);
        TOffscreenKit::SavePng(&d, QStringLiteral("Leave.Script.BF.Shipped"), d.size());
        return false;
    });
    Focus("AL");
    Press("btnCalcBF");
    EXPECT_EQ(chosen, shipped);
    EXPECT_EQ(shown, "Carry Forward Leave Balance From Last Year");
    EXPECT_TRUE(offered.contains("Carry Forward Leave Balance From Last Year")) << offered.join(u'|').toStdString();
    EXPECT_FALSE(offered.contains("Based On Employee Default Wages")) << "an amount script is not offered for a carry-forward";
}

// Outside Edit the dialogs only show; Cancel drops a script chosen and
// writes nothing.
TEST_F(LeaveGroupScreen, BrowsingShowsOnlyAndCancelWritesNothing)
{
    bool okEnabled = true;
    Dialogs->OnDialog(QStringLiteral("fmLeaveCalcBF"), [&](QDialog& d) {
        okEnabled = d.findChild<QPushButton*>("btnOK")->isEnabled();
        return false;
    });
    Focus("AL");
    Press("btnCalcBF");
    EXPECT_EQ(Dialogs->DialogsShown(), QStringList({ "fmLeaveCalcBF" }));
    EXPECT_FALSE(okEnabled);

    ASSERT_TRUE(Run(TEntryFormSet::Edit));
    const int al = Focus("AL");
    Dialogs->OnDialog(QStringLiteral("fmLeaveEntitlePolicy"), [](QDialog& d) {
        d.findChild<QPushButton*>("btnAdd")->click();
        d.findChild<QPushButton*>("btnOK")->click();
        return d.result() == QDialog::Accepted;
    });
    Press("btnEntitle");
    EXPECT_FALSE(Grid->Model()->Value(al, QStringLiteral("GetEntitlePolicy")).AsString().isEmpty());
    ASSERT_TRUE(Run(TEntryFormSet::Cancel));
    EXPECT_EQ(LineScript("AL", "GetEntitlePolicy"), "-");
    EXPECT_EQ(Count("SY_DIY"), Scripts);
    EXPECT_EQ(Count("SY_DIY_OBJECT"), Filed);
}

// A leave type without a colour shows the box's own; the colour is picked
// only while the type is edited and kept red in the low byte.
TEST_F(LeaveScreens, ALeaveTypesColourIsPickedWhileEditing)
{
    Seed->Db->Execute("UPDATE LV_TYPE SET Color = NULL WHERE Code = 'AL'");
    TClassicFormSet set(TSetup_LV::NewLeaveType(), Broker);
    set.resize(TOffscreenKit::CaptureSize);
    set.OpenEntry(QStringLiteral("AL"));
    set.show();
    auto* box = set.EntryForm()->findChild<QLineEdit*>(QStringLiteral("edColor"));
    auto* pick = set.EntryForm()->findChild<QToolButton*>(QStringLiteral("btnColor"));
    ASSERT_TRUE(box && pick);
    EXPECT_TRUE(box->styleSheet().contains(QLatin1String("#ffffff")));
    EXPECT_FALSE(pick->isEnabled());
    ASSERT_TRUE(set.Entry().Execute(QLatin1String(TEntryFormSet::Edit)));
    EXPECT_TRUE(pick->isEnabled());
    Dialogs->OnDialog(QStringLiteral("ColorDialog"), [](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(10, 20, 30));
        return true;
    });
    pick->click();
    EXPECT_TRUE(box->styleSheet().contains(QLatin1String("#0a141e")));
    TOffscreenKit::SavePng(&set, QStringLiteral("Leave.Type.Edit"));
    ASSERT_TRUE(set.Entry().Execute(QLatin1String(TEntryFormSet::Save)));
    EXPECT_EQ(Rows("SELECT Color FROM LV_TYPE WHERE Code = 'AL'"), QString::number(10 | (20 << 8) | (30 << 16)));
}

// The lists of leave types and groups show their browse forms' columns,
// the flags as words and the default record bold; each page's print is
// given the codes selected, or the code of the record shown.
TEST_F(LeaveScreens, TheLeaveTypeAndGroupListsShowTheirColumnsAndPrintTheirCodes)
{
    const struct {
        const char* Name;
        TClassicFormSetSetup Setup;
        const char* Shown;
        const char* Table;
        const char* Png;
    } cases[] = {
        { "types", TSetup_LV::NewLeaveType(), "Code,Description,Caption,Active,Is Entitle,Is Unpaid,BF", "LV_TYPE", "Leave.Type.Browse" },
        { "groups", TSetup_LV::NewLeaveGroup(), "Code,Description,Active", "LV_GROUP", "Leave.Group.Browse" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TClassicFormSet set(c.Setup, Broker);
        set.resize(TOffscreenKit::CaptureSize);
        set.OpenBrowse();
        set.show();
        TGridModel* list = set.BrowseGrid()->Model();
        ASSERT_TRUE(list);
        QStringList shown;
        for (int col = 0; col < list->columnCount(); ++col)
            if (list->Column(col).Visible)
                shown << list->Column(col).Title();
        EXPECT_EQ(shown.join(u','), QLatin1String(c.Shown));
        const int active = list->ColumnOf(QStringLiteral("IsActive"));
        QStringList bold, expectedBold;
        for (int r = 0; r < list->RowCount(); ++r) {
            if (list->CellStyle(r, 0).Bold)
                bold << list->Value(r, QStringLiteral("Code")).AsString();
            EXPECT_EQ(list->data(list->index(r, active)).toString(), list->Value(r, QStringLiteral("IsActive")).AsInteger() == 1 ? "Yes" : "No");
        }
        const QString defaults = Rows(QStringLiteral("SELECT Code FROM %1 WHERE IsDefault = 1 ORDER BY Code").arg(QLatin1String(c.Table)));
        EXPECT_EQ(bold.join(u';'), defaults);
        EXPECT_FALSE(defaults.isEmpty());
        TOffscreenKit::SavePng(&set, QLatin1String(c.Png));

        // The last two rows (the only one where there is one).
        const int last = list->RowCount() - 1;
        ASSERT_GE(last, 0);
        std::vector<int> rows { std::max(0, last - 1), last };
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        QStringList codes;
        for (const int r : rows)
            codes << list->Value(r, QStringLiteral("Code")).AsString();
        set.BrowseGrid()->SelectRows(rows);
        const auto listed = set.PrintParams();
        ASSERT_TRUE(Supports<IValueList>(listed->Get(QStringLiteral("Code"))));
        EXPECT_EQ(listed->AsString(QStringLiteral("Code")), codes.join(u','));
        const QString code = codes.back();
        set.OpenEntry(code);
        EXPECT_EQ(set.PrintParams()->AsString(QStringLiteral("Code")), code);
    }
}

} // namespace
