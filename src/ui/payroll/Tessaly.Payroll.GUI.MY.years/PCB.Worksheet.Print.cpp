/*
 * Recomputes the PCB of a pay sheet's payroll, compares it with the stored figures and docks the
 * worksheets as pages. The steps share no state of their own: each fetches the payroll from the
 * sheet again, and Confirm and Dock rely on the amounts Recompute left in it. Run is the plain
 * sequence of the three, and it stops before docking when the user declines.
 */
#include "PCB.Worksheet.Print.h"

#include "BO.Binding.h"
#include "Dialog.Service.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "ResourceString.h"

namespace {

IMY_Payroll_2009Ptr PCBPrintPayroll(const IBOPtr& sheet) { return IntfCast<IMY_Payroll_2009>(IntfCast<IBO_PS>(sheet)->GetPayroll()); }

// One worksheet as a new page: the employee's code and name on it, titled by
// the worksheet's own year.
int PCBPrintDockOne(IBO_PS& sheet, const IMY_Payroll_2009Ptr& payroll, IDockSitePresenter& dockSite, const TSTDWorksheetModule& module)
{
    const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const IXMLStdTypePtr std = payroll->GetSTDInfo();
    // The code and name go in before the page is made, because Page draws from this same object.
    std->Set_Code(sheet.GetEmployee());
    std->Set_Name(sheet.GetName());
    const QString title = QStringLiteral("STD %1").arg(std->Get_Stdyear());
    const std::optional<QString> page = TSTDWorksheet::Page(module, title, attribute->GetSTD2009(), std, 0);
    // Without a page nothing is docked, and the 0 keeps the caller's count equal to the pages
    // really added.
    if (!page)
        return 0;
    dockSite.DockForm(QString(), new TfmSTDWorksheet(*page), title);
    return 1;
}

} // namespace

void TPCBWorksheetPrint::Recompute(const IBOPtr& sheet)
{
    IntfCast<IBO_PS_2009Base>(sheet);
    // The payroll mirrors the sheet's rows only while it is edited: out of
    // an edit its rules mirror them on Edit, and Cancel leaves the sheet as
    // it was read.
    const auto store = IntfCast<IDataStoreController>(sheet);
    if (!store->IsEditing() && !store->IsInserting()) {
        store->Edit();
        store->Cancel();
    }
    const IMY_Payroll_2009Ptr payroll = PCBPrintPayroll(sheet);
    // The PCB stands on the EPF the sheet holds, as the sheet's own
    // calculation takes it.
    payroll->GetEPF_Employee_Normal()->SetValue(sheet->GetFieldValue(QStringLiteral("EW")).AsCurrency());
    payroll->GetEPF_Employee_Additional()->SetValue(sheet->GetFieldValue(QStringLiteral("EA")).AsCurrency());
    const auto run = IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
    const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(run->GetPayrollYear());
    // Both calculators work on the same payroll object and leave their results there. The EPF
    // amounts above must be set before either runs.
    payroll->Accept(factory->NewPayrollCalculator_Zakat());
    payroll->Accept(factory->NewPayrollCalculator_PCB(attribute->GetSTD2009(), attribute->GetTaxResident(), run->GetIsMonthEnd(), false));
}

bool TPCBWorksheetPrint::Confirm(const IBOPtr& sheet)
{
    const auto stored = IntfCast<IBO_PS_2009Base>(sheet);
    const IMY_Payroll_2009Ptr payroll = PCBPrintPayroll(sheet);
    // Both amounts have to match for the question to be skipped. If the normal PCB is 100.00 on
    // both sides but the additional is 5.00 against a stored 0.00, the user is asked.
    if (payroll->GetPCB_Normal()->GetValue() == stored->GetPCB() && payroll->GetPCB_Additional()->GetValue() == stored->GetPCB_Additional())
        return true;
    // No is the default: the sheet's figures are what was paid.
    return TDialogs::Current()->Ask(TQuestionKind::Confirmation, LoadResString(rc_ExpectedPCBNotEqualsToActualPCB), qb_Yes | qb_No) == qb_Yes;
}

int TPCBWorksheetPrint::Dock(const IBOPtr& sheet, IDockSitePresenter& dockSite, const TSTDWorksheetModule& module, bool arrears)
{
    const auto ps = IntfCast<IBO_PS>(sheet);
    const IMY_Payroll_2009Ptr payroll = PCBPrintPayroll(sheet);
    int docked = PCBPrintDockOne(*ps, payroll, dockSite, module);
    if (!arrears)
        return docked;
    const auto run = IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
    IDSFactoryPtr dsFactory;
    const IPayrollItemsPtr items = payroll->GetPayrollItems();
    for (int i = 0; i < items->Count(); ++i) {
        const auto info = Supports<IPI_Remuneration_Info>(items->Get(i));
        // An item gets its own worksheet only if it is marked as arrears and its pay year lies
        // after 2008 and before the run's year. In a run of 2013, arrears of 2011 pass, while
        // those of 2008 or 2013 are skipped.
        if (!info || info->GetPayYear() <= 2008 || run->GetPayrollYear() <= info->GetPayYear() || !info->GetArrear())
            continue;
        // The factory is made at the first item that needs it and then reused, so a sheet with no
        // such arrears needs no connection.
        if (!dsFactory) {
            const IDataSnapBrokerPtr broker = BrokerOf(*ps);
            if (!broker)
                throw EUserError(QStringLiteral("The pay sheet has no connection to read the arrears' earlier years"));
            dsFactory = std::make_shared<TDSFactory_DBBroker>(TDBBroker::New(broker->GetConnection()));
        }
        // The past payroll is built by the rules of the item's own year and is given that single
        // item, so two arrears of the same year yield two worksheets.
        const IMY_Payroll_2009Ptr past = NewPayrollProcessorFactory_MY(info->GetPayYear())
                                             ->NewPayroll_PCB_PastYear(dsFactory, ps->GetEmployee(), info->GetPayYear(), run->GetPayrollYear(),
                                                 run->GetPayrollMonth(), run->GetProcessDate(), { items->GetItem(i) });
        docked += PCBPrintDockOne(*ps, past, dockSite, module);
    }
    return docked;
}

int TPCBWorksheetPrint::Run(const IBOPtr& sheet, IDockSitePresenter& dockSite, const TSTDWorksheetModule& module, bool arrears)
{
    Recompute(sheet);
    // A No leaves the recomputed amounts in the payroll; only the docking is skipped.
    if (!Confirm(sheet))
        return 0;
    return Dock(sheet, dockSite, module, arrears);
}
