#pragma once
// Lampiran B, the audit appendix of 2019: for one pay year, every employee
// with a tax category in the year who had PCB deducted in some month, or
// whose remuneration reached "MinRemunerationPerMonth" in some month, with
// twelve monthly rows of remuneration (normal and additional), benefits,
// exempt amounts, contributions and tax deductions. "Main" holds one row
// per employee ordered by name, "Payroll" his twelve months following
// "Main", then "Parameter". A month's amounts imply zero: its row holds only
// those that are not, the printed rows of 50,000 people being the form's
// peak.
//
// The months come from audit records: one select sums the year's lines of
// each employee month by month, by what tells the kinds of pay line apart
// (type, class bits, the codes of benefits, the deduction's type), and each
// row is fed into the employee's record by the kinds it is of, each adding
// to one field. One pass over the year's lines, whatever the kinds.

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "Payroll.MY.PCBCategory.h"
#include "Tax.Form.DP.h"

namespace LampiranB {

// One month of one employee. N_ is normal remuneration, A_ additional;
// amounts keep the sign of PT_TRANS except the EPF and the exempt
// compensation, which are turned positive.
class TAuditItem {
public:
    explicit TAuditItem(int month) : FMonth(month) {}
    int Month() const { return FMonth; }
    // The month's remuneration: pay of both kinds, benefits and taxable
    // compensation; deductions and unpaid leave lower it.
    Currency GetRemuneration() const;

    Currency A_Allowance, A_Bonus, A_Commission, A_Compensation, A_Deduction, A_Director, A_EPF, A_Overtime, A_PaidLeave,
        A_TaxExempt_Compensation, A_UnpaidLeave, A_Wages, CP38, EIS, N_Allowance, N_Bonus, N_Commission, N_Deduction, N_Director, N_EPF,
        N_Overtime, N_PaidLeave, N_UnpaidLeave, N_Wages, PCB, SOCSO, TaxBenefit_BIK, TaxBenefit_ESOS, TaxBenefit_VOLA, Zakat;
    // The month's exempt allowances (normal, additional) and relief claimed,
    // from the year's relations.
    Currency ExemptN, ExemptA, Relief;

private:
    int FMonth;
};

// One employee: months 1 to 12.
class TAuditData {
public:
    TAuditData();
    TAuditItem& Item(int month) { return FItems.at(size_t(month - 1)); }
    const TAuditItem& Item(int month) const { return FItems.at(size_t(month - 1)); }
    // Whether some month's remuneration reached the amount.
    bool TestMinRemunerationOfAMonth(Currency amount) const;
    // Whether PCB was deducted in some month.
    bool TestPCB() const;

    // His latest month with a tax category (none when no month has one): it
    // lists him and gives his category and the run whose children count.
    std::optional<TTaxCategoryItem> Category;
    // The children that run stored: of each child code counted apart, then
    // all of them.
    std::array<int, 7> Children {};

private:
    std::vector<TAuditItem> FItems;
};

// Records by employee code, compared exactly.
using TAuditRecords = std::map<QString, std::unique_ptr<TAuditData>>;

// Which lines of a split kind a query sums, by their ContribAttr bits:
// normal (PCB, not additional PCB), additional (additional PCB, not PCB),
// EA only (neither PCB bit, the EA bit); Any: no condition.
enum class TAuditClass { Any, Normal, Additional, EAOnly };

// One query of the year's lines, summed by month and employee.
struct TAuditQuery {
    std::vector<const char*> PITypes;
    std::vector<const char*> PICodes = {};
    TAuditClass Class = TAuditClass::Any;
    // At least one of these bits set; 0: any.
    int AnyBits = 0;
    // A deduction entry joined and its test (zakat or not).
    TTaxFormEntryTest Entry = {};
};

// Where a query's amounts go: added to a field times a sign. A field is
// nothing until its kinds add to it; the split kinds share one.
struct TAuditGather {
    TAuditQuery Query;
    Currency TAuditItem::*Field;
    int Sign = 1;
};

// The queries in their order.
const std::vector<TAuditGather>& AuditGathering();

} // namespace LampiranB

class TDP_Tax_LampiranB_2019 : public TDP_TaxForm {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    void AppendRecord(const IDBConnectionPtr& connection, int year, Currency minimum, const IMemDataSetPtr& main, const IMemDataSetPtr& payroll);

private:
    // The selects of Employee, PIType, Bits, Code, Entry and the sums M1 to
    // M12 of the year's lines: one for the types of each entry table, one
    // for the rest.
    static std::vector<ISQLSelectClausePtr> MonthsQueries(int year);
    // Feeds the opened select's rows into the records: an employee has a
    // record once some line of his is of some kind.
    static void GatherMonths(IDS& rows, LampiranB::TAuditRecords& records);
};
