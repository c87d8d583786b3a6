#pragma once
// The cessation notifications of 2015 on, CP22A of the private sector and
// CP22B of the public sector: one "Main" row per chosen employee whose
// resignation date lies in the month and who does not leave the country
// (those go on CP21), with the remuneration of pay months 1 to "Month" of
// the year in the form's boxes, the children who count for relief ("9_A")
// and their relief ("9_B"), and the allowances' box less their exempt part
// of those months. Amounts keep the sign of PT_TRANS: D_2 to D_4 come out
// negative. The two forms differ only in their benefit-in-kind boxes.

#include "Tax.Notification.DP.h"

class TDP_Tax_Cessation : public TDP_TaxNotification {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

    // The form's box rules, in order, and its boxes, in "Main"'s order.
    virtual const TTaxFormBoxRules& BoxRules() const = 0;
    virtual const QStringList& Boxes() const = 0;

private:
    std::optional<TTaxCategoryResolver> FResolver;
    Currency FChildRelief;
    IMemDataSetPtr FChildren, FExemptions;
};

class TDP_Tax_CP22A_2015 : public TDP_Tax_Cessation {
protected:
    const TTaxFormBoxRules& BoxRules() const override;
    const QStringList& Boxes() const override;
};
