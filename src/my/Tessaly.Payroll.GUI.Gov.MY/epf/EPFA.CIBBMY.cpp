/*
 * Writes the shared Form A layout with its own interface code; 15 March 2024, indicator X and
 * sequence 3 give "CIMB_FormA20240315_X_03.txt".
 */
#include "EPFA.CIBBMY.h"

#include "EPFA.FormA.h"
#include "Export.Text.h"
#include "Format.h"

namespace EPFA {

TExportFile TExport_CIBBMY_Text::Execute()
{
    TFormALayout layout;
    layout.InterfaceCode = QStringLiteral("03");
    const TA_Header& h = FDocument.Header();
    return WriteFormA(FDocument, layout,
        Format(QStringLiteral("CIMB_FormA%s_%s_%.2d.txt"),
            { ExportText::DateDigits(h.ProcessDate, u"yyyymmdd"), h.PaymentIndicator, h.SeqNo }));
}

} // namespace EPFA
