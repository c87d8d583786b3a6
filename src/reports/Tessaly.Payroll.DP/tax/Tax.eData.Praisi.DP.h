#pragma once
// e-Data Praisi, the yearly list of every employee paid in "Year" with his
// remuneration, reliefs and deductions, as the tax authority's file lays
// it out: one "Main" row per employee whose gross remuneration (less the
// year's exempt allowances) is above zero, sorted by name, with the numbered
// columns of the file's layout, then "Parameter" and "Employee".
//
// The columns are sums of the year's pay lines (the rules below); the row is
// then completed with what is worked out per employee: the exempt allowances
// moved from the gross to the exempt amounts, the reliefs claimed, and in
// the layout of 2017 on the tax category, children and child relief of the
// year. Amounts keep the sign of PT_TRANS; the file writer turns them.

#include <optional>

#include "Tax.Form.DP.h"

// The pay lines of each column of the 2017 layout, one table; the 2016
// layout takes the same rules under its own column numbers.
namespace PraisiCol {
// Gross remuneration: pay that counts for tax, deductions other than zakat
// that count for tax, and the taxable part of compensation for loss of
// employment.
extern const TTaxFormBoxRule C8;
extern const TTaxFormBoxRule C8_PIType_DE;
extern const TTaxFormBoxRule C8_PIType_RC;
extern const TTaxFormBoxRule C9;
extern const TTaxFormBoxRule C10;
extern const TTaxFormBoxRule C11;
// The exempt part of compensation for loss of employment, shown positive.
extern const TTaxFormBoxRule C12_PIType_XC;
// Zakat claimed as a tax deduction; from 2020 with the departure levy.
extern const TTaxFormBoxRule C14;
extern const TTaxFormBoxRule C14_2020;
extern const TTaxFormBoxRule C15;
extern const TTaxFormBoxRule C16;
extern const TTaxFormBoxRule C17;
extern const TTaxFormBoxRule C18;
// The employee's SOCSO; from 2022 with his EIS.
extern const TTaxFormBoxRule C20;
extern const TTaxFormBoxRule C20_2022;
} // namespace PraisiCol

// What the two layouts share: the year, every employee of the company in
// T_Emp, the exempt allowances and reliefs of the year beside the pivot, and
// "Main" less the employees without gross remuneration.
class TDP_Tax_eData_Praisi_Layout : public TDP_TaxForm {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // Fills T_Emp with every employee and runs the rules, in order.
    void PumpYear(const IDBConnectionPtr& connection, int year, const TTaxFormBoxRules& rules);
    // The year's exempt allowances and reliefs of the employees, following
    // the pivot.
    void OpenAllowancesAndReliefs(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& pivot)
    {
        OpenExemptionsAndReliefs(connection, year, pivot);
    }
    // A "Main" of "Employee" and "Name" as the pivot has them, then the
    // columns: whole numbers where named in counts, else amounts of two
    // decimals.
    static IMemDataSetPtr NewMain(const IDS& pivot, const QStringList& columns, const QStringList& counts = {});
    // Moves the exempt allowances from the gross to the exempt column and
    // writes the gross without its cents.
    void MoveExemptAllowances(const IMemDataSetPtr& main, const char* gross, const char* grossWhole, const char* exempt);
    // The employee's reliefs claimed, all of them or those of one code,
    // with the sign of a tax deduction.
    Currency ReliefsClaimed(const QString& code = QString());
    // Drops the rows whose gross is not above zero, then publishes.
    void PublishListed(const IDBConnectionPtr& connection, const IMemDataSetPtr& main, const char* gross);
};

// The 2017 layout (not registered itself): the members differ in their
// rules and in the donation column of 2021 on.
class TDP_Tax_eData_Praisi : public TDP_Tax_eData_Praisi_Layout {
public:
    QString GetTitle() override { return TDBDataProcessor::GetTitle(); }

protected:
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;

    // The member's rules, in order, the columns it adds among them.
    virtual TTaxFormBoxRules BoxRules() const = 0;
    // The layout of 2021 on carries the donation column C21, which nothing
    // fills.
    virtual bool HasDonation() const { return false; }

    // The rules of 2017 to 2020 with the member's zakat rule, C20 left out
    // when withC20 is false.
    static TTaxFormBoxRules Rules(const TTaxFormBoxRule& zakat, bool withC20 = true);

private:
    Currency FChildRelief;
};

class TDP_Tax_eData_Praisi_2017 : public TDP_Tax_eData_Praisi {
protected:
    TTaxFormBoxRules BoxRules() const override { return Rules(PraisiCol::C14); }
};

class TDP_Tax_eData_Praisi_2019 : public TDP_Tax_eData_Praisi_2017 {};

class TDP_Tax_eData_Praisi_2020 : public TDP_Tax_eData_Praisi {
protected:
    TTaxFormBoxRules BoxRules() const override { return Rules(PraisiCol::C14_2020); }
};

// C20 comes from the members' own rules.
class TDP_Tax_eData_Praisi_2021Base : public TDP_Tax_eData_Praisi {
protected:
    TTaxFormBoxRules BoxRules() const override { return Rules(PraisiCol::C14_2020, false); }
    bool HasDonation() const override { return true; }
};

class TDP_Tax_eData_Praisi_2021 : public TDP_Tax_eData_Praisi_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};

class TDP_Tax_eData_Praisi_2022 : public TDP_Tax_eData_Praisi_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};

// The layout up to 2016: no tax category or children, and every relief in
// one column; titled by the year.
class TDP_Tax_eData_Praisi_2016 : public TDP_Tax_eData_Praisi_Layout {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;
};
