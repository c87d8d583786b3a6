/*
 * Shows attachments as icons and opens the one double-clicked. RefreshItems asks the callback for
 * the list and stores each address in its item's data; OpenItem later takes it from there, tests
 * it and hands it to FOpener. The callback, the share base and the opener can be replaced
 * separately, and an address is tested against the share base in force at the click.
 */
#include "Cloud.Attachment.fm.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "App.Resource.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "UI.ResStr.h"

namespace {
constexpr int kAttachmentURLRole = Qt::UserRole + 1;

QIcon AttachmentIcon()
{
    // Missing image bytes and bytes that do not decode both end at the style's file icon, so the
    // items have an icon either way.
    if (const auto bytes = TAppResource::Find(AppResourceType::Images, QStringLiteral("Attachment.48"))) {
        QPixmap pixmap;
        if (pixmap.loadFromData(*bytes))
            return QIcon(pixmap);
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

void OpenAttachmentInBrowser(const QString& title, const QUrl& url)
{
    // A factory that is registered but returns null also falls through to the desktop's browser.
    // The form has no parent here, so WA_DeleteOnClose is what frees it.
    if (QWidget* browser = TFormFactoryCatalog::IsRegistered(QStringLiteral("VCL.WebBrowser.Edge"))
            ? TFormFactoryCatalog::New(QStringLiteral("VCL.WebBrowser.Edge"), nullptr)
            : nullptr) {
        browser->setWindowTitle(title);
        browser->setProperty("url", url);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->show();
        return;
    }
    QDesktopServices::openUrl(url);
}
} // namespace

TfmCloudAttachment::TfmCloudAttachment(QWidget* owner)
    : QWidget(owner)
    , gv(new QListWidget(this))
    , FOpener(OpenAttachmentInBrowser)
{
    setObjectName(QStringLiteral("fmCloudAttachment"));
    setWindowTitle(QStringLiteral("Attachment"));
    setFont(QFont(QStringLiteral("Segoe UI")));
    resize(441, 233);
    gv->setObjectName(QStringLiteral("gv"));
    gv->setViewMode(QListView::IconMode);
    gv->setIconSize(QSize(48, 48));
    gv->setResizeMode(QListView::Adjust);
    gv->setMovement(QListView::Static);
    gv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gv->setTextElideMode(Qt::ElideRight);
    gv->setWordWrap(false);
    gv->setGridSize(QSize(96, 80));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gv);
    connect(gv, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenItem(gv->row(item)); });
}

TfmCloudAttachment& TfmCloudAttachment::SetOnGetItems(TGetItemsEvent callback)
{
    FOnGetItems = std::move(callback);
    return *this;
}

void TfmCloudAttachment::RefreshItems()
{
    // The callback fills a local list before the view is touched. If it throws, the old items stay
    // and painting has not been switched off.
    std::vector<TAttachment> items;
    if (FOnGetItems)
        FOnGetItems(items);
    const QIcon icon = AttachmentIcon();
    gv->setUpdatesEnabled(false);
    gv->clear();
    for (const auto& a : items) {
        // Passing gv to the constructor adds the item to the list, which then owns it.
        auto* item = new QListWidgetItem(icon, a.FileName, gv);
        item->setData(kAttachmentURLRole, a.URL);
        item->setToolTip(a.FileName);
    }
    gv->setUpdatesEnabled(true);
}

void TfmCloudAttachment::OpenItem(int row)
{
    // A row outside the list gives null, so a call with -1 or a row that is gone does nothing.
    const QListWidgetItem* item = gv->item(row);
    if (!item)
        return;
    const QString url = item->data(kAttachmentURLRole).toString();
    if (!TAttachment::IsOpenable(url) || !TAttachment::IsUnder(url, FShareBase)) {
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Warning, FormatResString(rc_AttachmentNotSecure, { item->text() }));
        return;
    }
    // The address is parsed in the same strict mode as in the two tests, so the opener gets the
    // URL they judged.
    TDialogs::Guard([&] { FOpener(item->text(), QUrl(url, QUrl::StrictMode)); });
}
