// The package's plain exports: the formats it writes, and the writing of one
// document's file.

#include "Package.h"
#include "Zakat.Factory.h"

namespace {

// The formats and their display names, in the order of their IDs.
const std::pair<const char*, const char*> kZakatFormatNames[] = {
    {"ARBKMY", "Ambank"},
    {"CIBBMY", "CIMB Bank"},
    {"LZS", "Lembaga Zakat Selangor"},
    {"MBBEMY", "Maybank"},
    {"MFBBMY", "Alliance Bank"},
};

} // namespace

TESSALY_EXPORT_C void ForEach(const Zakat::TZakatFormatProc& proc)
{
    if (!proc)
        return;
    for (const auto& [id, name] : kZakatFormatNames)
        proc(QString::fromLatin1(id), QString::fromLatin1(name));
}

TESSALY_EXPORT_C void ExportZIF(const Zakat::TZakatFormat& aFormat, TExportFile& result)
{
    result = TExportFile();
    const std::unique_ptr<Zakat::TExport_ZIF> writer = Zakat::TExport_ZIF_Factory::New(aFormat);
    result = writer->Execute();
}
