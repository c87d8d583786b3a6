#pragma once
// The company of the EA tests of the older forms and of the EA detail: pay
// runs written by hand (TaxEA.Seed.cpp says what each year holds) and the
// helpers that run the processors by key and read their rows.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DP.Intf.h"
#include "TaxForm.Lines.h"

class TaxEADP : public ::testing::Test, protected TTaxFormLines<TaxEADP> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static IDataProcessorPtr Make(const char* key, int year, const std::vector<std::pair<const char*, QStringList>>& lists = {});
    static IDataProcessorPtr Run(const char* key, int year, const std::vector<std::pair<const char*, QStringList>>& lists = {});
    static IMemDataSetPtr Item(const IDataProcessorPtr& dp, const char* name);
    // The field as a test reads it: amounts with two decimals, nulls as
    // "null".
    static QString Text(const IDS& ds, const QString& field);
    // The rows as "field field | field field".
    static QString Rows(const IMemDataSetPtr& ds, const QStringList& fields);
    // Moves "Main" to the employee's row; false when he has none.
    static bool Locate(const IMemDataSetPtr& main, const QString& employee);
};
