#pragma once
// Form modes: one entry per document id (the id of the document's
// access-right item) that the document's forms read when they open. The
// flag of an entry is the document's own choice; packages register their
// documents in one call while they are loaded and remove them at unload.

#include <QtCore/QString>
#include <vector>

struct TFormModeItem {
    QString ID; // upper case, in braces
    bool Flag = false;
};

class TFormModeItem_Repository {
public:
    static TFormModeItem_Repository& Instance();

    // Registers items[0..highIndex]; an id registered again replaces its
    // entry in place. A high index past the end fails an assertion.
    void Register(const std::vector<TFormModeItem>& items, int highIndex);
    // Removes the ids of items[0..highIndex], leaving other entries alone.
    void UnRegister(const std::vector<TFormModeItem>& items, int highIndex);

    // The entry of an id (compared without regard to case), or nothing.
    const TFormModeItem* Find(const QString& id) const;
    // The entries in registration order.
    const std::vector<TFormModeItem>& Items() const { return FItems; }

private:
    std::vector<TFormModeItem> FItems;
};
