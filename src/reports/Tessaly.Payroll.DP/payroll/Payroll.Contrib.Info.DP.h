#pragma once
// Which pay items counted towards which contribution: per employee of the
// chosen pay runs ("PRKey", empty: every run) the totals of fifteen
// pay-item types ("Main"), and per contribution kind of the item's
// contribution attribute (1 EPF, 2 SOCSO, 4 PCB, 8 EA, 16 HRDF, 32 OT,
// 64 additional PCB, 128 EIS) the part of each total whose attribute has
// that bit ("Detail", eight rows per employee, with their Total).
//
// "Project", "Job" and "Task" restrict the pay items, the other lists the
// employees.

#include "DP.Base.h"

class TDP_PayrollContribInfo : public TDBDataProcessor {
public:
    TDBReach Reach() const override;
    // "All process selected.", the one run's first description, or
    // "%d process selected.".
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    // Restricts a select over PT_TRANS A by the run and item lists.
    void AddSQLFilter(const ISQLSelectClausePtr& select);
    void AddListFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field, const QString& keyField);
    // The amount of A when it is of the type and its attribute has the kind's bit.
    static ISQLClausePtr GetCaseClause(const QString& piType, int kind);
    ISQLClausePtr GetInsertSQL(int kind);

    std::vector<std::pair<QString, QString>> FKeyTables;
    QString T_Emp;
    QString T_Detail;
    QString FTitle;
};
