/*
 * Keeps the registered access-right items in one process-wide list and answers, for one session,
 * whether an action on an item is held. Ids are trimmed and put in upper case both when stored and
 * when looked up, so the two meet on the same key. A check finds the item first and then asks the
 * session for the stored grant. The item can narrow that answer or, where it offers no basic
 * action, turn the question to the actions it does offer.
 */
#include "DataSnap.AccessRight.h"

#include "DataSnap.Errors.h"
#include "DataSnap.ResStr.h"
#include "Errors.h"

namespace {

QString AccessRightKey(const QString& id)
{
    return id.trimmed().toUpper();
}

} // namespace

TAccessRightItem_Repository& TAccessRightItem_Repository::Instance()
{
    static TAccessRightItem_Repository repository;
    return repository;
}

void TAccessRightItem_Repository::Register(const QString& id, int rights, const QString& group, const QString& caption, bool denial)
{
    TAccessRightItem item { AccessRightKey(id), rights, group, caption, denial };
    for (auto& existing : FItems)
        if (existing.ID == item.ID) {
            existing = std::move(item);
            return;
        }
    FItems.push_back(std::move(item));
}

void TAccessRightItem_Repository::UnRegister(const QString& id)
{
    const QString key = AccessRightKey(id);
    std::erase_if(FItems, [&](const TAccessRightItem& i) { return i.ID == key; });
}

// The pointer leads into the list itself, so it holds only until the next Register or UnRegister.
const TAccessRightItem* TAccessRightItem_Repository::Find(const QString& id) const
{
    const QString key = AccessRightKey(id);
    for (const auto& item : FItems)
        if (item.ID == key)
            return &item;
    return nullptr;
}

QString TAccessRightItem_Repository::CaptionOf(const QString& id) const
{
    const TAccessRightItem* item = Find(id);
    if (!item || item->Caption.isEmpty())
        return id;
    return item->Group.isEmpty() ? item->Caption : item->Group + QStringLiteral(" - ") + item->Caption;
}

QString TAccessRightItem_Repository::NameOf(const QString& id) const
{
    const TAccessRightItem* item = Find(id);
    if (!item || item->Caption.isEmpty())
        return id;
    QString name = item->Caption.trimmed();
    // "Maintain Loan ..." loses its three dots here, and the last trim takes off the space that
    // stood before them.
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.trimmed();
}

void RaiseAccessDenied(const QString& id)
{
    throw EAccessDenied(FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(id) }));
}

// The items are kept by reference: an item registered later is seen by the next check, and the
// repository must outlive this object.
TAccessRight::TAccessRight(TDataSnapSessionPtr session, const TAccessRightItem_Repository& items)
    : FSession(std::move(session))
    , FItems(items)
{
    TESSALY_ASSERT(FSession != nullptr, "access checks need a session");
}

bool TAccessRight::HasRight(const QString& id, int action) const
{
    const TAccessRightItem* item = FItems.Find(id);
    if (!item)
        return FSession->HasRight(id, action);
    // Every right of a company nobody has been set up on yet must not
    // include the denials, or it would refuse what it meant to allow.
    if (item->Denial && FSession->HasAllRights())
        return false;
    // Several bits must all be offered. With Rights 6, action 2 passes, while action 3 leaves 3 &
    // 6 = 2 and is refused; action 0 asks for nothing and is refused too.
    if (action == 0 || (action & item->Rights) != action) {
        // The basic action of an item that does not offer it: any action it
        // does offer stands for it.
        if (action != kAccessActionBasic || (item->Rights & kAccessActionBasic) != 0)
            return false;
        // With Rights 6 the session is asked for 2, then 4, each alone because one held action is
        // enough; the loop ends at 8.
        for (int bit = 1; bit <= item->Rights; bit <<= 1)
            if ((item->Rights & bit) != 0 && FSession->HasRight(id, bit))
                return true;
        return false;
    }
    return FSession->HasRight(id, action);
}

bool TAccessRight::IsDenied(const QString& id) const
{
    const TAccessRightItem* item = FItems.Find(id);
    // Held means refused only for a denial item; for a plain item the answer would read the wrong
    // way round.
    TESSALY_ASSERT(item != nullptr && item->Denial, "IsDenied asks a registered denial item");
    return HasRight(id, kAccessActionBasic);
}
