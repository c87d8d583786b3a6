#pragma once
// Files attached to a record in the company's cloud file share (leave
// applications and claims from the employees' self-service): each is its
// file name and its download address.

#include <QtCore/QString>
#include <functional>
#include <vector>

struct TAttachment {
    QString FileName;
    QString URL;

    static TAttachment Create(const QString& fileName, const QString& url) { return { fileName, url }; }
    // A file of the shared folder whose share link is given: the address
    // carries the name percent-encoded as one query value.
    static TAttachment InSharedFolder(const QString& shareLink, const QString& fileName);
    // Whether the address may be opened: https, with a host.
    static bool IsOpenable(const QString& url);
    // Whether the address lies under the share link's folder: the same
    // scheme and host, and a path at or below the link's path (empty link:
    // any address).
    static bool IsUnder(const QString& url, const QString& shareLink);
};

// Fills the attachments of the record the screen shows.
using TGetItemsEvent = std::function<void(std::vector<TAttachment>& items)>;
