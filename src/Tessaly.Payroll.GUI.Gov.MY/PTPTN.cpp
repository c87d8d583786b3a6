/*
 * Builds the PTPTN deduction document: a header made at construction, and details held by pointer,
 * so a reference from NewDetail stays valid while more are appended.
 */
#include "PTPTN.h"

#include "Errors.h"

namespace PTPTN {

TPTPTN::TPTPTN()
    : FHeader(std::make_unique<TPTPTN_Header>())
{
}

TPTPTN_Detail& TPTPTN::GetDetails(int index)
{
    if (index < 0 || index >= DetailCount())
        throw EArgumentOutOfRange();
    return *FEmployees[size_t(index)];
}

const TPTPTN_Detail& TPTPTN::GetDetails(int index) const
{
    return const_cast<TPTPTN*>(this)->GetDetails(index);
}

TPTPTN_Detail& TPTPTN::NewDetail()
{
    FEmployees.push_back(std::make_unique<TPTPTN_Detail>());
    return *FEmployees.back();
}

} // namespace PTPTN
