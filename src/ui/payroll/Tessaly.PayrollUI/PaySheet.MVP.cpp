#include "PaySheet.MVP.h"

#include <QtWidgets/QWidget>

TPaySheetPresenter::TPaySheetPresenter(int64_t payrollKey, const QString& code, QWidget* host)
    : TMVPPresenter(std::make_shared<TPaySheetModel>(payrollKey, code), TMVPView::New(host))
{
    host->setWindowTitle(code);
}

IPaySheetModelPtr TPaySheetPresenter::PaySheetModel() const { return IntfCast<IPaySheetModel>(GetModel()); }
