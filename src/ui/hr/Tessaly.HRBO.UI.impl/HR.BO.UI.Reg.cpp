// Registers the business objects of the HR entry screens under their keys in
// the package's catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "HR.BO.UI.Impl.h"

namespace {

const std::vector<QString>& HRBOUIKeys()
{
    static const std::vector<QString> keys { "HR.Employee.UI.BO", "HR.Loan.UI.BO" };
    return keys;
}

const TRegistrationUnit kHRBOUIRegUnit([] { TBOCatalog::Register(HRBOUIKeys(), { &NewBOOf<TBO_HR_EMP_UI>, &NewBOOf<TBO_HR_Loan_UI> }); },
    [] { TBOCatalog::UnRegister(HRBOUIKeys()); });

} // namespace
