#pragma once
// The drag-and-drop action catalog of a package: action names to action
// factories. Each package links its own copy (the object library
// fw_catalog_dragdrop, with the plain export New), so its store is private to
// the package. Names are exact text.

#include "DragDrop.h"

using TDragDropActionFactoryCatalog = TFactoryCatalog<IDragDropActionFactory, IDragDropAction>;

class TESSALY_LOCAL TDragDropActionCatalog {
public:
    // The package's catalog, made on first use and kept for the package's
    // life. Its factory method asks a found factory for a new action.
    static TDragDropActionFactoryCatalog& Instance();
};
