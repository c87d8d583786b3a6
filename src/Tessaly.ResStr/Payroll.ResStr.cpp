/*
 * Expands one string list twice, into constants and then into a table of their addresses, which
 * the unit registers and unregisters as a whole.
 */
#include "Payroll.ResStr.h"

#include "Package.h"

#define TESSALY_RESSTR(name, text) const TResStr name { #name, text };
#include "Payroll.ResStr.inc"
#undef TESSALY_RESSTR

namespace {
// Same list, so the table keeps the constants' order.
const TResStr* const kEntries[] = {
#define TESSALY_RESSTR(name, text) &name,
#include "Payroll.ResStr.inc"
#undef TESSALY_RESSTR
};

const TRegistrationUnit kUnit(
    [] { RegisterResStrTable(kEntries, std::size(kEntries)); },
    [] { UnRegisterResStrTable(kEntries, std::size(kEntries)); });
} // namespace

const TResStr* const* PayrollResStrEntries(size_t& count)
{
    count = std::size(kEntries);
    return kEntries;
}
