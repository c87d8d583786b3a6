#include "PaySheet.MVP.h"

#include <QtWidgets/QWidget>

#include "Dialog.Service.h"
#include "PaySheet.Calculator.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

TPaySheetPresenter::TPaySheetPresenter(int64_t payrollKey, const QString& code, QWidget* host)
    : TMVPPresenter(std::make_shared<TPaySheetModel>(payrollKey, code), TMVPView::New(host))
{
    host->setWindowTitle(code);
}

IPaySheetModelPtr TPaySheetPresenter::PaySheetModel() const { return IntfCast<IPaySheetModel>(GetModel()); }

TCommand_CalculateContrib::TCommand_CalculateContrib(QString id, IBOPtr bo, std::function<bool()> editing, bool recalculate)
    : TMVPCommand(std::move(id))
    , FBO(std::move(bo))
    , FEditing(std::move(editing))
    , FRecalculate(recalculate)
{
}

void TCommand_CalculateContrib::DoExecute()
{
    if (!FEditing || !FEditing()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_YouMustFirstClickEditButton));
        return;
    }
    const IBO_PSPtr sheet = IntfCast<IBO_PS>(FBO);
    // The sheet's own rule recomputes on Dirty, inside the user's edit.
    if (FRecalculate)
        sheet->SetDirty(true);
    TPaySheetCalculatorFactory::New(sheet->GetPayroll()->GetFrequency()->GetPayrollYear())->CalculateAll(sheet);
}
