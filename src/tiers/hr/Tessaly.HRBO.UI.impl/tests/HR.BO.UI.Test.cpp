// The employee and its screen object in a company: made by key from their
// packages, over an employee's rows whose broker is a throwaway company's
// session, so the defaults, numbering, payroll masters and the screen's
// questions meet real records. Questions are answered by script.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "BO.Binding.h"
#include "DataSnap.OPF.h"
#include "HR.BO.Employee.Fixture.h"
#include "HR.BO.Employee.Intf.h"
#include "HR.BO.Intf.h"
#include "HR.History.h"
#include "Host.Names.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Seed.h"

namespace {

using namespace HRTest;

// The company and its broker are made once and shared by the tests of the suite, so whatever one
// test writes to the database is there for the next. The rows, the store and the employee object
// are made anew for each test, which is why most tests can reuse the code E01.
class HREmployeeCompanyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The HR client modules' package names the server modules of HR,
        // the change-history check among them; an entry screen has always
        // loaded it through the employee's client module.
        TPackage("Tessaly.HR.DSC.bpl").Load();
        Company = new TPayrollSeed();
        // The broker's session is opened on the company's database, so the seed has to exist
        // first.
        Broker = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, "ADMIN"));
        // The only employee the suite itself stores in HR_EMP; the duplicate-name test and the
        // loan test both depend on him.
        Company->Employee({ .Code = "E90" }); // named "E90"
        // A payroll allowance and a claim whose yearly limit is unlimited.
        auto al = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Allowance.OPF");
        auto travel = IntfCast<IBO_PR_Allowance>(al->Append());
        travel->SetCode("TRAVEL");
        travel->SetDescription("Travelling");
        // The rate comes back twice: as 150 on an employee's allowance row, and as "150.00" in the
        // history line of the entry-screen test.
        travel->SetRate(150_cur);
        travel->SetTaxCode("TA.1000");
        travel->SetEPF(false);
        travel->SetPA(true);
        al->Save();
        auto cl = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Claim.OPF");
        auto medical = IntfCast<IBO_PR_Claim>(cl->Append());
        medical->SetCode("MEDICAL");
        medical->SetDescription("Medical");
        medical->SetMonthlyLimit(100_cur);
        cl->Save();
    }
    static void TearDownTestSuite()
    {
        // The broker works on the company's database, so it is released before the company is
        // deleted.
        Broker.reset();
        delete Company;
        Company = nullptr;
    }
    void SetUp() override
    {
        // The store gets its broker and the object key of each detail before the employee is made
        // on it, so the rules can reach the company and Find can give each detail its own class.
        Store = TDataStore::New(Rows);
        Store->SetBroker(Broker);
        for (const auto& [detail, key] : std::vector<std::pair<QString, QString>> { { "Allowance", "HR.Employee.Allowance.BO" },
                 { "Deduction", "HR.Employee.Deduction.BO" }, { "Child", "HR.Employee.Child.BO" }, { "History", "HR.Employee.History.BO" },
                 { "Manager", "HR.Employee.Manager.BO" }, { "Claim", "HR.Employee.Claim.BO" }, { "TaxBenefit", "HR.Employee.TaxBenefit.BO" } })
            Store->SetDetailBOKey(detail, key);
        Employee = IntfCast<IBO_HR_EMP>(TBOFactory::New("HR.Employee.UI.BO", Store));
        Cursor = IntfCast<IDataStoreController>(Employee);
    }
    // A saved-looking employee: appended, filled, its changes merged.
    void Saved(const QString& code, const QString& name)
    {
        Cursor->Append();
        Employee->SetCode(code);
        Employee->SetName(name);
        Cursor->Post();
        // Merging the change log leaves nothing pending, so the rows look as if read from the
        // database although HR_EMP never received them. A later edit is then the only change.
        Rows->MergeChangeLog();
    }
    // Turns the outcome of a call into text: "(aborted)" when a rule stopped it silently, the
    // message of a user error, or an empty string when it went through. Other exceptions pass on
    // and fail the test.
    template <class F>
    static std::string Refusal(F&& call)
    {
        try {
            call();
        } catch (const EAbort&) {
            return "(aborted)";
        } catch (const EUserError& e) {
            return e.Message().toStdString();
        }
        return std::string();
    }
    static IDataStoreControllerPtr RowsOf(const IBOPtr& bo) { return IntfCast<IDataStoreController>(bo); }

    static inline TPayrollSeed* Company = nullptr;
    static inline IDataSnapBrokerPtr Broker;
    IMemDataSetPtr Rows = EmployeeRows();
    IDataStorePtr Store;
    IBO_HR_EMPPtr Employee;
    IDataStoreControllerPtr Cursor;
    // Fixes today as 15 March 2024 for each test; the post dates of stored history lines are
    // checked against it.
    TAppClockOverride Clock { TDateTime::EncodeDate(2024, 3, 15) };
};

TEST_F(HREmployeeCompanyTest, EveryEmployeeKeyMakesItsClassFromThePackages)
{
    EXPECT_TRUE(Supports<IBO_HR_EMP>(TBOFactory::New("HR.Employee.BO", Store)));
    EXPECT_TRUE(Supports<IBO_HR_EMP>(Employee));
    EXPECT_TRUE(Supports<IPackageControlled>(Employee)->GetPackageController());
    // Pairs each key with a test for the interface its class must offer. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const std::pair<const char*, bool (*)(const IBOPtr&)> details[] = {
        { "HR.Employee.Allowance.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_AL>(b) != nullptr; } },
        { "HR.Employee.Deduction.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_DE>(b) != nullptr; } },
        { "HR.Employee.Child.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_Child>(b) != nullptr; } },
        { "HR.Employee.History.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_History>(b) != nullptr; } },
        { "HR.Employee.Manager.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_Manager>(b) != nullptr; } },
        { "HR.Employee.Claim.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_Claim>(b) != nullptr; } },
        { "HR.Employee.TaxBenefit.BO", [](const IBOPtr& b) { return Supports<IBO_HR_EMP_TB>(b) != nullptr; } },
    };
    // One Allowance template serves all the keys, because only the class of the object made is
    // checked, not its fields.
    for (const auto& [key, is] : details) {
        const auto bo = TBOFactory::New(key, TDataStore::New(Rows->DetailTemplate("Allowance")));
        EXPECT_TRUE(bo && is(bo)) << key;
    }
    // The fixed items share the contribution switches; the benefits do not.
    EXPECT_TRUE(Supports<IBO_HR_Contrib_MY>(TBOFactory::New("HR.Employee.Deduction.BO", Store)));
    EXPECT_FALSE(Supports<IBO_HR_EMP_PI>(TBOFactory::New("HR.Employee.TaxBenefit.BO", Store)));
    // Compares the whole list, so a key added to the package or a changed order must be reflected
    // here.
    EXPECT_EQ(HRBOUINames(), std::vector<QString>({ "HR.Employee.UI.BO", "HR.Loan.UI.BO" }));
}

TEST_F(HREmployeeCompanyTest, ANewEmployeeTakesTheCompanysDefaultsAndAPreviewedCode)
{
    Cursor->Append();
    EXPECT_EQ(Employee->GetCode(), "00001");
    // A key above zero shows that the code was offered by a numbering set and not typed.
    EXPECT_GT(IntfCast<TBO>(Employee)->GetInt64("DocNoSetKey"), 0);
    EXPECT_EQ(Employee->GetFrequency(), "----");
    EXPECT_EQ(Employee->GetPaymentMethod(), "----");
    EXPECT_EQ(Employee->GetContrib(), "----");
    EXPECT_EQ(Employee->GetWorkOT(), "----");
    // Abandoned, the new employee is gone; a preview took nothing, so the
    // next one is still the first.
    Cursor->Cancel();
    // Cancelling an appended row removes it altogether, since it was never posted.
    EXPECT_EQ(Cursor->RecordCount(), 0);
    Cursor->Append();
    EXPECT_EQ(Employee->GetCode(), "00001");

    // A code typed by hand leaves the set; an emptied code comes back to it.
    Employee->SetCode("E01");
    // A null key marks a code that no numbering set supplied.
    EXPECT_TRUE(IntfCast<TBO>(Employee)->IsNull("DocNoSetKey"));
    Employee->SetCode("");
    EXPECT_EQ(Employee->GetCode(), "00001");
    EXPECT_GT(IntfCast<TBO>(Employee)->GetInt64("DocNoSetKey"), 0);
}

TEST_F(HREmployeeCompanyTest, ItemCodesBringWhatTheirPayrollMastersSay)
{
    Saved("E01", "Aminah");
    auto al = IntfCast<IBO_HR_EMP_AL>(Employee->Find("Allowance"));
    RowsOf(al)->Append();
    // A new row already holds the default item before any code is chosen.
    EXPECT_EQ(al->GetPICode(), "----");
    al->SetPICode("TRAVEL");
    EXPECT_EQ(al->GetDescription(), "Travelling");
    // The master's rate was set as a Currency and the employee's is read as a TBcd; the two must
    // agree at 150.
    EXPECT_EQ(al->GetRate(), TBcd::Parse(u"150"));
    EXPECT_EQ(al->GetTaxCode(), "TA.1000");
    EXPECT_EQ(al->GetAllowanceType(), 1);
    // EPF off and PA on are the switches given to TRAVEL in the suite's set-up.
    EXPECT_FALSE(al->GetEPF());
    EXPECT_TRUE(al->GetPA());
    EXPECT_FALSE(al->GetPCB());

    // The company's default deduction: a general one that counts for all
    // but overtime and additional PCB.
    auto de = IntfCast<IBO_HR_EMP_DE>(Employee->Find("Deduction"));
    RowsOf(de)->Append();
    // A description typed first shows that choosing a code overwrites it with the master's.
    de->SetDescription("typed");
    de->SetPICode("----");
    EXPECT_EQ(de->GetDescription(), "Default Deduction");
    EXPECT_EQ(de->GetDeductionType(), 1);
    EXPECT_EQ(de->GetRate(), TBcd(0));
    EXPECT_TRUE(de->GetEPF() && de->GetSOCSO() && de->GetPCB() && de->GetEIS());
    EXPECT_FALSE(de->GetPA() || de->GetOT());
    // A code no master has leaves the row as it was.
    de->SetPICode("NOSUCH");
    EXPECT_EQ(de->GetDescription(), "Default Deduction");

    auto claim = IntfCast<IBO_HR_EMP_Claim>(Employee->Find("Claim"));
    RowsOf(claim)->Append();
    EXPECT_EQ(claim->GetPICode(), "----");
    // Set before the code is chosen, so the check below can tell a limit that was kept from one
    // that was copied.
    claim->SetYearlyLimit(500_cur);
    claim->SetPICode("MEDICAL");
    EXPECT_EQ(claim->GetDescription(), "Medical");
    EXPECT_EQ(claim->GetMonthlyLimit(), 100_cur);
    // The item's yearly limit is unlimited: the row keeps its own.
    EXPECT_EQ(claim->GetYearlyLimit(), 500_cur);

    auto tb = IntfCast<IBO_HR_EMP_TB>(Employee->Find("TaxBenefit"));
    RowsOf(tb)->Append();
    tb->SetPICode("TB.1500");
    EXPECT_EQ(tb->GetDescription(), "Driver provided");
    EXPECT_EQ(tb->GetDisplayText("PICode"), "Driver");
    // Unlike the deduction above, an unknown benefit code empties the description, and the display
    // text falls back to the code itself.
    tb->SetPICode("TB.9999");
    EXPECT_EQ(tb->GetDescription(), "");
    EXPECT_EQ(tb->GetDisplayText("PICode"), "TB.9999");

    auto child = IntfCast<IBO_HR_EMP_Child>(Employee->Find("Child"));
    RowsOf(child)->Append();
    EXPECT_EQ(child->GetDisplayText("NumOfChildren"), "1");
    // The number of children shown follows the row's rate, so a half rate shows as half a child.
    child->SetRate(Currency::Parse(u"0.5"));
    EXPECT_EQ(child->GetDisplayText("NumOfChildren"), "0.5");
}

TEST_F(HREmployeeCompanyTest, TheScreenAsksBeforeTakingAnotherEmployeesName)
{
    // Takes the place of the screen's dialogs until the scope ends: answers are given in advance,
    // and each question is recorded for the checks.
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    Saved("E01", "Aminah");
    // Its own name again, and a name nobody has: no question.
    Employee->SetName("Aminah");
    Employee->SetName("Siti");
    EXPECT_TRUE(answers->Asked().empty());
    // "E90" is the seeded employee's name.
    answers->Answer(qb_No);
    EXPECT_EQ(Refusal([&] { Employee->SetName("E90"); }), "(aborted)");
    // The refused name never reached the field, so the name before it is still there.
    EXPECT_EQ(Employee->GetName(), "Siti");
    answers->Answer(qb_Yes);
    Employee->SetName("E90");
    EXPECT_EQ(Employee->GetName(), "E90");
    EXPECT_EQ(answers->Texts(), QStringList({ "Employee name (E90) already exists.\r\nContinue with this name?",
                                    "Employee name (E90) already exists.\r\nContinue with this name?" }));
}

// Deactivating or resigning an employee who still owes on an active loan is
// confirmed; No keeps him active, or takes the resignation date back.
TEST_F(HREmployeeCompanyTest, DeactivatingAnEmployeeWhoOwesOnALoanIsConfirmed)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    auto db = Company->Db;
    // Writes a loan straight into the tables, with its header and ledger, since the balance is
    // read from the company's database and not from the test's rows.
    const auto loan = [&](const QString& code, int64_t key, bool active, std::vector<std::pair<const char*, int>> trans) {
        db->Execute("INSERT INTO HR_LO (AutoKey, DocNo, DocDate, Code, IsActive) VALUES (?, ?, ?, ?, ?)",
            TDBParams({ TVariant(key), TVariant(QStringLiteral("LO-%1").arg(key)), TVariant(TDateTime::EncodeDate(2024, 1, 1)), TVariant(code),
                TVariant(active ? 1 : 0) }));
        // Ledger keys are built from the loan's key to stay unique: loan 9002 gets 90021, 90022
        // and 90023.
        int64_t n = key * 10;
        for (const auto& [type, amount] : trans) {
            // Loan amount and interest are debits; the other types used here are credits that
            // reduce the balance.
            const bool debit = QByteArray(type) == "LA" || QByteArray(type) == "LI";
            db->Execute("INSERT INTO HR_LO_TRANS (AutoKey, ParentKey, TransDate, TransType, DR, CR) VALUES (?, ?, ?, ?, ?, ?)",
                TDBParams({ TVariant(++n), TVariant(key), TVariant(TDateTime::EncodeDate(2024, 1, 31)), TVariant(QString::fromLatin1(type)),
                    TVariant(debit ? Currency::FromUnits(amount) : Currency()), TVariant(debit ? Currency() : Currency::FromUnits(amount)) }));
        }
    };
    // 1000 lent less 1000 repaid leaves 0, so nothing should be asked.
    loan("PAID", 9001, true, { { "LA", 1000 }, { "PR", 1000 } });
    // 1200 + 100 - 300 leaves the 1,000.00 that the question quotes.
    loan("OWES", 9002, true, { { "LA", 1200 }, { "LI", 100 }, { "PR", 300 } });
    loan("OWES", 9003, false, { { "LA", 5000 } }); // not active: not counted

    Saved("PAID", "Paid up");
    Employee->SetIsActive(false);
    EXPECT_TRUE(answers->Asked().empty());
    EXPECT_FALSE(Employee->GetIsActive());

    Saved("OWES", "Still owes");
    answers->Answer(qb_No);
    Employee->SetIsActive(false);
    // The rule wrote true back after the refusal, and doing so raised no further question.
    EXPECT_TRUE(Employee->GetIsActive());
    answers->Answer(qb_Yes);
    Employee->SetIsActive(false);
    EXPECT_FALSE(Employee->GetIsActive());
    EXPECT_EQ(answers->Texts(), QStringList({ "Employee [OWES] still has loan balance 1,000.00.\r\nDo you still want to continue?",
                                    "Employee [OWES] still has loan balance 1,000.00.\r\nDo you still want to continue?" }));

    // A fresh row with the same code, because the one above is already inactive.
    Saved("OWES", "Still owes");
    // The script keeps the earlier questions, so the resignation's own are picked out from this
    // position on.
    const qsizetype asked = answers->Texts().size();
    const TDateTime resigned = TDateTime::EncodeDate(2024, 6, 30);
    answers->Answer(qb_No);
    Employee->SetResignDate(resigned);
    // The refusal empties the date altogether; it does not bring back an earlier one.
    EXPECT_TRUE(Employee->GetResignDate().IsNull());
    answers->Answer(qb_Yes);
    Employee->SetResignDate(resigned);
    EXPECT_EQ(Employee->GetResignDate(), resigned);
    EXPECT_EQ(answers->Texts().mid(asked), QStringList({ "Employee [OWES] still has loan balance 1,000.00.\r\nDo you still want to continue?",
                                                "Employee [OWES] still has loan balance 1,000.00.\r\nDo you still want to continue?" }));
    Saved("PAID", "Paid up");
    Employee->SetResignDate(resigned);
    EXPECT_EQ(answers->Texts().size(), asked + 2) << "nothing owed, nothing asked";
}

TEST_F(HREmployeeCompanyTest, AForeignWorkerIsInSOCSOsInjurySchemeOnly)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    Saved("E01", "Worker");
    // A new employee starts in category 1, so the 2 checked next is the rule's doing.
    EXPECT_EQ(Employee->GetSOCSOType(), 1);
    Employee->SetNationality("ID");
    EXPECT_EQ(Employee->GetSOCSOType(), 2);
    EXPECT_EQ(Employee->GetEISType(), 0);
    EXPECT_EQ(Employee->GetEISCategory(), 1);
    // Already in category 2, so the second foreign nationality changes nothing and gives no
    // notice.
    Employee->SetNationality("BD");
    Employee->SetNationality("MY");
    // Once, with what it set and where his EPF is set.
    ASSERT_EQ(answers->Texts().size(), 1);
    EXPECT_EQ(answers->Texts()[0].toStdString(),
        "Employer must make SOCSO contribution for foreign workers, with effect from January 2019 wages.\r\n\r\n"
        "As a foreign worker, the employee is now in SOCSO's second category (the employer's injury scheme alone) and out of EIS.\r\n\r\n"
        "A foreign worker's EPF is set by the contribution group (Contribution, on the Payroll Info. page): choose one with the EPF rates the worker pays, "
        "made under Payroll, Maintenance, Maintain Contribution...");
    // The notice has an OK button only, which is why no answer was scripted for it.
    EXPECT_EQ(answers->Asked()[0].Buttons, int(qb_OK));
    // Going back to MY leaves category 2 in place; the rule only ever sets it.
    EXPECT_EQ(Employee->GetSOCSOType(), 2);
}

TEST_F(HREmployeeCompanyTest, ATaxCategorySetByHandTurnsIntoChildRowsWhenDropped)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    Saved("E01", "Parent");
    auto e = IntfCast<TBO>(Employee);
    // Comes before the category, because switching the override on computes the category again
    // from the marital status and the children counted.
    Employee->SetMaritalStatus("M");
    Employee->SetTaxCategory("C2.KA2.5");
    EXPECT_TRUE(e->GetBoolean("OverrideTaxCategory"));

    // Refused: nothing changes.
    answers->Answer(qb_No);
    // The refusal comes from validation, so the flag, the category and the child rows are all
    // untouched.
    EXPECT_EQ(Refusal([&] { e->SetBoolean("OverrideTaxCategory", false); }), "(aborted)");
    EXPECT_TRUE(e->GetBoolean("OverrideTaxCategory"));
    EXPECT_EQ(Employee->GetTaxCategory(), "C2.KA2.5");

    answers->Answer(qb_Yes);
    e->SetBoolean("OverrideTaxCategory", false);
    EXPECT_EQ(answers->Texts(), QStringList({ "Do you want to add 3 row(s) in child detail?", "Do you want to add 3 row(s) in child detail?" }));
    // Dropping the override empties the category once its 2.5 children have become rows.
    EXPECT_EQ(Employee->GetTaxCategory(), "");
    auto child = IntfCast<IBO_HR_EMP_Child>(Employee->Find("Child"));
    QStringList rows;
    for (RowsOf(child)->First(); !RowsOf(child)->Eof(); RowsOf(child)->Next())
        rows << QStringLiteral("%1 %2 %3").arg(child->GetName(), child->GetRate().ToString(), child->GetTaxCode());
    // Two whole children and a half make three rows. Only the half has its rate set by the rule;
    // the 1, the names and the tax code come from the new rows' own defaults.
    EXPECT_EQ(rows, QStringList({ "Child 1 1 TC.1000", "Child 2 1 TC.1000", "Child 3 0.5 TC.1000" }));
    // The system's category counts the rows: born today, two and a half.
    EXPECT_EQ(e->GetDisplayText("SysCalcTaxCategory"), "C2.KA2.5");

    // With children already there, dropping the override asks nothing.
    Employee->SetTaxCategory("C2.KA1");
    // The three rows from before are still there, so no question is asked and no row is added for
    // the category's one child.
    e->SetBoolean("OverrideTaxCategory", false);
    EXPECT_EQ(answers->Asked().size(), 2u);
    // Overriding fills in the computed category.
    e->SetBoolean("OverrideTaxCategory", true);
    // The category was empty when the override went on, so it counts no children and "C2.K"
    // results in spite of the three child rows.
    EXPECT_EQ(Employee->GetTaxCategory(), "C2.K");
}

TEST_F(HREmployeeCompanyTest, TheChangeHistoryChosenOnSaveIsStoredAsHistoryLines)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    Cursor->Append();
    Employee->SetCode("E01");
    Employee->SetName("Aminah");
    // Every text the table requires is filled, as in a stored employee.
    for (const auto& def : Company->Db->GetFieldDefs("HR_EMP"))
        if (def.Required && def.DataType == TFieldType::String && Rows->FindField(def.Name) && IntfCast<TBO>(Employee)->GetString(def.Name).isEmpty())
            IntfCast<TBO>(Employee)->SetString(def.Name, "----");
    Cursor->Post();
    // From here the employee counts as stored, so the edits below are compared with these values
    // and can propose history.
    Rows->MergeChangeLog();
    const int64_t key = Employee->GetAutoKey();

    // Nothing watched changed: no form.
    Employee->SetName("Aminah Ali");
    // Calls the save's first step alone: the rule runs its check and adds lines, but nothing is
    // sent to the database.
    Employee->BeforeApplyUpdates();
    EXPECT_TRUE(answers->FormsShown().isEmpty());

    // Branch and job both propose a line; the form below ticks only the job's, so the other must
    // not turn up in the detail.
    Employee->SetBranch("KL");
    Employee->SetJob("CLERK");
    std::vector<THistory> shown;
    answers->OnForm("Employee.ChangeHistory.Form", [&](const IInterfacePtr& element) {
        // The form ticks the job's line only.
        struct TTick : TInterfacedObject, IVisitor<std::vector<THistory>> {
            // Changes the items in place. The rule reads the ticks from the same list once the
            // form has closed.
            void Visit(std::vector<THistory>& items) override
            {
                for (auto& i : items)
                    i.Selected = i.Description.contains("Job");
            }
        };
        IntfCast<IElement>(element)->Accept(std::make_shared<TTick>());
        // True stands for OK; false would cancel the save, as the second script does.
        return true;
    });
    Employee->BeforeApplyUpdates();
    auto history = IntfCast<IBO_HR_EMP_History>(Employee->Find("History"));
    QStringList lines;
    for (RowsOf(history)->First(); !RowsOf(history)->Eof(); RowsOf(history)->Next())
        lines << history->GetDescription() + " / " + history->GetCode();
    // The code E01 was never set on the line: the detail row took it from its employee.
    EXPECT_EQ(lines, QStringList({ "Revise Job from Default Job to CLERK / E01" }));
    // The rule went through all the rows to add lines and must end on the employee it started
    // from.
    EXPECT_EQ(Employee->GetAutoKey(), key);

    // A form closed without OK: no save, the employee in edit as it was.
    answers->OnForm("Employee.ChangeHistory.Form", [](const IInterfacePtr&) { return false; });
    Employee->SetWages(TBcd::Parse(u"4000"));
    EXPECT_EQ(Refusal([&] { IntfCast<IBO>(Employee)->BeforeApplyUpdates(); }), "(aborted)");
    // After the cancelled form the wages are still an unsaved change, and the history still has
    // only the line accepted before.
    EXPECT_TRUE(Employee->Modified());
    EXPECT_EQ(RowsOf(history)->RecordCount(), 1);
}

TEST_F(HREmployeeCompanyTest, DeletingAnEmployeeWithAttendanceRecordsIsConfirmed)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    // Two calendar rows that differ in their session: CLOCKS has one, HOLIDAY has an empty one.
    Company->Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, Session) VALUES (?, ?, ?, ?)",
        TDBParams({ TVariant(int64_t(7001)), TVariant("CLOCKS"), TVariant(TDateTime::EncodeDate(2024, 3, 1)), TVariant("----") }));
    Company->Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, Session) VALUES (?, ?, ?, ?)",
        TDBParams({ TVariant(int64_t(7002)), TVariant("HOLIDAY"), TVariant(TDateTime::EncodeDate(2024, 3, 1)), TVariant("") }));
    Saved("HOLIDAY", "Only rest days");
    Cursor->Delete();
    // A calendar row without a session does not count as attendance, so the delete goes through
    // unasked.
    EXPECT_TRUE(answers->Asked().empty());

    Saved("CLOCKS", "Clocks in");
    answers->Answer(qb_No);
    EXPECT_EQ(Refusal([&] { Cursor->Delete(); }), "(aborted)");
    // The abort came before the delete, so the cursor is still on the employee.
    EXPECT_EQ(Employee->GetCode(), "CLOCKS");
    answers->Answer(qb_Yes);
    Cursor->Delete();
    EXPECT_EQ(answers->Texts(), QStringList({ "Deleting employee (CLOCKS) will also delete all time attendance records.\r\nDo you still want to continue?",
                                    "Deleting employee (CLOCKS) will also delete all time attendance records.\r\nDo you still want to continue?" }));
    EXPECT_EQ(Cursor->RecordCount(), 0);
}

// The entry screen's flow: the screen's employee on the rows of the
// employee's binding, saved through it; the history lines the user keeps go
// with the save.
TEST_F(HREmployeeCompanyTest, TheEntryScreensEmployeeSavesWithTheHistoryTheUserKeeps)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    // The script stays in force for both saves below, but the first must not call it.
    answers->OnForm("Employee.ChangeHistory.Form", [](const IInterfacePtr& element) {
        // The user keeps all but the job title's line, and files a line the
        // default type does not reach under the company's "----".
        struct TKeep : TInterfacedObject, IVisitor<std::vector<THistory>> {
            void Visit(std::vector<THistory>& items) override
            {
                for (auto& i : items) {
                    i.Selected = !i.Description.startsWith("Revise Job Title");
                    // Fills the type only where it is empty, so a default the rule did find stays.
                    if (i.HistoryType.isEmpty())
                        i.HistoryType = "----";
                }
            }
        };
        IntfCast<IElement>(element)->Accept(std::make_shared<TKeep>());
        return true;
    });
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, "HR.Employee.OPF");
    ASSERT_TRUE(pf);
    // No employee has this code, so the binding opens with its fields and details but no rows.
    pf->Open(TDBParams().Set("Code", "NOBODY"));
    // The object edits the binding's own records, so pf->Save() sends what was changed through it,
    // history lines included.
    auto store = TDataStore::New(pf->Records());
    store->SetBroker(Broker);
    for (const auto& [dataSet, key] : pf->Details())
        store->SetDetailBOKey(dataSet, key);
    auto e = IntfCast<IBO_HR_EMP>(TBOFactory::New("HR.Employee.UI.BO", store));
    auto cursor = IntfCast<IDataStoreController>(e);
    cursor->Append();
    const QString code = e->GetCode();
    EXPECT_EQ(code, "00001");
    e->SetName("Baru");
    e->SetJoinDate(TDateTime::EncodeDate(2024, 1, 2));
    // Codes of tables that offer no default yet are chosen as a user would.
    for (const char* f : { "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task", "Race", "WagesType", "Calendar", "LeaveGroup" })
        if (IntfCast<TBO>(e)->GetString(f).isEmpty())
            IntfCast<TBO>(e)->SetString(f, "----");
    // Has to run before Save: the chosen history lines are added here and then travel in the same
    // save as the employee.
    e->BeforeApplyUpdates();
    pf->Save();
    // A new employee proposes no history.
    EXPECT_TRUE(answers->FormsShown().isEmpty());
    // The previewed code is the one that was stored, as nobody else took a number in between.
    EXPECT_EQ(Company->Db->Open("SELECT Code FROM HR_EMP WHERE Name = 'Baru'")->Field(0)->AsString(), code);

    // Job title, wages and a new allowance are changed together. The user drops the title's line,
    // so two history lines should be stored.
    e->SetJobTitle("Clerk");
    e->SetWages(TBcd::Parse(u"4200"));
    auto al = IntfCast<IBO_HR_EMP_AL>(e->Find("Allowance"));
    RowsOf(al)->Append();
    al->SetPICode("TRAVEL");
    e->BeforeApplyUpdates();
    pf->Save();
    EXPECT_EQ(answers->FormsShown(), QStringList({ "Employee.ChangeHistory.Form" }));
    QStringList stored;
    TDBParams byCode;
    byCode.Set("Code", code);
    // Sorted by AutoKey, so the lines are compared in the order in which they were keyed.
    for (auto r = Company->Db->Open("SELECT Description, PostDate, HistoryType FROM HR_EMP_HISTORY WHERE Code = :Code ORDER BY AutoKey", byCode); !r->Eof();
         r->Next())
        stored << r->Field(0)->AsString() + " @ " + r->Field(1)->AsDateTime().ToDate().toString(Qt::ISODate) + " " + r->Field(2)->AsString();
    // Wages of 0 show as "-" in the company's value format.
    EXPECT_EQ(stored, QStringList({ "Revise Wages from - to 4,200.00 @ 2024-03-15 ----", "Entitle Allowance (TRAVEL) with Rate (150.00) @ 2024-03-15 ----" }));
}

TEST_F(HREmployeeCompanyTest, ALoanWhoseScheduleDoesNotRepayItIsPostedOnlyWhenConfirmed)
{
    auto answers = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scope(answers);
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, "HR.Loan.OPF");
    ASSERT_TRUE(pf);
    // No loan has the key -1, so the binding opens empty and ready for a new loan.
    pf->Open(TDBParams().Set("AutoKey", TVariant(int64_t(-1))));
    auto store = TDataStore::New(pf->Records());
    store->SetBroker(Broker);
    for (const auto& [dataSet, key] : pf->Details())
        store->SetDetailBOKey(dataSet, key);
    auto loan = IntfCast<IBO_HR_Loan>(TBOFactory::New("HR.Loan.UI.BO", store));
    ASSERT_TRUE(loan);
    auto cursor = IntfCast<IDataStoreController>(loan);
    cursor->Append();
    loan->SetCode("E90");
    auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
    // Adds and posts one ledger row; the credit may be left out for a debit.
    const auto ledger = [&](const char* type, Currency dr, Currency cr = Currency()) {
        RowsOf(trans)->Append();
        trans->SetTransType(QString::fromLatin1(type));
        trans->SetDR(dr);
        trans->SetCR(cr);
        RowsOf(trans)->Post();
    };
    ledger("LA", 1200_cur);
    ledger("LI", 100_cur);
    // Repayments and other debits are not what was lent.
    ledger("PR", Currency(), 108_cur);
    // A debit of another type. If it counted as lent, the total would be 1,350.00 and not
    // 1,300.00.
    ledger("AD", 50_cur);
    auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan->Find("Schedule"));
    for (int i = 0; i < 12; ++i) {
        RowsOf(schedule)->Append();
        // Month and year roll over together: i = 0 gives February 2024, i = 10 December 2024, and
        // i = 11 gives 12 / 12 = 1 and 12 % 12 + 1 = 1, January 2025. Day 28 exists in every
        // month.
        schedule->SetSchDate(TDateTime::EncodeDate(2024 + (1 + i) / 12, (1 + i) % 12 + 1, 28));
        // Twelve times 108.33 is 1,299.96, four cents short of the 1,300.00 lent.
        schedule->SetAmount(Currency::Parse(u"108.33"));
        // The first instalment is marked as paid, and the total must include it all the same.
        schedule->SetIsPaid(i == 0);
        RowsOf(schedule)->Post();
    }
    const auto scheduleRows = schedule->DataStore()->Rows();
    // Puts the cursor in the middle of the schedule, so a sum that failed to restore it would
    // show.
    scheduleRows->SetRecNo(4);

    // 1,300.00 lent against 1,299.96 scheduled: No keeps the loan in edit.
    answers->Answer(qb_No);
    EXPECT_EQ(Refusal([&] { cursor->Post(); }), "(aborted)");
    EXPECT_EQ(answers->Texts(),
        QStringList({ "Total loan amount and interest is 1,300.00 but\r\nTotal schedule repayment is 1,299.96\r\nAre you sure want to proceed ?" }));
    EXPECT_EQ(answers->Asked()[0].Buttons, int(qb_Yes | qb_No));
    // The question read the schedule without moving its cursor.
    EXPECT_EQ(scheduleRows->RecNo(), 4);
    answers->Answer(qb_Yes);
    // The same mismatch asks again on a new post, and Yes lets the loan through with its totals
    // still apart.
    cursor->Post();
    EXPECT_EQ(answers->Asked().size(), 2u);

    // The last instalment taking up the cents: nothing to ask.
    cursor->Edit();
    // Positions count from 0, so 11 is the last of the twelve instalments.
    scheduleRows->SetRecNo(11);
    RowsOf(schedule)->Edit();
    // 11 x 108.33 = 1,191.63, and 108.37 more makes exactly 1,300.00.
    schedule->SetAmount(Currency::Parse(u"108.37"));
    RowsOf(schedule)->Post();
    cursor->Post();
    // Still the two questions from before: equal totals post in silence.
    EXPECT_EQ(answers->Asked().size(), 2u);
}

} // namespace
