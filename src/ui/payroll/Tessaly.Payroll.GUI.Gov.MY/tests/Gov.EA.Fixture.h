#pragma once
// The company the EA and EC screens are tried on: three employees paid by
// real month-end runs of January to March 2023, one with his name in
// Chinese script and pay enough for PCB (his deductions boxes negative);
// its first user signed in, working in December 2023.

#include <gtest/gtest.h>

#include "DataSnap.Session.h"
#include "DP.Intf.h"
#include "Form.Host.h"
#include "Payroll.Seed.h"

// The program's window as the screens see it: what they hand it to show is
// kept here.
class TEADocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString&) override { return nullptr; }
    QWidget* AddDocument(const QString& id, QWidget* form) override
    {
        Ids << id;
        Windows.emplace_back(form);
        return form;
    }
    QStringList Ids;
    std::vector<std::unique_ptr<QWidget>> Windows;
};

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
    std::shared_ptr<TEADocuments> Documents;
};
