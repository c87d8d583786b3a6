// The setup-table processors and the display options, made by key through
// the program's names and the package loader, on a seeded company.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Host.Names.h"
#include "Options.h"
#include "Payroll.Bank.h"
#include "Payroll.Seed.h"

// The suite seeds one company, then makes each processor by its key and compares the data sets
// with the tables, the bank catalogue or the options they come from. Details follow the current
// row of "Main", so the tests Locate a master row before they read one. Database and broker are
// shared by all tests.
class PayrollDP : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        s.Allowance("MEAL", 1, 0);
        s.Allowance("TRAVEL", 1, 0);
        s.Contribution("AUTO", 2 | 16);
        // HALF has two periods, days 1 to 15 and 16 to 99, so its detail has to show DayTo 15 and
        // then 99.
        s.Frequency("HALF", { { 1, 1, 15 }, { 2, 16, 99 } });
        s.Frequency("EMPTY", {});
        // Removes any period row the seed may have written for EMPTY, so the frequency surely has
        // none.
        s.Db->Execute("DELETE FROM PR_FR_DTL WHERE Code = 'EMPTY'");
        // The three methods cover the three outcomes of the bank lookup: a code the catalogue has,
        // no bank, and a code it does not have.
        for (const auto& [code, bank] : std::vector<std::pair<QString, QString>> { { "MBB", "MBBEMY" }, { "CASH", "" }, { "GONE", "XXXXXX" } }) {
            s.PaymentMethod(code);
            // An empty bank is written as null, not as empty text.
            s.Db->Execute("UPDATE PR_PM SET Bank = ? WHERE Code = ?", { bank.isEmpty() ? TVariant() : TVariant(bank), code });
        }
        // The broker is itself a shared pointer and is kept on the heap, so it lives until
        // TearDownTestSuite deletes it and not until some static destructor runs.
        Broker = new IDataProcessorBrokerPtr(TDataProcessorBroker::New(s.Db));
        // Until the HR package serves the bank list, a stand-in package does.
        if (!TDataProcessorFactoryCatalog::IsRegistered("HR.Bank.DP"))
            TDataProcessorFactoryCatalog::Register({ "HR.Bank.DP" }, "Tessaly.Payroll.DP.BankStandIn.bpl");
    }
    static void TearDownTestSuite()
    {
        // The broker goes first, as it was made from the seed's database.
        delete Broker;
        delete Seed;
    }
    // Makes and executes a processor that needs no parameters. One that does has to be made by
    // hand, because its parameters must be set before Execute.
    static IDataProcessorPtr Run(const QString& key)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError("no processor " + key);
        dp->Execute(*Broker);
        return dp;
    }
    // Reads the rows the data set shows at the moment, in their order; for a detail those are the
    // rows of the current master. The cursor ends past the last row.
    static QStringList Column(const IMemDataSetPtr& ds, const QString& field)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(field)->AsString();
        return r;
    }
    static TPayrollSeed* Seed;
    static IDataProcessorBrokerPtr* Broker;
};
TPayrollSeed* PayrollDP::Seed = nullptr;
IDataProcessorBrokerPtr* PayrollDP::Broker = nullptr;

// Every key the program names is served by the package; keys compare with
// their case; the processor keeps the package.
TEST_F(PayrollDP, ThePackageServesEveryKeyTheProgramNames)
{
    // A copy, since the transaction names are appended to it.
    std::vector<QString> all = PayrollDataProcessorNames();
    all.insert(all.end(), PayrollTransDataProcessorNames().begin(), PayrollTransDataProcessorNames().end());
    for (const auto& key : all) {
        // The processors are made but not executed, so those that cannot run without parameters
        // can be checked here too.
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        ASSERT_TRUE(dp) << key.toStdString();
        // The cast gives null when the processor does not have the interface, which is why the
        // check below tests the pointer before it asks for the controller.
        const auto controlled = std::dynamic_pointer_cast<IPackageControlled>(dp);
        ASSERT_TRUE(controlled && controlled->GetPackageController()) << key.toStdString();
    }
    // The first two differ from served keys in case only, the third lacks the ending and the
    // fourth names nothing. The catalog answers each with null and does not throw.
    for (const char* key : { "app.dp", "Payroll.Wages.dp", "Payroll.Wages", "HR.Nothing.DP" })
        EXPECT_EQ(TDataProcessorFactoryCatalog::New(key), nullptr) << key;
}

// Each table processor lists its table's rows by code, or those of the
// codes asked for.
TEST_F(PayrollDP, TableProcessorsListTheirTables)
{
    // Each key goes with the table it lists. The table name is put into the SQL text below, as a
    // name cannot be bound to a placeholder.
    const std::vector<std::pair<QString, QString>> tables { { "Payroll.Wages.DP", "HR_WA" }, { "Payroll.Allowance.DP", "PR_AL" },
        { "Payroll.Deduction.DP", "PR_DE" }, { "Payroll.Overtime.DP", "PR_OT" }, { "Payroll.Frequency.DP", "PR_FR" },
        { "Payroll.Contribution.DP", "PR_CONTRIB" }, { "Payroll.PaymentMethod.DP", "PR_PM" }, { "Payroll.Claim.DP", "PR_CL" },
        { "Payroll.Commission.DP", "PR_CO" } };
    for (const auto& [key, table] : tables) {
        const auto dp = Run(key);
        QStringList expected;
        // The expected codes come from the table itself, so rows that the seed creates on its own
        // count as well as those added above.
        for (auto ds = Seed->Db->Open(QStringLiteral("SELECT Code FROM %1 ORDER BY Code").arg(table)); !ds->Eof(); ds->Next())
            expected << ds->Field(0)->AsString();
        EXPECT_EQ(Column(dp->GetDataItems().Get("Main"), "Code"), expected) << key.toStdString();
        EXPECT_EQ(dp->GetDataItems().Get("Parameter")->RecordCount(), 1) << key.toStdString();
        EXPECT_TRUE(dp->GetDataItems().Contains("Profile")) << key.toStdString();
    }
    // Run would execute at once, so this one is made by hand to set "Code" first. NOSUCH matches
    // no row and is passed over without an error, which leaves TRAVEL.
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.Allowance.DP");
    const auto codes = TValueList::New();
    codes->Add(TValueString::New("TRAVEL"));
    codes->Add(TValueString::New("NOSUCH"));
    dp->GetParams().Set("Code", codes);
    dp->Execute(*Broker);
    EXPECT_EQ(Column(dp->GetDataItems().Get("Main"), "Code"), QStringList { "TRAVEL" });
}

// Each frequency shows its own periods; one without periods none.
TEST_F(PayrollDP, FrequencyDetailFollowsItsFrequency)
{
    const auto dp = Run("Payroll.Frequency.DP");
    const auto main = dp->GetDataItems().Get("Main");
    const auto detail = dp->GetDataItems().Get("Detail");
    // Moving "Main" is what changes the rows "Detail" shows; the same detail object is read again
    // after the next Locate.
    ASSERT_TRUE(main->Locate("Code", { QStringLiteral("HALF") }));
    EXPECT_EQ(Column(detail, "DayTo"), (QStringList { "15", "99" }));
    ASSERT_TRUE(main->Locate("Code", { QStringLiteral("EMPTY") }));
    EXPECT_TRUE(detail->IsEmpty());
}

// Each payment method shows the bank its Bank names; one with no bank, or
// naming a bank nobody knows, shows none.
TEST_F(PayrollDP, PaymentMethodShowsItsBank)
{
    // The expected name is taken from the catalogue, so the test holds however the bank is spelled
    // there.
    QString maybank;
    ASSERT_TRUE(TBankCatalog::FindName("MBBEMY", maybank));
    const auto dp = Run("Payroll.PaymentMethod.DP");
    const auto main = dp->GetDataItems().Get("Main");
    const auto bank = dp->GetDataItems().Get("Bank");
    struct TCase {
        const char* method;
        QStringList names;
    };
    for (const auto& c : { TCase { "MBB", { maybank } }, TCase { "CASH", {} }, TCase { "GONE", {} } }) {
        ASSERT_TRUE(main->Locate("Code", { QString::fromLatin1(c.method) })) << c.method;
        EXPECT_EQ(Column(bank, "Name"), c.names) << c.method;
        // With no bank row to stand on, reading a field must still give empty text and not fail,
        // as a form prints it for every method.
        if (c.names.isEmpty()) {
            EXPECT_EQ(bank->FieldByName("Alias")->AsString(), "") << c.method;
        }
    }
}

// "Option" carries the company's numeric display options in their order;
// an empty display format still has a field of one character.
TEST_F(PayrollDP, AppOptionsRow)
{
    // The current options are shared by the whole process. They are put back both after a normal
    // run and when Run throws, or later tests would work with these formats.
    const IAppOptionsPtr saved = TAppOptions::Current();
    const auto options = TAppOptions::New();
    options->SetDisplayFormat("PayrollValueDisplayFormat", ",0.00;-,0.00;-");
    // An empty format is set on purpose, to see that its column still gets a size a text field can
    // have.
    options->SetDisplayFormat("RateDisplayFormat", "");
    options->SetRoundingPrecision("Rate.RoundingPrecision", -3);
    options->SetDisplayFormat("WorkUnitDisplayFormat", "0.0#");
    options->SetDisplayFormat("DayDisplayFormat", "0.###");
    TAppOptions::SetCurrent(options);
    IDataProcessorPtr dp;
    try {
        dp = Run("App.DP");
    } catch (...) {
        TAppOptions::SetCurrent(saved);
        throw;
    }
    TAppOptions::SetCurrent(saved);
    const auto option = dp->GetDataItems().Get("Option");
    ASSERT_EQ(option->RecordCount(), 1);
    const TFieldDefs defs = option->FieldDefs();
    QStringList names;
    for (const auto& d : defs)
        names << d.Name;
    // The fields come in the order the options were set, and the dot of "Rate.RoundingPrecision"
    // is dropped to make a field name.
    EXPECT_EQ(names, (QStringList { "PayrollValueDisplayFormat", "RateDisplayFormat", "RateRoundingPrecision", "WorkUnitDisplayFormat", "DayDisplayFormat" }));
    // A text field is as wide as its value: ",0.00;-,0.00;-" has 14 characters. The empty format
    // below gets 1 instead of 0.
    EXPECT_EQ(defs[0].Size, 14);
    EXPECT_EQ(defs[1].Size, 1);
    // The precision stays a number, so -3 keeps its sign without passing through text.
    EXPECT_EQ(defs[2].DataType, TFieldType::Integer);
    EXPECT_EQ(option->FieldByName("PayrollValueDisplayFormat")->AsString(), ",0.00;-,0.00;-");
    EXPECT_EQ(option->FieldByName("RateDisplayFormat")->AsString(), "");
    EXPECT_EQ(option->FieldByName("RateRoundingPrecision")->AsInteger(), -3);
    EXPECT_EQ(option->FieldByName("DayDisplayFormat")->AsString(), "0.###");
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Option", "Profile" }));
}
