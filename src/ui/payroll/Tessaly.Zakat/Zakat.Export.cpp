// The package's plain exports: the formats it writes, the writing of one
// document's file and the write dialog; and the registration of its formats'
// option frames in the package's form catalog.

#include "Dialog.Service.h"
#include "Form.Catalog.h"
#include "Package.h"
#include "Zakat.Factory.h"
#include "Zakat.Write.Forms.h"

namespace {

// The formats and their display names, in the order of their IDs.
const std::pair<const char*, const char*> kZakatFormatNames[] = {
    {"ARBKMY", "Ambank"},
    {"CIBBMY", "CIMB Bank"},
    {"LZS", "Lembaga Zakat Selangor"},
    {"MBBEMY", "Maybank"},
    {"MFBBMY", "Alliance Bank"},
};

const std::vector<QString> kZakatFrames {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Zakat.Forms.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kZakatFramesUnit(
    [] {
        TFormClassCatalog::Register(kZakatFrames,
            {
#define TESSALY_NAME(id, cls) TFormClassOf<cls>(),
#include "Zakat.Forms.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TFormClassCatalog::UnRegister(kZakatFrames); });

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

TESSALY_EXPORT_C void NewZakatPF(Zakat::TZakatFormat& aFormat)
{
    TfmZakat dialog;
    dialog.SetZakatFormat(aFormat);
    if (const IDialogServicePtr dialogs = TDialogs::Current())
        dialogs->ShowDialog(dialog);
}
