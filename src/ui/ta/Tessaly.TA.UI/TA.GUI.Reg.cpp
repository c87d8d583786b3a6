// The attendance screens served by form ID, those of TA.GUI.Names.inc the
// package has a class for, and the parameter providers of
// TA.GUI.Params.Names.inc.

#include "Form.Catalog.h"
#include "TA.Browse.BF.h"
#include "TA.Calendar.Confirmation.fm.h"
#include "TA.Calendar.Employee.fm.h"
#include "TA.Calendar.New.fm.h"
#include "TA.ConflictEmp.fm.h"
#include "TA.GUI.Params.h"
#include "TA.Location.Map.fm.h"
#include "TA.Location.Wizard.fm.h"
#include "TA.Location.fm.h"
#include "TA.Report.Forms.h"
#include "TA.Report.Templates.h"
#include "TA.WorkOT.EF.h"
#include "TA.WorkSchedule.Summary.DF.h"
#include "TA.WorkSchedule.Wizard.fm.h"
#include "TA.WorkSession.EF.h"

namespace {
// This list and the class list in the unit below expand the same names file and are paired by
// position. Unserved names must expand to nothing in both, or every later ID would get the wrong
// class.
const std::vector<QString> kTAGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "TA.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

struct TTAParamsRow {
    const char* ID;
    TReportParamsProvider Provider;
};
// Built on the first call and kept, so loading and unloading walk the same rows.
const std::vector<TTAParamsRow>& TAParamsRows()
{
    static const std::vector<TTAParamsRow> rows {
#define TESSALY_NAME(id, fn) { id, &fn },
#include "TA.GUI.Params.Names.inc"
#undef TESSALY_NAME
    };
    return rows;
}

// The first function registers the forms, then the parameter providers, then the report templates;
// the second undoes them in the opposite order. Anything added to one needs its counterpart in the
// other.
const TRegistrationUnit kTAGUIUnit(
    [] {
        TFormClassCatalog::Register(kTAGUIForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#define TESSALY_NAME_UNSERVED(id)
#include "TA.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
        for (const auto& r : TAParamsRows())
            TReportParamsProviders::Register(QLatin1String(r.ID), r.Provider);
        TAReportTemplates::Register();
    },
    [] {
        TAReportTemplates::UnRegister();
        for (const auto& r : TAParamsRows())
            TReportParamsProviders::UnRegister(QLatin1String(r.ID));
        TFormClassCatalog::UnRegister(kTAGUIForms);
    });
} // namespace
