/*
 * Keeps the option pages in one list, built on first use, that the register, find and remove calls
 * share. Captions are matched without case, so "General" and "GENERAL" are the same page.
 */
#include "App.OptionPages.h"

#include "Errors.h"

namespace {

std::vector<TAppOptionPage>& AppOptionPages()
{
    static std::vector<TAppOptionPage> pages;
    return pages;
}

} // namespace

void TAppOptionPagesFactory::Register(const QString& caption, const QString& formID, int pageType)
{
    if (Find(caption))
        throw EDuplicateKey(caption);
    AppOptionPages().push_back({ caption, formID, pageType });
}

void TAppOptionPagesFactory::UnRegister(const QString& caption)
{
    auto& pages = AppOptionPages();
    for (auto it = pages.begin(); it != pages.end(); ++it)
        if (it->Caption.compare(caption, Qt::CaseInsensitive) == 0) {
            pages.erase(it);
            return;
        }
    throw EKeyNotFound(caption);
}

// The pointer leads into the shared list, so registering or removing a page can invalidate it. Use
// it at once or copy the page.
const TAppOptionPage* TAppOptionPagesFactory::Find(const QString& caption)
{
    for (const auto& page : AppOptionPages())
        if (page.Caption.compare(caption, Qt::CaseInsensitive) == 0)
            return &page;
    return nullptr;
}

const std::vector<TAppOptionPage>& TAppOptionPagesFactory::Items()
{
    return AppOptionPages();
}
