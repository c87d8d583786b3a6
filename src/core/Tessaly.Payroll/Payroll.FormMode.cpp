/*
 * Builds the list of form-mode entries once and hands that same list to the repository on
 * registration and on removal, both driven by the constructor and destructor of a namespace-scope
 * object.
 */
#include "Payroll.FormMode.h"

#include "Payroll.AccessRight.h"

const std::vector<TFormModeItem>& PayrollFormModeItems()
{
    // The registrar's constructor calls this, so the list is complete before that constructor
    // ends; it is therefore destroyed after the registrar, whose destructor can still read it.
    static const std::vector<TFormModeItem> items = [] {
        std::vector<TFormModeItem> v;
        for (const char16_t* id : { ar_Maintain_Employee, ar_Maintain_Branch, ar_Maintain_Department, ar_Maintain_Group,
                 ar_Maintain_Category, ar_Maintain_Project, ar_Maintain_Job, ar_Maintain_Task, ar_Maintain_Race,
                 ar_Maintain_History_Type, ar_Maintain_Loan, ar_Maintain_Wages, ar_Maintain_Frequency, ar_Maintain_Contribution,
                 ar_Maintain_Allowance, ar_Maintain_Deduction, ar_Maintain_Overtime, ar_Maintain_Claim, ar_Maintain_Commission,
                 ar_Maintain_Payment_Method, ar_Maintain_PublicHoliday, ar_Maintain_Leave_Type, ar_Maintain_Leave_Group })
            v.push_back({ QString::fromUtf16(id), false });
        return v;
    }();
    return items;
}

void RegisterPayrollFormModes()
{
    const auto& items = PayrollFormModeItems();
    // The second argument is the index of the last entry, 22 for the 23 ids above, not the count.
    TFormModeItem_Repository::Instance().Register(items, int(items.size()) - 1);
}

void UnRegisterPayrollFormModes()
{
    const auto& items = PayrollFormModeItems();
    TFormModeItem_Repository::Instance().UnRegister(items, int(items.size()) - 1);
}

namespace {
class TPayrollFormModeRegistrar {
public:
    TPayrollFormModeRegistrar() { RegisterPayrollFormModes(); }
    ~TPayrollFormModeRegistrar() { UnRegisterPayrollFormModes(); }
};
const TPayrollFormModeRegistrar kPayrollFormModeRegistrar;
} // namespace
