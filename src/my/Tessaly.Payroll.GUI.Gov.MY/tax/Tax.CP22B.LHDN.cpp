/*
 * Turns each employee into one line of text and joins the lines in document order. The text is
 * converted to ANSI once, after the loop, and log.Finish makes the export file from it.
 */
#include "Tax.CP22B.LHDN.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace TaxCessation;

namespace CP22B {

TExportFile TExport_LHDN::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP22B_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            TCessationLine line(FDocument.Header(), d, 112);
            line.Total(104);
            // The first argument is the field number, from 1 up to the 112 given to the
            // constructor.
            line.Deduction(110, d.D2);
            line.Deduction(111, d.D3);
            line.WholeDeduction(112, d.D4);
            text += line.Text();
        });
    }
    return log.Finish(FileName(FDocument.Header()), ExportText::ToAnsi(text), FDocument.DetailCount());
}

} // namespace CP22B
