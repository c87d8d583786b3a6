#include <gtest/gtest.h>

#include "HR.Common.h"
#include "Options.h"
#include "Payroll.Common.h"

namespace {

TEST(PayrollCommon, PayrollMonthAndProcessAttribute)
{
    const TPayrollMonth m = 202312;
    EXPECT_EQ(m.Year, 2023);
    EXPECT_EQ(m.Month, 12);
    EXPECT_EQ(int(m), 202312);
    EXPECT_EQ(TPayrollMonth(2023, 5).GetValue(), 202305);
    EXPECT_LT(TPayrollMonth(2023, 12), TPayrollMonth(2024, 1));

    for (const auto& [attr, flag] : { std::pair { 0, false }, { 1, true }, { 2, false }, { 3, true }, { -1, true } })
        EXPECT_EQ(TProcessAttribute(attr).FBug5434, flag) << attr;
}

TEST(PayrollCommon, EnumerationsKeepTheirStoredValues)
{
    EXPECT_EQ(int(pt_Transfer), 3);
    EXPECT_EQ(int(cls_Other), 6);
}

TEST(PayrollCommon, ValueFormatsFollowTheOptions)
{
    auto opts = TAppOptions::New();
    TAppOptions::SetCurrent(opts);
    const struct {
        const char* name;
        const char* sample;
        const char* expected;
    } cases[] = {
        { "Payroll.Value", "1234.12", "1,234.12" },
        { "Payroll.Rate", "1.9153", "1.92" },
        { "Payroll.WorkUnit", "1.5", "1.50" },
        { "Leave.Day", "0.5", "0.50" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = TFormatFactory::Find(QString::fromLatin1(c.name));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->FormatValue(Exact::Parse(QString::fromLatin1(c.sample))), QString::fromLatin1(c.expected));
    }
    opts->SetDisplayFormat("DayDisplayFormat", "0.0000");
    EXPECT_EQ(TFormatFactory::Find("Leave.Day")->FormatValue(Exact::Parse(u"0.5")), QStringLiteral("0.5000"));
    TAppOptions::SetCurrent(nullptr);
}

TEST(HRCommon, RemoveMobileCountryCode)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "+60 12-345 6789", "0123456789" },
        { "6012", "012" },
        { "012", "012" },
        { "", "" },
        { "(03) 1234", "031234" },
        { "+65 9123", "59123" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveMobileCountryCode(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

} // namespace
