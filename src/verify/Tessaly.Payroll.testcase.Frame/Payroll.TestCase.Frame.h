#pragma once
// The frame of the verification packages: each package is a GoogleTest
// program that drives the production components through the real year
// loader, so the statute-year plug-ins it names must be where the loader
// finds them. Suites keep the system's class and method names: a class that
// belongs to a named suite is instantiated under that suite's name (spaces
// made underscores), its methods are the tests; a class whose methods differ
// only in their worked numbers is one table of cases named after the methods.
//
// Money results are compared exactly with the expected decimal amount, or
// where a suite says so within the tolerance 1.1920928955E-07.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "Currency.h"

// The package's description and the statute-year plug-ins its suites load.
// Before the first test it checks that each is present in the plug-in
// directory: a missing plug-in fails the whole package with its name instead
// of every test with a loader error.
class TVerificationPackage : public ::testing::Environment {
public:
    TVerificationPackage(const char* description, std::initializer_list<int> years);
    void SetUp() override;

    const char* Description() const { return FDescription; }

private:
    const char* FDescription;
    std::vector<int> FYears;
};

// Registers a package once, when its program starts.
#define TESSALY_VERIFICATION_PACKAGE(description, ...)                                         \
    static ::testing::Environment* const TessalyVerificationPackage [[maybe_unused]] =         \
        ::testing::AddGlobalTestEnvironment(new TVerificationPackage(description, { __VA_ARGS__ }))

// The tolerance of the suites that compare within one.
extern const char* const VerificationTolerance;

// EXPECT_PRED_FORMAT2(AmountNear, expected, actual): the two differ by at
// most the tolerance (compared exactly, without floating point).
::testing::AssertionResult AmountNear(const char* expectedText, const char* actualText, Currency expected, Currency actual);

// A day in a table of cases, written as its figures.
struct TCaseDay {
    int Year, Month, Day;
};

// The cut-off days 1 to 31 as the rows of a table, named "Test_CutOffDay_<day>".
struct TCutOffDay {
    std::string Name;
    int Day;
};
const std::vector<TCutOffDay>& CutOffDays();

// A table of cases run as plain tests: each row (a plain aggregate) is a
// test of the fixture's suite, named by the row's Name and registered where
// the table stands, whose body is the fixture's Run(row); a row costs no
// more to compile than a TEST_F:
//
//     const TCase kCases[] = { { "TestCase1", ... }, ... };
//     const bool kXCases [[maybe_unused]] = RegisterCases<TTestCase_X>("TTestCase_X", kCases);
//
// The rows register where they stand, as the TEST_F they stand for would, so
// a package's order keeps them in place; and a table costs about what its
// TEST_F cost to compile, where a TEST_P suite costs half a second more.
template <class TFixture, class TRow>
class TCaseRow final : public TFixture {
public:
    explicit TCaseRow(const TRow& row)
        : FRow(row)
    {
    }

private:
    void TestBody() override { this->Run(FRow); }
    const TRow& FRow;
};

// The rows must outlive the run: a table of static storage.
template <class TFixture, class TRow>
bool RegisterCases(const char* suite, std::span<const TRow> rows, const std::source_location& where = std::source_location::current())
{
    for (const TRow& row : rows)
        ::testing::RegisterTest(suite, row.Name, nullptr, nullptr, where.file_name(), int(where.line()),
            [&row]() -> TFixture* { return new TCaseRow<TFixture, TRow>(row); });
    return true;
}

template <class TFixture, class TRow, std::size_t N>
bool RegisterCases(const char* suite, const TRow (&rows)[N], const std::source_location& where = std::source_location::current())
{
    return RegisterCases<TFixture, TRow>(suite, std::span<const TRow>(rows), where);
}

template <class TFixture, class TRow>
bool RegisterCases(const char* suite, const std::vector<TRow>& rows, const std::source_location& where = std::source_location::current())
{
    return RegisterCases<TFixture, TRow>(suite, std::span<const TRow>(rows), where);
}

// A table under a prefix, whose tests are named as a parameterised suite
// names them: each row is the test "Method/Row" of the suite "Prefix/Fixture"
// ("Fixture" under an empty prefix), whose body is the fixture's public check of that name given the row; a
// table of several methods registers once per method, in the methods' order.
//
//     const bool kXCases [[maybe_unused]] = RegisterCases("prefix", "TTest_X", "Walk", kCases, &TTest_X::Walk);
template <class TFixture, class TRow>
class TCaseCheck final : public TFixture {
public:
    using TCheck = void (TFixture::*)(const TRow&);
    TCaseCheck(const TRow& row, TCheck check)
        : FRow(row)
        , FCheck(check)
    {
    }

private:
    void TestBody() override { (this->*FCheck)(FRow); }
    const TRow& FRow;
    TCheck FCheck;
};

template <class TFixture, class TRow, class TRows>
bool RegisterCases(const char* prefix, const char* suite, const char* method, const TRows& rows, void (TFixture::*check)(const TRow&),
    const std::source_location& where = std::source_location::current())
{
    const std::string suiteName = *prefix ? std::string(prefix) + '/' + suite : std::string(suite);
    for (const TRow& row : rows)
        ::testing::RegisterTest(suiteName.c_str(), (std::string(method) + '/' + row.Name).c_str(), nullptr, nullptr, where.file_name(),
            int(where.line()), [&row, check]() -> TFixture* { return new TCaseCheck<TFixture, TRow>(row, check); });
    return true;
}
