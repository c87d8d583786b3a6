/*
 * Writes the CP22A file by making a TCessationLine for each employee from the header and the
 * detail, setting further fields by number and appending its text.
 */
#include "Tax.CP22A.LHDN.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace TaxCessation;

namespace CP22A {

TExportFile TExport_LHDN::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP22A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            TCessationLine line(FDocument.Header(), d, 121);
            line.Box(100, d.B11);
            line.Amount(112, d.B13);
            // Total gets only a field number, so it has to work from what the line already holds;
            // keep it after Amount.
            line.Total(113);
            line.Deduction(118, d.D2);
            line.Deduction(120, d.D3);
            line.WholeDeduction(121, d.D4);
            // No line break is added here, so one has to come with line.Text().
            text += line.Text();
        });
    }
    return log.Finish(FileName(FDocument.Header()), ExportText::ToAnsi(text), FDocument.DetailCount());
}

} // namespace CP22A
