#include <gtest/gtest.h>

#include "Payroll.PayRun.Text.Sizes.h"
#include "Payroll.Payment.Summary.Read.h"
#include "Payroll.Seed.h"
#include "Payroll.Tax.Reads.h"

// What the reads take from the screens travels as parameters, never in the
// text.
TEST(PayrollReads, TheStatementsBindWhatTheScreenGives)
{
    const TSQLStatement tax = RenderSQL(TaxPaidInMonthSelect(2025, 3));
    EXPECT_FALSE(tax.Text.contains(u'\'')) << tax.Text.toStdString();
    EXPECT_EQ(tax.Params.size(), 7u) << tax.Text.toStdString();

    const TSQLStatement summary = RenderSQL(PaymentSummarySelect(987654321, QStringLiteral("Branch")));
    EXPECT_FALSE(summary.Text.contains(u'\'')) << summary.Text.toStdString();
    EXPECT_FALSE(summary.Text.contains(QStringLiteral("987654321"))) << summary.Text.toStdString();
    EXPECT_TRUE(std::any_of(summary.Params.begin(), summary.Params.end(), [](const TVariant& v) { return v.AsString() == QStringLiteral("987654321"); }));
}

// The employees with a customised form of the year: by code,
// another year's and the other form's left out.
TEST(PayrollReads, TheEmployeesWithACustomisedFormOfTheYear)
{
    TPayrollSeed seed;
    for (const char* row : { "1, 2024, 'E02'", "2, 2024, 'E01'", "3, 2023, 'E03'" })
        seed.Db->Execute(QStringLiteral("INSERT INTO PT_EA (TransKey, EAYear, Employee) VALUES (%1)").arg(QLatin1String(row)));
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    EXPECT_EQ(ReadCustomisedTaxFormEmployees(*clerk, TTaxYearForm::EA, 2024), (QStringList { "E01", "E02" }));
    EXPECT_EQ(ReadCustomisedTaxFormEmployees(*clerk, TTaxYearForm::EC, 2024), QStringList());
    EXPECT_EQ(ReadTaxPaidInMonth(*clerk, 2024, 1), std::make_pair(Currency(), Currency())) << "no runs: nothing deducted";
}

static void PrintTo(const TPayRunTextSizes& s, std::ostream* os)
{
    *os << "{ " << s.Description1 << ", " << s.Description2 << ", " << s.Ref1 << ", " << s.Ref2 << " }";
}

// The wizards bound a run's descriptions and references by the company's
// own columns: the sizes the program makes a company with, and a column
// the company holds wider read as it stands.
TEST(PayrollReads, APayRunsTextsHoldWhatTheCompanysColumnsHold)
{
    TPayrollSeed seed;
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    EXPECT_EQ(ReadPayRunTextSizes(*clerk), (TPayRunTextSizes { .Description1 = 160, .Description2 = 160, .Ref1 = 20, .Ref2 = 20 }));
    seed.Db->ExecuteDDL(QStringLiteral("ALTER TABLE PT_PROCESS ALTER COLUMN Ref2 TYPE VARCHAR(40)"));
    EXPECT_EQ(ReadPayRunTextSizes(*clerk), (TPayRunTextSizes { .Description1 = 160, .Description2 = 160, .Ref1 = 20, .Ref2 = 40 }));
}
