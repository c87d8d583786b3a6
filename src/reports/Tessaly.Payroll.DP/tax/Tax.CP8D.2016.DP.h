#pragma once
// CP8D, the employer's yearly return of its employees, from the 2016 layout
// on: "Tax.CP8D.2016.DP" (2016 to 2018), "Tax.CP8D.2019.DP" (2019),
// "Tax.CP8D.2020.DP" (2020 and 2021) and, in Tax.CP8D.2022.DP.h,
// "Tax.CP8D.2022.DP". The return covers every employee of HR_EMP (no code
// lists); "Main" has one row per employee with pay lines in the year whose
// C_I, after the exempt allowances, is above zero:
//
//   C_E  tax category number        C_G  children      C_H  child relief (-)
//   C_I  remuneration less exempt allowances; C_I_1 the same without cents
//   C_J  benefits in kind           C_K  living accommodation
//   C_L  share options              C_M  exempt compensation and allowances
//   C_N  reliefs claimed (-)        C_O  zakat (2020 on: and the departure
//        levy) claimed as tax deductions
//   C_P  employee EPF               C_Q  zakat deducted from pay
//   C_R  PCB and additional PCB     C_S  CP38       (2022: C_U SOCSO, EIS)
//
// The category and children come as in the EA forms (the tax-form frame's
// particulars). "Parameter" carries the year and the head counts A1 to A5
// (CP8DHeadCounts): A1 and A2 count from the box table, so they include
// employees whose C_I left them out of "Main". Amounts keep the sign of
// PT_TRANS.

#include <optional>

#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Tax.CP8D.DP.h"

// The box rules of the CP8D layouts from 2016. Rules that sum remuneration
// and deductions take the lines of every employee code (the head counts see
// them); those of compensation join the employees.
namespace CP8DBox {
extern const TTaxFormBoxRule I;
extern const TTaxFormBoxRule I_PIType_DE;
extern const TTaxFormBoxRule I_PIType_RC;
extern const TTaxFormBoxRule J;
extern const TTaxFormBoxRule K;
extern const TTaxFormBoxRule L;
extern const TTaxFormBoxRule M_PIType_XC;
// Zakat claimed as a tax deduction; from 2020 with the departure levy.
extern const TTaxFormBoxRule O;
extern const TTaxFormBoxRule O_2020;
extern const TTaxFormBoxRule P;
extern const TTaxFormBoxRule Q;
extern const TTaxFormBoxRule R;
extern const TTaxFormBoxRule S;
// Employee SOCSO and EIS: the 2022 layout.
extern const TTaxFormBoxRule U;

// The rules of the 2016 layout with its zakat box given, in order.
TTaxFormBoxRules Form2016(const TTaxFormBoxRule& zakat);
} // namespace CP8DBox

// The frame of the CP8D processors from 2016 (not registered itself).
class TDP_Tax_CP8D_2016Base : public TDP_TaxForm {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

    // The layout's box rules, in order, and its boxes after C_I .. C_S.
    virtual TTaxFormBoxRules BoxRules() const = 0;
    virtual QStringList MoreBoxes() const { return {}; }

private:
    std::optional<TTaxCategoryResolver> FResolver;
    Currency FChildRelief;
};

class TDP_Tax_CP8D_2016 final : public TDP_Tax_CP8D_2016Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};

class TDP_Tax_CP8D_2019 final : public TDP_Tax_CP8D_2016Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};

class TDP_Tax_CP8D_2020 final : public TDP_Tax_CP8D_2016Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};
