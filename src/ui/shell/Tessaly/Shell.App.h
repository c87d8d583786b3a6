#pragma once
// The application object: what the program does between its start and its
// main window. It keeps the shared storage, loads the start-up packages and
// the release package, opens the company (the one named, else the last one,
// else a new one), signs the user in through the dialog service, fills the
// command registry and the option pages, and makes the main window with the
// company, the user and the working date in its title.
//
// Beyond the start-up packages and the release package, the window appears
// with no package loaded: every screen, tier and report package loads on
// the first use of one of its names, so starting costs the company and the
// sign-in, not the size of the program.

#include <QtCore/QString>
#include <memory>

#include "DB.Intf.h"

class QTextStream;
class TDataSnapSession;
struct TAppOptionSet;
class TSetupOptions_Payroll;
class TTessalyMainWindow;

struct TShellOptions {
    QString Company;      // as typed on the command line; empty: the last one
    QString SettingsFile; // the user's settings file unless named (tests)
    QString DefaultCompany; // the default company file unless named (tests)
};

class TShellApp {
public:
    explicit TShellApp(TShellOptions options);
    ~TShellApp();
    TShellApp(const TShellApp&) = delete;
    TShellApp& operator=(const TShellApp&) = delete;

    // Runs the start-up up to the main window, which it makes (not shown)
    // and keeps; nothing when the sign-in was cancelled or failed. Raises
    // what opening the company or loading a start-up package raises.
    TTessalyMainWindow* Start();

    const IDBConnectionPtr& Connection() const { return FDb; }
    const std::shared_ptr<TDataSnapSession>& Session() const { return FSession; }
    TTessalyMainWindow* Window() const { return FWindow.get(); }
    // Opens the options dialog over the company's options (it saves them
    // on OK and goes when closed).
    class TAppOptionsDialog* ShowOptions();
    const std::shared_ptr<TAppOptionSet>& OptionSet() const { return FOptionSet; }
    // The company as the title names it: the profile's name, else the file's.
    QString CompanyTitle() const;

    // The program: no display, or one it cannot reach, means a plain
    // message and exit code 2.
    static int Main(int argc, char* argv[]);
    // The program's names: "tessaly" for its folders and settings, "Tessaly"
    // for the titles of its windows and message boxes.
    static void NameApplication();
    // "--create-server-account host:/path": the company account on the
    // server (Payroll.Company.Account.h), told on out; exit code 0 or 1.
    static int CreateServerAccount(const QString& database, QTextStream& out, QTextStream& err);
    // Why no window can be opened, or nothing when one can: a platform
    // named in QT_QPA_PLATFORM, a Wayland display, or an X display that
    // answers (Qt's X11 platform ends the process when it does not).
    static QString DisplayProblem();

private:
    TShellOptions FOptions;
    IDBConnectionPtr FDb;
    QString FDatabase;
    std::shared_ptr<TDataSnapSession> FSession;
    std::unique_ptr<TSetupOptions_Payroll> FOptionPages;
    std::shared_ptr<TAppOptionSet> FOptionSet;
    std::unique_ptr<TTessalyMainWindow> FWindow;
};
