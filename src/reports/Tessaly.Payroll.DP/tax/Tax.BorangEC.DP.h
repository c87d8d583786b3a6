#pragma once
// Borang EC, the yearly statement of remuneration of a public-sector
// employee: one "Main" row per chosen employee with pay lines of the year's
// runs in a box or an EC record of the year (PT_EC), holding every field of
// the year's EC layout. The boxes are sums of pay lines (the rules below);
// the row is then completed with the exempt allowances listed line by line
// and taken out of B_1_a, the tax-exempt compensation for loss of
// employment on the line after them, and, from the 2016 layout on, the
// number of children, the child relief and the claimed reliefs; the entries
// of the employee's EC record come last and override any field. Beside
// "Main", "Parameter" and "Employee" every form publishes
// "ExemptedAllowance", the year's exempt allowance items.
//
// Amounts keep the sign of PT_TRANS (deductions and contributions
// negative); child relief and relief claims are written negative, the
// compensation positive.

#include <optional>

#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Tax.Form.DP.h"

// The box rules of the EC forms, one table: every form names the rules it
// runs, in its order.
namespace ECBox {
// Remuneration that counts for tax; the 2009 form counts director's fees
// and bonuses by their entries instead (B_1_a_2009 and its own rules).
extern const TTaxFormBoxRule B_1_a;
extern const TTaxFormBoxRule B_1_a_2009;
// Deductions other than zakat that count for tax lower B_1_a.
extern const TTaxFormBoxRule B_1_a_PIType_DE;
// The taxable compensation for loss of employment, whatever its bits.
extern const TTaxFormBoxRule B_1_a_PIType_RC;
// Share options.
extern const TTaxFormBoxRule B_1_a_PIType_TB;
// Benefits in kind (c_Tax_EC_BIK).
extern const TTaxFormBoxRule B_2_2;
// The leave passage: B_3, on the 2009 form B_3_1.
extern const TTaxFormBoxRule B_3;
extern const TTaxFormBoxRule B_3_1;
// PCB, CP38 and zakat deducted through deduction entries.
extern const TTaxFormBoxRule C_1;
extern const TTaxFormBoxRule C_2;
extern const TTaxFormBoxRule C_3;
// Zakat claimed as a tax deduction: the 2016 and 2019 forms; with the
// departure levy the 2020 form, and renumbered the forms of 2021 on.
extern const TTaxFormBoxRule C_4_b;
extern const TTaxFormBoxRule C_4_b_2020;
extern const TTaxFormBoxRule C_5_b;
// The employee's EPF.
extern const TTaxFormBoxRule D_1;
// The employee's SOCSO; from 2022 with his EIS.
extern const TTaxFormBoxRule D_2;
extern const TTaxFormBoxRule D_2_2022;
// Tax-exempt compensation for loss of employment, shown positive; a sum of
// the pivot only (E_XC, on the 2009 form F_XC), listed after the exempt
// allowances.
extern const TTaxFormBoxRule E_PIType_XC;
extern const TTaxFormBoxRule F_PIType_XC;

// The rules of the 2016 form with its zakat box given.
TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat);
// The rules the forms of 2021 on share (D_2 is each year's own).
TTaxFormBoxRules Form2021();
} // namespace ECBox

// What every EC processor shares (not registered itself): "Year" and the
// eight code lists, the tables, the refusal of a year of another layout, the
// exempt allowances' lines and "ExemptedAllowance".
class TDP_Tax_BorangEC : public TDP_TaxForm {
public:
    // The year's stored entries of the form and the benefits.
    TDBReach Reach() const override;
    // The label of the tax-exempt compensation's line.
    static const QString CompensationLine;
    // The exempt allowances listed on the form: at most this many lines,
    // the compensation on the next.
    static constexpr int MaxExemptLines = 17;

    // Lists the exempt allowances (rows of "Code" and "TotalAllowable", every
    // row from the first) on the lines prefix_n_1 (code) and prefix_n_2
    // (amount), at most MaxExemptLines of them, then the compensation on the
    // next line when it is not 0. Returns the sum of every row's allowable
    // amount, also of the rows beyond the lines.
    static Currency FillExemptLines(const IMemDataSetPtr& main, IDS& exemptions, const char* prefix, Currency compensation);
    // The year's exempt allowance items: "Code", "Alias", "MaxValue".
    static IMemDataSetPtr NewExemptedAllowance(int year);

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The EC layout the form's fields belong to (2009, 2016 or 2021).
    virtual int LayoutYear() const = 0;
    // A "Year" of another layout is refused before anything is read: the
    // form's steps write fields by name that the other layout lacks.
    void CheckLayout(int year) const;
    // The particulars of the layout's boxes the company's records fill.
    static const TTaxFormParticulars& Particulars(int layout);
};

// The EC processors of the 2016 and 2021 layouts (not registered
// themselves): the tax category of the year, the children, the child relief
// and the reliefs claimed.
class TDP_Tax_BorangEC_Since2016 : public TDP_Tax_BorangEC {
protected:
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

    // The shared box rules of the form, in order.
    // The boxes a form year adds come in its rules too: they are worked out
    // together from one read of the year's lines.
    virtual TTaxFormBoxRules BoxRules() const = 0;

private:
    struct TRoles {
        const char* Zakat;
        const char* ReliefClaims;
        const char* ChildRelief;
    };
    static TRoles RolesOf(int layout);

    TRoles FRoles {};
    IMemDataSetPtr FPivot, FStoredForms;
    // The year's benefits in kind in their entries' words, for B_2_1.
    IMemDataSetPtr FBenefits;
    std::optional<TTaxCategoryResolver> FResolver;
    Currency FChildRelief;
    int FYear = 0;
};
