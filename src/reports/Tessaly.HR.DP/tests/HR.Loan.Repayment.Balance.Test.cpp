// The balance pass of the loan repayment history over its two datasets as
// the grouped query gives them: each loan walks only its own rows, in date
// order whatever order the rows came in, both balances start from 0 at every
// loan, and the loan's row takes what its last date left.

#include <gtest/gtest.h>

#include "HR.Loan.Repayment.Balance.h"

namespace {

const TFieldDef Money(const char* name)
{
    return { QString::fromLatin1(name), TFieldType::Decimal, 0, 18, 2 };
}

struct TLine {
    int64_t Loan;
    TDateTime Date;
    const char* SchCR;
    const char* ActualCR;
    const char* SDR;
    const char* ADR;
};

struct TExpected {
    const char* SchBal;
    const char* ActualBal;
    const char* Discrepancy;
};

class LoanRepaymentBalance : public ::testing::Test {
protected:
    LoanRepaymentBalance()
    {
        Main->AddFields({ { QStringLiteral("AutoKey"), TFieldType::BigInt }, Money("SchBal"), Money("ActualBal") });
        Detail->AddFields({ { QStringLiteral("ParentKey"), TFieldType::BigInt }, { QStringLiteral("TransDate"), TFieldType::Date }, Money("SchCR"),
            Money("ActualCR"), Money("SDR"), Money("ADR"), Money("SchBal"), Money("ActualBal"), Money("Discrepancy") });
    }
    void Loan(int64_t key)
    {
        Main->Append();
        Main->SetValue(QStringLiteral("AutoKey"), TVariant(key));
        Main->SetValue(QStringLiteral("SchBal"), TVariant(TBcd::Parse(QStringLiteral("0.00"))));
        Main->SetValue(QStringLiteral("ActualBal"), TVariant(TBcd::Parse(QStringLiteral("0.00"))));
        Main->Post();
    }
    void Line(const TLine& l)
    {
        Detail->Append();
        Detail->SetValue(QStringLiteral("ParentKey"), TVariant(l.Loan));
        Detail->SetValue(QStringLiteral("TransDate"), TVariant(l.Date));
        Detail->SetValue(QStringLiteral("SchCR"), TVariant(Currency::Parse(QString::fromLatin1(l.SchCR))));
        Detail->SetValue(QStringLiteral("ActualCR"), TVariant(Currency::Parse(QString::fromLatin1(l.ActualCR))));
        Detail->SetValue(QStringLiteral("SDR"), TVariant(Currency::Parse(QString::fromLatin1(l.SDR))));
        Detail->SetValue(QStringLiteral("ADR"), TVariant(Currency::Parse(QString::fromLatin1(l.ADR))));
        for (const char* f : { "SchBal", "ActualBal", "Discrepancy" })
            Detail->SetValue(QLatin1String(f), TVariant(Currency()));
        Detail->Post();
    }
    // The detail row of a loan and date.
    void ExpectLine(int64_t loan, TDateTime date, const TExpected& e)
    {
        ASSERT_TRUE(Detail->Locate(QStringLiteral("ParentKey;TransDate"), { TVariant(loan), TVariant(date) })) << date.ToString().toStdString();
        EXPECT_EQ(Detail->FieldByName(QStringLiteral("SchBal"))->AsCurrency(), Currency::Parse(QString::fromLatin1(e.SchBal))) << date.ToString().toStdString();
        EXPECT_EQ(Detail->FieldByName(QStringLiteral("ActualBal"))->AsCurrency(), Currency::Parse(QString::fromLatin1(e.ActualBal)))
            << date.ToString().toStdString();
        EXPECT_EQ(Detail->FieldByName(QStringLiteral("Discrepancy"))->AsCurrency(), Currency::Parse(QString::fromLatin1(e.Discrepancy)))
            << date.ToString().toStdString();
    }
    void ExpectLoan(int64_t loan, const char* schBal, const char* actualBal)
    {
        ASSERT_TRUE(Main->Locate(QStringLiteral("AutoKey"), { TVariant(loan) }));
        EXPECT_EQ(Main->FieldByName(QStringLiteral("SchBal"))->AsCurrency(), Currency::Parse(QString::fromLatin1(schBal))) << loan;
        EXPECT_EQ(Main->FieldByName(QStringLiteral("ActualBal"))->AsCurrency(), Currency::Parse(QString::fromLatin1(actualBal))) << loan;
    }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

    IMemDataSetPtr Main = TMemDataSet::New(QStringLiteral("Main"));
    IMemDataSetPtr Detail = TMemDataSet::New(QStringLiteral("Detail"));
};

TEST_F(LoanRepaymentBalance, WorkedExampleWithAnotherLoanInterleaved)
{
    // Loan 7: lent 1,200.00, 100.00 a month scheduled, repaid 100.00 a month
    // and 300.00 ahead on 10 March; reported from 1 February. Loan 9 (lent
    // 500.00 inside the range, one instalment due, nothing repaid) shares
    // dates with it and comes first; rows arrive out of date order.
    Loan(9);
    Loan(7);
    Loan(11); // nothing recorded
    Line({ 7, D(2024, 3, 25), "100", "0", "0", "0" });
    Line({ 9, D(2024, 3, 25), "50", "0", "0", "0" });
    Line({ 7, D(2024, 1, 31), "0", "0", "1100", "1100" });
    Line({ 7, D(2024, 3, 10), "0", "300", "0", "0" });
    Line({ 9, D(2024, 2, 25), "0", "0", "500", "500" });
    Line({ 7, D(2024, 2, 25), "100", "100", "0", "0" });

    TLoanRepaymentBalance::Apply(*Main, *Detail);

    ExpectLine(7, D(2024, 1, 31), { "1100", "1100", "0" });
    ExpectLine(7, D(2024, 2, 25), { "1000", "1000", "0" });
    ExpectLine(7, D(2024, 3, 10), { "1000", "700", "300" });
    ExpectLine(7, D(2024, 3, 25), { "900", "700", "200" });
    ExpectLoan(7, "900", "700");
    ExpectLine(9, D(2024, 2, 25), { "500", "500", "0" });
    ExpectLine(9, D(2024, 3, 25), { "450", "500", "-50" });
    ExpectLoan(9, "450", "500");
    ExpectLoan(11, "0", "0");
    EXPECT_FALSE(Detail->Filtered());
    EXPECT_EQ(Detail->RecordCount(), 6);
}

TEST_F(LoanRepaymentBalance, InterestRaisesBothBalancesAndSenAreExact)
{
    Loan(3);
    Line({ 3, D(2024, 1, 5), "0", "0", "1000.01", "1000.01" });
    Line({ 3, D(2024, 1, 31), "0", "0", "12.34", "12.34" }); // interest
    Line({ 3, D(2024, 2, 25), "333.33", "333.34", "0", "0" });
    TLoanRepaymentBalance::Apply(*Main, *Detail);
    ExpectLine(3, D(2024, 1, 31), { "1012.35", "1012.35", "0" });
    ExpectLine(3, D(2024, 2, 25), { "679.02", "679.01", "0.01" });
    ExpectLoan(3, "679.02", "679.01");
}

} // namespace
