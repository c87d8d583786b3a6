/*
 * Runs the writers of the payroll's files and saves what they produce into the chosen folder. A
 * button's action passes through a guard to RunFiles, which checks the folder, opens the progress
 * dialog and hands a TFileRun to the procedure. The paths that TFileRun collects then decide the
 * remembered folder, SavedPath and the note under the folder row. The folder box exists from
 * construction on, but the hash notice and the saved note exist only once FolderRow was called, so
 * the code that uses them tests for null.
 */
#include "Write.Form.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Export.Save.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"
#include "Report.Dialogs.h"
#include "UI.Icons.h"

// ---------------------------------------------------------------- write forms

TContribWriteForm::TContribWriteForm(QWidget* owner, const QString& caption)
    : QDialog(owner)
{
    setWindowTitle(caption);
    FDir = new QLineEdit(this);
    FDir->setObjectName(QStringLiteral("edDir"));
    FDir->setText(TDBRegistryFolder().Read());
    FDir->installEventFilter(this);
}

// The picker runs first and the release is then passed on, so the box still handles its own click.
bool TContribWriteForm::eventFilter(QObject* watched, QEvent* event)
{
    if (FBrowseOnClick && watched == FDir && event->type() == QEvent::MouseButtonRelease)
        TDialogs::Guard([this] { Browse(); });
    return QDialog::eventFilter(watched, event);
}

// The key is kept even while there is no label yet, so a form may call this before or after
// FolderRow, which reads FHashKey when it makes the label.
void TContribWriteForm::ShowHashNotice(const QString& exportKey)
{
    FHashKey = exportKey;
    if (FHashNotice)
        FHashNotice->setVisible(THash_MBBEMY::StandsInFor(exportKey));
}

// Adding FDir and the save button to the row's layout moves them under the row widget, so the
// caller has only to place the returned widget in its own layout. The click of the save button is
// not connected here; the form does that, for instance through OnClick.
QWidget* TContribWriteForm::FolderRow(QPushButton* save, bool cancel)
{
    auto* rows = new QWidget(this);
    auto* v = new QVBoxLayout(rows);
    v->setContentsMargins(0, 0, 0, 0);
    FHashNotice = new QLabel(THash_MBBEMY::Notice(), rows);
    FHashNotice->setObjectName(QStringLiteral("lbHashNotice"));
    FHashNotice->setWordWrap(true);
    FHashNotice->setStyleSheet(QStringLiteral("color: #a04000; font-weight: bold;"));
    FHashNotice->setVisible(THash_MBBEMY::StandsInFor(FHashKey));
    v->addWidget(FHashNotice);
    auto* row = new QWidget(rows);
    v->addWidget(row);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Save To"), row);
    label->setObjectName(QStringLiteral("lbDir"));
    h->addWidget(label);
    h->addWidget(FDir, 1);
    auto* browse = new QToolButton(row);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Choose the folder"));
    connect(browse, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { Browse(); }); });
    h->addWidget(browse);
    if (save) {
        save->setIcon(TUIIcons::ThemeIcon(QStringLiteral("EDIT.SAVEDOC")));
        h->addWidget(save);
    }
    if (cancel) {
        auto* button = new QPushButton(QStringLiteral("Cancel"), row);
        // TellSaved finds the button by this name to turn its caption into Close, so the two must
        // stay the same.
        button->setObjectName(QStringLiteral("btnCancel"));
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
        h->addWidget(button);
    }
    FSavedNote = new QLabel(rows);
    FSavedNote->setObjectName(QStringLiteral("lbSaved"));
    FSavedNote->setWordWrap(true);
    FSavedNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A hidden label takes no room in the layout; TellSaved shows it once there is something to
    // say.
    FSavedNote->setVisible(false);
    v->addWidget(FSavedNote);
    return rows;
}

void TContribWriteForm::Browse()
{
    const QString folder = TFolderPicker::Choose(QStringLiteral("Save To"), FDir->text());
    if (folder.isEmpty())
        return;
    FDir->setText(folder);
    TDBRegistryFolder().Write(folder);
}

void TContribWriteForm::OnClick(QPushButton* button, std::function<void()> action)
{
    // The form is the context of the connection, so an action that captures the form is not called
    // once the form is gone.
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { TDialogs::Guard(action); });
}

// An entry with no success still shows its status but writes no file and does not count: success
// counts of 2, 0 and 1 save two files and answer 2.
int TContribWriteForm::TFileRun::Save(const std::vector<TExportFile>& files, const std::function<void()>& afterSaved)
{
    int saved = 0;
    for (const TExportFile& file : files) {
        // A status of "A\r\n\r\nB\r\n" shows the two lines A and B; the empty parts are dropped.
        for (const QString& line : file.Status.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            FSink.SetText(line);
        if (file.SuccessCount <= 0)
            continue;
        const QString path = SaveExportFile(FFolder, file.FileName, file.Data);
        // Noted right after the write, before the line is shown and afterSaved runs, so a failure
        // in either still leaves this path for RunFiles to report.
        FSaved << path;
        ++saved;
        FSink.SetText(TProgressTextDialog::SavedLine(file.SuccessCount, file.ErrorCount, path, file.WarningCount));
        if (afterSaved)
            afterSaved();
    }
    return saved;
}

// The success count is not looked at here. The path still joins Saved(), so it appears among the
// paths of the note and becomes SavedPath when it is the last one.
void TContribWriteForm::TFileRun::SaveQuietly(const TExportFile& file)
{
    FSaved << SaveExportFile(FFolder, file.FileName, file.Data);
}

// Every status is shown before the first file is written. Unlike in Save, the success counts play
// no part: the saved line counts files, so three saved files are told as 3 with their paths joined
// by commas.
void TContribWriteForm::TFileRun::SaveSet(const std::vector<TExportFile>& files)
{
    for (const TExportFile& file : files)
        for (const QString& line : file.Status.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            FSink.SetText(line);
    const QStringList paths = SaveExportFiles(FFolder, files);
    FSaved << paths;
    FSink.SetText(TProgressTextDialog::SavedLine(int(paths.size()), 0, paths.join(QStringLiteral(", "))));
}

QStringList TContribWriteForm::RunFiles(const QString& caption, const std::function<void(TFileRun&)>& run)
{
    // Checked before the dialog opens and outside the try, so a folder refused here leaves the
    // last path and the note as they were.
    const QString folder = TFolderPicker::Checked(FDir->text());
    QStringList saved;
    // Called after success and failure alike, since a file written before a failure stays on disk.
    // A run that saved nothing keeps the previous path and remembered folder.
    const auto keep = [&] {
        if (saved.isEmpty())
            return;
        FSavedPath = saved.last();
        TDBRegistryFolder().Write(folder);
    };
    // Stays empty when the run throws, because the assignment is then never reached; TellSaved
    // does not read it for a failed run.
    QStringList lines;
    try {
        // The lines stand over this form: it must not hide the totals.
        lines = TProgressTextDialog::Run(caption, [&](IProgressSink& sink) {
            TFileRun files(sink, folder);
            try {
                run(files);
            } catch (...) {
                // The TFileRun lives only inside this function, so its paths are copied out before
                // the exception leaves it.
                saved = files.Saved();
                // The user must not take the failure for "nothing saved".
                for (const QString& path : saved)
                    sink.SetText(QStringLiteral("Saved before the failure: %1").arg(path));
                throw;
            }
            saved = files.Saved();
            if (saved.isEmpty())
                sink.SetText(TProgressTextDialog::SavedLine(0, 0, QString()));
        },
            this);
    } catch (...) {
        keep();
        TellSaved(lines, saved, true);
        throw;
    }
    keep();
    TellSaved(lines, saved, false);
    return lines;
}

// A failed run names the files saved before the failure, a run without files gives the zero line,
// and a run whose last line is the plain line for one success gives the paths instead. In other
// cases the run's last line is repeated as it stands.
void TContribWriteForm::TellSaved(const QStringList& lines, const QStringList& saved, bool failed)
{
    const QString paths = saved.join(QStringLiteral(", "));
    QString note;
    if (failed)
        note = saved.isEmpty() ? QString() : QStringLiteral("Saved before the failure: %1").arg(paths);
    else if (saved.isEmpty())
        note = TProgressTextDialog::SavedLine(0, 0, QString());
    else if (lines.value(lines.size() - 1) == TProgressTextDialog::SavedLine(1, 0, QString()))
        note = QStringLiteral("File saved successfully: %1").arg(paths);
    else
        note = lines.last();
    // Leaving the form no longer takes anything back once a file is written, so only the caption
    // changes; the button still rejects the dialog.
    if (!saved.isEmpty())
        if (auto* cancel = findChild<QPushButton*>(QStringLiteral("btnCancel")))
            cancel->setText(QStringLiteral("Close"));
    if (!FSavedNote || note.isEmpty())
        return;
    FSavedNote->setText(note);
    FSavedNote->setVisible(true);
}

QStringList TContribWriteForm::RunWriter(const std::function<TExportFile()>& writer)
{
    // The writer is called inside the procedure, so it works while the progress dialog is up and
    // what it raises takes the failure path of RunFiles.
    return RunFiles(LoadResString(rc_CreateFile), [&](TFileRun& run) { run.Save({ writer() }); });
}
