#include "Payroll.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"

namespace {

// The pay-item entry forms whose grid view takes dropped employees.
const char* const kPayItemForms[] = {
    "TWages_Payroll_MY_fm", "TAllowance_Payroll_MY_fm", "TOvertime_Payroll_MY_fm", "TOvertime_Payroll_Pending_MY_fm",
    "TCommission_Payroll_MY_fm", "TClaim_Payroll_MY_fm", "TPaidLeave_Payroll_MY_fm", "TDirector_Payroll_MY_fm",
    "TDirector_Payroll_MY2009_fm", "TBonus_Payroll_MY_fm", "TBonus_Payroll_MY2009_fm", "TAdvancePaid_Payroll_MY_fm",
    "TLoan_Payroll_MY_fm", "TDeduction_Payroll_MY_fm", "TCP38_Payroll_MY_fm", "TCP38_Payroll_Pending_MY_fm",
    "TUnpaidLeave_Payroll_MY_fm", "TAdvanceDeduct_Payroll_MY_fm", "TTaxBenefit_Payroll_MY_fm", "TTaxDeduction_Payroll_MY_fm",
};

// The payroll report parameter forms, in registration order.
const char* const kReportForms[] = {
    "TPF_PayrollPayslip", "TPF_PayrollCheque", "TPF_PayrollCoinage", "TPF_PayrollSummary_Workunit",
    "TPF_PayrollYearly_Individual", "TPF_PayrollContribInfo", "TPF_PayrollSummary", "TPF_PayrollYearly",
    "TPF_SOCSOBorang2", "TPF_SOCSOBorang3", "TPF_Tax_BorangEA", "TPF_Tax_BorangEC",
    "TPF_Tax_CP22", "TPF_Tax_CP22A", "TPF_Tax_PCB2",
};

// Report forms without a task filter.
const char* const kNoTaskFilter[] = { "TPF_SOCSOBorang2", "TPF_SOCSOBorang3", "TPF_Tax_BorangEA", "TPF_Tax_CP22", "TPF_Tax_CP22A" };

struct TPayrollDragSource {
    const char* Form;
    const char* Lookup;
};

const TPayrollDragSource kSources[] = {
    { "TBF_Employee", "HR_Employee" }, { "TBF_Branch", "HR_Branch" }, { "TBF_Department", "HR_Department" },
    { "TBF_Group", "HR_Group" }, { "TBF_Project", "HR_Project" }, { "TBF_Job", "HR_Job" }, { "TBF_Task", "HR_Task" },
};

const QString kGridView = QStringLiteral("gv");
const QString kCodeColumn = QStringLiteral("gvCode");

// A parameter form's frame is named after its class without the leading T.
QString PayrollReportTarget(const QString& formClass)
{
    return formClass + QLatin1Char('.') + formClass.mid(1);
}

bool PayrollHasTaskFilter(const QString& formClass)
{
    for (const char* f : kNoTaskFilter)
        if (formClass == QLatin1String(f))
            return false;
    return true;
}

std::vector<TDragDropActionList> gPayrollLists;

} // namespace

std::vector<TDragDropActionList> PayrollDragDrop::ActionLists()
{
    std::vector<TDragDropActionList> lists;
    TDragDropActionList payItems { {}, std::make_shared<TDragDropAction_AppendByKeyField_Factory>(kCodeColumn, QStringLiteral("Employee")) };
    for (const char* form : kPayItemForms)
        payItems.Names.push_back(TDragDropActionFactory::ActionName("TBF_Employee", kGridView, QLatin1String(form), kGridView));
    lists.push_back(std::move(payItems));
    for (const auto& source : kSources) {
        const QString sourceForm = QLatin1String(source.Form);
        TDragDropActionList reports { {}, std::make_shared<TDragDropAction_SetLookupValue_Factory>(kCodeColumn, QLatin1String(source.Lookup)) };
        for (const char* form : kReportForms) {
            const QString target = QLatin1String(form);
            if (sourceForm == QLatin1String("TBF_Task") && !PayrollHasTaskFilter(target))
                continue;
            reports.Names.push_back(sourceForm + QLatin1Char('.') + kGridView + QLatin1Char(',') + PayrollReportTarget(target));
        }
        lists.push_back(std::move(reports));
    }
    return lists;
}

namespace {
const TRegistrationUnit kPayrollDragDropUnit(
    [] {
        gPayrollLists = PayrollDragDrop::ActionLists();
        for (const auto& list : gPayrollLists)
            TDragDropActionCatalog::Instance().Register(list.Names, list.Factory);
    },
    [] {
        for (const auto& list : gPayrollLists)
            TDragDropActionCatalog::Instance().UnRegister(list.Names);
        gPayrollLists.clear();
    });
} // namespace
