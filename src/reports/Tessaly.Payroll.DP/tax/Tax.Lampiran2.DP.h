#pragma once
// Lampiran 2, the audit appendix of a pay year: every employee with a tax
// category in the year ("Main", by name), his taxable pay items and the
// audit figures of the year month by month ("Payroll", by Employee and
// PISeq, following "Main"), the breakdown of some audit rows by tax-item
// code ("Detail", following "Payroll"), the pay-item codes used
// ("ChartAccount") and "Parameter". The file writer formats each row by its
// PISeq, so the PISeq values are fixed:
//   1-12, 52  item rows, one per employee and item (entry rows by code and
//             entry description);
//   21-28     amounts declared from earlier employment (only m1);
//   31-33     reliefs, zakat and departure levy claimed;
//   41-53     normal and additional gross and net remuneration, EPF, PCB
//             and exempt amounts;
//   101-114   the month's PCB facts (category, children, calculator,
//             residence, disability), only in months with a category.
//
// The year's lines are read in two statements: every line joined as the
// runs join their lines, not grouped (the processor adds them up), and the
// deductions' month sums joined to their entries: the audit figures, the
// item rows under a fixed description, the deductions' item rows and the
// codes the chart of accounts lists come from them. The other item rows by
// entry are one grouped statement per kind for all employees at once;
// nothing runs per employee.
//
// For a print by batches: with "MasterOnly" only "Main" is made (and the
// standard items); an "Employee" list keeps every read to those employees
// (T_Info is cut after the tax-category run), each getting the rows a run of
// everyone gives him. "ChartAccount" lists the codes of the run's own lines.

#include <map>
#include <memory>
#include <set>

#include "Payroll.MY.Tax.Exemption.h"
#include "Payroll.MY.Tax.Relief.Relation.h"
#include "Tax.Form.DP.h"

namespace Lampiran2 {

// One month of one employee. Remuneration keeps the sign of PT_TRANS; the
// EPF and the exempt compensation are turned positive.
class TAuditItem {
public:
    explicit TAuditItem(int month) : FMonth(month) {}
    int Month() const { return FMonth; }

    Currency A_EPF, A_Exempt_Compensation, A_PCB, A_Remuneration, DepartureLevy, N_EPF, N_PCB, N_Remuneration;
    // The PCB calculator of the month's last run.
    int STD2009 = 0;
    // Empty in a month without a category.
    QString TaxCategory;
    bool TaxResident = true;
    Currency Zakat;
    // Set by TAuditData::CalcGrossAndNet.
    Currency A_Gross, A_Net, N_Gross, N_Net;

private:
    int FMonth;
};

// One employee: the openings declared for the year, months 1 to 12 and his
// exemption and relief relations of the year, let go with him once his rows
// are made.
class TAuditData {
public:
    TAuditData();
    TAuditItem& Item(int month) { return FItems.at(size_t(month - 1)); }
    const TAuditItem& Item(int month) const { return FItems.at(size_t(month - 1)); }
    // The exempt allowances of the month, normal and additional.
    Currency ExemptN(int month) const;
    Currency ExemptA(int month) const;
    // Gross is remuneration less exempt allowances; net is gross less the
    // EPF that still fits under the yearly relief limit, consumed by the
    // opening EPF first, then month by month, normal before additional.
    void CalcGrossAndNet(Currency yearlyEPFLimit);

    bool Disabled = false;
    bool SpouseDisabled = false;
    Currency Opening_DepartureLevy, Opening_EPF, Opening_PCB, Opening_Remuneration, Opening_Zakat;
    // Set by CalcGrossAndNet.
    Currency Opening_Net;
    TTaxExemptionRels TaxExemptionRels;
    TTaxReliefRels TaxReliefRels;

private:
    std::vector<TAuditItem> FItems;
};

// Records by employee code, compared exactly.
using TAuditRecords = std::map<QString, std::unique_ptr<TAuditData>>;

// A split kind of remuneration by the ContribAttr bits: normal (PCB, not
// additional PCB), additional (additional PCB, not PCB), EA only (neither
// PCB bit, the EA bit); Any: no condition.
enum class TRemunerationKind { Any, Normal, Additional, EAOnly };

// The codes used on taxable lines, as the month sums found them: by type,
// each code without its trailing blanks (the database's equality) to the
// code as read; a code left empty (null) apart. Deductions other than zakat
// also with the entry types they were used under.
struct TUsedCodes {
    std::map<QString, std::map<QString, QString>> Taxable;
    std::set<QString> WithoutCode;
    std::map<QString, std::pair<QString, std::set<int>>> Deductions;
};

} // namespace Lampiran2

class TDP_Tax_Lampiran2 : public TDP_TaxForm {
public:
    // The kinds of pay its audit lists.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    void AppendRecord_Main(const IDBConnectionPtr& connection, const IMemDataSetPtr& main);
    void AppendRecord_Payroll(const IDBConnectionPtr& connection, int year, const IMemDataSetPtr& payroll, const IMemDataSetPtr& detail);
    // The chart of the codes AppendRecord_Payroll found used.
    void AppendRecord_ChartAccount(const IDBConnectionPtr& connection, int year, const IMemDataSetPtr& chart);

private:
    // A record for everyone with a category in the year.
    Lampiran2::TAuditRecords ReadRecords(const IDBConnectionPtr& connection);
    // What was declared from earlier employment in the year.
    void ReadOpenings(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records);
    // The exemption and relief relations of the year.
    void ReadRelations(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records);
    // The month's category, calculator and residence, the disabilities.
    void ReadMonthAttributes(const IDBConnectionPtr& connection, int year, Lampiran2::TAuditRecords& records);

    // The master of "Detail".
    IDataSourcePtr FDataSource_Payroll;
    // T_Info's rows (Employee, PayMonth, TaxCategory), read once: Main's
    // latest category, then the month attributes; let go after them.
    IMemDataSetPtr FCategories;
    Lampiran2::TUsedCodes FUsedCodes;
    // The key table of the "Employee" list; empty when the list is.
    QString FEmployees;
};
