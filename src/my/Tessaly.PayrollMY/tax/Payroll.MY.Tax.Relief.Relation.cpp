/*
 * Groups one employee's relief amounts into relations, so that codes whose claims are computed
 * together sit in one object. A builder chosen by pay year holds a catalog from code to relation
 * class; New finds or makes the relation for an employee and code, and DataOf with the same code
 * then picks the slot inside it that the caller fills. The filled relations leave through
 * TakeRels, get their calc-tax flags and are handed to a calculator through Accept. Which codes
 * share a relation is decided by the catalogs, while DataOf only has to know each code that a
 * catalog can send to its class.
 */
#include "Payroll.MY.Tax.Relief.Relation.h"

#include "Errors.h"

namespace {

// Months count from 1 and the arrays from 0, so 1 gives 0 and 12 gives 11. Month 0, which the
// amounts query uses for opening balances, throws here and has to be stored as the brought-forward
// amount instead.
int MonthIndex(int month)
{
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Tax relief month out of range (%1)").arg(month));
    return month - 1;
}

} // namespace

TTaxReliefItem& TTaxReliefData::GetItems(int month)
{
    return FItems[size_t(MonthIndex(month))];
}

const TTaxReliefItem& TTaxReliefData::GetItems(int month) const
{
    return FItems[size_t(MonthIndex(month))];
}

bool TTaxReliefRel::GetCalcTax(int month) const
{
    return FCalcTax[size_t(MonthIndex(month))];
}

void TTaxReliefRel::SetCalcTax(const std::vector<bool>& flags)
{
    // Flag i belongs to month i + 1, the same shift that GetCalcTax undoes through MonthIndex.
    TESSALY_ASSERT(flags.size() == 12, "A relief relation takes exactly twelve calc-tax flags");
    for (size_t i = 0; i < 12; ++i)
        FCalcTax[i] = flags[i];
}

void TTaxReliefRel::Accept(ITaxReliefRelVisitor& visitor)
{
    visitor.Visit(*this);
}

std::vector<TTaxReliefData*> TTaxReliefRel::DataArray()
{
    return { FData.get() };
}

// A plain relation has a single slot, so the code is ignored.
TTaxReliefData& TTaxReliefRel::DataOf(const QString&)
{
    return *FData;
}

// The main code, and any code not named here, falls through to Data(). The year's catalog decides
// which of these slots can be reached through the builder: TD.1001 and TD.1002 from 2016 to 2021,
// TD.1003 from 2024.
TTaxReliefData& TTaxReliefRel_1000::DataOf(const QString& code)
{
    if (code == u"TD.1001")
        return FData1001;
    if (code == u"TD.1002")
        return FData1002;
    if (code == u"TD.1003")
        return FData1003;
    return Data();
}

TTaxReliefData& TTaxReliefRel_2000::DataOf(const QString& code)
{
    if (code == u"TD.2001")
        return FData2001;
    return Data();
}

TTaxReliefData& TTaxReliefRel_2500::DataOf(const QString& code)
{
    if (code == u"TD.3000")
        return FData3000;
    if (code == u"TD.3001")
        return FData3001;
    if (code == u"TD.3002")
        return FData3002;
    if (code == u"TD.3003")
        return FData3003;
    return Data();
}

// The tax category of each month travels in FTax like an amount, beside the relief it belongs
// with.
TTaxReliefData& TTaxReliefRel_5500::DataOf(const QString& code)
{
    if (code == u"TDP.TaxCategory")
        return FTax;
    return Data();
}

TTaxReliefData& TTaxReliefRel_6000::DataOf(const QString& code)
{
    if (code == u"EPF")
        return FEPF;
    return Data();
}

TTaxReliefData& TTaxReliefRel_6002::DataOf(const QString& code)
{
    if (code == u"EPF")
        return FEPF;
    return Data();
}

// ---- Builders ----

const TTaxReliefRelBuilder::TCatalog& TTaxReliefRelBuilder::Catalog()
{
    // Built on first use and then kept, because CreateCatalog is supplied by the derived class and
    // cannot be reached from the base constructor.
    if (!FCatalog)
        FCatalog = CreateCatalog();
    return *FCatalog;
}

TTaxReliefRel& TTaxReliefRelBuilder::New(const QString& employee, const QString& code)
{
    const QString key = employee + u',' + code;
    if (auto found = FRelMap.find(key); found != FRelMap.end())
        return *found->second;

    auto append = [this](std::unique_ptr<TTaxReliefRel> rel, const QString& owner) -> TTaxReliefRel& {
        rel->SetEmployee(owner);
        // The plain pointer has to be taken before the move empties rel. The relation itself stays
        // where it is on the heap, so references already handed out survive growth of the list.
        FRels.push_back(rel.get());
        FOwned.push_back(std::move(rel));
        return *FRels.back();
    };

    const auto& catalog = Catalog();
    const auto cls = catalog.find(code);
    // A code outside the catalog gets a plain relation of its own, shared with no other code.
    if (cls == catalog.end()) {
        TTaxReliefRel& rel = append(std::make_unique<TTaxReliefRel>(), employee);
        FRelMap[key] = &rel;
        return rel;
    }
    // Every code of a group ends in the relation of its main code.
    const QString key2 = employee + u',' + cls->second->Code();
    // In 2009, an employee's TD.3000 and TD.2500 meet here whichever is read first: the first
    // makes the relation and records it under the main code, the second finds it by that key.
    if (auto found = FRelMap.find(key2); found != FRelMap.end())
        return *found->second;
    TTaxReliefRel& rel = append(cls->second->Create(), employee);
    FRelMap[key] = &rel;
    FRelMap[key2] = &rel;
    return rel;
}

TTaxReliefRels TTaxReliefRelBuilder::TakeRels()
{
    // Both hold plain pointers into FOwned, so they must not outlast it. The catalog stays, and
    // the builder can start on the next employee.
    FRelMap.clear();
    FRels.clear();
    return std::move(FOwned);
}

namespace {

// The catalog keeps the address of cls, which therefore has to outlive it.
void Put(std::map<QString, const TTaxReliefRelClass*>& catalog, std::initializer_list<const char*> codes, const TTaxReliefRelClass& cls)
{
    for (const char* code : codes)
        catalog[QString::fromLatin1(code)] = &cls;
}

} // namespace

TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2009::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.2500", "TD.3000" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    Put(c, { "EPF", "TD.6000" }, TaxReliefRelClassOf<TTaxReliefRel_6000>());
    return c;
}

TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2016::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.1000", "TD.1001", "TD.1002" }, TaxReliefRelClassOf<TTaxReliefRel_1000>());
    Put(c, { "TD.2500", "TD.3000" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    Put(c, { "EPF", "TD.6000" }, TaxReliefRelClassOf<TTaxReliefRel_6000>());
    return c;
}

// EPF and TD.6000 are not listed for these years, so New gives each a plain relation of its own.
TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2019::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.1000", "TD.1001", "TD.1002" }, TaxReliefRelClassOf<TTaxReliefRel_1000>());
    Put(c, { "TD.2500", "TD.3000" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    return c;
}

TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2021::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.1000", "TD.1001", "TD.1002" }, TaxReliefRelClassOf<TTaxReliefRel_1000>());
    Put(c, { "TD.2000", "TD.2001" }, TaxReliefRelClassOf<TTaxReliefRel_2000>());
    Put(c, { "TD.2500", "TD.3000", "TD.3001" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    return c;
}

TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2022::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.2000", "TD.2001" }, TaxReliefRelClassOf<TTaxReliefRel_2000>());
    Put(c, { "TD.2500", "TD.3000", "TD.3001" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    return c;
}

// TD.4500 and TD.6001 share with no other code; they are listed so that they get their own
// relation class instead of the plain one.
TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2023::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.2000", "TD.2001" }, TaxReliefRelClassOf<TTaxReliefRel_2000>());
    Put(c, { "TD.2500", "TD.3000", "TD.3001", "TD.3002" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TD.4500" }, TaxReliefRelClassOf<TTaxReliefRel_4500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    Put(c, { "TD.6001" }, TaxReliefRelClassOf<TTaxReliefRel_6001>());
    Put(c, { "EPF", "TD.6002" }, TaxReliefRelClassOf<TTaxReliefRel_6002>());
    return c;
}

// TD.1001 and TD.1002 are not mapped here, so they would become plain relations and not join
// TD.1000.
TTaxReliefRelBuilder::TCatalog TTaxReliefRelBuilder_2024::CreateCatalog() const
{
    TCatalog c;
    Put(c, { "TD.1000", "TD.1003" }, TaxReliefRelClassOf<TTaxReliefRel_1000>());
    Put(c, { "TD.2000", "TD.2001" }, TaxReliefRelClassOf<TTaxReliefRel_2000>());
    Put(c, { "TD.2500", "TD.3000", "TD.3001", "TD.3002", "TD.3003" }, TaxReliefRelClassOf<TTaxReliefRel_2500>());
    Put(c, { "TDP.TaxCategory", "TD.5500" }, TaxReliefRelClassOf<TTaxReliefRel_5500>());
    Put(c, { "EPF", "TD.6002" }, TaxReliefRelClassOf<TTaxReliefRel_6002>());
    return c;
}

// The tests run upwards and each relies on the earlier ones having failed: 2017 passes the 2015
// bound and stops at 2018, giving the 2016 builder. Every year after 2023 gets the last one.
std::unique_ptr<TTaxReliefRelBuilder> TTaxReliefRelBuilderFactory::New(int payYear)
{
    if (payYear <= 2008)
        return std::make_unique<TTaxReliefRelBuilder_2008>();
    if (payYear <= 2015)
        return std::make_unique<TTaxReliefRelBuilder_2009>();
    if (payYear <= 2018)
        return std::make_unique<TTaxReliefRelBuilder_2016>();
    if (payYear <= 2020)
        return std::make_unique<TTaxReliefRelBuilder_2019>();
    if (payYear == 2021)
        return std::make_unique<TTaxReliefRelBuilder_2021>();
    if (payYear == 2022)
        return std::make_unique<TTaxReliefRelBuilder_2022>();
    if (payYear == 2023)
        return std::make_unique<TTaxReliefRelBuilder_2023>();
    return std::make_unique<TTaxReliefRelBuilder_2024>();
}
