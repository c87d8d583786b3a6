#pragma once
// CP22A of the layout before 2015, the private sector's cessation
// notification: one "Main" row per chosen employee whose resignation date
// lies in the month and who does not leave the country, also without any
// pay line (every box 0). Each box holds the remuneration of pay months 1 to
// "Month" of the year, and its twin "_PastYear" that of the whole year
// before; B11 (share options), C3 (monthly tax deductions) and C4 (the
// employee's EPF) are of the year only. "A14" counts the children who count
// for relief. Amounts keep the sign of PT_TRANS.

#include "Tax.Notification.DP.h"

class TDP_Tax_CP22A : public TDP_TaxNotification {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

private:
    std::optional<TTaxCategoryResolver> FResolver;
    IMemDataSetPtr FChildren;
};
