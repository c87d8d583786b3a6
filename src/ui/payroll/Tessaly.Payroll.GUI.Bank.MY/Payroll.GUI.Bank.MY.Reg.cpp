// The package's salary-credit dialogs, registered by form ID in the names
// file's order when the package loads and removed when it unloads. The
// plug-in links this unit before the writers' (Bank.Giro.Reg), so the
// dialogs are registered first and, since unloading runs in reverse, their
// writers are removed first.

#include "Payroll.GUI.Bank.MY.Reg.h"

#include "Bank.Giro.HLBBMY.fm.h"
#include "Bank.Giro.MBBEMY.fm.h"
#include "Bank.Giro.OCBCMY.fm.h"
#include "Bank.Giro.RHBBMY.fm.h"
#include "Bank.Giro.PBBEMY.fm.h"
#include "Bank.Giro.CIBBMY.fm.h"
#include "Bank.Giro.BMMBMY.fm.h"
#include "Bank.Giro.MFBBMY.fm.h"
#include "Bank.Giro.ARBKMY.fm.h"
#include "Bank.Giro.HBMBMY.fm.h"
#include "Bank.Giro.UOVBMY.fm.h"
#include "Bank.Giro.BSNAMY.fm.h"
#include "Bank.Giro.SCBLMY.fm.h"
#include "Bank.Giro.SMBCMY.fm.h"
#include "Bank.Giro.PHBMMY.fm.h"
#include "Bank.Giro.RJHIMY.fm.h"
#include "Bank.Giro.BOTKMY.fm.h"
#include "Bank.Giro.BIMBMY.fm.h"
#include "Bank.Giro.MHCBMY.fm.h"
#include "Bank.Giro.AGOBMY.fm.h"
#include "Bank.Giro.AFBQMY.fm.h"
#include "Bank.Giro.CITIMY.fm.h"
#include "Bank.Giro.BKCHMY.fm.h"
#include "Bank.Giro.PCBCMY.fm.h"
#include "Bank.Giro.MSSHMY.fm.h"
#include "Form.Catalog.h"
#include "Package.h"

namespace {
const std::vector<QString> kPayrollGUIBankMYForms {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Payroll.GUI.Bank.MY.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kPayrollGUIBankMYUnit(RegisterGiroDialogs, UnregisterGiroDialogs);
} // namespace

void RegisterGiroDialogs()
{
    TFormClassCatalog::Register(kPayrollGUIBankMYForms,
        {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#include "Payroll.GUI.Bank.MY.Names.inc"
#undef TESSALY_NAME
        });
}

void UnregisterGiroDialogs()
{
    TFormClassCatalog::UnRegister(kPayrollGUIBankMYForms);
}
