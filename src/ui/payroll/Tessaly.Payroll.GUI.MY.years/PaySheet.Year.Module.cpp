// A year's pay-sheet package as the tests know it until the packages of the
// statute years are built: its exports make a presenter over a host window
// that names the package's year, kept loaded while the presenter lives.

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Package.h"
#include "PaySheet.MVP.h"

namespace {

class TPaySheetPresenter_Year final : public TPaySheetPresenter {
public:
    TPaySheetPresenter_Year(int64_t payrollKey, const QString& code, const QString& text)
        : TPaySheetPresenter(payrollKey, code, Host(text))
    {
    }

private:
    static QWidget* Host(const QString& text)
    {
        auto* host = new QWidget;
        host->setObjectName(QStringLiteral("PaySheetYearHost"));
        auto* layout = new QVBoxLayout(host);
        auto* label = new QLabel(text, host);
        label->setObjectName(QStringLiteral("lbPaySheetYear"));
        layout->addWidget(label);
        return host;
    }
};

} // namespace

TESSALY_EXPORT_C void NewPaySheet(const QString& code, int64_t payrollKey, IMVPPresenterPtr& result)
{
    auto presenter = std::make_shared<TPaySheetPresenter_Year>(payrollKey, code, QStringLiteral("Pay sheet %1 of the %2 screens").arg(code).arg(TESSALY_PAYSHEET_YEAR));
    presenter->AddProperty(ThisModuleController());
    result = presenter;
}

TESSALY_EXPORT_C void NewOpening(int payYear, int packageYear, const QString& code, IMVPPresenterPtr& result)
{
    auto presenter = std::make_shared<TPaySheetPresenter_Year>(
        0, code, QStringLiteral("Opening %1 of %2 by the %3 screens").arg(code).arg(payYear).arg(packageYear));
    presenter->AddProperty(ThisModuleController());
    result = presenter;
}
