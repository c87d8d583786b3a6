/*
 * Builds the dataset in two stages: first the schema, from one field-definition helper, then a
 * single main record with its run information and one child. A shared list of detail names decides
 * which item details exist, and each of them gets the same set of row fields. The item details
 * start empty, so a test appends the rows it needs. Each call returns a separate dataset, already
 * posted, with its change log merged and its cursor on the main record.
 */
#pragma once
// An in-memory pay sheet for the tests of its rows: the main record with the
// totals, one detail per kind of item row with every field a row may carry,
// and the run's information. No company: rules that read one leave the row
// as it is.

#include "DB.MemDataSet.h"

inline TFieldDef PSFieldDef(const char* name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Scale = scale;
    // Precision and size follow from the type alone, while scale is the caller's. A Decimal with
    // scale 4, such as Amount, is declared as 18 digits with 4 after the point; a String is
    // declared 40 long with precision 0.
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 40 : 0;
    return d;
}

// Every field an item row of any kind carries.
inline TFieldDefs PSRowFields()
{
    TFieldDefs defs;
    for (const char* s : { "GUID", "Employee", "Project", "Job", "Task", "Code", "Description", "UOM", "TaxCode", "UnitType", "Ref1", "Ref2", "Note",
             "EE_EPFRate", "TaxCategory" })
        defs.push_back(PSFieldDef(s, TFieldType::String));
    for (const char* c : { "Amount", "Wages", "PCBAmount" })
        defs.push_back(PSFieldDef(c, TFieldType::Decimal, 4));
    // Quantities and rates keep 8 decimals where the money fields above keep 4, so a rate can be
    // finer than the amount worked out from it.
    for (const char* b : { "WorkUnit", "Rate", "TimeInMinute", "PayRate", "Calc_PayRate", "LeaveDay" })
        defs.push_back(PSFieldDef(b, TFieldType::Decimal, 8));
    for (const char* b : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS", "AutoPost", "Arrear", "Zakat" })
        defs.push_back(PSFieldDef(b, TFieldType::Boolean));
    for (const char* i : { "ContribAttr", "AllowanceType", "DeductionType", "DeductionAttr", "UpdateStatus", "Sign", "PayYear", "SocsoType" })
        defs.push_back(PSFieldDef(i, TFieldType::Integer));
    for (const char* k : { "PRKey", "TransKey", "SourceKey", "LeaveDocKey", "HR_LO_TransNo", "GroupNo" })
        defs.push_back(PSFieldDef(k, TFieldType::BigInt));
    for (const char* d : { "EntryDate", "TransDate", "PostDate", "WorkUnitAsTime" })
        defs.push_back(PSFieldDef(d, TFieldType::Date));
    return defs;
}

// The item details a pay sheet of 2009 and later carries.
inline const std::vector<const char*>& PSItemDetails()
{
    // Built on the first call and then shared by reference. A name added here gives every new
    // sheet one more detail with the full row fields.
    static const std::vector<const char*> names { "D_Wages", "D_Allowance", "D_Overtime", "D_Commission", "D_Claim", "D_PaidLeave",
        "D_Director", "D_Bonus", "D_BorneAllowance", "D_Loan", "D_Deduction", "D_CP38", "D_UnpaidLeave", "D_AdvancePaid", "D_AdvanceDeduct",
        "D_Compensation", "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" };
    return names;
}

// One pay sheet of employee "E1" in run 7, all totals 0; a layout's own
// totals besides the common ones come as extraTotals.
inline IMemDataSetPtr NewPaySheetRows(const std::vector<const char*>& extraTotals = {})
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ PSFieldDef("Employee", TFieldType::String), PSFieldDef("Name", TFieldType::String), PSFieldDef("Project", TFieldType::String),
        PSFieldDef("Job", TFieldType::String), PSFieldDef("Task", TFieldType::String), PSFieldDef("PRKey", TFieldType::BigInt),
        PSFieldDef("Dirty", TFieldType::Boolean), PSFieldDef("TaxDirty", TFieldType::Boolean) });
    // The totals have the same scale of 4 as the row amounts, so adding up rows into a total loses
    // no decimals.
    for (const char* t : { "WA", "AL", "OT", "CO", "CL", "PL", "DT", "BO", "AA", "LO", "DE", "TP", "UL", "AD", "CP", "BorneAllowance", "OtherPay",
             "GP", "GD", "GN", "AJ", "NP", "EE", "EW", "ER", "SE", "SR", "IE", "IR", "PC", "TotalPCB", "RE_EPF", "WF", "WP", "WS", "WI", "WH" })
        ds->AddField(PSFieldDef(t, TFieldType::Decimal, 4));
    for (const char* t : extraTotals)
        ds->AddField(PSFieldDef(t, TFieldType::Decimal, 4));
    for (const char* d : PSItemDetails())
        ds->AddDetail(QLatin1String(d))->AddFields(PSRowFields());
    // This detail and the two after it have fields of their own and are not in PSItemDetails, so a
    // loop over that list passes them by.
    ds->AddDetail("D_ProcessInfo")->AddFields({ PSFieldDef("PayYear", TFieldType::Integer), PSFieldDef("PayMonth", TFieldType::Integer) });
    ds->AddDetail("D_PT_Info")->AddFields({ PSFieldDef("EE_EPFRate", TFieldType::String), PSFieldDef("ER_EPFRate", TFieldType::String),
        PSFieldDef("SocsoType", TFieldType::Integer), PSFieldDef("TaxCategory", TFieldType::Integer), PSFieldDef("PaymentMethod", TFieldType::String) });
    ds->AddDetail("D_PT_Info_Child")->AddFields({ PSFieldDef("AutoKey", TFieldType::BigInt), PSFieldDef("AutoPost", TFieldType::Boolean),
        PSFieldDef("Name", TFieldType::String), PSFieldDef("NumOfChildren", TFieldType::Decimal, 4), PSFieldDef("Rate", TFieldType::Decimal, 4),
        PSFieldDef("RefKey", TFieldType::BigInt), PSFieldDef("TaxCode", TFieldType::String), PSFieldDef("Employee", TFieldType::String),
        PSFieldDef("PRKey", TFieldType::BigInt) });
    // The main record stays open while its three information details are filled and posted, and is
    // itself posted last.
    ds->Append();
    ds->SetValue("Employee", QStringLiteral("E1"));
    ds->SetValue("Project", QStringLiteral("P1"));
    ds->SetValue("Job", QStringLiteral("J1"));
    ds->SetValue("Task", QStringLiteral("T1"));
    ds->SetValue("PRKey", int64_t(7));
    // Both flags start false, so a test that later finds one true knows that something after this
    // setup raised it.
    ds->SetValue("Dirty", false);
    ds->SetValue("TaxDirty", false);
    auto info = ds->Detail("D_ProcessInfo");
    info->Append();
    info->SetValue("PayYear", 2024);
    info->SetValue("PayMonth", 3);
    info->Post();
    auto pt = ds->Detail("D_PT_Info");
    pt->Append();
    // The rate fields are text, which lets one hold a percentage, 11%, and the other a bare
    // figure, 250.
    pt->SetValue("EE_EPFRate", QStringLiteral("11%"));
    pt->SetValue("ER_EPFRate", QStringLiteral("250"));
    pt->SetValue("SocsoType", 2);
    pt->SetValue("TaxCategory", 3);
    pt->Post();
    // One child the pay run wrote.
    auto child = ds->Detail("D_PT_Info_Child");
    child->Append();
    child->SetValue("AutoKey", int64_t(11));
    child->SetValue("AutoPost", true);
    child->SetValue("Name", QStringLiteral("Aisyah"));
    child->SetValue("NumOfChildren", 1_cur);
    child->SetValue("Rate", 1_cur);
    child->SetValue("RefKey", int64_t(501));
    child->SetValue("TaxCode", QStringLiteral("TC.1000"));
    // Employee and PRKey repeat the main record's E1 and 7, which ties the child to this sheet;
    // change them together.
    child->SetValue("Employee", QStringLiteral("E1"));
    child->SetValue("PRKey", int64_t(7));
    child->Post();
    ds->Post();
    // Logging goes on once the rows are in, and the merge makes them the starting state, so edits
    // made by a test stand apart from the setup.
    ds->SetLogChanges(true);
    ds->MergeChangeLog();
    ds->First();
    return ds;
}
