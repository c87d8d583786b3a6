#pragma once
// The company the EA and EC screens are tried on: three employees paid by
// real month-end runs of January to March 2023, one with his name in
// Chinese script and pay enough for PCB (his deductions boxes negative);
// its first user signed in, working in December 2023.

#include <gtest/gtest.h>

#include "DataSnap.Session.h"
#include "DP.Intf.h"
#include "Gov.Documents.h"
#include "Payroll.Seed.h"

class GovEA : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static constexpr int kPeople = 3;
    static QString Code(int i);
    static QString Name(int i);
    static TDataSnapSessionPtr Clerk();
    // A processor by key run for a year over the company.
    static IDataProcessorPtr Run(const QString& key, int year);
    // A customised record of a year written straight into the company.
    static void StoreCustomised(const QString& employee, int year, const std::vector<std::pair<QString, QString>>& boxes,
        const char* table = "PT_EA", const char* yearField = "EAYear", const char* info = "EAInfo");
    static void DeleteCustomised();
    static QString Stored(const QString& sql, const TDBParams& params = {});

    static TPayrollSeed* Seed;
    static int64_t March;
    std::shared_ptr<TGovDocuments> Documents;
};
