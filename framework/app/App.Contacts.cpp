/*
 * Keeps one process-wide list of named factories and, on request, runs each in registration order
 * and joins the contact sources they give into one list.
 */
#include "App.Contacts.h"

#include <QtCore/QStringList>

namespace {

std::vector<std::pair<QString, TAppContactsFactory::TFactory>>& AppContactEntries()
{
    // Built on first use, so a registration made by another file's static initialiser finds the
    // list ready.
    static std::vector<std::pair<QString, TAppContactsFactory::TFactory>> entries;
    return entries;
}

} // namespace

void TAppContactsFactory::Register(const QString& name, TFactory factory)
{
    AppContactEntries().push_back({ name, std::move(factory) });
}

void TAppContactsFactory::UnRegister(const QString& name)
{
    // Drops every entry of that name, since Register accepts duplicates.
    std::erase_if(AppContactEntries(), [&](const auto& e) { return e.first == name; });
}

std::vector<TAppContact> TAppContactsFactory::GetData()
{
    std::vector<TAppContact> all;
    for (const auto& [name, factory] : AppContactEntries())
        for (TAppContact& c : factory()->GetData())
            all.push_back(std::move(c));
    return all;
}

QStringList TAppContactsFactory::Names()
{
    QStringList names;
    for (const auto& e : AppContactEntries())
        names << e.first;
    return names;
}
