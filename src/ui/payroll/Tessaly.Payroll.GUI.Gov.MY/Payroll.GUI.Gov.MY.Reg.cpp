// The plug-in's forms served by form ID, those of Payroll.GUI.Gov.MY.Names.inc
// it has a class for, registered in the names file's order.

#include "Contrib.Schedule.Forms.h"
#include "Deduction.Forms.h"
#include "EIS.Forms.h"
#include "EIS.Lampiran1.Banks.h"
#include "EPF.BorangA.Banks.h"
#include "EPF.BorangA.Forms.h"
#include "Form.Catalog.h"
#include "HRDF.Forms.h"
#include "Package.h"
#include "SOCSO.Borang8A.Banks.h"
#include "SOCSO.Borang8A.Forms.h"
#include "SOCSO.Registration.Forms.h"
#include "Tax.Audit.Forms.h"
#include "Tax.CP38.Forms.h"
#include "Tax.BorangEA.Entry.Forms.h"
#include "Tax.BorangEA.Forms.h"
#include "Tax.CP39.Banks.h"
#include "Tax.CP39.Forms.h"
#include "Tax.CP8.Forms.h"
#include "Tax.CP8D.Forms.h"
#include "Tax.EADtl.Forms.h"
#include "Tax.Notification.Forms.h"
#include "Tax.PCB2.Forms.h"
#include "Tax.Receipt.Forms.h"
#include "Tax.eData.Praisi.Forms.h"
#include "Zakat.Schedule.Forms.h"

namespace {
// The names file is expanded twice, here for the IDs and below for the classes. Both expansions
// drop the TESSALY_NAME_UNSERVED entries, so position n in either list comes from the same entry;
// a filter added to one must go into the other.
const std::vector<QString> kPayrollGUIGovMYForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Gov.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
};

// This must stay below the ID list: objects of one source file are constructed top down and
// destroyed in reverse, so the list exists for as long as the unit whose two lambdas use it.
const TRegistrationUnit kPayrollGUIGovMYUnit(
    [] {
        TFormClassCatalog::Register(kPayrollGUIGovMYForms,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#define TESSALY_NAME_UNSERVED(id)
#include "Payroll.GUI.Gov.MY.Names.inc"
#undef TESSALY_NAME_UNSERVED
#undef TESSALY_NAME
            });
    },
    [] { TFormClassCatalog::UnRegister(kPayrollGUIGovMYForms); });
} // namespace
