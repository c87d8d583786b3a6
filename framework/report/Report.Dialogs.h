#pragma once
// The services the write dialogs build on: a modal dialog that runs one
// procedure off the GUI thread and shows the lines it reports as they come,
// a single-choice list, a folder picker and the company's registry of
// per-database texts ("default.directory": the folder the write dialogs
// last used).

#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>

#include "DB.Intf.h"
#include "Progress.h"

class QTextEdit;

// The dialog's sink: texts and captions reach the list in order, from any
// thread.
class TProgressTextDialog : public QDialog {
    Q_OBJECT
public:
    using TProc = std::function<void(IProgressSink& sink)>;

    explicit TProgressTextDialog(const QString& caption, QWidget* parent = nullptr);
    // Runs the procedure on a worker thread while the dialog shows its
    // lines; answers when the procedure has ended. What the procedure raised
    // is shown as the last line and raised again here.
    void Execute(const TProc& proc);
    QStringList Lines() const;
    // The lines of the work done before a failure (all of them, with none).
    int LinesOfWork() const { return FLinesOfWork < 0 ? int(Lines().size()) : FLinesOfWork; }

    // Adds a line from this thread.
    void AddLine(const QString& line) { emit LineAdded(line); }
    // Adds a line from any thread: the lines that come before the GUI
    // thread turns reach the list together, in order.
    void PostLine(const QString& line);

    // A dialog made, run and kept open until the user closes it (at once
    // where no user is: offscreen tests, the scripted dialog service).
    // Answers the lines shown. A failure before any line of work (a
    // refusal: the employer's number blank) is not kept open over the
    // message its caller shows: it is told once. It stands over the window that asked (the
    // parent; without one, the modal dialog in front, else the active
    // window), so that no form of the work hides its lines.
    static QStringList Run(const QString& caption, const TProc& proc, QWidget* parent = nullptr);
    // Whether a user is there to read the dialog and close it: not on the
    // offscreen platform, nor under the scripted dialog service.
    static bool HasUser();

    // The line a write dialog adds after its file is saved: the success
    // line only when the writer reported no failure and no warning (an
    // employee's record the agency may refuse, told above the line).
    static QString SavedLine(int successCount, int errorCount, const QString& path, int warningCount = 0);

signals:
    void LineAdded(const QString& line);

private:
    int FLinesOfWork = -1;
    // The posted lines not yet in the list, taken in one go.
    void TakePostedLines();
    void Append(const QStringList& lines);
    void ScrollSoon();
    // The lines wrap within the box's width (a saved line names a whole
    // path); the list keeps them as they came.
    QTextEdit* FText;
    QStringList FLines;
    bool FScrollPending = false;
    QMutex FPostedLock;
    QStringList FPosted;
};

// A single choice from a list: the index chosen, or -1 when cancelled. The
// dialog service's scripted answer stands in for the user in tests.
class TListBoxDialog {
public:
    static int Choose(const QString& caption, const QStringList& items);
    // The dialog a user chooses in: the list (the first item current; a
    // double click confirms), OK and Cancel.
    static std::unique_ptr<QDialog> NewDialog(const QString& caption, const QStringList& items);

private:
    static bool HasUserToChoose();
};

class TFolderPicker {
public:
    // The folder the user picked, starting at the folder given (the user's
    // home when it is empty or gone), or an empty text when cancelled. The
    // dialog service's file answer stands in for the user in tests.
    static QString Choose(const QString& caption, const QString& start);
    // Where a save goes: an empty or missing folder is refused
    // (EUserError), never read as the working directory.
    static QString Checked(const QString& folder);
    // The folder a write dialog starts at: the stored one, else the home.
    static QString DefaultFolder(const QString& stored);
};

// "default.directory" of the open company (through the signed-in broker):
// read when a write form is made, written when the user confirmed a folder.
class TDBRegistryFolder {
public:
    static constexpr const char* Key = "default.directory";
    explicit TDBRegistryFolder(IDBConnectionPtr connection = nullptr);
    // The stored folder, else the user's home.
    QString Read() const;
    void Write(const QString& folder);

private:
    IDBConnectionPtr FConnection;
};
