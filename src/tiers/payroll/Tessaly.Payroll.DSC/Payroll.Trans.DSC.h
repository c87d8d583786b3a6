/*
 * Declares thin subclasses of TDataSnapClient that differ in two virtual answers: the server
 * module they talk to and the columns they format. Pay-item kinds go through
 * TDataSnapClient_PayrollItem, whose SetDataSetProperties calls Pairs(), so a kind supplies a
 * table and no formatting code. The other modules derive from TDataSnapClient directly, and of
 * these only tax receipts and opening balances format columns. None of the classes declares data
 * of its own. They are created through the catalog, under the keys PayrollTransDSCKeys() returns.
 */
#pragma once
// The client modules of payroll transactions: pay items of processed runs
// and pending pay items of every kind, the pay-run request, run headers and
// information, EA and EC, the deletion and reset requests, contribution
// defaults, tax receipts, opening balances and HRDF. Each names its server
// module and gives fields their display formats; none adds a step to
// opening, editing or sending changes.

#include "DataSnap.Client.h"
#include "Options.h"

// The display-metadata types of the transaction grids besides rates and
// money: work units, leave days, and both shown as a time of day.
inline const QString kMetadataWorkUnit = QStringLiteral("WorkUnitDisplayFormat");
inline const QString kMetadataLeaveDay = QStringLiteral("DayDisplayFormat");
// Taken from TDisplayFormat instead of being spelled here, so the WorkUnitAsTime and
// LeaveDayAsTime columns follow the shared hours-and-minutes format.
inline const QString kMetadataTimeOfDay = TDisplayFormat::HoursMinutes();

// (field, display-metadata type) pairs, applied in order.
using TFieldMetadataPairs = std::vector<std::pair<QString, QString>>;

// The base of every pay-item module: the amount as money, then the kind's
// pairs, on whatever dataset the framework passes.
class TDataSnapClient_PayrollItem : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    // Fixes the order for all pay items: framework step, Amount, then Pairs(). A kind that
    // overrides this instead of Pairs() must call it, or it loses the Amount format.
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
    // The empty default is a valid answer: claims, compensation, advances, loans, CP38 and the tax
    // items rely on it and get Amount alone. The list is returned by value, so the caller holds
    // its own copy of the table.
    virtual TFieldMetadataPairs Pairs() const { return {}; }
};

// Applies pairs to a dataset.
void PayrollTransMakeup(const IMemDataSetPtr& dataSet, const TFieldMetadataPairs& pairs);

// Four columns are formatted: Amount by the base, then WorkUnit, Rate and WorkUnitAsTime from the
// shared work-unit table.
class TDataSnapClient_Wages : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    // This text is the only link to the server module. A misspelt name still compiles and shows
    // only at run time.
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Wages.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Differs from the processed wages module in its server name alone; both return the same table, so
// pending and processed rows look alike.
class TDataSnapClient_Wages_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Wages.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Shares the wages table, so a format changed there for wages changes allowances too. Give this
// class a table of its own if the two have to differ.
class TDataSnapClient_Allowance : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Allowance.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Pending items have a server module of their own rather than a filter on the processed one; the
// name gains ".Pending" before ".DSM".
class TDataSnapClient_Allowance_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Allowance.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Has two rate columns, Rate and PayRate, beside the work unit and its time form: five formatted
// columns with Amount.
class TDataSnapClient_Overtime : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Overtime.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// The one kind whose pending table differs from its processed one: Calc_PayRate is added as a
// third rate, making six formatted columns.
class TDataSnapClient_Overtime_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Overtime.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Leaves Pairs() at the empty default, so Amount is its only formatted column; a further column
// needs an override here and a table in the source file.
class TDataSnapClient_Claim : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Claim.DSM"); }
};
// Amount only, like processed claims. An override of Pairs() added to one of the two is not picked
// up by the other, since they are siblings and not parent and child.
class TDataSnapClient_Claim_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Claim.Pending.DSM"); }
};
// Wages is a money column here, formatted the same way as Amount; there is no rate or work unit.
class TDataSnapClient_Director : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Director.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Returns the same table as the processed director items, so Wages and Amount are money in both.
class TDataSnapClient_Director_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Director.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Uses the work-unit table it shares with wages, allowances and deductions.
class TDataSnapClient_Commission : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Commission.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Same table as processed commission; only the server module changes.
class TDataSnapClient_Commission_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Commission.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Wages is shown as money and Rate as a rate, without a work unit, so the common work-unit table
// does not fit and bonuses have their own.
class TDataSnapClient_Bonus : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Bonus.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Shares the bonus table with the processed module, so a new bonus column is entered once for
// both.
class TDataSnapClient_Bonus_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Bonus.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Amount is the only column formatted, through the empty default of Pairs().
class TDataSnapClient_Compensation : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Compensation.DSM"); }
};
// Amount only, as for processed compensation.
class TDataSnapClient_Compensation_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Compensation.Pending.DSM"); }
};
// The advance as paid out. Its recovery is a separate kind with its own server modules,
// TDataSnapClient_AdvanceDeduct and its pending form.
class TDataSnapClient_AdvancePaid : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.DSM"); }
};
// Pending side of advances paid, again with Amount alone.
class TDataSnapClient_AdvancePaid_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.Pending.DSM"); }
};
// Formats Amount alone; no instalment or rate column is given a format here.
class TDataSnapClient_Loan : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Loan.DSM"); }
};
// Amount only, read from the pending loan server module.
class TDataSnapClient_Loan_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Loan.Pending.DSM"); }
};
// Last of the four kinds on the shared work-unit table: WorkUnit, Rate and WorkUnitAsTime follow
// Amount.
class TDataSnapClient_Deduction : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Deduction.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Same columns as processed deductions, from the pending server module.
class TDataSnapClient_Deduction_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Deduction.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Unlike plain deductions it has no work-unit columns to format, so Pairs() stays empty.
class TDataSnapClient_AdvanceDeduct : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.DSM"); }
};
// Amount only. The server name keeps AdvanceDeduct as one word, followed by ".Pending".
class TDataSnapClient_AdvanceDeduct_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.DSM"); }
};
// The pay item's own Amount column. The CP38_Amount column of tax receipts is a different one,
// formatted by TDataSnapClient_Tax_Receipt.
class TDataSnapClient_CP38 : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.CP38.DSM"); }
};
// Amount only, from the pending CP38 server module.
class TDataSnapClient_CP38_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.CP38.Pending.DSM"); }
};
// Counts in LeaveDay instead of WorkUnit, with the day format and a rate. It has no time-of-day
// column, unlike unpaid leave.
class TDataSnapClient_PaidLeave : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.PaidLeave.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Takes the paid-leave table unchanged, so LeaveDay and Rate look the same before and after
// processing.
class TDataSnapClient_PaidLeave_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.PaidLeave.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Adds LeaveDayAsTime to the paid-leave columns, so the leave can be shown both as days and as
// hours and minutes.
class TDataSnapClient_UnpaidLeave : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// Formats the full set of unpaid-leave columns; the single-record module further down serves the
// same kind with Amount alone.
class TDataSnapClient_UnpaidLeave_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.DSM"); }
    TFieldMetadataPairs Pairs() const override;
};
// The server name writes TaxBenefit as one word where the class name has an underscore, so one
// cannot be derived from the other by replacing characters.
class TDataSnapClient_Tax_Benefit : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.DSM"); }
};
// Amount only; the server name follows the one-word TaxBenefit form with ".Pending" added.
class TDataSnapClient_Tax_Benefit_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.TaxBenefit.Pending.DSM"); }
};
// A kind of its own, separate from TDataSnapClient_Deduction: it has no work-unit columns and a
// different server module.
class TDataSnapClient_Tax_Deduction : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.DSM"); }
};
// Amount only, from the pending tax-deduction server module.
class TDataSnapClient_Tax_Deduction_Pending : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.TaxDeduction.Pending.DSM"); }
};

// Amount only: the leave module posts one row at a time through it.
class TDataSnapClient_UnpaidLeave_Pending_SingleRecord_Internal : public TDataSnapClient_PayrollItem {
public:
    using TDataSnapClient_PayrollItem::TDataSnapClient_PayrollItem;

protected:
    // A different server module from the grid's "Payroll.Trans.UnpaidLeave.Pending.DSM", although
    // both serve pending unpaid leave.
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSM"); }
};

// From here on the modules derive from TDataSnapClient itself, so neither the Amount format nor
// Pairs() applies to them. This one carries the pay-run request.
class TDataSnapClient_PayrollProcessor : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Processor.DSM"); }
};
// The run headers. Names beginning with Process and Processor differ by two letters but lead to
// different server modules, so check the server name before using one.
class TDataSnapClient_Process : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.DSM"); }
};
// Separate server module for the defaults of a run, not a mode of TDataSnapClient_Process.
class TDataSnapClient_Process_Default : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Default.DSM"); }
};
// The server name has no ".Process" part: it is "Payroll.LastProcess.DSM", unlike its neighbours.
class TDataSnapClient_LastProcess : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.LastProcess.DSM"); }
};
// Employees of a run, from "Payroll.Process.Employee.DSM"; not to be confused with
// TDataSnapClient_ProcessorEmployee, which goes with the pay-run request.
class TDataSnapClient_ProcessEmployee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Employee.DSM"); }
};
// Employees for the opening balances. The balances themselves come through
// TDataSnapClient_OpeningPayrollTrans.
class TDataSnapClient_OpeningEmployee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Opening.Employee.DSM"); }
};
// Adds no money format, in contrast to the pending pay-item modules above.
class TDataSnapClient_PendingCount : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Pending.Count.DSM"); }
};
class TDataSnapClient_PendingDay : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Pending.Day.DSM"); }
};
// Goes to "Payroll.Processor.Employee.DSM", the request side; the run side is
// TDataSnapClient_ProcessEmployee.
class TDataSnapClient_ProcessorEmployee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Processor.Employee.DSM"); }
};
// One of three narrower views on runs, with those by year and by period; each has its own server
// module.
class TDataSnapClient_ProcessBefore : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Before.DSM"); }
};
class TDataSnapClient_ProcessYear : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Year.DSM"); }
};
class TDataSnapClient_ProcessPeriod : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Period.DSM"); }
};
// Named after the year count alone: the server name has no "Process" in it, unlike
// TDataSnapClient_ProcessYear.
class TDataSnapClient_YearCount : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Year.Count.DSM"); }
};
class TDataSnapClient_Info : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Info.DSM"); }
};
// The general transaction module, whose server name is the bare prefix "Payroll.Trans" that the
// pay-item kinds extend.
class TDataSnapClient_Payroll_Trans : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.DSM"); }
};
// No column is formatted here, so any money format for its rows has to be set elsewhere or by
// adding an override of SetDataSetProperties.
class TDataSnapClient_EA : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.EA.DSM"); }
};
class TDataSnapClient_EC : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.EC.DSM"); }
};
// A deletion request. The class adds no confirmation or check before it is sent, so that is up to
// the caller and the server.
class TDataSnapClient_Delete_Payroll : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Delete.DSM"); }
};
// Narrower than TDataSnapClient_Delete_Payroll: a separate server module handles one employee.
class TDataSnapClient_Delete_Single_Employee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Delete.Single.Employee.DSM"); }
};
// Reset and delete for one employee are distinct requests with distinct server modules, though the
// names differ in one word.
class TDataSnapClient_Reset_Single_Employee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Reset.Single.Employee.DSM"); }
};
// BO is also the prefix of the contribution columns set up in TDSM_Contribution::AddFurther, such
// as BO_Contrib; the server name spells it out as Bonus.
class TDataSnapClient_Contrib_BO : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Contrib.Bonus.DSM"); }
};
// The DT prefix of the contribution columns, spelt Director in the server name.
class TDataSnapClient_Contrib_DT : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Contrib.Director.DSM"); }
};
// The PL prefix, spelt PaidLeave in the server name.
class TDataSnapClient_Contrib_PL : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Contrib.PaidLeave.DSM"); }
};
// The UL prefix, spelt UnpaidLeave in the server name. A fifth group would need a class like these
// four as well as its prefix on the server.
class TDataSnapClient_Contrib_UL : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Contrib.UnpaidLeave.DSM"); }
};
// The server name begins with "Tax.", not "Payroll.", so code that picks out payroll modules by
// prefix does not find it.
class TDataSnapClient_Tax_Receipt : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Tax.Receipt.DSM"); }
    // Formats PCB_Amount and CP38_Amount as money after the framework's step.
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};
// The only module here whose formatted columns are not all known at compile time. The parameters
// have to be filled before SetDataSetProperties runs, or only the fixed columns are formatted.
class TDataSnapClient_OpeningPayrollTrans : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Opening.DSM"); }
    // The six fixed columns, then every column the server names in its
    // parameters "TA_Fields" and "TD_Fields" (Base64 lines name=code), as money.
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};
class TDataSnapClient_HRDF : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.HRDF.DSM"); }
};
// Also outside the "Payroll." prefix: the server module belongs to the system group, and payroll
// only registers a client for it.
class TDataSnapClient_System_AllowDate : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("System.AllowDate.DSM"); }
};

// The client-module keys of these modules and the pay sheets', in
// registration order.
const std::vector<QString>& PayrollTransDSCKeys();
