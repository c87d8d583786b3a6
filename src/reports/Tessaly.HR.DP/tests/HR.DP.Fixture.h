#pragma once
// What the HR report tests share: one throwaway company per suite (making
// one is slow; each test writes records of its own), with today pinned, and processors made by key
// through the program's names and the real plug-in.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "HR.Report.Seed.h"

class HRReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Company = new TPayrollSeed(); }
    static void TearDownTestSuite()
    {
        delete Company;
        Company = nullptr;
    }
    static TPayrollSeed& Seed() { return *Company; }
    static THRReportSeed Hr() { return THRReportSeed(*Company); }

    // A processor of the key, its parameters set, run on the company (by a
    // user of the rights given; none: of every right).
    static IDataProcessorPtr Run(const QString& key, const std::vector<std::pair<const char*, IValuePtr>>& params = {},
        TDataProcessorBroker::TRights rights = nullptr)
    {
        IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(key + QStringLiteral(" is not served"));
        for (const auto& [name, value] : params)
            dp->GetParams().Set(QLatin1String(name), value);
        dp->Execute(TDataProcessorBroker::New(Company->Db, QString(), std::move(rights)));
        return dp;
    }
    static IValuePtr Codes(const QStringList& codes)
    {
        auto list = TValueList::New();
        for (const QString& c : codes)
            list->Add(TValueString::New(c));
        return list;
    }
    // The values of a field over the rows the dataset shows, in their order
    // (sorted when asked), joined by ','; amounts as their shortest text.
    static QString Column(const IMemDataSetPtr& ds, const char* field, bool sorted = false)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const IDSFieldPtr f = ds->FieldByName(QLatin1String(field));
            values << (f->DataType() == TFieldType::Decimal ? f->AsCurrency().ToString() : f->AsString());
        }
        if (sorted)
            values.sort();
        return values.join(u',');
    }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }
    static Currency M(const char* amount) { return Currency::Parse(QString::fromLatin1(amount)); }

    TAppClockOverride Today { TDateTime::EncodeDate(2024, 8, 1) };

private:
    static inline TPayrollSeed* Company = nullptr;
};
