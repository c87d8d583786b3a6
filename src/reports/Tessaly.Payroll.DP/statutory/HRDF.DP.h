#pragma once
// The monthly HRDF levy report: the levy ("HR") and its remuneration base
// ("WH") of one pay year and month summed by the groups the user chose
// ("Main"), the base broken down by item type ("Detail", linked by all
// eight group fields, a group not chosen NULL on both sides), the month's
// levy record ("HRDF"), the code tables and the request. A month still
// marked for calculation is computed first (Payroll.DP.HRDFLevy.h).

#include "DP.Base.h"

class TDP_HRDF : public TDBDataProcessor {
public:
    // The months' levy, computed first, the employees' records whole.
    TDBReach Reach() const override;
    int GetGroupLevel() override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    void AddListFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& column);

    std::vector<std::pair<QString, QString>> FKeyTables; // list name, key table
    QString T_Emp;
    QString T_Levy;
};
