/*
 * Fills in rows to write and passes records through visitors. Process consults none of the run's
 * settings, so its caller must supply matching records.
 */
#include "Leave.Entitlement.h"

TLVEntitlementTran TLVEntitlementTran::New(int32_t aYear, const QString& aEmployee, const QString& aLeaveType,
    const TBcd& aDays, const TBcd& aBFDays)
{
    // TransNo keeps its default of -1 here.
    TLVEntitlementTran r;
    r.EntitleYear = aYear;
    r.Employee = aEmployee;
    r.LeaveType = aLeaveType;
    r.Days = aDays;
    r.BFDays = aBFDays;
    return r;
}

TLVEntitlementProcessor::TLVEntitlementProcessor(int32_t aYear, QStringList aEmployees, bool aCalcBF)
    : FYear(aYear)
    , FEmployees(std::move(aEmployees))
    , FCalcBF(aCalcBF)
{
}

void TLVEntitlementProcessor::Process(std::vector<TLVEntitlement>& aItems,
    const std::vector<IVisitor_LVEntitlementPtr>& aVisitors) const
{
    // A visitor that throws stops the loop, leaving later records unvisited.
    for (TLVEntitlement& item : aItems) {
        const IElementPtr element = std::make_shared<TElement<TLVEntitlement>>(item);
        for (const auto& visitor : aVisitors)
            element->Accept(visitor);
    }
}
