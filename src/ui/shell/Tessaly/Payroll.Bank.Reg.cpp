// Start-up registration: the banks whose salary-credit files the bank package
// writes, the form IDs of its names file.

#include "Package.h"
#include "Payroll.Bank.h"

namespace {

#define TESSALY_NAME(name, ...) QStringLiteral(name),
const std::vector<QString> kGiroBanks {
#include "Payroll.GUI.Bank.MY.Names.inc"
};
#undef TESSALY_NAME

const TRegistrationUnit kUnit([] { TBankGiroCatalog::Register(kGiroBanks); },
    [] { TBankGiroCatalog::UnRegister(kGiroBanks); });
} // namespace
