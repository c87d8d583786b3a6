#pragma once
// The base of the Borang 8A writers whose files are xlsx workbooks, with the
// three ways they fill one cell of a sheet.

#include "Export.Document.Excel.h"
#include "SOCSO8A.h"

namespace SOCSO8A {

class TExport_8A_Excel : public TContribExcelExport<T8A> {
public:
    using TContribExcelExport<T8A>::TContribExcelExport;
};

} // namespace SOCSO8A
