// The payroll lookups in a company: active codes only (general allowances
// only), payment methods by pay type, pay runs newest first, banks and the
// banks with a salary-credit file, and a pay year's tax items and child
// relief read from that year's plug-in.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "DB.TestDatabase.h"
#include "Lookup.Catalog.h"
#include "Lookup.Names.h"
#include "Lookup.Testing.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Seed.h"

namespace {

// Checks the payroll lookups through the keys they are served under: a test asks TLookupFactory
// for a lookup, sets its Params where it takes any, reads Rows and compares the keys listed. The
// tests share one seeded company, built once for the suite, and rows a test inserts stay there for
// the tests after it. So a test either uses codes of its own and filters the list down to them, or
// compares a whole list, which then relies on no other test adding rows to it.
class PayrollLookupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt needs its application object before any widget is built, and two of the tests build
        // lookup forms.
        TOffscreenKit::App();
        Company = std::make_unique<TPayrollSeed>();
    }
    // Releases the company when the suite ends; the static pointer would otherwise hold it until
    // the process exits.
    static void TearDownTestSuite() { Company.reset(); }
    static IDataSnapBrokerPtr Broker()
    {
        // Each call makes a new broker and session over the same database, so a later read sees
        // the rows inserted before it.
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> {}));
    }
    // Takes its own copy, so the caller's list keeps its order. It serves the tests where only the
    // set of codes matters; those about order compare the list as it came.
    static QStringList Sorted(QStringList keys)
    {
        keys.sort();
        return keys;
    }
    // Adds a row whose description is its code. extraColumns goes into the SQL as it stands and so
    // starts with a comma, with one value in extra per column named: ", Rate" with one value gives
    // six columns and six question marks.
    static void Insert(const QString& table, const QString& code, int active, int isDefault = 0, const QString& extraColumns = QString(),
        std::vector<TVariant> extra = {})
    {
        // The values follow the column order of the INSERT below. The key sequence is asked for by
        // the table name in upper case, so PR_Contrib draws from PR_CONTRIB.
        TDBParams params { Company->Db->NextValue(table.toUpper() == QLatin1String("HR_WA") ? QStringLiteral("HR_WA") : table.toUpper()), code, code,
            active, isDefault };
        QString marks;
        for (const auto& v : extra) {
            params.Add(v);
            marks += QStringLiteral(", ?");
        }
        Company->Db->Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsActive, IsDefault%2) VALUES (?, ?, ?, ?, ?%3)")
                                 .arg(table, extraColumns, marks),
            params);
    }
    static inline std::unique_ptr<TPayrollSeed> Company;
};

// An allowance of another type than the general one, or any inactive code,
// is never listed; the tables that keep a default pre-select it.
TEST_F(PayrollLookupTest, ActiveCodesOnlyAndGeneralAllowancesOnly)
{
    // Only GEN is both of the general type and active. OLD is created just like GEN, so nothing
    // but its IsActive = 0 can keep it out, while SOC and EIS are active and differ by type.
    Company->Allowance(QStringLiteral("GEN"), 1, 0);
    Company->Allowance(QStringLiteral("SOC"), 2, 0);
    Company->Allowance(QStringLiteral("EIS"), 3, 0);
    Company->Allowance(QStringLiteral("OLD"), 1, 0);
    Company->Db->Execute(QStringLiteral("UPDATE PR_AL SET IsActive = 0 WHERE Code = 'OLD'"));
    const auto allowances = TLookupFactory::NewLP(QStringLiteral("Allowance.LP"));
    // The whole list is compared, unfiltered, so an active general allowance added to the shared
    // company by another test would fail this.
    EXPECT_EQ(Sorted(LookupKeysOf(allowances, Broker())), QStringList({ "----", "GEN" })); // with the company's placeholder code

    // HasDefault tells whether the lookup reports a default. The rows get an IsDefault value in
    // every table, so false means that the lookup ignores the mark, not that it is absent.
    const struct {
        const char* Key;
        const char* Table;
        bool HasDefault;
        const char* ExtraColumns;
        std::vector<TVariant> Extra;
    } kinds[] = {
        { "Claim.LP", "PR_CL", false, "", {} },
        { "Commission.LP", "PR_CO", false, "", {} },
        { "Deduction.LP", "PR_DE", false, "", {} },
        { "Overtime.LP", "PR_OT", false, "", {} },
        { "Frequency.LP", "PR_FR", true, "", {} },
        { "Contribution.LP", "PR_Contrib", true, ", STD2009", { 3 } },
        { "Wages.LP", "HR_WA", true, "", {} },
    };
    for (const auto& k : kinds) {
        const QString table = QString::fromLatin1(k.Table);
        // Clears the marks on the company's own rows, so that X_TWO ends up as the only active
        // default.
        Company->Db->Execute(QStringLiteral("UPDATE %1 SET IsDefault = 0").arg(table));
        // Marked as default but inactive: it must be neither listed nor pre-selected. X_ONE goes
        // in before X_TWO without the mark, so taking the first active row as the default would
        // show as well.
        Insert(table, QStringLiteral("X_OLD"), 0, 1, QString::fromLatin1(k.ExtraColumns), k.Extra);
        Insert(table, QStringLiteral("X_ONE"), 1, 0, QString::fromLatin1(k.ExtraColumns), k.Extra);
        Insert(table, QStringLiteral("X_TWO"), 1, 1, QString::fromLatin1(k.ExtraColumns), k.Extra);
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(k.Key));
        const auto rows = prop->Rows(Broker());
        // Drops the codes the company was seeded with; the rows themselves stay complete for the
        // default check below.
        const QStringList listed = LookupKeysOf(*prop, rows).filter(QStringLiteral("X_"));
        EXPECT_EQ(Sorted(listed), QStringList({ "X_ONE", "X_TWO" })) << k.Key;
        EXPECT_EQ(TLookupProp::DefaultKey(*prop, rows), k.HasDefault ? "X_TWO" : "") << k.Key;
        EXPECT_TRUE(prop->EntryAction()) << k.Key;
    }
}

// Whoever picks an overtime code sees what it pays: a new company's only
// code pays 1.00 times the hourly rate, the statutory ones 1.5, 2 and 3.
TEST_F(PayrollLookupTest, OvertimeCodesShowTheRateTheyPay)
{
    for (const auto& [code, rate] : { std::pair { "R-OT15", "1.5" }, std::pair { "R-OT30", "3" } })
        Insert(QStringLiteral("PR_OT"), QString::fromLatin1(code), 1, 0, QStringLiteral(", Rate"), { TVariant(TBcd::Parse(QString::fromLatin1(rate))) });
    const auto prop = TLookupFactory::NewLP(QStringLiteral("Overtime.LP"));
    // The form is made without an owner, so the unique_ptr has to delete it.
    const auto form = std::unique_ptr<TLookupForm>(TLookupFactory::NewLF(prop->View(), nullptr));
    ASSERT_TRUE(form);
    form->Bind(prop->Rows(Broker()), prop->KeyField());
    QStringList captions;
    for (const auto& c : form->Columns())
        captions << c.Caption;
    EXPECT_EQ(captions, QStringList({ "Code", "Description", "Rate" }));
    const TLookupRowsModel& m = *form->Model();
    QStringList shown;
    // Finds the row by its code, then reads column 2, the rate after Code (0) and Description (1).
    // The display text has two decimals and a suffix: 1.5 is shown as "1.50 x".
    for (const char* code : { "R-OT15", "R-OT30" })
        shown << m.data(m.index(m.Find(QStringLiteral("Code"), QString::fromLatin1(code)), 2), Qt::DisplayRole).toString();
    EXPECT_EQ(shown, QStringList({ "1.50 x", "3.00 x" }));
}

TEST_F(PayrollLookupTest, PaymentMethodsByPayType)
{
    // OLDBANK has the pay type of BANK and BANK2 but is inactive, so it may appear neither in the
    // list of every type nor in that of type 3.
    for (const auto& [code, payType, active] : { std::tuple { "CASH", 1, 1 }, std::tuple { "CHQ", 2, 1 }, std::tuple { "BANK", 3, 1 },
             std::tuple { "BANK2", 3, 1 }, std::tuple { "OLDBANK", 3, 0 } })
        Company->Db->Execute(QStringLiteral("INSERT INTO PR_PM (AutoKey, Code, Description, IsDefault, IsActive, PayType) VALUES (?, ?, ?, 0, ?, ?)"),
            { Company->Db->NextValue(QStringLiteral("PR_PM")), code, code, active, payType });
    const struct {
        const char* Key;
        QStringList Codes;
    } cases[] = {
        { "PaymentMethod.LP", { "BANK", "BANK2", "CASH", "CHQ" } },
        { "PaymentMethod.Cash.LP", { "CASH" } },
        { "PaymentMethod.Cheque.LP", { "CHQ" } },
        { "PaymentMethod.XF.LP", { "BANK", "BANK2" } },
    };
    for (const auto& c : cases) {
        const QStringList listed = LookupKeysOf(TLookupFactory::NewLP(QString::fromLatin1(c.Key)), Broker());
        // The pattern is anchored at both ends, so a code of the company that merely contains CASH
        // or BANK is not taken for one of these.
        EXPECT_EQ(Sorted(listed.filter(QRegularExpression(QStringLiteral("^(CASH|CHQ|BANK|BANK2|OLDBANK)$")))), c.Codes) << c.Key;
    }
}

// Newest pay year and month first; within a month the latest process date.
TEST_F(PayrollLookupTest, PayRunsNewestFirst)
{
    // The keys do not follow the dates: run 15 is the oldest, so sorting by key would put it first
    // instead of last. Runs 12 and 13 share January 2024, where the 31st must come before the
    // 15th.
    const struct {
        int64_t Key;
        int Year, Month, Day;
    } runs[] = { { 11, 2023, 12, 31 }, { 12, 2024, 1, 15 }, { 13, 2024, 1, 31 }, { 14, 2024, 2, 10 }, { 15, 2023, 11, 30 } };
    for (const auto& r : runs)
        Company->Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, Description1, ProcDate, PayYear, PayMonth) VALUES (?, ?, ?, ?, ?)"),
            { r.Key, QStringLiteral("Run %1").arg(r.Key), TDateTime::EncodeDate(r.Year, r.Month, r.Day), r.Year, r.Month });
    const auto prop = TLookupFactory::NewLP(QStringLiteral("Payroll.Process.LP"));
    // Compared unsorted and unfiltered, as the order is the point; the company must hold no other
    // pay run.
    EXPECT_EQ(LookupKeysOf(prop, Broker()), QStringList({ "14", "13", "12", "11", "15" }));
    EXPECT_EQ(prop->ListField(), "Description1");
    EXPECT_FALSE(prop->EntryAction());
}

// The giro banks are a subset of the banks: those with a salary-credit
// format; both by alias, and no bank that no longer exists.
TEST_F(PayrollLookupTest, GiroBanksAreTheBanksWithAFileFormat)
{
    const std::vector<QString> giro { "MBBEMY", "PBBEMY" };
    // Registration outlives the test, so the same list is unregistered at the end. The checks
    // between are EXPECT, not ASSERT, so a failure still reaches that line.
    TBankGiroCatalog::Register(giro);
    const auto banks = TLookupFactory::NewLP(QStringLiteral("Bank.LP"));
    // Read without a broker: the bank list does not come from the company's database.
    const auto bankRows = banks->Rows(nullptr);
    const QStringList all = LookupKeysOf(*banks, bankRows);
    QStringList aliases;
    for (bankRows->First(); !bankRows->Eof(); bankRows->Next())
        aliases.append(bankRows->FieldByName(QStringLiteral("Alias"))->AsString());
    QStringList sortedAliases = aliases;
    std::stable_sort(sortedAliases.begin(), sortedAliases.end());
    EXPECT_EQ(aliases, sortedAliases);
    int obsolete = 0;
    for (const auto& b : TBankCatalog::Banks()) {
        EXPECT_EQ(all.contains(b.Code), !b.Obsolete) << b.Code.toStdString();
        obsolete += b.Obsolete ? 1 : 0;
    }
    // Without at least one obsolete bank in the catalogue, the loop above would prove nothing
    // about leaving them out.
    EXPECT_GT(obsolete, 0);
    EXPECT_EQ(LookupKeysOf(TLookupFactory::NewLP(QStringLiteral("Bank.Giro.LP")), nullptr), QStringList({ "MBBEMY", "PBBEMY" }));
    TBankGiroCatalog::UnRegister(giro);
}

// A year's tax items are that year's catalogue, whichever year was asked
// before; a lookup object follows its year parameter.
TEST_F(PayrollLookupTest, TaxItemsOfTheYearAsked)
{
    // Capped: the rows carry a MaxValue field, which is compared with the catalogue's; the benefit
    // rows must not have the field at all.
    const struct {
        const char* Key;
        IXMLTaxitemsTypePtr (*Catalogue)(int);
        bool Capped;
        bool YearsDiffer; // the benefit list has not changed between the two years
    } kinds[] = {
        { "TaxBenefit.LP", &TMY_Payroll_TaxItem::GetTaxBenefitXML, false, false },
        { "TaxDeduction.LP", &TMY_Payroll_TaxItem::GetTaxDeductionXML, true, true },
        { "TaxAllowance.LP", &TMY_Payroll_TaxItem::GetTaxAllowanceXML, true, true },
    };
    for (const auto& k : kinds) {
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(k.Key));
        QStringList byYear[2];
        int index = 0;
        // Each year is asked twice with the other in between, on one lookup object, so rows kept
        // from the wrong year would show. By index % 2, 2024 fills byYear[0] and 2009 byYear[1].
        for (int year : { 2024, 2009, 2024, 2009 }) {
            prop->Params() = { year };
            const auto rows = prop->Rows(nullptr);
            const auto items = k.Catalogue(year);
            QStringList expected;
            for (int i = 0; i < items->Count(); ++i)
                expected.append(items->Get_Taxitem(i)->Get_Id());
            EXPECT_EQ(LookupKeysOf(*prop, rows), expected) << k.Key << " " << year;
            EXPECT_EQ(bool(rows->FindField(QStringLiteral("MaxValue"))), k.Capped);
            if (k.Capped && items->Count() > 0) {
                EXPECT_EQ(LookupFieldOf(*prop, rows, items->Get_Taxitem(0)->Get_Id(), QStringLiteral("MaxValue")).AsCurrency(),
                    items->Get_Taxitem(0)->Get_Maxvalue());
            }
            byYear[index++ % 2] = expected;
        }
        if (k.YearsDiffer) {
            EXPECT_NE(byYear[0], byYear[1]) << k.Key << ": the two years' catalogues should differ for this test to mean anything";
        }
    }
}

// Each category with the relief of one child in it, as the year's rule
// counts it.
TEST_F(PayrollLookupTest, ChildReliefOfOneChildPerCategory)
{
    // Children holds the amount expected in the Deduction field, not a head count: TC.3000 gives 5
    // in 2009 and 3 in 2016 and 2024, while TC.1000 gives 1 in both years tried.
    const struct {
        int Year;
        const char* Code;
        int Children;
    } cases[] = { { 2009, "TC.1000", 1 }, { 2009, "TC.3000", 5 }, { 2016, "TC.3000", 3 }, { 2024, "TC.3000", 3 }, { 2024, "TC.1000", 1 } };
    const auto prop = TLookupFactory::NewLP(QStringLiteral("TaxDeductChild.LP"));
    for (const auto& c : cases) {
        prop->Params() = { c.Year };
        const auto rows = prop->Rows(nullptr);
        EXPECT_EQ(rows->RecordCount(), 6) << c.Year;
        EXPECT_EQ(LookupFieldOf(*prop, rows, QString::fromLatin1(c.Code), QStringLiteral("Deduction")).AsCurrency(), Currency::FromUnits(c.Children))
            << c.Year << " " << c.Code;
        EXPECT_FALSE(LookupFieldOf(*prop, rows, QString::fromLatin1(c.Code), QStringLiteral("Description")).AsString().isEmpty());
    }
}

// Industry codes: the divisions, each once, two digits under a section
// letter, described; a finer code of the classification may be typed.
TEST_F(PayrollLookupTest, IndustryCodesAreTheDivisionsAndAFinerCodeMayBeTyped)
{
    const auto prop = TLookupFactory::NewLP(QStringLiteral("MSIC.LP"));
    EXPECT_TRUE(prop->AllowNewValue());
    const QStringList codes = LookupKeysOf(prop, Broker());
    EXPECT_EQ(codes.size(), 88);
    // A set drops repeats, so equal sizes mean that no division is listed twice.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    const auto rows = prop->Rows(Broker());
    for (const QString& code : codes) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{2}$")).match(code).hasMatch()) << code.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-U]$")).match(LookupFieldOf(*prop, rows, code, QStringLiteral("Section")).AsString()).hasMatch());
        EXPECT_FALSE(LookupFieldOf(*prop, rows, code, QStringLiteral("Description")).AsString().isEmpty());
    }
    EXPECT_EQ(LookupFieldOf(*prop, rows, QStringLiteral("62"), QStringLiteral("Section")).AsString(), "J");
}

// Every payroll key the program names is served by the package.
TEST_F(PayrollLookupTest, ThePackageServesTheKeysTheProgramNames)
{
    int served = 0;
    for (const auto& list : LookupNameLists())
        if (list.PackageFileName == QLatin1String("Tessaly.Payroll.Lookup.bpl"))
            served += ExpectLookupKeysServed(list.Names, {});
    // The total also guards the loop: if no list carried the package's file name, nothing would be
    // checked and served would stay 0. A key added to or removed from those lists changes this
    // number.
    EXPECT_EQ(served, 41);
}

// The accounts of the chart handed over as the parameter, read anew at each
// request: another chart shows at once, and none (or a text that is no
// chart) lists nothing.
TEST_F(PayrollLookupTest, GLAccountsAreTheChartGivenAsTheParameter)
{
    const auto prop = TLookupFactory::NewLP(QStringLiteral("GLAccount.LP"));
    EXPECT_EQ(prop->KeyField(), QStringLiteral("Code"));
    EXPECT_EQ(prop->View(), QStringLiteral("GLAccount.LF"));
    EXPECT_FALSE(prop->CacheData());
    // The accounts are deliberately out of code order, so sorted rows would fail the first case.
    // The lines starting with a semicolon must yield no account.
    const QByteArray first = "?GL_ACC\r\n;Version=1\r\n;CompanyName=Syarikat Contoh\r\n\"500-000\",\"Salaries & wages\"\r\n\"310-100\",\"Bank \u00e9\"\r\n";
    const QByteArray second = "?GL_ACC\r\n\"900-000\",\"Suspense\"\r\n";
    const struct {
        const char* checks;
        TLookupParams params;
        QStringList codes;
    } cases[] = {
        { "the chart's accounts in its order", { TVariant(first) }, { "500-000", "310-100" } },
        { "another chart at once", { TVariant(second) }, { "900-000" } },
        { "no parameter", {}, {} },
        { "empty bytes", { TVariant(QByteArray()) }, {} },
        { "a text that is no chart", { TVariant(QByteArray("\"500-000\",\"Salaries\"\r\n")) }, {} },
    };
    // One lookup object runs through all the cases, those with accounts first, so rows left over
    // from an earlier chart would appear in the cases that expect none.
    for (const auto& c : cases) {
        prop->Params() = c.params;
        const auto rows = prop->Rows(nullptr);
        EXPECT_EQ(LookupKeysOf(*prop, rows), c.codes) << c.checks;
    }
    // The last case left a text that is no chart, so the first chart is set again to check that a
    // description with a non-ASCII letter is read as UTF-8.
    prop->Params() = { TVariant(first) };
    EXPECT_EQ(LookupFieldOf(*prop, prop->Rows(nullptr), QStringLiteral("310-100"), QStringLiteral("Description")).AsString(),
        QString::fromUtf8("Bank \u00e9"));
    const auto form = std::unique_ptr<TLookupForm>(TLookupFactory::NewLF(QStringLiteral("GLAccount.LF"), nullptr));
    ASSERT_TRUE(form);
}

} // namespace
