// The package's forms served by form ID, those of Payroll.GUI.MY.Names.inc it
// has a class for.

#include "Form.Catalog.h"
#include "PaySheet.Index.MY.fm.h"
#include "Payroll.Item.Pages.MY.h"
#include "Payroll.Master.MY.Forms.h"
#include "Payroll.Processor.AddEmp.fm.h"
#include "Payroll.Processor.Advance.Items.fm.h"
#include "Payroll.Payslip.DF.h"
#include "Payroll.Process.fm.h"
#include "Payroll.Processor.Wizard.MY.h"

namespace {
const std::vector<QString> kPayrollGUIMYForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

const TRegistrationUnit kPayrollGUIMYUnit(
    [] {
        TFormClassCatalog::Register(kPayrollGUIMYForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
    },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIMYForms); });
} // namespace
