#pragma once
// The Tabung Haji upload workbook, "TabungHaji_MMYYYY.xlsx": a title row,
// then a row per deduction with the name, the MyKad and account numbers as
// text of their digits (a leading zero kept) and the amount as a number.
// A month without deductions still gives the title row. A negative amount
// cannot be uploaded and is refused by raising EUserError naming the
// employee and the field.

#include "Export.Document.Excel.h"
#include "TabungHaji.h"

namespace TabungHaji {

// The family's only writer: the data form runs it directly, so there is no
// catalog.
class TExport_TabungHaji final : public TContribExcelExport<TTabungHaji> {
public:
    using TContribExcelExport::TContribExcelExport;
    TExportFile Execute() override;
};

} // namespace TabungHaji
