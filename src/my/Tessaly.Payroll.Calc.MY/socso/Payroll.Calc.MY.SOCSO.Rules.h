#pragma once
// SOCSO rule versions: the contribution calculators of the 2006, 2016 and
// 2022 rules, the wage bands of their printed tables, and the automatic tax
// relief of a contribution.

#include "Payroll.Intf.MY.SOCSO.h"
#include "Range.h"

// The wage above which a rule's amounts stop growing, with its fixed amounts.
struct TSOCSOCeiling {
    Currency Wage;
    Currency Employee;
    Currency Employer;
    // The employer's fixed category-2 amount above the ceiling; 0 where the
    // rule takes the difference of the two category-1 amounts instead.
    Currency Category2;
};

// The employee pays 0.50 % and the employer 1.75 % of the middle of the
// RM100 band that holds the wage (fixed amounts up to 200.00 and above the
// ceiling), cut to the tenth of a ringgit and ended with 5 sen. Category 2
// (injury only): the employee pays nothing and the employer the difference of
// the two category-1 amounts. Any other category, and a wage of 0 or below,
// gives 0.
class TSOCSOCalculator_2006 : public TInterfacedObjectEx, public virtual ISOCSOCalculator {
public:
    Currency ValueOfEmployee(int category, Currency value) override;
    Currency ValueOfEmployer(int category, Currency value) override;
};

// Ceiling 3,900.00; above it the employer of category 2 pays a fixed 49.40.
class TSOCSOCalculator_2016 : public TInterfacedObjectEx, public virtual ISOCSOCalculator {
public:
    Currency ValueOfEmployee(int category, Currency value) override;
    Currency ValueOfEmployer(int category, Currency value) override;
};

// Ceiling 4,900.00; above it the employer of category 2 pays a fixed 61.90.
class TSOCSOCalculator_2022 : public TInterfacedObjectEx, public virtual ISOCSOCalculator {
public:
    Currency ValueOfEmployee(int category, Currency value) override;
    Currency ValueOfEmployer(int category, Currency value) override;
};

// The bands of the printed table: six fixed bands up to 200.00, RM100 bands
// up to the ceiling, then one open band to 99,999.99.
class TDataGenerator_SOCSO_2006 final : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
class TDataGenerator_SOCSO_2016 final : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
class TDataGenerator_SOCSO_2022 final : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};

// The relief of this run: its contribution plus the month's earlier
// contributions less the relief the earlier runs already gave. Serves SOCSO
// and EIS alike.
class TSOCSOTaxDeductionCalculator_2016 : public TInterfacedObjectEx, public virtual ISOCSOTaxDeductionCalculator {
public:
    Currency ValueOf(Currency contribution, Currency toDateContribution, Currency previousDeduction) override
    {
        return contribution + toDateContribution - previousDeduction;
    }
};

// The wage bands of the printed SOCSO and EIS tables: the six fixed bands up
// to 200.00, then lower + 0.01 to lower + 100.00 for the lower ends 200.00 to
// lastLower, then one open band from openFrom to 99,999.99.
void AddContributionBands(const IRangeValueListPtr& list, Currency lastLower, Currency openFrom);
