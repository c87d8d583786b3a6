#pragma once
// EIS rule versions: no contribution before 2018, the 2018 rule (ceiling
// 4,000.00) and the 2022 rule (ceiling 5,000.00), and the wage bands of their
// printed tables.

#include "Payroll.Intf.MY.EIS.h"
#include "Range.h"

// Before the EIS: both shares are always 0.
class TEISCalculator_2008 : public TInterfacedObject, public virtual IEISCalculator {
public:
    Currency ValueOfEmployee(Currency) override { return Currency(); }
    Currency ValueOfEmployer(Currency) override { return Currency(); }
};

// Each party pays 0.20 % of the wage that stands for the wage's band: fixed
// wages up to 200.00, the middle of the RM100 band above, the ceiling band's
// wage above the ceiling. No further rounding: the amounts are multiples of
// 5 sen.
class TEISCalculator_2018 : public TInterfacedObjectEx, public virtual IEISCalculator {
public:
    Currency ValueOfEmployee(Currency value) override;
    Currency ValueOfEmployer(Currency value) override;

private:
    Currency FPercent = 0.20_cur;
};

class TEISCalculator_2022 : public TInterfacedObjectEx, public virtual IEISCalculator {
public:
    Currency ValueOfEmployee(Currency value) override;
    Currency ValueOfEmployer(Currency value) override;

private:
    Currency FPercent = 0.20_cur;
};

// Bands up to 4,000.00 and the open band above (2008 to mid-2022).
class TDataGenerator_EIS_2008 : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};

// Bands up to 5,000.00 and the open band above.
class TDataGenerator_EIS_2022 : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
