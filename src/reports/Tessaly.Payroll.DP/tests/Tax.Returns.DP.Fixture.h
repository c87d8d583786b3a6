#pragma once
// The company of the tax-return tests: pay runs written by hand (see
// Tax.Returns.DP.Test.cpp for what each month holds) and the helpers that
// add rows and run the processors by key.

#include <gtest/gtest.h>

#include "DP.Intf.h"
#include "DateTime.h"

class TPayrollSeed;

class TaxReturnsDP : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A pay run of the month; its key.
    static int64_t PayRun(int year, int month);
    // A PT_TRANS row (amount as stored: deductions negative); its TransKey.
    static int64_t Trans(int64_t run, const char* type, const char* employee, const char* amount, int contribAttr = 0, int64_t transKey = 0);
    // A bonus or director's-fee PCB row with its entry (PT_BO, PT_DT).
    static void Entry(int64_t run, const char* type, const char* table, const char* employee, const char* amount, int payYear, int arrear);
    // A deduction row with its PT_DE entry of a deduction type and attribute.
    static void Deduction(int64_t run, const char* employee, const char* amount, int type, int attribute, int contribAttr = 0);
    static void Receipt(int year, int month, int docType, const char* docNo, TDateTime date, const char* amount);

    static IValuePtr Codes(const QStringList& codes);
    static IDataProcessorPtr Make(const char* key, const std::vector<std::pair<const char*, IValuePtr>>& params);
    static IDataProcessorPtr Run(const char* key, const std::vector<std::pair<const char*, IValuePtr>>& params);
    // The rows as "field field | field field", amounts with two decimals,
    // nulls as "null".
    static QString Rows(const IMemDataSetPtr& ds, const QStringList& fields);

    static TPayrollSeed* Seed;
    static int64_t NextKey;
};
