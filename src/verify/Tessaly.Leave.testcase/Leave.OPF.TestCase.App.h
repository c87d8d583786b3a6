#pragma once
// What the leave application suites share: each check has an employee of its
// own (joined 1 January 2004) with the entitlements of the scenario's year,
// and reads his applications of that year through their binding; the
// tear-down removes the applications, every entitlement row of the year and
// the employee.

#include <QtCore/QUuid>

#include "Leave.OPF.TestCase.Entitle.h"

class TTestCase_OPF_LV_App : public TTestCase_OPF {
protected:
    virtual int GetYear() const = 0;

    // A fresh code: a new GUID's 32 hexadecimal digits, cut to the length.
    static QString GetID(int length)
    {
        return QUuid::createUuid().toString(QUuid::Id128).toUpper().left(length);
    }
    QString GetEmployee() const { return FEmployee; }

    void SetUp() override
    {
        TTestCase_OPF::SetUp();
        FEmployee = GetID(30);
        LeaveNewEmployee(FEmployee, [](IBO_HR_EMP& e) { e.SetJoinDate(TDateTime::EncodeDate(2004, 1, 1)); });
        LeaveProcessYear(GetYear());
    }

    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        auto apps = GetBOPF();
        LeaveRows(FApps)->DeleteAll();
        apps->Save();
        auto year = NewBinding(QStringLiteral("LV.Delete.LeaveEntitle.OPF"));
        year->Params().Set(QStringLiteral("Year"), TVariant(GetYear()));
        if (year->Load()->IsFilled()) {
            year->Delete();
            year->Save();
        }
        auto employee = NewBinding(QStringLiteral("HR.Employee.OPF"));
        employee->Params().Set(QStringLiteral("Code"), TVariant(FEmployee));
        if (employee->Load()->IsFilled()) {
            employee->Delete();
            employee->Save();
        }
    }

    // The employee's applications of the year, opened; the list stands on
    // its first row (FApps).
    IBOBindingPtr GetBOPF()
    {
        auto binding = NewMultiBinding(QStringLiteral("LV.LeaveApp.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(FEmployee));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(GetYear(), 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(GetYear(), 12, 31, 23, 59, 59, 999)));
        FApps = binding->Load();
        return binding;
    }
    IBO_LV_AppPtr Apps() const { return IntfCast<IBO_LV_App>(FApps); }
    int AppCount() const { return LeaveRows(FApps)->RecordCount(); }

    // A new application of the date and type (its day and minutes as the
    // object gives them unless set).
    IBO_LV_AppPtr Append(const IBOBindingPtr& binding, TDateTime date, const QString& type)
    {
        auto app = IntfCast<IBO_LV_App>(binding->Append());
        app->SetLeaveDate(date);
        app->SetLeaveType(type);
        return app;
    }

    QString FEmployee;
    IBOPtr FApps;
};

// The leave type and the leave group the unpaid-flag suite makes.
inline void LeaveSaveType(const QString& code, const std::function<void(IBO_LV_Type&)>& set)
{
    auto binding = TBOBinding::New(TPersistenceClass::Single, TTestCompany::Current().Broker(), QStringLiteral("LV.LeaveType.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    auto type = IntfCast<IBO_LV_Type>(binding->Load());
    if (!type->IsFilled()) {
        type = IntfCast<IBO_LV_Type>(binding->Append());
        type->SetCode(code);
    }
    set(*type);
    binding->Save();
}
