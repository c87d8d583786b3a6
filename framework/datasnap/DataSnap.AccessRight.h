#pragma once
// The tree of access-right items and the checks over it. Packages register
// their items (an id in braces, the actions that can be granted on it, the
// group the rights tree shows it under and its caption); the administrator
// grants actions per user or group (SY_USER_RIGHT, SY_GROUP_RIGHT); code asks
// whether the user of a session may do something by the item's id only.
//
// Two kinds of item need more than a bit test:
// - An item that offers no basic action (the sub-items of a report, one per
//   kind of figure it may show) can never be granted action 1, yet callers
//   ask action 1 of every item. Asked the basic action, such an item counts
//   as held when any action it offers is held; otherwise it could never be
//   reached.
// - A denial item ("Not Allowed to ...") forbids what it names when held.
//   A session that holds every right because nobody has been set up yet
//   holds no denial.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <vector>

#include "DataSnap.Session.h"

struct TAccessRightItem {
    QString ID;     // upper case, in braces
    int Rights = 0; // the actions offered, as bits
    QString Group;
    QString Caption;
    bool Denial = false;
};

class TAccessRightItem_Repository {
public:
    static TAccessRightItem_Repository& Instance();

    // Adds an item at the end of the tree; registering an id again replaces
    // the item in its place. Ids are compared without regard to case.
    void Register(const QString& id, int rights, const QString& group, const QString& caption, bool denial = false);
    void UnRegister(const QString& id);

    const TAccessRightItem* Find(const QString& id) const;
    // How a refusal names the item: its group and caption ("Payroll - Open
    // Payroll"), the id itself when nobody registered it.
    QString CaptionOf(const QString& id) const;
    // How a refusal names the right it wants: its caption alone, without the
    // dots of a menu item ("Maintain Loan"); the id when nobody registered it.
    QString NameOf(const QString& id) const;
    // The items in registration order.
    const std::vector<TAccessRightItem>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TAccessRightItem> FItems;
};

// Raises the access refusal (EAccessDenied, rc_AccessDenied: "You have no
// right to Maintain Loan") naming the item as NameOf does.
[[noreturn]] void RaiseAccessDenied(const QString& id);

// The access checks of one session against the registered items.
class TAccessRight {
public:
    explicit TAccessRight(TDataSnapSessionPtr session, const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance());

    // Whether the user holds action (one or more bits) on the item. Actions
    // the item does not offer are never held, whatever a stored row says; an
    // id nobody registered is answered by the session's rights as stored.
    bool HasRight(const QString& id, int action = kAccessActionBasic) const;
    // Whether a denial item is held, so that what it names is refused.
    bool IsDenied(const QString& id) const;

private:
    TDataSnapSessionPtr FSession;
    const TAccessRightItem_Repository& FItems;
};
