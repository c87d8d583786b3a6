#pragma once
// The base of the CP39 writers whose files are xlsx workbooks, with the
// three ways they fill one cell of a sheet.

#include "Export.Document.Excel.h"
#include "Tax.CP39.h"

namespace CP39 {

class TExport_CP39_Excel : public TContribExcelExport<TCP39> {
public:
    using TContribExcelExport<TCP39>::TContribExcelExport;
};

} // namespace CP39
