#include "DragAndDrop.Action.Catalog.h"

TDragDropActionFactoryCatalog& TDragDropActionCatalog::Instance()
{
    static TDragDropActionFactoryCatalog catalog([](const IDragDropActionFactoryPtr& factory, bool found) -> IDragDropActionPtr {
        return found && factory ? factory->New() : nullptr;
    });
    return catalog;
}

// The package's plain export: the action of the name, holding this package's
// controller; nothing for a name the package does not serve.
TESSALY_EXPORT_C void New(const QString& name, IDragDropActionPtr& result)
{
    result = TDragDropActionCatalog::Instance().New(name);
    if (result)
        AttachPackageController(result);
}
