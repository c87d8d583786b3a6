#pragma once
// Borang EA of the forms before 2016: the 2008 form (statement years 2008 to
// 2015) and, in Tax.BorangEA.2005.DP, the 2005 form (the years before).
//
// Both run on the tax-form frame without the tax category of the year: the
// boxes are summed from the pay lines of the year's runs by a table of rules,
// and the bonuses and director's fees (with their EPF and PCB) count by their
// entries (PT_BO, PT_DT): by the year the payment belongs to and whether it
// is an arrear of an earlier year. The 2008 form also takes the year's exempt
// allowances out of B_1_3_2 into G_1 and lists up to ten rows of arrears of
// earlier years (F_1_n .. F_5_n, director's fees before bonuses). The
// employee's stored EA entries of the year come last and override any field.

#include "Tax.BorangEA.DP.h"

// A bonus or director's-fee line (or the EPF or PCB computed on it) that
// counts by its entry (PT_BO or PT_DT, joined as D on the line's TransKey):
// the entry's PayYear is the statement year or, with OrNotArrear, the entry
// is not marked as an arrear.
struct TTaxEAEntryYearRule {
    TTaxFormBoxRule Rule;
    const char* EntryTable;
    bool OrNotArrear = false;
};
using TTaxEAEntryYearRules = std::vector<TTaxEAEntryYearRule>;

class TDP_Tax_BorangEA_Pre2016 : public TDP_TaxForm {
public:
    // The year's stored entries of the form.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // The stored EA entries go over the row last.
    void CompleteRow(const IMemDataSetPtr& main) override;

    // What a form names: its box rules, its rules by entry and the boxes of
    // its pivot, in order.
    virtual const TTaxFormBoxRules& BoxRules() const = 0;
    virtual const TTaxEAEntryYearRules& EntryYearRules() const = 0;
    virtual const QStringList& Boxes() const = 0;
    // The EA layout of the form (2005 or 2008); a "Year" of another layout
    // is refused.
    virtual int LayoutYear() const = 0;
    // Further statements and datasets of a form, after the boxes and after
    // the pivot (the datasets follow the pivot's source).
    virtual void PumpMore(const IDBConnectionPtr&, int) {}
    virtual void OpenSideDatasets(const IDBConnectionPtr&, int, const IDataSourcePtr&) {}

    void PumpEntryYear(const IDBConnectionPtr& connection, int year, const TTaxEAEntryYearRule& rule);
    // A rule of the later forms (EABox) under this form's box.
    static TTaxFormBoxRule Renamed(const TTaxFormBoxRule& rule, const char* box);

private:
    IMemDataSetPtr FStoredForms;
    int FYear = 0;
};

class TDP_Tax_BorangEA_2008 : public TDP_Tax_BorangEA_Pre2016 {
public:
    // The arrears shown on the form: at most this many rows.
    static constexpr int MaxArrearRows = 10;
    // Fills F_1_n .. F_5_n of the current row from the arrear rows (their
    // current row onwards): year of origin, label, amount, EPF, PCB.
    static void FillArrearRows(const IMemDataSetPtr& main, IDS& arrears);

protected:
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void CompleteRow(const IMemDataSetPtr& main) override;
    const TTaxFormBoxRules& BoxRules() const override;
    const TTaxEAEntryYearRules& EntryYearRules() const override;
    const QStringList& Boxes() const override;
    int LayoutYear() const override { return 2008; }
    void PumpMore(const IDBConnectionPtr& connection, int year) override;
    void OpenSideDatasets(const IDBConnectionPtr& connection, int year, const IDataSourcePtr& source) override;

private:
    IMemDataSetPtr FExemptions;
    IMemDataSetPtr FArrears;
};
