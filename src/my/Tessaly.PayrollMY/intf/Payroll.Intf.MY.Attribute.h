#pragma once
// The employee attribute of a Malaysian payroll: everything about the
// employee a pay run needs besides the run's items.

#include "Payroll.Intf.h"
#include "Payroll.MY.Common.h"

// The plain settings of the employee attribute: type, name, default.
#define TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(F)        \
    F(bool, CalcAutoTaxDeductionSOCSO, false)          \
    F(bool, CalcAutoTaxDeductionEIS, false)            \
    F(Currency, Children, Currency())                  \
    F(QString, DefaultEmployeeEPFRate, QString())      \
    F(QString, DefaultEmployerEPFRate, QString())      \
    F(bool, Disabled, false)                           \
    F(TDateTime, DOB, TDateTime())                     \
    F(int, EISCategory, 0)                             \
    F(int, EISType, 1)                                 \
    F(IValuePtr, EmployeeEPFRate, nullptr)             \
    F(IValuePtr, EmployerEPFRate, nullptr)             \
    F(QString, Gender, QString())                      \
    F(QString, MaritalStatus, QString())               \
    F(int, SOCSOCategory, 1)                           \
    F(bool, WifeWorking, false)                        \
    F(QString, TaxCategory, QString())                 \
    F(QString, Employee, QString())                    \
    F(bool, EmployeeEISBorneByEmployer, false)         \
    F(bool, EmployeeSOCSOBorneByEmployer, false)       \
    F(QString, Job, QString())                         \
    F(QString, Project, QString())                     \
    F(QString, Task, QString())                        \
    F(TDateTime, JoinDate, TDateTime())                \
    F(TDateTime, ResignDate, TDateTime())              \
    F(QString, LeaveGroup, QString())                  \
    F(bool, PensionPublicSector, false)                \
    F(TChildArray, QualifyChildren, TChildArray())     \
    F(bool, SpouseDisabled, false)                     \
    F(TSTD2009, STD2009, std_None)                     \
    F(bool, TaxResident, false)                        \
    F(int, WagesAsOTContrib, 0)                        \
    F(Currency, WorkingDayPerMonth, Currency())        \
    F(Currency, WorkingHourPerDay, Currency())

// Everything about the employee a Malaysian pay run needs besides the items.
// Setters store their argument unchanged. The wages item and the three fixed
// item lists belong to the attribute: callers change the returned objects.
class IMY_PayrollAttribute : public virtual IPayrollAttribute {
public:
#define TESSALY_DECLARE_ATTRIBUTE_FIELD(Type, Name, Default) \
    virtual Type Get##Name() const = 0;                       \
    virtual void Set##Name(const Type& value) = 0;
    TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(TESSALY_DECLARE_ATTRIBUTE_FIELD)
#undef TESSALY_DECLARE_ATTRIBUTE_FIELD
    virtual IPayrollItemsPtr GetFixedAllowance() const = 0;
    virtual IPayrollItemsPtr GetFixedDeduction() const = 0;
    virtual IPayrollItemsPtr GetFixedTaxBenefit() const = 0;
    // The employee's basic wages item (a TPI_Wages).
    virtual IPayrollItemPtr GetWages() const = 0;
};
using IMY_PayrollAttributePtr = std::shared_ptr<IMY_PayrollAttribute>;
