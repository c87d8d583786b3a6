// The package's forms served by form ID, those of Payroll.GUI.Names.inc it
// has a class for.

#include "Form.Catalog.h"
#include "Payment.Method.Forms.h"
#include "Payment.Summary.PF.h"
#include "Payroll.Accounting.fm.h"
#include "Payroll.Info.fm.h"
#include "Payroll.Cloud.fm.h"
#include "Payroll.Payslip.PF.h"
#include "Payroll.Processor.fm.h"
#include "PaySheet.Claim.fm.h"

namespace {
const std::vector<QString> kPayrollGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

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
    },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIForms); });
} // namespace
