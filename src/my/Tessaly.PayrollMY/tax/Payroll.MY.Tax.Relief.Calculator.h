#pragma once
// The relief calculator: turns the amounts an employee claims under each
// relief code into what is claimable month by month under the caps of the
// pay year. The caps are not here: for each month the calculator asks the
// year's relief processor how much of an accumulated list of claims is
// allowed, and spreads the difference over the months. A month without a pay
// run that computed the monthly tax deduction claims nothing; its amounts
// wait for the next month that does.

#include <functional>

#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.Tax.Relief.Relation.h"

// The relief processor that applies a month's (1 to 12) caps.
using TTaxReliefProcessorOfMonth = std::function<ITaxItemsProcessorPtr(int month)>;

class TTaxReliefCalculator : public TInterfacedObject, public virtual ITaxReliefRelVisitor {
public:
    explicit TTaxReliefCalculator(TTaxReliefProcessorOfMonth factory);
    static ITaxReliefRelVisitorPtr New(TTaxReliefProcessorOfMonth factory);

    void Visit(TTaxReliefRel& rel) override;
    void Visit_1000(TTaxReliefRel_1000& rel) override;
    void Visit_2000(TTaxReliefRel_2000& rel) override;
    void Visit_2500(TTaxReliefRel_2500& rel) override;
    void Visit_4500(TTaxReliefRel_4500& rel) override;
    void Visit_5500(TTaxReliefRel_5500& rel) override;
    void Visit_6000(TTaxReliefRel_6000& rel) override;
    void Visit_6001(TTaxReliefRel_6001& rel) override;
    void Visit_6002(TTaxReliefRel_6002& rel) override;

    // One month of one code: allowed is the capped total of the code up to
    // this month; accum (claimable so far) and pending (held back) carry over.
    static void CalcTaxRelief(TTaxReliefItem& item, Currency allowed, Currency& accum, Currency& pending, bool calcTax);
    // Spreads the EPF claims over the months under the yearly limit, once.
    static void CalcEPF(TTaxReliefData_EPF& epf);

protected:
    ITaxItemsPtr Processed(int month, const ITaxItemsPtr& list) const;
    // A plain code; the brought-forward amount judged under the rules of bfMonth.
    void VisitPlain(TTaxReliefRel& rel, int bfMonth);
    // Codes sharing one list. bfCapped: the brought-forward amounts are judged
    // by the January processor; otherwise they count as entered.
    void VisitShared(TTaxReliefRel& rel, const std::vector<TTaxReliefData*>& data, bool bfCapped);

private:
    TTaxReliefProcessorOfMonth FFactory;
};

// The calculator of the years from 2024: the parents' relation shares one
// list of "TD.1000" and "TD.1003"; the serious-disease relation adds "TD.3003".
class TTaxReliefCalculator_2024 : public TTaxReliefCalculator {
public:
    using TTaxReliefCalculator::TTaxReliefCalculator;
    static ITaxReliefRelVisitorPtr New(TTaxReliefProcessorOfMonth factory);

    void Visit_1000(TTaxReliefRel_1000& rel) override;
    void Visit_2500(TTaxReliefRel_2500& rel) override;
};

// A calculator class: makes a calculator on a month-to-processor function.
using TTaxReliefCalculatorClass = ITaxReliefRelVisitorPtr (*)(TTaxReliefProcessorOfMonth factory);

class TTaxReliefCalculatorFactory {
public:
    // TTaxReliefCalculator_2024 from 2024, TTaxReliefCalculator before.
    static TTaxReliefCalculatorClass New(int payYear);
};
