/*
 * Loads a list through its binding into a memory dataset, and copies such rows into a grid's
 * dataset by column position.
 */
#include "Payroll.List.h"

#include "BO.Binding.h"
#include "Errors.h"

IMemDataSetPtr TPayrollList::Read(const IDataSnapBrokerPtr& broker, const QString& bindingKey, const TDBParams& params)
{
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, bindingKey);
    if (!binding)
        throw EUserError(QStringLiteral("Binding %1 not found").arg(bindingKey));
    binding->Params() = params;
    const IBOPtr list = binding->Load();
    return list->DataStore()->Rows();
}

void PayrollListCopy(const IMemDataSetPtr& from, const IMemDataSetPtr& to)
{
    to->EmptyDataSet();
    // Fields are matched by position, not name, so both datasets need the same column order. With
    // 5 source and 3 target columns, the first 3 are copied.
    const int columns = std::min(from->FieldCount(), to->FieldCount());
    for (from->First(); !from->Eof(); from->Next()) {
        to->Append();
        for (int i = 0; i < columns; ++i)
            to->SetValue(i, from->Field(i)->AsVariant());
        to->Post();
    }
}
