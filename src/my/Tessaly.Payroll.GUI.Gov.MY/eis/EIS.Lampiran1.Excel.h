#pragma once
// The base of the EIS Lampiran 1 writers whose files are xlsx workbooks, with
// the three ways they fill one cell of a sheet.

#include "EIS.Lampiran1.h"
#include "Export.Document.Excel.h"

namespace EIS_Lampiran1 {

class TExport_Lampiran1_Excel : public TContribExcelExport<TLampiran1> {
public:
    using TContribExcelExport<TLampiran1>::TContribExcelExport;
};

} // namespace EIS_Lampiran1
