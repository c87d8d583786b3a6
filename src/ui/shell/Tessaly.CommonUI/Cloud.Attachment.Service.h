#pragma once
// Attaches the attachment popup to a drop-down editor: the popup's items are
// read again from the screen's callback each time it opens, so they always
// belong to the record under the cursor.

#include <QtCore/QPointer>
#include <QtWidgets/QStyledItemDelegate>

#include "Cloud.Attachment.h"
#include "Grid.Editors.h"

class TDropDownEdit;
class TfmCloudAttachment;

class TCloudAttachment : public QObject {
    Q_OBJECT
public:
    TCloudAttachment(TDropDownEdit* editor, TGetItemsEvent callback);
    ~TCloudAttachment() override;
    TfmCloudAttachment* Form() const;
    void OnInitPopup(TDropDownEdit& editor);

private:
    QPointer<TfmCloudAttachment> FForm;
};

// The attachment popup as a grid cell's editor. The callback gets the cell
// being edited; the cell's value is never changed.
class TAttachmentDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TGetCellItems = std::function<void(const QModelIndex& cell, std::vector<TAttachment>& items)>;
    TAttachmentDelegate(TGetCellItems callback, QObject* parent = nullptr, QString shareBase = QString());
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    const TGetCellItems& Callback() const { return FCallback; }

private:
    TGetCellItems FCallback;
    QString FShareBase;
};

// The attachment popup as the editor of a grid column (TGridColumn's
// Editor): the screen's callback fills the attachments of the cell's row.
// A share base given: only addresses under it are opened.
IGridEditorFactoryPtr NewAttachmentGridEditor(TAttachmentDelegate::TGetCellItems callback, const QString& shareBase = QString());
