#pragma once
// What an employee was paid earlier in the pay year, in two windows measured
// from the run being computed or shown:
//
// - year to date: the runs of the same pay year in an earlier pay month
//   (whatever their frequency) and the pay year's opening balances; every
//   run of the run's own month is left out;
// - to date: the runs of the same pay month created before the run (a
//   smaller PRKey; keys come from an ascending generator).
//
// The payroll loaders ask for the queries by name with their own parameters
// (":PayYear", ":PayMonth", ":Code", ":PRKey", all bound); the pay sheet's
// details run the same statements with the run and employee of the sheet.
// Amounts are returned as the tables store them, unsigned.

#include "Payroll.Trans.DA.PaySheet.h"

class TDI_LoadInfo_YTD_Tax final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// The reliefs of the earlier months by code; zakat is left out.
class TDI_LoadInfo_YTD_Tax_Deduction final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// Every opening-balance row of the pay year, whatever its month.
class TDI_LoadInfo_YTD_Opening_Balance final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// Allowances of the earlier months with a tax code, summed by code (the
// allowance row's amount).
class TDI_LoadInfo_YTD_Allowance_TaxCode final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// Allowances with a tax code of the month's earlier runs, one row each.
class TDI_LoadInfo_ToDate_Allowance_TaxCode final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// The remuneration lines of the month's earlier runs, bonuses and director
// fees with the pay year they belong to (NULL for the others). The three
// parts are joined with UNION ALL: the same allowance paid in two earlier
// runs is two payments.
class TDI_LoadInfo_ToDate_Remuneration final : public TDI_Select {
public:
    ISQLSelectClausePtr GetSQL() const override;
};

// The pay sheet's year-to-date details: the run's pay year and month are
// looked up from its key ("PRKey", "Code", "PayYear", "PayMonth"); a run
// that does not exist gives 0 and 0, and the statements no rows.
class TDI_PaySheet_YTD : public TDI_PaySheet_LoadInfo {
protected:
    void CreateParam(const IDBConnectionPtr& connection, const TDBParams& master, TDBParams& params) const override;
};

template <class L>
class TDI_PaySheet_YTD_Of : public TDI_PaySheet_YTD {
protected:
    ISQLSelectClausePtr GetSQL() const override { return IntfCast<IDataQuery>(std::make_shared<L>()->New())->GetSelect(); }
};

class TDI_PaySheet_YTD_Tax final : public TDI_PaySheet_YTD_Of<TDI_LoadInfo_YTD_Tax> {};
class TDI_PaySheet_YTD_Tax_Deduction final : public TDI_PaySheet_YTD_Of<TDI_LoadInfo_YTD_Tax_Deduction> {};
class TDI_PaySheet_YTD_Opening_Balance final : public TDI_PaySheet_YTD_Of<TDI_LoadInfo_YTD_Opening_Balance> {};
class TDI_PaySheet_YTD_Allowance_TaxCode final : public TDI_PaySheet_YTD_Of<TDI_LoadInfo_YTD_Allowance_TaxCode> {};
class TDI_PaySheet_ToDate_Allowance_TaxCode final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_ToDate_Allowance_TaxCode, true, true> {};
class TDI_PaySheet_ToDate_Remuneration final : public TDI_PaySheet_LoadInfo_Of<TDI_LoadInfo_ToDate_Remuneration, true, true> {};

// The names the package serves the year-to-date and to-date queries under
// (with the auto-posted reliefs of the 2016 layout), in registration order.
const std::vector<QString>& YTDDataItemNames();
