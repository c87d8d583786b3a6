// Claims of a pay run: the totals of the selected transactions, the limit
// check with its pro-rated yearly limit, and the exchange text.

#include <gtest/gtest.h>

#include <clocale>

#include <QLocale>

#include "Payroll.Claim.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const TDateTime Day = TDateTime::EncodeDate(2023, 3, 15);

TClaimPtr NewClaim(std::initializer_list<std::pair<Currency, bool>> trans)
{
    auto claim = std::make_shared<TClaim>("E001", "MED");
    int64_t key = 1;
    for (const auto& [amount, selected] : trans) {
        auto t = std::make_unique<TTran>(key++, Day, Day, Day, "P", "J", "T", "Clinic", "R1", "R2", amount);
        t->SetSelected(selected);
        claim->AddTran(std::move(t));
    }
    return claim;
}

} // namespace

// Totals count the selected transactions only; a total equal to a limit
// does not exceed it, one ten-thousandth more does; an unlimited claim is
// never flagged and keeps its stored limit.
TEST(Claims, LimitsFlagWhatIsAboveThem)
{
    const TClaimCalculator calculator(2023, TDateTime::EncodeDate(2023, 12, 31));
    const TClaimPtr none = NewClaim({ { 40_cur, false } });
    none->SetMTD(10_cur).SetYTD(30_cur);
    EXPECT_EQ(none->TotalAmountOfMonth(), 10_cur);
    EXPECT_EQ(none->TotalAmountOfYear(), 30_cur);

    struct Case {
        Currency ytd, yearly, mtd, monthly;
        bool yearlyUnlimited;
        bool exceedYear;
        Currency yearExcess;
        bool exceedMonth;
        Currency monthExcess;
    };
    const Case cases[] = {
        { 900_cur, 1000_cur, 0_cur, 100_cur, false, false, 0_cur, false, 0_cur },
        { 900.0001_cur, 1000_cur, 0.0001_cur, 100_cur, false, true, 0.0001_cur, true, 0.0001_cur },
        { 5000_cur, 1000_cur, 0_cur, 100_cur, true, false, 0_cur, false, 0_cur },
    };
    for (const Case& c : cases) {
        const TClaimPtr claim = NewClaim({ { 100_cur, true }, { 70_cur, false } });
        claim->SetYTD(c.ytd).SetYearlyLimit(c.yearly).SetYearlyUnlimited(c.yearlyUnlimited).SetMTD(c.mtd).SetMonthlyLimit(c.monthly);
        calculator.Calculate(*claim);
        EXPECT_EQ(claim->_ExceedYearlyLimit(), c.exceedYear) << c.ytd.ToString().toStdString();
        EXPECT_EQ(claim->_YearlyExceedAmount(), c.yearExcess);
        EXPECT_EQ(claim->_YearlyLimit(), c.yearly);
        EXPECT_EQ(claim->_ExceedMonthlyLimit(), c.exceedMonth);
        EXPECT_EQ(claim->_MonthlyExceedAmount(), c.monthExcess);
        EXPECT_EQ(claim->PayYear(), 2023);
    }
}

// An employee who joined during the pay year gets the days from the join date
// to the period end over the year's days, held at four decimals; a join on
// 1 January, after the period end, or none keeps the full limit.
TEST(Claims, YearlyLimitIsProratedFromTheJoinDate)
{
    struct Case {
        TVariant joined;
        int year;
        Currency limit;
    };
    const Case cases[] = {
        { TDateTime::EncodeDate(2023, 1, 2), 2023, (1000_cur * 364 / 365).ToCurrency() }, // 997.2603
        { TDateTime::EncodeDate(2023, 1, 1), 2023, 1000_cur },
        { TDateTime::EncodeDate(2024, 1, 5), 2023, 1000_cur },
        { TVariant(), 2023, 1000_cur },
        { TDateTime::EncodeDate(2024, 7, 1), 2024, (1000_cur * 184 / 366).ToCurrency() },
    };
    for (const Case& c : cases) {
        const TClaimPtr claim = NewClaim({});
        claim->SetYearlyLimit(1000_cur).SetJoinDate(c.joined);
        TClaimCalculator(c.year, TDateTime::EncodeDate(c.year, 12, 31)).Calculate(*claim);
        EXPECT_EQ(claim->_YearlyLimit(), c.limit) << c.joined.AsString().toStdString();
    }
    EXPECT_EQ((1000_cur * 364 / 365).ToCurrency(), 997.2603_cur);
}

// The exchange text keeps its member order, writes amounts with "." under a
// locale that writes "," and keys as 64-bit numbers, and reads back equal
// claims, selection included.
TEST(Claims, ExchangeTextRoundTrip)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed
    // Qt's default locale needs nothing installed, so the comma is always there.
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));

    const TClaimPtr claim = NewClaim({ { 12.5_cur, true }, { 0.0001_cur, false } });
    claim->Trans(0).SetAmount(10.25_cur);
    claim->SetName("Siti").SetBranch("KL").SetYearlyLimit(1234.5678_cur).SetMonthlyUnlimited(true).SetPayYear(2023);
    claim->SetJoinDate(TDateTime::EncodeDate(2023, 1, 2)).SetDateTo(TDateTime::EncodeDate(2023, 3, 31));
    auto big = std::make_shared<TClaim>("E002", "TRV");
    big->AddTran(std::make_unique<TTran>(int64_t(1) << 62, Day, Day, Day, "", "", "", "", "", "", 1_cur));

    const QByteArray text = TClaim2JSON::Execute({ claim, big });
    const std::string s = text.toStdString();
    EXPECT_EQ(s.rfind(R"({"claimtrans":[{"branch":"KL","category":"","code":"MED","dateto":"2023-03-31T00:00:00.000Z",)", 0), 0u) << s;
    EXPECT_NE(s.find(R"("joindate":"2023-01-02T00:00:00.000Z","monthlylimit":"0","monthlyunlimited":true,"mtd":"0","name":"Siti","payyear":2023,)"),
        std::string::npos) << s;
    EXPECT_NE(s.find(R"("yearlylimit":"1234.5678",)"), std::string::npos);
    EXPECT_NE(s.find(R"({"amount":"10.25","description":"Clinic","entrydate":"2023-03-15T00:00:00.000Z","job":"J","oamount":"12.5",)"),
        std::string::npos) << s;
    EXPECT_NE(s.find(R"("transkey":4611686018427387904})"), std::string::npos);

    const TClaimArray back = TJSON2Claim::Execute(text);
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(savedQt);
    ASSERT_EQ(back.size(), 2u);
    const TClaim& c = *back[0];
    EXPECT_EQ(c.Employee(), "E001");
    EXPECT_EQ(c.Name(), "Siti");
    EXPECT_EQ(c.YearlyLimit(), 1234.5678_cur);
    EXPECT_TRUE(c.MonthlyUnlimited());
    EXPECT_EQ(c.DateTo(), TDateTime::EncodeDate(2023, 3, 31));
    EXPECT_EQ(c.JoinDate().AsString(), "2023-01-02T00:00:00.000Z");
    ASSERT_EQ(c.TranCount(), 2);
    EXPECT_EQ(c.Trans(0).Amount(), 10.25_cur);
    EXPECT_EQ(c.Trans(0).OAmount(), 12.5_cur);
    EXPECT_TRUE(c.Trans(0).Selected());
    EXPECT_FALSE(c.Trans(1).Selected());
    EXPECT_EQ(c.Trans(1).Amount(), 0.0001_cur);
    EXPECT_EQ(back[1]->Trans(0).TransKey(), int64_t(1) << 62);
    EXPECT_EQ(TClaim2JSON::Execute(back), text);
}

TEST(Claims, ExchangeTextErrors)
{
    EXPECT_EQ(TClaim2JSON::Execute({}), QByteArray(R"({"claimtrans":[]})"));
    EXPECT_TRUE(TJSON2Claim::Execute("").empty());
    EXPECT_TRUE(TJSON2Claim::Execute(R"({"claimtrans":[]})").empty());
    EXPECT_THROW(TJSON2Claim::Execute("{"), EConvertError);
    EXPECT_THROW(TJSON2Claim::Execute("[1]"), EConvertError);
    // A decimal comma of another locale is refused, never read as grouping.
    EXPECT_THROW(TJSON2Claim::Execute(R"({"claimtrans":[{"employee":"E","code":"C","monthlylimit":"1,5","mtd":"0","yearlylimit":"0",)"
                                      R"("ytd":"0","_monthlyexceedamount":"0","_yearlyexceedamount":"0","_yearlylimit":"0"}]})"),
        EConvertError);
    // A missing amount is a conversion error.
    EXPECT_THROW(TJSON2Claim::Execute(R"({"claimtrans":[{"employee":"E","code":"C"}]})"), EConvertError);
}
