#pragma once
// The data item of the employee record ("HR.Employee.DI"): HR_EMP, read by
// the request's "Code" or "AutoKey" (every employee when it names neither),
// with its seven details, each linked to the employee by Code.

#include "DataAccess.Items.h"

class TDI_Employee final : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;

    // The nested details (dataset name, table), in order.
    static const std::vector<std::pair<QString, QString>>& Details();
};
