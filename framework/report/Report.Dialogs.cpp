#include "Report.Dialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QVBoxLayout>
#include <atomic>

#include "App.Session.h"
#include "DataSnap.Connections.h"
#include "DB.Registry.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"

namespace {
class TProgressTextDialogSink final : public IProgressSink {
public:
    explicit TProgressTextDialogSink(TProgressTextDialog* dialog) : FDialog(dialog) {}
    void Begin(const QString& caption) override { FDialog->PostLine(caption); }
    void SetText(const QString& text) override { FDialog->PostLine(text); }
    void End() override {}

private:
    TProgressTextDialog* FDialog;
};
} // namespace

bool TProgressTextDialog::HasUser()
{
    return QApplication::platformName() != QLatin1String("offscreen") && !std::dynamic_pointer_cast<TScriptedDialogs>(TDialogs::Current());
}

TProgressTextDialog::TProgressTextDialog(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // A line longer than the box is wide wraps at its words (or, a path
    // without spaces, anywhere) rather than running past the right edge.
    FText = new QTextEdit(this);
    FText->setObjectName(QStringLiteral("edLines"));
    FText->setReadOnly(true);
    FText->setUndoRedoEnabled(false);
    FText->setAcceptRichText(false);
    FText->setLineWrapMode(QTextEdit::WidgetWidth);
    FText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(FText, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &TProgressTextDialog::LineAdded, this, [this](const QString& line) { Append({ line }); });
    resize(520, 360);
}

// A writer's status has a line per employee: the lines that came together
// go in as one text, and the box scrolls once they are in.
void TProgressTextDialog::Append(const QStringList& lines)
{
    // A line wrapped hangs under its first words, so that where each line
    // starts stays plain.
    QTextBlockFormat hanging;
    hanging.setLeftMargin(16);
    hanging.setTextIndent(-16);
    QTextCursor cursor(FText->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString& line : lines) {
        if (FLines.isEmpty())
            cursor.setBlockFormat(hanging);
        else
            cursor.insertBlock(hanging);
        cursor.insertText(line);
        FLines << line;
    }
    cursor.endEditBlock();
    ScrollSoon();
}

void TProgressTextDialog::ScrollSoon()
{
    if (FScrollPending)
        return;
    FScrollPending = true;
    QTimer::singleShot(0, this, [this] {
        FScrollPending = false;
        FText->verticalScrollBar()->setValue(FText->verticalScrollBar()->maximum());
    });
}

// A writer's status is a line per employee: a queued call and a list
// insertion per line would cost the GUI thread more than the writer's own
// work. The first line of a batch asks for one call; the lines that follow
// before it runs join the batch.
void TProgressTextDialog::PostLine(const QString& line)
{
    bool first = false;
    {
        QMutexLocker lock(&FPostedLock);
        first = FPosted.isEmpty();
        FPosted << line;
    }
    if (first)
        QMetaObject::invokeMethod(this, [this] { TakePostedLines(); }, Qt::QueuedConnection);
}

void TProgressTextDialog::TakePostedLines()
{
    QStringList lines;
    {
        QMutexLocker lock(&FPostedLock);
        lines.swap(FPosted);
    }
    if (lines.isEmpty())
        return;
    Append(lines);
}

void TProgressTextDialog::Execute(const TProc& proc)
{
    std::exception_ptr failure;
    QString message;
    std::atomic<bool> done { false };
    TProgressTextDialogSink sink(this);
    QThread* worker = QThread::create([&] {
        try {
            proc(sink);
        } catch (const std::exception& e) {
            failure = std::current_exception();
            message = QString::fromUtf8(e.what());
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // Wakes the loop below where it waits for an event.
        QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
    });
    worker->start();
    // The lines come as queued calls of this thread's loop: it turns as each
    // batch comes, so that the list fills while the work goes on (a writer
    // saves its file after its lines), until the work is over.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    worker->wait();
    QCoreApplication::processEvents();
    delete worker;
    // Lines whose call has not run yet go in before the failure's.
    TakePostedLines();
    if (failure) {
        FLinesOfWork = int(Lines().size());
        Append({ message.isEmpty() ? QStringLiteral("The operation failed") : message });
        std::rethrow_exception(failure);
    }
}

QStringList TProgressTextDialog::Lines() const
{
    return FLines;
}

QStringList TProgressTextDialog::Run(const QString& caption, const TProc& proc, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    TProgressTextDialog dialog(caption, parent);
    const bool user = HasUser();
    if (user)
        dialog.show();
    try {
        dialog.Execute(proc);
    } catch (...) {
        if (user && dialog.LinesOfWork() > 0)
            dialog.exec();
        throw;
    }
    if (user)
        dialog.exec();
    return dialog.Lines();
}

QString TProgressTextDialog::SavedLine(int successCount, int errorCount, const QString& path, int warningCount)
{
    if (errorCount > 0 && warningCount > 0)
        return QStringLiteral("File saved with %1 failure(s) and %2 warning(s): %3").arg(errorCount).arg(warningCount).arg(path);
    if (errorCount > 0)
        return QStringLiteral("File saved with %1 failure(s): %2").arg(errorCount).arg(path);
    if (warningCount > 0 && successCount > 0)
        return QStringLiteral("File saved with %1 warning(s): %2. The agency may refuse the records warned of above.")
            .arg(warningCount)
            .arg(path);
    if (successCount == 0)
        return QStringLiteral("Nothing was written.");
    return QStringLiteral("File saved successfully.");
}

int TListBoxDialog::Choose(const QString& caption, const QStringList& items)
{
    const IDialogServicePtr dialogs = TDialogs::Current();
    if (!dialogs)
        return -1;
    // A user picks from a list: a row of a dozen buttons is no way to
    // choose among formats.
    if (!HasUserToChoose())
        return dialogs->Choose(caption, caption, items);
    const std::unique_ptr<QDialog> dialog = NewDialog(caption, items);
    if (dialog->exec() != QDialog::Accepted)
        return -1;
    return dialog->findChild<QListWidget*>()->currentRow();
}

bool TListBoxDialog::HasUserToChoose()
{
    return TProgressTextDialog::HasUser() && std::dynamic_pointer_cast<TWidgetDialogs>(TDialogs::Current()) != nullptr;
}

std::unique_ptr<QDialog> TListBoxDialog::NewDialog(const QString& caption, const QStringList& items)
{
    auto dialog = std::make_unique<QDialog>(QApplication::activeWindow());
    dialog->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* list = new QListWidget(dialog.get());
    list->setObjectName(QStringLiteral("lbItems"));
    list->addItems(items);
    list->setCurrentRow(items.isEmpty() ? -1 : 0);
    const int rowHeight = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height() + 4;
    list->setMinimumHeight(std::min(int(items.size()), 16) * rowHeight + 2 * list->frameWidth() + 4);
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
    layout->addWidget(buttons);
    QDialog* d = dialog.get();
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, d, &QDialog::accept);
    dialog->resize(360, dialog->sizeHint().height());
    return dialog;
}

QString TFolderPicker::DefaultFolder(const QString& stored)
{
    if (!stored.trimmed().isEmpty() && QFileInfo(stored).isDir())
        return stored;
    return QDir::homePath();
}

QString TFolderPicker::Choose(const QString& caption, const QString& start)
{
    const QString from = DefaultFolder(start);
    if (const auto scripted = std::dynamic_pointer_cast<TScriptedDialogs>(TDialogs::Current()))
        return scripted->ChooseFile(caption, QString(), false);
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, from);
}

QString TFolderPicker::Checked(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        throw EUserError(QStringLiteral("Choose a folder to save in"));
    if (!QFileInfo(folder).isDir())
        throw EUserError(QStringLiteral("The folder \"%1\" does not exist").arg(folder));
    return folder;
}

TDBRegistryFolder::TDBRegistryFolder(IDBConnectionPtr connection)
    : FConnection(std::move(connection))
{
    if (!FConnection)
        if (const auto broker = TAppSession::Broker())
            FConnection = TDataSnapConnections::Of(*broker);
}

QString TDBRegistryFolder::Read() const
{
    return TFolderPicker::DefaultFolder(FConnection ? TDBRegistry(FConnection).Get(QLatin1String(Key)) : QString());
}

void TDBRegistryFolder::Write(const QString& folder)
{
    if (FConnection && !folder.trimmed().isEmpty())
        TDBRegistry(FConnection).Set(QLatin1String(Key), folder);
}
