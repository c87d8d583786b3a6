#pragma once
// CP21, the notification of an employee who leaves the country: one "Main"
// row per chosen employee whose resignation date lies in the month, who
// carries the "LeaveMY" mark and who has a pay line in a box, holding the
// remuneration of pay months 1 to "Month" of the year. B_6 is lowered by
// the exemption that the year's allowances to the month add on top of what
// the opening balances already use. Amounts keep the sign of PT_TRANS.
// "Main" carries no name and is in no particular order.

#include "Tax.Notification.DP.h"

class ITaxItemsProcessor;

class TDP_Tax_CP21_2015 : public TDP_TaxNotification {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // B_6 less the exemption the row's allowances add over the opening
    // balances'.
    void CompleteRow(const IMemDataSetPtr& main) override;

private:
    std::shared_ptr<ITaxItemsProcessor> FProcessor;
    IMemDataSetPtr FAllowances, FOpening;
};
