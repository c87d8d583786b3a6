#pragma once
// What the attendance report tests share: one throwaway company per suite
// (making one is slow), its clock data written by the clock-log processor,
// and processors made by key through the program's names and the real
// plug-in.

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "HR.Report.Seed.h"
#include "TA.Report.Seed.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TAReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        Attendance = new TTAReportSeed(*Company);
    }
    static void TearDownTestSuite()
    {
        delete Attendance;
        Attendance = nullptr;
        delete Company;
        Company = nullptr;
    }
    static TPayrollSeed& Seed() { return *Company; }
    static THRReportSeed Hr() { return THRReportSeed(*Company); }
    static TTAReportSeed& Ta() { return *Attendance; }

    using TParams = std::vector<std::pair<const char*, IValuePtr>>;
    // A processor of the key, its parameters set, run on the company.
    static IDataProcessorPtr Run(const QString& key, const TParams& params = {})
    {
        IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError(key + QStringLiteral(" is not served"));
        for (const auto& [name, value] : params)
            dp->GetParams().Set(QLatin1String(name), value);
        dp->Execute(TDataProcessorBroker::New(Company->Db));
        return dp;
    }
    static IValuePtr Codes(const QStringList& codes)
    {
        auto list = TValueList::New();
        for (const QString& c : codes)
            list->Add(TValueString::New(c));
        return list;
    }
    static IValuePtr Numbers(const std::vector<int>& numbers)
    {
        auto list = TValueList::New();
        for (int n : numbers)
            list->Add(TValueInteger::New(n));
        return list;
    }
    static IValuePtr Date(TDateTime d) { return TValueDate::New(d); }
    // The values of a field over the rows the dataset shows, in their order
    // (sorted when asked), joined by '|'.
    static QString Column(const IMemDataSetPtr& ds, const char* field, bool sorted = false)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(QLatin1String(field))->AsString();
        if (sorted)
            values.sort();
        return values.join(u'|');
    }
    static TDateTime D(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }

private:
    static inline TPayrollSeed* Company = nullptr;
    static inline TTAReportSeed* Attendance = nullptr;
};
