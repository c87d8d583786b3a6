#pragma once
// The attachments of a record as large icons with their file names; a double
// click opens the file's address (https only) in a browser window titled
// with the file name. The addresses are kept with the items, never shown.

#include <QtWidgets/QWidget>

#include "Cloud.Attachment.h"

class QListWidget;
class QListWidgetItem;
class QUrl;

class TfmCloudAttachment : public QWidget {
    Q_OBJECT
public:
    // Opens an address under a title (the file name).
    using TOpener = std::function<void(const QString& title, const QUrl& url)>;

    Q_INVOKABLE explicit TfmCloudAttachment(QWidget* owner = nullptr);

    TfmCloudAttachment& SetOnGetItems(TGetItemsEvent callback);
    // Reloads the items from the callback (none: no items).
    void RefreshItems();
    // How addresses are opened: the browser form "VCL.WebBrowser.Edge" when
    // a package serves it, else the desktop's browser. Tests set their own.
    void SetOpener(TOpener opener) { FOpener = std::move(opener); }
    QListWidget* View() const { return gv; }
    // The share link the addresses must lie under (empty: any https one).
    void SetShareBase(const QString& link) { FShareBase = link; }
    // Opens the item's address; an address that is not https is refused and
    // told through the dialog service.
    void OpenItem(int row);

private:
    QListWidget* gv;
    TGetItemsEvent FOnGetItems;
    TOpener FOpener;
    QString FShareBase;
};
