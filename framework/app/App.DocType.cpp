/*
 * Keeps one list of document types for the whole process, which Register and UnRegister change and
 * the lookups read. Codes are put in upper case on the way in and at each lookup, so the
 * comparisons can be exact.
 */
#include "App.DocType.h"

#include "DataSnap.Profile.Names.h"

#include "Errors.h"

namespace {
std::vector<TDocumentType>& DocumentTypes()
{
    // Built on first use, so a registration made during static initialisation already finds the
    // list.
    static std::vector<TDocumentType> items;
    return items;
}
} // namespace

void TDocumentType_Provider::Register(const QString& code, const QString& id, const QString& group, const QString& caption, const QString& right)
{
    if (code.size() != 2)
        throw EArgumentOutOfRange(QStringLiteral("A document type code has two letters, not \"%1\"").arg(code));
    TDocumentType item { code.toUpper(), id, group, caption, right };
    auto& items = DocumentTypes();
    auto it = std::find_if(items.begin(), items.end(), [&](const TDocumentType& e) { return e.Code == item.Code; });
    if (it != items.end())
        *it = item;
    else
        items.push_back(item);
}

void TDocumentType_Provider::UnRegister(const QString& code)
{
    const QString key = code.toUpper();
    std::erase_if(DocumentTypes(), [&](const TDocumentType& e) { return e.Code == key; });
}

// The pointer leads into the list itself, so don't keep it across a later Register or UnRegister,
// which may move entries.
const TDocumentType* TDocumentType_Provider::Find(const QString& code)
{
    const QString key = code.toUpper();
    for (const auto& e : DocumentTypes())
        if (e.Code == key)
            return &e;
    return nullptr;
}

const std::vector<TDocumentType>& TDocumentType_Provider::Items()
{
    return DocumentTypes();
}

QString TDocumentType_Provider::RightOf(const QString& code)
{
    // Trimmed here because Find compares the code with its spaces: " po " reaches PO only through
    // this method.
    const TDocumentType* type = Find(code.trimmed());
    return type && !type->Right.isEmpty() ? type->Right : QString::fromUtf16(ar_Maintain_Company_Profile);
}
