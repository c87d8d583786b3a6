// The item masters' and the payment methods' browse and entry forms as the
// program's classic form sets show them, made by the built plug-ins over the
// wizards' company (its own codes added here), signed in as its first user.

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App.Clock.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Entry.FormSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Edit.h"
#include "Offscreen.Kit.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.TestCase.Database.h"
#include "Report.FormSet.Screens.h"

namespace {

// Drives form sets from the browse grid through entry, edit and save, and checks both what the
// widgets show and what the tables then hold. The suite seeds its rows once, while each test signs
// in afresh, publishes its session and broker globally and clears them afterwards. A test opens a
// set with OpenSet, finds a row by code, selects it and opens its entry. Form commands go through
// the set's Entry(), and SQL through Db() prepares or verifies the stored side. Tests share one
// company, so a test that changes a row leaves the change to those after it unless it cancels or
// puts the row back.
class MasterForms : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the rows below are inserted a single time. The
    // tests count on these exact codes and values, and a change here must be matched in their
    // expectations.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        const IDBConnectionPtr db = Db();
        // A nullptr limit is bound as a null variant, while "0" is bound as a real zero. MEDIC
        // therefore has no yearly limit and 300 a month, and PARK has limits of zero, which lets
        // the claim test tell "no limit" from "a limit of nothing".
        for (const auto& [code, yearly, monthly] : { std::tuple<const char*, const char*, const char*> { "MEDIC", nullptr, "300" }, { "PARK", "0", "0" } })
            db->Execute(QStringLiteral("INSERT INTO PR_CL (AutoKey, Code, Description, IsDefault, IsActive, YearlyLimit, MonthlyLimit, RowVer) "
                                       "VALUES (?, ?, ?, 0, 1, ?, ?, 0)"),
                { TVariant(db->NextValue(QStringLiteral("PR_CL"))), TVariant(QLatin1String(code)), TVariant(QLatin1String(code)),
                    yearly ? TVariant(QLatin1String(yearly)) : TVariant(), monthly ? TVariant(QLatin1String(monthly)) : TVariant() });
        // PayType 3 and bank EOBBMY are what the payment method test later expects to read as
        // "Direct Transfer" and "EON Bank".
        db->Execute(QStringLiteral("INSERT INTO PR_PM (AutoKey, Code, Description, IsDefault, IsActive, PayType, Bank, BankAccNo, RowVer) "
                                   "VALUES (?, 'EON', 'Old EON account', 0, 1, 3, 'EOBBMY', '1234567890', 0)"),
            { TVariant(db->NextValue(QStringLiteral("PR_PM"))) });
        // With both EPF rates at 'A' the contribution form has statutory rates to show beside
        // them.
        db->Execute(QStringLiteral("UPDATE PR_CONTRIB SET EE_EPFRate = 'A', ER_EPFRate = 'A' WHERE Code = '----'"));
        // Makes the default deduction a Zakat, the state from which the Zakat test starts.
        db->Execute(QStringLiteral("UPDATE PR_DE SET DeductionType = 2, DeductionAttr = 1 WHERE Code = '----'"));
        // Two periods, days 1 to 7 and 8 to 14. The frequency test relies on the last one ending
        // on day 14 when it adds a third.
        TTestCompany::Current().Seed().Frequency(QStringLiteral("WEEKS"), { { 1, 1, 7, 25 }, { 2, 8, 14, 25 } });
        // Kept in a static member because this function is static and the overtime test needs the
        // value later to choose the script in the pay rate lookup.
        PayRateScript = TTestCompany::Current().Seed().Script(QStringLiteral("Double time"), QStringLiteral("begin Result := 2; end."), "PR_OT_PAYRATE");
    }
    // Runs before each test. The session is made current first, and the broker is then built over
    // that same session and database.
    void SetUp() override
    {
        const IDBConnectionPtr db = Db();
        // The users outlive a test, so the administrator is created only when the company has
        // none. The password must match the one used to sign in below.
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
        const auto session = TAppSignIn::SignIn(db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
        TAppSession::SetCurrent(session);
        Broker = TDataSnapBroker::New(db, session);
        TAppSession::SetBroker(Broker);
    }
    // Undoes SetUp in reverse order, the broker before the session it was built on, so that
    // neither stays current for the next test.
    void TearDown() override
    {
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    // Returns the first field of the first row as text. A query without rows and a null field both
    // give "<null>", so a caller cannot tell the two apart.
    static QString Stored(const QString& sql)
    {
        const auto r = Db()->Open(sql);
        return r->Eof() || r->Field(0)->IsNull() ? QStringLiteral("<null>") : r->Field(0)->AsString();
    }
    // Searches the model's rows in order for an exact, case-sensitive code and gives a zero-based
    // row, or -1 when none matches.
    static int RowOf(TGridModel* model, const char* code)
    {
        for (int row = 0; row < model->RowCount(); ++row)
            if (model->Value(row, QStringLiteral("Code")).AsString() == QLatin1String(code))
                return row;
        return -1;
    }
    // Reads the display text, not the raw value, so formatting is tested as well: a stored 300
    // reads "300.00" and a null claim limit "Unlimited".
    static QString Shown(TGridModel* model, int row, const char* field)
    {
        return model->data(model->index(row, model->ColumnOf(QLatin1String(field))), Qt::DisplayRole).toString();
    }
    // Needs the Broker made in SetUp. The set comes back with its browse opened but not shown, so
    // a test that depends on real visibility must call show() itself. The caller owns the set.
    std::unique_ptr<TClassicFormSet> OpenSet(const TClassicFormSetSetup& setup)
    {
        auto set = std::make_unique<TClassicFormSet>(setup, Broker);
        set->resize(TOffscreenKit::CaptureSize);
        set->OpenBrowse();
        return set;
    }
    static inline QString PayRateScript;
    IDataSnapBrokerPtr Broker;
    // Must stay declared before Scope, whose initialiser uses it, since members are initialised in
    // declaration order. Each test has its own fixture object and so starts with no recorded
    // texts.
    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
};

} // namespace

// Takes each kind along the same path: browse form, default row, entry form. The trace names the
// kind in a failure, as the assertions are the same for all of them.
TEST_F(MasterForms, EveryKindShowsItsOwnForms)
{
    const struct {
        TClassicFormSetSetup Setup;
        const char* Browse;
        const char* Entry;
        const char* Caption;
    } kinds[] = {
        { TSetup_PR::NewAllowance(), "BF_Allowance", "EF_Allowance", "Allowance" },
        { TSetup_PR::NewClaim(), "BF_Claim", "EF_Claim", "Claim" },
        { TSetup_PR::NewCommission(), "BF_Commission", "EF_Commission", "Commission" },
        { TSetup_PR::NewContribution(), "BF_Contribution", "EF_Contribution", "Contribution" },
        { TSetup_PR::NewDeduction(), "BF_Deduction", "EF_Deduction", "Deduction" },
        { TSetup_PR::NewFrequency(), "BF_Frequency", "EF_Frequency", "Frequency" },
        { TSetup_PR::NewOvertime(), "BF_Overtime", "EF_Overtime", "Overtime" },
        { TSetup_PR::NewWages(), "BF_Wages", "EF_Wages", "Wages" },
        { TSetup_PR::NewPaymentMethod(), "BF_PaymentMethod", "EF_PaymentMethod", "Payment Method" },
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Caption);
        auto set = OpenSet(k.Setup);
        ASSERT_TRUE(set->BrowseForm());
        EXPECT_EQ(set->BrowseForm()->objectName(), k.Browse);
        TGridModel* model = set->BrowseGrid()->Model();
        ASSERT_TRUE(model);
        const int code = RowOf(model, "----");
        ASSERT_GE(code, 0);
        EXPECT_TRUE(model->Column(model->ColumnOf(QStringLiteral("Code"))).Footer == TGridFooterKind::Count);
        EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("AutoKey"))).Visible);
        // The entry opens for the focused row, so the selection has to come first.
        set->BrowseGrid()->SelectRows({ code });
        set->OpenFocusedEntry();
        ASSERT_TRUE(set->EntryForm());
        EXPECT_EQ(set->EntryForm()->objectName(), k.Entry);
        EXPECT_EQ(set->EntryForm()->windowTitle(), k.Caption);
        EXPECT_EQ(set->EntryForm()->findChild<QLineEdit*>(QStringLiteral("edCode"))->text(), "----");
        // Dialogs lives for the whole test, so a message told by one kind also fails the check for
        // the kinds after it.
        EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    }
}

// Follows a limit through three forms: the grid's text and colour, the entry's edit box, and the
// null written to the table. The save is not undone, so MEDIC has no monthly limit afterwards.
TEST_F(MasterForms, AnEmptyClaimLimitIsUnlimitedAndTheButtonsEmptyOne)
{
    auto set = OpenSet(TSetup_PR::NewClaim());
    TGridModel* model = set->BrowseGrid()->Model();
    const int medic = RowOf(model, "MEDIC");
    const int park = RowOf(model, "PARK");
    ASSERT_GE(medic, 0);
    ASSERT_GE(park, 0);
    EXPECT_EQ(Shown(model, medic, "YearlyLimit"), "Unlimited");
    EXPECT_EQ(Shown(model, medic, "MonthlyLimit"), "300.00");
    EXPECT_EQ(Shown(model, park, "YearlyLimit"), "0.00") << "0.00 is a limit";
    const QVariant blue = model->data(model->index(medic, model->ColumnOf(QStringLiteral("YearlyLimit"))), Qt::ForegroundRole);
    EXPECT_EQ(blue.value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_NE(model->data(model->index(park, model->ColumnOf(QStringLiteral("YearlyLimit"))), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    set->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Claim.Browse")).isEmpty());

    set->BrowseGrid()->SelectRows({ medic });
    set->OpenFocusedEntry();
    QWidget* form = set->EntryForm();
    auto* monthly = form->findChild<QLineEdit*>(QStringLiteral("edMonthlyLimit"));
    auto* unlimited = form->findChild<QPushButton*>(QStringLiteral("btnMonthlyUnlimited"));
    EXPECT_FALSE(unlimited->isEnabled()) << "only while the claim is edited";
    // Qt ignores click() on a disabled button, so the limit must still read "300.00".
    unlimited->click();
    EXPECT_EQ(monthly->text(), "300.00");
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    EXPECT_TRUE(unlimited->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("btnYearlyUnlimited"))->isEnabled());
    unlimited->click();
    EXPECT_TRUE(monthly->text().isEmpty());
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Claim.Entry")).isEmpty());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save));
    // The emptied box has to be stored as null. A zero would come back as a limit of 0.00, as PARK
    // shows.
    EXPECT_EQ(Stored(QStringLiteral("SELECT MonthlyLimit FROM PR_CL WHERE Code = 'MEDIC'")), "<null>");
    EXPECT_FALSE(unlimited->isEnabled());
}

TEST_F(MasterForms, TheContributionGroupShowsTheRatesItsAStandsFor)
{
    auto set = OpenSet(TSetup_PR::NewContribution());
    // Holds the date at 15 June 2024 until the test ends, so the rates expected below do not hang
    // on the day of the run.
    TAppClockOverride clock(TDateTime::EncodeDate(2024, 6, 15));
    // A private-sector group pays the statutory 12%, which the note
    // explains; a pensionable public-sector group pays its own rate.
    const struct {
        bool Pension;
        bool Note;
    } groups[] = { { false, true }, { true, false } };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.Pension);
        // Bit 1 of the group's attributes: the public-sector pension.
        Db()->Execute(g.Pension ? QStringLiteral("UPDATE PR_CONTRIB SET Attr = BIN_OR(COALESCE(Attr, 0), 1) WHERE Code = '----'")
                                : QStringLiteral("UPDATE PR_CONTRIB SET Attr = BIN_AND(COALESCE(Attr, 0), BIN_NOT(1)) WHERE Code = '----'"));
        // The update above went straight to the table, so the browse is opened again before the
        // entry is taken from it.
        set->OpenBrowse();
        set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "----") });
        set->OpenFocusedEntry();
        QWidget* form = set->EntryForm();
        ASSERT_TRUE(form);
        const QString employer = form->findChild<QLabel*>(QStringLiteral("lbSys_ER_EPFRate"))->text();
        // Compares two truths: without the pension the label must read exactly "12%", and with it
        // anything but "12%".
        EXPECT_EQ(employer == QLatin1String("12%"), !g.Pension) << employer.toStdString();
        EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("lbSys_EE_EPFRate"))->text().isEmpty());
        auto* note = form->findChild<QLabel*>(QStringLiteral("lbER_EPFRate_Caption"));
        EXPECT_EQ(note->text().contains("RM5,000"), g.Note);
        // isVisibleTo answers as if the form were shown. Plain isVisible would be false on the
        // first pass, where show() has not been called yet.
        EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lbKWAP"))->isVisibleTo(form), g.Pension);
        if (g.Note) {
            set->show();
            EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Contribution.Entry.RM5000")).isEmpty());
        }
    }
    // The loop ends with the pension bit set, so it is cleared for the steps below and for later
    // tests. An Attr of 5 becomes 4, and a null counts as 0.
    Db()->Execute(QStringLiteral("UPDATE PR_CONTRIB SET Attr = BIN_AND(COALESCE(Attr, 0), BIN_NOT(1)) WHERE Code = '----'"));
    set->OpenBrowse();
    // A rate of the group's own shows no statutory one.
    set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "----") });
    set->OpenFocusedEntry();
    QWidget* form = set->EntryForm();
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    auto* employer = form->findChild<QLineEdit*>(QStringLiteral("edER_EPFRate"));
    // Typed as the same figure as the statutory rate on purpose: the label must empty because the
    // rate is no longer 'A', not because the numbers differ.
    employer->setText(QStringLiteral("12%"));
    // setText does not emit editingFinished, so the signal is sent by hand, as leaving the box
    // would do.
    emit employer->editingFinished();
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("lbSys_ER_EPFRate"))->text().isEmpty());
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("lbER_EPFRate_Caption"))->text().isEmpty());
    // Cancelling leaves the stored 'A' in place.
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Cancel));
}

TEST_F(MasterForms, TheZakatTypeShowsOnlyForAZakat)
{
    auto set = OpenSet(TSetup_PR::NewDeduction());
    set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "----") });
    set->OpenFocusedEntry();
    // isVisible is true only when the parents are shown too, so the checks below need the set on
    // screen.
    set->show();
    QWidget* form = set->EntryForm();
    auto* type = form->findChild<QComboBox*>(QStringLiteral("edDeductionType"));
    auto* zakatType = form->findChild<QComboBox*>(QStringLiteral("edDeductionAttr"));
    EXPECT_EQ(type->currentText(), "Zakat");
    EXPECT_TRUE(zakatType->isVisible());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    // Starting from Zakat, the choices make the box hide, appear and hide again, so both
    // directions are tested.
    for (const auto& [choice, shown] : { std::pair { "General", false }, std::pair { "Zakat", true }, std::pair { "PTPTN", false } }) {
        SCOPED_TRACE(choice);
        type->setCurrentIndex(type->findText(QLatin1String(choice)));
        // A change of index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted here.
        emit type->activated(type->currentIndex());
        EXPECT_EQ(zakatType->isVisible(), shown);
    }
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Cancel));
}

// Activates the same link twice, first after a save and then in edit mode, and expects only the
// second to empty the lookup.
TEST_F(MasterForms, LeaveBlankEmptiesThePayRateOnlyWhileEdited)
{
    // Done before the set is opened, so that the form loads an empty pay rate whatever the row
    // held before.
    Db()->Execute(QStringLiteral("UPDATE PR_OT SET PayRate = NULL WHERE Code = '----'"));
    auto set = OpenSet(TSetup_PR::NewOvertime());
    set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "----") });
    set->OpenFocusedEntry();
    QWidget* form = set->EntryForm();
    // A missing widget and one of another type both end as a null pointer here, so the single
    // assertion below covers both.
    auto* payRate = dynamic_cast<TLookupEdit*>(form->findChild<QWidget*>(QStringLiteral("edPayRate")));
    ASSERT_TRUE(payRate);
    // Each unit with a picture of the theme's.
    auto* unit = form->findChild<QComboBox*>(QStringLiteral("edUnitType"));
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->count(), 3);
    for (int i = 0; i < unit->count(); ++i)
        EXPECT_FALSE(unit->itemIcon(i).isNull()) << unit->itemText(i).toStdString();
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(payRate->SetValue(PayRateScript));
    // Read back from the lookup and kept as the reference for the check that the link changes
    // nothing outside editing.
    const QString chosen = payRate->Value();
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save));
    auto* blank = form->findChild<QLabel*>(QStringLiteral("lbLeaveBlank"));
    blank->linkActivated(QStringLiteral("blank"));
    EXPECT_EQ(payRate->Value(), chosen) << "not edited: unchanged";
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    blank->linkActivated(QStringLiteral("blank"));
    EXPECT_TRUE(payRate->Value().isEmpty());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save));
    EXPECT_EQ(Stored(QStringLiteral("SELECT PayRate FROM PR_OT WHERE Code = '----'")).trimmed(), "<null>");
}

TEST_F(MasterForms, AFrequencysPeriodsAreAddedAndDeletedWithIt)
{
    // Counts anew at each call, straight from the table, so it sees saved periods and not those
    // merely in the grid.
    const auto periods = [] { return Stored(QStringLiteral("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'WEEKS'")); };
    auto set = OpenSet(TSetup_PR::NewFrequency());
    set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "WEEKS") });
    set->OpenFocusedEntry();
    QWidget* form = set->EntryForm();
    auto* grid = dynamic_cast<TGridView*>(form->findChild<QWidget*>(QStringLiteral("gvFrequencyDetail")));
    ASSERT_TRUE(grid && grid->Model());
    EXPECT_EQ(grid->Model()->RowCount(), 2);
    EXPECT_EQ(grid->Model()->Value(1, QStringLiteral("DayTo")).AsInteger(), 14);
    auto* add = form->findChild<QPushButton*>(QStringLiteral("btnAddPeriod"));
    auto* remove = form->findChild<QPushButton*>(QStringLiteral("btnDeletePeriods"));
    EXPECT_FALSE(add->isEnabled()) << "only while the frequency is edited";
    EXPECT_FALSE(remove->isEnabled());

    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    ASSERT_TRUE(add->isEnabled());
    // The new row is worked out from the last one: sequence 2 gives 3, and an end on day 14 gives
    // a start on day 15. The period runs to day 31.
    add->click();
    ASSERT_EQ(grid->Model()->RowCount(), 3);
    EXPECT_EQ(grid->Model()->Value(2, QStringLiteral("Seq")).AsInteger(), 3) << "the next sequence";
    EXPECT_EQ(grid->Model()->Value(2, QStringLiteral("DayFrom")).AsInteger(), 15) << "after the last period";
    EXPECT_EQ(grid->Model()->Value(2, QStringLiteral("DayTo")).AsInteger(), 31);
    set->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Frequency.Entry")).isEmpty());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(periods(), "3");

    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    // Grid rows count from zero, so row 2 is the third period, the one just added. Deleting it
    // returns the frequency to its two seeded periods.
    grid->SelectRows({ 2 });
    remove->click();
    EXPECT_EQ(grid->Model()->RowCount(), 2);
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save)) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(periods(), "2");
}

TEST_F(MasterForms, APaymentMethodShowsItsBankByAlias)
{
    auto set = OpenSet(TSetup_PR::NewPaymentMethod());
    TGridModel* model = set->BrowseGrid()->Model();
    const int eon = RowOf(model, "EON");
    ASSERT_GE(eon, 0);
    // The alias is read from a column that is itself hidden, as the next check shows. ColumnOf
    // still has to find it.
    EXPECT_EQ(Shown(model, eon, "Bank"), "EON Bank") << "an obsolete bank keeps its alias";
    EXPECT_FALSE(model->Column(model->ColumnOf(QStringLiteral("Bank"))).Visible);
    set->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.PaymentMethod.Browse")).isEmpty());
    set->BrowseGrid()->SelectRows({ eon });
    set->OpenFocusedEntry();
    QWidget* form = set->EntryForm();
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("edPayType"))->currentText(), "Direct Transfer");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("edBankAccNo"))->text(), "1234567890");
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.PaymentMethod.Entry")).isEmpty());
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Edit));
    form->findChild<QLineEdit*>(QStringLiteral("edBranch"))->setText(QStringLiteral("Jalan Ampang"));
    // Sent by hand after setText, so that the form takes over the typed branch before the save.
    emit form->findChild<QLineEdit*>(QStringLiteral("edBranch"))->editingFinished();
    ASSERT_TRUE(set->Entry().Execute(TEntryFormSet::Save));
    EXPECT_EQ(Stored(QStringLiteral("SELECT Branch FROM PR_PM WHERE Code = 'EON'")), "Jalan Ampang");
}

// Changes no data. It captures the browse and then the entry of the default allowance, and fails
// if an image is not saved or a message was told on the way.
TEST_F(MasterForms, TheAllowanceFormsForTheScreenshots)
{
    auto set = OpenSet(TSetup_PR::NewAllowance());
    set->show();
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Allowance.Browse")).isEmpty());
    set->BrowseGrid()->SelectRows({ RowOf(set->BrowseGrid()->Model(), "----") });
    set->OpenFocusedEntry();
    EXPECT_FALSE(TOffscreenKit::SavePng(set.get(), QStringLiteral("Payroll.Allowance.Entry")).isEmpty());
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}
