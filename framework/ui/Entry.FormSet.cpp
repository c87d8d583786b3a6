/*
 * Runs a form's commands by name and keeps the mode, Browse, Edit or Insert, that decides which
 * are allowed. Execute checks the name, Run carries the command out through the binder or the
 * binding, and the hooks are then told the outcome. Open has to come first, because without a
 * binding no command is enabled.
 */
#include "Entry.FormSet.h"

#include "Dialog.Service.h"

#include <QtWidgets/QWidget>

#include "Errors.h"

TEntryFormSet::TEntryFormSet(QObject* parent)
    : QObject(parent)
    , FBinder(this)
{
}

void TEntryFormSet::Open(const IBOBindingPtr& binding)
{
    FBinding = binding;
    FBinder.SetRecord(binding, binding->Load());
    SetMode(TFormSetMode::Browse);
}

void TEntryFormSet::SetMode(TFormSetMode mode)
{
    FMode = mode;
    // Only widgets bound by now are switched, so bind them before Open; one bound later keeps its
    // own state until the next mode change.
    for (const QString& field : FBinder.Fields())
        if (QWidget* w = FBinder.WidgetOf(field))
            w->setEnabled(mode != TFormSetMode::Browse);
    emit ModeChanged(mode);
}

bool TEntryFormSet::Enabled(const QString& command) const
{
    if (!FBinding)
        return false;
    const bool browse = FMode == TFormSetMode::Browse;
    if (command == QLatin1String(Edit) || command == QLatin1String(Insert) || command == QLatin1String(Delete))
        return browse;
    if (command == QLatin1String(Save) || command == QLatin1String(Cancel))
        return !browse;
    // Printing depends on a print function being set, not on the mode.
    if (command == QLatin1String(Print))
        return bool(FPrint);
    return false;
}

bool TEntryFormSet::Run(const QString& command)
{
    if (!Enabled(command))
        return false;
    if (command == QLatin1String(Edit)) {
        // Without a check editing is allowed; a check that answers false leaves the form in
        // Browse.
        if (FEditCheck && !FEditCheck())
            return false;
        SetMode(TFormSetMode::Edit);
        return true;
    }
    if (command == QLatin1String(Insert)) {
        // The mode changes only after the new record is shown, so a failing Append leaves Browse
        // in force.
        FBinder.SetRecord(FBinding, FBinding->Append());
        SetMode(TFormSetMode::Insert);
        return true;
    }
    if (command == QLatin1String(Save)) {
        if (!FBinder.Save())
            return false; // the user's edits stay on screen, still in Edit
        SetMode(TFormSetMode::Browse);
        return true;
    }
    if (command == QLatin1String(Cancel)) {
        // Reading the record again drops what was typed and shows what is
        // stored now, another user's save included.
        FBinder.SetRecord(FBinding, FBinding->Load());
        SetMode(TFormSetMode::Browse);
        return true;
    }
    if (command == QLatin1String(Delete)) {
        // A refused delete is told once and the record shown as stored.
        try {
            FBinding->Delete();
            FBinding->Save();
        } catch (const std::exception& e) {
            TDialogs::ShowException(e);
            FBinder.SetRecord(FBinding, FBinding->Load());
            return false;
        }
        // Delete is enabled only in Browse, so the mode needs no change after the reload.
        FBinder.SetRecord(FBinding, FBinding->Load());
        return true;
    }
    // Only Print gets this far, and Enabled has already made sure that FPrint is set.
    FPrint();
    return true;
}

bool TEntryFormSet::Execute(const QString& command)
{
    static const QStringList known { Edit, Insert, Save, Cancel, Delete, Print };
    // An unknown name raises an error, while a known command that is not enabled just gives false.
    if (!known.contains(command))
        throw EUserError(QStringLiteral("Unknown form-set command %1").arg(command));
    const bool done = Run(command);
    // Hooks run after a refused command too, with done false; an exception out of Run skips them.
    const auto range = FHooks.equal_range(command);
    for (auto it = range.first; it != range.second; ++it)
        it->second(command, done);
    return done;
}

void TEntryFormSet::AddAfterExecute(const QString& command, THook hook)
{
    FHooks.emplace(command, std::move(hook));
}
