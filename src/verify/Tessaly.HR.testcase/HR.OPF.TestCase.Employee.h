#pragma once
// What the employee's database suites share: the employee binding by key on
// the company's broker, and its records walked and read by field name.

#include "HR.OPF.TestCase.h"

// A binding of the employee on which new records are made: it reads nothing
// before the first.
inline IBOBindingPtr HREmployeeBinding(TPersistenceClass cls = TPersistenceClass::Single)
{
    auto binding = HRTestCaseBinding(QStringLiteral("HR.Employee.OPF"), cls);
    binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
    return binding;
}

// The employee of that code, read again.
inline IBOPtr HROpenEmployee(const QString& code)
{
    auto binding = HRTestCaseBinding(QStringLiteral("HR.Employee.OPF"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(code));
    return binding->Load();
}

inline IDataStoreControllerPtr HRRows(const IBOPtr& bo)
{
    return IntfCast<IDataStoreController>(bo);
}

// A new line in the employee's detail, posted with its defaults and the
// values given.
inline IBOPtr HRAddLine(const IBOPtr& employee, const QString& detail, std::initializer_list<std::pair<const char*, TVariant>> values = {})
{
    auto bo = employee->Find(detail);
    HRRows(bo)->Append();
    for (const auto& [field, value] : values)
        bo->SetFieldValue(QLatin1String(field), value);
    HRRows(bo)->Post();
    return bo;
}

// The decimal text of a rate or a wage, as the suites compare them ("3000").
inline QString HRDecimalText(const TVariant& value)
{
    return value.IsNull() ? QString() : value.AsBcd().ToString(true);
}

// Deletes the employees of those codes with their lines.
inline void HRDeleteEmployees(const QStringList& codes, std::initializer_list<const char*> details)
{
    for (const auto& code : codes) {
        auto binding = HRTestCaseBinding(QStringLiteral("HR.Employee.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        auto bo = binding->Load();
        if (bo->IsEmpty())
            continue;
        for (const char* detail : details)
            HRRows(bo->Find(QLatin1String(detail)))->DeleteAll();
        binding->Delete();
        binding->Save();
    }
}
