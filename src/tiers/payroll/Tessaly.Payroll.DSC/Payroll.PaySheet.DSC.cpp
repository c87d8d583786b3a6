/*
 * Builds the datasets of a pay sheet from one static description of its layout. Groups lists the
 * details under each group, and Details flattens that list into declaration order.
 * DoCreateDataSets declares a dataset per detail and keeps it in FDetails by name, and
 * SetupNestedDataSet later walks the groups again to bind each one inside its group. Display
 * formats come from a separate table, built on first use and looked up by dataset name. A detail's
 * name therefore has to be spelled alike in the groups, the format table and the field that
 * carries it.
 */
#include "Payroll.PaySheet.DSC.h"

#include "Payroll.DSC.h"
#include "Payroll.Trans.DSC.h"

namespace {

using TSheetLayout = TDataSnapClient_PaySheet::TLayout;

// Splits on bare commas without trimming, so the lists must hold no spaces. Where a list runs over
// two literals, the comma ending the first keeps the codes apart: "PD," followed by "GP" gives PD
// and GP, not PDGP.
QStringList SheetCodes(const char* text)
{
    return QString::fromLatin1(text).split(u',');
}

} // namespace

std::vector<std::pair<QString, QStringList>> TDataSnapClient_PaySheet::Groups(TLayout layout)
{
    // True for 2009 and 2016 alike, and for any layout added to the enum later.
    const bool from2009 = layout != TSheetLayout::MY2008;
    std::vector<std::pair<QString, QStringList>> groups;
    QStringList group1 { "D_Wages", "D_Allowance", "D_Overtime", "D_Commission", "D_Claim", "D_PaidLeave", "D_Director", "D_Bonus" };
    if (from2009)
        group1 << "D_AdvancePaid" << "D_Compensation";
    // Added after the 2009 details so that it closes the group in every layout.
    group1 << "D_BorneAllowance";
    groups.emplace_back("D_Group1", group1);
    QStringList group2 { "D_Loan", "D_Deduction", "D_UnpaidLeave", "D_CP38" };
    if (from2009)
        group2 << "D_AdvanceDeduct" << "D_TaxBenefit" << "D_TaxDeduction";
    groups.emplace_back("D_Group2", group2);
    groups.emplace_back("D_Contrib", QStringList { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" });
    QStringList info1 { "D_EmpInfo", "D_FixedAL", "D_FixedDE" };
    if (from2009)
        info1 << "D_FixedTB";
    groups.emplace_back("D_Info1", info1);
    groups.emplace_back("D_Info2", QStringList { "D_ProcessInfo", "D_PT_Info", "D_PT_Info_Child" });
    QStringList info3 { "D_ToDateContrib" };
    if (from2009)
        info3 << "D_ToDate_Allowance_TaxCode";
    // Only 2016 has this detail, and it sits between the two that 2009 also has, which is why the
    // from2009 test is made twice.
    if (layout == TSheetLayout::MY2016)
        info3 << "D_ToDate_AutoTrans_TaxDeduction";
    if (from2009)
        info3 << "D_ToDate_Remuneration";
    groups.emplace_back("D_Info3", info3);
    if (from2009)
        groups.emplace_back("D_Info4", QStringList { "D_YTD_Tax", "D_YTD_Tax_Deduction", "D_YTD_Opening_Balance", "D_YTD_Allowance_TaxCode" });
    return groups;
}

// For 2016, D_Info3 contributes only D_ToDateContrib at its own place; the four D_Info4 details
// follow, and then D_ToDate_Allowance_TaxCode, D_ToDate_AutoTrans_TaxDeduction and
// D_ToDate_Remuneration. For 2008 the result is simply the groups joined.
QStringList TDataSnapClient_PaySheet::Details(TLayout layout)
{
    // The groups' order, but for the to-date figures of 2009 on, which
    // follow the year-to-date ones.
    QStringList details;
    QStringList info3;
    for (const auto& [group, members] : Groups(layout)) {
        if (group == QLatin1String("D_Info3") && layout != TSheetLayout::MY2008) {
            details << members.first();
            info3 = members.mid(1);
            continue;
        }
        details << members;
    }
    return details + info3;
}

const TPaySheetMetadataCatalog& TDataSnapClient_PaySheet::GetMetadataCatalog()
{
    // The table depends on the virtual Layout(), so it is built on demand and not in a
    // constructor, where the derived override could not be reached.
    if (FMetadataCatalog)
        return *FMetadataCatalog;
    // Filled as a local and moved into the member at the end, so an exception on the way leaves no
    // half-built table behind.
    TPaySheetMetadataCatalog catalog;
    const TLayout layout = Layout();
    const bool from2009 = layout != TSheetLayout::MY2008;

    QStringList main;
    switch (layout) {
    case TSheetLayout::MY2008:
        main = SheetCodes("WA,AL,OT,CO,CL,PL,DT,BO,BorneAllowance,OtherPay,LO,DE,TP,UL,AD,EE,ER,SE,SR,PC,PB,PD,GP,GD,AJ,GN,NP,TotalPCB,IE,IR");
        break;
    // Adds CP, AA, TB, TD, EW, EA, EB, ED, PA and ZA to the 2008 codes; 2016 then leaves out EB,
    // ED, PB and PD.
    case TSheetLayout::MY2009:
        main = SheetCodes("WA,AL,OT,CO,CL,PL,DT,BO,CP,BorneAllowance,AA,OtherPay,LO,DE,TP,UL,AD,TB,TD,EE,EW,EA,EB,ED,ER,SE,SR,TotalPCB,PC,PA,PB,PD,"
                          "GP,GD,AJ,GN,NP,ZA,IE,IR");
        break;
    case TSheetLayout::MY2016:
        // The 2016 main record has no separate EPF and PCB of bonus and
        // director fee.
        main = SheetCodes("WA,AL,OT,CO,CL,PL,DT,BO,CP,BorneAllowance,AA,OtherPay,LO,DE,TP,UL,AD,TB,TD,EE,EW,EA,ER,SE,SR,TotalPCB,PC,PA,GP,GD,AJ,GN,"
                          "NP,ZA,IE,IR");
        break;
    }
    for (const auto& f : main)
        catalog[QStringLiteral("Main")].emplace_back(f, kMetadataPayrollValue);

    const std::vector<std::pair<QString, QString>> workUnit { { "WorkUnit", kMetadataWorkUnit }, { "Rate", kMetadataRate },
        { "Amount", kMetadataPayrollValue } };
    const std::vector<std::pair<QString, QString>> amount { { "Amount", kMetadataPayrollValue } };
    const std::vector<std::pair<QString, QString>> leave { { "LeaveDay", kMetadataLeaveDay }, { "Rate", kMetadataRate },
        { "Amount", kMetadataPayrollValue } };
    for (const char* d : { "D_Wages", "D_Allowance", "D_Commission", "D_BorneAllowance", "D_Deduction" })
        catalog[QLatin1String(d)] = workUnit;
    // Overtime has a second rate field, PayRate, so it cannot share the work-unit list.
    catalog[QStringLiteral("D_Overtime")] = { { "WorkUnit", kMetadataWorkUnit }, { "Rate", kMetadataRate }, { "PayRate", kMetadataRate },
        { "Amount", kMetadataPayrollValue } };
    for (const char* d : { "D_Claim", "D_Loan", "D_CP38" })
        catalog[QLatin1String(d)] = amount;
    for (const char* d : { "D_PaidLeave", "D_UnpaidLeave" })
        catalog[QLatin1String(d)] = leave;
    // From 2009 on, director and bonus rows also carry EPFAmount, and five further details hold a
    // single amount. Those five are not among the 2008 groups, so 2008 gets no entries for them.
    if (from2009) {
        catalog[QStringLiteral("D_Director")] = { { "Wages", kMetadataPayrollValue }, { "Amount", kMetadataPayrollValue },
            { "EPFAmount", kMetadataPayrollValue }, { "PCBAmount", kMetadataPayrollValue } };
        catalog[QStringLiteral("D_Bonus")] = { { "Wages", kMetadataPayrollValue }, { "Rate", kMetadataRate }, { "Amount", kMetadataPayrollValue },
            { "EPFAmount", kMetadataPayrollValue }, { "PCBAmount", kMetadataPayrollValue } };
        for (const char* d : { "D_AdvancePaid", "D_Compensation", "D_AdvanceDeduct", "D_TaxBenefit", "D_TaxDeduction" })
            catalog[QLatin1String(d)] = amount;
    } else {
        catalog[QStringLiteral("D_Director")] = { { "Wages", kMetadataPayrollValue }, { "Amount", kMetadataPayrollValue },
            { "PCBAmount", kMetadataPayrollValue } };
        catalog[QStringLiteral("D_Bonus")] = { { "Wages", kMetadataPayrollValue }, { "Rate", kMetadataRate }, { "Amount", kMetadataPayrollValue },
            { "PCBAmount", kMetadataPayrollValue } };
    }
    FMetadataCatalog = std::move(catalog);
    return *FMetadataCatalog;
}

void TDataSnapClient_PaySheet::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    // Filed by name because binding goes group by group, an order that differs from this one from
    // 2009 on.
    for (const auto& name : Details(Layout()))
        FDetails[name] = AddDataSet(name);
}

void TDataSnapClient_PaySheet::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    const auto& catalog = GetMetadataCatalog();
    const auto entry = catalog.find(dataSetName);
    // Details without formatted fields, such as D_EmpInfo or D_EE, have no entry and keep what the
    // base class set.
    if (entry == catalog.end())
        return;
    for (const auto& [field, metadata] : entry->second)
        TMetadataToField::Makeup(dataSet, field, metadata);
}

void TDataSnapClient_PaySheet::SetupNestedDataSet()
{
    // The framework's own binding puts every nested dataset on a field of
    // the main record; a pay sheet's details lie one level deeper.
    const IMemDataSetPtr main = GetMainDataSet();
    for (const auto& [group, details] : Groups(Layout())) {
        // With no main row there is no group row to read, so the template stands in and the
        // details can still be bound. D_Wages, for example, is bound to the field D_Wages of the
        // D_Group1 rows.
        const IMemDataSetPtr rows = main->Eof() ? main->DetailTemplate(group) : main->Detail(group);
        // Groups and Details share one source, so each name is found once DoCreateDataSets has
        // run; before that, nothing would be bound and no error raised.
        for (const auto& d : details)
            if (const auto it = FDetails.find(d); it != FDetails.end())
                it->second->SetDataSetField(rows, d);
    }
}
