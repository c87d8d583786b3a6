/*
 * Limits a list of tax items to what a rule table allows, giving a new list of allowed amounts.
 * Process is the one algorithm; each derived class supplies just its table through Rules(), and
 * the small builder functions keep the table rows short. Control items, whose codes start with
 * "TDP.", travel in the same input list and steer caps or conditions, but have no rule of their
 * own and so never reach the result. Row order matters in a table: the parts of a shared limit
 * must stand before the row that holds the limit, because Process reads their allowed amounts back
 * from the result.
 */
#include "Payroll.Calc.MY.TaxItems.Rules.h"

#include <algorithm>


namespace {

using K = TTaxItemRuleKind;

// The zero cap is a filler that Process does not apply to this kind.
TTaxItemRule Free(const char* id) { return { id, K::Unlimited, Currency() }; }
TTaxItemRule Cap(const char* id, Currency cap) { return { id, K::Capped, cap }; }
// A cap that the control item of the same kind replaces when the list holds it.
TTaxItemRule Overridable(const char* id, Currency cap, const char* control) { return { id, K::Capped, cap, nullptr, control }; }
// A part is held to its own cap first, and what it was allowed is then taken off the limit of the
// row whose code is given as pool.
TTaxItemRule Part(const char* id, Currency cap, const char* pool) { return { id, K::PoolPart, cap, pool }; }
// The code of this row is what its parts must name as their pool, in the same letter case, since
// the two are compared exactly.
TTaxItemRule Pool(const char* id, Currency limit) { return { id, K::PoolMain, limit }; }
// The cap applies only if the row is granted at all; Process drops it for one tax category.
TTaxItemRule Alimony(Currency cap) { return { "TD.5500", K::Alimony, cap }; }
// No amount is fixed here: the limit comes from the "TDP.YearMaxEPF" item of the list being
// processed.
TTaxItemRule VoluntaryEPF() { return { "TD.6002", K::YearMaxEPF, Currency() }; }

const char* const TaxCategory = "TDP.TaxCategory";
const char* const YearMaxEPF = "TDP.YearMaxEPF";

} // namespace

// The result follows the order of the table, not of the input, and an item whose code has no rule
// is left out. A null or empty input gives an empty list, never null, so callers can read the
// result without a test.
ITaxItemsPtr TTaxItemsProcessor::Process(const ITaxItemsPtr& items)
{
    const ITaxItemsPtr result = TTaxItems::New();
    if (!items || items->Count() == 0)
        return result;
    // The list's items with their codes, read once: a list holds a few kinds
    // and a table dozens, and a search of the list by a code made from each
    // rule's cost a form's yearly reliefs and exemptions about 60 ms at 1,000
    // employees. The first item of a kind counts, as GetItems finds it.
    std::vector<std::pair<QString, ITaxItemPtr>> listed;
    // Null entries are skipped. Moving the item in the same call that reads its code works because
    // both arguments are evaluated before emplace_back builds the pair.
    for (int i = 0; i < items->Count(); ++i)
        if (ITaxItemPtr item = items->GetItems(i))
            listed.emplace_back(item->GetID(), std::move(item));
    // The pointer returned leads into listed, so listed must not grow or change once lookups
    // begin. Letter case is ignored, and null means that the list has no such item.
    const auto find = [&](const char* id) -> const ITaxItemPtr* {
        const QLatin1StringView code(id);
        for (const auto& [itemID, item] : listed)
            if (itemID.compare(code, Qt::CaseInsensitive) == 0)
                return &item;
        return nullptr;
    };
    // An absent item reads as zero, which the two control lookups below rely on: without a tax
    // category alimony is still granted, and without a yearly EPF maximum the limit is 0.
    const auto valueOf = [&](const char* id) {
        const ITaxItemPtr* item = find(id);
        return item ? (*item)->GetValue() : Currency();
    };
    // Each rule yields at most one entry, so a second input item with the same code is ignored and
    // not added to the first.
    for (const TTaxItemRule& rule : Rules()) {
        const ITaxItemPtr* found = find(rule.ID);
        if (!found)
            continue;
        const ITaxItemPtr& item = *found;
        Currency cap = rule.Cap;
        // The control's value replaces the table's cap in either direction: with a cap of 5000, a
        // control of 2000 lowers it, one of 6000 raises it and one of 0 leaves no positive
        // allowance. With no control item the table's cap stands.
        if (rule.CapOverride) {
            if (const ITaxItemPtr* control = find(rule.CapOverride))
                cap = (*control)->GetValue();
        }
        Currency allowed = item->GetValue();
        switch (rule.Kind) {
        case K::Unlimited:
            break;
        case K::Capped:
        case K::PoolPart:
            // Only the upper side is limited; a negative value passes unchanged.
            allowed = std::min(allowed, cap);
            break;
        case K::PoolMain: {
            // The parts come before their main kind in every table, so what
            // they were allowed is already in the result.
            Currency left = cap;
            // With the 2009 table, a TD.3000 claim of 800 was allowed 500, which leaves 4500 of
            // the 5000 for TD.2500. In the tables below, the part caps of a pool add up to less
            // than its limit, so full parts cannot push the remainder below zero; a new part
            // should keep to that. If the main item is not in the list this case is never reached,
            // and the parts stand under their own caps alone.
            for (const TTaxItemRule& part : Rules())
                if (part.Kind == K::PoolPart && qstrcmp(part.Pool, rule.ID) == 0)
                    left -= result->GetValueOf(QString::fromLatin1(part.ID));
            allowed = std::min(allowed, left);
            break;
        }
        case K::Alimony:
            // The continue acts on the loop over the rules, so in category 2 the item is missing
            // from the result altogether and not entered as zero.
            if (valueOf(TaxCategory) == 2_cur)
                continue;
            allowed = std::min(allowed, cap);
            break;
        case K::YearMaxEPF:
            // The maximum is read from the input list on each run, unlike the fixed caps of the
            // tables.
            allowed = std::min(allowed, valueOf(YearMaxEPF));
            break;
        }
        // The entry takes the item's own spelling of the code, which may differ in letter case
        // from the rule's.
        result->Add(item->GetID(), allowed);
    }
    return result;
}

// ---- Tax-exempt allowances ----

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2008::Rules() const
{
    // With no rules, Process returns an empty list whatever items it is given.
    static const std::vector<TTaxItemRule> rules;
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2009::Rules() const
{
    // Built once on the first call and shared by all instances, so the returned reference stays
    // valid between calls. A Free row is not redundant: without it the item would be dropped
    // instead of passed in full.
    static const std::vector<TTaxItemRule> rules {
        Cap("TA.1000", 2400_cur),
        Cap("TA.1500", 6000_cur),
        Free("TA.2000"),
        Free("TA.2500"),
        Cap("TA.3000", 2400_cur),
        Free("TA.3500"),
        Cap("TA.4000", 1000_cur),
        Free("TA.4500"),
        Free("TA.5000"),
        Free("TA.5500"),
        Free("TA.6000"),
        Free("TA.6500"),
        Cap("TA.7000", 2000_cur),
        Cap("TA.7500", 3000_cur),
        Free("TA.8000"),
        Free("TA.8500"),
        Free("TA.9000"),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2011::Rules() const
{
    // TA.1000 and TA.6000 have no row any more, so such items now vanish from the result; the
    // remaining rows keep their 2009 caps.
    static const std::vector<TTaxItemRule> rules {
        Cap("TA.1500", 6000_cur),
        Free("TA.2000"),
        Free("TA.2500"),
        Cap("TA.3000", 2400_cur),
        Free("TA.3500"),
        Cap("TA.4000", 1000_cur),
        Free("TA.4500"),
        Free("TA.5000"),
        Free("TA.5500"),
        Free("TA.6500"),
        Cap("TA.7000", 2000_cur),
        Cap("TA.7500", 3000_cur),
        Free("TA.8000"),
        Free("TA.8500"),
        Free("TA.9000"),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2012::Rules() const
{
    // Seven more kinds lose their row here: TA.3500, TA.4000, TA.4500, TA.6500, TA.7500, TA.8000
    // and TA.8500.
    static const std::vector<TTaxItemRule> rules {
        Cap("TA.1500", 6000_cur),
        Free("TA.2000"),
        Free("TA.2500"),
        Cap("TA.3000", 2400_cur),
        Free("TA.5000"),
        Free("TA.5500"),
        Cap("TA.7000", 2000_cur),
        Free("TA.9000"),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2019::Rules() const
{
    // Adds TA.9500 without a limit to the 2012 rows.
    static const std::vector<TTaxItemRule> rules {
        Cap("TA.1500", 6000_cur),
        Free("TA.2000"),
        Free("TA.2500"),
        Cap("TA.3000", 2400_cur),
        Free("TA.5000"),
        Free("TA.5500"),
        Cap("TA.7000", 2000_cur),
        Free("TA.9000"),
        Free("TA.9500"),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Allowance_2024::Rules() const
{
    // Differs from the 2019 table only in the TA.3000 cap, raised from 2400 to 3000.
    static const std::vector<TTaxItemRule> rules {
        Cap("TA.1500", 6000_cur),
        Free("TA.2000"),
        Free("TA.2500"),
        Cap("TA.3000", 3000_cur),
        Free("TA.5000"),
        Free("TA.5500"),
        Cap("TA.7000", 2000_cur),
        Free("TA.9000"),
        Free("TA.9500"),
    };
    return rules;
}

// ---- Reliefs ----

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2008::Rules() const
{
    // Empty as for the 2008 allowances: no relief item gets through.
    static const std::vector<TTaxItemRule> rules;
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2009::Rules() const
{
    // TD.3000 stands before TD.2500 despite its higher code, since a pool row must follow its
    // parts. Sorting the rows by code would make the pool ignore what the part had used.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 5000_cur),
        Cap("TD.1500", 5000_cur),
        Cap("TD.2000", 5000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 5000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 3000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(3000_cur),
        Cap("TD.6500", 3000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2010::Rules() const
{
    // Adds TD.6300, TD.7000 and TD.7500 to the 2009 rows.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 5000_cur),
        Cap("TD.1500", 5000_cur),
        Cap("TD.2000", 5000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 5000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 3000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(3000_cur),
        Cap("TD.6300", 1000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
        Cap("TD.7500", 500_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2012::Rules() const
{
    // Only the TD.6300 cap changes from the 2010 table, from 1000 to 3000.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 5000_cur),
        Cap("TD.1500", 5000_cur),
        Cap("TD.2000", 5000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 5000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 3000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(3000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
        Cap("TD.7500", 500_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2013::Rules() const
{
    // TD.4500 doubles to 6000 and TD.7500 is no longer granted.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 5000_cur),
        Cap("TD.1500", 5000_cur),
        Cap("TD.2000", 5000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 5000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 6000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(3000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2015::Rules() const
{
    // TD.1500 and the TD.2500 pool both rise to 6000, while the TD.3000 part keeps its 500; a full
    // part therefore leaves 5500 to the main kind.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 5000_cur),
        Cap("TD.1500", 6000_cur),
        Cap("TD.2000", 5000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 6000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 6000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(3000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2016::Rules() const
{
    // The first three caps can be replaced for a single run by their "TDP.YearMax" items. These
    // caps are independent, not a pool: amounts allowed for TD.1001 and TD.1002 do not reduce
    // TD.1000.
    static const std::vector<TTaxItemRule> rules {
        Overridable("TD.1000", 5000_cur, "TDP.YearMax1000"),
        Overridable("TD.1001", 1500_cur, "TDP.YearMax1001"),
        Overridable("TD.1002", 1500_cur, "TDP.YearMax1002"),
        Cap("TD.1500", 6000_cur),
        Cap("TD.2000", 7000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 6000_cur),
        Cap("TD.3500", 1000_cur),
        Cap("TD.4000", 3000_cur),
        Cap("TD.4500", 6000_cur),
        Cap("TD.5000", 300_cur),
        Alimony(4000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
        Cap("TD.8000", 250_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2017::Rules() const
{
    // TD.3500, TD.4000 and TD.5000 lose their rows, and TD.8500, TD.9000 and TD.9500 come in.
    static const std::vector<TTaxItemRule> rules {
        Overridable("TD.1000", 5000_cur, "TDP.YearMax1000"),
        Overridable("TD.1001", 1500_cur, "TDP.YearMax1001"),
        Overridable("TD.1002", 1500_cur, "TDP.YearMax1002"),
        Cap("TD.1500", 6000_cur),
        Cap("TD.2000", 7000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 6000_cur),
        Cap("TD.4500", 6000_cur),
        Alimony(4000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.7000", 10000_cur),
        Cap("TD.8000", 250_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 1000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2019::Rules() const
{
    // TD.6000 and TD.6001 are new with separate caps, TD.7000 is gone and TD.4500 rises to 8000.
    static const std::vector<TTaxItemRule> rules {
        Overridable("TD.1000", 5000_cur, "TDP.YearMax1000"),
        Overridable("TD.1001", 1500_cur, "TDP.YearMax1001"),
        Overridable("TD.1002", 1500_cur, "TDP.YearMax1002"),
        Cap("TD.1500", 6000_cur),
        Cap("TD.2000", 7000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 6000_cur),
        Cap("TD.4500", 8000_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        Cap("TD.6001", 7000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 250_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 1000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2020::Rules() const
{
    // Same as the 2019 table but for TD.9500, raised from 1000 to 2000.
    static const std::vector<TTaxItemRule> rules {
        Overridable("TD.1000", 5000_cur, "TDP.YearMax1000"),
        Overridable("TD.1001", 1500_cur, "TDP.YearMax1001"),
        Overridable("TD.1002", 1500_cur, "TDP.YearMax1002"),
        Cap("TD.1500", 6000_cur),
        Cap("TD.2000", 7000_cur),
        Part("TD.3000", 500_cur, "TD.2500"),
        Pool("TD.2500", 6000_cur),
        Cap("TD.4500", 8000_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        Cap("TD.6001", 7000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 250_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 2000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2021::Rules() const
{
    // TD.2000 turns from a plain cap into a pool with TD.2001 as its part, and the TD.2500 pool
    // gets a second part. If TD.3000 and TD.3001 are both allowed their full 1000, TD.2500 can
    // take 6000 of its 8000.
    static const std::vector<TTaxItemRule> rules {
        Overridable("TD.1000", 8000_cur, "TDP.YearMax1000"),
        Overridable("TD.1001", 1500_cur, "TDP.YearMax1001"),
        Overridable("TD.1002", 1500_cur, "TDP.YearMax1002"),
        Cap("TD.1500", 6000_cur),
        Part("TD.2001", 1000_cur, "TD.2000"),
        Pool("TD.2000", 7000_cur),
        Part("TD.3000", 1000_cur, "TD.2500"),
        Part("TD.3001", 1000_cur, "TD.2500"),
        Pool("TD.2500", 8000_cur),
        Cap("TD.4500", 8000_cur),
        Cap("TD.5000", 500_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        Cap("TD.6001", 7000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 250_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 3000_cur),
        Cap("TD.9600", 1000_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2022::Rules() const
{
    // TD.1000 is a plain cap again and TD.1001 and TD.1002 have no rows, so the "TDP.YearMax"
    // items have no effect under this table. The TD.2001 part doubles to 2000, leaving 5000 of the
    // 7000 when it is used in full.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 8000_cur),
        Cap("TD.1500", 6000_cur),
        Part("TD.2001", 2000_cur, "TD.2000"),
        Pool("TD.2000", 7000_cur),
        Part("TD.3000", 1000_cur, "TD.2500"),
        Part("TD.3001", 1000_cur, "TD.2500"),
        Pool("TD.2500", 8000_cur),
        Cap("TD.4000", 2500_cur),
        Cap("TD.4500", 8000_cur),
        Cap("TD.5000", 500_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        Cap("TD.6001", 7000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 350_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 3000_cur),
        Cap("TD.9600", 1000_cur),
        Cap("TD.9700", 2500_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_202301::Rules() const
{
    // The 2022 rows without TD.4000, TD.4500 and TD.9600; the caps that remain are unchanged.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 8000_cur),
        Cap("TD.1500", 6000_cur),
        Part("TD.2001", 2000_cur, "TD.2000"),
        Pool("TD.2000", 7000_cur),
        Part("TD.3000", 1000_cur, "TD.2500"),
        Part("TD.3001", 1000_cur, "TD.2500"),
        Pool("TD.2500", 8000_cur),
        Cap("TD.5000", 500_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        Cap("TD.6001", 7000_cur),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 350_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 3000_cur),
        Cap("TD.9700", 2500_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_202306::Rules() const
{
    // TD.4500 returns and TD.6002 takes the place of TD.6001, so the list must now carry
    // "TDP.YearMaxEPF" for a positive TD.6002 amount to be allowed. The TD.2500 pool grows to
    // 10000 along with a third part; all three parts at full cap use 6000 and leave 4000.
    static const std::vector<TTaxItemRule> rules {
        Cap("TD.1000", 8000_cur),
        Cap("TD.1500", 6000_cur),
        Part("TD.2001", 2000_cur, "TD.2000"),
        Pool("TD.2000", 7000_cur),
        Part("TD.3000", 1000_cur, "TD.2500"),
        Part("TD.3001", 1000_cur, "TD.2500"),
        Part("TD.3002", 4000_cur, "TD.2500"),
        Pool("TD.2500", 10000_cur),
        Cap("TD.4500", 8000_cur),
        Cap("TD.5000", 500_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        VoluntaryEPF(),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 350_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 3000_cur),
        Cap("TD.9700", 2500_cur),
    };
    return rules;
}

const std::vector<TTaxItemRule>& TTaxItemsProcessor_Deduction_2024::Rules() const
{
    // TD.1000 becomes a pool: a TD.1003 claim of 1500 is allowed 1000, so a TD.1000 claim of 7500
    // is cut to 7000 and the two together reach 8000. TD.2500 keeps its 10000 limit but gains a
    // fourth part, so full parts now leave 3000 in place of 4000.
    static const std::vector<TTaxItemRule> rules {
        Part("TD.1003", 1000_cur, "TD.1000"),
        Pool("TD.1000", 8000_cur),
        Cap("TD.1500", 6000_cur),
        Part("TD.2001", 2000_cur, "TD.2000"),
        Pool("TD.2000", 7000_cur),
        Part("TD.3000", 1000_cur, "TD.2500"),
        Part("TD.3001", 1000_cur, "TD.2500"),
        Part("TD.3002", 4000_cur, "TD.2500"),
        Part("TD.3003", 1000_cur, "TD.2500"),
        Pool("TD.2500", 10000_cur),
        Cap("TD.4500", 8000_cur),
        Cap("TD.5000", 1000_cur),
        Alimony(4000_cur),
        Cap("TD.6000", 3000_cur),
        VoluntaryEPF(),
        Cap("TD.6300", 3000_cur),
        Cap("TD.6500", 3000_cur),
        Cap("TD.8000", 350_cur),
        Cap("TD.8500", 2500_cur),
        Cap("TD.9000", 1000_cur),
        Cap("TD.9500", 3000_cur),
        Cap("TD.9700", 2500_cur),
    };
    return rules;
}
