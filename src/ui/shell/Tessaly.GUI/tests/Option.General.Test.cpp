// The options page "General": its samples, what each editor writes, and the
// options dialog saving the company's options, where of two users who opened
// the options at once the second save is refused and keeps his edits.

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <climits>

#include "App.OptionPages.h"
#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Offscreen.Kit.h"
#include "Option.Dialog.h"
#include "Option.General.h"
#include "Payroll.Seed.h"
#include "Screens.Golden.h"
#include "Widget.Snapshot.h"

namespace {

// Page is a widget and a member, so the application must exist before the fixture is constructed;
// SetUpTestSuite runs earlier than that.
class OptionGeneralTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TOffscreenKit::App(); }
    std::shared_ptr<TStoredAppOptions> Options = TStoredAppOptions::New();
    TfmOptionGeneral Page;
};

TEST_F(OptionGeneralTest, TheDefaultsShowTheirSamples)
{
    Page.SetAppOption(Options);
    EXPECT_EQ(Page.GetResult_PayrollValueDisplayFormat(), "1,234.12");
    EXPECT_EQ(Page.GetResult_RateDisplayFormat(), "1.92");
    // The shipped precision of eight decimals leaves a sample of four decimals as it is.
    EXPECT_EQ(Page.GetResult_RateRoundingPrecision(), "1.1575");
    EXPECT_EQ(Page.GetResult_WorkUnitDisplayFormat(), "8.50");
    EXPECT_EQ(Page.GetResult_DayDisplayFormat(), "1.50");
    EXPECT_FALSE(Page.findChild<QCheckBox*>("cbFinalizePaySheet")->isChecked());
    // Loading writes nothing back.
    EXPECT_TRUE(Options->Keys().isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(&Page, "options-general", QSize(640, 360)).isEmpty());
    // The widget tree is compared with the golden text; the picture above only has to be written.
    EXPECT_TRUE(ScreenMatchesGolden("options-general.txt", WidgetTreeText(&Page)));
}

TEST(OptionGeneralSamples, FormatsAndRoundingOfTypedSamples)
{
    // A format has up to three parts between semicolons: for positive, negative and zero amounts.
    // With ",0.00;(,0.00);-" the sample -1234.125 takes the second part and becomes (1,234.13),
    // and 0 takes the third and becomes a dash. What cannot be read as a number gives an empty
    // text.
    const struct {
        const char* format;
        const char* value;
        const char* shown;
    } formats[] = {
        { ",0.00;-,0.00;-", "1234.1234", "1,234.12" },
        { ",0.00;(,0.00);-", "-1234.125", "(1,234.13)" }, // half away from zero, exactly
        { ",0.00;-,0.00;-", "0", "-" },
        { ",0;-,0;-", "2.5", "3" },
        { "0.0000", "1.15755", "1.1576" },
        { "0.00", "abc", "" },
        { "0.00", "", "" },
        { "0.00", "1,234", "" }, // a sample is typed without separators
    };
    for (const auto& c : formats)
        EXPECT_EQ(TfmOptionGeneral::FormatSample(c.format, c.value), c.shown) << c.format << " " << c.value;

    // The precision is a power of ten: -2 keeps two decimals, so 1.1575 becomes 1.16, and 0 rounds
    // 2.5 to 3. More than eight decimals are cut back to eight, as -30 shows with 1.12345679.
    // INT_MIN is tried because its negation does not fit in an int.
    const struct {
        int precision;
        const char* value;
        const char* shown;
    } roundings[] = {
        { -8, "1.1575", "1.1575" },
        { -2, "1.1575", "1.16" },
        { -3, "1.1575", "1.158" },
        { -2, "-1.125", "-1.13" },
        { 0, "2.5", "3" },
        { 3, "1234.5", "1235" }, // as the rate rule rounds: never above the units
        { -30, "1.123456789", "1.12345679" },
        { INT_MIN, "1.5", "1.5" },
        { -2, "abc", "" },
    };
    for (const auto& c : roundings)
        EXPECT_EQ(TfmOptionGeneral::RoundSample(c.precision, c.value), c.shown) << c.precision << " " << c.value;

    // A format is offered as the amounts it shows, never as its pattern.
    EXPECT_EQ(TfmOptionGeneral::FormatChoiceText(",0.00;-,0.00;-"), "1,234.50;  -1,234.50;  0 as -");
    // Without a third part zero takes the first one and shows as 0.00.
    EXPECT_EQ(TfmOptionGeneral::FormatChoiceText(",0.00;(,0.00)"), "1,234.50;  (1,234.50);  0 as 0.00");
    // A single part serves negative amounts too, with a minus put in front; without the comma no
    // thousands are separated.
    EXPECT_EQ(TfmOptionGeneral::FormatChoiceText("0.0"), "1234.5;  -1234.5;  0 as 0.0");
}

TEST_F(OptionGeneralTest, EachEditorWritesItsOptionAtOnce)
{
    // Only the exact text "1" ticks the box; "true" and " 1" do not. Each round hands the page a
    // new option set, so no value is left over from the round before.
    for (const auto& [stored, ticked] : { std::pair { "1", true }, { "0", false }, { "", false }, { "true", false }, { " 1", false } }) {
        auto options = TStoredAppOptions::New();
        options->SetText("FinalizePaySheet", stored);
        Page.SetAppOption(options);
        EXPECT_EQ(Page.findChild<QCheckBox*>("cbFinalizePaySheet")->isChecked(), ticked) << stored;
    }

    // Puts the page back on the fixture's options; otherwise the edits below would be written to
    // the last set of the loop.
    Page.SetAppOption(Options);
    for (QComboBox* formats : Page.findChildren<QComboBox*>())
        for (int i = 0; i < formats->count(); ++i)
            EXPECT_NE(formats->itemText(i), formats->itemData(i).toString()) << "a pattern shown: " << formats->itemText(i).toStdString();
    EXPECT_EQ(Page.findChild<QSpinBox*>("edRateRoundingPrecision")->text(), "8 decimal places") << "the shipped -8";
    TfmOptionGeneral::SelectFormat(Page.findChild<QComboBox*>("cbPayrollValueDisplayFormat"), ",0.00;(,0.00)");
    EXPECT_EQ(Options->GetDisplayFormat("PayrollValueDisplayFormat"), ",0.00;(,0.00)");
    // setText is enough for the result to follow; the edit need not be left first. -5 takes the
    // bracketed part of the format chosen above.
    Page.findChild<QLineEdit*>("edSamplePayrollValueDisplayFormat")->setText("-5");
    EXPECT_EQ(Page.GetResult_PayrollValueDisplayFormat(), "(5.00)");
    TfmOptionGeneral::SelectFormat(Page.findChild<QComboBox*>("cbDayDisplayFormat"), "0.0");
    EXPECT_EQ(Options->GetDisplayFormat("DayDisplayFormat"), "0.0");
    EXPECT_EQ(Page.GetResult_DayDisplayFormat(), "1.5");

    // The box counts decimals as a positive number and the option stores it negated: 2 is stored
    // as -2, and the sample 1.1575 then shows as 1.16.
    Page.findChild<QSpinBox*>("edRateRoundingPrecision")->setValue(2);
    EXPECT_EQ(Options->GetRoundingPrecision("Rate.RoundingPrecision"), -2);
    EXPECT_EQ(Page.GetResult_RateRoundingPrecision(), "1.16");
    // A sample that is no number empties the result, so the earlier 1.16 does not stay beside it.
    Page.findChild<QLineEdit*>("edRateRoundingSample")->setText("abc");
    EXPECT_EQ(Page.GetResult_RateRoundingPrecision(), "");

    auto* finalize = Page.findChild<QCheckBox*>("cbFinalizePaySheet");
    finalize->setChecked(true);
    EXPECT_EQ(Options->GetText("FinalizePaySheet"), "1");
    // Unticking stores "0" and does not remove the option.
    finalize->setChecked(false);
    EXPECT_EQ(Options->GetText("FinalizePaySheet"), "0");
}

// Two users of one company, each with the options dialog the program opens.
class OptionDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = new TPayrollSeed("options.fdb");
        // The catalog is static and may already hold the form from elsewhere in the same test
        // program, so it is asked first.
        if (!TFormFactoryCatalog::IsRegistered("Payroll.Option.General"))
            TFormFactoryCatalog::Register({ "Payroll.Option.General" }, "Tessaly.GUI.bpl");
        TAppOptionPagesFactory::Register("General", "Payroll.Option.General", 1);
    }
    static void TearDownTestSuite()
    {
        // The page list is static as well; the page is taken out again so that it does not turn up
        // in dialogs of later suites.
        TAppOptionPagesFactory::UnRegister("General");
        delete Seed;
    }
    void SetUp() override { Other = TFBDatabase::Open(TDBConnectionParams::FromSettings(Seed->Db->DatabaseName())); }
    // ASSERT_TRUE needs a void function and leaves only this helper: with no page the test is
    // marked failed and runs on, but the null page is not used.
    static void SetDayFormat(TAppOptionsDialog& dialog, const QString& format)
    {
        QWidget* page = dialog.Page("General");
        ASSERT_TRUE(page);
        TfmOptionGeneral::SelectFormat(page->findChild<QComboBox*>("cbDayDisplayFormat"), format);
    }

    static TPayrollSeed* Seed;
    IDBConnectionPtr Other;
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};
TPayrollSeed* OptionDialogTest::Seed = nullptr;

TEST_F(OptionDialogTest, TheSecondOfTwoUsersIsRefusedPlainlyAndKeepsHisEditsOnScreen)
{
    // Both sets are loaded before either dialog saves, so both users start from the same stored
    // options.
    auto mine = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(Seed->Db));
    auto theirs = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(Other));
    TAppOptionsDialog first(Seed->Db, mine);
    TAppOptionsDialog second(Other, theirs);
    ASSERT_EQ(first.Pages()->count(), 1);

    SetDayFormat(first, "0.0");
    // Nothing is in effect before OK.
    EXPECT_EQ(mine->Options->GetDisplayFormat("DayDisplayFormat"), "0.00");
    ASSERT_TRUE(first.Apply());
    EXPECT_EQ(mine->Options->GetDisplayFormat("DayDisplayFormat"), "0.0");

    SetDayFormat(second, "0.0000");
    // A second option, which the first user left alone, shows below that the refused save stores
    // none of its changes.
    second.Page("General")->findChild<QCheckBox*>("cbFinalizePaySheet")->setChecked(true);
    EXPECT_FALSE(second.Apply());
    ASSERT_EQ(Dialogs->Texts().size(), 1);
    EXPECT_TRUE(Dialogs->Texts()[0].startsWith("Another user changed the options")) << Dialogs->Texts()[0].toStdString();
    // His edits are still in the dialog; the options in effect for him and
    // the stored ones are as they were.
    EXPECT_EQ(second.Page("General")->findChild<QComboBox*>("cbDayDisplayFormat")->currentData().toString(), "0.0000");
    // The dialog edits a set of its own: Edited() holds the new values while the set it was opened
    // with still shows 0.00.
    EXPECT_EQ(second.Edited()->GetText("FinalizePaySheet"), "1");
    EXPECT_EQ(theirs->Options->GetDisplayFormat("DayDisplayFormat"), "0.00");
    const TAppOptionSet stored = TAppOptionStore::Load(Other);
    EXPECT_EQ(stored.Options->GetDisplayFormat("DayDisplayFormat"), "0.0");
    EXPECT_EQ(stored.Options->GetText("FinalizePaySheet"), "0");

    // Read again, his save goes through.
    auto again = std::make_shared<TAppOptionSet>(TAppOptionStore::Load(Other));
    TAppOptionsDialog third(Other, again);
    SetDayFormat(third, "0.0000");
    EXPECT_TRUE(third.Apply());
    // Read through the first user's connection, so the value has reached the database and not just
    // the dialog's own set.
    EXPECT_EQ(TAppOptionStore::Load(Seed->Db).Options->GetDisplayFormat("DayDisplayFormat"), "0.0000");
}

} // namespace
