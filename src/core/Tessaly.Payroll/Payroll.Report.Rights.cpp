/*
 * Walks the payroll command table and hands each row's report keys to TDataProcessorRights, then
 * takes the same keys out again. The file-level constant object ties both walks to its own
 * lifetime: its constructor registers, its destructor removes.
 */
#include "Payroll.Report.Rights.h"

#include "DataSnap.ProcessorRights.h"
#include "Payroll.Command.Table.h"

void RegisterPayrollReportRights()
{
    for (const TPayrollCommandRow& row : PayrollCommandRows())
        for (const TPayrollReportKey& r : row.Reports) {
            const QString key = QLatin1String(r.Key);
            switch (r.Guard) {
            case TReportGuard::Key: TDataProcessorRights::Register(key, QString::fromUtf16(row.NeedsRight())); break;
            case TReportGuard::Family: TDataProcessorRights::RegisterFamily(key, QString::fromUtf16(row.NeedsRight())); break;
            case TReportGuard::Inside: TDataProcessorRights::RegisterNested(key); break;
            }
        }
}

void UnRegisterPayrollReportRights()
{
    // The guard kind plays no part here: plain, family and nested keys are taken out by the same
    // call.
    for (const TPayrollCommandRow& row : PayrollCommandRows())
        for (const TPayrollReportKey& r : row.Reports)
            TDataProcessorRights::UnRegister(QLatin1String(r.Key));
}

namespace {
class TPayrollReportRightsRegistrar {
public:
    TPayrollReportRightsRegistrar() { RegisterPayrollReportRights(); }
    ~TPayrollReportRightsRegistrar() { UnRegisterPayrollReportRights(); }
};
const TPayrollReportRightsRegistrar kPayrollReportRightsRegistrar;
} // namespace
