#pragma once
// The application object: what the program does between its start and its
// main window. It keeps the shared storage, loads the start-up packages and
// the release package, opens the company (the one named, else the last one,
// else a new one), signs the user in through the dialog service, fills the
// command registry and the option pages, and makes the main window with the
// company, the user and the working date in its title.
//
// It also serves the framework's commands of the File, Setup, View and Help
// menus: another company made, opened or closed (the choice of a company
// after it), the user signed off and another signed in, the working date,
// backup and restore, the printer of the report windows, the user's own
// password, the users, groups and access rights (for a user holding the
// right to maintain users), and what the program is. A company or a user
// changes only once every open screen has closed, each asking about typing
// not saved; the company open stays open until another one is signed in to.
//
// Beyond the start-up packages and the release package, the window appears
// with no package loaded: every screen, tier and report package loads on
// the first use of one of its names, so starting costs the company and the
// sign-in, not the size of the program.

#include <QtCore/QString>
#include <functional>
#include <memory>

#include "DateTime.h"
#include "Payroll.Company.Start.h"
#include "Shell.MainWindow.h"

class QTextStream;
class TCommandRegistry;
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

    // File > Log Off: the screens closed, the sign-in asked again on the
    // same company. Nobody signing in ends the program. False when a screen
    // stayed open.
    bool LogOff();
    // Opens (or makes) another company and signs in to it; the company open
    // stays when it cannot be opened or nobody signs in. False then.
    bool SwitchCompany(const QString& database, bool create);
    // File > Close Company: the screens closed, the company closed, then the
    // choice of the next company; leaving the choice ends the program.
    bool CloseCompany();
    // The session's working date, shown in the title and status bar.
    void SetWorkingDate(const TDateTime& date);

    const TPayrollCompanyPtr& Company() const { return FCompany; }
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
    // Shows the window and runs the event loop until the window closes,
    // whatever other windows stand (the loop ends with it), or a signal
    // asks the program to end; answers the exit code.
    static int Exec(TTessalyMainWindow* window);
    // SIGTERM, SIGINT and SIGHUP end the event loops, so that the program
    // ends as after File > Exit (the company closed, nothing left behind).
    // Installed again after the database engine is loaded, which keeps
    // those signals to itself otherwise.
    static void EndOnSignals();
    // Whether a signal asked the program to end.
    static bool Signalled();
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
    // The company and the user signed in to it: the session, the options,
    // the commands and the window.
    void Enter(TPayrollCompanyPtr company, QString database, std::shared_ptr<TDataSnapSession> session);
    void RegisterShellCommands(TCommandRegistry& registry);
    TShellWindowInfo WindowInfo() const;
    // The action after the command that asked for it has returned: a
    // command never sees the registry or the window it ran from replaced.
    void Later(std::function<void()> action);
    // What an upgrade of the company left to tell its administrator, told
    // after his sign-in once the window stands.
    void TellUpgradeNotice();

    TShellOptions FOptions;
    TPayrollCompanyPtr FCompany;
    QString FDatabase;
    std::shared_ptr<TDataSnapSession> FSession;
    std::unique_ptr<TSetupOptions_Payroll> FOptionPages;
    std::shared_ptr<TAppOptionSet> FOptionSet;
    std::unique_ptr<TTessalyMainWindow> FWindow;
    // The administrator an upgrade just made: his name is in the sign-in
    // form that follows.
    QString FUpgradeAdministrator;
    // Whether the company open keeps its users on the server.
    bool FOnServer = false;
};
