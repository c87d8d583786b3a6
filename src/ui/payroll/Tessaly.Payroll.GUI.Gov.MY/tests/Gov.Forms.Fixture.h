#pragma once
// The company the government forms are tried on: twelve employees of their
// own wages, names, IC and EPF numbers, an employer with its EPF and SOCSO
// numbers and responsible officer, paid by a real month-end run of March
// 2024; its first user signed in with the rights first start grants.

#include <gtest/gtest.h>

#include <memory>

#include "DataSnap.Session.h"
#include "Gov.Documents.h"
#include "Payroll.Seed.h"
#include "Report.Setup.h"

class TReportWindow;
class TContribDF;

// What a printed return's totals say (from its last "Total " to the count
// of its employees, blanks single) against its grid: every amount column
// shown, in its order, with the sum the grid's footer shows. A page that
// leaves a column out does not add up to them.
void GovExpectTotalsAsTheGrid(const QString& page, const TContribDF& df);


class GovForms : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static constexpr int kPeople = 12;
    static QString Code(int i);
    static QString Name(int i);
    // The report window of a setup, previewed for the month of the run.
    static std::unique_ptr<TReportWindow> Window(const IReportSetupPtr& setup);
    static TDataSnapSessionPtr Clerk();

    static TPayrollSeed* Seed;
    static int64_t March;
};
