#include "Payroll.MY.Tax.Relief.Calculator.h"

#include <algorithm>

#include "Payroll.MY.Tax.Items.h"

namespace {

const QString TaxCategory = QStringLiteral("TDP.TaxCategory");
const QString YearMaxEPF = QStringLiteral("TDP.YearMaxEPF");

// Brings a control item of the list to a value (the list only adds).
void SetControl(const ITaxItemsPtr& list, const QString& id, Currency value)
{
    list->Add(id, value - list->GetValueOf(id));
}

} // namespace

TTaxReliefCalculator::TTaxReliefCalculator(TTaxReliefProcessorOfMonth factory)
    : FFactory(std::move(factory))
{
}

ITaxReliefRelVisitorPtr TTaxReliefCalculator::New(TTaxReliefProcessorOfMonth factory)
{
    return std::make_shared<TTaxReliefCalculator>(std::move(factory));
}

ITaxReliefRelVisitorPtr TTaxReliefCalculator_2024::New(TTaxReliefProcessorOfMonth factory)
{
    return std::make_shared<TTaxReliefCalculator_2024>(std::move(factory));
}

TTaxReliefCalculatorClass TTaxReliefCalculatorFactory::New(int payYear)
{
    if (payYear >= 2024)
        return &TTaxReliefCalculator_2024::New;
    return &TTaxReliefCalculator::New;
}

ITaxItemsPtr TTaxReliefCalculator::Processed(int month, const ITaxItemsPtr& list) const
{
    return FFactory(month)->Process(list);
}

void TTaxReliefCalculator::CalcTaxRelief(TTaxReliefItem& item, Currency allowed, Currency& accum, Currency& pending, bool calcTax)
{
    item.SetLastAccum(accum);
    if (!calcTax) {
        // Nothing is claimed without a tax computation: the amount waits.
        pending += item.Value();
        return;
    }
    if (accum >= allowed) {
        // The allowed total did not grow (or shrank): withdraw what is over it.
        item.SetLastAccumAdj(allowed - accum);
        pending += item.Value() - item.LastAccumAdj();
        accum = allowed;
        return;
    }
    // The growth of the allowed total first pays off what waited, then the
    // month's own amount; what the caps leave stays pending.
    const Currency room = allowed - accum;
    item.SetLastAccumAdj(std::min(pending, room));
    item.SetClaimable(room - item.LastAccumAdj());
    pending = pending - item.LastAccumAdj() + item.Value() - item.Claimable();
    accum = allowed;
}

void TTaxReliefCalculator::CalcEPF(TTaxReliefData_EPF& epf)
{
    if (epf.Handled())
        return;
    // EPF counts in the month it is paid, with or without a tax computation.
    Currency claimed = std::min(epf.BF(), epf.YearlyLimit());
    epf.SetClaimableBF(claimed);
    for (int m = 1; m <= 12; ++m) {
        TTaxReliefItem& item = epf.GetItems(m);
        const Currency next = std::min(claimed + item.Value(), epf.YearlyLimit());
        item.SetClaimable(next - claimed);
        item.SetLastAccum(claimed);
        claimed = next;
    }
    epf.SetHandled(true);
}

void TTaxReliefCalculator::VisitPlain(TTaxReliefRel& rel, int bfMonth)
{
    TTaxReliefData& data = rel.Data();
    const ITaxItemsPtr list = TTaxItems::New();
    list->Add(data.Code(), data.BF());
    data.SetClaimableBF(Processed(bfMonth, list)->TotalValue());
    Currency accum = data.ClaimableBF();
    Currency pending;
    for (int m = 1; m <= 12; ++m) {
        TTaxReliefItem& item = data.GetItems(m);
        list->Add(data.Code(), item.Value());
        CalcTaxRelief(item, Processed(m, list)->TotalValue(), accum, pending, rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator::VisitShared(TTaxReliefRel& rel, const std::vector<TTaxReliefData*>& data, bool bfCapped)
{
    const ITaxItemsPtr list = TTaxItems::New();
    for (TTaxReliefData* d : data)
        list->Add(d->Code(), d->BF());
    const ITaxItemsPtr bf = bfCapped ? Processed(1, list) : nullptr;
    std::vector<Currency> accum, pending(data.size());
    for (TTaxReliefData* d : data) {
        d->SetClaimableBF(bf ? bf->GetValueOf(d->Code()) : d->BF());
        accum.push_back(d->ClaimableBF());
    }
    for (int m = 1; m <= 12; ++m) {
        for (TTaxReliefData* d : data)
            list->Add(d->Code(), d->GetItems(m).Value());
        const ITaxItemsPtr allowed = Processed(m, list);
        for (size_t i = 0; i < data.size(); ++i)
            CalcTaxRelief(data[i]->GetItems(m), allowed->GetValueOf(data[i]->Code()), accum[i], pending[i], rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator::Visit(TTaxReliefRel& rel)
{
    VisitPlain(rel, 1);
}

void TTaxReliefCalculator::Visit_1000(TTaxReliefRel_1000& rel)
{
    // Parents' medical expenses against the parental care of father and
    // mother: each month only the larger side counts, a tie going to the
    // medical expenses. The full medical examination is not a code yet.
    TTaxReliefData* data[] = { &rel.Data(), &rel.Data1001(), &rel.Data1002() };
    ITaxItemsPtr lists[3];
    Currency accum[3], pending[3];
    for (int i = 0; i < 3; ++i) {
        lists[i] = TTaxItems::New();
        lists[i]->Add(data[i]->Code(), data[i]->BF());
    }
    const ITaxItemsProcessorPtr january = FFactory(1);
    for (int i = 0; i < 3; ++i) {
        data[i]->SetClaimableBF(january->Process(lists[i])->TotalValue());
        accum[i] = data[i]->ClaimableBF();
    }
    for (int m = 1; m <= 12; ++m) {
        const ITaxItemsProcessorPtr processor = FFactory(m);
        Currency allowed[3];
        for (int i = 0; i < 3; ++i) {
            lists[i]->Add(data[i]->Code(), data[i]->GetItems(m).Value());
            allowed[i] = processor->Process(lists[i])->TotalValue();
        }
        if (allowed[0] >= allowed[1] + allowed[2])
            allowed[1] = allowed[2] = Currency();
        else
            allowed[0] = Currency();
        for (int i = 0; i < 3; ++i)
            CalcTaxRelief(data[i]->GetItems(m), allowed[i], accum[i], pending[i], rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator::Visit_2000(TTaxReliefRel_2000& rel)
{
    VisitShared(rel, { &rel.Data(), &rel.Data2001() }, true);
}

void TTaxReliefCalculator::Visit_2500(TTaxReliefRel_2500& rel)
{
    VisitShared(rel, { &rel.Data(), &rel.Data3000(), &rel.Data3001(), &rel.Data3002() }, false);
}

void TTaxReliefCalculator::Visit_4500(TTaxReliefRel_4500& rel)
{
    // Judged under the rules of June: the relief came back in June 2023.
    VisitPlain(rel, 6);
}

void TTaxReliefCalculator::Visit_5500(TTaxReliefRel_5500& rel)
{
    // Alimony is no relief in a month of category 2; the brought-forward
    // amount is judged as under category 1.
    TTaxReliefData& data = rel.Data();
    const ITaxItemsPtr list = TTaxItems::New();
    list->Add(TaxCategory, 1_cur);
    list->Add(data.Code(), data.BF());
    data.SetClaimableBF(Processed(1, list)->TotalValue());
    Currency accum = data.ClaimableBF();
    Currency pending;
    for (int m = 1; m <= 12; ++m) {
        TTaxReliefItem& item = data.GetItems(m);
        SetControl(list, TaxCategory, rel.Tax().GetItems(m).Value());
        list->Add(data.Code(), item.Value());
        CalcTaxRelief(item, Processed(m, list)->TotalValue(), accum, pending, rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator::Visit_6000(TTaxReliefRel_6000& rel)
{
    // Life insurance gets what the EPF leaves of their common cap; no
    // processor is asked.
    TTaxReliefData_EPF& epf = rel.EPF();
    CalcEPF(epf);
    TTaxReliefData& data = rel.Data();
    Currency room = epf.YearlyLimit() - epf.ClaimableBF();
    data.SetClaimableBF(std::min(data.BF(), room));
    Currency accum = data.ClaimableBF();
    Currency pending;
    Currency total = data.ClaimableBF();
    for (int m = 1; m <= 12; ++m) {
        TTaxReliefItem& item = data.GetItems(m);
        total += item.Value();
        room -= epf.GetItems(m).Claimable();
        CalcTaxRelief(item, std::min(total, room), accum, pending, rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator::Visit_6001(TTaxReliefRel_6001& rel)
{
    VisitPlain(rel, 1);
}

void TTaxReliefCalculator::Visit_6002(TTaxReliefRel_6002& rel)
{
    // Voluntary EPF within the room the employee's EPF leaves under the EPF
    // cap, month by month; judged under the rules of June, when it began.
    TTaxReliefData_EPF& epf = rel.EPF();
    CalcEPF(epf);
    TTaxReliefData& data = rel.Data();
    Currency room = epf.YearlyLimit() - epf.ClaimableBF();
    const ITaxItemsPtr list = TTaxItems::New();
    list->Add(YearMaxEPF, room);
    list->Add(data.Code(), data.BF());
    data.SetClaimableBF(Processed(6, list)->TotalValue());
    Currency accum = data.ClaimableBF();
    Currency pending;
    for (int m = 1; m <= 12; ++m) {
        TTaxReliefItem& item = data.GetItems(m);
        room -= epf.GetItems(m).Claimable();
        SetControl(list, YearMaxEPF, room);
        list->Add(data.Code(), item.Value());
        CalcTaxRelief(item, Processed(m, list)->TotalValue(), accum, pending, rel.GetCalcTax(m));
    }
}

void TTaxReliefCalculator_2024::Visit_1000(TTaxReliefRel_1000& rel)
{
    // Father and mother are no codes any more: the full medical examination
    // shares the parents' medical cap.
    VisitShared(rel, { &rel.Data(), &rel.Data1003() }, true);
}

void TTaxReliefCalculator_2024::Visit_2500(TTaxReliefRel_2500& rel)
{
    VisitShared(rel, { &rel.Data(), &rel.Data3000(), &rel.Data3001(), &rel.Data3002(), &rel.Data3003() }, false);
}
