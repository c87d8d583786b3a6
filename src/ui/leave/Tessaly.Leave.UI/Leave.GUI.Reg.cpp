// The leave screens served by form ID, those of Leave.GUI.Names.inc the
// package has a class for, the parameter providers of
// Leave.GUI.Params.Names.inc and the band templates of the leave reports.

#include "Calendar.EF.h"
#include "Form.Catalog.h"
#include "Leave.App.Batch.fm.h"
#include "Leave.App.Employee.fm.h"
#include "Leave.App.Inquiry.fm.h"
#include "Leave.App.New.fm.h"
#include "Leave.Browse.BF.h"
#include "Leave.Entitle.fm.h"
#include "Leave.GUI.Params.h"
#include "Leave.Open.fm.h"
#include "Leave.Processor.fm.h"
#include "Leave.Report.Forms.h"
#include "Leave.Report.Templates.h"
#include "Leave.Welcome.h"
#include "LeaveGroup.EF.h"
#include "LeaveType.EF.h"

namespace {
// The names file is expanded twice, here into IDs and in the unit below into classes. Both
// expansions skip the unserved names, so the lists have the same length and order; a change to one
// set of macros must be made to the other.
const std::vector<QString> kLeaveGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Leave.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

struct TLeaveParamsRow {
    const char* ID;
    TReportParamsProvider Provider;
};
// Built on the first call and shared by registering and unregistering, so both go through the same
// IDs.
const std::vector<TLeaveParamsRow>& LeaveParamsRows()
{
    static const std::vector<TLeaveParamsRow> rows {
#define TESSALY_NAME(id, fn) { id, &fn },
#include "Leave.GUI.Params.Names.inc"
#undef TESSALY_NAME
    };
    return rows;
}

// The first function registers and the second takes everything back in the reverse order. The unit
// is defined after kLeaveGUIForms because objects in one source file are initialised in the order
// of their definition.
const TRegistrationUnit kLeaveGUIUnit(
    [] {
        TFormClassCatalog::Register(kLeaveGUIForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#define TESSALY_NAME_UNSERVED(id)
#include "Leave.GUI.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
        for (const auto& r : LeaveParamsRows())
            TReportParamsProviders::Register(QLatin1String(r.ID), r.Provider);
        LeaveReportTemplates::Register();
    },
    [] {
        LeaveReportTemplates::UnRegister();
        for (const auto& r : LeaveParamsRows())
            TReportParamsProviders::UnRegister(QLatin1String(r.ID));
        TFormClassCatalog::UnRegister(kLeaveGUIForms);
    });
} // namespace
