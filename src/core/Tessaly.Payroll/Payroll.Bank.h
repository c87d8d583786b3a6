#pragma once
// The banks the system knows (code, short alias, full name, whether the bank
// no longer exists) and the set of banks that have a salary-credit file.

#include <QtCore/QString>
#include <functional>
#include <vector>

class TBankCatalog {
public:
    struct TBank {
        QString Code; // first six letters of the bank's identifier code, e.g. "MBBEMY"
        QString Alias;
        QString Name;
        bool Obsolete = false;
    };

    // Appends a bank; additions chain: TBankCatalog::Add(...).Add(...).
    // Nothing checks for a code already present.
    static TBankCatalog Add(const QString& code, const QString& alias, const QString& name, bool obsolete = false);
    // The alias (or full name) of the first bank with exactly this code.
    static bool FindAlias(const QString& code, QString& alias);
    static bool FindName(const QString& code, QString& name);
    // Every bank in list order, obsolete ones only when asked for.
    static void ForEach(const std::function<void(const QString& code, const QString& alias, const QString& name)>& proc, bool includeObsolete);
    static std::vector<TBank> Banks();
};

class TBankGiroCatalog {
public:
    // A code already registered raises EDuplicateKey; the codes before it stay.
    static void Register(const std::vector<QString>& codes);
    // Absent codes are ignored.
    static void UnRegister(const std::vector<QString>& codes);
    static bool Contains(const QString& code);
};
