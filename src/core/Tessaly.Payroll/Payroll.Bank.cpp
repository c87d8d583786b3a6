/*
 * Keeps two in-memory registries, a list of banks and a set of giro codes, behind static methods.
 * Both start empty and are independent: registering a giro code does not look at the bank list,
 * and adding a bank does not touch the codes.
 */
#include "Payroll.Bank.h"

#include "Catalog.h"

namespace {
std::vector<TBankCatalog::TBank>& Banks()
{
    // Built on the first call, so a bank added while other static objects are still being
    // initialised finds the list ready.
    static std::vector<TBankCatalog::TBank> banks;
    return banks;
}

TCatalog<QString, bool>& GiroCodes()
{
    static TCatalog<QString, bool> codes;
    return codes;
}

// The pointer leads straight into the list and can dangle once Add grows it, so callers copy what
// they need at once.
const TBankCatalog::TBank* Find(const QString& code)
{
    for (const auto& b : Banks())
        if (b.Code == code)
            return &b;
    return nullptr;
}
} // namespace

TBankCatalog TBankCatalog::Add(const QString& code, const QString& alias, const QString& name, bool obsolete)
{
    ::Banks().push_back(TBank { code, alias, name, obsolete });
    return TBankCatalog();
}

bool TBankCatalog::FindAlias(const QString& code, QString& alias)
{
    const TBank* b = Find(code);
    alias = b ? b->Alias : QString();
    return b != nullptr;
}

bool TBankCatalog::FindName(const QString& code, QString& name)
{
    const TBank* b = Find(code);
    name = b ? b->Name : QString();
    return b != nullptr;
}

void TBankCatalog::ForEach(const std::function<void(const QString&, const QString&, const QString&)>& proc, bool includeObsolete)
{
    if (!proc)
        return;
    for (const auto& b : ::Banks())
        if (includeObsolete || !b.Obsolete)
            proc(b.Code, b.Alias, b.Name);
}

std::vector<TBankCatalog::TBank> TBankCatalog::Banks()
{
    return ::Banks();
}

void TBankGiroCatalog::Register(const std::vector<QString>& codes)
{
    for (const auto& c : codes)
        GiroCodes().Add(c, true);
}

void TBankGiroCatalog::UnRegister(const std::vector<QString>& codes)
{
    GiroCodes().RemoveRange(codes);
}

bool TBankGiroCatalog::Contains(const QString& code)
{
    return GiroCodes().ContainsKey(code);
}
