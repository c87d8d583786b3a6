#pragma once
// Borang EA, the yearly statement of remuneration, for the forms of 2016 on:
// one "Main" row per chosen employee with pay lines in the runs of "Year" or
// an EA record of the year, holding every field of the year's EA layout.
// The boxes are sums of pay lines (the rules below, the year's own rules
// after them); the row is then completed with the number of children, the
// child relief, the tax-exempt allowances moved from B_1_c_2 to F_1, the
// claimed reliefs, and last the entries stored in the employee's EA record,
// which override any field.
//
// Amounts keep the sign of PT_TRANS (deductions and contributions
// negative); child relief and relief claims are written negative, F_1
// positive.

#include <optional>

#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Tax.Form.DP.h"

// The box rules of the EA forms, one table: every form names the rules it
// runs, in its order, and rules that are the same are the same object.
namespace EABox {
// Wages, paid and unpaid leave and overtime that count for tax.
extern const TTaxFormBoxRule B_1_a;
// Deductions other than zakat that count for tax lower B_1_a.
extern const TTaxFormBoxRule B_1_a_PIType_DE;
extern const TTaxFormBoxRule B_1_b;
extern const TTaxFormBoxRule B_1_c_2;
extern const TTaxFormBoxRule B_1_e;
extern const TTaxFormBoxRule B_3_2;
extern const TTaxFormBoxRule B_4_2;
extern const TTaxFormBoxRule B_6;
extern const TTaxFormBoxRule D_1;
extern const TTaxFormBoxRule D_2;
// Zakat deducted through deduction entries, whatever their attributes.
extern const TTaxFormBoxRule D_3;
// Zakat claimed as a tax deduction: the 2016 and 2019 forms.
extern const TTaxFormBoxRule D_4_b;
// The same with the departure levy: the 2020 form.
extern const TTaxFormBoxRule D_4_b_2020;
// The same box renumbered: the forms of 2021 on.
extern const TTaxFormBoxRule D_5_b;
extern const TTaxFormBoxRule E_1_2;
// The employee's SOCSO; from 2022 with his EIS.
extern const TTaxFormBoxRule E_2;
extern const TTaxFormBoxRule E_2_2022;
// Tax-exempt compensation for loss of employment, shown positive.
extern const TTaxFormBoxRule F_1_PIType_XC;

// The particulars of the forms of 2016 on that the company's records fill.
extern const TTaxFormParticulars Particulars2016;

// The rules of the 2016 form with its zakat box given, E_2 left out when
// withE2 is false.
TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat, bool withE2 = true);
} // namespace EABox

// The frame of the EA processors of 2016 on (not registered itself).
class TDP_Tax_BorangEA : public TDP_TaxForm {
public:
    // The year's stored entries of the form and the benefits.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

    // The EA layout the form's boxes belong to (2016 or 2021); a "Year" of
    // another layout is refused.
    virtual int LayoutYear() const = 0;
    // The shared box rules of the form, in order.
    // The boxes a form year adds come in its rules too: they are worked out
    // together from one read of the year's lines.
    virtual TTaxFormBoxRules BoxRules() const = 0;

private:
    struct TRoles {
        const char* Zakat;
        const char* ChildRelief;
        const char* ReliefClaims;
    };
    static TRoles RolesOf(int layout);
    void OpenSideData(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& pivot);

    // B_1_c_1 and B_3_1 name what their amounts are: the allowances of the
    // year whose taxable part is in B_1_c_2, the benefits in kind of B_3_2,
    // in their entries' words; a stored entry replaces either.
    void FillDescriptions(const IMemDataSetPtr& main);

    TRoles FRoles {};
    int FYear = 0;
    IMemDataSetPtr FStoredForms;
    IMemDataSetPtr FAllowances, FBenefits;
    std::optional<TTaxCategoryResolver> FResolver;
    Currency FChildRelief;
};
