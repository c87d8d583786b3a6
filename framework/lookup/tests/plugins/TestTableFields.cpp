// A table-field package for the catalog's tests: the columns of the items
// table, its default flag left out.

#include "Lookup.TableField.h"

namespace {

const TRegistrationUnit kTestTableFieldsUnit(
    [] {
        TCreateColumns_TableField_Catalog::Register({ "Item" },
            { std::make_shared<TCreateColumns_TableField>(QStringLiteral("LK_ITEM"), QStringLiteral("Item"), QStringLiteral("Code"),
                QStringList { QStringLiteral("IsDefault") }) });
    },
    [] { TCreateColumns_TableField_Catalog::UnRegister({ "Item" }); });

} // namespace
