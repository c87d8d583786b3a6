/*
 * Holds the form-mode entries in one shared repository that packages fill and empty in batches.
 * Both batch calls check the high index before touching any entry and put ids in upper case, which
 * Find relies on for its exact comparison.
 */
#include "App.FormMode.h"

#include "Errors.h"

TFormModeItem_Repository& TFormModeItem_Repository::Instance()
{
    static TFormModeItem_Repository instance;
    return instance;
}

namespace {
// The high index is the last position used, not a count: three items allow -1 to 2, and -1 stands
// for an empty batch.
void CheckFormModeHighIndex(const std::vector<TFormModeItem>& items, int highIndex)
{
    if (highIndex < -1 || highIndex >= int(items.size()))
        RaiseAssertion(QStringLiteral("Form-mode high index %1 outside %2 items").arg(highIndex).arg(items.size()), __FILE__, __LINE__);
}
} // namespace

void TFormModeItem_Repository::Register(const std::vector<TFormModeItem>& items, int highIndex)
{
    CheckFormModeHighIndex(items, highIndex);
    for (int i = 0; i <= highIndex; ++i) {
        TFormModeItem item { items[size_t(i)].ID.toUpper(), items[size_t(i)].Flag };
        auto it = std::find_if(FItems.begin(), FItems.end(), [&](const TFormModeItem& e) { return e.ID == item.ID; });
        if (it != FItems.end())
            *it = item;
        else
            FItems.push_back(item);
    }
}

void TFormModeItem_Repository::UnRegister(const std::vector<TFormModeItem>& items, int highIndex)
{
    CheckFormModeHighIndex(items, highIndex);
    for (int i = 0; i <= highIndex; ++i) {
        const QString id = items[size_t(i)].ID.toUpper();
        std::erase_if(FItems, [&](const TFormModeItem& e) { return e.ID == id; });
    }
}

// Points into FItems, so use the entry before the next Register or UnRegister, which may move or
// overwrite it.
const TFormModeItem* TFormModeItem_Repository::Find(const QString& id) const
{
    const QString key = id.toUpper();
    for (const auto& e : FItems)
        if (e.ID == key)
            return &e;
    return nullptr;
}
