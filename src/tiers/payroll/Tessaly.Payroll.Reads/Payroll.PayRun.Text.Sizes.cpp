/*
 * Copies the declared sizes of four PT_PROCESS text columns into a struct, matching names without
 * regard to case; a column that is missing or reports no positive size leaves its member at 0.
 */
#include "Payroll.PayRun.Text.Sizes.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"

TPayRunTextSizes ReadPayRunTextSizes(const IDataSnapBroker& broker)
{
    TPayRunTextSizes sizes;
    const std::pair<const char*, int*> columns[] = { { "DESCRIPTION1", &sizes.Description1 }, { "DESCRIPTION2", &sizes.Description2 },
        { "REF1", &sizes.Ref1 }, { "REF2", &sizes.Ref2 } };
    // The definitions are the table's, the same for every user.
    for (const TFieldDef& column : TDataSnapConnections::Of(broker)->GetFieldDefs(QStringLiteral("PT_PROCESS")))
        for (const auto& [name, size] : columns)
            if (column.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && column.Size > 0)
                *size = column.Size;
    return sizes;
}
