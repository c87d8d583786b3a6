#pragma once
// "Leave.Entitlement.DP": the print of the entitlement grid. It reads no
// entitlement itself: the screen hands its own rows over ("MainDataItem", a
// dataset value) with the grid's index texts in the dataset's parameters
// ("Fields_Idx" and "BF_Idx", Base64 of "index=value" lines; "Year"), and
// they are laid out as numbered column pairs (entitled days, days brought
// forward) under a header naming each pair's leave type.

#include "Leave.DP.Common.h"

class TDP_LeaveEntitlement : public TDBDataProcessor {
public:
    // The grid is the screen's: the employees' records (no pay, identity
    // number or bank account) and the leave types.
    TDBReach Reach() const override;
    // Pairs of columns laid out at least, whatever the number of types.
    static constexpr int kMinLeaveTypes = 20;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
