// The opening-balance entry of the packages from 2009: the document of an
// employee's opening balances of the pay year in this package's layout,
// keeping the package loaded while it is open.

#include "Package.h"
#include "Payroll.Trans.Opening.MY.fm.h"

TESSALY_EXPORT_C void NewOpening(int payYear, int packageYear, const QString& code, IMVPPresenterPtr& result)
{
    auto document = std::make_shared<TPayrollTransOpeningDocument>(payYear, packageYear, code);
    document->Build();
    AttachPackageController(document);
    result = document;
}
