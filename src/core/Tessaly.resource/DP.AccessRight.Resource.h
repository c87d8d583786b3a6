#pragma once
// The access rights that guard the data processors: per data-processor key,
// the GUID of the right a user needs to run it (a report's processors carry
// the GUID of the command that opens the report; the others have rights of
// their own). The resource store answers them as the type
// VESK_ACCESSRIGHT_DATAPROCESSOR; a processor without an entry is not guarded
// by this table.

#include <vector>

struct TDataProcessorAccessRight {
    const char* Key;   // upper case
    const char* Right; // in braces
};

// The 148 entries, sorted by key.
const std::vector<TDataProcessorAccessRight>& DataProcessorAccessRights();
