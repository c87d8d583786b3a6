/*
 * Defines the message table and lends callers its own array, not a copy.
 */
#include "Payroll.ResStr.h"

#define TESSALY_RESSTR_FILE "Payroll.ResStr.inc"
#include "ResourceString.Define.h"

const TResStr* const* PayrollResStrEntries(size_t& count)
{
    count = std::size(kResStrEntries);
    return kResStrEntries;
}
