// The tax-item catalogues the statute-year plug-ins carry, read through the
// real loader: which lists each year has, their items, caps and aliases, the
// Malay twins, and the binding itself.

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "Package.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Reads the tax-item catalogues of each year through TMY_Payroll_TaxItem and compares them with
// fixed expectations, then checks the XML binding on documents built in memory. Items copies a
// list into plain TItem records, and IdsAndCaps joins such records into one string, so that a
// whole catalogue is compared in a single expectation, order included. Some checks address items
// by position, so reordering a catalogue breaks them just as changing a cap does. The resource
// test reads the raw bytes of one catalogue and needs the plug-in of that year loaded first.
struct TItem {
    QString Id;
    QString Alias;
    Currency Cap;
};

// Pass withCaps as false for a list whose items have no cap, such as the benefits, because
// Get_Maxvalue throws there; the records then hold a default Currency. The alias is read in either
// case, and an item without one throws as well.
std::vector<TItem> Items(const IXMLTaxitemsTypePtr& list, bool withCaps = true)
{
    std::vector<TItem> items;
    for (int i = 0; i < list->Count(); ++i) {
        const auto item = list->Get_Taxitem(i);
        items.push_back({ item->Get_Id(), item->Get_Alias(), withCaps ? item->Get_Maxvalue() : Currency() });
    }
    return items;
}

// "ID=cap ..." in list order.
std::string IdsAndCaps(const IXMLTaxitemsTypePtr& list)
{
    // Items runs with caps here, so a benefit list would throw instead of giving a string.
    QStringList out;
    for (const TItem& i : Items(list))
        out << i.Id + u'=' + i.Cap.ToString();
    return out.join(u' ').toStdString();
}

TEST(TaxItemCatalogue, ListsOfEachYear)
{
    // Items in the allowance, benefit and relief lists.
    const struct {
        int year, allowances, benefits, reliefs;
    } cases[] = {
        { 2008, 0, 0, 0 }, { 2009, 17, 11, 14 }, { 2010, 16, 11, 17 }, { 2011, 14, 11, 17 }, { 2012, 8, 11, 17 }, { 2013, 8, 11, 15 },
        { 2014, 8, 11, 15 }, { 2015, 8, 11, 15 }, { 2016, 8, 11, 18 }, { 2017, 8, 11, 18 }, { 2018, 8, 11, 18 }, { 2019, 9, 11, 18 },
        { 2020, 9, 11, 19 }, { 2021, 9, 11, 23 }, { 2022, 9, 11, 23 }, { 2023, 9, 11, 23 }, { 2024, 9, 11, 24 },
    };
    for (const auto& c : cases) {
        // Puts the year into each failure message, since the same expectations run for every row.
        SCOPED_TRACE(c.year);
        EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxAllowanceXML(c.year)->Count(), c.allowances);
        EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxBenefitXML(c.year)->Count(), c.benefits);
        EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxDeductionXML(c.year)->Count(), c.reliefs);
        // The Malay lists: the same items and caps in the same order.
        const auto reliefs = Items(TMY_Payroll_TaxItem::GetTaxDeductionXML(c.year));
        const auto malay = Items(TMY_Payroll_TaxItem::GetXML(c.year, QStringLiteral("PAYROLL_MY_DEDUCTION_MSL")));
        // Must be a fatal check: the loop below indexes both lists up to the length of the first,
        // so a shorter Malay list would be read past its end.
        ASSERT_EQ(reliefs.size(), malay.size());
        for (size_t i = 0; i < reliefs.size(); ++i) {
            EXPECT_EQ(reliefs[i].Id, malay[i].Id);
            EXPECT_EQ(reliefs[i].Cap, malay[i].Cap);
        }
        const auto benefits = Items(TMY_Payroll_TaxItem::GetTaxBenefitXML(c.year), false);
        // The mixed-case name finds the same list as the upper-case spelling used for 2024 further
        // down.
        const auto benefitsMalay = Items(TMY_Payroll_TaxItem::GetXML(c.year, QStringLiteral("Payroll_MY_Benefit_MSL")), false);
        ASSERT_EQ(benefits.size(), benefitsMalay.size());
        for (size_t i = 0; i < benefits.size(); ++i)
            EXPECT_EQ(benefits[i].Id, benefitsMalay[i].Id);
    }
}

TEST(TaxItemCatalogue, TheCataloguesOf2024)
{
    // The string follows list order, not code order: TD.3001 stands before TD.3000, and TD.8500
    // before TD.5000.
    EXPECT_EQ(IdsAndCaps(TMY_Payroll_TaxItem::GetTaxDeductionXML(2024)),
        "TD.1000=8000 TD.1003=1000 TD.1500=6000 TD.2000=7000 TD.2001=2000 TD.2500=10000 TD.3001=1000 TD.3000=1000 TD.3002=4000 TD.3003=1000 "
        "TD.8500=2500 TD.5000=1000 TD.9000=1000 TD.9500=3000 TD.4500=8000 TD.5500=4000 TD.6000=3000 TD.6002=4000 TD.6300=3000 TD.6500=3000 "
        "TD.8000=350 TD.9700=2500 DEPARTURE.LEVY=0 ZAKAT=0");
    EXPECT_EQ(IdsAndCaps(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024)),
        "TA.1500=6000 TA.2000=0 TA.2500=0 TA.3000=3000 TA.5000=0 TA.5500=0 TA.7000=2000 TA.9000=0 TA.9500=0");
    const auto reliefs = Items(TMY_Payroll_TaxItem::GetTaxDeductionXML(2024));
    // Positions count from 0 along the string above: 1 is TD.1003, and 22 is DEPARTURE.LEVY, the
    // last but one of 24 items.
    EXPECT_EQ(reliefs[1].Alias, QStringLiteral("Parent Full Medical Examination"));
    EXPECT_EQ(reliefs[22].Alias, QStringLiteral("Departure Levy For Performing Umrah"));
    const auto benefits = Items(TMY_Payroll_TaxItem::GetTaxBenefitXML(2024), false);
    EXPECT_EQ(benefits.front().Id, QStringLiteral("TB.1000"));
    EXPECT_EQ(benefits.front().Alias, QStringLiteral("Motorcar"));
    EXPECT_EQ(benefits.back().Id, QStringLiteral("TB.6000"));
    EXPECT_EQ(Items(TMY_Payroll_TaxItem::GetXML(2024, QStringLiteral("PAYROLL_MY_BENEFIT_MSL")), false)[5].Alias, QStringLiteral("Pembantu Rumah"));
    // Benefits carry no cap: asking for one is an error, not 0.
    EXPECT_THROW(TMY_Payroll_TaxItem::GetTaxBenefitXML(2024)->Get_Taxitem(0)->Get_Maxvalue(), ETaxItemsXMLError);
    // Every item has a description for display.
    EXPECT_FALSE(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024)->Get_Taxitem(3)->Get_Text().isEmpty());
}

TEST(TaxItemCatalogue, ItemsThatComeAndGo)
{
    auto has = [](int year, const char* id) {
        for (const TItem& i : Items(TMY_Payroll_TaxItem::GetTaxDeductionXML(year)))
            if (i.Id == QLatin1String(id))
                return true;
        return false;
    };
    // Returns Currency::Min() when the year lacks the code, so that a missing item is not mistaken
    // for one with a cap of 0, which is what ZAKAT is expected to have.
    auto cap = [](int year, const char* id) {
        for (const TItem& i : Items(TMY_Payroll_TaxItem::GetTaxDeductionXML(year)))
            if (i.Id == QLatin1String(id))
                return i.Cap;
        return Currency::Min();
    };
    // Starts at 2009 because the 2008 lists are empty, and the ZAKAT cap would come back as
    // Currency::Min(). The end comes from the factory, so when LastYear grows, the open-ended
    // conditions such as year >= 2023 must hold for the added year too.
    for (int year = 2009; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        EXPECT_EQ(has(year, "LEVY"), year <= 2012);
        EXPECT_EQ(has(year, "TD.4000"), year <= 2016 || year == 2022);
        EXPECT_EQ(has(year, "TD.1001"), year >= 2016 && year <= 2021);
        EXPECT_EQ(has(year, "TD.8000"), year >= 2016);
        EXPECT_EQ(has(year, "TD.7000"), year >= 2010 && year <= 2018);
        EXPECT_EQ(has(year, "TD.6001"), year >= 2019 && year <= 2023);
        EXPECT_EQ(has(year, "TD.6002"), year >= 2023);
        EXPECT_EQ(has(year, "TD.9600"), year == 2021 || year == 2022);
        EXPECT_EQ(has(year, "DEPARTURE.LEVY"), year >= 2020);
        EXPECT_EQ(cap(year, "ZAKAT"), 0_cur);
        // The nested choice splits the years into ranges: 3,000 up to 2012, 6,000 from 2013 to
        // 2018 and 8,000 from 2019, so 2015 expects 6,000.
        EXPECT_EQ(cap(year, "TD.4500"), year <= 2012 ? 3000_cur : year <= 2018 ? 6000_cur : 8000_cur);
        EXPECT_EQ(cap(year, "TD.6000"), year <= 2018 ? 6000_cur : 3000_cur);
    }
    // Childcare: 2,400 until 2023, 3,000 in 2024.
    EXPECT_EQ(Items(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2023))[3].Cap, 2400_cur);
    EXPECT_EQ(IdsAndCaps(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2013)),
        "TA.1500=6000 TA.2000=0 TA.2500=0 TA.3000=2400 TA.5000=0 TA.5500=0 TA.7000=2000 TA.9000=0");
    EXPECT_EQ(Items(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2009))[0].Alias, QStringLiteral("Petrol (Home)"));
}

TEST(TaxItemCatalogue, YearsOutsideThePlugins)
{
    // Before 2008 the 2008 plug-in, whose lists are empty; after 2024 the newest.
    EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxDeductionXML(2007)->Count(), 0);
    EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxAllowanceXML(1990)->Count(), 0);
    EXPECT_EQ(IdsAndCaps(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2030)), IdsAndCaps(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024)));
    // Names without regard to case; a name the plug-in lacks is refused.
    EXPECT_EQ(TMY_Payroll_TaxItem::GetXML(2024, QStringLiteral("payroll_my_deduction_msl"))->Count(), 24);
    EXPECT_THROW(TMY_Payroll_TaxItem::GetXML(2024, QStringLiteral("PAYROLL_MY_ALLOWANCE_MSL")), ETaxItemsXMLError);
    // A fresh document per call.
    const auto a = TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024);
    // Changes the document held by a alone; if calls shared one document, the next line would read
    // "changed".
    a->Get_Taxitem(0)->Set_Alias(QStringLiteral("changed"));
    EXPECT_EQ(TMY_Payroll_TaxItem::GetTaxAllowanceXML(2024)->Get_Taxitem(0)->Get_Alias(), QStringLiteral("Petrol (Duties)"));
}

TEST(TaxItemCatalogue, ResourcesArePlainAsciiWithCRLF)
{
    // Called for its side effect, with the result dropped. Without it the test would depend on an
    // earlier one having loaded 2019.
    TMY_Payroll_TaxItem::GetTaxDeductionXML(2019); // loads the plug-in
    QFile file(QStringLiteral(":/Tessaly.Payroll.Processor.MY2019/taxitems/PAYROLL_MY_DEDUCTION_MSL"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<taxitems>\r\n"));
    EXPECT_FALSE(bytes.contains("<?xml"));
    // Equal counts mean that each line feed follows a carriage return; a lone line feed would
    // raise only the first count.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // Where char is signed, a byte such as 0xE9 is negative and would pass as below 128; the cast
    // turns it into 233.
    for (char c : bytes)
        EXPECT_TRUE(uchar(c) < 128) << "non-ASCII byte";
}

TEST(TaxItemBinding, BuildAndReadBack)
{
    const IXMLTaxitemsTypePtr list = Newtaxitems();
    EXPECT_EQ(list->Count(), 0);
    auto petrol = list->Add();
    petrol->Set_Id(QStringLiteral("TA.1500"));
    petrol->Set_Alias(QStringLiteral("Petrol (Duties)"));
    petrol->Set_Maxvalue(6000_cur);
    // Insert puts this item ahead of petrol, so the read-back finds TA.1000 at position 0 and
    // TA.1500 at 1. It gets no alias on purpose: the Get_Alias check below expects the read to
    // throw.
    auto first = list->Insert(0);
    first->Set_Id(QStringLiteral("TA.1000"));
    first->Set_Maxvalue(0.5_cur);
    EXPECT_TRUE(list->XML().contains(QStringLiteral("<?xml version=\"1.0\"?>")));

    // A byte array is parsed as the document itself, whereas the QString in the last check is
    // taken as a file path.
    const IXMLTaxitemsTypePtr read = Loadtaxitems(list->XML().toUtf8());
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Get_Taxitem(0)->Get_Id(), QStringLiteral("TA.1000"));
    EXPECT_EQ(read->Get_Taxitem(0)->Get_Maxvalue(), 0.5_cur);
    EXPECT_THROW(read->Get_Taxitem(0)->Get_Alias(), ETaxItemsXMLError);
    EXPECT_EQ(read->Get_Taxitem(1)->Get_Maxvalue(), 6000_cur);
    EXPECT_THROW(read->Get_Taxitem(2), EArgumentOutOfRange);
    // The expectation wraps both the load and the read of the cap, so it does not tell which of
    // them rejects "six".
    EXPECT_THROW(Loadtaxitems(QByteArray("<taxitems><taxitem id=\"TA.1\" maxvalue=\"six\"/></taxitems>"))->Get_Taxitem(0)->Get_Maxvalue(),
        ETaxItemsXMLError);
    // This document is well formed but has another root element; the next one has the right root,
    // which is never closed.
    EXPECT_THROW(Loadtaxitems(QByteArray("<items/>")), ETaxItemsXMLError);
    EXPECT_THROW(Loadtaxitems(QByteArray("<taxitems>")), ETaxItemsXMLError);
    EXPECT_THROW(Loadtaxitems(QStringLiteral("/no/such/file.xml")), ETaxItemsXMLError);
}

} // namespace
