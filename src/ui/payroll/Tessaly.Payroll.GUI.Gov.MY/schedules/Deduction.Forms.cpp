/*
 * Turns one month's deductions into an agency's file. The parameter forms hand Year and Month to
 * the processor. On the data form, SaveTo holds the steps shared by both agencies: choosing the
 * folder, showing progress and saving. It calls the subclass's Write for the content, and each
 * Write fills a document from the data items, runs that agency's exporter over it and returns the
 * name, data, status text and counts that SaveTo uses.
 */
#include "Deduction.Forms.h"

#include <QtWidgets/QSpinBox>

#include "Contrib.Fill.h"
#include "Export.Save.h"
#include "PTPTN.Export.h"
#include "Payroll.ResStr.Export.h"
#include "Report.Dialogs.h"
#include "TabungHaji.Export.h"

TDeductionPF::TDeductionPF(QWidget* owner, const QString& caption)
    : TContribMonthPF(owner, caption)
{
}

std::vector<std::pair<QString, IValuePtr>> TDeductionPF::GetDataParams()
{
    return {
        { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) },
    };
}

TDeductionDF::TDeductionDF(QWidget* owner, const QString& caption)
    : TContribDF(owner, caption, { { "Employee", "Employee", false, false }, { "Amount", "Amount", true } }, QStringLiteral("Employee"), true)
{
}

QStringList TDeductionDF::SaveTo()
{
    TDataItems& items = ItemsToSave();
    const QString folder = TFolderPicker::Choose(QStringLiteral("Save To"), TDBRegistryFolder().Read());
    if (folder.isEmpty())
        return {};
    return TProgressTextDialog::Run(LoadResString(rc_CreateFile), [&](IProgressSink& sink) {
        const TExportFile file = Write(items);
        // The status is one text with CRLF between its lines, and empty parts are dropped:
        // "A\r\n\r\nB" shows as the two lines A and B.
        for (const QString& line : file.Status.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            sink.SetText(line);
        // A month without deductions still gives its file (the title row).
        const QString saved = SaveExportFile(folder, file.FileName, file.Data);
        // The file is already saved here, with or without errors. A single error is enough to show
        // the counts and the saved path instead of the plain success text.
        sink.SetText(file.ErrorCount > 0 ? TProgressTextDialog::SavedLine(file.SuccessCount, file.ErrorCount, saved)
                                         : LoadResString(rc_FileSavedSuccessfully));
    });
}

TPF_PTPTN::TPF_PTPTN(QWidget* owner)
    : TDeductionPF(owner, QStringLiteral("PTPTN"))
{
}

TDF_PTPTN::TDF_PTPTN(QWidget* owner)
    : TDeductionDF(owner, QStringLiteral("PTPTN"))
{
}

TExportFile TDF_PTPTN::Write(TDataItems& items) const
{
    PTPTN::TPTPTN a;
    PTPTN::FillFromDataItems(a, items, ContribAllRows(items));
    return PTPTN::TExport_PTPTN(a).Execute();
}

TPF_TabungHaji::TPF_TabungHaji(QWidget* owner)
    : TDeductionPF(owner, QStringLiteral("Tabung Haji"))
{
}

TDF_TabungHaji::TDF_TabungHaji(QWidget* owner)
    : TDeductionDF(owner, QStringLiteral("Tabung Haji"))
{
}

TExportFile TDF_TabungHaji::Write(TDataItems& items) const
{
    TabungHaji::TTabungHaji a;
    TabungHaji::FillFromDataItems(a, items, ContribAllRows(items));
    return TabungHaji::TExport_TabungHaji(a).Execute();
}
