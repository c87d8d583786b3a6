#pragma once
// The small vocabulary of the Malaysian payroll that master data and pay-run
// rows store: the monthly-tax-deduction methods with their captions, the
// kinds of allowance and deduction, and the EIS contribution categories.

#include <QtCore/QString>
#include <array>
#include <vector>

// Stored as integers (their ordinal values) in the company database.
enum TSTD2009 {
    std_None,
    std_TableFormula,
    std_Formula,
    std_Computerized,
    std_ReturnExpertProgram,
    std_KnowledgeWorker_IRDA,
    std_CSuite
};
enum TAllowanceType { at_None, at_General, at_SOCSO, at_EIS };
enum TDeductionType { dt_None, dt_General, dt_Zakat, dt_TabungHaji, dt_PTPTN };
enum TDeductionAttribute { da_None, da_Pendapatan, da_Harta };

// Caption of each monthly-tax-deduction method, indexed by TSTD2009.
extern const std::array<const char16_t*, 7> c_STDCalculators;
QString STDCalculatorCaption(TSTD2009 method);

struct TEISCategory {
    bool CanSelect = false;
    QString Description;
    int Value = 0;
};

// The EIS contribution categories, built once in a fixed order.
class TEISCategories {
public:
    static TEISCategories& Instance();
    // The selectable categories, in table order (value 5 is never offered).
    std::vector<TEISCategory> GetItems() const;
    // The description of a value; empty for a value not in the table.
    QString GetDescription(int value) const;

private:
    TEISCategories();
    std::vector<TEISCategory> FItems;
};
