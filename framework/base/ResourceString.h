#pragma once
// Named texts. A package declares each text as a TResStr (its name and its
// built-in text) and loads it when needed; a replacement table (another
// language) can take the place of the built-in texts without touching the
// packages that use them.

#include <QtCore/QString>
#include <vector>

#include "Errors.h"
#include "Format.h"

struct TResStr {
    const char* Name;
    const char* Text; // UTF-8
};

// Makes the entries of a table findable by name (FindResString).
void RegisterResStrTable(const TResStr* const* entries, size_t count);
void UnRegisterResStrTable(const TResStr* const* entries, size_t count);

// Replaces the text of a name for this process (a translated table).
void SetResStrOverride(const QString& name, const QString& text);
void ClearResStrOverrides();

QString LoadResString(const TResStr& entry);
// The text of a registered name; an empty text when no table has it.
QString FindResString(const QString& name);
bool HasResString(const QString& name);

// The text formatted with its arguments, in placeholder order.
QString FormatResString(const TResStr& entry, std::initializer_list<TFormatArg> args);

// Raises EUserError with the formatted text of an entry.
[[noreturn]] void RaiseResString(const TResStr& entry, std::initializer_list<TFormatArg> args = {});
