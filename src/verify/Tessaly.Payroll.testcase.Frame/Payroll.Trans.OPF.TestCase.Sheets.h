#pragma once
// Steps the pay-sheet scenarios share: the masters, scripts and leave groups
// they make under new codes, the pending rows they enter and the pay sheet
// of a run they open. Everything made here stays in the company (the codes
// are new every time); the runs and pending rows go with the scenario.

#include <functional>

#include "Bcd.h"
#include "DIY.Scripts.h"
#include "HR.BO.Employee.Intf.h"
#include "Leave.BO.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.TestCase.h"
#include "Script.Resource.h"
#include "Values.h"

// A pay sheet of a run opened for one employee; the binding is kept so that
// the sheet can be edited and read again.
struct TOpenSheet {
    IBOBindingPtr Binding;
    IBO_PSPtr Sheet;

    // The rows of a detail ("D_Overtime", "D_UnpaidLeave", ...).
    IBOPtr Detail(const char* name) const { return Sheet->Find(QString::fromLatin1(name)); }
    int RowCount(const char* name) const { return static_cast<int>(IntfCast<IDataStoreController>(Detail(name))->RecordCount()); }
    // The sheet in edit, as a user typing into it.
    void Edit() const { IntfCast<IDataStoreController>(Sheet)->Edit(); }
};

template <class Base>
class TSheetScenario : public Base {
protected:
    using TRowFill = std::function<void(const IBOPtr&)>;

    static QString Text(const TBcd& value) { return value.ToString(true); }
    static TBcd Dec(const char* text) { return TBcd::Parse(QString::fromLatin1(text)); }
    static Currency Cur(const char* text) { return Currency::Parse(QString::fromLatin1(text)); }
    static TDateTime Day(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }
    static TDateTime Day(const TCaseDay& d) { return Day(d.Year, d.Month, d.Day); }

    // A stored script of the text; the identifier that a master or a leave
    // group refers to.
    static QString NewScript(const QString& text)
    {
        auto binding = Base::NewBinding(QStringLiteral("System.DIY.Script.OPF"));
        IBOPtr script = binding->Append();
        script->SetValues(QStringLiteral("Data"), TValueBlob::New((text + u'\n').toUtf8()));
        binding->Save();
        return script->GetFieldValue(QStringLiteral("GUID")).AsString().trimmed();
    }
    // A shipped script the company keeps, under its index GUID, once an
    // employee or master is to name it.
    static void KeepShippedScript(const char* guid)
    {
        const QString g = QString::fromLatin1(guid);
        if (!Base::GetDb()->Open(QStringLiteral("SELECT GUID FROM SY_DIY WHERE GUID = ?"), { TVariant(g) })->Eof())
            return;
        const TScriptTemplateInfo* info = TScriptResource::FindByGuid(g);
        if (!info)
            throw EUserError(QStringLiteral("The shipped script %1 is not in the program").arg(g));
        TDIYScripts::Create(Base::GetBroker(), info->ScriptType, info->Description, TScriptResource::Text(info->Name), info->Guid);
    }
    // An unpaid leave type of a new code that is neither entitled nor
    // brought forward.
    static QString NewUnpaidLeaveType()
    {
        auto binding = Base::NewBinding(QStringLiteral("LV.LeaveType.OPF"));
        auto type = IntfCast<IBO_LV_Type>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        type->SetCode(code);
        type->SetDescription(code);
        type->SetIsUnpaid(true);
        type->SetIsEntitle(false);
        type->SetIsBF(false);
        binding->Save();
        return code;
    }
    // A leave group of a new code whose one row prices the leave type by
    // the script.
    static QString NewLeaveGroup(const QString& leaveType, const QString& script)
    {
        auto binding = Base::NewBinding(QStringLiteral("LV.LeaveGroup.OPF"));
        auto group = IntfCast<IBO_LV_Group>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        group->SetCode(code);
        group->SetDescription(code);
        IBOPtr rows = group->Find(QStringLiteral("LeaveGroupDetail"));
        IntfCast<IDataStoreController>(rows)->Append();
        IntfCast<IBO_LV_Group_Detail>(rows)->SetLeaveType(leaveType);
        IntfCast<IBO_LV_Group_Detail>(rows)->SetCalcAmount(script);
        IntfCast<IDataStoreController>(rows)->Post();
        binding->Save();
        return code;
    }
    // An overtime code of a new code (description the code); an empty unit
    // type or pay-rate script is left unset.
    static QString NewOvertimeCode(const QString& unitType, const char* rate, const QString& payRateScript = QString())
    {
        auto binding = Base::NewBinding(QStringLiteral("Payroll.Overtime.OPF"));
        auto code = IntfCast<IBO_PR_Overtime>(binding->Append());
        const QString c = TUniqueID_Provider::New(20);
        code->SetCode(c);
        code->SetDescription(c);
        if (!unitType.isEmpty())
            code->SetUnitType(unitType);
        code->SetRate(Dec(rate));
        if (!payRateScript.isEmpty())
            code->SetPayRate(payRateScript);
        binding->Save();
        return c;
    }
    // A new employee (a code of aLength characters, name the code), changed
    // further by the scenario before it is saved; its pending rows are the
    // scenario's.
    QString NewEmployee(const std::function<void(IBO_HR_EMP&)>& fill, int aLength = 30)
    {
        auto binding = Base::NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        const QString code = TUniqueID_Provider::New(aLength);
        employee->SetCode(code);
        employee->SetName(code);
        employee->SetGender(QStringLiteral("M"));
        employee->SetMaritalStatus(QStringLiteral("M"));
        if (fill)
            fill(*employee);
        binding->Save();
        this->AddScenarioEmployee(code);
        return code;
    }
    static void ChangeEmployee(const QString& code, const std::function<void(IBO_HR_EMP&)>& change)
    {
        auto binding = Base::NewBinding(QStringLiteral("HR.Employee.OPF"));
        change(*IntfCast<IBO_HR_EMP>(Base::OpenByCode(binding, code)));
        binding->Save();
    }
    // Appends a row to a detail of the employee ("Allowance", "Deduction").
    static void AddEmployeeRow(IBO_HR_EMP& employee, const char* detail, const std::function<void(IBO_HR_EMP_PI&)>& fill)
    {
        IBOPtr rows = employee.Find(QString::fromLatin1(detail));
        IntfCast<IDataStoreController>(rows)->Append();
        if (fill)
            fill(*IntfCast<IBO_HR_EMP_PI>(rows));
        IntfCast<IDataStoreController>(rows)->Post();
    }
    // One pending row of the kind ("Overtime", "UnpaidLeave", ...) entered
    // through a binding on the dates, for the employee, posted on aPostDate.
    static void AddPending(const char* kind, TDateTime dateFrom, TDateTime dateTo, TDateTime postDate, const QString& employee, const TRowFill& fill)
    {
        auto binding = Base::NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        auto row = IntfCast<IBO_PayrollItem>(binding->Append());
        row->SetPostDate(postDate);
        row->SetEmployee(employee);
        if (fill)
            fill(row);
        binding->Save();
    }
    // The pay sheet of the employee in the run, through the layout's key
    // ("Payroll.PaySheet.2009.OPF", ...).
    static TOpenSheet OpenSheet(const char* key, int64_t prKey, const QString& employee)
    {
        TOpenSheet out;
        out.Binding = Base::NewBinding(QString::fromLatin1(key));
        out.Binding->Params().Set(QStringLiteral("PRKey"), TVariant(prKey));
        out.Binding->Params().Set(QStringLiteral("Code"), TVariant(employee));
        out.Sheet = IntfCast<IBO_PS>(out.Binding->Load());
        if (!out.Sheet->IsFilled())
            throw EUserError(QStringLiteral("No pay sheet of %1 in the run %2").arg(employee).arg(prKey));
        return out;
    }
};
