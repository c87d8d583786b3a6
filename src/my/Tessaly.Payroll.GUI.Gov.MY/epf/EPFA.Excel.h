#pragma once
// The base of the Borang A writers whose files are xlsx workbooks, with the
// three ways they fill one cell of a sheet.

#include "EPFA.h"
#include "Export.Document.Excel.h"

namespace EPFA {

class TExport_A_Excel : public TContribExcelExport<TA> {
public:
    using TContribExcelExport<TA>::TContribExcelExport;
};

} // namespace EPFA
