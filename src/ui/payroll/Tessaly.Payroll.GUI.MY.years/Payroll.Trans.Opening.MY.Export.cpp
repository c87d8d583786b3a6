// The opening-balance entry of the packages from 2009: a window of the
// employee's opening balances for the pay year, kept loaded with its
// package while it is open.

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Package.h"
#include "PaySheet.MVP.h"

namespace {

QWidget* OpeningHost(const QString& text)
{
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("PayrollTransOpeningHost"));
    auto* layout = new QVBoxLayout(host);
    auto* label = new QLabel(text, host);
    label->setObjectName(QStringLiteral("lbPaySheetYear"));
    layout->addWidget(label);
    return host;
}

} // namespace

TESSALY_EXPORT_C void NewOpening(int payYear, int packageYear, const QString& code, IMVPPresenterPtr& result)
{
    auto presenter = std::make_shared<TPaySheetPresenter>(
        0, code, OpeningHost(QStringLiteral("Opening %1 of %2 by the %3 screens").arg(code).arg(payYear).arg(packageYear)));
    presenter->AddProperty(ThisModuleController());
    result = presenter;
}
