// The package's screens served by form ID, its report parameter providers
// and the band templates of the HR reports.

#include "Branch.Map.fm.h"
#include "Employee.BF.h"
#include "Employee.ChangeHistory.fm.h"
#include "Employee.EF.h"
#include "Employee.Navigator.BF.h"
#include "Form.Catalog.h"
#include "HR.CodeTable.Forms.h"
#include "HR.Report.Templates.h"
#include "Loan.Forms.h"
#include "HR.Report.Forms.h"
#include "Report.FormSet.Screens.h"

namespace {
// The IDs and the classes come from the same names file, expanded twice, so they match by
// position.
const std::vector<QString> kHRGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "HR.GUI.Names.inc"
#undef TESSALY_NAME
};

struct THRParamsProviderRow {
    const char* Name;
    const char* KeyField;
};
// Expanded from its own names file; each row ties a provider name to the key field it reads.
const THRParamsProviderRow kHRParamsProviders[] = {
#define TESSALY_NAME(name, keyField) { name, keyField },
#include "HR.GUI.Params.Names.inc"
#undef TESSALY_NAME
};

void HRGUIRegister()
{
    TFormClassCatalog::Register(kHRGUIForms,
        {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#include "HR.GUI.Names.inc"
#undef TESSALY_NAME
        });
    for (const auto& row : kHRParamsProviders) {
        // Copied into a QString and captured by value, as the lambda outlives this loop.
        const QString keyField = QLatin1String(row.KeyField);
        TReportParamsProviders::Register(QLatin1String(row.Name), [keyField](const TReportParamsContext& c) { return TReportParamsProviders::KeyFieldParams(keyField, c); });
    }
    HRReportTemplates::Register();
}

// Undoes the registration in reverse order: templates, providers, then forms.
void HRGUIUnRegister()
{
    HRReportTemplates::UnRegister();
    for (const auto& row : kHRParamsProviders)
        TReportParamsProviders::UnRegister(QLatin1String(row.Name));
    TFormClassCatalog::UnRegister(kHRGUIForms);
}

// Defined last, so the form list and provider table above are already initialised when this object
// is constructed.
const TRegistrationUnit kHRGUIUnit(&HRGUIRegister, &HRGUIUnRegister);
} // namespace
