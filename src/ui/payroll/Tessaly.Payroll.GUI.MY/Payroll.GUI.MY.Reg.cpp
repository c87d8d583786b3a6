// The package's forms served by form ID, those of Payroll.GUI.MY.Names.inc it
// has a class for, and the parameter providers of
// Payroll.GUI.MY.Params.Names.inc.

#include "Form.Catalog.h"
#include "Payroll.Calc.MY.fm.h"
#include "Payroll.Pending.fm.h"
#include "Payroll.Contrib.Info.DF.h"
#include "Payroll.Contrib.Info.PF.h"
#include "PaySheet.Index.MY.fm.h"
#include "Payroll.Item.Pages.MY.h"
#include "Payroll.Master.MY.Forms.h"
#include "Payroll.Open.fm.h"
#include "Payroll.Past.Open.fm.h"
#include "Payroll.Processor.AddEmp.fm.h"
#include "Payroll.Processor.Advance.Items.fm.h"
#include "Payroll.Payslip.DF.h"
#include "Payroll.Process.fm.h"
#include "Payroll.Processor.Wizard.MY.h"
#include "Payroll.Trans.Yearly.DF.h"
#include "PendingPayrollListing.DF.h"
#include "PendingPayrollListing.PF.h"
#include "Payroll.Yearly.MY.DF.h"
#include "Payroll.Yearly.PF.h"

namespace {
// Only served names get in, as TESSALY_NAME_UNSERVED expands to nothing. The registration below
// expands the same include into classes, so the ID and the class of an entry stand at the same
// position in both lists; an entry skipped in one has to be skipped in the other.
const std::vector<QString> kPayrollGUIMYForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

struct TPayrollGUIMYParamsRow {
    const char* ID;
    TReportParamsProvider Provider;
};
// The rows are built on the first call and shared afterwards, so registering and unregistering
// walk the same IDs.
const std::vector<TPayrollGUIMYParamsRow>& PayrollGUIMYParamsRows()
{
    static const std::vector<TPayrollGUIMYParamsRow> rows {
#define TESSALY_NAME(id, fn) { id, &fn },
#include "Payroll.GUI.MY.Params.Names.inc"
#undef TESSALY_NAME
    };
    return rows;
}

// The first lambda registers; the second takes back the same IDs in reverse order, providers
// before forms. This object has to stay below kPayrollGUIMYForms, since objects of one source file
// are initialised in the order of their definitions.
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
        for (const auto& r : PayrollGUIMYParamsRows())
            TReportParamsProviders::Register(QLatin1String(r.ID), r.Provider);
    },
    [] {
        for (const auto& r : PayrollGUIMYParamsRows())
            TReportParamsProviders::UnRegister(QLatin1String(r.ID));
        TFormClassCatalog::UnRegister(kPayrollGUIMYForms);
    });
} // namespace
