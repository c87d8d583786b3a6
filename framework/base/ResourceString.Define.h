// Defines the entries of one message table and makes them findable by name
// while the module is loaded. Include once, in the table's own source file:
//
//   #define TESSALY_RESSTR_FILE "Payroll.ResStr.inc"
//   #include "ResourceString.Define.h"
//
// The entries are then also listed, in table order, in kResStrEntries.

#include "ResourceString.h"

#ifndef TESSALY_RESSTR_FILE
#error "TESSALY_RESSTR_FILE names the table file"
#endif

#define TESSALY_RESSTR(name, text) const TResStr name { #name, text };
#include TESSALY_RESSTR_FILE
#undef TESSALY_RESSTR

namespace {
const TResStr* const kResStrEntries[] = {
#define TESSALY_RESSTR(name, text) &name,
#include TESSALY_RESSTR_FILE
#undef TESSALY_RESSTR
};

struct TResStrTableUnit {
    TResStrTableUnit() { RegisterResStrTable(kResStrEntries, std::size(kResStrEntries)); }
    ~TResStrTableUnit() { UnRegisterResStrTable(kResStrEntries, std::size(kResStrEntries)); }
};
const TResStrTableUnit kResStrTableUnit;
} // namespace
