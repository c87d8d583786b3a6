// The package's forms: the options page "General" and the company profile.

#include "Form.Catalog.h"
#include "Option.General.h"
#include "Payroll.Profile.EF.h"

namespace {
const std::vector<QString> kCommonGUIForms { "Payroll.Option.General", "Payroll.Profile.Entry" };

const TRegistrationUnit kCommonGUIUnit(
    [] { TFormClassCatalog::Register(kCommonGUIForms, { TFormClassOf<TfmOptionGeneral>(), TFormClassOf<TEF_Payroll_Profile>() }); },
    [] { TFormClassCatalog::UnRegister(kCommonGUIForms); });
} // namespace
