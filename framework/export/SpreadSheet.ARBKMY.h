#pragma once
// AmBank's multi-payment upload workbook for its business-banking service:
// one workbook of eight sheets in a fixed order, each payment sheet with its
// title block in rows 1 to 3 and its column titles in row 4. The bank reads
// the sheets by name and position, so names, order and titles stand as the
// bank publishes them.
//
// The EPF, SOCSO and EIS files, the salary-credit file, the income-tax file
// and the zakat file of this bank each take a new template, make their own
// sheet active, write their rows under its titles and leave the other sheets
// as they are.

#include <memory>

#include "Export.Workbook.h"

class TSpreadSheet_AmAccessBiz {
public:
    // Sheet indexes, in the template's order.
    enum TSheet { Guide, Salary, EPF, EPFOthers, SOCSO, EIS, IRB, Zakat };
    // The first data row of the payment sheets (row 5), counted from 0.
    static constexpr int DataRow = 4;

    // A new template; the last sheet added, "ZAKAT", is the active one.
    static std::unique_ptr<TWorkbook> New();
};
