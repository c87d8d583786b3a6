/*
 * Declares one small class per import kind and text format, each answering the questions its
 * general mapper leaves open: which binding takes the records, and for CSV which table they end up
 * in. Pending items share an intermediate class per format that sets the date range, while leave
 * applications derive directly from the general mapper and also name their own fields. The classes
 * hold no state of their own and inherit their constructors, so the factories can build them all
 * alike.
 */
#pragma once
// The import kinds of pending pay items and leave applications: per kind a
// mapper naming the binding its records go to and the table they become
// rows of. Every mapper opens its binding with "DateFrom" and "DateTo" both
// at the largest date-time, so the binding reads none of the records it
// holds and only appends.

#include "App.DataImport.h"

// The largest date-time value ("9999-12-31 23:59:59.999").
TDateTime DataImportLargestDate();
// Called from the SetupParams of all four direct descendants of the general mappers; a new direct
// descendant has to call it too, or its binding opens without this date range.
void SetupDataImportParams(IBOBinding& binding);

// Common base of the pending CSV kinds. They keep the general mapper's field names, which suit
// files headed EMPLOYEE, CODE and POSTDATE, so a descendant adds only its binding and its table.
class TCSV_To_BOPF_Pending_Item : public TCSV_To_BOPF {
public:
    using TCSV_To_BOPF::TCSV_To_BOPF;
    void SetupParams(IBOBinding& binding) override;
};

// Registered as "pending.wages": a file "pending.wages.csv" with two data rows adds two rows to
// PT_WA.
class TCSV_To_BOPF_Pending_Wages final : public TCSV_To_BOPF_Pending_Item {
public:
    using TCSV_To_BOPF_Pending_Item::TCSV_To_BOPF_Pending_Item;
    // The binding is found by this text, so a misspelling compiles and shows only when the import
    // runs. The JSON mapper of the same kind has to give the same name for both formats to reach
    // one binding.
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Wages.Pending.OPF"); }
    // Has to be the table the binding above writes to, since nothing here ties the two names
    // together.
    QString RecordTable() const override { return QStringLiteral("PT_WA"); }
};
class TCSV_To_BOPF_Pending_Allowance final : public TCSV_To_BOPF_Pending_Item {
public:
    using TCSV_To_BOPF_Pending_Item::TCSV_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Allowance.Pending.OPF"); }
    QString RecordTable() const override { return QStringLiteral("PT_AL"); }
};
class TCSV_To_BOPF_Pending_Overtime final : public TCSV_To_BOPF_Pending_Item {
public:
    using TCSV_To_BOPF_Pending_Item::TCSV_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Overtime.Pending.OPF"); }
    QString RecordTable() const override { return QStringLiteral("PT_OT"); }
};
class TCSV_To_BOPF_Pending_Deduction final : public TCSV_To_BOPF_Pending_Item {
public:
    using TCSV_To_BOPF_Pending_Item::TCSV_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Deduction.Pending.OPF"); }
    QString RecordTable() const override { return QStringLiteral("PT_DE"); }
};

// JSON counterpart of the pending base. Its descendants name a binding but no record table, and
// they cover more kinds than the CSV ones.
class TJSON_To_BOPF_Pending_Item : public TJSON_To_BOPF {
public:
    using TJSON_To_BOPF::TJSON_To_BOPF;
    void SetupParams(IBOBinding& binding) override;
};

// The class name is singular, yet its registered kind is "pending.wages", the same as for CSV.
class TJSON_To_BOPF_Pending_Wage final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Wages.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Allowance final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Allowance.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Overtime final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Overtime.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Commission final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Commission.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Claim final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Claim.Pending.OPF"); }
};
// The names differ by place: the kind is "pending.directorfee", while the binding says "Director"
// without "Fee".
class TJSON_To_BOPF_Pending_DirectorFee final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Director.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Bonus final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Bonus.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_PaidLeave final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.PaidLeave.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Compensation final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Compensation.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_AdvancePaid final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.AdvancePaid.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Loan final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Loan.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_Deduction final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.Deduction.Pending.OPF"); }
};
// From here on as above, a kind without a CSV class can be imported from JSON only; a CSV file of
// that kind is passed over by the archive import.
class TJSON_To_BOPF_Pending_CP38 final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.CP38.Pending.OPF"); }
};
class TJSON_To_BOPF_Pending_UnpaidLeave final : public TJSON_To_BOPF_Pending_Item {
public:
    using TJSON_To_BOPF_Pending_Item::TJSON_To_BOPF_Pending_Item;
    QString GetPersistenceName() const override { return QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.OPF"); }
};

// Leave files head their columns differently from pending items, so this mapper names all three
// identifying fields itself. For the row "E001,2024-04-15,AL" they yield employee E001, date 15
// April 2024 and item AL, which is how the import names a record payroll already holds.
class TCSV_To_BOPF_Leave_Application final : public TCSV_To_BOPF {
public:
    using TCSV_To_BOPF::TCSV_To_BOPF;
    QString GetPersistenceName() const override { return QStringLiteral("LV.LeaveApp.Batch.OPF"); }
    void SetupParams(IBOBinding& binding) override;
    // In a leave file "Code" is the employee, whereas in a pending file CODE stands beside a
    // separate EMPLOYEE column. Falling back to the inherited name would look for the employee in
    // the wrong column.
    QString EmployeeField() const override { return QStringLiteral("Code"); }
    QString DateField() const override { return QStringLiteral("LeaveDate"); }
    QString ItemField() const override { return QStringLiteral("LeaveType"); }
    QString RecordTable() const override { return QStringLiteral("LV_APP"); }
};
// Shares the binding of the CSV leave mapper but overrides only the employee field, with no date,
// item or table name.
class TJSON_To_BOPF_Leave_Application final : public TJSON_To_BOPF {
public:
    using TJSON_To_BOPF::TJSON_To_BOPF;
    QString GetPersistenceName() const override { return QStringLiteral("LV.LeaveApp.Batch.OPF"); }
    // Needed although the pending classes inherit theirs, because this class does not pass through
    // the pending base.
    void SetupParams(IBOBinding& binding) override;
    QString EmployeeField() const override { return QStringLiteral("Code"); }
};
