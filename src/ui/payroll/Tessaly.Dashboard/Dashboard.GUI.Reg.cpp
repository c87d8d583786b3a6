// The dashboards' forms served by form ID, those of Dashboard.GUI.Names.inc.

#include "Form.Catalog.h"
#include "Leave.Dashboard.ViewData.fm.h"
#include "Leave.Dashboard.fm.h"
#include "Payroll.Dashboard.ViewData.fm.h"
#include "Payroll.Dashboard.fm.h"

namespace {
// The IDs, and the classes registered below, are expanded from the same list, so each ID keeps the
// position of its class.
const std::vector<QString> kDashboardForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Dashboard.GUI.Names.inc"
#undef TESSALY_NAME
};

// The second function takes out the same IDs that the first one registered.
const TRegistrationUnit kDashboardGUIUnit(
    [] {
        TFormClassCatalog::Register(kDashboardForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#include "Dashboard.GUI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TFormClassCatalog::UnRegister(kDashboardForms); });
} // namespace
