#pragma once
// A document form set: one record of a persistence binding shown by an
// entry form. It opens in Browse (the bound widgets read only); "Entry.Edit"
// lets the user type, "Entry.Insert" starts a new record, "Entry.Save"
// sends it and goes back to Browse, "Entry.Cancel" drops what was typed by
// reading the record again, "Entry.Delete" removes it, "Entry.Print" runs
// the print the screen gave. A save refused (somebody else saved the record
// since it was read, a rule refused a value) stays in Edit with what the
// user typed. Hooks run after a command, told whether it was done.

#include <QtCore/QObject>
#include <functional>
#include <map>

#include "Entry.Binder.h"

enum class TFormSetMode { Browse, Edit, Insert };

class TEntryFormSet : public QObject {
    Q_OBJECT
public:
    using THook = std::function<void(const QString& command, bool done)>;

    static constexpr const char* Edit = "Entry.Edit";
    static constexpr const char* Insert = "Entry.Insert";
    static constexpr const char* Save = "Entry.Save";
    static constexpr const char* Cancel = "Entry.Cancel";
    static constexpr const char* Delete = "Entry.Delete";
    static constexpr const char* Print = "Entry.Print";

    explicit TEntryFormSet(QObject* parent = nullptr);

    TEntryFormBinder& Binder() { return FBinder; }
    // Reads the record through the binding and shows it in Browse.
    void Open(const IBOBindingPtr& binding);
    TFormSetMode Mode() const { return FMode; }

    // Whether a command can run in the present mode.
    bool Enabled(const QString& command) const;
    // Runs a command; answers whether it was done (a command that cannot
    // run now, a refused save). An unknown command raises EUserError.
    bool Execute(const QString& command);
    // A hook run after each execution of the command.
    void AddAfterExecute(const QString& command, THook hook);
    void SetPrint(std::function<void()> print) { FPrint = std::move(print); }
    // Asked before Edit: whether the record shown is still stored (another
    // user may have deleted it); false keeps Browse, the check having told
    // the user why.
    void SetEditCheck(std::function<bool()> check) { FEditCheck = std::move(check); }

signals:
    void ModeChanged(TFormSetMode mode);

private:
    void SetMode(TFormSetMode mode);
    bool Run(const QString& command);
    TEntryFormBinder FBinder;
    IBOBindingPtr FBinding;
    TFormSetMode FMode = TFormSetMode::Browse;
    std::multimap<QString, THook> FHooks;
    std::function<void()> FPrint;
    std::function<bool()> FEditCheck;
};
