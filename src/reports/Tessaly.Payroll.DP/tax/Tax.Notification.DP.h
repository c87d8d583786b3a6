#pragma once
// What the monthly tax notifications share on the tax-form frame (the new
// employee, the cessations of the private and the public sector, the
// departure from the country): the pay year and month, the month as title,
// the employees who joined or left in the month, the children who count for
// relief, and the country list linked to the employee's nationality.

#include <optional>

#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Tax.Form.DP.h"

// HR_EMP.ResignAttr: the employee leaves Malaysia ("LeaveMY").
constexpr int kTaxNotifyLeaveMY = 1;

// The box rules the notifications share: remuneration that counts for tax
// (a bonus or director's fee by its entry: of the pay year or no arrear),
// the taxable part of a compensation, the monthly tax deductions, zakat
// deducted and the employee's EPF.
namespace NotifyBox {
extern const TTaxFormBoxRule B_1;
// Deductions other than zakat that count for tax lower B_1.
extern const TTaxFormBoxRule B_1_PIType_DE;
extern const TTaxFormBoxRule B_2;
extern const TTaxFormBoxRule B_3;
extern const TTaxFormBoxRule B_3_PIType_DT;
extern const TTaxFormBoxRule B_3_PIType_BO;
extern const TTaxFormBoxRule B_5;
extern const TTaxFormBoxRule B_6;
extern const TTaxFormBoxRule D_2;
extern const TTaxFormBoxRule D_3;
extern const TTaxFormBoxRule D_4;
// Benefits in kind of the codes given that count for PCB (bit 4 alone).
TTaxFormBoxRule Benefits(const char* box, std::vector<const char*> codes);
// A rule under another box.
TTaxFormBoxRule Renamed(const TTaxFormBoxRule& rule, const char* box);
} // namespace NotifyBox

class TDP_TaxNotification : public TDP_TaxForm {
public:
    // "Mar 2024": the locale's short name of the month and the year.
    QString GetTitle() override;

protected:
    // "Year" and "Month" (0 by default) and the eight code lists: the lists
    // first or last, as the form's parameter screen sets them.
    static void AddNotificationParams(TDataProcessorParams& params, bool listsFirst, const QString& groupParam = QStringLiteral("Group"));

    int Year();
    int Month();
    // The first and the last day of the month; a month that is none stops
    // the run, naming it, before anything is read.
    void MonthRange(TDateTime& first, TDateTime& last);

    // T_Emp: the chosen employees whose date column (JoinDate, ResignDate)
    // lies in the month; with leavers given, only those who leave the
    // country (true) or only those who stay (false). An employee whose
    // ResignAttr was never set stays.
    void SelectInMonth(const IDBConnectionPtr& connection, const QString& dateColumn, std::optional<bool> leavers = std::nullopt);
    // Every employee of T_Emp gets a row in the pivot, with 0 in the boxes
    // he has no pay line for.
    void PumpEveryEmployee(const IDBConnectionPtr& connection);

    // A new "Main": "Employee" and "Name" as the pivot has them, the
    // fields given, then the pivot's boxes, in the order given.
    static IMemDataSetPtr NewNotificationMain(const IDS& pivot, const std::vector<TFieldDef>& fields, const QStringList& boxes);

    // The employees' children on file (HR_EMP_CHILD: "Code", "DOB",
    // "Rate", "TaxCode"), only those of the tax codes given when any are,
    // linked to the master by "Employee".
    IMemDataSetPtr OpenChildren(const IDBConnectionPtr& connection, const IDataSourcePtr& master, const QStringList& taxCodes = {});
    // How many of the children rows (every row from the first) count for
    // relief in the pay year, and their relief units together.
    struct TChildRelief {
        int Count = 0;
        Currency Units;
    };
    static TChildRelief ChildReliefOf(const TTaxCategoryResolver& resolver, IDS& children);

    // Publishes "Nationality" ("Code", "A3" unless left out, "Name": every
    // country of the catalog) as a detail of the employees' source by
    // their "Nationality".
    void PublishNationality(const IDataSourcePtr& employees, bool withA3 = true);
    // The source over the published "Employee".
    IDataSourcePtr EmployeeSource();
};
