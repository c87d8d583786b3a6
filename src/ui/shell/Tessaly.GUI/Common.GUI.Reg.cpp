// The package's forms of Common.GUI.Names.inc: the options page "General",
// the company profile, the grant of a refused right and the company's
// scripts.

#include "AccessRight.Grant.fm.h"
#include "Form.Catalog.h"
#include "Option.General.h"
#include "Payroll.Profile.EF.h"
#include "Scripts.fm.h"

namespace {
const std::vector<QString> kCommonGUIForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Common.GUI.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kCommonGUIUnit(
    [] {
        TFormClassCatalog::Register(kCommonGUIForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#include "Common.GUI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TFormClassCatalog::UnRegister(kCommonGUIForms); });
} // namespace
