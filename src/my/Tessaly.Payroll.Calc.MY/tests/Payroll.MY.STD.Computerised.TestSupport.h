#pragma once
// What the tests of the computerised family share: one call's arguments
// with defaults, and the worksheet compared element by element in document
// order against a version's layout.

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.Intf.MY.STD.h"

// The arguments of one Calculate; the defaults are a single employee in
// January with nothing paid, claimed or deducted.
struct TSTDCall {
    int month = 1;
    QString marital = QStringLiteral("S");
    TMYTaxCategory category = 1;
    bool disabled = false, spouseDisabled = false;
    Currency children;
    Currency Y, accEPF, remuneration, epf;
    ITaxItemsPtr benefits = TTaxItems::New();
    Currency addRemuneration, addEPF;
    ITaxItemsPtr accAllowances = TTaxItems::New(), allowances = TTaxItems::New(), addAllowances = TTaxItems::New();
    ITaxItemsPtr accDeductions = TTaxItems::New(), deductions = TTaxItems::New();
    Currency Z, X, zakat, levy;

    IXMLStdTypePtr Run(ISTDComputerisedCalculator& calc) const
    {
        return calc.Calculate(month, marital, category, disabled, spouseDisabled, children, Y, accEPF, remuneration, epf, benefits,
            addRemuneration, addEPF, accAllowances, allowances, addAllowances, accDeductions, deductions, Z, X, zakat, levy, Currency());
    }
};

inline ITaxItemsPtr Items(std::initializer_list<std::pair<const char*, Currency>> items)
{
    const ITaxItemsPtr list = TTaxItems::New();
    for (const auto& [id, value] : items)
        list->Add(QString::fromLatin1(id), value);
    return list;
}

// The worksheet as (element, text) pairs in document order.
inline std::vector<std::pair<std::string, std::string>> ElementsOf(const IXMLStdTypePtr& ws)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r.emplace_back(e.tagName().toStdString(), e.text().toStdString());
    return r;
}

// The element names the computerised family writes, in order, with the
// relief elements of the given codes; "tax.B" only when written.
inline std::vector<std::string> ComputerisedLayout(std::span<const int> codes, bool taxB = true)
{
    std::vector<std::string> names { "stdyear", "stdmonth", "resident", "maritalstatus", "spouseworking", "disabled", "spousedisabled",
        "children", "Y", "K", "acc.K" };
    for (int code : codes)
        names.push_back("acc.TD." + std::to_string(code));
    for (const char* n : { "Y1", "K1", "EPF", "VOLA", "BIK", "RIM", "Y2", "K2N", "K2A", "Yt", "Kt" })
        names.push_back(n);
    for (int code : codes)
        names.push_back("TD." + std::to_string(code));
    for (const char* n : { "n", "D", "S", "Du", "Su", "C", "LP", "LP1", "P", "M", "R", "B", "Z", "X", "zakat", "levy", "std.normal.raw",
             "std.normal", "std.normal.net", "std.normal.year", "tax.exempted.allowance", "tax.exempted.allowance.normal",
             "tax.exempted.allowance.additional", "tax.P", "tax.M", "tax.R", "tax.B", "tax.year", "std.additional",
             "std.adjustment", "std.net" })
        if (taxB || std::string(n) != "tax.B")
            names.push_back(n);
    return names;
}

// The whole worksheet against a layout: every element in its place, with
// the given text, or the empty value of its kind ("false" for the flags,
// "0.0000" for amounts) when the expectation does not name it.
inline void ExpectWorksheet(const IXMLStdTypePtr& ws, const std::vector<std::string>& layout,
    const std::map<std::string, std::string>& expected)
{
    const auto actual = ElementsOf(ws);
    ASSERT_EQ(actual.size(), layout.size());
    for (const auto& [name, text] : expected)
        ASSERT_NE(std::find(layout.begin(), layout.end(), name), layout.end()) << "not in the layout: " << name;
    for (size_t i = 0; i < layout.size(); ++i) {
        const std::string& name = layout[i];
        ASSERT_EQ(actual[i].first, name) << "element " << i;
        std::string want = "0.0000";
        if (name == "resident")
            want = "true";
        else if (name == "spouseworking" || name == "disabled" || name == "spousedisabled")
            want = "false";
        else if (name == "maritalstatus")
            want = "S";
        if (const auto it = expected.find(name); it != expected.end())
            want = it->second;
        EXPECT_EQ(actual[i].second, want) << name;
    }
}

// An amount element's value.
inline std::string Text(const IXMLStdTypePtr& ws, const char* element)
{
    const QDomElement e = ws->OwnerDocument().documentElement().firstChildElement(QString::fromLatin1(element));
    return e.isNull() ? std::string("(absent)") : e.text().toStdString();
}
