#pragma once
// Maybank's Lampiran 1 file: the pipe-delimited Universal Payment file,
// closed by Maybank's hash total.

#include "EIS.Lampiran1.h"

namespace EIS_Lampiran1 {

class TExport_MBBEMY_UniversalPayment final : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;
    TExportFile Execute() override;
};

} // namespace EIS_Lampiran1
