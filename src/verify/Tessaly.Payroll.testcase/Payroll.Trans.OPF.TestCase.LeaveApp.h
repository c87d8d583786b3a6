#pragma once
// Leave applications of one employee, as the scenarios around processed
// months write and read them.

#include "Leave.BO.Intf.h"
#include "Payroll.Trans.TestCase.h"

class TLeaveAppsOf : public TTestCase_OPF {
public:
    // The employee's applications of the year, opened.
    static IBOBindingPtr LeaveApps(const QString& employee, int year)
    {
        auto binding = NewMultiBinding(QStringLiteral("LV.LeaveApp.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(employee));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(year, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(year, 12, 31)));
        binding->Load();
        return binding;
    }
    // A new application of the day and type, saved; its business object.
    static IBO_LV_AppPtr Apply(const IBOBindingPtr& apps, TDateTime date, const QString& type)
    {
        auto app = IntfCast<IBO_LV_App>(apps->Append());
        app->SetLeaveDate(date);
        app->SetLeaveType(type);
        apps->Save();
        return app;
    }
    // The types of the employee's applications of the year on the day, as
    // read again ("UL", "UL AL", ...).
    static QString TypesOn(const QString& employee, TDateTime date)
    {
        const IBOPtr bo = LeaveApps(employee, date.Year())->Load();
        auto app = IntfCast<IBO_LV_App_Common>(bo);
        QStringList types;
        const auto rows = RowsOf(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            if (app->GetLeaveDate().ToDate() == date.ToDate())
                types << app->GetLeaveType().trimmed();
        return types.join(u' ');
    }
};
