/*
 * Collects allowance amounts per employee and tax code and works out how much of them is exempt.
 * The builder owns the relations until TakeRels moves them out. The calculator reads the code,
 * brought-forward amount and monthly values of a relation, so these must be set before Visit,
 * which writes only the allowable and last-accumulated fields.
 */
#include "Payroll.MY.Tax.Exemption.h"

#include "Errors.h"
#include "Payroll.MY.Tax.Items.h"

namespace {

size_t MonthIndex(int month)
{
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Tax exemption month out of range (%1)").arg(month));
    return size_t(month - 1);
}

} // namespace

TTaxExemptionItem& TTaxExemptionData::GetItems(int month)
{
    return FItems[MonthIndex(month)];
}

const TTaxExemptionItem& TTaxExemptionData::GetItems(int month) const
{
    return FItems[MonthIndex(month)];
}

TTaxExemptionRel& TTaxExemptionRelBuilder::New(const QString& employee, const QString& code)
{
    // The key is compared exactly, so codes differing only in case get separate relations.
    const QString key = employee + u',' + code;
    if (auto found = FRelMap.find(key); found != FRelMap.end())
        return *found->second;
    FRels.push_back(std::make_unique<TTaxExemptionRel>());
    // The map's pointer stays valid when the vector grows, because each relation lives in its own
    // allocation.
    FRelMap[key] = FRels.back().get();
    return *FRels.back();
}

TTaxExemptionRels TTaxExemptionRelBuilder::TakeRels()
{
    FRelMap.clear();
    return std::move(FRels);
}

ITaxExemptionRelVisitorPtr TTaxExemptionRelCalculator::New(const ITaxItemsProcessorPtr& processor)
{
    return std::make_shared<TTaxExemptionRelCalculator>(processor);
}

void TTaxExemptionRelCalculator::Visit(TTaxExemptionRel& rel)
{
    // The exempt amounts are the growth of the exempt total of the running
    // list: brought forward first, then each month normal before additional.
    TTaxExemptionData& data = rel.Data();
    // With a processor capping the code at 6000, BF 5000 and a January of 800 normal and 500
    // additional give allowable amounts of 5000, 800 and 200.
    const ITaxItemsPtr list = TTaxItems::New();
    list->Add(data.Code(), data.BF());
    data.SetAllowableBF(FProcessor->Process(list)->TotalValue());
    Currency accum = data.AllowableBF();
    for (int m = 1; m <= 12; ++m) {
        TTaxExemptionItem& item = data.GetItems(m);
        item.SetLastAccum(accum);
        list->Add(data.Code(), item.ValueN());
        const Currency afterNormal = FProcessor->Process(list)->TotalValue();
        item.SetAllowableN(afterNormal - accum);
        list->Add(data.Code(), item.ValueA());
        accum = FProcessor->Process(list)->TotalValue();
        item.SetAllowableA(accum - afterNormal);
    }
}
