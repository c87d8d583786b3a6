// The package's forms served by form ID, those of Payroll.GUI.Names.inc it
// has a class for, then its report parameter providers
// (Payroll.GUI.Params.Names.inc).

#include "Form.Catalog.h"
#include "Report.FormSet.Screens.h"
#include "Payment.Method.Forms.h"
#include "Payment.Summary.PF.h"
#include "Payroll.Accounting.fm.h"
#include "Payroll.Info.fm.h"
#include "Payroll.Cloud.fm.h"
#include "Payroll.Payment.DF.h"
#include "Payroll.Payslip.PF.h"
#include "Payroll.Summary.PF.h"
#include "Payroll.Summary2.DF.h"
#include "Payroll.Processor.fm.h"
#include "PaySheet.Claim.fm.h"
#include "WorkUnit.Summary.DF.h"
#include "Payroll.Yearly.Individual.DF.h"
#include "Payroll.Yearly.Individual.PF.h"

namespace {
// The same list is included again below for the classes, and the two are paired by position. An
// unserved name expands to nothing in both places, which keeps the IDs and classes in step.
const std::vector<QString> kPayrollGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

struct TPayrollGUIParamsRow {
    const char* Name;
    const char* KeyField;
};
const TPayrollGUIParamsRow kPayrollGUIParamsProviders[] = {
#define TESSALY_NAME(name, keyField) { name, keyField },
#include "Payroll.GUI.Params.Names.inc"
#undef TESSALY_NAME
};

// Defined after the tables it reads: objects of one source file are built in order and destroyed
// in reverse, so the tables are there for the unit's whole life. Both functions walk the same
// tables, so a new name is registered and removed without a change here.
const TRegistrationUnit kPayrollGUIUnit(
    [] {
        TFormClassCatalog::Register(kPayrollGUIForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
        for (const auto& row : kPayrollGUIParamsProviders) {
            // Captured by value, because the provider is called long after this loop has ended.
            const QString keyField = QLatin1String(row.KeyField);
            TReportParamsProviders::Register(QLatin1String(row.Name), [keyField](const TReportParamsContext& c) { return TReportParamsProviders::KeyFieldParams(keyField, c); });
        }
    },
    [] {
        // Taken back in the reverse order of registration, the providers first and then the forms.
        for (const auto& row : kPayrollGUIParamsProviders)
            TReportParamsProviders::UnRegister(QLatin1String(row.Name));
        TFormClassCatalog::UnRegister(kPayrollGUIForms);
    });
} // namespace
