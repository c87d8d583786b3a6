// Start-up registration: the banks whose salary-credit files the bank package
// writes.

#include "Package.h"
#include "Payroll.Bank.h"

namespace {
const std::vector<QString> kGiroBanks {
    "PHBMMY", "AGOBMY", "RJHIMY", "MFBBMY", "ARBKMY", "BIMBMY", "BMMBMY", "BOTKMY", "BSNAMY",
    "CIBBMY", "CITIMY", "HLBBMY", "HBMBMY", "MBBEMY", "AFBQMY", "MHCBMY", "OCBCMY", "PBBEMY",
    "RHBBMY", "SCBLMY", "SMBCMY", "UOVBMY", "BKCHMY", "PCBCMY", "MSSHMY",
};

const TRegistrationUnit kUnit([] { TBankGiroCatalog::Register(kGiroBanks); },
    [] { TBankGiroCatalog::UnRegister(kGiroBanks); });
} // namespace
