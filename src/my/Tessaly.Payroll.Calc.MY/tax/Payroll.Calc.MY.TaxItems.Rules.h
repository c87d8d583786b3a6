#pragma once
// The tax-item processors of the statute years: which tax-exempt allowances
// ("TA.") and which reliefs ("TD.") a year knows, and how much of an
// accumulated amount of each it allows. One class per rule version, named
// after its first year; each is a table of the kinds it knows, walked in
// table order, so the result lists the kinds in that order. Kinds a version
// does not list are dropped, and so are the control items ("TDP.") the
// monthly tax deduction adds to a relief list.

#include "Payroll.MY.Tax.Items.h"
#include "Payroll.Intf.MY.TaxItems.h"

// How a version allows one kind.
enum class TTaxItemRuleKind {
    // The amount as it stands (an allowance without a cap).
    Unlimited,
    // The smaller of the amount and the cap.
    Capped,
    // Capped, and its allowed amount taken from the shared limit of Pool.
    PoolPart,
    // The shared limit (Cap) less what its parts were allowed in this list.
    PoolMain,
    // Alimony: capped, and left out when the list's "TDP.TaxCategory" is
    // exactly 2 (a married employee whose spouse has no income).
    Alimony,
    // Voluntary EPF: capped at the list's "TDP.YearMaxEPF", 0 without it.
    YearMaxEPF,
};

struct TTaxItemRule {
    const char* ID;
    TTaxItemRuleKind Kind;
    Currency Cap;
    // PoolPart: the main kind whose limit it shares.
    const char* Pool = nullptr;
    // A control item whose value, when the list holds it, replaces the cap.
    const char* CapOverride = nullptr;
};

class TTaxItemsProcessor : public TInterfacedObjectEx, public virtual ITaxItemsProcessor {
public:
    // A new list of the allowed amounts; empty for no list. The input is not changed.
    ITaxItemsPtr Process(const ITaxItemsPtr& items) override;

protected:
    virtual const std::vector<TTaxItemRule>& Rules() const = 0;
};

// Tax-exempt allowances.
class TTaxItemsProcessor_Allowance_2008 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Allowance_2009 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Allowance_2011 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Allowance_2012 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Allowance_2019 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Allowance_2024 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };

// Reliefs.
class TTaxItemsProcessor_Deduction_2008 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2009 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2010 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2012 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2013 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2015 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2016 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2017 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2019 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2020 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2021 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
class TTaxItemsProcessor_Deduction_2022 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };
// 2023 changed its reliefs in June: one rule up to May, another from June.
class TTaxItemsProcessor_Deduction_2023 : public TTaxItemsProcessor {};
class TTaxItemsProcessor_Deduction_202301 final : public TTaxItemsProcessor_Deduction_2023 {
    const std::vector<TTaxItemRule>& Rules() const override;
};
class TTaxItemsProcessor_Deduction_202306 final : public TTaxItemsProcessor_Deduction_2023 {
    const std::vector<TTaxItemRule>& Rules() const override;
};
class TTaxItemsProcessor_Deduction_2024 final : public TTaxItemsProcessor { const std::vector<TTaxItemRule>& Rules() const override; };

// The processors a statute-year plug-in hands out: the allowance processor of
// the plug-in's year, and the relief processor of its year for a pay period
// (only 2023 looks at the period), each with the package controller the
// plug-in gives (its own; none for a caller that is no plug-in). Both are the
// statute-year table's (Payroll.Processor.Factory.MY).
class TTaxItemsProcessors {
public:
    static ITaxItemsProcessorPtr Allowance(int pluginYear, const IPackageControllerPtr& controller = nullptr);
    static ITaxItemsProcessorPtr Deduction(int pluginYear, int period, const IPackageControllerPtr& controller = nullptr);
};
