// The relief relations and their builders by year, the monthly relief step
// and the EPF spreading on processors of the test's own caps, and the
// tax-exempt allowance calculator.

#include <gtest/gtest.h>

#include <map>

#include "Payroll.MY.Tax.Exemption.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Relief.Calculator.h"

namespace {

// A processor that caps each code it knows at its own cap.
class TCapProcessor : public TInterfacedObject, public virtual ITaxItemsProcessor {
public:
    explicit TCapProcessor(std::map<QString, Currency> caps)
        : FCaps(std::move(caps))
    {
    }
    ITaxItemsPtr Process(const ITaxItemsPtr& items) override
    {
        const ITaxItemsPtr result = TTaxItems::New();
        for (const auto& [code, cap] : FCaps)
            if (const ITaxItemPtr item = items ? items->GetItems(code) : nullptr)
                result->Add(code, std::min(item->GetValue(), cap));
        return result;
    }

private:
    std::map<QString, Currency> FCaps;
};

ITaxReliefRelVisitorPtr Calculator(std::map<QString, Currency> caps, int year = 2023)
{
    const auto processor = std::make_shared<TCapProcessor>(std::move(caps));
    return TTaxReliefCalculatorFactory::New(year)([processor](int) { return processor; });
}

TEST(TaxReliefRelations, BuildersGroupTheCodesOfTheirYear)
{
    // 2024: the examination joins the parents' relation, whichever comes first.
    auto b2024 = TTaxReliefRelBuilderFactory::New(2024);
    TTaxReliefRel& examination = b2024->New("E1", "TD.1003");
    TTaxReliefRel& medical = b2024->New("E1", "TD.1000");
    ASSERT_EQ(&examination, &medical);
    auto* parents = dynamic_cast<TTaxReliefRel_1000*>(&medical);
    ASSERT_TRUE(parents);
    EXPECT_EQ(&parents->DataOf("TD.1003"), &parents->Data1003());
    EXPECT_EQ(&parents->DataOf("TD.1000"), &parents->Data());
    EXPECT_EQ(&parents->DataOf("TD.9999"), &parents->Data());
    EXPECT_EQ(parents->Employee(), QStringLiteral("E1"));
    // The same code of another employee is another relation.
    EXPECT_NE(&b2024->New("E2", "TD.1000"), &medical);
    EXPECT_EQ(b2024->Rels().size(), 2u);

    // Self-improvement courses: a code of their own in 2019, with education from 2021.
    auto b2019 = TTaxReliefRelBuilderFactory::New(2019);
    EXPECT_EQ(typeid(b2019->New("E1", "TD.2001")), typeid(TTaxReliefRel));
    auto b2021 = TTaxReliefRelBuilderFactory::New(2021);
    TTaxReliefRel& courses = b2021->New("E1", "TD.2001");
    EXPECT_EQ(typeid(courses), typeid(TTaxReliefRel_2000));
    EXPECT_EQ(&b2021->New("E1", "TD.2000"), &courses);

    // Up to 2008 every code, the tax category included, is a plain relation.
    auto b2008 = TTaxReliefRelBuilderFactory::New(2005);
    TTaxReliefRel& category = b2008->New("E1", "TDP.TaxCategory");
    EXPECT_EQ(typeid(category), typeid(TTaxReliefRel));
    EXPECT_EQ(&category.DataOf("TD.5500"), &category.Data());
    EXPECT_NE(&b2008->New("E1", "TD.5500"), &category);

    // The builder hands its relations over and keeps none.
    const TTaxReliefRels rels = b2024->TakeRels();
    EXPECT_EQ(rels.size(), 2u);
    EXPECT_TRUE(b2024->Rels().empty());
}

TEST(TaxReliefRelations, CatalogueOfEachYear)
{
    // Which relation each code gets, by pay year.
    const struct {
        int year;
        const char* code;
        const std::type_info& relation;
    } cases[] = {
        { 2009, "TD.3000", typeid(TTaxReliefRel_2500) },
        { 2015, "EPF", typeid(TTaxReliefRel_6000) },
        { 2015, "TD.1000", typeid(TTaxReliefRel) },
        { 2016, "TD.1002", typeid(TTaxReliefRel_1000) },
        { 2018, "TD.6000", typeid(TTaxReliefRel_6000) },
        { 2019, "EPF", typeid(TTaxReliefRel) },
        { 2021, "TD.3001", typeid(TTaxReliefRel_2500) },
        { 2022, "TD.1001", typeid(TTaxReliefRel) },
        { 2023, "TD.3002", typeid(TTaxReliefRel_2500) },
        { 2023, "TD.4500", typeid(TTaxReliefRel_4500) },
        { 2023, "TD.6001", typeid(TTaxReliefRel_6001) },
        { 2023, "EPF", typeid(TTaxReliefRel_6002) },
        { 2024, "TD.3003", typeid(TTaxReliefRel_2500) },
        { 2024, "TD.4500", typeid(TTaxReliefRel) },
        { 2030, "TDP.TaxCategory", typeid(TTaxReliefRel_5500) },
    };
    for (const auto& c : cases) {
        auto builder = TTaxReliefRelBuilderFactory::New(c.year);
        EXPECT_EQ(typeid(builder->New("E1", c.code)), c.relation) << c.year << " " << c.code;
    }
}

TEST(TaxReliefRelations, DataArrayHoldsReliefCodesOnly)
{
    TTaxReliefRel_6002 voluntary;
    EXPECT_EQ(&voluntary.DataOf("EPF"), &voluntary.EPF());
    EXPECT_EQ(voluntary.DataArray(), std::vector<TTaxReliefData*> { &voluntary.Data() });
    TTaxReliefRel_5500 alimony;
    EXPECT_EQ(&alimony.DataOf("TDP.TaxCategory"), &alimony.Tax());
    EXPECT_EQ(alimony.DataArray().size(), 1u);
    TTaxReliefRel_2500 medical;
    EXPECT_EQ(medical.DataArray().size(), 5u);

    // Twelve flags or none.
    TTaxReliefRel rel;
    EXPECT_THROW(rel.SetCalcTax(std::vector<bool>(11, true)), EAssertionFailed);
    EXPECT_THROW(rel.SetCalcTax(std::vector<bool>(13, true)), EAssertionFailed);
    rel.SetCalcTax(std::vector<bool>(12, true));
    EXPECT_TRUE(rel.GetCalcTax(12));
    EXPECT_THROW(rel.Data().GetItems(13), EArgumentOutOfRange);
}

// The claimable amounts of the twelve months of a data, "claimable/last accum/adjustment".
std::string Months(const TTaxReliefData& data)
{
    std::string out;
    for (int m = 1; m <= 12; ++m) {
        const TTaxReliefItem& i = data.GetItems(m);
        out += (m > 1 ? " " : "") + i.Claimable().ToString().toStdString() + "/" + i.LastAccum().ToString().toStdString() + "/"
            + i.LastAccumAdj().ToString().toStdString();
    }
    return out;
}

TEST(TaxReliefCalculator, CapReachedInsideAMonth)
{
    // 100 a month under a cap of 250: March claims 50, the rest waits for good.
    TTaxReliefRel rel;
    rel.SetCalcTax(std::vector<bool>(12, true));
    rel.Data().SetCode("TD.9000");
    for (int m = 1; m <= 12; ++m)
        rel.Data().GetItems(m).SetValue(100_cur);
    rel.Accept(*Calculator({ { "TD.9000", 250_cur } }));
    EXPECT_EQ(Months(rel.Data()), "100/0/0 100/100/0 50/200/0 0/250/0 0/250/0 0/250/0 0/250/0 0/250/0 0/250/0 0/250/0 0/250/0 0/250/0");

    // A code the year does not know: its brought-forward amount counts for
    // nothing and nothing is ever claimable.
    TTaxReliefRel unknown;
    unknown.SetCalcTax(std::vector<bool>(12, true));
    unknown.Data().SetCode("TD.1234");
    unknown.Data().SetBF(500_cur);
    unknown.Data().GetItems(1).SetValue(100_cur);
    unknown.Accept(*Calculator({ { "TD.9000", 250_cur } }));
    EXPECT_EQ(unknown.Data().ClaimableBF(), 0_cur);
    EXPECT_EQ(Months(unknown.Data()), "0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0");
}

TEST(TaxReliefCalculator, EPFIsSpreadOnceUnderItsYearlyLimit)
{
    // Limit 4,000, 1,000 brought forward, 500 a month: months 1 to 6 claim
    // 500 each, with or without a tax computation.
    TTaxReliefRel_6000 rel;
    rel.EPF().SetCode("EPF");
    rel.EPF().SetYearlyLimit(4000_cur);
    rel.EPF().SetBF(1000_cur);
    for (int m = 1; m <= 12; ++m)
        rel.EPF().GetItems(m).SetValue(500_cur);
    const ITaxReliefRelVisitorPtr calculator = Calculator({}, 2009);
    rel.Accept(*calculator);
    EXPECT_EQ(rel.EPF().ClaimableBF(), 1000_cur);
    EXPECT_EQ(Months(rel.EPF()),
        "500/1000/0 500/1500/0 500/2000/0 500/2500/0 500/3000/0 500/3500/0 0/4000/0 0/4000/0 0/4000/0 0/4000/0 0/4000/0 0/4000/0");
    EXPECT_TRUE(rel.EPF().Handled());
    // A second visit leaves the EPF as it was spread.
    rel.EPF().GetItems(1).SetValue(0_cur);
    rel.Accept(*calculator);
    EXPECT_EQ(rel.EPF().GetItems(1).Claimable(), 500_cur);
    EXPECT_EQ(rel.EPF().GetItems(7).LastAccum(), 4000_cur);
}

TEST(TaxReliefCalculator, ParentsMedicalWinsATie)
{
    // Before 2024: 600 of medical expenses against 300 for each parent.
    TTaxReliefRel_1000 rel;
    rel.SetCalcTax(std::vector<bool>(12, true));
    rel.Data().SetCode("TD.1000");
    rel.Data1001().SetCode("TD.1001");
    rel.Data1002().SetCode("TD.1002");
    rel.Data().GetItems(1).SetValue(600_cur);
    rel.Data1001().GetItems(1).SetValue(300_cur);
    rel.Data1002().GetItems(1).SetValue(300_cur);
    rel.Accept(*Calculator({ { "TD.1000", 5000_cur }, { "TD.1001", 1500_cur }, { "TD.1002", 1500_cur } }, 2016));
    EXPECT_EQ(rel.Data().GetItems(1).Claimable(), 600_cur);
    EXPECT_EQ(rel.Data1001().GetItems(1).Claimable(), 0_cur);
    EXPECT_EQ(rel.Data1002().GetItems(1).Claimable(), 0_cur);
    // The 2024 calculator does not set the parents against the medical expenses.
    TTaxReliefRel_1000 rel2024;
    rel2024.SetCalcTax(std::vector<bool>(12, true));
    rel2024.Data().SetCode("TD.1000");
    rel2024.Data1001().SetCode("TD.1001");
    rel2024.Data().GetItems(1).SetValue(600_cur);
    rel2024.Data1001().GetItems(1).SetValue(900_cur);
    rel2024.Accept(*Calculator({ { "TD.1000", 8000_cur }, { "TD.1001", 1500_cur } }, 2024));
    EXPECT_EQ(rel2024.Data().GetItems(1).Claimable(), 600_cur);
    EXPECT_EQ(rel2024.Data1001().GetItems(1).Claimable(), 0_cur);
}

TEST(TaxReliefCalculator, ClassOfTheYear)
{
    const auto nothing = [](int) -> ITaxItemsProcessorPtr { return nullptr; };
    EXPECT_EQ(typeid(*TTaxReliefCalculatorFactory::New(2023)(nothing)), typeid(TTaxReliefCalculator));
    EXPECT_EQ(typeid(*TTaxReliefCalculatorFactory::New(2024)(nothing)), typeid(TTaxReliefCalculator_2024));
    EXPECT_EQ(typeid(*TTaxReliefCalculatorFactory::New(2031)(nothing)), typeid(TTaxReliefCalculator_2024));
}

TEST(TaxExemptionCalculator, NormalBeforeAdditionalRemuneration)
{
    const auto processor = std::make_shared<TCapProcessor>(std::map<QString, Currency> { { "TA.3000", 400_cur } });
    TTaxExemptionRel rel;
    rel.Data().SetCode("TA.3000");
    rel.Data().GetItems(1).SetValueN(300_cur);
    rel.Data().GetItems(1).SetValueA(200_cur);
    rel.Data().GetItems(2).SetValueN(100_cur);
    rel.Accept(*TTaxExemptionRelCalculator::New(processor));
    const TTaxExemptionItem& january = rel.Data().GetItems(1);
    EXPECT_EQ(january.AllowableN(), 300_cur);
    EXPECT_EQ(january.AllowableA(), 100_cur);
    EXPECT_EQ(january.Allowable(), 400_cur);
    EXPECT_EQ(january.Value(), 500_cur);
    EXPECT_EQ(rel.Data().GetItems(2).LastAccum(), 400_cur);
    EXPECT_EQ(rel.Data().GetItems(2).AllowableN(), 0_cur);

    // A code the processor does not know is exempt in nothing.
    TTaxExemptionRel unknown;
    unknown.Data().SetCode("TA.0001");
    unknown.Data().SetBF(50_cur);
    unknown.Data().GetItems(1).SetValueN(300_cur);
    unknown.Accept(*TTaxExemptionRelCalculator::New(processor));
    EXPECT_EQ(unknown.Data().AllowableBF(), 0_cur);
    EXPECT_EQ(unknown.Data().GetItems(1).AllowableN(), 0_cur);
    EXPECT_EQ(unknown.Data().GetItems(12).LastAccum(), 0_cur);
}

} // namespace
